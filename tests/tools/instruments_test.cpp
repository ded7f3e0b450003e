// The renderer's timbres and mix stage: notes sound at their pitch and stay
// bounded, panning places a sound, the limiter never lets a sample reach
// full scale yet leaves quiet ones untouched.

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <string>
#include <vector>

#include "tools/synth/dsp.h"
#include "tools/synth/instruments.h"
#include "tools/synth/mixer.h"
#include "tools/synth/score.h"

namespace {

// The pitch of a held note: the shortest lag at which the note's middle
// matches itself nearly as well as at its best lag (autocorrelation), so
// overtones and a noisy attack do not fool it.
double TimbreHz(const synth::Samples& samples) {
  const std::size_t from = samples.size() / 4;
  const std::size_t span = samples.size() / 2;
  const int shortest = synth::kSampleRate / 2000, longest = synth::kSampleRate / 50;
  std::vector<double> match(static_cast<std::size_t>(longest + 1), 0.0);
  double best = 0.0;
  for (int lag = shortest; lag <= longest; ++lag) {
    double sum = 0.0;
    for (std::size_t i = from; i < from + span - static_cast<std::size_t>(longest); ++i) {
      sum += static_cast<double>(samples[i]) * samples[i + static_cast<std::size_t>(lag)];
    }
    match[static_cast<std::size_t>(lag)] = sum;
    best = std::max(best, sum);
  }
  for (int lag = shortest + 1; lag < longest; ++lag) {
    const double here = match[static_cast<std::size_t>(lag)];
    if (here > 0.9 * best && here >= match[static_cast<std::size_t>(lag - 1)] &&
        here >= match[static_cast<std::size_t>(lag + 1)]) {
      return static_cast<double>(synth::kSampleRate) / lag;
    }
  }
  return 0.0;
}

TEST(SynthTimbres, EveryTimbreSoundsBoundedAndTheClearOnesAtTheirPitch) {
  for (const std::string& timbre : synth::TimbreNames()) {
    if (timbre == "kit") continue;
    SCOPED_TRACE(timbre);
    const synth::Samples note = synth::RenderNote({.timbre = timbre, .hz = 440.0, .seconds = 0.5});
    ASSERT_GE(note.size(), static_cast<std::size_t>(synth::kSampleRate / 2));
    float peak = 0.0f;
    for (float s : note) {
      ASSERT_TRUE(std::isfinite(s));
      peak = std::max(peak, std::fabs(s));
    }
    EXPECT_GT(peak, 0.05f);
    EXPECT_LT(peak, 1.5f);
    // The release ends in silence, so a note never stops with a click.
    EXPECT_LT(std::fabs(note.back()), 1e-3f);
  }
  // The tuned timbres play the note asked for (lags are whole samples: 2 %).
  for (const char* timbre : {"soft_lead", "pluck", "organ", "pulse", "bass", "pad"}) {
    for (double hz : {110.0, 440.0, 880.0}) {
      const synth::Samples note = synth::RenderNote({.timbre = timbre, .hz = hz, .seconds = 0.6});
      const synth::Samples held(note.begin(), note.begin() + synth::SecondsToSamples(0.5));
      EXPECT_NEAR(TimbreHz(held), hz, hz * 0.02 + 2.0) << timbre << " at " << hz;
    }
  }
}

TEST(SynthTimbres, EveryDrumOfTheKitSoundsAndOtherLettersAreSilent) {
  for (char hit : std::string("kshoctr")) {
    const synth::Samples drum = synth::RenderDrum(hit, 1.0, 3);
    ASSERT_FALSE(drum.empty()) << hit;
    float peak = 0.0f;
    for (float s : drum) peak = std::max(peak, std::fabs(s));
    EXPECT_GT(peak, 0.05f) << hit;
    EXPECT_LT(std::fabs(drum.back()), 1e-3f) << hit;
  }
  EXPECT_TRUE(synth::RenderDrum('x', 1.0, 3).empty());
}

TEST(SynthMixer, PanPlacesASoundAndWrapCarriesItOverTheEnd) {
  synth::Stereo mix{synth::Samples(4), synth::Samples(4)};
  synth::AddPanned(mix, {1.0f, 1.0f}, 3, -1.0, 1.0, true);
  EXPECT_NEAR(mix.left[3], 1.0f, 1e-6);
  EXPECT_NEAR(mix.left[0], 1.0f, 1e-6);  // wrapped
  EXPECT_NEAR(mix.right[3], 0.0f, 1e-6);
  synth::Stereo centre{synth::Samples(2), synth::Samples(2)};
  synth::AddPanned(centre, {1.0f, 1.0f, 1.0f}, 0, 0.0, 1.0, false);
  // Constant power: a centred sound keeps its energy across the two sides.
  EXPECT_NEAR(centre.left[0] * centre.left[0] + centre.right[0] * centre.right[0], 1.0f, 1e-5);
  EXPECT_EQ(centre.size(), 2u);
}

TEST(SynthMixer, LimiterLeavesQuietSamplesAndKeepsLoudOnesBelowFullScale) {
  synth::Stereo mix{{0.1f, -0.5f, 0.79f, 0.9f, 3.0f, -40.0f}, {0.0f, 0.2f, -0.6f, -1.2f, 1.0f, 0.85f}};
  const synth::Stereo before = mix;
  synth::Limit(mix, 0.8f);
  for (std::size_t i = 0; i < mix.size(); ++i) {
    for (auto [in, out] : {std::pair{before.left[i], mix.left[i]}, std::pair{before.right[i], mix.right[i]}}) {
      if (std::fabs(in) <= 0.8f) {
        EXPECT_EQ(out, in);
      }
      EXPECT_LT(std::fabs(out), 1.0f);
      EXPECT_EQ(std::signbit(out), std::signbit(in));
      EXPECT_LE(std::fabs(out), std::fabs(in));
    }
  }
  // Louder in gives louder out: the bend keeps the order of levels.
  EXPECT_LT(mix.left[3], mix.left[4]);
}

TEST(SynthMixer, EchoRepeatsTheSendAfterItsDelayOnAlternateSides) {
  const std::size_t delay = static_cast<std::size_t>(synth::SecondsToSamples(0.01));
  synth::Echo echo(0.01, 0.5);
  synth::Samples send(delay * 3, 0.0f);
  send[0] = 1.0f;
  const synth::Stereo wet = echo.Run(send);
  EXPECT_EQ(wet.left[0], 0.0f);
  EXPECT_NEAR(wet.left[delay], 1.0f, 1e-6);
  EXPECT_NEAR(wet.right[2 * delay], 0.45f, 1e-6);
  EXPECT_NEAR(wet.left[2 * delay], 0.0f, 1e-6);
}

}  // namespace
