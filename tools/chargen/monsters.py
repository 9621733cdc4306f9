"""The chasing monsters of the three worlds: the mummy of the quarry, the cyclops of the ice
cavern and the troll of the forge (Monster_Mummy.ini, Monster_Cyclop.ini, Monster_Troll.ini)."""

import chasers
import cyclops
import mummy
import troll

WORLDS = [
    (mummy.MummyKit, "The chasing monster of world 1, the sandstone quarry."),
    (cyclops.CyclopsKit, "The chasing monster of world 2, the ice cavern."),
    (troll.TrollKit, "The chasing monster of world 3, the lava forge."),
]


def characters():
    return [chasers.character(kit(), [header]) for kit, header in WORLDS]
