#include "content/models/guns/skin_looks.h"

#include <array>
#include <set>
#include <string>

#include "content/models/model_kit.h"
#include "engine/scene/resources.h"
#include "game/core/global_var.h"
#include "game/guns/gun_model_tables.h"

namespace content::models {
namespace {

// The finishes of skins 1 and up, in the order the skins menu numbers them.
constexpr std::array<Color, 19> kFinishes = {
    Color::Hex(0xb89b6a),  // 1 desert tan
    Color::Hex(0x5e6b3a),  // 2 olive drab
    Color::Hex(0x2b4f8c),  // 3 navy
    Color::Hex(0xb3262b),  // 4 crimson
    Color::Hex(0xe8ecef),  // 5 arctic white
    Color::Hex(0xf06aa6),  // 6 pink
    Color::Hex(0x1f9c95),  // 7 teal
    Color::Hex(0xf08a24),  // 8 safety orange
    Color::Hex(0x7a3fb5),  // 9 royal purple
    Color::Hex(0x8fd13f),  // 10 lime
    Color::Hex(0x6cc4f0),  // 11 sky
    Color::Hex(0xf2d33a),  // 12 yellow
    Color::Hex(0x1c1c1f),  // 13 blacked out
    Color::Hex(0xa8683a),  // 14 bronze
    Color::Hex(0x2f6b3b),  // 15 forest
    Color::Hex(0x6b1f2e),  // 16 maroon
    Color::Hex(0xb9a6e0),  // 17 lavender
    Color::Hex(0x3fe0e0),  // 18 cyan
    Color::Hex(0x8a3b1c),  // 19 rust
};
constexpr float kFinishSpecular = 0.35f;
constexpr Color kFactoryGun{0.55f, 0.55f, 0.56f};    // multiplies the steel, wood and polymer painted in
constexpr Color kFactoryUsp = Color::Hex(0x363a40);  // the usp's parts are painted white
constexpr Color kFactoryGlock{0.9f, 0.9f, 0.92f};    // bright steel on the slide, the frame painted dark
constexpr Color kFactoryGloves = Color::Hex(0x6e5a44);
constexpr Color kFactoryClothes = Color::Hex(0x5a6447);

Color Factory(const std::string& prefix) {
  if (prefix == "Skins/usp_skin") return kFactoryUsp;
  if (prefix.starts_with("Skins/glock")) return kFactoryGlock;
  if (prefix == "Skins/gloves_skin") return kFactoryGloves;
  if (prefix == "Skins/clothes_skin") return kFactoryClothes;
  return kFactoryGun;
}

}  // namespace

void RegisterSkinLooks() {
  std::set<std::string> prefixes = {"Skins/gloves_skin", "Skins/clothes_skin"};
  for (const game::GunModelTable* t :
       {&game::kGunUspTable, &game::kGunM590Table, &game::kGunMicroTable, &game::kGunHunterTable,
        &game::kGunGlockTable, &game::kGunM4Table, &game::kGunCx9Table})
    for (const game::SkinMeshRow& row : t->skins) prefixes.emplace(row.prefix);
  for (const std::string& prefix : prefixes)
    for (int n = 0; n < game::kSkinSlots; ++n) {
      const std::string name = prefix + std::to_string(n);
      const Color color = n == 0 ? Factory(prefix) : kFinishes[static_cast<size_t>(n - 1) % kFinishes.size()];
      engine::Resources::Register<engine::Material>(
          name, [name, color] { return Paint(name, color, kFinishSpecular); });
    }
}

}  // namespace content::models
