// The prize-box stages as rows: each of the four layouts says how far the boxes stand and how wide they
// are spread; every gun with bonus stages plays the four on its own place.
#include "content/stages/bonus_stages.h"

#include <array>
#include <memory>
#include <string>

#include "content/models/model_kit.h"
#include "content/prefabs/target_prefabs.h"
#include "content/prefabs/target_prefabs_a.h"
#include "content/screens/theme.h"
#include "content/stages/pip_zen_stages.h"
#include "content/stages/stage_kit.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_kit.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/core/global_var.h"
#include "game/data/gun_keys.h"
#include "game/stage/scene_manager.h"
#include "game/stage/scripts/bonus_prize.h"

namespace content::stages {
namespace {

using engine::Object;
using engine::Vec3;
namespace pf = prefabs;
namespace mk = engine::meshkit;
constexpr int kBoxes = game::stage_bonus2::kBoxes;

// ---- the boxes ----
constexpr Vec3 kBoxSize{1.5f, 0.6f, 1.3f};  // outside
constexpr float kWall = 0.06f;
constexpr float kCatchHeight = 1.6f;  // the trigger reaches this far over the rim: a can dropping in counts
constexpr float kStandGap = 0.3f;     // from the stand's middle to the box's front wall
constexpr float kLabelHeight = 2.3f;  // the amount floats over the box and its robot
constexpr float kLabelScale = 0.01f;  // canvas units to metres
constexpr float kLabelPixels = 2.0f;  // text pixels per canvas unit: sharp at the stage's distances
constexpr engine::Color kCrate = engine::Color::Hex(0x7a6448);
constexpr engine::Color kCrateDark = engine::Color::Hex(0x4d3f2e);
constexpr engine::Color kLabelInk = engine::Color::Hex(0xf4f0e6);

// ---- the animation: the intro holds until a box is hit, then the box's light pulses and the stage is won
// ----
constexpr float kClipSeconds = 3.0f;
constexpr float kIntroEnd = 0.05f;  // anim_stop
constexpr float kWinAt = 0.98f;     // anim_Win

struct Layout {
  float distance;  // of the boxes' front walls
  float spacing;   // between the boxes' middles
  float gap;       // from what stands in front of a box to its front wall
};
// A figure stands before each box: shot, it falls apart and its parts fly back into the box behind it.
constexpr std::string_view kProp = kPipFigure;
constexpr float kPropYaw = 180.0f;  // facing the player
constexpr std::array<Layout, 4> kLayouts = {{
    {8.0f, 2.2f, 0.3f},
    {9.5f, 2.4f, 0.3f},
    {11.0f, 2.6f, 0.35f},
    {12.5f, 2.8f, 0.35f},
}};
// The range: its muted banks leave the figures and the lit box the brightest things in sight.
constexpr std::string_view kPlace = "range";

// An open crate: a floor and four walls, the trigger that catches what falls in, a light and a label.
Object& BuildBox(Object& parent, int number, game::stage_bonus2& stage) {
  Object& box = parent.CreateChild("reward_Money" + std::to_string(number));
  const auto wood = models::Paint("prize_crate", kCrate),
             dark = models::Paint("prize_crate_inside", kCrateDark);
  const float h = kBoxSize.y, halfX = 0.5f * kBoxSize.x, halfZ = 0.5f * kBoxSize.z;
  models::AddPart(box, "Floor", mk::BevelBox({kBoxSize.x, kWall, kBoxSize.z}, 0.01f), dark,
                  {0.0f, 0.5f * kWall, 0.0f});
  const struct {
    Vec3 size, at;
  } walls[] = {{{kBoxSize.x, h, kWall}, {0.0f, 0.5f * h, -halfZ}},
               {{kBoxSize.x, h, kWall}, {0.0f, 0.5f * h, halfZ}},
               {{kWall, h, kBoxSize.z}, {-halfX, 0.5f * h, 0.0f}},
               {{kWall, h, kBoxSize.z}, {halfX, 0.5f * h, 0.0f}}};
  for (const auto& wall : walls) {
    Object& part = models::AddPart(box, "Wall", mk::BevelBox(wall.size, 0.015f), wood, wall.at);
    models::AddBoxCollider(part, wall.size);
  }
  Object& catcher = box.CreateChild("Catch");
  auto& zone = catcher.AddComponent<engine::BoxCollider>();
  zone.isTrigger = true;
  zone.size = {kBoxSize.x - 2.0f * kWall, h + kCatchHeight, kBoxSize.z - 2.0f * kWall};
  zone.center = {0.0f, 0.5f * (h + kCatchHeight), 0.0f};
  auto& trigger = catcher.AddComponent<game::stage_bonus2_enterTrigger>();
  trigger.stage = &stage;
  trigger.boxNumber = number;

  // The light that shows the winning box: a bright rim round its top, hidden until then.
  Object& flasher =
      models::AddPart(box, "Flasher", mk::BevelBox({kBoxSize.x + 0.1f, 0.08f, kBoxSize.z + 0.1f}, 0.02f),
                      models::Paint("prize_light", theme::colour::kGold, 0.8f), {0.0f, h + 0.04f, 0.0f});
  stage.win_Flasher[static_cast<size_t>(number - 1)] = &flasher;

  Object& label = box.CreateChild("Label");
  label.GetTransform().SetLocalPosition({0.0f, kLabelHeight, 0.0f});
  label.GetTransform().SetLocalScale(Vec3(kLabelScale));
  auto& canvas = label.AddComponent<engine::Canvas>();
  canvas.mode = engine::CanvasMode::World;
  canvas.pixelsPerUnit = kLabelPixels;
  label.AddComponent<engine::UiRect>().sizeDelta = {160.0f, 60.0f};
  Object& textObject = label.CreateChild("text_Money");
  textObject.AddComponent<engine::UiRect>().sizeDelta = {160.0f, 60.0f};
  auto& text = textObject.AddComponent<engine::Text>();
  text.fontSize = 48.0f;
  text.color = kLabelInk;
  text.alignment = engine::TextAnchor::MiddleCenter;
  stage.text_Money[static_cast<size_t>(number - 1)] = &text;
  return box;
}

std::shared_ptr<const engine::AnimatorController> PrizeAnimation() {
  static const auto controller = [] {
    auto clip = std::make_shared<engine::AnimationClip>("anim_prize", kClipSeconds, false);
    for (int n = 1; n <= kBoxes; ++n) {
      const float t0 = kIntroEnd * kClipSeconds;
      clip->Track("reward_Money" + std::to_string(n) + "/Flasher")
          .Scale({{0.0f, Vec3(1.0f)},
                  {t0, Vec3(1.0f)},
                  {t0 + 0.3f, Vec3(1.12f, 2.5f, 1.12f), engine::Ease::OutQuad},
                  {t0 + 0.8f, Vec3(1.0f), engine::Ease::InOutSine},
                  {t0 + 1.3f, Vec3(1.12f, 2.5f, 1.12f), engine::Ease::InOutSine},
                  {t0 + 1.8f, Vec3(1.0f), engine::Ease::InOutSine}});
    }
    clip->AddEvent<&game::stage_bonus2::anim_stop>(kIntroEnd, "anim_stop");
    clip->AddEvent<&game::stage_bonus2::anim_Win>(kWinAt, "anim_Win");
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddState("anim_prize", clip);
    return c;
  }();
  return controller;
}

void BuildPrizeStage(engine::Scene& scene, int gunNum, const Layout& layout) {
  StageScene stage = BuildStageScene(
      scene,
      {.place = kPlace, .lengthSeconds = 10.0f, .useAccuracy = false, .useSpeed = false, .gunNum = gunNum});
  stage.controller.useBonus = true;
  Object& o = scene.CreateObject("stage_bonus2");
  auto& prize = o.AddComponent<game::stage_bonus2>();
  prize.sceneManager = &stage.controller;
  auto& anim = o.AddComponent<engine::Animator>();
  anim.controller = PrizeAnimation();
  const float boxZ = layout.distance + 0.5f * kBoxSize.z;
  for (int i = 0; i < kBoxes; ++i) {
    const float x = (static_cast<float>(i) - 1.5f) * layout.spacing;
    Object& place = scene.CreateObject("position" + std::to_string(i + 1));
    place.GetTransform().SetPosition({x, -kEyeHeight, boxZ});
    prize.position[static_cast<size_t>(i)] = &place;
    prize.reward_Money[static_cast<size_t>(i)] = &BuildBox(o, i + 1, prize);
    PlaceTarget({kProp, x, layout.distance - layout.gap, 0.0f, kPropYaw});
  }
}

}  // namespace

void RegisterBonusStages() {
  for (int gun = 0; gun < game::kGunCount; ++gun) {
    const int count = game::GlobalVar::bonusStageCount[static_cast<size_t>(gun)];
    for (int n = 0; n < count; ++n) {
      const Layout& layout = kLayouts[static_cast<size_t>(n) % kLayouts.size()];
      engine::Scenes::Register(
          "sc_" + std::string(game::kGunKeys[static_cast<size_t>(gun)]) + "_BONUS_" + std::to_string(n),
          [gun, &layout](engine::Scene& scene) { BuildPrizeStage(scene, gun, layout); });
    }
  }
}

}  // namespace content::stages
