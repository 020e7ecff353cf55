#!/usr/bin/env bash
# Installs what is missing, builds normally and with sanitizers (warnings are
# errors in both), runs every test in both.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export LANG=C.UTF-8 LC_ALL=C.UTF-8
bash scripts/build.sh build -DTIPORAX_WERROR=ON
(cd build && ctest --output-on-failure -j"$(nproc)" --timeout 300)
bash scripts/build.sh build-sanitize -DTIPORAX_WERROR=ON -DTIPORAX_SANITIZE=ON -DTIPORAX_BENCH=OFF
(cd build-sanitize && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --output-on-failure -j"$(nproc)" --timeout 600)
