/*
 * Loads skin materials by numbered name and puts them on objects, tinted from one shared colour
 * table when asked; the gloves and clothes take their choices from globalVar.
 */
#include "game/guns/gun_skins.h"

#include "engine/base/log.h"
#include "engine/render/material.h"
#include "engine/scene/resources.h"
#include "game/core/global_var.h"
#include "game/guns/bullet_change.h"

namespace game {

constexpr engine::Color kNoTint{1.0f, 1.0f, 1.0f, 1.0f};

// With four colours, 0 to 3 pass; 4, -1 or an absent manager logs an error and gives white.
engine::Color SkinColorManager::TintAt(int index) {
  SkinColorManager* manager = Instance().Get();
  if (!manager) {
    engine::LogError("Skins: no SkinColorManager; the boot scene holds the tint table");
    return kNoTint;
  }
  if (index < 0 || index >= static_cast<int>(manager->SkinColors.size())) {
    engine::LogError("Skins: tint {} is outside the table of {} colours; give SkinColors more colours", index,
                     manager->SkinColors.size());
    return kNoTint;
  }
  return manager->SkinColors[index];
}

bool ApplySkinMaterial(engine::Object& object, std::string_view prefix, int number, bool tinted,
                       int tintIndex) {
  // Prefix "Skins/gloves_skin" with number 3 loads "Skins/gloves_skin3".
  const std::string name = std::string(prefix) + std::to_string(number);
  auto material = engine::Resources::Load<engine::Material>(name);
  // Leaving before either dressing call keeps the object's present look.
  if (!material) return false;
  if (tinted)
    TintObject(object, material, SkinColorManager::TintAt(tintIndex));
  else
    DressObject(object, material);
  return true;
}

void GloveSkins::OnStart() { ChangeSkin(); }

// Reads globalVar afresh, so a later call shows a changed choice; a failed glove load does not
// stop the clothes.
void GloveSkins::ChangeSkin() {
  if (Gloves)
    ApplySkinMaterial(*Gloves, "Skins/gloves_skin", globalVar.skinGlovesIndex, globalVar.isSkinGlovesColor,
                      globalVar.skinGlovesColorIndex);
  if (Clothes)
    ApplySkinMaterial(*Clothes, "Skins/clothes_skin", globalVar.skinClothesIndex,
                      globalVar.isSkinClothesColor, globalVar.skinClothesColorIndex);
}

}  // namespace game
