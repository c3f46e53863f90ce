/*
 * Builds the message prefab entirely in code and gives it to Resources under a name, so nothing
 * exists until that prefab is spawned. BuildMessageCentre creates the canvas and one MessageCenter
 * component, then passes both to the builders below. They store the objects they make in the
 * component's fields and subscribe its methods to the buttons, so this code lays the popups out
 * and MessageCenter runs them. The builders run in drawing order, since later siblings lie over
 * earlier ones. The shortage popups and the celebrations come from tables of member pointers, and
 * KeycardSprite paints the card pictures pixel by pixel.
 */
#include "content/screens/message_centre.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/screens/widgets.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/data/global_styles.h"
#include "game/economy/message_center.h"

namespace content {

namespace {

namespace w = widgets;
namespace c = theme::colour;
using engine::Color;
using engine::Object;
using engine::Vec2;
using engine::Vec3;
using game::MessageCenter;

constexpr Vec2 kSimpleSize{1100.0f, 340.0f};
constexpr Vec2 kBannerSize{860.0f, 170.0f};
constexpr float kBannerTop = 140.0f;  // below the currency bar
constexpr Vec2 kShortageSize{1060.0f, 520.0f};
constexpr Vec2 kCardSize{360.0f, 230.0f};
constexpr Vec2 kKeycardDialog{1000.0f, 560.0f};
constexpr float kCelebrationSeconds = 1.8f;

// Hangs a wrapped text from the top centre of its parent, so a negative y offset moves it down.
// The reference lets a caller change the text further, as BuildSimple does with the font size.
engine::Text& Body(Object& parent, const std::string& text, Vec2 box, Vec2 offset) {
  engine::Text& t =
      w::MakeLabel(parent, "text", text, theme::font::kBody, c::kText, box, {{0.5f, 1.0f}, offset});
  t.wrap = true;
  return t;
}

// The one-line popup: a panel with the text and an OK button.
void BuildSimple(Object& safe, MessageCenter& centre) {
  engine::UiRect& root = w::MakeRect(safe, "Simple", {0.0f, 0.0f});
  root.Stretch();
  w::MakeBackdrop(root.GetObject(), "backdrop");
  w::PanelWidget panel = w::MakePanel(root.GetObject(), "rect_simple", kSimpleSize);
  centre.Simple = root.GetObject();
  centre.rect_simple = panel.root.GetComponent<engine::UiRect>();
  // The text starts empty and is filled through txt_simple. Its box is 1100 - 80 = 1020 wide,
  // which leaves 40 at each side of the panel.
  engine::Text& text = Body(panel.root, "", {kSimpleSize.x - 80.0f, 150.0f}, {0.0f, -40.0f});
  text.fontSize = theme::font::kHeading;
  centre.txt_simple = text;
  w::ButtonWidget ok = w::MakeButton(panel.root, "Button_CloseSimple", {.label = "OK", .width = 260.0f},
                                     {{0.5f, 0.0f}, {0.0f, 36.0f}});
  ok.button.onClick.Subscribe<&MessageCenter::CloseSimple>(&centre);
}

// The banner that slides in from the left below the currency bar.
void BuildBanner(Object& safe, MessageCenter& centre) {
  w::PanelWidget banner = w::MakePanel(safe, "Dropdown", kBannerSize, {{0.0f, 1.0f}, {0.0f, -kBannerTop}},
                                       {c::kPanelRaised, c::kPanelRim, theme::radius::kCard, true});
  Object& b = banner.root;
  // A notice, not a control: touches pass through it to the screen beneath.
  auto& group = b.AddComponent<engine::CanvasGroup>();
  group.blocksRaycasts = false;
  group.interactable = false;
  // The stripe is 170 - 36 = 134 high and centred on the left edge, so 18 stay free above and
  // below it, the same as its offset from the left.
  engine::UiRect& stripe =
      w::MakeRect(b, "accent", {14.0f, kBannerSize.y - 36.0f}, {{0.0f, 0.5f}, {18.0f, 0.0f}});
  auto& stripeFill = stripe.GetObject().AddComponent<engine::Image>();
  // Radius 7 is half the stripe's width of 14, which makes its ends fully round; change the two
  // together.
  stripeFill.sprite = engine::SpriteKit::RoundedRect(7);
  stripeFill.type = engine::ImageType::Sliced;
  stripeFill.color = c::kAccent;
  stripeFill.raycastTarget = false;
  w::MakeIcon(b, "icon", Icon::Star, 96.0f, c::kGold, {{0.0f, 0.5f}, {52.0f, 0.0f}});
  // Title and body start at x 170, clear of the icon that ends at 52 + 96 = 148. They are 860 -
  // 200 = 660 wide and so end at 830, 30 short of the banner's right edge.
  centre.txt_dropdown_title =
      w::MakeLabel(b, "title", "", theme::font::kHeading, c::kAccent, {kBannerSize.x - 200.0f, 60.0f},
                   {{0.0f, 1.0f}, {170.0f, -22.0f}}, engine::TextAnchor::MiddleLeft, true);
  centre.txt_dropdown_body =
      w::MakeLabel(b, "body", "", theme::font::kBody, c::kText, {kBannerSize.x - 200.0f, 60.0f},
                   {{0.0f, 0.0f}, {170.0f, 26.0f}}, engine::TextAnchor::MiddleLeft);
  centre.Dropdown = b;
  b.SetActive(false);
}

// A shortage popup: what is missing, and the way to the store.
struct Shortage {
  // Names the popup and, behind "Button_", its store button: "Gold" gives "Button_Gold".
  const char* name;
  const char* title;
  const char* text;
  const char* action;
  Icon icon;
  // Also decides the icon's colour, because BuildShortage compares this address with those of the
  // gold and cash styles. A row with another style gets the shard colour.
  const theme::ButtonStyle* style;
  // Member pointers say which MessageCenter fields a row fills and which methods its buttons call,
  // so one builder serves every currency.
  engine::Handle<Object> MessageCenter::*popup;
  engine::Handle<engine::UiRect> MessageCenter::*rect;
  void (MessageCenter::*open)();
  void (MessageCenter::*close)();
};
constexpr Shortage kShortages[] = {
    {"Gold", "NOT ENOUGH GOLD", "You need more gold for this.", "GET GOLD", Icon::GoldBar,
     &theme::kGoldButton, &MessageCenter::Gold, &MessageCenter::rect_gold, &MessageCenter::Button_Gold,
     &MessageCenter::CloseGold},
    {"Shards", "NOT ENOUGH SHARDS", "You need more shards for this skin.", "GET SHARDS", Icon::Shard,
     &theme::kPrimaryButton, &MessageCenter::Shards, &MessageCenter::rect_shards,
     &MessageCenter::Button_Shards, &MessageCenter::CloseShards},
    {"Money", "NOT ENOUGH CASH", "You need more cash for this upgrade.", "GET CASH", Icon::Cash,
     &theme::kCashButton, &MessageCenter::Money, &MessageCenter::rect_money, &MessageCenter::Button_Money,
     &MessageCenter::CloseMoney},
};

// Builds one row of kShortages as a dialog with a close button, an icon, a text and a store
// button, and leaves it hidden.
void BuildShortage(Object& safe, MessageCenter& centre, const Shortage& s) {
  w::DialogWidget dialog = w::MakeDialog(safe, s.name, s.title, kShortageSize);
  // The dot in s.popup binds tighter than .*, so this reads as centre.*(s.popup) and assigns the
  // field that the row names.
  centre.*s.popup = dialog.root;
  centre.*s.rect = dialog.panel.root.GetComponent<engine::UiRect>();
  // The method comes from the table at run time, so it can't be a template argument as in
  // BuildSimple. The lambda copies the member pointer and holds the centre by handle, which it
  // tests before the call.
  dialog.close.button.onClick.Subscribe(&centre,
                                        [h = engine::Handle<MessageCenter>(centre), close = s.close] {
                                          if (h) ((*h).*close)();
                                        });
  w::MakeIcon(dialog.body, "icon", s.icon, 120.0f,
              w::CurrencyColour(s.style == &theme::kGoldButton   ? w::Currency::Gold
                                : s.style == &theme::kCashButton ? w::Currency::Cash
                                                                 : w::Currency::Shards),
              {{0.5f, 1.0f}, {0.0f, -10.0f}});
  Body(dialog.body, s.text, {kShortageSize.x - 120.0f, 80.0f}, {0.0f, -140.0f});
  w::ButtonWidget go = w::MakeButton(dialog.body, std::string("Button_") + s.name,
                                     {.label = s.action, .icon = s.icon, .style = s.style, .width = 340.0f},
                                     {{0.5f, 0.0f}, {0.0f, 0.0f}});
  go.button.onClick.Subscribe(&centre, [h = engine::Handle<MessageCenter>(centre), open = s.open] {
    if (h) ((*h).*open)();
  });
  // The Money row is known by its member pointer, not by its name, and it alone gets a second
  // button.
  if (s.popup == &MessageCenter::Money) {
    // Free cash waits in the store while one of its gifts is left; the button leads there.
    w::ButtonWidget free = w::MakeButton(
        dialog.body, "Button_FreeMoney",
        {.label = "FREE CASH", .icon = Icon::Video, .style = &theme::kSecondaryButton, .width = 330.0f},
        {{1.0f, 0.0f}, {0.0f, 0.0f}});
    // This is the same method that the table gives to GET CASH, so both buttons lead to the same
    // place.
    free.button.onClick.Subscribe<&MessageCenter::Button_Money>(&centre);
    centre.Button_FreeMoney = free.button.GetObject();
    // The store button was built at the bottom centre, where the second one would overlap it.
    // Moving its anchors and pivot to the lower left corner puts them side by side: 340 + 330 =
    // 670 of the panel's 1060.
    go.button.GetComponent<engine::UiRect>()->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  }
  dialog.root.SetActive(false);
}

// Builds the keycard popup. Its close button and its GREAT button both call CloseKeycards, so
// either way out does the same work.
void BuildKeycard(Object& safe, MessageCenter& centre) {
  w::DialogWidget dialog = w::MakeDialog(safe, "Message_Keycards", "KEYCARD UNLOCKED", kKeycardDialog);
  dialog.close.button.onClick.Subscribe<&MessageCenter::CloseKeycards>(&centre);
  engine::UiRect& card = w::MakeRect(dialog.body, "image_Keycard", kCardSize, {{0.5f, 1.0f}, {0.0f, -20.0f}});
  auto& image = card.GetObject().AddComponent<engine::Image>();
  image.raycastTarget = false;
  centre.image_Keycard = image;
  // All three grades are painted once, here, so showing another one takes no more than a change of
  // the image's sprite. Each picture has 360 by 230 pixels, the same numbers as kCardSize, so the
  // card keeps its proportions.
  centre.sprite_keycard1 = KeycardSprite(1);
  centre.sprite_keycard2 = KeycardSprite(2);
  centre.sprite_keycard3 = KeycardSprite(3);
  // Gives the image a picture from the start; grade 1 stays until another sprite is set.
  image.sprite = centre.sprite_keycard1;
  w::ButtonWidget ok = w::MakeButton(dialog.body, "Button_CloseKeycards", {.label = "GREAT", .width = 300.0f},
                                     {{0.5f, 0.0f}, {0.0f, 0.0f}});
  ok.button.onClick.Subscribe<&MessageCenter::CloseKeycards>(&centre);
  centre.Message_Keycards = dialog.root;
  dialog.root.SetActive(false);
}

// The celebrations: each state pops its own large title over the middle of the screen and lets it go. The
// keycard's comes with the keycard dialog, so it stands below the dialog instead of over its title.
constexpr float kCelebrationY = 160.0f;
// Half the dialog's height plus 90 gives -280 - 90 = -370. The title's box is 160 high, so its top
// lies at -290, 10 below the dialog's lower edge.
constexpr float kBelowKeycardDialog = -kKeycardDialog.y * 0.5f - 90.0f;
struct Celebration {
  // Points at the MessageCenter string that holds the state's name. The title object, its clip,
  // its track and the animator state all take that one string, so they can't drift apart, but the
  // strings must differ from each other.
  std::string MessageCenter::*state;
  const char* title;
  Color colour;
  float y = kCelebrationY;
};
const Celebration kCelebrations[] = {
    {&MessageCenter::anim_juice_master, "MASTERED!", c::kGold},
    {&MessageCenter::anim_juice_pass, "STAGE PASSED!", c::kCash},
    {&MessageCenter::anim_newsector, "NEW SECTOR!", c::kAccent},
    {&MessageCenter::anim_newgun, "NEW GUN!", c::kAccent},
    {&MessageCenter::anim_newskin, "BONUS STAGE!", c::kShards},
    {&MessageCenter::anim_newkeycard, "NEW KEYCARD!", c::kGold, kBelowKeycardDialog},
    {&MessageCenter::anim_challengecomplete, "CHALLENGE COMPLETE!", c::kGold},
};

// Creates a title and a clip for each row and puts them under one animator. Titles are hidden by a
// scale of zero and stay active, so a clip needs to move nothing but the scale.
void BuildCelebrations(Object& root, MessageCenter& centre) {
  engine::UiRect& holder = w::MakeRect(root, "juice", {0.0f, 0.0f});
  holder.Stretch();
  auto controller = std::make_shared<engine::AnimatorController>();
  // The idle clip goes to the controller while it is still empty; the loop then adds a track for
  // each title through the shared pointer. Its tracks hold every title at zero.
  auto idle = std::make_shared<engine::AnimationClip>("juice_idle", 0.1f, false);
  controller->AddState("idle", idle);
  for (const Celebration& cel : kCelebrations) {
    const std::string& state = centre.*cel.state;
    engine::Text& title = w::MakeLabel(holder.GetObject(), state, cel.title, theme::font::kHuge * 1.2f,
                                       cel.colour, {1400.0f, 160.0f}, {{0.5f, 0.5f}, {0.0f, cel.y}},
                                       engine::TextAnchor::MiddleCenter, true);
    title.effect = engine::TextEffect::Outline;
    title.effectColor = Color::Hex(0x000000, 0.75f);
    title.effectDistance = {4.0f, -4.0f};
    // Hides the title before the animator has applied its first pose.
    title.GetTransform().SetLocalScale(Vec3(0.0f));
    idle->Track(state).Scale({{0.0f, Vec3(0.0f)}});
    auto clip = std::make_shared<engine::AnimationClip>(state, kCelebrationSeconds, false);
    // Pops from 0.3 to 1.15 at 0.22 s, settles at 1.0 by 0.4 s, holds until 1.45 s and shrinks to
    // nothing at 1.8 s. The 1.45 is fixed while the last key follows kCelebrationSeconds, so that
    // constant must stay above 1.45 for the keys to keep their order.
    clip->Track(state).Scale({{0.0f, Vec3(0.3f)},
                              {0.22f, Vec3(1.15f), engine::Ease::OutBack},
                              {0.4f, Vec3(1.0f), engine::Ease::InOutQuad},
                              {1.45f, Vec3(1.0f)},
                              {kCelebrationSeconds, Vec3(0.0f), engine::Ease::InBack}});
    // A celebration that cuts another short takes the other's title away, or it would stay where it stopped.
    for (const Celebration& other : kCelebrations)
      if (&other != &cel) clip->Track(centre.*other.state).Scale({{0.0f, Vec3(0.0f)}});
    controller->AddState(state, clip);
  }
  auto& anim = holder.GetObject().AddComponent<engine::Animator>();
  anim.controller = controller;
  anim.unscaledTime = true;  // a celebration plays while the stage stands still
  centre.anim = anim;
}

// The recipe itself. The MessageCenter must exist before the builders run, as they write to its
// fields and subscribe its methods. The banner goes under the safe frame, the rest straight under
// the root.
void BuildMessageCentre(Object& root) {
  root.AddComponent<engine::UiRect>();
  root.AddComponent<engine::Canvas>().sortOrder = kMessageSortOrder;
  theme::ConfigureScaler(root.AddComponent<engine::CanvasScaler>());
  root.AddComponent<engine::AudioSource>();
  auto& centre = root.AddComponent<MessageCenter>();
  centre.sfx_message = engine::Resources::Load<engine::AudioClip>("SFX/sfx_ui_message");
  centre.sfx_achievement = engine::Resources::Load<engine::AudioClip>("SFX/sfx_ui_chime");
  Object& safe = root.CreateChild("safe");
  theme::ApplySafeFrame(safe.AddComponent<engine::UiRect>());
  BuildBanner(safe, centre);
  // Popups dim the whole screen, so they lie on the canvas itself; their panels fit the narrowest screen.
  for (const Shortage& s : kShortages) BuildShortage(root, centre, s);
  BuildKeycard(root, centre);
  BuildSimple(root, centre);
  BuildCelebrations(root, centre);  // over everything: a celebration crowns what it celebrates
}

}  // namespace

// Paints the card in memory and makes a sprite of it. The rounded rectangle supplies the outline;
// the loop then colours every pixel, and where shapes overlap the later test wins.
std::shared_ptr<engine::Sprite> KeycardSprite(int grade) {
  // A card with rounded corners, a band in its grade's colour, a chip and stripes.
  constexpr int kW = 360, kH = 230, kRadius = 26;
  const Color bands[] = {game::globalStyles::COLOR_BASIC_ACCESS, game::globalStyles::COLOR_ADVANCED_ACCESS,
                         game::globalStyles::COLOR_ALL_ACCESS};
  // The clamp keeps the index within the three bands: grade 2 takes index 1, and grade 0 falls
  // back to index 0.
  const Color band = bands[std::clamp(grade, 1, 3) - 1];
  const Color body = Color::Hex(0xe9eef4), chip = Color::Hex(0xc9a54a), ink = Color::Hex(0x2a3442);
  engine::Bitmap card = engine::SpriteKit::PaintRoundedRect(kW, kH, kRadius, 0);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      // Four bytes a pixel, row after row: x 10 in row 2 starts at byte (2 * 360 + 10) * 4 = 2920.
      uint8_t* px = &card.rgba[(size_t(y) * kW + x) * 4];
      Color col = body;
      if (y < 64) col = band;                                    // the grade band along the top
      if (x >= 34 && x < 104 && y >= 92 && y < 146) col = chip;  // the chip
      // Three lines, each two pixels thick and 190 long, to the right of the chip.
      if (x >= 130 && x < 320 && (y == 104 || y == 105 || y == 124 || y == 125 || y == 144 || y == 145))
        col = ink;                     // the holder's lines
      // The marks are discs of radius 14 set from right to left, 44 apart: grade 3 has centres at
      // x 310, 266 and 222.
      for (int s = 0; s < grade; ++s)  // one mark per grade
        if (std::hypot(float(x - (310 - s * 44)), float(y - 190)) < 14.0f) col = band;
      // Colour parts from 0 to 1 become bytes, with the fraction cut off. The fourth byte, the
      // alpha, is left as the rounded rectangle set it, which keeps the corners clear.
      px[0] = uint8_t(col.r * 255.0f);
      px[1] = uint8_t(col.g * 255.0f);
      px[2] = uint8_t(col.b * 255.0f);
    }
  return engine::Sprite::FromBitmap(card);
}

void RegisterMessageCentre() {
  engine::Resources::RegisterPrefab(std::string(kMessageCenterPrefab), BuildMessageCentre);
}

}  // namespace content
