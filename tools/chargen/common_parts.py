"""Pieces every character shares: the whitening filters of appearing and teleporting, the glint,
dust puffs and flying chips, all drawn in frame pixels."""

from character import piece
from svgout import INK, circle, path, use, num

WHITE_STEPS = (15, 30, 45, 60, 75, 90, 100)


# Tints: a picture drawn through one is pulled toward the tint's colour by the step's percentage.
TINTS = {"white": (1.0, 1.0, 1.0), "frost": (0.78, 0.9, 1.0), "heat": (1.0, 0.55, 0.12)}


def _tint_filter(name, percent):
    t = percent / 100.0
    k = num(1 - t)
    r, g, b = (num(c * t) for c in TINTS[name])
    return ('<filter id="%s%d" x="-20%%" y="-20%%" width="140%%" height="140%%" color-interpolation-filters="sRGB">'
            '<feColorMatrix type="matrix" values="%s 0 0 0 %s  0 %s 0 0 %s  0 0 %s 0 %s  0 0 0 1 0"/></filter>'
            % (name, percent, k, r, k, g, k, b))


def tint(name, amount):
    """The id of the tint filter nearest to amount (0..1), or None for none."""
    if amount < 0.07:
        return None
    best = min(WHITE_STEPS, key=lambda p: abs(p / 100.0 - amount))
    return "%s%d" % (name, best)


def white(amount):
    return tint("white", amount)


def _defs():
    d = {"%s%d" % (n, p): _tint_filter(n, p) for n in TINTS for p in WHITE_STEPS}
    d.update([piece("glint", [
        path("M0 -8 Q1 -1 8 0 Q1 1 0 8 Q-1 1 -8 0 Q-1 -1 0 -8 Z", fill="#fff6c0"),
        circle((0, 0), 1.6, "#ffffff"),
    ])])
    d.update([piece("puff", [
        path("M-6 2 Q-7 -3 -3 -4 Q-1 -8 3 -5 Q7 -5 6 0 Q8 3 4 4 H-4 Q-7 4 -6 2 Z",
             fill="#e9e1cf", stroke="#8a7e6a", stroke_width=1),
    ])])
    d.update([piece("chip", [
        path("M-2.5 -1.5 L1.5 -2.5 L2.5 1.5 L-1 2.5 Z", fill="#b59a72", stroke=INK, stroke_width=0.9,
             stroke_linejoin="round"),
    ])])
    return d


DEFS = _defs()


def glint(at, size=1.0, opacity=1.0, rot=0.0):
    return use("glint", at, rot, size, size, opacity=opacity if opacity < 0.999 else None)


def puff(at, size=1.0, opacity=1.0):
    return use("puff", at, 0, size, size, opacity=opacity if opacity < 0.999 else None)


def chip(at, rot=0.0, size=1.0):
    return use("chip", at, rot, size, size)
