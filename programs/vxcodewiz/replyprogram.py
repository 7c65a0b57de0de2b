#!/usr/bin/env python3
# {{MADE_FOR}}
"""Turns the replies of the form {{TITLE}} into CSV rows.

Usage: python3 {{SCRIPT}} [--bom] [-o OUT.csv] REPLY...

Reads the files the form's delivery buttons write, of every kind (.vxf, .vxr,
.xml, .txt, compressed or not), and writes one CSV row per reply, the same
bytes as "vxtool export --csv --form" with this form: the file, the form's
Title and ID, the LastSaved, LastMailed and LastFTPSend stamps, then one
column per element with a value, in the form's page and tab order. --bom starts the text with a byte-order mark for spreadsheets.
A file that cannot be read, or that is the reply of another form, is named on
standard error and skipped; the exit status is then 1.

Standard library only. Reply.problems() applies the form's validation rules
to a reply read with read_reply().
"""

import codecs
import csv
import io
import math
import os
import re
import sys
import tempfile
import unicodedata
import xml.etree.ElementTree as ET
import zlib
from dataclasses import dataclass, field
from typing import Dict, List, Optional

FORM_TITLE = {{TITLE}}
# A form made in the designer carries no ID: each copy draws its own when it
# is first opened. Its replies are then told by their Title.
FORM_ID = {{ID}}

HEADER = ["File", "Title", "ID", "LastSaved", "LastMailed", "LastFTPSend"]


@dataclass
class Reply:
    """One reply: the file, the form's stamps and each element's value
    (None when the file has none)."""

    file: str
    title: str = ""
    form_id: str = ""
    last_saved: str = ""
    last_mailed: str = ""
    last_ftp_send: str = ""
{{FIELDS}}
    # Every element's value as the CSV shows it, by element name, in the
    # order of the file.
    cells: Dict[str, str] = field(default_factory=dict, repr=False)

    def problems(self) -> List[str]:
        """What the form's validation elements would object to."""
        found: List[str] = []
{{CHECKS}}
        return found


# Element name in lower case: (its Reply attribute, its element class).
ELEMENTS = {
{{ELEMENTS}}
}

# The form's elements with a value in its page and tab order: the first
# columns, whether or not a reply has a value for them.
COLUMNS = [
{{COLUMNS}}
]


# --- Validation rules of the form's validation elements ---------------------


def check_text(found, name, text, required, min_length, max_length):
    if not required and not text:
        return
    length = len(text or "")
    if length < max(min_length, 1) or length > max_length:
        found.append(f"{name}: needs {max(min_length, 1)} to {max_length} characters, has {length}")


def check_number(found, name, text, required, decimals, negative):
    text = (text or "").strip()
    if not required and not text:
        return
    pattern = r"-?\d+([.,]\d+)?" if decimals else r"-?\d+"
    if not re.fullmatch(pattern, text):
        found.append(f"{name}: {text!r} is not a {'decimal' if decimals else 'whole'} number")
    elif not negative and text.startswith("-") and to_number(text) != 0:
        found.append(f"{name}: {text} is below 0")


def check_date(found, name, text, required, week_numbers):
    # Dates are written in the short date format of the user's machine, which
    # is unknown here: only their presence is checked.
    text = (text or "").strip()
    if not required and not text:
        return
    if week_numbers and not (re.fullmatch(r"\d+", text) and int(text) <= 53):
        found.append(f"{name}: {text!r} is not a week number from 0 to 53")
    elif not text:
        found.append(f"{name}: needs a date")


def check_ticked(found, name, checked, required):
    if required and not checked:
        found.append(f"{name}: must be ticked")


# --- Reading the four kinds of reply file ------------------------------------

CANNOT_READ = "Can't read form properly. It may be a newer file version."
MAX_TEXT_SIZE = 256 * 1024 * 1024  # the most text a compressed file may hold
MAX_COLUMN = 1000  # grid columns beyond this are a damaged file's, not a form's


class ReplyError(Exception):
    """A file that is no readable reply of this form."""


# The five bytes windows-1252 leaves undefined stand for the control
# characters of the same number.
codecs.register_error("vxreply-c1", lambda error: (error.object[error.start:error.end].decode("latin-1"), error.end))


def decode_cp1252(data: bytes) -> str:
    return data.decode("cp1252", errors="vxreply-c1")


def inflate(data: bytes) -> bytes:
    inflater = zlib.decompressobj()
    try:
        text = inflater.decompress(data, MAX_TEXT_SIZE + 1)
    except zlib.error:
        raise ReplyError(CANNOT_READ) from None
    if len(text) > MAX_TEXT_SIZE:
        raise ReplyError("The reply is too big to open.")
    # Exactly one stream and nothing after it.
    if not inflater.eof or inflater.unused_data:
        raise ReplyError(CANNOT_READ)
    return text


def declares_utf8(data: bytes) -> bool:
    declaration = re.match(rb"<\?xml\s[^?]*?encoding\s*=\s*[\"']([^\"']*)[\"']", data)
    return bool(declaration) and declaration.group(1).lower() in (b"utf-8", b"utf8")


def parse_xml(data: bytes) -> ET.Element:
    if data.startswith(b"\xef\xbb\xbf"):
        text = data[3:].decode("utf-8", errors="replace")
    elif data.startswith((b"\xff\xfe", b"\xfe\xff")):
        text = data.decode("utf-16")
    elif declares_utf8(data):
        text = data.decode("utf-8", errors="replace")
    else:
        text = decode_cp1252(data)
    # Texts keep their line breaks as written; the XML parser would turn a
    # carriage return into a line feed unless it is a character reference.
    root = re.search(r"<[^?!]", text)
    if root:
        head, body = text[: root.start()], text[root.start():]
        text = head + re.sub(r">[^<]*<", lambda m: m.group(0).replace("\r", "&#13;"), body)
    return ET.fromstring(text)


def is_space(c: str) -> bool:
    return c == " " or "\t" <= c <= "\r" or c in "\x85\xa0" or (c > "\x7f" and unicodedata.category(c)[0] == "Z")


def text_list_path(line: str) -> Optional[List[str]]:
    equals = line.find("=")
    if equals < 2 or line[0] != "/":
        return None
    names = line[1:equals].split("/")
    if any(not name or any(is_space(c) for c in name) for name in names):
        return None
    return names


def find(node: Optional[ET.Element], name: str) -> Optional[ET.Element]:
    """The first child named Name, without regard to case."""
    if node is None:
        return None
    name = name.lower()
    return next((child for child in node if child.tag.lower() == name), None)


def text_of(node: Optional[ET.Element]) -> str:
    return "" if node is None else (node.text or "")


def parse_text_list(data: bytes) -> ET.Element:
    # Lines end with CR LF, and so do a text's own line breaks: a line that
    # names no path belongs to the text before it.
    lines = decode_cp1252(data).split("\r\n")
    if lines and lines[-1] == "":
        lines.pop()
    first = text_list_path(lines[0]) if lines else None
    if not first:
        raise ReplyError("Not a text list: the first line names no element")
    root = ET.Element(first[0])
    current, text = None, ""
    for line in lines:
        path = text_list_path(line)
        if not path or path[0] != first[0]:
            text += "\r\n" + line
            continue
        if current is not None:
            current.text = text
        current = root
        for name in path[1:]:
            child = find(current, name)
            current = child if child is not None else ET.SubElement(current, name)
        text = line[line.index("=") + 1:]
    if current is not None:
        current.text = text
    return root


def read_document(path: str) -> ET.Element:
    extension = os.path.splitext(path)[1].lower()
    if extension not in (".vxf", ".~vxf", ".vxr", ".xml", ".txt"):
        raise ReplyError("Not a form or reply file (.vxf, .vxr, .xml or .txt)")
    with open(path, "rb") as file:
        data = file.read()
    if extension == ".txt":
        return parse_text_list(data)
    if extension != ".xml":
        data = inflate(data)
    return parse_xml(data)


def grid_rows(node: ET.Element) -> List[List[str]]:
    rows = []
    for row in node:
        cells: List[str] = []
        for cell in row:
            # Cells by their column's number: a text list leaves out the empty ones.
            number = cell.tag[6:]
            if cell.tag[:6].lower() != "column" or not re.fullmatch(r"[+-]?[0-9]+", number):
                continue
            column = int(number)
            if not 0 <= column <= MAX_COLUMN:
                continue
            cells.extend([""] * (column + 1 - len(cells)))
            cells[column] = text_of(cell)
        rows.append(cells)
    return rows


def to_number(text: str) -> Optional[float]:
    """A validated value, written in the decimal separator of the sender's machine."""
    text = text.strip()
    if "." not in text:
        text = text.replace(",", ".")
    try:
        number = float(text)
    except ValueError:
        return None
    return number if math.isfinite(number) else None


def value_of(node: ET.Element):
    """The element's value as the CSV shows it, and typed."""
    for child_name, kind in (("Text", str), ("Checked", bool), ("FileName", str), ("Value", float)):
        child = find(node, child_name)
        if child is None:
            continue
        text = text_of(child)
        if kind is bool:
            checked = text[:1] in ("T", "t", "Y", "y")
            return ("True" if checked else "False"), checked
        text = text.replace("\r\n", "\n")
        return text, (to_number(text) if kind is float else text)
    rows = grid_rows(node)
    return "\n".join("\t".join(cells) for cells in rows), rows


def read_reply(path: str) -> Reply:
    root = read_document(path)
    if root.tag.lower() != "vxform":
        raise ReplyError(f'Not a form or reply: its root element is "{root.tag}"')
    info = find(root, "Information")
    reply = Reply(
        file=path,
        title=text_of(find(info, "Title")),
        form_id=text_of(find(info, "ID")),
        last_saved=text_of(find(info, "LastSaved")),
        last_mailed=text_of(find(info, "LastMailed")),
        last_ftp_send=text_of(find(info, "LastFTPSend")),
    )
    values = find(root, "Reply")
    seen = set()
    for node in [] if values is None else values:
        # Of two same-named elements the first counts, as everywhere in a form.
        if node.tag.lower() in seen:
            continue
        seen.add(node.tag.lower())
        reply.cells[node.tag], typed = value_of(node)
        if node.tag.lower() in ELEMENTS:
            setattr(reply, ELEMENTS[node.tag.lower()][0], typed)
    return reply


def expect_this_form(reply: Reply):
    if FORM_ID and reply.form_id != FORM_ID:
        raise ReplyError(f"The reply of another form (ID {reply.form_id!r}): this program reads the form "
                         f"{FORM_TITLE!r} with ID {FORM_ID!r}")
    if not FORM_ID and reply.title != FORM_TITLE:
        raise ReplyError(f"The reply of another form ({reply.title!r}): this program reads the form {FORM_TITLE!r}")


# --- CSV ----------------------------------------------------------------------


def merge_columns(columns: List[str], names: List[str]):
    """Adds the names not yet among the columns (compared without case), each
    right after the name it follows in the file: an element the form lacks
    (a reply of an earlier edition) keeps its place among its neighbours."""
    at = 0
    for name in names:
        index = next((i for i, column in enumerate(columns) if column.lower() == name.lower()), -1)
        if index >= 0:
            at = index + 1
            continue
        columns.insert(at, name)
        at += 1


def write_csv(stream, replies: List[Reply], columns: List[str], bom: bool):
    if bom:
        stream.write("\ufeff")
    writer = csv.writer(stream, lineterminator="\r\n")
    writer.writerow(HEADER + columns)
    for reply in replies:
        cells = {name.lower(): text for name, text in reply.cells.items()}
        fixed = [reply.file, reply.title, reply.form_id, reply.last_saved, reply.last_mailed, reply.last_ftp_send]
        writer.writerow(fixed + [cells.get(column.lower(), "") for column in columns])


def main(arguments: List[str]) -> int:
    bom, output, files = False, None, []
    options = iter(arguments)
    for argument in options:
        if argument == "--bom":
            bom = True
        elif argument == "--csv":
            pass
        elif argument == "-o":
            output = next(options, None)
        elif argument.startswith("-") and argument != "-":
            print(f"Unknown option {argument}\n{__doc__}", file=sys.stderr)
            return 1
        else:
            files.append(argument)
    if not files or (output is None and "-o" in arguments):
        print(__doc__, file=sys.stderr)
        return 1

    replies, columns, skipped = [], list(COLUMNS), 0
    for path in files:
        try:
            reply = read_reply(path)
            expect_this_form(reply)
        except (ReplyError, OSError, ValueError, SyntaxError, MemoryError) as error:
            print(f"{path}: {error}", file=sys.stderr)
            skipped += 1
            continue
        merge_columns(columns, list(reply.cells))
        replies.append(reply)

    if output is None:
        stream = io.TextIOWrapper(sys.stdout.buffer, encoding="utf-8", newline="")
        write_csv(stream, replies, columns, bom)
        stream.flush()
        stream.detach()
    else:
        # Written in full or not at all: an earlier export stays as it was.
        folder = os.path.dirname(os.path.abspath(output))
        with tempfile.NamedTemporaryFile("w", encoding="utf-8", newline="", dir=folder, delete=False) as file:
            write_csv(file, replies, columns, bom)
        os.replace(file.name, output)
    return 1 if skipped else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
