// Plays the shipped ufo scene headless, started directly, with the virtual
// buttons scripted from the test: the hero shoots its way past the deck's
// enemies, walks through the portals past the bulkheads, rides the hover
// car's stream of blocks and, on foot again, enters the white cat's arena, where the cat appears and talks
// as the camera comes to rest, and starts when its lines close; the cat
// fires its gun, rides the winch cable across to its other spot and turns,
// walks its tank out, fires the cannon and walks it back; the hero shoots
// it down, its bar goes, its kit lies on the deck and the gate on opens;
// the hero passes it into the ability box's block. Once the box is taken the level is won: a later
// visit finds the arena empty and the level end standing in it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "boss_level_fixture.h"
#include "engine/animation/animator.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "gameplay/bosses/white_cat_action.h"
#include "gameplay/enemies/enemy_action_common.h"
#include "ui/dialogs/dlg_character.h"

namespace {

// The white cat's spots, in its arena's local units.
constexpr float kLeftSpot = WhiteCatAction::kLeftX;
constexpr float kRightSpot = WhiteCatAction::kRightX;
// The top of the saucer's deck, in world units.
constexpr float kDeckTop = 0;
// Flying at this height the ride's mines and spikes pass above and below
// the car (world units).
constexpr float kRideLaneY = 0.7f;
// Between the cat's spots, in world units: its cable ride passes overhead.
constexpr float kMiddleX = 13.17f;
// How far the tank reaches either side of the cat's spot (world units).
constexpr float kTankHalfWidth = 0.11f;

// True while a projectile copied from that template flies in the level.
bool Flying(const std::string& bulletTemplate) { return eng::Find(bulletTemplate + "(Clone)") != nullptr; }

class UfoScenarioTest : public scenario_test::BossLevelScenarioTest {
 protected:
  // The level loaded again from that checkpoint, as a restart there does.
  void StartAt(const char* checkpoint) {
    StartLevel("ufo");
    Manager()->SetCheckpoint(checkpoint);
    StartLevel("ufo");
  }
  bool RidingTheCar() const { return HeroObject()->name().find("cat_ufo") != std::string::npos; }
  bool OnFoot() const { return HeroObject()->name().find("standart") != std::string::npos; }

  // Walking right from block R's start until the hover car is taken: the
  // hero rides, the ride shows and the gates on both sides shut.
  void TakeTheCar() {
    Press("Right");
    ASSERT_TRUE(FramesUntil([&] { return RidingTheCar(); }, 600)) << HeroAt().x;
    Release("Right");
    Frame();
  }
  // The car flown up into the lane where the blocks' hazards pass it by.
  void ClimbToTheLane() {
    Press("Up");
    ASSERT_TRUE(FramesUntil([&] { return HeroAt().y >= kRideLaneY; }, 300)) << HeroAt().y;
    Release("Up");
    Frame();
  }
  // Held in the lane until the ride ends.
  void RideToTheEnd() { ASSERT_TRUE(FramesUntil([&] { return !RidingTheCar(); }, 1200)) << "the ride ends"; }
  // From the deck before the portals: through both pairs, the car taken and
  // ridden to its end, and on foot through gate R|B (gate_a_b).
  // catWaits: the level is not won yet, so the cat shows as the hero walks on.
  void CrossToTheArena(bool catWaits = true) {
    WalkRightTo(9.75f);
    ASSERT_NO_FATAL_FAILURE(TakeTheCar());
    ASSERT_NO_FATAL_FAILURE(ClimbToTheLane());
    ASSERT_NO_FATAL_FAILURE(RideToTheEnd());
    ASSERT_TRUE(FramesUntil([&] { return Grounded(); }, 300));
    gateBack = eng::Find("gate_a_b");
    ASSERT_NE(gateBack, nullptr) << "the ride's end opens the way on";
    WalkRightTo(12.05f);
    ASSERT_TRUE(FramesUntil([&] { return !camera->isGateScrolling(); }, 300));
    if (catWaits) {
      ASSERT_NO_FATAL_FAILURE(WalkUntilTheCatAppears());
    }
  }
  // On into the arena until the camera's right border comes to rest on
  // boss_fix_whitecat and the cat shows: the hero stops between its spots,
  // clear of the left one, where the cat lands off its cable.
  void WalkUntilTheCatAppears() {
    Press("Right");
    ASSERT_TRUE(FramesUntil([] { return eng::Find("boss_whitecat") != nullptr; }, 300)) << HeroAt().x;
    Release("Right");
    Frame();
    EXPECT_GT(HeroAt().x - kHeroHalfWidth, LeftSpotX() + kTankHalfWidth) << "the fight opens on the landing spot";
  }
  // The left spot in world units.
  static float LeftSpotX() { return eng::Find("arena_whitecat")->transform().position().x + kLeftSpot * 0.01f; }
  // The level started, the deck's shooter and hopper shot down (the shooter
  // on the floating plate fires over the hero's head and is left there),
  // blocks T and R crossed and the hero through gate R|B, the camera at rest
  // on the arena's block.
  void EnterTheArena(bool catWaits = true) {
    ASSERT_NO_FATAL_FAILURE(StartLevelAt("ufo", "obj_checkpoint_deck"));
    EXPECT_NEAR(HeroAt().x, -3, 0.05f);
    WalkRightTo(0.0f);
    ASSERT_TRUE(FireUntil([] { return Dead("enemy_shooter_a"); }, 1500));
    WalkRightTo(2.0f);
    ASSERT_TRUE(FireUntil([] { return Dead("enemy_hopper_a"); }, 900));
    EXPECT_EQ(eng::Find("boss_whitecat"), nullptr) << "the cat waits hidden";
    ASSERT_NO_FATAL_FAILURE(CrossToTheArena(catWaits));
  }

  eng::GameObject* gateBack = nullptr;
};

TEST_F(UfoScenarioTest, TheWhiteCatFightsBetweenItsSpotsFallsAndTheWayOnOpens) {
  // As the camera comes to rest on the arena's block the cat appears; its
  // lines open over the boss theme while it waits, and two presses close
  // them and start it.
  EnterTheArena();
  ASSERT_TRUE(FramesUntil([] { return eng::Find("boss_whitecat") != nullptr; }, 30));
  eng::GameObject* boss = eng::Find("boss_whitecat");
  auto* cat = boss->GetComponent<WhiteCatAction>();
  auto* enemy = boss->GetComponent<EnemyActionCommon>();
  ASSERT_TRUE(cat && enemy);
  const float viewLeft = camera->gameObject()->transform().position().x - camera->halfWidth();
  const float viewRight = camera->gameObject()->transform().position().x + camera->halfWidth();
  // The spots are in view with the tank's back (0.11 behind the spot) inside the view's frame.
  const float arenaX = boss->parent()->transform().position().x;
  EXPECT_LT(viewLeft + 0.1f, arenaX + kLeftSpot * 0.01f - 0.11f) << "the left spot is in view";
  EXPECT_GT(viewRight - 0.1f, arenaX + kRightSpot * 0.01f + 0.11f) << "and so is the right one, where the cat stands";
  ASSERT_NO_FATAL_FAILURE(ExpectTheFightOpened("whitecat_battle", *gateBack));
  DlgCharacter* speaker = Speaker();
  EXPECT_FALSE(cat->IsActive());
  EXPECT_EQ(cat->FaceDirection(), -1) << "it starts on its right spot looking left";
  EXPECT_FLOAT_EQ(boss->transform().localPosition().x, kRightSpot);
  Hold("Fire", 1);
  Hold("Fire", 1);
  ASSERT_FALSE(speaker->IsShown());
  EXPECT_TRUE(cat->IsActive());

  // The hero waits between the spots, where the cat's ride passes overhead
  // (the fight opens with the hero a little right of there).
  WalkLeftTo(kMiddleX);

  // Its actions in turn: the gun's volleys, the ride across on the cable
  // (landing on the left spot, turned to look right, armoured while in the
  // air), then the tank's walk out with the cannon's shells and back.
  eng::Animator* legs = cat->animatorTankLegs.get();
  ASSERT_NE(legs, nullptr);
  ASSERT_TRUE(FramesUntil([] { return Flying("bullet_enemy"); }, 300)) << "the gun fires";
  ASSERT_TRUE(FramesUntil([&] { return enemy->isArmored; }, 600)) << "armour on for the ride";
  ASSERT_TRUE(FramesUntil([&] { return cat->FaceDirection() == 1; }, 300));
  EXPECT_FLOAT_EQ(boss->transform().localPosition().x, kLeftSpot);
  ASSERT_TRUE(FramesUntil([&] { return !enemy->isArmored; }, 300)) << "armour off after landing";
  ASSERT_TRUE(FramesUntil([&] { return legs->GetBool("walk"); }, 600)) << "the tank walks out";
  ASSERT_TRUE(FramesUntil([] { return Flying("bullet_whitecat_shell"); }, 300)) << "the cannon fires";
  ASSERT_TRUE(FramesUntil([&] { return legs->GetBool("walk_back"); }, 300)) << "and walks back";
  ASSERT_TRUE(FramesUntil([&] { return !legs->GetBool("walk_back"); }, 300));
  EXPECT_FLOAT_EQ(boss->transform().localPosition().x, kLeftSpot) << "walking moves the tank, not the spot";

  // Shot down from the middle, turned toward it (its life lowered to keep
  // the fight short): the bar goes, the scheduler stops and the gate on shows.
  // (the volleys may have pushed the hero off the middle: back there first).
  if (HeroAt().x < kMiddleX) WalkRightTo(kMiddleX);
  Hold("Left", 1);
  enemy->currentLifeCount = 3;
  ASSERT_NO_FATAL_FAILURE(ExpectShotDown(*enemy, *cat, 3000));
  // Its kit is made where it stood and lies on the deck (top at y 0) like
  // the level's own kits, not sunk into it.
  eng::GameObject* kit = eng::Find("pickup_kit(Clone)");
  ASSERT_NE(kit, nullptr) << "the cat drops a kit";
  auto* kitBox = kit->GetComponent<eng::BoxCollider2D>();
  ASSERT_NE(kitBox, nullptr);
  const float kitBottom = kit->transform().position().y - kitBox->size().y / 2;
  EXPECT_GE(kitBottom, kDeckTop - 0.005f) << "sunk into the deck";
  EXPECT_LT(kitBottom, kDeckTop + 0.05f) << "floating over the deck";

  // The hero passes the gate on: the camera scrolls into block C.
  ExpectThroughTheGateOn(15.87f, 14.57f);
}

// A fight lost on the deck starts again at the checkpoint before the
// arena's gate, not before the approach's enemies; the cat comes back with
// its full bar and its lines.
TEST_F(UfoScenarioTest, ALostFightRestartsAtTheGatesCheckpoint) {
  EnterTheArena();
  ASSERT_TRUE(FramesUntil([] { return eng::Find("boss_whitecat") != nullptr; }, 30));
  const int fullLife = eng::Find("boss_whitecat")->GetComponent<EnemyActionCommon>()->currentLifeCount;
  EXPECT_EQ(Manager()->GetCheckpoint(), "obj_checkpoint_gate") << "the way in touches it";
  Hold("Jump", 1);
  Hold("Jump", 1);
  ASSERT_FALSE(Speaker()->IsShown());
  level->TryChangeLifeCount(1 - level->Parts().progress.playerLifeCount);
  Press("Right");
  ASSERT_TRUE(FramesUntil([&] { return level->isPlayerDead; }, 1800)) << "the cat's tank takes the last life";
  Release("Right");
  ASSERT_TRUE(FramesUntil([&] { return Manager()->IsSwitching(); }, 400)) << "the fail dialog restarts the level";
  ASSERT_TRUE(FinishSwitch());
  EXPECT_NEAR(HeroAt().x, 11.7f, 0.05f) << "past the ride, which is not ridden again";
  EXPECT_EQ(level->Parts().checkpoints.currentViewBlock.get(), eng::Find("view_block_r"));
  for (int i = 0; i < 30; ++i) Frame();

  WalkRightTo(12.05f);
  ASSERT_NO_FATAL_FAILURE(WalkUntilTheCatAppears());
  EXPECT_TRUE(Speaker()->IsShown());
  EXPECT_EQ(eng::Find("boss_whitecat")->GetComponent<EnemyActionCommon>()->currentLifeCount, fullLife);
  EXPECT_TRUE(LevelWarnings().empty()) << LevelWarnings().front();
}

TEST_F(UfoScenarioTest, OnceWonTheArenaStaysEmptyAndTheWayOutShows) {
  // Won: the cat shot down (its life lowered) and the ability box taken,
  // whose reward leaves for the map.
  EnterTheArena();
  ASSERT_TRUE(FramesUntil([] { return eng::Find("boss_whitecat") != nullptr; }, 30));
  auto* enemy = eng::Find("boss_whitecat")->GetComponent<EnemyActionCommon>();
  Hold("Fire", 1);
  Hold("Fire", 1);
  enemy->currentLifeCount = 1;
  ASSERT_TRUE(FireUntil([&] { return enemy->isDead; }, 600));
  Press("Right");
  ASSERT_TRUE(FramesUntil([&] { return Manager()->IsSwitching(); }, 1200)) << HeroAt().x;
  Release("Right");
  EXPECT_EQ(Manager()->GetNextScene(), MainConsts::LevelNames::map);
  ASSERT_TRUE(FinishSwitch());

  // Back in the level: the camera rests on the arena with no cat, no bar
  // and the way back open, and the level end stands in the arena.
  EnterTheArena(false);
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_EQ(eng::Find("boss_whitecat"), nullptr);
  EXPECT_EQ(eng::Find("obj_boss_active"), nullptr) << "no bar";
  EXPECT_TRUE(gateBack->activeSelf());
  eng::GameObject* end = eng::Find("spawn_level_end");
  ASSERT_NE(end, nullptr);
  ASSERT_EQ(end->transform().childCount(), 1);
  EXPECT_EQ(end->transform().GetChild(0)->tag(), "level_end");
  EXPECT_TRUE(LevelWarnings().empty()) << LevelWarnings().front();
}

// Where the fight opens, a hero who stands still and holds Fire loses, even
// with a full bar: the volleys push it back against the view's left border,
// under the tank's back on the cat's left spot, and the cat's bar outlasts
// the hero's.
TEST_F(UfoScenarioTest, AHeroWhoStandsStillAndHoldsFireLoses) {
  EnterTheArena();
  ASSERT_TRUE(FramesUntil([] { return eng::Find("boss_whitecat") != nullptr; }, 30));
  const auto* enemy = eng::Find("boss_whitecat")->GetComponent<EnemyActionCommon>();
  ASSERT_NE(enemy, nullptr);
  const float openedAt = HeroAt().x;
  // At its strongest: a full bar, as after the kit before the arena.
  level->TryChangeLifeCount(level->Parts().progress.playerLifeMaxCount - level->Parts().progress.playerLifeCount);
  Hold("Fire", 1);
  Hold("Fire", 1);
  ASSERT_FALSE(Speaker()->IsShown());
  EXPECT_TRUE(FireUntil([&] { return level->isPlayerDead || enemy->isDead; }, 60 * 180));
  EXPECT_TRUE(level->isPlayerDead) << "life left " << level->Parts().progress.playerLifeCount;
  EXPECT_FALSE(enemy->isDead) << "the cat fell to a hero who never moved from " << openedAt;
}

// From the checkpoint before the hover car: the hero takes it and becomes
// the ride, the ride's blocks stream past on its two carriers, and at the
// end the hero stands on the deck in its standart form, the car is thrown
// off, the gates open and the hero walks on.
TEST_F(UfoScenarioTest, TheHoverCarRideStreamsItsBlocksPastAndSetsTheHeroDownOnFoot) {
  StartAt("obj_checkpoint_ride");
  EXPECT_NEAR(HeroAt().x, 9.55f, 0.05f);
  EXPECT_EQ(eng::Find("ride_r"), nullptr) << "the ride waits hidden";
  EXPECT_TRUE(OnFoot());
  ASSERT_NO_FATAL_FAILURE(TakeTheCar());
  EXPECT_EQ(eng::Find("pickup_car_r"), nullptr) << "the car is taken";
  eng::GameObject* ride = eng::Find("ride_r");
  ASSERT_NE(ride, nullptr);
  EXPECT_EQ(eng::Find("gate_t_r"), nullptr) << "the way back shuts";
  EXPECT_EQ(eng::Find("gate_a_b"), nullptr) << "and so does the way on";
  const float viewX = camera->gameObject()->transform().position().x;
  const int lives = level->Parts().progress.playerLifeCount;
  ASSERT_NO_FATAL_FAILURE(ClimbToTheLane());

  // The blocks come in from the right on the carriers, one at a time, and
  // leave to the left.
  eng::GameObject* carrier0 = eng::Find("carrier_0");
  eng::GameObject* carrier1 = eng::Find("carrier_1");
  ASSERT_TRUE(carrier0 && carrier1);
  for (const char* block : {"ride_block_1", "ride_block_2", "ride_block_3"}) {
    ASSERT_TRUE(FramesUntil(
        [&] {
          eng::GameObject* b = eng::Find(block);
          return b && (b->parent() == carrier0 || b->parent() == carrier1);
        },
        600))
        << block << " rides in";
  }
  const float before = eng::Find("ride_block_3")->transform().position().x;
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_LT(eng::Find("ride_block_3")->transform().position().x, before) << "the blocks stream left";
  EXPECT_EQ(eng::Find("ride_block_1"), nullptr) << "a passed block is parked out of sight";

  ASSERT_NO_FATAL_FAILURE(RideToTheEnd());
  EXPECT_EQ(level->Parts().progress.playerLifeCount, lives) << "the lane is clear of every hazard";
  EXPECT_TRUE(OnFoot()) << HeroObject()->name();
  EXPECT_NE(eng::Find("ufo_car_drop(Clone)"), nullptr) << "the car is thrown off";
  ASSERT_TRUE(FramesUntil([&] { return Grounded(); }, 300)) << HeroAt().y;
  EXPECT_NEAR(HeroAt().y, kDeckTop + kHeroHalfHeight, 0.03f) << "standing on the deck";
  EXPECT_NEAR(camera->gameObject()->transform().position().x, viewX, 0.01f) << "the camera stood still";
  eng::GameObject* pad = eng::Find("ride_block_6");
  ASSERT_NE(pad, nullptr) << "the landing pad stays in view";
  EXPECT_NEAR(pad->transform().position().x, viewX, 0.05f);
  EXPECT_NE(eng::Find("gate_t_r"), nullptr);
  EXPECT_NE(eng::Find("gate_a_b"), nullptr);

  // Input works on foot: the hero walks on into the arena's block.
  WalkRightTo(12.05f);
  ASSERT_TRUE(FramesUntil([&] { return camera->gameObject()->transform().position().x > viewX + 1; }, 300));
  EXPECT_TRUE(LevelWarnings().empty()) << LevelWarnings().front();
}

// The portal pairs of block T: walking into a portal puts the hero past the
// bulkhead at the same offset from the other portal, which does not send it
// back until it has been left; entering it again later does, both ways.
TEST_F(UfoScenarioTest, APortalCarriesTheHeroPastTheBulkheadAndBackOnlyAfterLeaving) {
  StartAt("obj_checkpoint_t");
  const float bulkhead = eng::Find("bulkhead_t_1")->transform().position().x;
  const float portalA = eng::Find("portal_t_1a")->transform().position().x;
  const float portalB = eng::Find("portal_t_1b")->transform().position().x;
  ASSERT_LT(HeroAt().x, bulkhead);
  Press("Right");
  float last = HeroAt().x;
  float offsetIn = 0;
  ASSERT_TRUE(FramesUntil(
      [&] {
        const float x = HeroAt().x;
        if (x > bulkhead) return true;
        offsetIn = x - portalA;
        last = x;
        return false;
      },
      300))
      << last;
  EXPECT_LT(last, bulkhead) << "one step took it across";
  EXPECT_NEAR(HeroAt().x - portalB, offsetIn, 0.06f) << "at the same offset from the other portal";
  WalkRightTo(portalB + 0.4f);
  EXPECT_GT(HeroAt().x, bulkhead) << "not sent back while walking out";

  // Back into the partner from its right: the hero is sent to the first
  // portal, which lets it walk out through it; entered again, it sends the
  // hero across once more.
  Press("Left");
  ASSERT_TRUE(FramesUntil([&] { return HeroAt().x < bulkhead; }, 300)) << HeroAt().x;
  EXPECT_LT(std::abs(HeroAt().x - portalA), 0.4f) << "it arrives at the first portal";
  ASSERT_TRUE(FramesUntil([&] { return HeroAt().x < portalA - 0.3f; }, 300)) << HeroAt().x;
  Release("Left");
  Frame();
  EXPECT_LT(HeroAt().x, bulkhead) << "not sent back while walking out";
  Press("Right");
  ASSERT_TRUE(FramesUntil([&] { return HeroAt().x > bulkhead; }, 300)) << HeroAt().x;
  Release("Right");
  Frame();

  // The second pair, on past the second bulkhead, into the ride's block.
  WalkRightTo(9.3f);
  EXPECT_GT(HeroAt().x, eng::Find("bulkhead_t_2")->transform().position().x);
  EXPECT_TRUE(LevelWarnings().empty()) << LevelWarnings().front();
}

}  // namespace
