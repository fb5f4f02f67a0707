#!/usr/bin/env python3
"""Compiles every Object Pascal sample of the textbook's pages with Free Pascal.

A sample is a <pre class="code"> block of a page, named page#n (its place
among the page's blocks, from 1). Each one becomes a program, compiled with
`fpc -Mdelphi`:
  - a handler "procedure TForm1.Button1Click(Sender: TObject)" becomes a plain
    procedure; the form's controls (Label1, Edit1, Memo1 ...) and the library
    calls the course uses come from samples/vclstub.pas, stand-ins that let the
    compiler check the sample's own Pascal without the component library;
  - a piece of statements is wrapped into a procedure;
  - what a piece needs from elsewhere on its page (declarations, an earlier
    sample) and what it is run with are given in samples/samples.txt, which
    also lists, with the reason, the samples that cannot be compiled alone.
Where samples.txt says what a sample prints (a page states it), the program
is run and its output compared. A message box prints its text.

Usage: check_samples.py [content folder] [--fpc path] [--keep folder]
Exits with 1 when a sample does not compile, prints something else than
the page says, or samples.txt names a sample that is not there any more.
"""

import argparse
import concurrent.futures
import glob
import html
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SAMPLES_DIR = os.path.join(HERE, "samples")
STUB = os.path.join(SAMPLES_DIR, "vclstub.pas")
DATA = os.path.join(SAMPLES_DIR, "samples.txt")

PRE = re.compile(r'<pre class="code"><code>(.*?)</code></pre>', re.S)
TAG = re.compile(r"<[^>]+>")
DECLARATION = re.compile(r"^(procedure|function|constructor|destructor|type|var|const|uses|program|unit|"
                         r"resourcestring|threadvar)\b", re.I)
METHOD_OF_FORM = re.compile(r"\b(procedure|function)(\s+)TForm\d*\.", re.I)
USES_CLAUSE = re.compile(r"^\s*uses\b[^;]*;", re.I | re.M)
DROPPED_LINE = re.compile(r"^\s*(implementation|interface|\{\$R \*\.dfm\})\s*$", re.I | re.M)
UNITS = "SysUtils, Classes, Types, Math, StrUtils, DateUtils, vclstub"


class Sample:
    def __init__(self, name, code):
        self.name = name
        self.code = code
        self.skip = None      # reason
        self.declare = []     # Pascal declarations placed before the sample
        self.declare_after = []  # ... and after it, when they use the sample's own types
        self.after = []       # names of earlier samples placed before it
        self.run = None       # statements run after compiling
        self.expect = None    # the output the page states


def extract(content):
    samples = {}
    for path in sorted(glob.glob(os.path.join(content, "**", "*.htm*"), recursive=True)):
        page = os.path.relpath(path, content).replace(os.sep, "/")
        with open(path, encoding="utf-8") as file:
            text = file.read()
        for number, match in enumerate(PRE.finditer(text), 1):
            code = html.unescape(TAG.sub("", match.group(1)))
            name = f"{page}#{number}"
            samples[name] = Sample(name, code)
    return samples


def read_data(samples):
    """Applies samples.txt; returns its problems (unknown names, bad lines)."""
    problems = []
    with open(DATA, encoding="utf-8") as file:
        for number, line in enumerate(file, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            parts = line.split(None, 2)
            if len(parts) < 3:
                problems.append(f"samples.txt:{number}: expected \"page#n directive text\"")
                continue
            name, directive, rest = parts
            sample = samples.get(name)
            if sample is None:
                problems.append(f"samples.txt:{number}: {name} is not a sample any more")
                continue
            if directive == "skip":
                sample.skip = rest
            elif directive == "declare":
                sample.declare.append(rest)
            elif directive == "then-declare":
                sample.declare_after.append(rest)
            elif directive == "after":
                for other in rest.split():
                    if other not in samples:
                        problems.append(f"samples.txt:{number}: {other} is not a sample")
                    sample.after.append(other)
            elif directive == "run":
                statements, arrow, expect = rest.partition("=>")
                if not arrow:
                    problems.append(f"samples.txt:{number}: run needs \"statements => expected output\"")
                    continue
                sample.run = statements.strip()
                sample.expect = expect.strip().replace("\\n", "\n")
            else:
                problems.append(f"samples.txt:{number}: unknown directive {directive}")
    return problems


def pascal_of(code):
    """The sample as Pascal the wrapper can place: no unit sections, form methods as plain routines."""
    code = DROPPED_LINE.sub("", code)
    code = USES_CLAUSE.sub("", code)
    code = METHOD_OF_FORM.sub(lambda match: match.group(1) + match.group(2), code)
    return code.strip("\n")


def first_word(code):
    for line in code.splitlines():
        stripped = re.sub(r"\{[^}]*\}|//.*", "", line).strip()
        if stripped:
            return stripped
    return ""


def program_of(sample, samples):
    parts = ["program sample;", "{$mode delphi}{$H+}", f"uses {UNITS};", ""]
    parts += sample.declare
    for other in sample.after:
        parts.append(pascal_of(samples[other].code))
    code = pascal_of(sample.code)
    main = f"begin\n  {sample.run or ''}\nend."
    if re.search(r"\bend\.\s*$", code):
        parts.append(code)           # a whole program body of its own
        main = ""
    elif DECLARATION.match(first_word(code)):
        if re.match(r"(var|const)\b", first_word(code), re.I) and re.search(r"^begin\b", code, re.M | re.I) \
                and re.search(r"\bend;\s*$", code) and not re.search(r"^\s*(procedure|function)\b", code, re.M | re.I):
            parts.append("procedure SampleBody;\n" + code)   # declarations and a body: a routine without its head
        else:
            parts.append(code)
    else:
        parts.append("procedure SampleBody;\nbegin\n" + code + "\nend;")
    parts += sample.declare_after
    parts.append(main)
    return "\n".join(parts) + "\n"


def unit_of(sample, samples, unit):
    """The sample as a unit of its own, so that one compiler run checks them all."""
    program = program_of(sample, samples)
    body = program.split("\n", 3)[3]            # after program, mode and uses
    body = re.sub(r"begin\n  \nend\.\n$", "", body)
    return (f"unit {unit};\n{{$mode delphi}}{{$H+}}\ninterface\nimplementation\nuses {UNITS};\n"
            f"{body}\nend.\n")


def compile_together(batch, samples, fpc, stub_dir, work):
    """Compiles the samples as units of one program; a unit that fails is
    reported and left out, and the rest compiled again, until none fails."""
    folder = os.path.join(work, "together")
    os.makedirs(folder, exist_ok=True)
    units = {}
    for number, sample in enumerate(batch, 1):
        unit = f"s{number:03d}"
        units[unit] = sample
        with open(os.path.join(folder, unit + ".pas"), "w", encoding="utf-8") as file:
            file.write(unit_of(sample, samples, unit))
    problems = []
    remaining = list(units)
    while remaining:
        main = os.path.join(folder, "together.pas")
        with open(main, "w", encoding="utf-8") as file:
            file.write("program together;\nuses " + ", ".join(remaining) + ";\nbegin\nend.\n")
        result = subprocess.run([fpc, "-Mdelphi", "-ve", "-Cn", "-Fu" + stub_dir, "-Fu" + folder, "-FU" + folder,
                                 main], capture_output=True, text=True, errors="replace", cwd=folder)
        if result.returncode == 0:
            break
        output = result.stdout + result.stderr
        failed = sorted(set(re.findall(r"\b(s\d{3})\.pas\(\d+,\d+\) (?:Error|Fatal)", output)))
        if not failed:
            problems.append("the samples do not compile together:\n" + output[-2000:])
            break
        for unit in failed:
            sample = units[unit]
            with open(os.path.join(folder, unit + ".pas"), encoding="utf-8") as file:
                lines = file.read().splitlines()
            shown = []
            for line_number, message in re.findall(rf"\b{unit}\.pas\((\d+),\d+\) (?:Error|Fatal): (.*)", output)[:4]:
                at = lines[int(line_number) - 1].strip() if 0 < int(line_number) <= len(lines) else ""
                shown.append(f"    {message}\n      at: {at}")
            problems.append(f"{sample.name}: does not compile\n" + "\n".join(shown))
            remaining.remove(unit)
    return problems


def compile_sample(sample, program, fpc, stub_dir, work):
    folder = os.path.join(work, re.sub(r"[^A-Za-z0-9]+", "_", sample.name))
    os.makedirs(folder, exist_ok=True)
    source = os.path.join(folder, "sample.pas")
    with open(source, "w", encoding="utf-8") as file:
        file.write(program)
    command = [fpc, "-Mdelphi", "-ve", "-Fu" + stub_dir, "-FU" + folder, "-FE" + folder, source]
    if sample.run is None:
        command.insert(1, "-Cn")  # the compiler's verdict is enough: no linking
    # The compiler leaves its link script in the working folder: keep it in the sample's.
    result = subprocess.run(command, capture_output=True, text=True, errors="replace", cwd=folder)
    if result.returncode != 0:
        errors = [line for line in result.stdout.splitlines() + result.stderr.splitlines()
                  if "Error" in line or "Fatal" in line]
        lines = program.splitlines()
        shown = []
        for error in errors[:4]:
            where = re.search(r"sample\.pas\((\d+),(\d+)\)", error)
            text = error.split(") ", 1)[-1] if where else error
            if where and 0 < int(where.group(1)) <= len(lines):
                text += f"\n      at: {lines[int(where.group(1)) - 1].strip()}"
            shown.append("    " + text)
        return f"{sample.name}: does not compile\n" + "\n".join(shown)
    if sample.run is None:
        return None
    try:
        run = subprocess.run([os.path.join(folder, "sample")], capture_output=True, text=True,
                             errors="replace", timeout=10, cwd=folder)
    except subprocess.TimeoutExpired:
        return f"{sample.name}: did not finish within 10 s"
    # Blanks at line ends are not visible on a page, so they are not compared.
    output = "\n".join(line.rstrip() for line in run.stdout.strip().replace("\r\n", "\n").split("\n"))
    if run.returncode != 0:
        return f"{sample.name}: stopped with exit code {run.returncode}\n    output: {output}"
    if output != sample.expect:
        return f"{sample.name}: prints\n    {output!r}\n  but the page says\n    {sample.expect!r}"
    return None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("content", nargs="?", default=os.path.join(HERE, "..", "..", "content"))
    parser.add_argument("--fpc", default=shutil.which("fpc") or "fpc")
    parser.add_argument("--keep", help="keep the generated programs in this folder")
    arguments = parser.parse_args()
    if not shutil.which(arguments.fpc):
        print(f"{arguments.fpc} not found: install Debian's fp-compiler")
        return 1

    samples = extract(os.path.abspath(arguments.content))
    problems = read_data(samples)
    work = arguments.keep or tempfile.mkdtemp(prefix="ondaskor-samples-")
    try:
        stub_dir = os.path.join(work, "vclstub")
        os.makedirs(stub_dir, exist_ok=True)
        stub = subprocess.run([arguments.fpc, "-Mdelphi", "-ve", "-FU" + stub_dir, "-Cn", STUB],
                              capture_output=True, text=True, errors="replace", cwd=stub_dir)
        if stub.returncode != 0:
            print("vclstub.pas does not compile:\n" + stub.stdout)
            return 1
        checked = [sample for sample in samples.values() if sample.skip is None]
        # Samples that are programs of their own, or are run, are built one by one
        # (in parallel); the rest are compiled together in one compiler run.
        alone = [sample for sample in checked
                 if sample.run is not None or re.search(r"\bend\.\s*$", pascal_of(sample.code))]
        together = [sample for sample in checked if sample not in alone]
        with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
            futures = [pool.submit(compile_sample, sample, program_of(sample, samples), arguments.fpc,
                                   stub_dir, work) for sample in alone]
            problems += compile_together(together, samples, arguments.fpc, stub_dir, work)
            problems += [future.result() for future in futures if future.result()]
    finally:
        if not arguments.keep:
            shutil.rmtree(work, ignore_errors=True)

    for problem in problems:
        print(problem)
    ran = sum(1 for sample in checked if sample.run is not None)
    skipped = len(samples) - len(checked)
    summary = (f"{len(samples)} samples: {len(checked)} compiled, {ran} of them run and compared, "
               f"{skipped} listed as not compilable alone")
    if problems:
        print(f"sample check FAILED: {len(problems)} problems; {summary}")
        return 1
    print(f"sample check passed: {summary}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
