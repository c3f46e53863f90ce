#pragma once
// The load-step event: raised with "saveFile" and then with each key's name while the save file is read,
// so a loading screen can follow. Its handler list is published whole and swapped atomically.
#include <atomic>
#include <memory>
#include <string_view>
#include <vector>

namespace game {

// A handler: an operation of an object. Two handlers are equal when they name the same object and
// operation.
struct LoadStepHandler {
  void* target = nullptr;
  void (*operation)(void* target, std::string_view step) = nullptr;
  friend bool operator==(const LoadStepHandler&, const LoadStepHandler&) = default;

  // A handler that calls `Method` of `object`.
  template <auto Method, class T>
  static LoadStepHandler Of(T& object) {
    return {&object, [](void* t, std::string_view step) { (static_cast<T*>(t)->*Method)(step); }};
  }
};

class LoadStepEvent {
 public:
  LoadStepEvent();
  // Adds a handler at the end; a handler added twice runs twice.
  void Subscribe(LoadStepHandler handler);
  // Removes the last subscription equal to `handler`; an absent handler changes nothing.
  void Unsubscribe(LoadStepHandler handler);
  // Calls every handler in order. The list starts with an empty handler, so it is never empty.
  void Raise(std::string_view step) const;
  size_t HandlerCount() const { return std::atomic_load(&handlers_)->size(); }

 private:
  using List = std::vector<LoadStepHandler>;
  template <class Change>
  void Publish(Change change);

  std::shared_ptr<const List> handlers_;
};

}  // namespace game
