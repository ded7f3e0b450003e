// The timed platform: its three phases, the show sound and letting the hero
// go before it hides.
#include "engine/core/world.h"
#include "gameplay/platforms/platform_dynamic_action.h"
#include "platform_fixture.h"

namespace platform_test {
namespace {

class PlatformDynamicActionTest : public PlatformTest {
 protected:
  PlatformDynamicAction* Timed(float pre, float show, float post, float x = 0) {
    eng::GameObject* own = eng::CreateObject("timed", plane);
    own->transform().setPosition({x, 0, 0});
    shown = Rect("timed_platform", 200, 40, x, 0, own);
    auto* timed = own->AddComponent<PlatformDynamicAction>();
    timed->preDelay = pre;
    timed->showTime = show;
    timed->postDelay = post;
    timed->objActive = shown;
    return timed;
  }
  // A camera at the origin, following nothing.
  void Camera() { level->camera = eng::CreateObject("obj_camera")->AddComponent<CameraController2>(); }

  eng::GameObject* shown = nullptr;
};

TEST_F(PlatformDynamicActionTest, RunsItsPhasesOneChangeAStepAndDropsTheOvershoot) {
  // Steps of 0.02 s: shown at once, for five steps (0.09 s: the overshoot of
  // the first step is not carried over), hidden for two, a step in delay1
  // (preDelay 0), then shown again.
  PlatformDynamicAction* timed = Timed(0, 0.09f, 0.03f);
  using T = PlatformDynamicAction::counterType;
  const struct {
    bool shown;
    T phase;
  } expected[] = {{true, T::showTime}, {true, T::showTime}, {true, T::showTime}, {true, T::showTime},
                  {true, T::showTime}, {false, T::delay2},  {false, T::delay2},  {false, T::delay1},
                  {true, T::showTime}};
  for (int step = 1; step <= 9; ++step) {
    Steps(1);
    EXPECT_EQ(shown->activeSelf(), expected[step - 1].shown) << "after step " << step;
    EXPECT_EQ(timed->curType, expected[step - 1].phase) << "after step " << step;
  }
}

TEST_F(PlatformDynamicActionTest, StartsHiddenAndWaitsOutPreDelay) {
  PlatformDynamicAction* timed = Timed(0.05f, 1, 1);
  Steps(2);
  EXPECT_FALSE(shown->activeSelf());
  EXPECT_EQ(timed->curType, PlatformDynamicAction::counterType::delay1);
  Steps(1);
  EXPECT_TRUE(shown->activeSelf());
}

TEST_F(PlatformDynamicActionTest, TheShowSoundPlaysOnlyWhereTheCameraSees) {
  Camera();
  Timed(0, 1, 1, 0);
  Timed(0, 1, 1, 500);
  Steps(1);
  EXPECT_EQ(level->Count("sound:dynamic_platform"), 1) << "the far platform is silent";
}

TEST_F(PlatformDynamicActionTest, NoCameraNoSound) {
  Timed(0, 1, 1);
  Steps(1);
  EXPECT_EQ(level->Count("sound:dynamic_platform"), 0);
}

TEST_F(PlatformDynamicActionTest, HidingLetsTheHeroGoFirst) {
  Timed(0, 0.03f, 1);
  Steps(1);
  hero->transform().SetParent(shown, true);
  Steps(2);
  ASSERT_FALSE(shown->activeSelf());
  EXPECT_EQ(hero->parent(), plane);
  EXPECT_TRUE(hero->activeInHierarchy());
  EXPECT_GE(level->Count("release:timed_platform"), 1);
}

TEST_F(PlatformDynamicActionTest, WithoutObjActiveItWarnsOnceAndCyclesOn) {
  PlatformDynamicAction* timed = Timed(0, 0.03f, 0.03f);
  timed->objActive = nullptr;
  Steps(6);
  EXPECT_EQ(Warnings("PlatformDynamicAction \"timed\": no objActive"), 1);
  EXPECT_EQ(timed->curType, PlatformDynamicAction::counterType::showTime) << "the second round has begun";
}

}  // namespace
}  // namespace platform_test
