// The big-key console: the popup without the key, the scene with it, and a
// scene that is hidden or already playing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cat_scene_fixture.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "gameplay/encounters/cat_scene_use_big_key.h"
#include "gameplay/encounters/dendy_action.h"

namespace encounter_test {
namespace {

// The ways to touch the console; enterByOther uses the crate, which lacks the hero's "player" tag.
enum class Contact { enter, leave, enterLeave, enterTwice, enterByOther };

struct DendyCase {
  const char* name;
  bool hasKey;
  bool sceneShown;
  // The popup's state is set before the contact, so a case can tell "left alone" from "hidden":
  // with the key, a popup shown before stays shown after entering and leaving.
  bool popupBefore;
  Contact contact;
  bool popupAfter;
  int covers;  // scene starts
};

// Without the key the popup follows the contact and no scene starts. With it the popup is never
// touched, and only an entry while the scene object is shown starts the scene, so enterTwice still
// counts one cover and leave alone counts none.
const DendyCase kDendyCases[] = {
    {"no key: touching shows the popup", false, true, false, Contact::enter, true, 0},
    {"no key: leaving hides it", false, true, false, Contact::enterLeave, false, 0},
    {"no key: another object does nothing", false, true, false, Contact::enterByOther, false, 0},
    {"key: touching starts the scene, popup untouched", true, true, false, Contact::enter, false, 1},
    {"key: a shown popup is not hidden either", true, true, true, Contact::enterLeave, true, 1},
    {"key: leaving alone does nothing", true, true, true, Contact::leave, true, 0},
    {"key: a hidden scene does not start", true, false, false, Contact::enter, false, 0},
    {"key: a second entry during the scene is ignored", true, true, false, Contact::enterTwice, false, 1},
};

class DendyActionTest : public CatSceneTest {
 protected:
  void SetUp() override {
    CatSceneTest::SetUp();
    hero->setTag("player");
    heroCollider = hero->AddComponent<eng::BoxCollider2D>();
    eng::GameObject* other = eng::CreateObject("crate", plane);
    otherCollider = other->AddComponent<eng::BoxCollider2D>();
    scene = AddScene<CatSceneUseBigKey>();
    popup = eng::CreateObject("popup_big_key", plane);
    eng::GameObject* console = eng::CreateObject("dendy", plane);
    dendy = console->AddComponent<DendyAction>();
    dendy->objPopup = popup;
    dendy->fixCamera = scene;
    // Called by hand after the references are set, as these tests run no frames that would start
    // the component.
    dendy->Start();
  }

  // Calls the trigger handlers directly, so the outcome depends on neither physics steps nor the
  // objects' positions.
  void Touch(Contact contact) {
    switch (contact) {
      case Contact::enter: dendy->OnTriggerEnter2D(heroCollider); break;
      case Contact::leave: dendy->OnTriggerExit2D(heroCollider); break;
      case Contact::enterLeave:
        dendy->OnTriggerEnter2D(heroCollider);
        dendy->OnTriggerExit2D(heroCollider);
        break;
      // The hero leaves in between, as a real second entry would need.
      case Contact::enterTwice:
        dendy->OnTriggerEnter2D(heroCollider);
        dendy->OnTriggerExit2D(heroCollider);
        dendy->OnTriggerEnter2D(heroCollider);
        break;
      case Contact::enterByOther: dendy->OnTriggerEnter2D(otherCollider); break;
    }
  }

  eng::Collider2D* heroCollider = nullptr;
  eng::Collider2D* otherCollider = nullptr;
  CatSceneUseBigKey* scene = nullptr;
  eng::GameObject* popup = nullptr;
  DendyAction* dendy = nullptr;
};

TEST_F(DendyActionTest, TheKeyDecidesBetweenThePopupAndTheSceneOnEveryContact) {
  for (const DendyCase& c : kDendyCases) {
    SCOPED_TRACE(c.name);
    // The flags are a plain list that SetPlot appends to, so the check keeps later cases from
    // adding the key twice.
    if (c.hasKey && !slots->IsPlotDone(MainConsts::PlotData::getBigKey)) SetPlot(MainConsts::PlotData::getBigKey);
    // Dropping the whole list clears every story flag; SetPlot makes a new one when a later case
    // needs it.
    if (!c.hasKey) slots->currentSlot.plotDoneList = nullptr;
    dialogs->covers.clear();
    // Needed in every round, since a finished scene leaves its object hidden.
    sceneObject->SetActive(c.sceneShown);
    popup->SetActive(c.popupBefore);

    Touch(c.contact);
    EXPECT_EQ(popup->activeSelf(), c.popupAfter);
    // Counted before the scene is ended below, when a started scene has shown its cover once and
    // not yet hidden it.
    EXPECT_EQ(static_cast<int>(dialogs->covers.size()), c.covers);
    EXPECT_EQ(events->OnEnd.Count(), c.covers) << "one subscription per started scene";
    EXPECT_EQ(TakeTriggers().size(), static_cast<size_t>(c.covers));
    // A scene still playing would ignore the next case's start and keep its handler on the relay.
    if (scene->IsPlaying()) AnimEnd();  // ends the scene for the next case
    EXPECT_EQ(events->OnEnd.Count(), 0);
  }
}

TEST_F(DendyActionTest, AfterTheSceneOnlyOneSaveAndOneWayToTheMap) {
  SetPlot(MainConsts::PlotData::getBigKey);
  Touch(Contact::enterTwice);
  AnimEnd();
  Touch(Contact::enter);  // the scene object is hidden now
  int maps = 0;
  // The comparison adds 1 for a match and 0 otherwise.
  for (const std::string& call : music->calls) maps += call == "load_map";
  EXPECT_EQ(maps, 1);
  // One "cover" and one "hide" mean a single run, although the console was entered three times.
  EXPECT_EQ(dialogs->covers, (std::vector<std::string>{"cover", "hide"}));
}

TEST_F(DendyActionTest, WithoutItsPopupOrSceneItWarnsOnceNamingTheConsole) {
  // Cleared after Start has run, so the warnings have to come from the contacts.
  dendy->objPopup = nullptr;
  dendy->fixCamera = nullptr;
  // Without the key, entering and leaving both need the popup, yet one warning is expected. The
  // same goes for the scene below, which two entries with the key ask for.
  Touch(Contact::enterLeave);
  SetPlot(MainConsts::PlotData::getBigKey);
  Touch(Contact::enterTwice);
  EXPECT_EQ(Warnings("DendyAction \"dendy\": no objPopup"), 1);
  EXPECT_EQ(Warnings("DendyAction \"dendy\": no fixCamera"), 1);
}

}  // namespace
}  // namespace encounter_test
