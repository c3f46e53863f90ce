#pragma once
// A stage in miniature for the stage gun: the controller, the player and gun cameras with their holders,
// the aim and its sway chain, and a gun object with a small animation set whose clips call the gun's
// handlers where a real one does: the draw holds at its start, a shot returns to idle, the last shot goes
// on into the reload, and the reload fills the magazine before it ends.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../core/state_fixture.h"
#include "../presentation/hud_rig.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_subsystem.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_subsystem.h"
#include "game/guns/gun.h"
#include "game/guns/touch_move.h"
#include "game/stage/scene_manager.h"
#include "game/targets/target.h"

namespace game::testing {

// A target that only counts what reaches it.
class CountingTarget : public Target {
 public:
  int hits = 0;
  float lastPower = 0.0f, lastDamage = 0.0f;
  void targetHit(engine::Vec3, engine::Vec3, float power, float damage) override {
    ++hits;
    lastPower = power;
    lastDamage = damage;
  }
  void ReactToExplosion(float, engine::Vec3) override {}
};

// Clip lengths of the small animation set, in seconds at speed 1.
inline constexpr float kFireClip = 0.1f;
inline constexpr float kReloadClip = 1.0f;

inline std::shared_ptr<engine::AnimatorController> GunAnimationSet() {
  using engine::AnimationClip;
  auto clip = [](const char* name, float length) {
    return std::make_shared<AnimationClip>(name, length, false);
  };
  auto idle = std::make_shared<AnimationClip>("idle", 1.0f, true);
  auto draw = clip("draw", 0.3f);
  draw->AddEvent<&Gun::Anim_DrawStart>(0.0f, "Anim_DrawStart");
  draw->AddEvent<&Gun::drawComplete>(1.0f, "drawComplete");
  auto reload = clip("reload", kReloadClip);
  reload->AddEvent<&Gun::Anim_ReloadStart>(0.0f, "Anim_ReloadStart");
  reload->AddEvent<&Gun::SFX_magout>(0.2f, "SFX_magout");
  reload->AddEvent<&Gun::Anim_magIn>(0.6f, "Anim_magIn");
  reload->AddEvent<&Gun::Anim_reloadComplete>(0.95f, "Anim_reloadComplete");

  auto c = std::make_shared<engine::AnimatorController>();
  c->AddBool("reloading");
  c->AddBool("stageEnd");
  c->AddTrigger("upgradeOn");
  c->AddState("anim_draw", draw);
  c->AddState("anim_idle", idle);
  c->AddState("anim_reload", reload);
  for (const char* fire : {"anim_fire", "anim_ironfire"}) {
    c->AddState(fire, clip(fire, kFireClip));
    c->AddTransition(fire, "anim_idle").ExitTime(1.0f);
  }
  for (const char* last : {"anim_fire2", "anim_ironfire2"}) {
    c->AddState(last, clip(last, kFireClip));
    c->AddTransition(last, "anim_reload").ExitTime(1.0f);
  }
  c->AddTransition("anim_reload", "anim_idle").ExitTime(1.0f);
  for (const char* other : {"anim_holster", "anim_upgradeon", "anim_lower"})
    c->AddState(other, clip(other, 0.3f));
  c->AddTransition("anim_draw", "anim_idle").ExitTime(1.0f);
  return c;
}

class GunTest : public StateTest {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override {
    StateTest::SetUp();
    engine->AddSubsystem<engine::PhysicsSubsystem>();
    AddPlaySubsystems();
    engine->AddSubsystem<engine::UiSubsystem>();
  }

  engine::Object& Labelled(const char* name) {
    engine::Object& o = engine::Object::Create(name);
    o.SetLabel(name);
    made.push_back(o);
    return o;
  }
  engine::Object& Plain(const char* name) {
    engine::Object& o = engine::Object::Create(name);
    made.push_back(o);
    return o;
  }
  // Removes the whole stage, for a test that builds another.
  void ClearStage() {
    for (engine::ObjectHandle& o : made)
      if (o) engine::Destroy(o);
    made.clear();
    targets.clear();
    Step();
  }

  // The stage and a gun of the current part levels; `setUp` sets the gun object's values before it starts.
  void MakeStage(const std::function<void(Gun&)>& setUp = {}) {
    rig = HudRig();
    rig.MakeController();
    sm = rig.sm;
    made.push_back(*rig.stage);
    rig.Build(Labelled("GUI"));
    rig.Wake();
    Labelled("camPlayerHolder");
    auto& camera = Labelled("MainCamera").AddComponent<engine::Camera>();
    camera.fieldOfView = 60.0f;
    player = &camera;
    Labelled("camGunHolder");
    Labelled("camGun").AddComponent<engine::Camera>();
    aim = &Labelled("camTarget");
    auto& move = Labelled("touchMove").AddComponent<touchMove>();
    move.target = *aim;
    move.cam = camera.GetObject();
    move.mover = Plain("mover");
    move.mover2 = Plain("mover2");
    move.mover3 = Plain("mover3");
    move.camGunHolder = engine::FindWithLabel("camGunHolder");
    aiming = &move;

    engine::Object& gunObject = Labelled("stageGun");
    gunObject.AddComponent<engine::AudioSource>();
    auto& animator = gunObject.AddComponent<engine::Animator>();
    animator.controller = GunAnimationSet();
    gun = &gunObject.AddComponent<Gun>();
    if (setUp) setUp(*gun);
    Step();
  }

  // A box target `z` units ahead of the camera.
  CountingTarget& AddTarget(float z, bool penetrable = true) {
    engine::Object& o = Plain(("target" + std::to_string(targets.size())).c_str());
    o.SetLabel("target");
    o.GetTransform().SetPosition({0.0f, 0.0f, z});
    o.AddComponent<engine::BoxCollider>();
    auto& t = o.AddComponent<CountingTarget>();
    t.isPenetrable = penetrable;
    targets.push_back(&t);
    return t;
  }

  // The stage begins as the controller begins it: live, and the gun drawn.
  void Begin() {
    sm->live = true;
    gun->setDraw();
    Step();
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine->Frame(kFrame);
  }
  void StepSeconds(float seconds) { Step(static_cast<int>(std::lround(seconds / kFrame))); }

  // Holds the fire button for `seconds`, then lets go.
  void Hold(float seconds) {
    gun->FireButtonPressed();
    StepSeconds(seconds);
    gun->FireButtonReleased();
    Step();
  }

  HudRig rig;
  sceneManager* sm = nullptr;
  Gun* gun = nullptr;
  touchMove* aiming = nullptr;
  engine::Camera* player = nullptr;
  engine::Object* aim = nullptr;
  std::vector<CountingTarget*> targets;
  std::vector<engine::ObjectHandle> made;  // every root object of the stage
};

}  // namespace game::testing
