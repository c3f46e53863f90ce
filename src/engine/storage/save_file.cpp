#include "engine/storage/save_file.h"

#include <nlohmann/json.hpp>

#include <vector>

#include "engine/base/log.h"
#include "engine/storage/atomic_file.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Deeper nesting than any save holds is damage; refusing it keeps the readers' recursion bounded.
constexpr size_t kMaxDepth = 32;

Json ToJson(const SaveValue& v) {
  switch (v.GetKind()) {
    case SaveValue::Kind::Null:
      return nullptr;
    case SaveValue::Kind::Bool: {
      bool b = false;
      v.Get(b);
      return b;
    }
    case SaveValue::Kind::Int: {
      int64_t i = 0;
      v.Get(i);
      return i;
    }
    case SaveValue::Kind::Float: {
      double d = 0.0;
      v.Get(d);
      return d;
    }
    case SaveValue::Kind::Text: {
      std::string s;
      v.Get(s);
      return s;
    }
    case SaveValue::Kind::List: {
      Json list = Json::array();
      for (const SaveValue& item : v.Items()) list.push_back(ToJson(item));
      return list;
    }
    case SaveValue::Kind::Map: {
      Json map = Json::object();
      for (size_t i = 0; i < v.Size(); ++i) map[v.KeyAt(i)] = ToJson(v.ValueAt(i));
      return map;
    }
  }
  return nullptr;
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
      stack_.back().Set(keys_.back(), std::move(v));
    }
    return true;
  }
  bool Open(SaveValue v) {
    if (stack_.size() >= kMaxDepth) return Fail("values nested too deeply");
    stack_.push_back(std::move(v));
    keys_.emplace_back();
    return true;
  }
  bool Close() {
    SaveValue done = std::move(stack_.back());
    stack_.pop_back();
    keys_.pop_back();
    return Put(std::move(done));
  }

  std::vector<SaveValue> stack_;
  std::vector<std::string> keys_;
};

}  // namespace

SaveFile::SaveFile(std::filesystem::path path) : path_(std::move(path)) {}

// Text that is not UTF-8 is written with replacement characters rather than failing the whole save.
std::string SaveFile::Encode() const {
  return ToJson(root_).dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool SaveFile::Store() const {
  std::string error;
  if (!WriteFileAtomically(path_, Encode(), &error)) {
    LogError("The save file was not stored, so the last stored save stands: {}", error);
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
