#pragma once
// menuManager: the hub of the menu scene. It holds the menu's screens, decides which one the scene opens
// on (the title once per run, a mode screen on return from that mode, else the main menu), switches
// between them, opens the stage map of the current gun, and leaves the menu for a stage or a mode.
// It lives as long as one visit of the menu scene; whatever must outlive a stage is kept in globalVar.
//
//   hub.menuStages = &map;              // the scene sets the screens
//   hub.startGame();                    // the stage map's play button: starts the selected stage
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/routine.h"

namespace engine {
class Camera;
class CanvasGroup;
class Object;
class ParticleSystem;
class Text;
}  // namespace engine

namespace game {

class AudioManager;
class JuiceManager;
class GunAvailableChecker;
class Keycards;
class SectorMasteryPrompt;
class MenuSkins;
class MenuGauntlet;
class MenuPhoto;
class MenuStages;

class menuManager : public engine::Component {
 public:
  static constexpr float kSplashDelay = 0.1f;         // from the title's reset scale to its pop-in
  static constexpr float kPopSeconds = 0.2f;          // the title, upgrade, info and stage map pop-ins
  static constexpr float kPopScale = 1.1f;            // screens pop in from this scale
  static constexpr float kEnterGunPopSeconds = 0.3f;  // the mode chooser's pop-in
  static constexpr float kSettingsPopSeconds = 0.25f;
  static constexpr float kPhotoPopScale = 1.2f;
  static constexpr float kPhotoDelay = 0.2f;
  static constexpr float kPhotoPopSeconds = 0.3f;
  static constexpr float kPromptPopScale = 1.2f;  // the gun-level prompts
  static constexpr float kPromptPopSeconds = 0.3f;
  static constexpr float kLeaveForStageWait = 2.0f;  // game seconds from a stage start to the switch
  static constexpr int kFrameRateTarget = 60;
  static constexpr int kCarouselGuns = 7;  // guns 0-6 stand in the carousel
  static constexpr int kDangerGap = 3;     // levels below the recommendation before the danger prompt

  // ---- scene fields ----
  engine::Handle<engine::Object> GUNS, GUI;         // the gun stands and the menu canvas; shown at start
  engine::Handle<engine::Object> NextGun;           // the main menu's next-gun teaser
  engine::Handle<engine::Text> txt_versionString;   // "v" + the application's version
  float ShadowDistance = 8.0f;                      // shadow distance while the menu runs
  engine::Handle<engine::Camera> cam;               // the menu camera
  engine::Handle<engine::CanvasGroup> canvasGroup;  // the whole menu canvas, faded by the hide-HUD button
  engine::Handle<engine::Object> Keycard_Object;    // the gun stands' keycard display
  engine::Handle<engine::Object> Button_HideHud, Button_GunResetter;  // developer buttons
  engine::Handle<game::JuiceManager> JuiceManager;                    // the stage-start flourish
  engine::Handle<engine::Object> menuSplash, menuInfo, menuSettings, menuMain;
  engine::Handle<engine::Object> MenuEndurance, MenuEnduranceButtons1, MenuEnduranceButtons2;
  engine::Handle<engine::Object> MenuChallenge, MenuArena, MenuEnter;
  engine::Handle<MenuStages> menuStages;      // the stage map
  engine::Handle<MenuGauntlet> menuGauntlet;  // the gauntlet stand
  engine::Handle<engine::Object> menuCustomize, menuPhoto, menuGunList, menuStore, menuUpgrade, MenuSkins,
      menuOperations;
  engine::Handle<engine::Object> upgradeGun;   // carries the part upgrade screen
  engine::Handle<game::MenuSkins> menuSkins;   // the skins screen's controller
  engine::Handle<engine::Object> Enter, Lock;  // the carousel gun's enter button and lock badge
  engine::Handle<engine::Object> promptGunWarningTooLow, promptGunDangerTooLow;
  engine::Handle<engine::Object> _cashWithMoreGuns1,
      _cashWithMoreGuns2;  // hidden while only the usp is owned
  engine::Handle<engine::Object> _prompt_ConfirmGunGold;
  engine::Handle<engine::Object> Button_Endurance, Button_Endurance_Locked;
  engine::Handle<engine::Object> Button_Play_SplashScreen, Button_Play_SplashScreen2;
  engine::Handle<AudioManager> audioManager;  // the menu sound board
  engine::Handle<engine::Object> Vignette;    // shown with the main menu and most screens
  engine::Handle<engine::Object> Nav_Previous;
  engine::Handle<engine::Object> _button_BuyGunWithGold;
  engine::Handle<engine::Text> txt_gunPriceGold;
  engine::Handle<game::MenuPhoto> MenuPhoto;                          // photo mode's controller
  engine::Handle<engine::ParticleSystem> particleToken;               // the unlock burst
  engine::Handle<engine::Object> GunUnlock;                           // the gun unlock celebration's object
  engine::Handle<GunAvailableChecker> gunAvailableChecker;            // the badge of a gun affordable in gold
  engine::Handle<SectorMasteryPrompt> prompt_sectorMasted;            // pays a mastered sector's gold
  std::array<engine::Handle<Keycards>, kCarouselGuns> keycardsArray;  // the keycards of each gun's stand

  // ---- camera poses (empty objects of the scene), by carousel gun unless said ----
  using Poses = std::array<engine::Handle<engine::Object>, kCarouselGuns>;
  Poses cameraPositions1, cameraPositions2;  // the main menu's glide and drift
  Poses cameraPositionsEnter1;               // the stage map and mode chooser
  Poses cameraCustomizePositions, cameraUpgradePositions, cameraSkinPositions;
  std::vector<engine::Handle<engine::Object>> camPositionSplash1, camPositionSplash2;  // paired by index
  engine::Handle<engine::Object> camPositionEndurance1, camPositionEndurance2;
  engine::Handle<engine::Object> camPositionChallenge1, camPositionChallenge2;
  engine::Handle<engine::Object> camPositionArena1, camPositionArena2;

  // ---- kept by the hub ----
  std::array<int32_t, kCarouselGuns> price_gold_guns{};  // from the price table when the hub is created
  engine::Vec3 menuMainPos{0.0f};                        // the main menu's resting place
  int currentIndex = 0;                                  // the carousel gun
  int maxIndex = kCarouselGuns;
  float camFov = 60.0f;  // the camera's field of view at start
  bool isMenuEventActive = false;
  bool isAnyOperationComplete = false;
  bool isStartGameOverride = false;  // the play-anyway choice: the gun-level tests are skipped
  bool isHudHide = false;

  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;   // a daily operation completed while the menu is up shows as a menu event
  void OnDisable() override;  // cancels the pending delayed calls

  // ---- scene start ----
  void HandleSceneStart();              // frame rate, shadows, carousel, camera, stars, developer buttons
  void CountStars();                    // every gun's stars into globalVar.starTotal
  void HandleDefaultNavigationLogic();  // the title, a mode screen or the main menu
  void HandleMenuStateOnStart();        // the navigation, then the pending menu events

  // ---- title screen ----
  void enterSplash();
  void ShowSplash();  // delayed: the title pops in
  void Button_Close_To_Splash();
  void Button_EnterMainFromSplash();  // the title's Play: the main menu, or the next opening stage
  // "sc_usp_" + the first opening stage without a star; empty once all four have one.
  static std::string GetNextTutorialStage();

  // ---- main menu and shared steps ----
  void enterMain();
  void HideMenus();
  void Set_GunInfo();
  void Button_HideHudPressed();
  void ShowMenuMain();

  // ---- the carousel gun and its stage map ----
  void changeGun();                  // applies currentIndex; after a won stage leads on to the stage map
  void enterGun();                   // opens the stage map of the current gun
  void ShowMenuStages();             // delayed: the stage map pops in
  void SetGunLevelWarning();         // the gun info panel marks the gun as below a stage's recommendation
  void SetGunLevelDanger();          // the same, far below
  void changeIndex(bool increase);   // the carousel's arrows: the next or previous gun
  void ForceGunIndex(int indexNum);  // makes a gun current and glides to it
  void ShowGunList();                // the gun list screen, its cards refreshed
  void CloseGunList();               // hides the gun list
  void ChangeGunFromGunList(int gunnum);  // a card of the gun list makes its gun current
  void guiShake(float strength);          // jiggles the main menu about its resting place
  void PreviewGunLevelUp();               // the gun info panel previews the next gun level
  void PreviewVariantLevelUp(int level);  // the gun info panel previews a variant's star

  // ---- buying a gun, and the menu events ----
  void Button_BuyGunWithGold();         // the carousel's buy button
  void ShowPrompt_ConfirmGunGold();     // the gold purchase prompt pops in
  void Button_Prompt_ConfirmGunGold();  // pays and unlocks, saved as one
  void Button_ClosePrompt_ConfirmGunGold();
  void UnlockGun();                      // the current gun becomes owned, with its effect
  void PlayUnlockGunEffectOnly();        // rumble, burst, celebration and camera shake
  void unlockGunComplete();              // the shake's end
  void SetUspLockedAfterTutorial();      // the tutorial's usp purchase lesson
  void HandleMenuEvents();               // shows pending events one at a time
  void GetMenuRewards();                 // whether an operation reward waits
  engine::Routine CheckForMenuEvents();  // one event, or waits while one is on screen
  void DeactivateMenuEvent();            // an event's screen closed
  void SectorMasteredEvent(int sectorNumber, std::string gunName, int goldReward);
  void HideKeycard();                 // delayed: the won card leaves its stand before the drop
  void NewKeycardUnlockedFromBoss();  // delayed: glide to the gun that won a keycard
  void UnlockKeycard();               // the keycard drop, with its effect
  void unlockKeycardComplete();       // the keycard shake's end

  // ---- camera moves ----
  void setCameraPosition();   // the main menu: glide to the gun's pose, then drift
  void setCameraPositionB();  // the stage map and mode chooser
  void setCameraPositionSplash();
  void setCameraPositionEndurance();
  void setCameraPositionChallenge();
  void setCameraPositionArena();
  void setCameraPositionCustomize();
  void setCameraPositionUpgrade();
  void setCameraPositionSkin();
  void setCameraPositionNewGunUnlock(bool isKeycardUnlock);  // glides, then unlocks the card or the gun
  void shakeCamera();                                        // the mode chooser's short shake
  void KillCameraTweens();

  // ---- mode screens ----
  void Button_Enter_Endurance();
  void Button_Enter_Arena();
  void Button_Enter_Challenge();
  void Button_EnterGun();  // the mode chooser
  void enterGauntlet();
  void enterSurvival();  // does nothing

  // ---- other screens ----
  void Button_Enter_Upgrade();
  void ShowMenuUpgrade();  // delayed
  void enterSkins();
  void enterStore();
  void enterIAP();
  void Button_Daily_Rewards();
  void Button_Instagram();
  void Button_Discord();
  void Button_Info();
  void Button_Info_Close();
  void Button_Enter_Operations(bool isCloseTopBarAfter, bool isShowNewOpsNotification);
  void Button_Enter_Operations_Fom_Splash();
  void Button_Enter_Achievements(bool isCloseTopBarAfter);
  void Button_Close_Operations();
  void Button_Close_Achievements();
  void Button_Enter_Settings();
  void Button_Close_Settings();
  void Button_EnterPhotoMode();
  void ShowPhotoMode();  // delayed
  void Button_ClosePhotoMode();
  void Button_PlayOGDummies();
  void Button_PlayNewDummies();
  void PlaySound_Rumble();

  // ---- stage and mode start ----
  void startGame();          // the stage map's play button: starts the selected stage
  void startGameOverride();  // play anyway: skips the gun-level tests
  void Button_Close_PromptGunTooLow();
  engine::Routine LoadGame(std::string stageString);  // hides the map, waits, switches to the stage
  void Button_Play_Endurance();
  void Button_Play_Arena();
  void StartSurvivalMode();
  // "sc_" + gun key + "_" + stage key; a gauntlet stage's scene is "sc_" + stage key.
  static std::string StageSceneName(std::string_view gunKey, std::string_view stageKey);

 private:
  void ShowCarouselGun();          // the back arrow, and Enter or the lock with the price
  void UpgradeScreenFollowsGun();  // the part upgrade screen set up for the current gun
  bool PayForCurrentGun();         // the gold and the ownership, saved as one; false when refused
  void OwnCurrentGun();            // the carousel gun owned, and its first stage opened
  void ShowTopBar();
  void HideTopBar();
  void ShowGunLevelPrompt(engine::Handle<engine::Object> prompt);
  void StartLevel(std::string scene);   // runs the scene switch as a routine of the hub
  Keycards* KeycardsOf(int gun) const;  // the stand of a carousel gun, or null
  // An unlock's rumble, sparks and camera shake, then `done` (at once without a camera).
  void PlayUnlockFlourish(void (menuManager::*done)());
};

}  // namespace game
