#pragma once
// Lists of the drawing components that are switched on, so that a frame visits only those: a component
// joins in its enable step and leaves in its disable step, and removal swaps in the last entry.
#include <vector>

namespace engine {

// A component's place in its list. Copies start outside any list, so a cloned component joins on its own.
struct RegistrySlot {
  int index = -1;
  RegistrySlot() = default;
  RegistrySlot(const RegistrySlot&) {}
  RegistrySlot& operator=(const RegistrySlot&) { return *this; }
};

template <class T>
class Registry {
 public:
  void Add(T* item, RegistrySlot& slot) {
    if (slot.index >= 0) return;
    slot.index = static_cast<int>(items_.size());
    items_.push_back(item);
  }
  // Every listed type keeps its slot in a field named registrySlot_, so the moved last entry can be told.
  void Remove(T* item, RegistrySlot& slot) {
    const int i = slot.index;
    if (i < 0 || i >= static_cast<int>(items_.size()) || items_[size_t(i)] != item) return;
    T* last = items_.back();
    items_[size_t(i)] = last;
    last->registrySlot_.index = i;
    items_.pop_back();
    slot.index = -1;
  }
  const std::vector<T*>& Items() const { return items_; }

 private:
  std::vector<T*> items_;
};

}  // namespace engine
