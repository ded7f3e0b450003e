#pragma once
// The pads connected right now (SDL pads, fake pads, the script's pad) and
// what they add up to: a pad button key is held while it is held on any pad;
// an axis reads the value of largest magnitude over all pads.
#include <array>
#include <map>

#include "engine/input/key_states.h"
#include "engine/input/pad_mapping.h"

namespace eng {

class PadSet {
 public:
  // Connects the pad when it is new. Every change is passed on to keys at
  // once, so a button pressed and released between two frames still shows
  // both edges.
  void SetRaw(int padId, const PadRawState& raw, KeyStates& keys);
  // For sources that think in the game's buttons and axes (the script).
  void SetReading(int padId, const PadReading& reading, KeyStates& keys);
  // Buttons it was holding are released.
  void Remove(int padId, KeyStates& keys);
  void Clear(KeyStates& keys);

  int count() const { return static_cast<int>(pads_.size()); }
  // Axis index 0..7 ("Axis1".."Axis8"); 0 outside that range.
  float Axis(int index) const;

 private:
  void SyncButtons(KeyStates& keys);
  std::map<int, PadReading> pads_;
  std::array<bool, kPadButtonCount> held_{};
};

}  // namespace eng
