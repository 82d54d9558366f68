"""The farewell screen's eight screenshots: the game itself, played by the driver."""

import subprocess
import sys
import tempfile

from PIL import Image, ImageDraw

import kit

DRIVER = kit.ROOT / "build-test" / "pellmire-drive"
SCREEN = "1600x960"


def defence(level, ticks, drag, weapon, at, after):
    """Lets the monsters march, pans by `drag`, and uses a weapon at a point of the screen."""
    return [
        f"open level_{level}",
        "wait 300",
        "tapon btnPause",
        "wheel 480 320 -3",
        f"wait {ticks}",
        "down 1 480 300",
        f"move 1 {480 + drag[0]} {300 + drag[1]}",
        f"up 1 {480 + drag[0]} {300 + drag[1]}",
        f"tapon btnWeapon{weapon}",
        "wait 1",
        f"tap {at[0]} {at[1]}",
        f"wait {after}",
    ]


def course(name, ticks):
    """The first ticks of a course's replay, with its fingers on keys, which suit every screen."""
    keys = {"1": "c", "2": "z", "3": "x", "4": "space"}
    script = []
    for line in (kit.ROOT / "tests" / "replays" / f"runner_{name}.drive").read_text().splitlines():
        command, *words = line.split()
        if command == "wait" and int(words[0]) >= ticks:
            return script + [f"wait {ticks}"]
        if command == "wait":
            ticks -= int(words[0])
        script.append(f"key {keys[words[0]]} {command}" if command in ("down", "up") else line)
    sys.exit(f"the replay of {name} is too short")


def scripts():
    return [
        defence("1_13", 420, (-60, -60), 1, (520, 250), 13),
        course("1_3", 330),
        defence("2_18", 420, (-420, -230), 1, (700, 200), 15),
        course("6_2", 500),
        defence("1_14", 480, (-200, 0), 3, (520, 330), 28),
        course("2_3", 700),
        defence("1_17", 520, (-100, -170), 5, (620, 300), 14),
        course("5_2", 520),
    ]


def framed(image):
    """Mounts the picture like a photograph, in a cream rim between two ink lines."""
    pen = ImageDraw.Draw(image)
    for width, colour in ((24, kit.INK), (19, "#fff1d2"), (6, kit.INK)):
        pen.rectangle((0, 0, image.width - 1, image.height - 1), outline=colour, width=width)
    return image


def render():
    if not DRIVER.exists():
        sys.exit("the screenshots need build-test/pellmire-drive: run ./test.sh first")
    for number, script in enumerate(scripts(), 1):
        with tempfile.NamedTemporaryFile(suffix=".png") as shot:
            commands = "\n".join(script + [f"shot {shot.name}"])
            subprocess.run([DRIVER, "--screen", SCREEN], input=commands.encode(), stdout=subprocess.DEVNULL, check=True)
            file = kit.ASSETS / f"Screen{number}.jpg"
            framed(Image.open(shot.name).convert("RGB")).save(file, quality=88, optimize=True)
            kit.written.append(file)
