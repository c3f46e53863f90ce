/*
 * Keeps the handlers in a list that is not changed once published. Subscribe and Unsubscribe swap
 * in an edited copy through Publish, while Raise walks the list it took at its start, so a change
 * made during a raise shows from the next one.
 */
#include "game/core/load_step_event.h"

#include <algorithm>

namespace game {

LoadStepEvent::LoadStepEvent()
    : handlers_(std::make_shared<const List>(List{{nullptr, [](void*, std::string_view) {}}})) {}

// `change` may run several times, so it must touch nothing but the list it is given.
template <class Change>
void LoadStepEvent::Publish(Change change) {
  std::shared_ptr<const List> seen = std::atomic_load(&handlers_);
  for (;;) {
    auto next = std::make_shared<List>(*seen);
    change(*next);
    std::shared_ptr<const List> published = std::move(next);
    // On a lost race `seen` is updated to the newer list and the change is built again from it.
    if (std::atomic_compare_exchange_weak(&handlers_, &seen, published)) return;
  }
}

void LoadStepEvent::Subscribe(LoadStepHandler handler) {
  Publish([&](List& list) { list.push_back(handler); });
}

void LoadStepEvent::Unsubscribe(LoadStepHandler handler) {
  Publish([&](List& list) {
    // The reverse search finds the newest match; next(last).base() is the forward iterator to that
    // same element.
    auto last = std::find(list.rbegin(), list.rend(), handler);
    if (last != list.rend()) list.erase(std::next(last).base());
  });
}

void LoadStepEvent::Raise(std::string_view step) const {
  const std::shared_ptr<const List> list = std::atomic_load(&handlers_);
  for (const LoadStepHandler& h : *list) h.operation(h.target, step);
}

}  // namespace game
