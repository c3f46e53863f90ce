#pragma once
// A small map that keeps its entries in the order they were added: the game's tables are walked in
// their design order (guns, stages, operations), which a sorted map would lose.
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/log.h"

namespace game {

template <class K, class V>
class OrderedMap {
 public:
  using Entry = std::pair<K, V>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> entries) : entries_(entries) {}

  // The value under a key, or null when absent.
  template <class Q>
  V* Find(const Q& key) {
    for (Entry& e : entries_)
      if (e.first == key) return &e.second;
    return nullptr;
  }
  template <class Q>
  const V* Find(const Q& key) const {
    return const_cast<OrderedMap*>(this)->Find(key);
  }
  template <class Q>
  bool Contains(const Q& key) const {
    return Find(key) != nullptr;
  }
  // The value under a key the map must hold. A missing key is the caller's fault: it is logged and a
  // scratch value stands in, so the game goes on.
  template <class Q>
  V& At(const Q& key) {
    if (V* v = Find(key)) return *v;
    engine::LogError("No entry for this key in a game table; look keys up with Find when they may be absent");
    static V scratch;
    scratch = V{};
    return scratch;
  }
  // Adds an entry at the end, or replaces the value of a present key in place.
  void Set(K key, V value) {
    if (V* v = Find(key)) {
      *v = std::move(value);
      return;
    }
    entries_.emplace_back(std::move(key), std::move(value));
  }
  // Adds an entry at the end without looking for its key: for readers that know it is new.
  void AddNew(K key, V value) { entries_.emplace_back(std::move(key), std::move(value)); }
  void Reserve(size_t count) { entries_.reserve(count); }

  size_t Size() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  friend bool operator==(const OrderedMap&, const OrderedMap&) = default;

 private:
  std::vector<Entry> entries_;
};

}  // namespace game
