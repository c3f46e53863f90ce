#pragma once
// MenuSkins: the menu's skins screen. It dresses the current gun (guns 0-6) and the player's hands with
// four kinds of skin (the gun's upper and lower parts, the gloves, the clothes), twenty of each. A new
// skin costs 3 shards and is drawn by a roulette whose result is fixed, and saved with the payment,
// before it starts; a random tint costs 1 shard; owned skins are chosen freely in the grid.
//
//   skins.SetMenuSkins();      // the hub opens the overview
//   skins.Button_Upper();      // the upper skins' grid
//   skins.Button_Buy_NewSkin();
#include <array>
#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/core/global_var.h"
#include "game/data/enumerations.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class Camera;
class Image;
class Light;
struct Material;
class Object;
class ParticleSystem;
class Text;
}  // namespace engine

namespace game {

class AudioManager;
class GloveSkins;
class GunModel;
class menuManager;

class MenuSkins : public engine::Component {
 public:
  static constexpr int kSkinPrice = 3;     // shards for a new skin
  static constexpr int kTintPrice = 1;     // shards for a random tint
  static constexpr int kRouletteMin = 15;  // the roulette's steps are drawn from 15 to 59
  static constexpr int kRouletteMax = 60;
  static constexpr float kRouletteFirstDelay = 1.0f;
  static constexpr float kStepMin = 0.05f, kStepMax = 0.2f;  // seconds between roulette steps
  static constexpr float kPopScale = 1.1f;
  static constexpr float kPopSeconds = 0.3f;
  static constexpr float kCameraSeconds = 0.3f;
  static constexpr float kHandsFov = 10.0f;
  static constexpr float kHideHandsDelay = 0.4f;
  static constexpr float kDimLight = 0.2f;
  static constexpr int kRouletteParticles = 30;
  static constexpr int kTintParticles = 10;
  static constexpr int kNoLowerSkinGun = 6;  // the cx9 has no lower skin

  // The four kinds of skin.
  enum class Kind { Upper, Lower, Gloves, Clothes };

  // ---- scene fields ----
  engine::Handle<game::AudioManager> AudioManager;
  engine::Handle<game::menuManager> MenuManager;
  engine::Handle<engine::AudioSource> audioSrc;
  std::shared_ptr<engine::AudioClip> sfx_countdown;  // the roulette's tick
  engine::Handle<engine::ParticleSystem> particle_shards;
  engine::Handle<engine::Light> Light;
  float intensityNormal = 1.0f;
  engine::Handle<engine::Object> menu_Skins, menu_Grid;
  engine::Handle<engine::Image> img_skin_upper, img_skin_lower, img_skin_gloves, img_skin_clothes;
  engine::Handle<engine::Object> Button_LowerSkin;
  engine::Handle<engine::Object> NewBlink_Upper, NewBlink_Lower, NewBlink_Gloves, NewBlink_Clothes;
  engine::Handle<engine::Object> tut_skin1, tut_skin2, tut_skin3;
  engine::Handle<engine::Text> text_grid_Title, text_grid_Description;
  // The grid buttons, one per skin index; each has the children "box" and "SKIN" (images).
  std::vector<engine::Handle<engine::Object>> img_skin_grid_Button;
  engine::Handle<engine::Object> buttons_Buy, Button_Buy, Button_BuyColor, Button_CloseGrid, PleaseWait;
  engine::Color color_SkinsBlue = engine::Color::Hex(0x3aa0ff);
  std::array<engine::Handle<GunModel>, kSkinnedGuns> gunModels;  // gun_usp ... gun_cx9
  engine::Handle<GloveSkins> gloveSkins;
  engine::Handle<engine::Object> Hands;
  engine::Handle<engine::Animator> HandsAnimator;
  bool isShowingHands = false;
  engine::Handle<engine::Camera> cam;
  float camFov = 60.0f;
  int camHandsFovAdd = 0;
  std::vector<engine::Handle<engine::Object>> camPos_Skin, camPos_Upper, camPos_Lower;  // by gun number

  // ---- selection and roulette ----
  bool isGunSkin = true, isUpper = true, isGloves = true, isCurrentlyOnGridView = false;
  std::vector<int> SkinsYouDoNotOwnArray;
  int newSkinCount = 0, newSkinCountTotal = 0, skinToBeChosen = 0;
  bool tapToSkip = false;

  void OnStart() override;
  void OnDisable() override;  // cancels the pending delayed calls

  void SetMenuSkins();  // the hub opens the screen
  void HideHands();     // the hands away, unless they are being shown
  void Button_Upper();
  void Button_Lower();
  void Button_Gloves();
  void Button_Clothes();
  void Button_Skin_Grid(int num);  // an owned skin is chosen
  void Button_Buy_NewSkin();       // the roulette, for 3 shards
  void Button_RandomColor();       // a random tint, for 1 shard
  void Button_Close_Grid();
  void Button_Close_Skins();
  void TapToSkip();
  void RandomlySelectASkin();  // one roulette step (delayed)

  // The kind the grid shows.
  Kind CurrentKind() const;
  // The state array of a kind for the current gun, or null (a gun without skins).
  static std::array<SkinStateType, kSkinSlots>* States(Kind kind);
  // The selected skin's index of a kind for the current gun.
  static int& SelectedIndex(Kind kind);
  // The material a skin is drawn with, for the overview and the grid; null when none is loaded.
  static std::shared_ptr<engine::Material> SkinMaterial(Kind kind, int index);
  // True while a roulette runs.
  bool RouletteRunning() const { return rouletteRunning_; }

 private:
  void EnterGrid();
  void ShowHands();
  void setCameraPosition();
  void ChangeSkin();  // the punch of a gun skin, then ApplySkins
  void ApplySkins();  // the current gun model or the hands wear the selected skins and tints
  void camZoom();
  void GetNewSkin();
  void NewSkinUnlocked();
  void DrawOverview();
  void DrawBoxes(int highlighted, engine::Color highlight);
  void KillTweens();
  bool& TintFlag(Kind kind);
  int& TintIndex(Kind kind);
  bool rouletteRunning_ = false;
};

}  // namespace game
