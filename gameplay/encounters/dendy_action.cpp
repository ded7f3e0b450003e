/*
 * Turns contact with a player-tagged collider into one of two outcomes, chosen by the getBigKey
 * plot flag: the linked scene starts, or a popup shows until the contact ends. Start has to find
 * the slot model first; until then the flag reads as not set.
 */
#include "gameplay/encounters/dendy_action.h"

#include "engine/core/type_builder.h"
#include "engine/physics/collider2d.h"
#include "services/common/object_names.h"
#include "services/common/scene_lookup.h"

ENG_REGISTER_COMPONENT(DendyAction);

namespace {
bool IsPlayer(eng::Collider2D* other) {
  // Matched by tag and not by object, so another hero form that carries the tag counts as well.
  return other && other->gameObject() && other->gameObject()->tag() == ObjectTags::kPlayer;
}
}  // namespace

void DendyAction::Start() {
  modelSlots = SceneLookup::ComponentOn<ModelSlots>(ObjectNames::kServices, "DendyAction", "ModelSlots");
}

bool DendyAction::HasBigKey() const {
  const ModelSlots* slots = modelSlots.get();
  return slots && slots->IsPlotDone(MainConsts::PlotData::getBigKey);
}

void DendyAction::OnTriggerEnter2D(eng::Collider2D* other) {
  if (!IsPlayer(other)) return;
  if (HasBigKey()) StartScene();
  else ShowPopup();
}

void DendyAction::OnTriggerExit2D(eng::Collider2D* other) {
  if (IsPlayer(other) && !HasBigKey()) HidePopup();
}

void DendyAction::StartScene() {
  FixCameraCommon* scene = fixCamera.get();
  if (!scene) {
    Warn("scene", "no fixCamera; the big-key scene does not start");
    return;
  }
  if (scene->gameObject()->activeInHierarchy()) scene->ShowCatScene();
}

void DendyAction::ShowPopup() { SetPopup(true); }
void DendyAction::HidePopup() { SetPopup(false); }

void DendyAction::SetPopup(bool active) {
  // Show and hide share the key "popup", so a missing objPopup warns once in total, not once for
  // each of them.
  if (eng::GameObject* popup = objPopup.get()) popup->SetActive(active);
  else Warn("popup", "no objPopup; nothing shows");
}

void DendyAction::Warn(const std::string& key, const std::string& text) {
  warned_(key, "DendyAction \"" + gameObject()->name() + "\": " + text);
}
