#!/usr/bin/env bash
# Time a winnable deal takes to find when a level has no list of proven deals: runs the real
# program's search (`valmorette --cherche-donne`, as the option starts it, 850 ms at most) from a
# few starting numbers on every shipped level, and prints per family how often a deal was found
# in time and the median and worst time to the answer.
#
#   bench/donne_cherchee.sh [build folder] [starts per level]      (defaults: build, 3)
set -euo pipefail

CONSTRUCTION=$(cd "${1:-build}" && pwd)
DEPARTS=${2:-3}
[ -x "$CONSTRUCTION/valmorette" ] || { echo "pas de $CONSTRUCTION/valmorette" >&2; exit 1; }

for famille in Classiques FreeCells Mémoires Pyramides Sommes; do
  mesures=$(mktemp)
  for niveau in "$CONSTRUCTION/bin/$famille"/*.qdr; do
    for depart in $(seq 1 "$DEPARTS"); do
      debut=$(date +%s%N)
      if "$CONSTRUCTION/valmorette" --cherche-donne --niveau "$niveau" --graine $((depart * 7919)) \
        --duree-max 850 >/dev/null 2>&1; then trouve=1; else trouve=0; fi
      echo "$(( ($(date +%s%N) - debut) / 1000000 )) $trouve $(basename "$niveau" .qdr)" >>"$mesures"
    done
  done
  sort -n "$mesures" | awk -v famille="$famille" '
    { ms[NR] = $1; trouves += $2; if (!$2) { $1 = ""; $2 = ""; sub(/^  /, ""); rates[$0] = 1 } }
    END {
      printf "%-11s %4d recherches, %4d trouvées à temps, médiane %4d ms, pire %4d ms\n",
             famille, NR, trouves, ms[int((NR + 1) / 2)], ms[NR]
      for (r in rates) printf "    sans donne trouvée au moins une fois : %s\n", r
    }'
  rm -f "$mesures"
done
