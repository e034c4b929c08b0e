#!/usr/bin/env bash
# Synthesises the sound effects in sounds/ with sox (needs libsox-fmt-mp3 for the mp3 output).
# Every effect is 44.1 kHz mono, its peak normalised to -3 dBFS. sox runs in repeatable mode (-R),
# so the noise sources, and with them the files, come out the same on every run.
# Usage: tools/sounds/make_sounds.sh [output folder, default sounds/]
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
out="${1:-$here/../../sounds}"
mkdir -p "$out"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

SOX=(sox -R -q)
FMT=(-r 44100 -c 1 -b 16)

# gen NAME DURATION SYNTH-AND-EFFECTS...: one 44.1 kHz mono source in the temp folder
gen() {
  local name="$1" dur="$2"
  shift 2
  "${SOX[@]}" -n "${FMT[@]}" "$tmp/$name.wav" synth "$dur" "$@"
}

# delay NAME SECONDS: pads a source with leading silence
delay() {
  "${SOX[@]}" "$tmp/$1.wav" "$tmp/$1_d.wav" pad "$2"
  mv "$tmp/$1_d.wav" "$tmp/$1.wav"
}

# finish OUTPUT INPUTS...: mixes the sources, trims to the sound, normalises to -3 dBFS, writes mp3
finish() {
  local target="$1"
  shift
  local inputs=()
  for n in "$@"; do inputs+=("$tmp/$n.wav"); done
  if ((${#inputs[@]} > 1)); then
    "${SOX[@]}" -m "${inputs[@]}" "$tmp/mix.wav"
  else
    cp "${inputs[0]}" "$tmp/mix.wav"
  fi
  "${SOX[@]}" "$tmp/mix.wav" "${FMT[@]}" "$tmp/final.wav" gain -n -6 highpass 30 fade t 0.002 -0 0.01 gain -n -3
  "${SOX[@]}" "$tmp/final.wav" -C 128 "$out/$target"
  rm -f "$tmp"/*.wav
}

# burnOut: an electrical pop followed by a short crackle (about 0.5 s)
gen pop 0.09 brownnoise gain -6 fade q 0.001 0.09 0.085 lowpass 2500
gen thump 0.12 sine 140:45 fade q 0.002 0.12 0.11
gen snap 0.015 whitenoise gain -6 fade q 0 0.015 0.014 highpass 1500
parts=(pop thump snap)
i=0
for t in 0.07 0.11 0.14 0.19 0.22 0.28 0.31 0.37 0.41 0.46; do
  i=$((i + 1))
  len=$(printf '0.00%d' $((3 + i % 5)))
  vol=$(awk -v k="$i" 'BEGIN { printf "%.2f", -4 - 2.0 * k }')
  gen "c$i" "$len" whitenoise gain -6 fade q 0 "$len" "$len" bandpass $((2500 + 450 * (i % 4))) 1.2q gain "$vol"
  delay "c$i" "$t"
  parts+=("c$i")
done
finish burnOut.mp3 "${parts[@]}"

# lampBurnOut: a small glass tink with a fizz (about 0.55 s)
gen t1 0.45 sine 3520 fade l 0.001 0.45 0.44 gain -2
gen t2 0.30 sine 5180 fade l 0.001 0.30 0.29 gain -8
gen t3 0.18 sine 7410 fade l 0.001 0.18 0.17 gain -12
gen tick 0.006 whitenoise gain -6 fade q 0 0.006 0.005 highpass 4000 gain -6
gen fizz 0.45 whitenoise gain -6 highpass 3500 lowpass 9000 tremolo 37 60 fade t 0.03 0.45 0.38 gain -17
delay fizz 0.05
finish lampBurnOut.mp3 t1 t2 t3 tick fizz

# dao_xian_lian_jie: a short metallic click as a wire head seats on a terminal (about 0.13 s)
gen k1 0.004 whitenoise gain -6 fade q 0 0.004 0.003 bandpass 3200 0.8q
gen r1 0.07 sine 2450 fade l 0.0005 0.07 0.068 gain -6
gen r2 0.05 sine 3900 fade l 0.0005 0.05 0.048 gain -10
gen k2 0.003 whitenoise gain -6 fade q 0 0.003 0.002 bandpass 4200 0.8q gain -7
gen r3 0.05 sine 2900 fade l 0.0005 0.05 0.048 gain -14
delay k2 0.032
delay r3 0.032
finish dao_xian_lian_jie.mp3 k1 r1 r2 k2 r3

# delete_sound: a soft whoosh ending in a low pluck (about 0.4 s)
gen whoosh 0.30 pinknoise gain -6 highpass 350 lowpass 2200 fade q 0.14 0.30 0.16 gain -4
gen pluck 0.22 pluck 330 fade l 0.002 0.22 0.2 lowpass 2500 gain -6
delay pluck 0.17
finish delete_sound.mp3 whoosh pluck

# tuo_chu_dong_xi: a soft thud as an apparatus is set down on the bench (about 0.25 s)
gen body 0.24 sine 160:52 fade l 0.003 0.24 0.23
gen knock 0.05 brownnoise gain -6 lowpass 500 fade q 0.001 0.05 0.045 gain -4
gen tap 0.012 pinknoise gain -6 bandpass 1200 1q fade q 0 0.012 0.011 gain -14
finish tuo_chu_dong_xi.mp3 body knock tap

# xiu_fu: a pleasant rising two-note chime for a repair (E5 then B5, about 0.75 s)
gen n1 0.50 sine 659.26 fade l 0.004 0.50 0.48
gen n1h 0.30 sine 1318.5 fade l 0.004 0.30 0.29 gain -12
gen n2 0.60 sine 987.77 fade l 0.004 0.60 0.58
gen n2h 0.35 sine 1975.5 fade l 0.004 0.35 0.34 gain -12
delay n2 0.15
delay n2h 0.15
finish xiu_fu.mp3 n1 n1h n2 n2h

echo "wrote $(ls "$out"/*.mp3 | wc -l) sounds to $out"
