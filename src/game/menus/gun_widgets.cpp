// The gun info panels, the gun list and the gun celebrations: displays of the current gun that read the
// gun state and the gun level rules and change nothing but themselves.
#include "game/menus/gun_widgets.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/core/global_var.h"
#include "game/data/gun_prices.h"
#include "game/guns/gun_level.h"
#include "game/menus/menu_manager.h"
#include "game/services/audio_manager.h"

namespace game {

namespace {

using engine::Handle;
using engine::Object;
using engine::Tween;

constexpr float kLitAlpha = 1.0f;
// About 0.05, so an unearned star remains as a faint outline and does not vanish.
constexpr float kDimAlpha = 13.0f / 255.0f;
constexpr const char* kLevelPreview = "UPGRADE TO GUN LVL ";
constexpr float kCelebrationFovFrom = 50.0f;
constexpr float kCelebrationFovTo = 60.0f;
constexpr float kCelebrationFovSeconds = 2.0f;
// The upgrade screen is moved here during a level-up and not switched off, so its object stays
// active.
constexpr engine::Vec3 kOutOfView{-1000.0f, -1000.0f, 0.0f};
constexpr float kCardPressed = 0.9f;
constexpr float kCardPressSeconds = 0.2f;

void SetActive(const Handle<Object>& o, bool active) {
  if (Object* object = o.Get()) object->SetActive(active);
}

void SetText(const Handle<engine::Text>& t, std::string text) {
  if (engine::Text* label = t.Get()) label->text = std::move(text);
}

// Level 1 leaves both stars dim, level 2 lights the second and level 3 lights both. The first star
// needs no handling, as it is lit at any level.
void LightStars(const Handle<engine::Image>& two, const Handle<engine::Image>& three, int variantLevel) {
  if (engine::Image* s = two.Get()) s->color = VariantStarColour(variantLevel >= 2);
  if (engine::Image* s = three.Get()) s->color = VariantStarColour(variantLevel >= 3);
}

// The celebration's field-of-view punch: at once to 50, then out to 60.
void FovPunch(const Handle<engine::Camera>& cam) {
  engine::Camera* camera = cam.Get();
  if (!camera) return;
  camera->fieldOfView = kCelebrationFovFrom;
  // The tween gets no id, so a kill by name, such as the one for camShake in GunUnlock::Unlock,
  // does not end it.
  Tween::FieldOfView(*camera, kCelebrationFovTo, kCelebrationFovSeconds).SetEase(engine::Ease::InSine);
}

}  // namespace

engine::Color VariantStarColour(bool lit) {
  return {1.0f, 199.0f / 255.0f, 1.0f / 255.0f, lit ? kLitAlpha : kDimAlpha};
}

// Levels count from 1 and the sprite names from 0: gun 2 at variant level 3 gives
// "GUI_2/gui_Store_2_2".
std::string StoreLogoName(int gunNum, int variantLevel) {
  return "GUI_2/gui_Store_" + std::to_string(gunNum) + "_" + std::to_string(variantLevel - 1);
}

// ---- GunInfo2 ----

void GunInfo2::OnStart() { Set_GunInfo(); }

// Rebuilds the whole panel from globalVar.gunNum, so the gun number must be set before the call.
// It also clears every preview and warning, so the Preview and Warning methods have to come after
// it.
void GunInfo2::Set_GunInfo() {
  GetObject().SetActive(true);
  const int gun = globalVar.gunNum;
  const int card = globalVar.keycards[size_t(gun)];
  // Card 0 hides all three icons. A value outside 0 to 3 leaves the icons as they were.
  if (card >= 0 && card <= 3) {
    SetActive(keycard_Basic1, card == 1);
    SetActive(keycard_Advanced2, card == 2);
    SetActive(keycard_All3, card == 3);
  }
  for (auto* o : {&gunLevelPreview, &gunLevelWarning, &gunLevelDanger, &star2Preview, &star3Preview})
    SetActive(*o, false);
  const std::string level = std::to_string(GunLevelChecks::GetCurrentGunLevel());
  SetText(txt_gunLevel, level);
  SetText(txt_gunLevel_warning, level);
  SetText(txt_gunLevel_danger, level);
  SetText(txt_gunLevel_preview, kLevelPreview + level);
  SetText(txt_GunName, std::string(GlobalVar::gunNames[size_t(gun)]));
  if (engine::Image* logo = img_GunLogo.Get()) {
    auto own = engine::Resources::TryLoad<engine::Sprite>(
        StoreLogoName(gun, GunLevelChecks::GetCurrentGunVariantLevel()));
    // A gun and variant without a logo of their own get the default sprite.
    logo->sprite = own ? own : img_GunLogoDefault;
  }
  SetGunVariantLevel();
}

void GunInfo2::SetGunVariantLevel() { LightStars(star2, star3, GunLevelChecks::GetCurrentGunVariantLevel()); }

void GunInfo2::PreviewGunLevelUp() {
  SetActive(gunLevelPreview, true);
  SetText(txt_gunLevel_preview, kLevelPreview + std::to_string(GunLevelChecks::GetCurrentGunLevel()));
}

// Marks the star that the coming level would light; other levels show nothing. A preview stays on
// until the next Set_GunInfo.
void GunInfo2::PreviewVariantLevelUp(int level) {
  if (level == 3) SetActive(star3Preview, true);
  if (level == 2) SetActive(star2Preview, true);
}

void GunInfo2::SetGunLevelWarning() {
  SetActive(gunLevelWarning, true);
  SetText(txt_gunLevel_warning, std::to_string(GunLevelChecks::GetCurrentGunLevel()));
}

void GunInfo2::SetGunLevelDanger() {
  SetActive(gunLevelDanger, true);
  SetText(txt_gunLevel_danger, std::to_string(GunLevelChecks::GetCurrentGunLevel()));
}

// ---- GunInfo ----

void GunInfo::OnStart() { Set_GunInfo(); }

void GunInfo::Set_GunInfo() {
  GetObject().SetActive(true);
  SetActive(gunLevelPreview, false);
  const std::string level = std::to_string(GunLevelChecks::GetCurrentGunLevel());
  SetText(txt_gunLevel, level);
  SetText(txt_gunLevel_warning, level);
  // The title sprite is found by the gun's key, so "usp" asks for "GUI_2/gui2_title_usp".
  if (engine::Image* title = img_GunName.Get())
    title->sprite = engine::Resources::TryLoad<engine::Sprite>(
        "GUI_2/gui2_title_" + std::string(GlobalVar::guns[size_t(globalVar.gunNum)]));
}

// Shows progress as text: 12 of 30 stars reads "12 / 30".
void GunInfo::Set_GunMaster(int star, int starTotal) {
  GetObject().SetActive(true);
  SetText(txt_MasterBar, std::to_string(star) + " / " + std::to_string(starTotal));
}

void GunInfo::PreviewGunLevelUp() {
  SetActive(gunLevelPreview, true);
  SetText(txt_gunLevel_preview, std::to_string(GunLevelChecks::GetCurrentGunLevel()));
}

// ---- GunList ----

void GunList::OnCreate() { _temp_GunGoldCostsArray = globalPrice::price_gold_guns; }

void GunList::OnStart() { SetGunList(); }

// Can be called again at any time, as menuManager does each time it opens the list. Every card is
// worked out anew from ownership, gold and price, and the list is then scrolled to the current
// gun.
void GunList::SetGunList() {
  engine::Log("set gun list");
  // Both limits hold, so the loop stays inside the per-card arrays even if the list total is
  // larger.
  for (int g = 0; g < GlobalVar::GunListTotal && g < kGuns; ++g) {
    const size_t i = size_t(g);
    // Undoes the shrink of a press whose animation did not finish.
    if (Object* card = _GunCards[i].Get()) card->GetTransform().SetLocalScale(engine::Vec3(1.0f));
    const bool owned = globalVar.gunsOwned[i] == 1;
    if (owned) {
      SetActive(_locks[i], false);
      SetActive(_progressionIcons[i], true);
      SetActive(_buyButton[i], false);
      LightStars(_star2[i], _star3[i], GunLevelChecks::GetGunVariantLevel(g));
    } else {
      SetActive(_progressionIcons[i], false);
      SetActive(_buyButton[i], true);
    }
    const int price = _temp_GunGoldCostsArray[i];
    SetText(_text_GoldPrices[i], std::to_string(price));
    // The button dims when gold is below the price; with exactly the price it is fully lit. Only
    // the alpha changes here, not whether the button can be pressed.
    if (Object* buy = _buyButton[i].Get())
      if (auto* group = buy->GetComponent<engine::CanvasGroup>())
        group->alpha = globalVar.gold < price ? kDimmedBuy : 1.0f;
  }
  SnapTo(globalVar.gunNum);
}

// Scrolls sideways so that the chosen item's anchored point is in the middle of the view; the
// height is kept. An index outside the cards is ignored.
void GunList::SnapTo(int itemNum) {
  engine::UiRect* content = contentPanel.Get();
  engine::ScrollView* view = scrollRect.Get();
  if (!content || !view || itemNum < 0 || itemNum >= kGuns) return;
  const engine::Vec2 c = content->AnchoredPosition();
  // The first card has a fixed answer, the start of the list, and is not centred.
  if (itemNum == 0) {
    content->SetAnchoredPosition({0.0f, c.y});
    return;
  }
  engine::UiRect* item = itemRectTransforms[size_t(itemNum)].Get();
  if (!item) return;
  // The item's place in the content, measured from the content's own origin, in canvas units.
  const engine::Vec2 p = item->AnchoredPosition() + c;
  const float halfView = view->GetObject().GetComponent<engine::UiRect>()->Size().x * 0.5f;
  // With the content at 0, an item at 600 and a view 800 wide, this gives 0 - 600 + 400 = -200.
  // Called again from -200, p.x is 400 and the result is -200 once more, so repeated calls do not
  // drift.
  content->SetAnchoredPosition({c.x - p.x + halfView, c.y});
}

void GunList::Button_GunSelect(int gunNum) {
  if (gunNum < 0 || gunNum >= kGuns) {
    engine::LogError("Button_GunSelect({}): the gun list holds guns 0 to {}", gunNum, kGuns - 1);
    return;
  }
  if (AudioManager* board = _audioManager.Get()) board->Play_sfx_blackhawk_hammer();
  engine::Log("Button_GunSelect Button_GunSelect Button_GunSelect BUTTON SELECTED");
  // The gun is current from the press on; the menu follows when the card's animation has ended.
  globalVar.gunNum = gunNum;
  Object* card = _GunCards[size_t(gunNum)].Get();
  if (!card) return;
  // The card shrinks at once and grows back over 0.2 seconds; the depth scale stays 1.
  card->GetTransform().SetLocalScale({kCardPressed, kCardPressed, 1.0f});
  // Copied into a local so that the callback holds the hub's handle itself and need not reach
  // through this list.
  Handle<menuManager> hub = _menuManager;
  Tween::Scale(card->GetTransform(), 1.0f, kCardPressSeconds)
      .SetEase(engine::Ease::InCirc)
      .SetOwner(*this)
      .OnComplete([hub, gunNum] {
        if (menuManager* m = hub.Get()) m->ChangeGunFromGunList(gunNum);
      });
}

// ---- GunLevelUp and GunUnlock ----

void GunLevelUp::OnStart() {
  GetObject().SetActive(false);
  // The screen's home is noted once at the start, before LevelUp can move it away; LevelUpComplete
  // puts it back there.
  if (Object* screen = MenuUpgrade.Get()) posMenuUpgrade = screen->GetTransform().Position();
}

// Shows the celebration in place of the upgrade screen. It does not schedule its own end:
// LevelUpComplete must be called to hide it and bring the screen back.
void GunLevelUp::LevelUp() {
  GetObject().SetActive(true);
  if (Object* screen = MenuUpgrade.Get()) screen->GetTransform().SetPosition(kOutOfView);
  FovPunch(cam);
  if (engine::Animator* a = anim.Get()) a->Play("gunLevelUp", 0, 0.0f);
}

void GunLevelUp::LevelUpComplete() {
  GetObject().SetActive(false);
  if (Object* screen = MenuUpgrade.Get()) screen->GetTransform().SetPosition(posMenuUpgrade);
}

void GunUnlock::OnStart() {
  if (engine::Camera* camera = cam.Get()) posCam = camera->GetTransform().Position();
  GetObject().SetActive(false);
}

// Unlike GunLevelUp, this celebration ends by itself, through the delayed AnimComplete. The object
// is switched on first, as OnStart left it inactive.
void GunUnlock::Unlock() {
  GetObject().SetActive(true);
  SetActive(MenuMain, false);
  FovPunch(cam);
  // Stops a running tween with this id, such as the customisation screen's punch, which would
  // write the same field of view as FovPunch.
  Tween::Kill("camShake");
  if (engine::Animator* a = anim.Get()) a->Play("gunLevelUp", 0, 0.0f);
  Invoke<&GunUnlock::AnimComplete>("AnimComplete", kCompleteAfter);
}

void GunUnlock::AnimComplete() { GetObject().SetActive(false); }

// ---- gun showcase ----

namespace {

// The showcase's steps in turn; each names the one after it.
using ShowStep = void (gunCreator::*)();
// Entry 0 holds the step for gun 1, and so on. The table is constexpr because ShowGun passes its
// entries to Invoke as template arguments.
constexpr std::array<ShowStep, gunCreator::kGuns> kShowSteps = {
    &gunCreator::showGun1, &gunCreator::showGun2, &gunCreator::showGun3,
    &gunCreator::showGun4, &gunCreator::showGun5, &gunCreator::showGun6,
    &gunCreator::showGun7, &gunCreator::showGun8, &gunCreator::showGun9};

}  // namespace

void gunCreator::OnStart() {
  if (engine::Camera* camera = cam.Get()) camFov = camera->fieldOfView;
  // Starts the loop; from here each step schedules the next.
  showGun1();
}

template <int N>
void gunCreator::ShowGun() {
  // Everything is hidden first, so one gun at most is on show whatever came before.
  HideGuns();
  SetActive(guns[size_t(N - 1)], true);
  // Steps run from 1 to 9 and wrap round: 8 % 9 + 1 is 9, and 9 % 9 + 1 is 1, so the showcase
  // repeats without end.
  constexpr int next = N % kGuns + 1;
  // The name matches the method to be called, so step 1 schedules "showGun2" after Delay.
  Invoke<kShowSteps[size_t(next - 1)]>("showGun" + std::to_string(next), Delay);
}

void gunCreator::showGun1() { ShowGun<1>(); }
void gunCreator::showGun2() { ShowGun<2>(); }
void gunCreator::showGun3() { ShowGun<3>(); }
void gunCreator::showGun4() { ShowGun<4>(); }
void gunCreator::showGun5() { ShowGun<5>(); }
void gunCreator::showGun6() { ShowGun<6>(); }
void gunCreator::showGun7() { ShowGun<7>(); }
void gunCreator::showGun8() { ShowGun<8>(); }
void gunCreator::showGun9() { ShowGun<9>(); }

void gunCreator::HideGuns() {
  for (const Handle<Object>& gun : guns) SetActive(gun, false);
}

void gunCreator::BumpCam() {}

}  // namespace game
