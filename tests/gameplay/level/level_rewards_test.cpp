// The rewards that end a level: the ability box with a form and with none,
// the story box, the reward scene they play and the final GameOver.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>

#include "engine/core/scene_loader.h"
#include "engine/core/world.h"
#include "gameplay/cutscenes/cat_scene_get_ability_controller.h"
#include "level_fixture.h"
#include "services/common/object_names.h"
#include "services/texts/icons_manager.h"

namespace level_test {
namespace {

using MainConsts::Abilitys;
using MainConsts::LevelNames;
using MainConsts::PlotData;

// The helpers look objects up anew on each call, so a result always reflects the scene as it is at
// that moment, before or after a reward has started.
class RewardTest : public LevelTest {
 protected:
  // Null while the reward scene is inactive as well as when it has been destroyed, so a non-null
  // result means the reward is showing.
  static eng::GameObject* RewardObject() { return eng::Find(ObjectNames::kRewardCutScene); }
  static CatSceneGetAbilityController* Reward() {
    eng::GameObject* o = RewardObject();
    return o ? o->GetComponent<CatSceneGetAbilityController>() : nullptr;
  }
  static std::shared_ptr<eng::Sprite> Icon(const std::string& id) {
    return eng::Find(ObjectNames::kServices)->GetComponent<IconsManager>()->GetSprite(id);
  }
  // A slot without a level list counts as not won instead of being dereferenced.
  bool Won(LevelNames level) const {
    auto won = Slots()->GetLevelsList();
    return won && std::find(won->begin(), won->end(), level) != won->end();
  }
  // Frames until the reward's end step has asked for the map.
  bool RewardEndsOnTheMap() {
    // Waits at most 300 frames for the switch to be asked for, then checks its target. The
    // checkpoint must be empty too: a name left over from the level would fail here.
    return FramesUntil([this] { return Manager()->IsSwitching(); }, 300) &&
           Manager()->GetNextScene() == LevelNames::map && Manager()->GetCheckpoint().empty();
  }
};

TEST_F(RewardTest, AnAbilityBoxUnlocksItsFormSavesAndLeavesForTheMapAfterTheReward) {
  // The slot is chosen in the callback, before the level starts, so the wins and the spawn id
  // below land in that slot.
  LoadLevel("", [] { ChooseSlot(); });
  eng::GameObject* hero = level->GetActivePlayer();
  // Copied before the call, since the reward is expected at the place where the hero stood when
  // the box was taken.
  const eng::Vec3 at = hero->transform().position();
  level->AddAbility(Abilitys::arrow, "city_boss_1", LevelNames::city);

  auto forms = Slots()->GetAbilityList();
  EXPECT_TRUE(std::any_of(forms->begin(), forms->end(), [](const auto& f) { return f.type == Abilitys::arrow; }));
  EXPECT_TRUE(Won(LevelNames::city));
  // The id is filed under the level passed to AddAbility, and the whole list is compared, so a
  // second entry would fail as well.
  EXPECT_EQ(*Slots()->GetSpawnObjList(LevelNames::city), std::vector<std::string>{"city_boss_1"});
  EXPECT_NE(SaveFileText().find("city_boss_1"), std::string::npos) << "saved at once";

  // Input off, the hero hidden, the reward in its place showing the form.
  EXPECT_FALSE(Input()->IsInputActive());
  EXPECT_FALSE(hero->activeSelf());
  ASSERT_NE(RewardObject(), nullptr);
  EXPECT_NEAR(RewardObject()->transform().position().x, at.x, 1e-5f);
  EXPECT_NEAR(RewardObject()->transform().position().y, at.y, 1e-5f);
  EXPECT_FLOAT_EQ(RewardObject()->transform().localScale().x, 1);
  // Checked first because two missing sprites would compare equal on the next line.
  ASSERT_NE(Icon("ability_arrow_small"), nullptr);
  EXPECT_EQ(Reward()->itemImg->sprite, Icon("ability_arrow_small"));
  EXPECT_FALSE(Manager()->IsSwitching()) << "the map waits for the reward's end";

  ASSERT_TRUE(RewardEndsOnTheMap());
  // RewardEndsOnTheMap only sees the switch requested; the active scene becomes the map once the
  // switch has been carried through.
  ASSERT_TRUE(FinishSwitch());
  EXPECT_EQ(eng::GetActiveScene()->name(), "map");
}

TEST_F(RewardTest, AStoryBoxSetsItsFlagAndShowsItsIconFacingAsTheHero) {
  LoadLevel("", [] { ChooseSlot(); });
  // Turned before the box is taken, because the reward's x scale follows the hero's facing: 1 in
  // the ability test above, -1 here.
  level->GetActivePlayer()->GetComponent<PlayerController>()->SetFaceRight(false);
  level->GetPlotBox(PlotData::firstSmallIsland, LevelNames::small_island, "go_map");
  EXPECT_TRUE(Slots()->IsPlotDone(PlotData::firstSmallIsland));
  EXPECT_TRUE(Won(LevelNames::small_island));
  // Spaces may vary, but 4 must be the only entry, so an additional won level would break the
  // match.
  EXPECT_TRUE(std::regex_search(SaveFileText(), std::regex(R"("levelsList"\s*:\s*\[\s*4\s*\])")))
      << "saved at once: small_island (4) won";
  EXPECT_FALSE(Input()->IsInputActive());
  ASSERT_NE(RewardObject(), nullptr);
  EXPECT_FLOAT_EQ(RewardObject()->transform().localScale().x, -1) << "mirrored for a hero facing left";
  // The story box passes "go_map" and the icon shown is that id with "_small" appended.
  EXPECT_EQ(Reward()->itemImg->sprite, Icon("go_map_small"));
  ASSERT_TRUE(RewardEndsOnTheMap());
}

TEST_F(RewardTest, AnAbilityBoxWithNoneWinsItsLevelAndGivesTheHeroBack) {
  LoadLevel("", [] { ChooseSlot(); });
  level->AddAbility(Abilitys::none, "", LevelNames::city);
  EXPECT_TRUE(Won(LevelNames::city));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "form none"));
  EXPECT_TRUE(Input()->IsInputActive()) << "nothing else would switch it on again";
  EXPECT_TRUE(level->GetActivePlayer()->activeSelf());
  EXPECT_EQ(RewardObject(), nullptr) << "no reward scene";
  // Gives a delayed switch time to appear; a check straight after the call would miss one.
  Frames(200);
  EXPECT_FALSE(Manager()->IsSwitching());
}

TEST_F(RewardTest, WithoutARewardSceneTheRewardEndsAtOnce) {
  // Destroyed before the start, so the level never has a reward to play. No frame runs between
  // GetPlotBox and the checks, which means the switch has to be requested within the call itself.
  LoadLevel("", [] { eng::Destroy(eng::Find(ObjectNames::kRewardCutScene)); });
  level->GetPlotBox(PlotData::firstSmallIsland, LevelNames::small_island, "go_map");
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "no reward scene to play \"go_map_small\""));
  EXPECT_TRUE(Manager()->IsSwitching()) << "the hero is not left hidden with input off";
  EXPECT_EQ(Manager()->GetNextScene(), LevelNames::map);
}

TEST_F(RewardTest, GameOverWinsTheLastIslandKeepsInputOffAndEndsInTheOutro) {
  // Registers an empty scene under the outro's name, so that the switch has something to load.
  eng::SceneLoader::RegisterSceneText("outro", R"({"objects": []})");
  LoadLevel("", [] { ChooseSlot(); });
  level->GameOver();
  EXPECT_TRUE(Won(LevelNames::big_island));
  EXPECT_FALSE(Input()->IsInputActive());
  EXPECT_FALSE(log.Contains(eng::LogLevel::Warning, "form none")) << "the pickup's warning is not the game's end";
  ASSERT_TRUE(FramesUntil([this] { return Manager()->IsSwitching(); }, 600));
  EXPECT_EQ(Manager()->GetNextScene(), LevelNames::outro);
  EXPECT_TRUE(Manager()->GetCheckpoint().empty());
}

TEST_F(RewardTest, AfterGameOverNoLifeIsLostAndTheOutroStillComes) {
  eng::SceneLoader::RegisterSceneText("outro", R"({"objects": []})");
  LoadLevel("", [] { ChooseSlot(); });
  // Taking away the full count would bring the hero to zero, the strongest case for a death. With
  // 12 lives, TryChangeLifeCount(-12) must still return 12.
  const int life = level->Parts().progress.playerLifeCount;
  level->GameOver();
  EXPECT_EQ(level->TryChangeLifeCount(-life), life);
  EXPECT_EQ(level->Parts().progress.playerLifeCount, life);
  EXPECT_FALSE(level->isPlayerDead);
  // The gain is capped: one below the maximum it reaches the maximum, and at the maximum the count
  // stays put.
  EXPECT_EQ(level->TryChangeLifeCount(1), std::min(life + 1, level->Parts().progress.playerLifeMaxCount))
      << "a life pickup still counts";
  ASSERT_TRUE(FramesUntil([this] { return Manager()->IsSwitching(); }, 600));
  // A restart after a death would have named another scene here.
  EXPECT_EQ(Manager()->GetNextScene(), LevelNames::outro) << "no fail restart took over";
}

}  // namespace
}  // namespace level_test
