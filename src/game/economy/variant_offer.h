#pragma once
// MenuVariantPrompt: the panel of a stage's interface that, after a failed stage, offers the current
// gun's next variant for gold. Switched on, it fits the variant to the stage gun at once as a preview and
// shows the price; buying keeps it (saved with its payment), declining puts the gun back; then the fail
// menus follow. A gun with nothing on offer is never shown the panel, and its buttons change nothing.
//
//   if (MenuVariantPrompt::HasOffer()) prompt.SetActive(true);  // the failing stage, before its fail menu
#include <array>
#include <memory>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class AudioClip;
class AudioSource;
class Object;
class Text;
}  // namespace engine

namespace game {

class Gun;
class GunModel;
class GunSpawner;
class sceneManager;

// One item of the post-fail offer.
struct VariantOfferRow {
  int gun;                // gun number
  int working;            // the working VARIANT level it is offered at
  int level;              // the level on sale
  std::string_view item;  // the item panel's and its clip's name: "usp_jackal"
  bool respawn;           // the stage gun is swapped for the variant's own object
};

class MenuVariantPrompt : public engine::Component {
 public:
  static constexpr std::string_view kObjectName = "---VariantPrompt";  // the child the controller finds
  static constexpr float kRespawnAnimationDelay = 0.25f;
  static constexpr float kBoughtSeconds = 2.0f;    // from a purchase to the fail menus
  static constexpr float kDeclinedSeconds = 0.5f;  // from a decline to the fail menus
  static constexpr int kItems = 9;

  // The offers, by gun and working level.
  static const std::array<VariantOfferRow, kItems> kOffers;
  // The offer for `gun` at working level `working`, or null.
  static const VariantOfferRow* FindOffer(int gun, int working);
  // Whether the current gun has an offer, and the player the gold to take it.
  static bool HasOffer();

  // ---- found or set ----
  engine::Handle<game::sceneManager> sceneManager;
  engine::Handle<GunSpawner> gunSpawner;
  engine::Handle<Gun> gun;
  engine::Handle<GunModel> model;  // the model under the stage gun
  engine::Handle<engine::Object> Content;
  engine::Handle<engine::Text> txt_price_gold;
  std::array<engine::Handle<engine::Object>, kItems> items;  // menu_usp_jackal ... in kOffers' order
  engine::Handle<engine::AudioSource> audioSrc;
  std::shared_ptr<engine::AudioClip> sfx_close, sfx_rumble;
  std::array<std::shared_ptr<engine::AudioClip>, kItems> itemClips;  // in kOffers' order

  // ---- kept ----
  int gunNum = -1;              // the gun offered; -1 without an offer
  int variantUpgradeLevel = 0;  // the level on sale
  int price_Gold = 0;

  void OnCreate() override;   // the top bar, the stage's objects, SetVariantMenu
  void OnDisable() override;  // cancels the pending delayed calls

  void SetVariantMenu();  // fits the offered variant as a preview
  void Button_Buy();
  void Button_NoThanks();
  void UpgradeOnAnimation();  // delayed: the respawned gun's upgrade flourish
  void DestroyAndShowFail();  // delayed: the panel goes and the fail menus come

 private:
  void FindModel();
  void RefreshModel();
  bool answered_ = false;  // bought or declined: the buttons take no second press
};

}  // namespace game
