#pragma once
// MenuTutorial: the menu scene's tutorial. At each menu start it looks at which stages of the first guns
// are open and, for every tutorial step whose flag in globalVar is still clear, marks the step done or
// starts a guide in the menu: the first-play guide, the gun upgrade guide with its five panels, the boss
// guide and the gun variant guide. It also opens the endurance and challenge modes and lights the boost
// meter. Each step is taken at most once over the life of a save, since its flag is set when it acts.
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"

namespace engine {
class Animator;
class CanvasGroup;
}  // namespace engine

namespace game {

class menuManager;

class MenuTutorial final : public engine::Component {
 public:
  using ObjectRef = engine::ObjectHandle;
  using AnimRef = engine::Handle<engine::Animator>;

  static constexpr int kTopUpCash = 400;     // the upgrade guide's cash for its first upgrade
  static constexpr int kSkinHintShards = 2;  // the skin hint needs more shards than this
  static constexpr float kGuideAnimDelay = 0.05f;
  static constexpr float kFirstPlayDelay = 0.1f;
  static constexpr float kFirstPlayAnimDelay = 0.02f;
  static constexpr float kUpgradePanel4Delay = 1.0f;
  static constexpr float kPanelPopScale = 0.9f, kPanelPopSeconds = 0.4f;
  // Where the upgrade guide moves screen parts out of view, in world units.
  static constexpr engine::Vec3 kBuyOutOfView{0.0f, 3000.0f, 0.0f};
  static constexpr engine::Vec3 kPartsOutOfView{0.0f, 2000.0f, 0.0f};

  // ---- set by the scene ----
  ObjectRef Jones1, Jones2, Jones2b, Jones3, Jones4, Jones5, Jones6;
  AnimRef anim_Jones1, anim_Jones2, anim_Jones2b, anim_Jones3, anim_Jones4, anim_Jones5, anim_Jones6;
  engine::Handle<engine::CanvasGroup> canvasGroupGui;
  engine::Handle<game::menuManager> menuManager;
  ObjectRef tut_gunNav, tut_gunUpgradeUnlocked, tut_gunUpgradeUnlocked2, tut_gunVariant, tut_buyVariant,
      tut_gauntlet, tut_operations, tut_Finger_UpgradeMissions;
  ObjectRef button_endurance, button_endurance_lock, gui_NewMode_Endurance;
  ObjectRef button_challenges, button_challenges_lock;
  ObjectRef gui_first_play, gui_first_play2;
  ObjectRef gui_first_play_hide1, gui_first_play_hide2, gui_first_play_hide3, gui_first_play_hide4,
      gui_first_play_hide5;
  ObjectRef gui_sector_hide1, gui_sector_hide2, gui_sector_hide3;
  ObjectRef Upgrade_Buttons_Parts, Upgrade_Button_Buy, Upgrade_Button;
  ObjectRef gui_gunUpgradeUnlocked, gui_gunUpgradeUnlocked2, gui_gunUpgradeUnlocked3, gui_gunUpgradeUnlocked4,
      gui_gunUpgradeUnlocked5;
  ObjectRef gui_gunNav, gui_gunVariant, gui_tut_skin1, gui_tut_skin2, gui_tut_skin3;
  ObjectRef gui_buyVariant, gui_Gauntlet, gui_Operations, gui_Achievements;

  void OnStart() override;    // the opening steps, then CheckTutorials
  void OnDisable() override;  // cancels the pending delayed calls

  // Starts or marks every due step; several can act in one run.
  void CheckTutorials();
  // True hides the menu interface and makes it unusable; false gives it back.
  void DisableGui(bool truthy);
  // The tutorial stretch is over: the hub shows the usp as it stands after it.
  void SetUSPAfterTutorial();
  // The settings' tutorials-off switch: hides the six overlays.
  void SetTutorialsOff();

  // ---- buttons of the guide panels ----
  void Button_GunUpgradeUnlocked();
  void Button_GunUpgradeUnlocked2();
  void Button_GunUpgradeUnlocked3();
  void Button_GunUpgradeUnlocked4();
  void Button_GunUpgradeUnlocked5();
  void Button_GunVariant();
  void Button_Operations() {}

  // ---- clip events and scene bindings ----
  void SetAnimJones4();
  void SetAnimJones5();
  void SetAnimJones6();
  void ShowJones6();
  void SetGauntletTutorial();
  void SetOperationsTutorial() {}

  // ---- delayed calls ----
  void SetAnimJones1();
  void SetAnimJones2();
  void SetAnimJones2b();
  void SetAnimJones3();
  void SetFirstPlayTutorial();
  void SetUpgradeTutorial3();

  // Whether stage `index` of gun `gun`'s order is open (not LOCKED) in globalVar.stageData.
  static bool IsStageOpen(int gun, int index);

 private:
  void OpeningSteps();
  static void PopPanel(const ObjectRef& panel);
};

}  // namespace game
