// The usp: every part the model class and the clips name is there, variant 0 shows alone, and the pistol
// is pistol-sized; a sheet shows the three variants from both sides.
#include <gtest/gtest.h>

#include "content/models/usp.h"
#include "engine/render/mesh_renderer.h"
#include "model_sheet.h"

namespace content::models::testing {
namespace {

class UspTest : public engine::testing::EngineTest {};

void ShowVariant(Object& usp, int v) {
  const char* kPerVariant[3][5] = {{"Slide", "Frame", "Barrel", "Trigger", "Mag"},
                                   {"Slide_var1", "Frame_var1", "Barrel_var1", "Trigger", "Mag"},
                                   {"Slide_var2", "Frame_var2", "Barrel_var2", "Trigger_var2", "Mag_var2"}};
  for (const char* n : {"Slide", "Slide_var1", "Slide_var2", "Frame", "Frame_var1", "Frame_var2", "Barrel",
                        "Barrel_var1", "Barrel_var2", "Trigger", "Trigger_var2", "Mag", "Mag_var2"})
    usp.FindDescendant(n)->SetActive(false);
  for (const char* n : kPerVariant[v]) usp.FindDescendant(n)->SetActive(true);
}

TEST_F(UspTest, HasEveryNamedPartWithVariantZeroShowingAndPistolSize) {
  const UspMaterials materials = MakeUspMaterials();
  Object& root = Object::Create("holder");
  Object& usp = BuildUsp(root, materials);
  for (std::string_view name : kUspPartNames) EXPECT_NE(usp.FindDescendant(name), nullptr) << name;

  for (const char* on : {"Slide", "Frame", "Trigger", "Barrel", "Mag"})
    EXPECT_TRUE(usp.FindDescendant(on)->ActiveInHierarchy()) << on;
  for (const char* off : {"Slide_var1", "Slide_var2", "Frame_var1", "Frame_var2", "Trigger_var2",
                          "Barrel_var1", "Barrel_var2", "Mag_var2"})
    EXPECT_FALSE(usp.FindDescendant(off)->ActiveSelf()) << off;

  // Parts that upgrades dress start in their level-0 looks.
  auto material = [&](const char* n) {
    return usp.FindDescendant(n)->GetComponent<engine::MeshRenderer>()->SharedMaterial();
  };
  for (const char* n : {"part_barrel_var0", "part_trigger_var0", "part_magazine_var0", "part_components1",
                        "part_components2", "part_components3", "part_components4"})
    EXPECT_EQ(material(n), materials.skin_USP) << n;
  EXPECT_EQ(material("part_bullets"), materials.skin_Bullet);

  // About 20 cm long, 14 cm high and 3 cm wide, bore along z; the suppressor makes it longer.
  const engine::Bounds b = WorldBounds(usp);
  EXPECT_NEAR(b.Size().z, 0.21f, 0.03f);
  EXPECT_NEAR(b.Size().y, 0.165f, 0.03f);
  EXPECT_NEAR(b.Size().x, 0.034f, 0.008f);
  ShowVariant(usp, 2);
  EXPECT_GT(WorldBounds(usp).max.z, kUspMuzzleVar2.z - 0.01f);
  EXPECT_LT(WorldBounds(usp).min.y, b.min.y - 0.02f);  // the extended magazine
}

class UspSheet : public ModelSheetTest {};

TEST_F(UspSheet, ThreeVariantsFromBothSides) {
  const UspMaterials materials = MakeUspMaterials();
  std::vector<SheetEntry> entries;
  for (int v = 0; v < 3; ++v)
    for (float side : {1.0f, -1.0f}) {
      entries.push_back({"usp_var" + std::to_string(v) + (side > 0 ? "_right" : "_left"),
                         [&, v](Object& p) {
                           p.GetTransform().SetPosition(p.GetTransform().Position() + Vec3(0, 1.2f, 0));
                           ShowVariant(BuildUsp(p, materials), v);
                         },
                         {side, 0.25f, 0.15f}});
    }
  Sheet("usp.png", entries, 2);
}

}  // namespace
}  // namespace content::models::testing
