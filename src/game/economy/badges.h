#pragma once
// Badges and small menu widgets: the shared blink clock and the badges that blink in step with it, a
// free-running blinker, the badge of a gun that can be bought with gold, the next-gun teaser, the loading
// screen's tip line and the loading overlay shown while an outside page is open.

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/handle.h"
#include "game/core/generic_singleton.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

namespace game {

class MenuChallenge;

// The one rhythm of every badge: lit for offTime, dark for onTime, from boot to quit, on game time.
class SynchronizedBlinkController final : public GenericSingletonPersistent<SynchronizedBlinkController> {
 public:
  float onTime = 0.3f;   // a dark phase
  float offTime = 1.1f;  // a lit phase
  bool isActivated = false;
  engine::Event<bool> OnStatusChanged;

  void OnStart() override;
  void blinkOn();
  void blinkOff();
};

// The shared part of the badges: subscribes at start and lights or darkens at every signal.
class BlinkBadge : public engine::Component {
 public:
  void OnStart() override;
  void HandleBlinkStatusChanged(bool lit);
  void blinkOn() { Show(Condition()); }
  void blinkOff() { Show(false); }

 protected:
  virtual void Begin() {}                          // what the badge does when it starts
  virtual bool Condition() const { return true; }  // lit only while this also holds
  virtual void Show(bool lit) = 0;
};

class newBlink : public BlinkBadge {
 public:
  engine::Handle<engine::Image> img;

 protected:
  void Begin() override;
  void Show(bool lit) override;
};

class newBlinkText : public BlinkBadge {
 public:
  engine::Handle<engine::Text> txt;

 protected:
  void Begin() override;
  void Show(bool lit) override;
};

class newBlinkEndurance : public BlinkBadge {
 public:
  engine::Handle<engine::Image> img;

 protected:
  void Begin() override;
  bool Condition() const override;
  void Show(bool lit) override;
};

class newBlinkOps : public BlinkBadge {
 public:
  engine::Handle<engine::Object> go_blinkyThing;

 protected:
  void Begin() override;
  bool Condition() const override;
  void Show(bool lit) override;
};

// Lit while the daily challenge is open to play. Its own blinkOn and blinkOff do nothing.
class newBlinkChallenges : public engine::Component {
 public:
  engine::Handle<MenuChallenge> menuChallenge;  // the challenge screen, asked at every signal
  engine::Handle<engine::Object> go_Ready;

  void OnStart() override;
  void HandleBlinkStatusChanged(bool lit);
  void blinkOn() {}
  void blinkOff() {}
};

// A blinker of its own rhythm: shown for offTime, hidden for onTime.
class newBlinkGO : public engine::Component {
 public:
  float onTime = 0.3f;
  float offTime = 1.1f;
  engine::Handle<engine::Object> target;  // the object it blinks; a child, never its own object

  void blinkOn();
  void blinkOff();
  void keepBlinking();
};

// Shows its badge while some gun 0 to 6, not the current one and not owned, is affordable in gold.
class GunAvailableChecker : public engine::Component {
 public:
  engine::Handle<engine::Object> gunAvailable;
  int CanBuyGunAtGunNum = 0;  // not read

  void OnStart() override;
  void CheckIfGunAvailable();
  void ShowGunAvailable();
  void HideGunAvailable();
};

// Gold held towards the next gun to buy, until every gun is owned.
class NextGunProgressionTeaser : public engine::Component {
 public:
  engine::Handle<engine::Object> go_nextGunTeaser;
  engine::Handle<engine::Text> txt_gold, txt_advice;
  bool isUpdating = true;

  void OnPhysicsStep() override;
  void UpdateNextGunTeaser();
};

// The loading screen's tip line: the next tip each time it is shown.
class ProTips : public engine::Component {
 public:
  engine::Handle<engine::Text> txt_proTip;

  void OnEnable() override;
  void ShowNextProTip();
};

// The overlay shown while an outside page is open.
class LoadingScreenOverlay final : public GenericSingletonPersistent<LoadingScreenOverlay> {
 public:
  static constexpr float kPopScale = 0.9f;
  static constexpr float kPopSeconds = 0.3f;

  engine::Handle<engine::Object> content;

  void OpenLoadingScreen();
  void CloseLoadingScreen();
  bool IsOpen() const;
};

}  // namespace game
