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
# fonts-dejavu-core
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
readonly CODE_DELAY_MS=260             # the handler's line, slow enough to follow
readonly FONT=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
readonly FONT_BOLD=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
# The throw-away home of the IDE's user: the only folder the lesson shows
# (the Messages window names the program built there).
readonly LESSON_HOME=${LESSON_HOME:-/home/sabak}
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
    [ -f "$LESSON_HOME/.ondaskor-lesson" ] && rm -rf "$LESSON_HOME"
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
type_text() { xdotool type --delay "${2:-$TYPE_DELAY_MS}" -- "$1"; sleep 0.3; }
# A key press the viewer cannot see: a caption names it for a moment.
press() { printf 'key\t%s\t%s\n' "$(now)" "$2" >> "$timeline"; xdotool key $1; }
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
# The words after the text name what the subtitle speaks of (see `shown`):
# the subtitle check holds the subtitle to start only once they are on screen.
say() {
    local raw=$1 text names
    text=$(wrap_cue "$1")
    shift
    names="$*"
    settle_cue
    printf 'cue\t%s\t%s\t%s\n' "$(now)" "$text" "$names" >> "$timeline"
    cue_until=$(awk -v n="$(now)" -v len="${#raw}" -v rate="$CUE_RATE" \
        'BEGIN {d = len / rate + 0.4; if (d < 2.5) d = 2.5; printf "%.3f", n + d}')
}
quiet() { settle_cue; printf 'cue\t%s\t\t\n' "$(now)" >> "$timeline"; }

# What became visible (or went away) now, for the subtitle check: the cut
# writes these beside the subtitles as lesson.events.
shown() { local name; for name; do printf 'event\t%s\t+%s\n' "$(now)" "$name" >> "$timeline"; done; }
gone() { local name; for name; do printf 'event\t%s\t-%s\n' "$(now)" "$name" >> "$timeline"; done; }

# A frame with a label around a part of the screen (screen coordinates), drawn
# by the cut over the scene until unmark or the next scene.
mark() { printf 'mark\t%s\t%d %d %d %d\t%s\n' "$(now)" "$1" "$2" "$3" "$4" "$5" >> "$timeline"; }
# The same around a part of a window, in its client coordinates.
mark_in() { geometry "$1"; mark $((CX + $2)) $((CY + $3)) "$4" "$5" "$6"; }
mark_window() { geometry "$1"; mark $FX $FY $FW $FH "$2"; }
unmark() { printf 'unmark\t%s\n' "$(now)" >> "$timeline"; }
# A card of large text (a title and lines) over the whole frame from now on.
card() {
    local name=$1 title=$2
    shift 2
    printf '%s' "$title" > "$work/$name.title"
    printf '%s' "$(printf '%s\n' "$@")" > "$work/$name.body"
    printf 'card\t%s\t%s\n' "$(now)" "$name" >> "$timeline"
}

# The part of the screen shown from now on: a rectangle, widened to the
# lesson's 2:1 frame, with a margin, and kept on the screen. The subtitle
# on screen is read to its end before the view moves away from it.
scene_rect() { settle_cue; view_rect "$@"; }
# The same without waiting for the subtitle: several views for one subtitle.
view_rect() {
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
# From now until the next scene nothing is shown: windows being placed,
# a wait with nothing to see. The lesson goes on without these frames.
scene_skip() { printf 'scene\t%s\tskip\n' "$(now)" >> "$timeline"; }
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
double_click_in() {
    geometry "$1"; glide $((CX + $2)) $((CY + $3)); sleep 0.25
    printf 'key\t%s\t%s\n' "$(now)" "Екі рет шерту" >> "$timeline"
    xdotool click --repeat 2 --delay 90 1; sleep 0.4
}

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
    # The lesson's own home; one left by an interrupted recording is replaced.
    if [ -e "$LESSON_HOME" ]; then
        [ -f "$LESSON_HOME/.ondaskor-lesson" ] || die "$LESSON_HOME exists and is not the lesson's; remove it or set another"
        rm -rf "$LESSON_HOME"
    fi
    mkdir -p "$LESSON_HOME"
    : > "$LESSON_HOME/.ondaskor-lesson"
    mkdir -p "$ide/pcp" "$ide/runtime" "$ide/project" \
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
    <TestBuildDirectory Value="$LESSON_HOME/"/>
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
        chown -R nobody:nogroup "$ide" "$LESSON_HOME"
        as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
    fi
    export HOME="$LESSON_HOME" XDG_RUNTIME_DIR="$ide/runtime"
    export XDG_CONFIG_HOME="$LESSON_HOME/.config" XDG_CACHE_HOME="$LESSON_HOME/.cache" XDG_DATA_HOME="$LESSON_HOME/.local/share"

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
    press "ctrl+a BackSpace" "Ctrl+A"
    type_text "$1"
    pause 0.5
}
inspector_tab() { case $1 in Properties) click_in "$inspector" 41 209 ;; Events) click_in "$inspector" 110 209 ;; esac; }
inspector_value() { click_in "$inspector" 189 $((213 + 25 * $1)); }
inspector_set() {    # a new text for the value of row n
    inspector_value "$1"
    press ctrl+a "Ctrl+A"
    type_text "$2"
    pause 0.4
    press Return "Enter"
    pause 0.5
}

# Where the form's components go, in the form's client coordinates.
readonly LABEL_AT="30 24" EDIT_FROM="30 64" EDIT_TO="200 88" BUTTON_FROM="220 60" BUTTON_TO="340 92"
on_label() { click_in "$1" 40 31; }
on_edit() { click_in "$1" 110 76; }
on_button() { click_in "$1" 280 76; }
# The same places, for the marks: x y w h in the form's client coordinates.
readonly LABEL_BOX="22 16 90 30" EDIT_BOX="24 58 182 36" BUTTON_BOX="214 54 132 44"

# Parts of the main window on the screen (x y w h), for the marks.
readonly MENU_BOX="0 22 420 24" TOOLBAR_BOX="0 48 240 60" PALETTE_BOX="248 48 1030 60"
readonly TITLE_BOX="470 0 340 22" RUN_BOX="96 78 28 28"
# A palette button, for its mark.
palette_box() {
    geometry "$main_window"
    case $1 in
        TButton) mark $((CX + 346)) $((CY + 56)) 28 28 "$1" ;;
        TLabel) mark $((CX + 374)) $((CY + 56)) 28 28 "$1" ;;
        TEdit) mark $((CX + 402)) $((CY + 56)) 28 28 "$1" ;;
    esac
}

scene_screen() { scene_rect 0 0 $SCREEN_W $SCREEN_H 0; }
scene_palette() { scene_rect 0 0 720 360 0; }
# Low enough that the rows the lesson edits stay clear of the subtitles.
scene_inspector() { scene_rect 0 180 720 360 0; }
# The handler's lines sit in the upper half, clear of the subtitles.
scene_editor() { scene_rect 720 436 560 280 0; }

# --- the lesson -----------------------------------------------------------------

lesson() {
    ( cd "$LESSON_HOME" && exec "${as_user[@]}" "$lazarus_dir/lazarus" --pcp="$ide/pcp" \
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
    place_designer
    xdotool windowactivate --sync "$main_window"
    pause 1
    shown ide palette main-menu toolbar form inspector editor

    # The IDE, part by part: each named part framed as its subtitle names it.
    view_rect 280 0 720 360 0
    mark $TITLE_BOX "Lazarus IDE"
    say "Delphi бұл компьютерде жоқ, сондықтан тегін Lazarus ортасын қолданамыз." ide
    settle_cue
    view_rect 0 0 720 360 0
    mark_window "$designer" "Форма"
    say "Оның форма конструкторы, палитрасы және Object Inspector терезесі Delphi-дегідей." form palette inspector
    pause 2.3
    mark $PALETTE_BOX "Палитра"
    pause 2.3
    mark_window "$inspector" "Object Inspector"
    settle_cue
    mark $MENU_BOX "Басты мәзір"
    say "Жоғарыда – басты мәзір, саймандар панелі және компоненттер палитрасы." main-menu toolbar palette
    pause 2
    mark $TOOLBAR_BOX "Саймандар панелі"
    pause 2
    mark $PALETTE_BOX "Компоненттер палитрасы"
    pause 1
    scene_inspector
    mark_window "$inspector" "Object Inspector"
    say "Сол жақта – Object Inspector: ерекшеленген объектінің қасиеттері мен оқиғалары." inspector
    pause 1
    scene_rect 560 112 720 360 0
    mark_window "$editor" "Код редакторы"
    say "Оң жақта – код редакторы: Unit1 модулінің Object Pascal тіліндегі мәтіні." editor
    pause 1

    # A new project.
    scene_rect 0 0 800 400 0
    mark $MENU_BOX "Project"
    say "Жаңа жоба бастаймыз: Project мәзірінен New Project командасын таңдаймыз." main-menu
    pause 1
    unmark
    menu_project
    shown project-menu
    say "Delphi 7-де: File → New → Application; Lazarus-та: Project → New Project." project-menu
    pause 1
    settle_cue
    menu_new_project
    gone project-menu
    local dialog
    dialog=$(wait_window '^Create a new project$' 20)
    pause 0.3
    scene_window "$dialog" 16
    shown dialog
    mark_in "$dialog" 52 25 100 27 "Application"
    say "Тізімде Application – Delphi-дегідей терезелі қосымша – таңдаулы тұр." dialog
    pause 1
    settle_cue
    geometry "$dialog"
    mark $((CX + CW - 90)) $((CY + CH - 42)) 88 38 "OK"
    say "Оны өзгертпей, OK батырмасын басамыз." dialog
    pause 1
    settle_cue
    geometry "$dialog"
    click_at $((CX + CW - 45)) $((CY + CH - 24))
    wait_closed "$dialog"
    gone dialog form
    # Nothing to see while the new project's windows open and are placed.
    quiet
    scene_skip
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
    xdotool mousemove 520 400
    pause 0.5

    # Components from the palette.
    scene_palette
    shown new-form
    mark_window "$designer" "Form1"
    say "Жаңа жобада бос Form1 формасы тұр. Палитраның Standard беті ашық." new-form palette
    pause 1
    settle_cue
    palette_box TLabel
    say "TLabel (белгі) белгішесін шертеміз, содан соң форманың керекті жерін шертеміз." palette new-form
    pause 0.5
    palette TLabel
    pause 0.6
    unmark
    click_in "$designer" $LABEL_AT
    pause 0.5
    shown label1
    mark_in "$designer" $LABEL_BOX "Label1"
    say "Формада Label1 белгісі пайда болды, Object Inspector оны көрсетіп тұр." label1
    pause 1
    settle_cue
    palette_box TEdit
    say "TEdit (енгізу жолы): палитрада шертіп, формада тышқанмен сызып қоямыз." palette
    pause 0.5
    palette TEdit
    pause 0.6
    unmark
    drag_in "$designer" $EDIT_FROM $EDIT_TO
    shown edit1
    pause 1
    settle_cue
    palette_box TButton
    say "TButton (батырма) да осылай қойылады." palette
    pause 0.5
    palette TButton
    pause 0.6
    unmark
    drag_in "$designer" $BUTTON_FROM $BUTTON_TO
    pause 0.3
    shown button1
    mark_in "$designer" $BUTTON_BOX "Button1"
    say "Формада Button1 батырмасы тұр." button1
    pause 1

    # Properties in the Object Inspector.
    scene_inspector
    mark_in "$inspector" 4 168 292 26 "Сүзгі жолы"
    say "Қасиеттер. Батырма ерекшеленген. Сүзгі жолына Caption деп жазамыз." button1 inspector
    pause 0.5
    inspector_filter Caption
    shown filter caption-row
    pause 1
    say "Бұл сүзгі жолы – Lazarus-тың мүмкіндігі; Delphi 7-де қасиетті тізімнен табамыз." filter
    pause 1
    settle_cue
    mark_in "$inspector" 4 251 292 24 "Caption"
    say "Caption – батырманың жазуы. Жаңа мәнін жазып, Enter пернесін басамыз." caption-row
    inspector_set 2 "Сәлемдесу"
    pause 1
    settle_cue
    unmark
    on_label "$designer"
    shown label1-selected
    say "Белгіні шертіп ерекшеледік: енді Label1 қасиеттері көрінеді." label1-selected
    pause 1
    mark_in "$inspector" 4 226 292 24 "Caption"
    say "Белгінің Caption қасиетіне «Атыңызды жазыңыз:» деген мәтін береміз." label1-selected
    inspector_set 1 "Атыңызды жазыңыз:"
    pause 1
    settle_cue
    unmark
    say "Енгізу жолын ерекшелеп, оның Text қасиетін тазалаймыз: жол бос тұрсын." edit1
    on_edit "$designer"
    pause 0.5
    inspector_filter Text
    pause 0.3
    mark_in "$inspector" 4 276 292 24 "Text"
    pause 0.5
    inspector_value 3
    press ctrl+a "Ctrl+A"
    xdotool key BackSpace
    pause 0.8
    press Return "Enter"
    pause 1.5
    settle_cue
    unmark

    # An event handler.
    say "Оқиғалар. Батырманы ерекшелеп, Object Inspector-дың Events бетін ашамыз." button1 inspector
    on_button "$designer"
    pause 0.5
    inspector_tab Events
    shown events-page
    pause 0.5
    inspector_filter OnClick
    shown onclick-row
    pause 1
    settle_cue
    mark_in "$inspector" 4 250 292 26 "OnClick"
    say "OnClick – батырма басылғанда болатын оқиға. Оның өрісін екі рет шертеміз." onclick-row
    pause 0.5
    unmark
    double_click_in "$inspector" 189 263
    pause 1.5
    scene_editor
    shown stub
    say "Код редакторында Button1Click өңдеуішінің дайындамасы пайда болды." stub
    pause 1
    say "Меңзер begin мен end арасында тұр. Бір ғана жол жазамыз." stub
    pause 0.5
    type_text "Label1.Caption := 'Сәлем, ' + Edit1.Text + '!';" "$CODE_DELAY_MS"
    shown handler-line
    say "Белгінің Caption қасиетіне жаңа мән береміз; := – меншіктеу операторы." handler-line
    pause 1
    say "Жолдар + амалымен біріктіріледі: сәлем, енгізу жолының мәтіні және леп белгісі." handler-line
    pause 1

    # Run with F9; the Messages window is placed where it covers no code.
    scene_rect 0 0 720 360 0
    mark $RUN_BOX "Run"
    say "F9 пернесін басамыз: Lazarus жобаны компиляциялап, іске қосады." toolbar
    pause 1
    press F9 F9
    pause 1.5
    settle_cue
    quiet
    scene_skip
    local program messages
    messages=$(wait_window '^Messages' 60)
    xdotool windowmove "$messages" 0 420 windowsize "$messages" 716 200
    program=$(wait_new_window '^Form1$' 180 "$designer")
    pause 0.5
    xdotool windowmove "$messages" 0 420 windowsize "$messages" 716 200
    pause 0.5
    geometry "$messages"
    view_rect $FX $FY 720 280 0
    shown messages
    mark_in "$messages" 0 0 $((CW - 20)) 22 "Success"
    say "Messages терезесі: компиляция сәтті аяқталды (Success)." messages
    pause 1
    scene_window "$program" 30
    shown program
    say "Бағдарламаның терезесі ашылды. Енгізу жолына атымызды жазамыз." program
    on_edit "$program"
    type_text "Айгүл"
    pause 0.5
    say "«Сәлемдесу» батырмасын басамыз – белгінің жазуы өзгереді." program
    on_button "$program"
    pause 0.5
    mark_in "$program" 22 16 130 30 "Label1"
    shown greeting
    pause 1
    say "Button1Click өңдеуіші орындалды: белгіде «Сәлем, Айгүл!» жазуы тұр." greeting
    pause 1
    settle_cue
    unmark
    say "Басқа атпен де тексереміз." program
    on_edit "$program"
    press ctrl+a "Ctrl+A"
    type_text "Нұрлан"
    on_button "$program"
    pause 2
    say "Бағдарлама жұмысын аяқтау үшін оның терезесін жабамыз." program
    pause 0.5
    close_window "$program"
    wait_closed "$program"
    gone program greeting
    # The IDE is told not to report the program's end; should it, the report goes.
    local report
    for _ in $(seq 10); do
        report=$(xdotool search --onlyvisible --name '^Execution stopped$' 2> /dev/null | tail -1 || true)
        [ -n "$report" ] && { xdotool windowactivate --sync "$report" key Return; break; }
        sleep 0.2
    done

    # What the lesson did, on a card large enough to read in the small window.
    scene_rect 0 0 720 360 0
    card recap "Сабақта не істедік" \
        "1. Жаңа жоба: Project → New Project" \
        "2. Палитрадан формаға компоненттер" \
        "3. Object Inspector: қасиеттер, оқиғалар" \
        "4. Код редакторы: OnClick өңдеуіші" \
        "5. F9: компиляциялау және іске қосу"
    shown recap
    say "Біз жаңа жоба аштық, компоненттер қойдық, қасиеттер мен оқиғаны баптадық." recap
    pause 1
    say "Delphi-де де дәл осылай: форма, палитра, Object Inspector, код және F9." recap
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
        die "missing ${missing[*]}; install: apt-get install lazarus xvfb openbox xdotool x11-utils x11-xserver-utils ffmpeg fonts-dejavu-core"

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
    sed -n 's/^ *say "\([^"]*\)".*$/\1/p' "$0" | while IFS= read -r text; do wrap_cue "$text" > /dev/null; done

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
    [ -f "$FONT" ] && [ -f "$FONT_BOLD" ] || die "no DejaVu fonts for the marks and the card: apt-get install fonts-dejavu-core"
    # Times of the raw frames (wall-clock seconds): every mark of the timeline is
    # placed on the frame it falls on, so that the frames kept and the subtitle
    # times agree to the frame.
    ffprobe -v error -select_streams v:0 -show_entries frame=pts_time -of csv=p=0 "$work/raw.mkv" |
        sed -n 's/^\([0-9][0-9.]*\).*/\1/p' > "$work/frames.txt"
    [ -s "$work/frames.txt" ] || die "the recording is empty"

    # Scenes: cropped and scaled parts of the raw capture, skipped stretches
    # left out; over them the marks, the key captions and the closing card,
    # all placed by the lesson's frame numbers. Texts for drawtext go in files
    # (no escaping of Kazakh text inside the filter graph).
    rm -f "$work"/text-*.txt
    awk -F'\t' -v fps="$FPS" -v ow="$OUT_W" -v oh="$OUT_H" -v dir="$work" \
        -v font="$FONT" -v bold="$FONT_BOLD" \
        -v vtt="$work/lesson.kk.vtt" -v graph="$work/graph.txt" -v events="$work/lesson.events" '
        BEGIN { n = 0; ns = 0; nc = 0; ne = 0; nm = 0; nk = 0; ncard = 0; texts = 0 }
        FNR == NR { frame[n++] = $1 + 0; next }
        # index of the first frame at or after time t
        function at(t,   lo, hi, mid) {
            lo = 0; hi = n
            while (lo < hi) { mid = int((lo + hi) / 2); if (frame[mid] < t) lo = mid + 1; else hi = mid }
            return lo
        }
        # the scene a raw frame falls in, and its frame number in the lesson
        function scene_of(f,   i) { for (i = ns - 1; i > 0; i--) if (sf[i] <= f) return i; return 0 }
        function out(f,   i) {
            if (f < sf[0]) return 0
            if (f >= sf[ns]) return total
            i = scene_of(f)
            return skip[i] ? base[i] : base[i] + f - sf[i]
        }
        function ms(f) { return int(f * 1000 / fps + 0.5) }
        function stamp(f,   s, m) {
            m = ms(f); s = int(m / 1000)
            return sprintf("%02d:%02d:%02d.%03d", int(s / 3600), int(s / 60) % 60, s % 60, m % 1000)
        }
        function text_file(text,   name) {
            name = sprintf("text-%d.txt", ++texts)
            printf "%s", text > (dir "/" name); close(dir "/" name)
            return name
        }
        function draw(filter) { overlays = overlays "," filter }
        function between(a, b) { return sprintf(":enable='"'"'between(n,%d,%d)'"'"'", a, b - 1) }
        function clamp(v, lo, hi) { return v < lo ? lo : (v > hi ? hi : v) }
        $1 == "scene" {
            sf[ns] = at($2 + 0); skip[ns] = ($3 == "skip")
            if (!skip[ns]) { split($3, r, " "); sx[ns] = r[1]; sy[ns] = r[2]; sw[ns] = r[3]; sh[ns] = r[4] }
            ns++
        }
        $1 == "cue"    { cf[nc] = at($2 + 0); ct[nc] = $3; cn[nc] = $4; nc++ }
        $1 == "event"  { evf[ne] = at($2 + 0); evn[ne] = $3; ne++ }
        $1 == "mark"   { mf[nm] = at($2 + 0); mr[nm] = $3; ml[nm] = $4; nm++ }
        $1 == "unmark" { mf[nm] = at($2 + 0); mr[nm] = ""; nm++ }
        $1 == "key"    { kf[nk] = at($2 + 0); kt[nk] = $3; nk++ }
        $1 == "card"   { cardf[ncard] = at($2 + 0); cardn[ncard] = $3; ncard++ }
        $1 == "end"    { ef = at($2 + 0) }
        END {
            sf[ns] = ef
            total = 0; kept = 0
            for (i = 0; i < ns; i++) { base[i] = total; if (!skip[i]) { total += sf[i + 1] - sf[i]; kept++ } }

            printf "[0:v]split=%d", kept > graph
            for (i = 0; i < ns; i++) if (!skip[i]) printf "[s%d]", i > graph
            printf ";\n" > graph
            for (i = 0; i < ns; i++) {
                if (skip[i]) continue
                printf "[s%d]trim=start_frame=%d:end_frame=%d,setpts=PTS-STARTPTS,crop=%d:%d:%d:%d,scale=%d:%d:flags=lanczos,setsar=1[v%d];\n", \
                    i, sf[i], sf[i + 1], sw[i], sh[i], sx[i], sy[i], ow, oh, i > graph
            }
            for (i = 0; i < ns; i++) if (!skip[i]) printf "[v%d]", i > graph

            overlays = ""
            # A mark lasts until the next mark, unmark or scene.
            for (j = 0; j < nm; j++) {
                if (mr[j] == "") continue
                i = scene_of(mf[j])
                if (skip[i]) continue
                a = out(mf[j]); b = base[i] + sf[i + 1] - sf[i]
                if (j + 1 < nm && out(mf[j + 1]) < b) b = out(mf[j + 1])
                if (b <= a) continue
                split(mr[j], r, " ")
                x = int((r[1] - sx[i]) * ow / sw[i]); y = int((r[2] - sy[i]) * oh / sh[i])
                x2 = int((r[1] + r[3] - sx[i]) * ow / sw[i]); y2 = int((r[2] + r[4] - sy[i]) * oh / sh[i])
                x = clamp(x, 2, ow - 2); x2 = clamp(x2, 2, ow - 2); y = clamp(y, 2, oh - 2); y2 = clamp(y2, 2, oh - 2)
                draw(sprintf("drawbox=x=%d:y=%d:w=%d:h=%d:color=0xffb000:t=4%s", x, y, x2 - x, y2 - y, between(a, b)))
                if (ml[j] == "") continue
                ly = (y >= 40 ? y - 34 : (y2 + 40 <= oh ? y2 + 6 : y + 8))
                draw(sprintf("drawtext=fontfile=%s:textfile=%s:expansion=none:fontsize=20:fontcolor=black:box=1:boxcolor=0xffb000:boxborderw=6:x='"'"'min(%d,w-tw-8)'"'"':y=%d%s", \
                    bold, text_file(ml[j]), x + 6, ly, between(a, b)))
            }
            # The closing card covers the screen to the end.
            for (j = 0; j < ncard; j++) {
                a = out(cardf[j])
                draw(sprintf("drawbox=x=0:y=0:w=iw:h=ih:color=0x1f3b52:t=fill%s", between(a, total + 1)))
                draw(sprintf("drawtext=fontfile=%s:textfile=%s.title:expansion=none:fontsize=34:fontcolor=0xffc940:x=44:y=34%s", \
                    bold, cardn[j], between(a, total + 1)))
                draw(sprintf("drawtext=fontfile=%s:textfile=%s.body:expansion=none:fontsize=26:line_spacing=14:fontcolor=white:x=44:y=100%s", \
                    font, cardn[j], between(a, total + 1)))
            }
            # A key caption, top right, for a second and a half or until the next.
            for (j = 0; j < nk; j++) {
                a = out(kf[j]); b = a + int(fps * 1.5)
                if (j + 1 < nk && out(kf[j + 1]) < b) b = out(kf[j + 1])
                if (b <= a) continue
                draw(sprintf("drawtext=fontfile=%s:textfile=%s:expansion=none:fontsize=26:fontcolor=white:box=1:boxcolor=black@0.8:boxborderw=10:x=w-tw-22:y=20%s", \
                    bold, text_file(kt[j]), between(a, b)))
            }
            printf "concat=n=%d:v=1:a=0,setpts=N/(%d*TB)%s,format=yuv420p[out]\n", kept, fps, overlays > graph

            print "WEBVTT" > vtt
            print "Kind: subtitles" > vtt
            print "Language: kk" > vtt
            id = 0
            for (i = 0; i < nc; i++) {
                if (ct[i] == "") continue
                gsub(/\\n/, "\n", ct[i])
                end = (i + 1 < nc ? out(cf[i + 1]) : total) - 2
                printf "\n%d%s\n%s --> %s\n%s\n", ++id, (cn[i] == "" ? "" : " " cn[i]), stamp(out(cf[i])), stamp(end), ct[i] > vtt
            }

            print "# What the lesson shows, and when: seconds from its start, then" > events
            print "# +name when it comes on screen, -name when it goes. A subtitle" > events
            print "# names what it speaks of after its number in lesson.kk.vtt." > events
            for (j = 0; j < ne; j++) printf "%d.%03d\t%s\n", int(ms(out(evf[j])) / 1000), ms(out(evf[j])) % 1000, evn[j] > events
            printf "duration %.1f s, %d scenes, %d subtitles, %d events\n", total / fps, kept, id, ne
        }' "$work/frames.txt" "$work/timeline.tsv"

    # drawtext finds its text files in the work folder
    ( cd "$work" && nice -n 19 ffmpeg -nostdin -hide_banner -loglevel error -y -i raw.mkv \
        -filter_complex_script graph.txt -map '[out]' -an -r "$FPS" \
        -c:v libvpx-vp9 -b:v 0 -crf 40 -deadline good -cpu-used 4 -row-mt 1 -tune-content screen \
        -g $((FPS * 10)) -threads 2 lesson.webm )

    mv "$work/lesson.webm" "$out/lesson.webm"
    mv "$work/lesson.kk.vtt" "$out/lesson.kk.vtt"
    cp "$work/lesson.events" "$out/lesson.events"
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
