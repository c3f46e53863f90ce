#pragma once
// The menu scene's smaller mode screens: the arena screen with its pages of bosses and its play button,
// the mode chooser with its five pages, the expansion stand of the "Commando" guns and the waves screen.
// The hub opens them (menuManager); each only shows and hides what the scene hands it.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/routine.h"

namespace engine {
class AudioClip;
class AudioSource;
class Camera;
class Object;
}  // namespace engine

namespace game {

class menuManager;

// The arena screen: one page of bosses shown at a time between two arrows.
class MenuArena final : public engine::Component {
 public:
  static constexpr float kShakeSeconds = 0.2f, kShakeStrength = 10.0f, kShakeRandomness = 0.2f;
  static constexpr int kShakeVibrato = 10;
  static constexpr float kPageOffset = 50.0f;  // canvas units a new page slides in from
  static constexpr float kPageSeconds = 0.25f;
  static constexpr float kArrowPopScale = 0.7f, kArrowPopSeconds = 0.5f;
  static constexpr int kArenaGun = 1;  // the gun the arena stage hands the player

  std::vector<engine::Handle<engine::Object>> BossLists;  // the pages
  engine::Handle<engine::Object> nav_Left, nav_Right;     // the arrows
  int BossNum = 0;                                        // the page shown

  void OnStart() override;  // arena mode off, the left arrow hidden
  // The arrows: one page to the right or left, while there is one.
  void ChangeBossList(bool isRight);
  void Button_Play_Arena();  // leaves the menu for the arena's boss stage
  void HideBossLists();
  void Juice_Right(engine::Object& page);
  void Juice_Left(engine::Object& page);

 private:
  void Juice(engine::Object& page, float side, const engine::Handle<engine::Object>& arrow, const char* id);
};

// The mode chooser: five pages, one shown at a time.
class MenuEnter final : public engine::Component {
 public:
  engine::Handle<game::menuManager> menuManager;
  engine::Handle<engine::Object> Menu_Primary, Menu_Survival, Menu_Arena, Menu_Challenge, Menu_Endurance;
  engine::Handle<engine::Object> Button_Back_Endurance;  // hidden until the endurance run was played
  engine::Handle<engine::AudioSource> audioSource;
  std::shared_ptr<engine::AudioClip> sfx_close, sfx_switch;

  void OnStart() override;
  void Button_Enter_Primary();
  void Button_Enter_Survival();
  void Button_Enter_Arena();
  void Button_Enter_Challenge();
  void Button_Enter_Endurance();
  void HideMenus();  // the camera's short shake, then every page hidden
  void Button_Close();

 private:
  void Enter(const engine::Handle<engine::Object>& page);
};

// The expansion screen's switch: the "Commando" page.
class MenuExpansions final : public engine::Component {
 public:
  engine::Handle<engine::Object> menu_Commando;

  void OnStart() override;  // hidden at start
  void SetExpansionPack_Commando();
  void Button_Close();
};

// The expansion stand of the m14, cx9 and mp5.
class ExpansionPackManager final : public engine::Component {
 public:
  static constexpr float kGlideSeconds = 0.25f;
  static constexpr float kDriftDelay = 1.0f, kDriftSeconds = 12.0f;
  static constexpr int kDriftLoops = 999;
  static constexpr int kCloseGun = 5;  // the carousel lands on the m4 when the stand closes

  engine::Handle<game::menuManager> menuManager;
  engine::Handle<engine::Object> menu_Main, menu_Commando;
  engine::Handle<engine::Object> gun_m14, gun_cx9, gun_mp5;  // the three stands
  engine::Handle<engine::Camera> cam;
  engine::Handle<engine::Object> camPos_commandoA, camPos_commandoB;

  void OnStart() override;  // the pack is always on: its stands show
  void SetExpansionPack_Commando();
  void Button_Close_Commando();
  void setCameraPosition_Commando();  // glide to pose A, then drift toward pose B
};

// The waves screen.
class MenuSurvival final : public engine::Component {
 public:
  engine::Handle<game::menuManager> menuManager;

  void OpenSurvival();
  void CloseSurvival();  // back to the title screen
  void SetSurvivalScores() {}
  void SetSurvivalCountdown() {}
  void SetWaveRewards() {}
  void GoButtonPressed() {}
};

}  // namespace game
