/*
 * Assembles a reward chest as a tree of named objects under one root: two sizes of box and lid,
 * the cash, gold and keycards that can lie on it, and a camera point. BuildLootChest drives the
 * helpers, which shape the meshes and hang them on the tree through the model kit. Cash and gold
 * share PileSlot, which turns a running number into a grid place that each builder scales to its
 * own piece.
 */
#include "content/models/loot_chest.h"

#include <array>
#include <string>

#include "content/models/model_kit.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_kit.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/data/global_styles.h"
#include "game/economy/loot_chests.h"

namespace content::models {
namespace {

constexpr Color kOak = Color::Hex(0x7a5233);
constexpr Color kOakDark = Color::Hex(0x4e3321);
constexpr Color kIron = Color::Hex(0x3d4248);
constexpr Color kBrass = Color::Hex(0xe0a92e);
constexpr Color kNoteGreen = Color::Hex(0x45c35a);
constexpr Color kNoteBand = Color::Hex(0xf3ecd2);
constexpr Color kGoldBar = Color::Hex(0xffc933);

struct ChestSize {
  const char* box;
  const char* lid;
  Vec3 size;  // the box's width, height and depth
};
constexpr ChestSize kSmall{"box", "lid", {0.9f, 0.5f, 0.6f}};
constexpr ChestSize kBig{"box_big", "lid_big", {1.3f, 0.5f, 0.85f}};  // as high: the piles fit both
constexpr float kLidHeight = 0.2f;
constexpr float kLidMass = 4.0f;
constexpr float kBandWidth = 0.06f;
constexpr float kBevel = 0.02f;

constexpr Vec3 kNote{0.17f, 0.045f, 0.08f};
constexpr float kNoteGap = 0.01f;
constexpr Vec3 kBar{0.16f, 0.05f, 0.07f};
constexpr Vec3 kCamFrom{0.0f, 1.35f, -1.55f};  // the camera pose a chest is opened from
constexpr Vec3 kCamLookAt{0.0f, 0.45f, 0.0f};

// Where the `i`th piece of a pile lies, counted in pieces: four across, two rows deep, then a layer up.
Vec3 PileSlot(int i) {
  // Piece 5 gives column 1, row 1, layer 0; piece 8 starts the next layer at column 0, row 0. The
  // layer goes into y and the row into z, still as counts that the callers turn into distances.
  constexpr int kAcross = 4, kRows = 2;
  const int column = i % kAcross, row = (i / kAcross) % kRows, layer = i / (kAcross * kRows);
  return {static_cast<float>(column), static_cast<float>(layer), static_cast<float>(row)};
}

// A box with iron bands round it and a brass lock on its front.
void BuildBox(Object& root, const ChestSize& c) {
  Object& box = root.CreateChild(c.box);
  const Vec3 s = c.size;
  const MeshData body = mk::BevelBox(s, kBevel);
  // Taller and deeper than the wood, so the iron stands 0.01 proud at front and back instead of
  // sharing a face with the body.
  const MeshData band = mk::BevelBox({kBandWidth, s.y + 0.01f, s.z + 0.02f}, 0.01f);
  const MeshData lock = mk::BevelBox({0.12f, 0.14f, 0.03f}, 0.01f);
  const MeshData trim = mk::BevelBox({s.x + 0.02f, 0.04f, s.z + 0.02f}, 0.01f);
  // The merged mesh carries the colour of each piece, so the material is white to leave them as
  // they are.
  AddPart(box, "body",
          mk::Merge({{body, mk::Pose({0.0f, s.y * 0.5f, 0.0f}), kOak},
                     {band, mk::Pose({-s.x * 0.32f, s.y * 0.5f, 0.0f}), kIron},
                     {band, mk::Pose({s.x * 0.32f, s.y * 0.5f, 0.0f}), kIron},
                     {trim, mk::Pose({0.0f, 0.02f, 0.0f}), kOakDark},
                     {lock, mk::Pose({0.0f, s.y - 0.08f, -s.z * 0.5f - 0.012f}), kBrass}}),
          Paint("chest_box", Color::Hex(0xffffff), 0.15f));
  AddBoxCollider(box, s, {0.0f, s.y * 0.5f, 0.0f});
}

// The lid on a body of its own that hangs still until the chest flings it.
void BuildLid(Object& root, const ChestSize& c) {
  const Vec3 s = c.size;
  Object& lid = root.CreateChild(c.lid);
  // The lid's origin is its own middle, so it turns about itself when flung. With a box 0.5 high
  // and a lid 0.2 high the middle is at 0.6 and the underside meets the rim.
  lid.GetTransform().SetLocalPosition({0.0f, s.y + kLidHeight * 0.5f, 0.0f});
  const MeshData top = mk::BevelBox({s.x + 0.03f, kLidHeight, s.z + 0.03f}, 0.04f);
  const MeshData band = mk::BevelBox({kBandWidth, kLidHeight + 0.01f, s.z + 0.05f}, 0.01f);
  const MeshData hasp = mk::BevelBox({0.08f, 0.12f, 0.025f}, 0.008f);
  AddPart(lid, "top",
          mk::Merge({{top, mk::Pose(Vec3(0.0f)), kOak},
                     {band, mk::Pose({-s.x * 0.32f, 0.0f, 0.0f}), kIron},
                     {band, mk::Pose({s.x * 0.32f, 0.0f, 0.0f}), kIron},
                     {hasp, mk::Pose({0.0f, -0.04f, -s.z * 0.5f - 0.03f}), kBrass}}),
          Paint("chest_lid", Color::Hex(0xffffff), 0.15f));
  AddBody(lid, kLidMass, /*kinematic=*/true);
  AddBoxCollider(lid, {s.x, kLidHeight, s.z});
}

// A pile of `bundles` bundles of notes on the chest's open top, each a child named for the tap that takes it.
void BuildCashPile(Object& parent, int amount, int bundles, float topY) {
  Object& pile = parent.CreateChild(game::CashPileName(amount));
  const MeshData note = mk::Merge(
      {{mk::BevelBox(kNote, 0.006f), mk::Pose(Vec3(0.0f)), kNoteGreen},
       {mk::BevelBox({0.03f, kNote.y + 0.004f, kNote.z + 0.004f}), mk::Pose(Vec3(0.0f)), kNoteBand}});
  const auto material = Paint("cash_note", Color::Hex(0xffffff), 0.05f);
  for (int b = 1; b <= bundles; ++b) {
    // Two rows across the chest, stacked two high.
    const int i = b - 1;
    const Vec3 slot = PileSlot(i);
    // Subtracting 1.5 centres the four columns: at a pitch of 0.18 they lie at -0.27, -0.09, 0.09
    // and 0.27.
    const float x = (slot.x - 1.5f) * (kNote.x + kNoteGap);
    const float z = slot.z * (kNote.z + kNoteGap) - 0.05f;
    // The bundle's mesh is centred on its origin, hence the extra half height that rests the first
    // layer on `topY`.
    const float y = topY + kNote.y * (0.5f + slot.y);
    // Turns of -4, 0 and 4 degrees repeat through the pile, so neighbouring bundles do not line up
    // exactly.
    AddPart(pile, game::CashBundleName(amount, b), note, material, {x, y, z},
            {0.0f, (i % 3) * 4.0f - 4.0f, 0.0f});
  }
}

// A stack of gold bars, a bar per tap.
void BuildGoldStack(Object& parent, int bars, float topY) {
  Object& stack = parent.CreateChild(game::GoldStackName(bars));
  // The bar's cross-section narrows from 0.16 at the base to about 0.12 at the top. It starts at y
  // 0, so a bar needs no half height when stacked, unlike a bundle.
  const std::array<Vec2, 4> profile = {
      {{-kBar.x * 0.5f, 0.0f}, {kBar.x * 0.5f, 0.0f}, {kBar.x * 0.38f, kBar.y}, {-kBar.x * 0.38f, kBar.y}}};
  const MeshData bar = mk::Extrude(profile, kBar.z, 0.006f);
  const auto material = Paint("gold_bar", kGoldBar, 0.8f);
  for (int b = 1; b <= bars; ++b) {
    const Vec3 slot = PileSlot(b - 1);
    const float x = (slot.x - 1.5f) * (kBar.x + 0.01f);
    const float z = slot.z * (kBar.z + 0.015f) - 0.04f;
    const float y = topY + kBar.y * slot.y;
    AddPart(stack, game::GoldBarName(bars, b), bar, material, {x, y, z});
  }
}

void BuildKeycards(Object& parent, float topY) {
  Object& cards = parent.CreateChild("Object_Keycards");
  const MeshData card = mk::BevelBox({0.16f, 0.01f, 0.1f}, 0.004f);
  const MeshData stripe = mk::BevelBox({0.16f, 0.012f, 0.02f});
  const struct {
    const char* name;
    Color colour;
    float x;
  } kCards[] = {{"Object_Keycard_basic1", game::globalStyles::COLOR_BASIC_ACCESS, -0.18f},
                {"Object_Keycard_advanced2", game::globalStyles::COLOR_ADVANCED_ACCESS, 0.0f},
                {"Object_Keycard_all3", game::globalStyles::COLOR_ALL_ACCESS, 0.18f}};
  for (const auto& k : kCards)
    AddPart(cards, k.name,
            mk::Merge(
                {{card, mk::Pose(Vec3(0.0f)), k.colour}, {stripe, mk::Pose({0.0f, 0.0f, 0.03f}), kNoteBand}}),
            Paint(std::string(k.name) + "_paint", Color::Hex(0xffffff), 0.3f), {k.x, topY, 0.0f},
            {20.0f, 0.0f, 0.0f});
}

}  // namespace

void BuildLootChest(Object& root) {
  // Both sizes stand on the same spot and overlap while both are shown.
  for (const ChestSize* c : {&kSmall, &kBig}) {
    BuildBox(root, *c);
    BuildLid(root, *c);
  }
  // The piles lie heaped on the open chest, where the lid was.
  const float topY = kSmall.size.y + 0.005f;
  Object& money = root.CreateChild("Object_Money");
  for (const game::CashPile& p : game::kCashPiles) BuildCashPile(money, p.amount, p.bundles, topY);
  Object& fallbackCash = money.CreateChild("Object_Money_Default");
  BuildCashPile(fallbackCash, 0, 6, topY);
  // The lookup uses the function that named the pile. Only the holder is renamed; the bundles in
  // it keep their names for amount 0.
  if (Object* bundles = fallbackCash.FindChild(game::CashPileName(0))) bundles->SetName("moneyStack_default");
  Object& gold = root.CreateChild("Object_Gold");
  for (int bars : game::kGoldStacks) BuildGoldStack(gold, bars, topY);
  Object& fallbackGold = gold.CreateChild("Object_Gold_Default");
  BuildGoldStack(fallbackGold, 6, topY);
  // Searching under the default's own parent keeps a six-bar stack from the regular list, if there
  // is one, from being renamed instead.
  if (Object* bars = fallbackGold.FindChild(game::GoldStackName(6))) bars->SetName("goldBar_default");
  // Tipped by 20 degrees, a card's low edge drops about 0.022 below its middle, so the extra 0.03
  // keeps it clear of the box.
  BuildKeycards(root, topY + 0.03f);

  Object& cam = AddPoint(root, "CamTarget", kCamFrom);
  // LookAt takes a world point, so the local target goes through the root's transform first. The
  // camera must already be in position, as the direction depends on it: 0.9 down over 1.55
  // forward, about 30 degrees.
  cam.GetTransform().LookAt(root.GetTransform().TransformPoint(kCamLookAt));
}

}  // namespace content::models
