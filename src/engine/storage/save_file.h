#pragma once
// A save file: one in-memory image of typed values by key, written key by key and stored as a whole on
// request. Opening reads a file into an image of its own; a damaged file is an error, never a crash.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/storage/save_value.h"

namespace engine {

class SaveFile {
 public:
  // An empty image that stores to `path`.
  explicit SaveFile(std::filesystem::path path);

  const std::filesystem::path& Path() const { return path_; }
  // Writes a value under a key; a key written before keeps its place.
  void Set(std::string_view key, SaveValue value) { root_.Set(key, std::move(value)); }
  // The value under a key, or null when the image lacks it.
  const SaveValue* Find(std::string_view key) const { return root_.Find(key); }
  const SaveValue& Root() const { return root_; }

  // The image as the file's bytes.
  std::string Encode() const;
  // Replaces the file on storage with the image, atomically. False, and a logged error, when it fails.
  bool Store() const;

  // Reads `path` into a fresh image. An absent file gives an empty image. False, with the reason in
  // `error`, when the file cannot be read or is damaged; `out` is then empty.
  static bool Open(const std::filesystem::path& path, SaveFile& out, std::string& error);
  // Reads the bytes of a file into an image; false, with the reason, when they are damaged.
  static bool Decode(std::string_view bytes, SaveValue& root, std::string& error);
  static bool Exists(const std::filesystem::path& path);
  // Removes the file; an absent file is no failure.
  static bool Delete(const std::filesystem::path& path);

 private:
  std::filesystem::path path_;
  SaveValue root_ = SaveValue::Map();
  mutable size_t encodedSize_ = 0;  // of the last encoding, to reserve the next one at once
};

}  // namespace engine
