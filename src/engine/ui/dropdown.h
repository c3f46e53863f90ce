#pragma once
// A dropdown: shows the chosen option in its caption; a tap opens a list of every option over the rest of
// the interface, a tap on an option picks it and closes the list, a tap beside the list closes it.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/handle.h"
#include "engine/ui/selectable.h"

namespace engine {

class Object;
class Sprite;
class Text;

struct DropdownOption {
  std::string text;
};

class Dropdown : public Selectable {
 public:
  std::vector<DropdownOption> options;
  Handle<Text> captionText;  // shows the chosen option's text
  Event<int> onValueChanged;
  // The look of the list it opens.
  std::shared_ptr<Sprite> listSprite;  // sliced behind the list; plain colour when null
  Color listColor = Color(0.1f, 0.12f, 0.15f, 0.95f);
  Color itemTextColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
  Color chosenItemColor = Color(1.0f, 1.0f, 1.0f, 0.12f);  // behind the option now chosen
  float itemHeight = 56.0f;                                // canvas units; at least a touch target
  float fontSize = 30.0f;

  int Value() const { return value_; }
  void SetValue(int index);  // clamped to the options; raises onValueChanged on a change
  void SetValueWithoutNotify(int index);
  // Writes the chosen option's text into the caption (after `options` changed).
  void RefreshShownValue();
  void Show();
  void Hide();
  bool IsExpanded() const { return bool(list_); }
  // The opened list's object (its options are children named "Item <index>"), or null.
  Object* List() const;

  void OnPointerClick(const PointerEvent& e) override;
  void OnCreate() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Pick(int index);
  Handle<Object> list_, blocker_;
  int value_ = 0;
};

}  // namespace engine
