#pragma once
// The SDL_mixer backend: each voice of a decoded clip is a mixer channel;
// the voices of streamed clips take turns on SDL_mixer's one music stream
// (Mix_LoadMUS opens the file, nothing is decoded ahead), as MusicStream
// rules. A streamed voice that gives up the stream remembers its place and
// continues there when the stream comes back to it. Opens the audio
// subsystem and device itself (video belongs to the renderer).
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/music_stream.h"

struct _Mix_Music;

namespace eng {

class SdlAudioBackend : public AudioBackend {
 public:
  // Null (with a warning saying why) when no audio device opens.
  static std::unique_ptr<SdlAudioBackend> Open();
  ~SdlAudioBackend() override;

  std::string name() const override { return "sdl_mixer"; }
  VoiceId Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  void Stop(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  bool IsPlaying(VoiceId voice) override;
  bool IsPaused(VoiceId voice) override;
  void SetMasterVolume(float volume) override;
  void StopAll() override;
  void Update() override;

  // Where in its file a streamed voice is (or waits), in seconds; -1 for
  // other voices or when the decoder cannot tell.
  double StreamPositionSeconds(VoiceId voice) const;

 private:
  SdlAudioBackend() = default;
  // The channel now playing voice, or -1 when it was stopped or its channel
  // has been given to another voice.
  int ChannelOf(VoiceId voice) const;
  bool LoadSample(AudioClip& clip);
  VoiceId PlayStreamed(const std::shared_ptr<AudioClip>& clip, float volume, bool loop);
  // Hands the music stream to the voice MusicStream says should sound.
  void SyncStream();
  // Puts voice's music on the stream at its remembered place.
  void Seat(VoiceId voice);
  // Takes the seated voice off the stream, remembering its place.
  void Unseat();
  // Drops a stopped or finished streamed voice.
  void Forget(VoiceId voice);
  // A seated one-shot that has run out leaves the stream.
  void SettleStream();

  struct Channel {
    VoiceId voice = 0;
    std::shared_ptr<AudioClip> clip;  // keeps the sample alive while it plays
    float volume = 1;
  };
  struct Streamed {
    std::shared_ptr<AudioClip> clip;
    std::shared_ptr<_Mix_Music> music;  // this voice's own decoder and place
    float volume = 1;
    bool loop = false;
    double positionSeconds = 0;  // where it continues when seated again
  };
  std::vector<Channel> channels_;
  std::map<VoiceId, Streamed> streamed_;
  MusicStream stream_;
  VoiceId seated_ = 0;  // the streamed voice whose music is in the mixer
  VoiceId nextVoice_ = 1;
  float master_ = 1;
};

}  // namespace eng
