"""Checks an installed copy's Debian copyright file against the licences in the sources.

Usage: check_copyright.py PREFIX SOURCE_DIR
It must read as the machine-readable format, carry the licence texts and copyright lines of
LICENSE and of the font licence word for word, and put every installed font under the font
licence.
"""
import pathlib
import re
import sys

from debian import copyright as deb_copyright

prefix, source = map(pathlib.Path, sys.argv[1:3])
failures = []


def check(ok, message):
    if not ok:
        failures.append(message)


def text_from(path, start):
    text = path.read_text()
    return "\n".join(line.rstrip() for line in text[text.index(start):].strip().splitlines())


def copyright_line(path):
    """The holder's line of a licence file, without the word Copyright."""
    found = re.search(r"^Copyright (?:\(c\) )?(\d.*)$", path.read_text(), re.MULTILINE)
    return found and found.group(1)


licence, ofl = source / "LICENSE", source / "assets/fonts/OFL.txt"
with open(prefix / "share/doc/facedown/copyright", encoding="utf-8") as f:
    parsed = deb_copyright.Copyright(f, strict=True)

texts = {p.license.synopsis: p.license.text for p in parsed.all_license_paragraphs()}
check(texts.get("Expat") == text_from(licence, "Permission is hereby"), "Expat text differs")
check(texts.get("OFL-1.1") == text_from(ofl, "This Font Software is licensed"), "OFL text differs")

installed_fonts = prefix / "share/facedown/fonts"
fonts = sorted(installed_fonts.glob("*.otf"))
check(fonts, "no fonts installed")
cases = [("src/main.cpp", "Expat", copyright_line(licence))]
cases += [(f"assets/fonts/{font.name}", "OFL-1.1", copyright_line(ofl)) for font in fonts]
for path, synopsis, line in cases:
    paragraph = parsed.find_files_paragraph(path)
    check(paragraph and paragraph.license.synopsis == synopsis, f"{path}: not under {synopsis}")
    check(paragraph and paragraph.copyright == line, f"{path}: copyright is not '{line}'")

# A font named under the font licence that is no longer installed is a stale entry.
for paragraph in parsed.all_files_paragraphs():
    if paragraph.license.synopsis == "OFL-1.1":
        for name in paragraph.files:
            font = installed_fonts / pathlib.PurePath(name).name
            check(font.is_file(), f"{name} is not installed")

for failure in failures:
    print(f"copyright: {failure}", file=sys.stderr)
sys.exit(1 if failures else 0)
