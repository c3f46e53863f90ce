#pragma once
// The full-screen card that the local advert provider shows: counts down in real seconds, shows the time
// left, and tells the provider whether it ran to its end.
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {

class Text;
class Image;
class Object;

class AdCard final : public Component {
 public:
  float secondsLeft = 5.0f;  // real seconds until the reward
  float totalSeconds = 5.0f;
  Handle<Text> countdown;  // the whole seconds left
  Handle<Image> ring;      // fills as the card plays

  // Builds the card on a new persistent object above every other canvas.
  static Object& Build(float seconds);

  void OnFrame() override;
  // The close button: ends the card without the reward.
  void Close();

 private:
  void End(bool rewarded);
  void ShowTime();
  bool ended_ = false;
};

}  // namespace engine
