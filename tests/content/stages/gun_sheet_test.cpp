// Every gun and variant as the player sees it on a stage, at the hip and down the sight, drawn into one
// contact sheet (/tmp/polvar_stages/gun_sheet.png, a row a gun: hip and sight of each variant) to be judged
// by eye. The checks that come with it: the sight changes the view of every gun and still shows the world,
// and no two guns look the same from the hip where the gun stands in the picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "content/stages/gun_range_stages.h"
#include "engine/render/camera.h"
#include "engine/render/gl_context.h"
#include "game/guns/gun.h"
#include "stage_fixture.h"

namespace content::stages::testing {
namespace {

constexpr int kShrink = 4;  // a cell is the frame at a quarter of its size
constexpr int kCellW = 1280 / kShrink, kCellH = 720 / kShrink;  // the stage fixture's frame
constexpr int kColumns = 6;                                     // hip and sight of three variants
constexpr float kSightSettle = 1.2f;  // seconds for the view to come into the sight (or the scope to open)
// Mean difference per pixel and channel (out of 255) over the gun's place, below which two guns count as
// looking the same: the usp and the glock, two grey pistols in the same grip, measured 10.7 when no player
// could tell them apart; the closest guns that can be told apart measure 11.5 and more.
constexpr double kSameView = 11.0;
constexpr double kSightChanges = 4.0;
constexpr float kNarrowestSight = 10.0f;  // degrees: a sight still shows the world  // the sight moves the
                                          // gun or covers the view: far more than this

struct Look {
  std::string gun;
  int variant = 0;
  engine::FrameCapture hip, sight;
  float sightFov = 0.0f;  // the player camera's view in the sight
};

// Mean absolute difference of the two frames over where a gun stands at the hip: right of the middle and
// below it, left of the buttons.
double GunAreaDifference(const engine::FrameCapture& a, const engine::FrameCapture& b) {
  double sum = 0.0;
  long n = 0;
  for (int y = a.height / 2; y < a.height * 4 / 5; ++y)
    for (int x = a.width * 11 / 20; x < a.width * 3 / 4; ++x)
      for (int c = 0; c < 3; ++c, ++n) {
        const size_t p = (size_t(y) * size_t(a.width) + size_t(x)) * 4 + size_t(c);
        sum += std::abs(int(a.rgba[p]) - int(b.rgba[p]));
      }
  return n ? sum / double(n) : 0.0;
}

// Copies `frame`, shrunk by averaging, into the cell at `col`, `row` of the sheet.
void PutCell(std::vector<uint8_t>& sheet, int sheetW, const engine::FrameCapture& frame, int col, int row) {
  if (frame.rgba.empty()) return;
  for (int y = 0; y < kCellH; ++y)
    for (int x = 0; x < kCellW; ++x)
      for (int c = 0; c < 4; ++c) {
        int sum = 0;
        for (int dy = 0; dy < kShrink; ++dy)
          for (int dx = 0; dx < kShrink; ++dx)
            sum +=
                frame.rgba[(size_t(y * kShrink + dy) * size_t(frame.width) + size_t(x * kShrink + dx)) * 4 +
                           size_t(c)];
        sheet[(size_t(row * kCellH + y) * size_t(sheetW) + size_t(col * kCellW + x)) * 4 + size_t(c)] =
            uint8_t(sum / (kShrink * kShrink));
      }
}

class GunSheetTest : public StageTest {
 protected:
  // The gun of `scene` once drawn, at the hip and then settled in its sight; whether it came ready to fire
  // (the colt's empty tables give it no magazine, so it never does, and it has no sight picture).
  bool Take(const std::string& scene, Look& look) {
    game::sceneManager& sm = Load(scene);
    Begin(sm);
    for (int i = 0; i < 60 * 4 && sm.gun && sm.gun->gunState != "idle"; ++i) Step();
    const bool ready = sm.gun && sm.gun->gunState == "idle";
    StepSeconds(0.5f);
    const std::string name = "gun_" + look.gun + "_v" + std::to_string(look.variant);
    look.hip = NextFrame();
    Keep(look.hip, name + "_hip.png");
    if (ready) {
      Tap("Button_Iron");
      StepSeconds(kSightSettle);
      look.sight = NextFrame();
      Keep(look.sight, name + "_sight.png");
      look.sightFov = engine::Camera::Main()->fieldOfView;
    }
    engine::Scenes::UnloadAsync(scene);
    Step(3);
    return ready;
  }
};

TEST_F(GunSheetTest, EveryGunAndVariantAtTheHipAndDownTheSight) {
  // The usp's plain variant plays its own stages, and the colt only its campaign stages; its pop-up stages
  // name its gun object themselves.
  std::vector<std::pair<std::string, Look>> stages = {{"sc_usp_j21", {"usp", 0, {}, {}, 0.0f}}};
  for (const GunRangeStage& s : GunRangeStages())
    stages.push_back({"sc_" + std::string(s.gun) + "_" + std::string(s.key),
                      {std::string(s.gun), s.variant, {}, {}, 0.0f}});
  stages.push_back({"sc_colt_j5", {"colt", 0, {}, {}, 0.0f}});

  std::vector<Look> looks;
  for (auto& [scene, look] : stages) {
    SCOPED_TRACE(scene);
    if (!engine::Scenes::IsRegistered(scene)) continue;
    const bool ready = Take(scene, look);
    if (look.gun != "colt") {
      ASSERT_TRUE(ready) << "the gun never came ready";
    }
    if (look.hip.rgba.empty()) GTEST_SKIP() << "no OpenGL ES";
    looks.push_back(look);
  }

  // A row a gun, in the order the guns come.
  std::vector<std::string> rows;
  for (const Look& l : looks)
    if (rows.empty() || rows.back() != l.gun) rows.push_back(l.gun);
  const int sheetW = kCellW * kColumns, sheetH = kCellH * int(rows.size());
  std::vector<uint8_t> sheet(size_t(sheetW) * size_t(sheetH) * 4, 0);
  for (size_t i = 0; i < sheet.size(); i += 4) sheet[i + 3] = 255;
  for (const Look& l : looks) {
    const int row = int(std::find(rows.begin(), rows.end(), l.gun) - rows.begin());
    PutCell(sheet, sheetW, l.hip, l.variant * 2, row);
    PutCell(sheet, sheetW, l.sight, l.variant * 2 + 1, row);
  }
  std::filesystem::create_directories("/tmp/polvar_stages");
  EXPECT_TRUE(engine::WritePng("/tmp/polvar_stages/gun_sheet.png", sheetW, sheetH, sheet));

  for (const Look& l : looks)
    if (!l.sight.rgba.empty()) {
      EXPECT_GT(GunAreaDifference(l.hip, l.sight), kSightChanges)
          << l.gun << " v" << l.variant << ": the sight changes nothing";
      EXPECT_GE(l.sightFov, kNarrowestSight)
          << l.gun << " v" << l.variant << ": the sight shows next to nothing";
    }
  // Each gun's plain look against every other gun's.
  for (size_t a = 0; a < looks.size(); ++a)
    for (size_t b = a + 1; b < looks.size(); ++b)
      if (looks[a].variant == 0 && looks[b].variant == 0 && looks[a].gun != looks[b].gun) {
        EXPECT_GT(GunAreaDifference(looks[a].hip, looks[b].hip), kSameView)
            << looks[a].gun << " and " << looks[b].gun << " look the same from the hip";
      }
  EXPECT_TRUE(NoErrors()) << Errors();
}

}  // namespace
}  // namespace content::stages::testing
