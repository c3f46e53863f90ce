#pragma once
// StoreBoosts: the panel a stage's briefing shows before the stage when the stored boost is low. It shows
// the meter and offers a full refill for BoostRefillGoldCost gold or for a rewarded video, or lets the
// player go on without; when it is done it hands back to the briefing and removes itself. Its tweens run on
// real time, since the briefing holds game time still.
#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"

namespace engine {
class AudioClip;
class AudioSource;
class Image;
class Text;
}  // namespace engine

namespace game {

class MenuBriefing;

class StoreBoosts : public engine::Component {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;

  static constexpr float kLowShare = 0.5f;         // below this share of full the low notice shows
  static constexpr float kFullGrowScale = 1.1f;    // a filled panel grows to this ...
  static constexpr float kFullGrowSeconds = 2.0f;  // ... over this long, then closes

  // ---- set by the stage scene ----
  engine::Handle<MenuBriefing> menuBriefing;       // handed back to when the panel closes
  engine::ObjectHandle BoostIsLow;                 // the low-boost notice
  engine::Handle<engine::Image> boostProgressBar;  // the panel's meter
  engine::Handle<engine::Text> txt_Description;    // the panel's text
  engine::ObjectHandle Button_Close, Button_Video, Button_Gold;
  engine::Handle<engine::AudioSource> audioSrc;
  Clip sfx_click, sfx_boost, sfx_close;

  // ---- kept ----
  int BoostRefillGoldCost = 1;           // the gold price of a refill
  bool isBoostBuyButtonPressed = false;  // a refill has been given; the refill buttons do nothing more

  void OnCreate() override;

  void Button_Boost_Gold();  // the gold button
  void Button_Boost_Ad();    // the video button
  void Button_DonePress();   // the close button: back to the briefing, and the panel goes
  void FinishBoostMenu();    // the same without the sound

  // The meter and the low notice from the stored boost.
  void CheckBoost();
  // The refill: the meter full, the buttons gone, and the panel closes itself after its grow.
  void giveMaxBoost();

 private:
  void Play(const Clip& clip);
  void Close();
};

}  // namespace game
