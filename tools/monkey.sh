#!/usr/bin/env bash
# Hunts for faults with monkey input: plays SCENE headless for FRAMES frames
# of seeded random button presses and pad axes (the monkey test of
# tests/gameplay/robust, with another length and seed) and fails on a crash,
# a sanitizer report, an error line in the log or a second services object.
# A seed that fails is replayed by the same command; the fault it found gets
# a test of its own that shows it (a unit or scenario test of the broken
# step), which says what broke far better than the seed could.
#   tools/monkey.sh SCENE FRAMES SEED
# BUILD=check uses the sanitizer build (default: dev); it is built first.
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ $# -ne 3 ]]; then
  echo "usage: tools/monkey.sh SCENE FRAMES SEED" >&2
  exit 2
fi
scene=$1 frames=$2 seed=$3 build=${BUILD:-dev}
if [[ ! -f content/scenes/$scene.json ]]; then
  echo "monkey: no scene content/scenes/$scene.json" >&2
  exit 2
fi
cmake --preset "$build" >/dev/null
cmake --build --preset "$build" -j6 --target gameplay_tests >/dev/null
source tools/sanitizer_env.sh
CAT_MONKEY_FRAMES=$frames CAT_MONKEY_SEED=$seed exec "build/$build/tests/gameplay_tests" \
  --gtest_filter="Scenes/MonkeyTest.*/$scene"
