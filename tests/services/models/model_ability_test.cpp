// The per-level ability model: the forms' start state from the slot, the
// energy rules and unlocking a form in the slot.
#include <gtest/gtest.h>

#include <climits>
#include <tuple>
#include <vector>

#include "engine/core/log.h"
#include "services/models/model_ability.h"
#include "slots_test_support.h"

using namespace slots_test;
using eng::LogLevel;
using MainConsts::Abilitys;
using MainConsts::AbilityData;
using MainConsts::SpesialAbilitys;

namespace {

using Form = std::tuple<int, int, bool>;  // count, max, enabled

// Tuples bring their own comparison, so a test can check all forms at once against a literal list.
std::vector<Form> Forms(const std::vector<AbilityData>& list) {
  std::vector<Form> out;
  for (const AbilityData& a : list) out.emplace_back(a.EnergyCount, a.EnergyMaxCount, a.Enabled);
  return out;
}

class ModelAbilityTest : public SlotsFixture {
 protected:
  // A level start on slot `slot` of a first-start file.
  void StartLevel(int slot = 0) {
    // The order matters: the slot is chosen before the model is built, because Init takes the
    // forms' start state from the current slot.
    Start();
    slots->ChangeCurrentSlot(slot);
    RestartLevel();
  }
  // Builds a new model on the same slots, as a level load would. Energy and the selected form are
  // lost, while whatever was written to the slot comes back.
  void RestartLevel() {
    ability = std::make_shared<ModelAbility>();
    ability->modelSlots = slots.get();
    ability->Init();
  }
  // Returns a copy, so a later unlock cannot alter a list that a test has already taken.
  std::vector<SaveRecords::AbilitySaveData> SlotForms() const { return *slots->GetAbilityList(); }

  std::shared_ptr<ModelAbility> ability;
};

TEST_F(ModelAbilityTest, NewSlotStartsWithUnlimitedStandartAndThreeLockedForms) {
  StartLevel();
  // A maximum of -1 marks a form without a limit. Locked forms already carry a full 12 of 12, so
  // unlocking only has to set the flag.
  EXPECT_EQ(Forms(ability->GetList()),
            (std::vector<Form>{{-1, -1, true}, {12, 12, false}, {12, 12, false}, {12, 12, false}}));
  EXPECT_EQ(ability->GetIndexCurrent(), 0);
}

TEST_F(ModelAbilityTest, UnlockedFormsStartFullWithTheSlotsMaximum) {
  StartLevel();
  slots->GetAbilityList()->push_back({Abilitys::tank, 20});
  slots->GetAbilityList()->push_back({Abilitys::tank, 5});  // only the first entry counts
  // The slot list was changed behind the model's back, and only a new Init reads it. Tank then
  // starts at 20 of 20, and the second entry with 5 is ignored.
  RestartLevel();
  EXPECT_EQ(Forms(ability->GetList()),
            (std::vector<Form>{{-1, -1, true}, {12, 12, false}, {20, 20, true}, {12, 12, false}}));
}

TEST_F(ModelAbilityTest, EveryLevelLoadStartsAgainWithFullEnergy) {
  StartLevel();
  ability->SetAvaliableAbility(Abilitys::arrow);
  ability->SetIndexCurrent(1);
  // This leaves 2 of 12 in the arrow form. After the restart it is back at 12, and it is still
  // enabled because the unlock went into the slot.
  ability->ChangeEnergyCurrentAbility(-10);
  RestartLevel();
  EXPECT_EQ(Forms(ability->GetList())[1], (Form{12, 12, true}));
  EXPECT_EQ(ability->GetList().size(), 4u);
}

// The expected result is the new count, -1 for a refused spend, or 0 for a form without a limit. A
// refused spend leaves the count as it was.
struct EnergyCase {
  const char* name;
  int count, max, delta;
  int expectedResult, expectedCount;
};

TEST_F(ModelAbilityTest, ChangeEnergyCurrentAbility) {
  // With 7 of 12, spending 5 returns 2. With 3 of 12, gaining 20 would make 23 and is capped at
  // 12. The INT_MAX and INT_MIN rows need care in the arithmetic, since adding them to a count in
  // plain int can overflow.
  const std::vector<EnergyCase> cases = {
      {"spending more than there is is refused", 3, 12, -5, -1, 3},
      {"spending", 7, 12, -5, 2, 2},
      {"spending everything", 5, 12, -5, 0, 0},
      {"gaining stops at the maximum", 3, 12, 20, 12, 12},
      {"gaining", 3, 12, 4, 7, 7},
      {"no change", 3, 12, 0, 3, 3},
      {"unlimited form spends", -1, -1, -5, 0, -1},
      {"unlimited form gains", -1, -1, 20, 0, -1},
      {"huge gain does not wrap", 3, 12, INT_MAX, 12, 12},
      {"huge spend does not wrap", 3, 12, INT_MIN, -1, 3},
  };
  StartLevel();
  for (const EnergyCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Overwrites the form in place, so each row starts from its own numbers whatever the row
    // before left behind.
    ability->GetList()[2] = {c.count, c.max, true};
    ability->SetIndexCurrent(2);
    EXPECT_EQ(ability->ChangeEnergyCurrentAbility(c.delta), c.expectedResult);
    EXPECT_EQ(ability->GetEnergyCountCurrent(), c.expectedCount);
    EXPECT_EQ(ability->GetEnergyMaxCurrent(), c.max);
  }
}

TEST_F(ModelAbilityTest, StandartSpendsNothingWhateverItsCount) {
  StartLevel();
  ability->SetIndexCurrent(0);
  for (int delta : {-1, -100, 7}) {
    // The 0 here means that nothing was taken, not that the form is empty. Callers can tell a
    // refusal by -1 alone.
    EXPECT_EQ(ability->ChangeEnergyCurrentAbility(delta), 0);
    EXPECT_TRUE(ability->AllowChangeEnergyCurrent(delta));
  }
  EXPECT_EQ(ability->GetEnergyCount(0), -1);
}

struct AllowCase {
  const char* name;
  int count, max, delta;
  bool allowed;
};

TEST_F(ModelAbilityTest, AllowChangeEnergyCurrent) {
  // The limit is decided by the maximum, so a count of 0 with a maximum of -1 is allowed. With a
  // limit, the count may fall to exactly 0, as in the last shot.
  const std::vector<AllowCase> cases = {
      {"unlimited at any count", 0, -1, -1, true},
      {"empty form cannot shoot", 0, 12, -1, false},
      {"last shot", 1, 12, -1, true},
      {"asking for nothing", 0, 12, 0, true},
      {"huge spend does not wrap", 3, 12, INT_MIN, false},
  };
  StartLevel();
  ability->SetIndexCurrent(3);
  for (const AllowCase& c : cases) {
    SCOPED_TRACE(c.name);
    ability->GetList()[3] = {c.count, c.max, true};
    EXPECT_EQ(ability->AllowChangeEnergyCurrent(c.delta), c.allowed);
    // Asking must not spend: the count is the same after the query.
    EXPECT_EQ(ability->GetEnergyCount(3), c.count);
  }
}

TEST_F(ModelAbilityTest, UnlockingAFormEnablesItAndAddsItToTheSlotOnce) {
  StartLevel(1);
  ability->GetList()[2].EnergyCount = 4;
  EXPECT_EQ(ability->SetAvaliableAbility(Abilitys::tank), 2);
  EXPECT_EQ(Forms(ability->GetList())[2], (Form{4, 12, true}));  // energy left as it was
  // The slot receives the form's maximum of 12, not the 4 it has left, because the stored number
  // is what the form starts with on the next level.
  const std::vector<SaveRecords::AbilitySaveData> expected = {{Abilitys::standart, -1}, {Abilitys::tank, 12}};
  EXPECT_EQ(SlotForms(), expected);
  // The stored slot shares the list; the file waits for the caller's save.
  EXPECT_EQ(*store->GetSlot(1).abilityList, expected);
  EXPECT_EQ(FileSlot(1).abilityList->size(), 1u);

  // Unlocking again returns the same index but adds no second entry, and that holds for standart,
  // which the slot had from the start.
  EXPECT_EQ(ability->SetAvaliableAbility(Abilitys::tank), 2);
  EXPECT_EQ(ability->SetAvaliableAbility(Abilitys::standart), 0);
  EXPECT_EQ(SlotForms(), expected);
  slots->Save();
  EXPECT_EQ(*FileSlot(1).abilityList, expected);
}

TEST_F(ModelAbilityTest, NamesAndIndices) {
  StartLevel();
  EXPECT_EQ(ability->GetIndexByName(Abilitys::cane), 3);
  // Looking up none is an ordinary question with the answer -1. It gives no warning, unlike trying
  // to unlock none.
  EXPECT_EQ(ability->GetIndexByName(Abilitys::none), -1);
  EXPECT_EQ(ability->GetAbilityName(1), Abilitys::arrow);
  EXPECT_EQ(ability->GetSpecAbilityName(1), SpesialAbilitys::grix);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(ModelAbilityTest, BrokenLimitsAreWarnedAndSkipped) {
  StartLevel();
  ability->SetIndexCurrent(1);
  const auto formsBefore = Forms(ability->GetList());

  // Each of the eight calls from here to the log check is out of range and warns once. Setters
  // leave the state alone, and getters return a fixed fallback.
  EXPECT_EQ(ability->SetAvaliableAbility(Abilitys::none), -1);
  EXPECT_EQ(ability->SetAvaliableAbility(static_cast<Abilitys>(9)), -1);
  ability->SetIndexCurrent(4);
  ability->SetIndexCurrent(-1);
  EXPECT_EQ(ability->GetEnergyCount(4), 0);
  EXPECT_EQ(ability->GetEnergyMax(-1), 0);
  EXPECT_EQ(ability->GetAbilityName(4), Abilitys::none);
  EXPECT_EQ(ability->GetSpecAbilityName(2), SpesialAbilitys::car_ufo);
  EXPECT_EQ(log.Count(LogLevel::Warning), 8);

  // The selection stays at 1 after the refused 4 and -1, so a bad index does not fall back to the
  // first form.
  EXPECT_EQ(ability->GetIndexCurrent(), 1);
  EXPECT_EQ(Forms(ability->GetList()), formsBefore);
  EXPECT_EQ(SlotForms().size(), 1u);
}

TEST_F(ModelAbilityTest, BeforeTheStartStepEveryAnswerIsSafe) {
  auto unstartedModel = std::make_shared<ModelAbility>();
  ModelAbility& unstarted = *unstartedModel;
  // Without Init there are no forms, so a spend is refused with -1 just as it is for an empty
  // form. Each of the four calls gives one warning.
  EXPECT_EQ(unstarted.ChangeEnergyCurrentAbility(-1), -1);
  EXPECT_FALSE(unstarted.AllowChangeEnergyCurrent(0));
  EXPECT_EQ(unstarted.GetEnergyCountCurrent(), 0);
  EXPECT_EQ(unstarted.SetAvaliableAbility(Abilitys::arrow), -1);
  EXPECT_EQ(log.Count(LogLevel::Warning), 4);
}

TEST_F(ModelAbilityTest, WithoutASlotTheLevelStillHasItsForms) {
  ability = std::make_shared<ModelAbility>();
  // No slots are attached, so no form is found in a slot list and even standart stays disabled,
  // though it keeps its unlimited energy.
  ability->Init();
  EXPECT_EQ(Forms(ability->GetList()),
            (std::vector<Form>{{-1, -1, false}, {12, 12, false}, {12, 12, false}, {12, 12, false}}));
  // The unlock still works in memory, and the warning tells that it will not outlast the level.
  EXPECT_EQ(ability->SetAvaliableAbility(Abilitys::arrow), 1);
  EXPECT_TRUE(ability->GetList()[1].Enabled);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "for this level only"));
}

}  // namespace
