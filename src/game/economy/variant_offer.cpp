// The post-fail variant offer: the stage gun wears the next variant while the player chooses, and the
// fail menus follow either way.
#include "game/economy/variant_offer.h"

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "game/core/global_var.h"
#include "game/economy/message_center.h"
#include "game/economy/top_bar.h"
#include "game/economy/variant_store.h"
#include "game/guns/gun.h"
#include "game/guns/gun_models.h"
#include "game/guns/gun_spawner.h"
#include "game/stage/scene_manager.h"

namespace game {

namespace {

// Returns a reference, so assigning through it changes the unsaved level while partUpgradeLevels
// keeps the saved one. The index is not checked here: callers must first rule out negative numbers
// and those from kPerGun30 up, since -1 cast to size_t becomes a huge index.
int& WorkingVariant(int gun) {
  return globalVar.partUpgradeLevelsUnsaved.At(PartUpgradeTypes::VARIANT)[size_t(gun)];
}

// The offer's index in kOffers, or -1.
int OfferIndex(int gun, int working) {
  // The position found here also picks the panel in items and the sound in itemClips, so those two
  // arrays must stay in the order of kOffers.
  for (size_t i = 0; i < MenuVariantPrompt::kOffers.size(); ++i)
    if (MenuVariantPrompt::kOffers[i].gun == gun && MenuVariantPrompt::kOffers[i].working == working)
      return int(i);
  return -1;
}

}  // namespace

// Each row sells exactly the level above its working level, which declining relies on when it
// steps back by one. A pair that is absent means no offer: gun 6 at working level 1 finds no row,
// although the store sells it a second variant.
const std::array<VariantOfferRow, MenuVariantPrompt::kItems> MenuVariantPrompt::kOffers = {{
    {0, 0, 1, "usp_jackal", false},
    {0, 1, 2, "usp_thunder", false},
    {1, 0, 1, "m590_rocker", false},
    {1, 1, 2, "m590_viking", true},
    {2, 0, 1, "micro_viper", false},
    {2, 1, 2, "micro_hellfire", true},
    {6, 0, 1, "cx9_amazon", false},
    {8, 0, 1, "mp5_badger", false},
    {8, 1, 2, "mp5_madness", true},
}};

const VariantOfferRow* MenuVariantPrompt::FindOffer(int gun, int working) {
  const int i = OfferIndex(gun, working);
  return i >= 0 ? &kOffers[size_t(i)] : nullptr;
}

// Prices come from the store's table, so an offer also needs a matching row in kVariantRows. The
// gold is compared here and again on buying, but not in SetVariantMenu, so the caller has to ask
// this first.
bool MenuVariantPrompt::HasOffer() {
  const int gun = globalVar.gunNum;
  if (gun < 0 || gun >= kPerGun30) return false;
  const VariantOfferRow* offer = FindOffer(gun, WorkingVariant(gun));
  const VariantRow* row = offer ? FindVariant(gun, offer->level) : nullptr;
  return row && globalVar.gold >= row->price;
}

// The handles are filled before SetVariantMenu runs, because an offer with respawn set uses
// gunSpawner at once.
void MenuVariantPrompt::OnCreate() {
  if (TopBar* bar = TopBar::Instance().Get()) bar->Show();
  if (engine::Object* o = engine::FindWithLabel("sceneManager"))
    sceneManager = o->GetComponent<game::sceneManager>();
  if (engine::Object* o = engine::FindWithLabel("GunSpawner")) gunSpawner = o->GetComponent<GunSpawner>();
  if (engine::Object* o = engine::FindWithLabel("stageGun")) gun = o->GetComponent<Gun>();
  SetVariantMenu();
}

void MenuVariantPrompt::OnDisable() { CancelInvoke(); }

void MenuVariantPrompt::FindModel() {
  engine::Object* stageGun = engine::FindWithLabel("stageGun");
  if (GunModel* m = stageGun ? stageGun->GetComponentInChildren<GunModel>(true) : nullptr) model = m;
}

void MenuVariantPrompt::RefreshModel() {
  if (GunModel* m = model.Get()) m->ChangeAttachments();
}

// Without an offer gunNum stays -1, which is what makes both buttons harmless, and the price text
// shows the untouched price_Gold.
void MenuVariantPrompt::SetVariantMenu() {
  const int current = globalVar.gunNum;
  const int i = current >= 0 && current < kPerGun30 ? OfferIndex(current, WorkingVariant(current)) : -1;
  const VariantRow* row = i >= 0 ? FindVariant(current, kOffers[size_t(i)].level) : nullptr;
  if (row) {
    const VariantOfferRow& offer = kOffers[size_t(i)];
    FindModel();
    gunNum = current;
    if (engine::AudioSource* source = audioSrc.Get()) source->PlayOneShot(itemClips[size_t(i)]);
    if (engine::Object* item = items[size_t(i)].Get()) item->SetActive(true);
    // The level is written before the gun is respawned or its model refreshed, since neither call
    // is handed the level.
    WorkingVariant(current) = offer.level;
    variantUpgradeLevel = offer.level;
    price_Gold = row->price;
    if (offer.respawn) {
      if (GunSpawner* spawner = gunSpawner.Get()) {
        spawner->RemoveGun();
        spawner->SpawnNewGun();
      }
      // RemoveGun and SpawnNewGun replace the stage gun, so the handles to the gun and its model
      // are looked up again after this delay.
      Invoke<&MenuVariantPrompt::UpgradeOnAnimation>("UpgradeOnAnimation", kRespawnAnimationDelay);
    }
    RefreshModel();
  }
  if (engine::Text* price = txt_price_gold.Get()) price->text = std::to_string(price_Gold);
}

void MenuVariantPrompt::UpgradeOnAnimation() {
  engine::Object* stageGun = engine::FindWithLabel("stageGun");
  if (Gun* g = stageGun ? stageGun->GetComponent<Gun>() : nullptr) {
    gun = g;
    g->UpgradeOnAnimation();
  }
  FindModel();
}

void MenuVariantPrompt::Button_Buy() {
  // Nothing on offer, or already answered: a press buys, charges and changes nothing.
  if (answered_ || gunNum < 0) return;
  // Too little gold leaves answered_ false, so the player can still decline afterwards. The same
  // holds when there is no top bar.
  if (globalVar.gold < price_Gold) {
    if (MessageCenter* centre = MessageCenter::Instance().Get()) centre->MessageGold();
    return;
  }
  TopBar* bar = TopBar::Instance().Get();
  if (!bar) {
    engine::LogError(
        "MenuVariantPrompt: no top bar to pay through; the boot scene \"sc_root\" must be loaded");
    return;
  }
  answered_ = true;
  {
    // The variant and its gold go into one save.
    TopBar::OneSave save;
    // The working level already holds the offered variant since the preview, so only the saved
    // level has to follow.
    globalVar.partUpgradeLevels.At(PartUpgradeTypes::VARIANT)[size_t(gunNum)] = variantUpgradeLevel;
    bar->AddGold(-price_Gold);
  }
  if (engine::AudioSource* source = audioSrc.Get()) source->PlayOneShot(sfx_rumble);
  // Only the content is hidden. Switching off the panel's own object would run OnDisable, which
  // cancels the delayed call made next.
  if (engine::Object* content = Content.Get()) content->SetActive(false);
  Invoke<&MenuVariantPrompt::DestroyAndShowFail>("DestroyAndShowFail", kBoughtSeconds);
}

void MenuVariantPrompt::Button_NoThanks() {
  if (answered_) return;
  answered_ = true;
  // Only an offer that was made is taken back: the gun returns to the level it had before it.
  if (gunNum >= 0) {
    // Steps back to the level before the preview: 2 becomes 1 and 1 becomes 0. The saved level was
    // never changed, so it needs no repair.
    int& working = WorkingVariant(gunNum);
    if (working == 1 || working == 2) working -= 1;
    variantUpgradeLevel = working;
    RefreshModel();
  }
  if (engine::AudioSource* source = audioSrc.Get()) source->PlayOneShot(sfx_close);
  if (engine::Object* content = Content.Get()) content->SetActive(false);
  Invoke<&MenuVariantPrompt::DestroyAndShowFail>("DestroyAndShowFail", kDeclinedSeconds);
}

void MenuVariantPrompt::DestroyAndShowFail() {
  // The controller is read into a local before the panel is destroyed, so the call that follows
  // uses no member of this component.
  game::sceneManager* controller = sceneManager.Get();
  engine::Destroy(GetObject());
  if (controller) controller->ShowFailMenus();
}

}  // namespace game
