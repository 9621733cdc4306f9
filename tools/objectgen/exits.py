"""The exits of the three worlds (open, locked, rising, unlocking) and their shared glow."""
import math
from common import OL, document, ease, f, sheet, sparkle, use, write
from worlds import WORLDS

FW, FH, W = 64, 72, 256
OUTER = 'M8 72 V30 A24 24 0 0 1 56 30 V72 Z'
INNER = 'M18 72 V30 A14 14 0 0 1 46 30 V72 Z'

def arch_defs(w):
    p = WORLDS[w]
    ol = p['ol']
    out = ['    <!-- the exit of %s: the arch, in a 64 x 72 frame standing on its bottom line -->' % p['name']]
    out.append('    <clipPath id="opening-%d"><path d="%s"/></clipPath>' % (w, INNER))
    out.append('    <radialGradient id="light-%d" cx="32" cy="48" r="34" gradientUnits="userSpaceOnUse">' % w)
    for off, c in zip(('0', '0.45', '1'), p['light']):
        out.append('      <stop offset="%s" stop-color="%s"/>' % (off, c))
    out.append('    </radialGradient>')
    out.append('    <g id="arch-%d" stroke="%s" stroke-width="2" stroke-linejoin="round">' % (w, ol))
    out.append('      <path fill-rule="evenodd" d="%s %s" fill="%s"/>' % (OUTER, INNER, p['stone']))
    # joints of the blocks: the pillars' courses and the arch's wedges
    joints = ['M8 44 H18', 'M8 58 H18', 'M46 44 H56', 'M46 58 H56', 'M8 30 H18', 'M46 30 H56']
    for a in (150, 118, 62, 30):
        r = math.radians(a)
        joints.append('M%s %s L%s %s' % (f(32 + 14 * math.cos(r)), f(30 - 14 * math.sin(r)),
                                          f(32 + 24 * math.cos(r)), f(30 - 24 * math.sin(r))))
    out.append('      <path d="%s" fill="none" stroke="%s" stroke-width="1.6"/>' % (' '.join(joints), p['stone_line']))
    # light on the upper left of each block, shade on the lower right
    out.append('      <path d="M10.5 31 V42 M10.5 46 V56 M12 21 Q16 13 24 10" fill="none" stroke="%s" stroke-width="1.8" stroke-linecap="round"/>' % p['stone_hi'])
    out.append('      <path d="M54 46 V56 M54 32 V42" fill="none" stroke="%s" stroke-width="1.8" stroke-linecap="round"/>' % p['stone_dark'])
    # the keystone with a gem
    out.append('      <path d="M27 6.6 L37 6.6 L35.5 16.3 L28.5 16.3 Z" fill="%s"/>' % p['stone_dark'])
    gem = {1: '#35d07f', 2: '#4da3ff', 3: '#ff4d6d'}[w]
    out.append('      <path d="M32 8.5 L35 11.5 L32 14.5 L29 11.5 Z" fill="%s" stroke-width="1.4"/>' % gem)
    # the threshold
    out.append('      <rect x="4" y="66" width="56" height="6" rx="1.5" fill="%s"/>' % p['stone_dark'])
    if w == 1:
        out.append('      <path d="M13 17 Q20 7 32 6 Q44 7 51 17 Q47 20 45 16 Q42 21 39 15 Q35 19 32 14 Q28 19 25 14 Q21 20 19 15 Q16 21 13 17 Z" fill="%s"/>' % p['moss'])
        out.append('      <path d="M18 12 Q25 8 31 8" fill="none" stroke="%s" stroke-width="1.6" stroke-linecap="round"/>' % p['moss_hi'])
        out.append('      <path d="M4 67 Q7 62 11 66 Q13 62 16 67 Z M48 67 Q51 62 54 66 Q57 62 60 67 Z" fill="%s"/>' % p['moss'])
    if w == 2:
        out.append('      <path d="M22 20 L24 28 L26 20 Z M30 16.5 L32 27 L34 16.5 Z M38 20 L40 26 L42 20.5 Z" fill="#e6fbff" stroke-width="1.4"/>')
        out.append('      <path d="M4 66 L7 56 L10 66 Z M54 66 L57 58 L60 66 Z" fill="%s" stroke-width="1.5"/>' % p['moss'])
        out.append('      <path d="M14 40 L12 35 M50 50 L52 45" stroke="#ffffff" stroke-width="1.5" stroke-linecap="round"/>')
    if w == 3:
        out.append('      <path d="M9 52 L13 49 L12 45 L16 42 M51 36 L48 40 L52 44 M20 11 L23 15 L26 12" fill="none" stroke="%s" stroke-width="1.6"/>' % p['moss'])
        out.append('      <g fill="%s" stroke-width="1.2"><circle cx="13" cy="37" r="1.6"/><circle cx="51" cy="51" r="1.6"/><circle cx="13" cy="62" r="1.6"/><circle cx="51" cy="62" r="1.6"/></g>' % p['band'])
    out.append('    </g>')
    # the door, shut, filling the opening
    out.append('    <g id="door-%d" stroke="%s" stroke-width="2" stroke-linejoin="round">' % (w, ol))
    out.append('      <path d="%s" fill="%s"/>' % (INNER, p['door']))
    if w == 1:
        out.append('      <path d="M25 17 V72 M32 16 V72 M39 17 V72" stroke="%s" stroke-width="1.6"/>' % p['door_dark'])
        out.append('      <path d="M21 24 V64 M28 20 V64 M35 20 V64 M42 24 V64" stroke="%s" stroke-width="1.4" opacity="0.8"/>' % p['door_hi'])
    if w == 2:
        out.append('      <path d="M22 60 L28 48 L26 40 L33 30 M38 66 L42 56" fill="none" stroke="#ffffff" stroke-width="1.6" stroke-linecap="round"/>')
        out.append('      <path d="M22 26 Q26 19 32 18" fill="none" stroke="%s" stroke-width="2" stroke-linecap="round"/>' % p['door_hi'])
    if w == 3:
        out.append('      <path d="M18 40 H46 M32 17 V72" stroke="%s" stroke-width="1.6"/>' % p['door_dark'])
        out.append('      <path d="M19 40.5 H45" stroke="#ff8a2a" stroke-width="1" opacity="0.8"/>')
        out.append('      <g fill="%s" stroke-width="1.1"><circle cx="22" cy="24" r="1.5"/><circle cx="42" cy="24" r="1.5"/><circle cx="22" cy="64" r="1.5"/><circle cx="42" cy="64" r="1.5"/></g>' % p['band'])
    if w != 3:
        out.append('      <path d="M18 31 H46 M18 60 H46" stroke="%s" stroke-width="3.5"/>' % OL)
        out.append('      <path d="M18 31 H46 M18 60 H46" stroke="%s" stroke-width="2"/>' % p['band'])
    out.append('      <path d="%s" fill="none"/>' % INNER)
    out.append('    </g>')
    return '\n'.join(out)

PADLOCK = '''    <!-- the padlock of a locked exit, its shackle's foot at (0, 0) -->
    <g id="padlock" stroke="#2a1c12" stroke-width="2" stroke-linejoin="round">
      <path id="shackle" d="M-4.5 0 V-4 A4.5 4.5 0 0 1 4.5 -4 V0" fill="none" stroke-width="5.5"/>
      <path d="M-4.5 0 V-4 A4.5 4.5 0 0 1 4.5 -4 V0" fill="none" stroke="#c3ccd2" stroke-width="2.5"/>
      <rect x="-7.5" y="0" width="15" height="12" rx="2.5" fill="#f2c230"/>
      <path d="M-5.5 2.5 H3" stroke="#fff1a6" stroke-width="1.6" stroke-linecap="round"/>
      <path d="M0 5 V9" stroke-width="2.4" stroke-linecap="round"/>
    </g>
    <g id="padlock-open" stroke="#2a1c12" stroke-width="2" stroke-linejoin="round">
      <path d="M-4.5 0 V-4 A4.5 4.5 0 0 1 4.5 -4 V-3" fill="none" stroke-width="5.5" transform="translate(0 -4)"/>
      <path d="M-4.5 0 V-4 A4.5 4.5 0 0 1 4.5 -4 V-3" fill="none" stroke="#c3ccd2" stroke-width="2.5" transform="translate(0 -4)"/>
      <rect x="-7.5" y="0" width="15" height="12" rx="2.5" fill="#f2c230"/>
      <path d="M-5.5 2.5 H3" stroke="#fff1a6" stroke-width="1.6" stroke-linecap="round"/>
      <path d="M0 5 V9" stroke-width="2.4" stroke-linecap="round"/>
    </g>'''

def light(w, i, n, strength=1.0, motes=True):
    """The open doorway's light: a bright hole, pulsing, with motes drifting up."""
    if strength <= 0:
        return ''
    pulse = 0.5 + 0.5 * math.sin(2 * math.pi * i / n)
    parts = ['<g clip-path="url(#opening-%d)" opacity="%s">' % (w, f(strength))]
    parts.append('<path d="%s" fill="url(#light-%d)"/>' % (INNER, w))
    parts.append('<ellipse cx="32" cy="50" rx="%s" ry="%s" fill="#ffffff" opacity="%s"/>' % (f(8 + 2 * pulse), f(14 + 3 * pulse), f(0.55 + 0.25 * pulse)))
    if motes:
        for k, (x0, phase) in enumerate([(24, 0.0), (36, 0.35), (30, 0.7)]):
            t = (i / float(n) + phase) % 1.0
            y = 68 - 48 * t
            parts.append(sparkle(x0 + 2 * math.sin(6.28 * t + k), y, 0.35 * math.sin(math.pi * t), colour='#ffffff'))
    parts.append('</g>')
    return '\n'.join(parts)

def door_leaf(w, open_amount):
    """The door swinging open on its left post: 0 shut, 1 open (seen edge on)."""
    p = WORLDS[w]
    if open_amount <= 0:
        return use('door-%d' % w)
    s = max(0.16, math.cos(open_amount * math.pi / 2))
    return ('<g clip-path="url(#opening-%d)"><g transform="translate(18 0) scale(%s 1) translate(-18 0)">%s'
            '<rect x="18" y="10" width="28" height="62" fill="%s" opacity="%s"/></g></g>'
            % (w, f(s), use('door-%d' % w), p['door_dark'], f(0.5 * open_amount)))

def stand_frames(w):
    return ['\n'.join([use('arch-%d' % w), light(w, i, 8), door_leaf(w, 1.0)]) for i in range(8)]

def closed_frames(w):
    frames = []
    for i in range(8):
        swing = 4 * math.sin(2 * math.pi * i / 8)
        parts = [use('arch-%d' % w), use('door-%d' % w),
                 '<g transform="translate(32 42) rotate(%s 0 -8)">%s</g>' % (f(swing), use('padlock'))]
        g = {3: 0.5, 4: 1.0, 5: 0.45}.get(i, 0)
        parts.append(sparkle(27, 45, 0.7 * g))
        frames.append('\n'.join(parts))
    return frames

def open_frames(w):
    frames = []
    shake = [0, 9, -9, 6, 0, 0, 0, 0, 0, 0, 0, 0]
    for i in range(12):
        parts = [use('arch-%d' % w)]
        opening = ease((i - 4) / 7.0)
        parts.append(light(w, i, 12, strength=opening, motes=i > 7))
        parts.append(door_leaf(w, opening))
        if i < 3:
            parts.append('<g transform="translate(32 42) rotate(%s 0 -8)">%s</g>' % (f(shake[i]), use('padlock')))
        elif i < 9:
            t = (i - 3) / 6.0
            parts.append('<g opacity="%s" transform="translate(%s %s) rotate(%s)">%s</g>'
                         % (f(1 - t * t), f(32 + 8 * t), f(42 + 26 * t * t), f(50 * t), use('padlock-open')))
        if i == 3:
            parts.append(sparkle(32, 40, 0.9, colour='#fff6c0'))
        frames.append('\n'.join(parts))
    return frames

def puff(x, y, t, r=4.0):
    if t <= 0 or t >= 1:
        return ''
    return ('<circle cx="%s" cy="%s" r="%s" fill="#ffffff" opacity="%s" stroke="%s" stroke-opacity="%s" stroke-width="1.2"/>'
            % (f(x), f(y), f(r * (0.5 + t)), f(0.8 * (1 - t)), OL, f(0.4 * (1 - t))))

def appear_frames(w):
    """The exit rising out of the ground once the last gem is taken; its light comes on at the end."""
    frames = []
    for i in range(12):
        rise = 1.0 - ease(i / 6.0)
        parts = ['<g transform="translate(0 %s)">' % f(66 * rise)]
        parts.append(use('arch-%d' % w))
        parts.append('<path d="%s" fill="#2a1c12" opacity="0.85"/>' % INNER)
        parts.append(light(w, i, 12, strength=ease((i - 6) / 5.0), motes=i >= 9))
        parts.append('</g>')
        for k, x in enumerate((6, 58, 16, 48)):
            parts.append(puff(x, 68, (i - k * 0.5) / 6.0, 4.5))
        for k, (x, y) in enumerate([(14, 12), (50, 10), (32, 2)]):
            s = math.sin(math.pi * max(0, min(1, (i - 6 - k) / 4.0)))
            parts.append(sparkle(x, y + 4, 0.6 * s))
        frames.append('\n'.join(parts))
    return frames

def glow_frames():
    frames = []
    for i in range(8):
        pulse = 0.5 + 0.5 * math.sin(2 * math.pi * i / 8)
        frames.append('<circle cx="32" cy="32" r="%s" fill="url(#glow-fade)" opacity="%s"/>' % (f(29 + 2 * pulse), f(0.8 + 0.2 * pulse)))
    return frames

def main():
    defs = '\n'.join([arch_defs(w) for w in (1, 2, 3)] + [PADLOCK])
    loops = []
    for w in (1, 2, 3):
        loops.append(sheet('stand-w%d' % w, stand_frames(w), FW, FH, W, 'world %d: open (Stand), then locked (Closed)' % w))
        loops.append(sheet('closed-w%d' % w, closed_frames(w), FW, FH, W))
    write('exit.svg', document(W, 144,
        'The exits of the three worlds (stand-wN and closed-wN of world N): eight 64 x 72 frames a\n'
        '     sheet, four to a row, looping. The arch stands on the bottom line of its frame (Height 16:\n'
        '     drawn centred 16 pixels above the middle of its cell). Open, the doorway is a bright hole\n'
        '     with the door swung back; locked, the door is shut under a golden padlock.', defs, loops))
    once = []
    for w in (1, 2, 3):
        once.append(sheet('appear-w%d' % w, appear_frames(w), FW, FH, W, 'world %d: rising out of the ground (Appear), unlocking (Open)' % w))
        once.append(sheet('open-w%d' % w, open_frames(w), FW, FH, W))
    write('exit-once.svg', document(W, 216,
        'The exits\' animations that play once and hold their last frame: twelve 64 x 72 frames a sheet,\n'
        '     four to a row. appear-wN rises out of the ground and lights up (its glow starts after half\n'
        '     of it); open-wN shakes off the padlock and swings the door open. Both end on the first\n'
        '     frame of the open exit.', defs, once))
    gdefs = ('    <!-- white, fading out: the glow blend brightens what lies behind by its alpha -->\n'
             '    <radialGradient id="glow-fade">\n'
             '      <stop offset="0" stop-color="#ffffff" stop-opacity="0.62"/>\n'
             '      <stop offset="0.5" stop-color="#ffffff" stop-opacity="0.3"/>\n'
             '      <stop offset="1" stop-color="#ffffff" stop-opacity="0"/>\n'
             '    </radialGradient>')
    write('exit-glow.svg', document(W, 128,
        'The glow round an open exit, for every world: eight 64 x 64 frames, four to a row, a white\n'
        '     disc fading out to its rim, breathing; the game draws it with the glow blend, scaled up.',
        gdefs, [sheet('glow', glow_frames(), 64, 64, W)]))
