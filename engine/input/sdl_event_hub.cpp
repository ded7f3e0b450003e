#include "engine/input/sdl_event_hub.h"

#include <memory>
#include <vector>

namespace eng {
namespace {

struct Entry {
  int id;
  std::shared_ptr<SdlEventHub::Listener> listener;
};

std::vector<Entry>& Listeners() {
  static std::vector<Entry> listeners;
  return listeners;
}

int& NextId() {
  static int next = 1;
  return next;
}

}  // namespace

int SdlEventHub::AddListener(Listener listener) {
  int id = NextId()++;
  Listeners().push_back({id, std::make_shared<Listener>(std::move(listener))});
  return id;
}

void SdlEventHub::RemoveListener(int id) {
  auto& all = Listeners();
  for (auto it = all.begin(); it != all.end(); ++it)
    if (it->id == id) {
      all.erase(it);
      return;
    }
}

bool SdlEventHub::Dispatch(const SDL_Event& event) {
  // A snapshot, so listeners may add or remove listeners while it runs; the
  // shared pointers keep a removed listener alive until its call returns.
  auto snapshot = Listeners();
  for (auto& e : snapshot)
    if (*e.listener && (*e.listener)(event)) return true;
  return false;
}

}  // namespace eng
