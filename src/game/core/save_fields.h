#pragma once
// The one list of saved fields that drives both saving and loading.
#include <cstdint>
#include <limits>
#include <span>
#include <string_view>

#include "engine/storage/save_value.h"

namespace game {

struct GlobalVar;

// One saved field: its key (the field's own name), how to write it, and how to read a saved value over
// it. `read` is null for a field that is written but never read back. A read fails (false) on a value the
// field cannot hold, and leaves the field as it was.
struct SaveField {
  std::string_view key;
  engine::SaveValue (*write)(const GlobalVar& state);
  bool (*read)(GlobalVar& state, const engine::SaveValue& saved);
};

// The 109 saved fields in the order the file holds them.
std::span<const SaveField> SaveFields();
// The 108 fields that are read back, in the order the load reads them (a load step each).
std::span<const SaveField* const> LoadSteps();

}  // namespace game
