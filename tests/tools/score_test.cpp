// The text scores behind the themes: what a score line means, the errors a
// mistyped one gets (always naming the file and the line), and the renderer's
// promise that a loop joins itself without a seam.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "tools/synth/dsp.h"
#include "tools/synth/score.h"
#include "tools/synth/score_renderer.h"
#include "tools/synth/theme_scores.h"

namespace {

const std::string kScoreHead =
    "tempo 120\n"
    "voice lead soft_lead\n"
    "voice drums kit\n";

TEST(ScoreParser, ReadsSectionsHoldsChordsPatternsAndTheLoopPoint) {
  const synth::Score score = synth::ParseScore(kScoreHead +
                                                   "pattern two C4 -\n"
                                                   "section intro\n"
                                                   "lead: C4+E4+G4 - - .\n"
                                                   "section A\n"
                                                   "lead: @two*2 | D5! -\n"
                                                   "lead: - Bb3?\n"
                                                   "drums: kh . s . . . o c\n"
                                                   "order intro loop A\n",
                                               "t.score");
  ASSERT_EQ(score.sections.size(), 2u);
  EXPECT_EQ(score.loopIndex, 1u);
  const synth::Section& intro = score.sections[0];
  EXPECT_EQ(intro.steps, 4);
  ASSERT_EQ(intro.voices.at("lead").size(), 1u);
  EXPECT_EQ(intro.voices.at("lead")[0].notes, (std::vector<int>{60, 64, 67}));
  EXPECT_EQ(intro.voices.at("lead")[0].stepCount, 3);

  const synth::Section& a = score.sections[1];
  EXPECT_EQ(a.steps, 8);
  const std::vector<synth::ScoreEvent>& lead = a.voices.at("lead");
  ASSERT_EQ(lead.size(), 4u);
  EXPECT_EQ(lead[1].firstStep, 2);
  // A hold on the next line still lengthens the note before it.
  EXPECT_EQ(lead[2].notes, std::vector<int>{74});
  EXPECT_EQ(lead[2].stepCount, 3);
  EXPECT_GT(lead[2].velocity, 1.0);
  EXPECT_EQ(lead[3].notes, std::vector<int>{58});
  EXPECT_LT(lead[3].velocity, 1.0);
  const std::vector<synth::ScoreEvent>& drums = a.voices.at("drums");
  ASSERT_EQ(drums.size(), 4u);
  EXPECT_EQ(drums[0].hits, "kh");
  EXPECT_EQ(drums[3].firstStep, 7);
}

TEST(ScoreParser, AMistakeNamesTheFileAndTheLine) {
  struct Case {
    std::string body;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"section A\nlead: C4 H4 . .\norder A\n", "t.score:5: bad note 'H4'"},
      {"section A\nlead: C4 E#x . .\norder A\n", "t.score:5: bad note 'E#x'"},
      {"section A  # the only one\nlead: C4 F#4 . . # a riff\norder A\nlead: C4\n", "t.score:7: steps outside a section"},
      {"section A\nlead: C4+ . . .\norder A\n", "t.score:5: bad note ''"},
      {"section A\ndrums: k x . .\norder A\n", "t.score:5: bad drum step 'x'"},
      {"section A\nlead: - C4\norder A\n", "t.score:5: '-' holds nothing"},
      {"section A\nlead: C4 . . .\ndrums: k .\norder A\n", "t.score:6: voice 'drums' has 2 steps"},
      {"section A\nbass: C2\norder A\n", "t.score:5: unknown voice 'bass'"},
      {"lead: C4\n", "t.score:4: steps outside a section"},
      {"voice pad choir\n", "t.score:4: unknown timbre 'choir'"},
      {"section A\nlead: @riff\norder A\n", "t.score:5: unknown pattern 'riff'"},
      {"tempo fast\n", "t.score:4: 'fast' is not a number"},
      {"section A\nlead: C4\norder A B\n", "t.score:6: the order names the unknown section 'B'"},
      {"section A\nlead: C4\norder A loop\n", "t.score:6: the loop holds no section"},
      {"section A\nlead: C4\n", "no 'order' line"},
  };
  for (const Case& c : cases) {
    try {
      synth::ParseScore(kScoreHead + c.body, "t.score");
      ADD_FAILURE() << "accepted: " << c.body;
    } catch (const synth::ScoreError& e) {
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what() << "\nwanted: " << c.expected;
    }
  }
}

TEST(ScoreParser, EveryShippedScoreParses) {
  const std::vector<std::string> names = synth::ScoreNames(CAT_SYNTH_SCORES);
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    EXPECT_NO_THROW(synth::LoadScore(std::string(CAT_SYNTH_SCORES) + "/" + name + ".score")) << name;
  }
}

TEST(ScoreParser, NoteNamesGiveTheirEqualTemperedPitch) {
  const std::vector<std::pair<std::string, double>> notes = {
      {"A4", 440.0}, {"C5", 523.25}, {"Bb3", 233.08}, {"F#4", 369.99}, {"E2", 82.41}, {"C#7", 2217.46}};
  for (const auto& [name, hz] : notes) {
    const int midi = synth::NoteNumber(name);
    ASSERT_GE(midi, 0) << name;
    EXPECT_NEAR(synth::MidiToHz(midi), hz, 0.01) << name;
  }
  for (const char* bad : {"H4", "C", "c4", "C44", "Cb", "C#", ""}) EXPECT_EQ(synth::NoteNumber(bad), -1) << bad;
}

// Energy of the left channel over [from, to) seconds.
double EnergyBetween(const synth::Stereo& mix, double from, double to) {
  double sum = 0.0;
  const auto first = static_cast<std::size_t>(synth::SecondsToSamples(from));
  const auto last = std::min(mix.size(), static_cast<std::size_t>(synth::SecondsToSamples(to)));
  for (std::size_t i = first; i < last; ++i) sum += static_cast<double>(mix.left[i]) * mix.left[i];
  return sum;
}

synth::Score JingleOf(const std::string& steps) {
  // One step a second: tempo 60, one step per beat; no "loop", so it plays once.
  return synth::ParseScore("tempo 60\nsteps 1\nvoice lead organ rev 0 release 0.05\nsection A\nlead: " + steps +
                               "\norder A\n",
                           "jingle.score");
}

TEST(ScoreRenderer, HoldsExtendANoteAndRestsSilenceIt) {
  const synth::RenderedTheme held = synth::RenderScore(JingleOf("C4 - - . E4"), 0.1f);
  const synth::RenderedTheme shortNote = synth::RenderScore(JingleOf("C4 . . . E4"), 0.1f);
  EXPECT_GT(EnergyBetween(held.mix, 2.2, 2.9), 10.0);
  EXPECT_LT(EnergyBetween(shortNote.mix, 2.2, 2.9), 1e-6);
}

TEST(ScoreRenderer, AJinglePlaysOnceRingsOutAndEndsOnSilence) {
  const synth::Score score = JingleOf(". . . C4");
  EXPECT_FALSE(score.loops);
  const synth::RenderedTheme once = synth::RenderScore(score, 0.1f);
  EXPECT_EQ(once.loopLength, 0u);
  // Its start stays silent (nothing wraps round) and the last note's release
  // makes it longer than its steps.
  EXPECT_LT(EnergyBetween(once.mix, 0.0, 0.5), 1e-6);
  EXPECT_GT(once.mix.size(), static_cast<std::size_t>(4 * synth::kSampleRate));
  EXPECT_LT(once.mix.size(), static_cast<std::size_t>(5 * synth::kSampleRate));
  EXPECT_EQ(once.mix.left.back(), 0.0f);
  EXPECT_EQ(once.mix.right.back(), 0.0f);
}

// The largest step between neighbouring samples of one channel.
float LargestStep(const synth::Samples& channel, std::size_t from, std::size_t to) {
  float largest = 0.0f;
  for (std::size_t i = from + 1; i < to; ++i) largest = std::max(largest, std::fabs(channel[i] - channel[i - 1]));
  return largest;
}

// A note on the last step of the loop and a long echo: both must carry over
// the loop point into the start, and the first entry from the intro must be
// as smooth as every later repeat.
TEST(ScoreRenderer, TheLoopRingsOverItsPointAndJoinsWithoutAStep) {
  const synth::Score score = synth::ParseScore(
      "tempo 120\necho 0.5 0.5\n"
      "voice lead soft_lead vol 0.8 echo 0.6 rev 0.4\n"
      "voice bass bass vol 0.6\n"
      "section intro\nlead: E4 - - - - - - -\nbass: C2 - - - - - - -\n"
      "section A\nlead: . . . . . . G4 -\nbass: . . . . . . G2 -\n"
      "order intro loop A\n",
      "ring.score");
  const synth::RenderedTheme theme = synth::RenderScore(score, 0.1f);
  const auto second = static_cast<std::size_t>(synth::kSampleRate);  // eight sixteenths at 120 bpm
  const std::size_t step = second / 8;
  EXPECT_EQ(theme.loopStart, second);
  EXPECT_EQ(theme.loopLength, second);
  ASSERT_EQ(theme.mix.size(), theme.loopStart + theme.loopLength);
  const synth::Samples& left = theme.mix.left;
  // The loop's first steps hold no note of their own: what sounds there is
  // the last note's release and echo coming round.
  float carried = 0.0f;
  for (std::size_t i = theme.loopStart; i < theme.loopStart + step; ++i) carried = std::max(carried, std::fabs(left[i]));
  EXPECT_GT(carried, 0.01f);
  const std::size_t last = theme.mix.size() - 1;
  for (const synth::Samples* channel : {&theme.mix.left, &theme.mix.right}) {
    const float inside = LargestStep(*channel, theme.loopStart, theme.mix.size());
    EXPECT_LE(std::fabs((*channel)[theme.loopStart] - (*channel)[last]), inside);
    EXPECT_LE(std::fabs((*channel)[theme.loopStart] - (*channel)[theme.loopStart - 1]), inside);
  }
}

}  // namespace
