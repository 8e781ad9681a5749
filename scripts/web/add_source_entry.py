#!/usr/bin/env python3
"""Adds deb-src entries beside the machine's Debian deb entries: same mirror, same suites.

Reads the deb822 files in /etc/apt/sources.list.d and the one-line /etc/apt/sources.list, and
writes /etc/apt/sources.list.d/facedown-web-src.sources. Only entries of Debian's own archive
(signed with its keyring, or served from a path ending in /debian or /debian-security) count.
"""
import glob
import os
import sys

OUT = "/etc/apt/sources.list.d/facedown-web-src.sources"


def is_debian(uri, signed_by=""):
    return "debian-archive-keyring" in signed_by or uri.rstrip("/").endswith(
        ("/debian", "/debian-security"))


def deb822_entries(path):
    with open(path, encoding="utf-8") as f:
        stanzas = f.read().split("\n\n")
    for stanza in stanzas:
        fields = {}
        for line in stanza.splitlines():
            if line.startswith("#") or ":" not in line or line[0].isspace():
                continue
            key, value = line.split(":", 1)
            fields[key.strip().lower()] = value.strip()
        if "deb" not in fields.get("types", "").split():
            continue
        for uri in fields.get("uris", "").split():
            if is_debian(uri, fields.get("signed-by", "")):
                yield uri, fields.get("suites", ""), fields.get("components", "main"), \
                    fields.get("signed-by", "")


def one_line_entries(path):
    with open(path, encoding="utf-8") as f:
        for line in f:
            words = line.split("#", 1)[0].split()
            if len(words) < 4 or words[0] != "deb":
                continue
            words = [w for w in words[1:] if not w.startswith("[")]
            if len(words) >= 3 and is_debian(words[0]):
                yield words[0], words[1], " ".join(words[2:]), ""


def main():
    entries = []
    for path in sorted(glob.glob("/etc/apt/sources.list.d/*.sources")):
        if path != OUT:
            entries += deb822_entries(path)
    if os.path.exists("/etc/apt/sources.list"):
        entries += one_line_entries("/etc/apt/sources.list")
    if not entries:
        sys.exit("web: no Debian entry in the apt sources to add a deb-src entry beside")
    stanzas = []
    for uri, suites, components, signed_by in entries:
        stanza = f"Types: deb-src\nURIs: {uri}\nSuites: {suites}\nComponents: {components}\n"
        if signed_by:
            stanza += f"Signed-By: {signed_by}\n"
        stanzas.append(stanza)
    with open(OUT, "w", encoding="utf-8") as f:
        f.write("# Written by Facedown's scripts/web.sh: the sources its web build compiles.\n")
        f.write("\n".join(stanzas))


if __name__ == "__main__":
    main()
