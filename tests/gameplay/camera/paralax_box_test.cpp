// Parallax boxes slide across their view block with the camera's relative
// place inside the block's range.
#include <gtest/gtest.h>

#include "camera_fixture.h"

namespace camtest {
namespace {

// Each test calls Build once and then moves only the hero: the camera follows it as its target,
// and the box follows the camera's place in the block.
class ParalaxBoxTest : public CameraTest {
 protected:
  // Block 800x400 at the origin: camera x range [-2.667, 2.667], y [-1, 1].
  void Build(eng::Vec2 blockSize, eng::Vec2 boxSize, bool slideX, bool slideY) {
    block = Block("block", {0, 0}, blockSize);
    eng::GameObject* rect = Rect("box", {0.25f, 0.5f}, boxSize);
    // Starts off the centre on both axes, so an axis that stays put (0.25 or 0.5) can't be
    // mistaken for one that slid to the middle (0). The z of 7 shows whether depth survives a
    // slide.
    rect->transform().setPosition({0.25f, 0.5f, 7});
    box = rect->AddComponent<ParalaxBox>();
    box->paralaxX = slideX;
    box->paralaxY = slideY;
    box->viewBlock = block->gameObject();
    // SetActiveParalax reaches the box through this list, so the box has to be in it before the
    // switch below.
    block->parBoxList.emplace_back(box);
    hero = Hero({0, 0});
    camera = Camera({0, 0});
    camera->AddTarget(hero);
    block->SetActiveParalax(true);
    camera->ChangeViewBlock(block->gameObject(), false, MainConsts::OrientationGate::Horizontal, nullptr);
    camera->SetActive(true);
  }
  // The hero stands at x, y; the camera settles; the box follows.
  eng::Vec3 BoxWithHeroAt(eng::Vec2 at) {
    hero->transform().setPosition(at);
    FramesOf(150, 20);
    return box->transform().position();
  }

  ViewBlockAction* block = nullptr;
  ParalaxBox* box = nullptr;
  eng::GameObject* hero = nullptr;
  CameraController2* camera = nullptr;
};

struct SlideCase {
  const char* name;
  float heroX;
  float factorX;
  float boxX;
};

class ParalaxSlideTable : public ParalaxBoxTest, public ::testing::WithParamInterface<SlideCase> {};

// Box 400 wide in a block 800 wide: from x = -2 (left edges meet) to x = 2
// (right edges meet).
TEST_P(ParalaxSlideTable, BoxEdgesMeetTheBlockEdgesAtTheEndsOfTheRange) {
  Build({800, 400}, {400, 100}, true, false);
  eng::Vec3 p = BoxWithHeroAt({GetParam().heroX, 0});
  // Read only after BoxWithHeroAt, because the factor belongs to the settled camera, not to the
  // hero's raw position.
  EXPECT_NEAR(camera->GetPosFactorX(), GetParam().factorX, 1e-3f);
  EXPECT_NEAR(p.x, GetParam().boxX, 1e-3f);
  EXPECT_FLOAT_EQ(p.y, 0.5f);  // y does not slide
  EXPECT_FLOAT_EQ(p.z, 7);     // depth kept
}

// The hero at -10 or 10 is beyond the range, so the camera stops at its end and the factor is
// exactly 0 or 1. For "quarter" the camera is at -1.333 in [-2.667, 2.667]: 1.333 / 5.333 = 0.25,
// and the box goes to -2 + 0.25 * 4 = -1.
INSTANTIATE_TEST_SUITE_P(HeroPlaces, ParalaxSlideTable,
                         ::testing::Values(SlideCase{"far_left", -10, 0, -2}, SlideCase{"centre", 0, 0.5f, 0},
                                           SlideCase{"far_right", 10, 1, 2},
                                           SlideCase{"quarter", -kHalfWidth, 0.25f, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ParalaxBoxTest, TravelIsComputedFromTheBlockAndBoxSizes) {
  Build({800, 400}, {400, 100}, true, true);
  EXPECT_NEAR(box->minPos().x, -2, 1e-5f);
  EXPECT_NEAR(box->deltaPos().x, 4, 1e-5f);  // (800 - 400) / 100
  // Half the travel on the negative side: the 3 units of y travel run from -1.5 to 1.5 around the
  // block's centre.
  EXPECT_NEAR(box->minPos().y, -1.5f, 1e-5f);
  EXPECT_NEAR(box->deltaPos().y, 3, 1e-5f);  // (400 - 100) / 100
}

TEST_F(ParalaxBoxTest, ABoxLargerThanTheBlockMovesAgainstTheCamera) {
  // The travel turns negative, (800 - 1200) / 100 = -4, and starts at 2. Factor 0 therefore gives
  // 2 and factor 1 gives 2 - 4 = -2, which keeps the block covered at both ends.
  Build({800, 400}, {1200, 100}, true, false);
  float left = BoxWithHeroAt({-10, 0}).x;
  float right = BoxWithHeroAt({10, 0}).x;
  EXPECT_NEAR(left, 2, 1e-3f);
  EXPECT_NEAR(right, -2, 1e-3f);
}

TEST_F(ParalaxBoxTest, BothAxesSlideWhenAskedTo) {
  Build({800, 400}, {400, 100}, true, true);
  eng::Vec3 p = BoxWithHeroAt({10, 10});
  EXPECT_NEAR(p.x, 2, 1e-3f);
  EXPECT_NEAR(p.y, 1.5f, 1e-3f);
}

TEST_F(ParalaxBoxTest, ABlockExactlyAsWideAsTheViewKeepsTheBoxX) {
  // At 100 pixels a unit this is 2 * kHalfWidth units, so the camera's x range has no length and a
  // relative place in it would be 0 / 0. The factor is -1 instead, and the box takes it as "leave
  // x alone".
  Build({200 * kHalfWidth, 400}, {100, 100}, true, true);
  eng::Vec3 p = BoxWithHeroAt({5, 10});
  EXPECT_EQ(camera->GetPosFactorX(), -1);
  EXPECT_FLOAT_EQ(p.x, 0.25f);
  EXPECT_NEAR(p.y, 1.5f, 1e-3f);  // y still slides
}

TEST_F(ParalaxBoxTest, ASwitchedOffBoxStaysPut) {
  Build({800, 400}, {400, 100}, true, false);
  block->SetActiveParalax(false);
  EXPECT_FALSE(box->GetActive());
  eng::Vec3 p = BoxWithHeroAt({10, 0});
  EXPECT_FLOAT_EQ(p.x, 0.25f);
  block->SetActiveParalax(true);
  // The hero has not moved since the last check; the box catches up with the camera once it is
  // switched on again.
  EXPECT_NEAR(BoxWithHeroAt({10, 0}).x, 2, 1e-3f);
}

TEST_F(ParalaxBoxTest, ABoxWithoutItsBlockNeverMoves) {
  // Set up by hand because Build would fill in viewBlock, the reference this test leaves out.
  block = Block("block", {0, 0}, {800, 400});
  eng::GameObject* rect = Rect("box", {0.25f, 0.5f}, {400, 100});
  box = rect->AddComponent<ParalaxBox>();
  box->paralaxX = true;
  hero = Hero({10, 0});
  camera = Camera({0, 0});
  camera->AddTarget(hero);
  camera->ChangeViewBlock(block->gameObject(), false, MainConsts::OrientationGate::Horizontal, nullptr);
  camera->SetActive(true);
  // Switched on directly, as the box is in no block's parBoxList. Left off, it would stay still
  // for the wrong reason.
  box->SetActive(true);
  FramesOf(20, 20);
  EXPECT_FLOAT_EQ(box->transform().position().x, 0.25f);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "(viewBlock): no rectangle set"));
}

}  // namespace
}  // namespace camtest
