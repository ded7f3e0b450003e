// Every id the shipped content and the code look up is there: the templates
// and animators a scene names, the sounds, texts and icons its fields and the
// code ask the tables for, the tags the code sorts contacts by, the scenes of
// the scene flow, and the objects the code finds by name. A missing id shows
// in the game only as a raw id, a silent effect, a magenta stand-in or a
// warning, so it is caught here, from the files alone (no frame runs).
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/reflect.h"
#include "engine/core/scene_loader.h"
#include "engine/engine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "gameplay/camera/paralax_box.h"
#include "gameplay/camera/view_gate_action.h"
#include "gameplay/encounters/cat_scene_meeting.h"
#include "gameplay/encounters/dialog_encounters.h"
#include "gameplay/encounters/fix_camera_common.h"
#include "gameplay/encounters/megadog_dialog_battle.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/player/player_spring.h"
#include "services/common/main_consts.h"
#include "services/common/object_names.h"
#include "services/texts/icons_manager.h"
#include "support/engine_fixture.h"
#include "ui/dialogs/dialog_common.h"
#include "ui/dialogs/dlg_ability.h"
#include "ui/dialogs/dlg_audio.h"
#include "ui/dialogs/dlg_catscene.h"
#include "ui/dialogs/dlg_character.h"
#include "ui/dialogs/dlg_control.h"
#include "ui/dialogs/dlg_credits.h"
#include "ui/dialogs/dlg_fail.h"
#include "ui/dialogs/dlg_lang.h"
#include "ui/dialogs/dlg_pause.h"
#include "ui/dialogs/dlg_settings.h"
#include "ui/dialogs/dlg_setup_input.h"
#include "ui/dialogs/dlg_sure.h"
#include "ui/dialogs/queue_dialog_controller.h"
#include "ui/hud/panel_player_ability.h"
#include "ui/map/map_selector.h"
#include "ui/menu/dlg_slots.h"
#include "ui/menu/menu_controller.h"
#include "support/built_scene.h"

namespace {

namespace fs = std::filesystem;
using IdsJson = nlohmann::json;

fs::path IdsContentDir() { return eng::Engine::DefaultContentDir(); }

IdsJson IdsRead(const fs::path& path) {
  std::ifstream in(path);
  return in ? IdsJson::parse(in, nullptr, false) : IdsJson();
}

bool IdsIsDevelopmentScene(const std::string& name) {
  return name == "empty" || (name.size() > 5 && name.compare(name.size() - 5, 5, "_demo") == 0);
}

// One scene or template file of the shipped content.
struct IdsContentFile {
  std::string where;  // "scenes/city.json"
  std::string stem;
  IdsJson json;
};

std::vector<IdsContentFile> IdsShippedContent() {
  std::vector<IdsContentFile> files;
  for (const char* folder : {"scenes", "templates"}) {
    for (const auto& entry : fs::directory_iterator(IdsContentDir() / folder)) {
      if (entry.path().extension() != ".json") continue;
      const std::string stem = entry.path().stem().string();
      if (std::string(folder) == "scenes" && IdsIsDevelopmentScene(stem)) continue;
      files.push_back({std::string(folder) + "/" + entry.path().filename().string(), stem, IdsRead(entry.path())});
    }
  }
  std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.where < b.where; });
  return files;
}

const std::vector<IdsContentFile>& IdsContent() {
  static const std::vector<IdsContentFile> files = IdsShippedContent();
  return files;
}

// Calls fn(path, key, value) for every string field of a content file and
// every string in a list field; path names the objects down to the field's
// component ("level_hud/pnl_coins/PanelCoins").
using IdsFieldFn = std::function<void(const std::string& path, const std::string& key, const std::string& value)>;

void IdsWalk(const IdsJson& j, const std::string& path, const IdsFieldFn& fn) {
  if (j.is_array()) {
    for (const IdsJson& e : j) IdsWalk(e, path, fn);
    return;
  }
  if (!j.is_object()) return;
  std::string here = path;
  if (j.contains("name") && j["name"].is_string()) here += "/" + j["name"].get<std::string>();
  else if (j.contains("type") && j["type"].is_string()) here += "/" + j["type"].get<std::string>();
  else if (j.contains("template") && j["template"].is_string()) here += "/<" + j["template"].get<std::string>() + ">";
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (it.value().is_string()) fn(here, it.key(), it.value().get<std::string>());
    else if (it.value().is_array() && !it.value().empty() &&
             std::all_of(it.value().begin(), it.value().end(), [](const IdsJson& e) { return e.is_string(); }))
      for (const IdsJson& e : it.value()) fn(here, it.key(), e.get<std::string>());
    else IdsWalk(it.value(), here, fn);
  }
}

void IdsEachField(const IdsFieldFn& fn) {
  for (const IdsContentFile& file : IdsContent()) IdsWalk(file.json, file.where, fn);
}

// The values of `key` in the entries of one list of a table.
std::set<std::string> IdsTableColumn(const fs::path& file, const char* list, const char* key) {
  std::set<std::string> ids;
  const IdsJson table = IdsRead(IdsContentDir() / file);
  if (!table.is_object() || !table.contains(list)) return ids;
  for (const IdsJson& entry : table[list])
    if (entry.is_object() && entry.contains(key) && entry[key].is_string()) ids.insert(entry[key].get<std::string>());
  return ids;
}

const std::set<std::string>& IdsSounds() {
  static const std::set<std::string> ids = IdsTableColumn("sounds/sounds.json", "audioList", "name");
  return ids;
}
const std::set<std::string>& IdsTexts() {
  static const std::set<std::string> ids = IdsTableColumn("texts/strings.json", "allTexts", "id");
  return ids;
}
const std::set<std::string>& IdsIcons() {
  static const std::set<std::string> ids = IdsTableColumn("icons/icons.json", "iconList", "name");
  return ids;
}

std::string IdsLower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// A field that names a sound: "soundShotId", "audioShotId", "soundId"...
bool IdsIsSoundField(const std::string& key) {
  const std::string k = IdsLower(key);
  return (k.find("sound") != std::string::npos || k.find("audio") != std::string::npos) && k.size() > 2 &&
         k.compare(k.size() - 2, 2, "id") == 0;
}

// ------------------------------------------------------------ the files ---

TEST(ContentIds, EveryTemplateAndAnimatorAContentFileNamesExists) {
  ASSERT_GT(IdsContent().size(), 20u);
  int named = 0;
  IdsEachField([&](const std::string& path, const std::string& key, const std::string& value) {
    const char* folder = key == "template" ? "templates"
                         : key == "controller" || key == "anmExtraHeadPlayer" ? "animators"
                                                                               : nullptr;
    if (!folder) return;
    ++named;
    EXPECT_TRUE(fs::exists(IdsContentDir() / folder / (value + ".json")))
        << path << ": " << key << " \"" << value << "\" has no file in " << folder << "/";
  });
  EXPECT_GT(named, 100);
}

// ------------------------------------------------------------- the sounds ---

TEST(ContentIds, EverySoundAFieldNamesIsInTheSoundTable) {
  ASSERT_FALSE(IdsSounds().empty());
  int named = 0;
  IdsEachField([&](const std::string& path, const std::string& key, const std::string& value) {
    if (!IdsIsSoundField(key) || value.empty()) return;
    ++named;
    EXPECT_TRUE(IdsSounds().count(value)) << path << ": " << key << " \"" << value << "\" is no sound of sounds.json";
  });
  EXPECT_GT(named, 5);
}

TEST(ContentIds, EverySoundTheCodeNamesIsInTheSoundTable) {
  const std::pair<const char*, const char*> uses[] = {
      {"PlayerController::kJumpSound", PlayerController::kJumpSound},
      {"PlayerController::kSoundEnergy", PlayerController::kSoundEnergy},
      {"PlayerController::kSoundKit", PlayerController::kSoundKit},
      {"PlayerController::kSoundLifeUp", PlayerController::kSoundLifeUp},
      {"PlayerController::kSoundCoin", PlayerController::kSoundCoin},
      {"PlayerController::kSoundDamage", PlayerController::kSoundDamage},
      {"PlayerController::kSubThemeAbility", PlayerController::kSubThemeAbility},
      {"PlayerSpring::kSound", PlayerSpring::kSound},
      {"MegadogDialogBattle::kDeathSubTheme", MegadogDialogBattle::kDeathSubTheme},
      {"DialogCommon::kMoveSound", DialogCommon::kMoveSound},
      {"DialogCommon::kRunSound", DialogCommon::kRunSound},
      {"DlgFail::kFailTheme", DlgFail::kFailTheme},
      {"DlgCharacter::kLetterSound", DlgCharacter::kLetterSound},
      {"DlgSlots::kSideSound", DlgSlots::kSideSound},
      {"MapSelector::kMoveSound", MapSelector::kMoveSound},
      {"MapSelector::kLoadSound", MapSelector::kLoadSound},
      {"MenuController::kKonamiLoop", MenuController::kKonamiLoop},
      {"MenuController::kHeadSound", MenuController::kHeadSound},
  };
  for (const auto& [name, id] : uses) EXPECT_TRUE(IdsSounds().count(id)) << name << " \"" << id << "\"";
}

// ------------------------------------------------------ texts and icons ---

// A dialog's title is a text id; "-" is a dialog without a title.
TEST(ContentIds, EveryTextAndIconAFieldNamesIsInItsTable) {
  ASSERT_FALSE(IdsTexts().empty());
  ASSERT_FALSE(IdsIcons().empty());
  IdsEachField([&](const std::string& path, const std::string& key, const std::string& value) {
    const std::string at = path + ": " + key + " \"" + value + "\"";
    if (key == "titleID" && value != "-") {
      EXPECT_TRUE(IdsTexts().count(value)) << at << " is no text of strings.json";
    }
    // A frame cut scene shows "dlg_" + textID + "_" + n from its first frame.
    if (key == "textID") {
      EXPECT_TRUE(IdsTexts().count("dlg_" + value + "_1")) << at << " has no first phrase";
    }
    if (key == "iconId") {
      EXPECT_TRUE(IdsIcons().count(value)) << at << " is no icon of icons.json";
    }
    // The reward cut scene shows the box's item as idIconItem + "_small".
    if (key == "idIconItem") {
      EXPECT_TRUE(IdsIcons().count(value + "_small")) << at << " has no \"_small\" icon";
    }
    // The boss's life panel shows "boss_" + bossIcon.
    if (key == "bossIcon") {
      EXPECT_TRUE(IdsIcons().count("boss_" + value)) << at << " has no \"boss_\" icon";
    }
  });
}

// A speaker dialog shows one phrase "dlg_" + id + "_" + n per speaker icon.
TEST(ContentIds, EveryEncounterAContentFileUsesHasItsPhrasesAndSpeakers) {
  int encounters = 0;
  IdsEachField([&](const std::string& path, const std::string& key, const std::string& value) {
    if (key != "type") return;
    const EncounterRow& row = EncounterRowOf(value);
    if (row.dialogId.empty()) return;
    ++encounters;
    for (std::size_t n = 1; n <= row.icons.size(); ++n) {
      const std::string phrase = "dlg_" + row.dialogId + "_" + std::to_string(n);
      EXPECT_TRUE(IdsTexts().count(phrase)) << path << ": no text " << phrase;
      EXPECT_TRUE(IdsIcons().count(row.icons[n - 1])) << path << ": no speaker icon " << row.icons[n - 1];
    }
  });
  EXPECT_GE(encounters, 10);
}

TEST(ContentIds, EveryTextAndIconTheCodeNamesIsInItsTable) {
  for (const char* id : {DlgSure::kNoText, DlgSure::kYesText, MainConsts::Consts::GamepadInScreenKey,
                         MainConsts::Consts::GamepadInScreenAxis})
    EXPECT_TRUE(IdsTexts().count(id)) << "text \"" << id << "\"";
  EXPECT_TRUE(IdsIcons().count(IconsManager::kEmptyIconName));
  // The form picker's rows and the HUD's form panel: prefix + form name.
  for (const auto& [form, name] : eng::EnumNames<MainConsts::Abilitys>::values) {
    if (form == MainConsts::Abilitys::none) continue;
    EXPECT_TRUE(IdsIcons().count(std::string(DlgAbility::kIconPrefix) + name)) << "DlgAbility: " << name;
    EXPECT_TRUE(IdsIcons().count(std::string(PanelPlayerAbility::kIconPrefix) + name)) << "PanelPlayerAbility: " << name;
  }
  for (const auto& [form, name] : eng::EnumNames<MainConsts::SpesialAbilitys>::values)
    EXPECT_TRUE(IdsIcons().count(std::string(PanelPlayerAbility::kIconPrefix) + name)) << "PanelPlayerAbility: " << name;
}

// --------------------------------------------------------- tags, scenes ---

// The tags the code sorts contacts and objects by; a tag outside this list
// is one no code reads, most likely a misspelt one.
TEST(ContentIds, EveryTagIsOneTheCodeSortsBy) {
  const std::set<std::string> known = {
      "MainCamera",  // the engine's main camera
      ObjectTags::kPlayer,      ObjectTags::kHook,     ObjectTags::kBox,          ObjectTags::kGroundPlatform,
      ObjectTags::kEnemyDamage, ObjectTags::kEnergy,   ObjectTags::kKit,          ObjectTags::kLifeUp,
      ObjectTags::kAbilityBox,  ObjectTags::kPlotBox,  ObjectTags::kCoin,         ObjectTags::kCar,
      ObjectTags::kLevelEnd,    ObjectTags::kDie,      ObjectTags::kGroundDamage, ObjectTags::kEnemyBullet,
      ObjectTags::kPlayerDamage, ObjectTags::kDestroy};
  IdsEachField([&](const std::string& path, const std::string& key, const std::string& value) {
    if (key == "tag") {
      EXPECT_TRUE(known.count(value)) << path << ": tag \"" << value << "\" is read by no code";
    }
  });
}

// The scene flow loads a scene by its LevelNames member name.
TEST(ContentIds, EverySceneOfTheFlowHasItsSceneFile) {
  for (const auto& [scene, name] : eng::EnumNames<MainConsts::LevelNames>::values) {
    if (scene == MainConsts::LevelNames::none) continue;
    EXPECT_TRUE(fs::exists(IdsContentDir() / "scenes" / (std::string(name) + ".json"))) << name;
  }
}

// ------------------------------------------------- objects found by name ---

// The shipped scenes, built: the objects their components find by name.
class ContentObjectNamesTest
    : public eng::test::EngineTest,
      public built_scene::BuiltScene,
      public ::testing::WithParamInterface<std::string> {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    Build(GetParam());
  }
  template <class T>
  bool Holds() {
    bool any = false;
    ForEach([&](eng::GameObject& o) { any = any || o.GetComponent<T>() != nullptr; });
    return any;
  }
  // The object `name` is there and carries a T.
  template <class T>
  void ExpectNamedWith(const char* name, const char* type, const std::string& who) {
    eng::GameObject* o = Named(name);
    ASSERT_NE(o, nullptr) << GetParam() << ": " << who << " finds no \"" << name << "\"";
    EXPECT_NE(o->GetComponent<T>(), nullptr) << GetParam() << ": \"" << name << "\" carries no " << type;
  }
};

std::vector<std::string> IdsShippedScenes() {
  std::vector<std::string> names;
  for (const IdsContentFile& file : IdsContent())
    if (file.where.rfind("scenes/", 0) == 0) names.push_back(file.stem);
  return names;
}

TEST_P(ContentObjectNamesTest, TheDialogStackFindsItsDialogsAndBackdrop) {
  if (!Holds<QueueDialogController>()) return;
  const char* who = "QueueDialogController";
  EXPECT_NE(Named(ObjectNames::kBlackBack), nullptr) << GetParam() << ": no \"" << ObjectNames::kBlackBack << "\"";
  ExpectNamedWith<DlgSettings>(ObjectNames::kDlgSettings, "DlgSettings", who);
  ExpectNamedWith<DlgSure>(ObjectNames::kDlgSure, "DlgSure", who);
  ExpectNamedWith<DlgAudio>(ObjectNames::kDlgAudio, "DlgAudio", who);
  ExpectNamedWith<DlgLang>(ObjectNames::kDlgLang, "DlgLang", who);
  ExpectNamedWith<DlgControl>(ObjectNames::kDlgControl, "DlgControl", who);
  ExpectNamedWith<DlgSetupInput>(ObjectNames::kDlgSetupInput, "DlgSetupInput", who);
  ExpectNamedWith<DlgCredits>(ObjectNames::kDlgCredits, "DlgCredits", who);
  if (GetParam() == "menu") ExpectNamedWith<DlgSlots>(ObjectNames::kDlgSlots, "DlgSlots", who);
  if (!Holds<LevelController>()) return;
  ExpectNamedWith<DlgPause>(ObjectNames::kDlgPause, "DlgPause", who);
  ExpectNamedWith<DlgAbility>(ObjectNames::kDlgAbility, "DlgAbility", who);
  ExpectNamedWith<DlgFail>(ObjectNames::kDlgFail, "DlgFail", who);
  ExpectNamedWith<DlgCatscene>(ObjectNames::kDlgCatscene, "DlgCatscene", who);
  ExpectNamedWith<DlgCharacter>(ObjectNames::kDlgCharacter, "DlgCharacter", who);
  // The pause and form dialogs hide the on-screen controls through their group.
  ExpectNamedWith<eng::CanvasGroup>(ObjectNames::kControlButtons, "CanvasGroup", "DlgPause");
}

TEST_P(ContentObjectNamesTest, EncountersFindTheDialogStackAndGatesTheCamera) {
  if (Holds<FixCameraCommon>())
    ExpectNamedWith<QueueDialogController>(ObjectNames::kDialogStack, "QueueDialogController", "an encounter");
  if (Holds<ViewGateAction>() || Holds<ParalaxBox>()) {
    EXPECT_NE(Named(ObjectNames::kCamera), nullptr) << GetParam() << ": the gates and backdrops find no \""
                                                    << ObjectNames::kCamera << "\"";
  }
}

// Enemies find the hero's mirrored part by name under the current form; the
// ride (hero index 4) and the grix form (index 5) are known by a part of
// their names, the ride never hangs and grix keeps its own head.
TEST_P(ContentObjectNamesTest, EveryHeroFormHasItsMirroredPartAndTheRideAndGrixTheirNames) {
  ForEach([&](eng::GameObject& o) {
    auto* level = o.GetComponent<LevelController>();
    if (!level) return;
    std::vector<const eng::GameObject*> heroes;
    for (const auto* list : {&level->objAllPlayerSamples, &level->objExtraPlayerSamples})
      for (const eng::Ref<eng::GameObject>& form : *list) {
        ASSERT_TRUE(form) << GetParam() << ": an empty hero form";
        heroes.push_back(form.get());
        EXPECT_NE(form->transform().Find(ObjectNames::kPlayerFlip), nullptr)
            << GetParam() << ": " << form->name() << " has no \"" << ObjectNames::kPlayerFlip << "\"";
      }
    const std::pair<std::size_t, const char*> marks[] = {{4, ObjectNames::kCatRideMark}, {5, ObjectNames::kGrixHeroMark}};
    for (const auto& [index, mark] : marks) {
      if (heroes.size() <= index) continue;
      EXPECT_NE(heroes[index]->name().find(mark), std::string::npos)
          << GetParam() << ": hero " << index << " " << heroes[index]->name() << " lacks \"" << mark << "\"";
    }
    for (std::size_t i = 0; i < std::min<std::size_t>(heroes.size(), 4); ++i) {
      EXPECT_EQ(heroes[i]->name().find(ObjectNames::kCatRideMark), std::string::npos)
          << GetParam() << ": the form " << heroes[i]->name() << " would never hang";
    }
  });
}

// The two meeting scenes' speaker dialogs, read through their class (the
// speakers and the text id belong to the scene's script).
struct IdsMeetingDialog : CatSceneMeeting {
  static std::vector<std::string> Icons(const CatSceneMeeting& scene) {
    return (scene.*(&IdsMeetingDialog::DialogIcons))();
  }
  static std::string Text(const CatSceneMeeting& scene) { return (scene.*(&IdsMeetingDialog::DialogText))(); }
};

TEST_P(ContentObjectNamesTest, EveryMeetingSceneHasItsPhrasesAndSpeakers) {
  ForEach([&](eng::GameObject& o) {
    auto* meeting = o.GetComponent<CatSceneMeeting>();
    if (!meeting) return;
    const std::vector<std::string> icons = IdsMeetingDialog::Icons(*meeting);
    const std::string text = IdsMeetingDialog::Text(*meeting);
    EXPECT_FALSE(icons.empty()) << GetParam() << ": " << o.name() << " has a dialog of no phrase";
    for (std::size_t n = 1; n <= icons.size(); ++n) {
      const std::string phrase = "dlg_" + text + "_" + std::to_string(n);
      EXPECT_TRUE(IdsTexts().count(phrase)) << GetParam() << ": " << o.name() << ": no text " << phrase;
      EXPECT_TRUE(IdsIcons().count(icons[n - 1])) << GetParam() << ": " << o.name() << ": no speaker icon " << icons[n - 1];
    }
  });
}

// A list dialog clones its row sample for every row and writes the row's
// label into its "name_row" text; the form picker's rows show no label but
// the form's energy bar, found by its two parts.
TEST_P(ContentObjectNamesTest, EveryListDialogsRowSampleHasThePartsItsDialogFills) {
  ForEach([&](eng::GameObject& o) {
    auto* dialog = o.GetComponent<DialogCommon>();
    if (!dialog || !dialog->slotSample) return;
    const eng::Transform& row = dialog->slotSample->transform();
    const std::string where = GetParam() + ": " + o.name() + "'s row sample " + dialog->slotSample->name();
    if (o.GetComponent<DlgAbility>()) {
      for (const char* part : {ObjectNames::kSlotBack, ObjectNames::kSlotSegment}) {
        const eng::GameObject* child = row.Find(part);
        EXPECT_TRUE(child && child->GetComponent<eng::RectTransform>()) << where << " has no \"" << part << "\"";
      }
      return;
    }
    const eng::GameObject* label = row.Find(DialogCommon::kLabelChild);
    EXPECT_TRUE(label && label->GetComponent<eng::Text>())
        << where << " has no \"" << DialogCommon::kLabelChild << "\" text";
  });
}

INSTANTIATE_TEST_SUITE_P(Scenes, ContentObjectNamesTest, ::testing::ValuesIn(IdsShippedScenes()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
