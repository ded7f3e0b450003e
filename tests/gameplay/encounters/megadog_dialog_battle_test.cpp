// The last fight's encounter, driven by the cut scene before it: turned to
// the scene's side, started when the scene ends, and at its death the music
// stops and "get_ability" plays once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "encounter_fixture.h"
#include "gameplay/encounters/megadog_dialog_battle.h"
#include "gameplay/enemies/enemy_action_common.h"

namespace encounter_test {
namespace {

// The boss and its encounter share one object, and the scheduler is the fixture boss, whose run
// counter shows whether it acted.
class MegadogTest : public EncounterTest {
 protected:
  void SetUp() override {
    EncounterTest::SetUp();
    boss = MakeBoss(FixtureBossText(), R"({"type": "MegadogDialogBattle"})");
    // The step lets the components start before the tests use them; the fixture boss adds its
    // counting action in Start.
    Steps(1);
    scheduler = boss->GetComponent<FixtureBoss>();
    encounter = boss->GetComponent<MegadogDialogBattle>();
    // The template gives only the encounter's type, so the link to the boss is made by hand. The
    // second test clears it again.
    encounter->bossCommon = scheduler;
  }

  eng::GameObject* boss = nullptr;
  FixtureBoss* scheduler = nullptr;
  MegadogDialogBattle* encounter = nullptr;
};

TEST_F(MegadogTest, TheCutSceneTurnsItAndStartsItAndItsDeathPlaysGetAbilityOnce) {
  // Turning and starting are separate calls: after this one the boss faces -1 from its initial 1
  // but is still idle.
  encounter->SetFlip(-1);
  EXPECT_EQ(scheduler->FaceDirection(), -1);
  EXPECT_FALSE(scheduler->IsActive());
  EXPECT_TRUE(Calls().empty()) << "turning it plays nothing";

  encounter->SetActiveBoss(true);
  EXPECT_TRUE(scheduler->IsActive());
  EXPECT_EQ(dialogs->shown, 0) << "no dialog of its own";
  EXPECT_EQ(Calls(), (std::vector<std::string>{"theme:boss"}));
  // Activation alone runs nothing; the action with time 0 and count 1 takes its single run on this
  // step.
  Steps(1);
  EXPECT_EQ(scheduler->runs, 1);

  auto* enemy = boss->GetComponent<EnemyActionCommon>();
  // Dead already triggers the music change, as the test below shows with Dead alone. The extra
  // StopActiveAction checks that a second stop adds no second "theme:stop" or "get_ability" line.
  enemy->Dead();
  enemy->StopActiveAction();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"theme:boss", "theme:stop", "sub:get_ability:once"}));
}

TEST_F(MegadogTest, WithoutItsBossItWarnsOnceAndStillPlaysTheFightsMusic) {
  encounter->bossCommon = nullptr;
  encounter->SetFlip(-1);
  encounter->SetActiveBoss(true);
  EXPECT_FALSE(scheduler->IsActive());
  EXPECT_EQ(scheduler->FaceDirection(), 1);
  // Both calls above lack the boss, but together they give one warning.
  EXPECT_EQ(Warnings("MegadogDialogBattle \"" + boss->name() + "\": no bossCommon"), 1);
  boss->GetComponent<EnemyActionCommon>()->Dead();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"theme:boss", "theme:stop", "sub:get_ability:once"}));
}

}  // namespace
}  // namespace encounter_test
