// AnimationEvents: what cut scenes, the menu and the credits rely on when
// they wait for a clip to start or end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/type_builder.h"
#include "engine/core/world.h"
#include "gameplay/scenery/animation_events.h"
#include "support/engine_fixture.h"

namespace {

// A cut-scene step: on the end of a clip it unsubscribes itself and, when
// asked, hands the next end over to another step.
class StepProbe : public eng::Component {
  ENG_COMPONENT(StepProbe)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>&) {}
  void First() {
    calls.push_back("First");
    if (!handOver) return;
    events->OnEnd.Unsubscribe(this, &StepProbe::First);
    events->OnEnd.Subscribe(this, &StepProbe::Second);
  }
  void Second() { calls.push_back("Second"); }

  AnimationEvents* events = nullptr;
  bool handOver = false;
  std::vector<std::string> calls;
};
ENG_REGISTER_COMPONENT(StepProbe);

class AnimationEventsTest : public eng::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    eng::GameObject* o = eng::CreateObject("anim");
    events = o->AddComponent<AnimationEvents>();
    probe = o->AddComponent<StepProbe>();
    probe->events = events;
  }
  AnimationEvents* events = nullptr;
  StepProbe* probe = nullptr;
};

TEST_F(AnimationEventsTest, RaisesWithoutSubscribersDoNothing) {
  events->AnimStart();
  events->AnimEnd();
  EXPECT_TRUE(probe->calls.empty());
}

TEST_F(AnimationEventsTest, AStepThatHandsOverDuringTheRaiseRunsTheNextStepOnlyAtTheNextEnd) {
  probe->handOver = true;
  events->OnEnd.Subscribe(probe, &StepProbe::First);
  events->AnimEnd();
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"First"}));
  events->AnimEnd();
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"First", "Second"}));
}

TEST_F(AnimationEventsTest, AStepSubscribedTwiceRunsTwiceAndOneUnsubscriptionLeavesOne) {
  events->OnStart.Subscribe(probe, &StepProbe::Second);
  events->OnStart.Subscribe(probe, &StepProbe::Second);
  events->AnimStart();
  EXPECT_EQ(probe->calls.size(), 2u);
  events->OnStart.Unsubscribe(probe, &StepProbe::Second);
  events->AnimStart();
  EXPECT_EQ(probe->calls.size(), 3u);
  events->AnimEnd();
  EXPECT_EQ(probe->calls.size(), 3u) << "OnEnd has its own list";
}

}  // namespace
