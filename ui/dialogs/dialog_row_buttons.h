#pragma once
// DialogRowButtons: the click targets a list dialog gives each row it builds.
//
//   ability dialog   the whole row: a fully transparent image and a button
//                    (the row has no text, so this is its only target)
//   any row          its first text element (inactive ones included): the
//                    plain row click
//   second image     named "spr_clear": the slot dialog's clear spot
//   second, third    when the row has three images or more: the audio
//                    dialog's minus and plus spots
// Images are counted over the row and its descendants in hierarchy order,
// inactive ones included, the ability row's own image first. A row without
// any text element gets no text or image targets. Should a second image be
// both a clear spot and a minus spot, the clear spot wins: one object keeps
// one click.
//
// Every target added gets its raycast switched on, and its button the
// highlight colour (0, 247, 255) for both pressed and disabled.
#include "engine/core/game_object.h"

class DialogCommon;

namespace DialogRowButtons {

void Attach(DialogCommon& dialog, eng::GameObject& row, int index, bool abilityRow);

}  // namespace DialogRowButtons
