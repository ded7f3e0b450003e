#pragma once
// GateDecision: which way a gate lets the camera through, from where the
// camera stands relative to the gate.
//
// d is gate - camera along the gate's axis (x for a horizontal gate, y for a
// vertical one): positive while the camera is in the left (lower) block, so
// the passage leads right (up).
#include "services/common/main_consts.h"

enum class GatePass { None, ToLeftOrDown, ToRightOrUp };

//   d > 0: ToRightOrUp unless the gate is OnlyLeftOrDown
//   d < 0: ToLeftOrDown unless the gate is OnlyRightOrUp
//   d = 0: None (the camera sits on the gate: no side to leave)
// An allowDirection outside AllowGate lets nothing through.
GatePass DecideGatePass(float d, MainConsts::AllowGate allowDirection);
