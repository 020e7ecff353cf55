#!/usr/bin/env bash
# Runs every fuzz target for a longer time (default 10 minutes each), on demand.
# Usage: scripts/fuzz_long.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-600}"
shift || true
exec bash scripts/fuzz.sh "$seconds" "$@"
