/*
 * Makes the click targets of one dialog row and ties each to the row's index. Attach chooses the
 * targets, AddClick gives each a button, and Click binds a DialogCommon method to the index, so
 * every click goes back to the dialog, which decides what it does. Nothing is kept here between
 * calls.
 */
#include "ui/dialogs/dialog_row_buttons.h"

#include <functional>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/dialogs/dialog_common.h"

namespace DialogRowButtons {

namespace {

constexpr eng::Color kHighlight{0.0f, 247.0f / 255.0f, 1.0f, 1.0f};

// The button on object that runs click, made on first use.
void AddClick(eng::GameObject& object, std::function<void()> click) {
  // A button already on the object is reused, so a template that brings its own does not end up
  // with two.
  auto* button = object.GetComponent<eng::Button>();
  if (!button) button = object.AddComponent<eng::Button>();
  button->colors.pressedColor = kHighlight;
  button->colors.disabledColor = kHighlight;
  button->onClick.Subscribe("dialog_row", std::move(click));
}

// A click on a row of a dialog that may be gone by the time it lands.
std::function<void()> Click(DialogCommon& dialog, void (DialogCommon::*method)(int), int index) {
  eng::Ref<DialogCommon> ref(&dialog);
  return [ref, method, index] {
    if (DialogCommon* d = ref.get()) (d->*method)(index);
  };
}

void AttachAbilityRow(DialogCommon& dialog, eng::GameObject& row, int index) {
  auto* image = row.AddComponent<eng::Image>();
  image->color = {0, 0, 0, 0};
  image->raycastTarget = true;
  AddClick(row, Click(dialog, &DialogCommon::ClickAbilityRow, index));
}

void AttachSpots(DialogCommon& dialog, eng::GameObject& row, int index) {
  // The search takes in the row itself, so an image on the row object holds place 0 and moves its
  // children's images up by one. Place 0 gets no click in this function.
  const std::vector<eng::Image*> images = row.GetComponentsInChildren<eng::Image>(true);
  const bool clearSpot = images.size() >= 2 && images[1]->gameObject()->name() == DialogCommon::kClearSpotName;
  if (clearSpot) {
    images[1]->raycastTarget = true;
    AddClick(*images[1]->gameObject(), Click(dialog, &DialogCommon::ClickClearSpot, index));
  }
  // With exactly two images only a clear spot is clickable; a second image of another name is left
  // alone, as minus is attached only together with plus.
  if (images.size() < 3) return;
  if (!clearSpot) {
    images[1]->raycastTarget = true;
    AddClick(*images[1]->gameObject(), Click(dialog, &DialogCommon::ClickMinus, index));
  }
  images[2]->raycastTarget = true;
  AddClick(*images[2]->gameObject(), Click(dialog, &DialogCommon::ClickPlus, index));
}

}  // namespace

void Attach(DialogCommon& dialog, eng::GameObject& row, int index, bool abilityRow) {
  if (abilityRow) AttachAbilityRow(dialog, row, index);
  auto* text = row.GetComponentInChildren<eng::Text>(true);
  if (!text) return;
  text->raycastTarget = true;
  AddClick(*text->gameObject(), Click(dialog, &DialogCommon::ClickRow, index));
  AttachSpots(dialog, row, index);
}

}  // namespace DialogRowButtons
