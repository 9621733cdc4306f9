#!/usr/bin/env python3
"""Writes the object sheets of the default data set: gems, items, bonuses, exits, teleports and
pointers of the three worlds, drawn as SVG in the hand of content/art.

    python3 tools/objectgen/objectgen.py    rewrites content/art/objects/*.svg, the objects'
                                            groups of content/art/pictures.list and their INI
                                            files in content/files/Data/Config

The output is the same bytes every run (no clock, no randomness). qm_genart then renders the
drawings; its --preview folder shows every sheet as a PNG."""
import os
import sys

sys.dont_write_bytecode = True  # leave no caches in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import bonuses  # noqa: E402
import exits  # noqa: E402
import gems  # noqa: E402
import inis  # noqa: E402
import items  # noqa: E402
import pictures  # noqa: E402
import pointer  # noqa: E402
import teleport  # noqa: E402

if __name__ == '__main__':
    for module in (gems, items, bonuses, exits, teleport, pointer, pictures, inis):
        module.main()
