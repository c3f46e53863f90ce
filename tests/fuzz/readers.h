#pragma once
// The readers under test, each as a function of a file's bytes: it feeds them to the game's own reader the
// way the game meets them, and checks what must hold whatever the bytes are. An empty answer: all held;
// otherwise what broke. Crashes and sanitizer reports end the process instead.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace fuzz {

class Reader {
 public:
  virtual ~Reader() = default;
  // What broke for these bytes, or empty.
  virtual std::string Check(const std::string& bytes) = 0;
};

// "save", "preferences" or "locale"; null for another name. Files the reader needs go in `folder`.
std::unique_ptr<Reader> MakeReader(std::string_view name, const std::filesystem::path& folder);

}  // namespace fuzz
