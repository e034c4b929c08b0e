#!/usr/bin/env bash
# Configures and builds one build tree. Usage: build.sh <build-dir> [extra cmake args...]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-build}; shift || true
cmake -S "$here" -B "$here/$dir" -G Ninja -DCMAKE_BUILD_TYPE=${LAB_BUILD_TYPE:-RelWithDebInfo} "$@"
cmake --build "$here/$dir" -j "${LAB_JOBS:-$(nproc)}"
