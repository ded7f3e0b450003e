/*
 * Checks engine time and the ways of calling component methods later or indirectly: fixed steps,
 * delayed calls by name or by member pointer, messages, events and coroutines. A test schedules
 * something, runs frames of 1/60 s and compares counters, the shared journal or a recorded list.
 * Frame counts are chosen to land clearly before or after a delay, so rounding at the boundary
 * does not decide the result. Delays run on scaled time, which stops when the time scale is zero.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core_probe.h"
#include "engine/core/type_builder.h"
#include "support/engine_fixture.h"

namespace eng::test {
namespace {


class TimeAndCallsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Journal().clear();
  }
};

TEST_F(TimeAndCallsTest, FixedStepsFollowScaledTime) {
  auto* p = CreateObject("o")->AddComponent<CoreProbe>();
  Frames(60);  // one second: 50 steps of 0.02 s
  EXPECT_EQ(p->fixedCount, 50);
  Time::setTimeScale(0.5f);
  Frames(60);
  // At half speed 60 frames are only 0.5 s of game time, which adds 25 steps to the 50.
  EXPECT_EQ(p->fixedCount, 75);
}

TEST_F(TimeAndCallsTest, FrameLengthsEqualToTheStepGiveOneStepEach) {
  auto* p = CreateObject("o")->AddComponent<CoreProbe>();
  // A time accumulator that drifts through rounding would skip or double a step somewhere in a run
  // this long, so the count must be exact.
  for (int i = 0; i < 50000; ++i) engine().RunFrame(0.02f);
  EXPECT_EQ(p->fixedCount, 50000);
}

TEST_F(TimeAndCallsTest, TimeScaleZeroStopsFixedStepsAndInvokeButNotUpdate) {
  auto* p = CreateObject("o")->AddComponent<CoreProbe>();
  Frames(1);
  p->Invoke("Ping", 0.1f);
  Time::setTimeScale(0);
  int fixedBefore = p->fixedCount;
  Frames(60);
  EXPECT_EQ(p->fixedCount, fixedBefore);
  EXPECT_EQ(p->pings, 0);
  // One frame before the pause and 60 during it: Update does not depend on the time scale.
  EXPECT_EQ(p->updateCount, 61);
  Time::setTimeScale(1);
  // Seven frames are 0.117 s, just past the 0.1 s delay; none of it elapsed during the pause.
  Frames(7);
  EXPECT_EQ(p->pings, 1);
}

TEST_F(TimeAndCallsTest, LongFrameCatchUpIsCapped) {
  auto* p = CreateObject("o")->AddComponent<CoreProbe>();
  engine().RunFrame(5.0f);
  // The 5 s frame is cut to a third of a second, and 0.333 / 0.02 gives 16.7, hence at most 17
  // steps.
  EXPECT_LE(p->fixedCount, 17);
  EXPECT_NEAR(Time::deltaTime(), 1.0f / 3.0f, 1e-4f);
}

TEST_F(TimeAndCallsTest, InvokeRunsWhileInactiveAndIsDroppedOnDestroy) {
  auto* p = CreateObject("o")->AddComponent<CoreProbe>();
  p->Invoke("Ping", 0.05f);
  p->Invoke("Ping", 0.05f);  // several pending calls of one name all run
  p->gameObject()->SetActive(false);
  EXPECT_TRUE(p->IsInvoking("Ping"));
  Frames(4);
  EXPECT_EQ(p->pings, 2);
  EXPECT_FALSE(p->IsInvoking("Ping"));

  p->gameObject()->SetActive(true);
  p->Invoke("Ping", 0.05f);
  Destroy(p->gameObject());
  Frames(10);
  // The journal still holds the two pings from before; a third would mean the call outlived its
  // component.
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "probe.Ping"), 2);
}

TEST_F(TimeAndCallsTest, CancelInvokeDropsAllOfThatName) {
  auto* p = CreateObject("o")->AddComponent<CoreProbe>();
  p->Invoke("Ping", 0.1f);
  p->Invoke("Ping", 0.2f);
  p->Invoke("PingInt", 0.1f, 7);
  p->CancelInvoke("Ping");
  Frames(30);
  EXPECT_EQ(p->pings, 0);
  // Cancelling goes by method, so the PingInt due at the same time as the first Ping still runs,
  // with its argument.
  EXPECT_THAT(Journal(), testing::Contains("probe.PingInt 7"));
}

TEST_F(TimeAndCallsTest, TypedInvokeRunsAfterItsDelayWithItsArgumentAndNeedsNoRegistration) {
  auto* p = CreateObject("o")->AddComponent<CoreProbe>();
  Frames(1);
  Journal().clear();
  p->Invoke(&CoreProbe::Ping, 0.1f);
  p->Invoke(&CoreProbe::PingInt, 0.1f, 7);
  p->Invoke(&CoreProbe::Unlisted, 0.1f);
  EXPECT_TRUE(p->IsInvoking(&CoreProbe::Unlisted));
  // Five frames are 0.083 s and eight are 0.133 s, on either side of the 0.1 s delay.
  Frames(5);
  EXPECT_TRUE(Journal().empty());
  Frames(3);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"probe.Ping", "probe.PingInt 7", "probe.Unlisted"}));
  EXPECT_FALSE(p->IsInvoking(&CoreProbe::Ping));
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(TimeAndCallsTest, NamedAndTypedCallsDueTogetherRunInTheOrderMade) {
  auto* p = CreateObject("o")->AddComponent<CoreProbe>();
  Frames(1);
  Journal().clear();
  // The three calls fall due in the same frame. Keeping named and typed calls in separate queues
  // would run 1 and 3 together and break this order.
  p->Invoke("PingInt", 0.05f, 1);
  p->Invoke(&CoreProbe::PingInt, 0.05f, 2);
  p->Invoke("PingInt", 0.05f, 3);
  Frames(10);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"probe.PingInt 1", "probe.PingInt 2", "probe.PingInt 3"}));
}

// A registered name and the matching member pointer must mean the same method, so that either can
// find and cancel what the other scheduled. The last case does this on a subclass with the base's
// pointer.
TEST_F(TimeAndCallsTest, ARegisteredMethodIsOneMethodWhicheverWayItIsScheduledOrCancelled) {
  struct Case {
    const char* what;
    // onSubclass puts an EarlyProbe on the object, but the test handles it through a CoreProbe
    // pointer.
    bool scheduleByName, cancelByName, onSubclass;
  };
  const Case cases[] = {
      {"named, cancelled by pointer", true, false, false},
      {"typed, cancelled by name", false, true, false},
      {"typed, cancelled by pointer", false, false, false},
      {"named on a subclass, cancelled by the base's pointer", true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* o = CreateObject("o");
    CoreProbe* p = c.onSubclass ? o->AddComponent<EarlyProbe>() : o->AddComponent<CoreProbe>();
    if (c.scheduleByName) p->Invoke("Ping", 0.1f);
    else p->Invoke(&CoreProbe::Ping, 0.1f);
    p->Invoke("PingInt", 0.1f, 7);  // another method: stays
    EXPECT_TRUE(p->IsInvoking("Ping"));
    EXPECT_TRUE(p->IsInvoking(&CoreProbe::Ping));
    if (c.cancelByName) p->CancelInvoke("Ping");
    else p->CancelInvoke(&CoreProbe::Ping);
    EXPECT_FALSE(p->IsInvoking("Ping"));
    EXPECT_FALSE(p->IsInvoking(&CoreProbe::Ping));
    EXPECT_TRUE(p->IsInvoking(&CoreProbe::PingInt));
    Frames(10);
    EXPECT_EQ(p->pings, 0);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "probe.PingInt 7"), 1);
    Destroy(o);
    Frames(1);
    // Clears the "probe.PingInt 7" entry so that the next case again counts from zero.
    Journal().clear();
  }
}

TEST_F(TimeAndCallsTest, TypedCallsAreDroppedWithTheirComponentAndByCancelAll) {
  auto* p = CreateObject("o")->AddComponent<CoreProbe>();
  p->Invoke(&CoreProbe::Unlisted, 0.05f);
  p->Invoke(&CoreProbe::Ping, 0.05f);
  // Without an argument it drops every pending call of p, typed ones included; q loses its call by
  // being destroyed instead.
  p->CancelInvoke();
  auto* q = CreateObject("q")->AddComponent<CoreProbe>();
  q->Invoke(&CoreProbe::Unlisted, 0.05f);
  Destroy(q->gameObject());
  Frames(10);
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "probe.Unlisted"), 0);
  EXPECT_EQ(p->pings, 0);
}

TEST_F(TimeAndCallsTest, SendMessageReachesEveryReceiverAndIgnoresMissingOnes) {
  GameObject* o = CreateObject("o");
  auto* a = o->AddComponent<CoreProbe>();
  auto* b = o->AddComponent<EarlyProbe>();
  o->SendMessage("Ping");
  o->SendMessage("NoSuchMethod");
  EXPECT_EQ(a->pings, 1);
  EXPECT_EQ(b->pings, 1);
  // A name that nobody takes is not an error, unlike the typed call to the wrong class tested
  // below.
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

class Listener : public Component {
  ENG_COMPONENT(Listener)
 public:
  // Not owned. It must be set before OnValue runs, which uses it to remove a subscription in the
  // middle of a raise.
  Event<int>* event = nullptr;
  std::vector<int> seen;
  void OnValue(int v) {
    seen.push_back(v);
    event->Unsubscribe(this, &Listener::OnValue);
  }
  // Stores the negated value, so calls to the two handlers can be told apart in seen.
  void Other(int v) { seen.push_back(-v); }
};
ENG_DEFINE_TYPE_INFO(Listener)

TEST_F(TimeAndCallsTest, ATypedCallOfAnotherClassesMethodIsRefusedWithAnError) {
  auto* p = CreateObject("o")->AddComponent<CoreProbe>();
  // The compiler accepts this pointer, so the mismatch is caught at run time: one error is logged
  // and nothing is queued.
  p->Invoke(&Listener::Other, 0.05f, 1);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_FALSE(p->IsInvoking(&Listener::Other));
}

TEST_F(TimeAndCallsTest, EventRaisesOverASnapshotAndUnsubscribesTheLastEqualEntry) {
  Event<int> ev;
  auto* l = CreateObject("l")->AddComponent<Listener>();
  l->event = &ev;
  ev.Subscribe(l, &Listener::OnValue);
  ev.Subscribe(l, &Listener::Other);
  ev.Subscribe(l, &Listener::OnValue);
  // Leaves the two OnValue entries, as equal entries are kept separately and removed one at a
  // time.
  ev.Unsubscribe(l, &Listener::Other);
  ev.Unsubscribe(l, &Listener::Other);  // none left: no-op
  ev.Raise(1);  // both OnValue entries run though the first removes one
  // Without a snapshot the first call would remove the second entry before its turn, giving a
  // single 1.
  EXPECT_EQ(l->seen, (std::vector<int>{1, 1}));
  EXPECT_EQ(ev.Count(), 0);

  ev.Subscribe(l, &Listener::Other);
  Destroy(l->gameObject());
  ev.Raise(2);  // dead receivers are skipped
  EXPECT_EQ(ev.Count(), 0);
}

// A component whose named methods live in a part it owns.
struct Counter {
  std::vector<std::string> seen;
  void Add(int n) { seen.push_back("add " + std::to_string(n)); }
  // Has a result, which a registered method may have even when it is called by name with nobody to
  // receive it.
  bool Reset() {
    seen.push_back("reset");
    return true;
  }
};
class PartOwner : public Component {
  ENG_COMPONENT(PartOwner)
 public:
  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    // The part can be given as a pointer to the data member, or as a function that returns it. The
    // function has to spell out the reference return type: a plain lambda would return a copy, and
    // the call would change that copy only.
    t.method("Add", &T::counter, &Counter::Add);
    t.method("Reset", [](T& c) -> Counter& { return c.counter; }, &Counter::Reset);
  }
  Counter counter;
};
ENG_REGISTER_COMPONENT(PartOwner);

TEST_F(TimeAndCallsTest, AMethodOfAPartIsCalledByNameThroughItsOwner) {
  auto* owner = CreateObject("o")->AddComponent<PartOwner>();
  EXPECT_TRUE(owner->CallMethod("Add", 3));
  // The text "4" is converted to the int that Add takes.
  owner->gameObject()->SendMessage("Add", std::string("4"));
  owner->Invoke("Reset", 0.05f);
  Frames(5);
  EXPECT_EQ(owner->counter.seen, (std::vector<std::string>{"add 3", "add 4", "reset"}));
}

class Waiter : public Component {
  ENG_COMPONENT(Waiter)
 public:
  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    t.routine("Sequence", &T::Sequence);
  }
  std::vector<std::string> steps;
  // The start runs straight up to the first co_await, so "begin" is recorded before StartCoroutine
  // returns.
  Routine Sequence() {
    steps.push_back("begin");
    co_await WaitNextFrame();
    steps.push_back("next frame");
    co_await WaitForSeconds(0.5f);
    steps.push_back("after half a second");
  }
};
ENG_REGISTER_COMPONENT(Waiter);

TEST_F(TimeAndCallsTest, RoutinesWaitForFramesAndScaledSecondsAndEndWithTheirComponent) {
  auto* w = CreateObject("w")->AddComponent<Waiter>();
  w->StartCoroutine("Sequence");
  EXPECT_EQ(w->steps, (std::vector<std::string>{"begin"}));
  Frames(1);
  EXPECT_EQ(w->steps.size(), 2u);
  // 25 frames are 0.42 s of the 0.5 s wait; ten more make 0.58 s.
  Frames(25);
  EXPECT_EQ(w->steps.size(), 2u);
  Frames(10);
  EXPECT_EQ(w->steps.size(), 3u);

  auto* w2 = CreateObject("w2")->AddComponent<Waiter>();
  w2->StartCoroutine("Sequence");
  Destroy(w2->gameObject());
  Frames(60);  // the frame is freed without resuming; ASan would flag a resume
}

TEST_F(TimeAndCallsTest, DelayedActionRunsOnceAfterScaledSeconds) {
  auto* w = CreateObject("w")->AddComponent<Waiter>();
  int runs = 0;
  w->StartCoroutine(DelayedAction(0.25f, [&runs] { ++runs; }), "delay");
  // The delay equals 15 frames, so the checks at 14 and 16 enclose it, and 30 further frames show
  // it does not repeat.
  Frames(14);
  EXPECT_EQ(runs, 0);
  Frames(2);
  EXPECT_EQ(runs, 1);
  Frames(30);
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace eng::test
