// The skins screen: the overview of the four worn skins, the grid of one kind, the roulette that draws a
// new skin and the random tint.
#include "game/menus/menu_skins.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/economy/global_operation_manager.h"
#include "game/economy/message_center.h"
#include "game/economy/top_bar.h"
#include "game/guns/gun_models.h"
#include "game/guns/gun_skins.h"
#include "game/menus/menu_manager.h"
#include "game/services/audio_manager.h"

namespace game {

namespace {

using engine::Handle;
using engine::Object;
using engine::Tween;

// DrawBoxes paints black on every box but one. White marks the worn skin, while the roulette
// passes its own blue for the box it is passing.
constexpr engine::Color kBoxNormal{0.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color kBoxSelected{1.0f, 1.0f, 1.0f, 1.0f};
// Every tween of the screen, stopped when the grid or the screen closes.
constexpr std::array<const char*, 9> kTweens = {"cameraShake",      "cameraMove",      "cameraRotate",
                                                "menu_SkinsSkrink", "menu_GridShrink", "camFovLong",
                                                "camFov",           "LightFade",       "AudioPitch"};

void SetActive(const Handle<Object>& o, bool active) {
  if (Object* object = o.Get()) object->SetActive(active);
}

// The earlier tween with this id is stopped first, or two would set the scale at once. The small
// scale is set before the object is shown, so it never appears at full size and then shrinks. The
// id must also be listed in kTweens for KillTweens to stop it.
void PopIn(const Handle<Object>& o, const char* id) {
  Tween::Kill(id);
  Object* object = o.Get();
  if (!object) return;
  object->GetTransform().SetLocalScale(engine::Vec3(MenuSkins::kPopScale));
  object->SetActive(true);
  Tween::Scale(object->GetTransform(), 1.0f, MenuSkins::kPopSeconds).SetEase(engine::Ease::OutCirc).SetId(id);
}

// The gun's name serves both as the key of its skin states and as part of its material names.
// gunNum is used unchecked, so it must be a valid index into globalVar.guns.
std::string GunKey() { return std::string(globalVar.guns[size_t(globalVar.gunNum)]); }

// Where one value of the skins is kept for each kind: per gun for the gun's two halves, one value for the
// gloves and one for the clothes.
template <typename T>
struct KindFields {
  // Pointers to members: they say where in globalVar a value lives, and KindValue turns them into
  // a reference. The two gun halves are arrays with one entry per gun.
  std::array<T, kPerGun20> GlobalVar::*upper;
  std::array<T, kPerGun20> GlobalVar::*lower;
  T GlobalVar::*gloves;
  T GlobalVar::*clothes;
};

constexpr KindFields<int32_t> kSelectedIndexes{&GlobalVar::skinUpperIndexes, &GlobalVar::skinLowerIndexes,
                                               &GlobalVar::skinGlovesIndex, &GlobalVar::skinClothesIndex};
constexpr KindFields<bool> kTintFlags{&GlobalVar::isSkinUpperColor, &GlobalVar::isSkinLowerColor,
                                      &GlobalVar::isSkinGlovesColor, &GlobalVar::isSkinClothesColor};
constexpr KindFields<int32_t> kTintIndexes{&GlobalVar::skinUpperColorIndex, &GlobalVar::skinLowerColorIndex,
                                           &GlobalVar::skinGlovesColorIndex,
                                           &GlobalVar::skinClothesColorIndex};

// The value of a kind for the current gun.
template <typename T>
T& KindValue(const KindFields<T>& fields, MenuSkins::Kind kind) {
  // Only the two gun halves use this index, so gunNum must lie below kPerGun20 for them; gloves
  // and clothes are the same whichever gun is held.
  const size_t gun = size_t(globalVar.gunNum);
  switch (kind) {
    case MenuSkins::Kind::Upper:
      return (globalVar.*fields.upper)[gun];
    case MenuSkins::Kind::Lower:
      return (globalVar.*fields.lower)[gun];
    case MenuSkins::Kind::Gloves:
      return globalVar.*fields.gloves;
    // Clothes leaves the switch and is returned after it, so the function ends in a return for
    // every value of kind.
    case MenuSkins::Kind::Clothes:
      break;
  }
  return globalVar.*fields.clothes;
}

}  // namespace

// ---- state ----

std::array<SkinStateType, kSkinSlots>* MenuSkins::States(Kind kind) {
  // The pointer leads into globalVar itself, so a write through it changes the player's stored
  // states. It can be null, and callers test it, except GetNewSkin, which relies on
  // Button_Buy_NewSkin having done so.
  switch (kind) {
    case Kind::Upper:
      return globalVar.skinsUpper.Find(GunKey());
    case Kind::Lower:
      return globalVar.skinsLower.Find(GunKey());
    case Kind::Gloves:
      return globalVar.skinsUniform.Find(std::string("gloves"));
    case Kind::Clothes:
      return globalVar.skinsUniform.Find(std::string("clothes"));
  }
  return nullptr;
}

// Returns a reference into globalVar: assigning to it changes the stored selection, which is how
// the grid and the roulette set it.
int& MenuSkins::SelectedIndex(Kind kind) { return KindValue(kSelectedIndexes, kind); }

bool& MenuSkins::TintFlag(Kind kind) { return KindValue(kTintFlags, kind); }

int& MenuSkins::TintIndex(Kind kind) { return KindValue(kTintIndexes, kind); }

// Slot 3 of the gloves loads "Skins/gloves_skin3". Both halves of a gun share one set of
// materials, so the same index gives the same look on the upper and the lower. Callers test the
// result before they read its colour.
std::shared_ptr<engine::Material> MenuSkins::SkinMaterial(Kind kind, int index) {
  std::string name;
  switch (kind) {
    case Kind::Upper:
    case Kind::Lower:
      name = "Skins/" + GunKey() + "_skin" + std::to_string(index);
      break;
    case Kind::Gloves:
      name = "Skins/gloves_skin" + std::to_string(index);
      break;
    case Kind::Clothes:
      name = "Skins/clothes_skin" + std::to_string(index);
      break;
  }
  return engine::Resources::Load<engine::Material>(name);
}

// isGunSkin decides which of the other two flags counts. The unused one keeps its value from an
// earlier visit and must not be read alone.
MenuSkins::Kind MenuSkins::CurrentKind() const {
  if (isGunSkin) return isUpper ? Kind::Upper : Kind::Lower;
  return isGloves ? Kind::Gloves : Kind::Clothes;
}

// ---- the screen ----

void MenuSkins::OnStart() {
  // The resting field of view and light are read once, before any tween changes them. Later zooms
  // aim at camFov plus an offset; reading the live value instead would add each zoom to the last.
  if (engine::Camera* camera = cam.Get()) camFov = camera->fieldOfView;
  if (engine::Light* light = Light.Get()) intensityNormal = light->intensity;
  SetActive(menu_Skins, true);
  SetActive(menu_Grid, false);
  isCurrentlyOnGridView = false;
}

void MenuSkins::OnDisable() { CancelInvoke(); }

void MenuSkins::DrawOverview() {
  const std::pair<Handle<engine::Image>*, Kind> images[] = {{&img_skin_upper, Kind::Upper},
                                                            {&img_skin_lower, Kind::Lower},
                                                            {&img_skin_gloves, Kind::Gloves},
                                                            {&img_skin_clothes, Kind::Clothes}};
  // A picture whose image or material is missing keeps the colour it had.
  for (auto [image, kind] : images)
    if (engine::Image* i = image->Get())
      if (auto m = SkinMaterial(kind, SelectedIndex(kind))) i->color = m->color;
}

void MenuSkins::SetMenuSkins() {
  if (game::AudioManager* board = AudioManager.Get()) board->Play_sfx_ui_spray();
  Tween::Kill("menu_SkinsSkrink");
  // All four are cleared first, so a mark goes out once the shards behind it are spent.
  for (auto* mark : {&NewBlink_Upper, &NewBlink_Lower, &NewBlink_Gloves, &NewBlink_Clothes})
    SetActive(*mark, false);
  // With 3 or 4 shards the two gun halves blink, and from 5 on all four kinds do.
  if (globalVar.shards > 2) {
    SetActive(NewBlink_Upper, true);
    SetActive(NewBlink_Lower, true);
  }
  if (globalVar.shards > 4) {
    SetActive(NewBlink_Gloves, true);
    SetActive(NewBlink_Clothes, true);
  }
  DrawOverview();
  SetActive(menu_Grid, false);
  PopIn(menu_Skins, "menu_SkinsSkrink");
  // One gun has no lower skin, so its button is hidden while that gun is held.
  SetActive(Button_LowerSkin, globalVar.gunNum != kNoLowerSkinGun);
  setCameraPosition();
}

void MenuSkins::setCameraPosition() {
  engine::Camera* camera = cam.Get();
  if (!camera) return;
  // The close view of a gun half is used only in the grid of that half. The overview and the grids
  // of gloves and clothes share camPos_Skin.
  const auto& points =
      isCurrentlyOnGridView && isGunSkin ? (isUpper ? camPos_Upper : camPos_Lower) : camPos_Skin;
  const size_t gun = size_t(globalVar.gunNum);
  // A gun without a camera point leaves the camera where it is. A negative gunNum becomes a huge
  // size_t and fails the same test.
  Object* point = gun < points.size() ? points[gun].Get() : nullptr;
  if (!point) return;
  engine::Transform& t = camera->GetTransform();
  // A move still running from the previous page would pull against the new one, so it is stopped
  // by id; the rotation is handled the same way.
  Tween::Kill("cameraMove");
  Tween::Move(t, point->GetTransform().Position(), kCameraSeconds)
      .SetEase(engine::Ease::OutCubic)
      .SetId("cameraMove");
  Tween::Kill("cameraRotate");
  Tween::Rotate(t, point->GetTransform().EulerAngles(), kCameraSeconds)
      .SetEase(engine::Ease::OutCubic)
      .SetId("cameraRotate");
}

void MenuSkins::HideHands() {
  // Called with a delay after the grid closes. If the player has opened the gloves or clothes in
  // the meantime, the hands are wanted again and must stay.
  if (isShowingHands) return;
  camHandsFovAdd = 0;
  SetActive(Hands, false);
}

void MenuSkins::Button_Upper() {
  // The flags must be set before EnterGrid, which asks CurrentKind what to draw. The three buttons
  // below keep the same order.
  isGunSkin = true;
  isUpper = true;
  EnterGrid();
}

void MenuSkins::Button_Lower() {
  isGunSkin = true;
  isUpper = false;
  EnterGrid();
}

void MenuSkins::Button_Gloves() {
  isGunSkin = false;
  isGloves = true;
  EnterGrid();
}

void MenuSkins::Button_Clothes() {
  isGunSkin = false;
  isGloves = false;
  EnterGrid();
}

void MenuSkins::DrawBoxes(int highlighted, engine::Color highlight) {
  // Every box is repainted, so the old highlight need not be remembered. An index that matches no
  // button leaves them all black.
  for (size_t j = 0; j < img_skin_grid_Button.size(); ++j) {
    Object* button = img_skin_grid_Button[j].Get();
    Object* box = button ? button->FindChild("box") : nullptr;
    if (engine::Image* image = box ? box->GetComponent<engine::Image>() : nullptr)
      image->color = int(j) == highlighted ? highlight : kBoxNormal;
  }
}

// Runs when a kind is opened and again when the roulette ends. That second call brings back the
// buttons that GetNewSkin hid and redraws the grid with the new skin in it.
void MenuSkins::EnterGrid() {
  isCurrentlyOnGridView = true;
  if (game::AudioManager* board = AudioManager.Get()) board->Play_sfx_blackhawk_hammer();
  SetActive(PleaseWait, false);
  const Kind kind = CurrentKind();
  auto* states = States(kind);
  // Stays true when the kind has no states, which hides the buy button as if everything were
  // owned.
  bool allOwned = true;
  if (states)
    for (SkinStateType s : *states) allOwned = allOwned && s != SkinStateType::LOCKED;
  SetActive(Button_Buy, !allOwned);
  SetActive(Button_BuyColor, true);
  SetActive(Button_CloseGrid, true);
  // Both lists are indexed by the number of the kind, so they must keep the order upper, lower,
  // gloves, clothes.
  static constexpr const char* kTitles[] = {"UPPER", "LOWER", "GLOVES", "CLOTHES"};
  static constexpr const char* kLines[] = {
      "CHANGE THE UPPER PORTION OF YOUR GUN", "CHANGE THE LOWER PORTION OF YOUR GUN",
      "CHANGES THE SKIN ON YOUR GLOVES", "CHANGES THE SKIN ON YOUR CLOTHES"};
  if (isGunSkin)
    setCameraPosition();
  else
    ShowHands();
  if (engine::Text* t = text_grid_Title.Get()) t->text = kTitles[int(kind)];
  if (engine::Text* t = text_grid_Description.Get()) t->text = kLines[int(kind)];

  DrawBoxes(SelectedIndex(kind), kBoxSelected);
  for (size_t j = 0; j < img_skin_grid_Button.size(); ++j) {
    Object* button = img_skin_grid_Button[j].Get();
    Object* skin = button ? button->FindChild("SKIN") : nullptr;
    if (!skin) continue;
    // The worn skin counts as owned too, since anything but LOCKED does. The size test covers a
    // grid with more buttons than there are slots.
    const bool owned = states && j < states->size() && (*states)[j] != SkinStateType::LOCKED;
    skin->SetActive(owned);
    if (owned)
      if (auto* image = skin->GetComponent<engine::Image>())
        if (auto m = SkinMaterial(kind, int(j))) image->color = m->color;
  }
  engine::Log(isGunSkin ? "MENUSKINS --------- A" : "MENUSKINS --------- B");
  SetActive(buttons_Buy, true);
  SetActive(menu_Skins, false);
  PopIn(menu_Grid, "menu_GridShrink");
}

void MenuSkins::ShowHands() {
  // The entry animation plays only if the hands are not out yet, so the redraw at the end of a
  // roulette does not replay it.
  if (!isShowingHands)
    if (engine::Animator* animator = HandsAnimator.Get()) animator->Play("menuhands_show");
  Tween::Kill("camFov");
  // Kept as a field because camZoom and the roulette add it to camFov; without it their zooms
  // would settle at the field of view meant for a gun.
  camHandsFovAdd = int(kHandsFov);
  engine::Camera* camera = cam.Get();
  if (camera)
    Tween::FieldOfView(*camera, camFov + kHandsFov, 0.5f).SetEase(engine::Ease::OutCirc).SetId("camFov");
  if (Object* hands = Hands.Get()) {
    // The hands take the camera's own position and angles before they are shown, so they appear in
    // front of the view wherever the camera stands.
    if (camera) {
      hands->GetTransform().SetPosition(camera->GetTransform().Position());
      hands->GetTransform().SetEulerAngles(camera->GetTransform().EulerAngles());
    }
    hands->SetActive(true);
  }
  isShowingHands = true;
}

void MenuSkins::Button_Skin_Grid(int num) {
  engine::Log("SKIN GRID BUTTON NUM: " + std::to_string(num));
  if (rouletteRunning_) return;  // the roulette's own result is being drawn
  const Kind kind = CurrentKind();
  auto* states = States(kind);
  // Only a skin that is owned and not worn gets through: a locked one cannot be put on, and the
  // worn one needs no change.
  if (!states || num < 0 || num >= int(states->size()) || (*states)[size_t(num)] != SkinStateType::OWNED)
    return;
  if (game::AudioManager* board = AudioManager.Get()) board->Play_sfx_ui_spray();
  int& selected = SelectedIndex(kind);
  // selected refers to the stored index, so the old slot must be released before the index is
  // overwritten below. This keeps a single SELECTED slot per kind. The range test covers a stored
  // index that points at no slot.
  if (selected >= 0 && selected < int(states->size())) (*states)[size_t(selected)] = SkinStateType::OWNED;
  (*states)[size_t(num)] = SkinStateType::SELECTED;
  selected = num;
  // Choosing a skin ends the random tint of this kind.
  TintFlag(kind) = false;
  ChangeSkin();
  DrawBoxes(num, kBoxSelected);
}

// The models are called without an index, so the new selection must be in globalVar before this
// runs.
void MenuSkins::ChangeSkin() {
  if (isGunSkin) camZoom();
  ApplySkins();
}

void MenuSkins::ApplySkins() {
  if (isGunSkin) {
    const int gun = globalVar.gunNum;
    // Guns from kSkinnedGuns on have no model here and are skipped.
    if (gun >= 0 && gun < kSkinnedGuns)
      if (GunModel* model = gunModels[size_t(gun)].Get()) {
        model->ChangeSkinUpper();
        model->ChangeSkinLower();
      }
  } else if (GloveSkins* hands = gloveSkins.Get()) {
    // Gloves and clothes are both handled by this one call.
    hands->ChangeSkin();
  }
}

void MenuSkins::camZoom() {
  engine::Camera* camera = cam.Get();
  if (!camera) return;
  // Both ids drive the same field of view. Left running, the roulette's long zoom would overwrite
  // this one.
  Tween::Kill("camFovLong");
  Tween::Kill("camFov");
  const float a = float(camHandsFovAdd);
  // Jumps wide, then eases back to the resting view. With camFov 60 and no hands it goes from 63
  // to 60; with 5 added for the hands it starts at 60 + 5 + 3 + 5 = 73 and settles at 65.
  camera->fieldOfView = camFov + a + 3.0f + a;
  Tween::FieldOfView(*camera, camFov + a, 1.75f).SetEase(engine::Ease::OutCirc).SetId("camFov");
}

void MenuSkins::Button_Buy_NewSkin() {
  if (rouletteRunning_) return;  // a second tap while the roulette runs pays nothing
  auto* states = States(CurrentKind());
  bool allOwned = true;
  if (states)
    for (SkinStateType s : *states) allOwned = allOwned && s != SkinStateType::LOCKED;
  // GetNewSkin takes a remainder by the number of locked skins and dereferences the states, so
  // this test must come first: it ensures that the states exist and at least one skin is locked.
  if (!states || allOwned) {
    if (MessageCenter* centre = MessageCenter::Instance().Get())
      centre->MessageSimple("You have already unlocked every skin!");
    return;
  }
  // At least 3 shards are needed, whichever kind is open.
  if (globalVar.shards > 2) {
    GetNewSkin();
  } else if (MessageCenter* centre = MessageCenter::Instance().Get()) {
    centre->MessageShards();
  }
}

void MenuSkins::GetNewSkin() {
  // Checked before anything changes, so without a top bar no skin is handed out unpaid.
  TopBar* bar = TopBar::Instance().Get();
  if (!bar) {
    engine::LogError("MenuSkins: no top bar to pay through; the boot scene \"sc_root\" must be loaded");
    return;
  }
  const Kind kind = CurrentKind();
  auto& states = *States(kind);
  globalVar.tut_skin = true;
  for (auto* o : {&tut_skin1, &tut_skin2, &tut_skin3}) SetActive(*o, false);

  // This one number is both the length of the roulette and the draw itself, through the remainder
  // below. With 23 steps and 5 locked skins the draw is entry 23 % 5 = 3, and the last step
  // highlights that same entry.
  newSkinCountTotal = engine::Engine::Get().Rng().Range(kRouletteMin, kRouletteMax);
  // Filled while the drawn skin is still LOCKED, so the list keeps it and the roulette can stop on
  // it.
  SkinsYouDoNotOwnArray.clear();
  for (int j = 0; j < int(states.size()); ++j)
    if (states[size_t(j)] == SkinStateType::LOCKED) SkinsYouDoNotOwnArray.push_back(j);
  TintFlag(kind) = false;
  skinToBeChosen = SkinsYouDoNotOwnArray[size_t(newSkinCountTotal) % SkinsYouDoNotOwnArray.size()];
  {
    // The drawn skin is the player's from the moment the shards are paid: both go into one save, so a
    // stop during the roulette loses neither. The roulette then only shows the draw.
    TopBar::OneSave save;
    bar->AddShards(-kSkinPrice);
    int& selected = SelectedIndex(kind);
    if (selected >= 0 && selected < int(states.size())) states[size_t(selected)] = SkinStateType::OWNED;
    states[size_t(skinToBeChosen)] = SkinStateType::SELECTED;
    selected = skinToBeChosen;
  }
  // From here until NewSkinUnlocked, a second purchase, a tint, a tap on a skin and the closing of
  // the grid are all refused.
  rouletteRunning_ = true;
  if (game::AudioManager* board = AudioManager.Get()) {
    board->Play_sfx_ui_collect_money();
    board->Play_sfx_shards();
  }
  SetActive(PleaseWait, true);
  for (auto* o : {&Button_Buy, &Button_BuyColor, &Button_CloseGrid}) SetActive(*o, false);

  const float a = float(camHandsFovAdd);
  if (engine::Camera* camera = cam.Get()) {
    Tween::Kill("cameraShake");
    Tween::ShakeRotation(camera->GetTransform(), 2.0f, engine::Vec3(1.0f),
                         {.vibrato = 10, .randomness = 0.5f})
        .SetEase(engine::Ease::OutCirc)
        .SetId("cameraShake");
    Tween::Kill("camFov");
    Tween::Kill("camFovLong");
    // The view snaps 3 narrower and then creeps in for up to 7 seconds: with camFov 60 and no
    // hands, from 57 towards 40. camZoom ends it when the roulette stops.
    camera->fieldOfView = camFov - 3.0f + a;
    Tween::FieldOfView(*camera, camFov + a - 20.0f, 7.0f).SetEase(engine::Ease::OutCirc).SetId("camFovLong");
  }
  if (engine::Light* light = Light.Get()) {
    Tween::Kill("LightFade");
    // The lambdas hold a plain pointer to the light, so this tween must not run on after the light
    // is gone. The pitch tween below is built the same way.
    Tween::To<float>([light] { return light->intensity; }, [light](float v) { light->intensity = v; },
                     kDimLight, 5.0f)
        .SetDelay(1.0f)
        .SetEase(engine::Ease::OutCirc)
        .SetId("LightFade")
        .SetOwner(light->GetObject());
  }
  if (engine::AudioSource* source = audioSrc.Get()) {
    Tween::Kill("AudioPitch");
    // The same source plays the roulette's ticks, so they rise in pitch as it goes on;
    // NewSkinUnlocked sets the pitch back to 1.
    Tween::To<float>([source] { return source->pitch; }, [source](float v) { source->pitch = v; }, 2.0f, 6.0f)
        .SetDelay(1.0f)
        .SetId("AudioPitch")
        .SetOwner(source->GetObject());
  }
  if (engine::ParticleSystem* p = particle_shards.Get()) p->Emit(kRouletteParticles);
  newSkinCount = 0;
  Invoke<&MenuSkins::RandomlySelectASkin>("RandomlySelectASkin", kRouletteFirstDelay);
}

// One step of the roulette, which schedules the next one itself. The count runs from 0 up to and
// including newSkinCountTotal, so a total of 23 lights 24 boxes.
void MenuSkins::RandomlySelectASkin() {
  if (engine::AudioSource* source = audioSrc.Get()) source->PlayOneShot(sfx_countdown);
  const size_t n = SkinsYouDoNotOwnArray.size();
  // Guards the remainder below against an empty list.
  if (n == 0) return;
  DrawBoxes(SkinsYouDoNotOwnArray[size_t(newSkinCount) % n], color_SkinsBlue);
  // A tap to skip takes effect at the next step, which may light some other skin. The result does
  // not change, and EnterGrid then highlights the one really drawn.
  if (newSkinCount < newSkinCountTotal && !tapToSkip) {
    ++newSkinCount;
    Invoke<&MenuSkins::RandomlySelectASkin>("RandomlySelectASkin",
                                            engine::Engine::Get().Rng().Range(kStepMin, kStepMax));
    return;
  }
  newSkinCount = 0;  // the draw was fixed (and saved) when it began
  NewSkinUnlocked();
  tapToSkip = false;
}

void MenuSkins::NewSkinUnlocked() {
  rouletteRunning_ = false;
  if (game::AudioManager* board = AudioManager.Get()) board->Play_sfx_ui_rumble_upgrade();
  if (MessageCenter* centre = MessageCenter::Instance().Get()) centre->Juice_NewSkin();
  GlobalOperationManager::IncrementSkinPurchased();
  // The selection was stored when the shards were paid, so this only puts the drawn skin on.
  ChangeSkin();
  EnterGrid();
  if (engine::Light* light = Light.Get()) {
    // The fade is stopped before the light is restored, or its next update would dim the light
    // again. The pitch below follows the same order.
    Tween::Kill("LightFade");
    light->intensity = intensityNormal;
  }
  Tween::Kill("AudioPitch");
  if (engine::AudioSource* source = audioSrc.Get()) source->pitch = 1.0f;
  if (engine::Camera* camera = cam.Get()) {
    Tween::Kill("cameraShake");
    Tween::ShakeRotation(camera->GetTransform(), 2.0f, engine::Vec3(1.0f),
                         {.vibrato = 10, .randomness = 0.5f})
        .SetEase(engine::Ease::OutCirc)
        .SetId("cameraShake");
  }
  // Must come after EnterGrid: for gloves and clothes ShowHands has just started a camFov tween,
  // which this replaces. It is also the only zoom these two kinds get here, since ChangeSkin zooms
  // for guns alone.
  camZoom();
  // The skin itself was saved together with the payment, so a stop before this line does not lose
  // it.
  globalVar.SaveGameAll();
}

void MenuSkins::Button_RandomColor() {
  if (rouletteRunning_) return;
  if (globalVar.shards <= 0) {
    if (MessageCenter* centre = MessageCenter::Instance().Get()) centre->MessageShards();
    return;
  }
  // As with a new skin, nothing is changed until there is a bar to pay through.
  TopBar* bar = TopBar::Instance().Get();
  if (!bar) {
    engine::LogError("MenuSkins: no top bar to pay through; the boot scene \"sc_root\" must be loaded");
    return;
  }
  Tween::Kill("randomColorSize");
  if (Object* button = Button_BuyColor.Get()) {
    button->GetTransform().SetLocalScale(engine::Vec3(0.85f));
    Tween::Scale(button->GetTransform(), 1.0f, 0.3f).SetEase(engine::Ease::InCirc).SetId("randomColorSize");
  }
  bar->AddShards(-kTintPrice);
  if (game::AudioManager* board = AudioManager.Get()) {
    board->Play_sfx_ui_collect_money();
    board->Play_sfx_ui_spray();
  }
  if (engine::ParticleSystem* p = particle_shards.Get()) p->Emit(kTintParticles);
  const Kind kind = CurrentKind();
  const SkinColorManager* colours = SkinColorManager::Instance().Get();
  const int count = colours ? int(colours->SkinColors.size()) : 0;
  // The tint lies over the selected skin and leaves the selection as it is. It lasts until another
  // skin is chosen or drawn for this kind, since both clear the flag.
  TintFlag(kind) = true;
  TintIndex(kind) = engine::Engine::Get().Rng().Range(0, count);
  ApplySkins();  // a tint is worn without the punch of a new skin
}

void MenuSkins::KillTweens() {
  for (const char* id : kTweens) Tween::Kill(id);
}

void MenuSkins::Button_Close_Grid() {
  if (rouletteRunning_) return;  // the grid's close button is hidden while the roulette runs
  DrawOverview();
  // Must run before the camFov tween below is started, because that id is in the list and would be
  // stopped with the rest.
  KillTweens();
  camHandsFovAdd = 0;
  if (engine::Camera* camera = cam.Get())
    Tween::FieldOfView(*camera, camFov, 0.5f).SetEase(engine::Ease::OutCirc).SetId("camFov");
  // Cleared before the delayed HideHands, which does nothing while the flag is set. The delay
  // gives the hiding animation time before the hands are switched off.
  isShowingHands = false;
  if (engine::Animator* animator = HandsAnimator.Get()) animator->Play("menuhands_hide");
  Invoke<&MenuSkins::HideHands>("HideHands", kHideHandsDelay);
  // Set before setCameraPosition, which would otherwise send the camera back to the close view of
  // the gun half.
  isCurrentlyOnGridView = false;
  if (game::AudioManager* board = AudioManager.Get()) board->Play_sfx_ui_close();
  SetActive(menu_Grid, false);
  SetActive(menu_Skins, true);
  setCameraPosition();
}

void MenuSkins::Button_Close_Skins() {
  if (game::AudioManager* board = AudioManager.Get()) board->Play_sfx_ui_close();
  // Stops what is still moving before the hub takes over, so no zoom or shake of this screen runs
  // on into the next.
  KillTweens();
  if (game::menuManager* hub = MenuManager.Get()) hub->Button_Enter_Upgrade();
}

// Only leaves a mark, which RandomlySelectASkin reads at its next step; the draw is already made
// and paid.
void MenuSkins::TapToSkip() { tapToSkip = true; }

}  // namespace game
