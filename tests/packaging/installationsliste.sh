#!/usr/bin/env bash
# The run folder bin/ is as complete as an installation: everything an installation puts
# into its program folder is made in bin/ by the target "programme" (what scripts/run and
# scripts/package build), and the installation holds the folders the programs expect.
# Arguments: cmake, ninja, build folder, install prefix, then names below the prefix that
# are not the program folder's (the links and desktop files of a prefix outside /opt).
set -euo pipefail
CMAKE=$1 NINJA=$2 BUILD=$3 PREFIX=$4
shift 4
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
fehler=0

DESTDIR="$TMP/ziel" "$CMAKE" --install "$BUILD" >"$TMP/install.log" 2>&1 || { cat "$TMP/install.log"; exit 1; }
ORDNER="$TMP/ziel$PREFIX"
[ -d "$ORDNER" ] || { echo "Die Installation machte keinen Programmordner $PREFIX"; exit 1; }

# The template of the empty database is the installation's own; bin/ has its database.
ausnahmen=(-name vorlage)
for n in "$@"; do ausnahmen+=(-o -path "./$n"); done
(cd "$ORDNER" && find . -mindepth 1 \( "${ausnahmen[@]}" \) -prune -o -print | sed 's|^\./||' | LC_ALL=C sort) >"$TMP/installiert"
"$NINJA" -C "$BUILD" -t graph programme | sed -n 's|.*label="bin/\([^"]*\)".*|\1|p' | LC_ALL=C sort -u >"$TMP/gemacht"
[ -s "$TMP/gemacht" ] || { echo "Der Graph des Ziels programme nennt nichts in bin/"; exit 1; }

while IFS= read -r e; do
  grep -qxF "$e" "$TMP/gemacht" && continue
  # A folder whose files the target makes.
  [ -d "$ORDNER/$e" ] && awk -v p="$e/" 'index($0, p) == 1 { f = 1 } END { exit !f }' "$TMP/gemacht" && continue
  echo "Installiert, aber nicht vom Ziel programme in bin/ gemacht: $e"
  fehler=1
done <"$TMP/installiert"

for o in gifs Hyperlinks Temp registry; do
  [ -d "$ORDNER/$o" ] || { echo "Die Installation macht den Ordner $o/ nicht"; fehler=1; }
done
[ $fehler -eq 0 ] && echo "Jeder Eintrag des installierten Programmordners wird in bin/ gemacht."
exit $fehler
