#!/usr/bin/env bash
# Makes the sample media of the media player example (content/2/12.exe) from
# free tools, small enough to ship with the textbook:
#   salem.wav   a short spoken Kazakh greeting (espeak-ng), 16 kHz mono WAV
#   kui.ogg     a short tune (sox), Ogg Vorbis
#   belgi.wav   a short chime, the example's signal sound (sox)
#   sabak.webm  a few seconds of the video lesson with the greeting as its
#               sound (ffmpeg), VP8 and Vorbis in WebM
# Run it from the repository's folder after the lesson changes:
#     sudo apt-get install espeak-ng sox ffmpeg
#     tools/make-sample-media.sh [OUT_DIR] [LESSON]
# OUT_DIR defaults to content/2/media, LESSON to content/video/lesson.webm.
# The committed sabak.webm was cut from the lesson of commit e08bd9b (the textbook's own window).
set -euo pipefail
out=${1:-content/2/media}
lesson=${2:-content/video/lesson.webm}
for tool in espeak-ng sox ffmpeg; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: sudo apt-get install espeak-ng sox ffmpeg" >&2; exit 1; }
done
[ -f "$lesson" ] || { echo "no video lesson at $lesson" >&2; exit 1; }
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The same bytes on every run: no dates or encoder versions that change.
quiet=(-hide_banner -loglevel error -nostdin -y)
exact=(-map_metadata -1 -fflags +bitexact -flags +bitexact)

espeak-ng -v kk -s 150 -w "$work/greeting.wav" "Сәлеметсіз бе! Бұл — медиа ойнатқыш."
sox -R "$work/greeting.wav" -r 16000 -c 1 -b 16 "$out/salem.wav"

# A pentatonic tune, a note every 0.3 s, fading out.
notes=(A4 C5 D5 E5 G5 E5 D5 C5 A4 C5 D5 A4)
chain=()
for note in "${notes[@]}"; do
    chain+=(${chain[0]+:} synth 0.3 pluck "$note")
done
sox -R -n -r 22050 -c 1 -b 16 "$work/notes.wav" "${chain[@]}"
sox -R "$work/notes.wav" "$work/tune.wav" fade 0 -0 0.6
ffmpeg "${quiet[@]}" -i "$work/tune.wav" -c:a libvorbis -q:a 1 "${exact[@]}" "$out/kui.ogg"

sox -R -n -r 16000 -c 1 -b 16 "$out/belgi.wav" synth 0.3 sine 880 sine 1320 remix - fade 0 0.3 0.25 gain -n -3

# Four seconds from the lesson's start (the environment's windows), scaled to
# the player's panel, with the greeting as its sound.
ffmpeg "${quiet[@]}" -ss 6 -t 4 -i "$lesson" -i "$work/greeting.wav" \
    -map 0:v -map 1:a -vf "scale=392:196,fps=12" -c:v libvpx -b:v 120k -deadline good -cpu-used 2 \
    -af apad -c:a libvorbis -q:a 0 -ar 16000 -ac 1 -shortest "${exact[@]}" "$out/sabak.webm"

ls -l "$out"
