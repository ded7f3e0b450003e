#pragma once
// AudioSource: plays one clip on its object.
//
// Scene-set fields: "clip" (a clip name, see AudioClip), "volume" (0..1),
// "loop", "playOnAwake" (play whenever the source becomes enabled and
// active, as at scene start). Sound runs in real time: the time scale (a
// paused game) never slows or stops it.
//
// Play starts the clip from its beginning, restarting it when it is already
// playing. Pause / UnPause hold and continue it; Stop ends it. A source that
// is disabled or destroyed stops. Calls without a clip do nothing.
#include <memory>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/reflect.h"

namespace eng {

class AudioSource : public Component {
  ENG_COMPONENT(AudioSource)
 public:
  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    t.field("clip", &T::clip);
    t.field("volume", &T::volume);
    t.field("loop", &T::loop);
    t.field("playOnAwake", &T::playOnAwake);
    t.method("Play", &T::Play);
    t.method("Pause", &T::Pause);
    t.method("UnPause", &T::UnPause);
    t.method("Stop", &T::Stop);
  }

  std::shared_ptr<AudioClip> clip;
  // Read when playing starts; setVolume also changes a sound in progress.
  float volume = 1;
  bool loop = false;
  bool playOnAwake = true;

  void Play();
  void Pause();
  void UnPause();
  void Stop();
  bool isPlaying() const;
  bool isPaused() const;
  void setVolume(float v);
  // The backend voice of the current sound (0 when none), for tests.
  VoiceId voice() const { return voice_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  VoiceId voice_ = 0;
};

}  // namespace eng
