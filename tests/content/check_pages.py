#!/usr/bin/env python3
"""Checks the textbook's content folder as the HTML view will meet it.

Every page (.htm, .html) must be strict UTF-8 without a byte order mark, parse
as HTML5 without a single parse error, start with <!DOCTYPE html>, name its
language on <html lang>, carry a non-empty <title> and <meta charset="utf-8">,
have unique ids and an alt text on every picture. Every local reference of a
page, of the stylesheets and of the SVG pictures must reach an existing file
inside the content folder (and, for page.htm#name, an element of that page);
nothing but an ordinary <a href> may load from the network, because the
textbook is read in class rooms without one. Every SVG picture must be
well-formed XML with a <title>; the course quiz must be UTF-8.

Usage: check_pages.py [content folder]   (default: the project's content/)
Prints one line per problem, "file:line: what is wrong", then a summary line;
exits with 1 when there is any problem.
"""

import html.parser
import os
import re
import sys
import xml.etree.ElementTree as ElementTree
from urllib.parse import unquote, urlsplit

try:
    import html5lib
    from html5lib.constants import E as HTML5LIB_MESSAGES
except ImportError:
    print(f"html5lib is missing for {sys.executable}: install python3-html5lib", file=sys.stderr)
    sys.exit(1)

PAGE_SUFFIXES = (".htm", ".html")
SVG_NAMESPACE = "http://www.w3.org/2000/svg"
XLINK_HREF = "{http://www.w3.org/1999/xlink}href"

# The attributes through which an HTML element reaches another file.
REFERENCE_ATTRIBUTES = {
    "a": ("href",),
    "area": ("href",),
    "link": ("href",),
    "img": ("src",),
    "script": ("src",),
    "source": ("src",),
    "track": ("src",),
    "video": ("src", "poster"),
    "audio": ("src",),
    "iframe": ("src",),
    "embed": ("src",),
    "object": ("data",),
    "input": ("src",),
}
# Only a link the student clicks may lead to the web (it opens in the browser).
WEB_ALLOWED = {("a", "href")}

CSS_COMMENT = re.compile(r"/\*.*?\*/", re.S)
CSS_URL = re.compile(r"""url\(\s*(?:"([^"]*)"|'([^']*)'|([^)'"\s]*))\s*\)""", re.I)
CSS_IMPORT = re.compile(r"""@import\s+(?:"([^"]*)"|'([^']*)')""", re.I)
DOCTYPE = re.compile(r"<!DOCTYPE\s+html\s*>", re.I)
META_CHARSET = re.compile(rb"<meta\s+charset\s*=\s*[\"']?utf-8[\"'\s/>]", re.I)


class Report:
    """Collects problems as "file:line: message" lines relative to the content folder."""

    def __init__(self, root):
        self.root = root
        self.count = 0

    def problem(self, path, line, message):
        self.count += 1
        name = os.path.relpath(path, os.path.dirname(self.root))
        where = f"{name}:{line}" if line else name
        print(f"{where}: {message}")


def line_of(text, offset):
    return text.count("\n", 0, offset) + 1


def read_utf8(path, report, bom_allowed=False):
    """The file's text, decoded strictly; a bad byte is reported with its line."""
    with open(path, "rb") as file:
        data = file.read()
    if data.startswith(b"\xef\xbb\xbf") and not bom_allowed:
        report.problem(path, 1, "starts with a byte order mark (UTF-8 without BOM expected)")
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError as error:
        line = data.count(b"\n", 0, error.start) + 1
        report.problem(path, line, f"not valid UTF-8 (byte 0x{data[error.start]:02x} at offset {error.start})")
        text = data.decode("utf-8", errors="replace")
    return data, text.lstrip("\ufeff")


class PageScan(html.parser.HTMLParser):
    """One pass over a page's tags with their line numbers: ids, anchors,
    references, pictures and CSS inside the page."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.ids = {}        # id -> first line
        self.duplicate_ids = []
        self.names = set()   # <a name>, also a fragment target
        self.references = [] # (line, tag, attribute, value)
        self.missing_alt = []
        self.css = []        # (line, CSS text) of style attributes and <style>
        self._in_style = False

    def handle_starttag(self, tag, attrs):
        line = self.getpos()[0]
        values = {}
        for name, value in attrs:
            values.setdefault(name, value or "")
        if "id" in values:
            if values["id"] in self.ids:
                self.duplicate_ids.append((line, values["id"], self.ids[values["id"]]))
            else:
                self.ids[values["id"]] = line
        if tag == "a" and "name" in values:
            self.names.add(values["name"])
        for attribute in REFERENCE_ATTRIBUTES.get(tag, ()):
            if attribute in values:
                self.references.append((line, tag, attribute, values[attribute]))
        if tag in ("img", "source") and "srcset" in values:
            for candidate in values["srcset"].split(","):
                if candidate.strip():
                    self.references.append((line, tag, "srcset", candidate.split()[0]))
        if tag == "img" and "alt" not in values:
            self.missing_alt.append(line)
        if "style" in values:
            self.css.append((line, values["style"]))
        self._in_style = tag == "style"

    def handle_startendtag(self, tag, attrs):
        self.handle_starttag(tag, attrs)
        self._in_style = False

    def handle_endtag(self, tag):
        self._in_style = False

    def handle_data(self, data):
        if self._in_style:
            self.css.append((self.getpos()[0], data))


class Checker:
    def __init__(self, root):
        self.root = os.path.realpath(root)
        self.report = Report(self.root)
        self.page_scans = {}  # real path -> PageScan
        self.svg_ids = {}     # real path -> set of ids
        self.counts = {"pages": 0, "pictures": 0, "stylesheets": 0, "references": 0}

    # --- references -------------------------------------------------------

    def check_reference(self, origin, line, value, what, web_allowed, local_ids=None):
        """One address found in `origin`, resolved against its folder.
        local_ids: the ids a bare #name may reach (None: do not check those)."""
        problem = self.report.problem
        address = value.strip()
        if not address:
            problem(origin, line, f"{what} is empty")
            return
        parts = urlsplit(address)
        scheme = parts.scheme.lower()
        if scheme in ("http", "https") or address.startswith("//"):
            if not web_allowed:
                problem(origin, line, f"{what} loads {address} from the network (only <a href> may point to the web)")
            return
        if scheme == "mailto" and web_allowed:
            return
        if scheme == "data" and not web_allowed:
            return
        if scheme:
            problem(origin, line, f"{what} uses an address the textbook cannot follow: {address}")
            return
        self.counts["references"] += 1
        fragment = unquote(parts.fragment)
        if not parts.path:
            # "#" and "#top" always scroll to the top of the page.
            if local_ids is not None and fragment and fragment.lower() != "top" and fragment not in local_ids:
                problem(origin, line, f"{what} {address}: no element with id \"{fragment}\" on this page")
            return
        path = unquote(parts.path)
        if path.startswith("/") or "\\" in path:
            problem(origin, line, f"{what} {address}: give the path relative to the page, with forward slashes")
            return
        target = os.path.realpath(os.path.join(os.path.dirname(origin), path))
        if os.path.commonpath([target, self.root]) != self.root:
            problem(origin, line, f"{what} {address} reaches outside the content folder")
            return
        if not os.path.isfile(target):
            kind = "is a folder, not a file" if os.path.isdir(target) else "does not exist"
            problem(origin, line, f"{what} {address}: {os.path.relpath(target, os.path.dirname(self.root))} {kind}")
            return
        if fragment:
            ids = self.ids_of(target)
            if ids is not None and fragment not in ids and fragment.lower() != "top":
                problem(origin, line, f"{what} {address}: no element with id \"{fragment}\" in {path}")

    def ids_of(self, path):
        """The fragment targets of a page or SVG picture; None for other files."""
        if path.endswith(PAGE_SUFFIXES):
            scan = self.page_scans.get(path)
            if scan is None:  # outside the pages walked (cannot happen for content/)
                return None
            return set(scan.ids) | scan.names
        if path.endswith(".svg"):
            return self.svg_ids.get(path, set())
        return None

    def check_css(self, origin, first_line, css, local_ids=None):
        """url(...) and @import in CSS text that begins on first_line of origin."""
        # Comments become blank lines so that line numbers stay right.
        css = CSS_COMMENT.sub(lambda match: "\n" * match.group(0).count("\n"), css)
        for pattern, what in ((CSS_URL, "url()"), (CSS_IMPORT, "@import")):
            for match in pattern.finditer(css):
                value = next(group for group in match.groups() if group is not None)
                line = first_line + line_of(css, match.start()) - 1 if first_line else 0
                self.check_reference(origin, line, value, what, web_allowed=False, local_ids=local_ids)

    # --- files ------------------------------------------------------------

    def scan_page(self, path):
        data, text = read_utf8(path, self.report)
        scan = PageScan()
        scan.feed(text)
        scan.close()
        self.page_scans[path] = scan
        return data, text, scan

    def check_page(self, path, data, text, scan):
        problem = self.report.problem
        self.counts["pages"] += 1

        parser = html5lib.HTMLParser(tree=html5lib.getTreeBuilder("etree"), namespaceHTMLElements=False)
        document = parser.parse(text)
        for (line, column), code, variables in parser.errors:
            try:
                message = HTML5LIB_MESSAGES[code] % variables
            except (KeyError, TypeError, ValueError):
                message = code
            problem(path, line, f"HTML5 parse error (column {column}): {message}")

        if not DOCTYPE.match(text.lstrip()):
            problem(path, 1, "does not begin with <!DOCTYPE html>")
        if not document.get("lang", "").strip():
            problem(path, 0, "<html> names no language (lang=\"kk\" expected)")
        head = document.find("head")
        titles = head.findall("title") if head is not None else []
        if not titles or not "".join(titles[0].itertext()).strip():
            problem(path, 0, "has no <title> with text")
        elif len(titles) > 1:
            problem(path, 0, f"has {len(titles)} <title> elements")
        charsets = [meta.get("charset", "") for meta in (head.iter("meta") if head is not None else [])]
        if not any(charset.strip().lower() == "utf-8" for charset in charsets):
            problem(path, 0, "has no <meta charset=\"utf-8\">")
        elif not META_CHARSET.search(data[:1024]):
            problem(path, 0, "<meta charset=\"utf-8\"> must lie within the first 1024 bytes")

        for line, name, first in scan.duplicate_ids:
            problem(path, line, f"id \"{name}\" used again (first on line {first})")
        for line in scan.missing_alt:
            problem(path, line, "<img> without alt text")
        local_ids = set(scan.ids) | scan.names
        for line, tag, attribute, value in scan.references:
            self.check_reference(path, line, value, f"<{tag} {attribute}>", (tag, attribute) in WEB_ALLOWED,
                                 local_ids)
        for line, css in scan.css:
            self.check_css(path, line, css)

    def check_stylesheet(self, path):
        self.counts["stylesheets"] += 1
        _, text = read_utf8(path, self.report)
        self.check_css(path, 1, text)

    def scan_svg(self, path):
        """Parses a picture; its ids are needed before the pages' references are checked."""
        self.counts["pictures"] += 1
        read_utf8(path, self.report)
        try:
            tree = ElementTree.parse(path)
        except ElementTree.ParseError as error:
            self.report.problem(path, error.position[0], f"not well-formed XML: {error}")
            self.svg_ids[path] = set()
            return None
        root = tree.getroot()
        self.svg_ids[path] = {element.get("id") for element in root.iter() if element.get("id")}
        return root

    def check_svg(self, path, root):
        problem = self.report.problem
        if root.tag != f"{{{SVG_NAMESPACE}}}svg":
            problem(path, 0, f"root element is {root.tag}, not an <svg> in the SVG namespace")
            return
        title = root.find(f"{{{SVG_NAMESPACE}}}title")
        if title is None or not "".join(title.itertext()).strip():
            problem(path, 0, "has no <title> with text as a child of <svg>")
        ids = self.svg_ids[path]
        for element in root.iter():
            for attribute in ("href", XLINK_HREF):
                if element.get(attribute) is not None:
                    self.check_reference(path, 0, element.get(attribute), f"<{local_name(element.tag)} href>",
                                         web_allowed=local_name(element.tag) == "a", local_ids=ids)
            for name, value in element.attrib.items():
                if "url(" in value:
                    self.check_css(path, 0, value, local_ids=ids)
            if local_name(element.tag) == "style" and element.text:
                self.check_css(path, 0, element.text, local_ids=ids)

    def run(self):
        if not os.path.isdir(self.root):
            self.report.problem(self.root, 0, "the content folder does not exist")
            return
        pages, stylesheets, pictures = [], [], []
        for folder, subfolders, files in os.walk(self.root):
            subfolders.sort()
            for name in sorted(files):
                path = os.path.join(folder, name)
                if name.endswith(PAGE_SUFFIXES):
                    pages.append(path)
                elif name.endswith(".css"):
                    stylesheets.append(path)
                elif name.endswith(".svg"):
                    pictures.append(path)

        svg_roots = {path: self.scan_svg(path) for path in pictures}
        scanned = [(path, *self.scan_page(path)) for path in pages]
        for path, data, text, scan in scanned:
            self.check_page(path, data, text, scan)
        for path in stylesheets:
            self.check_stylesheet(path)
        for path, root in svg_roots.items():
            if root is not None:
                self.check_svg(path, root)

        quiz = os.path.join(self.root, "test", "test.txt")
        if os.path.isfile(quiz):
            read_utf8(quiz, self.report, bom_allowed=True)
        else:
            self.report.problem(quiz, 0, "the course quiz is missing")
        if not pages:
            self.report.problem(self.root, 0, "no pages found")


def local_name(tag):
    return tag.rsplit("}", 1)[-1]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "content")
    checker = Checker(root)
    checker.run()
    counts = checker.counts
    summary = (f"{counts['pages']} pages, {counts['stylesheets']} stylesheets, {counts['pictures']} pictures, "
               f"{counts['references']} local references")
    if checker.report.count:
        print(f"content check FAILED: {checker.report.count} problems in {summary}")
        return 1
    print(f"content check passed: {summary}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
