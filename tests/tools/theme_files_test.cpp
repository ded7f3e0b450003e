// The shipped themes as the game streams them: every theme of the sound table
// is a stereo 44.1 kHz Ogg Vorbis file of 40 to 90 s that loops from its loop
// point to its end, and the join neither clicks nor falls silent.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "audio_files.h"

namespace {

namespace fs = std::filesystem;
const fs::path kThemeContent = CAT_CONTENT_DIR;

// Short cues that play once and stop; every other theme is a full loop.
const std::set<std::string> kThemeStingers = {"theme_fail"};

std::set<std::string> ThemeClipsOfTheTable() {
  std::ifstream in(kThemeContent / "sounds" / "sounds.json");
  const nlohmann::json table = nlohmann::json::parse(in, nullptr, false);
  std::set<std::string> clips;
  if (!table.is_object()) return clips;
  for (const auto& entry : table.value("themeList", nlohmann::json::array())) clips.insert(entry.value("clip", ""));
  // The boss and fail themes start from the effects list.
  for (const auto& entry : table.value("audioList", nlohmann::json::array())) {
    const std::string clip = entry.value("clip", "");
    if (clip.rfind("theme_", 0) == 0) clips.insert(clip);
  }
  return clips;
}

// Frames at the join, on either side, where both channels stay below -60 dBFS.
std::size_t SilentFramesAtTheJoin(const audio_files::Clip& clip, std::size_t first, std::size_t end) {
  auto silent = [&](std::size_t frame) {
    for (int c = 0; c < clip.channels; ++c) {
      if (std::fabs(clip.At(frame, c)) > 0.001f) return false;
    }
    return true;
  };
  std::size_t count = 0;
  for (std::size_t f = end; f > first && silent(f - 1); --f) ++count;
  for (std::size_t f = first; f < end && silent(f); ++f) ++count;
  return count;
}

TEST(ThemeFiles, EveryThemeIsAStereoLoopOfAboutAMinute) {
  const std::set<std::string> themes = ThemeClipsOfTheTable();
  ASSERT_GE(themes.size(), 12u);
  for (const std::string& theme : themes) {
    if (kThemeStingers.count(theme)) continue;
    SCOPED_TRACE(theme);
    const audio_files::Clip clip = audio_files::ReadOgg(kThemeContent / "audio" / (theme + ".ogg"));
    ASSERT_EQ(clip.problem, "");
    EXPECT_EQ(clip.rate, 44100);
    EXPECT_EQ(clip.channels, 2);
    EXPECT_GE(clip.seconds(), 40.0);
    EXPECT_LE(clip.seconds(), 90.0);
    // The loop runs to the end of the file, so nothing after it is wasted
    // and the player's jump back lands where the renderer joined it.
    ASSERT_GE(clip.loopStart, 0);
    EXPECT_GE(clip.loopLength, 44100LL * 30);
    EXPECT_EQ(static_cast<std::size_t>(clip.loopStart + clip.loopLength), clip.frames());

    const auto first = static_cast<std::size_t>(clip.loopStart);
    const std::size_t end = clip.frames();
    EXPECT_LE(SilentFramesAtTheJoin(clip, first, end), static_cast<std::size_t>(0.05 * 44100));
    for (int c = 0; c < clip.channels; ++c) {
      EXPECT_LT(std::fabs(clip.At(end - 1, c) - clip.At(first, c)), 0.05f) << "channel " << c;
    }
  }
}

TEST(ThemeFiles, StingersStayShort) {
  for (const std::string& stinger : kThemeStingers) {
    const audio_files::Clip clip = audio_files::ReadClip(kThemeContent / "audio", stinger);
    ASSERT_EQ(clip.problem, "") << stinger;
    EXPECT_LT(clip.seconds(), 8.0) << stinger;
  }
}

}  // namespace
