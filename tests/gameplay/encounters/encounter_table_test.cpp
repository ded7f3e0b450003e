// The encounters of the boss fights, one row of the table each: the hero
// stops, the speaker dialog asks for the row's phrases with one icon each,
// the boss theme starts, the boss stays idle until the dialog closes and acts
// on the next fixed step, and its death does the row's step once.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "encounter_fixture.h"
#include "engine/core/type_info.h"
#include "gameplay/bosses/boss_toad_action.h"
#include "gameplay/encounters/dialog_encounters.h"
#include "gameplay/encounters/fix_camera_common.h"
#include "gameplay/enemies/enemy_action_common.h"

namespace encounter_test {
namespace {

struct Row {
  const char* type;
  const char* dialogId;
  std::vector<std::string> icons;
  bool fixtureBoss;                      // a boss not built yet: the test's own
  std::vector<std::string> deathCalls;   // what the death adds to the level's calls
};

std::ostream& operator<<(std::ostream& os, const Row& r) { return os << r.type; }

const std::vector<std::string> kToad = {"boss_toad_big", "player_big"};
const std::vector<std::string> kNoStep = {};
const std::vector<std::string> kLevelTheme = {"theme:level"};

class EncounterTableTest : public EncounterTest, public ::testing::WithParamInterface<Row> {
 protected:
  eng::GameObject* Boss() {
    const Row& r = GetParam();
    return MakeBoss(r.fixtureBoss ? FixtureBossText() : boss_test::ToadText(),
                    std::string(R"({"type": ")") + r.type + R"("})");
  }
  // Whether the boss acted: the fixture boss counts its runs, the toad's
  // first action sets "hit".
  bool Acted(eng::GameObject& boss) {
    if (auto* fixture = boss.GetComponent<FixtureBoss>()) return fixture->runs > 0;
    return AnimatorAt(boss, "flip")->GetBool("hit");
  }
};

TEST_P(EncounterTableTest, OpensItsDialogWithTheBossThemeAndStartsTheBossWhenItCloses) {
  const Row& r = GetParam();
  eng::GameObject* boss = Boss();
  Steps(1);
  auto* encounter = boss->GetComponent<FixCameraCommon>();
  ASSERT_NE(encounter, nullptr);
  EXPECT_EQ(encounter->typeInfo().name, r.type);
  auto* scheduler = boss->GetComponent<BossCommon>();

  encounter->ShowDialogCharacter();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"stop", "theme:boss"}));
  EXPECT_EQ(dialogs->shown, 1);
  EXPECT_EQ(dialogs->textId, r.dialogId);
  EXPECT_EQ(dialogs->icons, r.icons);

  // The dialog is open: the boss is there but does nothing.
  Steps(20);
  EXPECT_FALSE(scheduler->IsActive());
  EXPECT_FALSE(Acted(*boss));

  // Past the last phrase: the first action on the next fixed step.
  dialogs->Close();
  EXPECT_TRUE(scheduler->IsActive());
  EXPECT_FALSE(Acted(*boss));
  Steps(1);
  EXPECT_TRUE(Acted(*boss));

  // The death does the row's step, and only once.
  auto* enemy = boss->GetComponent<EnemyActionCommon>();
  enemy->Dead();
  enemy->StopActiveAction();
  std::vector<std::string> expected = {"stop", "theme:boss"};
  expected.insert(expected.end(), r.deathCalls.begin(), r.deathCalls.end());
  EXPECT_EQ(Calls(), expected);
  EXPECT_EQ(Warnings(""), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Encounters, EncounterTableTest,
    ::testing::Values(
        Row{"BossToadDialogBattle", "toad_battle", kToad, false, kNoStep},
        Row{"ToadDialogRefight", "toad_refight", kToad, false, kLevelTheme},
        Row{"CowduckDialogBattle", "cowduck_battle", {"boss_cowduck_big", "player_big"}, false, kNoStep},
        Row{"CowDuckDialogRefight", "cowduck_refight", {"boss_cowduck_big", "player_big"}, false, kLevelTheme},
        Row{"OldDuckDialogBattle", "oldduck_battle",
            {"boss_oldduck_big", "player_big", "boss_oldduck_big", "player_big"}, false, kNoStep},
        Row{"OldDuckDialogRefight", "oldduck_refight", {"boss_oldduck_big", "player_big"}, false, kLevelTheme},
        Row{"WhiteCatDialogBattle", "whitecat_battle", {"boss_whitecat_big", "player_big"}, false, kNoStep},
        Row{"WhiteCatDialogRefight", "whitecat_refight", {"boss_whitecat_big", "player_big"}, false, kLevelTheme},
        Row{"LegomanDialogBattle", "legoman_battle", {"boss_legoman_big", "player_big"}, true, kLevelTheme},
        Row{"FatDogDialogBattle", "fatdog_battle", {"boss_megadog_big", "boss_fatdog_big", "player_big"}, true,
            {"theme:stop"}}),
    [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.type); });

// Legoman and the fat dog start the boss their field names, which need not
// be the one on their own object.
TEST_F(EncounterTest, ABossFieldStartsThatBossAndNotTheOwnOne) {
  eng::GameObject* other = MakeBoss(FixtureBossText(), "");
  eng::GameObject* boss = MakeBoss(FixtureBossText(), R"({"type": "LegomanDialogBattle"})");
  Steps(1);
  auto* encounter = boss->GetComponent<LegomanDialogBattle>();
  encounter->bossCommon = other->GetComponent<FixtureBoss>();
  encounter->ShowDialogCharacter();
  dialogs->Close();
  EXPECT_TRUE(other->GetComponent<FixtureBoss>()->IsActive());
  EXPECT_FALSE(boss->GetComponent<FixtureBoss>()->IsActive());
}

TEST_F(EncounterTest, WithoutABossTheDialogStillOpensWithOneWarning) {
  eng::GameObject* loner = eng::CreateObject("loner", arena);
  loner->AddComponent<ToadDialogRefight>();
  loner->GetComponent<ToadDialogRefight>()->ShowDialogCharacter();
  EXPECT_EQ(dialogs->shown, 1);
  dialogs->Close();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"stop", "theme:boss"}));
  EXPECT_EQ(Warnings("\"loner\": no BossCommon"), 1);
  EXPECT_EQ(Warnings("\"loner\": no EnemyActionCommon"), 1);
}

TEST_F(EncounterTest, ALevelWithoutItsControllerAndStackWarnsAndTheBossStartsAtOnce) {
  eng::Destroy(eng::Find("queue_controller"));
  eng::Destroy(static_cast<eng::Component*>(music));
  eng::GameObject* boss = MakeBoss(boss_test::ToadText(), R"({"type": "BossToadDialogBattle"})");
  Steps(1);
  boss->GetComponent<BossToadDialogBattle>()->ShowDialogCharacter();
  EXPECT_EQ(Warnings("queue_controller"), 1);
  EXPECT_EQ(Warnings("no level controller"), 1);
  EXPECT_TRUE(boss->GetComponent<BossCommon>()->IsActive()) << "no dialog to wait for: the fight starts";
}

}  // namespace
}  // namespace encounter_test
