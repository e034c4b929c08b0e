#!/usr/bin/env bash
# Installs what is missing, builds the lab and starts it.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh"
"$here/scripts/build.sh" build
exec "$here/build/physicslab" "$@"
