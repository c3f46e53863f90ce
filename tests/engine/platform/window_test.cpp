// A real window on a real X server (./test.sh starts Xvfb): real pointer events reach Input.
#include "engine/platform/window.h"

#include <SDL.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>

#include "engine/platform/screen.h"
#include "engine/render/gl_context.h"
#include "run_program.h"

namespace engine {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;

// Everything here pumps through PumpUntil, which brings SDL's events to Input and folds the
// window's answer into `open`.
class RealWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY"))
      GTEST_SKIP() << "no DISPLAY: the real-window tests run under Xvfb, which ./test.sh starts";
    if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool is not installed";
    Input::Reset();
    std::string error;
    window = Window::Open({"polvar window test", kWidth, kHeight, false}, &error);
    // Stops here on failure, since the pump below would go through a null window.
    ASSERT_TRUE(window) << error;
    // Let the server map the window before the pointer is moved onto it.
    PumpUntil([] { return false; }, 0.3);
  }
  void TearDown() override {
    // googletest calls TearDown even after a skip or a failed open, when the window is still null;
    // resetting a null pointer does nothing.
    window.reset();
    Input::Reset();
  }

  // Pumps frames until `seen` holds or `seconds` pass; returns whether it held.
  bool PumpUntil(const std::function<bool()>& seen, double seconds = 3.0) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
      // PumpEvents stands on the left so that it still runs once `open` is false. `open` never
      // goes back to true here, so a close seen by an earlier pump isn't lost.
      open = window->PumpEvents(nullptr) && open;
      // The frame begins after the pump, so `seen` looks at a frame that already has the new
      // events. It is asked once per frame, so a touch phase that lasts a single frame is still
      // caught.
      Input::BeginFrame();
      if (seen()) return true;
      SDL_Delay(5);
    }
    return false;
  }

  // Moves the real pointer to a pixel of the window, counted from its top-left corner as X counts.
  void PointerTo(int x, int y) {
    int wx = 0, wy = 0;
    SDL_GetWindowPosition(window->Handle(), &wx, &wy);
    // xdotool moves in desktop coordinates: with the window at (100, 50), pixel (40, 30) becomes
    // 140 80. A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_EQ(std::system(fmt::format("xdotool mousemove --sync {} {}", wx + x, wy + y).c_str()), 0);
  }

  static bool MouseFinger(TouchPhase phase) {
    for (const Touch& t : Input::Touches())
      if (t.fingerId == kMouseFingerId && t.phase == phase) return true;
    return false;
  }

  std::unique_ptr<Window> window;
  bool open = true;
};

TEST_F(RealWindowTest, RealPointerMovesAndClicksReachInput) {
  EXPECT_EQ(Screen::Width(), kWidth);
  EXPECT_EQ(Screen::Height(), kHeight);

  PointerTo(40, 30);
  // X counts y downwards and Input upwards: 240 - 1 - 30 gives 209.
  const Vec2 expected(40.0f, float(kHeight - 1 - 30));  // the origin is at the bottom left
  EXPECT_TRUE(PumpUntil([&] { return Input::MousePosition() == expected; }))
      << "mouse at " << Input::MousePosition().x << "," << Input::MousePosition().y;

  ASSERT_EQ(std::system("xdotool mousedown 1"), 0);
  EXPECT_TRUE(PumpUntil([] { return MouseFinger(TouchPhase::Began); }));
  EXPECT_TRUE(Input::GetMouseButton(MouseButton::Left));
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).position, expected);

  // Held and dragged: the finger moves with the pointer.
  PointerTo(200, 100);
  // Waits for the drag to show before letting go, or the move and the release could arrive in the
  // same frame.
  EXPECT_TRUE(PumpUntil([] { return MouseFinger(TouchPhase::Moved); }));
  ASSERT_EQ(std::system("xdotool mouseup 1"), 0);
  EXPECT_TRUE(PumpUntil([] { return MouseFinger(TouchPhase::Ended); }));
  EXPECT_EQ(Input::MousePosition(), Vec2(200.0f, float(kHeight - 1 - 100)));
  EXPECT_TRUE(open);
}

TEST_F(RealWindowTest, ResizeFocusLossAndCloseAreHandled) {
  SDL_SetWindowSize(window->Handle(), 400, 300);
  EXPECT_TRUE(PumpUntil([] { return Screen::Width() == 400 && Screen::Height() == 300; }));
  // Nothing is pumped between the two checks, so the context must already be resized when Screen
  // is.
  EXPECT_EQ(window->Context().Width(), 400);

  // A button held when the focus goes is released, or it would stay down for ever.
  Input::FeedMouseButton(MouseButton::Left, true);
  Input::BeginFrame();
  ASSERT_TRUE(Input::GetMouseButton(MouseButton::Left));
  // Pushed onto SDL's queue by hand, the event needs no window manager to move the focus.
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  SDL_PushEvent(&focus);
  EXPECT_TRUE(PumpUntil([] { return !Input::GetMouseButton(MouseButton::Left); }));
  EXPECT_FALSE(window->HasFocus());

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  // The quit has to make PumpEvents return false, which PumpUntil keeps in `open`.
  EXPECT_TRUE(PumpUntil([&] { return !open; }));
}

TEST(GameProgram, WithoutADisplayItSaysSoInOneLineAndFails) {
  auto data = std::filesystem::temp_directory_path() / "polvar_nodisplay_data";
  // With both display variables gone and SDL held to X11, it can't fall back on another video
  // driver.
  auto run =
      testing::RunProgram(fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 {} --data {}",
                                      testing::BuiltProgram("polvar").string(), data.string()));
  std::filesystem::remove_all(data);
  EXPECT_NE(run.status, 0);
  // rfind from position 0 matches only at the very start, so nothing may be printed before the
  // message.
  EXPECT_EQ(run.err.rfind("polvar: cannot open a window: ", 0), 0u) << run.err;
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
}

TEST(GameProgram, WithoutOpenGlEsItSaysSoInOneLineAndFails) {
  // Without a display the program fails earlier, with the window message of the test above.
  if (!std::getenv("DISPLAY"))
    GTEST_SKIP() << "no DISPLAY: this test runs under Xvfb, which ./test.sh starts";
  struct Case {
    const char* why;
    const char* env;
  };
  constexpr Case kCases[] = {
      {"no EGL library to be found", "SDL_VIDEO_EGL_DRIVER=/nonexistent/libEGL.so"},
      {"a driver that offers OpenGL ES 2.0 at most", "MESA_GLES_VERSION_OVERRIDE=2.0"},
  };
  // The process id keeps simultaneous test runs out of each other's folder.
  auto data = std::filesystem::temp_directory_path() / ("polvar_nogl_data_" + std::to_string(::getpid()));
  for (const Case& c : kCases) {
    auto run = testing::RunProgram(fmt::format("env SDL_VIDEODRIVER=x11 {} {} --data {}", c.env,
                                               testing::BuiltProgram("polvar").string(), data.string()));
    EXPECT_NE(run.status, 0) << c.why;
    EXPECT_EQ(run.err.rfind("polvar: no OpenGL ES 3.0: ", 0), 0u) << c.why << ": " << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << c.why << ": " << run.err;
  }
  std::filesystem::remove_all(data);
}

TEST(GameProgram, RefusesABadSize) {
  auto run = testing::RunProgram(testing::BuiltProgram("polvar").string() + " --size 12by7");
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("12by7"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace engine
