#!/usr/bin/env bash
# At rest and at start-up, under a virtual X server: for the game on a dealt table (clock
# running) and on the title's empty table, the share of a core and the wake-ups per second
# (voluntary context switches of all its threads, from /proc: each is a sleep that ended; a
# preemption by another busy program is no wake-up), and the time from launch to the first
# painted window (viewable, and five rows across it no longer all one colour); at rest also with
# the window grown to the whole 2560 x 1440 screen, where the picture is stretched. The same figures for
# GNOME Aisleriot when it is installed, measured in the same run for comparison, at rest before
# and after its clock starts (with the first move). Start-up is the median of three starts after
# an untimed first one, which builds the caches of a fresh home.
#
#   bench/repos_et_demarrage.sh [build folder] [seconds]      (defaults: build, 10)
#
# Needs Xvfb, xdotool, xwd and python3; with a C compiler and the X11 headers the first painted
# window is timed by bench/outils/premiere_image.c. Figures on a shared machine are noisy: run it twice.
set -euo pipefail

CONSTRUCTION=$(cd "${1:-build}" && pwd)
DUREE=${2:-10}
for outil in Xvfb xdotool xwd python3; do
  command -v "$outil" >/dev/null || { echo "$outil manque" >&2; exit 1; }
done
[ -x "$CONSTRUCTION/valmorette" ] || { echo "pas de $CONSTRUCTION/valmorette" >&2; exit 1; }
SOL=$(command -v sol || ls /usr/games/sol 2>/dev/null || true)

TEMP=$(mktemp -d)
PID_X="" PID_PROG=""
# The program may be the probe's child rather than ours: it is gone once /proc no longer has it,
# and only then may the next one start (a second copy of the game is refused).
arrete() {
  [ -n "$PID_PROG" ] || return 0
  kill "$PID_PROG" 2>/dev/null || true
  for _ in $(seq 200); do kill -0 "$PID_PROG" 2>/dev/null || break; sleep 0.05; done
  wait "$PID_PROG" 2>/dev/null || true
  PID_PROG=""
}
nettoie() {
  arrete || true
  [ -n "$PID_X" ] && kill "$PID_X" 2>/dev/null || true
  rm -rf "$TEMP"
}
trap nettoie EXIT

ECRAN=70
while [ -e "/tmp/.X11-unix/X$ECRAN" ] || [ -e "/tmp/.X$ECRAN-lock" ]; do ECRAN=$((ECRAN + 1)); done
Xvfb ":$ECRAN" -screen 0 2560x1440x24 -nolisten tcp -noreset >/dev/null 2>&1 &
PID_X=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$ECRAN" ] && break; sleep 0.1; done
export DISPLAY=":$ECRAN"
mkdir -p "$TEMP/home"

# True when the window's pixels are not all one colour.
cat >"$TEMP/peint.py" <<'PY'
import sys
d = sys.stdin.buffer.read()
if len(d) < 8: sys.exit(1)
entete = int.from_bytes(d[0:4], "big")
ncolors = int.from_bytes(d[76:80], "big")
pixels = d[entete + 12 * ncolors:]
premier = pixels[0:4]
sys.exit(0 if any(pixels[i:i + 4] != premier for i in range(0, len(pixels), 4 * 97)) else 1)
PY

maintenant() { date +%s.%N; }
# The first painted window is watched from inside the X server's own client when a C compiler
# and the X11 headers are there: polling with xdotool and xwd would add their own start-up to
# every look.
SONDE=""
if command -v cc >/dev/null && cc -O2 -o "$TEMP/premiere_image" "$(dirname "$0")/outils/premiere_image.c" -lX11 2>/dev/null; then
  SONDE="$TEMP/premiere_image"
fi
# Launches "$@"; MS := the milliseconds until its first painted window.
demarre() {
  local debut fenetre sortie
  MS="?"
  if [ -n "$SONDE" ]; then
    sortie=$(HOME="$TEMP/home" SDL_AUDIODRIVER=dummy GSETTINGS_BACKEND=memory "$SONDE" "$@") || return 0
    MS=$(echo "$sortie" | sed -n 1p)
    PID_PROG=$(echo "$sortie" | sed -n 2p)
    return 0
  fi
  debut=$(maintenant)
  HOME="$TEMP/home" SDL_AUDIODRIVER=dummy GSETTINGS_BACKEND=memory "$@" >/dev/null 2>&1 &
  PID_PROG=$!
  for _ in $(seq 1000); do
    for fenetre in $(xdotool search --onlyvisible --pid "$PID_PROG" 2>/dev/null); do
      if xwd -silent -id "$fenetre" 2>/dev/null | python3 "$TEMP/peint.py"; then
        MS=$(awk -v a="$debut" -v b="$(maintenant)" 'BEGIN { printf "%.0f", 1000 * (b - a) }')
        return 0
      fi
    done
    sleep 0.01
  done
}

# Per thread, "tid voluntary-switches nanoseconds-on-a-core" lines (the scheduler's own count, finer
# than the clock ticks of /proc/pid/stat). A thread that ends takes its counts with it (the sound
# device's thread ends 3 s after the last sound), so totals are compared thread by thread.
compteurs() {
  local f tid
  for f in /proc/"$PID_PROG"/task/*; do
    tid=$(basename "$f")
    echo "$tid $(awk '/^voluntary_ctxt_switches/ { print $2 }' "$f/status" 2>/dev/null) $(awk '{ print $1 }' "$f/schedstat" 2>/dev/null)"
  done
}
# Share of a core and wake-ups per second over DUREE seconds: the counts of threads alive at the
# end, less what those already alive at the start had then.
repos() {
  local h0 h1
  compteurs >"$TEMP/avant"; h0=$(maintenant)
  sleep "$DUREE"
  compteurs >"$TEMP/apres"; h1=$(maintenant)
  awk -v a="$h0" -v b="$h1" '
    FNR == NR { commut[$1] = $2; ns[$1] = $3; next }
    { c += $2 - ($1 in commut ? commut[$1] : 0); t += $3 - ($1 in ns ? ns[$1] : 0) }
    END { printf "%.2f %% d un coeur, %.1f reveils/s", 100 * t / 1e9 / (b - a), c / (b - a) }' "$TEMP/avant" "$TEMP/apres"
}

# The program's window grown to the whole screen; the measure starts once it has settled.
agrandit() {
  local fenetre
  fenetre=$(xdotool search --onlyvisible --pid "$PID_PROG" 2>/dev/null | head -1)
  [ -n "$fenetre" ] && xdotool windowsize "$fenetre" 2560 1440
  sleep 3
}

# The first start of a program in a fresh home builds caches (fonts, settings) that a player's
# later starts find made: one start is let through untimed, then MS := the median of three.
demarrage_median() {
  local mesures=()
  demarre "$@"; sleep 2; arrete
  for _ in 1 2 3; do
    demarre "$@"; mesures+=("$MS"); sleep 1; arrete
  done
  MS=$(printf '%s\n' "${mesures[@]}" | sort -n | sed -n 2p)
  MESURES="${mesures[*]}"
}

NIVEAU="$CONSTRUCTION/bin/Classiques/Grand solitaire.qdr"
echo "Valmorette"
demarrage_median "$CONSTRUCTION/valmorette" --graine 3 --niveau "$NIVEAU"
echo "  premiere image d'une partie (--niveau) : $MS ms (mediane de $MESURES)"
demarre "$CONSTRUCTION/valmorette" --graine 3 --niveau "$NIVEAU"
sleep 6  # the deal; the clock then runs
echo "  table distribuee, horloge en marche : $(repos)"
agrandit
echo "  la meme dans une fenetre de 2560 x 1440 : $(repos)"
arrete
rm -f "$TEMP/home/.local/share/valmorette/CFG/fenetre.ini"  # the next starts at the first size
demarrage_median "$CONSTRUCTION/valmorette"
echo "  premiere image (titre) : $MS ms (mediane de $MESURES)"
demarre "$CONSTRUCTION/valmorette"
sleep 6  # the title picture lasts 4 s
echo "  table vide apres le titre : $(repos)"
arrete

if [ -n "$SOL" ]; then
  echo "GNOME Aisleriot ($SOL)"
  demarrage_median "$SOL"
  echo "  premiere image : $MS ms (mediane de $MESURES)"
  demarre "$SOL"
  sleep 6
  echo "  table distribuee : $(repos)"
  # Its clock starts with the first move: a few presses over the stock and the first columns.
  fenetre=$(xdotool search --onlyvisible --pid "$PID_PROG" 2>/dev/null | head -1)
  for x in 60 100 140; do
    for y in 100 140 180 220; do xdotool mousemove --window "$fenetre" "$x" "$y" click 1; sleep 0.3; done
  done
  sleep 2
  echo "  apres quelques coups, horloge en marche : $(repos)"
  agrandit
  echo "  la meme dans une fenetre de 2560 x 1440 : $(repos)"
  arrete
else
  echo "GNOME Aisleriot n'est pas installe : pas de comparaison"
fi
