#pragma once
// The kit every gun model is built with: a gun is a list of pieces (bevelled boxes, tubes along the bore,
// side profiles extruded across, lathed rounds), each belonging to a named object, so that the model class
// finds the meshes that a level tints or a variant switches by their names. Pieces are placed in the gun's
// own space: bore along +z, y up, origin on the bore axis above the trigger, where the hands hold a grip.
//
//   constexpr Piece kPieces[] = {
//       {"Varaint#", "", Form::Point},
//       {"BARREL_var#", "Varaint#", Form::Tube, {0, 0, 0.1f}, {0.011f, 0, 0.5f}, "skin_M590"},
//   };
//   BuildPieces(model, kPieces, looks, 0);  // '#' in a name becomes the variant digit, here "Varaint0"
#include <span>
#include <string>
#include <string_view>

#include "content/models/model_kit.h"
#include "game/guns/gun_models.h"

namespace content::models {

// What shape a piece has.
enum class Form : uint8_t {
  Point,  // an empty object at `at`: a pivot that clips move, a group a variant switches, a marked place
  Box,    // a bevelled box of `size` centred on `at`
  Tube,   // a cylinder along z from `at`: size.x its radius, size.z its length
  Side,   // `profile` (z forward, y up) extruded size.x across, centred on x = at.x
  Cone,   // a frustum along z from `at`: size.x the back radius, size.y the front radius, size.z its length
  Round,  // a cartridge lying along z with its base at `at`, size.x the case radius, size.z its length
};

struct Piece {
  std::string_view name;    // the object the piece belongs to; pieces may share one
  std::string_view parent;  // the object it hangs under; empty for the model's root
  Form form;
  Vec3 at{0.0f};
  Vec3 size{0.0f};
  std::string_view look;          // the material it starts with, from the model's looks
  Color shade{1.0f, 1.0f, 1.0f};  // painted into the mesh: recesses darker, the material gives the hue
  std::span<const Vec2> profile = {};
  Vec3 euler{0.0f};  // turns a box or a tube about its centre (its start for a tube)
};

// Shades painted into meshes.
inline constexpr Color kSurface{1.0f, 1.0f, 1.0f};
inline constexpr Color kRecess{0.45f, 0.45f, 0.48f};
inline constexpr Color kDeep{0.12f, 0.12f, 0.13f};

// Builds `pieces` under `model` with the variant digit `variant` in place of '#', and returns nothing: the
// objects are found by name.
void BuildPieces(engine::Object& model, std::span<const Piece> pieces, const game::GunModelMaterials& looks,
                 int variant = 0);

// A material of a gun, by name: `specular` 0..1.
struct LookRow {
  std::string_view name;
  Color color;
  float specular = 0.3f;
};

// Every material the model class's table names, and `extra` looks of the pieces: a "Gold" or "GOLD" name
// is gold, an "Obsidian" name the usp's black glass, a tintable ("_Color") name white so that the level's
// colour shows as it is; others come from `palette`, else a dark gun steel.
game::GunModelMaterials MakeGunLooks(const game::GunModelTable* table, std::span<const LookRow> palette);

// The level colours every model shows (green, white, blue, purple, orange, red) and the grey of plain rounds.
void SetLevelColors(game::GunModel& model);

// Points of a gun a rig and the sight line up with, in the gun's space.
struct GunPoints {
  Vec3 muzzle;      // the bore's end
  Vec3 rearSight;   // top of the rear sight (or the optic's eye line) at variant 0
  Vec3 frontSight;  // top of the front sight
  Vec3 ejection;    // where casings leave
};

}  // namespace content::models
