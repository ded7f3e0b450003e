/*
 * Picks the passage from the sign of the offset, then lets the gate's allowed direction veto it.
 */
#include "gameplay/camera/gate_decision.h"

GatePass DecideGatePass(float d, MainConsts::AllowGate allowDirection) {
  using MainConsts::AllowGate;
  // Checked first, because an unlisted value would pass both comparisons below and open the gate
  // both ways.
  bool known = allowDirection == AllowGate::Default || allowDirection == AllowGate::OnlyLeftOrDown ||
               allowDirection == AllowGate::OnlyRightOrUp;
  if (!known) return GatePass::None;
  if (d > 0) return allowDirection == AllowGate::OnlyLeftOrDown ? GatePass::None : GatePass::ToRightOrUp;
  if (d < 0) return allowDirection == AllowGate::OnlyRightOrUp ? GatePass::None : GatePass::ToLeftOrDown;
  return GatePass::None;
}
