/*
 * Tests the command line at two levels. The CommandLineTest cases call the parser in-process
 * through Parse, which builds an argv from plain strings; the ExecutableTest cases start the built
 * program through RunGame and judge its exit code, its printed text and the files it writes.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/command_line.h"

namespace cat {
namespace {

// Takes args by value because argv needs writable characters. The pointers refer to this copy and
// end with the call.
bool Parse(std::vector<std::string> args, CommandLine& out, std::string& error) {
  std::vector<char*> argv;
  static std::string exe = "cat-islands";
  // The program name fills argv[0], as in a real start, so the options under test begin at index
  // 1.
  argv.push_back(exe.data());
  for (auto& a : args) argv.push_back(a.data());
  return ParseCommandLine(static_cast<int>(argv.size()), argv.data(), out, error);
}

TEST(CommandLineTest, ReadsEveryOption) {
  CommandLine c;
  std::string error;
  ASSERT_TRUE(Parse({"--headless", "--frames", "30", "--scene", "menu", "--data-dir", "/tmp/x", "--script",
                     "s.txt", "--screenshot", "o.png"},
                    c, error))
      << error;
  EXPECT_TRUE(c.headless);
  EXPECT_EQ(c.frames, 30);
  EXPECT_EQ(c.scene, "menu");
  EXPECT_EQ(c.dataDir, "/tmp/x");
  EXPECT_EQ(c.script, "s.txt");
  EXPECT_EQ(c.screenshot, "o.png");
}

struct BadCase {
  std::vector<std::string> args;
  const char* fragment;
};

// Each case pairs arguments with a fragment of the expected message, so rewording the rest of an
// error does not break the test. "-3" must be refused as a value, not merely read as a number.
TEST(CommandLineTest, RejectsBadInputWithAReason) {
  for (const BadCase& b : std::vector<BadCase>{{{"--frames"}, "needs a value"},
                                               {{"--frames", "ten"}, "whole number"},
                                               {{"--frames", "-3"}, "whole number"},
                                               {{"--fly"}, "unknown option '--fly'"}}) {
    CommandLine c;
    std::string error;
    EXPECT_FALSE(Parse(b.args, c, error));
    EXPECT_NE(error.find(b.fragment), std::string::npos) << error;
  }
}

// Runs the real executable and returns its exit code and stderr.
int RunGame(const std::string& args, std::string& output) {
  // The command goes through a shell, which splits args at spaces; 2>&1 folds stderr into the one
  // stream that popen reads.
  std::string cmd = std::string(CAT_ISLANDS_EXE) + " " + args + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return -1;
  // Reads until fread returns 0, so the program can finish writing before pclose waits for it.
  // Output is appended, never cleared.
  char buf[4096];
  while (size_t n = fread(buf, 1, sizeof buf, p)) output.append(buf, n);
  int status = pclose(p);
  // Only a normal exit has an exit code; a run ended by a signal gives -1, which fails the checks
  // for 0.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ExecutableTest, HeadlessRunOfAContentSceneExitsCleanly) {
  std::string out;
  EXPECT_EQ(RunGame("--headless --frames 120 --scene empty", out), 0) << out;
}

TEST(ExecutableTest, UnknownSceneExitsNonZeroWithAClearMessage) {
  std::string out;
  // A crash would also give a non-zero result, so the message is checked as well.
  EXPECT_NE(RunGame("--headless --frames 5 --scene no_such_scene", out), 0);
  EXPECT_NE(out.find("unknown scene 'no_such_scene'"), std::string::npos) << out;
}

TEST(ExecutableTest, ScreenshotShowsTheLastFrameOfAHeadlessRun) {
  // Headless frames are drawn only when looked at: a screenshot after no
  // frame is the black start surface, after frames the drawn last one, whose
  // text and images make a larger PNG than plain black.
  std::string dir = ::testing::TempDir();
  std::string blank = dir + "/exe_shot_blank.png", drawn = dir + "/exe_shot_drawn.png";
  // Shared by both runs, so a failure of the second also prints the first one's output.
  std::string out;
  ASSERT_EQ(RunGame("--headless --frames 0 --scene ui_demo --screenshot " + blank, out), 0) << out;
  ASSERT_EQ(RunGame("--headless --frames 5 --scene ui_demo --screenshot " + drawn, out), 0) << out;
  // The margin of 1000 bytes keeps a trivial size difference from passing. file_size throws if a
  // screenshot was not written, which fails the test too.
  EXPECT_GT(std::filesystem::file_size(drawn), std::filesystem::file_size(blank) + 1000);
  std::remove(blank.c_str());
  std::remove(drawn.c_str());
}

TEST(ExecutableTest, HelpListsTheOptions) {
  std::string out;
  EXPECT_EQ(RunGame("--help", out), 0);
  for (const char* opt : {"--headless", "--frames", "--scene", "--data-dir", "--script", "--screenshot"})
    EXPECT_NE(out.find(opt), std::string::npos) << opt;
}

}  // namespace
}  // namespace cat
