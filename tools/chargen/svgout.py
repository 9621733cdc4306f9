"""Small helpers for writing SVG text: numbers, points, paths, transforms and the two-stroke
limbs of the characters (a dark outline stroke under a coloured one)."""

import math

INK = "#2a1c12"  # the outline colour of the game's drawings


def num(v):
    """A number with at most two decimals and no trailing zeros ("-0" becomes "0")."""
    text = "%.2f" % v
    text = text.rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def pt(p):
    return num(p[0]) + " " + num(p[1])


def add(a, b):
    return (a[0] + b[0], a[1] + b[1])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1])


def scale(v, k):
    return (v[0] * k, v[1] * k)


def length(v):
    return math.hypot(v[0], v[1])


def rotate(v, degrees):
    """Rotates a vector clockwise on the screen (y points down) by the given degrees."""
    r = math.radians(degrees)
    c, s = math.cos(r), math.sin(r)
    return (v[0] * c - v[1] * s, v[0] * s + v[1] * c)


def down(degrees):
    """Unit vector pointing down, swung forward (toward +x) by the given degrees."""
    r = math.radians(degrees)
    return (math.sin(r), math.cos(r))


def up(degrees):
    """Unit vector pointing up, leaning forward (toward +x) by the given degrees."""
    r = math.radians(degrees)
    return (math.sin(r), -math.cos(r))


def angle_of(v):
    """The angle of a vector measured like down(): 0 straight down, positive toward +x."""
    return math.degrees(math.atan2(v[0], v[1]))


def lerp(a, b, t):
    return a + (b - a) * t


def lerp_pt(a, b, t):
    return (lerp(a[0], b[0], t), lerp(a[1], b[1], t))


def ease(t):
    """Smooth step from 0 to 1."""
    t = min(1.0, max(0.0, t))
    return t * t * (3 - 2 * t)


def attrs(**kw):
    out = []
    for key, value in kw.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        out.append('%s="%s"' % (name, num(value) if isinstance(value, (int, float)) else value))
    return " ".join(out)


def transform(at=(0, 0), rot=0.0, sx=1.0, sy=1.0):
    parts = []
    if at != (0, 0):
        parts.append("translate(%s)" % pt(at))
    if abs(rot) > 1e-6:
        parts.append("rotate(%s)" % num(rot))
    if abs(sx - 1) > 1e-6 or abs(sy - 1) > 1e-6:
        parts.append("scale(%s %s)" % (num(sx), num(sy)))
    return " ".join(parts) or None


def use(ref, at=(0, 0), rot=0.0, sx=1.0, sy=1.0, **kw):
    return '<use xlink:href="#%s" %s/>' % (ref, attrs(transform=transform(at, rot, sx, sy), **kw))


def group(children, at=(0, 0), rot=0.0, sx=1.0, sy=1.0, **kw):
    head = attrs(transform=transform(at, rot, sx, sy), **kw)
    return "<g%s>%s</g>" % ((" " + head) if head else "", "".join(children))


def polyline_d(points):
    return "M" + " L".join(pt(p) for p in points)


def smooth_d(points):
    """A path through the points, rounded at the inner points (quadratic joins at midpoints)."""
    if len(points) < 3:
        return polyline_d(points)
    d = "M" + pt(points[0])
    for i in range(1, len(points) - 1):
        mid = lerp_pt(points[i], points[i + 1], 0.5)
        d += " Q%s %s" % (pt(points[i]), pt(mid) if i < len(points) - 2 else pt(points[-1]))
    return d


def limb(points, width, colour, outline=INK, rim=2.5, smooth=False):
    """A limb through the points: an outline stroke `rim` wider on each side under the colour."""
    d = smooth_d(points) if smooth else polyline_d(points)
    common = 'fill="none" stroke-linecap="round" stroke-linejoin="round"'
    return ('<path d="%s" %s stroke="%s" stroke-width="%s"/>'
            '<path d="%s" %s stroke="%s" stroke-width="%s"/>') % (
        d, common, outline, num(width + 2 * rim), d, common, colour, num(width))


def path(d, fill="none", **kw):
    return '<path d="%s" %s/>' % (d, attrs(fill=fill, **kw))


def circle(c, r, fill, **kw):
    return '<circle %s/>' % attrs(cx=c[0], cy=c[1], r=r, fill=fill, **kw)


def ellipse(c, rx, ry, fill, **kw):
    return '<ellipse %s/>' % attrs(cx=c[0], cy=c[1], rx=rx, ry=ry, fill=fill, **kw)


def poly_d(points, close=True):
    return polyline_d(points) + (" Z" if close else "")


def keyed(keys, p, cyclic=True):
    """Interpolates (smoothly) between keyframes [(t, value or tuple), ...] sorted by t in
    0..1; cyclic keys wrap from the last back to the first."""
    p = p % 1.0 if cyclic else min(1.0, max(0.0, p))
    keys = list(keys)
    if cyclic:
        t0, v0 = keys[0]
        keys = keys + [(t0 + 1.0, v0)]
    for (ta, va), (tb, vb) in zip(keys, keys[1:]):
        if ta <= p <= tb:
            t = 0.0 if tb == ta else ease((p - ta) / (tb - ta))
            if isinstance(va, tuple):
                return tuple(lerp(x, y, t) for x, y in zip(va, vb))
            return lerp(va, vb, t)
    return keys[-1][1] if p > keys[-1][0] else keys[0][1]
