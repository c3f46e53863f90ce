// Every target and prop prefab in a cell of its own, placed on a stage as a stage places it and seen from a
// little above the shooter's side, in one contact sheet (/tmp/polvar_stages/target_sheet.png) to be judged
// by eye: a player should name each without a caption. The check that comes with it: every cell shows its
// prefab.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "content/models/model_kit.h"
#include "content/prefabs/target_prefabs.h"
#include "content/stages/stage_kit.h"
#include "engine/physics/collider.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/gl_context.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "engine/ui/canvas.h"
#include "stage_fixture.h"

namespace content::stages::testing {
namespace {

namespace pf = prefabs;

constexpr int kSheetW = 2400, kSheetH = 1500;
constexpr int kColumns = 8;
constexpr float kGap = 24.0f;       // metres between neighbours, so no cell sees another prefab
constexpr float kFirstRow = 30.0f;  // metres ahead of the player
constexpr float kFloating = 1.2f;   // floating and flying things are placed this high
constexpr float kFieldOfView = 30.0f;
// A flat floor of its own high over the place, so that no hill of the place buries a prefab or fills a cell.
constexpr float kFloorHeight = 40.0f;
constexpr float kFloorSize = 240.0f;
constexpr float kSmallest = 0.12f;  // metres: the smallest radius a cell frames
constexpr float kSettle = 1.0f;     // seconds for what stands to settle
// Prefabs with nothing to see: a backstop the player never sees, the sound board and the wind's area.
constexpr std::string_view kUnseen[] = {"Props/sky_wall", "Props/stage_sounds", "Props/wind_area"};
// What stands on the plank stand, as stages put it.
constexpr std::string_view kOnStand[] = {pf::kBottle, pf::kCan, pf::kDynamite, "Targets/apple"};
constexpr std::string_view kFloats[] = {"Targets/balloon",
                                        "Targets/balloon_bonus",
                                        "Targets/balloon_bonus_blue",
                                        "Targets/balloon_bonus_gold",
                                        "Targets/balloon_bonus_star",
                                        "Targets/floating_can",
                                        "Targets/floating_goat",
                                        "Targets/floating_dynamite",
                                        "Targets/eagle",
                                        "Targets/eagle_boss",
                                        "Targets/projectile",
                                        "Targets/hypercube"};

template <size_t N>
bool In(const std::string_view (&list)[N], std::string_view s) {
  return std::find(std::begin(list), std::end(list), s) != std::end(list);
}

std::vector<std::string> SheetPrefabs() {
  std::vector<std::string> all = engine::Resources::PrefabPaths("Targets/");
  for (std::string& p : engine::Resources::PrefabPaths("Props/")) all.push_back(std::move(p));
  std::erase_if(all, [](const std::string& p) { return In(kUnseen, p); });
  return all;
}

engine::Vec3 Place(size_t i) {
  const float across = (float(i % kColumns) - 0.5f * float(kColumns - 1)) * kGap;
  const size_t row = i / kColumns;
  return {across, 0.0f, kFirstRow + float(row) * kGap};
}

class TargetSheetTest : public StageTest {};

TEST_F(TargetSheetTest, EveryTargetAndPropPrefabInACellOfItsOwn) {
  const std::vector<std::string> prefabs = SheetPrefabs();
  ASSERT_GT(prefabs.size(), 40u);
  std::vector<engine::ObjectHandle> placed;
  engine::Scenes::Register("sc_test_target_sheet", [&](engine::Scene& scene) {
    BuildStageScene(scene, {});
    engine::Object& floor = engine::Object::Create("SheetFloor");
    floor.GetTransform().SetPosition({0.0f, kFloorHeight - kEyeHeight - 0.5f, kFirstRow + kFloorSize * 0.4f});
    auto& mesh = floor.AddComponent<engine::MeshRenderer>();
    mesh.mesh = engine::Mesh::Create(engine::meshkit::BevelBox({kFloorSize, 1.0f, kFloorSize}));
    mesh.SetMaterial(models::Paint("sheet_floor", engine::Color::Hex(0x9a9c86)));
    floor.AddComponent<engine::BoxCollider>().size = {kFloorSize, 1.0f, kFloorSize};
    for (size_t i = 0; i < prefabs.size(); ++i) {
      const engine::Vec3 at = Place(i);
      float y = kFloorHeight + (In(kFloats, prefabs[i]) ? kFloating : 0.0f);
      if (In(kOnStand, prefabs[i])) {
        PlaceTarget({pf::kStand, at.x, at.z, kFloorHeight});
        y = kFloorHeight + pf::kStandHeight;
      }
      placed.push_back(PlaceTarget({prefabs[i], at.x, at.z, y}));
    }
  });
  game::sceneManager& sm = Load("sc_test_target_sheet");
  Begin(sm);
  StepSeconds(kSettle);

  // The stage's own views and interface give way to one camera a cell.
  for (engine::Camera* c : engine::FindAllOfType<engine::Camera>()) c->SetEnabled(false);
  for (engine::Canvas* c : engine::FindAllOfType<engine::Canvas>())
    if (c->mode == engine::CanvasMode::Screen) c->SetEnabled(false);
  const int rows = int((prefabs.size() + kColumns - 1) / kColumns);
  std::vector<engine::Object*> eyes;
  for (size_t i = 0; i < placed.size(); ++i) {
    if (!placed[i]) continue;
    const engine::Bounds b = models::WorldBounds(*placed[i]);
    const float radius = std::max(kSmallest, glm::length(b.Size()) * 0.5f);
    const float distance = radius / std::sin(glm::radians(kFieldOfView * 0.5f));
    engine::Object& eye = engine::Object::Create("cell " + prefabs[i]);
    eye.GetTransform().SetPosition(b.Center() +
                                   glm::normalize(engine::Vec3(-0.45f, 0.35f, -1.0f)) * distance);
    eye.GetTransform().LookAt(b.Center());
    auto& cam = eye.AddComponent<engine::Camera>();
    cam.fieldOfView = kFieldOfView;
    cam.nearClip = 0.05f;
    const int col = int(i) % kColumns, row = int(i) / kColumns;
    cam.viewport = {float(col) / float(kColumns), 1.0f - float(row + 1) / float(rows), 1.0f / float(kColumns),
                    1.0f / float(rows)};
    eyes.push_back(&eye);
  }
  engine::Screen::SetSize(kSheetW, kSheetH);
  std::string error;
  auto gl = engine::GlContext::CreateOffscreen(kSheetW, kSheetH, &error);
  if (!gl) GTEST_SKIP() << error;
  Step();
  const engine::FrameCapture shown = engine->GetSubsystem<engine::RenderSubsystem>()->CaptureFrame();
  Keep(shown, "target_sheet.png");

  // Each cell against the same view with its prefab switched off.
  for (const engine::ObjectHandle& p : placed)
    if (p) p->SetActive(false);
  Step();
  const engine::FrameCapture empty = engine->GetSubsystem<engine::RenderSubsystem>()->CaptureFrame();
  const int w = kSheetW / kColumns, h = kSheetH / rows;
  for (size_t i = 0; i < placed.size(); ++i) {
    const int col = int(i) % kColumns, row = int(i) / kColumns;
    int changed = 0;
    for (int y = row * h; y < (row + 1) * h; ++y)
      for (int x = col * w; x < (col + 1) * w; ++x) {
        const size_t q = (size_t(y) * kSheetW + size_t(x)) * 4;
        changed += std::abs(shown.rgba[q] - empty.rgba[q]) + std::abs(shown.rgba[q + 1] - empty.rgba[q + 1]) +
                       std::abs(shown.rgba[q + 2] - empty.rgba[q + 2]) >
                   24;
      }
    EXPECT_GT(changed, w * h / 50) << prefabs[i] << " does not show in its cell";
  }
  EXPECT_TRUE(NoErrors()) << Errors();
}

}  // namespace
}  // namespace content::stages::testing
