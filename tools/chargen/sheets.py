"""Animation sheets: frames laid out the way the game cuts its strips, written as SVG drawings,
with the six keys of each sheet's animation description.

A sheet is SHEET_WIDTH pixels wide; the game cuts it into square tiles of that side from the
top and reads the frames of a tile row by row, FramesInLine to a row. With square frames of
FRAME pixels a sheet of n frames is SHEET_WIDTH wide and FRAME * ceil(n / FramesInLine) tall
(the last tile may be short)."""

import re

from svgout import num

SHEET_WIDTH = 256
FRAME = 64
IN_LINE = SHEET_WIDTH // FRAME


class Sheet:
    def __init__(self, name, frames, speed, picture, note=""):
        """name: the description's key prefix; frames: one list of SVG elements per frame, in
        frame pixels (0..FRAME); speed: frames per time unit; picture: the path below the game
        folder; note: a line for the INI file saying how the game plays the sheet."""
        self.name = name
        self.frames = frames
        self.speed = speed
        self.picture = picture
        self.note = note

    @property
    def last(self):
        return len(self.frames) - 1

    def height(self):
        return FRAME * ((len(self.frames) + IN_LINE - 1) // IN_LINE)

    def svg(self, title, defs):
        body = []
        for i, frame in enumerate(self.frames):
            x, y = (i % IN_LINE) * FRAME, (i // IN_LINE) * FRAME
            body.append('<g transform="translate(%d %d)" clip-path="url(#cell)">%s</g>' % (x, y, "".join(frame)))
        text = "\n".join(body)
        used = _used_defs(text, defs)
        lines = [
            '<?xml version="1.0" encoding="UTF-8"?>',
            "<!-- %s: %d frames of %d x %d, %d to a row. Written by tools/chargen; edit the generator,"
            " not this file. -->" % (title, len(self.frames), FRAME, FRAME, IN_LINE),
            '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"'
            ' width="%d" height="%d">' % (SHEET_WIDTH, self.height()),
            "<defs>",
            '<clipPath id="cell"><rect width="%d" height="%d"/></clipPath>' % (FRAME, FRAME),
        ]
        lines += [defs[key] for key in used]
        lines += ["</defs>", text, "</svg>", ""]
        return "\n".join(lines)

    def ini_keys(self):
        p = self.name
        return [
            "%s_NumFrames=%d" % (p, self.last),
            "%s_FramesInLine=%d" % (p, IN_LINE),
            "%s_Frame=0.0" % p,
            "%s_FrameWidth=%d" % (p, FRAME),
            "%s_FrameHeight=%d" % (p, FRAME),
            "%s_AnimSpeed=%s" % (p, _decimal(self.speed)),
        ]


def _decimal(v):
    text = num(v)
    return text if "." in text else text + ".0"


def _used_defs(text, defs):
    """The ids of `defs` that the text refers to, directly or through other defs, in the
    order of `defs`."""
    wanted = set()
    pending = set(re.findall(r'#([A-Za-z0-9_-]+)', text))
    while pending:
        key = pending.pop()
        if key in wanted or key not in defs:
            continue
        wanted.add(key)
        pending |= set(re.findall(r'#([A-Za-z0-9_-]+)', defs[key]))
    return [key for key in defs if key in wanted]


def ini_value(v):
    return _decimal(v) if isinstance(v, float) else str(v)
