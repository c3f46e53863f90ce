#pragma once
// Runs one of the built programs for a test and keeps what it printed. A program that runs past its time
// is killed, with all it started, and fails the test, so that one hang cannot hold up the whole run.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/platform/paths.h"

namespace engine::testing {

// Far longer than any program in the tests needs, even under the sanitizers.
constexpr double kProgramTimeoutSeconds = 60.0;

struct ProgramRun {
  int status = -1;        // exit status; -1 when it did not exit normally
  bool timedOut = false;  // killed for running past its time
  std::string out;
  std::string err;
};

// A program built beside the tests' folder (build/polvar for build/tests/engine_tests).
inline std::filesystem::path BuiltProgram(const std::string& name) {
  return ExecutableDir().parent_path() / name;
}

namespace detail {

using SteadyClock = std::chrono::steady_clock;

inline int MillisecondsUntil(SteadyClock::time_point deadline) {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now()).count();
  return left > 0 ? int(left) : 0;
}

// Reads both pipes until they close or the deadline passes; false when the deadline passed.
inline bool ReadUntilClosed(int outFd, int errFd, ProgramRun& run, SteadyClock::time_point deadline) {
  pollfd fds[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
  std::string* sinks[2] = {&run.out, &run.err};
  int open = 2;
  while (open > 0) {
    int wait = MillisecondsUntil(deadline);
    if (wait == 0) return false;
    int ready = ::poll(fds, 2, wait);
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0) return true;  // nothing more can be read; the exit status still tells
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      char buf[4096];
      ssize_t n = ::read(fds[i].fd, buf, sizeof buf);
      if (n > 0) {
        sinks[i]->append(buf, size_t(n));
      } else if (n == 0 || errno != EINTR) {
        fds[i].fd = -1;  // poll skips negative descriptors
        --open;
      }
    }
  }
  return true;
}

// Waits for the child to end by the deadline; false when it is still running then.
inline bool WaitUntil(pid_t child, int& raw, SteadyClock::time_point deadline) {
  constexpr auto kNap = std::chrono::milliseconds(5);
  while (true) {
    pid_t done = ::waitpid(child, &raw, WNOHANG);
    if (done == child || (done < 0 && errno != EINTR)) return true;
    if (MillisecondsUntil(deadline) == 0) return false;
    std::this_thread::sleep_for(kNap);
  }
}

}  // namespace detail

// Runs `command` through the shell (it may begin with `env`, such as "env -u DISPLAY prog"); a run that
// lasts longer than `timeoutSeconds` is killed and counted as a failure of the test.
inline ProgramRun RunProgram(const std::string& command, double timeoutSeconds = kProgramTimeoutSeconds) {
  ProgramRun run;
  int outPipe[2], errPipe[2];
  if (::pipe(outPipe) != 0 || ::pipe(errPipe) != 0) {
    ADD_FAILURE() << "cannot make pipes to run: " << command;
    return run;
  }
  auto deadline = detail::SteadyClock::now() + std::chrono::duration_cast<detail::SteadyClock::duration>(
                                                   std::chrono::duration<double>(timeoutSeconds));
  pid_t child = ::fork();
  if (child == 0) {
    ::setpgid(0, 0);  // a group of its own, so that a timeout ends the shell and all it started
    ::dup2(outPipe[1], STDOUT_FILENO);
    ::dup2(errPipe[1], STDERR_FILENO);
    for (int fd : {outPipe[0], outPipe[1], errPipe[0], errPipe[1]}) ::close(fd);
    ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(outPipe[1]);
  ::close(errPipe[1]);
  if (child < 0) {
    ::close(outPipe[0]);
    ::close(errPipe[0]);
    ADD_FAILURE() << "cannot start: " << command;
    return run;
  }
  ::setpgid(child, child);  // also here, in case the child has not got that far yet

  int raw = 0;
  bool ended = detail::ReadUntilClosed(outPipe[0], errPipe[0], run, deadline) &&
               detail::WaitUntil(child, raw, deadline);
  ::close(outPipe[0]);
  ::close(errPipe[0]);
  if (!ended) {
    ::kill(-child, SIGKILL);
    ::waitpid(child, &raw, 0);
    run.timedOut = true;
    ADD_FAILURE() << "killed after " << timeoutSeconds << " s, still running: " << command
                  << "\nit printed:\n"
                  << run.out << run.err;
    return run;
  }
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return run;
}

}  // namespace engine::testing
