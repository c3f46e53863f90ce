// The armoury's menu logic on a bare hub: the carousel, buying a gun (one save, refusals, double taps),
// the camera movers' drifts, the settings' steps and hidden developer mode, and photo mode's limits.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "../economy/economy_fixture.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "game/data/gun_prices.h"
#include "game/data/stage_orders.h"
#include "game/economy/badges.h"
#include "game/economy/global_operation_manager.h"
#include "game/economy/part_upgrade.h"
#include "game/economy/progress_displays.h"
#include "game/economy/sector_mastery.h"
#include "game/menus/gun_widgets.h"
#include "game/menus/menu_manager.h"
#include "game/menus/menu_settings.h"
#include "game/menus/photo_mode.h"

namespace game {
namespace {

// Fixture for the hub tests. It adds an armoury hub, a menu camera and a record of saves to the
// economy fixture, wiring by hand the object references the hub needs before its first frame runs.
class ArmouryTest : public testing::EconomyTest {
 protected:
  void SetUp() override {
    EconomyTest::SetUp();
    // The splash is switched off before the hub exists, so the first frame goes to the main menu
    // instead.
    globalVar.isShowSplash = false;
    engine::Object& camObject = engine::Object::Create("MenuCamera");
    camera = &camObject.AddComponent<engine::Camera>();
    engine::Object& hubObject = engine::Object::Create("menuManager");
    hub = &hubObject.AddComponent<menuManager>();
    hub->cam = camera;
    // Each of these fields gets a child object of its own, so hiding one, such as Lock, can't
    // change what a test reads from another, such as Enter.
    for (auto* o : {&hub->menuMain, &hub->Enter, &hub->Lock, &hub->Nav_Previous, &hub->_prompt_ConfirmGunGold,
                    &hub->_button_BuyGunWithGold, &hub->menuSplash})
      *o = &Child(hubObject, "part");
    // The prompt starts hidden, so a test that finds it shown knows the buy button opened it.
    hub->_prompt_ConfirmGunGold->SetActive(false);
    hub->txt_gunPriceGold = &Label(hubObject, "price");
    for (int g = 0; g < menuManager::kCarouselGuns; ++g) {
      for (auto* poses :
           {&hub->cameraPositions1, &hub->cameraPositions2, &hub->cameraPositionsEnter1,
            &hub->cameraCustomizePositions, &hub->cameraUpgradePositions, &hub->cameraSkinPositions}) {
        engine::Object& pose = engine::Object::Create("pose");
        // The x coordinate carries the gun index: the poses of gun 3 all sit at x = 3. A camera
        // sent to the wrong gun therefore misses its target by at least one unit.
        pose.GetTransform().SetPosition({float(g), 0.2f * float(poses - &hub->cameraPositions1), 0.0f});
        (*poses)[size_t(g)] = &pose;
      }
    }
    Run(kFrame);  // the hub starts and opens the main menu on the current gun
  }

  // Records, at each save, whether the carousel gun was owned and what gold was left then.
  struct SavePoint {
    bool owned;
    int gold;
  };
  // Takes over the log sink and spots saves by their log line, so it depends on the wording "SAVED
  // GAME ALL". Ownership and gold are read while the line is being logged, which gives the state
  // at that save and not the state at the end of the test.
  void WatchSaves() {
    saves.clear();
    engine::SetLogSink([this](engine::LogLevel level, std::string_view line) {
      // Error lines still go to the shared errors list, so watching for saves doesn't lose them.
      if (level == engine::LogLevel::Error) errors.emplace_back(line);
      if (line.find("SAVED GAME ALL") != std::string_view::npos)
        saves.push_back({globalVar.gunsOwned[size_t(hub->currentIndex)] == 1, globalVar.gold});
    });
  }
  // Parses the saved bytes afresh on each call. Bytes that aren't valid JSON make the parse throw,
  // which fails the test.
  nlohmann::json Saved() { return nlohmann::json::parse(FileBytes()); }

  engine::Camera* camera = nullptr;
  menuManager* hub = nullptr;
  std::vector<SavePoint> saves;
};

// An unset handle counts as hidden, so a test can ask about a part that was never wired.
bool Shown(const engine::Handle<engine::Object>& o) { return o && o->ActiveSelf(); }

TEST_F(ArmouryTest, TheCarouselWrapsAroundAndShowsLockedGunsWithTheirPrice) {
  struct Row {
    int from;
    bool next;
    int to;
  };
  // Seven guns, 0 to 6: the first two rows cross the ends in both directions, the last two are
  // plain steps. The index is set directly for each row, so no row depends on the one before it.
  constexpr Row kSteps[] = {{6, true, 0}, {0, false, 6}, {2, true, 3}, {3, false, 2}};
  for (const Row& r : kSteps) {
    hub->currentIndex = r.from;
    hub->changeIndex(r.next);
    EXPECT_EQ(hub->currentIndex, r.to) << r.from;
    EXPECT_EQ(globalVar.gunNum, r.to);
    // The previous arrow is hidden on gun 0 only, even though changeIndex(false) called there
    // still wraps to gun 6.
    EXPECT_EQ(Shown(hub->Nav_Previous), r.to != 0);
  }
  // With gun 1 as the only one owned, moving from it to gun 0 has to swap Enter for Lock and fill
  // in the price.
  globalVar.gunsOwned.fill(0);
  globalVar.gunsOwned[1] = 1;
  hub->ForceGunIndex(1);
  EXPECT_TRUE(Shown(hub->Enter));
  EXPECT_FALSE(Shown(hub->Lock));
  hub->ForceGunIndex(0);
  EXPECT_FALSE(Shown(hub->Enter));
  EXPECT_TRUE(Shown(hub->Lock));
  EXPECT_EQ(hub->txt_gunPriceGold->text, std::to_string(globalPrice::price_gold_guns[0]));
}

// The hub reaches the upgrade screen through its carrier object and the badge through its
// component, so both are wired here before any carousel step is taken.
TEST_F(ArmouryTest, ACarouselStepSetsTheUpgradeScreenUpForTheNewGunAndALockedGunHidesTheBadge) {
  engine::Object& carrier = engine::Object::Create("upgradeGun");
  upgrade_gun& upgrade = carrier.AddComponent<upgrade_gun>();
  hub->upgradeGun = &carrier;
  engine::Object& badgeObject = engine::Object::Create("GunAvailableChecker");
  auto& badge = badgeObject.AddComponent<GunAvailableChecker>();
  badge.gunAvailable = &Child(badgeObject, "gunAvailable");
  hub->gunAvailableChecker = &badge;
  globalVar.gunsOwned.fill(0);
  globalVar.gunsOwned[0] = 1;
  globalVar.gold = 1000;  // every locked gun affordable
  hub->currentIndex = 0;
  // Steps from the owned gun 0 to the locked gun 1. The upgrade screen must follow to "m590", and
  // the badge must go although the gold would cover the gun.
  hub->changeIndex(true);
  EXPECT_EQ(upgrade.currentGun, "m590");
  EXPECT_FALSE(Shown(badge.gunAvailable)) << "the locked gun on show carries its own price";
  hub->changeIndex(false);
  EXPECT_EQ(upgrade.currentGun, "usp");
  EXPECT_TRUE(Shown(badge.gunAvailable)) << "from an owned gun, the affordable ones are pointed out";
}

// With no gold at all, the buy button first raises the gold to exactly the price of gun 0 and then
// opens the prompt. Confirming takes it back to 0, so the usp can be had from an empty purse.
TEST_F(ArmouryTest, TheUspIsBoughtWithItsTopUpAndChangesNoStage) {
  globalVar.gunsOwned.fill(0);
  globalVar.gold = 0;
  // The access of the first usp stage is noted before the purchase, because this gun must leave it
  // as it was. Buying the m590 does change its first stage, as a later test shows.
  const StageAccess before = globalVar.stageData.Find("usp")->Find(StageKeyAt("usp", 0))->stageAccess;
  hub->ForceGunIndex(0);
  hub->Button_BuyGunWithGold();
  EXPECT_EQ(globalVar.gold, globalPrice::price_gold_guns[0]);
  EXPECT_TRUE(Shown(hub->_prompt_ConfirmGunGold));
  hub->Button_Prompt_ConfirmGunGold();
  EXPECT_EQ(globalVar.gold, 0);
  EXPECT_EQ(globalVar.gunsOwned[0], 1);
  // Buying the usp doesn't unlock the gun upgrade tutorial; buying the m590 does.
  EXPECT_FALSE(globalVar.tut_gunUpgradeUnlocked);
  EXPECT_EQ(globalVar.stageData.Find("usp")->Find(StageKeyAt("usp", 0))->stageAccess, before);
  EXPECT_TRUE(Shown(hub->Enter));
}

TEST_F(ArmouryTest, TheGuidesUspLessonPaysItsGoldAndLocksOnlyAUspNotYetBought) {
  for (const bool bought : {false, true}) {
    globalVar.gunsOwned.fill(0);
    globalVar.gunsOwned[0] = bought ? 1 : 0;
    // Redraws the hub for the ownership just set, so Enter and Lock start out right before the
    // lesson changes them.
    hub->ForceGunIndex(0);
    // Read again in each pass, because the 5 gold paid in the first pass is still there in the
    // second.
    const int gold = globalVar.gold;
    hub->SetUspLockedAfterTutorial();
    EXPECT_EQ(globalVar.gold, gold + 5) << bought;
    EXPECT_EQ(Shown(hub->Enter), bought) << "a bought usp keeps its Play";
    EXPECT_EQ(Shown(hub->Lock), !bought);
  }
}

TEST_F(ArmouryTest, APurchaseIsSavedWholeAndADoubleTapChargesOnce) {
  globalVar.gunsOwned.fill(0);
  globalVar.gunsOwned[0] = 1;
  const int price = globalPrice::price_gold_guns[1];
  // One charge leaves price + 1, while a second would leave 1. With less gold the second tap could
  // be refused for want of money, and the test would prove nothing about double taps.
  globalVar.gold = 2 * price + 1;  // enough for two, were the second tap to charge again
  hub->ForceGunIndex(1);
  hub->Button_BuyGunWithGold();
  // Watching starts after the prompt is open, so just the saves made by the two confirmations are
  // recorded.
  WatchSaves();
  hub->Button_Prompt_ConfirmGunGold();
  hub->Button_Prompt_ConfirmGunGold();
  EXPECT_EQ(globalVar.gold, price + 1);
  EXPECT_EQ(globalVar.gunsOwned[1], 1);
  EXPECT_TRUE(globalVar.tut_gunUpgradeUnlocked);
  // The purchase also opens the first stage of the new gun, marked NEW.
  EXPECT_EQ(globalVar.stageData.Find("m590")->Find(StageKeyAt("m590", 0))->stageAccess, StageAccess::NEW);
  // No save ever held the gold spent without the gun it bought.
  ASSERT_FALSE(saves.empty());
  // The check before this loop matters: with no saves recorded, the loop would pass without
  // testing anything.
  for (const SavePoint& s : saves) EXPECT_TRUE(s.owned) << "a save with " << s.gold << " gold and no gun";
  // Gold and gun are checked in the saved data as well, since memory could be right while the last
  // save was stale.
  const nlohmann::json file = Saved();
  EXPECT_EQ(file["gold"], price + 1);
  EXPECT_EQ(file["gunsOwned"][1], 1);
}

TEST_F(ArmouryTest, ShortGoldShowsThePopupAndARefusedPaymentUnlocksNothing) {
  globalVar.gunsOwned.fill(0);
  globalVar.gunsOwned[0] = 1;
  const int price = globalPrice::price_gold_guns[2];
  // One gold short, the closest case that must still be refused.
  globalVar.gold = price - 1;
  hub->ForceGunIndex(2);
  // Hidden first, so finding the popup shown below proves that this press opened it.
  Centre().Gold->SetActive(false);
  hub->Button_BuyGunWithGold();
  EXPECT_FALSE(Shown(hub->_prompt_ConfirmGunGold));
  EXPECT_TRUE(Centre().Gold->ActiveSelf());
  // The prompt open, then the gold spent elsewhere before the confirmation.
  globalVar.gold = price;
  // Gold equal to the price is enough to open the prompt.
  hub->Button_BuyGunWithGold();
  ASSERT_TRUE(Shown(hub->_prompt_ConfirmGunGold));
  globalVar.gold = price - 1;
  // The confirmation has to check the gold again, because the check made when the prompt opened no
  // longer holds. A refusal closes the prompt and leaves the gun, the gold and the tutorial flag
  // untouched.
  hub->Button_Prompt_ConfirmGunGold();
  EXPECT_EQ(globalVar.gunsOwned[2], 0);
  EXPECT_EQ(globalVar.gold, price - 1);
  EXPECT_FALSE(globalVar.tut_gunUpgradeUnlocked);
  EXPECT_FALSE(Shown(hub->_prompt_ConfirmGunGold));
}

// The drift and the glide run under separate tween names, "cameraYoyo" and "cameraMove", so one
// can be stopped without the other. The test follows both names through three movers.
TEST_F(ArmouryTest, AScreenChangeStopsTheOldDriftButTheCloseMoversOnlyStopGlides) {
  hub->setCameraPosition();
  EXPECT_TRUE(engine::Tween::IsTweening("cameraYoyo"));
  hub->setCameraPositionCustomize();
  EXPECT_TRUE(engine::Tween::IsTweening("cameraYoyo")) << "the upgrade screen's glide leaves the drift";
  EXPECT_TRUE(engine::Tween::IsTweening("cameraMove"));
  hub->setCameraPositionB();
  EXPECT_FALSE(engine::Tween::IsTweening("cameraYoyo"));
  // Long enough for the glide to finish. The camera must then rest on the enter pose, with neither
  // the old drift nor the customise glide still pulling it away.
  Run(0.3f);
  EXPECT_NEAR(glm::distance(camera->GetTransform().Position(),
                            hub->cameraPositionsEnter1[size_t(hub->currentIndex)]->GetTransform().Position()),
              0.0f, 1e-3f);
}

// Sets two menu events up at the same time and checks their order: the mastery prompt comes first,
// and the keycard drop waits until the prompt has been dealt with.
TEST_F(ArmouryTest, AMasteredSectorsGoldComesBeforeAWonKeycardWhichThenDropsOnItsStand) {
  engine::Object& promptObject = engine::Object::Create("SectorMasteryPrompt");
  auto& prompt = promptObject.AddComponent<SectorMasteryPrompt>();
  prompt.go_prompt = &Child(promptObject, "go_prompt", false);
  hub->prompt_sectorMasted = &prompt;
  engine::Object& stand = engine::Object::Create("Stand_0");
  auto& cards = stand.AddComponent<Keycards>();
  cards.GunNum = 0;
  cards.keycard_Basic1 = &Child(stand, "Keycard_1");
  cards.keycard_Advanced2 = &Child(stand, "Keycard_2");
  cards.keycard_All3 = &Child(stand, "Keycard_3");
  // The slot in the hub's array and the GunNum on the stand both name gun 0, matching the
  // NewGunNum set below.
  hub->keycardsArray[0] = &cards;
  // The usp's second sector mastered (its first pays nothing), and a boss's all-access card won.
  globalVar.gunNum = 0;
  hub->currentIndex = 0;
  // Three stars on each of these nine stages make up the mastery that the prompt pays for.
  for (const char* key : {"j15", "s50", "s51", "sBOSS12", "j21", "j22", "s34", "s33", "jBOSS17"})
    globalVar.stageData.At("usp").At(key).starCount = 3;
  globalVar.isNewKeycardUnlockedFromBoss = true;
  globalVar.NewGunNum = 0;
  globalVar.NewKeycardNum = 3;
  const int gold = globalVar.gold;
  // One frame lets the prompt and the stand start before the hub looks for events.
  Run(kFrame);
  hub->HandleMenuEvents();
  Run(0.5f);
  EXPECT_TRUE(Shown(prompt.go_prompt));
  EXPECT_TRUE(Shown(cards.keycard_All3)) << "the keycard waits while the prompt is up";

  // The collect press pays once and lets the keycard follow within a second.
  prompt.Button_CollectSectorMasteryReward();
  // A second press before the event is closed must pay nothing: the gold rises by 1 in total, and
  // the reward entry at index 1, the second sector, ends at 0.
  prompt.Button_CollectSectorMasteryReward();
  hub->DeactivateMenuEvent();
  EXPECT_EQ(globalVar.gold, gold + 1);
  EXPECT_EQ(globalVar.sectorMasteryReward.At("usp")[1], 0);
  EXPECT_FALSE(Shown(prompt.go_prompt));
  // Allows more than the second within which the keycard should follow. The card being hidden by
  // then shows that the second event has begun.
  Run(1.5f);
  EXPECT_TRUE(hub->isMenuEventActive);
  EXPECT_FALSE(Shown(cards.keycard_All3)) << "the won card leaves its stand before it drops";
}

TEST_F(ArmouryTest, AnOperationCompletedWhileTheMenuIsUpOpensTheOperationsScreen) {
  // The operations screen starts hidden, so only a completed operation can account for it being
  // shown later.
  hub->menuOperations = &Child(hub->GetObject(), "MenuOperations", false);
  globalVar.operationsDictionary.At(9000).isActive = true;  // "Earn 2000 cash"
  // Stops one short of the goal of 2000, then waits two seconds to give the hub time to react
  // wrongly.
  GlobalOperationManager::IncrementCash(1999);
  Run(2.0f);
  EXPECT_FALSE(Shown(hub->menuOperations)) << "an operation short of its goal is no menu event";

  // The total reaches 2000 with the menu already open, so the hub has to notice it while running
  // and not just when it starts.
  GlobalOperationManager::IncrementCash(1);
  Run(2.0f);
  EXPECT_TRUE(hub->isMenuEventActive);
  EXPECT_TRUE(Shown(hub->menuOperations))
      << "the completed operation is shown at once, not at the next visit";
}

TEST_F(ArmouryTest, TheShowcaseShowsOneGunAtATimeInAnEndlessCycle) {
  engine::Object& o = engine::Object::Create("gunCreator");
  auto& showcase = o.AddComponent<gunCreator>();
  showcase.cam = camera;
  // Nine separate objects, so that switching one gun on or off leaves the others alone.
  for (auto& gun : showcase.guns) gun = &Child(o, "gun");
  // The one gun shown, from 1, or 0 when none or several are.
  const auto shown = [&showcase] {
    // Holds 0 for none so far, the gun's number from 1 for exactly one, and -1 once a second is
    // found. With guns 2 and 5 active it goes 0, 2, -1, and stays at -1 whatever follows.
    int only = 0;
    for (int i = 0; i < gunCreator::kGuns; ++i)
      if (showcase.guns[size_t(i)]->ActiveSelf()) only = only == 0 ? i + 1 : -1;
    // Turns the -1 for several guns into 0, so an overlap can't pass for a valid gun number.
    return std::max(only, 0);
  };
  // The first look comes half a second in and the later ones are whole multiples of 1.1 s apart.
  // Each therefore falls well inside a gun's turn, away from the moment of change.
  Run(0.5f);
  EXPECT_EQ(shown(), 1);
  EXPECT_EQ(showcase.camFov, camera->fieldOfView);
  Run(1.1f);
  EXPECT_EQ(shown(), 2);
  // Seven more turns take the showcase from gun 2 to gun 9.
  Run(1.1f * 7);
  EXPECT_EQ(shown(), 9);
  Run(1.1f);
  EXPECT_EQ(shown(), 1) << "the ninth gun hands back to the first";
}

TEST(MenuSettingsSteps, SensitivityStepsByItsBandAndStopsAtItsBounds) {
  struct Row {
    float from, up, down;
  };
  // The step grows with the value, and a value on the edge of two bands steps up by the larger
  // amount and down by the smaller: 2.0 goes up by 0.2 but down by 0.1, and 10.0 up by 1.0 but
  // down by 0.5. At 30.0 and 0.1 the step outwards changes nothing.
  constexpr Row kRows[] = {{0.7f, 0.8f, 0.6f},    {2.0f, 2.2f, 1.9f}, {10.0f, 11.0f, 9.5f},
                           {30.0f, 30.0f, 29.0f}, {0.1f, 0.2f, 0.1f}, {5.0f, 5.5f, 4.8f}};
  for (const Row& r : kRows) {
    EXPECT_NEAR(MenuSettings::SteppedSensitivity(r.from, true), r.up, 1e-5f) << r.from;
    EXPECT_NEAR(MenuSettings::SteppedSensitivity(r.from, false), r.down, 1e-5f) << r.from;
  }
}

TEST(MenuSettingsSteps, PlayTimeShowsEveryHourPlayed) {
  EXPECT_EQ(MenuSettings::PlayTimeText(0.0f), "00:00:00");
  // 3725 s is 1 hour, 2 minutes and 5 seconds.
  EXPECT_EQ(MenuSettings::PlayTimeText(3725.0f), "01:02:05");
  // The hours don't wrap at a day: 25 hours reads 25, not 01. The next case shows them growing to
  // three digits.
  EXPECT_EQ(MenuSettings::PlayTimeText(25.0f * 3600.0f), "25:00:00");
  EXPECT_EQ(MenuSettings::PlayTimeText(123.0f * 3600.0f + 61.0f), "123:01:01");
}

class SettingsTest : public testing::EconomyTest {
 protected:
  void SetUp() override {
    EconomyTest::SetUp();
    engine::Object& o = engine::Object::Create("menuSettings");
    settings = &o.AddComponent<MenuSettings>();
    // The pages are wired before the first frame, because the settings screen starts during the
    // Run below.
    for (auto* page : {&settings->Settings, &settings->DeveloperSettings, &settings->ProgressMenu,
                       &settings->AuthenticationMenu, &settings->DEV_CONTENT})
      *page = &Child(o, "page");
    for (game::ToggleMarks* marks : {&settings->toggle_Music, &settings->toggle_Audio})
      *marks = {&Child(o, "on"), &Child(o, "off")};
    Run(kFrame);
  }
  MenuSettings* settings = nullptr;
};

// The press that reaches the limit isn't enough; it takes one beyond it. Both the stored flag and
// the developer content are checked on each side of that press.
TEST_F(SettingsTest, TwentyPressesChangeNothingAndTheTwentyFirstOpensDeveloperMode) {
  globalVar.isDeveloperMode = false;
  for (int i = 0; i < MenuSettings::kSneakyPresses; ++i) settings->SetSneakyDevMode();
  EXPECT_FALSE(globalVar.isDeveloperMode);
  EXPECT_FALSE(settings->DEV_CONTENT->ActiveSelf());
  settings->SetSneakyDevMode();
  EXPECT_TRUE(globalVar.isDeveloperMode);
  EXPECT_TRUE(settings->DEV_CONTENT->ActiveSelf());
  // The flag is global state, so it is switched off again once the test is done with it.
  globalVar.isDeveloperMode = false;
}

TEST_F(SettingsTest, SoundOffSilencesTheMusicTooAndSoundOnBringsBothBack) {
  globalVar.isAudioCanBePlayed = globalVar.isMusicCanBePlayed = true;
  // One press turns off two settings, and the music's own marks must follow although its toggle
  // was never pressed.
  settings->Toggle_Audio();
  EXPECT_FALSE(globalVar.isAudioCanBePlayed);
  EXPECT_FALSE(globalVar.isMusicCanBePlayed);
  EXPECT_TRUE(settings->toggle_Music.off->ActiveSelf());
  EXPECT_FALSE(settings->toggle_Music.on->ActiveSelf());
  settings->Toggle_Audio();
  EXPECT_TRUE(globalVar.isAudioCanBePlayed);
  EXPECT_TRUE(globalVar.isMusicCanBePlayed);
  EXPECT_TRUE(settings->toggle_Audio.on->ActiveSelf());
  // The restored music setting must also have reached the save, not just the variable in memory.
  EXPECT_EQ(nlohmann::json::parse(FileBytes())["isMusicCanBePlayed"], true);
}

class PhotoTest : public testing::EconomyTest {
 protected:
  void SetUp() override {
    EconomyTest::SetUp();
    camera = &engine::Object::Create("cam").AddComponent<engine::Camera>();
    photo = &engine::Object::Create("menuPhoto").AddComponent<MenuPhoto>();
    photo->cam = camera;
    // Each gun needs both a camera spot and a point to look at, so both arrays are filled
    // completely.
    for (int g = 0; g < MenuPhoto::kGuns; ++g) {
      photo->cameraPositions1[size_t(g)] = &engine::Object::Create("spot");
      engine::Object& look = engine::Object::Create("look");
      look.GetTransform().SetPosition({0.0f, 0.0f, 2.0f});
      photo->lookAt_Guns[size_t(g)] = &look;
    }
    Run(kFrame);
  }
  engine::Camera* camera = nullptr;
  MenuPhoto* photo = nullptr;
};

TEST_F(PhotoTest, TheRiseStopsShortOfItsBoundsAndTheZoomStaysInTheLensRange) {
  // The travel goes 1, 2, 3, 4; the fifth step would make 5, past 4.5, and is dropped, as is the
  // sixth. It therefore rests at 4 and not on the bound itself.
  for (int i = 0; i < 6; ++i) photo->scrollCameraPosition(0.0f, 1.0f);  // 1 .. 6: the fifth crosses 4.5
  EXPECT_FLOAT_EQ(photo->cameraTravelY, 4.0f);
  photo->scrollCameraPosition(0.0f, -5.5f);  // to -1.5: undone whole
  EXPECT_FLOAT_EQ(photo->cameraTravelY, 4.0f);
  // From 4 down to -1 is inside the range, so this move is kept in full, while the one to -1.5 was
  // dropped.
  photo->scrollCameraPosition(0.0f, -5.0f);
  EXPECT_FLOAT_EQ(photo->cameraTravelY, -1.0f);

  // Near the ends of its range the zoom lands on the limit, 25 going in and 90 going out, where
  // the rise would drop the whole step.
  camera->fieldOfView = 27.0f;
  photo->Button_ZoomIn();
  EXPECT_FLOAT_EQ(camera->fieldOfView, 25.0f);
  camera->fieldOfView = 88.0f;
  photo->Button_ZoomOut();
  EXPECT_FLOAT_EQ(camera->fieldOfView, 90.0f);
}

}  // namespace
}  // namespace game
