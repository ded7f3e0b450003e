// The forest crossed as a player who knows it would, headless from its begin
// checkpoint to the ability box: the glade's hopper, the climb up the steps
// into the canopy, its hidden coins, its shooter and life-up item, the drop through
// the hole into the hollow, the hollow's enemies, the old approach blocks,
// the old duck's fight won by moving, and the box's cane. The save file
// afterwards holds the win, the form and the taken spawns, and the crossing
// lasts at least a minute of game time.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "boss_level_fixture.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "gameplay/bosses/old_duck_action.h"
#include "gameplay/enemies/enemy_action_common.h"
#include "services/models/model_slots.h"
#include "services/save/crypting.h"
#include "services/save/json_parser.h"

namespace {

using MainConsts::LevelNames;

class ForestRunTest : public scenario_test::BossLevelScenarioTest {
 protected:
  ModelSlots* Slots() const { return Service<ModelSlots>(); }
  int Coins() const { return Slots()->GetCoins(); }

  void JumpRightTo(float x) {
    Press("Right");
    Hold("Jump", 1);
    ASSERT_TRUE(FramesUntil([&] { return HeroAt().x >= x; }, 240)) << HeroAt().x << " " << HeroAt().y;
    Release("Right");
    ASSERT_TRUE(FramesUntilLanded(180)) << HeroAt().x << " " << HeroAt().y;
  }
  void JumpUp() {
    Hold("Jump", 1);
    ASSERT_TRUE(FramesUntilLanded(180)) << HeroAt().x << " " << HeroAt().y;
  }
  void WaitForTheScroll() {
    ASSERT_TRUE(FramesUntil([&] { return !camera->isGateScrolling(); }, 300));
  }

  // The glade: the hopper shot on the flat, the coins along the floor, then
  // the three steps and the jump through the upward gate onto the first branch.
  void CrossTheGlade() {
    WalkRightTo(-19.4f);
    ASSERT_TRUE(FireUntil([] { return Dead("enemy_hopper_g1"); }, 900));
    WalkRightTo(-17.8f);
    ASSERT_NO_FATAL_FAILURE(JumpRightTo(-17.2f));
    ASSERT_NO_FATAL_FAILURE(JumpRightTo(-16.1f));
    ASSERT_NO_FATAL_FAILURE(JumpRightTo(-15.2f));
    EXPECT_GT(HeroAt().y, 1.5f) << "on the top step";
    Hold("Jump", 1);
    ASSERT_TRUE(FramesUntil([&] { return camera->isGateScrolling(); }, 60)) << HeroAt().y;
    ASSERT_NO_FATAL_FAILURE(WaitForTheScroll());
    ASSERT_TRUE(FramesUntilLanded(180)) << HeroAt().y;
    EXPECT_GT(HeroAt().y, 2.1f) << "on the first branch";
  }
  // The canopy: along the branches, up to the life-up item, the shooter shot
  // down, and off the last branch's end through the hole into the hollow.
  void CrossTheCanopy() {
    const int lifeUps = Slots()->GetLifeUpItemCount();
    // Up on the high branch for the two coins hidden above it.
    WalkRightTo(-13.7f);
    ASSERT_NO_FATAL_FAILURE(JumpUp());
    EXPECT_GT(HeroAt().y, 2.8f) << "on the high branch";
    WalkRightTo(-13.1f);
    ASSERT_NO_FATAL_FAILURE(JumpUp());
    WalkRightTo(-12.4f);
    ASSERT_TRUE(FramesUntil([&] { return Grounded(); }, 120));
    EXPECT_LT(HeroAt().y, 2.5f) << "back down on the branch below";
    ASSERT_NO_FATAL_FAILURE(JumpUp());
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(Slots()->GetLifeUpItemCount(), lifeUps + 1) << "the life-up item over the branch";
    ASSERT_TRUE(FireUntil([] { return Dead("enemy_shooter_c1"); }, 1500));
    WalkRightTo(-10.1f);
    ASSERT_TRUE(FramesUntil([&] { return camera->isGateScrolling(); }, 120)) << HeroAt().x << " " << HeroAt().y;
    ASSERT_NO_FATAL_FAILURE(WaitForTheScroll());
    ASSERT_TRUE(FramesUntil([&] { return Grounded(); }, 180));
    EXPECT_LT(HeroAt().y, 0.3f) << "down on the hollow's floor";
  }
  // The hollow: back left under the canopy for its coins, then on past its
  // checkpoint, the hopper and the shooter to the gate into block A.
  void CrossTheHollow() {
    WalkLeftTo(-12.9f);
    WalkRightTo(-8.9f);
    EXPECT_EQ(Manager()->GetCheckpoint(), "obj_checkpoint_g2");
    ASSERT_TRUE(FireUntil([] { return Dead("enemy_hopper_g2"); }, 900));
    WalkRightTo(-6.9f);
    ASSERT_TRUE(FireUntil([] { return Dead("enemy_shooter_g2"); }, 1500)) << HeroAt().x;
    WalkRightTo(-3.5f);
    ASSERT_NO_FATAL_FAILURE(WaitForTheScroll());
  }
  // Blocks A, A2 and A3 as the older scenario crosses them: each enemy shot
  // from a distance, the log wall jumped once its stone has fallen.
  void CrossTheApproach() {
    WalkRightTo(0.0f);
    EXPECT_EQ(Manager()->GetCheckpoint(), "obj_checkpoint_a");
    ASSERT_TRUE(FireUntil([] { return Dead("enemy_shooter_a"); }, 1500));
    WalkRightTo(1.7f);
    ASSERT_TRUE(FireUntil([] { return Dead("enemy_hopper_a"); }, 900));
    WalkRightTo(4.4f);
    ASSERT_NO_FATAL_FAILURE(WaitForTheScroll());
    WalkRightTo(5.0f);
    ASSERT_TRUE(FireUntil([] { return Dead("enemy_hopper_a2"); }, 900));
    WalkRightTo(7.5f);
    ASSERT_TRUE(FireUntil([] { return Dead("enemy_shooter_a2"); }, 1500));
    WalkRightTo(10.0f);
    ASSERT_NO_FATAL_FAILURE(WaitForTheScroll());
    const float wall = eng::Find("wall_log_a3")->transform().position().x;
    WalkRightTo(wall - 0.4f);
    ASSERT_TRUE(FramesUntil([] { return eng::Find("stone_a3_1") == nullptr; }, 120));
    ASSERT_NO_FATAL_FAILURE(JumpRightTo(wall + 0.3f));
    WalkRightTo(12.9f);
    ASSERT_TRUE(FireUntil([] { return Dead("enemy_shooter_a3"); }, 1500));
  }
  // Into the arena until the duck shows, its lines passed with Jump; then the
  // hero fights it walking up to it and back, firing all along.
  void FightTheDuck() {
    Press("Right");
    ASSERT_TRUE(FramesUntil([&] { return eng::Find("boss_oldduck") != nullptr; }, 900)) << HeroAt().x;
    Release("Right");
    for (int i = 0; i < 600 && SpeakerShown(); ++i) Hold("Jump", 1);
    ASSERT_FALSE(SpeakerShown());
    auto* duck = eng::Find("boss_oldduck")->GetComponent<EnemyActionCommon>();
    ASSERT_NE(duck, nullptr);
    Press("Fire");
    for (int round = 0; round < 12 && !duck->isDead; ++round) {
      Press(round % 2 ? "Left" : "Right");
      FramesUntil([&] { return duck->isDead; }, 45);
      Release(round % 2 ? "Left" : "Right");
      FramesUntil([&] { return duck->isDead; }, 60);
    }
    ASSERT_TRUE(FramesUntil([&] { return duck->isDead; }, 60 * 60)) << "life left " << duck->currentLifeCount;
    Release("Fire");
    Frame();
  }
  // From the checkpoint before the arena into it, until the duck shows; its
  // lines passed with Jump. The hero stands where the fight opens.
  OldDuckAction* OpenTheFight() {
    Press("Right");
    const bool shown = FramesUntil([&] { return eng::Find("boss_oldduck") != nullptr; }, 900);
    Release("Right");
    EXPECT_TRUE(shown) << HeroAt().x;
    if (!shown) return nullptr;
    for (int i = 0; i < 600 && SpeakerShown(); ++i) Hold("Jump", 1);
    EXPECT_FALSE(SpeakerShown());
    return eng::Find("boss_oldduck")->GetComponent<OldDuckAction>();
  }
  EnemyActionCommon* Duck() const {
    eng::GameObject* o = eng::Find("boss_oldduck");
    return o ? o->GetComponent<EnemyActionCommon>() : nullptr;
  }
};

TEST_F(ForestRunTest, FromTheGladeToTheAbilityBoxTheWinIsSaved) {
  StartLevel("forest");
  const float startTime = eng::Time::time();
  EXPECT_NEAR(HeroAt().x, -20, 0.05f);
  ASSERT_NO_FATAL_FAILURE(CrossTheGlade());
  ASSERT_NO_FATAL_FAILURE(CrossTheCanopy());
  ASSERT_NO_FATAL_FAILURE(CrossTheHollow());
  ASSERT_NO_FATAL_FAILURE(CrossTheApproach());
  ASSERT_NO_FATAL_FAILURE(FightTheDuck());
  EXPECT_GT(Slots()->GetLife(), 0);
  // Through the gate on to the ability box: the cane, then the map.
  Press("Right");
  ASSERT_TRUE(FramesUntil([] { return Manager()->IsSwitching(); }, 60 * 20)) << HeroAt().x;
  Release("Right");
  const float gameSeconds = eng::Time::time() - startTime;
  ASSERT_TRUE(FinishSwitch());
  EXPECT_EQ(eng::GetActiveScene()->name(), "map");
  EXPECT_GE(gameSeconds, 60.0f) << "a crossing a player feels";

  // The save file on disk: forest (2) won, the cane unlocked, the duck's and
  // the life-up's spawns taken.
  const auto plain = Crypt::Crypting::Decrypt(SaveFileText(), Service<JsonParser>()->keyCrypt);
  ASSERT_TRUE(plain.has_value());
  const std::string& saved = *plain;
  auto won = Slots()->GetLevelsList();
  ASSERT_TRUE(won);
  EXPECT_NE(std::find(won->begin(), won->end(), LevelNames::forest), won->end());
  auto forms = Slots()->GetAbilityList();
  EXPECT_TRUE(std::any_of(forms->begin(), forms->end(), [](const auto& f) { return f.type == MainConsts::Abilitys::cane; }));
  EXPECT_NE(saved.find("b_boss_oldduck"), std::string::npos);
  EXPECT_NE(saved.find("c1_life_up_1"), std::string::npos);
  EXPECT_NE(saved.find("c1_coin_10"), std::string::npos);
  EXPECT_NE(saved.find("c1_coins_spawn_invis_3"), std::string::npos) << "a hidden coin";
  EXPECT_NE(saved.find("c1_coins_spawn_invis_4"), std::string::npos) << "a hidden coin";
  EXPECT_GE(Coins(), 30) << "most coins lie on the way";
}

}  // namespace

namespace {

// The old duck's fight at the screen shapes the game plays at: it opens with
// the hero between the duck's two spots, clear of its landing spots and its
// cane, the duck in view; a hero who then stands there and holds Fire is
// worn down by the low-flying hat and loses, the duck in view all along.
struct ForestDuckScreen {
  const char* name;
  int width, height;
};

class ForestDuckStandStillTest : public ForestRunTest, public ::testing::WithParamInterface<ForestDuckScreen> {
 protected:
  void SetUp() override {
    ForestRunTest::SetUp();
    eng::Platform::SetScreen(GetParam().width, GetParam().height, 96);
  }
  void TearDown() override {
    eng::Platform::ResetScreen();
    ForestRunTest::TearDown();
  }
  // The share of the duck's body box (which its clips swing) inside the
  // camera's view.
  float DuckInView() const {
    const eng::GameObject* body = eng::Find("boss_oldduck")->transform().Find("obj_flip/duck/body");
    if (!body) return 0;
    const float x = body->transform().position().x;
    const float cam = camera->gameObject()->transform().position().x;
    const float lo = std::max(x - kDuckHalfWidth, cam - camera->halfWidth());
    const float hi = std::min(x + kDuckHalfWidth, cam + camera->halfWidth());
    return std::max(0.0f, hi - lo) / (2 * kDuckHalfWidth);
  }
  static constexpr float kDuckHalfWidth = 0.18f;
};

TEST_P(ForestDuckStandStillTest, AHeroWhoStandsWhereTheFightOpensAndHoldsFireLoses) {
  StartLevelAt("forest", "obj_checkpoint_a_gate");
  int deaths = 0;
  level->OnPlayerDead.Subscribe("test", [&] { ++deaths; });
  OldDuckAction* duck = OpenTheFight();
  ASSERT_NE(duck, nullptr);
  const float firstSpot = eng::Find("boss_oldduck")->transform().position().x;
  const float secondSpot = firstSpot + OldDuckAction::kSwingX / 100;
  const float openedAt = HeroAt().x;
  EXPECT_GT(openedAt, firstSpot + 0.7f) << "clear of the duck and its cane's blow";
  EXPECT_LT(openedAt, secondSpot - 0.7f) << "clear of the spot it swings to";
  EXPECT_GE(DuckInView(), 0.5f) << "the duck shows";

  Press("Fire");
  int frames = 0, inView = 0;
  FramesUntil(
      [&] {
        if (deaths > 0 || Duck() == nullptr) return true;
        ++frames;
        inView += DuckInView() >= 0.5f;
        return Duck()->isDead;
      },
      60 * 120);
  Release("Fire");
  EXPECT_EQ(deaths, 1) << "the duck wins, its life left " << (Duck() ? Duck()->currentLifeCount : -1);
  EXPECT_GE(inView, frames * 9 / 10) << "the duck stays in view";
}

INSTANTIATE_TEST_SUITE_P(Screens, ForestDuckStandStillTest,
                         ::testing::Values(ForestDuckScreen{"wide_16_9", 1280, 720},
                                           ForestDuckScreen{"classic_4_3", 1280, 960},
                                           ForestDuckScreen{"narrow_5_4", 1280, 1024}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
