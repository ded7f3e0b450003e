// The speaker dialog: typing by characters of UTF-8 text, the letter sound,
// "Jump" and "Fire" in a level, closing after the last phrase, an empty
// phrase list, best fit by language and no input in the intro and outro.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/rect_transform.h"
#include "speaker_fixture.h"
#include "ui/dialogs/typed_text.h"

namespace speaker_test {
namespace {

struct PhraseCase {
  const char* name;
  std::string phrase;
  // The phrase's characters, one string each.
  std::vector<std::string> letters;
};

// The message after k letters: the first k characters, then one blank for
// each character still to come.
std::string Typed(const std::vector<std::string>& letters, size_t k) {
  std::string out;
  for (size_t i = 0; i < letters.size(); ++i) out += i < k ? letters[i] : " ";
  return out;
}

class TypingTest : public SpeakerTest, public ::testing::WithParamInterface<PhraseCase> {};

TEST_P(TypingTest, TypesOneCharacterAtATimeBehindReservedBlanks) {
  const PhraseCase& c = GetParam();
  LoadScene("small_island", PhraseEntry("dlg_t_1", c.phrase));
  Speaker()->stringsManager->ChangeLang("en", false);
  Speaker()->Show({"empty"}, "t", [] {});

  // One entry per typing step (a step moves indexChar on by one), so a
  // frame that typed two letters would show as a skipped state.
  std::vector<std::string> seen{Message()};
  int steps = Speaker()->indexChar;
  const bool playedAtOnce = LetterSoundPlaying();
  for (int frame = 0; frame < 400 && Speaker()->isAnimated; ++frame) {
    Frame();
    if (Speaker()->indexChar != steps) seen.push_back(Message());
    steps = Speaker()->indexChar;
  }

  std::vector<std::string> expected;
  for (size_t k = 1; k <= c.letters.size(); ++k) expected.push_back(Typed(c.letters, k));
  if (c.letters.empty()) expected.push_back("");
  EXPECT_EQ(seen, expected) << "the first letter at once, then one more per step, never two at once";
  EXPECT_EQ(playedAtOnce, c.letters.size() > 1) << "the letter sound loops while letters remain";
  EXPECT_FALSE(Speaker()->isAnimated);
  EXPECT_FALSE(LetterSoundPlaying()) << "the sound stops with the last letter";
  EXPECT_FALSE(Speaker()->IsInvoking("AnimateText"));
  EXPECT_EQ(TypedText::Length(Message()), static_cast<int>(c.letters.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Phrases, TypingTest,
    ::testing::Values(PhraseCase{"Empty", "", {}},
                      PhraseCase{"Latin", "Hi, cat", {"H", "i", ",", " ", "c", "a", "t"}},
                      PhraseCase{"Cyrillic", "Привет", {"П", "р", "и", "в", "е", "т"}},
                      PhraseCase{"Cjk", "你好，猫", {"你", "好", "，", "猫"}},
                      PhraseCase{"OutsideTheBmp", "a😺b𝄞", {"a", "😺", "b", "𝄞"}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- In a level -------------------------------------------------------------------

class LevelSpeakerTest : public SpeakerTest {
 protected:
  void SetUp() override {
    SpeakerTest::SetUp();
    LoadScene("small_island", PhraseEntry("dlg_two_1", "First line") + "," + PhraseEntry("dlg_two_2", "Second"));
    // The level's own layer below the dialog, counting its "Jump" presses.
    std::vector<ButtonHandler> handlers(ModelInput::BtnCount);
    handlers[4] = [this] { ++levelJumps; };
    Input()->AddFunc(MakeHandlerList(handlers), MakeHandlerList({}));
  }
  std::function<void()> CountHides() {
    return [this] { ++hides; };
  }
  int levelJumps = 0;
  int hides = 0;
};

TEST_F(LevelSpeakerTest, PressesMoveOnAndThePressAfterTheLastCloses) {
  const int levelLayers = Input()->LayerCount();
  Speaker()->Show({"player_big", "valya_big"}, "two", CountHides());
  EXPECT_EQ(Input()->LayerCount(), levelLayers + 1);
  EXPECT_NE(Speaker()->imgIcon->sprite, nullptr);
  EXPECT_EQ(Speaker()->imgIcon->gameObject()->GetComponent<eng::RectTransform>()->sizeDelta,
            Speaker()->imgIcon->sprite->nativeSize())
      << "icons show at their native size";

  Tap("Jump");  // during typing: the next phrase starts
  EXPECT_EQ(Speaker()->currentPhrase, 2);
  EXPECT_EQ(Message().substr(0, 1), "S");
  EXPECT_TRUE(Speaker()->IsShown());

  Tap("Fire");  // after the last phrase: closes
  EXPECT_FALSE(Speaker()->IsShown());
  EXPECT_EQ(Input()->LayerCount(), levelLayers);
  EXPECT_EQ(hides, 1);
  EXPECT_FALSE(LetterSoundPlaying());

  Tap("Jump");
  EXPECT_EQ(levelJumps, 1) << "the level has its input back";
  EXPECT_EQ(hides, 1) << "the after-hide action runs once";
}

TEST_F(LevelSpeakerTest, AnEmptyListClosesAtOnceAndLeavesTheLevelsLayerOnTop) {
  const int levelLayers = Input()->LayerCount();
  Speaker()->Show({}, "two", CountHides());
  EXPECT_FALSE(Speaker()->IsShown());
  EXPECT_EQ(Input()->LayerCount(), levelLayers);
  EXPECT_EQ(hides, 1);
  Tap("Jump");
  EXPECT_EQ(levelJumps, 1);
}

// --- Best fit ------------------------------------------------------------------------

struct BestFitCase {
  const char* lang;
  bool bestFit;
};

class BestFitTest : public SpeakerTest, public ::testing::WithParamInterface<BestFitCase> {};

TEST_P(BestFitTest, OffForChineseAndJapaneseOnly) {
  LoadScene("small_island", PhraseEntry("dlg_t_1", "Hi", "你好"));
  Speaker()->txtMessage->resizeTextForBestFit = !GetParam().bestFit;
  Speaker()->stringsManager->ChangeLang(GetParam().lang, false);
  Speaker()->Show({"empty"}, "t", [] {});
  EXPECT_EQ(Speaker()->txtMessage->resizeTextForBestFit, GetParam().bestFit);
}

INSTANTIATE_TEST_SUITE_P(Languages, BestFitTest,
                         ::testing::Values(BestFitCase{"ru", true}, BestFitCase{"en", true}, BestFitCase{"zn", false},
                                           BestFitCase{"fr", true}, BestFitCase{"it", true}, BestFitCase{"de", true},
                                           BestFitCase{"sp", true}, BestFitCase{"jp", false}),
                         [](const auto& info) { return std::string(info.param.lang); });

// --- Intro and outro -----------------------------------------------------------------

class CutSceneSpeakerTest : public SpeakerTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(CutSceneSpeakerTest, TakesNoInput) {
  LoadScene(GetParam(), PhraseEntry("dlg_two_1", "First line") + "," + PhraseEntry("dlg_two_2", "Second"));
  const int layers = Input()->LayerCount();
  Speaker()->Show({"empty", "empty"}, "two", [] {});
  EXPECT_EQ(Input()->LayerCount(), layers);
  Tap("Jump");
  Tap("Fire");
  EXPECT_EQ(Speaker()->currentPhrase, 1) << "only the cut scene moves it on";
  Speaker()->ShowNextFrame();
  Speaker()->ShowNextFrame();
  EXPECT_FALSE(Speaker()->IsShown());
  EXPECT_EQ(Input()->LayerCount(), layers) << "closing pops nothing either";
}

INSTANTIATE_TEST_SUITE_P(Scenes, CutSceneSpeakerTest, ::testing::Values("intro", "outro"));

}  // namespace
}  // namespace speaker_test
