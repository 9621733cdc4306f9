"""What every character module provides, and the frame wrapper that places a rig drawing in a
sheet frame: the rig's ground line on the frame's foot line, its centre on the frame's centre."""

from sheets import FRAME, ini_value
from svgout import INK, num, pt

# The game draws a mover centred on (x, feet - Height) with Height 20, so in a frame of FRAME
# pixels the feet stand 20 pixels below the centre.
FOOT_LINE = FRAME // 2 + 20
CENTRE_X = FRAME // 2
# Rig units per frame pixel: the hero of parts.svg (84 units) comes out 44 pixels tall.
RIG_SCALE = 0.55


class Character:
    def __init__(self, title, folder, picture_folder, defs, sheets, ini):
        """folder: below content/art (the SVG sources); picture_folder: below the game folder;
        defs: id -> SVG text of the shared pieces; sheets: the Sheet list in the loader's
        order; ini: (file name, [(section, [lines])]) or None when another character writes it."""
        self.title = title
        self.folder = folder
        self.picture_folder = picture_folder
        self.defs = defs
        self.sheets = sheets
        self.ini = ini
        self.extra_ini = []  # further (file name, sections) pairs written with this character


def frame(rig=(), under=(), over=(), scale=RIG_SCALE, at=(0.0, 0.0), rot=0.0, sx=1.0, sy=1.0,
          opacity=None, filt=None, anchor=None):
    """One frame: `rig` in rig units (ground y = 0, centre x = 0) with its origin on the foot
    point, or with the rig point `anchor` on the frame's centre; `under` and `over` in frame
    pixels drawn before and after it. at (pixels), rot (degrees, about the origin or anchor)
    and sx, sy move the rig; opacity and filt (a filter id) apply to the rig part."""
    parts = list(under)
    if rig:
        origin = (CENTRE_X + at[0], (FOOT_LINE if anchor is None else FRAME // 2) + at[1])
        t = "translate(%s)" % pt(origin)
        if abs(rot) > 1e-6:
            t += " rotate(%s)" % num(rot)
        t += " scale(%s %s)" % (num(scale * sx), num(scale * sy))
        if anchor is not None:
            t += " translate(%s)" % pt((-anchor[0], -anchor[1]))
        extra = ""
        if opacity is not None and opacity < 0.999:
            extra += ' opacity="%s"' % num(opacity)
        if filt:
            extra += ' filter="url(#%s)"' % filt
        parts.append('<g transform="%s" stroke="%s" stroke-linejoin="round" stroke-linecap="round"%s>%s</g>'
                     % (t, INK, extra, "".join(rig)))
    parts += list(over)
    return parts


def piece(ident, children, **attrs):
    """A shared piece for the defs: a group with an id."""
    extra = "".join(' %s="%s"' % (k.replace("_", "-"), v) for k, v in attrs.items())
    return ident, '<g id="%s"%s>%s</g>' % (ident, extra, "".join(children))


def description_lines(sheets):
    """The six keys of every sheet's animation description, each group under a comment."""
    out = []
    for s in sheets:
        out.append("; %s: %d frames%s" % (s.name, len(s.frames), ", " + s.note if s.note else ""))
        out += s.ini_keys()
    return out


def value_lines(values):
    return ["%s=%s" % (key, ini_value(v)) for key, v in values]
