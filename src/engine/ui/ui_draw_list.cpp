/*
 * Turns one canvas into vertices, indices and batches. The looks of the selectables are collected
 * first; then the layout walk hands over graphics in drawing order, and each builds its mesh in
 * local space with its state's colour and sprite put in for the moment. The mesh is then moved to
 * output space and appended. Only neighbours in that order share a batch, so batching never
 * changes what covers what.
 */
#include "engine/ui/ui_draw_list.h"

#include <cmath>
#include <unordered_map>

#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

struct StateLook {
  Color tint;
  std::shared_ptr<Sprite> sprite;
};

// The look that each selectable's state gives its shown graphic.
std::unordered_map<const Graphic*, StateLook> StateLooks(Canvas& canvas) {
  std::unordered_map<const Graphic*, StateLook> looks;
  std::vector<Selectable*> selectables;
  canvas.GetObject().GetComponentsInChildren<Selectable>(selectables);
  // If two enabled selectables show the same graphic, the later one in the list wins.
  for (Selectable* s : selectables)
    if (Graphic* g = s->ShownGraphic(); g && s->Enabled()) looks[g] = {s->StateTint(), s->StateSprite()};
  return looks;
}

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// The graphic's mesh with its state's sprite swapped in for the build.
std::shared_ptr<Texture> BuildWithLook(Graphic& g, UiMesh& mesh, const MeshContext& ctx,
                                       const StateLook* look) {
  auto* image = dynamic_cast<Image*>(&g);
  std::shared_ptr<Sprite> own;
  if (look && look->sprite && image) {
    own = image->sprite;
    image->sprite = look->sprite;
  }
  g.BuildMesh(mesh, g.Rect().LocalRect(), ctx);
  // Read while the state's sprite is still in place, so a texture that depends on the sprite
  // matches the mesh.
  std::shared_ptr<Texture> texture = g.MainTexture();
  // The graphic's own sprite may have been null and must still be put back, so testing `own` alone
  // would not do.
  if (own || (look && look->sprite && image)) image->sprite = own;
  return texture;
}

}  // namespace

UiDrawList BuildDrawList(Canvas& canvas) {
  UiDrawList list;
  list.world = canvas.mode == CanvasMode::World;
  if (list.world) {
    const Camera* camera = canvas.DrawingCamera();
    if (!camera) return list;
    list.viewProjection = camera->ViewProjection();
  }
  const auto looks = StateLooks(canvas);
  UiMesh mesh;
  UiLayout::ForEachGraphic(canvas, [&](const GraphicVisit& v) {
    Graphic& g = *v.graphic;
    const auto it = looks.find(&g);
    const StateLook* look = it == looks.end() ? nullptr : &it->second;
    const Color tint = look ? look->tint : Color();
    // Group alpha touches only the alpha: 0.8 in the graphic, 0.5 in the tint and 0.5 from groups
    // give 0.2.
    const Color whole = Multiply(g.color, tint).WithAlpha(g.color.a * tint.a * v.alpha);
    if (whole.a <= 0.0f) return;  // invisible, though it may still catch touches

    MeshContext ctx;
    ctx.pixelsPerUnit = v.pixelsPerUnit;
    if (!list.world) {  // put the rectangle's corner on a whole pixel, so text stays sharp
      const Vec2 corner = Vec2(v.toOutput * Vec4(g.Rect().LocalRect().Min(), 0.0f, 1.0f));
      // The snap is in local units, as the mesh is: a corner at pixel 10.3 with 2 pixels per unit
      // gives -0.15. The floor keeps a zero scale from dividing by zero.
      ctx.pixelSnap = (glm::round(corner) - corner) / std::max(v.pixelsPerUnit, 1e-6f);
    }
    mesh.Clear();
    const Color own = g.color;
    g.color = whole;  // the mesh takes the graphic's colour; state and groups fold into it for the build
    std::shared_ptr<Texture> texture = BuildWithLook(g, mesh, ctx, look);
    g.color = own;
    if (mesh.indices.empty()) return;

    const bool sameBatch = !list.batches.empty() && list.batches.back().texture == texture &&
                           list.batches.back().clipped == v.clipped &&
                           (!v.clipped || list.batches.back().clip == v.clip);
    // A new batch begins at the current end of the indices, so each batch is one unbroken range.
    if (!sameBatch) list.batches.push_back({texture, v.clipped, v.clip, uint32_t(list.indices.size()), 0});
    // Mesh indices count from zero; with 8 vertices already in the list, a quad's 0 to 3 become 8
    // to 11.
    const auto base = uint32_t(list.vertices.size());
    for (UiVertex vertex : mesh.vertices) {
      vertex.position = Vec3(v.toOutput * Vec4(vertex.position, 1.0f));
      list.vertices.push_back(vertex);
    }
    for (uint32_t i : mesh.indices) list.indices.push_back(base + i);
    list.batches.back().indexCount += uint32_t(mesh.indices.size());
  });
  return list;
}

}  // namespace engine
