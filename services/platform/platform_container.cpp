/*
 * Awake either makes the run's bridge and publishes it in the static record, or finds one already
 * there and removes its own object. Instance() reads that record and checks the owner reference,
 * because the raw interface pointer alone cannot tell that its component is gone.
 */
#include "services/platform/platform_container.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/type_builder.h"
#include "engine/core/world.h"
#include "services/platform/steam_manager.h"

ENG_REGISTER_COMPONENT(PlatformContainer);

PlatformContainer::SharedBridge PlatformContainer::instance;

IPlatformManager* PlatformContainer::Instance() { return instance.owner ? instance.bridge : nullptr; }

void PlatformContainer::ResetInstance() { instance = SharedBridge(); }

void PlatformContainer::Awake() {
  // The scene name is taken before DontDestroyOnLoad, so the message below names the scene the
  // object came with.
  eng::Scene* arrivedWith = gameObject()->scene();
  const std::string sceneName = arrivedWith ? arrivedWith->name() : "?";
  eng::DontDestroyOnLoad(gameObject());
  if (eng::CountLive<PlatformContainer>() > 1 || Instance()) {
    eng::Log::Info("PlatformContainer: the store bridge's object that came with scene '" + sceneName +
                   "' is a second copy and is destroyed");
    eng::Destroy(gameObject());
    return;
  }
  IPlatformManager* bridge = FactoryCreate();
  // The cast crosses from the interface to the component side of the same object. A bridge that
  // were no eng::Component would give null here, and Instance() would then stay null.
  instance = {bridge, eng::Ref<eng::Component>(dynamic_cast<eng::Component*>(bridge))};
}

IPlatformManager* PlatformContainer::FactoryCreate() { return gameObject()->AddComponent<SteamManager>(); }
