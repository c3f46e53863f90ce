#pragma once
// upgrade_gun: the menu's part upgrade screen. It shows the current gun in close-up with five part
// buttons and six stat bars; selecting a part previews its next level (the working level one above the
// bought one: the model is dressed with it, the bars show the gain, the camera flies to the part), and
// the buy buttons buy that level for cash, or the last (gold) level for gold. A bought level is saved in
// the same save as its payment.
//
//   screen.SetCategory("b");   // preview the next magazine
//   screen.BuyUpgrade();       // pay its cash price; the preview becomes the bought level
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tween/ease.h"
#include "game/data/enumerations.h"
#include "game/economy/upgrade_stat_bars.h"

namespace engine {
class Button;
class Camera;
class Object;
class ParticleSystem;
class Text;
}  // namespace engine

namespace game {

class AudioManager;
class GunModel;
class menuManager;

class upgrade_gun : public engine::Component {
 public:
  static constexpr int kPartButtons = 5;   // buttons A to E
  static constexpr int kStatBars = 6;      // bars a to f
  static constexpr int kModelGuns = 9;     // guns 0-8 have a model here
  static constexpr int kMaxCashLevel = 6;  // above this a part shows "MAX"
  static constexpr int kPurchaseParticles = 25;
  static constexpr float kPunchFov = 10.0f;  // the purchase's field-of-view punch
  static constexpr float kPunchInSeconds = 0.1f;
  static constexpr float kPunchOutSeconds = 1.0f;
  static constexpr float kPunchOutDelay = 0.1f;
  static constexpr float kShakeFov = 5.0f;
  static constexpr float kShakeSeconds = 0.2f;
  static constexpr float kPurchaseLockSeconds = 1.0f;  // part buttons ignore presses after a purchase
  static constexpr int kShardsForSkinBadge = 2;        // more shards than this: the skins badge shows

  // One part button's objects (A to E).
  struct PartButton {
    engine::Handle<engine::Button> btn;                // the button
    engine::Handle<engine::Text> btn_Text;             // its label
    engine::Handle<engine::Text> btn_Select_Text;      // its label while selected
    engine::Handle<engine::Object> btn_Select;         // the selected mark
    engine::Handle<engine::Object> btn_Recommended;    // the recommendation badge
    engine::Handle<engine::Text> level;                // the level text
    PartUpgradeTypes type = PartUpgradeTypes::BULLET;  // its part kind (btn_A_Type ...)
  };

  // ---- scene fields ----
  engine::Handle<engine::Camera> cam;
  // Camera marks by gun number: the overview and one close-up per part button.
  std::vector<engine::Handle<engine::Object>> camPosition_Start;
  std::array<std::vector<engine::Handle<engine::Object>>, kPartButtons> camPosition_part;  // a to e
  // The nine gun models on the stand, by gun number (gun_usp ... gun_mp5).
  std::array<engine::Handle<GunModel>, kModelGuns> gunModels;
  std::array<PartButton, kPartButtons>
      buttons;                                 // A to E; kinds BULLET, MAGAZINE, BARREL, TRIGGER, COMPONENTS
  std::array<StatBarFields, kStatBars> stats;  // bars a to f
  engine::Handle<engine::Object> Buttons, Buttons_Main, Buttons_JackItUp, Stats, btn_X, Buy;
  engine::Handle<engine::Object> Button_Buy, Button_Buy_Gold;
  engine::Handle<engine::Text> txt_Price, txt_PriceGold;
  engine::Handle<engine::Object> VariantLevelUpBadge, VariantLevelUpVar2, VariantLevelUpVar3;
  engine::Handle<engine::Object> NewBlink_Skins;
  engine::Handle<engine::ParticleSystem> particleGreen;
  engine::Handle<AudioManager> audioManager;
  engine::Handle<game::menuManager> menuManager;

  // ---- kept by the screen ----
  std::string category;  // "a" to "e", "variant", or empty
  PartUpgradeTypes selectedCategoryType = PartUpgradeTypes::EMPTY;
  std::string currentGun;
  float camFov = 60.0f;
  int actualGunLevel = 1;
  bool ButtonsCanbePressed = true;
  float camPosTime = 0.5f, camRotTime = 0.5f;
  engine::Ease camPosEase = engine::Ease::OutBounce, camRotEase = engine::Ease::OutBounce;

  upgrade_gun();
  void OnCreate() override;   // HandleStartup
  void OnDisable() override;  // cancels the pending delayed calls

  // Sets the screen up for the current gun (at creation and when the hub changes the gun).
  void HandleStartup();
  // Part buttons shown, selected marks hidden, the variant badge.
  void setButtons();
  // Labels and kinds of the buttons and bars for the current gun.
  void SetButtonGroup();
  // Level texts, recommendation badges, "MAX", the plain stat bars and the variant button.
  void setStats();
  // Selects "a" to "e" (the part's next level is previewed) or "variant" (no preview).
  void SetCategory(std::string_view str);
  // The stat bars of the selection's preview, then its prices.
  void setStatsUpgraded();
  // Flies the camera to `mark`.
  void setCameraPosition(engine::Handle<engine::Object> mark);
  // Leaves the selection: the preview is undone.
  void CloseBuy();
  // Buys the selected part's previewed level for cash, or for gold; too little shows the shortage popup.
  void BuyUpgrade();
  void BuyUpgradeGold();
  void UpgradePurchased();
  void ResetAfterPurchase();  // delayed: the screen takes presses again
  // The variant button: selects "variant" and leaves the screen for the variant store.
  void Button_EnterStore();
  void shake();
  // Developer reset: every part level of every gun back to 0, unsaved.
  void Button_ResetGun();

  // The selected part button's index 0-4, or -1.
  int SelectedButton() const;
  // The working level of `kind` for the current gun.
  static int WorkingLevel(PartUpgradeTypes kind);

 private:
  void DressCurrentGun();
  void BuyFor(bool gold);
};

}  // namespace game
