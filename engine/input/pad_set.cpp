/*
 * Each change replaces or drops one pad's stored reading, then works out every button again over
 * the remaining pads and sends keys only the differences from held_. Axes are not pushed; they are
 * computed when asked for.
 */
#include "engine/input/pad_set.h"

#include <cmath>

namespace eng {

void PadSet::SetRaw(int padId, const PadRawState& raw, KeyStates& keys) {
  pads_[padId] = ReadPad(raw);
  SyncButtons(keys);
}

void PadSet::SetReading(int padId, const PadReading& reading, KeyStates& keys) {
  pads_[padId] = reading;
  SyncButtons(keys);
}

void PadSet::Remove(int padId, KeyStates& keys) {
  if (pads_.erase(padId)) SyncButtons(keys);
}

void PadSet::Clear(KeyStates& keys) {
  pads_.clear();
  SyncButtons(keys);
}

float PadSet::Axis(int index) const {
  if (index < 0 || index >= kPadAxisCount) return 0;
  float best = 0;
  for (auto& [id, pad] : pads_) {
    float v = pad.axes[index];
    // Strictly greater, so at equal magnitude the lowest pad id wins: 0.5 then -0.5 gives 0.5.
    if (std::fabs(v) > std::fabs(best)) best = v;
  }
  return best;
}

void PadSet::SyncButtons(KeyStates& keys) {
  for (int b = 0; b < kPadButtonCount; ++b) {
    bool any = false;
    for (auto& [id, pad] : pads_) any = any || pad.buttons[b];
    if (any == held_[b]) continue;
    held_[b] = any;
    if (any) keys.Press(PadButtonKey(b));
    else keys.Release(PadButtonKey(b));
  }
}

}  // namespace eng
