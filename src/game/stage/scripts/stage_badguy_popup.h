#pragma once
// The pop-up stage scripts. Stage_Badguy_Popup raises waves of pop-up targets at random: each phase
// raises its number of targets once the universal hits reach the phase's number; the stage is won when
// every raised target is down. Stage_Badguy_Popup_Ordered raises its targets one at a time in a fixed
// order, each hit raising the next.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/routine.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class PopupTargetBase;
class sceneManager;

class Stage_Badguy_Popup final : public engine::Component {
 public:
  engine::Handle<game::sceneManager> sceneManager;       // the stage controller (scene-set)
  std::vector<engine::Handle<PopupTargetBase>> targets;  // the pop-up targets to draw from
  std::vector<int32_t> TargetsToPopUp;           // targets raised by each phase; also the hits that end it
  std::vector<float> TargetsPopUpDelay;          // game seconds before each phase's targets rise
  int32_t phase = 0;                             // the phase being played
  int32_t TotalTargetsToWin = 0;                 // the sum of TargetsToPopUp, taken at start
  engine::Handle<engine::AudioSource> audioSrc;  // the pop-up sound's source (scene-set)
  std::shared_ptr<engine::AudioClip> sfx_popup;  // played for each target raised

  void OnStart() override;
  void OnPhysicsStep() override;

 private:
  // One wave: counts from 0 again, waits, then raises `count` distinct targets drawn at random.
  engine::Routine PopUpWave(int32_t count, float delay);
};

class Stage_Badguy_Popup_Ordered final : public engine::Component {
 public:
  engine::Handle<game::sceneManager> sceneManager;       // the stage controller (scene-set)
  std::vector<engine::Handle<PopupTargetBase>> targets;  // the pop-up targets
  std::vector<int32_t> TargetIndexToPopUp;               // indexes into targets, in pop-up order
  int32_t TotalTargetsToWin = 0;                         // raised at start by the order's length
  int32_t currTargetIndex = 0;                           // targets raised so far

  void OnStart() override;
  void OnPhysicsStep() override;
};

}  // namespace game
