// The forest crossed as a player who knows it would, headless from its begin
// checkpoint to the ability box: the glade's hopper, the climb up the steps
// into the canopy, its hidden coins, its shooter and life-up item, the drop through
// the hole into the hollow, the hollow's enemies, the old approach blocks,
// the old duck's fight won by moving, and the box's cane. The save file
// afterwards holds the win, the form and the taken spawns, and the crossing
// lasts at least a minute of game time.
#include <gmock/gmock.h>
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
#include "runs/forest_run.h"
#include "services/models/model_slots.h"
#include "services/save/crypting.h"
#include "services/save/json_parser.h"

namespace {

using MainConsts::LevelNames;

class ForestRunTest : public scenario_test::BossLevelScenarioTest {
 protected:
  ModelSlots* Slots() const { return Service<ModelSlots>(); }
  int Coins() const { return Slots()->GetCoins(); }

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
  level_runs::ForestRun run(*this);
  ASSERT_NO_FATAL_FAILURE(run.Play());
  EXPECT_THAT(run.faults(), testing::IsEmpty());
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
