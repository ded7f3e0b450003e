// The scrolling ride: the carriers' wrap, the blocks they take and park,
// the speed changes, a stop at the hero's death and the end of the ride.
#include "engine/core/world.h"
#include "engine/physics/rigidbody2d.h"
#include "gameplay/platforms/space_slider.h"
#include "gameplay/projectiles/bullet_action.h"
#include "gameplay/scenery/set_multi_active_obj.h"
#include "platform_fixture.h"

namespace platform_test {
namespace {

// Runs a ride of two carriers that scroll left, wrap to the right and pick up the next block, and
// checks positions, parents and the recorded level calls at exact step counts. The counts follow
// from the 0.3 step and the width of 4, so changing either in Ride shifts the expected steps
// throughout. With enough blocks, wraps fall at steps 14, 27, 41 and 54, alternating between
// carrier 0 and carrier 1. The wrap that finds no block left ends the ride.
constexpr float kEps = 1e-4f;

// Tests may still change the ride, its blocks or its carrier list after Ride returns, as long as
// they do so before the first Steps.
class SpaceSliderTest : public PlatformTest {
 protected:
  // A ride at the origin with two 400-unit (4 world units) carriers edge to
  // edge, at x 0 and 4, moving 0.3 per step, and `blocks` blocks.
  SpaceSlider* Ride(int blocks) {
    eng::GameObject* own = eng::CreateObject("ride", plane);
    parked = eng::CreateObject("parked", plane);
    // Being inactive, this parent hides whatever is parked under it.
    parked->SetActive(false);
    auto* ride = own->AddComponent<SpaceSlider>();
    ride->deltaPosX = 0.3f;
    ride->trNotActiveParent = parked;
    for (int i = 0; i < 2; ++i) {
      carriers[i] = Rect("carrier_" + std::to_string(i), 400, 100, 4.0f * static_cast<float>(i), -1);
      ride->objActiveList.push_back(carriers[i]);
    }
    for (int i = 0; i < blocks; ++i) {
      BlData b;
      b.block = eng::CreateObject("block_" + std::to_string(i), plane);
      // Blocks wait far above the ride, so a local position of zero after attachment proves that
      // it was reset.
      b.block->transform().setPosition({0, 50, 0});
      ride->allBlocks.push_back(b);
    }
    return ride;
  }
  eng::GameObject* Block(SpaceSlider* ride, int i) const { return ride->allBlocks[static_cast<size_t>(i)].block.get(); }
  float X(int carrier) const { return carriers[carrier]->transform().position().x; }

  eng::GameObject* carriers[2] = {};
  eng::GameObject* parked = nullptr;
};

TEST_F(SpaceSliderTest, ACarrierWrapsOneWidthRightOfTheRideAndTakesTheNextBlock) {
  SpaceSlider* ride = Ride(4);
  Steps(13);  // carrier 0 at -3.9: not past its width yet
  EXPECT_NEAR(X(0), -3.9f, kEps);
  EXPECT_EQ(ride->blockCounter, 0);
  // Carrier 1 has moved the same 4.2 and stands at 4 - 4.2 = -0.2, so the seam is now 4.2 wide
  // instead of 4.
  Steps(1);  // -4.2 is past: it wraps to exactly 4, whatever the overshoot
  EXPECT_NEAR(X(0), 4, kEps);
  EXPECT_NEAR(X(1), -0.2f, kEps);
  EXPECT_FLOAT_EQ(carriers[0]->transform().position().y, -1);
  EXPECT_EQ(ride->blockCounter, 1);
  EXPECT_EQ(ride->switchBlock, 1);
  EXPECT_EQ(Block(ride, 1)->parent(), carriers[0]) << "the first wrap takes block 1";
  EXPECT_EQ(Block(ride, 1)->transform().localPosition(), (eng::Vec3{0, 0, 0}));
  EXPECT_EQ(Block(ride, 0)->parent(), plane) << "block 0 is never attached";
}

TEST_F(SpaceSliderTest, EachCarrierParksItsOldBlockWhenItWrapsAgain) {
  SpaceSlider* ride = Ride(5);
  // Carrier 1 starts at 4, and 27 steps of 0.3 bring it to -4.1, its first place past -4. Carrier
  // 0, back at 4 since step 14, is then at 0.1.
  Steps(27);  // carrier 1 wraps: block 2
  EXPECT_EQ(Block(ride, 2)->parent(), carriers[1]);
  EXPECT_EQ(Block(ride, 1)->parent(), carriers[0]);
  // Carrier 0 goes from 0.1 to -4.1 and wraps at step 41, its second time, so it now has a block
  // to give up.
  Steps(14);  // carrier 0 wraps again: block 1 parked, block 3 taken
  EXPECT_EQ(Block(ride, 1)->parent(), parked);
  EXPECT_EQ(Block(ride, 3)->parent(), carriers[0]);
  EXPECT_EQ(Block(ride, 2)->parent(), carriers[1]);
  EXPECT_NEAR(X(0) - X(1), 4, 0.31f) << "the seam moves by less than a step";
  EXPECT_EQ(Block(ride, 0)->parent(), plane);
}

TEST_F(SpaceSliderTest, ABlockWithPosDeltaSetsTheSpeedFromItsAttachmentOn) {
  SpaceSlider* ride = Ride(4);
  ride->allBlocks[1].posDelta = 0.05f;
  ride->allBlocks[2].posDelta = 0;
  Steps(14);
  EXPECT_FLOAT_EQ(ride->deltaPosX, 0.05f);
  // Carrier 1 stood at 4 - 13 * 0.3 = 0.1 before this step. Carrier 0 comes first in the list and
  // changes the speed, so carrier 1 moves only 0.05.
  EXPECT_NEAR(X(1), 0.1f - 0.05f, kEps) << "the carrier after the wrapping one moves at the new speed in that step";
  Steps(1);
  EXPECT_NEAR(X(0), 4 - 0.05f, kEps);
}

TEST_F(SpaceSliderTest, TheHerosDeathStopsTheCarriersWhereTheyAre) {
  SpaceSlider* ride = Ride(4);
  Steps(5);
  level->playerDead.Raise();
  // Read after the event but before any further step, so even one more move would show.
  const float at = X(0);
  Steps(5);
  EXPECT_FALSE(ride->isActive);
  EXPECT_FLOAT_EQ(X(0), at);
}

TEST_F(SpaceSliderTest, TheLastWrapEndsTheRideInOrderAndThrowsTheCarOff) {
  eng::GameObject* car = eng::CreateObject("car_drop");
  car->AddComponent<eng::Rigidbody2D>();
  car->AddComponent<BulletAction>();
  car->SetActive(false);
  eng::GameObject* ground = eng::CreateObject("ground_after", plane);
  ground->SetActive(false);
  // Block 0 is never attached, so two blocks allow one pick-up and the second wrap finds none.
  SpaceSlider* ride = Ride(2);
  ride->sampleCarDrop = car;
  ride->gameObject()->AddComponent<SetMultiActiveObj>()->AllObjects = {{ground, true}};
  hero->transform().setPosition({1, 2, 0});
  Steps(27);  // carrier 0 takes block 1 at step 14; carrier 1's wrap at 27 ends it
  EXPECT_FALSE(ride->isActive);
  EXPECT_FALSE(carriers[1]->activeSelf()) << "the carrier that ran out is hidden";
  const std::vector<std::string> expected = {"player:0", "ability:on", "reset_state", "dir_reset", "theme"};
  std::vector<std::string> sequence;
  // Release lines are left out because this test is about the order of the closing calls; the next
  // test covers letting the hero go.
  for (const std::string& call : level->calls)
    if (call.rfind("release:", 0) != 0) sequence.push_back(call);
  EXPECT_EQ(sequence, expected);
  EXPECT_TRUE(ground->activeSelf()) << "the ride's SetMultiActiveObj applied";

  auto* drop = eng::FindObjectOfType<BulletAction>(true);
  ASSERT_NE(drop, nullptr);
  // The inactive sample carries a BulletAction too, so this makes sure that the copy was found.
  ASSERT_NE(drop->gameObject(), car);
  EXPECT_EQ(drop->gameObject()->parent(), plane);
  // The copy appears at the hero's x, not at the ride's origin.
  EXPECT_NEAR(drop->transform().position().x, 1, kEps);
  EXPECT_FLOAT_EQ(drop->lifeSeconds, SpaceSlider::kCarDropSeconds);
  EXPECT_TRUE(drop->isKinematic) << "the physics moves it, not the projectile step";
  const float xAt = X(0);
  Steps(2);
  EXPECT_FLOAT_EQ(X(0), xAt) << "the ride stays stopped";
}

TEST_F(SpaceSliderTest, AHeroOnAParkedBlockOrAHiddenCarrierIsLetGoFirst) {
  SpaceSlider* ride = Ride(4);
  Steps(14);  // block 1 on carrier 0
  // The hero hangs on the block itself, one level below the carrier. It must be let go before the
  // block moves under the inactive parent, or it would be hidden along with it.
  hero->transform().SetParent(Block(ride, 1), true);
  Steps(27);  // carrier 0's next wrap parks block 1
  EXPECT_EQ(Block(ride, 1)->parent(), parked);
  EXPECT_EQ(hero->parent(), plane);
  EXPECT_EQ(level->Count("release:block_1"), 1);

  hero->transform().SetParent(carriers[1], true);
  // Step 54 in all: carrier 1 wrapped at 27 and needs another 27 steps, and blocks 1 to 3 are used
  // up by then.
  Steps(13);  // carrier 1's wrap ends the ride and hides it
  EXPECT_FALSE(carriers[1]->activeSelf());
  EXPECT_EQ(hero->parent(), plane);
  EXPECT_TRUE(hero->activeInHierarchy());
}

TEST_F(SpaceSliderTest, AThirdCarrierWarnsOnceAndStandsStill) {
  SpaceSlider* ride = Ride(3);
  eng::GameObject* third = Rect("carrier_2", 400, 100, 8, -1);
  // Added before the first step; the first two carriers must keep moving, 3 * 0.3 = 0.9 to the
  // left.
  ride->objActiveList.push_back(third);
  Steps(3);
  EXPECT_EQ(Warnings("SpaceSlider \"ride\": more than two carriers"), 1);
  EXPECT_FLOAT_EQ(third->transform().position().x, 8);
  EXPECT_NEAR(X(0), -0.9f, kEps);
}

}  // namespace
}  // namespace platform_test
