#!/usr/bin/env bash
# A build of another version: scripts/build (which scripts/package runs) builds on a folder
# configured by hand with Ninja in its version, takes a version from scripts/package, and
# says in German what to do with a folder of another generator, leaving it as it is; a
# version that is none is refused before anything is built.
# Arguments: the source folder, cmake.
set -euo pipefail
QUELLE=$1 CMAKE=$2
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
fehler() { echo "$*"; exit 1; }
einrichten() {  # folder, generator
  "$CMAKE" -S "$QUELLE" -B "$1" -G "$2" -DQUINTARO_VERSION=5.3.9 >"$TMP/cmake.log" 2>&1 || { cat "$TMP/cmake.log"; exit 1; }
}
version() { zcat "$1/packaging/doc/changelog.gz" | head -1; }

einrichten "$TMP/make" "Unix Makefiles"
if BUILD_DIR="$TMP/make" "$QUELLE/scripts/build" --target paketdoku >"$TMP/aus.log" 2>&1; then
  fehler "scripts/build baute einen Ordner eines anderen Generators"
fi
grep -qF "build: $TMP/make wurde mit dem Generator „Unix Makefiles“ eingerichtet; Quintaro baut mit Ninja." "$TMP/aus.log" ||
  { cat "$TMP/aus.log"; fehler "scripts/build sagt nicht, woran es liegt"; }
grep -qx 'CMAKE_GENERATOR:INTERNAL=Unix Makefiles' "$TMP/make/CMakeCache.txt" || fehler "der Ordner wurde verändert"

einrichten "$TMP/ninja" Ninja
BUILD_DIR="$TMP/ninja" "$QUELLE/scripts/build" --target paketdoku >"$TMP/aus.log" 2>&1 || { cat "$TMP/aus.log"; exit 1; }
version "$TMP/ninja" | grep -qF '(5.3.9)' || { version "$TMP/ninja"; fehler "die Version des Ordners ging verloren"; }
QUINTARO_VERSION=5.3.8 BUILD_DIR="$TMP/ninja" "$QUELLE/scripts/build" --target paketdoku >"$TMP/aus.log" 2>&1 ||
  { cat "$TMP/aus.log"; exit 1; }
version "$TMP/ninja" | grep -qF '(5.3.8)' || { version "$TMP/ninja"; fehler "die Version des Aufrufs wurde nicht gebaut"; }

for falsch in 5.x "5.3 1" ""; do
  if BUILD_DIR="$TMP/ninja" "$QUELLE/scripts/package" "$falsch" >"$TMP/aus.log" 2>&1; then fehler "scripts/package nahm „$falsch“"; fi
  grep -q "^package: Aufruf: scripts/package \[VERSION\]" "$TMP/aus.log" || { cat "$TMP/aus.log"; fehler "keine Erklärung für „$falsch“"; }
done
[ -z "$(find "$TMP/ninja" -name 'quintaro_*.deb')" ] || fehler "scripts/package baute trotzdem ein Paket"
echo "scripts/build und scripts/package bauen eine andere Version und erklären, was nicht geht."
