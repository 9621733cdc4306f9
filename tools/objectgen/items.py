"""The items (keys, decoy, trap, bomb): their level pictures and held-item icons, and the decoy,
trap and bomb the hero sets down."""
import math
from common import OL, document, f, sheet, sparkle, use, write

S8, S12 = 8, 12
FW = FH = 64
W = 256

# ---------------------------------------------------------------- pieces
KEYS = {
    1: dict(body='#f2c230', hi='#fff1a6', shade='#c9901c', gem='#35d07f', note='gold, an emerald in the collar'),
    2: dict(body='#cfe9f7', hi='#ffffff', shade='#86b8d8', gem='#4da3ff', note='frosted silver, a sapphire and frost on the bow'),
    3: dict(body='#e07a34', hi='#ffcf7a', shade='#93401a', gem='#ff4d6d', note='glowing copper, a ruby'),
}

EMBER = '''    <radialGradient id="ember"><stop offset="0.3" stop-color="#ff8a2a" stop-opacity="0.55"/><stop offset="1" stop-color="#ff8a2a" stop-opacity="0"/></radialGradient>'''

def key_piece(w):
    k = KEYS[w]
    out = ['    <!-- the key of world %d: %s; centred on (0, 0), the bow on the left -->' % (w, k['note'])]
    out.append('    <g id="key-%d" stroke="%s" stroke-width="2" stroke-linejoin="round">' % (w, OL))
    if w == 3:
        out.append('      <ellipse cx="0" cy="0" rx="24" ry="14" fill="url(#ember)" stroke="none"/>')
    # bit and shaft
    out.append('      <path d="M0 -2.5 H16 Q19 -2.5 19 0 Q19 2.5 16 2.5 V8.5 H13 V5.5 H10.5 V8.5 H7.5 V2.5 H0 Z" fill="%s"/>' % k['body'])
    out.append('      <path d="M2 -0.8 H15" stroke="%s" stroke-width="1.4" stroke-linecap="round"/>' % k['hi'])
    # bow with its hole
    out.append('      <path fill-rule="evenodd" d="M-11 -9 A9 9 0 1 1 -11 9 A9 9 0 1 1 -11 -9 Z M-11 -3.5 A3.5 3.5 0 1 0 -11 3.5 A3.5 3.5 0 1 0 -11 -3.5 Z" fill="%s"/>' % k['body'])
    out.append('      <path d="M-17 -3 Q-16 -7 -12 -7.5" fill="none" stroke="%s" stroke-width="1.6" stroke-linecap="round"/>' % k['hi'])
    out.append('      <path d="M-5 5 Q-8 8.5 -12 8.2" fill="none" stroke="%s" stroke-width="1.6" stroke-linecap="round"/>' % k['shade'])
    # collar with its stone
    out.append('      <rect x="-3.5" y="-5" width="5" height="10" rx="1.5" fill="%s"/>' % k['shade'])
    out.append('      <circle cx="-1" cy="0" r="2" fill="%s" stroke-width="1.2"/>' % k['gem'])
    if w == 2:
        out.append('      <path d="M-14 -8.5 L-13 -12.5 L-11.5 -8.8 L-9.5 -13 L-8.5 -8.2" fill="#ffffff" stroke-width="1.4"/>')
    out.append('    </g>')
    return '\n'.join(out)

def jaw_arc(v, teeth_up, rx=16.0, axis=-7.0, thick=3.4, tooth=3.2, n_teeth=5, steps=24):
    """One jaw seen from the front and a little above: a band along the half ellipse from
    (-rx, axis) to (rx, axis) whose middle lies v below the axis (v < 0: above it), with its
    teeth on the side facing the other jaw (up or down)."""
    def p(s):
        return (-rx * math.cos(s), axis + v * math.sin(s))
    def normal(s):
        tx, ty = rx * math.sin(s), v * math.cos(s)
        length = math.hypot(tx, ty) or 1.0
        nx, ny = -ty / length, tx / length
        if (ny < 0) != teeth_up:
            nx, ny = -nx, -ny
        return nx, ny
    edge = []
    for j in range(n_teeth * 2 + 1):
        s = math.pi * (0.08 + 0.84 * j / (n_teeth * 2))
        x, y = p(s)
        if j % 2 == 1:
            nx, ny = normal(s)
            x, y = x + nx * tooth, y + ny * tooth
        edge.append((x, y))
    back = []
    for j in range(steps + 1):
        s = math.pi * j / steps
        x, y = p(s)
        nx, ny = normal(s)
        back.append((x - nx * thick, y - ny * thick))
    pts = [p(0.0)] + edge + [p(math.pi)] + back[::-1]
    return 'M' + ' L'.join('%s %s' % (f(x), f(y)) for x, y in pts) + ' Z'

def trap(t, glint=None):
    """The trap on the floor line y = 0, seen from the front and a little above: t = 0 lies open
    (a ring of teeth round the trigger plate), t = 1 is shut (the jaws stand up as an arch)."""
    t = max(0.0, min(1.15, t))
    front = 7.0 - 19.0 * t     # the front jaw's middle, below the hinge axis
    back = -7.0 - 11.0 * t     # the back jaw's middle: shut, it closes over the front jaw's teeth
    out = ['<g stroke="%s" stroke-linejoin="round">' % OL]
    out.append('<ellipse cx="0" cy="-3" rx="20" ry="4" fill="#000000" opacity="0.18" stroke="none"/>')
    out.append('<path d="%s" fill="#aab5bc" stroke-width="1.8"/>' % jaw_arc(back, False))
    out.append(use('trap-base'))
    out.append('<path d="%s" fill="#c9d2d8" stroke-width="1.8"/>' % jaw_arc(front, True))
    out.append('<circle cx="-17" cy="-7" r="2.6" fill="#7d8a94" stroke-width="1.6"/>')
    out.append('<circle cx="17" cy="-7" r="2.6" fill="#7d8a94" stroke-width="1.6"/>')
    out.append('</g>')
    if glint:
        out.append(sparkle(glint[0], glint[1], glint[2], rot=glint[3]))
    return '\n'.join(out)

TRAP_BASE = '''    <!-- the trap's springs and trigger plate, inside the ring of its jaws; floor line y = 0 -->
    <g id="trap-base" stroke="#2a1c12" stroke-width="2" stroke-linejoin="round">
      <path d="M-22 -9 Q-26 -6 -22 -3 M22 -9 Q26 -6 22 -3" fill="none" stroke="#7d8a94" stroke-width="3"/>
      <rect x="-24" y="-8" width="6" height="4" rx="1.5" fill="#7d8a94"/>
      <rect x="18" y="-8" width="6" height="4" rx="1.5" fill="#7d8a94"/>
      <ellipse cx="0" cy="-7" rx="7" ry="2.8" fill="#e0b040"/>
      <ellipse cx="-1.5" cy="-7.7" rx="3" ry="1" fill="#fff1a6" stroke="none"/>
    </g>
'''
BOMB = '''    <!-- the bomb on the floor line y = 0, its fuse unlit (the spark is drawn per frame) -->
    <g id="bomb" stroke="#2a1c12" stroke-width="2" stroke-linejoin="round">
      <path d="M8 -25 Q13 -32 9 -37" fill="none" stroke-width="4.5" stroke-linecap="round"/>
      <path d="M8 -25 Q13 -32 9 -37" fill="none" stroke="#d8b27a" stroke-width="2" stroke-linecap="round"/>
      <rect x="3" y="-27" width="8" height="6" rx="1.2" fill="#8d96a0" transform="rotate(38 7 -24)"/>
      <circle cx="0" cy="-12" r="12" fill="#434c5e"/>
      <path d="M-9.6 -5.5 A10.5 10.5 0 0 1 -3 -22" fill="none" stroke="#8a95aa" stroke-width="1.6" stroke-linecap="round"/>
      <path d="M10 -6 A12 12 0 0 1 -8 -3 Q4 -2 10 -6 Z" fill="#000000" opacity="0.35" stroke="none"/>
      <ellipse cx="-4.5" cy="-16.5" rx="4.2" ry="3" fill="#ffffff" opacity="0.35" stroke="none" transform="rotate(-30 -4.5 -16.5)"/>
      <circle cx="-6" cy="-17.5" r="1.3" fill="#ffffff" stroke="none"/>
    </g>'''

def spark(x, y, s, rot):
    if s <= 0.01:
        return ''
    return ('<g transform="translate(%s %s) rotate(%s) scale(%s)">'
            '<path d="M0 -7 L1.8 -2.2 L6.5 -3 L2.8 0.6 L5.5 5 L0.6 2.8 L-2.6 6.5 L-2.2 1.6 L-6.8 0 L-2.4 -1.8 Z" '
            'fill="#ffb020" stroke="#c8400a" stroke-width="1" stroke-linejoin="round"/>'
            '<circle r="2.2" fill="#fff8c0"/></g>' % (f(x), f(y), f(rot), f(s)))

def bomb(pulse=0.0, spark_scale=1.0, spark_rot=0.0):
    out = [use('bomb')]
    if pulse > 0:
        out.append('<circle cx="0" cy="-12" r="11" fill="#ff3020" opacity="%s"/>' % f(pulse))
    out.append(spark(9, -37.5, spark_scale, spark_rot))
    return '\n'.join(out)

DECOY = '''    <!-- the decoy: a straw dummy on a post dressed as the miner (helmet and lamp, red scarf,
         patched blue overalls, arms of a stick with straw hands), facing the player; its feet
         on the floor line y = 0, 62 tall. The glow behind it is drawn per frame. -->
    <radialGradient id="decoy-glow">
      <stop offset="0" stop-color="#fff6b8" stop-opacity="0.95"/>
      <stop offset="0.6" stop-color="#ffe070" stop-opacity="0.45"/>
      <stop offset="1" stop-color="#ffd040" stop-opacity="0"/>
    </radialGradient>
    <g id="decoy" stroke="#2a1c12" stroke-width="2" stroke-linejoin="round" stroke-linecap="round">
      <path d="M-10 0 L-3 -5 H3 L10 0 Z" fill="#8a5a32"/>
      <rect x="-2.2" y="-25" width="4.4" height="21" fill="#a9743f"/>
      <!-- the arm stick with straw hands -->
      <path d="M-22 -38 L-18 -36 M-22 -34 L-18 -35 M-21 -31 L-18 -34" stroke="#e8c060" stroke-width="2"/>
      <path d="M22 -38 L18 -36 M22 -34 L18 -35 M21 -31 L18 -34" stroke="#e8c060" stroke-width="2"/>
      <rect x="-19" y="-37.5" width="38" height="4" rx="1.5" fill="#a9743f"/>
      <!-- shirt and overalls -->
      <path d="M-9 -39 Q-9 -42 -5 -42 H5 Q9 -42 9 -39 V-22 Q9 -19 6 -19 H-6 Q-9 -19 -9 -22 Z" fill="#e9dcc0"/>
      <path d="M-8 -31 H8 V-22 Q8 -20 6 -20 H-6 Q-8 -20 -8 -22 Z" fill="#3a6cc0"/>
      <rect x="-5" y="-36" width="10" height="6" rx="1" fill="#3a6cc0"/>
      <circle cx="-3.2" cy="-33.5" r="0.9" fill="#f2c230" stroke="none"/>
      <circle cx="3.2" cy="-33.5" r="0.9" fill="#f2c230" stroke="none"/>
      <rect x="1" y="-28" width="5" height="5" fill="#d8bb8a" stroke-width="1.4"/>
      <path d="M1.8 -27.2 L5.2 -23.8 M5.2 -27.2 L1.8 -23.8" stroke-width="0.9"/>
      <ellipse cx="-12" cy="-35.5" rx="4" ry="3.2" fill="#e9dcc0"/>
      <ellipse cx="12" cy="-35.5" rx="4" ry="3.2" fill="#e9dcc0"/>
      <!-- scarf -->
      <path d="M-7 -43 Q0 -40 7 -43 V-40 Q0 -37 -7 -40 Z" fill="#d8423a"/>
      <path d="M5 -41 Q10 -40 13 -35 Q9 -35 6 -38 Z" fill="#d8423a"/>
      <!-- the sack head, stitched face, straw poking out -->
      <path d="M-9 -47 L-12 -45 M-9 -50 L-12.5 -50 M9 -47 L12 -45 M9 -50 L12.5 -50" stroke="#e8c060" stroke-width="2"/>
      <circle cx="0" cy="-49" r="8.5" fill="#e6c98a"/>
      <path d="M-4.5 -45.5 Q0 -42.5 4.5 -45.5" fill="none" stroke-width="1.4"/>
      <path d="M-3 -45.5 V-43.8 M0 -44.3 V-42.5 M3 -45.5 V-43.8" stroke-width="1"/>
      <circle cx="-3.2" cy="-49.5" r="1.5" fill="#2a1c12" stroke="none"/>
      <circle cx="3.2" cy="-49.5" r="1.5" fill="#2a1c12" stroke="none"/>
      <circle cx="-5.5" cy="-47" r="1.4" fill="#f29a8a" stroke="none" opacity="0.7"/>
      <circle cx="5.5" cy="-47" r="1.4" fill="#f29a8a" stroke="none" opacity="0.7"/>
      <!-- helmet and lamp -->
      <path d="M-9.5 -55 Q-9.5 -62.5 0 -62.5 Q9.5 -62.5 9.5 -55 Z" fill="#f2c230"/>
      <path d="M-6 -59 Q-3 -61 1 -61" fill="none" stroke="#fff1a6" stroke-width="1.5"/>
      <rect x="-11.5" y="-56.5" width="23" height="4" rx="2" fill="#dba21f"/>
      <circle cx="0" cy="-58.5" r="3" fill="#fff4a8"/>
    </g>'''

def decoy(sx=1.0, sy=1.0, rot=0.0, glow=0.5, lamp=1.0, opacity=1.0):
    out = []
    if opacity <= 0.01 or sy <= 0.01:
        return ''
    op = '' if opacity >= 0.999 else ' opacity="%s"' % f(opacity)
    out.append('<g%s transform="rotate(%s) scale(%s %s)">' % (op, f(rot), f(sx), f(sy)))
    if glow > 0:
        out.append('<ellipse cx="0" cy="-31" rx="24" ry="33" fill="url(#decoy-glow)" opacity="%s"/>' % f(glow))
    out.append(use('decoy'))
    if lamp > 0:
        out.append('<circle cx="0" cy="-58.5" r="5.5" fill="#fffbe0" opacity="%s"/>' % f(0.45 * lamp))
    out.append('</g>')
    return '\n'.join(out)

def at(x, y, body, scale=1.0):
    s = '' if scale == 1.0 else ' scale(%s)' % f(scale)
    return '<g transform="translate(%s %s)%s">\n%s\n</g>' % (f(x), f(y), s, body)

def puff(x, y, t, r=4.0, colour='#ffffff'):
    """A little cloud of dust that grows and fades as t goes 0 to 1."""
    if t <= 0 or t >= 1:
        return ''
    return ('<circle cx="%s" cy="%s" r="%s" fill="%s" opacity="%s" stroke="%s" stroke-opacity="%s" stroke-width="1.2"/>'
            % (f(x), f(y), f(r * (0.5 + t)), colour, f(0.8 * (1 - t)), OL, f(0.5 * (1 - t))))

# ---------------------------------------------------------------- sheets
def wave(i, n, a=1.0, phase=0.0):
    return a * math.sin(2 * math.pi * i / n + phase)

def key_frames(w):
    frames = []
    for i in range(S8):
        body = use('key-%d' % w, extra='transform="translate(32 %s) rotate(%s) scale(1.15)"' % (f(31 + wave(i, S8, 1.5)), f(-18 + wave(i, S8, 3, 1.0))))
        s = {2: 0.5, 3: 1.0, 4: 0.6}.get(i, 0)
        frames.append(body + '\n' + sparkle(18, 23 + wave(i, S8, 1.5), 0.7 * s, rot=i * 12))
    return frames

ICON_FLOOR = 52   # the floor line of the item frames: Height 20 above the frame centre

def trap_icon_frames():
    frames = []
    for i in range(S8):
        g = None
        if 2 <= i <= 5:
            g = (-12 + (i - 2) * 8, -10, [0.5, 1.0, 1.0, 0.5][i - 2], i * 15)
        frames.append(at(32, 42, trap(0.0, g), 1.25))
    return frames

def bomb_icon_frames():
    frames = []
    for i in range(S8):
        frames.append(at(30, ICON_FLOOR, bomb(0, [1.0, 0.7, 1.15, 0.8, 1.2, 0.75, 1.05, 0.85][i], i * 23)))
    return frames

def decoy_icon_frames():
    frames = []
    for i in range(S8):
        frames.append(at(32, ICON_FLOOR + 1, decoy(rot=wave(i, S8, 3), glow=0.5 + wave(i, S8, 0.15), lamp=0.8 + wave(i, S8, 0.2, 2)), 0.62))
    return frames

TRAP_SCALE = 0.85 # the trap set down: a cell wide, shut it holds the hero's legs
TRAP_FLOOR = 52   # the floor line of the trap's frames: Height 20, as the hero's feet (the Catch is drawn over him)

def trap_stand_frames():
    frames = []
    for i in range(S8):
        g = None
        if 1 <= i <= 5:
            g = (-10 + (i - 1) * 5, -11, [0.4, 0.8, 1.0, 0.8, 0.4][i - 1], i * 15)
        frames.append(at(32, TRAP_FLOOR, trap(0, g), TRAP_SCALE))
    return frames

def trap_appear_frames():
    frames = []
    scales = [0.3, 0.55, 0.8, 1.06, 1.0, 1, 1, 1, 1, 1, 1, 1]
    angles = [1, 1, 1, 1, 1, 0.8, 0.55, 0.3, 0.1, -0.05, 0.02, 0]
    for i in range(S12):
        parts = [at(32, TRAP_FLOOR, trap(angles[i]), scales[i] * TRAP_SCALE)]
        t = (i - 3) / 5.0
        parts.append(puff(32 - 18 - 4 * t, TRAP_FLOOR - 3, t, 3.5))
        parts.append(puff(32 + 18 + 4 * t, TRAP_FLOOR - 3, t, 3.5))
        frames.append('\n'.join(parts))
    return frames

def clang(x, y, t):
    """Short strokes and a flash round the spot where the jaws meet, fading as t goes 0 to 1."""
    if t < 0 or t >= 1:
        return ''
    op = 1 - t
    r0, r1 = 9 + 6 * t, 14 + 8 * t
    lines = []
    for a in (-150, -115, -65, -30, 0, 180):
        ra = math.radians(a)
        lines.append('M%s %s L%s %s' % (f(x + r0 * math.cos(ra)), f(y + r0 * math.sin(ra)),
                                        f(x + r1 * math.cos(ra)), f(y + r1 * math.sin(ra))))
    return ('<path d="%s" stroke="#fff4b0" stroke-width="2.4" stroke-linecap="round" opacity="%s"/>'
            % (' '.join(lines), f(op)) + '\n' + sparkle(x, y, 1.1 * (1 - t), rot=20 * t, colour='#fffbe0', opacity=op))

def trap_catch_frames():
    frames = []
    angles = [0, 0.5, 1, 1.08, 1, 1, 1, 1, 1, 1, 1, 1]
    shake = [0, 0, 0, 1.5, -1.5, 1, -0.5, 0, 0, 0, 0, 0]
    for i in range(S12):
        parts = [at(32 + shake[i], TRAP_FLOOR, trap(angles[i]), TRAP_SCALE)]
        parts.append(clang(32, TRAP_FLOOR - 17, (i - 2) / 4.0))
        frames.append('\n'.join(parts))
    return frames

BOMB_FLOOR = 52   # Bomb_Height 20: the bomb stands on the floor of its cell

def bomb_stand_frames():
    frames = []
    for i in range(S8):
        pulse = [0.08, 0.26, 0.08, 0, 0.08, 0.26, 0.08, 0][i]
        frames.append(at(30, BOMB_FLOOR, bomb(pulse, [1.0, 0.7, 1.15, 0.8, 1.2, 0.75, 1.05, 0.85][i], i * 23)))
    return frames

def bomb_appear_frames():
    frames = []
    sy = [0.15, 0.4, 0.75, 1.12, 1.05, 0.94, 1.0, 1, 1, 1, 1, 1]
    sx = [0.5, 0.6, 0.85, 0.92, 1.0, 1.05, 1.0, 1, 1, 1, 1, 1]
    sparks = [0, 0, 0, 0, 0, 0, 0.4, 0.9, 1.2, 0.8, 1.1, 1.0]
    for i in range(S12):
        body = '<g transform="scale(%s %s)">%s</g>' % (f(sx[i]), f(sy[i]), use('bomb'))
        body += spark(9 * sx[i], -37.5 * sy[i], sparks[i], i * 23)
        parts = [at(30, BOMB_FLOOR, body)]
        t = i / 6.0
        parts.append(puff(30 - 14 - 6 * t, BOMB_FLOOR - 4, t, 4))
        parts.append(puff(30 + 14 + 6 * t, BOMB_FLOOR - 4, t, 4))
        parts.append(puff(30, BOMB_FLOOR - 30 - 8 * t, t, 3))
        frames.append('\n'.join(parts))
    return frames

DECOY_FLOOR = 52  # FakeHero Height 20, as the hero: the decoy stands on the floor of its cell
DECOY_SCALE = 0.7 # as tall as the hero

def decoy_stand_frames():
    frames = []
    for i in range(S8):
        frames.append(at(32, DECOY_FLOOR, decoy(rot=wave(i, S8, 3), glow=0.55 + wave(i, S8, 0.2),
                                                lamp=0.8 + wave(i, S8, 0.25, 2)), DECOY_SCALE))
    return frames

def straw(x, y, a, t):
    """A straw bit flung out at angle a (degrees), t from 0 to 1."""
    if t <= 0 or t >= 1:
        return ''
    ra = math.radians(a)
    d = 6 + 18 * t
    px, py = x + d * math.cos(ra), y + d * math.sin(ra) + 10 * t * t
    return ('<path d="M-3 0 H3" stroke="#e8c060" stroke-width="2" stroke-linecap="round" opacity="%s" '
            'transform="translate(%s %s) rotate(%s)"/>' % (f(1 - t), f(px), f(py), f(a + 200 * t)))

def decoy_appear_frames():
    frames = []
    sy = [0.05, 0.22, 0.48, 0.8, 1.02, 1.05, 1.0, 0.95, 1.0, 1, 1, 1]
    sx = [1.3, 1.2, 1.05, 0.92, 0.9, 0.95, 1.02, 1.03, 1.0, 1, 1, 1]
    glow = [0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.7, 0.65, 0.6, 0.57, 0.55]
    for i in range(S12):
        parts = [at(32, DECOY_FLOOR, decoy(sx[i], sy[i], 0, glow[i], lamp=min(1.0, i / 8.0)), DECOY_SCALE)]
        t = i / 7.0
        for dx in (-16, 16):
            parts.append(puff(32 + dx * (1 + t), DECOY_FLOOR - 4, t, 4.5))
        for j, (gx, gy) in enumerate([(14, 30), (50, 24), (20, 12), (46, 44)]):
            s = math.sin(math.pi * min(1, max(0, (i - 3 - j) / 5.0)))
            parts.append(sparkle(gx, gy, 0.6 * s, rot=i * 10))
        frames.append('\n'.join(parts))
    return frames

def decoy_disappear_frames():
    frames = []
    sc = [1.0, 1.04, 0.98, 0.84, 0.66, 0.48, 0.32, 0.18, 0.08, 0, 0, 0]
    rot = [0, -4, 6, -10, 16, -24, 36, -50, 70, 0, 0, 0]
    for i in range(S12):
        parts = [at(32, DECOY_FLOOR, decoy(sc[i], sc[i], rot[i], 0.55 * sc[i], lamp=sc[i], opacity=min(1, sc[i] * 1.6)), DECOY_SCALE)]
        for j, a in enumerate([-160, -120, -70, -30, -100, -50]):
            parts.append(straw(32, DECOY_FLOOR - 30, a, (i - 2 - j * 0.4) / 6.0))
        t = (i - 3) / 7.0
        parts.append(puff(32, DECOY_FLOOR - 12, t, 9))
        for j, (gx, gy) in enumerate([(16, 20), (48, 16), (10, 44), (54, 40)]):
            s = math.sin(math.pi * min(1, max(0, (i - 4 - j * 0.7) / 5.0)))
            parts.append(sparkle(gx, gy, 0.55 * s, rot=i * 10, colour='#fff6c0'))
        frames.append('\n'.join(parts))
    return frames

def main():
    defs = '\n'.join([EMBER, key_piece(1), key_piece(2), key_piece(3), TRAP_BASE, BOMB, DECOY])
    loops = [
        sheet('key-w1', key_frames(1), FW, FH, W, 'the keys: a level item and the held-item icon, one per world'),
        sheet('key-w2', key_frames(2), FW, FH, W),
        sheet('key-w3', key_frames(3), FW, FH, W),
        sheet('decoy-item', decoy_icon_frames(), FW, FH, W, 'the items the hero picks up and holds (their level picture and icon)'),
        sheet('trap-item', trap_icon_frames(), FW, FH, W),
        sheet('bomb-item', bomb_icon_frames(), FW, FH, W),
        sheet('decoy-stand', decoy_stand_frames(), FW, FH, W, 'the items once set down by the hero, standing (loops)'),
        sheet('trap-stand', trap_stand_frames(), FW, FH, W),
        sheet('bomb-stand', bomb_stand_frames(), FW, FH, W),
    ]
    write('items.svg', document(W, 128,
        'The items: eight 64 x 64 frames a sheet, four to a row. The item pictures (keys, decoy,\n'
        '     trap and bomb) are drawn centred, floating above the floor line y = 52 of their frame;\n'
        '     the decoy, trap and bomb set down stand on that line (Height 20, as the hero\'s feet).', defs, loops))
    once = [
        sheet('decoy-appear', decoy_appear_frames(), FW, FH, W, 'the decoy rising out of the ground, straw and all'),
        sheet('decoy-disappear', decoy_disappear_frames(), FW, FH, W, 'the decoy spinning away in a puff; the last frame is empty'),
        sheet('trap-appear', trap_appear_frames(), FW, FH, W, 'the trap set down: it grows and opens its jaws'),
        sheet('trap-catch', trap_catch_frames(), FW, FH, W, 'the jaws snapping shut, drawn over the caught hero or monster; held shut'),
        sheet('bomb-appear', bomb_appear_frames(), FW, FH, W, 'the bomb set down: it pops up and its fuse catches'),
    ]
    write('items-once.svg', document(W, 192,
        'The items\' animations that play once and hold their last frame: twelve 64 x 64 frames a\n'
        '     sheet, four to a row, with the floor lines of items.svg.', '\n'.join([TRAP_BASE, BOMB, DECOY]), once))
