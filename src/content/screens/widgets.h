#pragma once
// The shared widgets that every screen is composed from, each built in the theme's look: panels, dialogs,
// buttons with an icon and a label, currency counters, bars, stars, tabs, cards, badges and the stage's
// touch controls. A builder makes the objects under a parent and hands back what a screen wires up.
//
//   auto screen = widgets::MakeScreen("GUI");
//   auto retry = widgets::MakeButton(screen.safe, "Button_Retry", {.label = "RETRY", .icon = Icon::Reload},
//                                    {.anchor = {0.5f, 0.0f}, .offset = {0.0f, 40.0f}});
//   retry.button.onClick.Subscribe<&FailMenu::resetGame>(failMenu);
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/screens/icons.h"
#include "content/screens/theme.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/handle.h"
#include "engine/ui/text_layout.h"

namespace engine {
class Button;
class Image;
class Object;
class Slider;
class Sprite;
class Text;
class UiRect;
}  // namespace engine

namespace content::widgets {

using engine::Color;
using engine::Object;
using engine::Vec2;

// Where a widget sits in its parent: a point of the parent (fractions, {0, 1} the top left) that is
// also the widget's pivot, and an offset inwards from there in canvas units.
struct Spot {
  Vec2 anchor{0.5f, 0.5f};
  Vec2 offset{0.0f, 0.0f};
};

// The state a themed button shows.
enum class ButtonLook { Normal, Pressed, Disabled };

// Shows a button's state on its face, lip, label and icon from its style; screens never tint by hand.
class ThemedButton : public engine::Component {
 public:
  theme::ButtonStyle style;
  engine::Handle<engine::Button> button;  // whose state it shows; the one on its object when null
  engine::Handle<engine::Image> face, lip, icon;
  engine::Handle<engine::Text> label;
  engine::Handle<engine::Object> sheen;

  // The state shown since the latest refresh.
  ButtonLook Look() const { return shown_; }
  // Changes the style (a tab that becomes chosen) and shows it at once.
  void SetStyle(const theme::ButtonStyle& next);
  // Shows the button's present state now rather than after this frame.
  void Refresh();

  void OnLateFrame() override;

 private:
  void Show(ButtonLook look);
  ButtonLook shown_ = ButtonLook::Normal;
  bool drawn_ = false;
};

// A row of stars, earned ones gold and the rest hollow.
class StarRow : public engine::Component {
 public:
  std::vector<engine::Handle<engine::Image>> stars;

  void SetStars(int earned);  // clamped to the row's length
  int Stars() const { return earned_; }

 private:
  int earned_ = 0;
};

// Tabs of which exactly one is chosen; choosing one by touch or code raises `onSelect` with its index.
class TabRow : public engine::Component {
 public:
  std::vector<engine::Handle<ThemedButton>> tabs;
  engine::Event<int> onSelect;

  void Select(int index);  // an index outside the row is a logged error and changes nothing
  int Selected() const { return selected_; }

 private:
  int selected_ = -1;
};

// A screen: a canvas scaled by the theme, and the safe frame inside it where anchored widgets go.
struct ScreenRoot {
  Object& canvas;
  Object& safe;
};

// What a button builder made.
struct ButtonWidget {
  engine::Button& button;
  ThemedButton& look;
  engine::Text* label;  // null without a label
  engine::Image* icon;  // null without an icon
};

// A button to build: a label, an icon or both, in a style; a zero width fits the label.
struct ButtonDesign {
  std::string label;
  std::optional<Icon> icon;
  const theme::ButtonStyle* style = &theme::kPrimaryButton;
  float width = 0.0f;
};

enum class Currency { Cash, Gold, Shards };

// A currency pill: icon and amount, and with `add` a plus that makes the whole pill a button.
struct CounterWidget {
  Object& root;
  engine::Text& amount;
  engine::Image& icon;
  engine::Button* add;  // null without the plus
};

// A statistic with its present value and, behind it, a preview of the value after an upgrade.
struct StatBarWidget {
  Object& root;
  engine::Text& title;
  engine::Text& value;
  engine::Text& gain;        // "+" text of a previewed improvement
  engine::Image& indicator;  // the green mark of an improvement
  engine::Slider& bar;
  engine::Slider& preview;
};

// A panel: its root rectangle, on which children lie, and the fill that gives its colour.
struct PanelWidget {
  Object& root;
  engine::Image& fill;
};

// A popup over a dimmed screen: a panel with a title, a close button and a body to fill.
struct DialogWidget {
  Object& root;
  PanelWidget panel;
  engine::Text& title;
  Object& body;
  ButtonWidget close;
};

struct CardWidget {
  PanelWidget panel;
  engine::Image& icon;
  engine::Text& title;
  engine::Text& detail;
};

struct BadgeWidget {
  Object& root;
  engine::Text& text;
};

// The stage's magazine: the rounds left and the icon that warns of a low magazine.
struct MagazineWidget {
  Object& root;
  engine::Text& count;
  Object& lowIcon;
};

// The stage clock: the normal text and the last seconds' text that replaces it.
struct TimerWidget {
  Object& root;
  engine::Text& normal;
  engine::Text& low;
};

// The colour and icon of a currency.
Color CurrencyColour(Currency currency);
Icon CurrencyIcon(Currency currency);

ScreenRoot MakeScreen(std::string name, int sortOrder = 0);
// Makes `root` a screen canvas scaled from the reference resolution, drawn in `sortOrder`.
Object& MakeCanvas(Object& root, int sortOrder);
// An empty rectangle stretched over the whole of its parent.
engine::UiRect& MakeStretched(Object& parent, std::string name);
// A picture that lets touches through, sliced when its sprite has borders.
engine::Image& MakePicture(Object& parent, std::string name, std::shared_ptr<engine::Sprite> sprite,
                           Vec2 size, Spot at, Color colour);
// Fills `rect` with a rounded rectangle in `colour` that lets touches through.
engine::Image& MakeRoundedFill(engine::UiRect& rect, int radius, Color colour);
// An empty rectangle of `size` at `at`, to group widgets.
engine::UiRect& MakeRect(Object& parent, std::string name, Vec2 size, Spot at = {});
engine::Text& MakeLabel(Object& parent, std::string name, std::string text, float fontSize, Color colour,
                        Vec2 box, Spot at = {}, engine::TextAnchor align = engine::TextAnchor::MiddleCenter,
                        bool bold = false);
engine::Image& MakeIcon(Object& parent, std::string name, Icon icon, float size, Color colour, Spot at = {});
// A panel with its rim and soft shadow; its children lie on it.
PanelWidget MakePanel(Object& parent, std::string name, Vec2 size, Spot at = {},
                      const theme::PanelStyle& style = theme::kPanelStyle);
// Dims the whole parent and takes the touches meant for what lies beneath.
engine::Image& MakeBackdrop(Object& parent, std::string name);
// A button whose touch area is never smaller than the least a finger can hit.
ButtonWidget MakeButton(Object& parent, std::string name, const ButtonDesign& design, Spot at = {});
// A round button with an icon: the stage's touch controls and the corner buttons of screens.
ButtonWidget MakeRoundButton(Object& parent, std::string name, Icon icon, float diameter, Spot at = {},
                             const theme::ButtonStyle& style = theme::kHudButton);
CounterWidget MakeCounter(Object& parent, std::string name, Currency currency, std::string amount,
                          Spot at = {}, bool add = false);
// A bar that shows a value from 0 to 1 and takes no touches.
engine::Slider& MakeProgressBar(Object& parent, std::string name, Vec2 size, Color fill, float value,
                                Spot at = {});
StatBarWidget MakeStatBar(Object& parent, std::string name, std::string title, float width, Spot at = {});
StarRow& MakeStarRow(Object& parent, std::string name, int count, float starSize, Spot at = {});
DialogWidget MakeDialog(Object& parent, std::string name, std::string title, Vec2 size);
// The largest font, up to `fontSize`, at which every label fits a button `width` wide: a row of buttons
// whose labels share it reads as one.
float SharedLabelFont(const std::vector<std::string>& labels, float width, float fontSize);
TabRow& MakeTabRow(Object& parent, std::string name, const std::vector<std::string>& labels, float tabWidth,
                   Spot at = {});
CardWidget MakeCard(Object& parent, std::string name, Icon icon, Color iconColour, std::string title,
                    std::string detail, Vec2 size, Spot at = {});
BadgeWidget MakeBadge(Object& parent, std::string name, std::string text, Color colour, Spot at = {});
MagazineWidget MakeMagazine(Object& parent, std::string name, Spot at = {});
TimerWidget MakeTimer(Object& parent, std::string name, Spot at = {});
engine::Image& MakeCrosshair(Object& parent, std::string name, Color colour);

}  // namespace content::widgets
