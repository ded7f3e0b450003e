/*
 * Turns a parsed score into stereo samples: each voice becomes a dry mono track that is panned
 * into the mix and also feeds one echo and one room per part. A looping score is rendered as two
 * parts, an intro that drops whatever passes its end and a ring that wraps it round, and the two
 * are joined after the intro's last moments are blended towards the ring's. A score that plays
 * once is a single part with extra space for its ring-out, trimmed at the end. Levelling comes
 * last in both paths, on the finished mix, so intro and loop share one gain.
 */
#include "score_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "instruments.h"
#include "mixer.h"

namespace synth {
namespace {

constexpr double kCrossSeconds = 0.02;
constexpr double kRingOutSeconds = 2.5;

// Needs every name in `order` to belong to a section, because the lookup is dereferenced directly.
// The end index is exclusive, so equal indexes give 0 steps.
int PartSteps(const Score& score, std::size_t firstOrder, std::size_t endOrder) {
  int steps = 0;
  for (std::size_t i = firstOrder; i < endOrder; ++i) steps += score.FindSection(score.order[i])->steps;
  return steps;
}

// Steps count from the start of the part, so a section with an odd number of steps flips which
// steps swing in the next one. At 120 bpm, 4 steps per beat and swing 0.1, step 3 falls at 0.375 +
// 0.0125 = 0.3875 s.
std::size_t StepSample(const Score& score, int step) {
  double seconds = step * score.StepSeconds();
  if (step % 2 == 1) seconds += score.swing * score.StepSeconds();
  return static_cast<std::size_t>(SecondsToSamples(seconds));
}

// Depends only on the position in the order, the step and the chord index or drum letter, so a
// repeated section gets other seeds while a new render of the same score gets the same ones.
std::uint32_t Seed(std::size_t order, int step, int extra) {
  return static_cast<std::uint32_t>(order * 7919u + static_cast<std::uint32_t>(step) * 104729u +
                                    static_cast<std::uint32_t>(extra) * 31u + 1u);
}

// Adds `mono` at `offset`, wrapping past the end or dropping it.
void AddMono(Samples& out, const Samples& mono, std::size_t offset, bool wrap) {
  for (std::size_t i = 0; i < mono.size(); ++i) {
    std::size_t at = offset + i;
    if (at >= out.size()) {
      if (!wrap) break;
      // The modulo, unlike a single subtraction, also handles a note longer than the whole ring.
      at %= out.size();
    }
    out[at] += mono[i];
  }
}

// One voice's dry track over a run of sections.
Samples VoiceTrack(const Score& score, const ScoreVoice& voice, std::size_t firstOrder, std::size_t endOrder,
                   std::size_t length, bool wrap) {
  Samples track(length, 0.0f);
  int sectionStep = 0;
  for (std::size_t o = firstOrder; o < endOrder; ++o) {
    const Section& section = *score.FindSection(score.order[o]);
    const auto found = section.voices.find(voice.name);
    if (found != section.voices.end()) {
      for (const ScoreEvent& event : found->second) {
        const std::size_t at = StepSample(score, sectionStep + event.firstStep);
        if (voice.drums()) {
          for (char hit : event.hits) {
            AddMono(track, RenderDrum(hit, event.velocity, Seed(o, event.firstStep, hit)), at, wrap);
          }
          continue;
        }
        for (std::size_t n = 0; n < event.notes.size(); ++n) {
          const NoteRequest request{voice.timbre, MidiToHz(event.notes[n]),
                                    event.stepCount * score.StepSeconds(), event.velocity, voice.attack,
                                    voice.release, Seed(o, event.firstStep, static_cast<int>(n))};
          Samples note = RenderNote(request);
          // Velocity is already part of the request; for notes it also scales the samples, while
          // drums leave it to RenderDrum.
          const auto gain = static_cast<float>(event.velocity);
          for (float& s : note) s *= gain;
          AddMono(track, note, at, wrap);
        }
      }
    }
    // Advances even when the voice is absent from this section, which keeps its later sections in
    // time.
    sectionStep += section.steps;
  }
  return track;
}

void AddStereo(Stereo& out, const Stereo& in) {
  for (std::size_t i = 0; i < out.size() && i < in.size(); ++i) {
    out.left[i] += in.left[i];
    out.right[i] += in.right[i];
  }
}

// Mixes the voices of a run of sections, with the echo and the room. A ring
// is run through the effects twice and the second pass kept; `tail` adds
// room after the last step for a part that rings out.
Stereo RenderPart(const Score& score, std::size_t firstOrder, std::size_t endOrder, bool ring,
                  std::size_t tail = 0) {
  const std::size_t length = PartSamples(score, firstOrder, endOrder) + tail;
  Stereo mix{Samples(length), Samples(length)};
  // Has to come before the tracks are rendered, since wrapping divides by the track length.
  if (length == 0) return mix;
  Samples echoSend(length), roomSend(length);
  for (const ScoreVoice& voice : score.voices) {
    const Samples track = VoiceTrack(score, voice, firstOrder, endOrder, length, ring);
    AddPanned(mix, track, 0, voice.pan, voice.volume, false);
    for (std::size_t i = 0; i < length; ++i) {
      echoSend[i] += static_cast<float>(voice.volume * voice.echo) * track[i];
      roomSend[i] += static_cast<float>(voice.volume * voice.reverb) * track[i];
    }
  }
  Echo echo(score.echoBeats * 60.0 / score.bpm, score.echoFeedback);
  Room room(score.room);
  Stereo echoWet = echo.Run(echoSend);
  Stereo roomWet = room.Run(roomSend);
  // The sends are unchanged, so only the Echo and Room objects carry sound over from the first
  // pass; new objects here would just repeat it.
  if (ring) {
    echoWet = echo.Run(echoSend);
    roomWet = room.Run(roomSend);
  }
  AddStereo(mix, echoWet);
  AddStereo(mix, roomWet);
  return mix;
}

// The intro's end fades into what the loop holds just before its start.
void CrossIntoLoop(Stereo& intro, const Stereo& loop) {
  // An empty intro gives a span of 0 and is left alone.
  const std::size_t span = std::min({static_cast<std::size_t>(SecondsToSamples(kCrossSeconds)), intro.size(),
                                     loop.size()});
  for (std::size_t k = 0; k < span; ++k) {
    // The weight stays strictly between 0 and 1: a span of 3 gives 0.25, 0.5 and 0.75.
    const float into = static_cast<float>(k + 1) / static_cast<float>(span + 1);
    const std::size_t i = intro.size() - span + k;
    const std::size_t j = loop.size() - span + k;
    intro.left[i] = intro.left[i] * (1.0f - into) + loop.left[j] * into;
    intro.right[i] = intro.right[i] * (1.0f - into) + loop.right[j] * into;
  }
}

}  // namespace

std::size_t PartSamples(const Score& score, std::size_t firstOrder, std::size_t endOrder) {
  return static_cast<std::size_t>(SecondsToSamples(PartSteps(score, firstOrder, endOrder) * score.StepSeconds()));
}

namespace {

// A jingle: everything once, then its ring-out up to where it falls silent.
Stereo RenderOnce(const Score& score) {
  Stereo once = RenderPart(score, 0, score.order.size(), false,
                           static_cast<std::size_t>(SecondsToSamples(kRingOutSeconds)));
  // Silence means below a thousandth of the peak. The floor keeps the threshold above zero, so an
  // all-zero mix is trimmed to nothing instead of failing the strict comparison.
  const float quiet = 1e-3f * std::max(Peak(once), 1e-6f);
  std::size_t end = once.size();
  while (end > 0 && std::fabs(once.left[end - 1]) < quiet && std::fabs(once.right[end - 1]) < quiet) --end;
  once.left.resize(end);
  once.right.resize(end);
  FadeEdges(once.left, 0.0, 0.05);
  FadeEdges(once.right, 0.0, 0.05);
  return once;
}

void Level(Stereo& mix, float targetRms) {
  const float rms = Rms(mix);
  if (rms > 1e-6f) Scale(mix, targetRms / rms);
  // Limiting follows the gain, because raising the level is what can push peaks past the ceiling.
  Limit(mix, 0.8f);
}

}  // namespace

RenderedTheme RenderScore(const Score& score, float targetRms) {
  if (!score.loops) {
    RenderedTheme jingle;
    jingle.mix = RenderOnce(score);
    Level(jingle.mix, targetRms);
    return jingle;
  }
  Stereo intro = RenderPart(score, 0, score.loopIndex, false);
  const Stereo loop = RenderPart(score, score.loopIndex, score.order.size(), true);
  CrossIntoLoop(intro, loop);
  RenderedTheme theme;
  // Taken before the intro is moved into the mix, after which its size can't be relied on.
  theme.loopStart = intro.size();
  theme.loopLength = loop.size();
  theme.mix = std::move(intro);
  theme.mix.left.insert(theme.mix.left.end(), loop.left.begin(), loop.left.end());
  theme.mix.right.insert(theme.mix.right.end(), loop.right.begin(), loop.right.end());
  Level(theme.mix, targetRms);
  return theme;
}

}  // namespace synth
