#!/bin/sh
# Runs one fuzz target for a bounded time on a fresh copy of its seeds, so that the corpus a run
# finds never lands in the sources. A finding fails at once: the input is kept in the build's
# "trouvailles" folder and printed in base64, so that a CI log alone is enough to reproduce it.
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
nom=$(basename "$cible")
trouvailles="$(dirname "$corpus")/trouvailles"
mkdir -p "$trouvailles"
rm -f "$trouvailles/$nom"-*
# Memory well under the machine's: an input that makes a reader allocate what a header claims is
# a finding, caught at the allocation rather than after the machine has filled. The outer limit
# ends a run that hangs (a sanitizer's report on a huge heap) long before the test's own timeout.
statut=0
timeout --signal=KILL $((secondes + 120)) "$cible" -max_total_time="$secondes" -timeout=30 -rss_limit_mb=1536 \
  -malloc_limit_mb=512 -print_final_stats=1 -artifact_prefix="$trouvailles/$nom-" "$corpus" || statut=$?
if [ "$statut" -ne 0 ]; then
  [ "$statut" -eq 137 ] && echo "$nom : la recherche ne s'est pas arrêtée dans le temps donné" >&2
  for f in "$trouvailles/$nom"-*; do
    [ -f "$f" ] || continue
    echo "Entrée trouvée, gardée dans $f ($(wc -c < "$f") octets), en base64 :" >&2
    head -c 65536 "$f" | base64 >&2
  done
  exit 1
fi
