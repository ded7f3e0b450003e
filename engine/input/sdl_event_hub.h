#pragma once
// Internal to the engine: the one place raw SDL events are handed out. The
// input system pumps SDL's queue once per frame (step 1) and offers every
// event to the listeners registered here before it reads the event itself.
// The renderer listens for window resizes and its fullscreen keys this way,
// so nobody else drains SDL's queue.
//
// Listeners run on the main thread, in registration order. A listener that
// returns true has consumed the event: later listeners and the input devices
// do not see it (use that for F11 / Alt+Enter so they are not game keys).
// SDL_QUIT is turned into Engine::current().RequestQuit() by the input
// system whatever the listeners return.
#include <functional>

#include <SDL2/SDL_events.h>

namespace eng {

class SdlEventHub {
 public:
  using Listener = std::function<bool(const SDL_Event&)>;
  // Returns an id for RemoveListener.
  static int AddListener(Listener listener);
  // Unknown ids are ignored. Safe to call from inside a listener.
  static void RemoveListener(int id);
  // Offers the event to the listeners; true when one consumed it.
  static bool Dispatch(const SDL_Event& event);
};

}  // namespace eng
