#include "game/services/localization_data.h"

#include "engine/storage/save_file.h"
#include "engine/storage/save_value.h"

namespace game {
namespace {

// One entry from its JSON object; false when it is no object or its key or value is not a text.
bool ReadEntry(const engine::SaveValue& entry, LocalizationKeyValue& out, std::string& error) {
  if (!entry.IsMap()) {
    error = "an entry of `items` is not an object";
    return false;
  }
  if (const engine::SaveValue* key = entry.Find("key")) {
    std::string text;
    if (!key->Get(text)) {
      error = "an entry's `key` is not a text";
      return false;
    }
    out.key = std::move(text);
  }
  if (const engine::SaveValue* value = entry.Find("value"); value && !value->Get(out.value)) {
    error = "an entry's `value` is not a text";
    return false;
  }
  return true;
}

}  // namespace

bool LocalizationData::CreateFromJSON(std::string_view jsonString, LocalizationData& out,
                                      std::string& error) {
  engine::SaveValue root;
  if (!engine::SaveFile::Decode(jsonString, root, error)) return false;
  out.items.clear();
  const engine::SaveValue* items = root.Find("items");
  if (!items) return true;  // a file without entries: every stage keeps its scene's text
  if (!items->IsList()) {
    error = "`items` is not a list";
    return false;
  }
  out.items.reserve(items->Items().size());
  for (const engine::SaveValue& entry : items->Items()) {
    if (!ReadEntry(entry, out.items.emplace_back(), error)) return false;
  }
  return true;
}

}  // namespace game
