// The usp customisation screen: a category lists its own count of items under its title and moves the
// camera to its spot; a choice punches the camera and dresses the model again without changing its levels.
#include "game/menus/customize_usp.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_subsystem.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/core/state_fixture.h"

namespace game {
namespace {

// Fixture with a fully wired usp screen and its own camera. The spots and item buttons are real
// objects, so the tests can read the result from the scene.
class CustomizeUspTest : public testing::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    // The camera's glides and punches are tweens, which need this subsystem to advance from frame
    // to frame.
    engine->AddSubsystem<engine::TweenSubsystem>();
    camera = &engine::Object::Create("camera").AddComponent<engine::Camera>();
    camera->fieldOfView = 50.0f;
    engine::Object& root = engine::Object::Create("customize");
    screen = &root.AddComponent<customize_usp>();
    screen->cam = camera;
    screen->Category = engine::Object::Create("Category");
    screen->Item = engine::Object::Create("Item");
    screen->txt_Title = &engine::Object::Create("title").AddComponent<engine::Text>();
    for (size_t i = 0; i < screen->cameraPositions.size(); ++i) {
      engine::Object& spot = engine::Object::Create("spot");
      // Spot i sits at x = i, so the camera's x alone tells which spot it went to.
      spot.GetTransform().SetPosition({float(i), 1.0f, 0.0f});
      screen->cameraPositions[i] = spot;
    }
    // Buttons and locks are added in pairs, so the same index serves both lists.
    for (int i = 0; i < customize_usp::kItemButtons; ++i) {
      screen->itemButtons.push_back(engine::Object::Create("item"));
      screen->itemLocks.push_back(engine::Object::Create("lock"));
    }
    Run(0.1f);
  }
  // Runs whole frames of 1/60 s and rounds up: Run(0.02f) gives two frames.
  void Run(float seconds) {
    for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) engine->Frame(1.0f / 60.0f);
  }
  int ShownItems() const {
    int shown = 0;
    for (const auto& b : screen->itemButtons) shown += b.Get()->ActiveSelf() ? 1 : 0;
    return shown;
  }

  engine::Camera* camera = nullptr;
  customize_usp* screen = nullptr;
};

TEST_F(CustomizeUspTest, ACategoryShowsItsItemsAndTitleAndMovesTheCameraToItsSpot) {
  EXPECT_TRUE(screen->Category.Get()->ActiveSelf());
  EXPECT_FALSE(screen->Item.Get()->ActiveSelf());
  // Each row opens a category through a lambda without captures, which converts to the plain
  // function pointer in open.
  struct Row {
    void (*open)(customize_usp&);
    const char* title;
    int items;
    float spotX;
  };
  // The counts fall from 11 to 8 to 3, so the screen must also hide buttons left over from the
  // category before. A screen that only switched buttons on would still show 11 at SIGHT.
  const Row kRows[] = {{[](customize_usp& s) { s.Skin2(); }, "SKIN 2", 11, 0.0f},
                       {[](customize_usp& s) { s.Sight(); }, "SIGHT", 8, 1.0f},
                       {[](customize_usp& s) { s.Barrel(); }, "BARREL", 3, 2.0f},
                       {[](customize_usp& s) { s.Light(); }, "LIGHT", 3, 4.0f}};
  for (const Row& row : kRows) {
    row.open(*screen);
    // Gives the glide time to end before the camera's position is read.
    Run(0.3f);
    EXPECT_EQ(screen->txt_Title.Get()->text, row.title);
    EXPECT_EQ(ShownItems(), row.items) << row.title;
    EXPECT_FALSE(screen->Category.Get()->ActiveSelf());
    EXPECT_TRUE(screen->Item.Get()->ActiveSelf());
    EXPECT_NEAR(camera->GetTransform().Position().x, row.spotX, 1e-3f) << row.title;
  }
  // Going back swaps the two panels again and brings the camera from x = 4 to x = 0.
  screen->CategoryMenu();
  Run(0.3f);
  EXPECT_TRUE(screen->Category.Get()->ActiveSelf());
  EXPECT_FALSE(screen->Item.Get()->ActiveSelf());
  EXPECT_NEAR(camera->GetTransform().Position().x, 0.0f, 1e-3f);
  // The message is evaluated only when the check fails, so front() isn't called on an empty list.
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(CustomizeUspTest, AChoicePunchesTheCameraAndChangesNoState) {
  screen->Trigger();
  // Lets the move to the trigger's spot finish, so the punch is measured from a camera at rest.
  Run(0.5f);
  // A copy, not a reference; otherwise the comparison below would compare the levels with
  // themselves.
  const auto levels = globalVar.partUpgradeLevels;
  screen->ChangePart(1);
  // Read before another frame runs, so the drop from 50 to 45 has to happen inside ChangePart
  // itself. The tween then brings the view back to 50.
  EXPECT_FLOAT_EQ(camera->fieldOfView, 45.0f);  // five degrees in at once
  Run(0.5f);
  EXPECT_NEAR(camera->fieldOfView, 50.0f, 1e-3f);
  EXPECT_EQ(globalVar.partUpgradeLevels, levels);
  // Choosing a part stays within the open category.
  EXPECT_EQ(screen->category, "trigger");
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace game
