#!/usr/bin/env bash
# fensterbilder.sh BIN QUELLE: demo listings from the local server in a fresh program
# folder, then fensterbild; every window's picture must be a PNG of a plausible size.
set -euo pipefail
BIN=$1
QUELLE=$2
TMP=$(mktemp -d)
SERVER=
aufraeumen() {
  [ -n "$SERVER" ] && kill "$SERVER" 2>/dev/null || true
  rm -rf "$TMP"
}
trap aufraeumen EXIT
export QT_QPA_PLATFORM=offscreen TZ=${TZ:-Europe/Berlin} XDG_CONFIG_HOME=$TMP/konfiguration
export QUINTARO_KANALRAUM=fensterbilder-$$
if [ -z "${XDG_RUNTIME_DIR-}" ]; then
  export XDG_RUNTIME_DIR=$TMP/laufzeit
  mkdir -m 700 "$XDG_RUNTIME_DIR"
fi

"$BIN/demogen" -o "$TMP/demo" --sender 4 --tage 3 --start "$(date -d yesterday +%F)" >/dev/null
"$QUELLE/scripts/listings-server" --ordner "$TMP/demo" --port 0 --dauer 280 --url-datei "$TMP/url" >/dev/null 2>&1 &
SERVER=$!
for _ in $(seq 100); do [ -s "$TMP/url" ] && break; sleep 0.1; done
[ -s "$TMP/url" ] || { echo "der Listings-Server startete nicht"; exit 1; }
mkdir "$TMP/programm"
cp -r "$BIN/gifs" "$TMP/programm/"
"$BIN/demoordner" --programmordner "$TMP/programm" --demo "$TMP/demo" --url "$(cat "$TMP/url")" >/dev/null
# The demo's update.inf is signed with the demo key, trusted through the environment.
QUINTARO_UPDATESCHLUESSEL="$("$BIN/demogen" --updateschluessel)"
export QUINTARO_UPDATESCHLUESSEL
QUINTARO_PROGRAMMORDNER=$TMP/programm timeout 120 "$BIN/listfetch" /hidden >/dev/null 2>&1

# What its own windows log goes to the folder it pictures, not to the build's program folder.
stand() { stat -c %s "$BIN/fensterbild.log" 2>/dev/null || echo fehlt; }
vorher=$(stand)
QUINTARO_PROGRAMMORDNER=$TMP/programm "$BIN/fensterbild" --programmordner "$TMP/programm" "$TMP/bilder"
[ "$(stand)" = "$vorher" ] || { echo "fensterbild schrieb in $BIN/fensterbild.log"; exit 1; }

python3 - "$TMP/bilder" <<'PY'
import os, struct, sys
ordner = sys.argv[1]
dialoge = "info einstellungen suchen kategoriesuche finder erinnerung zweites-fenster drucken druckvorschau druckvorschau-seitenende druckvorschau-letzte-seite".split()
namen = """FormSysFehler FormStatus PanelStrip hauptfenster-modern hauptfenster-klassisch startfenster
nudgebell nudgebell-menue""".split() + dialoge + [d + "-klassisch" for d in dialoge]
fehler = []
for name in namen:
    pfad = os.path.join(ordner, name + ".png")
    try:
        daten = open(pfad, "rb").read()
    except OSError:
        fehler.append(name + ": fehlt")
        continue
    if daten[:8] != b"\x89PNG\r\n\x1a\n" or daten[12:16] != b"IHDR":
        fehler.append(name + ": kein PNG")
        continue
    breite, hoehe = struct.unpack(">II", daten[16:24])
    if breite < 100 or hoehe < 60 or len(daten) < 2000:
        fehler.append("%s: %dx%d, %d Bytes" % (name, breite, hoehe, len(daten)))
for f in fehler:
    print("fensterbilder:", f)
sys.exit(1 if fehler else 0)
PY
