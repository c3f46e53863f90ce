/*
 * Feeds hand-made SDL events to a translator and checks what Input reports for the mouse, touches,
 * wheel and keys. The tests follow one order: feed the events, call Input::BeginFrame, then read
 * the state, since each frame shows what was fed before it. SDL measures y down from the top of
 * the window while Input measures it up from the bottom, so the expected positions are flipped.
 */
#include "engine/platform/sdl_input.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

// The sides differ, so a mix-up of width and height would show. With a height of 100, SDL's row 0
// becomes y 99.
constexpr int kWidth = 200;
constexpr int kHeight = 100;

// Input is shared by the whole process, so it is reset before and after each test. The translator
// is a member, and googletest builds a new fixture for each test, so finger ids start afresh.
class SdlInputTest : public ::testing::Test {
 protected:
  void SetUp() override { Input::Reset(); }
  void TearDown() override { Input::Reset(); }

  // Also requires that the translator takes the event; one that it should turn down has to go to
  // translator.Feed directly.
  void Feed(const SDL_Event& e) { EXPECT_TRUE(translator.Feed(e, kWidth, kHeight)); }
  // `which` names the device: 0 stands for an ordinary mouse here, and SDL_TOUCH_MOUSEID marks
  // mouse events that SDL makes out of touches.
  static SDL_Event Motion(int x, int y, int xrel, int yrel, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.xrel = xrel;
    e.motion.yrel = yrel;
    return e;
  }
  static SDL_Event Button(bool down, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
  }
  // x and y are fractions of the window from its top left corner, not pixels as in the mouse
  // events.
  static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }
  // Looks up the small id that Input uses, not SDL's finger id, and gives null when no such touch
  // is listed.
  const Touch* FindTouch(int fingerId) {
    for (const Touch& t : Input::Touches())
      if (t.fingerId == fingerId) return &t;
    return nullptr;
  }

  SdlInputTranslator translator;
};

TEST(SdlKeys, MapsTheKeysTheGameUses) {
  struct Row {
    SDL_Keycode sdl;
    Key key;
  };
  // Several SDL keys may share one Key: both Enter keys do, and a Shift or Control key loses its
  // side. Keys without a match, such as the keypad's 5, become Unknown.
  constexpr Row kRows[] = {
      {SDLK_a, Key::A},
      {SDLK_m, Key::M},
      {SDLK_z, Key::Z},
      {SDLK_0, Key::Num0},
      {SDLK_9, Key::Num9},
      {SDLK_SPACE, Key::Space},
      {SDLK_ESCAPE, Key::Escape},
      {SDLK_RETURN, Key::Enter},
      {SDLK_KP_ENTER, Key::Enter},
      {SDLK_LEFT, Key::Left},
      {SDLK_DOWN, Key::Down},
      {SDLK_RSHIFT, Key::Shift},
      {SDLK_LCTRL, Key::Control},
      {SDLK_F1, Key::F1},
      {SDLK_F12, Key::F12},
      {SDLK_CAPSLOCK, Key::Unknown},
      {SDLK_KP_5, Key::Unknown},
  };
  for (const Row& row : kRows) EXPECT_EQ(KeyFromSdl(row.sdl), row.key) << SDL_GetKeyName(row.sdl);
}

TEST_F(SdlInputTest, MouseIsInPixelsFromTheBottomLeftAndActsAsAFinger) {
  Feed(Motion(30, 10, 5, 4));
  Input::BeginFrame();
  EXPECT_EQ(Input::MousePosition(), Vec2(30.0f, kHeight - 1 - 10.0f));
  EXPECT_EQ(Input::MouseDelta(), Vec2(5.0f, -4.0f));  // down the window is down the screen

  // The press lands where the button event says, even without a motion before it.
  Feed(Button(true, SDL_BUTTON_LEFT, 150, 90));
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetMouseButtonDown(MouseButton::Left));
  ASSERT_NE(FindTouch(kMouseFingerId), nullptr);
  EXPECT_EQ(FindTouch(kMouseFingerId)->phase, TouchPhase::Began);
  // The row is flipped: 100 - 1 - 90 = 9.
  EXPECT_EQ(FindTouch(kMouseFingerId)->position, Vec2(150.0f, 9.0f));

  Feed(Button(false, SDL_BUTTON_LEFT, 150, 90));
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetMouseButtonUp(MouseButton::Left));
  // A lifted touch stays listed for the frame in which it ends, so the game can see the release.
  ASSERT_NE(FindTouch(kMouseFingerId), nullptr);
  EXPECT_EQ(FindTouch(kMouseFingerId)->phase, TouchPhase::Ended);

  Feed(Button(true, SDL_BUTTON_RIGHT, 1, 1));
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetMouseButton(MouseButton::Right));
}

TEST_F(SdlInputTest, TouchesReportedAsMouseAreNotCountedTwice) {
  Feed(Motion(10, 10, 0, 0));
  // The marked events must leave both the position and the buttons as the real mouse set them;
  // otherwise one tap would count as a finger and as a click.
  Feed(Motion(90, 90, 80, 80, SDL_TOUCH_MOUSEID));
  Feed(Button(true, SDL_BUTTON_LEFT, 90, 90, SDL_TOUCH_MOUSEID));
  Input::BeginFrame();
  EXPECT_EQ(Input::MousePosition(), Vec2(10.0f, kHeight - 1 - 10.0f));
  EXPECT_FALSE(Input::GetMouseButton(MouseButton::Left));
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(SdlInputTest, FingersGetSmallIdsThatAreReusedAndMoveOnTheirOwn) {
  // One finger aims while the other fires.
  Feed(Finger(SDL_FINGERDOWN, 7001, 0.25f, 0.5f));
  Feed(Finger(SDL_FINGERDOWN, 9002, 0.75f, 0.0f));
  Input::BeginFrame();
  ASSERT_EQ(Input::TouchCount(), 2);
  ASSERT_NE(FindTouch(0), nullptr);
  ASSERT_NE(FindTouch(1), nullptr);
  // 0.25 of 200 is 50 across; 0.5 of 100 is row 50, which flips to 49.
  EXPECT_EQ(FindTouch(0)->position, Vec2(50.0f, kHeight - 1 - 50.0f));
  EXPECT_EQ(FindTouch(1)->position, Vec2(150.0f, kHeight - 1.0f));

  Feed(Finger(SDL_FINGERMOTION, 7001, 0.5f, 0.5f));
  Input::BeginFrame();
  EXPECT_EQ(FindTouch(0)->phase, TouchPhase::Moved);
  EXPECT_EQ(FindTouch(0)->position.x, 100.0f);
  // Finger 1 sent no event since the last frame, so it turns from Began to Stationary by itself.
  EXPECT_EQ(FindTouch(1)->phase, TouchPhase::Stationary);

  Feed(Finger(SDL_FINGERUP, 7001, 0.5f, 0.5f));
  Input::BeginFrame();
  EXPECT_EQ(FindTouch(0)->phase, TouchPhase::Ended);
  // One more frame parts the lift from the next press, so the Began below belongs to the new
  // finger.
  Input::BeginFrame();

  // The freed id goes to the next finger; the held one keeps its own.
  Feed(Finger(SDL_FINGERDOWN, 5555, 0.1f, 0.1f));
  Input::BeginFrame();
  ASSERT_NE(FindTouch(0), nullptr);
  EXPECT_EQ(FindTouch(0)->phase, TouchPhase::Began);
  EXPECT_EQ(FindTouch(1)->phase, TouchPhase::Stationary);

  // A lift or move of a finger that never went down is ignored.
  Feed(Finger(SDL_FINGERUP, 4444, 0.1f, 0.1f));
  Feed(Finger(SDL_FINGERMOTION, 4445, 0.1f, 0.1f));
  Input::BeginFrame();
  // The two are finger 5555 and the held 9002; a stray event that was given an id would raise the
  // count.
  EXPECT_EQ(Input::TouchCount(), 2);
}

TEST_F(SdlInputTest, WheelKeysAndOtherEvents) {
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = 2;
  // A flipped wheel reports its direction reversed, so the 2 has to arrive as -2.
  wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  Feed(wheel);
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_SPACE;
  Feed(key);
  Input::BeginFrame();
  EXPECT_EQ(Input::ScrollDelta(), -2.0f);
  EXPECT_TRUE(Input::GetKeyDown(Key::Space));

  // The same event is reused, so the release carries the key symbol of the press.
  key.type = SDL_KEYUP;
  Feed(key);
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetKeyUp(Key::Space));
  EXPECT_FALSE(Input::GetKey(Key::Space));

  SDL_Event other{};
  other.type = SDL_WINDOWEVENT;
  // False tells the caller that the event is not input, leaving it to be handled elsewhere.
  EXPECT_FALSE(translator.Feed(other, kWidth, kHeight));
}

}  // namespace
}  // namespace engine
