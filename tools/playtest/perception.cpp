#include "perception.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/screen.h"
#include "engine/render/mesh_data.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "headless_game.h"

namespace playtest {
namespace {

// An interface element larger than this share of the screen is a backdrop or a flash: the world still
// shows through it, so it does not hide what lies beneath.
constexpr float kBackdropShare = 0.2f;
// Fainter than this, an element is not seen.
constexpr float kSeenAlpha = 0.05f;
// A picture centred on the middle of the screen is the crosshair, or a ring drawn round it (a boost's
// meter): the world shows through beside its strokes. Every other element hides its whole rectangle.
constexpr float kCrosshairCentring = 2.0f;  // pixels
constexpr float kCrosshairShare = 0.45f;    // of the screen's height, at most
// The picture of things is drawn at this share of the screen's size on each side: enough to part a can
// at twenty metres from its stand, at a quarter of the cost.
constexpr float kThingsScale = 0.5f;

bool IsCrosshair(const engine::Rect& r) {
  const float h = float(engine::Screen::Height());
  const float dx = r.x + 0.5f * r.width - 0.5f * float(engine::Screen::Width());
  const float dy = r.y + 0.5f * r.height - 0.5f * h;
  return std::abs(dx) <= kCrosshairCentring && std::abs(dy) <= kCrosshairCentring &&
         std::max(r.width, r.height) <= kCrosshairShare * h;
}

std::vector<OverlayPart> OverlayParts() {
  std::vector<OverlayPart> parts;
  const float screenArea = float(engine::Screen::Width()) * float(engine::Screen::Height());
  for (engine::Graphic* g : engine::FindAllOfType<engine::Graphic>()) {
    if (!g->IsActiveAndEnabled() || g->color.a < kSeenAlpha) continue;
    const engine::UiRect& rect = g->Rect();
    const engine::Canvas* canvas = rect.GetCanvas();
    if (!canvas || canvas->mode != engine::CanvasMode::Screen || !canvas->IsActiveAndEnabled()) continue;
    if (engine::CanvasGroup::AlphaAt(g->GetObject()) < kSeenAlpha) continue;
    engine::Rect r = rect.ScreenRect();
    if (r.width * r.height > kBackdropShare * screenArea) continue;
    const bool mark = !g->raycastTarget && !dynamic_cast<const engine::Text*>(g) && IsCrosshair(r);
    parts.push_back({r, mark, g->color});
  }
  return parts;
}

// A solid that stands loose of the landscape, though it rides on no body (a clay plate on its stake, a pin
// that swings down on its hinge) is at most this many metres across; a wall or a concrete block is larger.
constexpr float kLooseSolidSize = 1.2f;

// The largest extent of a collider's shape in the world; 0 for the exact surface of a mesh (the ground,
// buildings), which is never a loose solid. A mesh's hull (a glass pane in its frame) is measured.
float SolidSize(const engine::Collider& c) {
  const engine::Vec3 scale = glm::abs(c.GetObject().GetTransform().LossyScale());
  const float most = std::max({scale.x, scale.y, scale.z});
  if (auto* box = dynamic_cast<const engine::BoxCollider*>(&c)) {
    const engine::Vec3 size = box->size * scale;
    return std::max({size.x, size.y, size.z});
  }
  if (auto* ball = dynamic_cast<const engine::SphereCollider*>(&c)) return 2.0f * ball->radius * most;
  if (auto* capsule = dynamic_cast<const engine::CapsuleCollider*>(&c))
    return std::max(capsule->height, 2.0f * capsule->radius) * most;
  if (auto* hull = dynamic_cast<const engine::MeshCollider*>(&c); hull && hull->convex && hull->mesh) {
    const engine::Vec3 size = hull->mesh->ComputeBounds().Size() * scale;
    return std::max({size.x, size.y, size.z});
  }
  return 0.0f;
}

// How the eye parts the world into things: all that rides on one loose body, and the bodies that joints
// hold together (a robot's limbs), is one thing; so is a small solid that stands apart from the landscape
// (a plate, a pin); what rides on neither is the fixed scenery. This reads only the world's physical
// make-up, so that the pixels of one thing share an id; what each thing is, the player has to tell from
// its look.
class Things {
 public:
  Things() {
    for (engine::Joint* j : engine::FindAllOfType<engine::Joint>()) {
      const engine::Rigidbody* a = j->GetComponent<engine::Rigidbody>();
      const engine::Rigidbody* b = j->connectedBody.Get();
      if (a && b && !j->IsBroken()) Join(&a->GetObject(), &b->GetObject());
    }
  }

  uint32_t Of(const engine::MeshRenderer& r) {
    if (const engine::Rigidbody* body = r.GetObject().GetComponentInParent<engine::Rigidbody>())
      return IdOf(*Root(&body->GetObject()));
    if (const engine::Object* solid = LooseSolid(r.GetObject())) return IdOf(*solid);
    return kGround;
  }

 private:
  // Past the ground's id and the none, and inside the picture's ids.
  static uint32_t IdOf(const engine::Object& o) {
    return kGround + 1 + uint32_t(o.InstanceId()) % (engine::IdPicture::kIdMask - 2);
  }
  // The nearest object at or above `o` with a solid collider of its own, when that solid is small enough
  // to be a thing apart from the landscape.
  static const engine::Object* LooseSolid(const engine::Object& o) {
    for (const engine::Object* at = &o; at; at = at->Parent()) {
      const engine::Collider* c = at->GetComponent<engine::Collider>();
      if (!c || c->isTrigger) continue;
      const float size = SolidSize(*c);
      return size > 0.0f && size <= kLooseSolidSize ? at : nullptr;
    }
    return nullptr;
  }
  const engine::Object* Root(const engine::Object* o) {
    for (auto it = leader_.find(o); it != leader_.end() && it->second != o; it = leader_.find(o))
      o = it->second;
    return o;
  }
  // The leader of a joined group is its earliest made body, so ids hold from look to look.
  void Join(const engine::Object* a, const engine::Object* b) {
    a = Root(a), b = Root(b);
    if (a == b) return;
    if (b->InstanceId() < a->InstanceId()) std::swap(a, b);
    leader_[a] = a;
    leader_[b] = a;
  }
  std::map<const engine::Object*, const engine::Object*> leader_;
};

// Where the interface covers the world and which thing each pixel shows, for a look at a drawn frame.
void SeeWorld(HeadlessGame& game, Perception& seen) {
  seen.overlay = OverlayParts();
  Things things;
  seen.things =
      game.ThingsInView([&things](const engine::MeshRenderer& r) { return things.Of(r); }, kThingsScale);
}

}  // namespace

const SeenButton* Perception::Pressable(std::string_view name) const {
  for (const SeenButton& b : buttons)
    if (b.name == name && b.interactable) return &b;
  return nullptr;
}

bool Perception::OnOverlay(engine::Vec2 p) const {
  for (const OverlayPart& part : overlay) {
    const engine::Rect& r = part.rect;
    if (p.x >= r.x && p.y >= r.y && p.x <= r.x + r.width && p.y <= r.y + r.height) return true;
  }
  return false;
}

Perception Glance(double seconds) {
  Perception seen;
  seen.seconds = seconds;
  seen.buttons = VisibleButtons();
  seen.texts = VisibleTexts();
  return seen;
}

Perception Perceive(HeadlessGame& game, double seconds) {
  Perception seen;
  seen.seconds = seconds;
  seen.picture = game.LastFrame();
  seen.buttons = VisibleButtons();
  seen.texts = VisibleTexts();
  SeeWorld(game, seen);
  return seen;
}

Perception Complete(HeadlessGame& game, Perception glance) {
  glance.picture = game.LastFrame();
  SeeWorld(game, glance);
  return glance;
}

}  // namespace playtest
