/*
 * Runs the usp customisation screen, moving between a list of categories and a close view of one
 * category's items. A category button goes through Open, which stores the category name and shows
 * as many item slots as its list is long, then ChangeCategory sets the title and sends the camera
 * to its spot. A chosen item goes through ChangePart, which uses the stored name to pick a method
 * that ends in Dress. OnStart must run first, because it records the camera's resting field of
 * view and finds the audio source.
 */
#include "game/menus/customize_usp.h"

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "game/guns/gun_models.h"

namespace game {

namespace {

using engine::Object;
using engine::Tween;

void SetActive(const engine::Handle<Object>& o, bool active) {
  if (Object* object = o.Get()) object->SetActive(active);
}

// Each category's title and camera spot.
struct CategoryRow {
  const char* name;
  const char* title;
  // Index into cameraPositions; MoveCamera does not check it, so it must stay below kSpots.
  int spot;
};
constexpr CategoryRow kCategories[] = {
    {"skin1", "SKIN 1", 0},  {"skin2", "SKIN 2", 0},    {"skin3", "SKIN 3", 0}, {"sight", "SIGHT", 1},
    {"barrel", "BARREL", 2}, {"trigger", "TRIGGER", 3}, {"light", "LIGHT", 4}};

}  // namespace

void customize_usp::OnStart() {
  SetActive(Category, true);
  SetActive(Item, false);
  // Recorded before the first punch below, which would otherwise be read back as the resting
  // value.
  if (engine::Camera* camera = cam.Get()) camFov = camera->fieldOfView;
  source_ = GetObject().GetComponent<engine::AudioSource>();
  ChangeAttachments();
}

void customize_usp::ChangeAttachments() {
  engine::Camera* camera = cam.Get();
  if (!camera) return;
  // With a resting view of 60 the punch jumps to 55 and eases back. The target is camFov and not
  // the current value, so a punch that interrupts another still ends at rest.
  camera->fieldOfView = camFov - kPunchFov;
  Tween::Kill("camShake");
  Tween::FieldOfView(*camera, camFov, kPunchSeconds).SetEase(engine::Ease::OutBack).SetId("camShake");
}

void customize_usp::Skin1() { Open("skin1", lock_Skin1, true); }
void customize_usp::Skin2() { Open("skin2", lock_Skin2, true); }
void customize_usp::Skin3() { Open("skin3", lock_Skin3, true); }
void customize_usp::Sight() { Open("sight", lock_Sight, false); }
void customize_usp::Barrel() { Open("barrel", lock_Barrel, false); }
void customize_usp::Trigger() { Open("trigger", lock_Trigger, false); }
void customize_usp::Light() { Open("light", lock_Light, false); }

void customize_usp::Open(const char* name, const std::vector<int>& items, bool punch) {
  category = name;
  // Runs over every slot, not just the items, so slots left from a longer category are hidden:
  // sight has 8 entries, so 0 to 7 show and 8 to 10 go dark.
  for (size_t i = 0; i < size_t(kItemButtons); ++i) {
    const bool shown = i < items.size();
    if (i < itemButtons.size()) SetActive(itemButtons[i], shown);
    if (i < itemLocks.size()) SetActive(itemLocks[i], shown);
  }
  if (punch) ChangeAttachments();
  ChangeCategory();
}

void customize_usp::ChangeCategory() {
  SetActive(Category, false);
  SetActive(Item, true);
  for (const CategoryRow& row : kCategories) {
    if (category != row.name) continue;
    if (engine::Text* title = txt_Title.Get()) title->text = row.title;
    MoveCamera(row.spot);
  }
}

void customize_usp::MoveCamera(int spot) {
  // Both old moves end first, so two tweens never pull the camera to different spots.
  Tween::Kill("cameraMove");
  Tween::Kill("cameraRotate");
  engine::Camera* camera = cam.Get();
  Object* to = cameraPositions[size_t(spot)].Get();
  if (!camera || !to) {
    engine::LogError("customize_usp has no camera or no spot {}: set cam and cameraPositions", spot);
    return;
  }
  engine::Transform& t = camera->GetTransform();
  Tween::Move(t, to->GetTransform().Position(), kMoveSeconds)
      .SetEase(engine::Ease::OutFlash)
      .SetId("cameraMove");
  Tween::Rotate(t, to->GetTransform().EulerAngles(), kMoveSeconds)
      .SetEase(engine::Ease::OutFlash)
      .SetId("cameraRotate");
}

void customize_usp::CategoryMenu() {
  MoveCamera(0);
  SetActive(Category, true);
  SetActive(Item, false);
}

// The names are exclusive, so one branch runs at most; before a category has been opened the
// string is empty and nothing happens.
void customize_usp::ChangePart(int num) {
  if (category == "skin1") ChangeSkin1(num);
  if (category == "skin2") ChangeSkin2(num);
  if (category == "skin3") ChangeSkin3(num);
  if (category == "sight") ChangeSight(num);
  if (category == "barrel") ChangeBarrel(num);
  if (category == "trigger") ChangeTrigger(num);
  if (category == "light") ChangeLight(num);
}

void customize_usp::ChangeSkin1(int) { Dress(sfx_spray); }
void customize_usp::ChangeSkin2(int) { Dress(sfx_spray); }
void customize_usp::ChangeSkin3(int) { Dress(sfx_spray); }
void customize_usp::ChangeSight(int) { Dress(sfx_screw); }
void customize_usp::ChangeBarrel(int) { Dress(sfx_screw); }
void customize_usp::ChangeTrigger(int) { Dress(sfx_screw); }
void customize_usp::ChangeLight(int) { Dress(sfx_screw); }

void customize_usp::Dress(const std::shared_ptr<engine::AudioClip>& clip) {
  if (engine::AudioSource* source = source_.Get(); source && clip) source->PlayOneShot(clip);
  ChangeAttachments();
  if (GunModel* model = gun.Get()) model->ChangeAttachments();
}

}  // namespace game
