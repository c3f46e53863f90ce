#include "content/stages/stage_kit.h"

#include <string>

#include "content/models/places.h"
#include "content/models/usp_rig.h"
#include "content/prefabs/effect_prefabs.h"
#include "content/prefabs/stage_sounds.h"
#include "content/screens/result_screen.h"
#include "content/screens/stage_gui.h"
#include "content/sounds/register_sounds.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_rect.h"
#include "game/guns/gun_spawner.h"
#include "game/guns/touch_move.h"
#include "game/presentation/hud.h"
#include "game/presentation/hud_damage_display.h"
#include "game/stage/scene_manager.h"
#include "game/stage/stage_base.h"

namespace content::stages {

using engine::Object;
using engine::Vec3;

namespace {

constexpr float kWorldFov = 60.0f;
constexpr float kWorldNear = 0.05f, kWorldFar = 900.0f;
constexpr float kGunNear = 0.01f, kGunFar = 6.0f;
constexpr float kGunCameraDepth = 1.0f;                     // the gun draws over the world
constexpr Vec3 kGunCameraStepBack{-0.02f, 0.035f, -0.16f};  // from the hip place, in the gun's space
constexpr float kStageShadowDistance = 60.0f;               // reaches the farthest targets a stage places
constexpr uint32_t kViewModelBit = 1u << prefabs::kViewModelLayer;

// A root object found by its label, which is also its name.
Object& Labelled(engine::Scene& scene, const char* name) {
  Object& o = scene.CreateObject(name);
  o.SetLabel(name);
  return o;
}

// The stage controller with the stage's settings and the sounds of its start and endings.
game::sceneManager& BuildController(engine::Scene& scene, const StageSettings& s) {
  Object& o = Labelled(scene, "sceneManager");
  o.AddComponent<engine::AudioSource>();
  auto& sm = o.AddComponent<game::sceneManager>();
  sm.ShadowDistance = kStageShadowDistance;
  sm.lengthSeconds = s.lengthSeconds;
  sm.scoreStar1 = s.scoreStar1;
  sm.scoreStar3 = s.scoreStar3;
  sm.useAccuracy = s.useAccuracy;
  sm.useSpeed = s.useSpeed;
  sm.usePoints = s.usePoints;
  sm.TimeToWin = s.timeToWin;
  sm.TimeToFail = s.timeToFail;
  sm.useLimitBullets = s.useLimitBullets;
  sm.bulletsLeft = s.bulletsLeft;
  sm.string_Fail = std::string(s.failText);
  sm.sfx_shotTimer = prefabs::StageSound("sfx_shot_timer");
  sm.sfx_ui_clicker = engine::Resources::Load<engine::AudioClip>(SoundPath("sfx_ui_pen"));
  sm.sfx_money = engine::Resources::Load<engine::AudioClip>(SoundPath("sfx_ui_cash"));
  return sm;
}

// The quota checker under the controller, holding the stage's quotas; none for a stage without them.
game::stage_base* BuildQuotas(Object& controller, std::span<const Quota> quotas) {
  if (quotas.empty()) return nullptr;
  auto& checker = controller.CreateChild("StageBase").AddComponent<game::stage_base>();
  for (const Quota& q : quotas) checker.*q.counter = q.count;
  return &checker;
}

// The player's view and aim: the aim object that drags turn, the view camera that eases after it, the
// sway chain, and the gun camera on its own holder.
game::touchMove& BuildPlayer(engine::Scene& scene, game::sceneManager& controller) {
  Object& viewHolder = Labelled(scene, "camPlayerHolder");
  Object& view = viewHolder.CreateChild("MainCamera");
  view.SetLabel("MainCamera");
  auto& world = view.AddComponent<engine::Camera>();
  world.fieldOfView = kWorldFov;
  world.nearClip = kWorldNear;
  world.farClip = kWorldFar;
  world.cullingMask = ~kViewModelBit;

  Object& gunHolder = Labelled(scene, "camGunHolder");
  Object& gunView = gunHolder.CreateChild("camGun");
  gunView.SetLabel("camGun");
  // The gun stands at world zero; its camera looks at it from where the hands hold it at the hip, a
  // little higher and further back, so the gun sits low in the corner and leaves the middle to the aim.
  const models::CameraPlace hip = models::UspHipPlace();
  gunView.GetTransform().SetLocalPosition(hip.position + kGunCameraStepBack);
  gunView.GetTransform().SetLocalEulerAngles(hip.eulerDegrees);
  auto& gunCamera = gunView.AddComponent<engine::Camera>();
  gunCamera.nearClip = kGunNear;
  gunCamera.farClip = kGunFar;
  gunCamera.depth = kGunCameraDepth;
  gunCamera.clear = engine::CameraClear::DepthOnly;
  gunCamera.cullingMask = kViewModelBit;

  Object& aim = Labelled(scene, "camTarget");
  auto& move = Labelled(scene, "touchMove").AddComponent<game::touchMove>();
  move.target = &aim;
  move.cam = &viewHolder;
  move.mover = &scene.CreateObject("mover");
  move.mover2 = &scene.CreateObject("mover2");
  move.mover3 = &scene.CreateObject("mover3");
  move.camGunHolder = &gunHolder;
  controller.touchmove = &move;
  return move;
}

// The result screens under the canvas by the names the controller finds them by, unless the interface
// brought its own.
void AddResultScreens(Object& canvas) {
  if (!canvas.FindChild(kScoreMenuName)) BuildScoreMenu(canvas);
  if (!canvas.FindChild(kBonusScoreMenuName)) BuildBonusScoreMenu(canvas);
}

}  // namespace

StageScene BuildStageScene(engine::Scene& scene, const StageSettings& settings) {
  Object& world = scene.CreateObject("World");
  world.GetTransform().SetPosition({0.0f, -kEyeHeight, 0.0f});
  Object& place = models::BuildPlace(world, settings.place);

  game::sceneManager& controller = BuildController(scene, settings);
  game::stage_base* quotas = BuildQuotas(controller.GetObject(), settings.quotas);
  game::touchMove& aim = BuildPlayer(scene, controller);

  auto& spawner = scene.CreateObject("GunSpawner").AddComponent<game::GunSpawner>();
  spawner.GunNum = settings.gunNum;

  screens::StageGui gui = screens::BuildStageGui(&controller);
  AddResultScreens(gui.canvas);
  prefabs::BuildHitMarker(gui.canvas);
  return {controller, quotas, place, aim, spawner};
}

Object* PlaceTarget(const Placement& p) {
  const Vec3 at{p.x, p.y - kEyeHeight, p.z};
  return engine::Spawn(p.prefab, at, engine::QuatFromEuler({0.0f, p.yaw, 0.0f}));
}

}  // namespace content::stages
