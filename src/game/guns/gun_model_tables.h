#pragma once
// The tables that the gun model classes dress their models by: which sub-objects each variant shows, the
// material of every part mesh at level 0, at levels 1 to 6 (tinted with the level's colour) and at level 7,
// the order in which the part kinds are dressed, and the meshes that the upper and lower skins replace.
// Objects and materials are named; the model finds the objects among its own descendants and the
// materials in the set the scene gives it. One table a model class, each a list of constexpr rows.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/data/enumerations.h"

namespace game {

// Variants a row applies at, as bits: 1 variant 0, 2 variant 1, 4 variant 2.
using VariantMask = uint8_t;
inline constexpr VariantMask kV0 = 1, kV1 = 2, kV2 = 4, kAnyVariant = kV0 | kV1 | kV2;

// One sub-object switched by the variant.
struct VariantObjectRow {
  std::string_view object;
  VariantMask shownAt;  // on at these variants, off at the others
};

// One part mesh's looks. An empty material name leaves the mesh's material as it is.
struct PartLookRow {
  PartUpgradeTypes kind;
  std::string_view object;
  std::string_view base;               // level 0, untinted
  std::string_view tinted;             // levels 1 to 6, tinted with the level's colour
  std::string_view top;                // level 7, untinted
  VariantMask variants = kAnyVariant;  // the variants the row applies at
  bool tintsAtLevels = true;           // false: levels 1 to 6 leave the mesh untinted as well
};

// A mesh whose material follows the variant alone, whatever the levels (the mp5's receivers).
struct VariantLookRow {
  std::string_view object;
  std::array<std::string_view, 3> byVariant;
};

// Whether the model dresses its bullets on every model or on menu models only.
enum class BulletsOn : uint8_t { Always, MenuOnly, Never };

// What a model does when it is first enabled.
enum ModelStartSteps : uint8_t {
  kStartNothing = 0,
  kStartJourney = 1,      // logs the menu pistol's step of the player's journey
  kStartAttachments = 2,  // ChangeAttachments
  kStartSkinUpper = 4,    // ChangeSkinUpper
  kStartSkinLower = 8,    // ChangeSkinLower
};

// One mesh an upper or lower skin replaces: its material becomes prefix + the skin number.
struct SkinMeshRow {
  bool upper;
  std::string_view object;
  std::string_view prefix;  // "Skins/usp_skin" and so on
};

// A line the model writes when a part kind is dressed at level 7.
struct TopLevelNote {
  PartUpgradeTypes kind = PartUpgradeTypes::EMPTY;
  std::string_view text;
};

struct GunModelTable {
  std::string_view gun;  // the gun key
  int gunNum;            // whose working levels the model reads
  std::span<const PartUpgradeTypes> partOrder;
  std::span<const VariantObjectRow> variantObjects;
  std::span<const PartLookRow> parts;
  std::span<const VariantLookRow> variantLooks;
  BulletsOn bullets;
  uint8_t startSteps;
  std::span<const SkinMeshRow> skins;
  bool skinTints;  // false: skins keep their own colours whatever the tint flags hold
  TopLevelNote topLevelNote{};
};

// The tables by model: usp, m590, micro, hunter, glock, m4, cx9, m14, mp5.
extern const GunModelTable kGunUspTable, kGunM590Table, kGunMicroTable, kGunHunterTable, kGunGlockTable,
    kGunM4Table, kGunCx9Table, kGunM14Table, kGunMp5Table;

// The m590's shell display: the shell materials by pellet count and the level-7 shells by variant.
inline constexpr int kM590FewestPellets = 3;
inline constexpr int kM590MostTintedShell = 13;
inline constexpr int kM590MostPellets = 14;
inline constexpr std::array<std::string_view, 3> kM590TopShells = {"skin_shot12_GOLD", "skin_shot13_GOLD",
                                                                   "skin_shot14"};

}  // namespace game
