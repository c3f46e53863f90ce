/*
 * Generates a pistol's meshes from side profiles and simple solids, then assembles them into one
 * hierarchy holding the parts of three variants at once. Most meshes are modelled in the gun's own
 * space, with the bore along z at y = 0, so they fit together without offsets; the triggers,
 * hammer and side levers are modelled about local origins and placed by BuildUsp. MakeUspMaterials
 * has to run first, because BuildUsp dresses the parts from its result. UspModelLooks then lists
 * the swappable paints by name; passing it the same UspMaterials keeps that list pointing at the
 * paints the model wears.
 */
#include "content/models/usp.h"

#include <vector>

#include "content/models/model_kit.h"
#include "content/models/palette.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"

namespace content::models {
namespace {

// Shades painted into the meshes. The material gives the hue, so the main surfaces stay white and only
// recesses and markings are darker; a tint then colours the whole part evenly.
constexpr Color kSurface{1.0f, 1.0f, 1.0f};
constexpr Color kRecess{0.42f, 0.42f, 0.45f};
constexpr Color kDeep{0.12f, 0.12f, 0.13f};
constexpr Color kGripPanel{0.7f, 0.7f, 0.72f};

constexpr float kSlideWidth = 0.030f;
// Slightly narrower than the slide, so the slide's flanks overhang the frame's by 0.0005 and the
// two never share a plane.
constexpr float kFrameWidth = 0.029f;
constexpr float kSideBevel = 0.0025f;

// Side profiles, (z forward, y up), bore at y = 0.
constexpr Vec2 kSlideProfile[] = {{-0.098f, -0.010f}, {0.096f, -0.010f}, {0.099f, -0.004f}, {0.099f, 0.019f},
                                  {0.092f, 0.028f},   {-0.094f, 0.028f}, {-0.098f, 0.023f}};
// The top edge at y -0.009 lies 0.001 above the slide's underside at -0.010, so no gap opens
// between them. The points are one closed loop around the dust cover, the grip and the tang.
constexpr Vec2 kFrameProfile[] = {{0.092f, -0.009f},  {0.092f, -0.027f},  {-0.022f, -0.027f},
                                  {-0.028f, -0.036f}, {-0.044f, -0.122f}, {-0.049f, -0.128f},
                                  {-0.094f, -0.126f}, {-0.099f, -0.119f}, {-0.091f, -0.040f},
                                  {-0.104f, -0.019f}, {-0.101f, -0.009f}};
constexpr Vec2 kGripPanelProfile[] = {
    {-0.033f, -0.042f}, {-0.046f, -0.114f}, {-0.090f, -0.112f}, {-0.085f, -0.046f}};
// One concave loop: down the outside of the guard, back to the grip, then forward along the
// inside. Both ends sink into the frame, so no seam shows.
constexpr Vec2 kTriggerGuardProfile[] = {{0.020f, -0.026f},  {0.021f, -0.050f},  {0.012f, -0.061f},
                                         {-0.030f, -0.061f}, {-0.036f, -0.054f}, {-0.030f, -0.055f},
                                         {0.008f, -0.055f},  {0.014f, -0.048f},  {0.014f, -0.026f}};
// Begins at z 0.097, inside the slide's front end at 0.099, so the two overlap.
constexpr Vec2 kCompensatorProfile[] = {{0.097f, -0.010f}, {0.132f, -0.010f}, {0.136f, -0.006f},
                                        {0.136f, 0.019f},  {0.130f, 0.026f},  {0.097f, 0.026f}};
// Trigger blades around their pivot at the top.
constexpr Vec2 kTriggerProfile[] = {{0.002f, 0.0f},      {0.0045f, -0.008f},  {0.0035f, -0.016f},
                                    {-0.002f, -0.022f},  {-0.0055f, -0.021f}, {-0.0012f, -0.014f},
                                    {-0.0005f, -0.007f}, {-0.003f, 0.0f}};
// Drawn about the same pivot as kTriggerProfile, so either blade can hang from kTriggerPivot.
constexpr Vec2 kFlatTriggerProfile[] = {{0.003f, 0.0f},     {0.0045f, -0.021f}, {0.002f, -0.023f},
                                        {-0.004f, -0.022f}, {-0.002f, -0.006f}, {-0.003f, 0.0f}};
constexpr Vec2 kHammerProfile[] = {{0.004f, -0.006f}, {0.004f, 0.008f},  {-0.003f, 0.015f},
                                   {-0.010f, 0.013f}, {-0.008f, 0.004f}, {-0.003f, -0.006f}};
constexpr Vec2 kSlideStopProfile[] = {
    {0.030f, -0.008f}, {0.030f, -0.015f}, {-0.008f, -0.016f}, {-0.015f, -0.012f}, {-0.009f, -0.006f}};
constexpr Vec2 kDecockerProfile[] = {{0.006f, 0.0f}, {0.004f, -0.012f}, {-0.004f, -0.014f}, {-0.006f, 0.0f}};
// The red-dot hood seen from behind (x right, y up): an arch over the window.
constexpr Vec2 kHoodOutline[] = {{-0.013f, 0.0f},   {-0.013f, 0.019f},  {-0.008f, 0.024f}, {0.008f, 0.024f},
                                 {0.013f, 0.019f},  {0.013f, 0.0f},     {0.009f, 0.0f},    {0.009f, 0.016f},
                                 {0.006f, 0.0195f}, {-0.006f, 0.0195f}, {-0.009f, 0.016f}, {-0.009f, 0.0f}};
// Magazines in the grip's rake: the tube, then the floor plate.
constexpr float kMagTop = -0.012f;
// The standard tube ends about level with the foot of the grip, leaving the floor plate below it;
// the extended one goes 0.030 further and sticks out.
constexpr float kMagBottom = -0.126f;
constexpr float kMagExtendedBottom = -0.156f;
constexpr float kRake = 0.2f / 0.98f;  // z per y along the grip, from kUspMagazineOut

// A cylinder along z (the kit makes them along y).
MeshData AlongZ(const MeshData& m, Vec3 at) { return Posed(m, at, {90.0f, 0.0f, 0.0f}); }

// Boxes in a row: serrations, rail slots, suppressor rings.
void AddRow(std::vector<MeshData>& out, Vec3 size, Vec3 first, Vec3 step, int count) {
  // Appends to what `out` already holds, which lets Serrations call it once per flank. `first` is
  // the centre of the first box, and a count of zero adds nothing.
  for (int i = 0; i < count; ++i) out.push_back(Posed(mk::BevelBox(size), first + step * float(i)));
}

// Serrations on both flanks, `count` grooves from `z`.
MeshData Serrations(float z, int count) {
  // These are thin boxes centred on the flank, so they stand 0.0006 proud rather than being cut
  // in; the dark paint makes them read as grooves. Six from z -0.090 at a pitch of 0.0055 end at
  // -0.0625.
  std::vector<MeshData> grooves;
  for (float side : {-1.0f, 1.0f})
    AddRow(grooves, {0.0012f, 0.027f, 0.0022f}, {side * kSlideWidth * 0.5f, 0.0095f, z}, {0, 0, 0.0055f},
           count);
  MeshData out;
  for (auto& g : grooves) out.Append(Painted(g, kRecess));
  return out;
}

// Variant 1 adds the red-dot mount and hood, variant 2 the front serrations; any other value gives
// the plain slide.
MeshData SlideMesh(int variant) {
  MeshData body = Painted(ExtrudeSide(kSlideProfile, kSlideWidth, kSideBevel), kSurface);
  body.Append(Serrations(-0.090f, 6));
  if (variant == 2) body.Append(Serrations(0.055f, 5));  // the suppressed slide is grooved at the front too
  // The ejection port on the right, and the bore face at the muzzle.
  body.Append(Painted(mk::BevelBox({0.0016f, 0.011f, 0.034f}), kDeep),
              mk::Pose({kSlideWidth * 0.5f, 0.016f, 0.012f}));
  body.Append(Painted(AlongZ(mk::Cylinder(0.0075f, 0.002f, 16), {0, 0, 0.0995f}), kRecess));
  if (variant == 1) {
    // The red-dot sight: a mount plate and the arched hood over its window.
    body.Append(Painted(mk::BevelBox({0.026f, 0.005f, 0.040f}, 0.0015f), kRecess),
                mk::Pose({0, 0.030f, -0.055f}));
    // The hood's feet stand at y 0.0325, exactly the top of the plate: its centre at 0.030 plus
    // half of 0.005.
    body.Append(Painted(mk::Extrude(kHoodOutline, 0.028f, 0.0015f), kRecess),
                mk::Pose({0, 0.0325f, -0.055f}));
  }
  return body;
}

MeshData FrameMesh() {
  MeshData frame = Painted(ExtrudeSide(kFrameProfile, kFrameWidth, kSideBevel), kSurface);
  frame.Append(Painted(ExtrudeSide(kTriggerGuardProfile, 0.011f, 0.002f), kSurface));
  // Wider than the frame by 0.003, so the panel stands 0.0015 proud on each side instead of being
  // hidden inside the grip.
  frame.Append(Painted(ExtrudeSide(kGripPanelProfile, kFrameWidth + 0.003f, 0.002f), kGripPanel));
  std::vector<MeshData> slots;
  // Four slots from z 0.035 to 0.077. The boxes straddle the frame's underside at y -0.027, so
  // their lower halves show.
  AddRow(slots, {0.022f, 0.002f, 0.005f}, {0, -0.0275f, 0.035f}, {0, 0, 0.014f}, 4);
  for (auto& s : slots) frame.Append(Painted(s, kRecess));
  return frame;
}

// `bottom` is a height below the bore and must lie under kMagTop. The tube is always painted as a
// recess; `plate` colours just the floor plate.
MeshData MagazineMesh(float bottom, float plateDepth, Color plate) {
  const float back = 0.0f, front = 0.046f;
  // For the standard magazine the drop is -0.114, which gives a shift of about -0.023: the foot
  // sits that much further back than the mouth, in line with the grip.
  const float shift = (bottom - kMagTop) * kRake;  // negative y goes back
  const Vec2 tube[] = {{-0.040f - back, kMagTop},
                       {-0.040f - front - back, kMagTop},
                       {-0.040f - front + shift, bottom},
                       {-0.040f + shift, bottom}};
  MeshData mag = Painted(ExtrudeSide(tube, 0.021f, 0.0015f), kRecess);
  // The plate reaches 0.004 beyond the tube at front and back. Its rear upper corner is raised by
  // 0.002, so it overlaps the tube's foot there.
  const Vec2 floor[] = {{-0.036f + shift, bottom},
                        {-0.036f + shift, bottom - plateDepth},
                        {-0.090f + shift, bottom - plateDepth},
                        {-0.090f + shift, bottom + 0.002f}};
  mag.Append(Painted(ExtrudeSide(floor, 0.027f, 0.002f), plate));
  return mag;
}

MeshData BulletMesh() {
  // Radius and height from the case head up: the case is straight to 0.016, then the bullet tapers
  // to its tip at 0.0275.
  const Vec2 round[] = {{0.0f, 0.0f},      {0.0046f, 0.0f},    {0.0046f, 0.016f},
                        {0.0043f, 0.019f}, {0.0030f, 0.0255f}, {0.0f, 0.0275f}};
  MeshData m = mk::Lathe(round, 14);
  // The case is brass, the bullet copper above the case mouth.
  m.colors.resize(m.positions.size());
  // The limit falls between the profile's points at 0.016 and 0.019, so the case mouth is brass
  // and the first bullet ring copper. This has to happen before the turn below, while y still runs
  // along the round; afterwards its length lies along z.
  for (size_t i = 0; i < m.positions.size(); ++i)
    m.colors[i] = m.positions[i].y > 0.0165f ? kRoundCopper : kRoundBrass;
  // The round points forward from z -0.076 to -0.0485, within the tube's mouth, with its axis
  // 0.006 above the lip.
  return Posed(m, {0, kMagTop + 0.006f, -0.076f}, {90.0f, 0, 0});
}

MeshData SuppressorMesh() {
  // The can starts 0.009 in front of the slide and so runs from z 0.108 to 0.258.
  constexpr float kRadius = 0.0165f, kLength = 0.150f, kStart = 0.108f;
  const Vec2 profile[] = {{0.0f, 0.0f},
                          {0.0060f, 0.0f},
                          {0.0060f, 0.004f},
                          {kRadius - 0.002f, 0.006f},
                          {kRadius, 0.010f},
                          {kRadius, kLength - 0.004f},
                          {kRadius - 0.003f, kLength},
                          {0.0f, kLength}};
  MeshData can = Painted(Posed(mk::Lathe(profile, 20), {0, 0, kStart}, {90.0f, 0, 0}), kSurface);
  // The rings are 0.0006 larger in radius than the can, so they show as dark bands, at z 0.130,
  // 0.142 and 0.154.
  for (int i = 0; i < 3; ++i)
    can.Append(Painted(
        AlongZ(mk::Cylinder(kRadius + 0.0006f, 0.003f, 20), {0, 0, kStart + 0.022f + 0.012f * i}), kRecess));
  // A dark disc stands in for the bore: the can is closed, and the 0.0002 offset helps keep the
  // disc in front of its end face.
  can.Append(Painted(AlongZ(mk::Cylinder(0.0045f, 0.002f, 12), {0, 0, kStart + kLength + 0.0002f}), kDeep));
  // The threaded stub between the slide and the can.
  can.Append(Painted(AlongZ(mk::Cylinder(0.0058f, 0.014f, 12), {0, 0, 0.103f}), kRecess));
  return can;
}

MeshData BarrelMesh() {
  // The front end reaches z 0.100, just past the slide's face at 0.099, so the barrel's tip shows
  // at the muzzle.
  MeshData barrel = Painted(AlongZ(mk::Cylinder(0.0068f, 0.118f, 16), {0, 0, 0.041f}), kSurface);
  barrel.Append(Painted(AlongZ(mk::Cylinder(0.0042f, 0.002f, 12), {0, 0, 0.1002f}), kDeep));
  return barrel;
}

MeshData CompensatorMesh() {
  MeshData comp = Painted(ExtrudeSide(kCompensatorProfile, kSlideWidth, 0.002f), kSurface);
  std::vector<MeshData> ports;
  // Ports at z 0.108, 0.119 and 0.130, centred just above the compensator's top face at y 0.026 so
  // that they show through it.
  AddRow(ports, {0.012f, 0.002f, 0.006f}, {0, 0.0262f, 0.108f}, {0, 0, 0.011f}, 3);
  for (auto& p : ports) comp.Append(Painted(p, kDeep));
  comp.Append(Painted(AlongZ(mk::Cylinder(0.0045f, 0.002f, 12), {0, 0, 0.1365f}), kDeep));
  return comp;
}

MeshData SightsMesh() {
  MeshData sights;
  // The ears' inner edges are at x 0.0063 - 0.00375 = 0.00255 either side, a notch 0.0051 wide.
  // The front post is 0.0040 wide, which leaves 0.00055 of daylight on each side if perspective is
  // ignored.
  for (float side : {-1.0f, 1.0f})  // the rear notch between two ears
    sights.Append(Painted(mk::BevelBox({0.0075f, 0.0058f, 0.008f}, 0.001f), kSurface),
                  mk::Pose({side * 0.0063f, 0.0305f, -0.082f}));
  sights.Append(Painted(mk::BevelBox({0.0040f, 0.0065f, 0.009f}, 0.001f), kSurface),
                mk::Pose({0, 0.031f, 0.086f}));
  return sights;
}

// The three white dots that line the sights up: bright whatever the level tints the sights with.
MeshData SightDotsMesh() {
  // A separate mesh from the sights because it takes its own glowing material. The dots are
  // centred on the rear faces of the ears and the post, towards the eye, so moving a sight means
  // moving its dot.
  MeshData dots;
  for (float side : {-1.0f, 1.0f})
    dots.Append(mk::Sphere(0.0013f, 8, 4), mk::Pose({side * 0.0063f, 0.031f, -0.0862f}));
  dots.Append(mk::Sphere(0.0013f, 8, 4), mk::Pose({0, 0.032f, 0.0814f}));
  return dots;
}

// Takes a span because the two blade outlines differ in their number of points. The thickness of
// 0.0062 leaves room on both sides within the 0.011 wide guard.
MeshData TriggerMesh(std::span<const Vec2> profile) {
  return Painted(ExtrudeSide(profile, 0.0062f, 0.0012f), kSurface);
}

std::shared_ptr<engine::Material> Emissive(std::string name, Color color) {
  // The same colour serves as base and emission, so the part keeps its hue in shadow.
  auto m = Paint(std::move(name), color);
  m->emissive = color;
  return m;
}

}  // namespace

// The skin_ entries are the ones UspModelLooks hands out under the same names. The remaining five
// dress parts in BuildUsp and are not in that list, so adding a swappable look means changing the
// struct, this function and the list.
UspMaterials MakeUspMaterials() {
  constexpr Color kWhite{1.0f, 1.0f, 1.0f};
  constexpr Color kRedPolymer = Color::Hex(0xc8322b);
  UspMaterials m;
  m.skin_USP = Paint("skin_USP", Color::Hex(0x34383e), 0.3f);
  m.skin_USP_Color = Paint("skin_USP_Color", kWhite, 0.35f);
  m.skin_USP_Color_Var2 = Paint("skin_USP_Color_Var2", kWhite, 0.25f);
  m.skin_Trigger2 = Paint("skin_Trigger2", kWhite, 0.3f);
  m.skin_Magazine2 = Paint("skin_Magazine2", kWhite, 0.3f);
  m.skin_USP_Obsidian = Paint("skin_USP_Obsidian", Color::Hex(0x1b1526), 0.9f);
  m.skin_Trigger_Gold = Paint("skin_Trigger_Gold", kSkinGold, 0.9f);
  m.skin_Magazine2_Gold = Paint("skin_Magazine2_Gold", kSkinGold, 0.9f);
  m.skin_Bullet = Paint("skin_Bullet", kWhite, 0.5f);
  m.skin_Bullet_Gold = Paint("skin_Bullet_Gold", kSkinGold, 0.9f);
  m.slideSkin = Paint("usp_slide", Color::Hex(0x3b4048), 0.45f);
  m.frameSkin = Paint("usp_frame", Color::Hex(0x2a2c31), 0.12f);
  m.skeletonTrigger = Paint("usp_trigger2", kRedPolymer, 0.3f);
  m.extendedMagazine = Paint("usp_magazine2", kRedPolymer, 0.3f);
  m.lens = Glass("usp_lens", Color(0.75f, 0.45f, 0.42f, 0.35f), 0.9f);
  return m;
}

Object& BuildUsp(Object& parent, const UspMaterials& materials) {
  Object& usp = parent.CreateChild("usp");

  // Slides, sights and dots hang under one carrier, so moving it carries whichever slide is
  // showing together with its sights.
  Object& carrier = AddPoint(usp, "SlideCarrier", Vec3(0.0f));
  // The index picks both the name and the mesh, so kNames has to follow SlideMesh's variant
  // numbers.
  for (int v = 0; v < 3; ++v) {
    static constexpr const char* kNames[] = {"Slide", "Slide_var1", "Slide_var2"};
    AddPart(carrier, kNames[v], SlideMesh(v), materials.slideSkin);
  }
  // FindChild's result is used directly, so the loop above must already have made Slide_var1. As
  // its child, the lens is hidden along with it; at 0.018 wide it fills the hood's window from
  // side to side.
  Object& lens = AddPart(*carrier.FindChild("Slide_var1"), "Lens", mk::BevelBox({0.018f, 0.016f, 0.0012f}),
                         materials.lens, {0, 0.0405f, -0.045f});
  lens.GetComponent<engine::MeshRenderer>()->castShadows = false;
  // Placed by the same constant as the RedDot marker further down, so the glow and the point used
  // for aiming coincide.
  AddPart(*carrier.FindChild("Slide_var1"), "RedDotGlow", mk::Sphere(0.0011f, 8, 4),
          Emissive("usp_reddot", Color::Hex(0xff2a1a)), kUspRedDot);
  AddPart(carrier, "part_components3", SightsMesh(), materials.skin_USP);
  AddPart(carrier, "SightDots", SightDotsMesh(), Emissive("usp_sight_dots", Color(0.9f, 0.9f, 0.85f)));

  // One mesh serves all three frames, since their shape doesn't differ; the separate objects let
  // each variant be switched by name.
  const auto frame = engine::Mesh::Create(FrameMesh());
  for (const char* name : {"Frame", "Frame_var1", "Frame_var2"})
    AddPart(usp, name, frame, materials.frameSkin);

  // The pivot is an empty point with the blade as its child, so turning the point swings the blade
  // about its top, at the frame's underside.
  constexpr Vec3 kTriggerPivot{0.0f, -0.027f, 0.004f};
  AddPart(AddPoint(usp, "Trigger", kTriggerPivot), "part_trigger_var0", TriggerMesh(kTriggerProfile),
          materials.skin_USP);
  AddPart(AddPoint(usp, "Trigger_var2", kTriggerPivot), "part_trigger_var2", TriggerMesh(kFlatTriggerProfile),
          materials.skeletonTrigger);

  AddPart(AddPoint(usp, "Barrel", Vec3(0.0f)), "part_barrel_var0", BarrelMesh(), materials.skin_USP);
  // The barrel and its attachment are merged into one mesh, so they share skin_USP and are shown,
  // hidden and moved as one.
  MeshData compensated = BarrelMesh();
  compensated.Append(CompensatorMesh());
  AddPart(AddPoint(usp, "Barrel_var1", Vec3(0.0f)), "part_barrel_var1", std::move(compensated),
          materials.skin_USP);
  MeshData suppressed = BarrelMesh();
  suppressed.Append(SuppressorMesh());
  AddPart(AddPoint(usp, "Barrel_var2", Vec3(0.0f)), "part_barrel_var2", std::move(suppressed),
          materials.skin_USP);

  // The two magazine bodies and the round are siblings: switching between Mag and Mag_var2 leaves
  // the round alone, while moving Magazine takes everything with it.
  Object& magazine = AddPoint(usp, "Magazine", Vec3(0.0f));
  AddPart(AddPoint(magazine, "Mag", Vec3(0.0f)), "part_magazine_var0",
          MagazineMesh(kMagBottom, 0.006f, kSurface), materials.skin_USP);
  AddPart(AddPoint(magazine, "Mag_var2", Vec3(0.0f)), "part_magazine_var2",
          MagazineMesh(kMagExtendedBottom, 0.010f, kSurface), materials.extendedMagazine);
  Object& bullets = AddPart(magazine, "part_bullets", BulletMesh(), materials.skin_Bullet);
  // The grey is set on this renderer, as skin_Bullet itself is made white.
  bullets.GetComponent<engine::MeshRenderer>()->SetColor(kUspBulletGrey);

  AddPart(usp, "part_components1", Painted(ExtrudeSide(kHammerProfile, 0.010f, 0.0015f), kSurface),
          materials.skin_USP, {0, 0.0f, -0.097f});
  MeshData stop = Painted(ExtrudeSide(kSlideStopProfile, 0.003f, 0.0008f), kSurface);
  // The pin is given relative to the part, which is itself set 0.0155 to the left. Its x of 0.031
  // therefore ends up at 0.0155, on the right flank, opposite the lever.
  stop.Append(Painted(
      Posed(mk::Cylinder(0.0025f, 0.004f, 10), {kFrameWidth + 0.002f, -0.012f, 0.026f}, {0, 0, 90.0f}),
      kSurface));
  AddPart(usp, "part_components2", std::move(stop), materials.skin_USP, {-kFrameWidth * 0.5f - 0.001f, 0, 0});
  // Both pieces are modelled about x = 0 and moved to the left flank together by the part's
  // offset, so a new control on that side needs just its y and z.
  MeshData levers =
      Painted(Posed(ExtrudeSide(kDecockerProfile, 0.003f, 0.0008f), {0, -0.006f, -0.084f}), kSurface);
  levers.Append(Painted(mk::BevelBox({0.004f, 0.006f, 0.008f}, 0.0012f), kSurface),
                mk::Pose({0, -0.038f, -0.028f}));
  AddPart(usp, "part_components4", std::move(levers), materials.skin_USP,
          {-kFrameWidth * 0.5f - 0.001f, 0, 0});

  // The markers hang from the root rather than from the carrier, so they stay put when the slide
  // moves. Each variant's muzzle point exists whichever barrel is showing, and the user has to
  // pick the matching one.
  AddPoint(usp, "Muzzle", kUspMuzzle);
  AddPoint(usp, "Muzzle_var1", kUspMuzzleVar1);
  AddPoint(usp, "Muzzle_var2", kUspMuzzleVar2);
  AddPoint(usp, "EjectionPort", kUspEjectionPort);
  AddPoint(usp, "RearSight", kUspRearSight);
  AddPoint(usp, "RedDot", kUspRedDot);

  // Variant 0 showing, as a fresh model class would dress it.
  for (const char* name : {"Slide_var1", "Slide_var2", "Frame_var1", "Frame_var2", "Trigger_var2",
                           "Barrel_var1", "Barrel_var2", "Mag_var2"})
    usp.FindDescendant(name)->SetActive(false);
  return usp;
}

game::GunModelMaterials UspModelLooks(const UspMaterials& m) {
  // Each key repeats the name given to Paint in MakeUspMaterials; a look missing from this list
  // can't be found by name here.
  return {{"skin_USP", m.skin_USP},
          {"skin_USP_Color", m.skin_USP_Color},
          {"skin_USP_Color_Var2", m.skin_USP_Color_Var2},
          {"skin_Trigger2", m.skin_Trigger2},
          {"skin_Magazine2", m.skin_Magazine2},
          {"skin_USP_Obsidian", m.skin_USP_Obsidian},
          {"skin_Trigger_Gold", m.skin_Trigger_Gold},
          {"skin_Magazine2_Gold", m.skin_Magazine2_Gold},
          {"skin_Bullet", m.skin_Bullet},
          {"skin_Bullet_Gold", m.skin_Bullet_Gold}};
}

}  // namespace content::models
