#!/usr/bin/env bash
# Processor time the running game takes under a virtual X server, read from /proc/PID/stat
# (user + system time): first idle on a freshly dealt table, then while a card is dragged to
# and fro, each over the same span. Prints both as a percentage of one core.
#
#   bench/cpu_inactif.sh [build folder] [seconds]      (defaults: build, 10)
#
# Needs Xvfb and xdotool (scripts/installe-dependances.sh installs them).
set -euo pipefail

CONSTRUCTION=$(cd "${1:-build}" && pwd)
DUREE=${2:-10}
for outil in Xvfb xdotool; do
  command -v "$outil" >/dev/null || { echo "$outil manque" >&2; exit 1; }
done
[ -x "$CONSTRUCTION/valmorette" ] || { echo "pas de $CONSTRUCTION/valmorette" >&2; exit 1; }

TEMP=$(mktemp -d)
PID_X="" PID_JEU=""
nettoie() {
  [ -n "$PID_JEU" ] && kill "$PID_JEU" 2>/dev/null || true
  [ -n "$PID_X" ] && kill "$PID_X" 2>/dev/null || true
  rm -rf "$TEMP"
}
trap nettoie EXIT

# A free display number.
ECRAN=70
while [ -e "/tmp/.X11-unix/X$ECRAN" ] || [ -e "/tmp/.X$ECRAN-lock" ]; do ECRAN=$((ECRAN + 1)); done
Xvfb ":$ECRAN" -screen 0 1600x900x24 -nolisten tcp -noreset >/dev/null 2>&1 &
PID_X=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$ECRAN" ] && break; sleep 0.1; done
export DISPLAY=":$ECRAN"

# A Klondike-like level: one stock, four foundations, seven columns of 1..7 cards.
NIVEAU="$TEMP/Colonnes.qdr"
{
  printf '[LEVEL DATA]\nFamille=1\nCartesTypes=1\n'
  printf '[SABOT 1]\nExiste=1\nCarteretoune=1\nPositionX=10\nPositionY=10\nLargeur=71\nHauteur=101\nNombredeTour=3\n'
  for s in 2 3 4 5; do printf '[SABOT %d]\nExiste=0\n' "$s"; done
  for p in 1 2 3 4; do
    printf '[PLACE %d]\nExiste=1\nClickable=1\nPositionX=%d\nPositionY=10\nLargeur=71\nHauteur=101\nNbCartes=0\nSens=0\nPreums=1\nRecois=%d\nMode=1\n' \
      "$p" $((200 + 55 * (p - 1))) "$p"
  done
  for p in 5 6 7 8 9 10 11; do
    printf '[PLACE %d]\nExiste=1\nClickable=1\nPositionX=%d\nPositionY=140\nLargeur=71\nHauteur=101\nCartesCachees=1\nCartesMax=20\nNbCartes=%d\nSens=3\nPreums=13\nRecois=5\nMode=2\n' \
      "$p" $((10 + 55 * (p - 5))) $((p - 4))
  done
} >"$NIVEAU"

mkdir -p "$TEMP/home"
HOME="$TEMP/home" SDL_AUDIODRIVER=dummy "$CONSTRUCTION/valmorette" --graine 3 --niveau "$NIVEAU" >/dev/null 2>"${JOURNAL:-/dev/null}" &
PID_JEU=$!
FENETRE=""
for _ in $(seq 100); do
  FENETRE=$(xdotool search --name '^Valmorette$' 2>/dev/null | head -1) && [ -n "$FENETRE" ] && break
  sleep 0.1
done
[ -n "$FENETRE" ] || { echo "la fenêtre du jeu n'apparaît pas" >&2; exit 1; }
sleep 5  # the deal
# Looked up again: the first match can be a short-lived window of the start-up.
FENETRE=$(xdotool search --name '^Valmorette$' | tail -1)

TOPS=$(getconf CLK_TCK)
temps() { awk '{print $14 + $15}' "/proc/$PID_JEU/stat"; }
horloge() { date +%s.%N; }
# Processor ticks over a wall-clock span, as a percentage of one core.
pourcentage() { awk -v t="$1" -v hz="$TOPS" -v d0="$2" -v d1="$3" 'BEGIN { printf "%.1f", 100 * t / hz / (d1 - d0) }'; }

t0=$(temps); h0=$(horloge); sleep "$DUREE"; t1=$(temps); h1=$(horloge)
INACTIF=$(pourcentage $((t1 - t0)) "$h0" "$h1")

# The top card of the last column (x 498, y 151 + 6 * 13 on the surface), held and moved
# back and forth every 20 ms. The hover is worked out on a movement from the card found by the
# frame before it, so the pointer moves twice before the press, as a hand does.
xdotool mousemove --window "$FENETRE" 533 279 sleep 0.1 mousemove --window "$FENETRE" 534 280 sleep 0.1 mousedown 1
ALLERS=$((DUREE * 25))
MOUVEMENTS=()
for i in $(seq "$ALLERS"); do
  MOUVEMENTS+=(mousemove --window "$FENETRE" $((560 + i % 40 * 5)) $((330 + i % 17 * 4)) sleep 0.02)
done
t0=$(temps); h0=$(horloge)
xdotool "${MOUVEMENTS[@]}"
t1=$(temps); h1=$(horloge)
xdotool mouseup 1
GLISSE=$(pourcentage $((t1 - t0)) "$h0" "$h1")

echo "inactif : $INACTIF % d'un coeur"
echo "glisser : $GLISSE % d'un coeur"
