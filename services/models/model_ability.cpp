/*
 * Keeps the energy and unlock state of the hero's forms during a level. Start fetches the slot
 * model, then Init builds allAbility in the order of abilityNameList, so one index addresses both.
 * Energy reads and changes go through EntryAt, which gives null with a warning for an index the
 * list lacks, and the caller turns that null into its own fallback value. Unlocking sets the flag
 * here first and then records the form in the save slot through AddFormToSlot.
 */
#include "services/models/model_ability.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/type_builder.h"

ENG_REGISTER_COMPONENT(ModelAbility);

namespace {

constexpr const char* kLogPrefix = "[Model Ability]: ";
constexpr std::int32_t kUnlimited = -1;

void Warn(const std::string& text) { eng::Log::Warning(kLogPrefix + text); }

// The first entry of the slot's form list for form, or null.
const SaveRecords::AbilitySaveData* FindSaved(const ModelSlots::SharedList<SaveRecords::AbilitySaveData>& list,
                                              MainConsts::Abilitys form) {
  if (!list) return nullptr;
  auto it = std::find_if(list->begin(), list->end(), [form](const auto& a) { return a.type == form; });
  return it == list->end() ? nullptr : &*it;
}

}  // namespace

void ModelAbility::Start() {
  modelSlots = ModelSlots::FindOnServices("ModelAbility");
  Init();
}

void ModelAbility::Init() {
  ModelSlots* slots = modelSlots.get();
  if (!slots) Warn("no slot model; every form starts locked at its default maximum");
  const auto saved = slots ? slots->GetAbilityList() : nullptr;
  // Without this, a second Init would append its fresh entries behind the old ones, beyond the
  // indices the forms use.
  allAbility.clear();
  for (int i = 0; i < FormCount; ++i) {
    // Position i pairs abilityNameList with abilityMaxList, so reordering one means reordering the
    // other.
    if (const auto* entry = FindSaved(saved, abilityNameList[i])) {
      allAbility.push_back({entry->energyMaxCount, entry->energyMaxCount, true});
    } else {
      const std::int32_t max = MainConsts::DefaultValues::abilityMaxList[i];
      allAbility.push_back({max, max, false});
    }
  }
}

const MainConsts::AbilityData* ModelAbility::EntryAt(int index, const char* operation) const {
  // Bounded by the list's real size, not by FormCount, so a call before Init has filled the list
  // is refused as well.
  if (index >= 0 && index < static_cast<int>(allAbility.size())) return &allAbility[index];
  Warn(std::string(operation) + ": no form at index " + std::to_string(index) + " (" +
       std::to_string(allAbility.size()) + " forms)");
  return nullptr;
}

MainConsts::AbilityData* ModelAbility::EntryAt(int index, const char* operation) {
  // Shares the check and the warning of the const overload. Casting const away is allowed because
  // this overload runs only on a non-const object.
  return const_cast<AbilityData*>(std::as_const(*this).EntryAt(index, operation));
}

void ModelAbility::SetIndexCurrent(int index) {
  // Tests against FormCount, so a form can be chosen before allAbility is filled; Init leaves
  // abilityCurrentNumber as it is.
  if (index < 0 || index >= FormCount) {
    Warn("SetIndexCurrent(" + std::to_string(index) + "): not a form index; the current form stays");
    return;
  }
  abilityCurrentNumber = index;
}

int ModelAbility::GetIndexByName(Abilitys form) const {
  auto it = std::find(abilityNameList.begin(), abilityNameList.end(), form);
  return it == abilityNameList.end() ? -1 : static_cast<int>(it - abilityNameList.begin());
}

MainConsts::Abilitys ModelAbility::GetAbilityName(int index) const {
  if (index >= 0 && index < FormCount) return abilityNameList[index];
  Warn("GetAbilityName(" + std::to_string(index) + "): not a form index");
  return Abilitys::none;
}

MainConsts::SpesialAbilitys ModelAbility::GetSpecAbilityName(int index) const {
  if (index >= 0 && index < SpecialFormCount) return abilitySpecNameList[index];
  Warn("GetSpecAbilityName(" + std::to_string(index) + "): not a special form index");
  return SpesialAbilitys::car_ufo;
}

int ModelAbility::GetEnergyCount(int index) const {
  const AbilityData* e = EntryAt(index, "GetEnergyCount");
  return e ? e->EnergyCount : 0;
}

int ModelAbility::GetEnergyMax(int index) const {
  const AbilityData* e = EntryAt(index, "GetEnergyMax");
  return e ? e->EnergyMaxCount : 0;
}

int ModelAbility::GetEnergyCountCurrent() const {
  const AbilityData* e = EntryAt(abilityCurrentNumber, "GetEnergyCountCurrent");
  return e ? e->EnergyCount : 0;
}

int ModelAbility::GetEnergyMaxCurrent() const {
  const AbilityData* e = EntryAt(abilityCurrentNumber, "GetEnergyMaxCurrent");
  return e ? e->EnergyMaxCount : 0;
}

bool ModelAbility::AllowChangeEnergyCurrent(int delta) const {
  const AbilityData* e = EntryAt(abilityCurrentNumber, "AllowChangeEnergyCurrent");
  if (!e) return false;
  // Summed in 64 bits: a huge delta must not overflow into a wrong answer.
  return e->EnergyMaxCount == kUnlimited || std::int64_t{e->EnergyCount} + delta >= 0;
}

// A result of -1 is a refusal, while 0 means either an unlimited form or energy spent to exactly
// zero. With 5 of 6 left, +3 gives 8 and is capped to 6, -5 gives 0, and -6 would give -1 and is
// refused.
int ModelAbility::ChangeEnergyCurrentAbility(int delta) {
  AbilityData* e = EntryAt(abilityCurrentNumber, "ChangeEnergyCurrentAbility");
  if (!e) return -1;
  if (e->EnergyMaxCount == kUnlimited) return 0;
  const std::int64_t next = std::int64_t{e->EnergyCount} + delta;
  if (next < 0) return -1;
  // next is at least 0 here and min holds it to the maximum, so narrowing back to 32 bits loses
  // nothing.
  e->EnergyCount = static_cast<std::int32_t>(std::min<std::int64_t>(next, e->EnergyMaxCount));
  return e->EnergyCount;
}

int ModelAbility::SetAvaliableAbility(Abilitys form) {
  const int index = GetIndexByName(form);
  if (index < 0) {
    Warn("SetAvaliableAbility(" + MainConsts::ToString(form) + "): not one of the four forms; nothing unlocked");
    return -1;
  }
  AbilityData* e = EntryAt(index, "SetAvaliableAbility");
  if (!e) return -1;
  e->Enabled = true;
  AddFormToSlot(form, e->EnergyMaxCount);
  return index;
}

void ModelAbility::AddFormToSlot(Abilitys form, std::int32_t energyMax) {
  ModelSlots* slots = modelSlots.get();
  const auto list = slots ? slots->GetAbilityList() : nullptr;
  if (!list) {
    Warn("SetAvaliableAbility(" + MainConsts::ToString(form) + "): no current slot; unlocked for this level only");
    return;
  }
  // A form already stored keeps its stored maximum and is not listed twice.
  if (FindSaved(list, form)) return;
  list->push_back({form, energyMax});
  slots->SetAbilityList(list);
}
