#pragma once
// TopBar: the currency bar over the menus and the result screens, and the wallet. Its add operations are
// the only code that changes cash, gold and shards during play: a change that would take a balance below
// zero is refused; any other is counted into the running totals and the operations, saved at once, and
// shown with a pop-up adder label and a one-second count-up of the counter. The bar also shows the boost
// meter, which the clock refills, with a small refill panel (one gold or a rewarded video), and holds the
// gun info panel that the menu hub fills. Energy gates nothing: AddEnergy changes nothing.
#include <cstdint>
#include <string>

#include "engine/base/math.h"
#include "engine/scene/handle.h"
#include "game/core/generic_singleton.h"

namespace engine {
class Animator;
class Canvas;
class Object;
class Text;
class UiRect;
}  // namespace engine

namespace game {

class TopBar final : public GenericSingletonPersistent<TopBar> {
 public:
  static constexpr float kCountSeconds = 1.0f;  // a counter's count-up, real time
  static constexpr float kSlideRise = 300.0f;   // the hidden bar waits this far above its place
  static constexpr float kShowSeconds = 0.5f;
  static constexpr float kHideSeconds = 0.3f;
  static constexpr float kBoostCycleSeconds = 1.0f;  // game time between boost meter refreshes
  static constexpr float kFullBoostPercent = 99.9f;  // above this the meter reads "100%"
  static constexpr float kRefillRise = 60.0f;        // the refill panel drops from this far above its place
  static constexpr float kRefillPopSeconds = 0.1f;
  static constexpr float kRefillDropSeconds = 1.0f;
  static constexpr float kFullNoticeSeconds = 2.0f;  // the full-boost notice stays this long
  static constexpr int kBoostRefillGold = 1;

  // ---- scene fields (the boot scene sets them) ----
  engine::Handle<engine::Canvas> content;   // the bar's canvas; the bar counts as shown while enabled
  engine::Handle<engine::UiRect> rect_top;  // the sliding rectangle
  engine::Handle<engine::Animator> anim;    // trigger "gunlevelup"
  engine::Handle<engine::Object> gunInfo;   // the gun info panel; the menu hub fills it
  engine::Handle<engine::Text> txt_Money;   // cash counter
  engine::Handle<engine::Text> txt_Gold;    // gold counter
  engine::Handle<engine::Text> txt_Shards;  // shards counter
  engine::Handle<engine::Text> txt_Energy;  // energy counter
  engine::Handle<engine::Animator> anim_moneyadder;  // the adders pop beside their counters
  engine::Handle<engine::Text> txt_moneyadder;
  engine::Handle<engine::Animator> anim_goldadder;
  engine::Handle<engine::Text> txt_goldadder;
  engine::Handle<engine::Animator> anim_shardsadder;
  engine::Handle<engine::Text> txt_shardsadder;
  engine::Handle<engine::Animator> anim_energyadder;
  engine::Handle<engine::Text> txt_energyadder;
  engine::Handle<engine::Object> icon_Energy;           // the counted-energy icon
  engine::Handle<engine::Object> icon_EnergyUnlimited;  // the unlimited-energy icon beside it
  engine::Handle<engine::Object> BoostTopbar;           // the boost meter
  engine::Handle<engine::Text> txt_Boost;               // its percentage
  engine::Handle<engine::Object> BoostRefill;           // the refill panel
  engine::Handle<engine::Object> BoostIsFull;           // the notice shown instead when the boost is full

  // ---- kept by the bar ----
  engine::Vec2 pos_top{0.0f};          // the shown anchored position of rect_top
  engine::Vec3 pos_boostRefill{0.0f};  // the refill panel's resting place (screen_place.h)
  bool isHidden = false;               // after Hide or InstantHide; false after Show
  bool isBoostRefillShowing = false;   // the refill panel is open
  int32_t moneyText = 0;               // what the counters show while they count
  int32_t goldText = 0;
  int32_t shardsText = 0;

  void OnCreate() override;
  void OnEnable() override;

  // Add to a balance; a negative amount spends. A change that would go below zero does nothing at all.
  void AddMoney(int amount);
  void AddGold(int amount);
  void AddShards(int amount);
  // Energy gates nothing; this changes nothing.
  void AddEnergy(int amount);

  // The whole bar from the loaded state; restarts the boost meter's cycle.
  void UpdateAfterLoading();
  // The four counters from the balances, at once.
  void setTexts();
  void Show();                // slides the bar in, once the first play has begun
  void Hide();                // slides it out and closes the refill panel
  void InstantHide();         // out at once
  void ShowBoostTopbar();     // the boost meter, at once
  void RefreshBoostUIOnce();  // the meter's text, once
  void RefreshBoostUI();      // the meter, then again every second of game time while the bar is active
  void UpdateBoostMeter();    // lets the clock refill the boost, then writes the percentage
  void Anim_GunLevelUp();     // the level-up flourish after a part upgrade

  void Button_Gold();              // the store on its gold tab
  void Button_Skins();             // the store on its skins tab
  void Button_Money();             // the store on its cash tab
  void ShowBoostRefill();          // the boost meter's button: opens or closes the refill panel
  void Button_BoostRefillGold();   // fills the boost for one gold
  void Button_BoostRefillAd();     // fills the boost for a rewarded video
  void Button_BoostRefillClose();  // closes the refill panel

  // Holds the saves of the adds made while it lives and saves once at its end, so that a reward of two
  // currencies is stored whole or not at all.
  //   { TopBar::OneSave save; bar.AddMoney(50); bar.AddShards(1); }
  class OneSave {
   public:
    OneSave() { ++holds_; }
    ~OneSave();
    OneSave(const OneSave&) = delete;
    OneSave& operator=(const OneSave&) = delete;
  };

  // Counter text: "0" for 0 or less, else grouped thousands.
  static std::string CounterText(int64_t value);
  // Adder text: grouped thousands with its sign, "+" before a gain; 0 is the empty text.
  static std::string AdderText(int amount, bool gain);
  // The meter's text for the boost left of its maximum.
  static std::string BoostText(float remaining, float maximum);

  // One row of the wallet's currency table: a balance with its counter, adder and counting operation.
  struct Currency;

 private:
  void Add(const Currency& currency, int amount);
  void FillBoost();
  void ShowUnlimitedEnergy();
  void Save();

  static inline int holds_ = 0;          // OneSave scopes open
  static inline bool heldSave_ = false;  // an add saved nothing while one was open
};

}  // namespace game
