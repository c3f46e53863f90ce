#pragma once
// Skins: a numbered material loaded by name from "Skins/" in place of a gun's upper or lower meshes, or of
// the player's gloves or sleeves, tinted from one shared colour table when the player chose a tint. The
// choice lives per gun in globalVar; the gun models apply theirs (GunModel::ChangeSkinUpper/Lower) and
// GloveSkins dresses the hands.
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/object.h"
#include "game/core/generic_singleton.h"

namespace game {

// The tint colours of every skin, set in the boot scene; the skins menu picks from them by index.
class SkinColorManager final : public GenericSingletonPersistent<SkinColorManager> {
 public:
  std::vector<engine::Color> SkinColors;  // the tint table

  // The colour at `index`; a logged error and white for an index outside the table.
  static engine::Color TintAt(int index);
};

// The player's hands' skins: the gloves and the sleeves.
class GloveSkins : public engine::Component {
 public:
  engine::ObjectHandle Gloves;   // the gloves' mesh
  engine::ObjectHandle Clothes;  // the sleeves' mesh

  void OnStart() override;  // ChangeSkin
  // Applies the glove and clothes skins with their tints.
  void ChangeSkin();
};

// Gives `object`'s meshes the skin material prefix + number, tinted with the colour at `tintIndex` when
// `tinted`. False (and a logged error naming it) when no material has that name.
bool ApplySkinMaterial(engine::Object& object, std::string_view prefix, int number, bool tinted,
                       int tintIndex);

}  // namespace game
