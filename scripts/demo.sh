#!/usr/bin/env bash
# Builds TIPORAX and starts it on the demo installation in demo/ (made once
# from data/ and kept, so customers and games stay from run to run).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh build
export LANG=${LANG:-C.UTF-8}
case "${LANG}" in *UTF-8*|*utf8*) ;; *) export LANG=C.UTF-8 ;; esac
bash scripts/make_demo.sh demo
cd demo && exec ../build/TIPORAX
