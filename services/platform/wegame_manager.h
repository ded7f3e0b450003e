#pragma once
// WeGameManager: the store bridge for the WeGame client (WeGameClient). The
// container never makes it and nothing in the game calls its Init; it acts
// only for a caller that does.
//
//   Init()          starts the client with gameID. Success: logs "WeGame SDK
//                   initialization Success", InitCallBacks, initSDKSuccess
//                   = true, true. Failure: logs "WeGame SDK initialization
//                   failure", false.
//   InitCallBacks   starts the routine "RunEvents" and registers OnEvent for
//                   the system-state-changed event.
//   RunEvents       forever: 0.1 s of scaled time, then the client's pump
//                   (the first pump comes 0.1 s after the start).
//   OnEvent         a successful state change to offline or exit logs
//                   "WeGame platform offline".
//   Shutdown        (also at quit) while initSDKSuccess: unregisters the
//                   handler, stops the routines, unregisters every handler,
//                   finalizes the client, logs "WeGame finalize" and clears
//                   initSDKSuccess, so a later quit finalizes nothing twice.
// Achievements are not handed to this store: SetAchievement and
// ClearAllAchievements do nothing. The messages are information lines.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/core/routine.h"
#include "services/platform/platform_manager.h"
#include "services/platform/wegame_client.h"

class WeGameManager : public eng::Component, public IPlatformManager {
  ENG_COMPONENT(WeGameManager)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.routine("RunEvents", &T::RunEvents);
  }

  // The seconds between two pumps of the client's events.
  static constexpr float kPumpSeconds = 0.1f;

  bool Init() override;
  void SetAchievement(const std::string& /*id*/) override {}
  void ClearAllAchievements() override {}

  void InitCallBacks();
  eng::Routine RunEvents();
  void OnEvent(WeGameClient::EventType event, const WeGameClient::EventData& data);
  void Shutdown();
  void OnApplicationQuit() override { Shutdown(); }

  bool initSDKSuccess = false;
  // The game's id in the WeGame store.
  std::uint64_t gameID = 1100000076;
};
