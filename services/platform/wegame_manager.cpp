/*
 * Connects a component to the shared WeGameClient: Init starts the client, then a timed routine
 * pumps it, and the pump calls back into OnEvent through the registered handler. initSDKSuccess
 * marks a started client and decides whether Shutdown has anything to undo.
 */
#include "services/platform/wegame_manager.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/type_builder.h"

ENG_REGISTER_COMPONENT(WeGameManager);

namespace {

using EventType = WeGameClient::EventType;

WeGameClient& Client() { return WeGameClient::Shared(); }

bool IsOffline(int state) {
  return state == WeGameClient::kStatePlatformOffline || state == WeGameClient::kStatePlatformExit;
}

}  // namespace

bool WeGameManager::Init() {
  // A failed start returns before the routine and the handler exist, so there is nothing to take
  // back.
  if (!Client().Start(gameID)) {
    eng::Log::Info("WeGame SDK initialization failure");
    return false;
  }
  eng::Log::Info("WeGame SDK initialization Success");
  InitCallBacks();
  initSDKSuccess = true;
  return true;
}

void WeGameManager::InitCallBacks() {
  StartCoroutine("RunEvents");
  // The client outlives components: a handler left behind by a destroyed
  // bridge does nothing.
  eng::Ref<WeGameManager> self(this);
  Client().RegisterHandler(EventType::SystemStateChanged,
                           [self](EventType event, const WeGameClient::EventData& data) {
                             if (WeGameManager* bridge = self.get()) bridge->OnEvent(event, data);
                           });
}

eng::Routine WeGameManager::RunEvents() {
  for (;;) {
    // The wait comes before the pump, so the handler registered right after StartCoroutine is in
    // place by the first pump.
    co_await eng::WaitForSeconds(kPumpSeconds);
    Client().RunEvents();
  }
}

void WeGameManager::OnEvent(EventType event, const WeGameClient::EventData& data) {
  // Reports with a Failure result are ignored whatever their state says, as the state counts only
  // with Success.
  if (event != EventType::SystemStateChanged || data.result != WeGameClient::Result::Success) return;
  if (IsOffline(data.state)) eng::Log::Info("WeGame platform offline");
}

void WeGameManager::Shutdown() {
  // Covers both a bridge that never started and a second call, for example an explicit Shutdown
  // followed by the quit.
  if (!initSDKSuccess) return;
  Client().UnregisterHandler(EventType::SystemStateChanged);
  StopAllCoroutines();
  Client().UnregisterAllHandlers();
  Client().Finalize();
  eng::Log::Info("WeGame finalize");
  initSDKSuccess = false;
}
