#pragma once
// ClipEventLogger: a development aid that makes clip events visible. Put it
// next to an Animator and point a clip event at "LogClipEvent" with a string
// argument; each call logs "clip event: <argument>". The engine ships no
// game code, so this is how a scene shows that its clip events arrive.
#include <string>

#include "engine/core/reflect.h"

namespace eng {

class ClipEventLogger : public Component {
  ENG_COMPONENT(ClipEventLogger)

 public:
  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    t.method("LogClipEvent", &T::LogClipEvent);
  }

  void LogClipEvent(const std::string& text);
};

}  // namespace eng
