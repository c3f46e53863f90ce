/*
 * Each entry point passes its line through Emit, which hands it to the sink or, with none set, to
 * standard error. Warnings and errors are counted before they are emitted, so a sink that reads
 * the counts already sees the current line included.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

std::recursive_mutex gMutex;  // a sound made on a worker thread may log as the main thread does
LogSink gSink;
bool gQuiet = false;
int gErrors = 0;
int gWarnings = 0;

void Emit(LogLevel level, std::string_view line) {
  // Held while the sink runs, so lines from several threads reach it one at a time.
  std::lock_guard lock(gMutex);
  if (gSink) {
    gSink(level, line);
    return;
  }
  if (level == LogLevel::Info && gQuiet) return;
  const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
  // The view need not end in a null, so its length is passed explicitly.
  std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

}  // namespace

void Log(std::string_view line) { Emit(LogLevel::Info, line); }
void LogWarning(std::string_view line) {
  {
    std::lock_guard lock(gMutex);
    ++gWarnings;
  }
  Emit(LogLevel::Warning, line);
}
void LogError(std::string_view line) {
  {
    std::lock_guard lock(gMutex);
    ++gErrors;
  }
  Emit(LogLevel::Error, line);
}
void SetLogSink(LogSink sink) { gSink = std::move(sink); }
void SetLogQuiet(bool quiet) { gQuiet = quiet; }
int LogErrorCount() { return gErrors; }
int LogWarningCount() { return gWarnings; }
void ResetLogCounts() { gErrors = gWarnings = 0; }

}  // namespace engine
