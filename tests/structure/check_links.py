#!/usr/bin/env python3
"""Checks the relative links of the project's Markdown documents.

Every link, image and reference definition in README.md and docs/**/*.md
that points inside the repository must name a file or folder that exists,
and a #fragment must name a heading (or an explicit <a id>/<a name>) of the
Markdown file it points into, spelled as GitHub spells heading anchors.
Links to other sites (any URL scheme) are not followed. Code (fenced blocks,
indented blocks, inline code spans) holds no links.

    check_links.py [REPO_ROOT]      (default: the folder above tests/)

Prints each broken link as FILE:LINE: message and exits 1 if there is one.
"""
import os
import re
import sys
import unicodedata
import urllib.parse

FENCE = re.compile(r"^ {0,3}(`{3,}|~{3,})")
ATX_HEADING = re.compile(r"^ {0,3}(#{1,6})(?:[ \t]+(.*?))?(?:[ \t]+#+)?[ \t]*$")
INLINE_CODE = re.compile(r"(`+)(.+?)\1")
# "](target)" and "](target "title")" close every inline link and image, also
# one nested in another's text; <target> may hold spaces.
INLINE_TARGET = re.compile(r"\]\(\s*(<[^>]*>|[^\s)]*)(?:\s+(?:\"[^\"]*\"|'[^']*'))?\s*\)")
REFERENCE_DEFINITION = re.compile(r"^ {0,3}\[[^\]]+\]:\s*(<[^>]*>|\S+)")
HTML_TARGET = re.compile(r"<(?:a|img)\b[^>]*?\b(?:href|src)\s*=\s*[\"']([^\"']*)[\"']", re.I)
HTML_ANCHOR = re.compile(r"<a\b[^>]*?\b(?:id|name)\s*=\s*[\"']([^\"']+)[\"']", re.I)
SCHEME = re.compile(r"^[A-Za-z][A-Za-z0-9+.-]*:")
LIST_ITEM = re.compile(r"^\s*(?:[-*+]|\d+[.)])\s")


def prose_lines(text):
    """(line number, line) of the text outside code blocks, with inline code
    spans blanked."""
    in_fence = None
    in_indented = False
    previous_blank = True
    in_list = False
    for number, line in enumerate(text.splitlines(), start=1):
        fence = FENCE.match(line)
        if in_fence:
            if fence and fence.group(1)[0] == in_fence[0] and len(fence.group(1)) >= len(in_fence):
                in_fence = None
            previous_blank = False
            continue
        if fence:
            in_fence = fence.group(1)
            continue
        blank = not line.strip()
        indented = line.startswith("    ") or line.startswith("\t")
        if LIST_ITEM.match(line):
            in_list = True
        elif not blank and not indented:
            in_list = False
        if indented and (in_indented or (previous_blank and not in_list)):
            in_indented = True
            previous_blank = blank
            continue
        if not blank:
            in_indented = False
        previous_blank = blank
        yield number, INLINE_CODE.sub(lambda m: " " * len(m.group(0)), line)


def heading_slug(heading):
    """The anchor GitHub gives a heading: its text without markup, lower
    case, without punctuation, spaces turned into hyphens."""
    text = re.sub(r"!?\[([^\]]*)\]\([^)]*\)", r"\1", heading)
    text = re.sub(r"<[^>]+>", "", text)
    text = text.lower()
    kept = []
    for ch in text:
        if ch == " ":
            kept.append("-")
        elif ch in "-_" or ch.isalnum() or unicodedata.category(ch).startswith("M"):
            kept.append(ch)
    return "".join(kept)


def anchors_of(text):
    """Every anchor a link may name in this Markdown text; a repeated
    heading gets -1, -2, ... as on GitHub."""
    anchors = set()
    seen = {}
    in_fence = None
    for line in text.splitlines():
        fence = FENCE.match(line)
        if in_fence:
            if fence and fence.group(1)[0] == in_fence[0] and len(fence.group(1)) >= len(in_fence):
                in_fence = None
            continue
        if fence:
            in_fence = fence.group(1)
            continue
        anchors.update(HTML_ANCHOR.findall(line))
        heading = ATX_HEADING.match(line)
        if heading:
            slug = heading_slug((heading.group(2) or "").strip())
            count = seen.get(slug, 0)
            seen[slug] = count + 1
            anchors.add(slug if count == 0 else f"{slug}-{count}")
    return anchors


def link_targets(text):
    """(line number, target) of every link in the text's prose."""
    for number, line in prose_lines(text):
        for match in INLINE_TARGET.finditer(line):
            yield number, match.group(1)
        definition = REFERENCE_DEFINITION.match(line)
        if definition:
            yield number, definition.group(1)
        for target in HTML_TARGET.findall(line):
            yield number, target


def check_file(root, path, anchor_cache):
    """Messages for the broken links of one Markdown file, and how many
    links it holds."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    problems = []
    count = 0
    shown = os.path.relpath(path, root)
    root_real = os.path.realpath(root)

    def anchors_in(file):
        if file not in anchor_cache:
            with open(file, encoding="utf-8") as f:
                anchor_cache[file] = anchors_of(f.read())
        return anchor_cache[file]

    for number, target in link_targets(text):
        count += 1
        if target.startswith("<") and target.endswith(">"):
            target = target[1:-1]
        if SCHEME.match(target) or target.startswith("//"):
            continue
        where = f"{shown}:{number}: broken link '{target}'"
        file_part, _, fragment = target.partition("#")
        file_part = urllib.parse.unquote(file_part)
        fragment = urllib.parse.unquote(fragment)
        if not file_part and not fragment:
            problems.append(f"{where}: empty target")
            continue
        if file_part.startswith("/"):
            problems.append(f"{where}: absolute path (links must be relative)")
            continue
        destination = os.path.normpath(os.path.join(os.path.dirname(path), file_part)) if file_part else path
        real = os.path.realpath(destination)
        if real != root_real and not real.startswith(root_real + os.sep):
            problems.append(f"{where}: leads out of the repository")
            continue
        if not os.path.exists(destination):
            problems.append(f"{where}: no such file {os.path.relpath(destination, root)}")
            continue
        if not fragment:
            continue
        if os.path.isdir(destination) or not destination.endswith(".md"):
            problems.append(f"{where}: an anchor into {os.path.relpath(destination, root)}, "
                            "which is not a Markdown file")
            continue
        if fragment not in anchors_in(destination):
            problems.append(f"{where}: no heading '#{fragment}' in "
                            f"{os.path.relpath(destination, root)}")
    return problems, count


def documents(root):
    found = [os.path.join(root, "README.md")]
    for folder, _, files in os.walk(os.path.join(root, "docs")):
        found += [os.path.join(folder, name) for name in files if name.endswith(".md")]
    return sorted(p for p in found if os.path.isfile(p))


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    root = os.path.abspath(root)
    files = documents(root)
    if not files:
        print(f"check_links: no README.md or docs/*.md under {root}", file=sys.stderr)
        return 1
    problems, total, cache = [], 0, {}
    for path in files:
        found, count = check_file(root, path, cache)
        problems += found
        total += count
    for problem in problems:
        print(problem)
    print(f"{total} links in {len(files)} files, {len(problems)} broken")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
