/*
 * Turns a position in the id list into a sound id and passes it to the audio player found on the
 * services object.
 */
#include "services/audio/sound_play.h"

#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "engine/core/world.h"
#include "services/common/object_names.h"

ENG_REGISTER_COMPONENT(SoundPlay);

namespace {

ModelAudio* FindModelAudio() {
  eng::GameObject* services = eng::Find(ObjectNames::kServices);
  return services ? services->GetComponent<ModelAudio>() : nullptr;
}

}  // namespace

void SoundPlay::Start() {
  modelAudio = FindModelAudio();
  if (!modelAudio)
    eng::Log::Warning("SoundPlay on \"" + gameObject()->name() + "\": no ModelAudio on \"global_manager\"; silent");
}

void SoundPlay::Play(int index) {
  if (index < 0 || index >= static_cast<int>(soundId.size())) return;
  // Only a call made before the start step searches here; once started without a player, the
  // component stays silent and does not search again.
  if (!modelAudio && !hasStarted()) modelAudio = FindModelAudio();
  if (modelAudio) modelAudio->SoundPlay(soundId[index]);
}
