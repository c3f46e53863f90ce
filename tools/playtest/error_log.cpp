/*
 * Keeps one list of error texts for the whole process, filled by the engine's log sink and by the
 * driver's own notes.
 */
#include "error_log.h"

#include <iostream>

#include "engine/base/log.h"

namespace playtest {
namespace {

std::vector<std::string>& Errors() {
  static std::vector<std::string> errors;
  return errors;
}

}  // namespace

void CollectErrors() {
  engine::SetLogQuiet(true);
  engine::SetLogSink([](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Info) return;
    // Copied into a string of its own, as the view need not outlive the call.
    if (level == engine::LogLevel::Error) Errors().emplace_back(line);
    std::cerr << (level == engine::LogLevel::Error ? "error: " : "warning: ") << line << '\n';
  });
}

const std::vector<std::string>& CollectedErrors() { return Errors(); }

void NoteError(std::string text) {
  std::cerr << "error: " << text << '\n';
  Errors().push_back(std::move(text));
}

}  // namespace playtest
