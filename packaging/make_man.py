#!/usr/bin/env python3
"""Writes a program's manual page from its own --help.

The command-line programs get a COMMANDS section holding the --help of every
subcommand (and of their subcommands), so the manual page says everything
the program says of itself.  The page is written with help2man and
compressed as Debian installs manual pages.

usage: make_man.py PROGRAM NAME VERSION DESCRIPTION EXTRA_SECTIONS_FILE OUT.1.gz
"""

import gzip
import os
import re
import subprocess
import sys
import tempfile


def run_help(program, words):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", COLUMNS="100")
    result = subprocess.run([program, *words, "--help"], capture_output=True, text=True, env=env, check=False)
    return result.stdout


def subcommands(help_text):
    """The subcommand names listed under "Subcommands:" of a CLI11 help."""
    names = []
    listing = False
    for line in help_text.splitlines():
        if line.strip() == "Subcommands:":
            listing = True
            continue
        if listing:
            match = re.match(r"^  (\S+)\s", line)
            if match:
                names.append(match.group(1))
            elif line.strip() == "" and names:
                listing = False
    return names


def roff_literal(text):
    """Text kept as it stands in a no-fill block."""
    lines = []
    for line in text.rstrip().splitlines():
        line = line.replace("\\", "\\e")
        if line.startswith((".", "'")):
            line = "\\&" + line
        lines.append(line)
    return "\n".join(lines)


def command_sections(program, name):
    out = []

    def walk(words):
        text = run_help(program, words)
        names = subcommands(text)
        if words:
            # The usage line names the build's path; the page names the program.
            text = re.sub(r"^Usage: \S+", "Usage: " + name, text, flags=re.M)
            out.append('.SS "%s"' % " ".join([name, *words]))
            out.append(".nf")
            out.append(roff_literal(text))
            out.append(".fi")
        for sub in names:
            walk([*words, sub])

    walk([])
    return "\n".join(out)


def main():
    program, name, version, description, extra, target = sys.argv[1:7]
    with open(extra, encoding="utf-8") as f:
        include = f.read()
    commands = command_sections(program, name)
    if commands:
        include = "[COMMANDS]\n" + commands + "\n\n" + include
    with tempfile.TemporaryDirectory() as folder:
        include_file = os.path.join(folder, "include.h2m")
        page = os.path.join(folder, name + ".1")
        with open(include_file, "w", encoding="utf-8") as f:
            f.write(include)
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen", COLUMNS="100")
        subprocess.run(["help2man", "--no-info", "--version-string=" + version,
                        "--name=" + description, "--include=" + include_file, "--output=" + page, program],
                       check=True, env=env)
        with open(page, encoding="utf-8") as f:
            text = f.read()
        # The page names the program, not the path it was built at.
        text = text.replace(program, name)
        # A compressed page that does not change with the build time.
        with open(target, "wb") as raw:
            with gzip.GzipFile(filename="", mode="wb", fileobj=raw, mtime=0, compresslevel=9) as gz:
                gz.write(text.encode("utf-8"))


if __name__ == "__main__":
    main()
