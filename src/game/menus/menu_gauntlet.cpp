/*
 * Brings the menu camera to the gauntlet stand, dresses its guns and starts the run. CameraToAlpha
 * and SetGauntlet both go through setCameraPositionMover, which widens the view, shakes, glides to
 * the first pose and starts the Drift routine toward the second. Gun ownership is read from stage
 * access in globalVar. A separate board component compares gun levels with recommended ones and
 * marks each gun good or low.
 */
#include "game/menus/menu_gauntlet.h"

#include <string>

#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "game/core/global_game_manager.h"
#include "game/core/global_var.h"
#include "game/data/gun_keys.h"
#include "game/data/stage_orders.h"
#include "game/guns/gun_level.h"
#include "game/guns/gun_models.h"
#include "game/menus/menu_camera.h"
#include "game/menus/menu_manager.h"
#include "game/stage/stage_navigation.h"

namespace game {
namespace {

using engine::Handle;
using engine::Object;
using engine::Tween;

constexpr int kSecondStage = 1;     // a gun is owned once its second stage is open
constexpr size_t kGauntletGun = 3;  // the hunter's stage order holds the gauntlet
constexpr std::string_view kGauntletStage = "gauntlet_alpha";

void SetActive(const Handle<Object>& o, bool active) {
  if (Object* object = o.Get()) object->SetActive(active);
}

}  // namespace

// ---- the gauntlet stand ----

void MenuGauntlet::DressGuns() {
  for (const Handle<GunModel>* gun : {&gun_usp, &gun_m590, &gun_micro, &gun_hunter})
    if (GunModel* model = gun->Get()) model->ChangeAttachments();
}

void MenuGauntlet::CameraToAlpha() {
  if (engine::Camera* main = engine::Camera::Main()) {
    // Without a main camera, the camera and field of view set earlier stay in use.
    cam = main;
    camFov = main->fieldOfView;
  }
  setCameraPositionMover(camPosition_Alpha1, camPosition_Alpha2);
  DressGuns();
}

void MenuGauntlet::setCameraPositionMover(Handle<Object> target1, Handle<Object> target2) {
  // The stand is shown even when the check below ends the move early.
  GetObject().SetActive(true);
  const Object* a = target1.Get();
  engine::Log("target1: {}", a ? a->Name() : std::string("none"));
  const Object* b = target2.Get();
  engine::Log("target2: {}", b ? b->Name() : std::string("none"));
  engine::Camera* camera = cam.Get();
  // The second pose may be missing: the camera then rests at the first, since Drift skips the
  // yoyo.
  if (!camera || !a) {
    engine::LogError("MenuGauntlet on \"{}\" needs a camera and its first pose to move to the stand",
                     GetObject().Name());
    return;
  }
  // Added to the stored camFov, not to the current view, so a repeated SetGauntlet does not widen
  // it further: 65 gives 75 each time.
  camera->fieldOfView = camFov + kFovPunch;
  Tween::ShakeRotation(camera->GetTransform(), kShakeSeconds, engine::Vec3(kShakeStrength),
                       {.vibrato = kShakeVibrato, .randomness = kShakeRandomness, .fadeOut = true})
      .SetEase(engine::Ease::OutQuad);
  GlideMenuCamera(*camera, *a, kGlideSeconds);
  StartRoutine(Drift(target1, target2));
}

// The one-second wait outlasts the quarter-second glide and shake. The handles are resolved again
// afterwards because the camera or a pose may have gone in the meantime.
engine::Routine MenuGauntlet::Drift(Handle<Object> target1, Handle<Object> target2) {
  co_await engine::WaitSeconds{kDriftDelay};
  engine::Camera* camera = cam.Get();
  const Object* a = target1.Get();
  if (!camera || !a) co_return;
  // Puts the camera exactly on the first pose, so the drift starts from there whatever the shake
  // and glide left behind.
  camera->GetTransform().SetPosition(a->GetTransform().Position());
  camera->GetTransform().SetRotation(a->GetTransform().Rotation());
  if (const Object* b = target2.Get())
    DriftMenuCamera(*camera, *b, 0.0f, kDriftSeconds, kDriftLoops, /*withRotation=*/false);
}

// Gives false for a number out of range, a gun without a second stage and a stage without saved
// data. Any access other than LOCKED counts, so a stage still marked NEW makes the gun owned.
bool MenuGauntlet::isGunOwned(int gunNum) {
  if (gunNum < 0 || gunNum >= kGunCount) return false;
  const std::string_view gun = globalVar.guns[size_t(gunNum)];
  const std::string_view key = StageKeyAt(gun, kSecondStage);
  const auto* stages = globalVar.stageData.Find(gun);
  const StageData* sd = stages && !key.empty() ? stages->Find(key) : nullptr;
  return sd && sd->stageAccess != StageAccess::LOCKED;
}

void MenuGauntlet::SetGauntlet() {
  // Once this gauntlet is completed the camera and pictures are left as they are.
  if (globalVar.isGauntletCompleted_ALPHA) return;
  setCameraPositionMover(camPosition_Alpha1, camPosition_Alpha2);
  DressGuns();
  const struct {
    int gun;
    const Handle<Object>& bright;
    const Handle<Object>& dark;
  } pictures[] = {
      {1, go_m590, go_m590_black}, {2, go_micro, go_micro_black}, {3, go_hunter, go_hunter_black}};
  for (const auto& p : pictures) {
    const bool owned = isGunOwned(p.gun);
    SetActive(p.bright, owned);
    SetActive(p.dark, !owned);
  }
}

void MenuGauntlet::Button_Play_Gauntlet() {
  GlobalGameManager* manager = GlobalGameManager::Instance().Get();
  if (!manager) {
    engine::LogError(
        "MenuGauntlet cannot leave for the run without the boot scene's GlobalGameManager; "
        "start the game from sc_root");
    return;
  }
  // The run is the hunter's gauntlet stage: its chest and result read the stage from there.
  const int index = StageIndexOf(globalVar.guns[kGauntletGun], kGauntletStage);
  // If the stage is not in the gun's order, the earlier stageIndex is kept.
  if (index >= 0) globalVar.stageIndex = index;
  StartRoutine(manager->LoadLevel(GauntletSceneName()));
}

void MenuGauntlet::Button_Close() {
  // Drift runs without rotation, so this is the one yoyo id it starts.
  engine::Tween::Kill("cameraYoyo");
  GetObject().SetActive(false);
  if (game::menuManager* hub = menuManager.Get()) hub->Button_EnterGun();
}

// ---- the gun-level board ----

void GauntletLevelChecker::OnStart() {
  for (size_t i = 0; i < arrayGood.size(); ++i) {
    if (i >= arrayLevelRecommendations.size()) break;
    const std::string level = std::to_string(arrayLevelRecommendations[i]);
    // The label lists may be shorter than the marker list; guns without a label are passed over.
    if (i < arrayTextLevels1.size())
      if (engine::Text* t = arrayTextLevels1[i].Get()) t->text = level;
    if (i < arrayTextLevels2.size())
      if (engine::Text* t = arrayTextLevels2[i].Get()) t->text = level;
  }
}

void GauntletLevelChecker::OnEnable() {
  for (int g = 0; g < kGuns; ++g) {
    const size_t i = size_t(g);
    if (i >= arrayLevelRecommendations.size() || i >= arrayGood.size() || i >= arrayLow.size()) {
      engine::LogError("GauntletLevelChecker on \"{}\" needs a recommendation and both markers for gun {}",
                       GetObject().Name(), g);
      // Ends the whole pass, so later guns keep the markers they had.
      return;
    }
    // Meeting the recommendation is enough: for 10, level 10 is good and level 9 is low.
    const bool low = GunLevelChecks::GetSpecificGunLevel(g) < arrayLevelRecommendations[i];
    SetActive(arrayLow[i], low);
    SetActive(arrayGood[i], !low);
  }
}

}  // namespace game
