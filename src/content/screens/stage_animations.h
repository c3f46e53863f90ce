#pragma once
// The stage interface's animations, built in code.
#include <memory>

namespace engine {
class AnimatorController;
}  // namespace engine

namespace content::screens {

// The banner that slams in when the clock runs out: it drops from large to its size with a twist.
std::shared_ptr<const engine::AnimatorController> OutOfTimeAnimation();
// The information line under the clock: it stands through the countdown, then folds away as play begins.
std::shared_ptr<const engine::AnimatorController> InformationAnimation();

}  // namespace content::screens
