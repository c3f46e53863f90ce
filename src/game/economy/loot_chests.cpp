/*
 * Runs the reward chests at the end of a stage, from choosing the contents to paying them out. On
 * start each LootBox looks up the stage's reward and takes the slot that matches its opening
 * order. BeginLootBox flies the camera in, Creak follows when the flight ends and Open when the
 * creak zoom ends; Open then passes the reward to MenuLoot. The screen's collect buttons pay into
 * the top bar, tell the selected chest to hide what was taken, and finally open the next chest or
 * return to the menu. Stage records, the gun number and the unlock flags are shared through
 * globalVar.
 */
#include "game/economy/loot_chests.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/quality.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/global_var.h"
#include "game/data/stage_orders.h"
#include "game/economy/top_bar.h"
#include "game/menus/gun_widgets.h"
#include "game/stage/scene_manager.h"

namespace game {
namespace {

constexpr const char* kLootBoxLabel = "LootBox";
constexpr const char* kCameraMoveTween = "cameraMove";
constexpr const char* kCameraRotateTween = "cameraRotate";
constexpr const char* kShakeTween = "shake";
constexpr int kReplayCash = 100;
constexpr int kArenaCash = 500;

// The lid's fling: whole random numbers, first bound included and second excluded.
constexpr int kLidUpMin = 150, kLidUpMax = 250;
// These bounds run downwards, as do the tip bounds below, so -75 can come up and -100 cannot.
// RandomBetween handles that order.
constexpr int kLidForwardMin = -75, kLidForwardMax = -100;
constexpr int kLidRightMin = -50, kLidRightMax = 50;
constexpr int kLidTwistMin = -50, kLidTwistMax = 50;
constexpr int kLidTipMin = -100, kLidTipMax = -150;

// The field-of-view change each reward kind settles on.
constexpr float kCashZoom = 15.0f, kGoldZoom = -7.0f, kGunZoom = -16.0f, kKeycardZoom = -10.0f;

// A whole number from a to b with a included and b excluded, whichever way round they lie.
int RandomBetween(int a, int b) {
  auto& rng = engine::Engine::Get().Rng();
  if (a <= b) return rng.Range(a, b);
  // For a = -75 and b = -100 this subtracts 0 to 24 and gives -75 to -99, so the first bound stays
  // the included one.
  return a - rng.Range(0, a - b);
}

engine::Object* Child(const engine::Component& c, std::string_view name) {
  return c.GetObject().FindDescendant(name);
}

// An empty handle is skipped, so a scene may leave objects unset.
void Show(engine::Handle<engine::Object> o, bool shown) {
  if (engine::Object* obj = o.Get()) obj->SetActive(shown);
}

// Exact matches only: an amount between two piles gives null, and callers fall back to the default
// pile.
const CashPile* PileOf(int amount) {
  for (const CashPile& p : kCashPiles)
    if (p.amount == amount) return &p;
  return nullptr;
}

bool IsGoldStack(int bars) {
  return std::find(kGoldStacks.begin(), kGoldStacks.end(), bars) != kGoldStacks.end();
}

// Only a shake given an id can be stopped early through Tween::Kill; with a null id it runs to its
// end. Without a camera nothing happens.
void ShakeCamera(engine::Camera* cam, float seconds, float strength, float randomness, engine::Ease ease,
                 const char* id) {
  if (!cam) return;
  engine::ShakeStyle style;
  style.vibrato = LootBox::kShakeVibrato;
  style.randomness = randomness;
  auto t = engine::Tween::ShakeRotation(cam->GetTransform(), seconds, engine::Vec3(strength), style);
  t.SetEase(ease);
  if (id) t.SetId(id);
}

}  // namespace

// These names must match the objects in the chest's hierarchy exactly, for ShowChild passes over a
// name it cannot find without a message. CashBundleName(500, 2) gives "moneyStack_500_2", while
// GoldBarName(10, 3) gives "goldBar_x10_3", with an x.
std::string CashPileName(int amount) { return "Object_Money_x" + std::to_string(amount); }
std::string CashBundleName(int amount, int bundle) {
  return "moneyStack_" + std::to_string(amount) + "_" + std::to_string(bundle);
}
std::string GoldStackName(int bars) { return "Object_Gold_x" + std::to_string(bars); }
std::string GoldBarName(int bars, int bar) {
  return "goldBar_x" + std::to_string(bars) + "_" + std::to_string(bar);
}

std::string GroupedAmount(int amount) {
  if (amount == 0) return "";
  // Widened before negating, because the lowest int has no positive counterpart in int.
  std::string digits = std::to_string(amount < 0 ? -static_cast<long long>(amount) : amount);
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the digits left are a multiple of three: 1234567 gets one with 6 left
    // and one with 3 left, giving 1,234,567. The test on i keeps a comma off the front of 123456.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return amount < 0 ? "-" + out : out;
}

StageReward ChooseStageReward(const StageData& stage, std::string_view stageKey, bool arenaMode) {
  StageReward reward = stage.stageReward.value_or(StageReward{});
  // A stage that already has a star pays a replay reward. The stage's own reward is kept aside in
  // played, because the result is rebuilt from defaults.
  if (stage.starCount >= 1) {
    const StageReward played = reward;
    reward = StageReward{};
    if (stageKey == kGauntletAlphaStage) {
      reward.rewardType1 = RewardType::GUN;
      reward.value1 = 4;
      engine::Log("reward set to gun!");
    } else if (played.rewardType2 == RewardType::GUN_CARD) {
      reward.rewardType1 = RewardType::GUN_CARD;
      reward.value1 = played.value2;
      reward.gunNum = played.gunNum;
    } else {
      // Replay cash follows the slots that held something: values of 300, 200 and 0 become 100 and
      // 100, with the third left at its default. The third slot is looked at only if the second
      // held a value.
      reward.value1 = kReplayCash;
      if (played.value2 >= 1) {
        reward.value2 = kReplayCash;
        if (played.value3 >= 1) reward.value3 = kReplayCash;
      }
    }
  }
  // Tested last, so arena mode replaces whatever was chosen above, replay or not.
  if (arenaMode) {
    reward = StageReward{};
    reward.value1 = kArenaCash;
  }
  return reward;
}

std::vector<engine::Handle<LootBox>> GatherLootBoxes() {
  const std::vector<engine::Object*> chests = engine::FindAllWithLabel(kLootBoxLabel);
  // One slot per labelled object, placed by opening order rather than by the order of the search.
  // Slots stay empty for objects without a LootBox or with a number out of range, and for two
  // chests with the same number the later one wins, so users must expect empty handles.
  std::vector<engine::Handle<LootBox>> out(chests.size());
  for (engine::Object* o : chests) {
    LootBox* box = o->GetComponent<LootBox>();
    if (!box) continue;
    if (box->openOrdering < 0 || box->openOrdering >= static_cast<int>(out.size())) {
      engine::LogError("LootBox \"{}\" has opening order {} but the scene has {} chests: number them 0 to {}",
                       o->Name(), box->openOrdering, out.size(), out.size() - 1);
      continue;
    }
    out[static_cast<size_t>(box->openOrdering)] = box;
  }
  return out;
}

// ---------------------------------------------------------------- LootBox

void LootBox::OnStart() {
  gunNum = isGauntletAlpha ? kGauntletGun : globalVar.gunNum;
  // A gun number outside the table gives an empty key instead of an out-of-range read; the record
  // lookup below then decides what the chest holds.
  const std::string_view gunKey =
      gunNum >= 0 && gunNum < kGunCount ? globalVar.guns[static_cast<size_t>(gunNum)] : std::string_view{};
  const std::string stageKey(StageKeyAt(gunKey, globalVar.stageIndex));
  engine::Log("LOOTBOX --------- stageIndex: {}", globalVar.stageIndex);
  engine::Log("LOOTBOX --------- stageString: {}", stageKey);
  engine::Log("LOOTBOX --------- gun: {}", gunKey);

  audioSrc_ = GetComponent<engine::AudioSource>();
  if (engine::Camera* main = engine::Camera::Main()) {
    cam = main;
    // The resting field of view, taken before any zoom. Open measures its zoom from this value and
    // not from the one the creak has left.
    camFov = main->fieldOfView;
  }
  if (engine::Object* screen = Object_MenuLoot.Get()) menuLoot = screen->GetComponent<MenuLoot>();
  if (engine::Object* l = lid.Get()) {
    lidStartPosition = l->GetTransform().LocalPosition();
    lidStartRotation = l->GetTransform().LocalRotation();
  }
  // Whatever the scene left visible is hidden first, so that ShowPile and HandOverReward need only
  // switch on the one reward that applies.
  for (std::string_view name : {"Object_Money", "Object_Gold", "Object_MoneyGold", "Object_Keycards",
                                "Object_Keycard_basic1", "Object_Keycard_advanced2", "Object_Keycard_all3"})
    ShowChild(name, false);
  for (std::string_view name : kRewardGunModels) ShowChild(name, false);
  for (const CashPile& p : kCashPiles) ShowChild(CashPileName(p.amount), false);
  ShowChild("Object_Money_Default", false);
  for (int bars : kGoldStacks) ShowChild(GoldStackName(bars), false);
  ShowChild("Object_Gold_Default", false);

  // Stays a default record when the gun or the stage is not in the table, and the reward is then
  // chosen from those defaults.
  StageData record;
  if (const auto* gun = globalVar.stageData.Find(std::string(gunKey)))
    if (const StageData* r = gun->Find(stageKey)) record = *r;
  // The screen gets the star count from here; HandleNavAfterCollecting uses it to decide between
  // the next chest and the menu.
  if (MenuLoot* screen = menuLoot.Get()) screen->SetStageStarCount(record);
  stageReward = ChooseStageReward(record, stageKey, globalVar.isArenaMode);

  // Slot 3 is the starting choice, so any opening order other than 0 or 1 ends up with it. Each
  // line below replaces type and value together.
  RewardType type = stageReward.rewardType3;
  int value = stageReward.value3;
  if (openOrdering == 0) type = stageReward.rewardType1, value = stageReward.value1;
  if (openOrdering == 1) type = stageReward.rewardType2, value = stageReward.value2;
  isLootMoney = type == RewardType::MONEY;
  isLootGold = type == RewardType::GOLD;
  isRewardGun = type == RewardType::GUN;
  isRewardKeycard = type == RewardType::GUN_CARD;
  if (isLootMoney) lootMoneyValue = value;
  if (isLootGold) lootGoldValue = value;
  // The meaning depends on the type: an amount for cash, bars for gold, a gun number for a gun,
  // and card 1 to 3 for a keycard, whose gun is in rewardGunNum.
  rewardValue = gunRewardNum = value;
  rewardGunNum = stageReward.gunNum;
  if (openOrdering == 0 && isLootMoney) engine::Log("LOOTBOX ---------------   MONEY AAA");
  if (openOrdering == 0 && isLootGold) engine::Log("LOOTBOX ---------------   GOLD AAA");

  // Both sizes are hidden before the pair chosen by isBigBox is shown, so the two never appear
  // together.
  for (auto* part : {&box, &lid, &box_big, &lid_big}) Show(*part, false);
  Show(isBigBox ? box_big : box, true);
  Show(isBigBox ? lid_big : lid, true);
}

void LootBox::BeginLootBox() {
  isOpened = true;
  if (auto bar = TopBar::Instance(); TopBar* t = bar.Get()) t->Show();
  engine::Camera* camera = cam.Get();
  engine::Object* target = CamTarget.Get();
  if (!camera || !target) {
    engine::LogError(
        "LootBox \"{}\" opens without {}: give the scene a main camera and the chest a CamTarget",
        GetObject().Name(), camera ? "a CamTarget" : "a main camera");
    // The flight is skipped but the opening goes on, so the player can still collect the reward.
    Creak();
    return;
  }
  engine::Transform& view = camera->GetTransform();
  // A flight still running under this name would pull the same camera towards another chest.
  engine::Tween::Kill(kCameraMoveTween);
  engine::Tween::Move(view, target->GetTransform().Position(), kFlySeconds)
      .SetEase(engine::Ease::InOutExpo)
      .SetId(kCameraMoveTween);
  engine::Tween::Kill(kCameraRotateTween);
  // The tween may outlive the chest. A handle gives null once the chest is gone, where a captured
  // this would dangle.
  const engine::Handle<LootBox> self(this);
  engine::Tween::Rotate(view, target->GetTransform().EulerAngles(), kFlySeconds)
      .SetEase(engine::Ease::InOutExpo)
      .SetId(kCameraRotateTween)
      .OnComplete([self] {
        // Hung on the rotation alone: move and rotation start together and last equally long, and
        // a second callback would creak twice.
        if (LootBox* b = self.Get()) b->Creak();
      });
}

void LootBox::Creak() {
  PlayOnce(sfx_creak);
  engine::Camera* camera = cam.Get();
  ShakeCamera(camera, kCreakSeconds, kCreakShakeStrength, kCreakShakeRandomness, shakeEase, kShakeTween);
  // MenuLoot switches itself off in its OnStart, so it has to be made active before Open hands it
  // the reward.
  Show(Object_MenuLoot, true);
  if (!camera) {
    // With no camera there is no zoom whose end could call Open, so it is called directly.
    Open();
    return;
  }
  const engine::Handle<LootBox> self(this);
  engine::Tween::FieldOfView(*camera, camera->fieldOfView - kCreakZoom, kCreakSeconds)
      .SetEase(shakeEase)
      .OnComplete([self] {
        if (LootBox* b = self.Get()) b->Open();
      });
}

void LootBox::Open() {
  PlayOnce(sfx_open);
  PlayOnce(sfx_open2);
  engine::Log("LOOTBOX ---- OpenBox");
  engine::Log("LOOTBOX ---- Money:{}", isLootMoney);
  engine::Log("LOOTBOX ---- Gold:{}", isLootGold);
  engine::Quality::SetShadowDistance(kOpenShadowDistance);
  ShowPile();
  // Ends the creak's shake before the opening shake starts, so the two do not both turn the
  // camera.
  engine::Tween::Kill(kShakeTween);
  engine::Camera* camera = cam.Get();
  ShakeCamera(camera, kOpenShakeSeconds, kOpenShakeStrength, kOpenShakeRandomness, engine::Ease::OutQuad,
              nullptr);
  if (camera)
    engine::Tween::FieldOfView(*camera, camFov - kOpenZoom, kOpenZoomSeconds).SetEase(engine::Ease::OutFlash);
  FlingLid();
  HandOverReward();
}

void LootBox::ShowPile() {
  if (isLootMoney) {
    ShowChild("Object_Money", true);
    // Holder and pile were both hidden by OnStart, so both are shown. An amount without a pile of
    // its own gets the default model.
    ShowChild(PileOf(lootMoneyValue) ? CashPileName(lootMoneyValue) : "Object_Money_Default", true);
  }
  if (isLootGold) {
    ShowChild("Object_Gold", true);
    ShowChild(IsGoldStack(lootGoldValue) ? GoldStackName(lootGoldValue) : "Object_Gold_Default", true);
  }
  // Gun numbers are one ahead of the model list: gun 1 shows model 0. Gun 0 has no model, and the
  // range test also keeps the index inside the list.
  if (isRewardGun && rewardValue >= 1 && rewardValue <= static_cast<int>(kRewardGunModels.size()))
    ShowChild(kRewardGunModels[static_cast<size_t>(rewardValue - 1)], true);
}

void LootBox::FlingLid() {
  engine::Object* l = (isBigBox ? lid_big : lid).Get();
  engine::Rigidbody* body = l ? l->GetComponent<engine::Rigidbody>() : nullptr;
  if (!body) return;
  // A kinematic body ignores forces, so this must come before the first AddForce.
  body->isKinematic = false;
  const float k = globalVar.fixedDeltaTimeForceMultiplier;
  const engine::Transform& t = l->GetTransform();
  body->AddForce(t.Up() * static_cast<float>(RandomBetween(kLidUpMin, kLidUpMax)) * k);
  // The range is negative, so the push goes against the lid's forward direction, by 75 to 99
  // before scaling.
  body->AddForce(t.Forward() * static_cast<float>(RandomBetween(kLidForwardMin, kLidForwardMax)) * k);
  body->AddForce(t.Right() * static_cast<float>(RandomBetween(kLidRightMin, kLidRightMax)) * k);
  body->AddTorque(t.Forward() * static_cast<float>(RandomBetween(kLidTwistMin, kLidTwistMax)) * k);
  body->AddTorque(t.Right() * static_cast<float>(RandomBetween(kLidTipMin, kLidTipMax)) * k);
}

void LootBox::HandOverReward() {
  MenuLoot* screen = menuLoot.Get();
  if (!screen) {
    engine::LogError("LootBox \"{}\" has no loot screen: set its Object_MenuLoot to the scene's MenuLoot",
                     GetObject().Name());
    return;
  }
  // Exactly one branch runs, tested in the order cash, gold, gun, keycard. A chest with none of
  // these flags hands over nothing and brings up no collect button.
  if (isLootMoney) {
    screen->GiveRewardMoney(rewardValue);
    ZoomLater(kCashZoom);
  } else if (isLootGold) {
    screen->GiveRewardGold(rewardValue);
    ZoomLater(kGoldZoom);
  } else if (isRewardGun) {
    ZoomLater(kGunZoom);
    screen->GiveRewardGun();
    PlayOnce(sfx_gun);
    globalVar.MenuReturnToUpgrade = false;
    globalVar.isNewGunUnlockedFromBoss = true;
    globalVar.NewGunNum = rewardValue;
    if (rewardValue >= 0 && rewardValue < kGunCount) {
      const std::string gunKey(globalVar.guns[static_cast<size_t>(rewardValue)]);
      // The first stage of the new gun is opened, or the first two for kCx9Gun. Stages missing
      // from the table are passed over.
      const int opened = rewardValue == kCx9Gun ? 2 : 1;
      for (int i = 0; i < opened; ++i) {
        const std::string stageKey(StageKeyAt(gunKey, i));
        if (auto* gun = globalVar.stageData.Find(gunKey))
          if (StageData* r = gun->Find(stageKey)) r->stageAccess = StageAccess::NEW;
      }
    }
  } else if (isRewardKeycard) {
    ShowChild("Object_Keycards", true);
    engine::Log("LOOTBAX ---- rewardValue: {}", rewardValue);
    globalVar.NewGunNum = rewardGunNum;
    globalVar.isNewKeycardUnlockedFromBoss = true;
    globalVar.MenuReturnToUpgrade = false;
    // Listed in card order, so card n is at index n - 1.
    constexpr std::array<std::string_view, 3> kCards = {"Object_Keycard_basic1", "Object_Keycard_advanced2",
                                                        "Object_Keycard_all3"};
    if (rewardValue >= 1 && rewardValue <= 3) {
      globalVar.NewKeycardNum = rewardValue;
      ShowChild(kCards[static_cast<size_t>(rewardValue - 1)], true);
    }
    ZoomLater(kKeycardZoom);
    PlayOnce(sfx_access_card);
    // Comes after the globalVar fields above because this call saves the game; anything set later
    // would miss that save.
    screen->GiveRewardKeycard(rewardValue, rewardGunNum);
  }
}

void LootBox::ZoomLater(float change) {
  engine::Camera* camera = cam.Get();
  if (!camera) return;
  // The target is worked out now, not when the delay ends: from 60 a change of 15 aims at 75,
  // whatever the opening zoom does meanwhile. Positive changes widen the view and negative ones
  // narrow it.
  engine::Tween::FieldOfView(*camera, camera->fieldOfView + change, kRewardZoomSeconds)
      .SetDelay(kRewardZoomDelay)
      .SetEase(engine::Ease::InOutCubic);
}

void LootBox::ResetLid() {
  if (engine::Object* l = lid.Get()) {
    l->GetTransform().SetLocalPosition(lidStartPosition);
    l->GetTransform().SetLocalRotation(lidStartRotation);
  }
}

// OnStart writes these same fields, so values set before it runs are lost. lootMoneyValue,
// lootGoldValue and isRewardKeycard keep what they had.
void LootBox::SetStageData(bool lootMoney, bool lootGold, bool rewardGun, int gunRewardInt,
                           int rewardValueAmount) {
  isLootMoney = lootMoney;
  isLootGold = lootGold;
  isRewardGun = rewardGun;
  gunRewardNum = gunRewardInt;
  rewardValue = rewardValueAmount;
}

void LootBox::Grab_MoneyStack() {
  PlayOnce(sfx_grab);
  PlayOnce(sfx_money);
  // The count of taps is also the number of the bundle to hide. That bundle is hidden in each pile
  // size that has one, so the visible pile need not be known: tap 3 touches only piles of three
  // bundles or more.
  const int k = ++moneyStackNumber;
  for (const CashPile& p : kCashPiles)
    if (k <= p.bundles) ShowChild(CashBundleName(p.amount, k), false);
  TapShake();
}

void LootBox::Grab_MoneyDefault() {
  PlayOnce(sfx_grab);
  PlayOnce(sfx_money);
  ShowChild("moneyStack_default", false);
  TapShake();
}

void LootBox::Grab_GoldBar() {
  PlayOnce(sfx_grab);
  PlayOnce(sfx_gold);
  // Works as in Grab_MoneyStack, with a stack of n holding bars 1 to n.
  const int k = ++goldBarNumber;
  for (int bars : kGoldStacks)
    if (k <= bars) ShowChild(GoldBarName(bars, k), false);
  TapShake();
}

void LootBox::Grab_GoldBarDefault() {
  PlayOnce(sfx_grab);
  PlayOnce(sfx_gold);
  ShowChild("goldBar_default", false);
  TapShake();
}

void LootBox::Grab_Keycard() {
  PlayOnce(sfx_grab);
  PlayOnce(sfx_gold);
  ShowChild("Object_Keycards", false);
  TapShake();
}

void LootBox::Grab_Gun() {
  PlayOnce(sfx_grab);
  PlayOnce(sfx_gold);
  for (std::string_view name : kRewardGunModels) ShowChild(name, false);
  TapShake();
}

void LootBox::TapShake() {
  engine::Tween::Kill(kShakeTween);
  ShakeCamera(cam.Get(), kTapShakeSeconds, kTapShakeStrength, kTapShakeRandomness, engine::Ease::OutCirc,
              nullptr);
}

// A missing source or clip leaves the sound out and does not stop the opening.
void LootBox::PlayOnce(const std::shared_ptr<engine::AudioClip>& clip) {
  if (engine::AudioSource* src = audioSrc_.Get(); src && clip) src->PlayOneShot(clip);
}

void LootBox::ShowChild(std::string_view name, bool shown) {
  if (engine::Object* o = Child(*this, name)) o->SetActive(shown);
}

// ---------------------------------------------------------------- MenuLoot

void MenuLoot::OnStart() {
  if (engine::Object* o = engine::FindWithLabel("sceneManager"))
    sceneManager = o->GetComponent<game::sceneManager>();
  GetObject().SetActive(false);
  const game::sceneManager* sm = sceneManager.Get();
  // Chests are gathered only for these stage kinds.
  if (sm && (sm->isBoss || sm->isGauntlet || sm->usePips || sm->useWaves)) lootBoxes = GatherLootBoxes();
  for (auto* panel : {&RewardMoney, &RewardGold, &RewardGun, &RewardKeycard}) Show(*panel, false);
}

void MenuLoot::SetStageStarCount(const StageData& stageData) { stageStarCount = stageData.starCount; }

void MenuLoot::SetMoneyFlags(int amount) {
  // Paired with kCashPiles by position, so the order and length of both must stay the same; a
  // ninth pile would run past this array.
  bool* flags[] = {&isLootMoney_x100,  &isLootMoney_x500,  &isLootMoney_x1000, &isLootMoney_x1500,
                   &isLootMoney_x2000, &isLootMoney_x2500, &isLootMoney_x3000, &isLootMoney_x3500};
  for (size_t i = 0; i < kCashPiles.size(); ++i) *flags[i] = kCashPiles[i].amount == amount;
  isLootMoney_Default = PileOf(amount) == nullptr;
}

void MenuLoot::SetGoldFlags(int amount) {
  // Tied to kGoldStacks in the same way, entry by entry.
  bool* flags[] = {&isLootGold_x2, &isLootGold_x3, &isLootGold_x4, &isLootGold_x5,
                   &isLootGold_x6, &isLootGold_x7, &isLootGold_x8, &isLootGold_x10};
  for (size_t i = 0; i < kGoldStacks.size(); ++i) *flags[i] = kGoldStacks[i] == amount;
  isLootGold_Default = !IsGoldStack(amount);
}

// Relies on the flags set from the full amount, not on what is left, so the pay per tap stays the
// same while lootMoneyValue shrinks. An amount without a pile is paid in one go.
int MenuLoot::CashPerTap() const {
  if (isLootMoney_Default) return lootMoneyValue;
  const bool flags[] = {isLootMoney_x100,  isLootMoney_x500,  isLootMoney_x1000, isLootMoney_x1500,
                        isLootMoney_x2000, isLootMoney_x2500, isLootMoney_x3000, isLootMoney_x3500};
  for (size_t i = 0; i < kCashPiles.size(); ++i)
    if (flags[i]) return kCashPiles[i].perTap;
  return lootMoneyValue;
}

void MenuLoot::GiveRewardMoney(int amount) {
  lootMoneyValue = amount;
  SetMoneyFlags(amount);
  Show(btn_CollectMoney, true);
  Show(RewardMoney, true);
  if (engine::Text* t = txt_Money.Get()) t->text = GroupedAmount(amount);
}

void MenuLoot::GiveRewardGold(int amount) {
  lootGoldValue = amount;
  SetGoldFlags(amount);
  Show(btn_CollectGold, true);
  Show(RewardGold, true);
  if (engine::Text* t = txt_Gold.Get()) t->text = GroupedAmount(amount);
}

void MenuLoot::GiveRewardGun() {
  Show(btn_CollectGun, true);
  // Collecting cash or gold hides only the button, so the panel of an earlier chest may still be
  // up.
  Show(RewardGold, false);
  Show(RewardMoney, false);
  Show(RewardGun, true);
}

void MenuLoot::GiveRewardKeycard(int keycard, int rewardGunNum) {
  Show(btn_CollectKeycard, true);
  Show(RewardGold, false);
  Show(RewardMoney, false);
  Show(RewardGun, false);
  Show(RewardKeycard, true);
  // Guards both tables indexed by the gun. The panel still opens for an unknown gun, but no name
  // is written and no card is stored.
  const bool knownGun = rewardGunNum >= 0 && rewardGunNum < kGunCount;
  if (engine::Text* t = txt_keycard_gun.Get(); t && knownGun)
    t->text = std::string(globalVar.gunNames[static_cast<size_t>(rewardGunNum)]);
  if (engine::Image* img = img_keycard.Get()) {
    if (keycard == 3) img->sprite = keycard_sprite_03;
    if (keycard == 2) img->sprite = keycard_sprite_02;
    if (keycard == 1) img->sprite = keycard_sprite_01;
  }
  if (knownGun) {
    int32_t& stored = globalVar.keycards[static_cast<size_t>(rewardGunNum)];
    // A card never lowers what the gun holds: with card 2 stored, winning card 1 leaves 2. The
    // card is granted here, when the panel opens, and not when the collect button is pressed.
    stored = std::max(stored, keycard);
  }
  // The gun info panel shows the card the gun holds now.
  if (TopBar* bar = TopBar::Instance().Get())
    if (engine::Object* panel = bar->gunInfo.Get())
      if (GunInfo2* info = panel->GetComponent<GunInfo2>()) info->Set_GunInfo();
  // Saved after the card is stored, so leaving without pressing the button does not lose it.
  globalVar.SaveGameAll();
  engine::Log("MENU LOOTBOX --------   GiveRewardKeycard()");
}

// Null both for an index out of range and for an empty slot. The collect buttons still pay in that
// case; only the chest's own effects are left out.
LootBox* MenuLoot::Selected() const {
  if (lootBoxSelected < 0 || lootBoxSelected >= static_cast<int>(lootBoxes.size())) return nullptr;
  return lootBoxes[static_cast<size_t>(lootBoxSelected)].Get();
}

void MenuLoot::Button_GrabMoney() {
  LootBox* box = Selected();
  TopBar* bar = TopBar::Instance().Get();
  if (isLootMoney_Default) {
    if (box) box->Grab_MoneyDefault();
    if (bar) bar->AddMoney(lootMoneyValue);
    lootMoneyValue = 0;
    MoneyEmptied();
    return;
  }
  // A tap on an empty pile pays nothing but still moves on, so a reward of zero cannot hold the
  // player here.
  if (lootMoneyValue <= 0) {
    MoneyEmptied();
    return;
  }
  const int pay = CashPerTap();
  if (box) box->Grab_MoneyStack();
  if (bar) bar->AddMoney(pay);
  // The pay is not capped at the remainder. At 250 a tap, 1000 takes four taps and comes out
  // exact; an amount that is no multiple of perTap would pay out more than it holds.
  lootMoneyValue -= pay;
  if (lootMoneyValue <= 0) MoneyEmptied();
}

void MenuLoot::MoneyEmptied() {
  Show(btn_CollectMoney, false);
  HandleNavAfterCollecting();
}

void MenuLoot::Button_GrabGold() {
  LootBox* box = Selected();
  TopBar* bar = TopBar::Instance().Get();
  if (isLootGold_Default) {
    if (box) box->Grab_GoldBarDefault();
    if (bar) bar->AddGold(lootGoldValue);
    lootGoldValue = 0;
    GoldEmptied();
    return;
  }
  // One bar a tap, so a stack of 5 takes five taps. The test after this block also covers a reward
  // that began at zero.
  if (lootGoldValue > 0) {
    if (box) box->Grab_GoldBar();
    if (bar) bar->AddGold(1);
    --lootGoldValue;
  }
  if (lootGoldValue <= 0) GoldEmptied();
}

void MenuLoot::GoldEmptied() {
  Show(btn_CollectGold, false);
  HandleNavAfterCollecting();
}

void MenuLoot::Button_Grab_Keycard() {
  if (LootBox* box = Selected()) box->Grab_Keycard();
  Show(btn_CollectKeycard, false);
  HandleNavAfterCollecting();
}

// The gun was already recorded by HandOverReward; this press adds a cash bonus and moves on.
void MenuLoot::Button_Grab_Gun() {
  if (LootBox* box = Selected()) box->Grab_Gun();
  Show(btn_CollectGun, false);
  if (TopBar* bar = TopBar::Instance().Get()) bar->AddMoney(kGunCollectCash);
  HandleNavAfterCollecting();
}

void MenuLoot::HandleNavAfterCollecting() {
  // Chests follow one another only on a stage without a star. With three chests, collecting from 0
  // opens 1, then 2, then the menu follows; on a replay the menu follows the first.
  if (stageStarCount <= 0 && lootBoxSelected + 1 < static_cast<int>(lootBoxes.size())) {
    ++lootBoxSelected;
    // An empty slot does not stop the flow: it drops through to the delayed return, and chests
    // after the gap are not opened.
    if (LootBox* next = Selected()) {
      next->BeginLootBox();
      return;
    }
  }
  Invoke<&MenuLoot::returnToMenu>("returnToMenu", kReturnDelay);
}

void MenuLoot::returnToMenu() {
  if (game::sceneManager* sm = sceneManager.Get()) sm->returnToMenu();
}

// Leaves at once, without the delay used after collecting.
void MenuLoot::Button_Next() { returnToMenu(); }

// Writes the money field and not the remaining loot, so it replaces the amount GiveRewardMoney put
// in the same text; goldUpdate does likewise for gold.
void MenuLoot::moneyUpdate() {
  if (engine::Text* t = txt_Money.Get()) t->text = GroupedAmount(money);
}

void MenuLoot::goldUpdate() {
  if (engine::Text* t = txt_Gold.Get()) t->text = GroupedAmount(gold);
}

}  // namespace game
