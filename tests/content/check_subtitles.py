#!/usr/bin/env python3
"""Keeps the video lesson watchable: its subtitles readable, its file small.

The lesson's subtitles (content/video/lesson.kk.vtt) must be valid WebVTT with
cues in order that do not overlap, each of at most two lines of at most 42
characters, shown long enough to be read: at most 15 characters a second
(the cue's characters without its line breaks, over its duration). The first
cue names Lazarus, the environment the lesson is recorded in; the last cue
ends between 3 and 5 minutes. The video (content/video/lesson.webm) is at
most 8 MB, a WebM file (EBML header with doctype "webm") with a VP9 track.

A cue may name what it speaks of after its number, in its identifier
("12 button1"): the recording script knows when each thing comes on screen
and goes, and writes it beside the subtitles (content/video/lesson.events,
lines "seconds<TAB>+name" or "-name"). Such a cue must start when all it names
is on screen, never before it appears or after it has gone.

Usage: check_subtitles.py [content folder] | --self-test
Prints "file: rule: what" per fault and exits with 1 when there is any.
"""

import os
import re
import sys
import tempfile

MAX_LINES = 2
MAX_LINE_LENGTH = 42
MAX_CHARS_PER_SECOND = 15.0
FIRST_CUE_NAMES = "Lazarus"
LESSON_MIN_SECONDS = 3 * 60
LESSON_MAX_SECONDS = 5 * 60
MAX_VIDEO_BYTES = 8 * 1000 * 1000

TIMESTAMP = r"(?:(\d{2,}):)?([0-5]\d):([0-5]\d)\.(\d{3})"
TIMING = re.compile(rf"^{TIMESTAMP}[ \t]+-->[ \t]+{TIMESTAMP}(?:[ \t]+\S.*)?$")


def seconds(hours, minutes, secs, millis):
    return int(hours or 0) * 3600 + int(minutes) * 60 + int(secs) + int(millis) / 1000


def parse_events(text):
    """(faults, {name: [(seconds, shown), ...]}) from the text of lesson.events."""
    faults, events = [], {}
    for number, line in enumerate(text.replace("\r\n", "\n").split("\n"), 1):
        if not line.strip() or line.startswith("#"):
            continue
        match = re.fullmatch(r"(\d+(?:\.\d+)?)\t([+-])(\S+)", line)
        if not match:
            faults.append(("events", f'line {number} is not "seconds<TAB>+name" or "-name": "{line[:40]}"'))
            continue
        events.setdefault(match[3], []).append((float(match[1]), match[2] == "+"))
    return faults, events


def check_named(start, names, events, where):
    """The faults of a cue at start that names names, against the events."""
    faults = []
    for name in names:
        changes = sorted(events.get(name, []))
        if not changes:
            faults.append(("unknown", f'{where} names "{name}", which the lesson never shows'))
            continue
        before = [shown for at, shown in changes if at <= start + 0.0005]
        if not before:
            faults.append(("early", f'{where} names "{name}", on screen only from {changes[0][0]:.3f} s'))
        elif not before[-1]:
            faults.append(("gone", f'{where} names "{name}", which is no longer on screen'))
    return faults


def check_vtt_text(text, events_text=None):
    """Returns a list of (rule, message) for the faults of a WebVTT text;
    events_text is the lesson's timeline of what is on screen (None: none)."""
    faults = []
    events = {}
    if events_text is not None:
        event_faults, events = parse_events(events_text)
        faults += event_faults
    text = text.lstrip("\ufeff").replace("\r\n", "\n").replace("\r", "\n")
    blocks = re.split(r"\n{2,}", text.strip("\n"))
    header = blocks[0].split("\n")[0]
    if not re.fullmatch(r"WEBVTT(?:[ \t].*)?", header):
        return [("header", f'the file starts with "{header[:20]}", not "WEBVTT"')]

    cues = []
    for block in blocks[1:]:
        lines = block.split("\n")
        if lines[0].startswith(("NOTE", "STYLE", "REGION")):
            continue
        names = []
        if "-->" not in lines[0]:
            names = [word for word in lines[0].split() if not word.isdigit()]    # the cue's identifier
            lines = lines[1:]
        if not lines or not TIMING.match(lines[0]):
            faults.append(("timing", f'no valid timing line in the cue "{block[:40]}"'))
            continue
        parts = TIMING.match(lines[0]).groups()
        start, end = seconds(*parts[:4]), seconds(*parts[4:])
        cue_text = [line.rstrip() for line in lines[1:]]
        where = f"cue at {lines[0].split()[0]}"
        if end <= start:
            faults.append(("timing", f"{where} ends before it starts"))
            continue
        if not any(cue_text):
            faults.append(("text", f"{where} has no text"))
            continue
        cues.append((start, end, cue_text, where))
        if names and events_text is None:
            faults.append(("events", f"{where} names {' '.join(names)}, but there is no timeline of events"))
        elif names:
            faults += check_named(start, names, events, where)

    if not cues:
        return faults + [("cues", "no cues")]
    for (start0, end0, _, _), (start, end, _, where) in zip(cues, cues[1:]):
        if start < start0:
            faults.append(("order", f"{where} comes before the cue above it"))
        elif start < end0:
            faults.append(("overlap", f"{where} starts before the cue above it ends"))
    for start, end, cue_text, where in cues:
        if len(cue_text) > MAX_LINES:
            faults.append(("lines", f"{where} has {len(cue_text)} lines (at most {MAX_LINES})"))
        for line in cue_text:
            if len(line) > MAX_LINE_LENGTH:
                faults.append(("length", f'{where}: {len(line)} characters in "{line}" (at most {MAX_LINE_LENGTH})'))
        rate = sum(len(line) for line in cue_text) / (end - start)
        if rate > MAX_CHARS_PER_SECOND:
            faults.append(("rate", f"{where}: {rate:.1f} characters a second (at most {MAX_CHARS_PER_SECOND:g})"))
    if FIRST_CUE_NAMES not in " ".join(cues[0][2]):
        faults.append(("first", f"the first cue does not name {FIRST_CUE_NAMES}"))
    last_end = cues[-1][1]
    if not LESSON_MIN_SECONDS <= last_end <= LESSON_MAX_SECONDS:
        faults.append(("duration", f"the last cue ends at {last_end:.1f} s, not between "
                                   f"{LESSON_MIN_SECONDS} and {LESSON_MAX_SECONDS} s"))
    return faults


def cue_figures(text):
    """The longest line and the highest characters per second of a valid text."""
    longest = rate = 0
    for block in re.split(r"\n{2,}", text.replace("\r\n", "\n").strip("\n"))[1:]:
        lines = block.split("\n")
        if "-->" not in lines[0]:
            lines = lines[1:]
        match = lines and TIMING.match(lines[0])
        if match:
            parts = match.groups()
            duration = seconds(*parts[4:]) - seconds(*parts[:4])
            longest = max([longest] + [len(line) for line in lines[1:]])
            if duration > 0:
                rate = max(rate, sum(len(line) for line in lines[1:]) / duration)
    return longest, rate


# --- WebM -------------------------------------------------------------------------

EBML_HEADER, DOC_TYPE = 0x1A45DFA3, 0x4282
SEGMENT, TRACKS, TRACK_ENTRY, CODEC_ID, CLUSTER = 0x18538067, 0x1654AE6B, 0xAE, 0x86, 0x1F43B675


def read_vint(data, pos, keep_marker):
    """An EBML variable-length number at pos: (value, next pos); unknown size is None."""
    if pos >= len(data) or data[pos] == 0:
        raise ValueError(f"no EBML number at byte {pos}")
    length = 8 - data[pos].bit_length() + 1
    if pos + length > len(data):
        raise ValueError(f"the file ends inside an EBML number at byte {pos}")
    value = int.from_bytes(data[pos:pos + length], "big")
    if not keep_marker:
        value &= (1 << (7 * length)) - 1
        if value == (1 << (7 * length)) - 1:
            return None, pos + length
    return value, pos + length


def elements(data, start, end):
    """(id, payload start, payload end) of the elements between start and end."""
    pos = start
    while pos < end:
        element, pos = read_vint(data, pos, keep_marker=True)
        size, pos = read_vint(data, pos, keep_marker=False)
        stop = end if size is None else pos + size
        if stop > end:
            raise ValueError(f"element {element:X} runs past its parent")
        yield element, pos, stop
        pos = stop


def check_webm_bytes(data, size):
    """Returns a list of (rule, message) for the faults of a WebM file's bytes."""
    faults = []
    if size > MAX_VIDEO_BYTES:
        faults.append(("size", f"{size} bytes (at most {MAX_VIDEO_BYTES})"))
    if data[:4] != EBML_HEADER.to_bytes(4, "big"):
        return faults + [("ebml", "no EBML header: not a WebM file")]
    try:
        top = list(elements(data, 0, len(data)))
        doc_type = next((data[a:b].rstrip(b"\0").decode("ascii", "replace")
                         for element, a, b in elements(data, top[0][1], top[0][2])
                         if element == DOC_TYPE), "")
        if doc_type != "webm":
            faults.append(("doctype", f'doctype "{doc_type}", not "webm"'))
        codecs = []
        for element, a, b in top:
            if element != SEGMENT:
                continue
            for child, c, d in elements(data, a, b):
                if child == CLUSTER:
                    break
                if child == TRACKS:
                    for entry, e, f in elements(data, c, d):
                        if entry == TRACK_ENTRY:
                            codecs += [data[g:h].decode("ascii", "replace")
                                       for field, g, h in elements(data, e, f) if field == CODEC_ID]
    except ValueError as error:
        return faults + [("ebml", f"broken EBML structure: {error}")]
    if "V_VP9" not in codecs:
        faults.append(("codec", f"no VP9 track (codecs: {', '.join(codecs) or 'none'})"))
    return faults


def check_webm(path):
    with open(path, "rb") as file:
        data = file.read()
    return check_webm_bytes(data, os.path.getsize(path))


# --- self-test -------------------------------------------------------------------

def vtt(*cues, header="WEBVTT"):
    """A WebVTT text from (start, end, text) cues; times in seconds."""
    def stamp(t):
        return f"{int(t // 3600):02d}:{int(t // 60) % 60:02d}:{t % 60:06.3f}"
    return header + "\n\n" + "\n\n".join(f"{n}\n{stamp(a)} --> {stamp(b)}\n{text}"
                                         for n, (a, b, text) in enumerate(cues, 1)) + "\n"


GOOD_FIRST = (0.5, 6.0, "Бұл сабақта Lazarus ортасын қолданамыз.")
GOOD_LAST = (200.0, 204.0, "Сабақ аяқталды.")

VTT_CASES = [
    # (what the case shows, text, the rules that must report it)
    ("a valid lesson", vtt(GOOD_FIRST, (10.0, 14.0, "Екі жол:\nекінші жол."), GOOD_LAST), set()),
    ("hours may be left out", "WEBVTT\n\n00:00.500 --> 00:06.000\nLazarus ортасы.\n\n"
                              "03:20.000 --> 03:24.000\nСоңы.\n", set()),
    ("no header", vtt(GOOD_FIRST, GOOD_LAST, header="WEBVT"), {"header"}),
    ("a broken timing line", "WEBVTT\n\n1\n00:00:00,500 --> 00:00:06,000\nLazarus\n\n"
                             "2\n00:03:20.000 --> 00:03:24.000\nСоңы.\n", {"timing", "first"}),
    ("a cue that ends before it starts", vtt(GOOD_FIRST, (12.0, 10.0, "Қате."), GOOD_LAST), {"timing"}),
    ("cues out of order", vtt(GOOD_FIRST, GOOD_LAST, (20.0, 24.0, "Кеш.")), {"order", "duration"}),
    ("overlapping cues", vtt(GOOD_FIRST, (5.0, 9.0, "Ерте басталды."), GOOD_LAST), {"overlap"}),
    ("three lines", vtt(GOOD_FIRST, (10.0, 16.0, "бір\nекі\nүш"), GOOD_LAST), {"lines"}),
    ("a line of 43 characters", vtt(GOOD_FIRST, (10.0, 16.0, "ә" * 43), GOOD_LAST), {"length"}),
    ("42 characters are allowed", vtt(GOOD_FIRST, (10.0, 16.0, "ә" * 42), GOOD_LAST), set()),
    ("too fast to read", vtt(GOOD_FIRST, (10.0, 12.0, "ә" * 20 + "\n" + "ө" * 11), GOOD_LAST), {"rate"}),
    ("15 a second, line break not counted", vtt(GOOD_FIRST, (10.0, 12.0, "ә" * 15 + "\n" + "ө" * 15), GOOD_LAST),
     set()),
    ("the first cue does not name Lazarus", vtt((0.5, 6.0, "Delphi ортасы."), GOOD_LAST), {"first"}),
    ("a lesson under 3 minutes", vtt(GOOD_FIRST, (170.0, 175.0, "Соңы.")), {"duration"}),
    ("a lesson over 5 minutes", vtt(GOOD_FIRST, (300.0, 302.0, "Соңы.")), {"duration"}),
    ("no cues", "WEBVTT\n", {"cues"}),
]


# What the lesson shows: a button from 10 s, a dialog from 20 s to 30 s.
EVENTS = "# seconds, what\n10.000\t+button1\n20.000\t+dialog\n30.000\t-dialog\n"


def named(start, names, text="Батырма тұр."):
    """A cue (with an identifier naming names) between the good first and last cues."""
    return vtt(GOOD_FIRST, GOOD_LAST).replace(
        "\n\n2\n", f"\n\n9 {names}\n00:00:{start:06.3f} --> 00:00:{start + 4:06.3f}\n{text}\n\n2\n")


EVENT_CASES = [
    # (what the case shows, subtitles, events (None: no file), the rules that must report it)
    ("a cue after what it names appears", named(12.0, "button1"), EVENTS, set()),
    ("a cue on the frame it appears", named(10.0, "button1"), EVENTS, set()),
    ("a cue 4 s before the button is on the form", named(6.0, "button1"), EVENTS, {"early"}),
    ("one of two names not yet shown", named(12.0, "button1 dialog"), EVENTS, {"early"}),
    ("a cue while the dialog is open", named(21.0, "dialog"), EVENTS, set()),
    ("a cue after the dialog closed", named(31.0, "dialog"), EVENTS, {"gone"}),
    ("shown again after it went", named(41.0, "dialog"), EVENTS + "40.000\t+dialog\n", set()),
    ("a name the lesson never shows", named(12.0, "button2"), EVENTS, {"unknown"}),
    ("names but no timeline", named(12.0, "button1"), None, {"events"}),
    ("a broken timeline line", named(12.0, "button1"), EVENTS + "12,5 +edit1\n", {"events"}),
    ("cues that name nothing need no timeline", vtt(GOOD_FIRST, GOOD_LAST), None, set()),
]


def ebml(element_id, payload):
    """One EBML element: id bytes, an 8-byte size, payload."""
    head = element_id.to_bytes((element_id.bit_length() + 7) // 8, "big")
    return head + (0x01 << 56 | len(payload)).to_bytes(8, "big") + payload


def webm(doc_type="webm", codecs=("V_VP9",), unknown_segment_size=False):
    header = ebml(EBML_HEADER, ebml(DOC_TYPE, doc_type.encode()))
    tracks = ebml(TRACKS, b"".join(ebml(TRACK_ENTRY, ebml(CODEC_ID, c.encode())) for c in codecs))
    body = tracks + ebml(CLUSTER, b"\0" * 16)
    if unknown_segment_size:
        return header + SEGMENT.to_bytes(4, "big") + b"\x01\xff\xff\xff\xff\xff\xff\xff" + body
    return header + ebml(SEGMENT, body)


WEBM_CASES = [
    ("a VP9 WebM", webm(), 0, set()),
    ("a segment of unknown size", webm(unknown_segment_size=True), 0, set()),
    ("VP9 beside another track", webm(codecs=("A_OPUS", "V_VP9")), 0, set()),
    ("not EBML", b"OggS" + bytes(40), 0, {"ebml"}),
    ("a Matroska file", webm(doc_type="matroska"), 0, {"doctype"}),
    ("a VP8 track", webm(codecs=("V_VP8",)), 0, {"codec"}),
    ("a cut file", webm()[:30], 0, {"ebml"}),
    ("over 8 MB", webm(), MAX_VIDEO_BYTES + 1, {"size"}),
]


def self_test():
    """Each case must report exactly the rules it breaks."""
    failures = 0
    for what, text, expected in VTT_CASES:
        found = {rule for rule, _ in check_vtt_text(text)}
        if found != expected:
            print(f"self-test: subtitles, {what}: rules {sorted(found)} instead of {sorted(expected)}")
            failures += 1
    for what, text, events, expected in EVENT_CASES:
        found = {rule for rule, _ in check_vtt_text(text, events)}
        if found != expected:
            print(f"self-test: timeline, {what}: rules {sorted(found)} instead of {sorted(expected)}")
            failures += 1
    for what, data, size, expected in WEBM_CASES:
        found = {rule for rule, _ in check_webm_bytes(data, size or len(data))}
        if found != expected:
            print(f"self-test: video, {what}: rules {sorted(found)} instead of {sorted(expected)}")
            failures += 1
    # The file readers themselves: a BOM and CRLF line ends are valid WebVTT.
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "lesson.kk.vtt")
        with open(path, "w", encoding="utf-8-sig", newline="\r\n") as file:
            file.write(vtt(GOOD_FIRST, GOOD_LAST))
        with open(path, encoding="utf-8") as file:
            faults = check_vtt_text(file.read())
        if faults:
            print(f"self-test: a BOM and CRLF line ends: {faults}")
            failures += 1
    print("self-test FAILED" if failures else "self-test passed")
    return 1 if failures else 0


def main():
    if sys.argv[1:] == ["--self-test"]:
        return self_test()
    here = os.path.dirname(os.path.abspath(__file__))
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "content")
    subtitles = os.path.join(content, "video", "lesson.kk.vtt")
    video = os.path.join(content, "video", "lesson.webm")
    timeline = os.path.join(content, "video", "lesson.events")
    problems = 0
    with open(subtitles, encoding="utf-8") as file:
        text = file.read()
    events = None
    if os.path.exists(timeline):
        with open(timeline, encoding="utf-8") as file:
            events = file.read()
    for rule, message in check_vtt_text(text, events):
        print(f"{subtitles}: {rule}: {message}")
        problems += 1
    for rule, message in check_webm(video):
        print(f"{video}: {rule}: {message}")
        problems += 1
    if problems:
        print(f"subtitle check FAILED: {problems} faults")
        return 1
    longest, rate = cue_figures(text)
    print(f"subtitle check passed: longest line {longest} characters, "
          f"at most {rate:.1f} characters a second; video {os.path.getsize(video)} bytes")
    return 0


if __name__ == "__main__":
    sys.exit(main())
