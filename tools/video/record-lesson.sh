#!/usr/bin/env bash
# Records the video lesson on the basics of working in a visual programming
# environment: Lazarus (free; its form designer, component palette and Object
# Inspector work as Delphi's) on a virtual screen, driven by scripted clicks
# and typing, with Kazakh subtitles written from the same timeline.
#
#   tools/video/record-lesson.sh [OUTPUT_DIR]
#   tools/video/record-lesson.sh --cut WORK_DIR [OUTPUT_DIR]
#
# OUTPUT_DIR (default: the current folder) receives lesson.webm and
# lesson.kk.vtt. For the textbook itself:
#
#   tools/video/record-lesson.sh content/video
#
# Needs these Debian packages (the script installs nothing and uses no
# network): lazarus xvfb openbox xdotool x11-utils x11-xserver-utils ffmpeg
#
# Lazarus runs with a configuration folder written here (compiler, Lazarus
# and Free Pascal source folders, a package manager setting that finds the
# installed units), so no first-run dialog appears and nothing lands in the
# user's home. Run as root, the IDE runs as "nobody": it builds the LCL for
# the lesson's project into its own folder and never writes into the
# system's Lazarus folder. All of it lives in a work folder inside OUTPUT_DIR
# that is removed at the end; the only other trace is the virtual display's
# own lock and socket in /tmp while it runs. Every process started here is
# ended before the script returns.
#
# The lesson (the function `lesson` below) is a fixed series of actions and
# pauses, each subtitle written beside the action it explains. The times of
# the subtitles and of the scene cuts are taken from the moments the actions
# really happen, so they match the recording to the frame. A subtitle stays
# at least as long as it takes to read it. KEEP_WORK=1 keeps the raw capture
# and the timeline; --cut makes the lesson again from them without recording.
set -euo pipefail

readonly SCREEN_W=1280 SCREEN_H=720    # the virtual screen
readonly OUT_W=800 OUT_H=400           # the lesson's frame: 2:1 fills the video window
readonly FPS=12
readonly DESKTOP='#2b4a63'
readonly TYPE_DELAY_MS=140
# Subtitles: two lines of at most 42 characters, read at most 12 characters
# a second (players and the page's test allow 15).
readonly CUE_LINE=42 CUE_RATE=12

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
# and a program may read a key press with the letter of the key before.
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

# Ends every process that carries our token (the IDE, the program it
# built and started, their helpers) by its id; the recorder, the window manager and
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
    rm -rf "$work/ide"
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

# A subtitle's text in at most two lines of CUE_LINE characters, broken at
# the blank that makes the lines most even; the break is written as \n.
wrap_cue() {
    local text=$1 i first rest longest best="" best_longest=100000
    if [ ${#text} -le $CUE_LINE ]; then printf '%s' "$text"; return; fi
    for ((i = 1; i < ${#text}; i++)); do
        [ "${text:i:1}" = " " ] || continue
        first=${text:0:i} rest=${text:i+1}
        case $first in *Object|*New) continue ;; esac    # names stay on one line
        case $rest in –*) continue ;; esac                # a dash ends a line, never starts one
        longest=$(( ${#first} > ${#rest} ? ${#first} : ${#rest} ))
        [ $longest -lt $best_longest ] && { best_longest=$longest; best="$first\\n$rest"; }
    done
    [ $best_longest -le $CUE_LINE ] || die "subtitle too long for two lines of $CUE_LINE: $text"
    printf '%s' "$best"
}

# A subtitle starts now and stays until the next one; it is given at least
# the time it takes to read it (CUE_RATE characters a second, 2.5 s at least).
cue_until=0
settle_cue() {
    local wait
    wait=$(awk -v u="$cue_until" -v n="$(now)" 'BEGIN {d = u - n; print (d > 0 ? d : 0)}')
    sleep "$wait"
}
say() {
    local text
    text=$(wrap_cue "$1")
    settle_cue
    printf 'cue\t%s\t%s\n' "$(now)" "$text" >> "$timeline"
    cue_until=$(awk -v n="$(now)" -v len="${#1}" -v rate="$CUE_RATE" \
        'BEGIN {d = len / rate + 0.4; if (d < 2.5) d = 2.5; printf "%.3f", n + d}')
}
quiet() { settle_cue; printf 'cue\t%s\t\n' "$(now)" >> "$timeline"; }

# The part of the screen shown from now on: a rectangle, widened to the
# lesson's 2:1 frame, with a margin, and kept on the screen. The subtitle
# on screen is read to its end before the view moves away from it.
scene_rect() {
    local x=$1 y=$2 w=$3 h=$4 margin=${5:-24}
    settle_cue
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


# Waits until a window (by id) is closed.
wait_closed() {
    local limit=$((SECONDS + ${2:-15}))
    while xwininfo -id "$1" 2> /dev/null | grep -q 'IsViewable'; do
        [ $SECONDS -lt $limit ] || die "window $1 did not close"
        sleep 0.2
    done
}
# The id of a visible window whose title matches and that is not one of
# the ids given after the pattern; waits for it.
wait_new_window() {
    local pattern=$1 limit=$((SECONDS + $2)) id known
    shift 2
    while :; do
        for id in $(xdotool search --onlyvisible --name "$pattern" 2> /dev/null || true); do
            known=0
            for k in "$@"; do [ "$id" = "$k" ] && known=1; done
            [ $known = 0 ] && { echo "$id"; return; }
        done
        [ $SECONDS -lt $limit ] || die "no new window '$pattern'"
        sleep 0.2
    done
}
# Presses the left button here and lets it go at a point of a window, as a
# hand draws a rectangle.
drag_in() {
    geometry "$1"
    glide $((CX + $2)) $((CY + $3)); sleep 0.2
    xdotool mousedown 1; sleep 0.2
    glide $((CX + $4)) $((CY + $5)); sleep 0.2
    xdotool mouseup 1; sleep 0.4
}
double_click_in() { geometry "$1"; glide $((CX + $2)) $((CY + $3)); sleep 0.25; xdotool click --repeat 2 --delay 90 1; sleep 0.4; }

# --- Lazarus ---------------------------------------------------------------------

# The IDE's own configuration in the work folder: where the compiler, the
# Lazarus folder and the Free Pascal sources are, and a package manager
# setting that finds the installed units (Debian's /etc/fppkg.cfg points to
# a folder that does not exist, which would open the first-run dialog).
prepare_lazarus() {
    local fpc_lib fpc_version fpc_target version fpc_sources
    lazarus_dir=${LAZARUS_DIR:-$(dirname "$(readlink -f "$(command -v lazarus-ide)")")}
    [ -x "$lazarus_dir/lazarus" ] || die "no Lazarus IDE in '$lazarus_dir' (set LAZARUS_DIR)"
    version=$(lazbuild --version 2> /dev/null | tail -1)
    fpc_version=$(fpc -iV)
    fpc_target=$(fpc -iTP)-$(fpc -iTO)
    fpc_lib=$(dirname "$(fpc -PB)")
    fpc_sources=/usr/share/fpcsrc/$fpc_version
    [ -d "$fpc_sources" ] || die "no Free Pascal sources in $fpc_sources: apt-get install fpc-source"

    ide="$work/ide"
    mkdir -p "$ide/pcp" "$ide/home" "$ide/runtime" "$ide/build" "$ide/project" \
             "$ide/fppkg/config" "$ide/fppkg/fpc/fpmkinst/$fpc_target"
    chmod 700 "$ide/runtime"

    cat > "$ide/pcp/environmentoptions.xml" <<XML
<?xml version="1.0" encoding="UTF-8"?>
<CONFIG>
  <EnvironmentOptions>
    <Version Value="110" Lazarus="$version"/>
    <LazarusDirectory Value="$lazarus_dir/"/>
    <CompilerFilename Value="$(command -v fpc)"/>
    <FPCSourceDirectory Value="$fpc_sources/"/>
    <MakeFilename Value="$(command -v make || echo /usr/bin/make)"/>
    <FppkgConfigFile Value="$ide/fppkg/fppkg.cfg"/>
    <TestBuildDirectory Value="$ide/build/"/>
    <DebuggerOptions>
      <ShowStopMessage Value="False"/>
    </DebuggerOptions>
    <Debugger>
      <Configs>
        <Config ConfigName="Run" ConfigClass="TProcessDebugger" Active="True"/>
      </Configs>
    </Debugger>
  </EnvironmentOptions>
</CONFIG>
XML
    # No identifier list pops up while the lesson types a line of code.
    cat > "$ide/pcp/codetoolsoptions.xml" <<XML
<?xml version="1.0" encoding="UTF-8"?>
<CONFIG>
  <CodeToolsOptions>
    <IdentifierCompletion>
      <AutoStartAfterPoint Value="False"/>
    </IdentifierCompletion>
  </CodeToolsOptions>
</CONFIG>
XML
    cat > "$ide/fppkg/fppkg.cfg" <<CFG
[Global]
ConfigVersion=5
CompilerConfig=default
FPMakeCompilerConfig=default
CompilerConfigDir=$ide/fppkg/config/
LocalRepository=$ide/fppkg/
BuildDir=$ide/fppkg/build/
ArchivesDir=$ide/fppkg/archives/
Downloader=FPC
RemoteMirrors=
RemoteRepository=

[Repository]
Name=fpc
Description=Packages installed with Free Pascal
Path=$ide/fppkg/fpc/
Prefix=$ide/fppkg/fpc/
CFG
    cat > "$ide/fppkg/config/default" <<CFG
[Defaults]
ConfigVersion=5
Compiler=$(command -v fpc)
OS=$(fpc -iTO)
CPU=$(fpc -iTP)
Version=$fpc_version
CFG
    # The installed packages as the package manager sees them; Debian ships
    # no record for the RTL itself, which the IDE asks for.
    ln -s "$fpc_lib/units" "$ide/fppkg/fpc/units"
    ln -s "$fpc_lib/fpmkinst/$fpc_target/"*.fpm "$ide/fppkg/fpc/fpmkinst/$fpc_target/"
    printf 'Name=rtl\nVersion=%s\nCPU=%s\nOS=%s\n' "$fpc_version" "$(fpc -iTP)" "$(fpc -iTO)" \
        > "$ide/fppkg/fpc/fpmkinst/$fpc_target/rtl.fpm"

    # Root may write into the system's Lazarus folder, and the IDE would
    # rebuild the LCL there: the IDE runs as nobody instead, and builds into
    # its own configuration folder.
    as_user=()
    if [ "$(id -u)" = 0 ]; then
        chown -R nobody:nogroup "$ide"
        as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
    fi
    export HOME="$ide/home" XDG_RUNTIME_DIR="$ide/runtime"
    export XDG_CONFIG_HOME="$ide/home/.config" XDG_CACHE_HOME="$ide/home/.cache" XDG_DATA_HOME="$ide/home/.local/share"

    # The LCL built once before recording, so that F9 in the lesson takes
    # seconds, not a minute.
    cat > "$ide/project/warmup.lpi" <<XML
<?xml version="1.0" encoding="UTF-8"?>
<CONFIG>
  <ProjectOptions>
    <Version Value="12"/>
    <General><MainUnit Value="0"/><Title Value="warmup"/></General>
    <RequiredPackages Count="1"><Item1><PackageName Value="LCL"/></Item1></RequiredPackages>
    <Units Count="1"><Unit0><Filename Value="warmup.lpr"/><IsPartOfProject Value="True"/></Unit0></Units>
  </ProjectOptions>
  <CompilerOptions>
    <Version Value="11"/>
    <Target><Filename Value="warmup"/></Target>
    <SearchPaths><UnitOutputDirectory Value="lib"/></SearchPaths>
  </CompilerOptions>
</CONFIG>
XML
    printf 'program warmup;\nuses Interfaces, Forms;\nbegin\n  Application.Initialize;\nend.\n' > "$ide/project/warmup.lpr"
    [ "$(id -u)" = 0 ] && chown -R nobody:nogroup "$ide/project"
    echo "record-lesson: building the LCL for the lesson (about a minute)"
    nice -n 10 "${as_user[@]}" lazbuild --pcp="$ide/pcp" "$ide/project/warmup.lpi" > "$work/warmup.log" 2>&1 ||
        die "lazbuild could not build a small LCL program; see $work/warmup.log"
}

# The IDE's windows, placed so that each step shows: the main window with
# the palette across the top, the Object Inspector on the left, the form in
# the middle, the source editor on the right.
main_window="" inspector="" designer="" editor=""
place_windows() {
    xdotool windowmove "$main_window" 0 0
    xdotool windowmove "$inspector" 0 122 windowsize "$inspector" 300 598
    xdotool windowmove "$editor" 720 122 windowsize "$editor" 559 575
    sleep 0.5
}
place_designer() {
    xdotool windowmove "$designer" 330 140 windowsize "$designer" 380 220
    sleep 0.5
}
# Points of the IDE, in client coordinates of its windows.
menu_project() { click_in "$main_window" 284 12; }
menu_new_project() { click_in "$main_window" 329 38; }
palette() {    # the Standard page's buttons
    case $1 in
        TButton) click_in "$main_window" 360 70 ;;
        TLabel) click_in "$main_window" 388 70 ;;
        TEdit) click_in "$main_window" 416 70 ;;
    esac
}
# The Object Inspector's filter shows the rows whose name holds the text
# (and a few reference properties, always: for "Caption" a button shows
# Action, Caption, PopupMenu); row n (from 1) of what it shows, its value
# column.
inspector_filter() {
    click_in "$inspector" 174 180
    xdotool key ctrl+a BackSpace
    type_text "$1"
    pause 0.5
}
inspector_tab() { case $1 in Properties) click_in "$inspector" 41 209 ;; Events) click_in "$inspector" 110 209 ;; esac; }
inspector_value() { click_in "$inspector" 189 $((213 + 25 * $1)); }
inspector_set() {    # a new text for the value of row n
    inspector_value "$1"
    xdotool key ctrl+a
    type_text "$2"
    xdotool key Return
    pause 0.5
}

# Where the form's components go, in the form's client coordinates.
readonly LABEL_AT="30 24" EDIT_FROM="30 64" EDIT_TO="200 88" BUTTON_FROM="220 60" BUTTON_TO="340 92"
on_label() { click_in "$1" 40 31; }
on_edit() { click_in "$1" 110 76; }
on_button() { click_in "$1" 280 76; }

scene_screen() { scene_rect 0 0 $SCREEN_W $SCREEN_H 0; }
scene_palette() { scene_rect 0 0 720 360 0; }
scene_inspector() { scene_rect 0 112 720 360 0; }
# The handler's lines sit in the upper half, clear of the subtitles.
scene_editor() { scene_rect 720 436 560 280 0; }

# --- the lesson -----------------------------------------------------------------

lesson() {
    ( cd "$ide/project" && exec "${as_user[@]}" "$lazarus_dir/lazarus" --pcp="$ide/pcp" \
        --no-splash-screen --force-new-instance > "$work/lazarus.log" 2>&1 ) &

    main_window=$(wait_window '^Lazarus IDE' 90)
    editor=$(wait_window '^Source Editor$' 30)
    designer=$(wait_window '^Form1$' 30)
    # The Object Inspector opens with F11 when the IDE starts without it.
    sleep 2
    if ! xdotool search --onlyvisible --name '^Object Inspector$' > /dev/null 2>&1; then
        xdotool windowactivate --sync "$main_window"
        xdotool key F11
    fi
    inspector=$(wait_window '^Object Inspector$' 30)
    place_windows
    xdotool windowactivate --sync "$main_window"
    pause 1

    scene_screen
    say "Delphi бұл компьютерде жоқ, сондықтан тегін Lazarus ортасын қолданамыз."
    say "Оның форма конструкторы, палитрасы және Object Inspector терезесі Delphi-дегідей."
    pause 1
    scene_palette
    say "Жоғарыда – басты мәзір, саймандар панелі және компоненттер палитрасы."
    pause 1
    scene_inspector
    say "Сол жақта – Object Inspector: ерекшеленген объектінің қасиеттері мен оқиғалары."
    pause 1
    scene_rect 560 112 720 360 0
    say "Оң жақта – код редакторы: Unit1 модулінің Object Pascal тіліндегі мәтіні."
    pause 1

    # A new project.
    scene_rect 0 0 800 400 0
    say "Жаңа жоба бастаймыз: Project мәзірінен New Project командасын таңдаймыз."
    menu_project
    pause 1
    menu_new_project
    local dialog
    dialog=$(wait_window '^Create a new project$' 20)
    pause 0.3
    scene_window "$dialog" 16
    say "Application – Delphi-дегідей терезелі қосымша. Оны таңдап, OK басамыз."
    pause 1.5
    settle_cue
    geometry "$dialog"
    click_at $((CX + CW - 45)) $((CY + CH - 24))
    wait_closed "$dialog"
    # An unchanged project closes without a question; should it ask, the
    # old project is not kept.
    local asked
    for _ in $(seq 10); do
        asked=$(xdotool search --onlyvisible --name '^Project changed$' 2> /dev/null | tail -1 || true)
        [ -n "$asked" ] && break
        sleep 0.2
    done
    if [ -n "$asked" ]; then
        geometry "$asked"
        click_at $((CX + CW / 2)) $((CY + CH - 25))
        wait_closed "$asked"
    fi
    designer=$(wait_new_window '^Form1$' 30 "$designer")
    editor=$(wait_window '^Source Editor$' 30)
    place_windows
    place_designer

    # Components from the palette.
    scene_palette
    say "Жаңа жобада бос Form1 формасы тұр. Палитраның Standard беті ашық."
    pause 1
    say "TLabel (белгі) белгішесін шертеміз, содан соң форманың керекті жерін шертеміз."
    palette TLabel
    pause 0.6
    click_in "$designer" $LABEL_AT
    pause 1
    say "Формада Label1 белгісі пайда болды, Object Inspector оны көрсетіп тұр."
    pause 1
    say "TEdit (енгізу жолы): палитрада шертіп, формада тышқанмен сызып қоямыз."
    palette TEdit
    pause 0.6
    drag_in "$designer" $EDIT_FROM $EDIT_TO
    pause 1
    say "TButton (батырма) да осылай қойылады. Формада Button1 батырмасы тұр."
    palette TButton
    pause 0.6
    drag_in "$designer" $BUTTON_FROM $BUTTON_TO
    pause 1.5

    # Properties in the Object Inspector.
    scene_inspector
    say "Қасиеттер. Батырма ерекшеленген. Сүзгі жолына Caption деп жазамыз."
    inspector_filter Caption
    pause 1
    say "Caption – батырманың жазуы. Жаңа мәнін жазып, Enter пернесін басамыз."
    inspector_set 2 "Сәлемдесу"
    pause 1
    say "Белгіні шертіп ерекшелейміз: енді Label1 қасиеттері көрінеді."
    on_label "$designer"
    pause 1
    say "Белгінің Caption қасиетіне «Атыңызды жазыңыз:» деген мәтін береміз."
    inspector_set 1 "Атыңызды жазыңыз:"
    pause 1
    say "Енгізу жолын ерекшелеп, оның Text қасиетін тазалаймыз: жол бос тұрсын."
    on_edit "$designer"
    pause 0.5
    inspector_filter Text
    pause 0.5
    inspector_value 3
    xdotool key ctrl+a BackSpace Return
    pause 1.5

    # An event handler.
    say "Оқиғалар. Батырманы ерекшелеп, Object Inspector-дың Events бетін ашамыз."
    on_button "$designer"
    pause 0.5
    inspector_tab Events
    pause 0.5
    inspector_filter OnClick
    pause 1
    say "OnClick – батырма басылғанда болатын оқиға. Оның өрісін екі рет шертеміз."
    double_click_in "$inspector" 189 263
    pause 1
    scene_editor
    say "Код редакторында Button1Click өңдеуішінің дайындамасы пайда болды."
    pause 1
    say "Меңзер begin мен end арасында тұр. Бір ғана жол жазамыз."
    pause 0.5
    type_text "Label1.Caption := 'Сәлем, ' + Edit1.Text + '!';"
    say "Белгінің Caption қасиетіне жаңа мән береміз; := – меншіктеу операторы."
    pause 1
    say "Жолдар + амалымен біріктіріледі: сәлем, енгізу жолының мәтіні және леп белгісі."
    pause 1

    # Run with F9.
    say "F9 пернесін басамыз: Lazarus жобаны компиляциялап, іске қосады."
    local program
    xdotool key F9
    program=$(wait_new_window '^Form1$' 180 "$designer")
    pause 0.5
    scene_window "$program" 30
    say "Бағдарламаның терезесі ашылды. Енгізу жолына атымызды жазамыз."
    on_edit "$program"
    type_text "Айгүл"
    pause 0.5
    say "«Сәлемдесу» батырмасын басамыз – белгінің жазуы өзгереді."
    on_button "$program"
    pause 1.5
    say "Button1Click өңдеуіші орындалды: белгіде «Сәлем, Айгүл!» жазуы тұр."
    pause 1
    say "Басқа атпен де тексереміз."
    on_edit "$program"
    xdotool key ctrl+a
    type_text "Нұрлан"
    on_button "$program"
    pause 2
    say "Бағдарлама жұмысын аяқтау үшін оның терезесін жабамыз."
    pause 0.5
    close_window "$program"
    wait_closed "$program"
    # The IDE is told not to report the program's end; should it, the report goes.
    local report
    for _ in $(seq 10); do
        report=$(xdotool search --onlyvisible --name '^Execution stopped$' 2> /dev/null | tail -1 || true)
        [ -n "$report" ] && { xdotool windowactivate --sync "$report" key Return; break; }
        sleep 0.2
    done

    scene_screen
    say "Біз жаңа жоба аштық, компоненттер қойдық, қасиеттер мен оқиғаны баптадық."
    pause 1
    say "Delphi-де де дәл осылай: форма, палитра, Object Inspector, код және F9."
    quiet
    pause 1
}

# --- recording ---------------------------------------------------------------------

record_lesson() {
    mkdir -p "$1"
    out=$(cd "$1" && pwd)

    local missing=() tool
    for tool in lazarus-ide lazbuild fpc Xvfb openbox xdotool xmodmap xwininfo xprop xsetroot ffmpeg ffprobe; do
        command -v "$tool" > /dev/null || missing+=("$tool")
    done
    [ ${#missing[@]} -eq 0 ] ||
        die "missing ${missing[*]}; install: apt-get install lazarus xvfb openbox xdotool x11-utils x11-xserver-utils ffmpeg"

    work="$out/.lesson-work"
    rm -rf "$work"
    mkdir -p "$work"
    timeline="$work/timeline.tsv"
    : > "$timeline"
    trap cleanup EXIT
    trap 'exit 130' INT TERM

    # A private environment: every process started from here carries a
    # token by which it is found and ended at the end.
    token="lesson-$$-$RANDOM"
    export ONDASKOR_LESSON_RECORDING="$token"
    export LANG=C.UTF-8 LC_ALL=C.UTF-8 NO_AT_BRIDGE=1
    unset WAYLAND_DISPLAY SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS GTK2_RC_FILES

    # Every subtitle fits its two lines before anything is recorded.
    sed -n 's/^ *say "\(.*\)"$/\1/p' "$0" | while IFS= read -r text; do wrap_cue "$text" > /dev/null; done

    prepare_lazarus
    start_screen

    # Lossless capture with the wall-clock time of every frame, which the
    # timeline's marks are measured in.
    nice -n 5 ffmpeg -nostdin -hide_banner -loglevel error -y \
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
                gsub(/\\n/, "\n", ct[i])
                end = (i + 1 < nc ? cf[i + 1] : ef) - 2
                printf "\n%d\n%s --> %s\n%s\n", ++id, stamp(cf[i] - first), stamp(end - first), ct[i] > vtt
            }
            printf "duration %.1f s, %d scenes, %d subtitles\n", (ef - first) / fps, ns, id
        }' "$work/frames.txt" "$work/timeline.tsv"

    nice -n 19 ffmpeg -nostdin -hide_banner -loglevel error -y -i "$work/raw.mkv" \
        -filter_complex_script "$work/graph.txt" -map '[out]' -an -r "$FPS" \
        -c:v libvpx-vp9 -b:v 0 -crf 40 -deadline good -cpu-used 4 -row-mt 1 -tune-content screen \
        -g $((FPS * 10)) -threads 2 "$work/lesson.webm"

    mv "$work/lesson.webm" "$out/lesson.webm"
    mv "$work/lesson.kk.vtt" "$out/lesson.kk.vtt"
    size=$(stat -c %s "$out/lesson.webm")
    echo "record-lesson: $out/lesson.webm ($size bytes), $out/lesson.kk.vtt"
    [ "$size" -le 8000000 ] || die "the lesson is larger than 8 MB"
}

# --- main ------------------------------------------------------------------------

if [ "${1:-}" = --cut ]; then
    [ $# -ge 2 ] && [ $# -le 3 ] || die "usage: $0 --cut WORK_DIR [OUTPUT_DIR]"
    mkdir -p "${3:-.}"
    cut_lesson "$(cd "$2" && pwd)" "$(cd "${3:-.}" && pwd)"
else
    [ $# -le 1 ] || die "usage: $0 [OUTPUT_DIR]"
    record_lesson "${1:-.}"
fi
