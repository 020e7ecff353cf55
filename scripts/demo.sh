#!/usr/bin/env bash
# Builds TIPORAX with its installation medium, installs it from the medium
# onto the demo target demo/ (drive C: of the demo; the program lands in
# demo/TIPORAX) and starts it there through the installed start script. A
# second run keeps the customers, games and results of the demo.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh build
bash scripts/make_demo.sh demo
exec demo/tiporax
