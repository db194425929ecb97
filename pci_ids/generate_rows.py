#!/usr/bin/env python3
"""Turns the PCI ID Repository's list and our overrides into the rows of PciIdDatabase."""

import argparse
import re
import sys
import unicodedata
from pathlib import Path

# The list does not say which devices are GPUs, so all devices of these vendors are taken.
CHIP_VENDORS = {0x1002, 0x1022, 0x102B, 0x10DE, 0x18CA, 0x8086}
INVALID_VENDORS = {0x0000, 0xFFFF}

ID = "([0-9a-f]{4})"
VENDOR_LINE = re.compile(rf"{ID} +(.+)")
CHIP_LINE = re.compile(rf"\t{ID} +(.+)")
BOARD_LINE = re.compile(rf"\t\t{ID} {ID} +(.+)")
OVERRIDE_LINE = re.compile(r'((?:[0-9a-f]{4} +)+)"(.+)"')

REMARK = re.compile(r"\s*(\(.*?\)|\[.*?\])")
LEGAL_FORMS = re.compile(
    r"([\s,.&]+(AB|AG|A/S|B\.?V|Co|Company|Corp|Corporation|GmbH|Inc|Incorporated|Incorporation"
    r"|KG|Limited|LLC|Ltd|N\.?V|Oy|plc|Pte|Pty|S\.?A|S\.?p\.?A|S\.?r\.?l))+[\s,.]*$",
    re.IGNORECASE)


def to_ascii(name):
    """Letters lose their accents and superscripts come down; whatever else is dropped."""
    return re.sub("[^ -~]", "", unicodedata.normalize("NFKD", name)).strip()


def shorten(company):
    return LEGAL_FORMS.sub("", REMARK.sub("", company)).strip() or company


def read_repository(path):
    """Returns names by their ids: one id for a vendor, four for a chip or a board."""
    names = {}
    vendor = chip = None
    for line in path.read_text(encoding="utf-8", errors="replace").splitlines():
        if line.startswith("C "):  # The device classes follow the last vendor.
            break
        if match := VENDOR_LINE.fullmatch(line):
            vendor = int(match[1], 16)
            if vendor not in INVALID_VENDORS:
                names[(vendor,)] = shorten(to_ascii(match[2]))
        elif vendor not in CHIP_VENDORS:
            continue
        elif match := CHIP_LINE.fullmatch(line):
            chip = int(match[1], 16)
            names[vendor, chip, 0, 0] = to_ascii(match[2])
        elif match := BOARD_LINE.fullmatch(line):
            # A board listed as 0000 0000 must not take its chip's place.
            key = (vendor, chip, int(match[1], 16), int(match[2], 16))
            names.setdefault(key, to_ascii(match[3]))

    if CHIP_VENDORS - {key[0] for key in names if len(key) == 4}:
        sys.exit(f"{path}: not a complete list of PCI ids")
    return names


def read_overrides(path):
    names = {}
    for number, line in enumerate(path.read_text(encoding="ascii").splitlines(), 1):
        if not line or line.startswith("#"):
            continue
        match = OVERRIDE_LINE.fullmatch(line)
        key = tuple(int(word, 16) for word in match[1].split()) if match else ()
        if len(key) not in (1, 4):
            sys.exit(f"{path}:{number}: expected one or four ids and a quoted name")
        names[key] = match[2]
    return names


def check_devices(names, overrides):
    """The detection asks for a board only after its chip, and only of the chip makers."""
    for key in (key for key in names if len(key) == 4):
        if key[0] not in CHIP_VENDORS:
            sys.exit(f"{overrides}: {key[0]:04x} makes no graphics chips")
        if (*key[:2], 0, 0) not in names:
            sys.exit(f"{overrides}: board {' '.join(f'{id:04x}' for id in key)} has no chip")


def format_row(key, name):
    ids = ", ".join(f"0x{part:04x}" for part in key)
    if len(key) > 1:
        ids = f"{{{ids}}}"
    literal = re.sub(r'["\\?]', r"\\\g<0>", name)  # "?" could begin a trigraph.
    return f'{{{ids}, "{literal}"}},\n'


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    for argument in ("repository", "overrides", "output_folder"):
        parser.add_argument(argument, type=Path)
    arguments = parser.parse_args()

    names = read_repository(arguments.repository) | read_overrides(arguments.overrides)
    check_devices(names, arguments.overrides)
    for file_name, id_count in (("vendor_rows.inc", 1), ("device_rows.inc", 4)):
        rows = (format_row(*row) for row in sorted(names.items()) if len(row[0]) == id_count)
        (arguments.output_folder / file_name).write_text("".join(rows), encoding="ascii")


if __name__ == "__main__":
    main()
