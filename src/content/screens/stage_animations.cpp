/*
 * Builds two clips that play once, each wrapped in a new controller whose single state bears the
 * clip's name. Nothing is cached: a second call makes a second clip and controller.
 */
#include "content/screens/stage_animations.h"

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_controller.h"

namespace content::screens {

std::shared_ptr<const engine::AnimatorController> OutOfTimeAnimation() {
  auto clip = std::make_shared<engine::AnimationClip>("anim_OutOfTime", 0.6f, /*loop=*/false);
  clip->Track("").Scale({{0.0f, engine::Vec3(1.8f)},
                         {0.25f, engine::Vec3(1.0f), engine::Ease::OutBack},
                         {0.6f, engine::Vec3(1.0f)}});
  // The size settles at 0.25 s, while the twist swings from -6 to 3 degrees by then and comes
  // level only at 0.6 s.
  clip->Track("").Rotation({{0.0f, {0.0f, 0.0f, -6.0f}},
                            {0.25f, {0.0f, 0.0f, 3.0f}, engine::Ease::OutQuad},
                            {0.6f, {0.0f, 0.0f, 0.0f}, engine::Ease::OutQuad}});
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("anim_OutOfTime", clip);
  return controller;
}

std::shared_ptr<const engine::AnimatorController> InformationAnimation() {
  constexpr float kShown = 3.0f;  // the three beats of the countdown
  constexpr float kFold = 0.3f;
  auto clip = std::make_shared<engine::AnimationClip>("anim_Information", kShown + kFold, /*loop=*/false);
  // The second key repeats full size at 3.0 s; without it the line would shrink from the start
  // instead of folding in the last 0.3 s.
  clip->Track("").Scale({{0.0f, engine::Vec3(1.0f)},
                         {kShown, engine::Vec3(1.0f)},
                         {kShown + kFold, engine::Vec3(1.0f, 0.0f, 1.0f), engine::Ease::InQuad}});
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("anim_Information", clip);
  return controller;
}

}  // namespace content::screens
