// Contact sheets of the physical range targets and the props, whole and broken, written to
// /tmp/polvar_models/ to be judged by eye: each must read as what it is without a caption.
#include <string>
#include <vector>

#include "content/models/targets_a/farm_animals.h"
#include "content/models/targets_a/range_props.h"
#include "content/models/targets_a/range_targets_a.h"
#include "model_sheet.h"

namespace content::models::testing {
namespace {

// Builds the physical targets, the animals and the props, and hands each to Sheet with a caption
// and a view vector. The tests state no expectations of their own, so the pictures are the result
// to look at. Breakable targets appear twice, once as built and once through ShowPieces, which
// swaps the whole look for its spread pieces. The two sheets use different file names, so neither
// replaces the other.
class TargetsASheet : public ModelSheetTest {};

// Shows the pieces of a breakable object spread out, the whole look hidden.
void ShowPieces(Object& o, const char* whole, float spread) {
  // A name that is not found is passed over, and the whole look then stays in the picture among
  // the pieces.
  if (Object* w = o.FindChild(whole)) w->SetActive(false);
  // Goes through direct children only, so the object passed in must be the immediate parent of the
  // pieces, such as the Plate child and not the root that BuildPlate returns.
  for (auto* t : o.GetTransform().Children()) {
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test: Piece3 passes, BigPiece does not.
    if (t->GetObject().Name().rfind("Piece", 0) != 0) continue;
    t->GetObject().SetActive(true);
    // Positions are scaled from the parent's origin: with a spread of 1.5 a piece 0.10 out moves
    // to 0.15, while one at the origin stays put.
    t->SetLocalPosition(t->LocalPosition() * spread);
  }
}

TEST_F(TargetsASheet, RangeTargetsWholeAndBroken) {
  const Vec3 front{-0.35f, 0.25f, -1.0f};
  const Vec3 side{-0.9f, 0.35f, -0.7f};
  std::vector<SheetEntry> entries = {
      {"bowling pins",
       [](Object& p) {
         // Puts the pins at x -0.14, 0 and 0.14, with the middle one 0.1 further along z.
         for (int i = 0; i < 3; ++i)
           BuildBowlingPin(p).GetTransform().SetLocalPosition({0.14f * float(i - 1), 0, 0.1f * float(i % 2)});
       },
       front},
      {"puck", [](Object& p) { BuildPuck(p, Side::Hostile); }, front},
      {"innocent puck", [](Object& p) { BuildPuck(p, Side::Innocent); }, front},
      {"white plate", [](Object& p) { BuildPlate(p, false, true); }, front},
      {"red plate", [](Object& p) { BuildPlate(p, true, true); }, front},
      {"plate broken",
       [](Object& p) { ShowPieces(*BuildPlate(p, false, true).FindChild("Plate"), "plate", 1.5f); }, front},
      {"ring", [](Object& p) { BuildRing(p); }, front},
      {"apple", [](Object& p) { BuildApple(p); }, front},
      {"apple burst", [](Object& p) { ShowPieces(*BuildApple(p).FindChild("Apple"), "apple", 1.6f); }, front},
      {"watermelon", [](Object& p) { BuildWatermelon(p); }, front},
      {"melon burst",
       [](Object& p) { ShowPieces(*BuildWatermelon(p).FindChild("Watermelon"), "watermelon", 1.5f); }, front},
      {"basketball", [](Object& p) { BuildBasketball(p); }, front},
      {"soccer ball", [](Object& p) { BuildSoccerball(p); }, front},
      {"plate launcher", [](Object& p) { BuildPlateLauncher(p); }, side},
      {"chicken", [](Object& p) { BuildChicken(p); }, front},
      {"goat", [](Object& p) { BuildGoat(p); }, front},
      {"pig", [](Object& p) { BuildPig(p); }, front},
      {"donkey", [](Object& p) { BuildDonkey(p); }, front},
      {"turkey", [](Object& p) { BuildTurkey(p); }, front},
      {"warp", [](Object& p) { BuildWarpPortal(p); }, front},
  };
  Sheet("targets_a.png", entries, 5);
}

// Shows the props only as built, with no broken looks. The truck and the tower have view vectors
// of their own; the rest share one.
TEST_F(TargetsASheet, Props) {
  const Vec3 front{-0.45f, 0.3f, -1.0f};
  std::vector<SheetEntry> entries = {
      {"crate", [](Object& p) { BuildCrate(p); }, front},
      {"concrete", [](Object& p) { BuildConcreteBarrier(p); }, front},
      {"metal sign", [](Object& p) { BuildSteelSign(p); }, front},
      {"barrel", [](Object& p) { BuildBarrel(p); }, front},
      {"glass pane", [](Object& p) { BuildGlassPane(p); }, front},
      {"tyres", [](Object& p) { BuildTyres(p); }, front},
      {"planks", [](Object& p) { BuildPlanks(p); }, front},
      {"truck", [](Object& p) { BuildTruck(p); }, {-0.7f, 0.35f, -1.0f}},
      {"rope barrier", [](Object& p) { BuildRopeBarrier(p); }, front},
      {"door", [](Object& p) { BuildDoor(p); }, front},
      {"fence", [](Object& p) { BuildFence(p); }, front},
      {"tower", [](Object& p) { BuildTower(p); }, {-0.7f, 0.6f, -1.0f}},
      {"windsock", [](Object& p) { BuildWindsock(p); }, front},
      {"berm", [](Object& p) { BuildBerm(p); }, front},
  };
  Sheet("props_a.png", entries, 5);
}

}  // namespace
}  // namespace content::models::testing
