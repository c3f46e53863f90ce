/*
 * Builds the shared interface widgets out of rectangles, sprites and text, and runs the few that
 * change after they are built. The private helpers place a rectangle and paint it; the Make
 * functions stack such parts and return references for the screen to keep. Later siblings draw
 * over earlier ones, so the order of creation inside a widget is its layering. Dress builds the
 * body of a button and ties it to a ThemedButton, which repaints it from the Button's state in the
 * late frame. StarRow and TabRow change only when SetStars or Select is called.
 */
#include "content/screens/widgets.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/font.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace content::widgets {
namespace {

using engine::Image;
using engine::ImageType;
using engine::Sprite;
using engine::Text;
using engine::TextAnchor;
using engine::UiRect;
namespace colour = theme::colour;

// Tuning of the looks, in canvas units unless named otherwise.
constexpr int kCirclePixels = 256;    // painted circles stay smooth up to the fire button's size
// MakePanel also grows the shadow's rectangle by this amount, so a change here alters the shadow's
// size as well as its softness.
constexpr float kShadowBlur = 26.0f;  // how far a panel's shadow fades out
constexpr Vec2 kShadowDrop{0.0f, -10.0f};
constexpr float kRimWidth = 2.0f;
constexpr float kSheenInset = 6.0f;      // the sheen keeps clear of the face's edge
constexpr float kButtonPadding = 44.0f;  // each side of a button's content, when it is sized to fit
constexpr float kLabelInset = 22.0f;     // the least room a label keeps from the edge of a fixed width
constexpr float kIconGap = 14.0f;        // between a button's icon and its label
constexpr float kGlyphWidth = 0.6f;      // a label's average glyph width per unit of font size
constexpr float kMinLabelFont = 22.0f;   // a long label shrinks to fit, never below this
constexpr float kPillHeight = 84.0f;     // currency pills, the timer
constexpr float kCounterWidth = 320.0f;
constexpr float kBadgeSize = 52.0f;
constexpr float kBarHeight = 26.0f;
constexpr float kStarGap = 0.12f;  // between stars, as a share of a star
constexpr float kTabGap = 8.0f;

// A soft-edged rounded rectangle whose alpha falls off over the blur, sliced to stretch under a panel.
std::shared_ptr<Sprite> ShadowSprite(int radius) {
  // Each radius is painted once and kept until the program ends, and panels with the same radius
  // share the sprite. Negative radii are taken as 0.
  static std::map<int, std::shared_ptr<Sprite>> cache;
  const int slot = std::max(radius, 0);
  if (auto found = cache.find(slot); found != cache.end()) return found->second;
  const int blur = int(kShadowBlur);
  const int edge = slot + blur;
  // The two extra pixels are the middle that stretches when the sprite is sliced. A radius of 24
  // gives an edge of 24 + 26 = 50 and a side of 102.
  const int side = 2 * edge + 2;
  engine::Bitmap b;
  b.width = b.height = side;
  // Everything starts white and the loop writes alpha only, so the image's colour alone decides
  // the tint.
  b.rgba.assign(size_t(side) * side * 4, 255);
  const Vec2 half(float(side) * 0.5f);
  const Vec2 inner = half - Vec2(float(blur));
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      // The next two lines give the signed distance from a pixel's centre to a rounded rectangle
      // that lies one blur inside the bitmap: negative inside, zero on the outline, positive
      // outside.
      const Vec2 q = glm::abs(Vec2(float(x) + 0.5f, float(y) + 0.5f) - half) - inner + Vec2(float(slot));
      const float d = glm::length(glm::max(q, Vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - float(slot);
      // The fade is centred on the outline: t is 1 from 13 pixels inside, 0.5 on the line and 0
      // from 13 pixels outside. The cubic below eases both ends: d = 6.5 gives t = 0.25, then
      // 0.15625 * 255, which rounds to an alpha of 40.
      const float t = std::clamp(1.0f - (d + kShadowBlur * 0.5f) / kShadowBlur, 0.0f, 1.0f);
      b.rgba[(size_t(y) * side + x) * 4 + 3] = uint8_t(std::lround(t * t * (3.0f - 2.0f * t) * 255.0f));
    }
  cache[slot] = Sprite::FromBitmap(b, engine::Vec4(float(edge)));
  return cache[slot];
}

// The widgets count on an edge anchor pinning the matching edge of the child: a Spot of {0, 0.5}
// with an offset of 10 starts the child 10 units in from the parent's left side.
UiRect& Place(Object& parent, std::string name, Vec2 size, Spot at) {
  Object& o = parent.CreateChild(std::move(name));
  auto& r = o.AddComponent<UiRect>();
  r.sizeDelta = size;
  theme::AnchorAt(r, at.anchor, at.offset);
  return r;
}

// With stretched anchors sizeDelta adds to the parent's size instead of setting it: a grow of 26
// reaches 13 units past the parent on each side, before the offset moves it.
UiRect& Stretched(Object& parent, std::string name, Vec2 grow = {0.0f, 0.0f}, Vec2 offset = {0.0f, 0.0f}) {
  Object& o = parent.CreateChild(std::move(name));
  auto& r = o.AddComponent<UiRect>();
  r.Stretch();
  r.sizeDelta = grow;
  r.SetAnchoredPosition(offset);
  return r;
}

// A graphic that only draws: touches pass to the widget that owns it.
Image& Picture(UiRect& rect, std::shared_ptr<Sprite> sprite, Color c, bool sliced) {
  auto& image = rect.GetObject().AddComponent<Image>();
  image.sprite = std::move(sprite);
  image.type = sliced ? ImageType::Sliced : ImageType::Simple;
  image.color = c;
  image.raycastTarget = false;
  return image;
}

Image& RoundedFill(UiRect& rect, int radius, Color c) {
  return Picture(rect, engine::SpriteKit::RoundedRect(radius), c, true);
}

// The touch area of a widget: a clear image as large as the least a finger can hit, or larger.
Image& TouchArea(UiRect& rect) {
  // Only this rectangle grows; the parts drawn inside have sizes of their own and keep them. Width
  // and height are compared separately, so a wide but low widget gains height alone.
  rect.sizeDelta = glm::max(rect.sizeDelta, Vec2(theme::kMinTouch));
  // Added directly and not through Picture, which would switch its touches off.
  auto& image = rect.GetObject().AddComponent<Image>();
  image.color = Color(1.0f, 1.0f, 1.0f, 0.0f);
  return image;
}

// The width a one-line bold label takes, measured with the interface's font (estimated without one).
float LabelWidth(const std::string& label, float fontSize) {
  // Fetched on the first call and held from then on, so later calls measure with the same font.
  static const std::shared_ptr<engine::Font> font = engine::Font::Default();
  // Decoding counts characters and not bytes, so accented letters are not counted twice. Four
  // characters at size 40 are taken as 4 * 40 * 0.6 = 96 units.
  if (!font || !font->Valid()) return float(engine::DecodeUtf8(label).size()) * fontSize * kGlyphWidth;
  engine::TextSettings settings;
  settings.fontSize = fontSize;
  settings.bold = true;
  settings.wrap = false;
  // The box is so wide that it does not limit the line, and preferredSize is the width of the text
  // itself.
  return engine::LayoutText(label, settings, Vec2(1e5f), 1.0f, *font).preferredSize.x;
}

}  // namespace

// Clearing drawn_ makes Show repaint even though the look is the same as before. Only colours and
// the lip's depth take effect this way: the height, corner radius, font size and round shape were
// used when the button was built, and a new style does not rebuild it.
void ThemedButton::SetStyle(const theme::ButtonStyle& next) {
  style = next;
  drawn_ = false;
  Refresh();
}

void ThemedButton::Refresh() {
  // Dress fills this handle in; the lookup covers a component that was added without it.
  if (!button) button = GetComponent<engine::Button>();
  const engine::Button* b = button.Get();
  if (!b) {
    engine::LogError("ThemedButton on '{}' has no Button; build buttons with widgets::MakeButton",
                     GetObject().Name());
    SetEnabled(false);  // said once; the button stays as it was drawn
    return;
  }
  // Disabled is tested first, so a button switched off while a finger holds it shows as disabled
  // and not as pressed.
  Show(!b->IsInteractable() ? ButtonLook::Disabled
       : b->IsPressed()     ? ButtonLook::Pressed
                            : ButtonLook::Normal);
}

// The state is polled, so code that changes the Button need not tell this component. Show returns
// at once while the look stays the same.
void ThemedButton::OnLateFrame() { Refresh(); }

// Repaints the parts for one look. Each part is a handle that may be empty, as the sheen and label
// are on a round button, and an empty one is passed over.
void ThemedButton::Show(ButtonLook look) {
  if (drawn_ && look == shown_) return;
  drawn_ = true;
  shown_ = look;
  const bool disabled = look == ButtonLook::Disabled, pressed = look == ButtonLook::Pressed;
  if (Image* f = face.Get()) {
    f->color = disabled ? style.disabledFill : pressed ? style.pressedFill : style.fill;
    // The face stands on its lip and sinks onto it while held; a disabled one lies flat.
    const float rise = pressed ? 2.0f : disabled ? 0.0f : style.lipDepth;
    // The lip rests half its depth below the centre. With a depth of 8 it sits at -4, and the face
    // at 8 - 4 = 4 when normal, 2 - 4 = -2 when pressed and 0 - 4 = -4 when disabled, where it
    // covers the lip exactly. Icon and label are children of the face and move along.
    f->Rect().SetAnchoredPosition({0.0f, rise - style.lipDepth * 0.5f});
  }
  if (Image* l = lip.Get()) l->color = disabled ? style.disabledLip : style.lip;
  const Color ink = disabled ? style.disabledLabel : style.label;
  if (Text* t = label.Get()) t->color = ink;
  if (Object* s = sheen.Get()) s->SetActive(!disabled);  // a disabled button lies flat
  if (Image* i = icon.Get()) i->color = disabled ? style.disabledLabel : style.icon;
}

// The number is held between 0 and the length of the row: in a row of three, 5 lights three stars
// and -1 lights none. Stars light in the order they were added, from the left, and both sprite and
// colour are set each time, so the call can also lower the count.
void StarRow::SetStars(int earned) {
  earned_ = std::clamp(earned, 0, int(stars.size()));
  for (int i = 0; i < int(stars.size()); ++i) {
    Image* star = stars[size_t(i)].Get();
    if (!star) continue;
    const bool lit = i < earned_;
    star->sprite = IconSprite(lit ? Icon::Star : Icon::StarEmpty);
    star->color = lit ? colour::kGold : colour::kStarEmpty;
  }
}

// Marks one tab as chosen and tells the listeners. An index out of range is logged and leaves the
// selection and the listeners alone.
void TabRow::Select(int index) {
  if (index < 0 || index >= int(tabs.size())) {
    engine::LogError("TabRow '{}': no tab {} of {}; pass an index from 0", GetObject().Name(), index,
                     tabs.size());
    return;
  }
  selected_ = index;
  for (int i = 0; i < int(tabs.size()); ++i)
    if (ThemedButton* tab = tabs[size_t(i)].Get()) {
      // The chosen tab takes the accent; its size and label stay as built.
      theme::ButtonStyle next = i == index ? theme::kPrimaryButton : theme::kSecondaryButton;
      // The two theme styles bring their own height and font size. Without copying these back, the
      // tab's record of its style would no longer match the label size shared by the row.
      next.height = tab->style.height;
      next.fontSize = tab->style.fontSize;
      tab->SetStyle(next);
    }
  // This also fires when the chosen tab is selected again, so listeners must bear repeats. It
  // comes last, when selected_ and the tabs' looks are already up to date.
  onSelect.Invoke(index);
}

Color CurrencyColour(Currency currency) {
  switch (currency) {
    case Currency::Cash:
      return colour::kCash;
    case Currency::Gold:
      return colour::kGold;
    case Currency::Shards:
      return colour::kShards;
  }
  // Reached only by a value outside the enum, since the three cases return; such a value gets the
  // plain text colour.
  return colour::kText;
}

Icon CurrencyIcon(Currency currency) {
  switch (currency) {
    case Currency::Cash:
      return Icon::Cash;
    // Gold is shown here as a bar, while the stores' gold price buttons ask for the coin icon
    // themselves.
    case Currency::Gold:
      return Icon::GoldBar;
    case Currency::Shards:
      return Icon::Shard;
  }
  return Icon::Cash;
}

// Turns `root` itself into the canvas and returns the same object, so what is added to it
// afterwards is drawn on that canvas.
Object& MakeCanvas(Object& root, int sortOrder) {
  root.AddComponent<UiRect>();
  root.AddComponent<engine::Canvas>().sortOrder = sortOrder;
  theme::ConfigureScaler(root.AddComponent<engine::CanvasScaler>());
  return root;
}

UiRect& MakeStretched(Object& parent, std::string name) { return Stretched(parent, std::move(name)); }

Image& MakePicture(Object& parent, std::string name, std::shared_ptr<Sprite> sprite, Vec2 size, Spot at,
                   Color colour) {
  // The sprite decides how it is drawn: one with a border is sliced, while one without, or a null
  // one, is drawn simple. This has to be read before the sprite is moved away on the next line.
  const bool sliced = sprite && sprite->border != engine::Vec4(0.0f);
  return Picture(Place(parent, std::move(name), size, at), std::move(sprite), colour, sliced);
}

Image& MakeRoundedFill(UiRect& rect, int radius, Color colour) { return RoundedFill(rect, radius, colour); }

// Creates a new root object with a canvas and a safe frame below it. Both are returned, so that
// content can go inside the frame while a backdrop can cover the whole canvas.
ScreenRoot MakeScreen(std::string name, int sortOrder) {
  Object& root = MakeCanvas(Object::Create(std::move(name)), sortOrder);
  Object& safe = root.CreateChild("safe");
  theme::ApplySafeFrame(safe.AddComponent<UiRect>());
  return {root, safe};
}

UiRect& MakeRect(Object& parent, std::string name, Vec2 size, Spot at) {
  return Place(parent, std::move(name), size, at);
}

Text& MakeLabel(Object& parent, std::string name, std::string text, float fontSize, Color colour, Vec2 box,
                Spot at, TextAnchor align, bool bold) {
  UiRect& r = Place(parent, std::move(name), box, at);
  auto& t = r.GetObject().AddComponent<Text>();
  t.text = std::move(text);
  t.fontSize = fontSize;
  t.color = colour;
  t.alignment = align;
  t.bold = bold;
  t.wrap = false;
  // Labels lie over buttons and panels; if they took touches they would catch those meant for the
  // widget beneath.
  t.raycastTarget = false;
  return t;
}

Image& MakeIcon(Object& parent, std::string name, Icon icon, float size, Color colour, Spot at) {
  UiRect& r = Place(parent, std::move(name), Vec2(size), at);
  Image& image = Picture(r, IconSprite(icon), colour, false);
  // Keeps the icon's proportions where its sprite is not square, though the rectangle is.
  image.preserveAspect = true;
  return image;
}

PanelWidget MakePanel(Object& parent, std::string name, Vec2 size, Spot at, const theme::PanelStyle& style) {
  // The root carries no graphic of its own. Shadow, fill and rim are its first children in that
  // order, so content the caller adds to the root afterwards is drawn over all three.
  UiRect& r = Place(parent, std::move(name), size, at);
  if (style.shadow) {
    UiRect& shadow = Stretched(r.GetObject(), "shadow", Vec2(kShadowBlur), kShadowDrop);
    Picture(shadow, ShadowSprite(style.cornerRadius), colour::kShadow, true);
  }
  UiRect& fill = Stretched(r.GetObject(), "fill");
  Image& panel = RoundedFill(fill, style.cornerRadius, style.fill);
  // A panel takes the touches that land on it, so the world beneath is not shot through it.
  panel.raycastTarget = true;
  // A style with a fully clear rim gets no rim object at all, which saves an image that would show
  // nothing.
  if (style.rim.a > 0.0f) {
    UiRect& rim = Stretched(r.GetObject(), "rim");
    Picture(rim, engine::SpriteKit::RoundedRect(style.cornerRadius, int(kRimWidth)), style.rim, true);
  }
  return {r.GetObject(), panel};
}

Image& MakeBackdrop(Object& parent, std::string name) {
  UiRect& r = Stretched(parent, std::move(name));
  // Made without Picture, so its touches are not switched off the way they are for purely drawn
  // parts.
  auto& image = r.GetObject().AddComponent<Image>();
  image.color = colour::kBackdrop;
  return image;
}

namespace {

// The lip, face and sheen of a button, and its look component; the content goes on the face.
ButtonWidget Dress(UiRect& root, Vec2 visual, const theme::ButtonStyle& style, Object*& content) {
  // This may make the root larger than `visual`. Lip and face are therefore sized from `visual`
  // and not from the root.
  TouchArea(root);
  auto& button = root.GetObject().AddComponent<engine::Button>();
  button.transition = engine::Transition::None;  // the look shows the state
  auto& look = root.GetObject().AddComponent<ThemedButton>();
  look.style = style;
  look.button = &button;
  // Lip and face share this size and are set apart by the lip's depth, so together they fill the
  // visual height. At 120 high with a depth of 8 both are 112: the lip runs from -60 to 52 about
  // the centre, the raised face from -52 to 60.
  const Vec2 body(visual.x, visual.y - style.lipDepth);
  auto sprite = [&] {
    return style.round ? engine::SpriteKit::Circle(kCirclePixels)
                       : engine::SpriteKit::RoundedRect(style.cornerRadius);
  };
  // The lip is created before the face so that the face draws over it and leaves only its lower
  // edge in view.
  UiRect& lip = Place(root.GetObject(), "lip", body, {});
  lip.SetAnchoredPosition({0.0f, -style.lipDepth * 0.5f});
  look.lip = &Picture(lip, sprite(), style.lip, !style.round);
  UiRect& face = Place(root.GetObject(), "face", body, {});
  look.face = &Picture(face, sprite(), style.fill, !style.round);
  if (!style.round) {
    // The sheen is a child of the face and sinks with it. Its radius is smaller by the inset, 24
    // becoming 18, so that its corners follow those of the face; it stops at 4 to stay rounded.
    UiRect& sheen = Place(face.GetObject(), "sheen", {body.x - 2.0f * kSheenInset, body.y * 0.42f},
                          {{0.5f, 1.0f}, {0.0f, -kSheenInset}});
    RoundedFill(sheen, std::max(style.cornerRadius - int(kSheenInset), 4), colour::kSheen);
    look.sheen = &sheen.GetObject();
  }
  content = &face.GetObject();
  // Icon and label are still null here. The caller puts them on `content`, sets them in both the
  // widget and the look, and then calls Refresh.
  return {button, look, nullptr, nullptr};
}

}  // namespace

ButtonWidget MakeButton(Object& parent, std::string name, const ButtonDesign& design, Spot at) {
  // The style is read only during this call and copied into the look, so the caller's style may be
  // a local, as it is in MakeTabRow.
  const theme::ButtonStyle& style = design.style ? *design.style : theme::kPrimaryButton;
  const bool hasLabel = !design.label.empty();
  const float iconSize = style.fontSize * 1.25f;
  const float labelWidth = hasLabel ? LabelWidth(design.label, style.fontSize) : 0.0f;
  const float iconWidth = design.icon ? iconSize + (hasLabel ? kIconGap : 0.0f) : 0.0f;
  // A width of 0 or less means sized to fit. At font size 40 the icon takes 50 and its gap 14, so
  // a label of 150 gives 150 + 64 + 88 = 302. The result is never narrower than it is high.
  const float width = design.width > 0.0f
                          ? design.width
                          : std::max(labelWidth + iconWidth + 2.0f * kButtonPadding, style.height);
  UiRect& root = Place(parent, std::move(name), {width, style.height}, at);
  Object* face = nullptr;
  ButtonWidget made = Dress(root, {width, style.height}, style, face);
  // Icon and label sit together in the middle; a label too long for the room shrinks to fit.
  const float room = std::max(width - 2.0f * kLabelInset - iconWidth, 1.0f);
  // With a fixed width of 200 and the same icon and label, the room is 200 - 44 - 64 = 92. The
  // group then starts at -(92 + 64) / 2 = -78, with the icon's centre at -53 and the label's at
  // 32.
  const float shown = std::min(labelWidth, room);
  const float left = -(shown + iconWidth) * 0.5f;
  if (design.icon) {
    made.icon = &MakeIcon(*face, "icon", *design.icon, iconSize, style.icon,
                          {{0.5f, 0.5f}, {left + iconSize * 0.5f, 0.0f}});
    made.look.icon = made.icon;
  }
  if (hasLabel) {
    // The box is two units wider than the space worked out, so a label that just fits has some
    // slack before best fit starts to shrink it.
    Text& label =
        MakeLabel(*face, "label", design.label, style.fontSize, style.label, {shown + 2.0f, style.height},
                  {{0.5f, 0.5f}, {left + iconWidth + shown * 0.5f, 0.0f}}, TextAnchor::MiddleCenter, true);
    label.bestFit = true;
    label.minSize = kMinLabelFont;
    label.maxSize = style.fontSize;
    made.label = &label;
    made.look.label = &label;
  }
  // The look is painted now that icon and label are in place, so the button is right before its
  // first late frame.
  made.look.Refresh();
  return made;
}

ButtonWidget MakeRoundButton(Object& parent, std::string name, Icon icon, float diameter, Spot at,
                             const theme::ButtonStyle& style) {
  // Works on a copy, because `round` and `height` must not change the caller's style, which may be
  // one of the theme's constants. A round button has no sheen and no label, so the label in the
  // returned widget is null.
  theme::ButtonStyle round = style;
  round.round = true;
  round.height = diameter;
  UiRect& root = Place(parent, std::move(name), Vec2(diameter), at);
  Object* face = nullptr;
  ButtonWidget made = Dress(root, Vec2(diameter), round, face);
  made.icon = &MakeIcon(*face, "icon", icon, diameter * 0.5f, round.icon);
  made.look.icon = made.icon;
  made.look.Refresh();
  return made;
}

CounterWidget MakeCounter(Object& parent, std::string name, Currency currency, std::string amount, Spot at,
                          bool add) {
  const Color tone = CurrencyColour(currency);
  UiRect& root = Place(parent, std::move(name), {kCounterWidth, kPillHeight}, at);
  // The pill is a child with a size of its own, because TouchArea may enlarge the root below and
  // the drawn pill must not grow with it.
  UiRect& pill = Place(root.GetObject(), "pill", {kCounterWidth, kPillHeight}, {});
  RoundedFill(pill, int(kPillHeight * 0.5f), colour::kPanel);
  Picture(Stretched(pill.GetObject(), "rim"),
          engine::SpriteKit::RoundedRect(int(kPillHeight * 0.5f), int(kRimWidth)), colour::kPanelRim, true);
  const float iconSize = kPillHeight * 0.78f;
  Image& icon = MakeIcon(pill.GetObject(), "icon", CurrencyIcon(currency), iconSize, tone,
                         {{0.0f, 0.5f}, {10.0f, 0.0f}});
  // The disc is 84 - 16 = 68 across, which leaves 8 units above, below and to its right. The
  // amount then gets about 320 - 87.5 - 68 - 20 = 144 units, or 212 without the disc, and shrinks
  // to fit.
  const float plus = add ? kPillHeight - 16.0f : 0.0f;
  const float textLeft = iconSize + 22.0f;
  Text& text = MakeLabel(pill.GetObject(), "amount", std::move(amount), theme::font::kCounter, colour::kText,
                         {kCounterWidth - textLeft - plus - 20.0f, kPillHeight},
                         {{0.0f, 0.5f}, {textLeft, 0.0f}}, TextAnchor::MiddleLeft, true);
  text.bestFit = true;
  text.minSize = kMinLabelFont;
  text.maxSize = theme::font::kCounter;
  // Stays null for a counter without a plus, so callers must check it before they subscribe.
  engine::Button* button = nullptr;
  if (add) {
    UiRect& disc = Place(pill.GetObject(), "plus", Vec2(plus), {{1.0f, 0.5f}, {-8.0f, 0.0f}});
    Image& plusDisc = Picture(disc, engine::SpriteKit::Circle(kCirclePixels), tone, false);
    MakeIcon(disc.GetObject(), "icon", Icon::Plus, plus * 0.56f, colour::kTextDark);
    // The whole pill opens the store, so its touch area spans it; the plus darkens while it is held.
    TouchArea(root);
    button = &root.GetObject().AddComponent<engine::Button>();
    button->targetGraphic = &plusDisc;
  }
  return {root.GetObject(), text, icon, button};
}

engine::Slider& MakeProgressBar(Object& parent, std::string name, Vec2 size, Color fill, float value,
                                Spot at) {
  UiRect& track = Place(parent, std::move(name), size, at);
  // Half the height is the largest radius that still makes a clean half circle: a bar 26 high gets
  // at most 13, and less if the theme's bar radius is smaller.
  const int r = int(std::min(size.y * 0.5f, float(theme::radius::kBar)));
  RoundedFill(track, r, colour::kInset);
  Object& area = track.GetObject();
  UiRect& fillRect = Stretched(area, "fill");
  RoundedFill(fillRect, r, fill);
  // The slider sits on the track's own object, beside the track's image. MakeStatBar relies on
  // that when it clears the track of its upper bar.
  auto& slider = area.AddComponent<engine::Slider>();
  slider.fillRect = &fillRect;
  slider.interactable = false;  // shows a value; nothing to drag
  slider.transition = engine::Transition::None;
  // Sets the starting value without raising the slider's change event.
  slider.SetValueWithoutNotify(value);
  return slider;
}

StatBarWidget MakeStatBar(Object& parent, std::string name, std::string title, float width, Spot at) {
  // Two lines: the title with the value and its gain above, the bar across the whole row below.
  // The gain's column holds its arrow and the widest gain ("-0.30 sec") side by side, clear of the value.
  constexpr float kRowHeight = 80.0f, kLine = 46.0f, kGainWidth = 130.0f, kArrow = 24.0f;
  UiRect& root = Place(parent, std::move(name), {width, kRowHeight}, at);
  Object& row = root.GetObject();
  const Spot top{{0.0f, 1.0f}, {0.0f, 0.0f}};
  // In a row 500 wide the title takes 250, the value 250 - 130 = 120 and the gain the last 130. A
  // row needs to be wider than 260, or nothing is left for the value.
  Text& titleText = MakeLabel(row, "title", std::move(title), theme::font::kSmall, colour::kTextDim,
                              {width * 0.5f, kLine}, top, TextAnchor::MiddleLeft);
  Text& gain =
      MakeLabel(row, "gain", "", theme::font::kSmall, colour::kCash, {kGainWidth - kArrow - 6.0f, kLine},
                {{1.0f, 1.0f}, {0.0f, 0.0f}}, TextAnchor::MiddleRight, true);
  gain.bestFit = true;  // shrinks a long gain to its column, never grows past the row's size
  gain.maxSize = theme::font::kSmall;
  Image& indicator = MakeIcon(row, "indicator", Icon::Arrow, kArrow, colour::kCash,
                              {{1.0f, 1.0f}, {-(kGainWidth - kArrow * 0.5f), -11.0f}});
  indicator.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});  // the arrow points up
  // Hidden until the owner has a gain to show.
  indicator.GetObject().SetActive(false);
  Text& value =
      MakeLabel(row, "value", "", theme::font::kSmall, colour::kText, {width * 0.5f - kGainWidth, kLine},
                {{1.0f, 1.0f}, {-kGainWidth, 0.0f}}, TextAnchor::MiddleRight, true);
  // The preview lies behind the bar, so only the gain shows past the present value.
  const Spot bottom{{0.0f, 0.0f}, {0.0f, 4.0f}};
  engine::Slider& preview = MakeProgressBar(row, "preview", {width, kBarHeight}, colour::kCash, 0.0f, bottom);
  engine::Slider& bar = MakeProgressBar(row, "bar", {width, kBarHeight}, colour::kText, 0.0f, bottom);
  // This clears the upper bar's track and leaves its fill; otherwise the track would cover the
  // preview. With the bar at 0.5 and the preview at 0.6, the stretch between them shows in the
  // cash colour.
  bar.GetComponent<Image>()->color = Color(0.0f, 0.0f, 0.0f, 0.0f);
  return {row, titleText, value, gain, indicator, bar, preview};
}

StarRow& MakeStarRow(Object& parent, std::string name, int count, float starSize, Spot at) {
  // A row has at least one star, so a count of 0 or less does not give a negative width.
  count = std::max(count, 1);
  const float step = starSize * (1.0f + kStarGap);
  // The last star has no gap after it. Three stars of 100 have a step of 112 and a row of 336 - 12
  // = 324.
  UiRect& root = Place(parent, std::move(name), {step * float(count) - starSize * kStarGap, starSize}, at);
  auto& row = root.GetObject().AddComponent<StarRow>();
  for (int i = 0; i < count; ++i) {
    // The middle star of an odd row stands a little higher and larger, as a reward row usually does.
    const bool middle = count % 2 == 1 && i == count / 2 && count > 1;
    const float size = middle ? starSize * 1.15f : starSize;
    // The larger star is moved left by half its extra width to stay centred in its place: at size
    // 100 it is 115 wide and starts at 112 - 7.5 = 104.5.
    Image& star = MakeIcon(
        root.GetObject(), "star" + std::to_string(i + 1), Icon::StarEmpty, size, colour::kStarEmpty,
        {{0.0f, 0.5f}, {step * float(i) - (size - starSize) * 0.5f, middle ? starSize * 0.12f : 0.0f}});
    row.stars.push_back(&star);
  }
  row.SetStars(0);
  return row;
}

constexpr float kDialogOpacity = 0.97f;

DialogWidget MakeDialog(Object& parent, std::string name, std::string title, Vec2 size) {
  constexpr float kTitleHeight = 110.0f, kCloseSize = 112.0f;
  // A dialog fits the narrowest screen, whatever it asks for.
  size.x = std::min(size.x, theme::kNarrowestWidth - 2.0f * (theme::space::kPad + theme::kSafeMargin));
  size.y = std::min(size.y, theme::kReferenceResolution.y - 2.0f * theme::space::kPad);
  // The root covers the whole parent and holds both backdrop and panel, so switching this one
  // object shows or hides the dialog.
  UiRect& root = Stretched(parent, std::move(name));
  MakeBackdrop(root.GetObject(), "backdrop");
  PanelWidget panel = MakePanel(root.GetObject(), "panel", size);
  // A dialog stands over the busy menu: its panel is nearly solid, so the menu's words do not read through.
  panel.fill.color.a = kDialogOpacity;
  Object& frame = panel.root;
  // The width of the close button is taken off both sides, so that the title stays centred on the
  // panel while it keeps clear of the corner.
  Text& titleText = MakeLabel(frame, "title", std::move(title), theme::font::kTitle, colour::kText,
                              {size.x - 2.0f * kCloseSize, kTitleHeight}, {{0.5f, 1.0f}, {0.0f, -12.0f}},
                              TextAnchor::MiddleCenter, true);
  titleText.bestFit = true;
  titleText.maxSize = theme::font::kTitle;
  titleText.minSize = theme::font::kBody;
  // The body ends where the title begins. A dialog 700 high with a pad of 30 gets 700 - 110 - 30 -
  // 12 = 548, and its top, at 578 from the bottom, meets the title's lower edge at 122 from the
  // top.
  UiRect& body = Place(
      frame, "body", {size.x - 2.0f * theme::space::kPad, size.y - kTitleHeight - theme::space::kPad - 12.0f},
      {{0.5f, 0.0f}, {0.0f, theme::space::kPad}});
  ButtonWidget close = MakeRoundButton(frame, "Button_Close", Icon::Close, kCloseSize,
                                       {{1.0f, 1.0f}, {-10.0f, -10.0f}}, theme::kSecondaryButton);
  // Nothing is subscribed to the close button here; the caller decides what closing does.
  return {root.GetObject(), panel, titleText, body.GetObject(), close};
}

float SharedLabelFont(const std::vector<std::string>& labels, float width, float fontSize) {
  // The size only goes down from label to label, and each one is measured at the size reached so
  // far. With a width of 200 the room is 156, so a label 200 wide at size 40 brings it to 31.2,
  // floored to 31. At the lower limit of 22 a label may still be too wide.
  const float room = width - 2.0f * kLabelInset;
  for (const std::string& label : labels)
    if (const float w = LabelWidth(label, fontSize); w > room)
      fontSize = std::max(std::floor(fontSize * room / w), kMinLabelFont);
  return fontSize;
}

TabRow& MakeTabRow(Object& parent, std::string name, const std::vector<std::string>& labels, float tabWidth,
                   Spot at) {
  // Counted as at least one, so that an empty list gives a row one tab wide. Three tabs of 200
  // make 600 + 16 = 616 and start at 0, 208 and 416.
  const float n = float(std::max<size_t>(labels.size(), 1));
  UiRect& root = Place(parent, std::move(name), {tabWidth * n + kTabGap * (n - 1.0f), theme::kMinTouch}, at);
  auto& row = root.GetObject().AddComponent<TabRow>();
  // Every tab's label takes the size at which the longest one fits, so the row reads as one.
  theme::ButtonStyle style = theme::kSecondaryButton;
  style.fontSize = SharedLabelFont(labels, tabWidth, style.fontSize);
  for (size_t i = 0; i < labels.size(); ++i) {
    ButtonWidget tab = MakeButton(root.GetObject(), "Tab_" + labels[i],
                                  {.label = labels[i], .style = &style, .width = tabWidth},
                                  {{0.0f, 0.5f}, {float(i) * (tabWidth + kTabGap), 0.0f}});
    // Tabs are stored in the order of the labels, so the index caught by the click below is also
    // the index Select expects.
    row.tabs.push_back(&tab.look);
    // The row is held through a handle and looked up on each click, so a click that comes after
    // the row is gone does nothing.
    tab.button.onClick.Subscribe(&row, [r = engine::Handle<TabRow>(&row), i] {
      if (TabRow* t = r.Get()) t->Select(int(i));
    });
  }
  // This first selection is made before the caller has the row, so listeners added afterwards do
  // not hear of it. The caller has to show the first tab's content itself.
  if (!labels.empty()) row.Select(0);
  return row;
}

CardWidget MakeCard(Object& parent, std::string name, Icon icon, Color iconColour, std::string title,
                    std::string detail, Vec2 size, Spot at) {
  PanelWidget panel = MakePanel(parent, std::move(name), size, at, theme::kCardStyle);
  Object& card = panel.root;
  // The disc fills the card's height less a gap above and below, but stops at 128 on tall cards,
  // which leaves the rest of the width to the text.
  const float disc = std::min(size.y - 2.0f * theme::space::kGap, 128.0f);
  UiRect& well = Place(card, "well", Vec2(disc), {{0.0f, 0.5f}, {theme::space::kGap, 0.0f}});
  Picture(well, engine::SpriteKit::Circle(kCirclePixels), colour::kInset, false);
  Image& iconImage = MakeIcon(well.GetObject(), "icon", icon, disc * 0.62f, iconColour);
  const float textLeft = disc + 2.0f * theme::space::kGap;
  const float textWidth = size.x - textLeft - theme::space::kGap;
  Text& titleText =
      MakeLabel(card, "title", std::move(title), theme::font::kHeading, colour::kText, {textWidth, 56.0f},
                {{0.0f, 0.5f}, {textLeft, 26.0f}}, TextAnchor::MiddleLeft, true);
  titleText.bestFit = true;
  titleText.minSize = theme::font::kSmall;
  titleText.maxSize = theme::font::kHeading;
  // Unlike the title, the detail does not shrink to fit and does not wrap, so its text has to be
  // short enough for textWidth.
  Text& detailText =
      MakeLabel(card, "detail", std::move(detail), theme::font::kSmall, colour::kTextDim, {textWidth, 44.0f},
                {{0.0f, 0.5f}, {textLeft, -30.0f}}, TextAnchor::MiddleLeft);
  return {panel, iconImage, titleText, detailText};
}

BadgeWidget MakeBadge(Object& parent, std::string name, std::string text, Color colour, Spot at) {
  // Measured before the text is moved into the label. A short text such as one mark keeps the
  // least width of 52, equal to the height, and the badge comes out as a circle.
  const float width = std::max(kBadgeSize, LabelWidth(text, theme::font::kSmall) + 28.0f);
  UiRect& root = Place(parent, std::move(name), {width, kBadgeSize}, at);
  RoundedFill(root, int(kBadgeSize * 0.5f), colour);
  // The weights approximate how bright the eye sees each channel. A colour of (1, 0.8, 0.2) gives
  // 0.3 + 0.472 + 0.022 = 0.794 and takes dark text; (0.5, 0.3, 0.9) gives 0.426 and takes the
  // light one.
  const bool light = colour.r * 0.3f + colour.g * 0.59f + colour.b * 0.11f > 0.6f;
  Text& label = MakeLabel(root.GetObject(), "text", std::move(text), theme::font::kSmall,
                          light ? colour::kTextDark : colour::kText, {width, kBadgeSize}, {},
                          TextAnchor::MiddleCenter, true);
  return {root.GetObject(), label};
}

MagazineWidget MakeMagazine(Object& parent, std::string name, Spot at) {
  // A round, the count beside it, and room after the count for the low-magazine warning.
  constexpr Vec2 kSize{290.0f, 110.0f};
  constexpr float kRound = 64.0f, kCountWidth = 120.0f, kWarn = 56.0f;
  UiRect& root = Place(parent, std::move(name), kSize, at);
  Picture(Stretched(root.GetObject(), "back"), engine::SpriteKit::RoundedRect(theme::radius::kCard),
          Color::Hex(0x101820, 0.55f), true);
  MakeIcon(root.GetObject(), "rounds", Icon::Fire, kRound, colour::kText, {{0.0f, 0.5f}, {18.0f, 0.0f}});
  // The round spans 18 to 82 and the count 90 to 210. The warning icon, 56 wide and 18 from the
  // right, starts at 216, so the three do not touch.
  Text& count = MakeLabel(root.GetObject(), "txt_mag", "12", 76.0f, colour::kText, {kCountWidth, kSize.y},
                          {{0.0f, 0.5f}, {18.0f + kRound + 8.0f, 0.0f}}, TextAnchor::MiddleCenter, true);
  count.effect = engine::TextEffect::Shadow;
  Image& low = MakeIcon(root.GetObject(), "iconLowMag", Icon::Reload, kWarn, colour::kDanger,
                        {{1.0f, 0.5f}, {-18.0f, 0.0f}});
  low.GetObject().SetActive(false);
  return {root.GetObject(), count, low.GetObject()};
}

TimerWidget MakeTimer(Object& parent, std::string name, Spot at) {
  constexpr Vec2 kSize{280.0f, kPillHeight};
  UiRect& root = Place(parent, std::move(name), kSize, at);
  RoundedFill(root, int(kPillHeight * 0.5f), colour::kPanel);
  auto clockText = [&](const char* n, Color c) -> Text& {
    Text& t = MakeLabel(root.GetObject(), n, "0:00.0", 52.0f, c, kSize, {}, TextAnchor::MiddleCenter, true);
    return t;
  };
  // The two clocks lie on the same spot in different colours. Only one should be active at a time,
  // and the owner switches between them and writes the time.
  Text& normal = clockText("txt_Timer", colour::kText);
  Text& low = clockText("txt_Timer_Low", colour::kDanger);
  low.GetObject().SetActive(false);
  return {root.GetObject(), normal, low};
}

// Made as an icon, it takes no touches, so it does not block what lies under it.
Image& MakeCrosshair(Object& parent, std::string name, Color colour) {
  Image& image = MakeIcon(parent, std::move(name), Icon::Crosshair, theme::hud::kCrosshair, colour);
  return image;
}

}  // namespace content::widgets
