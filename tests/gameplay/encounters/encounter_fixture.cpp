/*
 * Builds the arena that the encounter tests run in. SetUp lets the base test make its world first,
 * then adds the two recorders, and MakeBoss turns a JSON template into a boss object there. Tests
 * read the recorders' lists afterwards and compare them with the expected calls, so the order of
 * entries matters.
 */
#include "encounter_fixture.h"

#include "engine/core/type_builder.h"
#include "engine/core/world.h"
#include "services/common/object_names.h"

namespace encounter_test {

ENG_REGISTER_COMPONENT(FixtureBoss);
ENG_DEFINE_TYPE_INFO(RecordingMusicLevel)
ENG_DEFINE_TYPE_INFO(RecordingDialogs)

void RecordingMusicLevel::ChangeActivePlayer(int index) {
  calls.push_back("change:" + std::to_string(index));
  // The call is logged even when the index has no form: with two forms, index 2 adds "change:2"
  // and the hero stays.
  if (index < 0 || index >= static_cast<int>(forms.size()) || !forms[index]) return;
  eng::GameObject* next = forms[index];
  if (hero) {
    next->transform().SetParent(hero->transform().parent(), false);
    next->transform().setLocalPosition(hero->transform().localPosition());
    hero->SetActive(false);
  }
  next->SetActive(true);
  hero = next;
}

void EncounterTest::SetUp() {
  BossTest::SetUp();
  music = eng::Find(ObjectNames::kLevelCommon)->AddComponent<RecordingMusicLevel>();
  dialogs = eng::CreateObject(ObjectNames::kDialogStack)->AddComponent<RecordingDialogs>();
}

eng::GameObject* EncounterTest::MakeBoss(const std::string& bossText, const std::string& extraComponents) {
  std::string text = bossText;
  const std::string list = "\"components\": [";
  const size_t at = text.find(list);
  // The trailing comma relies on the template's own list being non-empty, and only the first list
  // found is extended.
  if (at != std::string::npos && !extraComponents.empty()) text.insert(at + list.size(), extraComponents + ",");
  static int made = 0;
  // The counter is static, so names stay unique across tests in one run.
  return MakeInArena("encounter_boss_" + std::to_string(++made), text, 228);
}

std::string EncounterTest::FixtureBossText() {
  return R"({"name": "fixture_boss", "components": [
      {"type": "Rigidbody2D", "bodyType": "Kinematic"},
      {"type": "EnemyActionCommon", "isBoss": true, "bossIcon": "fixture", "currentLifeCount": 5},
      {"type": "FixtureBoss", "actionList": [{"time": 0, "count": 1}]}]})";
}

}  // namespace encounter_test
