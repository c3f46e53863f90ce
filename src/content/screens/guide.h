#pragma once
// The guide character as the player sees him: a drawn portrait of Jones (cap, moustache, eyes that
// blink, a mouth that moves as he talks, a gentle bob) beside a speech bubble, with a tap-anywhere
// catcher while he waits and the buttons of his last line. Each appearance is one object carrying the
// guide's JonesGui and an animator whose one speech state shows the lines in turn and pauses for a tap.
//
//   Guide g = BuildGuide(guideCanvas, {.name = "Jones1", .speech = {.state = "jones_ui_usp50",
//       .lines = {{"Meet the SoldierBots!"}}, .buttons = {{"Button_Begin", "START",
//       &game::JonesGui::Button_StageBegin_USP50}}}});
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Animator;
class Object;
class Scene;
}  // namespace engine

namespace game {
class JonesGui;
}  // namespace game

namespace content::screens {

// One line of a speech; `waitForTap` holds it until the player taps, else it moves on by itself.
struct GuideLine {
  std::string text;
  bool waitForTap = true;
};

// A button of the speech's last line and the guide operation it presses.
struct GuideButton {
  std::string name;  // the button object's name
  std::string label;
  void (game::JonesGui::*press)() = nullptr;
  bool primary = true;
};

// What the speech does after its last line.
enum class GuideEnd {
  Wait,                // holds on the last line (its buttons, or a stage script, move on)
  StageTutorialStart,  // hands over to the training stage and hides the guide
  Destroy,             // the guide goes away
};

struct GuideSpeech {
  std::string state;  // the animator state that plays it
  std::vector<GuideLine> lines;
  std::vector<GuideButton> buttons;  // shown with the last line
  GuideEnd end = GuideEnd::Destroy;  // after a button the speech runs on to its end
};

// Where the guide stands on the screen.
enum class GuidePlace { Centre, Top };

struct GuideDesign {
  std::string name;  // "Jones1", "Jones_End" ...
  GuideSpeech speech;
  GuidePlace place = GuidePlace::Centre;
  bool dims = true;  // darkens the world while he talks
};

struct Guide {
  engine::Object& root;
  game::JonesGui& gui;
  engine::Animator& anim;
};

// A canvas of its own for the guides, over the stage's or menu's interface.
engine::Object& BuildGuideCanvas(engine::Scene& scene);
// One guide appearance, switched off until its owner shows it.
Guide BuildGuide(engine::Object& guideCanvas, const GuideDesign& design);

}  // namespace content::screens
