#!/usr/bin/env bash
# Turns a recipe of content/sounds (see the README there) into a WAV file. The same recipe always gives the same bytes.
set -euo pipefail -o noglob
export LC_ALL=C
recipe=$1 output=$2

readonly rate=44100 target_loudness=-21 peak_ceiling=-1
declare -rA semitones_from_a=([C]=-9 [D]=-7 [E]=-5 [F]=-4 [G]=-2 [A]=0 [B]=2)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

sox() { command sox -R -V1 "$@"; }
fail() { echo "$recipe: $1" >&2; exit 1; }

# Sets `p0`, `p12` and so on to the note (C5) or glide (C5/G5) that many semitones up, as sox spells it.
spell_partials() {
    local up note spelling
    for up in 0 12 17 19 24 29; do
        spelling=
        for note in ${1//\// }; do
            [[ $note =~ ^([A-G])(#?)([0-9])$ ]] || fail "\"$note\" is not a note"
            spelling+=/%$((semitones_from_a[${BASH_REMATCH[1]}] + ${#BASH_REMATCH[2]} + 12 * (BASH_REMATCH[3] - 4) + up))
        done
        printf -v "p$up" %s "${spelling#/}"
    done
}

# instrument, seconds, note, file. Overtones that are rung twice die away faster than the note under them.
play_note() {
    local seconds=$2 chain
    local ring="fade l 0 $seconds $seconds fade t 0.002" hold="fade h 0.02 $seconds 0.08" swell="fade h $seconds fade h 0 $seconds $seconds"
    spell_partials "$3"
    local stepped=${p0/\//-} # sox flattens a sawtooth that glides down smoothly

    case $1 in
        tone) chain="sine $p0 $ring" ;;
        marimba) chain="sine $p24 vol 0.45 $ring $ring synth $seconds sine mix $p0 $ring vol 1.3" ;;
        bell) chain="sine $p12 synth $seconds sine mix $p19 vol 0.5 $ring synth $seconds sine mix $p0 $ring vol 1.3" ;;
        metal) chain="sine $p29 synth $seconds sine mix $p17 $ring synth $seconds sine mix $p0 $ring" ;;
        pluck) chain="pluck $p0 lowpass 3500 fade q 0.002 $seconds $seconds" ;;
        whistle) chain="sine $p0 vol 0.5 $hold" ;;
        horn) chain="sawtooth $stepped vol 0.6 lowpass 1500 lowpass 2500 $hold" ;;
        voice) chain="sawtooth $stepped vol 0.2 equalizer 750 2q 12 equalizer 1200 3q 8 lowpass 1800 tremolo 6 25 $hold" ;;
        pad) chain="triangle $p0 lowpass 1200 $swell vol 3" ;;
        hit) chain="whitenoise vol 0.5 bandpass $p0 1.2q vol 4 $ring" ;;
        swish) chain="whitenoise vol 0.5 bandpass $p0 1.2q $swell vol 10" ;;
        *) fail "there is no instrument \"$1\"" ;;
    esac
    sox -r $rate -c 1 -n "$4" synth "$seconds" $chain
}

# The figure in that row of sox's statistics, after any further effects.
measure() {
    local row=$1
    shift
    sox "$work/mix.sox" -n "$@" stats -w 0.1 2>&1 | awk -v row="$row" 'index($0, row) == 1 { print $NF }'
}

layers=() starts=() effects= loop= level=0
while read -r word rest; do
    case $word in
        '' | '#'*) ;;
        effects) effects=$rest ;;
        loop) loop=$rest ;;
        level) level=$rest ;;
        *)
            read -r seconds volume notes <<<"$rest"
            for note in $notes; do
                file=$work/${#starts[@]}.sox
                play_note "$word" "$seconds" "${note%@*}" "$file"
                times=${note#*@}
                for time in ${times//,/ }; do
                    layers+=(-v "$volume" "$file")
                    starts+=("$time")
                done
            done
            ;;
    esac
done <"$recipe"
((${#starts[@]})) || fail "it has no notes"

# Each note comes in as a channel of its own, is delayed to its start and is mixed down with room to spare.
((${#starts[@]} > 1)) && layers=(-M "${layers[@]}")
sox "${layers[@]}" -c 1 "$work/notes.sox" delay "${starts[@]}" remix -
sox "$work/notes.sox" "$work/mix.sox" gain -n -12 pad 0 1.5 highpass 40 $effects

if [[ $loop ]]; then
    # What still rings at the end is laid under the beginning, so the seam cannot be heard.
    sox "$work/mix.sox" "$work/body.sox" trim 0 "$loop"
    sox "$work/mix.sox" "$work/tail.sox" trim "$loop"
    sox -m "$work/body.sox" "$work/tail.sox" "$work/mix.sox"
    ending="trim 0 $loop"
else
    ending="reverse silence 1 1s -54d fade t 0.005 reverse"
fi

# Loudness is the loudest tenth of a second, weighted roughly as the ear weighs it.
loudness=$(measure "RMS Pk dB" pad 1 highpass 100 treble 4 1500)
peak=$(measure "Pk lev dB")
gain=$(awk "BEGIN { wanted = $target_loudness + ($level) - ($loudness); room = $peak_ceiling - ($peak)
                    print (wanted < room ? wanted : room) }")
sox -D "$work/mix.sox" -b 16 "$output" gain "$gain" $ending
