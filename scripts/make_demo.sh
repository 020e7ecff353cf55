#!/usr/bin/env bash
# Makes a ready installation in the given directory from data/, once; a
# second run keeps what is there (customers, games, results).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
target=$1
mkdir -p "$target"
target=$(cd "$target" && pwd)
[ -f "$target/Wettkron.ini" ] && exit 0
mkdir -p "$target"/{Kunden,Spiele,RST,Log}
(cd "$root/data" && find . -type f ! -path './src/*' ! -name Wettkron.ini) | while read -r f; do
  mkdir -p "$target/$(dirname "$f")"
  cp "$root/data/$f" "$target/$f"
done
# The settings file with this directory in line 4.
awk -v dir="$target" 'NR==4 {printf "%s\r\n", dir; next} {sub(/\r$/, ""); printf "%s\r\n", $0}' \
  "$root/data/Wettkron.ini" > "$target/Wettkron.ini"
