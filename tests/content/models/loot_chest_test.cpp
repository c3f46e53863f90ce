// The reward chest: every pile and bundle the chest's rules take out by name is in the model, and a sheet
// of the chest shut, with cash, with gold and with keycards, to be judged by eye.
#include "content/models/loot_chest.h"

#include <gtest/gtest.h>

#include "engine/physics/rigidbody.h"
#include "game/economy/loot_chests.h"
#include "model_sheet.h"

namespace content::models::testing {
namespace {

class LootChestSheet : public ModelSheetTest {};

TEST_F(LootChestSheet, EveryPileAndBundleTheRulesNameIsThere) {
  Object& root = Object::Create("chest");
  BuildLootChest(root);
  for (const char* name :
       {"box", "lid", "box_big", "lid_big", "CamTarget", "Object_Money", "Object_Gold",
        "Object_Money_Default", "moneyStack_default", "Object_Gold_Default", "goldBar_default",
        "Object_Keycards", "Object_Keycard_basic1", "Object_Keycard_advanced2", "Object_Keycard_all3"})
    EXPECT_NE(root.FindDescendant(name), nullptr) << name;
  for (const game::CashPile& p : game::kCashPiles) {
    ASSERT_NE(root.FindDescendant(game::CashPileName(p.amount)), nullptr) << p.amount;
    for (int b = 1; b <= p.bundles; ++b)
      EXPECT_NE(root.FindDescendant(game::CashBundleName(p.amount, b)), nullptr) << p.amount << " " << b;
    EXPECT_EQ(root.FindDescendant(game::CashBundleName(p.amount, p.bundles + 1)), nullptr) << p.amount;
  }
  for (int bars : game::kGoldStacks)
    for (int b = 1; b <= bars; ++b)
      EXPECT_NE(root.FindDescendant(game::GoldBarName(bars, b)), nullptr) << bars;
  // The lid is flung by its own body.
  EXPECT_NE(root.FindChild("lid")->GetComponent<engine::Rigidbody>(), nullptr);
}

// Shows one pile of a chest and hides the rest, as the rules do when it opens.
void Dress(Object& root, bool big, std::initializer_list<std::string> shown) {
  BuildLootChest(root);
  for (const char* part : {"box", "lid", "box_big", "lid_big"}) root.FindChild(part)->SetActive(false);
  root.FindChild(big ? "box_big" : "box")->SetActive(true);
  for (Object* group : {root.FindChild("Object_Money"), root.FindChild("Object_Gold")})
    for (engine::Transform* pile : group->GetTransform().Children()) pile->GetObject().SetActive(false);
  root.FindChild("Object_Keycards")->SetActive(false);
  for (const std::string& name : shown) root.FindDescendant(name)->SetActive(true);
}

TEST_F(LootChestSheet, ShutWithCashWithGoldAndWithKeycards) {
  // From where the camera opens a chest: in front and above.
  const Vec3 kFromAbove{0.0f, 1.0f, -1.2f};
  const std::vector<SheetEntry> entries = {
      {"shut", [](Object& p) { Dress(p, false, {"lid"}); }, kFromAbove},
      {"cash", [](Object& p) { Dress(p, false, {game::CashPileName(3500)}); }, kFromAbove},
      {"gold", [](Object& p) { Dress(p, true, {game::GoldStackName(10)}); }, kFromAbove},
      {"keycards", [](Object& p) { Dress(p, false, {"Object_Keycards"}); }, kFromAbove},
  };
  Sheet("loot_chest.png", entries, 4);
}

}  // namespace
}  // namespace content::models::testing
