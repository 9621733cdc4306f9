#!/usr/bin/env python3
"""Writes the character sheets of the default data set: the hero, the three chasing monsters
and the two walking monsters, each drawn from a small rig (tools/chargen/*_parts.py) posed
frame by frame.

    python3 tools/chargen/chargen.py            rewrites content/art/characters/**.svg, the
                                                characters' block of content/art/pictures.list
                                                and their INI files in content/files/Data/Config
    python3 tools/chargen/chargen.py --contact <previews>
                                                writes contact sheets (SVG and a pictures.list)
                                                into the folder of the previews qm_genart
                                                rendered: every frame enlarged, beside the hero

The output is the same bytes every run (no clock, no randomness)."""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import hero  # noqa: E402
import monsters  # noqa: E402
import walkers  # noqa: E402
from sheets import FRAME, SHEET_WIDTH, IN_LINE  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
ART = os.path.join(ROOT, "content", "art")
CONFIG = os.path.join(ROOT, "content", "files", "Data", "Config")
BLOCK_TITLE = "# characters: the hero, the chasing monsters and the walking monsters (tools/chargen)"


def characters():
    return [hero.character()] + monsters.characters() + walkers.characters()


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    old = None
    if os.path.exists(path):
        with open(path, encoding="utf-8", newline="") as f:
            old = f.read()
    if old != text:
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)


def picture_lines(chars):
    lines = [BLOCK_TITLE]
    for c in chars:
        lines.append("#   %s" % c.title.lower())
        for s in c.sheets:
            src = "%s/%s.svg" % (c.folder, os.path.splitext(os.path.basename(s.picture))[0])
            lines.append("%-42s %-46s dxt5" % (src, s.picture))
    return lines


def update_picture_list(chars):
    path = os.path.join(ART, "pictures.list")
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    if BLOCK_TITLE in lines:
        start = lines.index(BLOCK_TITLE)
        end = start
        while end < len(lines) and lines[end].strip():
            end += 1
        lines[start:end] = picture_lines(chars)
    else:
        if lines and lines[-1].strip():
            lines.append("")
        lines += picture_lines(chars)
    write(path, "\n".join(lines) + "\n")


def write_ini(file_name, sections):
    out = []
    for header, section, body in sections:
        out += ["; " + line for line in header]
        out.append("[%s]" % section)
        out += body
        out.append("")
    write(os.path.join(CONFIG, file_name), "\n".join(out))


# What the game's rules ask of the data (a sheet the game starts at a random frame needs two
# frames; the world sets a teleport to frame 15; the dig hands over after DigFrame; the climb out
# of a hole moves after jump_frame; a monster's appear overlay is tested at its count - 7).
RULES = [
    ("Teleport", lambda n: n == 15), ("Appear2", lambda n: n >= 7), ("Run", lambda n: n >= 1),
    ("Dig_Ground", lambda n: n > hero.DIG_FRAME), ("Dig_Ladder", lambda n: n > hero.DIG_FRAME),
    ("Dig_HBar", lambda n: n > hero.DIG_FRAME), ("Jump", lambda n: n > monsters.chasers.JUMP_FRAME),
]


def check(chars):
    for c in chars:
        for s in c.sheets:
            for name, rule in RULES:
                if s.name == name and not rule(s.last):
                    sys.exit("%s %s: %d frames break the game's rules" % (c.title, s.name, len(s.frames)))


def generate():
    chars = characters()
    check(chars)
    for c in chars:
        for s in c.sheets:
            base = os.path.splitext(os.path.basename(s.picture))[0]
            write(os.path.join(ART, c.folder, base + ".svg"),
                  s.svg("%s, %s (%s)" % (c.title, s.name, s.picture), c.defs))
        for ini in ([c.ini] if c.ini else []) + c.extra_ini:
            write_ini(*ini)
    update_picture_list(chars)


def contact(previews):
    """One contact sheet per character, written beside the previews qm_genart rendered (its
    pictures may come only from its own folder): every frame enlarged, the foot line marked,
    the hero's standing frame at the start of each row."""
    zoom, per_row, gap = 2.5, 9, 4
    cell = int(FRAME * zoom)
    listing = []
    chars = characters()
    hero_height = next(s.height() for s in chars[0].sheets if s.name == "Stand_Ground")
    groups = []
    for c in chars:
        for k in range(0, len(c.sheets), 3):
            groups.append(("%s-%d" % (os.path.basename(c.folder), k // 3), c.sheets[k:k + 3]))
    for name, group in groups:
        rows = []
        y = 4
        for s in group:
            png = s.picture.replace("/", "_") + ".png"
            rows.append('<text x="4" y="%d" font-family="DejaVu Sans" font-size="14" fill="#fff">%s: %d frames at %s</text>'
                        % (y + 13, s.name, len(s.frames), s.speed))
            y += 18
            items = [("Data_Game_Hero_Stand_Ground.dds.png", 0, SHEET_WIDTH, hero_height, "#4b5560")]
            items += [(png, i, SHEET_WIDTH, s.height(), "#6a7078") for i in range(len(s.frames))]
            for k, (ref, i, w, h, shade) in enumerate(items):
                if k and k % per_row == 0:
                    y += cell + gap
                x = 4 + (k % per_row) * (cell + gap)
                col, row = i % IN_LINE, i // IN_LINE
                rows.append('<rect x="%d" y="%d" width="%d" height="%d" fill="%s"/>' % (x, y, cell, cell, shade))
                rows.append('<path d="M%d %d h%d" stroke="#9fe37a" stroke-width="1"/>' % (x, y + int(52 * zoom), cell))
                rows.append('<svg x="%d" y="%d" width="%d" height="%d" viewBox="%d %d %d %d">'
                            '<image xlink:href="%s" width="%d" height="%d" preserveAspectRatio="none"/></svg>'
                            % (x, y, cell, cell, col * FRAME, row * FRAME, FRAME, FRAME, ref, w, h))
            y += cell + 10
        width = 4 + per_row * (cell + gap)
        text = ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
                'width="%d" height="%d"><rect width="100%%" height="100%%" fill="#30343a"/>%s</svg>\n'
                % (width, y, "".join(rows)))
        name = "contact-" + name
        write(os.path.join(previews, name + ".svg"), text)
        listing.append("%s.svg %s.tga" % (name, name))
    write(os.path.join(previews, "pictures.list"), "\n".join(listing) + "\n")


def _png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    return int.from_bytes(head[16:20], "big"), int.from_bytes(head[20:24], "big")


def scenes(previews):
    """One scene per world, two times enlarged: the world's backgrounds, a floor of its bricks,
    a ladder and a hand bar, with the hero, the world's chasing monster and its walker in their
    postures, all at the size the game draws them."""
    chars = {c.folder.split("/")[-1]: c for c in characters()}
    worlds = [(1, "mummy", "stoneman"), (2, "cyclops", "stoneman2"), (3, "troll", "stoneman2")]
    cols, rows, zoom = 14, 6, 2
    listing = []

    def img(name, x, y, w=None, h=None):
        if w is None:
            w, h = _png_size(os.path.join(previews, name))
        return '<image xlink:href="%s" x="%s" y="%s" width="%d" height="%d"/>' % (name, x, y, w, h)

    def tile(sheet_png, index, x, y):
        return ('<svg x="%d" y="%d" width="40" height="40" viewBox="%d 0 40 40">%s</svg>'
                % (x, y, index * 40, img(sheet_png, 0, 0)))

    def sprite(char, sheet, index, x, feet, mirror=False, centre_above=20):
        s = next(s for s in chars[char].sheets if s.name == sheet)
        png = s.picture.replace("/", "_") + ".png"
        col, row = index % IN_LINE, index // IN_LINE
        left, top = x - FRAME // 2, feet - centre_above - FRAME // 2
        inner = ('<svg x="0" y="0" width="%d" height="%d" viewBox="%d %d %d %d">%s</svg>'
                 % (FRAME, FRAME, col * FRAME, row * FRAME, FRAME, FRAME, img(png, 0, 0, SHEET_WIDTH, s.height())))
        t = "translate(%d %d)" % (left, top) + (" translate(%d 0) scale(-1 1)" % FRAME if mirror else "")
        return '<g transform="%s">%s</g>' % (t, inner)

    for world, chaser, walker in worlds:
        w = "Data_Game_Worlds_%d_" % world
        parts = [img(w + "BackGround_BackGround1.dds.png", 0, 0), img(w + "BackGround_BackGround2.dds.png", 0, 0)]
        for c in range(cols):
            parts.append(tile(w + "Blocks_Block.tga.png", 13, c * 40, 4 * 40))
            parts.append(tile(w + "Blocks_Block.tga.png", 11, c * 40, 5 * 40))
        for r in (1, 2, 3):
            parts.append(img(w + "Blocks_Ladder.tga.png", 11 * 40, r * 40, 40, 40))
        parts.append(img(w + "Blocks_Ladder_Knob.tga.png", 11 * 40, 40 - 20))
        for c in range(2, 8):
            parts.append(img(w + "Blocks_HBar.tga.png", c * 40, 40, 40, 40))
        parts.append(img(w + "Blocks_HBar_Knob.dds.png", 2 * 40 - 6, 41))
        parts.append(img(w + "Blocks_HBar_Knob.dds.png", 7 * 40 + 30, 41))
        parts += [
            sprite("hero", "Stand_Ground", 0, 20, 160), sprite("hero", "Run", 2, 60, 160),
            sprite(chaser, "Stand_Ground", 0, 140, 160, True), sprite(chaser, "Run", 3, 180, 160, True),
            sprite(walker, "Run", 0, 260, 160), sprite(walker, "Turn", 3, 300, 160),
            sprite("hero", "Dig_Ground", 3, 340, 160), sprite(chaser, "Trapped", 1, 500, 160, centre_above=32),
            sprite("hero", "Stand_HBar", 0, 100, 80), sprite(chaser, "Stand_HBar", 0, 180, 80),
            sprite(chaser, "Scramble", 2, 260, 80),
            sprite("hero", "ClimbUp", 1, 460, 80), sprite(chaser, "ClimbUp", 4, 460, 160),
            sprite(chaser, "Fall", 1, 380, 100), sprite(walker, "Death", 2, 540, 60),
        ]
        text = ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="%d" height="%d">'
                '<g transform="scale(%d)">%s</g></svg>\n' % (cols * 40 * zoom, rows * 40 * zoom, zoom, "".join(parts)))
        name = "scene-world%d" % world
        write(os.path.join(previews, name + ".svg"), text)
        listing.append("%s.svg %s.tga" % (name, name))
    with open(os.path.join(previews, "pictures.list"), "a", encoding="utf-8") as f:
        f.write("\n".join(listing) + "\n")


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "--contact":
        contact(os.path.abspath(sys.argv[2]))
        scenes(os.path.abspath(sys.argv[2]))
    elif len(sys.argv) == 1:
        generate()
    else:
        sys.exit(__doc__)
