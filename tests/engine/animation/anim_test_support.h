#pragma once
// Shared pieces of the animation tests: a receiver of clip events, a stand-in
// visual, and a fixture that puts animators on fresh objects.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"
#include "engine/core/visual.h"
#include "support/engine_fixture.h"

namespace eng::test {

// Records every clip event it gets as "<object>:<method>[ <arg>]". onBoom
// lets a test do something drastic from inside a handler.
class AnimEventRecorder : public Component {
  ENG_COMPONENT(AnimEventRecorder)
 public:
  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    t.method("Hit", &T::Hit);
    t.method("Say", &T::Say);
    t.method("Count", &T::Count);
    t.method("Grab", &T::Grab);
    t.method("Boom", &T::Boom);
    t.method("Throw", &T::Throw);
  }
  static std::vector<std::string>& Calls();
  std::function<void()> onBoom;

  void Hit() { Calls().push_back(gameObject()->name() + ":Hit"); }
  void Say(const std::string& s) { Calls().push_back(gameObject()->name() + ":Say " + s); }
  void Count(int n) { Calls().push_back(gameObject()->name() + ":Count " + std::to_string(n)); }
  void Grab(GameObject* o) { Calls().push_back(gameObject()->name() + ":Grab " + (o ? o->name() : "null")); }
  void Boom() {
    Calls().push_back(gameObject()->name() + ":Boom");
    if (onBoom) onBoom();
  }
  void Throw() { throw std::runtime_error("handler failed"); }
};

// A VisualTarget that remembers what the animator wrote.
class AnimTestVisual : public Component, public VisualTarget {
  ENG_COMPONENT(AnimTestVisual)
 public:
  Color color{0.2f, 0.4f, 0.6f, 1.0f};
  std::vector<std::string> sprites;  // every setVisualSprite call
  Color visualColor() const override { return color; }
  void setVisualColor(Color c) override { color = c; }
  void setVisualSprite(const std::string& id) override { sprites.push_back(id); }
};

class AnimatorTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    AnimEventRecorder::Calls().clear();
  }

  // A controller with one state "S" playing clipJson.
  static std::string OneClip(const std::string& clipJson) {
    return R"({"states": [{"name": "S", "clip": )" + clipJson + "}]}";
  }

  // A new active object with an event recorder and an animator playing the
  // controller described by json.
  Animator* MakeAnimated(const std::string& objectName, const std::string& json) {
    auto controller = AnimatorController::FromJsonText(objectName, json);
    EXPECT_NE(controller, nullptr) << json;
    GameObject* o = CreateObject(objectName);
    o->AddComponent<AnimEventRecorder>();
    auto* a = o->AddComponent<Animator>();
    a->setController(controller);
    return a;
  }

  const std::vector<std::string>& calls() { return AnimEventRecorder::Calls(); }
};

}  // namespace eng::test
