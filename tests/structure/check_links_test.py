#!/usr/bin/env python3
"""The link checker against a small repository (fixtures/repo) whose
README.md holds every kind of link it must accept, then one of each kind it
must report, with the line it must name."""
import contextlib
import io
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_links  # noqa: E402

FIXTURE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "fixtures", "repo")

# Line of README.md, and the end of the message for it.
EXPECTED_BROKEN = [
    (31, "'docs/missing.md': no such file docs/missing.md"),
    (32, "'#three-words': no heading '#three-words' in README.md"),
    (33, "'docs/guide.md#not-a-heading': no heading '#not-a-heading' in docs/guide.md"),
    (34, "'docs/data.txt#L1': an anchor into docs/data.txt, which is not a Markdown file"),
    (35, "'../outside.md': leads out of the repository"),
    (36, "'/etc/hostname': absolute path (links must be relative)"),
    (37, "'docs/gone.md': no such file docs/gone.md"),
    (38, "'docs/gone.png': no such file docs/gone.png"),
    (42, "'docs/missing-too.md': no such file docs/missing-too.md"),
]


class CheckLinksTest(unittest.TestCase):
    def test_reports_exactly_the_broken_links_with_their_lines(self):
        problems, _ = check_links.check_file(FIXTURE, os.path.join(FIXTURE, "README.md"), {})
        self.assertEqual(problems, [f"README.md:{line}: broken link {message}"
                                    for line, message in EXPECTED_BROKEN])

    def test_fails_the_run_on_a_broken_link_and_passes_a_clean_one(self):
        output = io.StringIO()
        with contextlib.redirect_stdout(output):
            status = check_links.main(["check_links.py", FIXTURE])
        self.assertEqual(status, 1)
        self.assertIn(f"{len(EXPECTED_BROKEN)} broken", output.getvalue())
        clean, count = check_links.check_file(FIXTURE, os.path.join(FIXTURE, "docs", "guide.md"), {})
        self.assertEqual((clean, count), ([], 1))

    def test_heading_anchors_are_spelled_as_github_spells_them(self):
        cases = [
            ("Get it", "get-it"),
            ("Use it: keys and the window menu", "use-it-keys-and-the-window-menu"),
            ("`scripts/test`, stage by stage", "scriptstest-stage-by-stage"),
            ("The store's format (REGEDIT4)", "the-stores-format-regedit4"),
            ("A [linked](other.md) word", "a-linked-word"),
            ("snake_case and 1.5×", "snake_case-and-15"),
            ("Ærø", "ærø"),
        ]
        for heading, slug in cases:
            with self.subTest(heading=heading):
                self.assertEqual(check_links.heading_slug(heading), slug)


if __name__ == "__main__":
    unittest.main()
