#!/usr/bin/env bash
# Records the textbook's video lesson: the shell and its example programs used
# on a virtual screen, driven by scripted clicks and typing, with Kazakh
# subtitles written from the same timeline.
#
#   tools/video/record-lesson.sh TEXTBOOK_DIR [OUTPUT_DIR]
#   tools/video/record-lesson.sh --cut WORK_DIR [OUTPUT_DIR]
#
# TEXTBOOK_DIR is a built textbook folder (the one holding Book, Test.exe and
# content/); OUTPUT_DIR (default: the current folder) receives lesson.webm and
# lesson.kk.vtt. For the textbook itself:
#
#   tools/video/record-lesson.sh build/textbook content/video
#
# Needs these Debian packages (the script installs nothing):
#   xvfb openbox xdotool x11-utils x11-xserver-utils ffmpeg
#
# Everything the programs would keep (home, caches) lives in a work folder
# inside OUTPUT_DIR that is removed at the end; the only other trace is the
# virtual display's own lock and socket in /tmp while it runs. Every process
# started here is ended before the script returns.
#
# The lesson (the function `lesson` below) is a fixed series of actions and
# pauses, each subtitle written beside the action it explains. The times of
# the subtitles and of the scene cuts are taken from the moments the actions
# really happen, so they match the recording to the frame. KEEP_WORK=1 keeps
# the work folder (raw capture, timeline); --cut makes the lesson again from
# such a folder without recording.
set -euo pipefail

readonly SCREEN_W=1280 SCREEN_H=720    # the virtual screen
readonly OUT_W=800 OUT_H=400           # the lesson's frame: 2:1 fills the video window
readonly FPS=12
readonly DESKTOP='#2b4a63'
readonly TYPE_DELAY_MS=160

here=$(cd "$(dirname "$0")" && pwd)

die() { echo "record-lesson: $*" >&2; exit 1; }

# --- the virtual screen ------------------------------------------------------

xvfb_pid="" wm_pid="" recorder_pid="" token=""

start_screen() {
    local n
    for n in $(seq "${LESSON_DISPLAY_FROM:-15}" 99); do
        [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
        Xvfb ":$n" -screen 0 "${SCREEN_W}x${SCREEN_H}x24" -nolisten tcp -noreset > "$work/xvfb.log" 2>&1 &
        xvfb_pid=$!
        for _ in $(seq 50); do
            [ -e "/tmp/.X11-unix/X$n" ] && break
            kill -0 "$xvfb_pid" 2> /dev/null || break
            sleep 0.1
        done
        if [ -e "/tmp/.X11-unix/X$n" ] && kill -0 "$xvfb_pid" 2> /dev/null; then
            export DISPLAY=":$n"
            break
        fi
        xvfb_pid=""
    done
    [ -n "$xvfb_pid" ] || die "no free display for Xvfb"

    openbox --sm-disable --config-file "$here/openbox-rc.xml" > "$work/openbox.log" 2>&1 &
    wm_pid=$!
    for _ in $(seq 50); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q 'window id' && break
        sleep 0.1
    done
    sleep 0.5
    xsetroot -solid "$DESKTOP"
    prepare_keyboard
    xdotool mousemove $((SCREEN_W / 2)) $((SCREEN_H - 40))
}

# Every letter the lesson types gets a key of its own before any program
# starts. Otherwise xdotool remaps a spare key for each letter while typing,
# and a Qt program may read a key press with the letter of the key before.
prepare_keyboard() {
    local letters=(a be ve ghe de ie io zhe ze i shorti ka el em en o pe er es te u ef ha tse che sha shcha
                   hardsign yeru softsign e yu ya schwa ghe_bar ka_descender en_descender o_bar u_straight_bar
                   u_straight shha)
    # keys 210 to 253: no modifier sits on them (203 to 207 are Alt, Super...)
    local code=210 letter head map=()
    for letter in "${letters[@]}"; do
        head=${letter%%_*}    # capitals: Cyrillic_GHE_bar for Cyrillic_ghe_bar
        map+=(-e "keycode $code = Cyrillic_$letter Cyrillic_${head^^}${letter#"$head"}")
        code=$((code + 1))
    done
    map+=(-e "keycode $code = Ukrainian_i Ukrainian_I" -e "keycode $((code + 1)) = endash emdash")
    xmodmap "${map[@]}"
    ! xmodmap -pm | grep -q -e Cyrillic -e Ukrainian -e endash ||
        die "a modifier sits on a key chosen for a letter; choose other key codes"
}

# Ends every process that carries our token (the shell, the programs it
# started, their helpers) by its id; the recorder, the window manager and
# the display are ended by theirs.
stop_programs() {
    local pid pids=()
    [ -n "$token" ] || return 0
    for pid in $(ls /proc | grep -E '^[0-9]+$'); do
        [ "$pid" = "$$" ] && continue
        tr '\0' '\n' 2> /dev/null < "/proc/$pid/environ" | grep -qx "ONDASKOR_LESSON_RECORDING=$token" && pids+=("$pid")
    done
    for pid in "${pids[@]}"; do
        # not this script's own subshells and tools, nor those ended below
        case "$(cat "/proc/$pid/comm" 2> /dev/null)" in
            bash|sleep|xdotool|xmodmap|ffmpeg|Xvfb|openbox|ls|grep|tr|cat) continue ;;
        esac
        kill "$pid" 2> /dev/null || true
    done
}
stop_screen() {
    [ -n "$wm_pid" ] && kill "$wm_pid" 2> /dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2> /dev/null || true
    wait 2> /dev/null || true
    wm_pid="" xvfb_pid=""
}
cleanup() {
    set +e
    [ -n "$recorder_pid" ] && kill -INT "$recorder_pid" 2> /dev/null && wait "$recorder_pid" 2> /dev/null
    stop_programs
    sleep 1
    stop_screen
    [ "${KEEP_WORK:-0}" = 1 ] || rm -rf "$work"
}

# --- helpers for the timeline --------------------------------------------------

now() { date +%s.%N; }

# The id of the newest visible window whose title matches the regular
# expression; waits for it to appear.
wait_window() {
    local pattern=$1 limit=$((SECONDS + ${2:-30})) id
    while :; do
        id=$(xdotool search --onlyvisible --name "$pattern" 2> /dev/null | tail -1 || true)
        [ -n "$id" ] && { echo "$id"; return; }
        [ $SECONDS -lt $limit ] || die "window '$pattern' did not appear"
        sleep 0.2
    done
}
wait_gone() {
    local pattern=$1 limit=$((SECONDS + ${2:-15}))
    while xdotool search --onlyvisible --name "$pattern" > /dev/null 2>&1; do
        [ $SECONDS -lt $limit ] || die "window '$pattern' did not close"
        sleep 0.2
    done
}

# Client area (CX CY CW CH) and outer frame (FX FY FW FH) of a window.
geometry() {
    local info extents l=0 r=0 t=0 b=0
    info=$(xwininfo -id "$1")
    CX=$(awk '/Absolute upper-left X/ {print $4}' <<< "$info")
    CY=$(awk '/Absolute upper-left Y/ {print $4}' <<< "$info")
    CW=$(awk '/^ *Width:/ {print $2}' <<< "$info")
    CH=$(awk '/^ *Height:/ {print $2}' <<< "$info")
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2> /dev/null | sed -n 's/.*= *//p' | tr -d ' ')
    [ -n "$extents" ] && IFS=, read -r l r t b <<< "$extents"
    FX=$((CX - l)) FY=$((CY - t)) FW=$((CW + l + r)) FH=$((CH + t + b))
}

# Moves the pointer smoothly (eased) to a screen point, as a hand would.
glide() {
    local x=$1 y=$2 x0 y0 f
    read -r x0 y0 < <(xdotool getmouselocation --shell | awk -F= '/^X=/ {x=$2} /^Y=/ {y=$2} END {print x, y}')
    for f in 40 120 250 420 580 750 880 960 1000; do
        xdotool mousemove $((x0 + (x - x0) * f / 1000)) $((y0 + (y - y0) * f / 1000))
        sleep 0.03
    done
}
click_at() { glide "$1" "$2"; sleep 0.25; xdotool click 1; sleep 0.35; }
# A click at a point of a window's client area.
click_in() { geometry "$1"; click_at $((CX + $2)) $((CY + $3)); }
# The close box of a window's title bar. The window stays until its subtitle
# has been read, and the subtitle goes with it.
close_window() { settle_cue; geometry "$1"; click_at $((FX + FW - 13)) $((FY + 11)); quiet; }
type_text() { xdotool type --delay "$TYPE_DELAY_MS" -- "$1"; sleep 0.3; }
pause() { sleep "$1"; }

# A subtitle starts now and stays until the next one; it is given at least
# the time it takes to read it (about 16 letters a second, 2.5 s at least).
cue_until=0
settle_cue() {
    local wait
    wait=$(awk -v u="$cue_until" -v n="$(now)" 'BEGIN {d = u - n; print (d > 0 ? d : 0)}')
    sleep "$wait"
}
say() {
    settle_cue
    printf 'cue\t%s\t%s\n' "$(now)" "$1" >> "$timeline"
    cue_until=$(awk -v n="$(now)" -v len="${#1}" 'BEGIN {d = len / 16; if (d < 2.5) d = 2.5; printf "%.3f", n + d}')
}
quiet() { settle_cue; printf 'cue\t%s\t\n' "$(now)" >> "$timeline"; }

# The part of the screen shown from now on: a rectangle, widened to the
# lesson's 2:1 frame, with a margin, and kept on the screen.
scene_rect() {
    local x=$1 y=$2 w=$3 h=$4 margin=${5:-24}
    x=$((x - margin)) y=$((y - margin)) w=$((w + 2 * margin)) h=$((h + 2 * margin))
    # at most 1.4 times enlarged, so that small windows stay sharp
    [ $w -lt 560 ] && { x=$((x - (560 - w) / 2)); w=560; }
    [ $h -lt 280 ] && { y=$((y - (280 - h) / 2)); h=280; }
    if [ $((w * OUT_H)) -gt $((h * OUT_W)) ]; then
        local nh=$((w * OUT_H / OUT_W)); y=$((y - (nh - h) / 2)); h=$nh
    else
        local nw=$((h * OUT_W / OUT_H)); x=$((x - (nw - w) / 2)); w=$nw
    fi
    [ $w -gt $SCREEN_W ] && { w=$SCREEN_W; h=$((w * OUT_H / OUT_W)); }
    [ $h -gt $SCREEN_H ] && { h=$SCREEN_H; w=$((h * OUT_W / OUT_H)); }
    [ $x -lt 0 ] && x=0
    [ $y -lt 0 ] && y=0
    [ $((x + w)) -gt $SCREEN_W ] && x=$((SCREEN_W - w))
    [ $((y + h)) -gt $SCREEN_H ] && y=$((SCREEN_H - h))
    printf 'scene\t%s\t%d %d %d %d\n' "$(now)" $x $y $w $h >> "$timeline"
}
# The whole window with its title bar.
scene_window() { geometry "$1"; scene_rect $FX $FY $FW $FH "${2:-24}"; }
# A part of a window, in its client coordinates.
scene_part() { geometry "$1"; scene_rect $((CX + $2)) $((CY + $3)) "$4" "$5" "${6:-8}"; }
# The middle of the screen, where a window about to open will be centred.
scene_middle() { scene_rect $((SCREEN_W / 2 - 430)) $((SCREEN_H / 2 - 215)) 860 430 0; }

# --- the textbook's windows ---------------------------------------------------

readonly START_SCREEN='^Ондаскор$'
readonly MAIN_WINDOW='МЕКТЕП-ИНТЕРНАТ'
# The shell draws its own frames: its controls sit this far inside the window.
readonly START_FRAME_X=4 START_FRAME_Y=30
readonly MAIN_FRAME_X=3 MAIN_FRAME_Y=26

main_window=""
# A control of the main window, by its place in the window definition.
main_click() { click_in "$main_window" $((MAIN_FRAME_X + $1)) $((MAIN_FRAME_Y + $2)); }
main_test() { main_click 58 21; }
main_practice() { main_click 462 53; }
main_example() { main_click 543 53; }
# Row r of the contents tree (rows of 17 px from the top of the tree).
tree_row() { main_click "${2:-110}" $((74 + 17 * $1)); }
scene_main() { scene_part "$main_window" -4 0 808 404 8; }

# --- the lesson -----------------------------------------------------------------

lesson() {
    # The shell, started as a student starts it: from its own folder. It runs
    # under a name of its own so that the recording is told apart from any
    # other copy of the textbook running on this machine.
    ln -s "$textbook/Book" "$work/ondaskor-lesson"
    (cd "$textbook" && exec "$work/ondaskor-lesson" > "$work/book.log" 2>&1) &

    local start
    start=$(wait_window "$START_SCREEN" 60)
    geometry "$start"
    scene_rect $CX $((CY + 30)) 600 370 16
    say "Бұл сабақта «Ондаскор» электронды оқу құралымен және оның мысал бағдарламаларымен жұмысты көреміз."
    pause 2
    say "Оқулықты ашу үшін бастапқы терезеде «Ашу» батырмасын басамыз."
    pause 1
    click_in "$start" $((START_FRAME_X + 544)) $((START_FRAME_Y + 288))
    main_window=$(wait_window "$MAIN_WINDOW")
    scene_main
    pause 1

    say "Сол жақта – оқулықтың мазмұны, оң жақта – таңдалған тақырыптың беті."
    pause 1
    say "Бірінші тарауды ашып, «1.1. Borland Delphi ортасында жұмыс істеу негізі» тақырыбын таңдаймыз."
    tree_row 1 100
    pause 0.6
    tree_row 2 140
    pause 1.5
    say "Теория беті ашылды. «Практика» батырмасы практикалық жұмыс бетін ашады және «Мысалы» батырмасын көрсетеді."
    pause 1
    main_practice
    pause 1.5
    say "«Мысалы» батырмасы тақырыптың мысал бағдарламасын іске қосады."
    main_example

    # The crossword.
    local crossword
    crossword=$(wait_window 'Кроссворд')
    pause 0.1
    scene_window "$crossword"
    say "Бұл – Delphi ортасының сөздері бойынша кроссворд. Сұрақтар оң жақта жазылған."
    pause 1
    say "Ұяшыққа бір әріп енгіземіз, курсор сөздің келесі ұяшығына өзі өтеді."
    click_in "$crossword" 68 84
    type_text "модуль"
    click_in "$crossword" 92 108
    type_text "меню"
    say "Қалған сөздерді де енгіземіз. Үшінші сөзде әдейі қате жібереміз: «фаил»."
    click_in "$crossword" 116 60
    type_text "фаил"
    click_in "$crossword" 140 132
    type_text "форма"
    click_in "$crossword" 164 84
    type_text "оқиға"
    say "«Тексеру» батырмасын басамыз."
    click_in "$crossword" 53 244
    pause 0.5
    say "Дұрыс сөздер боялып, бекітілді, ал қате сөздің ұяшықтары тазартылды."
    pause 1
    say "Үшінші сөзді дұрыс жазамыз – «файл» – және тағы тексереміз."
    click_in "$crossword" 116 60
    type_text "файл"
    click_in "$crossword" 53 244
    pause 0.5
    say "Барлық сөз дұрыс! Ортаңғы жолдағы ұяшықтарда кілт сөз шықты: ДЕЛФИ."
    pause 2
    close_window "$crossword"
    scene_main
    wait_gone 'Кроссворд'

    # The pound converter: topic 2.3.
    say "Екінші тарау, «2.3 Тармақталу құрылымдары»: «Практика», содан соң «Мысалы»."
    tree_row 14 100
    pause 0.8
    tree_row 5 140
    pause 1
    main_practice
    pause 1
    main_example
    local pounds
    pounds=$(wait_window 'Case')
    pause 0.1
    scene_window "$pounds"
    say "Фунтты килограмға айналдыратын бағдарлама. Тізімнен мемлекетті таңдаймыз – Англия."
    click_in "$pounds" 160 45
    pause 0.5
    say "Фунт санын енгіземіз – 10 – және «Есепте» батырмасын басамыз."
    click_in "$pounds" 148 178
    type_text "10"
    click_in "$pounds" 253 180
    pause 0.5
    say "Case операторы мемлекеттің коэффициентін таңдайды: 10 фунт = 4.536 кг."
    pause 2
    close_window "$pounds"
    scene_main
    wait_gone 'Case'

    # The longest word: topic 2.5.
    say "«2.5 Жолдық шамалар» тақырыбының мысалы жолдағы ең ұзын сөзді табады."
    tree_row 7 140
    pause 0.8
    main_practice
    pause 1
    main_example
    local words
    words=$(wait_window 'String')
    pause 0.1
    scene_window "$words" 40
    say "Енгізу жолын шертіп, сөздерді бос орын арқылы енгіземіз."
    click_in "$words" 300 43
    type_text "Абай Құнанбайұлы – қазақтың ұлы ақыны"
    say "«Ең үлкен жол» батырмасы ең ұзын сөзді хабар терезесінде көрсетеді."
    click_in "$words" 236 76
    local answer
    answer=$(wait_window '^textdemo$')
    pause 1
    say "Ең ұзын сөз – «Құнанбайұлы»: он бір әріп."
    settle_cue
    geometry "$answer"
    click_at $((CX + CW / 2)) $((CY + CH - 22))
    wait_gone '^textdemo$'
    close_window "$words"
    scene_main
    wait_gone 'String'

    # The curves: topic 2.4.
    say "«2.4 Циклдік құрылымдар»: қисықтар циклде нүкте-нүктемен салынады."
    tree_row 6 140
    pause 0.8
    main_practice
    pause 1
    main_example
    local curves
    curves=$(wait_window 'Графиктер')
    pause 0.1
    scene_window "$curves" 12
    say "«Сызу» батырмасы координат осьтерін салып, төрт таймерді іске қосады."
    pause 0.5
    click_in "$curves" 313 508
    pause 1
    say "Бір секундтан соң әр таймер өз қисығын салады: спираль, синусоида, парабола және раушан гүлі."
    pause 2
    close_window "$curves"
    scene_main
    wait_gone 'Графиктер'

    # The subroutines: topic 2.7.
    say "«2.7 Ішкі бағдарламаларды ұйымдастыру»: процедура мен функцияның мысалы."
    tree_row 9 140
    pause 0.8
    main_practice
    pause 1
    main_example
    local sums
    sums=$(wait_window '^  Iшкi программалар')
    pause 0.1
    scene_window "$sums" 60
    say "«procedura» батырмасы ShowSum процедурасын екі рет шақырады."
    click_in "$sums" 70 36
    local box
    for _ in 1 2; do
        box=$(wait_window '^subroutines$')
        pause 1
        geometry "$box"
        click_at $((CX + CW / 2)) $((CY + CH - 22))
    done
    wait_gone '^subroutines$'
    say "«function» батырмасы SumOf функциясы қайтарған қосындыны көрсетеді."
    click_in "$sums" 166 36
    for _ in 1 2; do
        box=$(wait_window '^subroutines$')
        pause 1
        geometry "$box"
        click_at $((CX + CW / 2)) $((CY + CH - 22))
    done
    wait_gone '^subroutines$'
    say "«Келесі» жазуы келесі терезені ашады."
    settle_cue
    scene_middle
    click_in "$sums" 108 75
    local houses
    houses=$(wait_window '^     Iшкi программалар')
    pause 0.1
    scene_window "$houses" 12
    say "«domik» батырмасы үй салатын процедураны екі кірістірілген циклде шақырады."
    click_in "$houses" 69 348
    pause 2
    quiet
    scene_middle
    click_in "$houses" 556 347
    local umbrella
    umbrella=$(wait_window 'функциясы')
    pause 0.1
    scene_window "$umbrella" 12
    say "«Зонтик»: бір процедура әр түрлі параметрлермен алты параболалық доға салады."
    click_in "$umbrella" 237 388
    pause 2
    close_window "$umbrella"
    scene_main
    wait_gone 'функциясы'
    wait_gone 'Iшкi программалар'

    # The quiz.
    scene_main
    say "Білімді тексеру үшін «ТЕСТ» батырмасын басамыз."
    main_test
    local quiz
    quiz=$(wait_window 'қорытынды тест')
    pause 0.1
    scene_window "$quiz"
    say "Әр сұраққа бір жауап таңдап, «Дальше» батырмасын басамыз."
    pause 0.5
    click_in "$quiz" 24 112
    settle_cue
    click_in "$quiz" 52 204
    pause 1
    say "Жобаны іске қосатын перне – F9."
    click_in "$quiz" 24 72
    quiet
    click_in "$quiz" 52 204
    pause 0.3
    say "Тест соңында дұрыс жауаптар саны мен баға көрсетіледі."
    pause 1
    close_window "$quiz"
    scene_main
    wait_gone 'қорытынды тест'
    say "Сабақ аяқталды. Оқулықтың тақырыптарын оқып, мысалдарды өзіңіз де іске қосыңыз!"
    quiet
    pause 1
}

# --- recording ---------------------------------------------------------------------

record_lesson() {
    textbook=$(cd "$1" 2> /dev/null && pwd) || die "no textbook folder '$1'"
    [ -x "$textbook/Book" ] && [ -d "$textbook/content" ] || die "'$textbook' holds no built textbook (Book, content/)"
    mkdir -p "$2"
    out=$(cd "$2" && pwd)

    local missing=() tool
    for tool in Xvfb openbox xdotool xmodmap xwininfo xprop xsetroot ffmpeg ffprobe; do
        command -v "$tool" > /dev/null || missing+=("$tool")
    done
    [ ${#missing[@]} -eq 0 ] ||
        die "missing ${missing[*]}; install: apt-get install xvfb openbox xdotool x11-utils x11-xserver-utils ffmpeg"

    work="$out/.lesson-work"
    rm -rf "$work"
    mkdir -p "$work/home" "$work/runtime"
    chmod 700 "$work/runtime"
    timeline="$work/timeline.tsv"
    : > "$timeline"
    trap cleanup EXIT
    trap 'exit 130' INT TERM

    # A private environment: nothing lands in the user's home, and every
    # process started from here carries a token by which it is found and
    # ended at the end.
    token="lesson-$$-$RANDOM"
    export ONDASKOR_LESSON_RECORDING="$token"
    export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
    export XDG_CONFIG_HOME="$work/home/.config" XDG_CACHE_HOME="$work/home/.cache" XDG_DATA_HOME="$work/home/.local/share"
    export LANG=C.UTF-8 LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb NO_AT_BRIDGE=1
    unset WAYLAND_DISPLAY SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS

    start_screen

    # Lossless capture with the wall-clock time of every frame, which the
    # timeline's marks are measured in.
    ffmpeg -nostdin -hide_banner -loglevel error -y \
        -f x11grab -draw_mouse 1 -framerate "$FPS" -video_size "${SCREEN_W}x${SCREEN_H}" -i "$DISPLAY" \
        -copyts -fps_mode passthrough -c:v libx264rgb -preset ultrafast -qp 0 "$work/raw.mkv" &
    recorder_pid=$!
    sleep 1

    lesson
    printf 'end\t%s\n' "$(now)" >> "$timeline"

    kill -INT "$recorder_pid"
    wait "$recorder_pid" || true
    recorder_pid=""
    stop_programs
    sleep 1
    stop_screen

    cut_lesson "$work" "$out"
}

# --- cut, crop and encode ---------------------------------------------------------

# Makes lesson.webm and lesson.kk.vtt in OUT from a work folder holding the
# raw capture and its timeline.
cut_lesson() {
    local work=$1 out=$2 size
    [ -s "$work/raw.mkv" ] && [ -s "$work/timeline.tsv" ] || die "'$work' holds no recording"
    # Times of the raw frames (wall-clock seconds): every mark of the timeline is
    # placed on the frame it falls on, so that the frames kept and the subtitle
    # times agree to the frame.
    ffprobe -v error -select_streams v:0 -show_entries frame=pts_time -of csv=p=0 "$work/raw.mkv" |
        sed -n 's/^\([0-9][0-9.]*\).*/\1/p' > "$work/frames.txt"
    [ -s "$work/frames.txt" ] || die "the recording is empty"

    awk -F'\t' -v fps="$FPS" -v ow="$OUT_W" -v oh="$OUT_H" \
        -v vtt="$work/lesson.kk.vtt" -v graph="$work/graph.txt" '
        BEGIN { n = 0; ns = 0; nc = 0 }
        FNR == NR { frame[n++] = $1 + 0; next }
        # index of the first frame at or after time t
        function at(t,   lo, hi, mid) {
            lo = 0; hi = n
            while (lo < hi) { mid = int((lo + hi) / 2); if (frame[mid] < t) lo = mid + 1; else hi = mid }
            return lo
        }
        function stamp(f,   s, ms) {
            ms = int(f * 1000 / fps + 0.5); s = int(ms / 1000)
            return sprintf("%02d:%02d:%02d.%03d", int(s / 3600), int(s / 60) % 60, s % 60, ms % 1000)
        }
        $1 == "scene" { sf[ns] = at($2 + 0); split($3, r, " "); sx[ns] = r[1]; sy[ns] = r[2]; sw[ns] = r[3]; sh[ns] = r[4]; ns++ }
        $1 == "cue"   { cf[nc] = at($2 + 0); ct[nc] = $3; nc++ }
        $1 == "end"   { ef = at($2 + 0) }
        END {
            first = sf[0]
            sf[ns] = ef
            printf "[0:v]split=%d", ns > graph
            for (i = 0; i < ns; i++) printf "[s%d]", i > graph
            printf ";\n" > graph
            for (i = 0; i < ns; i++) {
                printf "[s%d]trim=start_frame=%d:end_frame=%d,setpts=PTS-STARTPTS,crop=%d:%d:%d:%d,scale=%d:%d:flags=lanczos,setsar=1[v%d];\n", \
                    i, sf[i], sf[i + 1], sw[i], sh[i], sx[i], sy[i], ow, oh, i > graph
            }
            for (i = 0; i < ns; i++) printf "[v%d]", i > graph
            printf "concat=n=%d:v=1:a=0,setpts=N/(%d*TB),format=yuv420p[out]\n", ns, fps > graph

            print "WEBVTT" > vtt
            print "Kind: subtitles" > vtt
            print "Language: kk" > vtt
            id = 0
            for (i = 0; i < nc; i++) {
                if (ct[i] == "") continue
                end = (i + 1 < nc ? cf[i + 1] : ef) - 2
                printf "\n%d\n%s --> %s\n%s\n", ++id, stamp(cf[i] - first), stamp(end - first), ct[i] > vtt
            }
            printf "duration %.1f s, %d scenes, %d subtitles\n", (ef - first) / fps, ns, id
        }' "$work/frames.txt" "$work/timeline.tsv"

    ffmpeg -nostdin -hide_banner -loglevel error -y -i "$work/raw.mkv" \
        -filter_complex_script "$work/graph.txt" -map '[out]' -an -r "$FPS" \
        -c:v libvpx-vp9 -b:v 0 -crf 40 -deadline good -cpu-used 4 -row-mt 1 -tune-content screen \
        -g $((FPS * 10)) -threads 2 "$work/lesson.webm"

    mv "$work/lesson.webm" "$out/lesson.webm"
    mv "$work/lesson.kk.vtt" "$out/lesson.kk.vtt"
    size=$(stat -c %s "$out/lesson.webm")
    echo "record-lesson: $out/lesson.webm ($size bytes), $out/lesson.kk.vtt"
    [ "$size" -le $((8 * 1024 * 1024)) ] || die "the lesson is larger than 8 MB"
}

# --- main ------------------------------------------------------------------------

if [ "${1:-}" = --cut ]; then
    [ $# -ge 2 ] && [ $# -le 3 ] || die "usage: $0 --cut WORK_DIR [OUTPUT_DIR]"
    mkdir -p "${3:-.}"
    cut_lesson "$(cd "$2" && pwd)" "$(cd "${3:-.}" && pwd)"
else
    [ $# -ge 1 ] && [ $# -le 2 ] || die "usage: $0 TEXTBOOK_DIR [OUTPUT_DIR]"
    record_lesson "$1" "${2:-.}"
fi
