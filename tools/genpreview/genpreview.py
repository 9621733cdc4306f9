#!/usr/bin/env python3
"""Writes the drawings of the level preview: the miniature cells of the three worlds and the
shared items, exit and hero start, in the hand of content/art.

    python3 tools/genpreview/genpreview.py [repository folder]

rewrites content/art/preview/*.svg and the "# preview:" groups of content/art/pictures.list. The
output is the same bytes every run: commit it beside this script.

What the game reads (Data/Menu/PreviewWorlds, section names of Data/Config/MenuSurfaces.ini):
- per world folder 1, 2, 3: block1.tga and concrete.tga, 160 x 10 strips of sixteen 10 x 10
  tiles; tile i is the cell whose solid neighbours are those of row i of VARIANTS, and it is
  drawn with its border on every side whose neighbour is not solid, so that joined cells run on
  without a seam. ice.tga (drawn over a block tile), ladder.tga, hbar.tga, teleport.tga and
  gem1.tga to gem6.tga are 10 x 10 and drawn with their top-left corner on the cell's; key.dds
  is 12 x 12, drawn centred on the cell's top edge.
- Common: bomb.dds, fakehero.dds, trap.dds (12 x 12, centred on the top edge like the key), and
  the sheets hero.dds and exit.dds: one 64 x 64 tile of sixteen 16 x 16 frames, four to a row,
  drawn centred on the cell and looping. MenuSurfaces.ini describes them in HEROAPPEAR ("Appear"
  prefix) and EXITANIM ("Exit"): NumFrames 15, FramesInLine 4, FrameWidth and FrameHeight 16.
"""
import math
import os
import sys

OUTLINE = "#2a1c12"

# Tile index -> which neighbours are solid (up, down, left, right), in the game's own order.
VARIANTS = [
    (0, 0, 0, 0), (1, 0, 0, 0), (0, 0, 0, 1), (0, 1, 0, 0), (0, 0, 1, 0), (1, 0, 0, 1), (0, 1, 0, 1),
    (0, 1, 1, 0), (1, 0, 1, 0), (0, 0, 1, 1), (1, 1, 0, 0), (1, 0, 1, 1), (1, 1, 0, 1), (0, 1, 1, 1),
    (1, 1, 1, 0), (1, 1, 1, 1),
]

# Each world's palette: block face, its highlight and shade, the border line; the same for
# concrete; ladder wood, bar metal, and the teleport's glow.
WORLDS = {
    1: dict(name="quarry", block=("#e2c48f", "#f4e2bd", "#b9915c", "#6e4d2a"), top="#7cc04a",
            concrete=("#6d675e", "#958e81", "#4d4842", "#1f1b18"), wood="#b07a43", metal="#8d969c",
            portal="#ffd05a"),
    2: dict(name="cavern", block=("#7fa9d3", "#d9f0ff", "#4f74a3", "#0f1f38"), top="#f6fbff",
            concrete=("#3b4b63", "#7487a3", "#2c3a50", "#0f1f38"), wood="#9cc8ea", metal="#c4d8ea",
            portal="#7ff0ff"),
    3: dict(name="forge", block=("#5a4650", "#9a8690", "#3f3037", "#140c0e"), top="#ff7a2a",
            concrete=("#1f1b21", "#4a424e", "#141115", "#0a0607"), wood="#8a6a4e", metal="#b0a8a4",
            portal="#ff9a3a"),
}

# The six gems (kinds 1 to 6) as the level shows them: colour and shade.
GEMS = [("#35d07f", "#1c8a4e"), ("#ffb43a", "#b86a10"), ("#4da3ff", "#1d5cb0"),
        ("#ff4d6d", "#a8163a"), ("#b46bff", "#6a2cb8"), ("#e4f8ff", "#7fc4e8")]

KEY_COLOURS = {1: ("#ffd34a", "#b88a12"), 2: ("#bfe8ff", "#5a8fba"), 3: ("#ff9a3a", "#a8480e")}


def num(value):
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def svg(width, height, comment, body):
    return (f'<?xml version="1.0" encoding="UTF-8"?>\n<!-- {comment} -->\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">\n'
            + "".join(f"  {line}\n" for line in body) + "</svg>\n")


def tile(x, neighbours, colours, top=None):
    """One 10 x 10 cell at x: the face, a highlight along free top and left sides, a shade along
    free bottom and right sides, the outline on every free side."""
    face, light, shade, line = colours
    up, down, left, right = neighbours
    parts = [f'<rect x="{x}" width="10" height="10" fill="{face}"/>',
             f'<rect x="{x + 3}" y="3" width="3" height="1.2" fill="{light}" opacity="0.4"/>']
    if not up:
        parts.append(f'<rect x="{x}" y="1" width="10" height="1.2" fill="{top or light}"/>')
    if not left:
        parts.append(f'<rect x="{x + 1}" width="1.2" height="10" fill="{light}"/>')
    if not down:
        parts.append(f'<rect x="{x}" y="7.8" width="10" height="1.2" fill="{shade}"/>')
    if not right:
        parts.append(f'<rect x="{x + 7.8}" width="1.2" height="10" fill="{shade}"/>')
    for free, rect in ((not up, (0, 0, 10, 1)), (not down, (0, 9, 10, 1)),
                       (not left, (0, 0, 1, 10)), (not right, (9, 0, 1, 10))):
        if free:
            rx, ry, w, h = rect
            parts.append(f'<rect x="{x + rx}" y="{ry}" width="{w}" height="{h}" fill="{line}"/>')
    return "".join(parts)


def strip(ident, colours, top=None):
    return f'<g id="{ident}">' + "".join(tile(10 * i, n, colours, top) for i, n in enumerate(VARIANTS)) + "</g>"


def gem(kind):
    colour, dark = GEMS[kind - 1]
    return (f'<g id="gem{kind}"><path d="M5 1.2 L8.6 4.4 L5 8.8 L1.4 4.4 Z" fill="{colour}" stroke="{OUTLINE}" '
            f'stroke-width="1" stroke-linejoin="round"/><path d="M5 1.2 L8.6 4.4 L5 8.8 Z" fill="{dark}" '
            f'opacity="0.55"/><path d="M3 4.2 L5 2.4" stroke="#ffffff" stroke-width="0.9" '
            f'stroke-linecap="round"/></g>')


def world_cells(w):
    p = WORLDS[w]
    wood, metal, portal = p["wood"], p["metal"], p["portal"]
    ladder = (f'<g id="ladder"><rect x="1.5" width="2" height="10" fill="{wood}" stroke="{OUTLINE}" '
              f'stroke-width="0.8"/><rect x="6.5" width="2" height="10" fill="{wood}" stroke="{OUTLINE}" '
              f'stroke-width="0.8"/><rect x="3.5" y="2" width="3" height="1.4" fill="{wood}"/>'
              f'<rect x="3.5" y="7" width="3" height="1.4" fill="{wood}"/></g>')
    hbar = (f'<g id="hbar"><rect y="1" width="10" height="2" fill="{metal}" stroke="{OUTLINE}" '
            f'stroke-width="0.8"/><rect y="1.4" width="10" height="0.5" fill="#ffffff" opacity="0.6"/></g>')
    ice = ('<g id="ice"><rect x="1" y="1" width="8" height="8" fill="#bfeaff" opacity="0.55"/>'
           '<path d="M2.5 6.5 L6.5 2.5 M5 7.5 L7.5 5" stroke="#ffffff" stroke-width="1" '
           'stroke-linecap="round"/></g>')
    teleport = (f'<g id="teleport"><ellipse cx="5" cy="5" rx="3.8" ry="4.2" fill="none" stroke="{OUTLINE}" '
                f'stroke-width="1.6"/><ellipse cx="5" cy="5" rx="3.8" ry="4.2" fill="none" stroke="{portal}" '
                f'stroke-width="0.9"/><circle cx="5" cy="5" r="1.4" fill="{portal}"/></g>')
    return svg(10, 10, f"The miniature cells of the {p['name']} (world {w}) for the level preview, 10 x 10 each.",
               [ladder, hbar, ice, teleport] + [gem(k) for k in range(1, 7)])


def key(w):
    colour, dark = KEY_COLOURS[w]
    body = (f'<g id="key"><circle cx="4" cy="6" r="2.8" fill="{colour}" stroke="{OUTLINE}" stroke-width="1"/>'
            f'<circle cx="4" cy="6" r="1.2" fill="{dark}" stroke="{OUTLINE}" stroke-width="0.6"/><path d="M6.6 6 H11 M9.6 6 V8.4 M11 6 V8" '
            f'stroke="{OUTLINE}" stroke-width="2.2" stroke-linecap="round"/><path d="M6.6 6 H11 M9.6 6 V8.4 M11 6 V8" '
            f'stroke="{colour}" stroke-width="1" stroke-linecap="round"/><circle cx="3" cy="5" r="0.6" '
            f'fill="#ffffff" opacity="0.8"/></g>')
    return body


def world_strips(w):
    p = WORLDS[w]
    return svg(160, 10, f"The block and concrete cells of the {p['name']} (world {w}) for the level preview: "
               "sixteen 10 x 10 tiles in the order of their solid neighbours, a border on each free side.",
               [strip("block1", p["block"], p["top"]), strip("concrete", p["concrete"])])


def world_key(w):
    return svg(12, 12, f"The key of world {w} in the level preview, 12 x 12.", [key(w)])


def common_items():
    bomb = (f'<g id="bomb"><circle cx="6" cy="7" r="4" fill="#3a3f48" stroke="{OUTLINE}" stroke-width="1"/>'
            f'<circle cx="4.6" cy="5.6" r="1.1" fill="#9aa3b0"/><path d="M8.4 3.6 L10 1.8" stroke="{OUTLINE}" '
            f'stroke-width="1.2"/><circle cx="10.3" cy="1.6" r="1.1" fill="#ffb43a"/></g>')
    decoy = (f'<g id="fakehero"><circle cx="6" cy="3.6" r="2.4" fill="#f2c79a" stroke="{OUTLINE}" stroke-width="1"/>'
             f'<path d="M2.6 11 L3.4 7 Q6 5.6 8.6 7 L9.4 11 Z" fill="#3f8fd8" stroke="{OUTLINE}" stroke-width="1" '
             f'stroke-linejoin="round"/><path d="M3.6 2.6 Q6 0.4 8.4 2.6" fill="none" stroke="#c2372e" '
             f'stroke-width="1.2"/></g>')
    trap = (f'<g id="trap"><path d="M1 9 H11" stroke="{OUTLINE}" stroke-width="2.4" stroke-linecap="round"/>'
            f'<path d="M1 9 H11" stroke="#8d969c" stroke-width="1.2" stroke-linecap="round"/>'
            f'<path d="M2 9 L3 4 L4.5 8 L6 4 L7.5 8 L9 4 L10 9" fill="none" stroke="{OUTLINE}" stroke-width="1.8" '
            f'stroke-linejoin="round"/><path d="M2 9 L3 4 L4.5 8 L6 4 L7.5 8 L9 4 L10 9" fill="none" '
            f'stroke="#d4dade" stroke-width="0.8" stroke-linejoin="round"/></g>')
    return svg(12, 12, "The bomb, decoy and trap of the level preview, 12 x 12 each.", [bomb, decoy, trap])


def frames(draw):
    """A 64 x 64 tile of sixteen 16 x 16 frames, four to a row; draw(i) gives frame i's body about
    its centre."""
    body = []
    for i in range(16):
        x, y = 8 + 16 * (i % 4), 8 + 16 * (i // 4)
        body.append(f'<g transform="translate({x} {y})">{draw(i)}</g>')
    return body


def exit_frame(i):
    """An open doorway whose light pulses once over the sixteen frames."""
    glow = 0.55 + 0.45 * math.sin(i / 16 * 2 * math.pi)
    return (f'<circle r="{num(5 + 1.5 * glow)}" fill="#fff2a8" opacity="{num(0.35 * glow)}"/>'
            f'<path d="M-4 5 V-1.5 A4 4 0 0 1 4 -1.5 V5 Z" fill="#5a3a1e" stroke="{OUTLINE}" stroke-width="1.2"/>'
            f'<path d="M-2.4 5 V-1 A2.4 2.4 0 0 1 2.4 -1 V5 Z" fill="#ffe27a" opacity="{num(0.6 + 0.4 * glow)}"/>')


def hero_frame(i):
    """The hero's mark: his head in a ring of light that turns."""
    turn = i * 360 / 16
    sparks = "".join(
        f'<circle cx="{num(6 * math.cos(math.radians(turn + a)))}" cy="{num(6 * math.sin(math.radians(turn + a)))}" '
        f'r="1" fill="#ffffff"/>' for a in (0, 120, 240))
    return (f'<circle r="6" fill="none" stroke="#7fd8ff" stroke-width="1.2" opacity="0.7"/>{sparks}'
            f'<circle cy="-0.5" r="3" fill="#f2c79a" stroke="{OUTLINE}" stroke-width="1"/>'
            f'<path d="M-3 -1.5 Q0 -5 3 -1.5" fill="#c2372e" stroke="{OUTLINE}" stroke-width="0.8"/>')


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


HEADING = "# preview: "


def listing():
    groups = []
    common = "Data/Menu/PreviewWorlds/Common/"
    groups.append(("the level preview's shared items, exit and hero start (MenuSurfaces.ini)", [
        ("preview/common-items.svg#bomb", common + "bomb.dds"),
        ("preview/common-items.svg#fakehero", common + "fakehero.dds"),
        ("preview/common-items.svg#trap", common + "trap.dds"),
        ("preview/hero.svg", common + "hero.dds"),
        ("preview/exit.svg", common + "exit.dds")]))
    for w, p in WORLDS.items():
        folder = f"Data/Menu/PreviewWorlds/{w}/"
        name = p["name"]
        entries = [(f"preview/{name}-strips.svg#block1", folder + "block1.tga"),
                   (f"preview/{name}-strips.svg#concrete", folder + "concrete.tga")]
        entries += [(f"preview/{name}-cells.svg#{c}", folder + f"{c}.tga") for c in ("ice", "ladder", "hbar", "teleport")]
        entries.append((f"preview/{name}-key.svg", folder + "key.dds"))
        entries += [(f"preview/{name}-cells.svg#gem{k}", folder + f"gem{k}.tga") for k in range(1, 7)]
        groups.append((f"the level preview of world {w}", entries))
    lines = []
    for title, entries in groups:
        lines.append(HEADING + title)
        width = max(len(source) for source, _ in entries) + 1
        lines += [source.ljust(width) + target for source, target in entries]
    return lines


def update_list(path):
    with open(path, encoding="utf-8") as f:
        old = f.read().split("\n")
    kept, skipping = [], False
    for line in old:
        if line.startswith(HEADING):
            skipping = True
            continue
        if skipping and (not line.strip() or line.startswith("#")):
            skipping = False
        if not skipping:
            kept.append(line)
    while kept and not kept[-1].strip():
        kept.pop()
    write(path, "\n".join(kept + [""] + listing()) + "\n")


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
    art = os.path.join(root, "content", "art")
    out = os.path.join(art, "preview")
    for w, p in WORLDS.items():
        write(os.path.join(out, f"{p['name']}-strips.svg"), world_strips(w))
        write(os.path.join(out, f"{p['name']}-cells.svg"), world_cells(w))
        write(os.path.join(out, f"{p['name']}-key.svg"), world_key(w))
    write(os.path.join(out, "common-items.svg"), common_items())
    write(os.path.join(out, "hero.svg"), svg(64, 64, "The hero start of the level preview: sixteen 16 x 16 frames, "
                                               "four to a row.", frames(hero_frame)))
    write(os.path.join(out, "exit.svg"), svg(64, 64, "The exit of the level preview: sixteen 16 x 16 frames, "
                                               "four to a row.", frames(exit_frame)))
    update_list(os.path.join(art, "pictures.list"))


if __name__ == "__main__":
    main()
