/*
 * Dresses a gun model by walking its table's rows, with the levels and skin choices read from
 * globalVar on every call. ChangeAttachments reads the variant, switches sub-objects, then dresses
 * the part kinds in table order, bullets by a path of their own, and finally the looks that follow
 * the variant alone. The steps share the member color, so a level's colour must be picked before
 * the tinting that uses it. A missing object or material is logged and that piece skipped, so the
 * rest still gets dressed.
 */
#include "game/guns/gun_models.h"

#include <iterator>

#include "engine/base/log.h"
#include "engine/render/material.h"
#include "game/core/global_var.h"
#include "game/data/global_data.h"
#include "game/guns/gun_skins.h"
#include "game/services/analytics_manager.h"

namespace game {
namespace {

constexpr int kTopLevel = 7;
constexpr int kVariants = 3;

// Tests the variant's bit: mask 5 (variants 0 and 2) gives 5 >> 2 = 1, true, for variant 2, and 5
// >> 1 = 2, low bit clear, for variant 1. The range check comes first because a negative shift is
// undefined.
bool AppliesAt(VariantMask mask, int variant) {
  return variant >= 0 && variant < kVariants && (mask >> variant) & 1;
}

}  // namespace

// ---- looking things up ----

std::shared_ptr<engine::Material> GunModel::Look(std::string_view name) const {
  const auto found = materials.find(name);
  // A name stored with a null material counts as missing too, so callers need only one null test.
  if (found != materials.end() && found->second) return found->second;
  engine::LogError("{} on {}: no material \"{}\"; give the model every material its table names", table_->gun,
                   GetObject().Name(), name);
  return nullptr;
}

engine::Object* GunModel::Part(std::string_view name) const {
  // The model's own object is tried before its descendants, so a table row can name the root
  // itself.
  if (GetObject().Name() == name) return &GetObject();
  if (engine::Object* found = GetObject().FindDescendant(name)) return found;
  engine::LogError("{} on {}: no part \"{}\"; build it under the model", table_->gun, GetObject().Name(),
                   name);
  return nullptr;
}

int GunModel::Level(PartUpgradeTypes kind) const {
  const auto* levels = globalVar.partUpgradeLevelsUnsaved.Find(kind);
  if (!levels) {
    engine::LogError("{}: the working levels hold no part kind {}; load the levels before the model",
                     table_->gun, static_cast<int>(kind));
    // Level 0 makes the callers fall back to the base look, or to variant 0 when the variant was
    // asked for.
    return 0;
  }
  return (*levels)[table_->gunNum];
}

void GunModel::PickLevelColor(int level) {
  const engine::Color byLevel[] = {color_grey,   color_green,  color_white, color_blue,
                                   color_purple, color_orange, color_red};
  // The level is the index: 3 picks color_blue. Any level outside 0 to 6 leaves color as the
  // previous pick set it.
  if (level >= 0 && level < kTopLevel) color = byLevel[level];
}

// ---- the first enable ----

void GunModel::OnEnable() {
  // Enabling the object again does not dress it again; a later level change shows only after
  // another ChangeAttachments call.
  if (started_) return;
  started_ = true;
  const uint8_t steps = table_->startSteps;
  if (steps & kStartJourney) AnalyticsManager::LogUserJourney(AnalyticsManager::JOURNEY_MENU_USP_LOADED);
  if (steps & kStartAttachments) ChangeAttachments();
  // Skins follow the attachments, so on a mesh that both touch the skin is applied last.
  if (steps & kStartSkinUpper) ChangeSkinUpper();
  if (steps & kStartSkinLower) ChangeSkinLower();
}

// ---- dressing ----

void GunModel::ChangeAttachments() {
  const int variant = Level(PartUpgradeTypes::VARIANT);
  SetVariantObjects(variant);
  for (PartUpgradeTypes kind : table_->partOrder) {
    if (kind == PartUpgradeTypes::BULLET)
      DressBullets(variant);
    else
      DressKind(kind, variant);
  }
  // These rows run after the part kinds, so they have the last word on a mesh that both name.
  for (const VariantLookRow& row : table_->variantLooks) {
    engine::Object* part = Part(row.object);
    const int v = variant >= 0 && variant < kVariants ? variant : 0;
    if (auto look = part ? Look(row.byVariant[v]) : nullptr) DressObject(*part, look);
  }
}

void GunModel::SetVariantObjects(int variant) {
  // An unknown variant leaves the variant 0 set-up.
  const int shown = variant >= 0 && variant < kVariants ? variant : 0;
  for (const VariantObjectRow& row : table_->variantObjects)
    if (engine::Object* part = Part(row.object)) part->SetActive(AppliesAt(row.shownAt, shown));
}

void GunModel::DressKind(PartUpgradeTypes kind, int variant) {
  const int level = Level(kind);
  const int v = variant >= 0 && variant < kVariants ? variant : 0;
  // At levels 0 and 7 color keeps an earlier part's value, which is harmless here because DressRow
  // does not tint at those levels.
  if (level > 0 && level < kTopLevel) PickLevelColor(level);
  bool noted = false;
  for (const PartLookRow& row : table_->parts) {
    if (row.kind != kind || !AppliesAt(row.variants, v)) continue;
    DressRow(row, level);
    // Several rows can match one kind; noted limits the line to one per call, and with no matching
    // row nothing is logged.
    if (level == kTopLevel && table_->topLevelNote.kind == kind && !noted) {
      engine::Log("{}", table_->topLevelNote.text);
      noted = true;
    }
  }
}

void GunModel::DressRow(const PartLookRow& row, int level) {
  engine::Object* part = Part(row.object);
  if (!part) return;
  if (level <= 0 || level > kTopLevel) {
    changeMaterial = false;
    if (!row.base.empty())
      if (auto look = Look(row.base)) DressObject(*part, look);
  } else if (level == kTopLevel) {
    changeMaterial = false;
    if (!row.top.empty())
      if (auto look = Look(row.top)) DressObject(*part, look);
  } else {
    // With no tinted name the mesh keeps its material and only takes the colour. A row with
    // tintsAtLevels false is left entirely alone, so a look from an earlier dressing stays.
    changeMaterial = !row.tinted.empty();
    if (!row.tintsAtLevels) return;
    if (!changeMaterial)
      TintOnly(*part, color);
    else if (auto look = Look(row.tinted))
      TintObject(*part, look, color);
  }
}

void GunModel::DressBullets(int variant) {
  const bool menu = MenuModel();
  if (table_->bullets == BulletsOn::Never) return;
  if (table_->bullets == BulletsOn::MenuOnly && !menu) return;
  if (menu) BeforeBullets();
  const int level = Level(PartUpgradeTypes::BULLET);
  // Unlike other parts, bullets at level 0 use the tinted material, coloured grey, rather than the
  // base one.
  if (level <= 0) {
    color = color_grey;
    if (menu && bulletChange) bulletChange->ChangeBullets();
  } else if (level < kTopLevel) {
    PickLevelColor(level);
  }
  for (const PartLookRow& row : table_->parts) {
    if (row.kind != PartUpgradeTypes::BULLET) continue;
    engine::Object* part = Part(row.object);
    if (!part) continue;
    if (level >= kTopLevel) {
      if (auto look = Look(row.top)) DressObject(*part, look);
    } else if (auto look = Look(row.tinted)) {
      TintObject(*part, look, color);
    }
  }
  if (menu && level >= 1 && bulletChange) bulletChange->ChangeBulletsColor(color, level);
  // Runs last because the m590's override picks a new color for its shell, after the bullets and
  // their display have used the bullet level's colour.
  if (menu) AfterBullets(variant);
}

// ---- skins ----

void GunModel::ChangeSkinUpper() { ApplySkin(true); }
void GunModel::ChangeSkinLower() { ApplySkin(false); }

void GunModel::ApplySkin(bool upper) {
  const int g = table_->gunNum;
  const int number = upper ? globalVar.skinUpperIndexes[g] : globalVar.skinLowerIndexes[g];
  // The table's skinTints overrules the player's tint flag; both must be true for a tint.
  const bool tinted =
      table_->skinTints && (upper ? globalVar.isSkinUpperColor[g] : globalVar.isSkinLowerColor[g]);
  const int tint = upper ? globalVar.skinUpperColorIndex[g] : globalVar.skinLowerColorIndex[g];
  for (const SkinMeshRow& row : table_->skins)
    if (row.upper == upper)
      if (engine::Object* part = Part(row.object)) ApplySkinMaterial(*part, row.prefix, number, tinted, tint);
}

// ---- the m590's shells ----

void gun_m590::BeforeBullets() {
  // Hides every pellet first, so going from 10 pellets to 8 does not leave two old ones showing.
  for (const engine::ObjectHandle& pellet : part_shotPellets)
    if (pellet) pellet->SetActive(false);
}

void gun_m590::AfterBullets(int variant) {
  const int level = Level(PartUpgradeTypes::SHOTNUM);
  const auto* shots = globalData::FindPartCodeStats(Table().gun, PartUpgradeTypes::SHOTNUM, level);
  const auto* extra = globalData::FindPartCodeStats(Table().gun, PartUpgradeTypes::VARIANT, variant);
  // The total adds the SHOTNUM level's count to the variant's, a missing row counting as 0: 8 and
  // 2 would show 10 pellets and look up "skin_shot10".
  const int pellets = (shots ? shots->shotNum : 0) + (extra ? extra->shotNum : 0);
  const bool top = level >= kTopLevel;
  if (!top) PickLevelColor(level);  // grey at level 0
  const std::string pelletLook = top ? "skin_ShotPellet_Gold" : "skin_ShotPellet";
  auto pelletMaterial = Look(pelletLook);
  if (static_cast<int>(part_shotPellets.size()) < pellets)
    engine::LogError("gun_m590 on {}: {} pellets to show but {} pellet objects; give it {}",
                     GetObject().Name(), pellets, part_shotPellets.size(), kM590MostPellets);
  // Stops at the shorter of the two counts, so too few pellet objects cost pellets on screen but
  // never an out-of-range index.
  for (int i = 0; i < pellets && i < static_cast<int>(part_shotPellets.size()); ++i) {
    if (!part_shotPellets[i]) continue;
    part_shotPellets[i]->SetActive(true);
    if (pelletMaterial) DressObject(*part_shotPellets[i], pelletMaterial);
  }
  if (!part_shot) return;
  if (top) {
    // At the top level the shell goes by variant, not by pellet count: variant 1 takes
    // "skin_shot13_GOLD". The return below keeps it untinted.
    const int v = variant >= 0 && variant < kVariants ? variant : 0;
    if (auto look = Look(kM590TopShells[v])) DressObject(*part_shot, look);
    return;
  }
  // Outside 3 to 13 no numbered material is looked up; the shell keeps the one it has and is only
  // tinted.
  if (pellets >= kM590FewestPellets && pellets <= kM590MostTintedShell) {
    if (auto look = Look("skin_shot" + std::to_string(pellets))) DressObject(*part_shot, look);
  }
  TintOnly(*part_shot, color);
}

// ---- the family by gun number ----

namespace {
// Gives each model class the same plain function signature, so that all of them fit in one array.
template <class M>
GunModel* Add(engine::Object& object) {
  return &object.AddComponent<M>();
}
GunModel* AddColt(engine::Object& object) {
  object.AddComponent<gun_colt>();
  return nullptr;
}
// The position is the gun number, so the order must match the numbering: index 5 adds gun_m4,
// index 9 the colt.
constexpr GunModel* (*kAddByGun[])(engine::Object&) = {
    Add<gun_usp>, Add<gun_m590>, Add<gun_micro>, Add<gun_hunter>, Add<gun_glock>,
    Add<gun_m4>,  Add<gun_cx9>,  Add<gun_m14>,   Add<gun_mp5>,    AddColt};
}  // namespace

GunModel* AddGunModel(engine::Object& object, int gunNum) {
  if (gunNum < 0 || gunNum >= static_cast<int>(std::size(kAddByGun))) {
    engine::LogError("AddGunModel on {}: no gun number {}; the guns are 0 to 9", object.Name(), gunNum);
    return nullptr;
  }
  return kAddByGun[gunNum](object);
}

// Only sets flags and dresses nothing; the next ChangeAttachments acts on them. The hunter needs
// its second flag because its MenuModel reads isGunInMenu instead of isGunMenu.
void SetMenuModel(GunModel& model, bool menu) {
  model.isGunMenu = menu;
  if (auto* hunter = dynamic_cast<gun_hunter*>(&model)) hunter->isGunInMenu = menu;
}

}  // namespace game
