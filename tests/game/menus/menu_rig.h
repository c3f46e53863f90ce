/*
 * Builds a menu hub and a stage map from empty objects, so that menu logic can be tested without a
 * real scene. SetUp links the two components to each other and fills the handles they draw into,
 * with the prompts hidden. A test then edits the shared records in globalVar through Usp and
 * SetUspGunLevel, and calls OpenMapAt last, because opening the map reads that state to choose the
 * sector and selection. Changes made after that need another draw before they show.
 */
#pragma once
// A menu hub with a stage map of ten bare stage buttons (every icon and mark an empty object), the reward
// panel, locks, warnings and the two gun-level prompts, on a fresh game state, for the menu's tests.
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/core/global_var.h"
#include "game/data/stage_orders.h"
#include "game/menus/menu_manager.h"
#include "game/menus/menu_stages.h"
#include "game/presentation/presentation_fixture.h"

namespace game::testing {

// A derived fixture must call this SetUp before its own steps, because hub and map are null until
// it has run.
class MenuTest : public PresentationTest {
 protected:
  static constexpr int kDots = 20;

  void SetUp() override {
    // Runs first because the canvas that the objects below are attached to comes from the base
    // fixture.
    PresentationTest::SetUp();
    engine::Object& hubObject = engine::Object::Create("menuManager");
    hub = &hubObject.AddComponent<menuManager>();
    engine::Object& mapObject = Child(*canvas, "MenuStages");
    map = &mapObject.AddComponent<MenuStages>();
    map->MenuManager = hub;
    hub->menuStages = map;
    map->menuStages = &Child(mapObject, "stages");
    for (int i = 0; i < map->ICON_COUNT; ++i) {
      engine::Object& icon = Child(*map->menuStages, "stage" + std::to_string(i));
      auto& button = icon.AddComponent<StageButtonBravo>();
      button.menuStages = map;
      button.onPressButton = &icon.AddComponent<engine::Button>();
      // AllMarks gives pointers to the button's handles, so the loop can fill each one with its
      // own empty object.
      for (engine::Handle<engine::Object>* mark : button.AllMarks()) *mark = &Child(icon, "mark");
      // Must follow the loop above: these handles are dereferenced to attach the number label, so
      // their objects have to exist already.
      for (auto* stageIcon : {&button.icon_Stage, &button.icon_Stage_Selected, &button.icon_Stage_Locked,
                              &button.icon_Stage_Master})
        MakeText(**stageIcon, "TXT_NUMBER");
      map->stageIcons.push_back(&icon);
      map->sectorMasteryIcons.push_back(&Child(mapObject, "marker").AddComponent<engine::Image>());
    }
    for (int i = 0; i < kDots; ++i)
      map->sectorDotNavs.push_back(&Child(mapObject, "dot").AddComponent<engine::Image>());
    map->txt_sector_title = &MakeText(mapObject, "title");
    map->txt_stage_title = &MakeText(mapObject, "stageTitle");
    for (auto* o : {&map->rewardTitle, &map->rewardStage, &map->reward_1, &map->reward_2, &map->reward_3,
                    &map->intel, &map->btn_Play, &map->btn_Upgrade, &map->sectorLockNormal,
                    &map->sectorLockVariant, &map->warning_playButton, &map->warning_upgradeButton,
                    &map->danger_upgradeButton, &map->DEV_CONTENT})
      *o = &Child(mapObject, "part");
    map->rewardGold = &Child(mapObject, "gold");
    MakeText(*map->rewardGold, "TXT");
    map->rewardMoney = &Child(mapObject, "money");
    MakeText(*map->rewardMoney, "TXT");
    map->warning_upgradeButton_Text = &MakeText(mapObject, "w1");
    map->warning_upgradePromptText = &MakeText(mapObject, "w2");
    map->danger_upgradeButton_Text = &MakeText(mapObject, "d1");
    map->danger_upgradePromptText = &MakeText(mapObject, "d2");
    hub->promptGunWarningTooLow = &Child(*canvas, "promptWarning");
    hub->promptGunDangerTooLow = &Child(*canvas, "promptDanger");
    hub->menuMain = &Child(*canvas, "menuMain");
    hub->menuSplash = &Child(*canvas, "menuSplash");
    hub->MenuEndurance = &Child(*canvas, "MenuEndurance");
    // These start hidden so that finding one shown later means that the menu opened it.
    for (auto* o : {&hub->promptGunWarningTooLow, &hub->promptGunDangerTooLow, &hub->MenuEndurance})
      (*o)->SetActive(false);
  }

  void TearDown() override {
    // An error logged during a test fails it even if all of its own expectations hold.
    for (const std::string& e : errors) ADD_FAILURE() << "logged error: " << e;
    PresentationTest::TearDown();
  }

  engine::Object& Child(engine::Object& parent, const std::string& name) {
    engine::Object& o = parent.CreateChild(name);
    o.AddComponent<engine::UiRect>();
    return o;
  }
  // The usp record of a stage key.
  static StageData& Usp(std::string_view key) { return *globalVar.stageData.Find("usp")->Find(key); }
  static const GunCampaign& UspCampaign() { return *FindCampaign("usp"); }
  StageButtonBravo& Button(int i) { return *map->stageIcons[size_t(i)]->GetComponent<StageButtonBravo>(); }
  // An unset handle counts as hidden, so a false result does not prove that the object exists.
  static bool Shown(const engine::Handle<engine::Object>& o) { return o && o->ActiveSelf(); }
  // The usp's working part levels spread so that its gun level is `level` (1 with every part at 0).
  static void SetUspGunLevel(int level) {
    // Level 1 means no part levels at all, so level 6 leaves five to hand out.
    int left = level - 1;
    for (auto& [kind, levels] : globalVar.partUpgradeLevelsUnsaved) {
      // The variant is left as it is, since it decides sector access and is not one of the levels
      // being spread.
      if (kind == PartUpgradeTypes::VARIANT) continue;
      levels[0] = 0;
    }
    // Levels are dealt one per part kind and pass, wrapping round until none are left, with at
    // most 7 in a part. The level asked for must fit within 1 plus 7 for each kind other than
    // VARIANT, or the loop has nowhere to put the rest and does not end.
    while (left > 0)
      for (auto& [kind, levels] : globalVar.partUpgradeLevelsUnsaved)
        if (kind != PartUpgradeTypes::VARIANT && left > 0 && levels[0] < 7) {
          ++levels[0];
          --left;
        }
  }
  // Opens the map on the usp stage at gun-wide `index`, which becomes the selection.
  void OpenMapAt(int index) {
    // Set before the two calls below, which take the sector and the selected button from it.
    globalVar.optimalNextStageIndex[0] = index;
    map->ResetMenuStages();
    map->InitializeMenu();
  }

  menuManager* hub = nullptr;
  MenuStages* map = nullptr;
};

}  // namespace game::testing
