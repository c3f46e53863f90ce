/*
 * Writes and reads whole files. A write keeps a fixed order: fill a temporary file, sync it, close
 * it, rename it over the target, then sync the folder. A failure at any step up to the rename
 * removes the temporary file and returns false.
 */
#include "engine/storage/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

// Takes the reason from errno, so call it straight after the failing call, before another one can
// change it. A null `error` means that the caller wants no reason.
void SetError(std::string* error, std::string_view what, const std::filesystem::path& path) {
  if (error) *error = std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    // One call may take only part of the bytes: if 4 of 10 are written, the loop goes on with the
    // other 6. An interrupting signal is retried, while a result of zero counts as failure so that
    // the loop cannot spin.
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// Makes the rename itself durable; a folder that cannot be synced is no failure of the write.
void SyncFolder(const std::filesystem::path& folder) {
  // A bare file name has an empty parent path, which stands for the current folder.
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
  std::filesystem::path temporary = path;
  // Appends to the name, so "a.json" becomes "a.json.tmp" in the same folder; a rename is atomic
  // only within one file system.
  temporary += ".tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    SetError(error, "cannot create", temporary);
    return false;
  }
  bool ok = WriteAll(fd, bytes);
  if (!ok) SetError(error, "cannot write", temporary);
  // Has to come before the rename, or a crash could leave the new name on contents that never
  // reached the disk.
  if (ok && ::fsync(fd) != 0) {
    SetError(error, "cannot sync", temporary);
    ok = false;
  }
  // Closes even after a failure, to give the descriptor back, but reports its own error only if no
  // earlier one is already recorded.
  if (::close(fd) != 0 && ok) {
    SetError(error, "cannot close", temporary);
    ok = false;
  }
  if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
    SetError(error, "cannot rename over", path);
    ok = false;
  }
  if (!ok) {
    ::unlink(temporary.c_str());
    return false;
  }
  SyncFolder(path.parent_path());
  return true;
}

std::string StorageRemedy(const std::filesystem::path& path) {
  const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
  return "Make room on the disk, or let this user write to the folder " + folder.string() +
         " (the game's --data option chooses another)";
}

bool ReadWholeFile(const std::filesystem::path& path, std::string& out, bool& missing, std::string* error) {
  std::error_code ec;
  missing = !std::filesystem::exists(path, ec);
  // Leaves `error` untouched, so a caller tells an absent file from a failed read by `missing`.
  if (missing) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    SetError(error, "cannot open", path);
    return false;
  }
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) {
    SetError(error, "cannot read", path);
    return false;
  }
  return true;
}

}  // namespace engine
