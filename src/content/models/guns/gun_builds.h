#pragma once
// The nine guns other than the usp, each a table of pieces: a pump shotgun with its tube and fore-end
// (m590), a micro machine pistol with its magazine in the grip (micro), a scoped bolt rifle (hunter), a
// polymer pistol (glock), a carbine with a buffer-tube stock (m4), a sleek pistol-calibre carbine (cx9), a
// wooden battle rifle with a scope (m14), a submachine gun with a curved magazine and drum sight (mp5) and
// a revolver (colt). Every variant's sub-objects are built; the model class shows the working variant's.
#include <array>
#include <span>
#include <string_view>

#include "content/models/guns/gun_kit.h"

namespace content::models {

// One gun's build.
struct GunBuild {
  std::string_view key;                          // the gun key, and the model object's name
  std::span<const Piece> shared;                 // built once
  std::span<const Piece> perVariant;             // built once for each variant, '#' its digit
  std::array<std::span<const Piece>, 3> extras;  // what only one variant has, built with its digit
  int variants;                                  // how many variants perVariant is built for
  std::span<const LookRow> palette;              // the looks its pieces and level materials start from
  const game::GunModelTable* table;              // the model class's table, or null (the colt)
  GunPoints points;
};

// The builds by gun key: "m590", "micro", "hunter", "glock", "m4", "cx9", "m14", "mp5", "colt".
const GunBuild* FindGunBuild(std::string_view key);
std::span<const GunBuild> GunBuilds();

// Builds the gun as a child of `parent` named after its key, with `looks` (from MakeGunLooks with its
// palette), every variant's objects made and variant 0's showing.
engine::Object& BuildGun(engine::Object& parent, const GunBuild& build, const game::GunModelMaterials& looks);

}  // namespace content::models
