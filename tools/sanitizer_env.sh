# Sourced by ./check, tools/monkey.sh and tools/fuzz.sh from the repository's
# root: the sanitizers' report settings every run under them shares (leaks
# checked, the first report aborts, our leak suppressions), and the dummy SDL
# drivers. A setting already in the environment is kept.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:strict_string_checks=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/tools/lsan.supp:print_suppressions=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
