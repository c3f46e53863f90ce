// The playtest driver, run as the program it is: JSON lines out, and a failing status on any error.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "run_program.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Gives each test an empty folder for its script, data and screenshots. The process id in the name
// keeps test programs that run side by side apart.
class PlaytestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("polvar_playtest_test_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // The arguments are pasted into a shell command line, so spaces and shell characters in them are
  // interpreted; paths passed here must not need quoting.
  testing::ProgramRun Driver(const std::string& args) {
    return testing::RunProgram(testing::BuiltProgram("polvar-playtest").string() + " " + args);
  }
  fs::path WriteScript(const std::string& text) {
    fs::path file = dir / "play.txt";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // driver opens it. A second call in the same test replaces the first script.
    std::ofstream(file) << text;
    return file;
  }
  static std::vector<json> Lines(const std::string& out) {
    std::vector<json> lines;
    std::istringstream in(out);
    // json::parse throws on text that is not JSON, so a stray message on standard output fails the
    // test instead of being skipped.
    for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
    return lines;
  }

  fs::path dir;
};

TEST_F(PlaytestTest, AMalformedScriptIsRefusedWithItsLineNumbers) {
  auto file = WriteScript("# a comment\nwait 0.5\njump 3\ndrag 1 2 3\nclock tomorrow\ntap \"Play\n");
  auto run = Driver("script " + file.string());
  EXPECT_EQ(run.status, 1);
  auto lines = Lines(run.out);
  // All four mistakes come in one JSON line, so the whole script is checked rather than stopping
  // at the first one.
  ASSERT_EQ(lines.size(), 1u) << run.out;
  std::vector<std::string> errors = lines[0]["error"];
  ASSERT_EQ(errors.size(), 4u) << run.out;
  EXPECT_EQ(errors[0], "line 3: unknown command jump");
  // rfind with position 0 can match only at the start, which makes this a prefix test; the rest of
  // the wording is left free.
  EXPECT_EQ(errors[1].rfind("line 4: drag takes 4", 0), 0u) << errors[1];
  EXPECT_EQ(errors[2].rfind("line 5: clock takes", 0), 0u) << errors[2];
  EXPECT_EQ(errors[3], "line 6: a quote is not closed");
}

TEST_F(PlaytestTest, AScriptBootsTheGameHeadlessToTheMenuAndFailsOnAFailedExpectation) {
  fs::path shot = dir / "frame.png";
  auto file =
      WriteScript("wait 0.25\nexpect scene sc_menuMain\nclock 2025-06-01 09:30\ndrag 10 10 200 100\nshot " +
                  shot.string() + "\nexpect scene nowhere\n");
  // The data folder does not exist yet; the driver has to make it, which is checked below. The
  // options stand on both sides of the command, so both places must be accepted.
  auto run = Driver("--data " + (dir / "data").string() + " script " + file.string() + " --size 320x200");
  EXPECT_EQ(run.status, 1) << run.err;
  auto lines = Lines(run.out);
  // Only the shot, the failed expectation and the closing outcome print a line; the wait, the
  // clock, the drag and the expectation that holds print nothing.
  ASSERT_EQ(lines.size(), 3u) << run.out;
  EXPECT_EQ(lines[0]["shot"], shot.string());
  // The second expectation is the sixth line of the script.
  EXPECT_EQ(lines[1]["line"], 6);
  EXPECT_EQ(lines[1]["failed"], "no scene \"nowhere\" is to be seen");
  EXPECT_EQ(lines[2]["outcome"], "failed");
  EXPECT_EQ(lines[2]["failedLines"], 1);
  // A failed expectation is counted in failedLines and is not listed as an error as well.
  EXPECT_TRUE(lines[2]["errors"].empty()) << run.out;
  EXPECT_GT(lines[2]["seconds"].get<double>(), 0.25);
  EXPECT_TRUE(fs::is_directory(dir / "data"));
  ASSERT_TRUE(fs::exists(shot));
  EXPECT_GT(fs::file_size(shot), 100u);
}

TEST_F(PlaytestTest, WithoutADisplayOrOpenGlEsItSaysSoInOneLineAndFails) {
  struct Case {
    const char* why;
    const char* env;
  };
  // Each setting takes OpenGL ES 3.0 away by another route: the first points the EGL loader at a
  // vendor file that does not exist, the second makes Mesa report a lower version.
  constexpr Case kCases[] = {
      {"no EGL driver installed", "__EGL_VENDOR_LIBRARY_FILENAMES=/nonexistent/vendor.json"},
      {"a driver that offers OpenGL ES 2.0 at most", "MESA_GLES_VERSION_OVERRIDE=2.0"},
  };
  auto file = WriteScript("wait 0.1\n");
  for (const Case& c : kCases) {
    // env drops both display variables for this run only, so the result is the same on a desktop
    // and on a machine without a screen.
    auto run =
        testing::RunProgram(fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY {} {} script {}", c.env,
                                        testing::BuiltProgram("polvar-playtest").string(), file.string()));
    EXPECT_NE(run.status, 0) << c.why;
    // The reason must come as JSON on standard output, with nothing from the driver or the
    // graphics libraries on standard error.
    EXPECT_EQ(run.err, "") << c.why;
    auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 1u) << c.why << ": " << run.out;
    EXPECT_EQ(lines[0]["error"].get<std::string>().rfind("no OpenGL ES 3.0: ", 0), 0u)
        << c.why << ": " << run.out;
  }
}

// A short bench: every figure comes as a line holding its target and whether it is met, and the last line
// names those that fall short. What the figures are is the machine's affair, not the test's.
TEST_F(PlaytestTest, BenchPrintsEveryFigureWithItsTargetAndNamesTheShortfalls) {
  auto run = Driver("bench --sim-seconds 0.5 --high-seconds 0.2 --every 1000 --switches 2");
  // Missed targets do not make the status fail; they are only reported.
  EXPECT_EQ(run.status, 0) << run.out;
  std::vector<std::string> names, missed;
  for (const json& line : Lines(run.out)) {
    const std::string name = line.value("bench", "");
    names.push_back(name);
    // These two lines describe the run as a whole and carry no target of their own.
    if (name == "machine" || name == "summary") continue;
    EXPECT_TRUE(line.contains("target") || line.contains("targetMb")) << line;
    ASSERT_TRUE(line["met"].is_boolean()) << line;
    if (!line["met"].get<bool>()) missed.push_back(name);
  }
  // The order counts, and fps stands twice because two lines carry that name.
  const std::vector<std::string> expected = {"machine", "launch",     "simulation", "drawCalls", "fps",
                                             "fps",     "stageBuild", "memory",     "summary"};
  EXPECT_EQ(names, expected) << run.out;
  const json summary = Lines(run.out).back();
  // Both lists keep print order and repeats, so if both fps lines miss, the summary must name fps
  // twice.
  EXPECT_EQ(summary["shortOf"].get<std::vector<std::string>>(), missed);
  EXPECT_NE(Driver("stage").status, 0);  // a stage needs a scene
  EXPECT_NE(Driver("").status, 0);       // and the driver needs a command
}

}  // namespace
}  // namespace engine
