#pragma once
// PlatformContainer: makes the run's one store bridge and keeps it reachable
// through the static Instance().
//
// At creation (Awake) the container keeps its object across scene changes.
// The first container of the run adds a SteamManager to its own object
// (FactoryCreate) and shares it; a later copy, brought by a later scene, finds
// another container alive or the bridge already made and destroys its own
// object, leaving the shared bridge as it was.
//
// Instance() answers null until a container has made the bridge, and again
// once the bridge's component is gone (an engine torn down takes the kept
// object with it), so nothing ever calls into a destroyed bridge; a new
// engine's first container then makes a new one. Every achievement is
// dropped, without a message, while it is null. ResetInstance() forgets the
// bridge (tests).
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"
#include "services/platform/platform_manager.h"

class PlatformContainer : public eng::Component {
  ENG_COMPONENT(PlatformContainer)
 public:
  static IPlatformManager* Instance();
  static void ResetInstance();

  void Awake() override;
  // Adds a SteamManager to the own object and returns it.
  IPlatformManager* FactoryCreate();

 private:
  // The bridge and the component it is, which says whether it still lives.
  struct SharedBridge {
    IPlatformManager* bridge = nullptr;
    eng::Ref<eng::Component> owner;
  };
  static SharedBridge instance;
};
