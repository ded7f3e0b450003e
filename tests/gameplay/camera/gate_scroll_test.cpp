// Gates and gate scrolls: which way a gate lets the camera through, and the
// wall-clock scroll into the next block with play stopped.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "camera_fixture.h"
#include "engine/physics/collider2d.h"
#include "gameplay/camera/gate_decision.h"

namespace camtest {
namespace {

using MainConsts::AllowGate;
using MainConsts::OrientationGate;
using ::testing::ElementsAre;

// --- the decision ------------------------------------------------------------

struct DecisionCase {
  const char* name;
  float d;
  AllowGate allow;
  GatePass pass;
};

class GateDecisionTable : public ::testing::TestWithParam<DecisionCase> {};

TEST_P(GateDecisionTable, SideOfTheCameraAndAllowedDirectionChooseTheBlock) {
  EXPECT_EQ(DecideGatePass(GetParam().d, GetParam().allow), GetParam().pass);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GateDecisionTable,
    ::testing::Values(DecisionCase{"right_default", 0.5f, AllowGate::Default, GatePass::ToRightOrUp},
                      DecisionCase{"right_only_right", 0.5f, AllowGate::OnlyRightOrUp, GatePass::ToRightOrUp},
                      DecisionCase{"right_only_left", 0.5f, AllowGate::OnlyLeftOrDown, GatePass::None},
                      DecisionCase{"left_default", -0.5f, AllowGate::Default, GatePass::ToLeftOrDown},
                      DecisionCase{"left_only_left", -0.5f, AllowGate::OnlyLeftOrDown, GatePass::ToLeftOrDown},
                      DecisionCase{"left_only_right", -0.5f, AllowGate::OnlyRightOrUp, GatePass::None},
                      DecisionCase{"on_gate_default", 0, AllowGate::Default, GatePass::None},
                      DecisionCase{"on_gate_only_left", 0, AllowGate::OnlyLeftOrDown, GatePass::None},
                      DecisionCase{"on_gate_only_right", 0, AllowGate::OnlyRightOrUp, GatePass::None},
                      DecisionCase{"unknown_allow_value", 0.5f, static_cast<AllowGate>(7), GatePass::None}),
    [](const auto& info) { return std::string(info.param.name); });

// --- scenes ------------------------------------------------------------------

// Two blocks side by side, each 800x200 (camera x ranges [-2.667, 2.667] and
// [5.333, 10.667], y a single point at 0), a gate on their boundary x = 4,
// and the hero near the gate with the camera held at block A's right edge.
class GateScrollTest : public CameraTest {
 protected:
  void BuildHorizontal() {
    level = Level();
    a = Block("block_a", {0, 0}, {800, 200});
    b = Block("block_b", {8, 0}, {800, 200});
    gate = Gate("gate", {4, 0}, {20, 200}, a, b);
    hero = Hero({3.6f, 0});
    camera = Camera({0, 0});
    camera->AddTarget(hero);
    // What the level does at its start, after the blocks hid themselves.
    a->SetActiveRealBlock(true);
    camera->ChangeViewBlock(a->gameObject(), false, OrientationGate::Horizontal, nullptr);
    camera->SetActive(true);
    level->calls.clear();
  }
  // Moves the hero into the gate and runs the frame whose fixed step sees it.
  void TouchGate() {
    hero->transform().setPosition({3.9f, 0, 0});
    Frame(20.01);
  }
  // Frames of `ms` until the scroll ends (at most maxFrames); returns the
  // number of frames run and records the camera's x after each.
  int ScrollFrames(double ms, int maxFrames) {
    int n = 0;
    while (camera->isGateScrolling() && n < maxFrames) {
      EXPECT_EQ(eng::Time::timeScale(), 0) << "frame " << n;
      Frame(ms);
      camX.push_back(camera->transform().position().x);
      ++n;
    }
    return n;
  }
  float CamX() const { return camera->transform().position().x; }

  CamTestLevel* level = nullptr;
  ViewBlockAction* a = nullptr;
  ViewBlockAction* b = nullptr;
  ViewGateAction* gate = nullptr;
  eng::GameObject* hero = nullptr;
  CameraController2* camera = nullptr;
  std::vector<float> camX;
};

TEST_F(GateScrollTest, GateFitsItsTriggerToTheRectangle) {
  BuildHorizontal();
  auto* box = gate->gameObject()->GetComponent<eng::BoxCollider2D>();
  EXPECT_EQ(box->offset(), eng::Vec2(0, 0));
  EXPECT_EQ(box->size(), eng::Vec2(20, 200));
  EXPECT_FALSE(log.Contains(eng::LogLevel::Warning, "ViewGateAction"));
}

TEST_F(GateScrollTest, ASolidGateColliderIsReported) {
  level = Level();
  a = Block("block_a", {0, 0}, {800, 200});
  b = Block("block_b", {8, 0}, {800, 200});
  gate = Gate("gate", {4, 0}, {20, 200}, a, b);
  gate->gameObject()->GetComponent<eng::BoxCollider2D>()->setIsTrigger(false);
  camera = Camera({0, 0});
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "is not a trigger"));
}

TEST_F(GateScrollTest, TouchingTheGateStopsPlayAndAimsAtTheNearEdgeOfTheNewBlock) {
  BuildHorizontal();
  EXPECT_NEAR(CamX(), 4 - kHalfWidth, 1e-5f);  // held at block A's right edge
  TouchGate();
  ASSERT_TRUE(camera->isGateScrolling());
  EXPECT_FALSE(camera->isFollowing());
  EXPECT_EQ(eng::Time::timeScale(), 0);
  EXPECT_NEAR(camera->gateScrollEnd().x, 4 + kHalfWidth, 1e-5f);
  EXPECT_THAT(level->calls, ElementsAre("SetInputReaction(false)", "SetInputActive(false)",
                                        "CurrentPlayerResetState", "CurrentPlayerDirReset", "SoundLoopStop"));
  // Both contents show during the scroll; the parallax is swapped at once.
  EXPECT_TRUE(a->objRealBlock->activeSelf());
  EXPECT_TRUE(b->objRealBlock->activeSelf());
}

struct RateCase {
  const char* name;
  double frameMs;
};

class GateScrollRates : public GateScrollTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(GateScrollRates, HorizontalScrollRunsAtTwoUnitsPerWallClockSecondAndPushesTheHeroATenth) {
  BuildHorizontal();
  float heroStart = 3.0f;  // clear of the gate, so that play resuming does not touch it
  float camStart = CamX();
  int callbacks = 0;
  // Run the gate's change by hand, with a callback of our own around it.
  camera->ChangeViewBlock(b->gameObject(), true, OrientationGate::Horizontal, [&] { ++callbacks; });
  hero->transform().setPosition({heroStart, 0, 0});
  double begin = clockMs;
  int frames = ScrollFrames(GetParam().frameMs, 1000);
  double seconds = (clockMs - begin) / 1000.0;

  float distance = 2 * kHalfWidth;  // from A's right edge to B's left edge
  ASSERT_FALSE(camera->isGateScrolling()) << "no end after " << frames << " frames";
  EXPECT_NEAR(seconds, distance / 2, GetParam().frameMs / 1000 + 0.03);
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(eng::Time::timeScale(), 1);
  EXPECT_TRUE(camera->isFollowing());
  // The ending frame does not move the camera: it stops within 0.05 short.
  EXPECT_NEAR(CamX(), camStart + distance, 0.05f);
  EXPECT_LE(CamX(), camStart + distance + 1e-5f);
  EXPECT_NEAR(hero->transform().position().x - heroStart, distance * 0.1f, 0.006f);
  // Play resumes: the next fixed step pulls the camera onto B's edge.
  Frame(20.01);
  EXPECT_NEAR(CamX(), 4 + kHalfWidth, 1e-5f);
  EXPECT_EQ(callbacks, 1);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, GateScrollRates,
                         ::testing::Values(RateCase{"fps60", 1000.0 / 60}, RateCase{"fps100", 10},
                                           RateCase{"fps30", 1000.0 / 30}),
                         [](const auto& info) { return std::string(info.param.name); });

// The screen changes shape (a resize, full screen on or off): the current
// block's range is worked out again for the new view, and so is the end of
// a scroll under way, which then stops at the new range's edge.
TEST_F(GateScrollTest, AChangeOfTheScreensShapeMovesTheRangeAndTheScrollsEnd) {
  BuildHorizontal();
  eng::Platform::SetScreen(1280, 1024, 96);
  Frame(20.01);
  EXPECT_FLOAT_EQ(camera->halfWidth(), 1.25f);
  EXPECT_NEAR(camera->maxPos().x, 4 - 1.25f, 1e-5f);
  Frame(20.01);
  EXPECT_NEAR(CamX(), 4 - 1.25f, 0.02f) << "following takes the camera to the new range's edge";

  TouchGate();
  ASSERT_TRUE(camera->isGateScrolling());
  EXPECT_NEAR(camera->gateScrollEnd().x, 4 + 1.25f, 1e-5f);
  Frame(1000.0 / 60);
  eng::Platform::SetScreen(1920, 1080, 96);
  ScrollFrames(1000.0 / 60, 1000);
  ASSERT_FALSE(camera->isGateScrolling());
  EXPECT_NEAR(camera->minPos().x, 4 + kHalfWidth, 1e-5f);
  EXPECT_NEAR(CamX(), 4 + kHalfWidth, 0.05f);
  EXPECT_LE(CamX(), 4 + kHalfWidth + 1e-5f);
}

TEST_F(GateScrollTest, ScrollEndShowsOnlyTheNewBlockAndGivesPlayBack) {
  BuildHorizontal();
  TouchGate();
  level->calls.clear();
  ScrollFrames(1000.0 / 60, 1000);
  EXPECT_FALSE(a->objRealBlock->activeSelf());  // hidden by the gate's callback
  EXPECT_TRUE(b->objRealBlock->activeSelf());
  EXPECT_THAT(level->calls, ElementsAre("SetInputReaction(true)", "SetInputActive(true)", "PlayerStateRestore"));
}

class GateLongFrames : public GateScrollTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(GateLongFrames, LongFramesNeverCarryTheCameraPastTheEndPoint) {
  BuildHorizontal();
  TouchGate();
  float end = camera->gateScrollEnd().x;
  float heroStart = hero->transform().position().x;
  float camStart = CamX();
  int frames = ScrollFrames(GetParam().frameMs, 200);
  ASSERT_FALSE(camera->isGateScrolling()) << "still scrolling after " << frames << " frames";
  EXPECT_LE(*std::max_element(camX.begin(), camX.end()), end + 1e-5f);
  EXPECT_TRUE(std::is_sorted(camX.begin(), camX.end())) << "the camera went back";
  EXPECT_NEAR(hero->transform().position().x - heroStart, (end - camStart) * 0.1f, 0.006f);
  EXPECT_EQ(eng::Time::timeScale(), 1);
}

// 200 ms frames step 0.4: without a limit the camera would swing between
// 0.267 short of the end and 0.133 past it for ever.
INSTANTIATE_TEST_SUITE_P(FrameLengths, GateLongFrames,
                         ::testing::Values(RateCase{"ms60", 60}, RateCase{"ms200", 200}, RateCase{"ms1000", 1000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GateScrollTest, TouchingTheGateFromTheRightScrollsBackLeft) {
  BuildHorizontal();
  TouchGate();
  ScrollFrames(1000.0 / 60, 1000);
  Frame(20.01);
  // The hero walks back through the gate from block B.
  hero->transform().setPosition({6, 0, 0});
  FramesOf(2, 20.01);
  level->calls.clear();
  hero->transform().setPosition({4.1f, 0, 0});
  Frame(20.01);
  ASSERT_TRUE(camera->isGateScrolling());
  EXPECT_NEAR(camera->gateScrollEnd().x, 4 - kHalfWidth, 1e-5f);  // A's right edge
  float heroBefore = hero->transform().position().x;
  ScrollFrames(1000.0 / 60, 1000);
  EXPECT_LT(hero->transform().position().x, heroBefore);  // pushed left
  EXPECT_TRUE(a->objRealBlock->activeSelf());
  EXPECT_FALSE(b->objRealBlock->activeSelf());
}

TEST_F(GateScrollTest, GateDoesNothingWhenTheCameraSitsOnItOrTheDirectionIsBarred) {
  BuildHorizontal();
  gate->allowDirection = AllowGate::OnlyLeftOrDown;
  gate->ChangeBlock();  // the camera is in the left block
  EXPECT_FALSE(camera->isGateScrolling());

  gate->allowDirection = AllowGate::Default;
  camera->Freeze(true);
  camera->transform().setPosition({4, 0, -10});  // exactly on the gate's x
  gate->ChangeBlock();
  EXPECT_FALSE(camera->isGateScrolling());
  EXPECT_TRUE(level->calls.empty());
  EXPECT_EQ(eng::Time::timeScale(), 1);
  EXPECT_FALSE(b->objRealBlock->activeSelf());
}

TEST_F(GateScrollTest, OnlyPlayerCollidersOpenTheGate) {
  BuildHorizontal();
  eng::GameObject* crate = Hero({0, 0});
  crate->setTag("box");
  crate->transform().setPosition({4, 0, 0});
  Frame(20.01);
  EXPECT_FALSE(camera->isGateScrolling());
}

TEST_F(GateScrollTest, AGateWithoutItsBlocksIsSkippedWithAWarning) {
  BuildHorizontal();
  gate->rightOrUp = nullptr;
  gate->ChangeBlock();
  EXPECT_FALSE(camera->isGateScrolling());
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "leftOrDown and rightOrUp must both be view blocks"));
}

TEST_F(GateScrollTest, AnEndPointAlreadyWithinReachEndsInTheFirstFrameWithoutMovingTheCamera) {
  BuildHorizontal();
  camera->Freeze(true);
  camera->transform().setPosition({4 + kHalfWidth - 0.03f, 0, -10});
  camera->Freeze(false);
  int callbacks = 0;
  camera->ChangeViewBlock(b->gameObject(), true, OrientationGate::Horizontal, [&] { ++callbacks; });
  Frame(1000.0 / 60);
  EXPECT_FALSE(camera->isGateScrolling());
  EXPECT_EQ(callbacks, 1);
  EXPECT_NEAR(CamX(), 4 + kHalfWidth - 0.03f, 1e-6f);
  Frame(20.01);  // the first fixed step clamps it into B's range
  EXPECT_NEAR(CamX(), 4 + kHalfWidth, 1e-5f);
}

TEST_F(GateScrollTest, FreezeHoldsFollowingButNotAGateScroll) {
  BuildHorizontal();
  camera->Freeze(true);
  TouchGate();
  ScrollFrames(1000.0 / 60, 1000);
  EXPECT_FALSE(camera->isGateScrolling());
  EXPECT_GT(CamX(), 4 + kHalfWidth - 0.05f);
  float held = CamX();
  hero->transform().setPosition({9, 0, 0});
  FramesOf(10, 20.01);
  EXPECT_EQ(CamX(), held);
}

TEST_F(GateScrollTest, WithoutAHeroTheScrollStillRunsAndOnlyThePushIsSkipped) {
  BuildHorizontal();
  camera->RemoveTarget(hero);
  camera->ChangeViewBlock(b->gameObject(), true, OrientationGate::Horizontal, nullptr);
  ScrollFrames(1000.0 / 60, 1000);
  EXPECT_FALSE(camera->isGateScrolling());
  EXPECT_EQ(Warnings("no target"), 1);
  EXPECT_EQ(Warnings("no target for the gate scroll's push"), 1);
}

// Block A below (400x400 at the origin: camera y range [-1, 1]), block B
// above it (400x400 at (0, 4): y range [3, 5]), the gate at y = 2.
TEST_F(GateScrollTest, VerticalScrollMovesOnlyYAndLeavesTheHeroAlone) {
  level = Level();
  a = Block("low", {0, 0}, {400, 400});
  b = Block("high", {0, 4}, {400, 400});
  gate = Gate("gate_v", {0, 2}, {400, 20}, a, b, OrientationGate::Vertical);
  hero = Hero({0.5f, 1.5f});  // below the gate
  camera = Camera({0, 0});
  camera->AddTarget(hero);
  camera->ChangeViewBlock(a->gameObject(), false, OrientationGate::Horizontal, nullptr);
  camera->SetActive(true);
  FramesOf(100, 20);
  ASSERT_NEAR(camera->transform().position().y, 1, 1e-4f);
  float camXBefore = CamX();
  eng::Vec3 heroBefore = hero->transform().position();

  gate->ChangeBlock();
  ASSERT_TRUE(camera->isGateScrolling());
  EXPECT_NEAR(camera->gateScrollEnd().y, 3, 1e-5f);
  double begin = clockMs;
  ScrollFrames(1000.0 / 60, 1000);
  EXPECT_FALSE(camera->isGateScrolling());
  EXPECT_NEAR((clockMs - begin) / 1000.0, 1.0, 0.05);  // 2 units at 2 per second
  EXPECT_NEAR(camera->transform().position().y, 3, 0.05f);
  EXPECT_EQ(CamX(), camXBefore);
  EXPECT_TRUE(Near(hero->transform().position(), heroBefore));
  EXPECT_TRUE(b->objRealBlock->activeSelf());
  EXPECT_FALSE(a->objRealBlock->activeSelf());
}

}  // namespace
}  // namespace camtest
