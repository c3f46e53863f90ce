#pragma once
// The progress bars of two tutorial stages: progress_usp15 counts the 7 pins of the training stage,
// progress_usp50 the 10 SoldierBots of the SoldierBot introduction. Both update themselves every frame
// from the stage controller's counters and show a check mark once the count is complete, then stop.
#include <cstdint>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

class sceneManager;

// What the two bars share: the references, the value and the check mark.
class TutorialProgressBar : public engine::Component {
 public:
  engine::Handle<game::sceneManager> sceneManager;  // found by label when unset
  engine::Handle<engine::Slider> slider_progress;   // 0 to 1
  engine::Handle<engine::Text> txt_progress;
  engine::Handle<engine::Image> img_checkmark;  // shown by its alpha
  float value = 0.0f;
  bool isLive = true;  // still updating

  void OnStart() override;
  void OnFrame() override;
  void SetCheckMark();  // the check mark's alpha to 1

 protected:
  virtual int32_t Count(const game::sceneManager& sm) const = 0;
  virtual int32_t Total() const = 0;
  virtual std::string Label(int32_t count) const = 0;
};

// The training stage's pins: "0%", "14%", ... "100%".
class progress_usp15 final : public TutorialProgressBar {
 public:
  static constexpr int32_t kPins = 7;
  // The text for `value` (0 to 1): whole percent, "0%" at 0.
  static std::string PercentText(float value);

 protected:
  int32_t Count(const game::sceneManager& sm) const override;
  int32_t Total() const override { return kPins; }
  std::string Label(int32_t count) const override;
};

// The SoldierBot introduction's kills: "0/10" ... "10/10".
class progress_usp50 final : public TutorialProgressBar {
 public:
  static constexpr int32_t kSoldierBots = 10;

 protected:
  int32_t Count(const game::sceneManager& sm) const override;
  int32_t Total() const override { return kSoldierBots; }
  std::string Label(int32_t count) const override;
};

}  // namespace game
