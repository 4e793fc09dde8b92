#!/usr/bin/env bash
# Installs a built tree into a scratch prefix and checks what a desktop needs
# to list and launch Trulinex: the executable, its desktop entry and the icons.
# Usage: install_layout.sh BUILD_DIR   (CMAKE may name the cmake to use)
set -euo pipefail

build=${1:?usage: install_layout.sh BUILD_DIR}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

# A DESTDIR in the caller's environment would send the files elsewhere.
env -u DESTDIR "${CMAKE:-cmake}" --install "$build" --prefix "$prefix" >/dev/null

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

[ -x "$prefix/bin/trulinex" ] || fail "bin/trulinex missing or not executable"

sizes=(16 24 32 48 64 128 256 512)
icons=()
for size in "${sizes[@]}"; do
  icon="share/icons/hicolor/${size}x${size}/apps/trulinex.png"
  if [ -f "$prefix/$icon" ]; then icons+=("$icon"); else fail "$icon missing"; fi
done
# The IHDR chunk right after the signature holds width and height (bytes 16-24).
# One python3 run reads them all; it starts slowly under some version managers.
measured=$(cd "$prefix" && python3 -c '
import struct, sys
for name in sys.argv[1:]:
    head = open(name, "rb").read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        print(name, "not-a-PNG")
    else:
        print(name, "%dx%d" % struct.unpack(">II", head[16:24]))
' ${icons[@]+"${icons[@]}"})
# Each icon must be as big as the folder it sits in says.
while read -r icon actual; do
  [ -n "$icon" ] || continue
  expected=${icon#share/icons/hicolor/}
  expected=${expected%%/*}
  [ "$actual" = "$expected" ] || fail "$icon is $actual"
done <<<"$measured"

desktop="$prefix/share/applications/trulinex.desktop"
if [ ! -f "$desktop" ]; then
  fail "share/applications/trulinex.desktop missing"
else
  key() { sed -n "s/^$1=//p" "$desktop"; }
  # Menus list only a file whose first group is this, spelled to the letter.
  [ "$(grep -m1 '^\[' "$desktop")" = "[Desktop Entry]" ] \
    || fail "the first group is not [Desktop Entry]"
  [ "$(key Type)" = "Application" ] || fail "Type=$(key Type), not Application"
  # A terminal window would open beside the calculator.
  [ "$(key Terminal)" = "false" ] || fail "Terminal=$(key Terminal), not false"
  if ! command -v desktop-file-validate >/dev/null; then
    fail "desktop-file-validate missing: install desktop-file-utils (scripts/setup --test)"
  else
    # Silent when the entry is sound; warnings exit 0 but still print.
    report=$(desktop-file-validate "$desktop" 2>&1) && [ -z "$report" ] \
      || fail "desktop-file-validate: $report"
  fi
  exec_line=$(key Exec)
  program=${exec_line%% *}
  [ -n "$program" ] && [ -x "$prefix/bin/$program" ] \
    || fail "Exec=$exec_line does not name an installed program"
  icon_name=$(key Icon)
  [ -n "$icon_name" ] && [ -f "$prefix/share/icons/hicolor/48x48/apps/$icon_name.png" ] \
    || fail "Icon=$icon_name does not name an installed icon"
fi

[ "$failures" -eq 0 ] || exit 1
echo "install layout in order"
