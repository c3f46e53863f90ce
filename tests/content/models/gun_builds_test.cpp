// Every gun's model in each of its variants, side on, on one sheet: ten guns a player tells apart.
#include <gtest/gtest.h>

#include "content/models/guns/gun_builds.h"
#include "content/models/usp.h"
#include "model_sheet.h"

namespace content::models::testing {
namespace {

class GunBuildsSheet : public ModelSheetTest {};

// Bit `variant` of `shownAt` decides each row's object: a mask of 6 (binary 110) hides it at
// variant 0 and shows it at 1 and 2. Rows whose object the model lacks are skipped.
void ShowVariant(Object& gun, const game::GunModelTable* table, int variant) {
  if (!table) return;
  for (const game::VariantObjectRow& row : table->variantObjects)
    if (Object* o = gun.FindDescendant(row.object)) o->SetActive((row.shownAt >> variant) & 1);
}

TEST_F(GunBuildsSheet, EveryGunAndVariant) {
  std::vector<SheetEntry> entries;
  for (const GunBuild& build : GunBuilds()) {
    const int variants = build.table ? 3 : 1;
    for (int v = 0; v < variants; ++v) {
      // `v` is captured by value because Sheet runs these builders only after both loops have
      // ended.
      entries.push_back({std::string(build.key) + " v" + std::to_string(v),
                         [&build, v](Object& parent) {
                           const auto looks = MakeGunLooks(build.table, build.palette);
                           Object& gun = BuildGun(parent, build, looks);
                           ShowVariant(gun, build.table, v);
                           // Sheet measures the bounds after this builder returns, so the camera
                           // follows the raised gun.
                           gun.GetTransform().SetLocalPosition({0, 0.5f, 0});
                         },
                         {1.0f, 0.15f, 0.05f},
                         24.0f});
    }
  }
  // Five columns give cells 256 pixels wide.
  Sheet("guns.png", entries, 5, false);
}

}  // namespace
}  // namespace content::models::testing
