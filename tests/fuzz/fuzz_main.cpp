// polvar-fuzz: feeds a reader of the game's files with mutations of a corpus, deterministically, and stops
// at the first input that breaks what must hold, that takes too long or that crashes (the input is then
// written beside, to be replayed with --replay). Run with the sanitizers to catch what does not crash.
#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "mutator.h"
#include "readers.h"

namespace {

constexpr size_t kPoolLimit = 256;  // inputs kept as bases for further mutation
constexpr int kKeepEvery = 16;      // one input in this many joins the pool

// The input being read, for the crash handler; written out with async-signal-safe calls only.
const std::string* current = nullptr;
char crashPath[4096] = {};

void WriteCurrent() {
  if (!current || !crashPath[0]) return;
  const int fd = ::open(crashPath, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return;
  [[maybe_unused]] ssize_t n = ::write(fd, current->data(), current->size());
  ::close(fd);
  static constexpr char kSaid[] = "polvar-fuzz: the input that crashed is written to the crash file\n";
  n = ::write(2, kSaid, sizeof kSaid - 1);
}

void OnCrash(int signal) {
  WriteCurrent();
  ::signal(signal, SIG_DFL);
  ::raise(signal);
}

}  // namespace

// The sanitizers call this before they end the process on a report.
// The sanitizer runtime's own hook, declared by its name: reserved because the runtime owns it.
extern "C" void __sanitizer_set_death_callback(void (*callback)())  // NOLINT(bugprone-reserved-identifier)
    __attribute__((weak));

namespace {

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> ReadCorpus(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::sort(files.begin(), files.end());  // the same order on every machine
  std::vector<std::string> out;
  out.reserve(files.size());
  for (const auto& file : files) out.push_back(ReadFile(file));
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Mutates files of the game and feeds them to its readers"};
  std::string readerName, outDir = ".", replay;
  std::vector<std::string> corpusDirs;
  long runs = 1000;
  uint64_t seed = 1;
  double hangSeconds = 2.0;
  cli.add_option("READER", readerName, "save, preferences or locale")->required();
  cli.add_option("--corpus", corpusDirs, "Folders of files to start from")->check(CLI::ExistingDirectory);
  cli.add_option("--runs", runs, "Inputs to try")->check(CLI::PositiveNumber);
  cli.add_option("--seed", seed, "Of the mutations");
  cli.add_option("--out", outDir, "Folder for the input that failed")->check(CLI::ExistingDirectory);
  cli.add_option("--hang", hangSeconds, "Seconds one input may take");
  cli.add_option("--replay", replay, "Read this one file instead")->check(CLI::ExistingFile);
  CLI11_PARSE(cli, argc, argv);

  // Damaged files are the point here: the readers' error lines would drown the report.
  engine::SetLogSink([](engine::LogLevel, std::string_view) {});
  std::error_code ec;
  const auto work =
      std::filesystem::temp_directory_path(ec) / fmt::format("polvar-fuzz-{}-{}", readerName, ::getpid());
  std::filesystem::create_directories(work, ec);
  auto reader = fuzz::MakeReader(readerName, work);
  if (!reader) {
    fmt::print(stderr, "polvar-fuzz: no reader \"{}\"; use save, preferences or locale\n", readerName);
    return 2;
  }
  const std::filesystem::path crash = std::filesystem::path(outDir) / fmt::format("crash-{}.bin", readerName);
  std::strncpy(crashPath, crash.c_str(), sizeof crashPath - 1);
  for (int s : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) ::signal(s, OnCrash);
  if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(WriteCurrent);

  const auto finish = [&](int status) {
    reader.reset();
    std::filesystem::remove_all(work, ec);
    return status;
  };
  if (!replay.empty()) {
    const std::string bytes = ReadFile(replay);
    current = &bytes;
    const std::string broke = reader->Check(bytes);
    fmt::print("{}\n", broke.empty() ? "held" : broke);
    return finish(broke.empty() ? 0 : 1);
  }

  std::vector<std::string> pool;
  for (const std::string& folder : corpusDirs)
    for (std::string& file : ReadCorpus(folder)) pool.push_back(std::move(file));
  if (pool.empty()) pool.emplace_back("{}");
  const size_t seeds = pool.size();
  fuzz::Mutator mutator(seed);
  double slowest = 0.0, total = 0.0;
  for (long run = 0; run < runs; ++run) {
    const std::string& base = pool[mutator.Below(pool.size())];
    const std::string bytes = run < long(seeds) ? pool[run] : mutator.Mutate(base, pool);
    current = &bytes;
    const auto start = std::chrono::steady_clock::now();
    const std::string broke = reader->Check(bytes);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    current = nullptr;
    total += seconds;
    slowest = std::max(slowest, seconds);
    const bool hung = seconds > hangSeconds;
    if (!broke.empty() || hung) {
      const std::filesystem::path kept =
          std::filesystem::path(outDir) / fmt::format("failure-{}-{}.bin", readerName, run);
      std::ofstream(kept, std::ios::binary) << bytes;
      fmt::print(stderr, "polvar-fuzz {}: input {} {}; it is kept as {}\n", readerName, run,
                 hung ? fmt::format("took {:.2f} s", seconds) : broke, kept.string());
      return finish(1);
    }
    if (run % kKeepEvery == 0 && bytes.size() <= fuzz::Mutator::kMaxInputBytes) {
      if (pool.size() < kPoolLimit) {
        pool.push_back(bytes);
      } else {
        pool[seeds + mutator.Below(kPoolLimit - seeds)] = bytes;  // the seed files stay
      }
    }
  }
  fmt::print("polvar-fuzz {}: {} inputs held, {:.0f} a second, the slowest {:.1f} ms\n", readerName, runs,
             total > 0 ? runs / total : 0.0, slowest * 1000);
  return finish(0);
}
