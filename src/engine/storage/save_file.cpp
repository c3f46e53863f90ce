#include "engine/storage/save_file.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <unordered_set>
#include <vector>

#include "engine/base/log.h"
#include "engine/storage/atomic_file.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Deeper nesting than any save holds is damage; refusing it keeps the readers' recursion bounded.
constexpr size_t kMaxDepth = 32;
// Maps up to this many members look a key up by reading them all, which beats a set at that size.
constexpr size_t kLinearKeys = 32;

void WriteText(const std::string& text, std::string& out) {
  // Plain ASCII, the common case, goes out as it is; anything else is escaped by the JSON library, which
  // also replaces bytes that are not UTF-8 so that no save is written that could not be read.
  const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
    return static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x80 && c != '"' &&
           c != '\\';
  });
  if (plain) {
    out += '"';
    out += text;
    out += '"';
  } else {
    out += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
  }
}

// Writes the text of a value straight from the tree, without building the library's own tree first.
void Write(const SaveValue& v, std::string& out) {
  auto sink = std::back_inserter(out);
  switch (v.GetKind()) {
    case SaveValue::Kind::Null:
      out += "null";
      return;
    case SaveValue::Kind::Bool: {
      bool b = false;
      v.Get(b);
      out += b ? "true" : "false";
      return;
    }
    case SaveValue::Kind::Int: {
      int64_t i = 0;
      v.Get(i);
      fmt::format_to(sink, "{}", i);
      return;
    }
    case SaveValue::Kind::Float: {
      double d = 0.0;
      v.Get(d);
      if (std::isfinite(d)) {
        const size_t start = out.size();
        fmt::format_to(sink, "{}", d);  // the shortest spelling that reads back to the same number
        // A whole number keeps a decimal point, so that it reads back as a fraction (and -0 keeps its sign).
        if (out.find_first_of(".e", start) == std::string::npos) out += ".0";
      } else {
        out += "null";  // JSON has no spelling for these
      }
      return;
    }
    case SaveValue::Kind::Text: {
      WriteText(*v.AsText(), out);
      return;
    }
    case SaveValue::Kind::List: {
      out += '[';
      for (size_t i = 0; i < v.Items().size(); ++i) {
        if (i) out += ',';
        Write(v.Items()[i], out);
      }
      out += ']';
      return;
    }
    case SaveValue::Kind::Map: {
      out += '{';
      for (size_t i = 0; i < v.Size(); ++i) {
        if (i) out += ',';
        WriteText(v.KeyAt(i), out);
        out += ':';
        Write(v.ValueAt(i), out);
      }
      out += '}';
      return;
    }
  }
}

// Builds the value tree straight from the parser's events, with no second tree in between.
class TreeBuilder final : public nlohmann::json_sax<Json> {
 public:
  SaveValue root;
  std::string error;

  bool null() override { return Put(SaveValue()); }
  bool boolean(bool b) override { return Put(SaveValue::Bool(b)); }
  bool number_integer(number_integer_t i) override { return Put(SaveValue::Int(i)); }
  bool number_unsigned(number_unsigned_t u) override {
    if (u > static_cast<number_unsigned_t>(INT64_MAX)) return Put(SaveValue::Float(double(u)));
    return Put(SaveValue::Int(static_cast<int64_t>(u)));
  }
  bool number_float(number_float_t f, const string_t&) override { return Put(SaveValue::Float(f)); }
  bool string(string_t& s) override { return Put(SaveValue::Text(std::move(s))); }
  bool binary(binary_t&) override { return Fail("binary data"); }
  bool start_object(std::size_t) override { return Open(SaveValue::Map()); }
  bool key(string_t& k) override {
    keys_.back() = std::move(k);
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(SaveValue::List()); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
    return Fail(e.what());
  }

 private:
  bool Fail(std::string_view why) {
    if (error.empty()) error = why;
    return false;
  }
  bool Put(SaveValue v) {
    if (stack_.empty()) {
      root = std::move(v);
    } else if (stack_.back().IsList()) {
      stack_.back().Add(std::move(v));
    } else {
      PutMember(stack_.back(), seen_.back(), keys_.back(), std::move(v));
    }
    return true;
  }
  // A member of a map; a key given twice keeps its first place and its last value. Beyond a few members
  // the keys are looked up in a set, so that a map of many keys reads in linear time, not quadratic.
  static void PutMember(SaveValue& map, std::unordered_set<std::string>& seen, const std::string& key,
                        SaveValue v) {
    if (map.Size() < kLinearKeys) {
      map.Set(key, std::move(v));
      return;
    }
    if (seen.empty())
      for (size_t i = 0; i < map.Size(); ++i) seen.insert(map.KeyAt(i));
    if (seen.insert(key).second) {
      map.AddNew(key, std::move(v));
    } else {
      map.Set(key, std::move(v));
    }
  }
  bool Open(SaveValue v) {
    if (stack_.size() >= kMaxDepth) return Fail("values nested too deeply");
    stack_.push_back(std::move(v));
    keys_.emplace_back();
    seen_.emplace_back();
    return true;
  }
  bool Close() {
    SaveValue done = std::move(stack_.back());
    stack_.pop_back();
    keys_.pop_back();
    seen_.pop_back();
    return Put(std::move(done));
  }

  std::vector<SaveValue> stack_;
  std::vector<std::string> keys_;
  std::vector<std::unordered_set<std::string>> seen_;  // keys of each open map, once it has many
};

}  // namespace

SaveFile::SaveFile(std::filesystem::path path) : path_(std::move(path)) {}

std::string SaveFile::Encode() const {
  std::string out;
  out.reserve(encodedSize_);
  Write(root_, out);
  encodedSize_ = out.size();
  return out;
}

bool SaveFile::Store() const {
  std::string error;
  if (!WriteFileAtomically(path_, Encode(), &error)) {
    LogError("The save file was not stored, so the last stored save stands: {}. {}", error,
             StorageRemedy(path_));
    return false;
  }
  return true;
}

bool SaveFile::Decode(std::string_view bytes, SaveValue& root, std::string& error) {
  TreeBuilder builder;
  const bool parsed =
      Json::sax_parse(bytes.begin(), bytes.end(), &builder, nlohmann::detail::input_format_t::json,
                      /*strict=*/true);
  if (!parsed) {
    error = builder.error.empty() ? "the file is not a complete save" : builder.error;
    return false;
  }
  if (!builder.root.IsMap()) {
    error = "the file holds no table of keys";
    return false;
  }
  root = std::move(builder.root);
  return true;
}

bool SaveFile::Open(const std::filesystem::path& path, SaveFile& out, std::string& error) {
  out = SaveFile(path);
  std::string bytes;
  bool missing = false;
  if (!ReadWholeFile(path, bytes, missing, &error)) return missing;
  SaveValue root;
  if (!Decode(bytes, root, error)) return false;
  out.root_ = std::move(root);
  return true;
}

bool SaveFile::Exists(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

bool SaveFile::Delete(const std::filesystem::path& path) {
  std::error_code ec;
  std::filesystem::remove(path, ec);
  return !ec;
}

}  // namespace engine
