#!/usr/bin/python3
"""Renders assets/ from the sources beside this file: everything, or the families named.

A family is a module of art/pictures, "sound" or "screenshots". Contact sheets go to build/contact.
"""

import importlib
import pkgutil
import sys
from pathlib import Path

sys.dont_write_bytecode = True

import kit


def main(wanted):
    pictures = pkgutil.iter_modules([str(Path(__file__).parent / "pictures")])
    families = {module.name: f"pictures.{module.name}" for module in pictures} | {name: name for name in ("sound", "screenshots")}
    for name in wanted or families:
        if name not in families:
            sys.exit(f"no family {name}; there are: {', '.join(families)}")
        print(name)
        kit.written.clear()
        importlib.import_module(families[name]).render()
        if kit.written:
            kit.contact_sheet(name, kit.written)


if __name__ == "__main__":
    main(sys.argv[1:])
