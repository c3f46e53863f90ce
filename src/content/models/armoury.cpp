// The armoury: a room of oiled plank floor, concrete and timber walls and a beamed ceiling, with a row of
// display plinths under warm spotlights. Each plinth carries one carousel gun on a padded cradle before a
// pegboard, with a rack of three keycard slots beside it. Surroundings are muted so that the guns and the
// keycards' colours carry the eye.
#include "content/models/armoury.h"

#include <string>

#include "content/models/guns/gun_builds.h"
#include "content/models/guns/menu_guns.h"
#include "content/models/model_kit.h"
#include "content/models/usp.h"
#include "engine/platform/screen.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "game/core/global_var.h"
#include "game/data/global_styles.h"

namespace content::models {

namespace {

using engine::Color;
using Material = std::shared_ptr<engine::Material>;

// ---- the room, in metres; the eye is at the origin ----
constexpr float kFloor = -1.62f;
constexpr float kCeiling = kFloor + 3.4f;
constexpr float kHalfWidth = 6.2f;
constexpr float kBackWall = 3.6f;
constexpr float kFrontWall = -4.0f;
constexpr float kPlankWidth = 0.24f;
constexpr Color kPlankLight = Color::Hex(0x5a4332);
constexpr Color kPlankDark = Color::Hex(0x4a372a);

// ---- the plinths ----
constexpr float kStandSpacing = 1.55f;
constexpr float kStandZ = 2.55f;
constexpr float kPlinthHeight = 1.0f;
constexpr engine::Vec3 kPlinthSize{0.95f, kPlinthHeight, 0.55f};
constexpr float kCradleHeight = 0.16f;
constexpr float kGunLift = 0.06f;   // the bore above the cradle's pads
constexpr float kBoardZ = 0.42f;    // the pegboard behind the gun, from the plinth's middle
constexpr float kGunTurn = 250.0f;  // side on, muzzle to the left and a little towards the eye

// Where each stand's keycard rack sits on the plinth's top (x to the right, z towards the back) and its
// size, so that the main menu's view of the stand sees it below the gun and clear of the panels: short guns
// are seen from close by, so their rack is smaller and further left.
struct KeycardRackPlace {
  float x, z, scale;
};
constexpr KeycardRackPlace kKeycardRackPlaces[kArmouryStands] = {
    {-0.4f, -0.1f, 0.8f}, {-0.18f, -0.1f, 1.0f}, {-0.4f, -0.12f, 0.8f},  {-0.18f, -0.1f, 1.0f},
    {-0.4f, -0.1f, 0.8f}, {-0.18f, -0.1f, 1.0f}, {-0.24f, -0.26f, 1.0f},
};
constexpr float kKeycardRackTilt = 35.0f;  // leaning back, towards the eye above

struct KeycardLook {
  Color card, stripe;
};
constexpr KeycardLook kKeycardLooks[] = {
    {game::globalStyles::COLOR_BASIC_ACCESS, Color::Hex(0xe8f4ea)},     // basic
    {game::globalStyles::COLOR_ADVANCED_ACCESS, Color::Hex(0xe4ecfb)},  // advanced
    {game::globalStyles::COLOR_ALL_ACCESS, Color::Hex(0x2a1d08)},       // all access
};

// The stands stand in one straight row, all facing the front of the room. Each gun's views look straight
// at its own stand, so no neighbour's pegboard can come between: in an arc the end stands turned towards the
// middle and the next stand's board stood in the way of the view of the last gun.
engine::Vec3 StandPlace(int gun) { return {float(gun - 3) * kStandSpacing, kFloor, kStandZ}; }

struct Looks {
  Material planks, concrete, timber, beam, plinth, plinthTop, steel, felt, pegboard, brass, lamp, glow, crate,
      slot;
};

Looks MakeLooks() {
  Looks l;
  l.planks = Paint("arm_planks", Color::Hex(0xffffff), 0.15f);
  l.concrete = Paint("arm_concrete", Color::Hex(0x6d6f70), 0.05f);
  l.timber = Paint("arm_timber", Color::Hex(0x6a5443), 0.1f);
  l.beam = Paint("arm_beam", Color::Hex(0x3a2c22), 0.05f);
  l.plinth = Paint("arm_plinth", Color::Hex(0x2a2e33), 0.35f);
  l.plinthTop = Paint("arm_plinth_top", Color::Hex(0x3b2a1f), 0.3f);
  l.steel = Paint("arm_steel", Color::Hex(0x30343a), 0.6f);
  l.felt = Paint("arm_felt", Color::Hex(0x7e1b1b), 0.05f);
  l.pegboard = Paint("arm_pegboard", Color::Hex(0x4b4f4c), 0.05f);
  l.brass = Paint("arm_brass", Color::Hex(0xb08a45), 0.7f);
  l.lamp = Paint("arm_lamp", Color::Hex(0x202226), 0.5f);
  l.glow = engine::Material::Create("arm_glow", Color::Hex(0xfff1d6));
  l.glow->emissive = Color::Hex(0xffe2b0);
  l.crate = Paint("arm_crate", Color::Hex(0x5b5a3c), 0.1f);
  l.slot = Paint("arm_slot", Color::Hex(0x1c1e21), 0.3f);
  return l;
}

void Lights() {
  engine::RenderSettings& r = engine::RenderSettings::Current();
  r = engine::RenderSettings{};
  // Indoors: the "sky" is the room's bounce light, warm above and dim below, with no haze to speak of.
  r.skyTop = Color::Hex(0xb8a48c);
  r.skyHorizon = Color::Hex(0x8a7a68);
  r.skyGround = Color::Hex(0x5a4a3e);
  r.hazeColor = Color::Hex(0x3a332d);
  r.ambientIntensity = 0.85f;
  r.hazeStart = 40.0f;
  r.hazeEnd = 120.0f;
  r.sunGlow = 0.0f;
}

void Room(Object& room, const Looks& l) {
  const float width = 2.0f * kHalfWidth, depth = kBackWall - kFrontWall;
  const float midZ = (kBackWall + kFrontWall) * 0.5f;
  // Planks run towards the back wall, every other one a shade darker.
  // One mesh for the whole floor: the shades are painted into it, so it is drawn at once.
  engine::MeshData floor;
  int plank = 0;
  for (float x = -kHalfWidth; x < kHalfWidth; x += kPlankWidth, ++plank)
    floor.Append(Painted(Posed(mk::BevelBox({kPlankWidth - 0.006f, 0.04f, depth}, 0.008f),
                               {x + kPlankWidth * 0.5f, kFloor - 0.02f, midZ}),
                         plank % 2 ? kPlankDark : kPlankLight));
  AddPart(room, "Floor", std::move(floor), l.planks);
  // Concrete below, timber above, on the back and side walls.
  const float dado = 1.1f, upper = kCeiling - kFloor - dado;
  AddPart(room, "BackWallLow", mk::BevelBox({width, dado, 0.2f}, 0.02f), l.concrete,
          {0, kFloor + dado * 0.5f, kBackWall + 0.1f});
  AddPart(room, "BackWallHigh", mk::BevelBox({width, upper, 0.2f}, 0.02f), l.timber,
          {0, kFloor + dado + upper * 0.5f, kBackWall + 0.12f});
  for (float side : {-1.0f, 1.0f}) {
    AddPart(room, "SideWallLow", mk::BevelBox({0.2f, dado, depth}, 0.02f), l.concrete,
            {side * (kHalfWidth + 0.1f), kFloor + dado * 0.5f, midZ});
    AddPart(room, "SideWallHigh", mk::BevelBox({0.2f, upper, depth}, 0.02f), l.timber,
            {side * (kHalfWidth + 0.12f), kFloor + dado + upper * 0.5f, midZ});
  }
  AddPart(room, "FrontWall", mk::BevelBox({width, kCeiling - kFloor, 0.2f}), l.timber,
          {0, (kCeiling + kFloor) * 0.5f, kFrontWall - 0.1f});
  AddPart(room, "DadoRail", mk::BevelBox({width, 0.06f, 0.05f}, 0.01f), l.beam,
          {0, kFloor + dado, kBackWall - 0.02f});
  // A plank ceiling crossed by dark beams.
  AddPart(room, "Ceiling", mk::BevelBox({width, 0.1f, depth}), l.timber, {0, kCeiling + 0.05f, midZ});
  engine::MeshData beams;
  for (float z = kFrontWall + 0.8f; z < kBackWall; z += 1.6f)
    beams.Append(Posed(mk::BevelBox({width, 0.22f, 0.18f}, 0.02f), {0, kCeiling - 0.11f, z}));
  // A skirting board along the back, and wall posts between the bays.
  AddPart(room, "Skirting", mk::BevelBox({width, 0.12f, 0.03f}, 0.005f), l.beam,
          {0, kFloor + 0.06f, kBackWall - 0.01f});
  for (int i = 0; i <= kArmouryStands; ++i) {
    const float x = (float(i) - 3.5f) * kStandSpacing;
    if (std::abs(x) >= kHalfWidth) continue;
    beams.Append(Posed(mk::BevelBox({0.14f, kCeiling - kFloor, 0.12f}, 0.015f),
                       {x, (kCeiling + kFloor) * 0.5f, kBackWall - 0.06f}));
  }
  AddPart(room, "Beams", std::move(beams), l.beam);
  // Supply crates stacked in the corners and a rack of ammunition tins.
  for (float side : {-1.0f, 1.0f}) {
    const float x = side * (kHalfWidth - 0.55f);
    AddPart(room, "Crate", mk::BevelBox({0.8f, 0.55f, 0.6f}, 0.03f), l.crate, {x, kFloor + 0.275f, 0.4f});
    AddPart(room, "Crate", mk::BevelBox({0.6f, 0.42f, 0.5f}, 0.03f), l.crate,
            {x + side * 0.05f, kFloor + 0.76f, 0.45f}, {0, 12.0f * side, 0});
    AddPart(room, "CrateBand", mk::BevelBox({0.82f, 0.05f, 0.62f}, 0.01f), l.steel, {x, kFloor + 0.4f, 0.4f});
  }
}

// A hanging lamp with its shade and bulb over a plinth, and the warm light it throws.
void Lamp(Object& parent, const Looks& l, engine::Vec3 at) {
  Object& lamp = parent.CreateChild("Lamp");
  lamp.GetTransform().SetLocalPosition(at);
  const float cord = kCeiling - at.y;
  AddPart(lamp, "Cord", mk::Cylinder(0.006f, cord, 6), l.lamp, {0, cord * 0.5f, 0});
  AddPart(lamp, "Shade", mk::Cone(0.2f, 0.07f, 0.16f, 20), l.lamp, {0, -0.02f, 0});
  AddPart(lamp, "Bulb", mk::Sphere(0.045f, 12, 8), l.glow, {0, -0.09f, 0});
}

// The room's warm fill: the renderer takes four point lights, so they hang between the plinths and
// reach two plinths each.
void FillLights(Object& room) {
  constexpr float kFillX[] = {-3.5f, -1.15f, 1.15f, 3.5f};
  for (float x : kFillX) {
    auto& light =
        AddPoint(room, "FillLight", {x, kCeiling - 0.9f, kStandZ - 0.6f}).AddComponent<engine::Light>();
    light.type = engine::LightType::Point;
    light.color = Color::Hex(0xffd29a);
    light.intensity = 1.4f;
    light.range = 4.2f;
  }
}

// A plinth: a steel body with a wooden top, a padded cradle, a pegboard behind and the keycard rack.
ArmouryStand Plinth(Object& guns, const Looks& l, int gun) {
  ArmouryStand stand;
  Object& root = guns.CreateChild("Stand_" + std::to_string(gun));
  root.GetTransform().SetLocalPosition(StandPlace(gun));
  stand.root = &root;
  AddPart(root, "Body", mk::BevelBox(kPlinthSize, 0.03f), l.plinth, {0, kPlinthHeight * 0.5f, 0});
  AddPart(root, "Top", mk::BevelBox({kPlinthSize.x + 0.06f, 0.05f, kPlinthSize.z + 0.06f}, 0.012f),
          l.plinthTop, {0, kPlinthHeight + 0.025f, 0});
  AddPart(root, "Plate", mk::BevelBox({0.3f, 0.08f, 0.01f}, 0.004f), l.brass,
          {0, kPlinthHeight - 0.14f, -kPlinthSize.z * 0.5f - 0.005f});
  // The cradle: a low bar and two padded forks under the gun.
  const float top = kPlinthHeight + 0.05f;
  AddPart(root, "CradleBar", mk::BevelBox({0.5f, 0.02f, 0.05f}, 0.005f), l.steel, {0, top + 0.01f, 0});
  for (float x : {-0.16f, 0.16f}) {
    AddPart(root, "CradlePost", mk::Cylinder(0.01f, kCradleHeight, 10), l.steel,
            {x, top + kCradleHeight * 0.5f, 0});
    AddPart(root, "CradleFork", mk::BevelBox({0.03f, 0.03f, 0.07f}, 0.008f), l.felt,
            {x, top + kCradleHeight, 0});
  }
  // The pegboard rises behind, its holes drawn as small dark dots.
  Object& board = root.CreateChild("Pegboard");
  board.GetTransform().SetLocalPosition({0, kPlinthHeight + 0.65f, kBoardZ});
  AddPart(board, "Board", mk::BevelBox({1.15f, 1.1f, 0.03f}, 0.01f), l.pegboard);
  engine::MeshData holes;
  for (float x = -0.5f; x <= 0.51f; x += 0.1f)
    for (float y = -0.48f; y <= 0.49f; y += 0.1f)
      holes.Append(Posed(mk::Cylinder(0.008f, 0.004f, 6), {x, y, -0.016f}, {90.0f, 0.0f, 0.0f}));
  AddPart(board, "Holes", std::move(holes), l.slot);
  AddPart(board, "Frame", mk::BevelBox({1.2f, 0.05f, 0.05f}, 0.01f), l.beam, {0, 0.575f, -0.01f});
  // The keycard rack: a slanted holder on the plinth's top with three slots, filled with the cards the gun
  // has won. It stands before the gun, where the main menu's view keeps it clear of the screen's panels.
  const int level = game::globalVar.keycards[size_t(gun)];
  Object& rack = root.CreateChild("KeycardRack");
  const KeycardRackPlace& place = kKeycardRackPlaces[gun];
  rack.GetTransform().SetLocalPosition({place.x, kPlinthHeight + 0.05f, place.z});
  rack.GetTransform().SetLocalScale(engine::Vec3(place.scale));
  AddPart(rack, "Base", mk::BevelBox({0.23f, 0.02f, 0.07f}, 0.005f), l.steel, {0, 0.01f, 0});
  Object& face = rack.CreateChild("Face");
  face.GetTransform().SetLocalPosition({0, 0.065f, 0.01f});
  face.GetTransform().SetLocalEulerAngles({kKeycardRackTilt, 0, 0});
  AddPart(face, "Back", mk::BevelBox({0.23f, 0.1f, 0.012f}, 0.004f), l.slot);
  for (int k = 0; k < 3; ++k) {
    const engine::Vec3 slotAt{0.075f * float(k - 1), 0, -0.008f};
    Object& card = face.CreateChild("Keycard_" + std::to_string(k + 1));
    card.GetTransform().SetLocalPosition(slotAt + engine::Vec3(0, 0, -0.004f));
    const KeycardLook& look = kKeycardLooks[k];
    AddPart(card, "Card", mk::BevelBox({0.06f, 0.085f, 0.005f}, 0.003f),
            Paint("keycard_" + std::to_string(k), look.card, 0.5f));
    AddPart(card, "Stripe", mk::BevelBox({0.06f, 0.016f, 0.002f}),
            Paint("keycard_stripe_" + std::to_string(k), look.stripe, 0.3f), {0, 0.02f, -0.003f});
    AddPart(card, "Chip", mk::BevelBox({0.016f, 0.013f, 0.002f}, 0.002f), l.brass,
            {-0.015f, -0.016f, -0.003f});
    card.SetActive(level > k);
    stand.keycards[size_t(k)] = &card;
  }
  // The gun, side on over the cradle.
  Object& mount = root.CreateChild("Mount");
  mount.GetTransform().SetLocalPosition({0, top + kCradleHeight + kGunLift, 0});
  mount.GetTransform().SetLocalEulerAngles({0, kGunTurn - 180.0f, 0});
  // The menu's model of the gun, dressed from the working levels, with its rounds on the cradle beside it.
  const MenuGun shown = BuildMenuGun(mount, game::GlobalVar::guns[size_t(gun)], -kGunLift);
  stand.gun = shown.gun;
  stand.model = shown.model;
  stand.lookAt = &AddPoint(mount, "LookAt", Vec3(0.0f));
  return stand;
}

Object& Pose(Object& parent, std::string name, engine::Vec3 at, engine::Vec3 target) {
  Object& pose = parent.CreateChild(std::move(name));
  pose.GetTransform().SetPosition(at);
  pose.GetTransform().LookAt(target);
  return pose;
}

// Where a view puts the gun on the screen: degrees right of and below the middle of the view.
struct ScreenOffset {
  float right, down;
};
// The clear band of the main menu: right of the gun card, under the shortcuts and the carousel's arrows
// and over Upgrade, some 450 by 140 points at 4:3. Every wider screen has the same band and more.
constexpr ScreenOffset kMainGunOnScreen{11.6f, 3.2f};
// Below this shape of screen the upgrade screen's two panels meet over the middle; the gun then stands in
// the corner under the stats, some 460 by 165 points at 4:3. The screen's shape is read when the menu is
// built, which it is each time the menu opens.
constexpr float kPanelsMeetAspect = 1.6f;
constexpr ScreenOffset kUpgradeCornerOnScreen{12.4f, 13.2f};
// The skins screen's panels stand at the left, its grid the widest of them, and the new skin's roulette
// narrows the view onto its middle. From 16:10 up the gun clears the panels a little right of the middle,
// so the roulette keeps it in sight; on a narrower screen the grid reaches past the middle, and the gun
// stands further right and further off, so that the roulette still holds most of it.
struct SkinsView {
  ScreenOffset offset;
  float distance;  // times the gun's view distance
};
constexpr SkinsView kSkinsWide{{6.0f, 1.0f}, 1.1f};
constexpr SkinsView kSkinsNarrow{{9.0f, 1.0f}, 1.2f};

// The main menu's view of each gun: how far back it stands, so that the gun fills the band without
// leaving it (pistols by their height, long guns by their length), and how far the middle of the gun's
// outline lies below its bore, where the stand holds it.
struct MainView {
  float distance, middleBelowBore;
};
constexpr MainView kMainViews[kArmouryStands] = {
    {1.55f, 0.05f}, {2.5f, 0.02f}, {1.65f, 0.06f}, {2.55f, 0.02f},
    {1.55f, 0.05f}, {2.3f, 0.04f}, {2.15f, 0.03f},
};

// A pose at `at` that sees `target` set off the middle of the view by `offset`.
Object& OffsetPose(Object& parent, std::string name, engine::Vec3 at, engine::Vec3 target,
                   ScreenOffset offset) {
  const engine::Vec3 dir = glm::normalize(target - at);
  const float yaw = std::atan2(dir.x, dir.z) - glm::radians(offset.right);
  const float pitch = std::asin(dir.y) + glm::radians(offset.down);
  const engine::Vec3 look{std::cos(pitch) * std::sin(yaw), std::sin(pitch), std::cos(pitch) * std::cos(yaw)};
  return Pose(parent, std::move(name), at, at + look);
}

// Each gun's views: the menu's, a little round for the drift, aside for the stage map, close for the
// upgrades and skins, and four flourish views.
// How far the menu's view stands back from each gun, so that long guns are seen whole.
constexpr float kViewDistance[kArmouryStands] = {1.15f, 2.1f, 1.25f, 2.2f, 1.15f, 1.9f, 1.8f};

void GunPoses(Object& parent, ArmouryPoses& poses, int gun) {
  const float d = kViewDistance[gun];
  const engine::Vec3 c = ArmouryGunCentre(gun);
  const engine::Vec3 back{0, 0, 1};  // from the eye towards the stand
  const engine::Vec3 side{1, 0, 0};  // to the stand's right as the eye sees it
  const size_t i = size_t(gun);
  auto at = [&](float out, float right, float up) {
    return c - back * out + side * right + engine::Vec3(0, up, 0);
  };
  // The main menu's panels leave the gun one clear band at every shape of screen: right of the gun card
  // and between the upper buttons and the lower ones. The view is set off the gun by fixed angles, so with
  // the screen's fixed height the gun lands in the same place from 4:3 to 21:9.
  const MainView& view = kMainViews[gun];
  const float m = view.distance;
  const engine::Vec3 middle = c - engine::Vec3(0, view.middleBelowBore, 0);
  poses.main1[i] = &OffsetPose(parent, "camMain1", at(m, -0.1f * m, 0.2f * m), middle, kMainGunOnScreen);
  poses.main2[i] =
      &OffsetPose(parent, "camMain2", at(0.97f * m, 0.06f * m, 0.24f * m), middle, kMainGunOnScreen);
  poses.enter[i] = &Pose(parent, "camEnter", at(1.25f * d, -0.45f * d, 0.4f * d), c + side * (-0.3f * d));
  // The upgrade screen, entered by the customise view, keeps its panels at both sides: the gun stands in
  // the middle, a little low. On a screen narrower than 16:10 the panels meet, and the gun stands in the
  // clear corner under the stats instead, seen from the main menu's distance.
  const engine::Vec3 up{0, 1, 0};
  const bool panelsMeet = engine::Screen::Aspect() < kPanelsMeetAspect;
  // A close view of the upgrade screen: the part at the middle, or in the clear corner where the panels meet.
  auto upgradeView = [&](std::string name, engine::Vec3 from, engine::Vec3 target) -> Object* {
    return panelsMeet ? &OffsetPose(parent, std::move(name), from, target, kUpgradeCornerOnScreen)
                      : &Pose(parent, std::move(name), from, target);
  };
  if (panelsMeet) {
    const engine::Vec3 from = at(m, 0.0f, 0.12f * m);
    poses.customize[i] = &OffsetPose(parent, "camCustomize", from, middle, kUpgradeCornerOnScreen);
    poses.upgrade[i] = &OffsetPose(parent, "camUpgrade", from, middle, kUpgradeCornerOnScreen);
  } else {
    poses.customize[i] = &Pose(parent, "camCustomize", at(0.72f * d, 0.0f, 0.12f * d), c + up * (0.06f * d));
    poses.upgrade[i] = &Pose(parent, "camUpgrade", at(0.7f * d, 0.0f, 0.12f * d), c + up * (0.06f * d));
  }
  poses.store1[i] = &Pose(parent, "camStore1", at(0.8f * d, -0.05f * d, -0.02f * d), c - up * (0.14f * d));
  poses.store2[i] = &Pose(parent, "camStore2", at(0.76f * d, 0.1f * d, 0.02f * d), c - up * (0.14f * d));
  poses.part[0][i] = upgradeView("camPartBullet", at(0.5f * d, 0.05f * d, 0.0f), c - up * (0.03f * d));
  poses.part[1][i] = upgradeView("camPartMagazine", at(0.5f * d, 0.1f * d, -0.1f * d), c - up * (0.05f * d));
  poses.part[2][i] = upgradeView("camPartBarrel", at(0.5f * d, 0.22f * d, 0.08f * d), c + side * (0.12f * d));
  poses.part[3][i] = upgradeView("camPartTrigger", at(0.45f * d, 0.0f, 0.02f * d), c);
  poses.part[4][i] =
      upgradeView("camPartComponents", at(0.5f * d, -0.05f * d, 0.25f * d), c + up * (0.05f * d));
  const SkinsView& skins = engine::Screen::Aspect() < kPanelsMeetAspect ? kSkinsNarrow : kSkinsWide;
  const float k = skins.distance * d;
  poses.skinsList[i] = &OffsetPose(parent, "camSkinsList", at(k, -0.1f * k, 0.16f * k), c, skins.offset);
  poses.skinsGrid[i] =
      &OffsetPose(parent, "camSkinsGrid", at(0.95f * k, -0.1f * k, 0.14f * k), c, skins.offset);
  poses.skin[i] = &Pose(parent, "camSkin", at(0.7f * d, -0.2f * d, 0.14f * d), c - side * (0.16f * d));
  poses.photo[i] = &Pose(parent, "camPhoto", at(0.9f * d, 0.0f, 0.18f * d), c);
  poses.juice[0][i] = &Pose(parent, "camJuiceA", at(0.45f * d, 0.1f * d, 0.06f * d), c);
  poses.juice[1][i] = &Pose(parent, "camJuiceB", at(0.45f * d, -0.25f * d, 0.08f * d), c);
  poses.juice[2][i] = &Pose(parent, "camJuiceC", at(0.5f * d, 0.0f, -0.1f * d), c);
  poses.juice[3][i] = &Pose(parent, "camJuiceD", at(0.42f * d, 0.0f, 0.3f * d), c);
}

}  // namespace

engine::Vec3 ArmouryGunCentre(int gun) {
  return StandPlace(gun) + engine::Vec3(0, kPlinthHeight + 0.05f + kCradleHeight + kGunLift, 0);
}

Armoury BuildArmoury(engine::Scene& scene) {
  Lights();
  const Looks l = MakeLooks();
  Object& room = scene.CreateObject("Armoury");
  Room(room, l);
  // The key light stands in for the lamps: the shell of the room (walls, ceiling, beams) casts no shadow,
  // so only the plinths, guns and crates throw theirs.
  std::vector<engine::MeshRenderer*> shell;
  room.GetComponentsInChildren(shell);
  for (engine::MeshRenderer* r : shell) r->castShadows = false;
  // A soft key light from above the eye, for the shadows under the guns, and a lamp over every plinth.
  Object& key = AddPoint(room, "KeyLight", Vec3(0.0f));
  key.GetTransform().SetForward(glm::normalize(engine::Vec3(0.25f, -0.8f, 0.55f)));
  auto& sun = key.AddComponent<engine::Light>();
  sun.intensity = 0.9f;
  sun.color = Color::Hex(0xfff0dc);

  FillLights(room);
  Object& guns = scene.CreateObject("GUNS");
  Armoury armoury{room, guns, {}, {}};
  for (int gun = 0; gun < kArmouryStands; ++gun) {
    armoury.stands[size_t(gun)] = Plinth(guns, l, gun);
    Lamp(room, l, ArmouryGunCentre(gun) + engine::Vec3(0, 1.25f, -0.25f));
  }
  Object& poses = scene.CreateObject("CameraPoses");
  for (int gun = 0; gun < kArmouryStands; ++gun) GunPoses(poses, armoury.poses, gun);
  // Wide views of the room for the title screen, and one for each mode screen.
  const engine::Vec3 middle = ArmouryGunCentre(3);
  struct Wide {
    engine::Vec3 from, to, fromB, toB;
  };
  constexpr Wide kSplash[] = {
      {{-3.2f, 0.35f, -2.6f}, {0.4f, -0.5f, 2.6f}, {-2.2f, 0.3f, -2.8f}, {1.2f, -0.5f, 2.6f}},
      {{3.0f, 0.45f, -2.4f}, {-0.6f, -0.45f, 2.6f}, {2.0f, 0.35f, -2.7f}, {-1.4f, -0.5f, 2.6f}},
      {{0.0f, 0.6f, -3.2f}, {0.0f, -0.55f, 2.6f}, {0.6f, 0.5f, -3.0f}, {-0.5f, -0.55f, 2.6f}},
  };
  for (const Wide& w : kSplash) {
    armoury.poses.splash1.push_back(&Pose(poses, "camSplash1", w.from, w.to));
    armoury.poses.splash2.push_back(&Pose(poses, "camSplash2", w.fromB, w.toB));
  }
  ArmouryPoses& p = armoury.poses;
  p.endurance1 = &Pose(poses, "camEndurance1", {-2.6f, 0.1f, -0.6f}, ArmouryGunCentre(1));
  p.endurance2 = &Pose(poses, "camEndurance2", {-2.2f, 0.15f, -0.8f}, ArmouryGunCentre(1));
  p.challenge1 = &Pose(poses, "camChallenge1", {2.6f, 0.1f, -0.6f}, ArmouryGunCentre(5));
  p.challenge2 = &Pose(poses, "camChallenge2", {2.2f, 0.15f, -0.8f}, ArmouryGunCentre(5));
  p.arena1 = &Pose(poses, "camArena1", {0.0f, 0.9f, -1.8f}, middle);
  p.arena2 = &Pose(poses, "camArena2", {0.5f, 0.8f, -2.0f}, middle);
  return armoury;
}

}  // namespace content::models
