#pragma once
// MenuStore: the variant store of the menu. It offers the current gun's next variant for gold: the model
// in the menu wears it as a preview, its sound plays, its price shows and the camera flies close. Buying
// makes it the gun's saved variant in the same save as the payment and returns to the main menu; closing
// puts the gun back and returns to the upgrade screen. A gun with no further variant is offered nothing.
//
//   store.SetStore();   // the current gun's panel
//   store.EnterStore(); // its next variant on offer
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class AudioClip;
class AudioSource;
class Camera;
class Object;
class ParticleSystem;
class Text;
}  // namespace engine

namespace game {

class AudioManager;
class GunModel;
class menuManager;

// The store's items.
enum class ItemId : int32_t {
  NONE = 0,
  BOOST = 1,
  USP_JACKAL = 2,
  M590_ROCKER = 3,
  MICRO_VIPER = 4,
  HUNTER_QUILLANE = 5,
  USP_THUNDER = 6,
  GLOCK_ALPINE = 7,
  M590_VIKING = 8,
  MICRO_HELLFIRE = 9,
  M4_WARTHOG = 10,
  M14_REAPER = 11,
  CX9_AMAZON = 12,
  MP5_BADGER = 13,
  MP5_MADNESS = 14,
  HUNTER_RATTLESNAKE = 15,
  GLOCK_BOSS = 16,
  M4_FALLENKING = 17,
  M14_PHARAOH = 18,
  CX9_JUNGLECAT = 19,
};

// One variant of one gun: what the store and the post-fail offer sell.
struct VariantRow {
  int gun;                 // gun number 0-8
  int level;               // the VARIANT level it makes: 1 or 2
  std::string_view name;   // "jackal"
  std::string_view title;  // its name as shown: "JACKAL"
  ItemId id;
  int32_t price;                  // gold
  void (AudioManager::*sound)();  // its store sound on the menu board
  bool drift;                     // the camera drifts between two poses
};

// Every variant, first and second of each gun 0-8.
extern const std::array<VariantRow, 18> kVariantRows;
// The variant of `gun` at `level` (1 or 2), or null.
const VariantRow* FindVariant(int gun, int level);
// The variant of that name, or null.
const VariantRow* FindVariant(std::string_view name);
// The variant a gun at working VARIANT level `working` is offered next, or null when none is left.
const VariantRow* NextVariant(int gun, int working);

class MenuStore : public engine::Component {
 public:
  static constexpr float kZoomFov = 10.0f;  // an offer's zoom starts this far out
  static constexpr float kMoveSeconds = 0.25f;
  static constexpr float kDriftDelay = 1.0f;
  static constexpr float kDriftSeconds = 12.0f;
  static constexpr int kDriftLoops = 999;
  static constexpr float kBuyZoomIn = 15.0f;
  static constexpr float kBuyZoomOut = 5.0f;
  static constexpr float kBuyZoomOutDelay = 0.25f;
  static constexpr float kBuyZoomOutSeconds = 2.5f;
  static constexpr int kPurchaseParticles = 10;
  static constexpr float kReturnSeconds = 3.0f;  // from a purchase to the main menu

  // One gun's camera poses: a fixed pose (pose1), or pose1 and the drift pose2.
  struct Poses {
    engine::Handle<engine::Object> pose1, pose2;
  };

  // ---- scene fields ----
  engine::Handle<game::menuManager> menuManager;
  engine::Handle<AudioManager> audioManager;
  engine::Handle<engine::AudioSource> audioSrc;
  std::shared_ptr<engine::AudioClip> sfx_click, sfx_close, sfx_boost;
  engine::Handle<engine::Camera> cam;
  float camFov = 60.0f;
  // Per-gun panels (Store_usp ... Store_mp5) and in each the two item panels, first and second variant.
  std::array<engine::Handle<engine::Object>, 9> stores;
  std::array<std::array<engine::Handle<engine::Object>, 2>, 9> items;
  engine::Handle<engine::Object> Store_boost;
  std::array<engine::Handle<GunModel>, 9> gunModels;  // gun_usp ... gun_mp5
  std::array<std::array<Poses, 2>, 9> camPositions;   // by gun and variant
  engine::Handle<engine::Object> Button_Buy;
  engine::Handle<engine::Text> Text_Price_gold;
  engine::Handle<engine::ParticleSystem> particleGold;

  // ---- kept by the store ----
  std::string gunToUpgrade;  // the offered variant's name; empty without an offer
  ItemId id = ItemId::NONE;
  int32_t ItemPrice_gold = 0;

  void OnDisable() override;  // cancels the pending delayed calls

  void SetStore();       // the current gun's panel
  void EnterStore();     // the current gun's next variant on offer; nothing when it has none
  void DisableStores();  // every panel hidden
  void Button_PurchaseGold();
  void Button_CloseStore();
  void ResetAfterPurchase();    // delayed: back to the main menu
  void UpgradeGunOnPurchase();  // the offered variant becomes the gun's saved variant
  void setCameraPosition(engine::Handle<engine::Object> target);
  void setCameraPositionMover(engine::Handle<engine::Object> target1, engine::Handle<engine::Object> target2);

 private:
  void Offer(const VariantRow& row);
  void Dress(int gun);
};

}  // namespace game
