#pragma once
// The reward chests of a won boss, gauntlet, waves or pip stage and their loot screen. Each LootBox
// (label "LootBox") holds one reward slot of the stage's record: a pile of cash, a stack of gold bars, a
// won gun or a keycard. Opening one flies the camera to it, creaks, flings the lid and shows the pile;
// MenuLoot shows the reward with a collect button, and each tap takes one bundle out and pays it through
// the top bar. An emptied chest opens the next one on a first win, or leads back to the menu.
//
// The piles, bundles and bars are children of the chest found by name ("Object_Money_x500",
// "moneyStack_500_3", "goldBar_x4_2", ...), so a chest model only has to name its parts.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tween/ease.h"
#include "game/data/records.h"

namespace engine {
class AudioClip;
class AudioSource;
class Camera;
class Image;
class Object;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class MenuLoot;
class sceneManager;

// One cash pile: the amount it shows, its bundles and what one tap on it pays.
struct CashPile {
  int amount;
  int bundles;
  int perTap;
};
inline constexpr std::array<CashPile, 8> kCashPiles = {{
    {100, 1, 100},
    {500, 5, 100},
    {1000, 5, 200},
    {1500, 5, 300},
    {2000, 5, 400},
    {2500, 5, 500},
    {3000, 6, 500},
    {3500, 7, 500},
}};
// The gold stacks: each holds as many bars as its number.
inline constexpr std::array<int, 8> kGoldStacks = {2, 3, 4, 5, 6, 7, 8, 10};
// The gun models a chest shows for gun rewards 1 to 6; guns 7 to 9 show none.
inline constexpr std::array<std::string_view, 6> kRewardGunModels = {
    "Object_M590", "Object_Micro", "Object_Hunter", "Object_Glock", "Object_M4", "Object_M14"};
// The stage whose replay hands the glock again.
inline constexpr std::string_view kGauntletAlphaStage = "gauntlet_alpha";

// Names of the pile objects: "Object_Money_x" + amount, "Object_Gold_x" + bars, and their bundles.
std::string CashPileName(int amount);
std::string CashBundleName(int amount, int bundle);
std::string GoldStackName(int bars);
std::string GoldBarName(int bars, int bar);
// "#,#" form: thousands grouped with commas, and 0 as an empty text.
std::string GroupedAmount(int amount);
// The reward record a chest uses: the stage's own on a first win, the replay record on a replay (the
// gauntlet's gun, a keycard again, or 100 cash per filled slot), and 500 cash in arena mode.
StageReward ChooseStageReward(const StageData& stage, std::string_view stageKey, bool arenaMode);

class LootBox final : public engine::Component {
 public:
  static constexpr float kFlySeconds = 3.0f;  // the camera's flight to the chest
  static constexpr float kCreakSeconds = 1.75f;
  static constexpr float kCreakShakeStrength = 0.15f, kCreakShakeRandomness = 0.2f;
  static constexpr float kCreakZoom = 10.0f;  // the field of view narrows by this while it creaks
  static constexpr float kOpenShakeSeconds = 0.5f, kOpenShakeStrength = 0.3f, kOpenShakeRandomness = 0.3f;
  static constexpr float kOpenZoom = 3.0f, kOpenZoomSeconds = 0.25f;
  static constexpr float kOpenShadowDistance = 8.0f;
  static constexpr float kRewardZoomDelay = 1.0f, kRewardZoomSeconds = 5.0f;
  static constexpr float kTapShakeSeconds = 0.3f, kTapShakeStrength = 0.2f, kTapShakeRandomness = 0.3f;
  static constexpr int kShakeVibrato = 10;
  static constexpr int kGauntletGun = 3;  // the first gauntlet run's stages belong to the hunter
  static constexpr int kCx9Gun = 6;       // the cx9's first two stages both open with it

  // ---- scene values ----
  int openOrdering = 0;  // place in the opening order; chest 0 shows slot 1, chest 1 slot 2, others slot 3
  engine::Handle<engine::Object> box, lid, box_big, lid_big;
  bool isBigBox = false;
  engine::Handle<engine::Object> CamTarget;  // the camera pose the chest is opened from
  engine::Ease shakeEase = engine::Ease::OutQuad;
  bool isGauntletAlpha = false;
  engine::Handle<engine::Object> Object_MenuLoot;  // the loot screen's object
  std::shared_ptr<engine::AudioClip> sfx_grab, sfx_money, sfx_gold, sfx_creak, sfx_open, sfx_open2, sfx_gun,
      sfx_access_card;

  // ---- set when the chest is made ----
  engine::Handle<engine::Camera> cam;
  float camFov = 60.0f;
  engine::Handle<MenuLoot> menuLoot;
  engine::Vec3 lidStartPosition{0.0f};
  engine::Quat lidStartRotation = engine::IdentityQuat();
  int gunNum = 0;
  StageReward stageReward;
  bool isLootMoney = false, isLootGold = false, isRewardGun = false, isRewardKeycard = false;
  int lootMoneyValue = 1, lootGoldValue = 1;
  int rewardValue = 0, gunRewardNum = 0, rewardGunNum = -1;
  int moneyStackNumber = 0, goldBarNumber = 0;  // taps so far
  bool isOpened = false;                        // BeginLootBox has run

  void OnStart() override;  // chooses the reward and dresses the chest

  // Flies the camera to the chest and opens it.
  void BeginLootBox();
  // Puts the small lid back where it stood at start.
  void ResetLid();
  // Sets the reward directly, bypassing the stage record.
  void SetStageData(bool lootMoney, bool lootGold, bool rewardGun, int gunRewardInt, int rewardValueAmount);

  // ---- taps, called by the loot screen ----
  void Grab_MoneyStack();
  void Grab_MoneyDefault();
  void Grab_GoldBar();
  void Grab_GoldBarDefault();
  void Grab_Keycard();
  void Grab_Gun();

 private:
  void Creak();  // when the camera has turned to the chest
  void Open();   // when the creak's zoom ends
  void ShowPile();
  void FlingLid();
  void HandOverReward();
  void TapShake();
  void ZoomLater(float change);
  void PlayOnce(const std::shared_ptr<engine::AudioClip>& clip);
  void ShowChild(std::string_view name, bool shown);
  engine::Handle<engine::AudioSource> audioSrc_;
};

class MenuLoot final : public engine::Component {
 public:
  static constexpr float kReturnDelay = 2.0f;  // after the last chest, before the menu
  static constexpr int kGunCollectCash = 500;  // collecting a won gun also pays this

  engine::Handle<game::sceneManager> sceneManager;
  std::vector<engine::Handle<LootBox>> lootBoxes;  // by opening order
  int lootBoxSelected = 0;
  int lootMoneyValue = 0;
  bool isLootMoney_x100 = false, isLootMoney_x500 = false, isLootMoney_x1000 = false,
       isLootMoney_x1500 = false, isLootMoney_x2000 = false, isLootMoney_x2500 = false,
       isLootMoney_x3000 = false, isLootMoney_x3500 = false, isLootMoney_Default = false;
  int lootGoldValue = 0;
  bool isLootGold_x2 = false, isLootGold_x3 = false, isLootGold_x4 = false, isLootGold_x5 = false,
       isLootGold_x6 = false, isLootGold_x7 = false, isLootGold_x8 = false, isLootGold_x10 = false,
       isLootGold_Default = false;
  int stageStarCount = 0;  // the stage's stars before this attempt
  engine::Handle<engine::Object> RewardMoney, RewardGold, RewardGun, RewardKeycard;
  engine::Handle<engine::Object> btn_CollectMoney, btn_CollectGold, btn_CollectKeycard, btn_CollectGun;
  engine::Handle<engine::Text> txt_Money, txt_Gold, txt_keycard_gun;
  engine::Handle<engine::Image> img_keycard;
  std::shared_ptr<engine::Sprite> keycard_sprite_01, keycard_sprite_02, keycard_sprite_03;
  int money = 0, gold = 0;

  void OnStart() override;  // hides itself and its panels and gathers the scene's chests

  void SetStageStarCount(const StageData& stageData);
  void GiveRewardMoney(int amount);
  void GiveRewardGold(int amount);
  void GiveRewardGun();
  void GiveRewardKeycard(int keycard, int rewardGunNum);

  void Button_GrabMoney();
  void Button_GrabGold();
  void Button_Grab_Keycard();
  void Button_Grab_Gun();
  void Button_Next();
  void HandleNavAfterCollecting();
  void returnToMenu();
  void moneyUpdate();
  void goldUpdate();

  // The cash one tap pays from the pile that is open; the whole rest for the default pile.
  int CashPerTap() const;

 private:
  LootBox* Selected() const;
  void SetMoneyFlags(int amount);
  void SetGoldFlags(int amount);
  void MoneyEmptied();
  void GoldEmptied();
};

// The chests of the scene (objects labelled "LootBox"), each at the index of its opening order; a chest
// whose order falls outside the count is a logged error and is left out.
std::vector<engine::Handle<LootBox>> GatherLootBoxes();

}  // namespace game
