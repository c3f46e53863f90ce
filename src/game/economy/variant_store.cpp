// The variant store: the offer of the current gun's next variant, its purchase for gold and the way back.
#include "game/economy/variant_store.h"

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "game/core/global_var.h"
#include "game/data/gun_prices.h"
#include "game/economy/message_center.h"
#include "game/economy/top_bar.h"
#include "game/guns/gun_models.h"
#include "game/menus/menu_manager.h"
#include "game/services/audio_manager.h"

namespace game {

namespace {

using engine::Handle;
using engine::Object;
using engine::Tween;
using P = globalPrice;
using A = AudioManager;

// An empty handle is skipped, so a panel or button that is not set in the scene costs nothing but
// its display.
void SetActive(const Handle<Object>& o, bool active) {
  if (Object* object = o.Get()) object->SetActive(active);
}

// A reference into the unsaved levels: the preview writes through it, and closing the store writes
// the old level back. The caller checks the range of the gun number.
int& WorkingVariant(int gun) {
  return globalVar.partUpgradeLevelsUnsaved.At(PartUpgradeTypes::VARIANT)[size_t(gun)];
}

}  // namespace

// Names and ids must each be unique, because a purchase finds its row by name and closing finds it
// by id, both taking the first match. Levels must be 1 or 2, as Offer turns them into slots 0 and
// 1. A row with drift set needs both camera poses to move between.
const std::array<VariantRow, 18> kVariantRows = {{
    {0, 1, "jackal", "JACKAL", ItemId::USP_JACKAL, P::price_gold_usp_jackal, &A::Play_sfx_store_jackal,
     false},
    {0, 2, "thunder", "THUNDER", ItemId::USP_THUNDER, P::price_gold_usp_thunder, &A::Play_sfx_store_thunder,
     true},
    {1, 1, "rocker", "ROCKER", ItemId::M590_ROCKER, P::price_gold_m590_rocker, &A::Play_sfx_store_rocker,
     true},
    {1, 2, "viking", "VIKING", ItemId::M590_VIKING, P::price_gold_m590_viking, &A::Play_sfx_store_viking,
     true},
    {2, 1, "viper", "VIPER", ItemId::MICRO_VIPER, P::price_gold_micro_viper, &A::Play_sfx_store_viper, false},
    {2, 2, "hellfire", "HELLFIRE", ItemId::MICRO_HELLFIRE, P::price_gold_micro_hellfire,
     &A::Play_sfx_store_hellfire, true},
    {3, 1, "quillane", "QUILLANE", ItemId::HUNTER_QUILLANE, P::price_gold_hunter_quillane,
     &A::Play_sfx_store_quillane, true},
    {3, 2, "rattlesnake", "RATTLESNAKE", ItemId::HUNTER_RATTLESNAKE, P::price_gold_hunter_rattlesnake,
     &A::Play_sfx_store_rattle_snake, true},
    {4, 1, "alpine", "ALPINE", ItemId::GLOCK_ALPINE, P::price_gold_glock_alpine, &A::Play_sfx_store_alpine,
     false},
    {4, 2, "boss", "BOSS", ItemId::GLOCK_BOSS, P::price_gold_glock_boss, &A::Play_sfx_sfx_store_boss, true},
    {5, 1, "warthog", "WARTHOG", ItemId::M4_WARTHOG, P::price_gold_m4_warthog, &A::Play_sfx_store_warthog,
     false},
    {5, 2, "fallenking", "FALLEN KING", ItemId::M4_FALLENKING, P::price_gold_m4_fallenking,
     &A::Play_sfx_store_fallen_king, true},
    {6, 1, "amazon", "AMAZON", ItemId::CX9_AMAZON, P::price_gold_cx9_amazon, &A::Play_sfx_store_amazon,
     false},
    {6, 2, "junglecat", "JUNGLE CAT", ItemId::CX9_JUNGLECAT, P::price_gold_cx9_junglecat,
     &A::Play_sfx_store_jungle_cat, true},
    {7, 1, "reaper", "REAPER", ItemId::M14_REAPER, P::price_gold_m14_reaper, &A::Play_sfx_store_reaper,
     false},
    {7, 2, "pharaoh", "PHARAOH", ItemId::M14_PHARAOH, P::price_gold_m14_pharaoh, &A::Play_sfx_store_pharoah,
     true},
    {8, 1, "badger", "BADGER", ItemId::MP5_BADGER, P::price_gold_mp5_badger, &A::Play_sfx_store_badger,
     false},
    {8, 2, "madness", "MADNESS", ItemId::MP5_MADNESS, P::price_gold_mp5_madness, &A::Play_sfx_store_madness,
     true},
}};

// The pointer leads into the constant table, so it stays valid and must not be freed. Level 0, the
// gun without a variant, has no row and gives null.
const VariantRow* FindVariant(int gun, int level) {
  for (const VariantRow& row : kVariantRows)
    if (row.gun == gun && row.level == level) return &row;
  return nullptr;
}

// The comparison is exact and uses the lower-case key, not the shown title: "fallenking" is found,
// "FALLEN KING" is not.
const VariantRow* FindVariant(std::string_view name) {
  for (const VariantRow& row : kVariantRows)
    if (row.name == name) return &row;
  return nullptr;
}

// Gun 3 at level 0 is offered quillane, at level 1 rattlesnake and at level 2 nothing. A gun
// without rows in the table gets null at every level.
const VariantRow* NextVariant(int gun, int working) {
  // Level 1 leads to the second variant, level 0 to the first; at 2 the gun has every variant.
  if (working == 1) return FindVariant(gun, 2);
  if (working == 0) return FindVariant(gun, 1);
  return nullptr;
}

void MenuStore::OnDisable() { CancelInvoke(); }

void MenuStore::DisableStores() {
  SetActive(Store_boost, false);
  for (const Handle<Object>& store : stores) SetActive(store, false);
}

// All panels are hidden first, so the panel of the gun chosen earlier cannot stay beside the new
// one. A gun number outside the array leaves them all hidden.
void MenuStore::SetStore() {
  DisableStores();
  const int gun = globalVar.gunNum;
  if (gun >= 0 && gun < int(stores.size())) SetActive(stores[size_t(gun)], true);
}

void MenuStore::EnterStore() {
  const int gun = globalVar.gunNum;
  // The range test comes first and guards the array access in WorkingVariant. Offer raises the
  // working level, so entering a second time without closing would move on to the following
  // variant; closing first puts the level back.
  const VariantRow* row = gun >= 0 && gun < kPerGun30 ? NextVariant(gun, WorkingVariant(gun)) : nullptr;
  if (!row) {
    // Every variant owned (or a gun without variants): nothing is offered and no level moves.
    id = ItemId::NONE;
    gunToUpgrade.clear();
    ItemPrice_gold = 0;
    SetActive(Button_Buy, false);
    return;
  }
  Offer(*row);
  SetActive(Button_Buy, true);
}

// Level 2 of gun 3 gives slot 1: items[3][0] is hidden and items[3][1] shown. The name, id and
// price set here form the state that purchase and closing read, so they must change together.
void MenuStore::Offer(const VariantRow& row) {
  const size_t gun = size_t(row.gun), slot = size_t(row.level - 1);
  SetActive(items[gun][1 - slot], false);
  SetActive(items[gun][slot], true);
  if (engine::AudioSource* source = audioSrc.Get()) source->PlayOneShot(sfx_click);
  if (AudioManager* board = audioManager.Get()) (board->*row.sound)();
  // Must come before Dress, which passes only the gun number on and tells the model nothing about
  // the level.
  WorkingVariant(row.gun) = row.level;
  gunToUpgrade = std::string(row.name);
  Dress(row.gun);
  id = row.id;
  ItemPrice_gold = row.price;
  if (engine::Text* price = Text_Price_gold.Get()) price->text = std::to_string(row.price);
  const Poses& poses = camPositions[gun][slot];
  row.drift ? setCameraPositionMover(poses.pose1, poses.pose2) : setCameraPosition(poses.pose1);
}

void MenuStore::Dress(int gun) {
  if (gun >= 0 && gun < int(gunModels.size()))
    if (GunModel* model = gunModels[size_t(gun)].Get()) model->ChangeAttachments();
}

// The view jumps out by kZoomFov and eases back to camFov: with the default 60 it starts at 70 and
// settles at 60 within a quarter of a second. This zoom and the shake play even when there is no
// target, and then the camera stays where it is.
void MenuStore::setCameraPosition(Handle<Object> target) {
  engine::Camera* camera = cam.Get();
  Object* mark = target.Get();
  if (!camera) return;
  engine::Transform& t = camera->GetTransform();
  camera->fieldOfView = camFov + kZoomFov;
  Tween::FieldOfView(*camera, camFov, kMoveSeconds).SetEase(engine::Ease::InOutQuad);
  Tween::ShakeRotation(t, kMoveSeconds, engine::Vec3(0.5f), {.vibrato = 10, .randomness = 0.5f})
      .SetEase(engine::Ease::OutQuad);
  if (!mark) return;
  // A move still running from an earlier offer is stopped first, otherwise two tweens would write
  // the same transform.
  Tween::Kill("cameraMove");
  Tween::Move(t, mark->GetTransform().Position(), kMoveSeconds)
      .SetEase(engine::Ease::OutSine)
      .SetId("cameraMove");
  Tween::Kill("cameraRotate");
  Tween::Rotate(t, mark->GetTransform().EulerAngles(), kMoveSeconds)
      .SetEase(engine::Ease::OutSine)
      .SetId("cameraRotate");
}

// The camera first takes the fixed pose in kMoveSeconds, and the drift waits kDriftDelay, 1 second
// against 0.25, so the two do not overlap. Without a second pose the camera rests at the first.
void MenuStore::setCameraPositionMover(Handle<Object> target1, Handle<Object> target2) {
  setCameraPosition(target1);
  engine::Camera* camera = cam.Get();
  Object* drift = target2.Get();
  if (!camera || !drift) return;
  engine::Transform& t = camera->GetTransform();
  // The drift has ids of its own, so the kills in setCameraPosition do not stop it. Whoever leaves
  // the store has to kill "cameraYoyo" and "cameraYoyo2".
  Tween::Move(t, drift->GetTransform().Position(), kDriftSeconds)
      .SetDelay(kDriftDelay)
      .SetEase(engine::Ease::InOutSine)
      .SetLoops(kDriftLoops, engine::LoopType::Yoyo)
      .SetId("cameraYoyo");
  Tween::Rotate(t, drift->GetTransform().EulerAngles(), kDriftSeconds)
      .SetDelay(kDriftDelay)
      .SetEase(engine::Ease::InOutSine)
      .SetLoops(kDriftLoops, engine::LoopType::Yoyo)
      .SetId("cameraYoyo2");
}

// All checks that can refuse the purchase come before the first change, so a refused press leaves
// the store open with its offer intact.
void MenuStore::Button_PurchaseGold() {
  // Without an offer (every variant owned, or the purchase already made) a press buys and charges nothing.
  if (id == ItemId::NONE || gunToUpgrade.empty()) return;
  if (globalVar.gold < ItemPrice_gold) {
    if (MessageCenter* centre = MessageCenter::Instance().Get()) centre->MessageGold();
    return;
  }
  TopBar* bar = TopBar::Instance().Get();
  if (!bar) {
    engine::LogError("MenuStore: no top bar to pay through; the boot scene \"sc_root\" must be loaded");
    return;
  }
  GetObject().SetActive(false);
  if (engine::Camera* camera = cam.Get()) {
    // With camFov at 60 the view snaps in to 45, then from 0.25 seconds on widens to 65 over 2.5
    // seconds. That ends at 2.75 seconds, just before the return to the main menu at 3.
    Tween::FieldOfView(*camera, camFov - kBuyZoomIn, 0.1f).SetEase(engine::Ease::OutSine);
    Tween::FieldOfView(*camera, camFov + kBuyZoomOut, kBuyZoomOutSeconds)
        .SetDelay(kBuyZoomOutDelay)
        .SetEase(engine::Ease::InSine);
    Tween::ShakeRotation(camera->GetTransform(), 1.0f, engine::Vec3(0.5f),
                         {.vibrato = 10, .randomness = 0.25f})
        .SetEase(engine::Ease::OutQuad);
  }
  if (engine::ParticleSystem* p = particleGold.Get()) p->Emit(kPurchaseParticles);
  if (game::menuManager* hub = menuManager.Get()) hub->PlaySound_Rumble();
  {
    // The variant and its gold go into one save.
    TopBar::OneSave save;
    // This call saves the game itself before the gold is taken, so it belongs inside the scope of
    // the save object together with the payment.
    UpgradeGunOnPurchase();
    bar->AddGold(-ItemPrice_gold);
  }
  // With the id cleared, a later Button_CloseStore matches no row and cannot lower the level just
  // bought.
  id = ItemId::NONE;
  // The store's own object is off now and its delayed calls with it, so the way back waits on the hub;
  // its main menu ends the drift and refreshes the gun info as ResetAfterPurchase does.
  if (game::menuManager* hub = menuManager.Get())
    hub->Invoke<&game::menuManager::enterMain>("ResetAfterPurchase", kReturnSeconds);
}

// Writes the saved and the working level alike, so the preview becomes the owned state and the
// next EnterStore starts from it. Clearing the name at the end blocks a second purchase of the
// same offer.
void MenuStore::UpgradeGunOnPurchase() {
  engine::Log("upgrade gun on purchase called!");
  if (const VariantRow* row = FindVariant(gunToUpgrade)) {
    globalVar.partUpgradeLevels.At(PartUpgradeTypes::VARIANT)[size_t(row->gun)] = row->level;
    WorkingVariant(row->gun) = row->level;
  }
  globalVar.SaveGameAll();
  gunToUpgrade.clear();
}

void MenuStore::ResetAfterPurchase() {
  Tween::Kill("cameraYoyo");
  Tween::Kill("cameraYoyo2");
  if (game::menuManager* hub = menuManager.Get()) {
    hub->Set_GunInfo();
    hub->enterMain();
  }
}

void MenuStore::Button_CloseStore() {
  Tween::Kill("cameraYoyo");
  Tween::Kill("cameraYoyo2");
  if (engine::AudioSource* source = audioSrc.Get()) source->PlayOneShot(sfx_close);
  // The boost item moves no variant level, so there is nothing to put back, and it leads to the
  // main menu instead of the upgrade screen.
  if (id == ItemId::BOOST) {
    SetActive(Store_boost, false);
    if (game::menuManager* hub = menuManager.Get()) hub->enterMain();
    DisableStores();
    return;
  }
  for (const VariantRow& row : kVariantRows) {
    if (row.id != id) continue;
    // Closing on thunder, level 2 of gun 0, sets the working level back to 1, and Dress then
    // refreshes the model. ItemId::NONE matches no row, so without an offer the loop changes
    // nothing.
    WorkingVariant(row.gun) = row.level - 1;  // the level the gun had before the offer
    Dress(row.gun);
    break;
  }
  id = ItemId::NONE;
  gunToUpgrade.clear();
  // With or without an offer, closing leads back to the upgrade screen the store was entered from.
  if (game::menuManager* hub = menuManager.Get()) hub->Button_Enter_Upgrade();
  DisableStores();
}

}  // namespace game
