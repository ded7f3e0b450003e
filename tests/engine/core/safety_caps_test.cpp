// The frame loop's caps on work that queues more of itself: a chain of Starts
// that each add a component, and a chain of OnDestroys that each destroy a
// new object, are cut off with an error naming what was left, and the rest
// runs in the next frame.
#include <gtest/gtest.h>

#include "engine/core/type_builder.h"
#include "engine/core/world.h"
#include "support/engine_fixture.h"

namespace eng::test {
namespace {

// Each Start adds one more of its kind until `left` runs out.
class StartChain : public Component {
  ENG_COMPONENT(StartChain)
 public:
  template <class T>
  static void Describe(TypeBuilder<T>& t) {}
  static inline int left = 0;
  static inline int started = 0;
  void Start() override {
    ++started;
    if (left-- > 0) gameObject()->AddComponent<StartChain>();
  }
};
ENG_REGISTER_COMPONENT(StartChain);

// Each OnDestroy makes and destroys one more object with it until `left`
// runs out.
class DestroyChain : public Component {
  ENG_COMPONENT(DestroyChain)
 public:
  template <class T>
  static void Describe(TypeBuilder<T>& t) {}
  static inline int left = 0;
  static inline int finished = 0;
  void OnDestroy() override {
    ++finished;
    if (left-- <= 0) return;
    GameObject* next = CreateObject("doomed");
    next->AddComponent<DestroyChain>();
    Destroy(next);
  }
};
ENG_REGISTER_COMPONENT(DestroyChain);

using SafetyCapsTest = EngineTest;

TEST_F(SafetyCapsTest, EndlessStartsAreCutOffWithAnErrorNamingTheRest) {
  StartChain::left = 1100;
  StartChain::started = 0;
  CreateObject("chain")->AddComponent<StartChain>();
  Frames(1);
  EXPECT_EQ(StartChain::started, 1000);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "1000 Start rounds"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "StartChain on 'chain'"));
  // What was left is still queued and starts in the next frame.
  log.Clear();
  Frames(1);
  EXPECT_EQ(StartChain::started, 1101);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(SafetyCapsTest, EndlessDestroysAreCutOffWithAnErrorNamingTheRest) {
  DestroyChain::left = 250;
  DestroyChain::finished = 0;
  GameObject* first = CreateObject("first");
  first->AddComponent<DestroyChain>();
  Destroy(first);
  // The queue is flushed twice at the end of a frame, each flush capped.
  Frames(1);
  EXPECT_EQ(DestroyChain::finished, 200);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "100 destroy passes"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "'doomed'"));
  log.Clear();
  Frames(1);
  EXPECT_EQ(DestroyChain::finished, 251);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace eng::test
