#include "engine/audio/sdl_audio_backend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

namespace eng {
namespace {

constexpr int kChannels = 32;

int MixerVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("audio: no audio subsystem (") + SDL_GetError() + "); sound is off");
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::Warning(std::string("audio: no audio device (") + Mix_GetError() + "); sound is off");
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
  backend->channels_.resize(Mix_AllocateChannels(kChannels));
  return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
  Mix_HaltChannel(-1);
  channels_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioBackend::LoadSample(AudioClip& clip) {
  if (clip.backendSample) return true;
  if (clip.path().empty()) return false;
  Mix_Chunk* chunk = Mix_LoadWAV(clip.path().c_str());
  if (!chunk) {
    Log::Warning("audio: cannot decode '" + clip.path() + "': " + Mix_GetError());
    return false;
  }
  clip.backendSample = std::shared_ptr<void>(chunk, [](void* c) { Mix_FreeChunk(static_cast<Mix_Chunk*>(c)); });
  return true;
}

VoiceId SdlAudioBackend::Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) {
  if (!clip || !LoadSample(*clip)) return 0;
  auto* chunk = static_cast<Mix_Chunk*>(clip->backendSample.get());
  int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0 || channel >= static_cast<int>(channels_.size())) {
    Log::Warning("audio: no free channel for '" + clip->name() + "'");
    if (channel >= 0) Mix_HaltChannel(channel);
    return 0;
  }
  VoiceId voice = nextVoice_++;
  channels_[channel] = {voice, clip, volume};
  Mix_Volume(channel, MixerVolume(volume * master_));
  return voice;
}

int SdlAudioBackend::ChannelOf(VoiceId voice) const {
  if (voice == 0) return -1;
  for (size_t c = 0; c < channels_.size(); ++c)
    if (channels_[c].voice == voice) return static_cast<int>(c);
  return -1;
}

void SdlAudioBackend::Pause(VoiceId voice) {
  if (int c = ChannelOf(voice); c >= 0) Mix_Pause(c);
}

void SdlAudioBackend::Resume(VoiceId voice) {
  if (int c = ChannelOf(voice); c >= 0) Mix_Resume(c);
}

void SdlAudioBackend::Stop(VoiceId voice) {
  int c = ChannelOf(voice);
  if (c < 0) return;
  Mix_HaltChannel(c);
  channels_[c] = {};
}

void SdlAudioBackend::SetVolume(VoiceId voice, float volume) {
  int c = ChannelOf(voice);
  if (c < 0) return;
  channels_[c].volume = volume;
  Mix_Volume(c, MixerVolume(volume * master_));
}

bool SdlAudioBackend::IsPlaying(VoiceId voice) {
  int c = ChannelOf(voice);
  return c >= 0 && Mix_Playing(c) && !Mix_Paused(c);
}

bool SdlAudioBackend::IsPaused(VoiceId voice) {
  int c = ChannelOf(voice);
  return c >= 0 && Mix_Playing(c) && Mix_Paused(c);
}

void SdlAudioBackend::SetMasterVolume(float volume) {
  master_ = std::clamp(volume, 0.0f, 1.0f);
  for (size_t c = 0; c < channels_.size(); ++c)
    if (channels_[c].voice) Mix_Volume(static_cast<int>(c), MixerVolume(channels_[c].volume * master_));
}

void SdlAudioBackend::StopAll() {
  Mix_HaltChannel(-1);
  std::fill(channels_.begin(), channels_.end(), Channel{});
}

}  // namespace eng
