#pragma once
// A component that writes down, every Update, what the input API reports for
// one key and one on-screen button, so tests can check what game code sees
// frame by frame.
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/input/input.h"

namespace eng::test {

struct InputSample {
  long long frame;
  bool held, down, up;
  bool virtualHeld, virtualDown, virtualUp;
};

class InputProbe : public Component {
  ENG_COMPONENT(InputProbe)
 public:
  int key = 0;
  std::string virtualButton = "Jump";
  std::vector<InputSample> samples;
  // Optional action run after sampling, e.g. pressing a virtual button.
  std::function<void(InputProbe&)> afterSample;

  void Update() override {
    samples.push_back({Time::frameCount(), Input::GetKey(key), Input::GetKeyDown(key), Input::GetKeyUp(key),
                       Input::GetVirtualButton(virtualButton), Input::GetVirtualButtonDown(virtualButton),
                       Input::GetVirtualButtonUp(virtualButton)});
    if (afterSample) afterSample(*this);
  }
  // Frames in which the key went down.
  std::vector<long long> DownFrames() const {
    std::vector<long long> out;
    for (auto& s : samples)
      if (s.down) out.push_back(s.frame);
    return out;
  }
};

// Updates after InputProbe: sees what later readers in the same frame see.
class LateInputProbe : public InputProbe {
  ENG_COMPONENT(LateInputProbe)
 public:
  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    t.executionOrder(100);
  }
};

}  // namespace eng::test
