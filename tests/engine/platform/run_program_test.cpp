// The tests' program runner: what a program prints is kept, and one that hangs is killed and fails.
#include "run_program.h"

#include <gtest/gtest-spi.h>

namespace engine {
namespace {

TEST(RunProgram, KeepsBothStreamsAndTheExitStatus) {
  auto run = testing::RunProgram("echo out; echo err >&2; exit 3");
  EXPECT_EQ(run.status, 3);
  EXPECT_FALSE(run.timedOut);
  EXPECT_EQ(run.out, "out\n");
  EXPECT_EQ(run.err, "err\n");
}

TEST(RunProgram, AHungProgramIsKilledAndFailsTheTest) {
  constexpr double kTimeout = 0.5;
  // The shell's own child, still holding the pipes, must go too, or the runner would wait for it.
  const auto start = std::chrono::steady_clock::now();
  testing::ProgramRun run;
  EXPECT_NONFATAL_FAILURE(run = testing::RunProgram("echo started; sleep 30 & sleep 30", kTimeout),
                          "still running");
  const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_TRUE(run.timedOut);
  EXPECT_EQ(run.status, -1);
  EXPECT_EQ(run.out, "started\n");
  EXPECT_LT(took, 10.0) << "the runner waited for the hung program";
}

}  // namespace
}  // namespace engine
