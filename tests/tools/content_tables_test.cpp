// Consistency of the shipped text and sound tables with what the game asks
// for, and of the sound table with the clips in content/audio. A broken entry
// here shows in the game only as a raw id on screen or a silent effect, so it
// is cheaper to catch it at build time.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "audio_files.h"

namespace {

namespace fs = std::filesystem;
// Ordered so that the field order of an entry can be checked.
using Json = nlohmann::ordered_json;

const fs::path kContent = CAT_CONTENT_DIR;

Json ReadJson(const fs::path& path) {
  std::ifstream in(path);
  if (!in) return Json();
  return Json::parse(in, nullptr, false);
}

const Json& TextTable() {
  static const Json table = ReadJson(kContent / "texts" / "strings.json");
  return table;
}

const Json& SoundTable() {
  static const Json table = ReadJson(kContent / "sounds" / "sounds.json");
  return table;
}

// The entries of one list of a table, or an empty list when the table is
// malformed (the layout tests report that case).
std::vector<Json> Entries(const Json& table, const char* list) {
  if (!table.is_object() || !table.contains(list) || !table[list].is_array()) return {};
  return {table[list].begin(), table[list].end()};
}

std::string StringField(const Json& entry, const char* field) {
  if (!entry.is_object() || !entry.contains(field) || !entry[field].is_string()) return {};
  return entry[field].get<std::string>();
}

std::set<std::string> TextIds() {
  std::set<std::string> ids;
  for (const Json& entry : Entries(TextTable(), "allTexts")) ids.insert(StringField(entry, "id"));
  return ids;
}

const std::vector<std::string> kLanguageFields = {"ruText", "enText", "znText", "frText",
                                                  "itText", "deText", "spText", "jpText"};

// ---------------------------------------------------------------- texts ---

TEST(TextTable, EveryEntryHasAnIdAndEightNonEmptyLanguagesInTableOrder) {
  const Json& table = TextTable();
  ASSERT_TRUE(table.is_object()) << "strings.json is missing or not valid JSON";
  ASSERT_TRUE(table.contains("allTexts") && table["allTexts"].is_array());
  ASSERT_FALSE(table["allTexts"].empty());

  std::vector<std::string> expectedFields = {"id"};
  expectedFields.insert(expectedFields.end(), kLanguageFields.begin(), kLanguageFields.end());
  for (const Json& entry : table["allTexts"]) {
    ASSERT_TRUE(entry.is_object());
    const std::string id = StringField(entry, "id");
    std::vector<std::string> fields;
    for (const auto& [key, value] : entry.items()) fields.push_back(key);
    EXPECT_EQ(fields, expectedFields) << "entry " << id;
    EXPECT_FALSE(id.empty());
    for (const std::string& field : kLanguageFields) {
      EXPECT_FALSE(StringField(entry, field.c_str()).empty()) << id << " has no " << field;
    }
  }
}

TEST(TextTable, IdsAreUniqueBecauseALaterDuplicateCouldNeverBeShown) {
  std::map<std::string, int> seen;
  for (const Json& entry : Entries(TextTable(), "allTexts")) ++seen[StringField(entry, "id")];
  for (const auto& [id, count] : seen) EXPECT_EQ(count, 1) << id;
}

TEST(TextTable, HoldsEveryFixedIdOfTheMenusAndDialogs) {
  const std::vector<std::string> required = {
      // main menu and slots
      "int_start", "int_settings", "int_slot_number", "int_back", "int_copyright_zw",
      "int_copyright_jx",
      // pause and confirmation
      "int_resume", "int_last_checkpoint", "int_to_map", "int_to_main_menu", "int_no", "int_yes",
      // settings, audio, language, controls
      "int_audio", "int_language", "int_credits", "int_musik", "int_sound", "int_lang_en",
      "int_lang_ru", "int_lang_zn", "int_lang_fr", "int_lang_it", "int_lang_de", "int_lang_sp",
      "int_lang_jp", "int_keyboard", "int_gamepad",
      // key rebinding and key labels
      "int_save", "int_default", "int_input_press_key", "int_input_already_contains",
      "int_input_btn_gamepad", "int_input_axis"};
  const std::set<std::string> ids = TextIds();
  for (const std::string& id : required) EXPECT_TRUE(ids.count(id)) << id;
}

TEST(TextTable, NamesEveryVirtualButtonForTheRebindingRows) {
  // The rows are "int_input_btn_" + the button name in lower case.
  const std::set<std::string> ids = TextIds();
  for (std::string button : {"Left", "Right", "Up", "Down", "Jump", "Fire", "Select", "Start"}) {
    std::transform(button.begin(), button.end(), button.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    EXPECT_TRUE(ids.count("int_input_btn_" + button)) << button;
  }
}

// Phrase n of a speaker dialog is "dlg_" + id + "_" + n; the dialog shows one
// phrase per icon and then closes, so a missing phrase shows its id and an
// extra one is never seen.
TEST(TextTable, SpeakerDialogsHaveExactlyOnePhrasePerIcon) {
  struct Dialog {
    const char* id;
    int icons;
  };
  const Dialog dialogs[] = {
      {"toad_battle", 2},    {"toad_refight", 2},     {"cowduck_battle", 2}, {"cowduck_refight", 2},
      {"oldduck_battle", 4}, {"oldduck_refight", 2},  {"whitecat_battle", 2}, {"whitecat_refight", 2},
      {"legoman_battle", 2}, {"fatdog_battle", 3},    {"first_mega", 2},      {"toad_escape", 2},
      {"valya_cell", 3},     {"valya_hit", 1},
  };
  const std::set<std::string> ids = TextIds();
  for (const Dialog& dialog : dialogs) {
    const std::string prefix = std::string("dlg_") + dialog.id + "_";
    for (int n = 1; n <= dialog.icons; ++n) {
      EXPECT_TRUE(ids.count(prefix + std::to_string(n))) << prefix << n;
    }
    EXPECT_FALSE(ids.count(prefix + std::to_string(dialog.icons + 1)))
        << prefix << dialog.icons + 1 << " can never be shown";
  }
}

int CountLeadingPhrases(const std::set<std::string>& ids, const std::string& textId) {
  int count = 0;
  while (ids.count("dlg_" + textId + "_" + std::to_string(count + 1))) ++count;
  return count;
}

TEST(TextTable, IntroAndOutroPhrasesRunWithoutGaps) {
  const std::set<std::string> ids = TextIds();
  for (const std::string textId : {"intro", "outro"}) {
    const int count = CountLeadingPhrases(ids, textId);
    EXPECT_GE(count, 1) << textId;
    const std::string prefix = "dlg_" + textId + "_";
    for (const std::string& id : ids) {
      if (id.rfind(prefix, 0) != 0) continue;
      const std::string number = id.substr(prefix.size());
      const bool inRun = !number.empty() && std::all_of(number.begin(), number.end(),
                                                      [](unsigned char c) { return std::isdigit(c) != 0; }) &&
                         std::stoi(number) <= count;
      EXPECT_TRUE(inRun) << id << " lies after a gap in the " << textId << " phrases";
    }
  }
  // The outro's frames 13 and 14 switch the music, so it has at least 14.
  EXPECT_GE(CountLeadingPhrases(ids, "outro"), 14);
}

// The component of a scene that carries allFrames (the cut scene's controller),
// searched at any depth; null when there is none.
const Json* FrameController(const Json& j) {
  if (j.is_object()) {
    if (j.contains("allFrames")) return &j;
    for (const auto& item : j.items())
      if (const Json* found = FrameController(item.value())) return found;
  } else if (j.is_array()) {
    for (const Json& e : j)
      if (const Json* found = FrameController(e)) return found;
  }
  return nullptr;
}

TEST(TextTable, FrameCutScenesHaveOnePhrasePerFrameAndKnownSpeakers) {
  const std::set<std::string> ids = TextIds();
  std::set<std::string> icons;
  for (const Json& entry : Entries(ReadJson(kContent / "icons" / "icons.json"), "iconList"))
    icons.insert(StringField(entry, "name"));
  struct CutScene {
    const char* scene;
    std::size_t frames;
  };
  for (const CutScene& cut : {CutScene{"intro", 8}, CutScene{"outro", 15}}) {
    const Json scene = ReadJson(kContent / "scenes" / (std::string(cut.scene) + ".json"));
    const Json* controller = FrameController(scene);
    ASSERT_NE(controller, nullptr) << cut.scene;
    const Json& frames = (*controller)["allFrames"];
    const std::string textId = StringField(*controller, "textID");
    EXPECT_EQ(textId, cut.scene);
    EXPECT_EQ(frames.size(), cut.frames) << cut.scene;
    EXPECT_EQ(static_cast<std::size_t>(CountLeadingPhrases(ids, textId)), frames.size())
        << cut.scene << ": a frame without its phrase shows the text id, a phrase without a frame is never seen";
    for (const Json& frame : frames)
      EXPECT_TRUE(icons.count(StringField(frame, "iconId"))) << cut.scene << ": " << frame.dump();
  }
}

TEST(TextTable, CreditRowsAreFoundAndKeepTheirKindInEveryLanguage) {
  const std::vector<std::string> parts = {"int_credits_qj_c", "int_credits_jx_c", "int_credits_qj_ex",
                                          "int_credits_jx_ex"};
  std::map<std::string, int> rowsPerPart;
  for (const Json& entry : Entries(TextTable(), "allTexts")) {
    const std::string id = StringField(entry, "id");
    if (id.rfind("int_credits_", 0) != 0) continue;
    bool found = false;
    for (const std::string& part : parts) {
      if (id.find(part) != std::string::npos) {
        ++rowsPerPart[part];
        found = true;
      }
    }
    EXPECT_TRUE(found) << id << " matches no credits part and would never be shown";

    // Title or name is chosen once in the start-up language; a row that is a
    // title in one language only would change its look with the language.
    int titled = 0;
    for (const std::string& field : kLanguageFields) {
      if (StringField(entry, field.c_str()).find("[Title]") != std::string::npos) ++titled;
    }
    EXPECT_TRUE(titled == 0 || titled == static_cast<int>(kLanguageFields.size())) << id;
  }
  for (const std::string& part : parts) EXPECT_GE(rowsPerPart[part], 1) << part;
}

// --------------------------------------------------------------- sounds ---

TEST(SoundTable, HasThemeAndAudioListsOfNameAndClip) {
  const Json& table = SoundTable();
  ASSERT_TRUE(table.is_object()) << "sounds.json is missing or not valid JSON";
  for (const char* list : {"themeList", "audioList"}) {
    ASSERT_TRUE(table.contains(list) && table[list].is_array()) << list;
    for (const Json& entry : table[list]) {
      EXPECT_FALSE(StringField(entry, "name").empty()) << list << ": " << entry.dump();
      EXPECT_FALSE(StringField(entry, "clip").empty()) << list << ": " << entry.dump();
    }
  }
}

TEST(SoundTable, EveryScenePlayingMusicHasExactlyOneTheme) {
  // LevelNames member names; the loading scene plays nothing of its own.
  const std::set<std::string> members = {"city", "caves", "forest", "ufo", "small_island",
                                         "big_island", "menu", "map", "intro", "loading", "outro"};
  std::map<std::string, int> themes;
  for (const Json& entry : Entries(SoundTable(), "themeList")) {
    const std::string name = StringField(entry, "name");
    EXPECT_TRUE(members.count(name)) << name << " is not a scene";
    ++themes[name];
  }
  for (const std::string& scene : members) {
    if (scene == "loading") continue;
    EXPECT_EQ(themes[scene], 1) << scene;
  }
}

TEST(SoundTable, HoldsEverySoundIdTheGamePlaysOnce) {
  const std::vector<std::string> required = {
      "shot",        "get_xk",       "jump",         "jump_cane",     "check_point",
      "get_ability", "theme_boss",   "theme_fail",   "letter_loop",   "enemy_damage",
      "enemy_dead",  "fail_hit",     "get_energy",   "get_hp",        "get_hp_up",
      "player_damage", "shot_3",     "dynamic_platform", "ground_fail", "ground_crash",
      "shot_tank"};
  std::map<std::string, int> names;
  for (const Json& entry : Entries(SoundTable(), "audioList")) ++names[StringField(entry, "name")];
  for (const std::string& id : required) EXPECT_TRUE(names.count(id)) << id;
  // The first entry of a name wins, so a second one is dead data.
  for (const auto& [name, count] : names) EXPECT_EQ(count, 1) << name;
}

std::set<std::string> ClipNames() {
  std::set<std::string> clips;
  for (const char* list : {"themeList", "audioList"}) {
    for (const Json& entry : Entries(SoundTable(), list)) clips.insert(StringField(entry, "clip"));
  }
  return clips;
}

TEST(SoundTable, EveryClipIsAPlayableFileInTheAudioFolder) {
  const std::set<std::string> clips = ClipNames();
  ASSERT_FALSE(clips.empty());
  for (const std::string& clip : clips) {
    const audio_files::Clip file = audio_files::ReadClip(kContent / "audio", clip);
    ASSERT_EQ(file.problem, "") << clip;
    EXPECT_TRUE(file.channels == 1 || file.channels == 2) << clip;
    EXPECT_EQ(file.rate, 44100) << clip;
  }
}

TEST(SoundTable, AudioFolderHoldsOnlyNamedClipsWithinItsBudget) {
  const std::set<std::string> clips = ClipNames();
  std::uintmax_t totalBytes = 0;
  std::map<std::string, int> filesOfClip;
  for (const fs::directory_entry& file : fs::recursive_directory_iterator(kContent / "audio")) {
    if (!file.is_regular_file()) continue;
    totalBytes += file.file_size();
    const std::string extension = file.path().extension().string();
    if (extension == ".wav" || extension == ".ogg") {
      const std::string clip = file.path().stem().string();
      EXPECT_TRUE(clips.count(clip)) << file.path().filename() << " is named by no table entry";
      EXPECT_EQ(++filesOfClip[clip], 1) << clip << " ships as both .wav and .ogg; only one would play";
    }
  }
  EXPECT_LT(totalBytes, 12'000'000u);
}

// A loop that jumps at its seam clicks once per repeat. The step from the
// last sample of the loop back to its first must look like an ordinary step,
// on every channel. A WAV loop is the whole file, stored exactly: its seam is
// held to the steps of the whole clip. An Ogg theme loops over the span its
// LOOPSTART and LOOPLENGTH comments name, and the codec blurs every sample a
// little: its seam is held to the steps the music itself takes within 10 ms
// on either side of the join.
TEST(SoundTable, LoopedClipsJoinWithoutAClick) {
  std::set<std::string> loops = {"theme_boss", "letter_loop"};
  for (const Json& entry : Entries(SoundTable(), "themeList")) loops.insert(StringField(entry, "clip"));
  for (const std::string& clip : loops) {
    const audio_files::Clip file = audio_files::ReadClip(kContent / "audio", clip);
    ASSERT_EQ(file.problem, "") << clip;
    const bool coded = file.loopStart >= 0;
    const std::size_t first = coded ? static_cast<std::size_t>(file.loopStart) : 0;
    const std::size_t end = coded ? first + static_cast<std::size_t>(file.loopLength) : file.frames();
    ASSERT_LE(end, file.frames()) << clip << " loops past its end";
    ASSERT_LT(first + 1, end) << clip;
    const std::size_t near = static_cast<std::size_t>(file.rate / 100);
    for (int channel = 0; channel < file.channels; ++channel) {
      auto step = [&](std::size_t i) { return std::abs(file.At(i, channel) - file.At(i - 1, channel)); };
      std::vector<float> steps;
      if (coded) {
        for (std::size_t i = first + 1; i < std::min(end, first + near); ++i) steps.push_back(step(i));
        for (std::size_t i = std::max(first + 1, end - near); i < end; ++i) steps.push_back(step(i));
      } else {
        for (std::size_t i = first + 1; i < end; ++i) steps.push_back(step(i));
      }
      const std::size_t rank = coded ? steps.size() - 1 : steps.size() * 99 / 100;
      std::nth_element(steps.begin(), steps.begin() + static_cast<long>(rank), steps.end());
      const float ordinaryStep = steps[rank];
      const float seam = std::abs(file.At(first, channel) - file.At(end - 1, channel));
      EXPECT_LE(seam, ordinaryStep) << clip << " channel " << channel;
    }
  }
}

}  // namespace
