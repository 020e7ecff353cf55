#!/usr/bin/env bash
# Makes a ready installation in the given directory from data/, once.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
target=$1
mkdir -p "$target"
target=$(cd "$target" && pwd)
[ -f "$target/Wettkron.ini" ] && exit 0
mkdir -p "$target"/{Kunden,Spiele,RST,Log}
for f in "$root"/data/*; do
  [ -f "$f" ] && [ "$(basename "$f")" != "Wettkron.ini" ] && cp "$f" "$target/"
done
# The settings file with this directory in line 4.
if [ -f "$root/data/Wettkron.ini" ]; then
  awk -v dir="$target" 'NR==4 {printf "%s\r\n", dir; next} {sub(/\r$/, ""); printf "%s\r\n", $0}' \
    "$root/data/Wettkron.ini" > "$target/Wettkron.ini"
fi
