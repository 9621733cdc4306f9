#!/usr/bin/env python3
"""Writes the drawings of the common effect sheets and their animation descriptions.

    python3 tools/geneffects/geneffects.py [repository folder]

Each sheet is one SVG drawing in content/art/effects/, rendered into the game folder by qm_genart
(content/art/pictures.list names them), and every description is written into
content/files/Data/Config/CommonEffects.ini from the same layout, so sheet and description never
disagree. The frames are drawn from a few shapes (rings, glows, sparkles, puffs, leaves, ice
blocks and shards) worked out frame by frame, which is why they are generated rather than drawn
by hand. The output is the same bytes every run: commit it beside this script.

Layout of a sheet: square frames of F pixels, W // F of them to a row, packed into W x W tiles
from the top; the image is W wide and only as tall as its frames need. Frames are drawn about
their centre (the game draws every effect centred) and stay a pixel inside their cell, so
filtering never picks up a neighbour. Glow sheets (drawn with the blend that multiplies the
backdrop by colour plus alpha) are white throughout, also where they are all but transparent:
a white ground of alpha 1/255 keeps the colour white under the filter's edge.
"""
import math
import os
import sys

OUTLINE = "#2a1c12"          # the dark brown line of every picture
ICE_LINE = "#1d4f7a"         # the line of ice and crystals (the cavern's)
ICE_BLOCK_LINE = "#2a5a85"


def num(value):
    """A coordinate or value as short, fixed text."""
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def polar(radius, angle):
    return radius * math.cos(angle), radius * math.sin(angle)


def points_path(points, closed=True):
    head, *rest = points
    text = f"M{num(head[0])} {num(head[1])}" + "".join(f" L{num(x)} {num(y)}" for x, y in rest)
    return text + (" Z" if closed else "")


class Defs:
    """Gradients of one drawing, each under a fresh id."""

    def __init__(self, prefix):
        self.prefix, self.items = prefix, []

    def add(self, text_with_id):
        ident = f"{self.prefix}{len(self.items)}"
        self.items.append(text_with_id.replace("ID", ident, 1))
        return f"url(#{ident})"

    def radial(self, stops, r, cx=0.0, cy=0.0, fx=None, fy=None):
        """A radial gradient in the frame's own units; stops are (offset, colour, opacity)."""
        focus = "" if fx is None else f' fx="{num(fx)}" fy="{num(fy)}"'
        body = "".join(f'<stop offset="{num(o)}" stop-color="{c}" stop-opacity="{num(a)}"/>'
                       for o, c, a in stops)
        return self.add(f'<radialGradient id="ID" gradientUnits="userSpaceOnUse" cx="{num(cx)}" '
                        f'cy="{num(cy)}" r="{num(r)}"{focus}>{body}</radialGradient>')

    def linear(self, stops, x1, y1, x2, y2):
        body = "".join(f'<stop offset="{num(o)}" stop-color="{c}" stop-opacity="{num(a)}"/>'
                       for o, c, a in stops)
        return self.add(f'<linearGradient id="ID" gradientUnits="userSpaceOnUse" x1="{num(x1)}" '
                        f'y1="{num(y1)}" x2="{num(x2)}" y2="{num(y2)}">{body}</linearGradient>')


class Sheet:
    def __init__(self, file, title, frame, frames, width, glow=False):
        assert width & (width - 1) == 0 and frame <= width
        self.file, self.title, self.frame, self.frames, self.width, self.glow = (
            file, title, frame, frames, width, glow)
        self.per_row = width // frame
        self.per_tile = self.per_row * self.per_row
        tiles, last = divmod(len(frames) - 1, self.per_tile)
        self.height = tiles * width + (last // self.per_row + 1) * frame
        # A short last tile is padded with transparent black, which the filter would mix into
        # the white edge of a glow frame (wrapping round from the tile's far side).
        assert not glow or self.height % width == 0, f"{file}: a glow sheet fills whole tiles"

    def cell(self, index):
        tile, k = divmod(index, self.per_tile)
        return k % self.per_row * self.frame, tile * self.width + k // self.per_row * self.frame

    def svg(self):
        f, half = self.frame, self.frame / 2
        body = []
        if self.glow:
            body.append(f'<rect width="{self.width}" height="{self.height}" fill="#ffffff" '
                        'fill-opacity="0.004"/>')
        defs = []
        for index, draw in enumerate(self.frames):
            grads = Defs(f"f{index}g")
            content = draw(grads)
            defs += grads.items
            x, y = self.cell(index)
            body.append(f'<svg x="{x}" y="{y}" width="{f}" height="{f}" '
                        f'viewBox="{num(-half)} {num(-half)} {f} {f}">{content}</svg>')
        lines = ['<?xml version="1.0" encoding="UTF-8"?>',
                 f"<!-- {self.title} Written by tools/geneffects/geneffects.py: change it there. -->",
                 f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}">']
        if defs:
            lines += ["<defs>"] + defs + ["</defs>"]
        lines += body + ["</svg>", ""]
        return "\n".join(lines)


# ---------------------------------------------------------------------------------------------
# Shapes

def sparkle_path(radius, waist, turn=0.0):
    """A four-pointed glint with concave sides, points at radius, sides pulled in to waist."""
    parts = []
    for i in range(4):
        a = turn + i * math.pi / 2
        tip = polar(radius, a)
        ctrl = polar(waist, a + math.pi / 4)
        nxt = polar(radius, a + math.pi / 2)
        if i == 0:
            parts.append(f"M{num(tip[0])} {num(tip[1])}")
        parts.append(f" Q{num(ctrl[0])} {num(ctrl[1])} {num(nxt[0])} {num(nxt[1])}")
    return "".join(parts) + " Z"


def soft_glow(defs, radius, peak, cx=0.0, cy=0.0, colour="#ffffff"):
    fill = defs.radial([(0, colour, peak), (0.3, colour, peak * 0.6), (0.65, colour, peak * 0.2),
                        (1, colour, 0)], radius, cx, cy)
    return f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(radius)}" fill="{fill}"/>'


def ring(defs, radius, width, alpha, inner, edge, trail=0.6, rim=None):
    """A soft ring: its bright edge at radius, fading inward over width and quickly outward,
    where a rim colour (for rings drawn with the normal blend) sets it off from light ground."""
    outer = radius + max(1.5, width * 0.35) + (1.5 if rim else 0)
    def at(r):
        return min(1.0, max(0.0, r / outer))
    stops = [(at(radius - width), inner, 0), (at(radius - width * 0.45), inner, alpha * trail),
             (at(radius - 0.5), edge, alpha)]
    if rim:
        stops.append((at(radius + 1), rim, alpha * 0.7))
    stops.append((1, rim or edge, 0))
    return f'<circle r="{num(outer)}" fill="{defs.radial(stops, outer)}"/>'


def ease_out(t):
    return 1 - (1 - t) ** 2


# ---------------------------------------------------------------------------------------------
# Hole foam: the crumbs and dust of the brick a hole breaks. Every particle is drawn with the
# dark sheet, then again with the light one, untinted; the game loads the sheets once for every
# world, so they carry no colour of their own. The dark sheet is a faint shade that darkens
# whatever lies behind the dust, and the shadow each crumb casts; the light sheet draws a haze of
# grey dust, thin enough that the brick and the backdrop show through it, and, on the hole's
# edges, a few blocky crumbs lit from the top left with a thin outline and mostly see-through,
# so that they take the colour of the brick they lie on: sandstone in the quarry, slate in the
# cavern, basalt in the forge. What rises out of the hole is dust alone.

CRUMB_STONE, CRUMB_OPACITY = "#d2cbc0", 0.35
CRUMB_LINE_OPACITY = 0.65
SHADE_OPACITY = 0.2
CRUMB_SHADOW = 0.3           # the opacity of a crumb's shadow, one pixel down and right
DUST_LIGHT, DUST_MID = "#f2f0ec", "#d8d4ce"
# crumbs: (x, y, size, turn in degrees, the corners' distances from the middle, in sizes)
EDGE_CRUMBS = [(-2.2, -1.6, 3.8, 20, (1.0, 0.8, 1.0, 0.75)),
               (2.9, 1.8, 3.1, 65, (0.95, 0.8, 1.0, 0.8)),
               (3.0, -3.9, 1.5, 110, (1.0, 0.8, 0.9))]
# dust: (x, y, radius, opacity)
EDGE_DUST = [(0.0, 0.0, 6.5, 0.3), (-3.5, 2.5, 3.8, 0.25), (3.2, -2.8, 3.6, 0.25)]
BURST_DUST = [(0.0, 0.0, 5.8, 0.55), (-3.8, 2.6, 3.4, 0.45), (3.2, -3.0, 3.0, 0.45)]


def crumb_points(x, y, size, turn, corners):
    step = 2 * math.pi / len(corners)
    return [polar_at(x, y, size * r, math.radians(turn) + i * step) for i, r in enumerate(corners)]


def polar_at(x, y, radius, angle):
    dx, dy = polar(radius, angle)
    return x + dx, y + dy


def foam_shade(dust, crumbs=()):
    """The dark sheet: a soft shade under each lobe of dust and the shadow of each crumb."""
    def draw(defs):
        out = []
        for x, y, r, alpha in dust:
            a = alpha * SHADE_OPACITY
            fill = defs.radial([(0, "#000000", a), (0.6, "#000000", a * 0.5), (1, "#000000", 0)],
                               r * 1.15, x, y)
            out.append(f'<circle cx="{num(x)}" cy="{num(y)}" r="{num(r * 1.15)}" fill="{fill}"/>')
        for x, y, *shape in crumbs:
            outline = points_path(crumb_points(x + 1, y + 1, *shape))
            out.append(f'<path d="{outline}" fill="#000000" fill-opacity="{num(CRUMB_SHADOW)}"/>')
        return "".join(out)
    return draw


def foam_crumbs(crumbs, dust):
    """The light sheet: the haze of dust, then the crumbs."""
    def draw(defs):
        out = []
        for x, y, r, alpha in dust:
            fill = defs.radial([(0, DUST_LIGHT, alpha), (0.5, DUST_MID, alpha * 0.7),
                                (1, DUST_MID, 0)], r, x, y, x - r * 0.3, y - r * 0.35)
            out.append(f'<circle cx="{num(x)}" cy="{num(y)}" r="{num(r)}" fill="{fill}"/>')
        for crumb in crumbs:
            outline = points_path(crumb_points(*crumb))
            x, y, size = crumb[:3]
            lit = defs.linear([(0, "#ffffff", 0.6), (0.45, "#ffffff", 0.1), (0.55, "#000000", 0.06),
                               (1, "#000000", 0.3)], x - size, y - size, x + size, y + size)
            out.append(f'<path d="{outline}" fill="{CRUMB_STONE}" fill-opacity="{num(CRUMB_OPACITY)}"/>')
            out.append(f'<path d="{outline}" fill="{lit}" stroke="{OUTLINE}" stroke-width="1" '
                       f'stroke-linejoin="round" stroke-opacity="{num(CRUMB_LINE_OPACITY)}"/>')
        return "".join(out)
    return draw


# ---------------------------------------------------------------------------------------------
# Gem star: a golden glint that twinkles once over its life, and its glow drawn behind it.

STAR_TWINKLE = [10.0, 13.5, 11.5, 14.0, 12.0, 13.5, 12.0, 13.0]


def gem_star(index):
    radius = STAR_TWINKLE[index]
    diagonal = radius * (0.55 if index % 2 else 0.38)
    def draw(defs):
        fill = defs.radial([(0, "#ffffff", 1), (0.3, "#fff5c4", 1), (1, "#ffc23a", 1)], radius)
        main = sparkle_path(radius, radius * 0.2)
        small = sparkle_path(diagonal, diagonal * 0.25, math.pi / 4)
        return (f'<g fill="{OUTLINE}" stroke="{OUTLINE}" stroke-width="2.2" stroke-linejoin="round">'
                f'<path d="{small}"/><path d="{main}"/></g>'
                f'<path d="{small}" fill="{fill}"/><path d="{main}" fill="{fill}"/>'
                f'<circle r="{num(radius * 0.16)}" fill="#ffffff"/>')
    return draw


def gem_star_field(index):
    radius = STAR_TWINKLE[index]
    def draw(defs):
        return (soft_glow(defs, min(15.5, radius + 2), 0.9) +
                f'<path d="{sparkle_path(radius + 1, radius * 0.22)}" fill="#ffffff" '
                'fill-opacity="0.35"/>')
    return draw


# ---------------------------------------------------------------------------------------------
# Bonus shower: a white swirl that the game tints and spins, and the leaves.

def spiral_arm(start, turns, r0, r1, width):
    outer, inner = [], []
    steps = 48
    for s in range(steps + 1):
        t = s / steps
        angle = start + t * turns * 2 * math.pi
        r = r0 + (r1 - r0) * t
        w = width * math.sin(math.pi * t ** 0.75) * (1 - 0.35 * t)
        outer.append(polar(r + w, angle))
        inner.append(polar(max(0.0, r - w), angle))
    return points_path(outer + inner[::-1])


def vortex(defs):
    fade = defs.radial([(0, "#ffffff", 0.95), (0.5, "#ffffff", 0.85), (0.82, "#ffffff", 0.4),
                        (1, "#ffffff", 0)], 60)
    shade = defs.radial([(0, "#d2d8de", 0.7), (0.6, "#d2d8de", 0.55), (1, "#d2d8de", 0)], 58)
    arms = "".join(f'<path d="{spiral_arm(i * 2 * math.pi / 3 + 1.0, 0.75, 4, 54, 5)}"/>'
                   for i in range(3))
    main = "".join(f'<path d="{spiral_arm(i * 2 * math.pi / 3, 0.8, 5, 60, 9)}"/>' for i in range(3))
    return (f'<g fill="{shade}">{arms}</g><g fill="{fade}">{main}</g>' + soft_glow(defs, 18, 0.9))


def leaf_outline(length, breadth):
    """A pointed leaf along the x axis, stem end at -length, tip at +length."""
    l, b = length, breadth
    top = f"C{num(-0.55 * l)} {num(-1.25 * b)} {num(0.35 * l)} {num(-1.1 * b)} {num(l)} 0"
    bottom = f"C{num(0.35 * l)} {num(1.1 * b)} {num(-0.55 * l)} {num(1.25 * b)} {num(-l)} 0"
    return f"M{num(-l)} 0 {top} {bottom} Z", f"M{num(-l)} 0 {top} Z"


def leaf(length, breadth, colours, veins, tilt=-32):
    """colours: (light, base, tip colour or None, vein); a second base colour turns the leaf
    from the first at the stem to the second at the tip."""
    light, base, tip, vein = colours
    def draw(defs):
        l, b = length, breadth
        whole, upper = leaf_outline(l, b)
        if tip:
            fill = defs.linear([(0, base, 1), (0.3, base, 1), (0.8, tip, 1)], -l, 0, l, 0)
        else:
            fill = base
        shade = defs.linear([(0, OUTLINE, 0), (0.5, OUTLINE, 0), (1, OUTLINE, 0.28)], 0, -b, 0, b)
        glow = defs.linear([(0, light, 0.9), (1, light, 0)], 0, -b, 0, 0)
        ribs = []
        for k in range(1, veins + 1):
            x = -l + 2 * l * k / (veins + 1.4)
            reach = b * 0.75 * math.sin(math.pi * (x + l) / (2 * l)) ** 0.6
            ribs.append(f"M{num(x)} 0 L{num(x + reach * 0.9)} {num(-reach)} "
                        f"M{num(x)} 0 L{num(x + reach * 0.9)} {num(reach)}")
        stem = f"M{num(-l * 1.28)} {num(b * 0.25)} Q{num(-l * 1.12)} {num(b * 0.05)} {num(-l)} 0"
        return (f'<g transform="rotate({tilt})" stroke-linecap="round" stroke-linejoin="round">'
                f'<path d="{stem}" fill="none" stroke="{OUTLINE}" stroke-width="3"/>'
                f'<path d="{stem}" fill="none" stroke="{vein}" stroke-width="1.2"/>'
                f'<path d="{whole}" fill="{fill}"/>'
                f'<path d="{upper}" fill="{glow}"/>'
                f'<path d="{whole}" fill="{shade}"/>'
                f'<path d="{" ".join(ribs)}" fill="none" stroke="{vein}" stroke-width="0.9" '
                f'stroke-opacity="0.75"/>'
                f'<path d="M{num(-l)} 0 L{num(l * 0.85)} 0" fill="none" stroke="{vein}" '
                f'stroke-width="1.2"/>'
                f'<path d="{whole}" fill="none" stroke="{OUTLINE}" stroke-width="1.5"/></g>')
    return draw


LEAVES = {  # (light, base, tip, vein)
    "leaf_blue":      ("#bfe0ff", "#4a8fe0", None, "#2b5fa8"),
    "leaf_bluered":   ("#d8e8ff", "#4a8fe0", "#e0443c", "#2b3f88"),
    "leaf_green":     ("#d4f5a8", "#5cb043", None, "#357a26"),
    "leaf_orange":    ("#ffe0a8", "#f08a2a", None, "#a85516"),
    "leaf_red":       ("#ffc0b8", "#d8423a", None, "#8e2620"),
    "leaf_white":     ("#ffffff", "#eef1f4", None, "#a8b4c0"),
    "leaf_white2":    ("#ffffff", "#f7eccb", None, "#c0a468"),
    "leaf_yellow":    ("#fff8c8", "#f2c230", None, "#b08416"),
    "leaf_yellowred": ("#fff8c8", "#f2c230", "#e0443c", "#a8601a"),
}


# ---------------------------------------------------------------------------------------------
# Small stars and the light field under items: glow pictures.

def small_star(defs):
    return (soft_glow(defs, 10, 0.8) +
            f'<path d="{sparkle_path(14, 2.2)}" fill="#ffffff" fill-opacity="0.9"/>'
            f'<path d="{sparkle_path(7, 1.6, math.pi / 4)}" fill="#ffffff" fill-opacity="0.55"/>')


def item_lightfield(defs):
    rays = []
    fade = defs.radial([(0, "#ffffff", 0.5), (0.6, "#ffffff", 0.22), (1, "#ffffff", 0)], 31)
    for i in range(10):
        a = i * 2 * math.pi / 10
        reach = 31 if i % 2 == 0 else 24
        spread = 0.16 if i % 2 == 0 else 0.12
        rays.append(points_path([(0, 0), polar(reach, a - spread), polar(reach, a + spread)]))
    return (f'<path d="{" ".join(rays)}" fill="{fade}"/>' + soft_glow(defs, 24, 0.65))


# ---------------------------------------------------------------------------------------------
# Ring waves, 12 frames each, played once.

WAVE_FRAMES = 12


def teleport_wave(index):
    t = index / (WAVE_FRAMES - 1)
    def draw(defs):
        r = 5 + 24 * ease_out(t)
        a = (1 - t) ** 1.1
        return (ring(defs, r * 0.62, 3 + 3 * (1 - t), a * 0.5, "#1fb4f0", "#bff4ff") +
                ring(defs, r, 3 + 7 * (1 - t), a, "#27c6ff", "#effdff", trail=0.8, rim="#1b6fa8"))
    return draw


def exit_wave(index):
    t = index / (WAVE_FRAMES - 1)
    def draw(defs):
        r = 4 + 25 * ease_out(t)
        a = 0.95 * (1 - t) ** 1.2
        return (soft_glow(defs, max(2.0, r * 0.8), 0.4 * (1 - t) ** 2) +
                ring(defs, r, 3 + 8 * (1 - t), a, "#ffffff", "#ffffff"))
    return draw


def life_wave(index):
    t = index / (WAVE_FRAMES - 1)
    def draw(defs):
        r = 5 + 23 * ease_out(t)
        a = (1 - t) ** 1.1
        out = [ring(defs, r, 3 + 7 * (1 - t), a, "#ff3d62", "#ffd3dc", trail=0.9, rim="#a8183c")]
        size = 4.5 * (1 - t) + 1.5
        for k in range(4 if index >= 2 else 0):
            x, y = polar(r, k * math.pi / 2 + math.pi / 4 + t * 0.8)
            out.append(f'<path d="{sparkle_path(size, size * 0.22)}" transform="translate({num(x)} '
                       f'{num(y)})" fill="#ffffff" fill-opacity="{num(a)}" stroke="#c8284a" '
                       f'stroke-opacity="{num(a * 0.8)}" stroke-width="0.8"/>')
        return "".join(out)
    return draw


def hero_wave(index):
    """The appearing hero's wave closes in on him rather than spreading out."""
    t = index / (WAVE_FRAMES - 1)
    def draw(defs):
        r = 6 + 23 * (1 - t) ** 1.3
        a = 0.9 * math.sin(math.pi * (0.04 + 0.92 * t)) ** 0.8
        return ring(defs, r, 3 + 5 * t, a, "#ffffff", "#ffffff", trail=0.75)
    return draw


# ---------------------------------------------------------------------------------------------
# Dust puffs at landing feet.

DUST_LOBES = [(0.0, 0.0, 10.0), (-6.0, -4.0, 6.0), (6.5, -3.0, 6.0), (0.5, 6.5, 6.0)]


def dust(defs):
    out = []
    for x, y, r in DUST_LOBES:
        fill = defs.radial([(0, "#f2e9d8", 0.8), (0.45, "#d9c9ab", 0.6), (0.75, "#c4b193", 0.28),
                            (1, "#c4b193", 0)], r, x, y, x - r * 0.3, y - r * 0.35)
        out.append(f'<circle cx="{num(x)}" cy="{num(y)}" r="{num(r)}" fill="{fill}"/>')
    return "".join(out)


# ---------------------------------------------------------------------------------------------
# The bomb blast. The field stands on the bomb; its cells are those the blast digs (a diamond of
# thirteen cells, two each way). Stage one: a cold flash whose shock ring runs out while the cells
# freeze into ice blocks from the middle outward. Stage two: the blocks shatter, each at the step
# that throws splinters from its cell, until the field is gone.

BLAST_CELLS = [(dx, dy) for dy in range(-2, 3) for dx in range(-2, 3) if abs(dx) + abs(dy) <= 2]
# the splinter steps of the second stage, by cell offset
SHATTER_STEP = {(-2, 0): 0, (0, -2): 0, (-1, -1): 1, (1, -1): 1, (-1, 0): 2, (0, -1): 2,
                (0, 0): 3, (1, 0): 3, (2, 0): 4, (-1, 1): 5, (0, 1): 6, (1, 1): 7, (0, 2): 8}
BLAST_FRAMES = 6
FIELD_SPEED = 0.17            # frames per time unit of stage one (about 30 units to the last)
SHATTER_SPEED = 0.05          # stage two: a frame every 20 units
STEP_PERIOD = 14              # units between two splinter steps at whole sub-steps


def ice_block(dx, dy, strength, crack=0.0):
    x, y = dx * 40, dy * 40
    s = strength
    out = [f'<rect x="{num(x - 18)}" y="{num(y - 18)}" width="36" height="36" rx="5" '
           f'fill="#9fd8f5" fill-opacity="{num(0.6 * s)}" stroke="{ICE_BLOCK_LINE}" '
           f'stroke-opacity="{num(0.85 * s)}" stroke-width="2"/>',
           f'<rect x="{num(x - 14)}" y="{num(y - 14)}" width="28" height="28" rx="3" '
           f'fill="#d9f4ff" fill-opacity="{num(0.45 * s)}"/>',
           f'<path d="M{num(x - 11)} {num(y + 8)} L{num(x - 4)} {num(y - 9)} M{num(x - 5)} {num(y + 11)} '
           f'L{num(x)} {num(y - 1)}" stroke="#ffffff" stroke-opacity="{num(0.85 * s)}" '
           'stroke-width="2.5" stroke-linecap="round"/>']
    if crack > 0:
        out.append(f'<path d="M{num(x - 16)} {num(y - 6)} L{num(x - 3)} {num(y + 1)} L{num(x + 4)} '
                   f'{num(y - 15)} M{num(x - 3)} {num(y + 1)} L{num(x + 9)} {num(y + 16)} '
                   f'M{num(x + 3)} {num(y + 7)} L{num(x + 16)} {num(y + 3)}" fill="none" '
                   f'stroke="{ICE_BLOCK_LINE}" stroke-opacity="{num(crack)}" stroke-width="1.5" '
                   'stroke-linejoin="round"/>')
    return "".join(out)


def bomb_field(index):
    flash = [1.0, 0.8, 0.5, 0.25, 0.08, 0.0][index]
    shock = [(20, 0.9), (44, 0.85), (70, 0.7), (96, 0.45), (116, 0.15), (0, 0)][index]
    reach = [-1, 0, 1, 2, 2, 2][index]
    sheen = [0, 0, 0.5, 0.45, 0.15, 0][index]
    def draw(defs):
        out = [ice_block(dx, dy, 1.0) for dx, dy in BLAST_CELLS if abs(dx) + abs(dy) <= reach]
        if sheen:
            out += [f'<rect x="{dx * 40 - 18}" y="{dy * 40 - 18}" width="36" height="36" rx="5" '
                    f'fill="#ffffff" fill-opacity="{num(sheen)}"/>'
                    for dx, dy in BLAST_CELLS if abs(dx) + abs(dy) == reach]
        if flash:
            out.append(soft_glow(defs, 62 + 24 * index, flash, colour="#e6f8ff"))
            out.append(f'<circle r="{num(18 + 6 * index)}" fill="#ffffff" fill-opacity="{num(flash * 0.9)}"/>')
            spikes = " ".join(points_path([polar(12, a - 0.25), polar(56 + 14 * index, a),
                                           polar(10, a + 0.25)])
                              for a in (k * math.pi / 4 + math.pi / 8 for k in range(8)))
            out.append(f'<path d="{spikes}" fill="#ffffff" fill-opacity="{num(flash * 0.85)}"/>')
        if shock[1]:
            out.append(ring(defs, shock[0], 10 + shock[0] * 0.15, shock[1], "#9ff3ff", "#ffffff"))
        return "".join(out)
    return draw


def bomb_field2(index):
    now = index / SHATTER_SPEED
    def draw(defs):
        out = []
        for cell in BLAST_CELLS:
            since = now - SHATTER_STEP[cell] * STEP_PERIOD
            if since < 0:
                out.append(ice_block(*cell, 1.0))
            elif since < 1 / SHATTER_SPEED:
                out.append(ice_block(*cell, 0.4, crack=0.8))
        return "".join(out)
    return draw


# ---------------------------------------------------------------------------------------------
# Ice splinters: four shards, each with a glint that runs along it and rests (looping).

SHARDS = [  # outline, lit facet
    ([(-13, 2), (-4, -5), (13, -2), (-1, 4)], [(-13, 2), (-4, -5), (13, -2)]),
    ([(-10, 5), (-6, -6), (12, -8), (4, 2), (-2, 7)], [(-6, -6), (12, -8), (-1, 1)]),
    ([(-13, -1), (1, -4), (13, 3), (0, 2)], [(-13, -1), (1, -4), (13, 3)]),
    ([(-9, -5), (7, -9), (10, 3), (-1, 8), (-11, 3)], [(-9, -5), (7, -9), (1, -1), (-11, 3)]),
]
SPLINTER_FRAMES = 8


def splinter(shape, index):
    outline, facet = shape
    def draw(defs):
        fill = defs.linear([(0, "#bff0ff", 1), (0.5, "#6fd0f2", 1), (1, "#3a98d0", 1)], -6, -8, 6, 8)
        body = points_path(outline)
        out = [f'<path d="{body}" fill="{fill}" stroke="{ICE_LINE}" stroke-width="1.4" '
               'stroke-linejoin="round"/>',
               f'<path d="{points_path(facet)}" fill="#e6f8ff" fill-opacity="0.6"/>']
        if index < 5:
            x = -15 + 7.5 * index
            glint = defs.linear([(0, "#ffffff", 0), (0.5, "#ffffff", 1), (1, "#ffffff", 0)],
                                x - 6, -3, x + 6, 3)
            out.append(f'<path d="{body}" fill="{glint}"/>')
        out.append(f'<path d="{body}" fill="none" stroke="{ICE_LINE}" stroke-width="1.4" '
                   'stroke-linejoin="round"/>')
        return "".join(out)
    return draw


# ---------------------------------------------------------------------------------------------
# The sheets and the descriptions

def frames(make, count):
    return [make(i) for i in range(count)]


def build():
    sheets = {
        "edgefoam_black": Sheet("edgefoam_black", "Crumbs on the edges of a hole, their shade.",
                                16, [foam_shade(EDGE_DUST, EDGE_CRUMBS)], 16),
        "edgefoam_white": Sheet("edgefoam_white", "Crumbs on the edges of a hole, the crumbs and dust.",
                                16, [foam_crumbs(EDGE_CRUMBS, EDGE_DUST)], 16),
        "foam_black": Sheet("foam_black", "Dust rising from a hole, its shade.",
                            16, [foam_shade(BURST_DUST)], 16),
        "foam_white": Sheet("foam_white", "Dust rising from a hole.",
                            16, [foam_crumbs([], BURST_DUST)], 16),
        "gemstar": Sheet("gemstar", "The stars of a taken gem (and of a monster carrying one).",
                         32, frames(gem_star, 8), 64),
        "gemstar_field": Sheet("gemstar_field", "The glow behind each gem star (glow blend).",
                               32, frames(gem_star_field, 8), 64, glow=True),
        "vortex": Sheet("vortex", "The swirl of a score bonus, white: the game tints and spins it.",
                        128, [vortex], 128),
        "leaf_big": Sheet("leaf_big", "The big leaf of the bonus shower.",
                          64, [leaf(26, 11, ("#d4f5a8", "#6cc04a", None, "#357a26"), 5, tilt=-38)], 64),
        "SmallStar": Sheet("SmallStar", "A small star (glow blend).", 32, [small_star], 32, glow=True),
        "teleport_wave1": Sheet("teleport_wave1", "The wave of a teleport exit (drawn at twice its size).",
                                64, frames(teleport_wave, WAVE_FRAMES), 128),
        "Exit_wave": Sheet("Exit_wave", "The wave of an opening exit (glow blend, twice its size).",
                           64, frames(exit_wave, WAVE_FRAMES), 128, glow=True),
        "Life_wave": Sheet("Life_wave", "The wave of a taken life bonus.",
                           64, frames(life_wave, WAVE_FRAMES), 128),
        "Hero_Wave": Sheet("Hero_Wave", "The wave that closes in on the appearing hero (glow blend).",
                           64, frames(hero_wave, WAVE_FRAMES), 128, glow=True),
        "Dust": Sheet("Dust", "A dust puff where a foot lands.", 32, [dust], 32),
        "bomb_field": Sheet("bomb_field", "The bomb's blast, stage one: the flash and the freeze.",
                            256, frames(bomb_field, BLAST_FRAMES), 256),
        "bomb_field2": Sheet("bomb_field2", "The bomb's blast, stage two: the ice shatters.",
                             256, frames(bomb_field2, BLAST_FRAMES), 256),
        "Item_Lightfield": Sheet("Item_Lightfield", "The turning light under items and bonuses (glow blend).",
                                 64, [item_lightfield], 64, glow=True),
    }
    for name, colours in LEAVES.items():
        sheets[name] = Sheet(name, f"A leaf of the bonus shower ({name[5:]}).", 32,
                             [leaf(12.5, 5.6, colours, 3)], 32)
    for i, shape in enumerate(SHARDS, 1):
        sheets[f"splinter_ice{i}"] = Sheet(f"splinter_ice{i}", f"Ice splinter {i} of a bomb blast.",
                                          32, frames(lambda k, s=shape: splinter(s, k), SPLINTER_FRAMES), 64)

    # prefix, the sheet whose layout it describes, frames per time unit, what it is
    descriptions = [
        ("EdgeFoam", "edgefoam_black", 0.0, "edge foam of holes: edgefoam_black and edgefoam_white"),
        ("Foam", "foam_black", 0.0, "foam of holes: foam_black and foam_white"),
        # the star lists are drawn twice (glow, then star), so they play at twice this speed
        ("GemStar", "gemstar", 0.1, "the gem stars: gemstar and gemstar_field"),
        ("GemStarField", "gemstar_field", 0.1, "the glow of the gem stars"),
        ("Vortex", "vortex", 0.0, "the swirl of a score bonus"),
        ("BigLeaf", "leaf_big", 0.0, "the big leaf"),
        ("Leaf", "leaf_blue", 0.0, "the nine coloured leaves"),
        ("SmallStar", "SmallStar", 0.0, "small stars"),
        ("TeleportWave1", "teleport_wave1", 0.35, "teleport exit wave, played once"),
        ("ExitWave", "Exit_wave", 0.3, "opening exit wave, played once"),
        ("LifeWave", "Life_wave", 0.3, "life bonus wave, played once"),
        ("Dust", "Dust", 0.0, "landing dust"),
        ("BombField", "bomb_field", FIELD_SPEED, "blast stage one, held on its last frame"),
        ("BombField2", "bomb_field2", SHATTER_SPEED, "blast stage two, held on its last frame"),
        ("SplinterIce", "splinter_ice1", 0.3, "the four ice splinters, looping"),
        ("HeroWave", "Hero_Wave", 0.4, "appearing hero wave, played once"),
        ("MonsterStar", "gemstar", 0.1, "a monster's star: the gem star sheets again"),
        ("MonsterStarField", "gemstar_field", 0.1, "the glow of a monster's star"),
        ("ItemLightfield", "Item_Lightfield", 0.0, "the light field under items and bonuses"),
    ]
    return sheets, descriptions


def ini_text(sheets, descriptions):
    lines = ["; The common effects: how the frames of each sheet are laid out and played. Written by",
             "; tools/geneffects/geneffects.py with the sheets of content/art/effects: change it there.",
             "; Frames are square and laid out row by row in square tiles as wide as the sheet;",
             "; NumFrames is the last frame's index and AnimSpeed is in frames per 1/85 second",
             "; (single frames have nothing to play).",
             "[CommonEffects]"]
    for prefix, name, speed, what in descriptions:
        sheet = sheets[name]
        lines += ["", f"; {what}",
                  f"{prefix}_NumFrames={len(sheet.frames) - 1}",
                  f"{prefix}_FramesInLine={sheet.per_row}",
                  f"{prefix}_Frame=0.0",
                  f"{prefix}_FrameWidth={sheet.frame}",
                  f"{prefix}_FrameHeight={sheet.frame}",
                  f"{prefix}_AnimSpeed={speed}"]
    return "\n".join(lines) + "\n"


def check_shared_layouts(sheets):
    """Sheets that one description serves must share its layout."""
    groups = [["edgefoam_black", "edgefoam_white"], ["foam_black", "foam_white"],
              ["gemstar", "gemstar_field"], list(LEAVES), [f"splinter_ice{i}" for i in range(1, 5)]]
    for group in groups:
        shapes = {(sheets[n].width, sheets[n].frame, len(sheets[n].frames)) for n in group}
        assert len(shapes) == 1, f"{group} differ in layout: {shapes}"


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
    sheets, descriptions = build()
    check_shared_layouts(sheets)
    art = os.path.join(root, "content", "art", "effects")
    os.makedirs(art, exist_ok=True)
    for name, sheet in sheets.items():
        with open(os.path.join(art, name + ".svg"), "w", newline="\n") as out:
            out.write(sheet.svg())
    config = os.path.join(root, "content", "files", "Data", "Config", "CommonEffects.ini")
    with open(config, "w", newline="\n") as out:
        out.write(ini_text(sheets, descriptions))


if __name__ == "__main__":
    main()
