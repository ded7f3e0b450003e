/*
 * Records the calls it is given and plays the platform's events back to registered handlers. Post
 * queues an event, and RunEvents later delivers it to the handler held for its type.
 */
#include "services/platform/wegame_client.h"

namespace {
std::string EventName(WeGameClient::EventType event) {
  switch (event) {
    case WeGameClient::EventType::SystemStateChanged:
      return "SystemStateChanged";
  }
  return "?";
}
}  // namespace

WeGameClient& WeGameClient::Shared() {
  static WeGameClient client;
  return client;
}

bool WeGameClient::Start(std::uint64_t gameId) {
  calls.push_back("Start:" + std::to_string(gameId));
  return startSucceeds;
}

void WeGameClient::RegisterHandler(EventType event, Handler handler) {
  calls.push_back("Register:" + EventName(event));
  // One handler per event type: registering again replaces the earlier one.
  handlers_[event] = std::move(handler);
}

void WeGameClient::UnregisterHandler(EventType event) {
  calls.push_back("Unregister:" + EventName(event));
  handlers_.erase(event);
}

void WeGameClient::UnregisterAllHandlers() {
  calls.push_back("UnregisterAll");
  handlers_.clear();
}

void WeGameClient::RunEvents() {
  ++eventRuns;
  std::vector<Waiting> due;
  // The queue is emptied before any handler runs, so an event posted by a handler waits for the
  // next pump and cannot disturb this loop.
  due.swap(waiting_);
  for (const Waiting& w : due) {
    auto it = handlers_.find(w.event);
    // An event without a handler is dropped, as it has already left the queue.
    if (it == handlers_.end()) continue;
    Handler handler = it->second;  // a handler may unregister itself
    handler(w.event, w.data);
  }
}
