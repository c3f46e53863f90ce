#pragma once
// Runs one of the built programs for a test and keeps what it printed.
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

#include "engine/platform/paths.h"

namespace engine::testing {

struct ProgramRun {
  int status = -1;  // exit status; -1 when it did not exit normally
  std::string out;
  std::string err;
};

// A program built beside the tests' folder (build/polvar for build/tests/engine_tests).
inline std::filesystem::path BuiltProgram(const std::string& name) {
  return ExecutableDir().parent_path() / name;
}

// Runs `command` through the shell with `env` before it (such as "env -u DISPLAY").
inline ProgramRun RunProgram(const std::string& command) {
  auto errFile = std::filesystem::temp_directory_path() / ("polvar_test_err_" + std::to_string(::getpid()));
  ProgramRun run;
  std::string full = command + " 2>" + errFile.string();
  if (FILE* pipe = ::popen(full.c_str(), "r")) {
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) run.out.append(buf.data(), n);
    int raw = ::pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }
  std::ifstream in(errFile);
  std::stringstream s;
  s << in.rdbuf();
  run.err = s.str();
  std::filesystem::remove(errFile);
  return run;
}

}  // namespace engine::testing
