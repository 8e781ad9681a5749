#!/usr/bin/env bash
# Synthesizes every sound effect and the music loop of the game into assets/sounds/.
# Usage: scripts/make_sounds.sh [output_dir]   (default: assets/sounds)
# Needs sox with Ogg Vorbis support (Debian package sox). The output is the same on every run.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="${1:-$root/assets/sounds}"
rate=44100
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# -R keeps noise and dither identical between runs, so remaking changes no file.
sx() { sox -R "$@"; }

# gen FILE SECONDS WAVE FREQ [EFFECTS...]: one mono layer, kept as 32-bit for mixing; FREQ is
# "-" for noise. The headroom before the effects keeps filters from clipping on their overshoot.
gen() {
    local file=$1 seconds=$2 tone=("$3")
    [[ $4 == - ]] || tone+=("$4")
    shift 4
    sx -n -r "$rate" -c 1 -b 32 "$work/$file" synth "$seconds" "${tone[@]}" vol 0.5 "$@"
}

# mix OUT IN...: averages layers, so the sum never clips; finish levels the result.
mix() {
    local target=$1 args=()
    shift
    for f in "$@"; do args+=("$work/$f"); done
    if (($# == 1)); then
        sx "$work/$1" "$work/$target"
    else
        sx -m "${args[@]}" "$work/$target"
    fi
}

# delay IN OUT SECONDS: the layer starts later.
delay() { sx "$work/$1" "$work/$2" pad "$3"; }

# bell NAME FREQ SECONDS: a soft struck tone with a brief upper partial.
bell() {
    local name=$1 f=$2 s=$3
    gen "$name.a.wav" "$s" sine "$f" fade l 0.005 "$s" "$s" vol 0.7
    gen "$name.b.wav" "$s" sine "$(echo "$f * 2" | bc -l)" fade l 0.002 "$s" "$s" vol 0.18
    gen "$name.c.wav" 0.08 sine "$(echo "$f * 3.01" | bc -l)" fade l 0.001 0.08 0.078 vol 0.12
    mix "$name.wav" "$name.a.wav" "$name.b.wav" "$name.c.wav"
}

# mallet NAME FREQ SECONDS: a wooden, marimba-like note.
mallet() {
    local name=$1 f=$2 s=$3
    gen "$name.a.wav" "$s" sine "$f" fade l 0.005 "$s" "$s" vol 0.8
    gen "$name.b.wav" 0.12 sine "$(echo "$f * 4" | bc -l)" fade l 0.001 0.12 0.118 vol 0.25
    mix "$name.wav" "$name.a.wav" "$name.b.wav"
}

# finish IN NAME: trims silence, levels by loudness with a peak ceiling, writes NAME.wav.
finish() {
    local in="$work/$1" name=$2 rms peak gain
    sx "$in" "$work/$name.cut.wav" silence 1 0.001 -70d reverse silence 1 0.001 -70d reverse
    # A few milliseconds of fade out, so a trimmed tail never ends in a click.
    sx "$work/$name.cut.wav" "$work/$name.trim.wav" fade 0 -0 0.004
    rms=$(sx "$work/$name.trim.wav" -n stats 2>&1 | awk '/RMS lev dB/ {print $4}')
    peak=$(sx "$work/$name.trim.wav" -n stats 2>&1 | awk '/Pk lev dB/ {print $4}')
    # Aim every effect at the same loudness, but never let a peak pass -1 dBFS.
    gain=$(echo "g = -17 - ($rms); c = -1 - ($peak); if (g < c) g else c" | bc -l)
    sx "$work/$name.trim.wav" -b 16 "$out/$name.wav" gain "$gain"
}

make_click() {
    gen click.tone.wav 0.04 sine 1900-700 fade l 0 0.04 0.038
    gen click.noise.wav 0.012 whitenoise - highpass 3000 fade l 0 0.012 0.011 vol 0.3
    mix click.wav click.tone.wav click.noise.wav
    finish click.wav click
}

make_coin() {
    bell coin.1 987.77 0.12
    bell coin.2 1318.51 0.6
    delay coin.2.wav coin.2d.wav 0.085
    mix coin.wav coin.1.wav coin.2d.wav
    finish coin.wav coin
}

make_yes() {
    mallet yes.1 523.25 0.3
    mallet yes.2 783.99 0.55
    delay yes.2.wav yes.2d.wav 0.11
    mix yes.wav yes.1.wav yes.2d.wav
    finish yes.wav yes
}

make_no() {
    gen no.1.wav 0.2 square 293.66 lowpass 900 fade t 0.005 0.2 0.06 vol 0.5
    gen no.2.wav 0.38 square 220 lowpass 700 fade t 0.005 0.38 0.2 vol 0.5
    delay no.2.wav no.2d.wav 0.19
    mix no.wav no.1.wav no.2d.wav
    finish no.wav no
}

make_win() {
    local i=0 parts=()
    for f in 523.25 659.26 783.99; do
        mallet "win.$i" "$f" 0.35
        delay "win.$i.wav" "win.$i.d.wav" "$(echo "$i * 0.1" | bc -l)"
        parts+=("win.$i.d.wav")
        i=$((i + 1))
    done
    for f in 523.25 659.26 783.99 1046.5; do
        bell "win.$i" "$f" 0.9
        delay "win.$i.wav" "win.$i.d.wav" 0.3
        parts+=("win.$i.d.wav")
        i=$((i + 1))
    done
    mix win.wav "${parts[@]}"
    finish win.wav win
}

make_lose() {
    local i=0 parts=() start=0
    for f in 392.00 369.99 349.23; do
        gen "lose.$i.wav" 0.24 sawtooth "$f" lowpass 800 lowpass 800 fade t 0.02 0.24 0.08 vol 0.5
        delay "lose.$i.wav" "lose.$i.d.wav" "$start"
        parts+=("lose.$i.d.wav")
        start=$(echo "$start + 0.25" | bc -l)
        i=$((i + 1))
    done
    gen lose.last.wav 0.6 sawtooth 329.63-311.13 lowpass 800 lowpass 800 tremolo 6 30 \
        fade t 0.02 0.6 0.35 vol 0.5
    delay lose.last.wav lose.last.d.wav "$start"
    mix lose.wav "${parts[@]}" lose.last.d.wav
    finish lose.wav lose
}

make_card() {
    gen card.noise.wav 0.06 pinknoise - sinc 900-6000 fade t 0.002 0.06 0.055
    gen card.thump.wav 0.035 sine 210-120 fade l 0.001 0.035 0.033 vol 0.5
    mix card.wav card.noise.wav card.thump.wav
    finish card.wav card
}

make_buy() {
    gen buy.clack.wav 0.03 whitenoise - bandpass 2500 800 fade l 0 0.03 0.028
    bell buy.1 1318.51 0.25
    bell buy.2 1975.53 0.6
    delay buy.1.wav buy.1d.wav 0.03
    delay buy.2.wav buy.2d.wav 0.12
    mix buy.wav buy.clack.wav buy.1d.wav buy.2d.wav
    finish buy.wav buy
}

make_chest() {
    local i=0 parts=()
    gen chest.creak.wav 0.35 sawtooth 80-150 lowpass 1200 tremolo 28 80 fade t 0.03 0.35 0.1 vol 0.4
    parts+=(chest.creak.wav)
    for f in 1046.5 1318.51 1567.98 2093.0 2637.02; do
        bell "chest.$i" "$f" 0.7
        delay "chest.$i.wav" "chest.$i.d.wav" "$(echo "0.3 + $i * 0.07" | bc -l)"
        parts+=("chest.$i.d.wav")
        i=$((i + 1))
    done
    mix chest.dry.wav "${parts[@]}"
    sx "$work/chest.dry.wav" "$work/chest.wav" reverb 30 50 60
    finish chest.wav chest
}

make_roulette_tick() {
    gen tick.wav 0.035 pluck 1500 vol 0.6 highpass 700 fade t 0 0.035 0.03
    finish tick.wav roulette_tick
}

make_roulette_stop() {
    bell stop.1 1046.5 0.9
    bell stop.2 1567.98 0.8
    delay stop.2.wav stop.2d.wav 0.04
    mix stop.wav stop.1.wav stop.2d.wav
    finish stop.wav roulette_stop
}

# The music: 12 bars at 96 beats a minute (30 s), C Am F G | C Em F G | Am F C G, so the last
# chord leads back into the first. Each layer is a list of notes mixed by one sox call.
beat=0.625
bars=12
chord_roots=(130.81 110.00 87.31 98.00 130.81 82.41 87.31 98.00 110.00 87.31 130.81 98.00)
chord_tones=(
    "261.63 329.63 392.00" "220.00 261.63 329.63" "174.61 220.00 261.63" "196.00 246.94 293.66"
    "261.63 329.63 392.00" "164.81 196.00 246.94" "174.61 220.00 261.63" "196.00 246.94 293.66"
    "220.00 261.63 329.63" "174.61 220.00 261.63" "261.63 329.63 392.00" "196.00 246.94 293.66"
)
# Melody as "beat length frequency", beats counted from the start of the loop.
melody=(
    "0 1.5 659.26" "1.5 0.5 587.33" "2 1 523.25" "3 1 587.33"
    "4 2 659.26" "6 1 523.25" "7 1 440.00"
    "8 1.5 440.00" "9.5 0.5 523.25" "10 1 698.46" "11 1 659.26"
    "12 3 587.33"
    "16 1.5 783.99" "17.5 0.5 659.26" "18 1 783.99" "19 1 880.00"
    "20 2 783.99" "22 1 659.26" "23 1 587.33"
    "24 1.5 523.25" "25.5 0.5 587.33" "26 1 659.26" "27 1 698.46"
    "28 2 659.26" "30 2 587.33"
    "32 1 523.25" "33 1 659.26" "34 2 880.00"
    "36 1 783.99" "37 1 698.46" "38 1 659.26" "39 1 523.25"
    "40 1.5 659.26" "41.5 0.5 587.33" "42 2 523.25"
    "44 2 587.33" "46 1 493.88"
)

# note_pipe START SECONDS SYNTH_AND_EFFECTS...: a sox pipe input holding one delayed note.
note_pipe() {
    local start=$1 seconds=$2
    shift 2
    echo "|sox -R -n -r $rate -c 1 -p synth $seconds $* pad $start"
}

# mix_pipes OUT: mixes the pipe inputs held in the array `pipes`.
mix_pipes() {
    local target=$1 args=()
    for p in "${pipes[@]}"; do args+=(-v 1 "$p"); done
    sx -m "${args[@]}" -b 32 "$work/$target"
}

music_arpeggio() {
    local bar step start tones
    pipes=()
    for ((bar = 0; bar < bars; bar++)); do
        read -r -a tones <<<"${chord_tones[$bar]}"
        local seq=("${tones[0]}" "${tones[1]}" "${tones[2]}" "$(echo "${tones[0]} * 2" | bc -l)")
        seq+=("${tones[2]}" "${tones[1]}" "${tones[2]}" "$(echo "${tones[1]} * 2" | bc -l)")
        for ((step = 0; step < 8; step++)); do
            start=$(echo "($bar * 4 + $step / 2) * $beat" | bc -l)
            pipes+=("$(note_pipe "$start" 1.2 pluck "${seq[$step]}" fade l 0 1.2 1.1 vol 0.16)")
        done
    done
    mix_pipes music.arp.wav
}

music_bass_and_pad() {
    local bar half start root tones
    pipes=()
    for ((bar = 0; bar < bars; bar++)); do
        root=${chord_roots[$bar]}
        for half in 0 2; do
            start=$(echo "($bar * 4 + $half) * $beat" | bc -l)
            pipes+=("$(note_pipe "$start" 1.3 sine "$root" fade t 0.02 1.3 0.9 vol 0.32)")
        done
        start=$(echo "$bar * 4 * $beat" | bc -l)
        read -r -a tones <<<"${chord_tones[$bar]}"
        for f in "${tones[@]}"; do
            pipes+=("$(note_pipe "$start" 2.9 triangle "$f" lowpass 1500 fade q 0.5 2.9 0.9 vol 0.05)")
        done
    done
    mix_pipes music.low.wav
}

music_melody() {
    local entry b len f start seconds
    pipes=()
    for entry in "${melody[@]}"; do
        read -r b len f <<<"$entry"
        start=$(echo "$b * $beat" | bc -l)
        seconds=$(echo "$len * $beat + 0.25" | bc -l)
        pipes+=("$(note_pipe "$start" "$seconds" sine "$f" fade q 0.03 "$seconds" 0.3 vol 0.14)")
    done
    mix_pipes music.melody.wav
}

make_music() {
    local length
    length=$(echo "$bars * 4 * $beat" | bc -l)
    music_arpeggio
    music_bass_and_pad
    music_melody
    mix music.dry.wav music.arp.wav music.low.wav music.melody.wav
    # A gentle top end keeps the loop in the background.
    sx "$work/music.dry.wav" "$work/music.wet.wav" lowpass 3500 reverb 40 50 70 pad 0 4
    # What rings past the end of the loop is laid over its start, so the seam is inaudible.
    sx "$work/music.wet.wav" "$work/music.head.wav" trim 0 "$length"
    sx "$work/music.wet.wav" "$work/music.tail.wav" trim "$length"
    mix music.loop.wav music.head.wav music.tail.wav
    sx "$work/music.loop.wav" "$work/music.trim.wav" trim 0 "$length" gain -n -8
    sx "$work/music.trim.wav" -C 2 "$out/music.ogg"
}

make_click
make_coin
make_yes
make_no
make_win
make_lose
make_card
make_buy
make_chest
make_roulette_tick
make_roulette_stop
make_music
echo "make_sounds: wrote $(find "$out" -maxdepth 1 -name '*.wav' -o -name '*.ogg' | wc -l) files to $out"
