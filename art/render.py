#!/usr/bin/python3
"""Renders assets/ from the sources beside this file: everything, or the families named.

A family is a module of art/pictures, "sound" or "screenshots". Missing packages are installed first. Contact sheets
go to build/contact.
"""

import importlib
import pkgutil
import subprocess
import sys
from pathlib import Path

ART = Path(__file__).resolve().parent


def render(wanted):
    import kit  # not at the top: it needs the packages

    pictures = pkgutil.iter_modules([str(ART / "pictures")])
    families = {module.name: f"pictures.{module.name}" for module in pictures}
    families |= {name: name for name in ("sound", "screenshots")}
    for name in wanted or families:
        if name not in families:
            sys.exit(f"no family {name}; there are: {', '.join(families)}")
        print(name)
        kit.written.clear()
        importlib.import_module(families[name]).render()
        if kit.written:
            kit.contact_sheet(name, kit.written)


if __name__ == "__main__":
    sys.dont_write_bytecode = True
    subprocess.run([ART.parent / "packaging" / "install-packages.sh", "art"], check=True)
    render(sys.argv[1:])
