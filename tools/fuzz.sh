#!/usr/bin/env bash
# tools/fuzz.sh TARGET SECONDS [LIBFUZZER_ARGS...]
# Builds one loader fuzz target with clang 14 and libFuzzer (the "fuzz"
# preset, build/fuzz) and runs it for SECONDS seconds on a working copy of its
# seed corpus and kept regressions (build/fuzz/work/TARGET), with the
# sanitizers' reports on. New crashes land in build/fuzz/work/TARGET-crashes;
# keep one as tests/fuzz/regressions/TARGET/NAME once the loader is fixed.
# Targets: the names in tests/fuzz/targets (save_file, scene_file, ...).
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ $# -lt 2 ]]; then
  echo "usage: tools/fuzz.sh TARGET SECONDS [LIBFUZZER_ARGS...]" >&2
  exit 2
fi
target=$1 seconds=$2
shift 2
if [[ ! -f tests/fuzz/targets/$target.cpp ]]; then
  echo "fuzz.sh: no target '$target' in tests/fuzz/targets" >&2
  exit 2
fi
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "fuzz_$target" -j"${FUZZ_JOBS:-6}"

work=build/fuzz/work/$target
mkdir -p "$work" "$work-crashes"
cp -n tests/fuzz/corpus/"$target"/* "$work"/ 2>/dev/null || true
cp -n tests/fuzz/regressions/"$target"/* "$work"/ 2>/dev/null || true

source tools/sanitizer_env.sh
exec build/fuzz/tests/fuzz/"fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -max_len=16384 -artifact_prefix="$work-crashes/" -print_final_stats=1 "$@" "$work"
