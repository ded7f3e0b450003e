#pragma once
// HudBar: the segmented bars of the HUD (life, energy, boss life).
//
// Every bar is drawn in steps of 3 layout units scaled by 4, so for n points
//   back width = (n * 3 + 1) * 4     (a maximum of 12 gives 148)
//   fill width = (n * 3 - 1) * 4     (a count of 12 gives 140)
// The formulas are applied to every value as it comes, including 0 and the
// -1 of an unlimited form: a negative width is stored as given and simply
// draws nothing (see eng::RectTransform), which is how an empty or unlimited
// bar disappears.
#include <string>

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace HudBar {

float BackWidth(int points);
float FillWidth(int points);

// Writes width into the element's size (its height is kept). An unset
// element is skipped with a warning naming the panel and the field.
void SetWidth(const eng::Ref<eng::RectTransform>& bar, float width, const std::string& panel,
              const char* field);

}  // namespace HudBar
