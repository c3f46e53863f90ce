// Photo mode's interface: a few round buttons along the edges, so the gun keeps the middle of the picture.
#include "content/screens/photo_screen.h"

#include "content/models/armoury.h"
#include "content/screens/widgets.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/menus/menu_manager.h"
#include "game/menus/photo_mode.h"
#include "game/services/audio_manager.h"

namespace content {

namespace {

// A finger drawn across the whole screen turns the camera a third of the way round the gun (the drag is
// taken as a fraction of the screen, and each unit turns two degrees).
constexpr float kTouchPanSpeed = 60.0f;

namespace w = widgets;
namespace c = theme::colour;
using engine::Color;
using engine::Object;
using engine::Vec3;

constexpr float kEdge = theme::space::kEdge;
constexpr float kShutterSize = 190.0f;
constexpr float kShutterSeconds = 0.3f;  // the blades close and open again

// The shutter: two dark blades that meet in the middle and part again while the picture is taken. They
// lie outside the buttons, which hide for the picture.
engine::Animator& Shutter(Object& screen) {
  Object& shutter = w::MakeStretched(screen, "shutter").GetObject();
  auto controller = std::make_shared<engine::AnimatorController>();
  auto idle = std::make_shared<engine::AnimationClip>("idle", 0.1f, false);
  auto snap = std::make_shared<engine::AnimationClip>("photoShutter", kShutterSeconds, false);
  constexpr struct {
    const char* name;
    float anchorY;
  } kBlades[] = {{"top", 1.0f}, {"bottom", 0.0f}};
  for (const auto& blade : kBlades) {
    engine::UiRect& rect = w::MakeRect(shutter, blade.name, {0.0f, 0.0f}, {{0.5f, blade.anchorY}, {}});
    rect.SetAnchors({0.0f, blade.anchorY == 0.0f ? 0.0f : 0.5f}, {1.0f, blade.anchorY == 0.0f ? 0.5f : 1.0f},
                    {0.5f, blade.anchorY});
    auto& image = rect.GetObject().AddComponent<engine::Image>();
    image.color = Color::Hex(0x05080c);
    image.raycastTarget = false;  // the photo mode's buttons lie beneath
    const Vec3 open{1.0f, 0.0f, 1.0f};
    rect.GetTransform().SetLocalScale(open);
    idle->Track(blade.name).Scale({{0.0f, open}});
    snap->Track(blade.name)
        .Scale({{0.0f, open},
                {kShutterSeconds * 0.35f, Vec3(1.0f), engine::Ease::InQuad},
                {kShutterSeconds, open, engine::Ease::OutQuad}});
  }
  controller->AddState("idle", idle);
  controller->AddState("photoShutter", snap);
  auto& anim = shutter.AddComponent<engine::Animator>();
  anim.controller = controller;
  return anim;
}

}  // namespace

Object& BuildPhotoScreen(Object& canvas, game::menuManager& hub, game::AudioManager* board,
                         engine::Camera& camera, const models::Armoury& armoury) {
  Object& screen = w::MakeStretched(canvas, "menuPhoto").GetObject();
  auto& photo = screen.AddComponent<game::MenuPhoto>();
  if (board) photo.audioManager = board;
  photo.cam = &camera;
  photo.touchPanSpeed = kTouchPanSpeed;
  for (int g = 0; g < game::MenuPhoto::kGuns; ++g) {
    photo.cameraPositions1[size_t(g)] = armoury.poses.photo[size_t(g)];
    photo.lookAt_Guns[size_t(g)] = armoury.stands[size_t(g)].lookAt;
  }
  Object& gui = w::MakeStretched(screen, "gui").GetObject();
  Object& safe = gui.CreateChild("safe");
  theme::ApplySafeFrame(safe.AddComponent<engine::UiRect>());
  photo.gui = &gui;
  w::ButtonWidget close = w::MakeRoundButton(safe, "Button_ClosePhotoMode", Icon::Back, theme::kMinTouch,
                                             {{0.0f, 1.0f}, {kEdge, -kEdge}}, theme::kSecondaryButton);
  close.button.onClick.Subscribe<&game::menuManager::Button_ClosePhotoMode>(&hub);
  w::ButtonWidget zoomIn = w::MakeButton(
      safe, "Button_ZoomIn", {.label = "+", .style = &theme::kSecondaryButton, .width = theme::kMinTouch},
      {{1.0f, 0.5f}, {-kEdge, theme::kMinTouch * 0.5f + kEdge}});
  zoomIn.button.onClick.Subscribe<&game::MenuPhoto::Button_ZoomIn>(&photo);
  photo.btn_zoomIn = &zoomIn.button.GetObject();
  w::ButtonWidget zoomOut = w::MakeButton(
      safe, "Button_ZoomOut", {.label = "-", .style = &theme::kSecondaryButton, .width = theme::kMinTouch},
      {{1.0f, 0.5f}, {-kEdge, -theme::kMinTouch * 0.5f - kEdge}});
  zoomOut.button.onClick.Subscribe<&game::MenuPhoto::Button_ZoomOut>(&photo);
  photo.btn_zoomOut = &zoomOut.button.GetObject();
  w::ButtonWidget shutter = w::MakeRoundButton(safe, "Button_TakePicture", Icon::Sight, kShutterSize,
                                               {{0.5f, 0.0f}, {0.0f, kEdge}}, theme::kPrimaryButton);
  shutter.button.onClick.Subscribe<&game::MenuPhoto::Button_TakePicture>(&photo);
  w::MakeLabel(safe, "hint", "DRAG TO TURN AND RAISE THE CAMERA", theme::font::kSmall, c::kTextDim,
               {900.0f, 50.0f}, {{0.5f, 1.0f}, {0.0f, -kEdge - 30.0f}}, engine::TextAnchor::MiddleCenter,
               true);
  photo.anim_shutter = &Shutter(screen);
  hub.menuPhoto = &screen;
  hub.MenuPhoto = &photo;
  screen.SetActive(false);
  return screen;
}

}  // namespace content
