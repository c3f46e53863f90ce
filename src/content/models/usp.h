#pragma once
// The usp pistol: slide, frame, trigger, barrel and magazine in three variant looks (plain; red-dot sight
// with a compensator; suppressor with an extended magazine and a skeleton trigger). Every part that an
// upgrade tints or a variant switches is a named object of its own, so the model class can find it.
//
//   usp                       bore along +z, origin on the bore axis above the trigger
//     SlideCarrier            runs back on each shot; the clips move it
//       Slide, Slide_var1, Slide_var2
//       part_components3      the sights (rear notch, front blade, white dots)
//     Frame, Frame_var1, Frame_var2
//     Trigger/part_trigger_var0, Trigger_var2/part_trigger_var2   each pivots back at its top
//     Barrel/part_barrel_var0, Barrel_var1/part_barrel_var1, Barrel_var2/part_barrel_var2
//     Magazine                slides out along the grip in a reload
//       Mag/part_magazine_var0, Mag_var2/part_magazine_var2, part_bullets
//     part_components1 (hammer), part_components2 (slide stop), part_components4 (decocker, release)
//     Muzzle, Muzzle_var1, Muzzle_var2, EjectionPort, RearSight, RedDot   points
#include <array>
#include <memory>
#include <string_view>

#include "engine/base/math.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "game/guns/gun_models.h"

namespace content::models {

// The looks of the usp's parts: base, tintable and top-level materials, as the upgrade levels use them,
// and the default skin of slide and frame. Each model gets its own set, so tints never leak between them.
struct UspMaterials {
  std::shared_ptr<engine::Material> skin_USP;             // base look of every part
  std::shared_ptr<engine::Material> skin_USP_Color;       // tintable look
  std::shared_ptr<engine::Material> skin_USP_Color_Var2;  // tintable look of the suppressed variant
  std::shared_ptr<engine::Material> skin_Trigger2;        // the skeleton trigger, tintable
  std::shared_ptr<engine::Material> skin_Magazine2;       // the extended magazine, tintable
  std::shared_ptr<engine::Material> skin_USP_Obsidian;    // top level of the main parts
  std::shared_ptr<engine::Material> skin_Trigger_Gold;    // top level of the skeleton trigger
  std::shared_ptr<engine::Material> skin_Magazine2_Gold;  // top level of the extended magazine
  std::shared_ptr<engine::Material> skin_Bullet;          // the rounds, tintable
  std::shared_ptr<engine::Material> skin_Bullet_Gold;     // the rounds at the top level
  std::shared_ptr<engine::Material> slideSkin;            // slide steel
  std::shared_ptr<engine::Material> frameSkin;            // frame polymer
  std::shared_ptr<engine::Material> skeletonTrigger;      // the skeleton trigger before any upgrade
  std::shared_ptr<engine::Material> extendedMagazine;     // the extended magazine before any upgrade
  std::shared_ptr<engine::Material> lens;                 // the red-dot sight's glass
};
UspMaterials MakeUspMaterials();

// The colours that part levels 1 to 6 tint with, in level order, and the grey of the rounds at level 0.
inline constexpr std::array<engine::Color, 6> kUspLevelColors = {
    engine::Color::Hex(0x4fd14a),  // 1 green
    engine::Color::Hex(0xf2f2f2),  // 2 white
    engine::Color::Hex(0x3d8bff),  // 3 blue
    engine::Color::Hex(0xa45cff),  // 4 purple
    engine::Color::Hex(0xff8a1f),  // 5 orange
    engine::Color::Hex(0xff3b3b),  // 6 red
};
inline constexpr engine::Color kUspBulletGrey = engine::Color::Hex(0xb9b9b9);

// Points of the pistol in its own space.
inline constexpr engine::Vec3 kUspMuzzle{0.0f, 0.0f, 0.105f};         // the plain muzzle
inline constexpr engine::Vec3 kUspMuzzleVar1{0.0f, 0.0f, 0.140f};     // the compensator's end
inline constexpr engine::Vec3 kUspMuzzleVar2{0.0f, 0.0f, 0.262f};     // the suppressor's end
inline constexpr engine::Vec3 kUspRearSight{0.0f, 0.0335f, -0.082f};  // top of the rear notch
inline constexpr engine::Vec3 kUspRedDot{0.0f, 0.041f, -0.0458f};     // centre of the red-dot window
inline constexpr engine::Vec3 kUspEjectionPort{0.016f, 0.016f, 0.012f};
// How far the slide runs back on a shot, and the magazine's way out along the grip (a unit vector).
inline constexpr float kUspSlideTravel = 0.032f;
inline constexpr engine::Vec3 kUspMagazineOut{0.0f, -0.98f, -0.2f};

// The names of every part and point the model class and the clips rely on.
inline constexpr std::array<std::string_view, 32> kUspPartNames = {"SlideCarrier",
                                                                   "Slide",
                                                                   "Slide_var1",
                                                                   "Slide_var2",
                                                                   "Frame",
                                                                   "Frame_var1",
                                                                   "Frame_var2",
                                                                   "Trigger",
                                                                   "Trigger_var2",
                                                                   "Barrel",
                                                                   "Barrel_var1",
                                                                   "Barrel_var2",
                                                                   "Magazine",
                                                                   "Mag",
                                                                   "Mag_var2",
                                                                   "part_bullets",
                                                                   "part_barrel_var0",
                                                                   "part_barrel_var1",
                                                                   "part_barrel_var2",
                                                                   "part_trigger_var0",
                                                                   "part_trigger_var2",
                                                                   "part_magazine_var0",
                                                                   "part_magazine_var2",
                                                                   "part_components1",
                                                                   "part_components2",
                                                                   "part_components3",
                                                                   "part_components4",
                                                                   "Muzzle",
                                                                   "Muzzle_var1",
                                                                   "Muzzle_var2",
                                                                   "EjectionPort",
                                                                   "RedDot"};

// Builds the pistol as a child of `parent`: every variant's objects are made, variant 0's are on.
engine::Object& BuildUsp(engine::Object& parent, const UspMaterials& materials);

// The looks of `materials` by the names the usp's model class reads.
game::GunModelMaterials UspModelLooks(const UspMaterials& materials);

}  // namespace content::models
