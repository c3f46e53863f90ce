#pragma once
// The small components that show the current gun: the gun info panel, an older plain panel, the gun
// list with a card per carousel gun, the level-up and unlock celebrations and a showcase of guns in
// turn. They read the gun state of globalVar and change only their own display, except the gun list,
// whose cards make their gun current.
#include <array>
#include <cstdint>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Animator;
class Camera;
class Image;
class ScrollView;
class Sprite;
class Text;
class UiRect;
}  // namespace engine

namespace game {

class AudioManager;
class menuManager;

// The colour of a variant star, lit or dim.
engine::Color VariantStarColour(bool lit);
// The store logo's resource name of a gun at a variant level (1-3): "GUI_2/gui_Store_<gun>_<level - 1>".
std::string StoreLogoName(int gunNum, int variantLevel);

// The gun info panel the top bar carries: name, gun level with its preview and warnings, variant stars,
// store logo and keycard badge.
class GunInfo2 : public engine::Component {
 public:
  engine::Handle<engine::Object> gunLevelPreview, gunLevelWarning, gunLevelDanger;
  engine::Handle<engine::Text> txt_GunName, txt_gunLevel, txt_gunLevel_preview, txt_gunLevel_warning,
      txt_gunLevel_danger;
  engine::Handle<engine::Image> img_GunLogo;
  std::shared_ptr<engine::Sprite> img_GunLogoDefault;  // when the gun has no logo of its own
  engine::Handle<engine::Image> star2, star3;
  engine::Handle<engine::Object> star2Preview, star3Preview;
  engine::Handle<engine::Object> keycard_Basic1, keycard_Advanced2, keycard_All3;

  void OnStart() override;
  void Set_GunInfo();                     // the whole panel from the current gun
  void SetGunVariantLevel();              // the two variant stars
  void PreviewGunLevelUp();               // "UPGRADE TO GUN LVL n" while a part is previewed
  void PreviewVariantLevelUp(int level);  // the second or third star's preview
  void SetGunLevelWarning();
  void SetGunLevelDanger();
};

// The older gun info panel: level, its preview and warning, the mastery count and a title picture.
class GunInfo : public engine::Component {
 public:
  engine::Handle<engine::Object> gunLevelPreview;
  engine::Handle<engine::Text> txt_gunLevel, txt_gunLevel_preview, txt_gunLevel_warning, txt_MasterBar;
  engine::Handle<engine::Image> img_GunName;

  void OnStart() override;
  void Set_GunInfo();
  void Set_GunMaster(int star, int starTotal);
  void PreviewGunLevelUp();
};

// The gun list: one card per carousel gun with its lock, progress icon, stars, price and buy button.
class GunList : public engine::Component {
 public:
  static constexpr int kGuns = 7;
  static constexpr float kDimmedBuy = 0.2f;  // the buy button's alpha while the gold is short
  using Cards = std::array<engine::Handle<engine::Object>, kGuns>;
  engine::Handle<menuManager> _menuManager;
  engine::Handle<AudioManager> _audioManager;
  // NOLINTNEXTLINE(bugprone-reserved-identifier): the scene's established name
  Cards _GunCards, _locks, _progressionIcons, _buyButton;
  std::array<engine::Handle<engine::Image>, kGuns> _star2, _star3;
  std::array<engine::Handle<engine::Text>, kGuns> _text_GoldPrices;
  engine::Handle<engine::ScrollView> scrollRect;
  engine::Handle<engine::UiRect> contentPanel;
  std::array<engine::Handle<engine::UiRect>, kGuns> itemRectTransforms;
  std::array<int32_t, kGuns> _temp_GunGoldCostsArray{};

  void OnCreate() override;
  void OnStart() override;
  void SetGunList();                  // every card from the gun state, then the current gun in view
  void SnapTo(int itemNum);           // scrolls a card to the middle of the screen; gun 0 to the start
  void Button_GunSelect(int gunNum);  // a card: the gun becomes current, the menu follows its press
};

// The level-up celebration of the upgrade screen.
class GunLevelUp : public engine::Component {
 public:
  engine::Handle<engine::Camera> cam;
  engine::Handle<engine::Object> MenuUpgrade;
  engine::Handle<engine::Text> txt_gunLevel;
  engine::Handle<engine::Animator> anim;
  engine::Vec3 posMenuUpgrade{0.0f};

  void OnStart() override;
  void LevelUp();
  void LevelUpComplete();
};

// The unlock celebration of a new gun.
class GunUnlock : public engine::Component {
 public:
  static constexpr float kCompleteAfter = 2.5f;
  engine::Handle<engine::Camera> cam;
  engine::Handle<engine::Object> MenuMain;
  engine::Handle<engine::Animator> anim;
  engine::Vec3 posCam{0.0f};

  void OnStart() override;
  void Unlock();
  void AnimComplete();  // delayed: the celebration leaves
};

// A showcase of nine guns shown one at a time, each for `Delay` seconds, in an endless cycle.
class gunCreator : public engine::Component {
 public:
  static constexpr int kGuns = 9;
  engine::Handle<engine::Camera> cam;
  float camFov = 60.0f;  // the camera's field of view when the showcase starts
  std::array<engine::Handle<engine::Object>, kGuns> guns;  // gun1 to gun9
  float Delay = 1.1f;                                      // seconds each gun is shown

  void OnStart() override;
  // Each shows its gun alone and calls the next by name after `Delay` ("showGun1" after the ninth).
  void showGun1();
  void showGun2();
  void showGun3();
  void showGun4();
  void showGun5();
  void showGun6();
  void showGun7();
  void showGun8();
  void showGun9();
  void HideGuns();
  void BumpCam();  // a camera bump the showcase leaves out

 private:
  template <int N>
  void ShowGun();
};

}  // namespace game
