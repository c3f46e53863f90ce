/*
 * Builds three targets whose parts are moved or switched by other code: a glass disc in a rim on a
 * post, a press button on a housing, and a pallet. Each builder makes a root under the parent and
 * gives the collider to the named child that is hit or moved, so the root and its post stay in
 * place. The glass prepares its broken looks up front as inactive children, and the button's
 * animator takes its controller from ButtonController, which is built once and shared.
 */
#include "content/models/scripted_targets.h"

#include <string>
#include <vector>

#include "content/models/palette.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_kit.h"

namespace content::models {
namespace {

constexpr Color kRimOrange = Color::Hex(0xff7a1a);  // the frame reads at any distance, glass or none
constexpr Color kPaneTint = Color(0.72f, 0.9f, 1.0f, 0.55f);
constexpr Color kHousingYellow = Color::Hex(0xf2c230);
constexpr Color kButtonGreen = Color::Hex(0x2fc45a);
constexpr Color kButtonDark = Color::Hex(0x1d3a24);
constexpr Color kPalletWood = Color::Hex(0xc49a64);
constexpr Color kPalletDark = Color::Hex(0x9b7447);

constexpr float kPaneThickness = 0.012f;
constexpr float kRimTube = 0.018f;
constexpr float kPostWidth = 0.06f;
constexpr int kPaneSegments = 28;
constexpr float kShardMass = 0.03f;
constexpr float kPalletMass = 18.0f;
constexpr float kButtonFace = 0.2f;  // the face's diameter
constexpr float kPressDepth = 0.03f;
constexpr float kPressSeconds = 0.25f;

// A post from the ground up to `height`, on a small foot plate.
MeshData Post(float height) {
  MeshData m = mk::BevelBox({kPostWidth, height, kPostWidth}, 0.008f);
  // The box is made about its middle, so it is raised by half its height to stand on the ground.
  m = Posed(m, {0.0f, height * 0.5f, 0.0f});
  m.Append(mk::BevelBox({0.36f, 0.03f, 0.3f}, 0.008f), mk::Pose({0.0f, 0.015f, 0.0f}));
  return m;
}

}  // namespace

Object& BuildGlassCircle(Object& parent) {
  Object& root = parent.CreateChild("glass_circle");
  // Ends one rim tube below the pane's edge, so the post meets the rim and does not show through
  // the glass.
  const float top = kGlassCircleHeight - kGlassCircleRadius - kRimTube;
  AddPart(root, "Post", Post(top), Paint("glass_circle_post", kPostGrey, 0.1f));
  AddPart(root, "Rim", mk::Torus(kGlassCircleRadius + kRimTube * 0.5f, kRimTube, 32, 8),
          Paint("glass_circle_rim", kRimOrange, 0.3f), {0.0f, kGlassCircleHeight, 0.0f}, {90.0f, 0.0f, 0.0f});
  // The pane is a thin disc about its own y axis, turned to face the shooter; its shards are cut the same
  // way.
  Object& glass = AddPoint(root, "Glass", {0.0f, kGlassCircleHeight, 0.0f}, {90.0f, 0.0f, 0.0f});
  // The same mesh serves as visible pane, source of the shards and hull. All three hang under the
  // turned Glass object, so they line up without turns of their own.
  const MeshData pane = mk::Cylinder(kGlassCircleRadius, kPaneThickness, kPaneSegments);
  auto material = Glass("glass_circle_pane", kPaneTint, 0.9f);
  material->doubleSided = true;
  Object& original = AddPoint(glass, "original", Vec3(0.0f));
  AddPart(original, "Pane", pane, material);
  for (int look = 0; look < kGlassCircleBrokenLooks; ++look) {
    Object& broken = AddPoint(glass, "Broken" + std::to_string(look), Vec3(0.0f));
    broken.SetActive(false);  // first, so the shards' bodies wake only when the look is shown
    std::vector<Vec3> centres;
    // One band and 5 or more sectors give wedges like slices of a cake. Each further look adds a
    // sector and turns the cuts by 29 degrees.
    const auto shards = Shards(pane, 5 + look, 1, 29.0f * float(look), centres);
    for (size_t i = 0; i < shards.size(); ++i) {
      Object& shard = AddPart(broken, "Shard" + std::to_string(i), shards[i], material, centres[i]);
      AddHullCollider(shard, shards[i]);
      AddBody(shard, kShardMass);
    }
  }
  // On the glass and not on a look, so it stays when the looks are switched; code that breaks the
  // pane has to deal with it separately.
  AddHullCollider(glass, pane);
  return root;
}

Object& BuildButton(Object& parent) {
  Object& root = parent.CreateChild("button");
  // Half of the housing's 0.34, so the post ends at its underside. Change the two together.
  const float housingHalf = 0.17f;
  AddPart(root, "Post", Post(kButtonHeight - housingHalf), Paint("button_post", kPostGrey, 0.1f));
  AddPart(root, "Housing", mk::BevelBox({0.34f, 0.34f, 0.12f}, 0.02f),
          Paint("button_housing", kHousingYellow), {0.0f, kButtonHeight, 0.0f});
  // The housing's front is at -0.06 and the face is 0.05 thick, so from here it spans -0.095 to
  // -0.045 and sticks out by 0.035. A press of 0.03 still leaves 5 mm showing.
  Object& button = AddPoint(root, "Button", {0.0f, kButtonHeight, -0.07f});
  const MeshData face = RoundedCylinder(kButtonFace * 0.5f, 0.05f, 0.01f, 24);
  AddPart(button, "Green", face, Paint("button_green", kButtonGreen, 0.4f), Vec3(0.0f), {90.0f, 0.0f, 0.0f});
  // The same face in a dark colour, 0.02 further back. It begins inactive, so showing it in place
  // of the green one makes the button look used and sunk.
  Object& dark = AddPart(button, "Dark", face, Paint("button_dark", kButtonDark, 0.2f), {0.0f, 0.0f, 0.02f},
                         {90.0f, 0.0f, 0.0f});
  dark.SetActive(false);
  AddBoxCollider(button, {kButtonFace, kButtonFace, 0.06f});
  button.AddComponent<engine::Animator>().controller = ButtonController();
  return root;
}

std::shared_ptr<const engine::AnimatorController> ButtonController() {
  // Built on the first call and shared by the buttons; the lambda runs once.
  static const auto controller = [] {
    auto press = std::make_shared<engine::AnimationClip>("TargetButton", kPressSeconds, false);
    press->Track("").Position({{0.0f, {0.0f, 0.0f, -0.07f}},
                               {kPressSeconds * 0.3f, {0.0f, 0.0f, -0.07f + kPressDepth}},
                               {kPressSeconds, {0.0f, 0.0f, -0.07f}, engine::Ease::OutBack}});
    auto c = std::make_shared<engine::AnimatorController>();
    // Has no tracks, so the button keeps the place it was built in while idle.
    c->AddState("idle", std::make_shared<engine::AnimationClip>("idle", 0.1f, true));
    c->AddState("TargetButton", press);
    return std::shared_ptr<const engine::AnimatorController>(c);
  }();
  return controller;
}

Object& BuildPallet(Object& parent) {
  Object& root = parent.CreateChild("pallet");
  Object& pallet = AddPoint(root, "Pallet", Vec3(0.0f));
  MeshData deck;
  constexpr int kBoards = 5;
  // A fifth of the width less 0.03, which is the gap left between neighbouring boards.
  const float board = kPalletSize / float(kBoards) - 0.03f;
  // Board i is centred at (i + 0.5) fifths from the left edge: the first at -0.4 of the size, the
  // third at 0. Odd boards are dark, so the colours alternate light, dark, light, dark, light.
  for (int i = 0; i < kBoards; ++i)
    deck.Append(
        Painted(mk::BevelBox({board, 0.022f, kPalletSize}, 0.004f), i % 2 ? kPalletDark : kPalletWood),
        mk::Pose({-0.5f * kPalletSize + (float(i) + 0.5f) * kPalletSize / float(kBoards),
                  kPalletHeight - 0.011f, 0.0f}));
  // The runners are as tall as the pallet less the boards' 0.022, so they end where the boards
  // begin.
  for (float x : {-0.45f, 0.0f, 0.45f})
    deck.Append(Painted(mk::BevelBox({0.09f, kPalletHeight - 0.022f, kPalletSize}, 0.006f), kPalletDark),
                mk::Pose({x * kPalletSize, (kPalletHeight - 0.022f) * 0.5f, 0.0f}));
  // White, so the colours painted into the mesh come through untinted and the whole deck can be a
  // single part.
  AddPart(pallet, "Deck", std::move(deck), Paint("pallet_wood", Color(1.0f, 1.0f, 1.0f), 0.05f));
  // One solid box from the ground to the deck. The gaps between boards and runners are not open to
  // collisions.
  AddBoxCollider(pallet, {kPalletSize, kPalletHeight, kPalletSize}, {0.0f, kPalletHeight * 0.5f, 0.0f});
  AddBody(pallet, kPalletMass);
  return root;
}

}  // namespace content::models
