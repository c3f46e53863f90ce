#pragma once
// An engine with the interface subsystem, a screen of a chosen size and helpers to build elements and to
// touch the screen as a player would.
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_subsystem.h"
#include "engine_fixture.h"

namespace engine::testing {

class UiTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Input::Reset();
    Screen::SetSize(1280, 720);
    ui = &engine->AddSubsystem<UiSubsystem>();
  }
  void TearDown() override {
    Input::Reset();
    EngineTest::TearDown();
  }

  // A screen canvas in pixels (no scaler unless asked).
  Object& MakeCanvas(int sortOrder = 0) {
    Object& root = Object::Create("Canvas");
    root.AddComponent<UiRect>();
    root.AddComponent<Canvas>().sortOrder = sortOrder;
    return root;
  }
  // A child rectangle with fixed anchors, pivot at its centre unless told.
 public:
  static UiRect& Place(Object& parent, const char* name, Vec2 anchor, Vec2 size, Vec2 position,
                       Vec2 pivot = {0.5f, 0.5f}) {
    Object& o = parent.CreateChild(name);
    auto& r = o.AddComponent<UiRect>();
    r.SetAnchors(anchor, anchor, pivot);
    r.sizeDelta = size;
    r.SetAnchoredPosition(position);
    return r;
  }

 protected:
  static Button& MakeButton(Object& parent, const char* name, Vec2 centre, Vec2 size = {120, 60}) {
    UiRect& r = Place(parent, name, {0, 0}, size, centre);
    r.GetObject().AddComponent<Image>();
    return r.GetObject().AddComponent<Button>();
  }
  void Down(int finger, Vec2 p) {
    Input::FeedTouchDown(finger, p);
    Run(1);
  }
  void Move(int finger, Vec2 p) {
    Input::FeedTouchMove(finger, p);
    Run(1);
  }
  void Up(int finger, Vec2 p) {
    Input::FeedTouchUp(finger, p);
    Run(1);
  }
  void Tap(Vec2 p, int finger = 1) {
    Down(finger, p);
    Up(finger, p);
  }
  // Drags in a few steps so that moves arrive over several frames.
  void Drag(int finger, Vec2 from, Vec2 to, int steps = 5) {
    Down(finger, from);
    for (int i = 1; i <= steps; ++i) Move(finger, from + (to - from) * (float(i) / float(steps)));
    Up(finger, to);
  }

  UiSubsystem* ui = nullptr;
};

}  // namespace engine::testing
