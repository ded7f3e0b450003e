#pragma once
// ModelAbility: the hero's four forms for the length of one level, on the
// level scene's object "model_ability". It keeps each form's energy, which
// forms are unlocked and which one is current, and unlocks a form in the
// current save slot.
//
// Made anew with every load of a level scene (a restart included), so every
// level starts with full energy: the start step fills one entry per form
// from the current slot of ModelSlots.
//
// Energy rule: EnergyMaxCount -1 means unlimited; otherwise EnergyCount
// stays within 0 and the maximum.
//
// Start order: ServiceOrder::LevelModels, before the level controller, which
// reads this model in its own start step.
//
// Broken limits (a form index outside 0..3, a special index outside 0..1,
// `none` given to SetAvaliableAbility, a read before the start step) log a
// warning and answer as stated below; nothing outside the lists is touched.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"
#include "services/common/main_consts.h"
#include "services/models/model_slots.h"
#include "services/common/service_order.h"

class ModelAbility : public eng::Component {
  ENG_COMPONENT(ModelAbility)
 public:
  using AbilityData = MainConsts::AbilityData;
  using Abilitys = MainConsts::Abilitys;
  using SpesialAbilitys = MainConsts::SpesialAbilitys;
  static constexpr int FormCount = 4;
  static constexpr int SpecialFormCount = 2;

  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.executionOrder(ServiceOrder::LevelModels);
  }

  eng::Ref<ModelSlots> modelSlots;  // the slot model of "global_manager", taken at the start step
  int abilityCurrentNumber = 0;     // index of the current form (standart)
  std::vector<AbilityData> allAbility;  // one entry per form once started
  std::array<Abilitys, FormCount> abilityNameList = {Abilitys::standart, Abilitys::arrow, Abilitys::tank,
                                                     Abilitys::cane};
  std::array<SpesialAbilitys, SpecialFormCount> abilitySpecNameList = {SpesialAbilitys::car_ufo,
                                                                       SpesialAbilitys::grix};

  // Takes the slot model of "global_manager", then Init.
  void Start() override;
  // Refills allAbility from modelSlots' current slot: a form the slot holds
  // is unlocked with the slot's maximum, full; any other form is locked with
  // its default maximum (DefaultValues::abilityMaxList), full. Without a slot
  // model (a warning) every form gets its locked default.
  void Init();

  // The list itself; callers may read and change entries.
  std::vector<AbilityData>& GetList() { return allAbility; }
  int GetIndexCurrent() const { return abilityCurrentNumber; }
  // A bad index is refused and the current form stays.
  void SetIndexCurrent(int index);
  // The position of form in abilityNameList; -1 for `none`.
  int GetIndexByName(Abilitys form) const;
  // A bad index gives `none`.
  Abilitys GetAbilityName(int index) const;
  // A bad index gives car_ufo.
  SpesialAbilitys GetSpecAbilityName(int index) const;
  // EnergyCount / EnergyMaxCount of the entry at index; a bad index gives 0.
  int GetEnergyCount(int index) const;
  int GetEnergyMax(int index) const;
  int GetEnergyCountCurrent() const;
  int GetEnergyMaxCurrent() const;
  // May the current form spend -delta energy: true when it is unlimited or
  // count + delta >= 0. False without a current entry.
  bool AllowChangeEnergyCurrent(int delta) const;
  // Changes the current form's energy by delta:
  //  - unlimited form: returns 0, nothing changes;
  //  - count + delta < 0: returns -1, nothing changes (refused);
  //  - else count = min(count + delta, max); returns the new count.
  // Without a current entry: -1.
  int ChangeEnergyCurrentAbility(int delta);
  // Unlocks form (one of the four) for this level, its energy left as it is,
  // and, when the current slot does not hold it yet, appends {form, its
  // maximum} to the slot's form list and hands the list back to the slot
  // model. The file is written by the caller's following save. Returns the
  // form's index; -1 (and nothing changes) for `none` or another value.
  int SetAvaliableAbility(Abilitys form);

 private:
  // The entry at index, or null with a warning naming the operation.
  const AbilityData* EntryAt(int index, const char* operation) const;
  AbilityData* EntryAt(int index, const char* operation);
  void AddFormToSlot(Abilitys form, std::int32_t energyMax);
};
