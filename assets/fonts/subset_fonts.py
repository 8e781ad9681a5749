#!/usr/bin/env python3
"""Cuts the game's font down to the characters its texts use.

Gathers every character of the text catalogue (src/texts/*.cpp), the rosters
(assets/rosters/*.json) and printable ASCII and Latin-1, then writes the regular and
bold weights of the Simplified Chinese face of Noto Sans CJK as small OpenType files.
Runs on every build but only cuts again when the characters or the fonts changed.
"""
import argparse
import glob
import json
import os
import subprocess
import sys
import tempfile

WEIGHTS = {"sans_regular.otf": "NotoSansCJK-Regular.ttc", "sans_bold.otf": "NotoSansCJK-Bold.ttc"}
SIMPLIFIED_CHINESE_FACE = 2
# Typographic marks a translator may use that are outside Latin-1, and the full-width
# punctuation of Chinese text.
EXTRA = ("\u2013\u2014\u2018\u2019\u201c\u201d\u2026\u2022\u20ac\u00a0\u3000"
         "\uff0c\u3002\u3001\uff01\uff1f\uff1a\uff1b\uff08\uff09\u300c\u300d\u300e\u300f"
         "\u300a\u300b\u3010\u3011\uff5e\u00b7")


def json_strings(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for k, v in value.items():
            yield k
            yield from json_strings(v)
    elif isinstance(value, list):
        for v in value:
            yield from json_strings(v)


def gather(source):
    chars = set(chr(c) for c in range(0x20, 0x7F))
    chars.update(chr(c) for c in range(0xA0, 0x100))
    chars.update(EXTRA)
    for path in sorted(glob.glob(os.path.join(source, "src", "texts", "*.cpp"))):
        with open(path, encoding="utf-8") as f:
            chars.update(f.read())
    for path in sorted(glob.glob(os.path.join(source, "assets", "rosters", "*.json"))):
        with open(path, encoding="utf-8") as f:
            text = f.read()
        chars.update(text)
        try:
            for s in json_strings(json.loads(text)):
                chars.update(s)
        except ValueError:
            pass  # a roster being edited; its raw characters are already in
    return "".join(sorted(c for c in chars if c.isprintable() or c in EXTRA))


def stamp_of(chars, fonts):
    times = [str(os.path.getmtime(os.path.join(fonts, f))) for f in sorted(WEIGHTS.values())]
    return chars + "\n" + " ".join(times)


def cut(pyftsubset, font, chars_file, out):
    fd, tmp = tempfile.mkstemp(suffix=".otf", dir=os.path.dirname(out))
    os.close(fd)
    subprocess.run([pyftsubset, font, "--font-number=%d" % SIMPLIFIED_CHINESE_FACE,
                    "--text-file=" + chars_file, "--output-file=" + tmp,
                    "--layout-features=*", "--no-hinting"], check=True)
    os.chmod(tmp, 0o644)
    os.replace(tmp, out)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--source", required=True)
    parser.add_argument("--fonts", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--pyftsubset", default="pyftsubset")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    chars = gather(args.source)
    stamp_path = os.path.join(args.out, "characters.txt")
    stamp = stamp_of(chars, args.fonts)
    outputs = [os.path.join(args.out, name) for name in WEIGHTS]
    if all(os.path.exists(p) for p in outputs) and os.path.exists(stamp_path):
        with open(stamp_path, encoding="utf-8") as f:
            if f.read() == stamp:
                return 0
    chars_file = os.path.join(args.out, "characters.in")
    with open(chars_file, "w", encoding="utf-8") as f:
        f.write(chars)
    for name, font in WEIGHTS.items():
        cut(args.pyftsubset, os.path.join(args.fonts, font), chars_file, os.path.join(args.out, name))
    with open(stamp_path, "w", encoding="utf-8") as f:
        f.write(stamp)
    print("fonts: %d characters in %s" % (len(chars), args.out))
    return 0


if __name__ == "__main__":
    sys.exit(main())
