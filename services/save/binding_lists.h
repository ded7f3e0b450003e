#pragma once
// Repair of the stored binding lists after a load.
//
// The input service builds its maps from these lists and relies on one entry
// per virtual button in button order. A hand-edited or older file can name a
// button twice, miss one or list them out of order; left alone that breaks
// every start. A list the game wrote itself passes through unchanged.
#include <string>
#include <vector>

#include "services/save/save_records.h"

namespace BindingLists {

// Rewrites each binding list in place as exactly the eight virtual buttons in
// order: the first entry of a name wins, unknown names are dropped, a missing
// button gets its default. An absent list becomes the defaults when the
// settings are present (the gamepad-button list is there), since the input
// service will not initialise them again. With the settings absent nothing
// changes. Returns a description of every repair, empty when none was needed.
std::vector<std::string> Normalise(SaveRecords::AllSettings& settings);

}  // namespace BindingLists
