#pragma once
// The prize-box bonus stage: four boxes with cash amounts stand at four places, shuffled at every start,
// and the first box that something shot or thrown falls into pays its cash once. stage_bonus2 runs it;
// each box carries a stage_bonus2_enterTrigger; stage_bonus2_Hunter freezes the gun's animation once the
// first posed ragdoll enemy has been hit.
#include <array>
#include <cstdint>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Animator;
class Collider;
class Object;
class Text;
}  // namespace engine

namespace game {

class sceneManager;

class stage_bonus2 final : public engine::Component {
 public:
  static constexpr int kBoxes = 4;
  // The cash range of each box, drawn from the first bound up to the second (excluded).
  static constexpr std::array<std::array<int32_t, 2>, kBoxes> kRewardRanges = {
      {{40, 75}, {100, 150}, {450, 600}, {1000, 1200}}};

  engine::Handle<engine::Animator> anim;                            // its own animator, taken at start
  engine::Handle<game::sceneManager> sceneManager;                  // the controller (scene-set)
  std::array<engine::Handle<engine::Object>, kBoxes> reward_Money;  // the boxes 1 to 4
  std::array<engine::Handle<engine::Object>, kBoxes> position;      // the places 1 to 4
  std::array<int32_t, kBoxes> RewardAmount{};                       // drawn at start
  std::array<engine::Handle<engine::Text>, kBoxes> text_Money;      // the amounts' labels
  std::array<engine::Handle<engine::Object>, kBoxes> win_Flasher;   // the boxes' highlights
  bool rewardGiven = false;

  void OnStart() override;  // hides the highlights, shuffles the boxes, draws the amounts
  // The box triggers' call: the first box (1 to 4) pays its cash and lights up; later calls do nothing.
  void BoxTriggered(int boxNumber);
  void anim_stop();  // clip event: the animator stops
  void anim_Win();   // clip event: the stage is won
};

class stage_bonus2_enterTrigger final : public engine::Component {
 public:
  engine::Handle<stage_bonus2> stage;  // the stage script (scene-set)
  int boxNumber = 1;                   // 1 to 4

  // A target that lands in the box triggers it.
  void OnTriggerEnter(engine::Collider& other) override;
};

class stage_bonus2_Hunter final : public engine::Component {
 public:
  static constexpr float kHideGunDelay = 0.1f;

  engine::Handle<game::sceneManager> sceneManager;  // the controller (scene-set)
  engine::Handle<engine::Object> gun;               // the object whose animator is frozen
  bool isStageLive = true;

  void OnFrame() override;  // the first ragdoll hit freezes the gun shortly after
  void hideGun();           // delayed call: disables the gun's animator
};

}  // namespace game
