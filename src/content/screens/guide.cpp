/*
 * Builds a talking guide from a design: a drawn portrait, a speech bubble with stacked lines, a
 * tap catcher and optional buttons, all driven by one animator. BuildGuide creates the objects,
 * collects the lines' paths and makes two states from them, a resting one that keeps the speech
 * hidden and the speech itself. The speech clip is a timeline whose events call JonesGui to play
 * sounds, show the tap hint, stop and finish. Clips find their targets by path, so object names
 * and track names must agree. The owner activates the returned root first and then plays the
 * speech state.
 */
#include "content/screens/guide.h"

#include <algorithm>
#include <memory>

#include "content/screens/theme.h"
#include "content/screens/widgets.h"
#include "content/sounds/register_sounds.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/presentation/guide.h"

namespace content::screens {
namespace {

namespace w = widgets;
namespace c = theme::colour;
using engine::Color;
using engine::Object;
using engine::Vec2;
using engine::Vec3;

constexpr int kGuideSortOrder = 40;  // over the stage's interface and the menu's screens
constexpr float kPortrait = 300.0f;
constexpr Vec2 kBubble{1060.0f, 300.0f};
constexpr float kLineSeconds = 0.6f;      // from one line's pop to the wait for a tap
constexpr float kAutoLineSeconds = 2.4f;  // a line that moves on by itself stays this long
constexpr float kPopSeconds = 0.18f;
// Small step in seconds that keeps neighbouring keys and events in a definite order.
constexpr float kEps = 0.001f;

// Jones's colours.
constexpr Color kSkin = Color::Hex(0xe2ae82);
constexpr Color kSkinShade = Color::Hex(0xc98f62);
constexpr Color kCap = Color::Hex(0x5b6d3c);
constexpr Color kCapDeep = Color::Hex(0x3f4d29);
constexpr Color kHair = Color::Hex(0x6b4428);
constexpr Color kEye = Color::Hex(0x1c1916);
constexpr Color kMouth = Color::Hex(0x7a2a22);
constexpr Color kCheek = Color::Hex(0xf08a7a, 0.35f);
constexpr Color kDimmer = Color::Hex(0x05080c, 0.35f);

// A filled rounded shape of `size` at `at` (offset from the parent's centre).
engine::UiRect& Shape(Object& parent, const char* name, Vec2 size, Vec2 at, int radius, Color colour) {
  // Measured from the parent's centre, so the portrait's parts can be placed by symmetric offsets.
  engine::UiRect& r = w::MakeRect(parent, name, size, {{0.5f, 0.5f}, at});
  w::MakeRoundedFill(r, radius, colour);
  return r;
}

// The drawn face; GuideFace keeps it alive.
void Portrait(Object& root, game::GuideFace& face) {
  // A radius of half the size makes circles: 150 for the 300 frame and 142 for the 284 rim, which
  // leaves an edge 8 wide.
  engine::UiRect& frame = Shape(root, "portrait", {kPortrait, kPortrait}, {0.0f, 0.0f}, 150, c::kPanelRaised);
  Shape(frame.GetObject(), "rim", {kPortrait - 16.0f, kPortrait - 16.0f}, {0.0f, 0.0f}, 142,
        Color::Hex(0x2c3d52));
  // Everything that belongs to the figure is under `body`, while frame and rim stay outside it, so
  // GuideFace can move the figure without moving its border.
  Object& body = w::MakeRect(frame.GetObject(), "body", {kPortrait, kPortrait}).GetObject();
  face.body = &body;
  // Later siblings are drawn over earlier ones, so the order runs from back to front: shoulders,
  // neck, head, then cap and brim over the top of the head.
  Shape(body, "shoulders", {250.0f, 96.0f}, {0.0f, -112.0f}, 44, kCap);
  Shape(body, "collar", {90.0f, 40.0f}, {0.0f, -74.0f}, 14, kCapDeep);
  Shape(body, "neck", {64.0f, 50.0f}, {0.0f, -62.0f}, 18, kSkinShade);
  Shape(body, "earLeft", {34.0f, 44.0f}, {-84.0f, 4.0f}, 17, kSkinShade);
  Shape(body, "earRight", {34.0f, 44.0f}, {84.0f, 4.0f}, 17, kSkinShade);
  Object& head = Shape(body, "head", {164.0f, 184.0f}, {0.0f, 8.0f}, 78, kSkin).GetObject();
  Shape(head, "cheekLeft", {30.0f, 20.0f}, {-46.0f, -22.0f}, 10, kCheek);
  Shape(head, "cheekRight", {30.0f, 20.0f}, {46.0f, -22.0f}, 10, kCheek);
  face.eyeLeft = &Shape(head, "eyeLeft", {18.0f, 26.0f}, {-32.0f, 6.0f}, 9, kEye).GetObject();
  face.eyeRight = &Shape(head, "eyeRight", {18.0f, 26.0f}, {32.0f, 6.0f}, 9, kEye).GetObject();
  Shape(head, "browLeft", {40.0f, 10.0f}, {-32.0f, 32.0f}, 5, kHair);
  Shape(head, "browRight", {40.0f, 10.0f}, {32.0f, 32.0f}, 5, kHair);
  Shape(head, "nose", {22.0f, 30.0f}, {0.0f, -10.0f}, 11, kSkinShade);
  face.mouth = &Shape(head, "mouth", {44.0f, 22.0f}, {0.0f, -58.0f}, 10, kMouth).GetObject();
  // Added after the mouth, so it lies over the mouth's upper edge where the two meet.
  Shape(head, "moustache", {92.0f, 22.0f}, {0.0f, -38.0f}, 11, kHair);
  Shape(body, "cap", {180.0f, 78.0f}, {0.0f, 86.0f}, 36, kCap);
  Shape(body, "brim", {206.0f, 22.0f}, {18.0f, 56.0f}, 11, kCapDeep);
  w::MakeIcon(body, "badge", Icon::Star, 38.0f, c::kGold, {{0.5f, 0.5f}, {0.0f, 92.0f}});
}

// A speech state's clip: every line pops in turn (the bubble with the first), waits for a tap or moves
// on, and the last line brings the buttons; then the ending.
std::shared_ptr<engine::AnimationClip> SpeechClip(const GuideSpeech& s, const std::vector<std::string>& lines,
                                                  bool hasButtons) {
  // Times of each line's start; one more at the end.
  std::vector<float> at{0.0f};
  // Gives one start time per line plus a closing one: two lines that wait for a tap give 0, 0.6
  // and 1.2, and `end` becomes 1.8. The clip's time stands still during a stop, so these are not
  // the seconds a player spends reading.
  for (const GuideLine& line : s.lines)
    at.push_back(at.back() + (line.waitForTap ? kLineSeconds : kAutoLineSeconds));
  const float end = at.back() + kLineSeconds;
  auto clip = std::make_shared<engine::AnimationClip>(s.state, end, false);
  // Tracks take seconds but events take a fraction of the clip: 0.78 s in a clip of 1.8 s becomes
  // about 0.433. `end` is at least 0.6, so the division holds even without lines.
  const auto norm = [end](float t) { return std::clamp(t / end, 0.0f, 1.0f); };
  // These paths start below the guide's root and must match the names given in BuildGuide.
  clip->Track("guide/bubble").Scale({{0.0f, Vec3(0.0f)}, {kPopSeconds, Vec3(1.0f), engine::Ease::OutBack}});
  clip->Track("guide/portrait").Scale({{0.0f, Vec3(0.6f)}, {kPopSeconds, Vec3(1.0f), engine::Ease::OutBack}});
  for (size_t i = 0; i < lines.size(); ++i) {
    const bool last = i + 1 == lines.size();
    // The last line's hiding time is put past the end of the clip, 2.8 in a clip of 1.8, so it
    // stays up until the clip is over.
    const float from = at[i], to = last ? end + 1.0f : at[i + 1];
    // The second zero key holds the line hidden until its turn; without it, the line would grow
    // slowly from time 0. The keys stay in order only while a line lasts longer than its pop, as
    // 0.6 does against 0.18.
    clip->Track(lines[i]).Scale({{0.0f, Vec3(0.0f)},
                                 {from + kEps, Vec3(0.0f)},
                                 {from + kPopSeconds, Vec3(1.0f), engine::Ease::OutBack},
                                 {to - kEps, Vec3(1.0f)},
                                 {to, Vec3(0.0f)}});
    clip->AddEvent<&game::JonesGui::Anim_SFX_Bubble>(norm(from + kEps * 2.0f), "Anim_SFX_Bubble");
    // A last line with buttons gets no tap hint, because the buttons are the answer to it.
    const bool waits = s.lines[i].waitForTap && !(last && hasButtons);
    if (waits) {
      // The hint's event comes 0.001 s before the stop; in the other order the clip would halt
      // before the hint appeared.
      clip->AddEvent<&game::JonesGui::Anim_ShowTapToContinue>(norm(from + kPopSeconds),
                                                              "Anim_ShowTapToContinue");
      clip->AddEvent<&game::JonesGui::Anim_Stop>(norm(from + kPopSeconds + kEps), "Anim_Stop");
    }
  }
  if (hasButtons) {
    // The buttons pop together with the last line. A speech with buttons needs at least one line,
    // since the index would wrap round for an empty list.
    const float from = at[lines.size() - 1];
    clip->Track("buttons").Scale({{0.0f, Vec3(0.0f)},
                                  {from + kEps, Vec3(0.0f)},
                                  {from + kPopSeconds, Vec3(1.0f), engine::Ease::OutBack}});
    // Holds the clip while the buttons are up, in place of the tap stop that the last line
    // skipped.
    clip->AddEvent<&game::JonesGui::Anim_Stop>(norm(from + kPopSeconds + kEps), "Anim_Stop");
  }
  switch (s.end) {
    case GuideEnd::Wait:
      // The ending fires just before the clip's last moment, at 1.799 in a clip of 1.8, and only
      // once any earlier stop has been released.
      clip->AddEvent<&game::JonesGui::Anim_Stop>(norm(end - kEps), "Anim_Stop");
      break;
    case GuideEnd::StageTutorialStart:
      clip->AddEvent<&game::JonesGui::Anim_StageTutorialStart>(norm(end - kEps), "Anim_StageTutorialStart");
      break;
    case GuideEnd::Destroy:
      clip->AddEvent<&game::JonesGui::DestroyJones>(norm(end - kEps), "DestroyJones");
      break;
  }
  return clip;
}

// The resting state before the speech is played: nothing of the bubble shows.
std::shared_ptr<engine::AnimationClip> IdleClip(const std::vector<std::string>& lines) {
  // Covers the bubble, the buttons and the lines at scale 0; the portrait has no track here, since
  // only the speech pops it in.
  auto clip = std::make_shared<engine::AnimationClip>("idle", 1.0f, true);
  clip->Track("guide/bubble").Scale({{0.0f, Vec3(0.0f)}});
  clip->Track("buttons").Scale({{0.0f, Vec3(0.0f)}});
  for (const std::string& line : lines) clip->Track(line).Scale({{0.0f, Vec3(0.0f)}});
  return clip;
}

std::shared_ptr<engine::AudioClip> Sound(std::string_view name) {
  return engine::Resources::Load<engine::AudioClip>(SoundPath(name));
}

}  // namespace

// One canvas of its own for guides, so their sort order is independent of the screens below; pass
// the result to BuildGuide.
Object& BuildGuideCanvas(engine::Scene& scene) {
  return w::MakeCanvas(scene.CreateObject("GuideCanvas"), kGuideSortOrder);
}

// Builds one guide, hidden, and returns its root, gui and animator. The order of creation is also
// the order of drawing: dimmer, bubble group, tap catcher, then buttons.
Guide BuildGuide(Object& guideCanvas, const GuideDesign& d) {
  Object& root = w::MakeStretched(guideCanvas, d.name).GetObject();
  root.AddComponent<engine::AudioSource>();

  // The world dims behind him; the tap catcher over the bubble takes a touch anywhere, and only his
  // buttons lie above it.
  if (d.dims) w::MakeStretched(root, "dimmer").GetObject().AddComponent<engine::Image>().color = kDimmer;
  // At the top the group is 180 below the upper edge; otherwise it is 60 above the centre. The
  // buttons follow from the same anchor, 260 lower.
  const float y = d.place == GuidePlace::Top ? -kPortrait * 0.5f - 30.0f : 60.0f;
  const Vec2 anchor = d.place == GuidePlace::Top ? Vec2{0.5f, 1.0f} : Vec2{0.5f, 0.5f};
  const float width = kPortrait + theme::space::kGap + kBubble.x;
  Object& group = w::MakeRect(root, "guide", {width, kPortrait}, {anchor, {0.0f, y}}).GetObject();
  auto& face = root.AddComponent<game::GuideFace>();
  // This holder is what "guide/portrait" scales; the drawn figure sits deeper, so the pop and the
  // face's own movement act on different objects.
  Object& portraitHolder =
      w::MakeRect(group, "portrait", {kPortrait, kPortrait}, {{0.0f, 0.5f}, {}}).GetObject();
  Portrait(portraitHolder, face);

  w::PanelWidget bubble = w::MakePanel(group, "bubble", kBubble, {{1.0f, 0.5f}, {}});
  // A square turned by 45 degrees and centred 4 inside the bubble's left edge, so about half of it
  // sticks out as a point towards the portrait.
  Shape(bubble.root, "tail", {44.0f, 44.0f}, {-kBubble.x * 0.5f + 4.0f, -40.0f}, 6, c::kPanel)
      .GetObject()
      .GetTransform()
      .SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
  w::MakeLabel(bubble.root, "name", "JONES", theme::font::kSmall, c::kAccent, {300.0f, 40.0f},
               {{0.0f, 1.0f}, {theme::space::kPad, -22.0f}}, engine::TextAnchor::MiddleLeft, true);
  std::vector<std::string> paths;
  for (size_t i = 0; i < d.speech.lines.size(); ++i) {
    const std::string name = "line" + std::to_string(i);
    // All the lines occupy the same place in the bubble; only their scale decides which one is
    // seen.
    engine::Text& text = w::MakeLabel(bubble.root, name, d.speech.lines[i].text, theme::font::kHeading,
                                      c::kText, {kBubble.x - 2.0f * theme::space::kPad, 190.0f},
                                      {{0.5f, 0.5f}, {0.0f, -16.0f}}, engine::TextAnchor::MiddleLeft);
    text.wrap = true;
    // Kept in the order of the lines, because SpeechClip pairs path i with line i.
    paths.push_back("guide/bubble/" + name);
  }

  Object& tap = w::MakeStretched(root, "go_TapToContinue").GetObject();
  // Almost transparent: it gives the catcher a surface over the whole root without visibly
  // darkening it.
  tap.AddComponent<engine::Image>().color = Color::Hex(0x000000, 0.01f);
  auto& tapButton = tap.AddComponent<engine::Button>();
  w::MakeLabel(tap, "hint", "TAP TO CONTINUE", theme::font::kSmall, c::kText, {520.0f, 50.0f},
               {{0.5f, 0.0f}, {0.0f, 90.0f}}, engine::TextAnchor::MiddleCenter, true)
      .effect = engine::TextEffect::Outline;
  // Hidden until the clip's hint event, so an early touch doesn't count as a tap to continue.
  tap.SetActive(false);

  Object& buttons =
      w::MakeRect(root, "buttons", {width, 140.0f}, {anchor, {0.0f, y - kPortrait * 0.5f - 110.0f}})
          .GetObject();
  auto& gui = root.AddComponent<game::JonesGui>();
  const engine::Handle<game::JonesGui> handle(&gui);
  // Centres buttons 520 apart: one lies at 0, two at -260 and 260, with 60 between them. The count
  // becomes a float before 1 is taken off, so an empty list can't wrap round.
  float x = -(static_cast<float>(d.speech.buttons.size()) - 1.0f) * 260.0f;
  for (const GuideButton& b : d.speech.buttons) {
    w::ButtonWidget button =
        w::MakeButton(buttons, b.name,
                      {.label = b.label,
                       .style = b.primary ? &theme::kPrimaryButton : &theme::kSecondaryButton,
                       .width = 460.0f},
                      {{0.5f, 0.5f}, {x, 0.0f}});
    // Copied out because the callback runs long after the design may be gone; the handle likewise
    // covers a gui that no longer exists.
    const auto press = b.press;
    button.button.onClick.Subscribe(&gui, [handle, press] {
      if (game::JonesGui* g = handle.Get()) (g->*press)();
    });
    x += 520.0f;
  }
  tapButton.onClick.Subscribe<&game::JonesGui::Button_TapToContinue>(&gui);

  gui.go_TapToContinue = &tap;
  gui.Content1 = &bubble.root;
  gui.sfx_bubble = Sound("sfx_ui_message");
  gui.sfx_tap = Sound("sfx_ui_tap");
  gui.sfx_chime = Sound("sfx_ui_chime");

  // The resting state first, so that showing the guide plays nothing until its owner plays the speech.
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("idle", IdleClip(paths));
  // The state's name comes from the design, and the button flag from the same list that built the
  // buttons, so the clip reveals them exactly when there are some.
  controller->AddState(d.speech.state, SpeechClip(d.speech, paths, !d.speech.buttons.empty()));
  auto& anim = root.AddComponent<engine::Animator>();
  anim.controller = controller;
  anim.unscaledTime = true;  // the boost lesson freezes game time while he talks
  root.SetActive(false);
  return {root, gui, anim};
}

}  // namespace content::screens
