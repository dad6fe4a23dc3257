#!/bin/sh
# Runs one fuzz target for a bounded time on a fresh copy of its seeds, so that the corpus a run
# finds never lands in the sources.
# usage: lance_fuzz.sh <target> <seconds> <corpus folder> <seed folder> <name pattern> [<folder> <pattern>]...
# Seeds larger than 64 KiB are left out: libFuzzer's longest input follows the longest seed.
set -eu
cible=$1; secondes=$2; corpus=$3; shift 3
rm -rf "$corpus"
mkdir -p "$corpus"
n=0
while [ $# -ge 2 ]; do
  dossier=$1; motif=$2; shift 2
  find "$dossier" -type f -name "$motif" -size -65k | sort | head -n 40 > "$corpus.liste"
  while IFS= read -r graine; do
    n=$((n + 1))
    cp "$graine" "$corpus/graine-$n"
  done < "$corpus.liste"
  rm -f "$corpus.liste"
done
if [ "$n" -eq 0 ]; then
  echo "aucune graine pour $cible" >&2
  exit 1
fi
exec "$cible" -max_total_time="$secondes" -timeout=30 -print_final_stats=1 "$corpus"
