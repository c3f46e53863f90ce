// The part upgrade screen: the working-level preview of one part, its prices and the purchase.
#include "game/economy/part_upgrade.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/global_var.h"
#include "game/data/global_data.h"
#include "game/economy/global_operation_manager.h"
#include "game/economy/message_center.h"
#include "game/economy/top_bar.h"
#include "game/guns/gun_level.h"
#include "game/guns/gun_models.h"
#include "game/menus/menu_manager.h"
#include "game/services/audio_manager.h"

namespace game {

namespace {

using K = PartUpgradeTypes;
using S = UpgradeStatType;
using engine::Handle;
using engine::Object;
using engine::Tween;

// Scene handles may be unset or their object gone; such a target is skipped, so callers need no
// checks of their own.
void SetActive(const Handle<Object>& o, bool active) {
  if (Object* object = o.Get()) object->SetActive(active);
}

void SetText(const Handle<engine::Text>& t, std::string text) {
  if (engine::Text* label = t.Get()) label->text = std::move(text);
}

// What one gun's buttons B to D and bars b to f are.
struct ButtonGroupRow {
  // The arrays are paired by index: labels[i] names kinds[i], and barLabels[i] names bars[i].
  // Reorder both of a pair together.
  std::array<const char*, 3> labels;  // buttons B, C, D
  std::array<K, 3> kinds;
  std::array<const char*, 5> barLabels;  // bars b to f
  std::array<S, 5> bars;
};

// Shared by several guns below, some of which take only its bars, so a change here reaches all of
// them.
constexpr ButtonGroupRow kPistol = {{"MAGAZINE", "BARREL", "TRIGGER"},
                                    {K::MAGAZINE, K::BARREL, K::TRIGGER},
                                    {"ACCURACY", "FIRE RATE", "RECOIL CONTROL", "RELOAD SPEED", "MAGAZINE"},
                                    {S::ACCURACY, S::FIRE_RATE, S::RECOIL, S::RELOAD_SPEED, S::MAG_CAP}};

// By gun number 0-8; any other gun keeps what it had.
constexpr std::array<ButtonGroupRow, 9> kButtonGroups = {
    kPistol,
    ButtonGroupRow{{"SHOT #", "STOCK", "MAGAZINE"},
                   {K::SHOTNUM, K::STOCK, K::MAGAZINE},
                   {"BULLETS", "MAGAZINE", "RECOIL CONTROL", "FIRE RATE", "WEIGHT"},
                   {S::SHOT_NUM, S::MAG_CAP, S::RECOIL, S::RELOAD_SPEED, S::WEIGHT}},
    kPistol,
    ButtonGroupRow{{"MAGAZINE", "STOCK", "BARREL"},
                   {K::MAGAZINE, K::STOCK, K::BARREL},
                   {"STABILITY", "FIRE RATE", "BULLET SPEED", "RELOAD SPEED", "MAGAZINE"},
                   {S::STABILITY, S::FIRE_RATE, S::BULLET_SPEED, S::RELOAD_SPEED, S::MAG_CAP}},
    kPistol,
    ButtonGroupRow{
        {"MAGAZINE", "BARREL", "STOCK"}, {K::MAGAZINE, K::BARREL, K::STOCK}, kPistol.barLabels, kPistol.bars},
    ButtonGroupRow{{"MAGAZINE", "STOCK", "TRIGGER"},
                   {K::MAGAZINE, K::STOCK, K::TRIGGER},
                   kPistol.barLabels,
                   kPistol.bars},
    ButtonGroupRow{{"MAGAZINE", "BARREL", "STOCK"},
                   {K::MAGAZINE, K::BARREL, K::STOCK},
                   {"BULLET SPEED", "FIRE RATE", "RECOIL CONTROL", "RELOAD SPEED", "MAGAZINE"},
                   {S::BULLET_SPEED, S::FIRE_RATE, S::RECOIL, S::RELOAD_SPEED, S::MAG_CAP}},
    ButtonGroupRow{
        {"MAGAZINE", "STOCK", "ACTION"}, {K::MAGAZINE, K::STOCK, K::ACTION}, kPistol.barLabels, kPistol.bars},
};

// Button_ResetGun walks this list to build its fresh tables, so a new part kind has to be added
// here too.
constexpr std::array<K, 10> kAllKinds = {K::BULLET,  K::MAGAZINE, K::BARREL, K::TRIGGER, K::COMPONENTS,
                                         K::SHOTNUM, K::STOCK,    K::WEIGHT, K::ACTION,  K::VARIANT};

// Both give a writable reference into the current gun's slot and, unlike WorkingLevel, do not
// check gunNum. Working is the previewed level; Bought is the owned one, which only a purchase or
// a reset writes here.
int& Working(K kind) { return globalVar.partUpgradeLevelsUnsaved.At(kind)[size_t(globalVar.gunNum)]; }
int& Bought(K kind) { return globalVar.partUpgradeLevels.At(kind)[size_t(globalVar.gunNum)]; }

// The statistics at the current working levels, the `kind` taken at `level`.
GunUpgradeStatsVisual StatsWith(K kind, int level) {
  auto w = [](K k) { return upgrade_gun::WorkingLevel(k); };
  // The levels are passed by position, so their order has to match the helper's parameters. The
  // last two arguments then replace one kind's level, which lets the caller compare two levels
  // without touching the working table.
  return StatBars::SetGunUpgradeVisualCustomHelper(w(K::BULLET), w(K::MAGAZINE), w(K::BARREL), w(K::TRIGGER),
                                                   w(K::COMPONENTS), w(K::SHOTNUM), w(K::STOCK), w(K::WEIGHT),
                                                   w(K::ACTION), w(K::VARIANT), kind, level);
}

// Reads the other nine kinds at their working levels and replaces only the variant, so two calls
// differ by nothing but the variant.
GunUpgradeStatsVisual StatsAtVariant(int variant) {
  auto w = [](K k) { return upgrade_gun::WorkingLevel(k); };
  GunUpgradesVisual visual;
  visual.SetGunUpgradeVisualCustom(w(K::BULLET), w(K::MAGAZINE), w(K::BARREL), w(K::TRIGGER),
                                   w(K::COMPONENTS), w(K::SHOTNUM), w(K::STOCK), w(K::WEIGHT), w(K::ACTION),
                                   variant);
  return visual.gunUpgradeStatsVisual();
}

// The price of reaching `level` of `kind` on `gun`; 0 where the table has none.
int32_t PriceAt(const PartPriceLadder* ladder, int level) {
  // A missing ladder and a level outside the table both give 0, which the callers treat as not for
  // sale in that currency.
  return ladder && level >= 0 && level < kPartLevels ? (*ladder)[size_t(level)] : 0;
}

}  // namespace

// Gives each button a valid kind before SetButtonGroup runs; a gun without a row in kButtonGroups
// goes on using the kinds already set.
upgrade_gun::upgrade_gun() {
  constexpr std::array<K, kPartButtons> kDefaults = {K::BULLET, K::MAGAZINE, K::BARREL, K::TRIGGER,
                                                     K::COMPONENTS};
  for (int i = 0; i < kPartButtons; ++i) buttons[size_t(i)].type = kDefaults[size_t(i)];
}

void upgrade_gun::OnCreate() { HandleStartup(); }

void upgrade_gun::OnDisable() { CancelInvoke(); }

// Levels count from 0. A kind without a row, or a gun number outside the table, reads as level 0
// instead of failing.
int upgrade_gun::WorkingLevel(PartUpgradeTypes kind) {
  const auto* row = globalVar.partUpgradeLevelsUnsaved.Find(kind);
  const int gun = globalVar.gunNum;
  return row && gun >= 0 && gun < kPerGun30 ? (*row)[size_t(gun)] : 0;
}

// Turns the category letter into an index, "a" to 0 and "e" to 4. An empty category and "variant"
// both give -1, so callers that need to tell them apart compare the text as well.
int upgrade_gun::SelectedButton() const {
  if (category.size() != 1 || category[0] < 'a' || category[0] > 'e') return -1;
  return category[0] - 'a';
}

// The order matters: SetButtonGroup assigns the kinds of the buttons and bars, and setStats reads
// those kinds to fill in levels and values. gunNum must be a valid index into globalVar.guns, as
// it is used here unchecked.
void upgrade_gun::HandleStartup() {
  SetActive(NewBlink_Skins, globalVar.shards > kShardsForSkinBadge);
  // Kept as the field of view at rest. The shake and the purchase punch return to this value
  // rather than to whatever the camera has at that moment, so repeated effects do not add up.
  if (engine::Camera* camera = cam.Get()) camFov = camera->fieldOfView;
  currentGun = std::string(globalVar.guns[size_t(globalVar.gunNum)]);
  setButtons();
  SetButtonGroup();
  setStats();
  for (const Handle<GunModel>& model : gunModels)
    if (GunModel* m = model.Get()) m->ChangeAttachments();
  actualGunLevel = GunLevelChecks::GetCurrentGunLevel();
}

void upgrade_gun::setButtons() {
  SetActive(Buttons, true);
  for (const PartButton& b : buttons) SetActive(b.btn_Select, false);
  // At variant level 1 the badge and the Var2 mark show, at 2 the badge and the Var3 mark, and
  // from 3 on none of them.
  const int v = GunLevelChecks::GetCurrentGunVariantLevel();
  SetActive(VariantLevelUpBadge, v < 3);
  SetActive(VariantLevelUpVar2, v < 2);
  SetActive(VariantLevelUpVar3, v == 2);
}

void upgrade_gun::SetButtonGroup() {
  // Unlocks every button, including those of finished parts; the setStats that follows locks the
  // finished ones again.
  for (const PartButton& b : buttons)
    if (engine::Button* button = b.btn.Get()) button->interactable = true;
  const int gun = globalVar.gunNum;
  if (gun < 0 || gun >= int(kButtonGroups.size())) return;
  const ButtonGroupRow& row = kButtonGroups[size_t(gun)];
  auto label = [](PartButton& b, const char* text) {
    SetText(b.btn_Text, text);
    SetText(b.btn_Select_Text, text);
  };
  label(buttons[0], "BULLET");
  buttons[0].type = K::BULLET;
  // The row covers the three middle buttons only, so entry 0 belongs to button 1. Button 0 is the
  // bullet and button 4 the components for every gun in the table.
  for (size_t i = 0; i < 3; ++i) {
    label(buttons[i + 1], row.labels[i]);
    buttons[i + 1].type = row.kinds[i];
  }
  label(buttons[4], "COMPONENTS");
  buttons[4].type = K::COMPONENTS;
  SetText(stats[0].text_stat, "DAMAGE");
  stats[0].type_stat = S::DAMAGE;
  // Bar 0 is damage for every gun in the table, so row entry i goes to bar i + 1.
  for (size_t i = 0; i < 5; ++i) {
    SetText(stats[i + 1].text_stat, row.barLabels[i]);
    stats[i + 1].type_stat = row.bars[i];
  }
}

// Refreshes levels, recommendation badges, locks and bars from the working levels, so an open
// preview is included. It changes no level and can be called at any time after the kinds are
// assigned.
void upgrade_gun::setStats() {
  currentGun = std::string(globalVar.guns[size_t(globalVar.gunNum)]);
  const int selected = SelectedButton();
  // Shown counting from 1: working level 0 reads "1".
  for (const PartButton& b : buttons) SetText(b.level, std::to_string(WorkingLevel(b.type) + 1));

  // The first pass settles the best priority; the second marks the parts of that priority.
  GunPartUpgradeRecommendations::isAPartCurrentlyRecommended = false;
  // These two values are shared statics that outlast a refresh, so they are reset before the
  // passes; otherwise the last result would carry over into this one.
  GunPartUpgradeRecommendations::currentlyRecommendedPartPriority = 10;
  auto ask = [&](int i) {
    // Asks about the next level of each part. The selected part is already raised by its preview:
    // owned at 2 it works at 3 and is asked as 3, while an unselected part at 2 is asked as 2 + 1
    // = 3.
    const int level = WorkingLevel(buttons[size_t(i)].type) + (i == selected ? 0 : 1);
    return GunPartUpgradeRecommendations::GetIsPartUpgradeRecommended(i, level, actualGunLevel);
  };
  for (int i = 0; i < kPartButtons; ++i) ask(i);
  for (int i = 0; i < kPartButtons; ++i) SetActive(buttons[size_t(i)].btn_Recommended, ask(i));

  for (const PartButton& b : buttons) {
    // Runs after the level texts so that "MAX" replaces the number. It goes by the working level,
    // so a preview that reaches the last level locks its button as well.
    if (WorkingLevel(b.type) <= kMaxCashLevel) continue;
    if (engine::Button* button = b.btn.Get()) button->interactable = false;
    SetText(b.level, "MAX");
  }

  GunUpgradesVisual visual;
  visual.SetGunUpgradeVisual();
  for (const StatBarFields& bar : stats)
    StatBars::SetStatForBar(bar, visual.gunUpgradeStatsVisual(), bar.type_stat);

  if (globalVar.tut_gunVariant) SetActive(Buttons_JackItUp, WorkingLevel(K::VARIANT) != 2);
}

// Moves the preview to another part. The selected part's working level stands one above its owned
// level, and no other part is raised; every path that changes the category has to keep this, or
// levels drift.
void upgrade_gun::SetCategory(std::string_view str) {
  // Off while the purchase effect plays; ResetAfterPurchase turns it on again.
  if (!ButtonsCanbePressed) return;
  setButtons();
  // The close button stays: it leaves the selection, and a player who cannot pay for any part would
  // otherwise have no way off the screen.
  SetActive(Buttons_Main, false);
  // The old preview is undone while category still names it. Going from "a" at 3 to "b" at 1 first
  // returns "a" to 2, then raises "b" to 2. Choosing the same part again lowers and raises it,
  // with no net change.
  if (const int was = SelectedButton(); was >= 0) {
    if (engine::Button* button = buttons[size_t(was)].btn.Get()) button->interactable = true;
    --Working(buttons[size_t(was)].type);
  }
  if (str.size() == 1 && str[0] >= 'a' && str[0] <= 'e') {
    const size_t i = size_t(str[0] - 'a');
    category = std::string(str);
    selectedCategoryType = buttons[i].type;
    // Raised before DressCurrentGun and setStatsUpgraded, which both have to see the previewed
    // level.
    ++Working(selectedCategoryType);
    const auto& marks = camPosition_part[i];
    // A gun without a mark for this part leaves the camera where it is.
    if (size_t(globalVar.gunNum) < marks.size()) setCameraPosition(marks[size_t(globalVar.gunNum)]);
    SetActive(buttons[i].btn_Select, true);
  } else if (str == "variant") {
    // No working level is raised here, which is why SelectedButton reports -1 for this category
    // and nothing has to be lowered on leaving it.
    category = "variant";
    selectedCategoryType = K::VARIANT;
  } else {
    engine::LogError("upgrade_gun.SetCategory(\"{}\"): give \"a\" to \"e\" or \"variant\"", str);
    category.clear();
  }
  DressCurrentGun();
  if (AudioManager* board = audioManager.Get()) board->Play_sfx_ui_screw();
  setStatsUpgraded();
  const StageData* j21 = nullptr;
  // Either lookup may find nothing; the stage then counts as locked, and only the tutorial flag
  // can show the buy panel.
  if (const auto* usp = globalVar.stageData.Find("usp")) j21 = usp->Find("j21");
  const bool canBuy = globalVar.tut_gunUpgradeUnlocked || (j21 && j21->stageAccess != StageAccess::LOCKED);
  SetActive(Buy, canBuy);
  if (game::menuManager* hub = menuManager.Get()) hub->PreviewGunLevelUp();
}

// Expects the preview to be in place already. It redraws the plain bars first, then lays the
// comparison over them and sets the prices.
void upgrade_gun::setStatsUpgraded() {
  setStats();
  const int selected = SelectedButton();
  if (selected >= 0) {
    const K kind = buttons[size_t(selected)].type;
    const int working = WorkingLevel(kind);
    // The working level already includes the preview, so it is the "next" side and one less is the
    // owned side: owned at 2, the bars compare 3 with 2.
    const GunUpgradeStatsVisual next = StatsWith(kind, working), current = StatsWith(kind, working - 1);
    for (const StatBarFields& bar : stats) StatBars::SetUpgradeStatForBar(bar, current, next, bar.type_stat);
  } else if (category == "variant") {
    // At variant 0 there is no lower variant to compare with: the plain bars stay.
    const int variant = WorkingLevel(K::VARIANT);
    if (variant > 0) {
      const GunUpgradeStatsVisual next = StatsAtVariant(variant), current = StatsAtVariant(variant - 1);
      for (const StatBarFields& bar : stats)
        StatBars::SetUpgradeStatForBar(bar, current, next, bar.type_stat);
    }
  }

  // The prices.
  SetActive(Button_Buy, false);
  SetActive(Button_Buy_Gold, false);
  int32_t cash = 0, gold = 0;
  if (selected >= 0) {
    const K kind = buttons[size_t(selected)].type;
    const int working = WorkingLevel(kind);
    // The ladder is indexed by the level to be reached, and that is the raised working level:
    // going from 2 to 3 reads entry 3.
    cash = PriceAt(globalData::FindPartPricing(currentGun, kind), working);
    gold = PriceAt(globalData::FindPartPricingGold(currentGun, kind), working);
    SetText(txt_Price, "$" + std::to_string(cash));
    SetText(txt_PriceGold, std::to_string(gold));
  } else if (category == "variant") {
    if (game::menuManager* hub = menuManager.Get()) hub->PreviewVariantLevelUp(WorkingLevel(K::VARIANT) + 1);
  }
  SetActive(Button_Buy, cash > 0);
  SetActive(Button_Buy_Gold, gold > 0);
}

// Does nothing unless both the camera and the mark exist.
void upgrade_gun::setCameraPosition(Handle<Object> mark) {
  engine::Camera* camera = cam.Get();
  Object* target = mark.Get();
  if (!camera || !target) return;
  engine::Transform& t = camera->GetTransform();
  // Stops the flight in progress, so a quick second choice does not leave two tweens pulling the
  // camera to different marks. Turning has its own id because it has its own duration and ease.
  Tween::Kill("cameraMove");
  Tween::Move(t, target->GetTransform().Position(), camPosTime).SetEase(camPosEase).SetId("cameraMove");
  Tween::Kill("cameraRotate");
  Tween::Rotate(t, target->GetTransform().EulerAngles(), camRotTime)
      .SetEase(camRotEase)
      .SetId("cameraRotate");
}

void upgrade_gun::CloseBuy() {
  if (AudioManager* board = audioManager.Get()) board->Play_sfx_ui_close();
  setButtons();
  SetActive(btn_X, true);
  SetActive(Buttons_Main, true);
  // Leaving without buying takes the preview back, so the working level equals the owned one
  // again. The button is unlocked here, and setStats below locks it again if the part really is at
  // its last level.
  if (const int was = SelectedButton(); was >= 0) {
    --Working(buttons[size_t(was)].type);
    if (engine::Button* button = buttons[size_t(was)].btn.Get()) button->interactable = true;
  }
  category.clear();  // before the refresh, so the level texts and badges read an empty selection
  setStats();
  DressCurrentGun();
  if (size_t(globalVar.gunNum) < camPosition_Start.size())
    setCameraPosition(camPosition_Start[size_t(globalVar.gunNum)]);
  SetActive(Buy, false);
  if (game::menuManager* hub = menuManager.Get()) hub->Set_GunInfo();
}

void upgrade_gun::BuyUpgrade() { BuyFor(false); }
void upgrade_gun::BuyUpgradeGold() { BuyFor(true); }

// Buys the previewed level in one currency. Every check comes before the first write, so a refused
// purchase leaves levels and balances untouched and the preview open.
void upgrade_gun::BuyFor(bool gold) {
  engine::Log(gold ? "BuyUpgradeGold called" : "BuyUpgrade called!");
  const int selected = SelectedButton();
  // Only the five part buttons sell here; the variant category and an empty selection end at this
  // point.
  if (selected < 0) return;
  const K kind = buttons[size_t(selected)].type;
  const int working = WorkingLevel(kind);
  // Read with the same key and level as the price text in setStatsUpgraded, so the amount charged
  // is the amount shown.
  const int32_t price = gold ? PriceAt(globalData::FindPartPricingGold(currentGun, kind), working)
                             : PriceAt(globalData::FindPartPricing(currentGun, kind), working);
  // A level without a price in this currency is not sold for it (the gold level has no cash price).
  if (price <= 0) return;
  if ((gold ? globalVar.gold : globalVar.money) < price) {
    if (MessageCenter* centre = MessageCenter::Instance().Get())
      gold ? centre->MessageGold() : centre->MessageMoney();
    return;
  }
  // Looked up before the level is written, since without the bar there would be no way to take the
  // payment.
  TopBar* bar = TopBar::Instance().Get();
  if (!bar) {
    engine::LogError("upgrade_gun: no top bar to pay through; the boot scene \"sc_root\" must be loaded");
    return;
  }
  {
    // The level and its payment go into one save: a stop between them can lose neither alone.
    TopBar::OneSave save;
    // The previewed level becomes the owned one, so the two tables agree again and the working
    // level needs no change.
    Bought(kind) = working;
    gold ? bar->AddGold(-price) : bar->AddMoney(-price);
  }
  UpgradePurchased();
}

void upgrade_gun::UpgradePurchased() {
  // Cleared without lowering the working level, since that level is now owned. If the letter
  // stayed, the next SetCategory or CloseBuy would take one level off again, and setStats would
  // ask for the badge of the wrong level.
  category.clear();
  GlobalOperationManager::IncrementUpgrade();
  setStats();
  SetActive(Buy, false);
  setButtons();
  if (game::menuManager* hub = menuManager.Get()) hub->Set_GunInfo();
  if (engine::Camera* camera = cam.Get()) {
    // Narrows the view and then widens it back; both ends come from camFov, so the view settles at
    // its resting value.
    Tween::FieldOfView(*camera, camFov - kPunchFov, kPunchInSeconds).SetEase(engine::Ease::OutSine);
    Tween::FieldOfView(*camera, camFov, kPunchOutSeconds)
        .SetEase(engine::Ease::InSine)
        .SetDelay(kPunchOutDelay);
  }
  if (engine::ParticleSystem* p = particleGreen.Get()) p->Emit(kPurchaseParticles);
  if (AudioManager* board = audioManager.Get()) board->Play_sfx_ui_rumble_upgrade();
  // Blocks new selections until the delayed reset has put the buttons and the camera back.
  ButtonsCanbePressed = false;
  Invoke<&upgrade_gun::ResetAfterPurchase>("ResetAfterPurchase", kPurchaseLockSeconds);
  // Read again now that the owned level has changed; later badge refreshes pass this value on.
  actualGunLevel = GunLevelChecks::GetCurrentGunLevel();
  if (TopBar* bar = TopBar::Instance().Get()) bar->Anim_GunLevelUp();
}

// Ends the purchase effect: refreshes the screen, accepts selections again and flies the camera
// back to the gun's start mark. The category is already empty by now, so no preview has to be
// undone.
void upgrade_gun::ResetAfterPurchase() {
  setButtons();
  setStats();
  ButtonsCanbePressed = true;
  for (const Handle<Object>* o : {&btn_X, &Stats, &Buttons, &Buttons_Main}) SetActive(*o, true);
  if (globalVar.tut_gunVariant) SetActive(Buttons_JackItUp, WorkingLevel(K::VARIANT) != 2);
  if (game::menuManager* hub = menuManager.Get()) hub->Set_GunInfo();
  if (size_t(globalVar.gunNum) < camPosition_Start.size())
    setCameraPosition(camPosition_Start[size_t(globalVar.gunNum)]);
}

void upgrade_gun::Button_EnterStore() {
  SetCategory("variant");
  // Has to follow SetCategory, which switches Buttons on and may switch Buy on; hidden earlier,
  // they would come back.
  for (const Handle<Object>* o : {&btn_X, &Buy, &Buttons, &Buttons_Main}) SetActive(*o, false);
}

void upgrade_gun::shake() {
  engine::Camera* camera = cam.Get();
  if (!camera) return;
  // Jumps to the narrow view at once and eases back from there. OutBack runs slightly past camFov
  // before settling, which gives the jolt.
  camera->fieldOfView = camFov - kShakeFov;
  Tween::Kill("camShake");
  Tween::FieldOfView(*camera, camFov, kShakeSeconds).SetEase(engine::Ease::OutBack).SetId("camShake");
}

// Puts every part kind of every gun back to level 0, not only those of the current gun. Both
// tables get the same fresh copy, so no previewed level outlives the reset.
void upgrade_gun::Button_ResetGun() {
  PartLevels fresh;
  for (K kind : kAllKinds) fresh.At(kind) = {};
  globalVar.partUpgradeLevels = fresh;
  globalVar.partUpgradeLevelsUnsaved = fresh;
  if (AudioManager* board = audioManager.Get()) board->Play_sfx_glock17_slidelock();
  DressCurrentGun();
}

// Updates the shown model to the working levels, so it has to be called after they change. Gun
// numbers from kModelGuns up have no model here and are skipped.
void upgrade_gun::DressCurrentGun() {
  const int gun = globalVar.gunNum;
  if (gun < 0 || gun >= kModelGuns) return;
  if (GunModel* m = gunModels[size_t(gun)].Get()) m->ChangeAttachments();
}

}  // namespace game
