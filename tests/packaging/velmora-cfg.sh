#!/usr/bin/env bash
# The package's install script keeps the program folder's velmora.cfg as a configuration
# file: the template goes where the folder has none or an empty one and over a file as an
# installation put it; an administrator's file stays, and a new template is named once.
# Runs the generated script on a folder and a record of its own.
# Arguments: the install script, the maker's velmora.cfg.
set -euo pipefail
SKRIPT=$1 MACHER=$2
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
ORDNER=$TMP/ordner AKTE=$TMP/lib/velmora.cfg.geliefert
mkdir -p "$ORDNER/vorlage" "$TMP/bin"
: >"$ORDNER/tvdaten.mdb"
sed -e "s|^ORDNER=.*|ORDNER=\"$ORDNER\"|" -e "s|^AKTE=.*|AKTE=\"$AKTE\"|" "$SKRIPT" >"$TMP/postinst"
grep -qx "AKTE=\"$AKTE\"" "$TMP/postinst" || { echo "Das Installationsskript führt keine Akte AKTE="; exit 1; }
# Only what the script needs: no desktop or icon caches of this machine.
for p in sh sha256sum cut cat cp chmod mv mkdir dirname; do ln -s "$(command -v "$p")" "$TMP/bin/$p"; done
fehler=0
fall() {  # name, folder's file before ("-": none), template, expected file, expected message (0/1)
  local name=$1 vorher=$2 vorlage=$3 nachher=$4 meldung=$5
  if [ "$vorher" = - ]; then rm -f "$ORDNER/velmora.cfg"; else printf '%s' "$vorher" >"$ORDNER/velmora.cfg"; fi
  printf '%s' "$vorlage" >"$ORDNER/vorlage/velmora.cfg"
  PATH=$TMP/bin sh "$TMP/postinst" configure "" >"$TMP/aus" 2>"$TMP/err" || { echo "$name: endete mit Fehler"; cat "$TMP/err"; fehler=1; return; }
  [ "$(cat "$ORDNER/velmora.cfg")" = "$nachher" ] || { echo "$name: velmora.cfg ist „$(cat "$ORDNER/velmora.cfg")“, nicht „$nachher“"; fehler=1; }
  local gesagt=0
  grep -q "velmora.cfg in $ORDNER wurde geändert und bleibt" "$TMP/err" && gesagt=1
  [ $gesagt -eq "$meldung" ] || { echo "$name: Meldung $gesagt statt $meldung"; cat "$TMP/err"; fehler=1; }
  [ -z "$(ls "$ORDNER" | grep -v -x -e tvdaten.mdb -e velmora.cfg -e vorlage)" ] || { echo "$name: übrig in $ORDNER: $(ls "$ORDNER")"; fehler=1; }
}
fall "erste Installation" - A A 0
fall "ein Upgrade, nichts geändert" A A A 0
fall "die Vorlage ändert sich" A B B 0
fall "der Verwalter nennt einen Server" X B X 0
fall "die nächste Vorlage" X C X 1
fall "dieselbe Vorlage noch einmal" X C X 0
fall "der Verwalter übernimmt sie, dann ändert sie sich" C D D 0
fall "eine leere Datei, wie nudgebell sie anlegt" "" D D 0
rm -f "$AKTE"
fall "ohne Akte: die Datei eines früheren Pakets ohne velmora.cfg" X D X 1
fall "ohne Akte, gleich der Vorlage" D D D 0
# The real template: the product's name in lines that end in CR LF.
grep -qx $'appname=Velmora Quintaro\r' "$MACHER" || { echo "$MACHER nennt nicht appname=Velmora Quintaro (Zeilenende CR LF)"; fehler=1; }
[ $fehler -eq 0 ] && echo "Das Installationsskript behandelt velmora.cfg als Konfigurationsdatei."
exit $fehler
