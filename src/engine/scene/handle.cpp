/*
 * Backs every handle with a table of slots, each holding an address and a generation. Reserve
 * takes a slot and raises its generation, Bind fills in the address, and Release clears it and
 * queues the index for reuse. Resolve hands out the address when the generation in the id matches
 * the slot's, so an id from before a reuse gives null.
 */
#include "engine/scene/handle.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

struct Slot {
  void* address = nullptr;
  uint32_t generation = 0;
  bool inUse = false;
};

// Slot 0 stays unused so that a zero id is null.
std::vector<Slot>& Table() {
  static std::vector<Slot> table(1);
  return table;
}
std::vector<uint32_t>& FreeList() {
  static std::vector<uint32_t> freeList;
  return freeList;
}
int gLive = 0;

}  // namespace

namespace slots {

SlotId Reserve() {
  auto& table = Table();
  auto& freeList = FreeList();
  uint32_t index;
  if (!freeList.empty()) {
    index = freeList.back();
    freeList.pop_back();
  } else {
    index = static_cast<uint32_t>(table.size());
    table.push_back({});
  }
  // Taken after the push_back, which may move the slots.
  Slot& s = table[index];
  s.inUse = true;
  s.address = nullptr;
  // Index 5 released at generation 1 returns as generation 2, so handles holding {5, 1} no longer
  // match.
  ++s.generation;
  if (s.generation == 0) s.generation = 1;
  ++gLive;
  return {index, s.generation};
}

void Bind(SlotId id, void* address) {
  auto& table = Table();
  if (id.index == 0 || id.index >= table.size()) return;
  Slot& s = table[id.index];
  if (s.inUse && s.generation == id.generation) s.address = address;
}

SlotId Acquire(void* address) {
  const SlotId id = Reserve();
  Bind(id, address);
  return id;
}

void Release(SlotId id) {
  auto& table = Table();
  if (id.index == 0 || id.index >= table.size()) return;
  Slot& s = table[id.index];
  // A repeated release stops here; queuing the index twice would hand one slot to two things.
  if (!s.inUse || s.generation != id.generation) return;
  s.inUse = false;
  s.address = nullptr;
  FreeList().push_back(id.index);
  --gLive;
}

void* Resolve(SlotId id) {
  const auto& table = Table();
  if (id.index == 0 || id.index >= table.size()) return nullptr;
  const Slot& s = table[id.index];
  return s.generation == id.generation ? s.address : nullptr;
}

int LiveCount() { return gLive; }

}  // namespace slots

namespace detail {

std::string DemangledName(const char* mangled) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                              std::free);
  std::string out = status == 0 && name ? name.get() : mangled;
  // Drops the 8 characters of the namespace: engine::Hud becomes Hud.
  if (out.rfind("engine::", 0) == 0) out.erase(0, 8);
  return out;
}

void ThrowMissing(const char* mangledTypeName) {
  throw MissingObject("a destroyed " + DemangledName(mangledTypeName) + " was used");
}

}  // namespace detail
}  // namespace engine
