#pragma once
// ScoreMenuBonus: the result screen of a bonus stage. It pays the bonus cash shot in the stage, once,
// with an offer to double it for a rewarded video, and returns to the menu 2 s after the collection.
#include <cstdint>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class AudioSource;
class Object;
class Text;
class UiRect;
}  // namespace engine

namespace game {

class HUD;
class sceneManager;

class ScoreMenuBonus final : public engine::Component {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;

  static constexpr float kPanelShift = 100.0f;  // the panel waits this far below its place
  static constexpr float kSlideSeconds = 1.0f;
  static constexpr float kActivateDelay = 0.1f;
  static constexpr float kButtonsDelay = 1.0f;  // from opening to the collect and double buttons
  static constexpr float kReturnDelay = 2.0f;   // from the collection to the menu

  // ---- scene fields ----
  engine::Handle<engine::UiRect> menu_rect;
  engine::Vec2 menu_rect_pos{0.0f};                   // its home anchored position, recorded at wake
  engine::Handle<engine::Object> collection_content;  // the collect and double buttons
  engine::Handle<engine::Object> reward_amount_content;
  engine::Handle<engine::Text> reward_amount_text;  // scene content; the screen never writes it
  engine::Handle<engine::Object> collect_reward_button;
  engine::Handle<engine::Object> double_reward_button;
  engine::Handle<engine::AudioSource> audioSrc;  // the screen's own, taken at wake
  Clip sfx_money, sfx_collect_money;

  // ---- found and kept ----
  engine::Handle<game::sceneManager> sceneManager;  // labelled "sceneManager"
  engine::Handle<HUD> hud;                          // on the object labelled "HUD"
  int32_t rewardMoney = 0;                          // the cash to pay
  bool isDoubleRewardClaimed = false;
  bool isMoneyCollected = false;

  void OnCreate() override;

  // Opens the bonus result; the controller calls it 1 s after a won bonus stage ends.
  void calculateBonusScore();
  void CollectMoney();                // the collect button; pays once
  void showRewardAd();                // the double button
  void DoubleReward(bool completed);  // the rewarded video's callback
  void BonusMoneyIncrement(int target);
  void returnToMenu();  // the controller's way back to the menu

  // ---- delayed calls by name ----
  void activateMenu();
  void showScore();

 private:
  void Find();
  void Shake();
  void PlayOnce(const Clip& clip);
};

}  // namespace game
