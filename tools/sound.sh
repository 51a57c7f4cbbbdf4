#!/usr/bin/env bash
# tools/sound.sh [SOUND_FOLDER [PICTURE_FOLDER]]
# Measures the packed sounds and prints a Markdown table: length, peak, loudness and, for music, the loop's seam.
# The folder defaults to the dev build's packed resources. It fails when music is shorter than MIN_LOOP seconds or a
# sound peaks above MAX_PEAK dBFS. Given a picture folder, it also draws there the spectrogram of each piece of music
# across its loop point (its last seconds, then its first), where a click or a gap would show.
#
# Loudness is K-weighted and given in LUFS, without gating: over the whole loop for music, and over the loudest
# 400 ms for effects, which are short and mostly silence.
set -euo pipefail
shopt -s nullglob

folder=${1:-build/dev/share/zorvik/resources/Sound}
pictures=${2:-}
readonly MIN_LOOP=45
readonly MAX_PEAK=-1
readonly K_WEIGHTING=(highpass 38 0.5q treble 4 1681 0.7071q)
readonly EFFECT_WINDOW=0.4
readonly SEAM_SECONDS=0.5
readonly PICTURE_SECONDS=3

[[ -d $folder ]] || { echo "There is no folder $folder; build first." >&2; exit 1; }
[[ -z $pictures ]] || mkdir -p "$pictures"

# The value of one row of sox's stats for the left and right channels.
stat() { awk -v row="$1" 'index($0, row) == 1 { print $(NF-1), $NF }'; }

# Loudness from the mean squares of both channels, given as their levels in dB.
lufs() { awk -v l="$1" -v r="$2" 'BEGIN { printf "%.1f", -0.691 + 10 * log(10^(l/10) + 10^(r/10)) / log(10) }'; }

# The loudness of the loudest stretch of EFFECT_WINDOW seconds, sliding sample by sample.
loudest_window() {
  local size
  size=$(awk -v r="$(soxi -r "$1")" -v w=$EFFECT_WINDOW 'BEGIN { print int(r * w) }')
  sox "$1" -t dat - "${K_WEIGHTING[@]}" | awk -v size="$size" '
    /^;/ { next }
    { i = n++ % size; v = $2 * $2 + $3 * $3; sum += v - held[i]; held[i] = v; if (sum > most) most = sum }
    END { if (n < size) size = n; printf "%.1f", -0.691 + 10 * log(most / size) / log(10) }'
}

peak_of() { sox "$1" -n stats 2>&1 | awk 'index($0, "Pk lev dB") == 1 { print $4 }'; }

# The level of the biggest jump between the loop's last sample frame and its first, where a click would be.
seam_jump() {
  local last first
  last=$(sox "$1" -t dat - trim -0.0001 2>/dev/null | awk '!/^;/ { l = $2; r = $3 } END { print l, r }')
  first=$(sox "$1" -t dat - trim 0 0.0001 2>/dev/null | awk '!/^;/ { print $2, $3; exit }')
  awk -v a="$last" -v b="$first" 'BEGIN {
    split(a, x, " "); split(b, y, " ")
    d = x[1] - y[1]; if (d < 0) d = -d; e = x[2] - y[2]; if (e < 0) e = -e; if (e > d) d = e
    if (d < 1e-6) print "-inf"; else printf "%.0f", 20 * log(d) / log(10) }'
}

# The level of the loop's last and first half second: silence there would be a gap at the loop point.
edge_level() { sox "$1" -n trim "${@:2}" stats 2>&1 | awk 'index($0, "RMS lev dB") == 1 { print $4 }'; }

# The spectrogram of the loop's last seconds followed by its first.
draw_seam() {
  sox "|sox \"$1\" -p trim -$PICTURE_SECONDS" "|sox \"$1\" -p trim 0 $PICTURE_SECONDS" -n remix 1 \
    spectrogram -x 900 -y 300 -z 80 -t "$(basename "$1" .ogg): the last and first $PICTURE_SECONDS s" -o "$2"
}

faults=0
row() {
  local file=$1 name length peak left right
  name=$(basename "$file" .ogg)
  length=$(soxi -D "$file")
  peak=$(peak_of "$file")
  if [[ $name == music_* ]]; then
    read -r left right < <(sox "$file" -n "${K_WEIGHTING[@]}" stats 2>&1 | stat "RMS lev dB")
    printf '| %s | %.1f | %s | %s | %s | %s / %s |\n' "$name" "$length" "$peak" "$(lufs "$left" "$right")" \
      "$(seam_jump "$file")" "$(edge_level "$file" -$SEAM_SECONDS)" "$(edge_level "$file" 0 $SEAM_SECONDS)"
    [[ -z $pictures ]] || draw_seam "$file" "$pictures/$name.png"
    if awk -v s="$length" -v m=$MIN_LOOP 'BEGIN { exit !(s < m) }'; then
      echo "$name lasts $length s, less than $MIN_LOOP s" >&2
      faults=$((faults + 1))
    fi
  else
    printf '| %s | %.2f | %s | %s | | |\n' "$name" "$length" "$peak" "$(loudest_window "$file")"
  fi
  if awk -v p="$peak" -v m=$MAX_PEAK 'BEGIN { exit !(p > m) }'; then
    echo "$name peaks at $peak dBFS, above $MAX_PEAK dBFS" >&2
    faults=$((faults + 1))
  fi
}

echo "| Sound | Seconds | Peak dBFS | LUFS | Seam jump dB | Last / first ${SEAM_SECONDS} s, dB |"
echo "|---|---:|---:|---:|---:|---:|"
for file in "$folder"/music_*.ogg; do row "$file"; done
for file in "$folder"/*.ogg; do [[ $(basename "$file") == music_* ]] || row "$file"; done
exit $((faults > 0))
