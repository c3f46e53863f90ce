/*
 * Turns the game's values into SaveValue trees and back, choosing the branch by type at compile
 * time. Encode and ReadOver call themselves through containers and records until they reach plain
 * values, with RecordFields, EnumBounds and the key helpers supplying what the type alone does not
 * tell. The target of a read must already hold its defaults, since whatever the file lacks is left
 * as it was. A false at one depth ends the whole read, and parts read before it may already have
 * changed. Within is a separate check, for integers that later serve as indices.
 */
#pragma once
// How each kind of game value is written into a save file and read back over what a field holds. Reading
// over a value is what makes old and damaged files safe: a fixed-length array keeps its length (short
// saved arrays fill its front, long ones are cut), a record keeps the fields the file lacks, a map keeps
// the entries the file lacks, and a value that cannot be the field's type fails the read.
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include "engine/base/clock.h"
#include "engine/storage/save_value.h"
#include "game/core/ordered_map.h"
#include "game/data/enumerations.h"
#include "game/data/records.h"
#include "game/data/task_table.h"

namespace game::save {

using engine::SaveValue;

// ---- the records, field by field; the names are the file's ----

template <class C, class T>
struct RecordField {
  // Both directions use this name. After a rename, ReadOver no longer finds the old saved value
  // and keeps the default.
  std::string_view name;
  T C::*member;
};
template <class C, class T>
constexpr RecordField<C, T> F(std::string_view name, T C::*member) {
  return {name, member};
}

// Left undefined on purpose of the Record concept: a type counts as a record once it has a
// specialisation with a `list`.
template <class R>
struct RecordFields;

template <>
struct RecordFields<StageReward> {
  // Fields are written in this order but looked up by name when read, so reordering the list does
  // not affect existing files.
  static constexpr auto list =
      std::tuple{F("rewardType1", &StageReward::rewardType1), F("rewardType2", &StageReward::rewardType2),
                 F("rewardType3", &StageReward::rewardType3), F("value1", &StageReward::value1),
                 F("value2", &StageReward::value2),           F("value3", &StageReward::value3),
                 F("isBoss", &StageReward::isBoss),           F("gunNum", &StageReward::gunNum)};
};

template <>
struct RecordFields<StageData> {
  static constexpr auto list = std::tuple{F("stageAccess", &StageData::stageAccess),
                                          F("stageVariantRequired", &StageData::stageVariantRequired),
                                          F("stageType", &StageData::stageType),
                                          F("stageReward", &StageData::stageReward),
                                          F("stageTarget", &StageData::stageTarget),
                                          F("score", &StageData::score),
                                          F("starCount", &StageData::starCount),
                                          F("title", &StageData::title),
                                          F("gunLevelRecommendation", &StageData::gunLevelRecommendation),
                                          F("dummiesInStage", &StageData::dummiesInStage)};
};

template <>
struct RecordFields<OperationDataType> {
  // In operationsDictionary the same number is also the map key, so the file holds it twice: as
  // the entry's key text and as this field.
  static constexpr auto list =
      std::tuple{F("key", &OperationDataType::key),
                 F("title", &OperationDataType::title),
                 F("type", &OperationDataType::type),
                 F("goal", &OperationDataType::goal),
                 F("cashReward", &OperationDataType::cashReward),
                 F("score", &OperationDataType::score),
                 F("isActive", &OperationDataType::isActive),
                 F("isComplete", &OperationDataType::isComplete),
                 F("isCollected", &OperationDataType::isCollected),
                 F("isCollectedTimestamp", &OperationDataType::isCollectedTimestamp)};
};

template <>
struct RecordFields<AchievementDataType> {
  static constexpr auto list =
      std::tuple{F("key", &AchievementDataType::key),
                 F("title", &AchievementDataType::title),
                 F("body1", &AchievementDataType::body1),
                 F("body2", &AchievementDataType::body2),
                 F("type", &AchievementDataType::type),
                 F("score", &AchievementDataType::score),
                 F("goals", &AchievementDataType::goals),
                 F("goalsCollected", &AchievementDataType::goalsCollected),
                 F("goalsReached", &AchievementDataType::goalsReached),
                 F("rewardTypes", &AchievementDataType::rewardTypes),
                 F("rewardValues", &AchievementDataType::rewardValues),
                 F("isCollectedTimestamp", &AchievementDataType::isCollectedTimestamp)};
};

template <class T>
concept Record = requires {
  RecordFields<T>::list;
};

// ---- enumerations: the numbers each may hold ----

template <class E>
struct EnumBounds;
template <>
struct EnumBounds<PartUpgradeTypes> {
  // Both ends are allowed. Here 12 is accepted and 13 fails the read, so a new last enumerator
  // needs a higher max before files that hold it can load.
  static constexpr int32_t min = 0, max = 12;
};
template <>
struct EnumBounds<StageType> {
  static constexpr int32_t min = 0, max = 7;
};
template <>
struct EnumBounds<StageAccess> {
  static constexpr int32_t min = 0, max = 2;
};
template <>
struct EnumBounds<StageTarget> {
  static constexpr int32_t min = 0, max = 1;
};
template <>
struct EnumBounds<RewardType> {
  static constexpr int32_t min = 0, max = 4;
};
template <>
struct EnumBounds<OperationType> {
  static constexpr int32_t min = 0, max = 13;
};
template <>
struct EnumBounds<SkinStateType> {
  static constexpr int32_t min = 0, max = 2;
};

// These traits select the branches in Encode, ReadOver and Within. Arrays and vectors are told
// apart because an empty vector takes the saved length, which an array cannot do.
template <class T>
struct IsStdArray : std::false_type {};
template <class T, size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsOrderedMap : std::false_type {};
template <class K, class V>
struct IsOrderedMap<OrderedMap<K, V>> : std::true_type {};

// ---- map keys as the file spells them ----

inline std::string KeyText(const std::string& key) { return key; }
inline std::string KeyText(int32_t key) { return std::to_string(key); }
// Enum keys are stored as numbers, so renumbering the enumerators would change what existing files
// mean.
template <class E>
requires std::is_enum_v<E> std::string KeyText(E key) { return std::to_string(static_cast<int32_t>(key)); }

// Any text is accepted as a string key, so an entry whose name is not among the defaults is still
// kept by the map read.
inline bool ParseKey(const std::string& text, std::string& out) {
  out = text;
  return true;
}
inline bool ParseKey(const std::string& text, int32_t& out) {
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, out);
  // The whole text must be one number in range: "12" gives 12, while "12x" stops before the end
  // and "99999999999" overflows. `out` may have been written even when the result is false, as
  // with "12x".
  return ec == std::errc() && p == end && !text.empty();
}
template <class E>
requires std::is_enum_v<E>
bool ParseKey(const std::string& text, E& out) {
  // The number is checked before the cast, so `out` keeps its value when the key is refused.
  int32_t n = 0;
  if (!ParseKey(text, n) || n < EnumBounds<E>::min || n > EnumBounds<E>::max) return false;
  out = static_cast<E>(n);
  return true;
}

// ---- writing ----

// A float is written in its shortest exact spelling, so the file reads 0.7 rather than 0.699999988.
inline SaveValue EncodeFloat(float f) {
  char text[32];
  auto [end, ec] = std::to_chars(text, text + sizeof text, f);
  double d = f;
  // Reading the short text as a double gives the double nearest to 0.7, where widening the float
  // directly would carry its rounding error into the file.
  std::from_chars(text, end, d);
  return SaveValue::Float(d);
}

template <class T>
SaveValue Encode(const T& value) {
  // bool is also an integral type, so it must be tested before the integer branch, or flags would
  // be written as numbers.
  if constexpr (std::is_same_v<T, bool>) {
    return SaveValue::Bool(value);
  } else if constexpr (std::is_same_v<T, float>) {
    return EncodeFloat(value);
  } else if constexpr (std::is_integral_v<T>) {
    return SaveValue::Int(value);
  } else if constexpr (std::is_enum_v<T>) {
    return SaveValue::Int(static_cast<int32_t>(value));
  } else if constexpr (std::is_same_v<T, std::string>) {
    return SaveValue::Text(value);
  } else if constexpr (std::is_same_v<T, engine::DateTime>) {
    return SaveValue::Time(value);
  } else if constexpr (IsStdArray<T>::value || IsVector<T>::value) {
    SaveValue list = SaveValue::List();
    list.Reserve(value.size());
    for (const auto& item : value) list.Add(Encode(item));
    return list;
  } else if constexpr (IsOptional<T>::value) {
    // An empty optional is written as null, which ReadOver turns back into empty. A field missing
    // from the file is different: it keeps its default.
    return value ? Encode(*value) : SaveValue();
  } else if constexpr (IsOrderedMap<T>::value) {
    SaveValue map = SaveValue::Map();
    map.Reserve(value.Size());
    for (const auto& [key, item] : value) map.AddNew(KeyText(key), Encode(item));
    return map;
  } else {
    static_assert(Record<T>, "a saved value must be a plain value, a container or a record");
    SaveValue map = SaveValue::Map();
    map.Reserve(std::tuple_size_v<decltype(RecordFields<T>::list)>);
    // The comma fold runs left to right, so the fields land in the map in list order.
    std::apply([&](const auto&... field) { (map.AddNew(field.name, Encode(value.*field.member)), ...); },
               RecordFields<T>::list);
    return map;
  }
}

// ---- reading over a value ----

template <class T>
bool ReadOver(const SaveValue& v, T& target);

// Records that readers index by their own counts get those counts back after a read.
inline bool Settle(StageData&) { return true; }
inline bool Settle(StageReward&) { return true; }
inline bool Settle(OperationDataType&) { return true; }
// Resizing pads or cuts the three lists to kAchievementTiers, which matters for a list that was
// empty and took the file's length. The two counters are not adjusted: a value outside 0 to
// kAchievementTiers fails the read. The upper end is allowed because it means all tiers are done.
inline bool Settle(AchievementDataType& a) {
  a.goals.resize(kAchievementTiers, 0);
  a.rewardTypes.resize(kAchievementTiers, RewardType::GOLD);
  a.rewardValues.resize(kAchievementTiers, 0);
  return a.goalsCollected >= 0 && a.goalsCollected <= kAchievementTiers && a.goalsReached >= 0 &&
         a.goalsReached <= kAchievementTiers;
}

// `count` must not exceed either length. The walk stops at the first bad item, with the items
// before it already overwritten.
template <class Seq>
bool ReadItemsOver(const SaveValue& v, Seq& target, size_t count) {
  for (size_t i = 0; i < count; ++i)
    if (!ReadOver(v.Items()[i], target[i])) return false;
  return true;
}

template <class T>
bool ReadOver(const SaveValue& v, T& target) {
  if constexpr (std::is_enum_v<T>) {
    int32_t n = 0;
    // The range is tested first, so the target never holds a number outside the bounds and keeps
    // its old value on failure.
    if (!v.Get(n) || n < EnumBounds<T>::min || n > EnumBounds<T>::max) return false;
    target = static_cast<T>(n);
    return true;
  } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string> ||
                       std::is_same_v<T, engine::DateTime>) {
    return v.Get(target);
  } else if constexpr (IsStdArray<T>::value) {
    // A fixed-length array keeps its length whatever the file holds.
    return v.IsList() && ReadItemsOver(v, target, std::min(target.size(), v.Items().size()));
  } else if constexpr (IsVector<T>::value) {
    // A list with a length of its own keeps it; an empty one takes the saved length.
    if (!v.IsList()) return false;
    // With three default entries and five saved ones, the first three are read and the rest
    // ignored; an empty target grows to five.
    if (target.empty()) target.resize(v.Items().size());
    return ReadItemsOver(v, target, std::min(target.size(), v.Items().size()));
  } else if constexpr (IsOptional<T>::value) {
    if (v.GetKind() == SaveValue::Kind::Null) {
      target.reset();
      return true;
    }
    // An empty optional needs a value to read over, so that fields absent from the file have
    // something to fall back on.
    if (!target) target.emplace();
    return ReadOver(v, *target);
  } else if constexpr (IsOrderedMap<T>::value) {
    // Saved entries first, each read over its default; then the defaults the file lacks.
    if (!v.IsMap()) return false;
    using Key = std::decay_t<decltype(target.begin()->first)>;
    // The result is built aside, so a bad key or item leaves the target map untouched, unlike a
    // record or array, which is read in place.
    T merged;
    merged.Reserve(v.Size() + target.Size());
    // The keys read so far, so that a file of many entries reads in linear time, not quadratic.
    std::unordered_set<Key> seen;
    for (size_t i = 0; i < v.Size(); ++i) {
      Key key{};
      if (!ParseKey(v.KeyAt(i), key)) return false;
      const auto* fallback = target.Find(key);
      // The item starts as a copy of the default under this key, so a saved stage holding just a
      // score keeps its default title. A key without a default starts from a value-initialised
      // item.
      auto item = fallback ? *fallback : std::decay_t<decltype(target.begin()->second)>{};
      if (!ReadOver(v.ValueAt(i), item)) return false;
      // The set takes a copy of the key, which leaves the original free to be moved into the map.
      // "7" and "07" both parse to 7: the second insert fails and Set replaces the first value in
      // its place.
      if (seen.insert(key).second) {
        merged.AddNew(std::move(key), std::move(item));
      } else {
        merged.Set(std::move(key), std::move(item));  // two spellings of one key: the last one's value
      }
    }
    // Saved order wins and missing defaults follow in their own order: defaults A, B, C read over
    // by a file with C, A give C, A, B.
    for (const auto& [key, item] : target)
      if (!seen.count(key)) merged.AddNew(key, item);
    target = std::move(merged);
    return true;
  } else {
    static_assert(Record<T>, "a saved value must be a plain value, a container or a record");
    if (!v.IsMap()) return false;
    // Once a field fails, the && skips the remaining ones. A name the file lacks counts as
    // success, and names in the file that the list does not know are ignored.
    bool ok = true;
    std::apply(
        [&](const auto&... field) {
          ((ok = ok && (!v.Find(field.name) || ReadOver(*v.Find(field.name), target.*field.member))), ...);
        },
        RecordFields<T>::list);
    // Settle runs after all fields are in and can still refuse the record. A new record type needs
    // its own overload to compile.
    return ok && Settle(target);
  }
}

// ---- bounds of values that index other tables ----

template <class T>
bool Within(const T& value, int64_t min, int64_t max) {
  if constexpr (std::is_same_v<T, int32_t>) {
    // Both ends count as inside: with 0 to 9, an array holding 3 and 10 fails because of the 10.
    // An empty container passes.
    return value >= min && value <= max;
  } else if constexpr (IsStdArray<T>::value || IsVector<T>::value) {
    for (const auto& item : value)
      if (!Within(item, min, max)) return false;
    return true;
  } else if constexpr (IsOrderedMap<T>::value) {
    // Just the values are checked; the keys are not.
    for (const auto& entry : value)
      if (!Within(entry.second, min, max)) return false;
    return true;
  } else {
    // Other types, such as strings, flags and enums, pass unchecked here; enums had their range
    // tested in ReadOver.
    return true;
  }
}

}  // namespace game::save
