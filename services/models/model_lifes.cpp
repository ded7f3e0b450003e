/*
 * Takes the maximum life for the level from the current save slot and lets a new maximum be
 * stored. Start finds the slot model, and Init turns the stored number into a playable one.
 * SetLifeMax goes the other way and touches only the slot, so the two values can differ until the
 * next Init.
 */
#include "services/models/model_lifes.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/type_builder.h"

ENG_REGISTER_COMPONENT(ModelLifes);

namespace {

constexpr const char* kLogPrefix = "[Model Lifes]: ";
constexpr int kStoredDefault = -1;

void Warn(const std::string& text) { eng::Log::Warning(kLogPrefix + text); }

bool IsPlayableMax(int count) { return count >= 1 && count <= MainConsts::Consts::PlayerLifeCountLimit; }

}  // namespace

void ModelLifes::Start() {
  modelSlots = ModelSlots::FindOnServices("ModelLifes");
  Init();
}

void ModelLifes::Init() {
  using MainConsts::DefaultValues;
  ModelSlots* slots = modelSlots.get();
  if (!slots) {
    Warn("no slot model; the default maximum life is used");
    curMaxLife = DefaultValues::playerLife;
    return;
  }
  const int stored = slots->GetLife();
  // The marker -1 lies outside the playable range, so it needs its own test; otherwise a slot on
  // the default would fall through to the warning below.
  if (stored == kStoredDefault || IsPlayableMax(stored)) {
    curMaxLife = stored == kStoredDefault ? DefaultValues::playerLife : stored;
    return;
  }
  // A hero with no life dies at once, one above the limit overflows the life
  // bar: neither is a value the game writes.
  curMaxLife = stored < 1 ? DefaultValues::playerLife : MainConsts::Consts::PlayerLifeCountLimit;
  Warn("the slot's maximum life " + std::to_string(stored) + " cannot be played; " + std::to_string(curMaxLife) +
       " is used");
}

void ModelLifes::SetLifeMax(int count) {
  if (!IsPlayableMax(count)) {
    Warn("SetLifeMax(" + std::to_string(count) + "): outside 1 .. " +
         std::to_string(MainConsts::Consts::PlayerLifeCountLimit) + "; the slot keeps its maximum");
    return;
  }
  ModelSlots* slots = modelSlots.get();
  if (!slots) {
    Warn("SetLifeMax(" + std::to_string(count) + "): no slot model; skipped");
    return;
  }
  slots->SetLife(count);
}
