"""The pointers of the three worlds: an arrow over a gem hidden in a brick."""
import math
from common import document, f, sheet, sparkle, use, write
from worlds import WORLDS

FW = FH = 32
W = 128
N = 8

def arrow_defs(w):
    p = WORLDS[w]
    return ('    <!-- %s: the arrow, its tip at (0, 0) pointing down -->\n'
            '    <g id="arrow-%d" stroke="%s" stroke-width="2" stroke-linejoin="round">\n'
            '      <path d="M0 0 L-10 -10 H-4.5 V-22 H4.5 V-10 H10 Z" fill="%s"/>\n'
            '      <path d="M0 0 L10 -10 H4.5 V-22 H1.5 V-10 Q1.5 -6 0 0 Z" fill="%s" stroke="none"/>\n'
            '      <path d="M-2.3 -20 V-11" stroke="%s" stroke-width="1.6" stroke-linecap="round"/>\n'
            '      <path d="M0 0 L-10 -10 H-4.5 V-22 H4.5 V-10 H10 Z" fill="none"/>\n'
            '    </g>' % (p['name'], w, p['ol'], p['arrow'], p['arrow_dark'], p['arrow_hi']))

TIP_Y = 28   # the tip's lowest place: 4 pixels above the brick under the cell (Height 0)

def stand(w):
    frames = []
    for i in range(N):
        bob = 3 * (0.5 - 0.5 * math.cos(2 * math.pi * i / N))
        frames.append(use('arrow-%d' % w, 16, TIP_Y - 3 + bob))
    return frames

def death(w):
    p = WORLDS[w]
    frames = []
    sy = [0.75, 1.25, 0.6, 0.25, 0, 0, 0, 0]
    for i in range(N):
        parts = []
        if sy[i] > 0:
            parts.append('<g transform="translate(16 %s) scale(%s %s)">%s</g>'
                         % (f(TIP_Y + 2 * (i == 1)), f(1.0 + 0.3 * (i >= 2) - 0.2 * (i == 1)), f(sy[i]), use('arrow-%d' % w)))
        t = (i - 1) / 6.0
        if 0 < t < 1:
            for a in (-150, -90, -30, 30, 150):
                r = math.radians(a)
                d = 4 + 11 * t
                parts.append(sparkle(16 + d * math.cos(r), 18 + d * math.sin(r) * 0.9, 0.45 * (1 - t) + 0.1,
                                     rot=40 * t, colour=p['arrow_hi']))
            parts.append('<circle cx="16" cy="18" r="%s" fill="none" stroke="#ffffff" stroke-width="2" opacity="%s"/>'
                         % (f(3 + 10 * t), f(0.9 * (1 - t))))
        frames.append('\n'.join(parts))
    return frames

def main():
    defs = '\n'.join(arrow_defs(w) for w in (1, 2, 3))
    sheets = []
    for w in (1, 2, 3):
        sheets.append(sheet('stand-w%d' % w, stand(w), FW, FH, W, 'world %d: the arrow bobbing (loops), then bursting (once; the last frames empty)' % w))
        sheets.append(sheet('death-w%d' % w, death(w), FW, FH, W))
    write('pointer.svg', document(W, 64,
        'The pointers: an arrow in the cell above a gem hidden in a brick, pointing down at it; when\n'
        '     the brick is dug it bursts. Eight 32 x 32 frames a sheet, four to a row, drawn centred on\n'
        '     the cell (Height 0).', defs, sheets))
