#pragma once
// Whole-file writes that a crash, a kill or a full disk cannot leave half done.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Replaces the file with `bytes`: they go to a temporary file beside it, which is synced and renamed over
// the file, so the file holds either its old or its new contents. False, with the reason in `error`, when
// storage refuses; the old file is then untouched.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string* error);
// What to do when a file in `path`'s folder cannot be written, for the end of an error line.
std::string StorageRemedy(const std::filesystem::path& path);
// The whole contents of a file. False when it cannot be read; `missing` tells whether it does not exist.
bool ReadWholeFile(const std::filesystem::path& path, std::string& out, bool& missing, std::string* error);

}  // namespace engine
