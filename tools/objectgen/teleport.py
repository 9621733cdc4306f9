"""The teleports of the three worlds: the entrance's ring and vortex, the exit's beam."""
import math
from common import document, f, sheet, sparkle, use, write
from worlds import WORLDS

FW = FH = 64
W = 256
N = 8

def pad(w, lit):
    p = WORLDS[w]
    top = '#fff4b8' if lit else p['stone_hi']
    return ('<g stroke="%s" stroke-width="2" stroke-linejoin="round">'
            '<path d="M10 56 Q10 52 32 52 Q54 52 54 56 V61 Q54 63 52 63 H12 Q10 63 10 61 Z" fill="%s"/>'
            '<ellipse cx="32" cy="56" rx="21" ry="4" fill="%s"/>'
            '<path d="M13 60 H51" stroke="%s" stroke-width="1.4"/>'
            '</g>' % (p['ol'], p['stone'], top, p['stone_dark']))

def ring_defs(w):
    p = WORLDS[w]
    out = ['    <!-- %s: the entrance\'s ring of stone round its vortex, on (32, 31) -->' % p['name']]
    out.append('    <g id="ring-%d" stroke="%s" stroke-width="2" stroke-linejoin="round">' % (w, p['ol']))
    out.append('      <path fill-rule="evenodd" d="M32 7 A16 24 0 1 1 32 55 A16 24 0 1 1 32 7 Z M32 13 A10.5 18 0 1 0 32 49 A10.5 18 0 1 0 32 13 Z" fill="%s"/>' % p['stone'])
    marks = []
    for a in (20, 65, 115, 160, 200, 245, 295, 340):
        r = math.radians(a)
        marks.append('M%s %s L%s %s' % (f(32 + 11.5 * math.cos(r)), f(31 + 19.5 * math.sin(r)),
                                         f(32 + 15 * math.cos(r)), f(31 + 23 * math.sin(r))))
    out.append('      <path d="%s" stroke="%s" stroke-width="1.5"/>' % (' '.join(marks), p['stone_line']))
    out.append('      <path d="M19 20 Q22 11 30 9" fill="none" stroke="%s" stroke-width="1.8" stroke-linecap="round"/>' % p['stone_hi'])
    glyph = {1: '#35d07f', 2: '#4da3ff', 3: '#ff8a2a'}[w]
    out.append('      <circle cx="32" cy="9.8" r="2.2" fill="%s" stroke-width="1.3"/>' % glyph)
    if w == 1:
        out.append('      <path d="M20 14 Q24 6 32 5.5 Q40 6 44 14 Q41 15 40 12 Q37 15 35 10.5 Q32 13 29 10.5 Q27 15 24 12 Q23 16 20 14 Z" fill="%s" stroke-width="1.6"/>' % p['moss'])
    if w == 2:
        out.append('      <path d="M17 24 L12 19 L17 19.5 Z M47 24 L52 19 L47 19.5 Z M24 10 L21 4 L26.5 8.5 Z M40 10 L43 4 L37.5 8.5 Z" fill="#e6fbff" stroke-width="1.3"/>')
    if w == 3:
        out.append('      <path d="M18.5 36 L21 40 L19 45 M45.5 26 L43 30 L45.5 34" fill="none" stroke="%s" stroke-width="1.5"/>' % p['moss'])
    out.append('    </g>')
    return '\n'.join(out)

VORTEX = '''    <!-- the entrance's vortex: a dark violet well with two arms winding into it -->
    <clipPath id="well"><ellipse cx="32" cy="31" rx="10.5" ry="18"/></clipPath>
    <radialGradient id="well-dark" cx="32" cy="31" r="18" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="#12062a"/>
      <stop offset="0.6" stop-color="#3c1678"/>
      <stop offset="1" stop-color="#7a3ae0"/>
    </radialGradient>
    <path id="arms" d="M0 0 C4 -2 8 -8 4 -14 C10 -9 9 -2 0 0 Z M0 0 C-4 2 -8 8 -4 14 C-10 9 -9 2 0 0 Z" fill="#c99cff" opacity="0.8"/>
    <!-- the exit's beam of light and its posts -->
    <linearGradient id="beam" x1="0" y1="1" x2="0" y2="0">
      <stop offset="0" stop-color="#fff6c8" stop-opacity="0.95"/>
      <stop offset="0.6" stop-color="#ffd24a" stop-opacity="0.45"/>
      <stop offset="1" stop-color="#ffd24a" stop-opacity="0"/>
    </linearGradient>
    <path id="chevron" d="M-6 3 L0 -3 L6 3" fill="none" stroke-linecap="round" stroke-linejoin="round"/>'''

def posts_defs(w):
    p = WORLDS[w]
    out = ['    <!-- %s: the two posts of the exit, each side of its beam -->' % p['name']]
    out.append('    <g id="posts-%d" stroke="%s" stroke-width="2" stroke-linejoin="round">' % (w, p['ol']))
    for x in (12, 46):
        out.append('      <rect x="%d" y="30" width="6" height="24" rx="1.5" fill="%s"/>' % (x, p['stone']))
        out.append('      <path d="M%s 33 V50" stroke="%s" stroke-width="1.4" stroke-linecap="round"/>' % (f(x + 2), p['stone_hi']))
        cap = {1: p['moss'], 2: '#9ff3ff', 3: '#ff9a2e'}[w]
        out.append('      <path d="M%s 30 L%s 24 L%s 30 Z" fill="%s"/>' % (f(x - 1), f(x + 3), f(x + 7), cap))
    out.append('    </g>')
    return '\n'.join(out)

def vortex(angle, flash=0.0, spin_glow=0.0):
    parts = ['<g clip-path="url(#well)">',
             '<ellipse cx="32" cy="31" rx="10.5" ry="18" fill="url(#well-dark)"/>',
             '<g transform="translate(32 31) scale(0.62 1) rotate(%s)">' % f(angle),
             use('arms'), use('arms', extra='transform="rotate(90) scale(0.6)" opacity="0.7"'),
             '</g>']
    if flash > 0:
        parts.append('<ellipse cx="32" cy="31" rx="%s" ry="%s" fill="#ffffff" opacity="%s"/>'
                     % (f(10.5 * flash), f(18 * flash), f(0.9 * (1 - 0.3 * flash))))
    parts.append('</g>')
    if spin_glow > 0:
        parts.append('<ellipse cx="32" cy="31" rx="13" ry="21" fill="none" stroke="#e8d6ff" stroke-width="3" opacity="%s"/>' % f(spin_glow))
    return '\n'.join(parts)

def specks(i, n, speed=1.0):
    out = []
    for k, a in enumerate((40, 200, 300)):
        t = ((i * speed) / n + k / 3.0) % 1.0
        r = math.radians(a + 120 * t)
        d = 1 - t
        out.append('<circle cx="%s" cy="%s" r="%s" fill="#ffffff" opacity="%s"/>'
                   % (f(32 + 9 * d * math.cos(r)), f(31 + 15 * d * math.sin(r)), f(1.2 * d + 0.3), f(0.9 * d)))
    return '\n'.join(out)

def in_stand(w):
    return ['\n'.join([pad(w, False), vortex(22.5 * i), specks(i, N), use('ring-%d' % w)]) for i in range(N)]

def in_work(w):
    frames = []
    flash = [0.2, 0.5, 0.85, 1.0, 0.8, 0.5, 0.25, 0]
    for i in range(N):
        frames.append('\n'.join([pad(w, False), vortex(45 * i, flash[i], flash[i]), specks(i, N, 2.0), use('ring-%d' % w)]))
    return frames

def beam(width=1.0, strength=1.0):
    hw = 11 * width
    return ('<path d="M%s 56 V4 H%s V56 Z" fill="url(#beam)" opacity="%s"/>'
            '<path d="M%s 56 V10 H%s V56 Z" fill="url(#beam)" opacity="%s"/>'
            % (f(32 - hw), f(32 + hw), f(0.7 * strength), f(32 - hw * 0.45), f(32 + hw * 0.45), f(min(1.0, strength))))

def chevrons(i, n):
    out = []
    for k in range(2):
        t = (i / float(n) + k / 2.0) % 1.0
        y = 50 - 38 * t
        op = math.sin(math.pi * t)
        out.append('<g transform="translate(32 %s)" opacity="%s">%s%s</g>' % (
            f(y), f(op), use('chevron', extra='stroke="#c9901c" stroke-width="4.5"'),
            use('chevron', extra='stroke="#ffffff" stroke-width="2.2"')))
    return '\n'.join(out)

def out_stand(w):
    frames = []
    for i in range(N):
        pulse = 0.5 + 0.5 * math.sin(2 * math.pi * i / N)
        frames.append('\n'.join([use('posts-%d' % w), pad(w, True), beam(1.0, 0.8 + 0.2 * pulse), chevrons(i, N)]))
    return frames

def out_work(w):
    frames = []
    width = [1.2, 1.5, 1.6, 1.5, 1.35, 1.2, 1.1, 1.0]
    for i in range(N):
        t = i / 5.0
        parts = [use('posts-%d' % w), pad(w, True), beam(width[i], 1.0), chevrons(i, N)]
        if t < 1:
            parts.append('<ellipse cx="32" cy="56" rx="%s" ry="%s" fill="none" stroke="#fff6c8" stroke-width="2.5" opacity="%s"/>'
                         % (f(16 + 14 * t), f(3 + 3 * t), f(1 - t)))
        for k, (x, y) in enumerate([(16, 20), (48, 16), (24, 8), (42, 30)]):
            s = math.sin(math.pi * max(0, min(1, (i - k * 0.6) / 4.0)))
            parts.append(sparkle(x, y, 0.6 * s, colour='#fffbe0'))
        frames.append('\n'.join(parts))
    return frames

def main():
    defs = '\n'.join([VORTEX] + [ring_defs(w) for w in (1, 2, 3)] + [posts_defs(w) for w in (1, 2, 3)])
    sheets = []
    for w in (1, 2, 3):
        sheets.append(sheet('in-stand-w%d' % w, in_stand(w), FW, FH, W, 'world %d: the entrance resting and at work, then the exit' % w))
        sheets.append(sheet('in-work-w%d' % w, in_work(w), FW, FH, W))
        sheets.append(sheet('out-stand-w%d' % w, out_stand(w), FW, FH, W))
        sheets.append(sheet('out-work-w%d' % w, out_work(w), FW, FH, W))
    write('teleport.svg', document(W, 128,
        'The teleports of the three worlds: eight 64 x 64 frames a sheet, four to a row, standing on\n'
        '     the frame\'s bottom line (Height 12: drawn centred 12 pixels above the middle of the cell).\n'
        '     The entrance is a ring of stone round a dark violet vortex that draws things in; the exit\n'
        '     is a beam of light between two posts, chevrons rising in it. The resting sheets loop; the\n'
        '     working ones play once and end on the resting first frame.', defs, sheets))
