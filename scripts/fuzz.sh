#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz and runs each for a bounded time, starting
# from its committed seed corpus. Exits non-zero when a target crashes, leaks or hangs.
# Usage: fuzz.sh [seconds per target]   (default 60, or LAB_FUZZ_SECONDS)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-${LAB_FUZZ_SECONDS:-60}}
jobs=${LAB_JOBS:-$(nproc)}
build="$here/build-fuzz"
targets=(amf3 zlib_base64)

cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DLAB_FUZZ=ON -DLAB_BUILD_TESTS=ON -DLAB_BUILD_BENCH=OFF
cmake --build "$build" -j "$jobs" --target "${targets[@]/#/fuzz_}"

# Leaks count as failures here: a decoded graph that is not freed is a bug. Reports name source
# lines (the symboliser comes from scripts/setup.sh).
LAB_ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:allocator_may_return_null=1:symbolize=1
# shellcheck source=scripts/sanitizer-env.sh
source "$here/scripts/sanitizer-env.sh"
if [ -z "${ASAN_SYMBOLIZER_PATH:-}" ]; then
  echo "no llvm-symbolizer: run scripts/setup.sh" >&2
  exit 1
fi

for target in "${targets[@]}"; do
  work="$build/fuzz-work/$target"
  mkdir -p "$work/corpus" "$work/artifacts"
  echo "== fuzz_$target for ${seconds}s"
  # New inputs go to the work corpus; the committed seeds are only read.
  "$build/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=65536 -print_final_stats=1 -artifact_prefix="$work/artifacts/" \
    "$work/corpus" "$here/tests/fuzz/corpus/$target"
done
echo "fuzzing finished clean"
