# Sourced by the sanitizer runs: symbolised reports, leaks count, and the one known leak inside
# the sound decoding library is suppressed (see .ci/lsan.supp).
here_sanitizer=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export QT_QPA_PLATFORM=offscreen
for candidate in llvm-symbolizer llvm-symbolizer-14; do
  if command -v "$candidate" >/dev/null; then
    ASAN_SYMBOLIZER_PATH=$(command -v "$candidate")
    export ASAN_SYMBOLIZER_PATH
    break
  fi
done
export ASAN_OPTIONS=${LAB_ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:symbolize=1}
export LSAN_OPTIONS=suppressions=$here_sanitizer/.ci/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:symbolize=1
unset here_sanitizer
