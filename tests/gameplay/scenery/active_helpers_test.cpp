// SetMultiActiveObj, SetActiveObjAnim and DelayStartAnim: the helpers that
// show, hide and start things for other objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/core/type_builder.h"
#include "engine/core/world.h"
#include "gameplay/scenery/delay_start_anim.h"
#include "gameplay/scenery/hero_release_link.h"
#include "gameplay/scenery/set_active_obj_anim.h"
#include "gameplay/scenery/set_multi_active_obj.h"
#include "services/common/object_names.h"
#include "support/engine_fixture.h"

namespace {

// Stands in for the level: records which objects it was asked to release
// the hero from, and whether each was still shown at that moment.
class ReleaseProbe : public eng::Component, public HeroReleaseLink {
  ENG_COMPONENT(ReleaseProbe)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>&) {}
  // The state is read at the moment of the call, so an entry ending in "shown" proves that the
  // release came before the hide; the reverse order would record "hidden".
  void ReleasePlayerFrom(eng::GameObject* obj) override {
    released.push_back(obj->name() + (obj->activeSelf() ? " shown" : " hidden"));
  }
  std::vector<std::string> released;
};
ENG_REGISTER_COMPONENT(ReleaseProbe);

class ActiveHelpersTest : public eng::test::EngineTest {
 protected:
  // Counts log lines that contain the text, whatever their level. Tests expect exactly 1, so a
  // missing warning and a repeated one both fail.
  int Warnings(const std::string& part) const {
    int n = 0;
    for (const auto& l : log.lines())
      if (l.text.find(part) != std::string::npos) ++n;
    return n;
  }
};

TEST_F(ActiveHelpersTest, SetAllActiveAppliesInOrderLaterEntryWinsAndTheHeroIsReleasedBeforeEachHide) {
  // The probe sits on an object with the level's common name; the next test leaves that object out
  // to stand for being outside a level.
  auto* release = eng::CreateObject(ObjectNames::kLevelCommon)->AddComponent<ReleaseProbe>();
  eng::GameObject* wall = eng::CreateObject("wall");
  eng::GameObject* hook = eng::CreateObject("hook");
  eng::GameObject* door = eng::CreateObject("door");
  door->SetActive(false);
  auto* list = eng::CreateObject("switch")->AddComponent<SetMultiActiveObj>();
  // The empty entry comes before the last one on purpose: the hook ends up hidden only if the list
  // goes on after the warning.
  list->AllObjects = {{wall, false}, {door, true}, {hook, true}, {nullptr, false}, {hook, false}};
  list->SetAllActive();
  EXPECT_FALSE(wall->activeSelf());
  EXPECT_TRUE(door->activeSelf());
  EXPECT_FALSE(hook->activeSelf()) << "listed twice: the later entry wins";
  // Door and the hook's first entry are shows, so they record no release.
  EXPECT_EQ(release->released, (std::vector<std::string>{"wall shown", "hook shown"}));
  EXPECT_EQ(Warnings("SetMultiActiveObj on \"switch\": AllObjects[3] names no object"), 1);
}

TEST_F(ActiveHelpersTest, SetAllActiveOutsideALevelStillApplies) {
  eng::GameObject* wall = eng::CreateObject("wall");
  auto* list = eng::CreateObject("switch")->AddComponent<SetMultiActiveObj>();
  list->AllObjects = {{wall, false}};
  list->SetAllActive();
  EXPECT_FALSE(wall->activeSelf());
}

TEST_F(ActiveHelpersTest, SetActiveObjAnimShowsAndHidesItsObjectAndWarnsWithoutOne) {
  eng::GameObject* popup = eng::CreateObject("popup");
  auto* relay = eng::CreateObject("checkpoint")->AddComponent<SetActiveObjAnim>();
  relay->obj = popup;
  relay->InactiveObj();
  EXPECT_FALSE(popup->activeSelf());
  relay->ActiveObj();
  EXPECT_TRUE(popup->activeSelf());
  relay->obj = nullptr;
  relay->InactiveObj();
  EXPECT_EQ(Warnings("SetActiveObjAnim on \"checkpoint\": no obj"), 1);
}

class DelayStartAnimTest : public ActiveHelpersTest {
 protected:
  // The animator is switched off first, so finding it enabled later can only be the delay's work.
  // Each call points the animator member at the newest bird.
  DelayStartAnim* Make(float delay) {
    eng::GameObject* o = eng::CreateObject("bird");
    animator = o->AddComponent<eng::Animator>();
    animator->setEnabled(false);
    auto* d = o->AddComponent<DelayStartAnim>();
    d->ownAnimator = animator;
    d->delaySeconds = delay;
    return d;
  }
  // Slightly longer than one physics step, so rounding cannot leave a frame without its step.
  void Step() { engine().RunFrame(eng::Time::fixedDeltaTime() * 1.0005f); }
  eng::Animator* animator = nullptr;
};

TEST_F(DelayStartAnimTest, NoDelayStartsAtTheFirstPhysicsStepAndTheComponentGoes) {
  for (float delay : {0.0f, -1.0f}) {
    Make(delay);
    Step();
    EXPECT_TRUE(animator->enabled()) << "delay " << delay;
    EXPECT_EQ(eng::CountLive<DelayStartAnim>(), 0) << "delay " << delay;
  }
}

TEST_F(DelayStartAnimTest, TheDelayCountsGameTimeAndWaitsWhileTimeIsStopped) {
  // One millisecond short of three steps: two steps fall short of it and the third passes it,
  // without rounding pushing the start to a fourth.
  Make(3 * eng::Time::fixedDeltaTime() - 0.001f);
  Step();
  Step();
  EXPECT_FALSE(animator->enabled());
  eng::Time::setTimeScale(0);
  // Ten frames would outlast the delay if stopped time counted.
  for (int i = 0; i < 10; ++i) Step();
  EXPECT_FALSE(animator->enabled());
  eng::Time::setTimeScale(1);
  // A single step is enough, because the two taken before the stop still count.
  Step();
  EXPECT_TRUE(animator->enabled());
}

}  // namespace
