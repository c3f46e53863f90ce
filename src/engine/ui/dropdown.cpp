/*
 * Keeps a dropdown's chosen index and opens and closes its list. Show builds a cover, a list and
 * one button per option under the root canvas; an option's button calls Pick, which hides the list
 * and then sets the value, while the cover's button calls Hide. A live list_ handle is what marks
 * the dropdown as open.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

constexpr float kTextPadding = 16.0f;  // canvas units between an option's edge and its text

// The top-most canvas above an object, where an opened list draws over everything of its canvas.
Canvas* RootCanvas(const Object& object) {
  Canvas* root = nullptr;
  for (const Object* o = &object; o; o = o->Parent())
    if (Canvas* c = o->GetComponent<Canvas>()) root = c;
  return root;
}

}  // namespace

void Dropdown::OnCreate() {
  Selectable::OnCreate();
  RefreshShownValue();
}

void Dropdown::SetValueWithoutNotify(int index) {
  // With 3 options, 7 becomes 2 and -1 becomes 0. The empty case is split off because clamp needs
  // an upper bound that is not below the lower one.
  value_ = options.empty() ? 0 : std::clamp(index, 0, int(options.size()) - 1);
  RefreshShownValue();
}

void Dropdown::SetValue(int index) {
  const int before = value_;
  SetValueWithoutNotify(index);
  // Compared after clamping: asking for 9 while the last of 3 options is already chosen raises
  // nothing.
  if (value_ != before) onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
  // The options may have shrunk since value_ was set; the caption is then emptied rather than read
  // past the end.
  if (Text* caption = captionText.Get())
    caption->text = value_ < int(options.size()) ? options[size_t(value_)].text : std::string();
}

Object* Dropdown::List() const { return list_.Get(); }

void Dropdown::OnPointerClick(const PointerEvent&) {
  if (!TakeClick() || !IsInteractable()) return;
  if (IsExpanded())
    Hide();
  else
    Show();
}

void Dropdown::Show() {
  if (IsExpanded() || !IsActiveAndEnabled()) return;
  Canvas* canvas = RootCanvas(GetObject());
  if (!canvas || canvas->mode != CanvasMode::Screen) {
    LogError("Dropdown '{}' opens its list only under a screen canvas; put it under one", GetObject().Name());
    return;
  }
  Object& root = canvas->GetObject();
  // Behind the list, a clear cover over the whole canvas catches the tap that closes it.
  Object& blocker = root.CreateChild("Dropdown Blocker");
  blocker.AddComponent<UiRect>().Stretch();
  blocker.AddComponent<Image>().color = Color(0.0f, 0.0f, 0.0f, 0.0f);
  blocker.AddComponent<Button>().onClick.Subscribe(this, [this] { Hide(); });
  blocker_ = blocker;

  // The list hangs below the dropdown, as wide as it, in the root canvas's units.
  const UiRect* ownRect = GetComponent<UiRect>();
  const Rect own = ownRect ? ownRect->ScreenRect() : Rect{};
  const float scale = canvas->ScaleFactor();
  Object& list = root.CreateChild("Dropdown List");
  auto& listRect = list.AddComponent<UiRect>();
  // Anchored to the canvas's lower left corner with the pivot at the list's top left, so the
  // position set below is the dropdown's own lower left corner.
  listRect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 1.0f});
  // ScreenRect is in pixels and is divided by the pixels per canvas unit: 300 pixels at a factor
  // of 1.5 make 200 units. Five options of the default height make a list 280 units tall.
  listRect.sizeDelta = {own.width / scale, itemHeight * float(options.size())};
  listRect.SetAnchoredPosition({own.x / scale, own.y / scale});
  auto& back = list.AddComponent<Image>();
  back.color = listColor;
  back.sprite = listSprite;
  back.type = listSprite ? ImageType::Sliced : ImageType::Simple;
  list_ = list;

  for (int i = 0; i < int(options.size()); ++i) {
    Object& item = list.CreateChild("Item " + std::to_string(i));
    auto& r = item.AddComponent<UiRect>();
    r.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f});
    r.sizeDelta = {0.0f, itemHeight};
    // Items are placed down from the list's top edge: at the default height of 56, item 2 begins
    // 112 units below it.
    r.SetAnchoredPosition({0.0f, -itemHeight * float(i)});
    item.AddComponent<Image>().color = i == value_ ? chosenItemColor : Color(1.0f, 1.0f, 1.0f, 0.0f);
    item.AddComponent<Button>().onClick.Subscribe(this, [this, i] { Pick(i); });
    Object& label = item.CreateChild("Text");
    auto& lr = label.AddComponent<UiRect>();
    lr.Stretch();
    lr.sizeDelta = {-2.0f * kTextPadding, 0.0f};
    auto& t = label.AddComponent<Text>();
    t.text = options[size_t(i)].text;
    t.fontSize = fontSize;
    t.color = itemTextColor;
    t.alignment = TextAnchor::MiddleLeft;
    t.wrap = false;
    t.overflow = TextOverflow::Ellipsis;
    // The label lets touches through, so that a tap on the text reaches the item's button.
    t.raycastTarget = false;
  }
}

void Dropdown::Hide() {
  if (Object* o = list_.Get()) Destroy(*o);
  if (Object* o = blocker_.Get()) Destroy(*o);
  list_ = nullptr;
  blocker_ = nullptr;
}

void Dropdown::Pick(int index) {
  // Closed before the value changes, so a listener of onValueChanged finds the dropdown shut.
  Hide();
  SetValue(index);
}

// The list and its cover hang under the root canvas, not under this object, so they would stay on
// screen if they were not removed here.
void Dropdown::OnDisable() {
  Selectable::OnDisable();
  Hide();
}

void Dropdown::OnDestroy() { Hide(); }

}  // namespace engine
