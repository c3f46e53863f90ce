// The floating, flying and glowing targets: each model has the parts, bodies and points its target kind
// reaches for, and a sheet shows them to be judged by eye (/tmp/polvar_models/floating_flying.png).
#include <gtest/gtest.h>

#include "content/models/range_targets.h"
#include "content/models/targets_b/eagle_models.h"
#include "content/models/targets_b/floating_models.h"
#include "content/models/targets_b/hypercube_orb_models.h"
#include "content/models/targets_b/launcher_models.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "model_sheet.h"

namespace content::models::testing {
namespace {

// Checks the flying, floating and glowing models for the children and components looked up by
// name, then lays them out on one sheet. The first test only inspects freshly built objects and
// steps no time. The second poses the models by hand, including a burst eagle made by hiding its
// skin and switching on its pieces. Both rely on the child paths the builders set up, so a renamed
// part has to be changed here too.
class TargetsBModelsTest : public ModelSheetTest {};

TEST_F(TargetsBModelsTest, EachModelHasThePartsItsKindReachesFor) {
  Object& stage = Object::Create("stage");
  Object& eagle = BuildEagle(stage, EagleKind::Eagle);
  EXPECT_NE(eagle.GetComponent<engine::Rigidbody>(), nullptr);
  EXPECT_NE(eagle.GetComponent<engine::Animator>(), nullptr);
  for (const char* p : {"Skin/WingL/Mesh", "Skin/WingR/Mesh", "Skin/Head", "Pieces/Breast", "Pieces/WingL"})
    EXPECT_NE(eagle.FindChild(p), nullptr) << p;
  // Only the head is checked for being switched off and having a body; the breast and the left
  // wing are just looked up.
  EXPECT_FALSE(eagle.FindChild("Pieces/Head")->ActiveSelf()) << "the pieces wait for the kill";
  EXPECT_NE(eagle.FindChild("Pieces/Head")->GetComponent<engine::Rigidbody>(), nullptr);

  Object& orb = BuildOrb(stage);
  int parts = 0;
  // A missing part is skipped instead of dereferenced; the count after the loop then reports the
  // shortfall.
  for (int i = 0; i < kOrbParts; ++i)
    if (Object* p = orb.FindChild("Part" + std::to_string(i))) {
      ++parts;
      EXPECT_NE(p->GetComponent<engine::Rigidbody>(), nullptr);
      // Counts every direct child, so a part may hold nothing but its bolts at this level.
      EXPECT_EQ(p->GetTransform().ChildCount(), kOrbBoltsPerPart);
    }
  EXPECT_EQ(parts, kOrbParts);

  const HypercubeParts cube = BuildHypercube(stage);
  EXPECT_EQ(cube.numbers.size(), 1u);
  // Kinematic from the start, so gravity does not pull the cube down.
  EXPECT_TRUE(cube.cube->GetComponent<engine::Rigidbody>()->isKinematic);
  EXPECT_NE(BuildBonusBalloon(stage, Color::Hex(0xff5fa8)).FindChild("Reward"), nullptr);
  EXPECT_NE(BuildLauncher(stage).FindChild("Mouth"), nullptr);
}

TEST_F(TargetsBModelsTest, SheetOfFloatingAndFlyingTargets) {
  const Vec3 side{-1.0f, 0.25f, -0.4f};
  const Vec3 below{-0.3f, -0.5f, -1.0f};
  const std::vector<SheetEntry> entries = {
      {"balloons",
       [](Object& p) {
         const BalloonColour colours[] = {BalloonColour::Red, BalloonColour::Yellow, BalloonColour::Blue,
                                          BalloonColour::Green, BalloonColour::Pink};
         // The bound must match the number of colours above. The row is centred: x runs from -0.72
         // for the first balloon to 0.72 for the fifth, in steps of 0.36.
         for (int i = 0; i < 5; ++i)
           BuildBalloon(p, colours[i])
               .GetTransform()
               .SetLocalPosition({float(i) * 0.36f - 0.72f, 0.6f, 0.0f});
       },
       {-0.1f, 0.1f, -1.0f}},
      {"bonus balloon",
       [](Object& p) {
         BuildBonusBalloon(p, Color::Hex(0xf6c343)).GetTransform().SetLocalPosition({0, 0.5f, 0});
       },
       {-0.2f, 0.1f, -1.0f}},
      {"goat", [](Object& p) { BuildHarnessedGoat(p); }, {-0.35f, 0.15f, -1.0f}},
      {"can under balloon",
       [](Object& p) {
         // Can and balloon are separate children of the same parent; only the 0.65 lift places one
         // above the other.
         BuildCan(p);
         BuildBalloon(p, BalloonColour::Blue).GetTransform().SetLocalPosition({0, 0.65f, 0});
       },
       {-0.2f, 0.1f, -1.0f}},
      {"eagle",
       [](Object& p) {
         BuildEagle(p, EagleKind::Eagle).GetTransform().SetLocalPosition({0, 1, 0});
       },
       below},
      {"eagle side",
       [](Object& p) {
         BuildEagle(p, EagleKind::Eagle).GetTransform().SetLocalPosition({0, 1, 0});
       },
       {-1.0f, 0.3f, 0.2f}},
      {"eagle boss",
       [](Object& p) {
         BuildEagle(p, EagleKind::Boss).GetTransform().SetLocalPosition({0, 2, 0});
       },
       below},
      {"eagle burst",
       [](Object& p) {
         Object& e = BuildEagle(p, EagleKind::Eagle);
         e.GetTransform().SetLocalPosition({0, 1, 0});
         // Hides the whole bird first, as the pieces switched on below would otherwise be drawn
         // inside it.
         e.FindChild("Skin")->SetActive(false);
         // Matched by position with the names in the loop below: the breast stays, and the wings
         // go 0.4 to either side. Reordering one list means reordering the other.
         const Vec3 apart[] = {
             {0, 0, 0}, {0.1f, 0.3f, 0.2f}, {-0.1f, -0.2f, -0.3f}, {-0.4f, 0.2f, 0}, {0.4f, -0.1f, 0}};
         int i = 0;
         for (const char* n : {"Breast", "Head", "Tail", "WingL", "WingR"}) {
           Object* piece = e.FindChild(std::string("Pieces/") + n);
           piece->SetActive(true);
           // The offset is added to the place the builder gave the piece, so the bird's layout
           // stays readable.
           piece->GetTransform().SetLocalPosition(piece->GetTransform().LocalPosition() + apart[i]);
           // The turn grows with the index: the breast is not turned, while the right wing, at
           // index 4, gets 100, 160 and 60 degrees.
           piece->GetTransform().SetLocalEulerAngles({float(i) * 25.0f, float(i) * 40.0f, float(i) * 15.0f});
           ++i;
         }
       },
       below},
      {"launcher", [](Object& p) { BuildLauncher(p); }, side},
      {"rocket",
       [](Object& p) {
         BuildRocket(p).GetTransform().SetLocalPosition({0, 1, 0});
       },
       {-1.0f, 0.3f, 0.5f}},
      {"hypercube",
       [](Object& p) {
         // The builder returns a struct of parts instead of the object, so the lift goes to its
         // cube member.
         BuildHypercube(p).cube->GetTransform().SetLocalPosition({0, 0.5f, 0});
       },
       {-0.5f, 0.35f, -1.0f}},
      {"orb", [](Object& p) { BuildOrb(p); }, {-0.5f, 0.3f, -1.0f}},
  };
  Sheet("floating_flying.png", entries, 4);
}

}  // namespace
}  // namespace content::models::testing
