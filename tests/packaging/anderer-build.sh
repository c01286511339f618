#!/usr/bin/env bash
# A build of another version as the README gives it: a build folder configured by hand with
# CMake's own default generator, then built on by scripts/build (as scripts/package does),
# which keeps that generator and that version.
# Arguments: the source folder, cmake.
set -euo pipefail
QUELLE=$1 CMAKE=$2
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
"$CMAKE" -S "$QUELLE" -B "$TMP/build" -G "Unix Makefiles" -DQUINTARO_VERSION=5.3.9 >"$TMP/cmake.log" 2>&1 ||
  { cat "$TMP/cmake.log"; exit 1; }
BUILD_DIR="$TMP/build" "$QUELLE/scripts/build" --target paketdoku >"$TMP/build.log" 2>&1 ||
  { cat "$TMP/build.log"; echo "scripts/build baut den Ordner eines anderen Generators nicht"; exit 1; }
grep -qx 'CMAKE_GENERATOR:INTERNAL=Unix Makefiles' "$TMP/build/CMakeCache.txt" || { echo "der Generator wechselte"; exit 1; }
grep -qx 'QUINTARO_VERSION:STRING=5.3.9' "$TMP/build/CMakeCache.txt" || { echo "die Version wechselte"; exit 1; }
zcat "$TMP/build/packaging/doc/changelog.gz" | head -1 | grep -qF '(5.3.9)' ||
  { zcat "$TMP/build/packaging/doc/changelog.gz" | head -3; echo "die Paketdokumentation trägt nicht die Version 5.3.9"; exit 1; }
echo "Ein Build-Ordner für 5.3.9 mit eigenem Generator wird von scripts/build weitergebaut."
