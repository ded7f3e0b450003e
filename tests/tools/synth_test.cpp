// The synthesiser behind content/audio: pitches, loop wrapping, the WAV
// format and the promise that a re-run reproduces the committed clips.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "support/file_text.h"
#include "tools/synth/clip_catalog.h"
#include "tools/synth/dsp.h"
#include "tools/synth/theme_scores.h"
#include "tools/synth/tone.h"
#include "tools/synth/wav_file.h"

namespace {

using synth::kSampleRate;
using synth::Samples;

// Wrapping folds a tone round the length the buffer already has, so an empty buffer gives it
// nowhere to land and must stay empty. Without the wrap flag the buffer grows to the tone's end
// instead: 0.5 s of start plus 0.1 s of tone makes 0.6 s of samples.
TEST(SynthTone, WrappedToneIntoAnEmptyBufferAddsNothing) {
  Samples empty;
  synth::AddTone(empty, {.durationSeconds = 0.1}, true);
  EXPECT_TRUE(empty.empty());
  Samples grown;
  synth::AddTone(grown, {.startSeconds = 0.5, .durationSeconds = 0.1});
  EXPECT_EQ(grown.size(), static_cast<std::size_t>(0.6 * kSampleRate));
}

// Sources a and b are drawn in lockstep, so a single differing draw fails. The zero seed gets its
// own check because a generator can stick at zero.
TEST(SynthNoise, SameSeedSameNoiseAndZeroSeedStillMoves) {
  synth::NoiseSource a(7), b(7), zero(0);
  std::set<float> zeroValues;
  for (int i = 0; i < 100; ++i) {
    const float value = a.Next();
    EXPECT_EQ(value, b.Next());
    EXPECT_GE(value, -1.0f);
    EXPECT_LE(value, 1.0f);
    zeroValues.insert(zero.Next());
  }
  // A stuck source would leave one distinct value in the set; 100 draws must give more than 50.
  EXPECT_GT(zeroValues.size(), 50u);
}

// A file that cannot be opened gives an empty vector, so callers assert the size before they index
// into the bytes.
std::vector<unsigned char> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(SynthWavFile, WritesPcmMono16BitWithClampedSamples) {
  const test_files::ScratchFolder folder("cat_synth");
  const std::filesystem::path path = std::filesystem::path(folder.path()) / "clip.wav";
  // The inputs past full scale and the NaN test the conversion: 2 and -3 must clamp to the limits
  // and NaN must become 0.
  const Samples samples = {0.0f, 1.0f, -1.0f, 2.0f, -3.0f, std::numeric_limits<float>::quiet_NaN(),
                           0.5f};
  std::string error;
  ASSERT_TRUE(synth::WriteWavFile(path, samples, kSampleRate, error)) << error;
  const std::vector<unsigned char> bytes = ReadBytes(path);
  // The bytes are in memory by now, so removing the file before the checks leaves nothing behind
  // when an ASSERT returns early.
  std::filesystem::remove(path);
  ASSERT_EQ(bytes.size(), 44 + 2 * samples.size());
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
  EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ");
  // WAV fields are little-endian, so the low byte comes first whatever the host's byte order.
  auto u16 = [&](std::size_t at) { return bytes[at] | (bytes[at + 1] << 8); };
  auto u32 = [&](std::size_t at) { return static_cast<std::uint32_t>(u16(at) | (u16(at + 2) << 16)); };
  // The RIFF size leaves out its own 8-byte preamble: 7 samples make a file of 58 bytes and a
  // field of 50.
  EXPECT_EQ(u32(4), bytes.size() - 8);
  EXPECT_EQ(u16(20), 1);   // PCM
  EXPECT_EQ(u16(22), 1);   // mono
  EXPECT_EQ(u32(24), static_cast<std::uint32_t>(kSampleRate));
  EXPECT_EQ(u16(34), 16);  // bits
  EXPECT_EQ(u32(40), 2 * samples.size());
  // Full scale is 32767 on both sides, so -1 gives -32767 and not -32768. 0.5 gives 16383.5, which
  // rounds to 16384.
  const std::vector<std::int16_t> expected = {0, 32767, -32767, 32767, -32767, 0, 16384};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    // The cast restores the sign: -32767 is read back as 32769 before it.
    EXPECT_EQ(static_cast<std::int16_t>(u16(44 + 2 * i)), expected[i]) << "sample " << i;
  }
}

TEST(SynthWavFile, WritesStereoInterleavedLeftThenRight) {
  const test_files::ScratchFolder folder("cat_synth_stereo");
  const std::filesystem::path path = std::filesystem::path(folder.path()) / "jingle.wav";
  const synth::Stereo mix{{0.5f, -1.0f}, {0.25f, 1.0f}};
  std::string error;
  ASSERT_TRUE(synth::WriteWavFile(path, mix, kSampleRate, error)) << error;
  const std::vector<unsigned char> bytes = ReadBytes(path);
  std::filesystem::remove(path);
  ASSERT_EQ(bytes.size(), 44u + 8u);
  auto u16 = [&](std::size_t at) { return bytes[at] | (bytes[at + 1] << 8); };
  EXPECT_EQ(u16(22), 2);  // channels
  EXPECT_EQ(u16(32), 4);  // bytes per frame
  // Frame by frame: left 0.5, right 0.25, then left -1, right 1. 0.25 scales to 8191.75 and rounds
  // to 8192.
  const std::vector<std::int16_t> expected = {16384, 8192, -32767, 32767};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(static_cast<std::int16_t>(u16(44 + 2 * i)), expected[i]) << "sample " << i;
  }
  // Channels of unequal length cannot be interleaved, so the writer must refuse them.
  EXPECT_FALSE(synth::WriteWavFile(path, synth::Stereo{{0.0f}, {}}, kSampleRate, error));
}

// On Linux, /proc takes no new folders even from root, so the write fails whoever runs the test.
TEST(SynthWavFile, ReportsAFolderThatCannotBeWritten) {
  std::string error;
  EXPECT_FALSE(synth::WriteWavFile("/proc/cat_synth_cannot_write/clip.wav", {0.0f}, kSampleRate, error));
  EXPECT_FALSE(error.empty());
}

TEST(SynthCatalog, EveryRecipeRendersCleanlyAndReproducibly) {
  std::set<std::string> names;
  for (const synth::ClipRecipe& clip : synth::AllClips()) {
    EXPECT_TRUE(names.insert(clip.name).second) << clip.name << " is listed twice";
    std::vector<std::string> warnings;
    const Samples first = synth::RenderClip(clip, warnings);
    const Samples second = synth::RenderClip(clip, warnings);
    // The message is built only when the check fails, so front() is never called on an empty list.
    EXPECT_TRUE(warnings.empty()) << clip.name << ": " << warnings.front();
    ASSERT_FALSE(first.empty()) << clip.name;
    EXPECT_EQ(first, second) << clip.name << " is not deterministic";
    float peak = 0.0f;
    for (float s : first) peak = std::max(peak, std::fabs(s));
    // The loudest sample, of either sign, must land on the recipe's own peak level.
    EXPECT_NEAR(peak, clip.peak, 1e-4) << clip.name;
    if (!clip.loops) {
      // One-shot clips start and end on silence.
      EXPECT_EQ(first.front(), 0.0f) << clip.name;
      EXPECT_EQ(first.back(), 0.0f) << clip.name;
    }
  }
}

TEST(SynthCatalog, HasARecipeForEveryClipOfTheSoundTable) {
  std::ifstream in(std::filesystem::path(CAT_CONTENT_DIR) / "sounds" / "sounds.json");
  // With exceptions off, a missing or malformed table parses to a discarded value, which the next
  // check rejects.
  const nlohmann::json table = nlohmann::json::parse(in, nullptr, false);
  ASSERT_TRUE(table.is_object());
  std::set<std::string> recipes;
  for (const synth::ClipRecipe& clip : synth::AllClips()) recipes.insert(clip.name);
  // Scores join the same set as the recipes, so a failed insert means two sources claim one clip
  // name.
  for (const std::string& score : synth::ScoreNames(CAT_SYNTH_SCORES)) {
    EXPECT_TRUE(recipes.insert(score).second) << score << " has both a recipe and a score";
  }
  for (const char* list : {"themeList", "audioList"}) {
    ASSERT_TRUE(table.contains(list) && table[list].is_array());
    for (const auto& entry : table[list]) {
      const std::string clip = entry.value("clip", "");
      EXPECT_TRUE(recipes.count(clip)) << clip << " would vanish on the next regeneration";
    }
  }
}

}  // namespace
