#pragma once
// SoundPlay: a scene component through which animation clips (from their
// events) and the bomb timer play effects by position in a list of sound ids.
// It plays through the ModelAudio of "global_manager".
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "services/audio/model_audio.h"

class SoundPlay : public eng::Component {
  ENG_COMPONENT(SoundPlay)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("soundId", &T::soundId);
    t.method("Play", &T::Play);
  }

  // modelAudio = the ModelAudio of "global_manager" (a warning when there is none).
  void Start() override;

  // Plays soundId[index] through ModelAudio.SoundPlay when 0 <= index <
  // soundId's length; any other index does nothing. Before the start step
  // (a call from another component's start) the audio player is looked up
  // on the spot.
  void Play(int index);

  std::vector<std::string> soundId;  // scene-set
  eng::Ref<ModelAudio> modelAudio;
};
