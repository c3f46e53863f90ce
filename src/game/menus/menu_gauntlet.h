#pragma once
// The gauntlet stand of the menu scene: the camera glides to the stand of the first run's four guns and
// drifts there; each gun is dressed by its part levels, and a gun not yet owned shows dark. Its play
// button leaves the menu for the run the player is on. GauntletLevelChecker is the stand's board that
// marks each gun as strong enough for the run or too low.
#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/routine.h"

namespace engine {
class Camera;
class Object;
class Text;
}  // namespace engine

namespace game {

class GunModel;
class menuManager;

class MenuGauntlet final : public engine::Component {
 public:
  static constexpr float kFovPunch = 10.0f;
  static constexpr float kShakeSeconds = 0.25f, kShakeStrength = 0.5f, kShakeRandomness = 0.5f;
  static constexpr int kShakeVibrato = 10;
  static constexpr float kGlideSeconds = 0.25f;
  static constexpr float kDriftDelay = 1.0f, kDriftSeconds = 12.0f;
  static constexpr int kDriftLoops = 999;

  engine::Handle<engine::Camera> cam;
  engine::Handle<game::menuManager> menuManager;
  engine::Handle<engine::Object> camPosition_Alpha1, camPosition_Alpha2;
  // Bright and dark pictures of the three guns the run hands over.
  engine::Handle<engine::Object> go_m590, go_m590_black, go_micro, go_micro_black, go_hunter, go_hunter_black;
  engine::Handle<GunModel> gun_usp, gun_m590, gun_micro, gun_hunter;  // the gun models on the stand
  float camFov = 65.0f;

  void CameraToAlpha();  // the hub's gauntlet entry
  void setCameraPositionMover(engine::Handle<engine::Object> target1, engine::Handle<engine::Object> target2);
  void SetGauntlet();
  // True when the gun's second stage is open.
  static bool isGunOwned(int gunNum);
  void Button_Play_Gauntlet();  // leaves the menu for the run
  void Button_Close();          // the stand goes and the mode chooser comes back

 private:
  void DressGuns();
  engine::Routine Drift(engine::Handle<engine::Object> target1, engine::Handle<engine::Object> target2);
};

// The board of the four guns' levels against the run's recommendations.
class GauntletLevelChecker final : public engine::Component {
 public:
  static constexpr int kGuns = 4;  // usp, m590, micro, hunter

  std::vector<engine::Handle<engine::Object>> arrayGood, arrayLow;  // per gun 0-3
  std::vector<engine::Handle<engine::Text>> arrayTextLevels1, arrayTextLevels2;
  std::vector<int> arrayLevelRecommendations;

  void OnStart() override;   // the labels show the recommendations
  void OnEnable() override;  // each gun marked good or low
};

}  // namespace game
