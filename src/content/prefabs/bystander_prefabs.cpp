/*
 * Builds a kinematic, posed figure out of a generic body and registers the builder as a prefab.
 * BuildBystander sets the proportions, lets BuildBody create the rig, then walks the rig's muscles
 * to turn each limb into a labelled target part. The hat and the glass are added last because they
 * hang from limbs of the finished rig. The RagdollGentlemen component on the root keeps pointers
 * to both props.
 */
#include "content/prefabs/bystander_prefabs.h"

#include <string>

#include "content/models/bodies/body.h"
#include "content/models/bodies/body_animations.h"
#include "content/models/model_kit.h"
#include "content/prefabs/effect_prefabs.h"
#include "content/prefabs/stage_sounds.h"
#include "engine/animation/animator.h"
#include "engine/ragdoll/ragdoll.h"
#include "engine/render/mesh_kit.h"
#include "engine/scene/resources.h"
#include "game/enemies/bystanders.h"
#include "game/targets/target.h"

namespace content::prefabs {
namespace {

using engine::Object;
using models::Color;
using models::Limb;
using models::Vec2;
using models::Vec3;

constexpr float kPropMass = 0.3f;  // kilograms: the hat and the glass fall loose when he is felled

// A tall black hat with a green band: the innocents' colour at the very top of the figure.
Object& TopHat(Object& head) {
  // Points are radius and height, turned around the vertical axis. The outline starts and ends at
  // radius 0, which closes the hat at the bottom and the top.
  const Vec2 crown[] = {{0.0f, 0.0f},   {0.17f, 0.0f},   {0.17f, 0.015f}, {0.095f, 0.02f},
                        {0.10f, 0.22f}, {0.09f, 0.235f}, {0.0f, 0.235f}};
  Object& hat =
      models::AddPart(head, "TopHat", engine::meshkit::Lathe(crown, 18),
                      models::Paint("tophat_black", Color::Hex(0x1c1d22), 0.3f), Vec3(0.0f, 0.1f, 0.0f));
  models::AddPart(hat, "Band", models::RoundedCylinder(0.099f, 0.04f, 0.005f, 18),
                  models::Paint("tophat_band", Color::Hex(0x26c24a)), Vec3(0.0f, 0.045f, 0.0f));
  models::AddBody(hat, kPropMass, true);
  // The box is centred at 0.12 and 0.24 tall, so it spans the hat from its base to just above the
  // crown at 0.235. The brim, 0.34 across, sticks out of the 0.2 wide box.
  models::AddBoxCollider(hat, Vec3(0.2f, 0.24f, 0.2f), Vec3(0.0f, 0.12f, 0.0f));
  return hat;
}

// A stemmed glass of something red, held in the right hand.
Object& WineGlass(Object& forearm) {
  const Vec2 glass[] = {{0.0f, -0.06f}, {0.03f, -0.06f}, {0.004f, -0.055f}, {0.004f, -0.01f},
                        {0.03f, 0.01f}, {0.036f, 0.05f}, {0.0f, 0.05f}};
  Object& o = models::AddPart(forearm, "Glass", engine::meshkit::Lathe(glass, 14),
                              models::Glass("wine_glass", Color(0.85f, 0.9f, 0.95f, 0.55f)),
                              Vec3(0.0f, -0.24f, 0.05f));
  // The wine's radius of 0.026 has to stay below the bowl's, which is about 0.032 at this height,
  // or the red would show through the glass.
  models::AddPart(o, "Wine", models::RoundedCylinder(0.026f, 0.03f, 0.004f, 14),
                  models::Paint("wine_red", Color::Hex(0xa5122a), 0.4f), Vec3(0.0f, 0.022f, 0.0f));
  models::AddBody(o, kPropMass, true);
  models::AddBoxCollider(o, Vec3(0.07f, 0.11f, 0.07f));
  return o;
}

void BuildBystander(Object& root) {
  auto& gentleman = root.AddComponent<game::RagdollGentlemen>();
  models::BodyParams body = models::InnocentBody();
  body.height = 1.85f;
  body.shoulderWidth = 0.95f;
  engine::RagdollRig& rig = models::BuildBody(root, body);
  rig.mode = engine::RagdollMode::Kinematic;
  rig.animatedRoot->GetComponent<engine::Animator>()->controller = models::PosedAnimatorController();
  for (auto& m : rig.muscles) {
    // Forces do not move a kinematic body, so the limbs hold the pose instead of collapsing.
    m.body->isKinematic = true;
    Object& limb = m.body->GetObject();
    limb.SetLabel(game::kTargetLabel);
    auto& part = limb.AddComponent<game::RagdollGentlemenPart>();
    part.rb = m.body;
    part.fx = std::string(kImpactDust);
    part.ricochetSounds = Ricochets();
  }
  // The muscles are indexed by Limb, so this relies on BuildBody keeping them in that order.
  gentleman.prop_tophat = &TopHat(rig.muscles[static_cast<size_t>(Limb::Head)].body->GetObject());
  gentleman.prop_glass = &WineGlass(rig.muscles[static_cast<size_t>(Limb::ForearmR)].body->GetObject());
}

}  // namespace

void RegisterBystanderPrefab() {
  engine::Resources::RegisterPrefab(std::string(kBystanderPrefab), BuildBystander);
}

}  // namespace content::prefabs
