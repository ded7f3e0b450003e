// Following: the camera eases towards the mean of its targets in every fixed
// step and keeps its centre inside the current view block's range.
#include <gtest/gtest.h>

#include "camera_fixture.h"

namespace camtest {
namespace {

// Checks how the camera eases towards its targets, keeps its centre inside the block's range and
// judges what is in view. The following tests share one path: build a block, a hero and the
// camera, register the hero as a target, set the block without a scroll, then switch following on
// with SetActive. After that a test moves the hero or changes the targets, runs frames whose fixed
// steps move the camera, and reads back its position, range or factors. The view-zone table needs
// the camera alone.
class CameraFollowingTest : public CameraTest {
 protected:
  // A block centred at (10, 5), the hero at `hero`, following on.
  CameraController2* FollowInBlock(eng::Vec2 blockSize, eng::Vec2 hero) {
    ViewBlockAction* block = Block("block", {10, 5}, blockSize);
    eng::GameObject* h = Hero(hero);
    CameraController2* camera = Camera({10, 5});
    // The target has to be in the list before SetActive, which jumps onto it; with no target
    // SetActive warns and leaves the camera where it is.
    camera->AddTarget(h);
    camera->ChangeViewBlock(block->gameObject(), false, MainConsts::OrientationGate::Horizontal, nullptr);
    camera->SetActive(true);
    return camera;
  }
  eng::Vec3 CamPos(CameraController2* camera) { return camera->transform().position(); }
};

struct ClampCase {
  const char* name;
  eng::Vec2 blockSize;
  eng::Vec2 hero;
  eng::Vec2 expectedCamera;
  // Place of the camera within its range on each axis, 0 at the minimum and 1 at the maximum. In
  // the "inside" case x gives (11 - 7.333) / 5.333 = 0.6875. A range of zero length gives -1.
  float factorX, factorY;
};

class CameraClampTable : public CameraFollowingTest, public ::testing::WithParamInterface<ClampCase> {};

// In a block smaller than the view the minimum lies above the maximum, and the minimum wins. A
// height of 150 spans y 4.25 to 5.75, which gives a minimum of 5.25 and a maximum of 4.75, so the
// camera settles at 5.25 with factor 0.
TEST_P(CameraClampTable, CameraSettlesInsideTheBlockRange) {
  const ClampCase& c = GetParam();
  CameraController2* camera = FollowInBlock(c.blockSize, c.hero);
  FramesOf(150, 20);  // one fixed step each: the gap shrinks by 0.84 per step
  EXPECT_TRUE(Near(CamPos(camera), {c.expectedCamera.x, c.expectedCamera.y, -10}, 1e-3f));
  EXPECT_NEAR(camera->GetPosFactorX(), c.factorX, 1e-3f);
  EXPECT_NEAR(camera->GetPosFactorY(), c.factorY, 1e-3f);
}

// Block (10, 5) 800x400: x range [7.333, 12.667], y range [4, 6].
INSTANTIATE_TEST_SUITE_P(
    Blocks, CameraClampTable,
    ::testing::Values(
        ClampCase{"inside", {800, 400}, {11, 5}, {11, 5}, (11 - (6 + kHalfWidth)) / (8 - 2 * kHalfWidth), 0.5f},
        ClampCase{"beyond_right_and_top", {800, 400}, {30, 20}, {14 - kHalfWidth, 6}, 1, 1},
        ClampCase{"beyond_left_and_bottom", {800, 400}, {-5, -5}, {6 + kHalfWidth, 4}, 0, 0},
        // Narrower than the view: the centre sits at the minimum, 9 + 4/3.
        ClampCase{"narrower_than_the_view", {200, 400}, {30, 5}, {9 + kHalfWidth, 5}, 0, 0.5f},
        ClampCase{"lower_than_the_view", {800, 150}, {11, 0}, {11, 5.25f}, (11 - (6 + kHalfWidth)) / (8 - 2 * kHalfWidth),
                  0},
        // Exactly as wide and as high as the view: a single point, factor -1.
        ClampCase{"exactly_the_view", {200 * kHalfWidth, 200}, {30, 30}, {10, 5}, -1, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// The range limits the camera's centre, so each block edge is pulled in by half the view: 4/3 on x
// and 1 on y. The block spans y 3 to 7, which leaves 4 to 6.
TEST_F(CameraFollowingTest, RangeComesFromTheBlockCentreAndHalfSize) {
  CameraController2* camera = FollowInBlock({800, 400}, {10, 5});
  EXPECT_NEAR(camera->minPos().x, 6 + kHalfWidth, 1e-5f);
  EXPECT_NEAR(camera->maxPos().x, 14 - kHalfWidth, 1e-5f);
  EXPECT_NEAR(camera->minPos().y, 4, 1e-5f);
  EXPECT_NEAR(camera->maxPos().y, 6, 1e-5f);
}

TEST_F(CameraFollowingTest, SetActiveJumpsToTheTargetAndEachFixedStepClosesAPartOfTheGap) {
  // A block 20 units wide allows x from 1.333 to 18.667, so the clamp cannot touch the values
  // below and the easing is seen alone.
  CameraController2* camera = FollowInBlock({2000, 400}, {8, 5});
  EXPECT_TRUE(Near(CamPos(camera), {8, 5, -10}));  // on the hero at once, depth kept
  camera->targets().front()->transform().setPosition({9, 5, 0});
  // The extra 0.00001 s keeps rounding from leaving the step unrun. A second step would show up as
  // x = 8.2944.
  engine().RunFrame(0.02001f);  // exactly one fixed step of 0.02 s
  // 8 per second over 0.02 s closes 0.16 of the gap.
  EXPECT_NEAR(CamPos(camera).x, 8.16f, 1e-5f);
}

// The mean is taken per axis: (8 + 12) / 2 = 10 and (5 + 5.5) / 2 = 5.25, both inside the block's
// range. Once the second target is removed, the mean is the first hero's own position again.
TEST_F(CameraFollowingTest, TwoTargetsAreFollowedToTheirMidpoint) {
  CameraController2* camera = FollowInBlock({2000, 400}, {8, 5});
  eng::GameObject* second = Hero({12, 5.5f});
  camera->AddTarget(second);
  FramesOf(150, 20);
  EXPECT_TRUE(Near(CamPos(camera), {10, 5.25f, -10}, 1e-3f));
  camera->RemoveTarget(second);
  FramesOf(150, 20);
  EXPECT_TRUE(Near(CamPos(camera), {8, 5, -10}, 1e-3f));
}

TEST_F(CameraFollowingTest, FollowingWaitsWhileTimeIsStoppedOrTheCameraIsFrozen) {
  CameraController2* camera = FollowInBlock({2000, 400}, {8, 5});
  eng::GameObject* hero = camera->targets().front().get();
  hero->transform().setPosition({11, 5, 0});
  camera->Freeze(true);
  FramesOf(10, 20);
  EXPECT_TRUE(Near(CamPos(camera), {8, 5, -10}));
  camera->Freeze(false);
  // Time stops before another frame runs, so the camera still being at 8 is due to the time scale
  // and not to the earlier freeze.
  eng::Time::setTimeScale(0);
  FramesOf(10, 20);
  EXPECT_TRUE(Near(CamPos(camera), {8, 5, -10}));
  eng::Time::setTimeScale(1);
  FramesOf(10, 20);
  // Ten steps close about 0.83 of the 3-unit gap, to roughly x = 10.5. The bound of 9 is passed
  // from the third step on, so the check does not depend on an exact step count.
  EXPECT_GT(CamPos(camera).x, 9);
}

TEST_F(CameraFollowingTest, WithoutATargetFollowingAndSetActiveAreSkippedWithOneWarning) {
  ViewBlockAction* block = Block("block", {0, 0}, {800, 400});
  CameraController2* camera = Camera({1, 0.5f});
  camera->ChangeViewBlock(block->gameObject(), false, MainConsts::OrientationGate::Horizontal, nullptr);
  camera->SetActive(true);
  FramesOf(10, 20);
  EXPECT_TRUE(camera->isFollowing());
  EXPECT_TRUE(Near(CamPos(camera), {1, 0.5f, -10}));
  // The first count takes in every "no target" warning and the second just the one from SetActive.
  // Both being 1 means the ten frames of following added none.
  EXPECT_EQ(Warnings("no target"), 1);
  EXPECT_EQ(Warnings("no target for SetActive"), 1);

  // A target that dies leaves the list holding only a dead handle.
  eng::GameObject* hero = Hero({2, 0});
  // Having a live target arms the warning again: once the hero is destroyed, following reports the
  // loss one time over ten frames, although SetActive had warned before.
  camera->AddTarget(hero);
  FramesOf(5, 20);
  eng::Destroy(hero);
  log.Clear();
  FramesOf(10, 20);
  EXPECT_EQ(Warnings("no target"), 1);
  EXPECT_EQ(Warnings("no target for following"), 1);
}

TEST_F(CameraFollowingTest, BrokenViewBlocksAreRefusedAndTheRangeStays) {
  CameraController2* camera = FollowInBlock({800, 400}, {10, 5});
  eng::Vec2 minBefore = camera->minPos();
  eng::GameObject* bare = eng::CreateObject("no_rect");
  bool ran = false;
  // A refused change must leave nothing half done: the range stays, no scroll starts and time
  // keeps running. Its callback is dropped, and the three frames below would reveal one that was
  // merely postponed.
  camera->ChangeViewBlock(bare, true, MainConsts::OrientationGate::Horizontal, [&] { ran = true; });
  camera->ChangeViewBlock(nullptr, false, MainConsts::OrientationGate::Horizontal, nullptr);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "rectangle 'no_rect' has no RectTransform"));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "no rectangle set"));
  EXPECT_EQ(camera->minPos(), minBefore);
  EXPECT_FALSE(camera->isGateScrolling());
  EXPECT_EQ(eng::Time::timeScale(), 1);
  FramesOf(3, 20);
  EXPECT_FALSE(ran);
}

struct ViewZoneCase {
  const char* name;
  eng::Vec3 offset;  // from the camera
  bool inView;
};

class CameraViewZoneTable : public CameraFollowingTest, public ::testing::WithParamInterface<ViewZoneCase> {};

// Both axes have to pass, so the offset (1, 2) is out of view because 2 exceeds 1.64, although x
// is well inside. Depth plays no part, even 50 units away from the camera.
TEST_P(CameraViewZoneTable, ViewTestUsesTheHalfExtentsPlusMarginStrictly) {
  CameraController2* camera = Camera({0, 0});  // at the origin the limits are exact in float
  eng::Vec3 p = CamPos(camera) + GetParam().offset;
  EXPECT_EQ(camera->ObjInViewZone(p), GetParam().inView);
}

// The margin is 0.64: x limit 4/3 + 0.64, y limit 1.64 (both strict).
INSTANTIATE_TEST_SUITE_P(
    Offsets, CameraViewZoneTable,
    ::testing::Values(ViewZoneCase{"centre", {0, 0, 0}, true},
                      ViewZoneCase{"depth_is_ignored", {0, 0, 50}, true},
                      ViewZoneCase{"just_inside_right", {kHalfWidth + 0.63f, 0, 0}, true},
                      ViewZoneCase{"exactly_on_the_x_limit", {kHalfWidth + 0.64f, 0, 0}, false},
                      ViewZoneCase{"just_inside_left", {-(kHalfWidth + 0.63f), 0, 0}, true},
                      ViewZoneCase{"beyond_left", {-(kHalfWidth + 0.65f), 0, 0}, false},
                      ViewZoneCase{"just_inside_top", {0, 1.63f, 0}, true},
                      ViewZoneCase{"exactly_on_the_y_limit", {0, 1.64f, 0}, false},
                      ViewZoneCase{"below", {0, -1.7f, 0}, false},
                      ViewZoneCase{"inside_on_x_but_not_on_y", {1, 2, 0}, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace camtest
