#!/usr/bin/env bash
# Installs what is missing, builds the lab and runs every test headless.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh"
"$here/scripts/build.sh" build -DLAB_WERROR=ON
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$here/build" --output-on-failure -j "${LAB_JOBS:-$(nproc)}"
