/*
 * Holds the GLSL sources as string constants, in pairs of a vertex and a fragment stage whose
 * varyings have to match by name and type. The surface pair is cut to shape by preprocessor names,
 * so both stages of a variant need the same set: TEXTURED in the fragment stage alone would read a
 * vUv that nothing writes. UNLIT overrides the lighting features, since their code sits in its
 * other branch. Defines have to go in after the #version line, which GLSL ES wants first.
 * Attribute locations follow gpu::Attribute, except that billboards use 4 to 6 for their own
 * instance data.
 */
#pragma once
// GLSL ES 3.00 sources of the frame renderer's programs.
namespace engine::shaders {

// Lit (or unlit) meshes, instanced: model matrix and colour per instance. The renderer compiles a variant
// for each set of features a batch needs (TEXTURED, UNLIT, SHADOWS, SOFT_SHADOWS, SPECULAR, POINT_LIGHTS,
// DOUBLE_SIDED) and leaves the rest out: the software rasteriser pays for every branch on every pixel, so
// a feature switched off by a uniform would cost as much as one in use.
inline constexpr const char* kSurfaceVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
layout(location = 8) in vec4 iTint;
uniform mat4 uViewProjection;
out vec4 vColor;
#ifdef TEXTURED
out vec2 vUv;
#endif
#ifndef UNLIT
uniform mat4 uShadowMatrix;
uniform float uNormalBias;
out vec3 vWorld;
out vec3 vNormal;
#ifdef SHADOWS
out vec3 vShadow;
#endif
#endif
void main() {
  mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  vColor = aColor * iTint;
#ifdef TEXTURED
  vUv = aUv;
#endif
#ifndef UNLIT
  // For a rotation times a scale, the inverse transpose is the matrix divided by the squared scales.
  vec3 scale2 = vec3(dot(iModel0.xyz, iModel0.xyz), dot(iModel1.xyz, iModel1.xyz), dot(iModel2.xyz, iModel2.xyz));
  vNormal = mat3(model) * (aNormal / max(scale2, vec3(1e-12)));
  vWorld = world.xyz;
#ifdef SHADOWS
  // The light's projection is orthographic, so the lookup needs no division.
  vShadow = (uShadowMatrix * vec4(world.xyz + normalize(vNormal) * uNormalBias, 1.0)).xyz;
#endif
#endif
  gl_Position = uViewProjection * world;
}
)";

// Light is summed first, multiplied by the base colour, then highlight and emission are added and
// haze is mixed over the result. A surface turned from the sun skips the shadow lookup. With a
// strength of 0.8, full shadow leaves 1 - 0.8 = 0.2 of the sun, and a fade of 0.5 lifts that to
// 0.6. A point light of range 8 seen from 4 metres has a falloff of 0.5, squared to 0.25. The
// loop's bound of 4 has to match both uniform arrays. sampler2DShadow has no default precision in
// GLSL ES 3.00, so its precision line has to stay.
inline constexpr const char* kSurfaceFragment = R"(#version 300 es
precision highp float;
precision highp sampler2DShadow;
in vec4 vColor;
#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D uTexture;
#endif
out vec4 fragColor;
#ifdef UNLIT
void main() {
  fragColor = vColor;
#ifdef TEXTURED
  fragColor *= texture(uTexture, vUv);
#endif
}
#else
in vec3 vWorld;
in vec3 vNormal;
uniform vec4 uEmissive;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uSkyGround;
uniform float uAmbient;
uniform vec3 uCameraPosition;
uniform vec3 uHazeColor;
uniform vec2 uHaze;  // scale and offset that take the distance to the amount of haze; 0 and 0 for none
#ifdef SHADOWS
in vec3 vShadow;
uniform float uShadowTexel;
uniform float uShadowStrength;
uniform vec2 uShadowFade;  // scale and offset that take the distance to how far shadows have faded
uniform sampler2DShadow uShadowMap;

float Shadow() {
  vec3 p = vShadow;
#ifdef SOFT_SHADOWS
  // Four filtered taps a texel off the centre each compare a square of four texels: together an even
  // square of sixteen, which softens the edge over a few texels. Each tap costs every pixel a few
  // nanoseconds on a software rasteriser, so there is no fifth at the centre.
  float d = uShadowTexel;
  float lit = texture(uShadowMap, p + vec3(-d, -d, 0.0));
  lit += texture(uShadowMap, p + vec3(d, -d, 0.0));
  lit += texture(uShadowMap, p + vec3(-d, d, 0.0));
  lit += texture(uShadowMap, p + vec3(d, d, 0.0));
  lit *= 0.25;
#else
  float lit = texture(uShadowMap, p);
#endif
  // Beyond the map's edges nothing is known to stand in the way.
  bool outside = p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0;
  return outside ? 1.0 : lit;
}
#endif
#ifdef SPECULAR
uniform float uSpecular;
#endif
#ifdef POINT_LIGHTS
uniform int uPointCount;
uniform vec4 uPointPositionRange[4];
uniform vec3 uPointColor[4];
#endif

void main() {
  vec4 base = vColor;
#ifdef TEXTURED
  base *= texture(uTexture, vUv);
#endif
  vec3 n = normalize(vNormal);
#ifdef DOUBLE_SIDED
  if (!gl_FrontFacing) n = -n;
#endif
  // Light from the sky: the horizon's colour on walls, leaning to the zenith's on roofs and to the
  // ground's on undersides; halfway only, as a whole hemisphere of sky is paler than its zenith.
  vec3 ambient = n.y >= 0.0 ? mix(uSkyHorizon, uSkyTop, 0.5 * n.y) : mix(uSkyHorizon, uSkyGround, -n.y);
  ambient *= uAmbient;
  vec3 toSun = -uSunDirection;
  float facing = max(dot(n, toSun), 0.0);
  float distance = length(vWorld - uCameraPosition);
  float shade = 1.0;
#ifdef SHADOWS
  float fade = clamp(distance * uShadowFade.x + uShadowFade.y, 0.0, 1.0);
  shade = facing > 0.0 ? mix(1.0 - uShadowStrength * (1.0 - Shadow()), 1.0, fade) : 1.0;
#endif
  vec3 light = ambient + uSunColor * facing * shade;
#ifdef POINT_LIGHTS
  for (int i = 0; i < 4; ++i) {
    if (i >= uPointCount) break;
    vec3 d = uPointPositionRange[i].xyz - vWorld;
    float range = uPointPositionRange[i].w;
    float falloff = clamp(1.0 - length(d) / range, 0.0, 1.0);
    light += uPointColor[i] * max(dot(n, normalize(d)), 0.0) * falloff * falloff;
  }
#endif
  vec3 color = base.rgb * light;
#ifdef SPECULAR
  vec3 toEye = normalize(uCameraPosition - vWorld);
  vec3 halfway = normalize(toSun + toEye);
  color += uSunColor * shade * uSpecular * pow(max(dot(n, halfway), 0.0), 48.0);
#endif
  color += uEmissive.rgb;
  float haze = clamp(distance * uHaze.x + uHaze.y, 0.0, 1.0);
  color = mix(color, uHazeColor, haze * haze * (3.0 - 2.0 * haze));
  fragColor = vec4(color, base.a);
}
#endif
)";

// Depth only, for the shadow map.
inline constexpr const char* kDepthVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * (mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPosition, 1.0)); }
)";

// The depth buffer gets its value from gl_Position, so the colour written here carries no
// information. The stage exists because an OpenGL ES 3.0 program does not link without a fragment
// shader.
inline constexpr const char* kDepthFragment = R"(#version 300 es
precision mediump float;
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

// The gradient sky on a triangle that covers the screen at the far plane.
inline constexpr const char* kSkyVertex = R"(#version 300 es
uniform mat4 uInverseViewProjection;
out vec3 vDirection;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vec4 far = uInverseViewProjection * vec4(p, 1.0, 1.0);
  vec4 near = uInverseViewProjection * vec4(p, -1.0, 1.0);
  vDirection = far.xyz / far.w - near.xyz / near.w;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The vertex stage turns vertex numbers 0, 1 and 2 into (-1,-1), (3,-1) and (-1,3), so three
// vertices drawn without any attributes cover the view. Its depth is exactly 1, so a depth test
// over a buffer cleared to 1 has to accept equal values. Here the sign test on d.y also keeps the
// base of pow from going negative, where its result is undefined. The sun's disc is full within
// about 1.4 degrees of its centre and gone by 2.1; a uSunGlow of 0 removes both disc and halo.
inline constexpr const char* kSkyFragment = R"(#version 300 es
precision highp float;
in vec3 vDirection;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uSkyGround;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform float uSunGlow;
out vec4 fragColor;
void main() {
  vec3 d = normalize(vDirection);
  vec3 color = d.y >= 0.0 ? mix(uSkyHorizon, uSkyTop, pow(d.y, 0.6)) : mix(uSkyHorizon, uSkyGround, pow(-d.y, 0.35));
  float toSun = max(dot(d, -uSunDirection), 0.0);
  color += uSunColor * uSunGlow * (0.25 * pow(toSun, 12.0) + 0.9 * smoothstep(0.9993, 0.9997, toSun));
  fragColor = vec4(color, 1.0);
}
)";

// Particle quads facing the camera.
inline constexpr const char* kBillboardVertex = R"(#version 300 es
layout(location = 0) in vec2 aCorner;
layout(location = 4) in vec3 iCenter;
layout(location = 5) in vec2 iSizeRotation;
layout(location = 6) in vec4 iColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
out vec2 vUv;
out vec4 vColor;
void main() {
  float c = cos(iSizeRotation.y), s = sin(iSizeRotation.y);
  vec2 corner = vec2(c * aCorner.x - s * aCorner.y, s * aCorner.x + c * aCorner.y) * iSizeRotation.x;
  vec3 world = iCenter + uCameraRight * corner.x + uCameraUp * corner.y;
  vUv = aCorner + 0.5;
  vColor = iColor;
  gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// The vertex stage turns the corner but takes vUv from the unturned one, so a texture rotates with
// its quad. With corners from -0.5 to 0.5, r is 1 at the middle of each side and about 1.41 at the
// corners, which therefore vanish. The spot is solid up to r = 0.35 and half as strong at 0.675.
// Only alpha is scaled, so the blend function has to multiply the colour by alpha for the rim to
// fade.
inline constexpr const char* kBillboardFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform int uTextured;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  float spot;
  if (uTextured != 0) {
    vec4 t = texture(uTexture, vUv);
    fragColor = vColor * t;
    return;
  }
  // A soft round spot: solid in the middle, fading to nothing at the rim.
  float r = length(vUv - 0.5) * 2.0;
  spot = 1.0 - smoothstep(0.35, 1.0, r);
  fragColor = vec4(vColor.rgb, vColor.a * spot);
}
)";

// Trails and lines, already in world space.
inline constexpr const char* kRibbonVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// The vertex stage only projects, so a strip's width and its turn towards the camera must already
// be in the vertices. Fading along the strip comes from the interpolated vertex alpha and shows
// only with blending on.
inline constexpr const char* kRibbonFragment = R"(#version 300 es
precision mediump float;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

}  // namespace engine::shaders
