#!/usr/bin/env python3
"""The reference's check finds a field that a family reads and that has no meaning, a field that the "What is read" of
its family's page does not name (after the table's name, where the section names the table), and a page without that
section; of a field that a job gives, which the page of the
table's fields has no row for, it asks no meaning."""

import importlib.machinery
import sys
import types
import tempfile
from pathlib import Path

loader = importlib.machinery.SourceFileLoader("table_reference", sys.argv[1])
reference = types.ModuleType("table_reference")
reference.__file__ = sys.argv[1]
loader.exec_module(reference)

INVOICES = """# Graphic invoices

## What is read

| for | fields |
|---|---|
| buyer | `KLIENT`: `NAZWA_SKR NAZWA_PEL` |
| remarks | `OPIS`, then the placeholders: `KLIENT`: `NAZWA_PEL` |

## How it is built

The remarks print `OPIS`, which this section does not count.
"""

failures = []
with tempfile.TemporaryDirectory() as made:
    folder = Path(made)
    (folder / "invoices.md").write_text(INVOICES, encoding="utf-8")
    (folder / "contractors.md").write_text("# Contractors\n\nNo section of what is read.\n", encoding="utf-8")
    reference.checkout = folder
    reference.page = folder / "tables-and-fields.md"
    samples = {"KLIENT": {"NAZWA_SKR": "C20", "NAZWA_PEL": "C200", "OPIS": "M10"}}
    titles = {"invoice": ("Graphic invoices", "invoices.md"), "contractors": ("Contractors", "contractors.md")}
    meanings = {("KLIENT", "NAZWA_SKR"): "The short name", ("KLIENT", "NAZWA_PEL"): "The full name"}
    cases = [
        # (what is read, by whom, the gaps expected)
        ("named and meant", {("KLIENT", "NAZWA_SKR"): {"invoice"}}, []),
        ("no meaning, not named where it counts", {("KLIENT", "OPIS"): {"invoice"}},
         ["KLIENT.OPIS, read by invoice, has no meaning", 'invoices.md: "What is read" does not name KLIENT.OPIS']),
        ("named before any table, of a table that the section does not name", {("OBROTYD", "OPIS"): {"invoice"}}, []),
        ("a field that a job gives: named, needing no meaning", {("KLIENT", "RABAT_JOBU"): {"invoice"}},
         ['invoices.md: "What is read" does not name KLIENT.RABAT_JOBU']),
        ("a page without the section", {("KLIENT", "NAZWA_PEL"): {"contractors"}},
         ['contractors.md has no "What is read", and its samples read 1 fields']),
    ]
    for name, read, expected in cases:
        without_meaning, unnamed = reference.gaps(samples, read, meanings, titles)
        found = without_meaning + unnamed
        missing = [gap for gap in expected if not any(gap in problem for problem in found)]
        if missing or len(found) != len(expected):
            failures.append(f"{name}: expected {expected}, found {found}")

for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)
