#pragma once
// Plain log lines for the game and the engine. Errors are counted so that a driver can fail a run on them.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// Receives every line; the default sink writes to standard error.
using LogSink = std::function<void(LogLevel, std::string_view)>;

void Log(std::string_view line);         // an ordinary line
void LogWarning(std::string_view line);  // something odd that the game survives
void LogError(std::string_view line);    // a fault: a driver run that logs one fails

template <class... A>
void Log(fmt::format_string<A...> f, A&&... a) {
  Log(std::string_view(fmt::format(f, std::forward<A>(a)...)));
}
template <class... A>
void LogWarning(fmt::format_string<A...> f, A&&... a) {
  LogWarning(std::string_view(fmt::format(f, std::forward<A>(a)...)));
}
template <class... A>
void LogError(fmt::format_string<A...> f, A&&... a) {
  LogError(std::string_view(fmt::format(f, std::forward<A>(a)...)));
}

void SetLogSink(LogSink sink);  // replaces the sink; an empty sink restores the default
void SetLogQuiet(bool quiet);   // drops ordinary lines from the default sink (warnings and errors stay)
int LogErrorCount();            // errors logged since the last reset
int LogWarningCount();          // warnings logged since the last reset
void ResetLogCounts();

}  // namespace engine
