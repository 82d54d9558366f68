"""The props of a level: the object sheet, the hatch, the bridge and the weapon buttons."""

import kit
from brushes import at

from . import camp, furniture, tokens, weapons


def render():
    kit.sheet("OBJECTS_SHEET.png", 844, 482, [
        (0, 0, 50, 50, tokens.arrow()),
        (51, 0, 50, 50, tokens.gold_star()),
        (102, 0, 35, 50, tokens.dropping()),
        (138, 0, 530, 75, tokens.panel()),
        (669, 0, 80, 90, weapons.ice()),
        (750, 0, 90, 100, furniture.grave()),
        (0, 101, 170, 130, at(87, 67, weapons.anvil(), scale=1.05)),
        (171, 101, 110, 140, weapons.snowman()),
        (282, 101, 150, 150, weapons.watermelon()),
        (433, 101, 150, 150, weapons.present()),
        (584, 101, 200, 180, furniture.sign()),
        (0, 282, 140, 180, camp.napping_melon()),
        (141, 282, 300, 180, camp.camp()),
        (442, 282, 200, 190, furniture.parachute()),
        (643, 282, 200, 200, weapons.bubble()),
    ])
    kit.picture("bridge.png", 320, 70, furniture.bridge())
    kit.picture("KusokMosta.png", 60, 42, furniture.bridge_piece())
    kit.picture("bridgeHelp.png", 150, 150, furniture.bridge_help())
    kit.picture("BubbleHelp.png", 150, 150, weapons.bubble_help())
    kit.picture("icoKaka.png", 45, 60, at(1.5, 0, tokens.dropping(), scale=1.2))
    kit.strip("vihod_strip5.png", 160, 190, [furniture.hatch(i / 4) for i in range(5)])
    kit.strip("flag_strip3.png", 70, 100, [camp.flag(i / 3) for i in range(3)])
    kit.strip("throwAnvil_strip12.png", 200, 175, [weapons.thrown_anvil(i / 12) for i in range(12)])
    # Also shown at twice their size, in the encyclopedia.
    kit.strip("ButtonWeapon_strip10.png", 100, 100, weapons.weapon_faces(), density=4)
    for_sale = at(0, 0, furniture.footbridge(), scale=0.58), 50
    kit.strip("btnBuyBridge_strip2.png", 100, 100, [weapons.price_button(*for_sale), weapons.greyed(*for_sale)],
              density=4)
