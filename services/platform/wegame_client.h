#pragma once
// WeGameClient: our own stand-in for the WeGame client library the WeGame
// variant of the store bridge talks to. It records what it is handed, in
// order, answers Start with startSucceeds, and keeps the handlers and the
// events waiting for the next pump, so that the bridge's whole round can be
// played without the library. The game ships without it.
//
// One client per run: Shared(). Reset() forgets everything (a test's fresh
// start), handlers and waiting events included.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

class WeGameClient {
 public:
  enum class EventType { SystemStateChanged };
  enum class Result { Success, Failure };
  // The platform's states as the system-state-changed event reports them.
  static constexpr int kStatePlatformOffline = 2;
  static constexpr int kStatePlatformExit = 3;
  struct EventData {
    Result result = Result::Success;
    int state = 0;
  };
  using Handler = std::function<void(EventType, const EventData&)>;

  static WeGameClient& Shared();
  void Reset() { *this = WeGameClient(); }

  // Recorded as "Start:<game id>"; answers startSucceeds.
  bool Start(std::uint64_t gameId);
  // Recorded as "Register:<event>", "Unregister:<event>", "UnregisterAll".
  void RegisterHandler(EventType event, Handler handler);
  void UnregisterHandler(EventType event);
  void UnregisterAllHandlers();
  // Recorded as "Finalize".
  void Finalize() { calls.push_back("Finalize"); }
  // The pump: counted in eventRuns (not in `calls`); hands every waiting
  // event to the handler registered for it, in the order they came.
  void RunEvents();

  // An event from the platform, waiting for the next pump.
  void Post(EventType event, const EventData& data) { waiting_.push_back({event, data}); }

  bool startSucceeds = false;
  std::vector<std::string> calls;
  int eventRuns = 0;

 private:
  struct Waiting {
    EventType event;
    EventData data;
  };
  std::map<EventType, Handler> handlers_;
  std::vector<Waiting> waiting_;
};
