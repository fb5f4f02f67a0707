#!/usr/bin/env python3
"""Compiles every Object Pascal sample of the textbook's pages with Free Pascal.

A sample is a <pre class="code"> block of a page, named page#n (its place
among the page's blocks, from 1). Each one becomes a program, compiled with
`fpc -Mdelphi`, as Delphi would compile it in the form's unit:
  - the form is a class of its own, TForm1 = class(TForm), whose fields are
    the controls the page's form holds and whose methods are the handlers the
    sample writes ("procedure TForm1.Button1Click(Sender: TObject)" stays a
    method), with the variable Form1: TForm1. A plain procedure that names a
    control, a control the form does not hold and a member its class does not
    have (Label1.Text, Edit1.Caption, Shape1.OnClick) fail as in Delphi;
  - which controls the form holds, of which class, is given by a form line of
    samples/samples.txt, for a page or for one sample:
        2/4.htm form Label1: TLabel; Edit1: TEdit; Button1: TButton
    (form2, form3 ... describe TForm2, TForm3 of the same page); a page that
    shows the form class itself (TForm1 = class(TForm) with its fields) needs
    no line: its listing is its form;
  - the controls' classes and the library calls the course uses come from
    samples/vclstub.pas: stand-ins shaped like the library's classes, each with
    the members its namesake publishes, so that the compiler checks the
    sample's own Pascal without the component library;
  - a piece of statements is wrapped into a method of the form (a procedure
    when the page has no form);
  - what a piece needs from elsewhere on its page (declarations, an earlier
    sample) and what it is run with are given in samples/samples.txt, which
    also lists, with the reason, the samples that cannot be compiled alone.
Where samples.txt says what a sample prints (a page states it), the program
is run and its output compared. A message box prints its text.

Usage: check_samples.py [content folder] [--fpc path] [--keep folder] [--runner program]
       check_samples.py --self-test [--fpc path]
       check_samples.py [content folder] --export file.json
--export writes, for every sample a student can run from its page, the
program around it (the same wrapping, with {@CODE@} where the sample goes),
the statements that run it (the page's run line, else a call of each handler
it writes with the run traced: captions and added lines printed) and what the
page says it prints. The textbook's run button reads that file; --runner runs
every sample of it through the button's own runner and compares.
Exits with 1 when a sample does not compile, prints something else than
the page says, or samples.txt names a sample that is not there any more.
--self-test compiles a table of small samples that Delphi refuses (a member
the control's class does not have, a control used outside its form, a control
the form does not hold, an event the class does not publish) and a few it
accepts, and fails when the check would let a refused one through.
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
USES_CLAUSE = re.compile(r"^\s*uses\b[^;]*;", re.I | re.M)
DROPPED_LINE = re.compile(r"^\s*(implementation|interface|\{\$R \*\.dfm\})\s*$", re.I | re.M)
UNITS = "SysUtils, Classes, Types, Math, StrUtils, DateUtils, vclstub"
# A form class the code declares itself: TForm1 = class(TForm) ... end;
FORM_CLASS = re.compile(r"\bTForm(\d*)\s*=\s*class\s*\(\s*TForm\s*\)(.*?)\bend\s*;", re.I | re.S)
# Where its fields end: the first section word or routine.
FIELDS_END = re.compile(r"\b(private|protected|public|published|strict|procedure|function|constructor|"
                        r"destructor|property|class)\b", re.I)
# The head of a method of a form: procedure TForm1.Button1Click
FORM_METHOD = re.compile(r"^[ \t]*(class\s+)?(procedure|function|constructor|destructor)\s+TForm(\d*)\.(\w+)",
                         re.I | re.M)
# A form the code names: Form2.ShowModal, TForm3
FORM_NAME = re.compile(r"\bT?Form(\d+)\b")
# The first routine: the form class comes before it, after the types, constants and variables it may name.
AFTER_TYPES = re.compile(r"^(procedure|function|constructor|destructor|class|begin)\b", re.I | re.M)
COMMENT = re.compile(r"\{[^}]*\}|\(\*.*?\*\)|//[^\n]*", re.S)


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
        self.forms = {}       # form number -> [(control, class)], this sample's own form lines
        self.no_button = None  # reason it is not run from its page

    @property
    def page(self):
        return self.name.split("#", 1)[0]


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


def parse_fields(text):
    """Field declarations ("Label1, Label2: TLabel; Edit1: TEdit") as [(name, class)]; None when malformed."""
    fields = []
    for declaration in COMMENT.sub("", text).split(";"):
        if not declaration.strip():
            continue
        names, colon, kind = declaration.partition(":")
        kind = kind.strip()
        names = [name.strip() for name in names.split(",")]
        if not colon or not re.fullmatch(r"\w+", kind) or not all(re.fullmatch(r"\w+", name) for name in names):
            return None
        fields += [(name, kind) for name in names]
    return fields


def declared_forms(code):
    """The form classes the code declares itself: number -> [(control, class)]."""
    forms = {}
    for match in FORM_CLASS.finditer(COMMENT.sub("", code)):
        body = match.group(2)
        end = FIELDS_END.search(body)
        forms[int(match.group(1) or 1)] = parse_fields(body[:end.start()] if end else body) or []
    return forms


def page_forms(samples):
    """The forms the pages show as a class listing: page -> number -> [(control, class)]."""
    forms = {}
    for sample in samples.values():
        for number, fields in declared_forms(sample.code).items():
            forms.setdefault(sample.page, {}).setdefault(number, fields)
    return forms


def read_data(samples, page_form_lines):
    """Applies samples.txt; returns its problems (unknown names, bad lines).
    A page's form lines go to page_form_lines: page -> number -> [(control, class)]."""
    problems = []
    pages = {sample.page for sample in samples.values()}
    with open(DATA, encoding="utf-8") as file:
        for number, line in enumerate(file, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            parts = line.split(None, 2)
            form = re.fullmatch(r"form(\d*)", parts[1]) if len(parts) > 1 else None
            if form and len(parts) == 2:
                parts.append("")       # a form without controls
            if len(parts) < 3:
                problems.append(f"samples.txt:{number}: expected \"page#n directive text\"")
                continue
            name, directive, rest = parts
            if form:
                fields = parse_fields(rest)
                if fields is None:
                    problems.append(f"samples.txt:{number}: a form line lists controls as \"Label1: TLabel; "
                                    f"Edit1, Edit2: TEdit\"")
                elif "#" not in name and name in pages:
                    page_form_lines.setdefault(name, {})[int(form.group(1) or 1)] = fields
                elif name in samples:
                    samples[name].forms[int(form.group(1) or 1)] = fields
                else:
                    problems.append(f"samples.txt:{number}: {name} is not a page or a sample any more")
                continue
            sample = samples.get(name)
            if sample is None:
                problems.append(f"samples.txt:{number}: {name} is not a sample any more")
                continue
            if directive == "skip":
                sample.skip = rest
            elif directive == "declare":
                sample.declare.append(rest)
            elif directive == "no-button":
                sample.no_button = rest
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


def assign_forms(samples, page_form_lines):
    """Gives each sample its forms: its own form lines, else its page's, else the page's class listing."""
    listed = page_forms(samples)
    for sample in samples.values():
        forms = dict(listed.get(sample.page, {}))
        forms.update(page_form_lines.get(sample.page, {}))
        forms.update(sample.forms)
        sample.forms = forms


def pascal_of(code):
    """The sample as Pascal the wrapper can place: no unit sections, no uses clause."""
    code = DROPPED_LINE.sub("", code)
    code = USES_CLAUSE.sub("", code)
    return code.strip("\n")


def first_word(code):
    for line in code.splitlines():
        stripped = re.sub(r"\{[^}]*\}|//.*", "", line).strip()
        if stripped:
            return stripped
    return ""


def method_heads(code, form):
    """The declarations, inside the form class, of the methods of TForm<form> that the code implements."""
    heads = []
    text = COMMENT.sub("", code)
    for match in FORM_METHOD.finditer(text):
        if int(match.group(3) or 1) != form:
            continue
        position, depth = match.end(), 0
        while position < len(text):     # the head ends at the first ";" outside the parameter list
            character = text[position]
            depth += character == "("
            depth -= character == ")"
            if character == ";" and depth == 0:
                break
            position += 1
        head = f"{match.group(1) or ''}{match.group(2)} {match.group(4)}{text[match.end():position]};"
        if head not in heads:
            heads.append(head)
    return heads


def form_class(number, fields, heads):
    lines = [f"  TForm{number} = class(TForm)"]
    lines += [f"    {name}: {kind};" for name, kind in fields]
    lines += [f"    {head}" for head in heads]
    return "\n".join(lines + ["  end;"])


def unit_text(code, name):
    """A whole unit as Delphi writes it, named name, on the stand-ins instead of the library's units."""
    code = re.sub(r"^\s*\{\$R \*\.dfm\}\s*$", "", code, flags=re.I | re.M)
    code = re.sub(r"^\s*unit\s+\w+\s*;", f"unit {name};\n{{$mode delphi}}{{$H+}}", code, count=1, flags=re.I)
    code = USES_CLAUSE.sub("{uses}", code)      # the interface's uses names the stand-ins; the others go
    return code.replace("{uses}", f"uses {UNITS};", 1).replace("{uses}", "")


def program_of(sample, samples):
    """The sample as a program: its form classes, what samples.txt adds, the sample, and the run."""
    if re.match(r"unit\b", first_word(sample.code), re.I):
        return unit_text(sample.code, "sample")
    code = pascal_of(sample.code)
    before = [pascal_of(samples[other].code) for other in sample.after]
    whole = bool(re.search(r"\bend\.\s*$", code))     # a whole program body of its own
    placed = "\n".join(sample.declare + before + [code] + sample.declare_after + [sample.run or ""])
    own = {}
    for text in sample.declare + before + [code]:
        own.update(declared_forms(text))
    forms = {}
    if not whole:
        wanted = set(sample.forms) | {int(number) for number in FORM_NAME.findall(COMMENT.sub("", placed))}
        wanted |= {int(match.group(3) or 1) for match in FORM_METHOD.finditer(placed)}
        forms = {number: sample.forms.get(number, []) for number in sorted(wanted - set(own))}
    has_form = 1 in forms or 1 in own

    if whole:
        body = code
    elif DECLARATION.match(first_word(code)):
        if re.match(r"(var|const)\b", first_word(code), re.I) and re.search(r"^begin\b", code, re.M | re.I) \
                and re.search(r"\bend;\s*$", code) and not re.search(r"^\s*(procedure|function)\b", code, re.M | re.I):
            # declarations and a body: a routine without its head
            body = ("procedure TForm1.SampleBody;\n" if has_form else "procedure SampleBody;\n") + code
        else:
            body = code
    else:
        body = ("procedure TForm1.SampleBody;" if has_form else "procedure SampleBody;") + "\nbegin\n" + code + "\nend;"

    front = "\n".join(sample.declare + before + [body])
    split = AFTER_TYPES.search(front)
    head_part, rest_part = (front[:split.start()], front[split.start():]) if split else (front, "")
    parts = ["program sample;", "{$mode delphi}{$H+}", f"uses {UNITS};", ""]
    variables = [number for number in forms]
    variables += [number for number in own    # a form class of the sample's own needs its variable
                  if not re.search(rf"\bForm{number}\s*(,[^:;]*)?:\s*TForm{number}\b", placed)]
    if forms or variables:
        parts.append(head_part)
        all_code = front + "\n" + "\n".join(sample.declare_after)
        if forms:
            parts.append("type\n" + "\n".join(form_class(number, fields, method_heads(all_code, number))
                                              for number, fields in forms.items()))
        parts.append("var\n" + "\n".join(f"  Form{number}: TForm{number};" for number in sorted(variables)))
        parts.append(rest_part)
    else:
        parts.append(front)
    every = dict(own)
    every.update(forms)
    parts += sample.declare_after
    if whole:
        main = ""
    else:
        lines = []
        for number, fields in sorted(every.items()):
            lines.append(f"  Form{number} := TForm{number}.Create(nil);")
            lines += [f"  Form{number}.{name} := {kind}(PlaceControl(Form{number}, {kind}));" for name, kind in fields]
        # The run's names are the form's, as in a handler: of the form whose methods the sample writes.
        run = sample.run or ""
        written = sorted(int(match.group(3) or 1) for match in FORM_METHOD.finditer(code))
        form = written[0] if written else 1
        if form in every and run:
            run = f"with Form{form} do\n  begin\n    {run}\n  end;"
        main = "begin\n" + "\n".join(lines) + f"\n  {run}\nend."
    parts.append(main)
    return "\n".join(parts) + "\n"


def unit_of(sample, samples, unit):
    """The sample as a unit of its own, so that one compiler run checks them all."""
    program = program_of(sample, samples)
    body = program.split("\n", 3)[3]            # after program, mode and uses
    body = body[:body.rindex("begin\n")]        # the main block: nothing is run
    return (f"unit {unit};\n{{$mode delphi}}{{$H+}}\ninterface\nimplementation\nuses {UNITS};\n"
            f"{body}\nend.\n")


CODE_MARK = "{@CODE@}"
# A handler a click would run: procedure TForm1.Button1Click(Sender: TObject)
CLICK_HEAD = re.compile(r"^procedure (\w+)\s*\(\s*Sender\s*:\s*TObject\s*\);$", re.I)
PLAIN_PROCEDURE = re.compile(r"^procedure\s+(\w+)\s*;", re.I | re.M)
READS = re.compile(r"\b(ReadLn|Read|InputBox|InputQuery)\b", re.I)


def page_run(sample, samples):
    """How the sample runs from its page: (statements, traced) or None when it cannot run alone."""
    if sample.skip is not None or sample.no_button is not None or re.match(r"unit\b", first_word(sample.code), re.I):
        return None
    if sample.run is not None:
        return sample.run, False
    code = pascal_of(sample.code)
    if re.search(r"\bend\.\s*$", code):
        return "", False
    written = sorted(int(match.group(3) or 1) for match in FORM_METHOD.finditer(code))
    form = written[0] if written else 1
    calls = [CLICK_HEAD.match(head).group(1) + "(nil);" for head in method_heads(code, form) if CLICK_HEAD.match(head)]
    text = COMMENT.sub("", code)
    if not written:
        calls += [name + ";" for name in PLAIN_PROCEDURE.findall(text)]
    if not DECLARATION.match(first_word(code)) or re.match(r"(var|const)\b", first_word(code), re.I) and \
            not re.search(r"^\s*(procedure|function)\b", text, re.M | re.I):
        calls.append("SampleBody;")
    if not calls:
        return None
    fields = dict(sample.forms.get(form, []))
    edits = [name for name, kind in fields.items()
             if kind in ("TEdit", "TMaskEdit", "TLabeledEdit") and re.search(rf"\b{name}\.Text\b", text, re.I)]
    inputs = [f"{name}.Text := InputLine({name}.Text);" for name in edits]
    return " ".join(["SampleTrace := True;"] + inputs + calls), True


def export(samples, path):
    """Writes the samples a student can run from the pages; returns how many."""
    import json
    entries = []
    for sample in samples.values():
        how = page_run(sample, samples)
        if how is None:
            continue
        statements, traced = how
        saved = sample.run
        sample.run = statements or None
        program = program_of(sample, samples)
        if traced and not re.search(r"^procedure (TForm\d*\.)?SampleBody;", program, re.M):
            sample.run = statements.replace(" SampleBody;", "")      # the sample is not wrapped into a body
            program = program_of(sample, samples) if sample.run != "SampleTrace := True;" else ""
        sample.run = saved
        if not program:
            continue
        code = pascal_of(sample.code)
        if not code or program.count(code) != 1:
            continue    # the wrapping splits the sample: it is compiled, but not offered for editing
        page, number = sample.name.split("#")
        text = COMMENT.sub("", sample.code)
        entries.append({
            "page": page, "number": int(number), "code": sample.code,
            "program": program.replace(code, CODE_MARK),
            "expect": None if traced or sample.run is None else sample.expect,
            "input": bool(READS.search(text) or "InputLine(" in statements),
        })
    with open(path, "w", encoding="utf-8") as file:
        json.dump({"samples": entries}, file, ensure_ascii=False, indent=1)
        file.write("\n")
    return len(entries)


def form_hint(sample, output):
    """What to do when a sample of a page without a form names a control."""
    missing = re.findall(r'Identifier not found "(\w+?\d+)"', output)
    if sample.forms or not missing:
        return ""
    return (f"\n    {sample.page} has no form: if {missing[0]} is on it, list the form's controls in samples.txt:"
            f"\n      {sample.page} form {missing[0]}: T{re.sub(r'[0-9]+$', '', missing[0])}; ...")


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
            problems.append(f"{sample.name}: does not compile\n" + "\n".join(shown) + form_hint(sample, output))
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
        return f"{sample.name}: does not compile\n" + "\n".join(shown) + form_hint(sample, result.stdout)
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


# The self-test's table: what a case shows, the form's controls (None: the sample lists its own form class),
# the sample, and None when Delphi accepts it, else what the compiler must say in refusing it.
FORM = "Label1: TLabel; Edit1: TEdit; Button1: TButton"
SELF_TEST = [
    ("a TEdit has no Caption", FORM,
     "procedure TForm1.Button1Click(Sender: TObject);\nbegin\n"
     "  Label1.Caption := IntToStr(StrToInt(Edit1.Caption) * 2);\nend;",
     'no member "Caption"'),
    ("a TLabel has no Text", FORM,
     "procedure TForm1.Button1Click(Sender: TObject);\nbegin\n  Label1.Text := Edit1.Text;\nend;", 'no member "Text"'),
    ("a TButton has no Color", FORM, "Button1.Color := clRed;", 'no member "Color"'),
    ("a TEdit has no Lines", FORM, "Edit1.Lines.Add('x');", 'no member "Lines"'),
    ("a TComboBox has no Selected", "ComboBox1: TComboBox", "if ComboBox1.Selected[0] then\n  ComboBox1.Clear;",
     'no member "Selected"'),
    ("a TImage has no Caption", "Image1: TImage", "Image1.Caption := 'x';", 'no member "Caption"'),
    ("the stand-ins' own fields stay hidden", FORM, "Edit1.FText := 'x';", 'no member "FText"'),
    ("a plain procedure cannot name the form's controls", "StringGrid1: TStringGrid",
     "procedure ShowMatrix;\nvar\n  i: Integer;\nbegin\n  for i := 0 to 2 do\n"
     "    StringGrid1.Cells[i, 0] := IntToStr(i);\nend;",
     'Identifier not found "StringGrid1"'),
    ("a plain function cannot name the form's controls", FORM,
     "function Doubled: Integer;\nbegin\n  Result := StrToInt(Edit1.Text) * 2;\nend;", 'Identifier not found "Edit1"'),
    ("a control the form does not hold", "Label1: TLabel; Button1: TButton",
     "procedure TForm1.Button1Click(Sender: TObject);\nbegin\n  Label1.Caption := Edit1.Text;\nend;",
     'Identifier not found "Edit1"'),
    ("a TShape publishes no OnClick", "Shape1: TShape",
     "procedure TForm1.FormCreate(Sender: TObject);\nbegin\n  Shape1.OnClick := FormCreate;\nend;",
     'no member "OnClick"'),
    ("a TTimer publishes no OnClick", "Timer1: TTimer",
     "procedure TForm1.FormCreate(Sender: TObject);\nbegin\n  Timer1.OnClick := FormCreate;\nend;",
     'no member "OnClick"'),
    ("a form class listed without its handler's declaration", None,
     "type\n  TForm1 = class(TForm)\n    Button1: TButton;\n  end;\n\nprocedure TForm1.Button1Click(Sender: TObject);\n"
     "begin\n  Button1.Caption := 'OK';\nend;", "method identifier expected"),
    ("a handler reads and writes the form's controls", FORM,
     "procedure TForm1.Button1Click(Sender: TObject);\nbegin\n  Label1.Caption := IntToStr(StrToInt(Edit1.Text) * 2);\n"
     "  Edit1.Clear;\n  Edit1.SetFocus;\nend;", None),
    ("a plain routine reaches the controls through Form1", FORM,
     "procedure Greet(const Name: string);\nbegin\n  Form1.Label1.Caption := 'Сәлем, ' + Name;\nend;", None),
    ("statements of a handler, with the form's own members",
     "Memo1: TMemo; PaintBox1: TPaintBox; ComboBox1: TComboBox; Label1: TLabel",
     "Memo1.Lines.Add(Memo1.Text + ComboBox1.Text);\nCaption := IntToStr(ClientWidth);\nColor := clRed;\n"
     "Label1.Width := Label1.Canvas.TextWidth(Label1.Caption);\n"
     "PaintBox1.Canvas.Ellipse(0, 0, 10, 10);\nCanvas.TextOut(0, 0, 'x');", None),
    ("a TShape has mouse events and a brush", "Shape1: TShape",
     "procedure TForm1.Shape1MouseDown(Sender: TObject; Button: TMouseButton; Shift: TShiftState; X, Y: Integer);\n"
     "begin\n  Shape1.Brush.Color := clRed;\nend;\n\nprocedure TForm1.FormCreate(Sender: TObject);\nbegin\n"
     "  Shape1.OnMouseDown := Shape1MouseDown;\nend;", None),
    ("a form class listed with its handler", None,
     "type\n  TForm1 = class(TForm)\n    Button1: TButton;\n    procedure Button1Click(Sender: TObject);\n  end;\n\n"
     "procedure TForm1.Button1Click(Sender: TObject);\nbegin\n  Button1.Caption := 'OK';\nend;", None),
]
# One accepted case is also run, as a click would run it: the form and its controls made, the handler reached.
SELF_TEST_RUN = ("a handler reads and writes the form's controls",
                 "Edit1.Text := '21'; Button1Click(Button1); WriteLn(Label1.Caption, ' [', Edit1.Text, ']')", "42 []")


def self_test(fpc, work, stub_dir):
    samples = {}
    for number, (title, form, code, _) in enumerate(SELF_TEST, 1):
        sample = Sample(f"self-test#{number}", code)
        if form is not None:
            sample.forms = {1: parse_fields(form)}
        samples[title] = sample
    run = samples[SELF_TEST_RUN[0]]
    run.run, run.expect = SELF_TEST_RUN[1:]
    problems = compile_together([sample for sample in samples.values() if sample.run is None],
                                {sample.name: sample for sample in samples.values()}, fpc, stub_dir, work)
    said = {problem.split(":", 1)[0]: problem for problem in problems}
    failures = [problem for problem in problems if not problem.startswith("self-test#")]
    ran = compile_sample(run, program_of(run, samples), fpc, stub_dir, work)
    if ran:
        said[run.name] = ran
    for title, form, code, refusal in SELF_TEST:
        verdict = said.get(samples[title].name)
        if refusal is None and verdict:
            failures.append(f"{title}: refused, but Delphi accepts it\n{verdict}")
        elif refusal is not None and not verdict:
            failures.append(f"{title}: compiled, but Delphi refuses it:\n{code}")
        elif refusal is not None and refusal not in verdict:
            failures.append(f"{title}: refused, but not with {refusal}:\n{verdict}")
    for failure in failures:
        print(failure)
    if failures:
        print(f"sample check self-test FAILED: {len(failures)} of {len(SELF_TEST)} cases")
        return 1
    refused = sum(1 for case in SELF_TEST if case[3] is not None)
    print(f"sample check self-test passed: {refused} samples refused, {len(SELF_TEST) - refused} accepted, "
          f"one of them run")
    return 0


def compile_stub(fpc, work):
    stub_dir = os.path.join(work, "vclstub")
    os.makedirs(stub_dir, exist_ok=True)
    stub = subprocess.run([fpc, "-Mdelphi", "-ve", "-FU" + stub_dir, "-Cn", STUB],
                          capture_output=True, text=True, errors="replace", cwd=stub_dir)
    if stub.returncode != 0:
        print("vclstub.pas does not compile:\n" + stub.stdout)
        return None
    return stub_dir


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("content", nargs="?", default=os.path.join(HERE, "..", "..", "content"))
    parser.add_argument("--fpc", default=shutil.which("fpc") or "fpc")
    parser.add_argument("--keep", help="keep the generated programs in this folder")
    parser.add_argument("--self-test", action="store_true", help="check that the check refuses what Delphi refuses")
    parser.add_argument("--export", help="write the samples the pages can run to this JSON file")
    arguments = parser.parse_args()
    if arguments.export:
        samples = extract(os.path.abspath(arguments.content))
        page_form_lines = {}
        problems = read_data(samples, page_form_lines)
        assign_forms(samples, page_form_lines)
        for problem in problems:
            print(problem)
        count = export(samples, arguments.export)
        print(f"{count} samples can run from their pages")
        return 1 if problems else 0
    if not shutil.which(arguments.fpc):
        print(f"{arguments.fpc} not found: install Debian's fp-compiler")
        return 1

    work = arguments.keep or tempfile.mkdtemp(prefix="ondaskor-samples-")
    try:
        stub_dir = compile_stub(arguments.fpc, work)
        if stub_dir is None:
            return 1
        if arguments.self_test:
            return self_test(arguments.fpc, work, stub_dir)
        samples = extract(os.path.abspath(arguments.content))
        page_form_lines = {}
        problems = read_data(samples, page_form_lines)
        assign_forms(samples, page_form_lines)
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
