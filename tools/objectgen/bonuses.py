"""The bonuses: the life heart and the score treasures of the three worlds."""
import math
from common import OL, document, f, sheet, sparkle, use, write

N = 8
FW = FH = 64
W = 256
CX, CY = 32, 32   # the bonus's centre; it stands on the floor line y = 52 (Height 20)

PIECES = '''    <!-- The bonuses, each centred on (0, 0) and at most 40 across. -->
    <!-- the life: a red heart -->
    <g id="heart" stroke="#2a1c12" stroke-width="2" stroke-linejoin="round">
      <path d="M0 13 C-5 8 -16 1 -16 -6 C-16 -12.5 -11 -16 -6.5 -16 C-3 -16 -1 -14 0 -11 C1 -14 3 -16 6.5 -16 C11 -16 16 -12.5 16 -6 C16 1 5 8 0 13 Z" fill="#e8384a"/>
      <path d="M16 -6 C16 1 5 8 0 13 C4 6 11 0 12.5 -6 Z" fill="#000000" opacity="0.22" stroke="none"/>
      <ellipse cx="-8" cy="-8.5" rx="4.5" ry="3.2" fill="#ffffff" opacity="0.55" stroke="none" transform="rotate(-35 -8 -8.5)"/>
      <circle cx="-10.5" cy="-4" r="1.2" fill="#ffffff" stroke="none"/>
    </g>
    <!-- a gold ingot -->
    <g id="ingot" stroke="#2a1c12" stroke-width="2" stroke-linejoin="round">
      <path d="M-16 8 L-11 -4 H13 L17 8 Z" fill="#e8a81c"/>
      <path d="M-11 -4 L-7 -10 H15 L13 -4 Z" fill="#ffe27a"/>
      <path d="M13 -4 L15 -10 L19 1 L17 8 Z" fill="#b8780e"/>
      <path d="M-8 2 H9" stroke="#fff1a6" stroke-width="1.6" stroke-linecap="round"/>
      <path d="M-16 8 H17" stroke-width="2.2"/>
    </g>
    <!-- a golden goblet with an emerald -->
    <g id="goblet" stroke="#2a1c12" stroke-width="2" stroke-linejoin="round">
      <path d="M-10 14 Q-10 9 -3 8 V3 Q-13 0 -13 -14 H13 Q13 0 3 3 V8 Q10 9 10 14 Z" fill="#f2c230"/>
      <path d="M13 -14 Q13 0 3 3 V8 Q10 9 10 14 H4 Q5 9 1 6 Q9 1 9 -14 Z" fill="#c9901c" stroke="none"/>
      <path d="M-10 14 Q-10 9 -3 8 V3 Q-13 0 -13 -14 H13 Q13 0 3 3 V8 Q10 9 10 14 Z" fill="none"/>
      <ellipse cx="0" cy="-14" rx="13" ry="3" fill="#fff1a6"/>
      <path d="M-9 -9 Q-9 -3 -5 -1" fill="none" stroke="#fff1a6" stroke-width="1.8" stroke-linecap="round"/>
      <path d="M0 -9 L3.5 -5.5 L0 -2 L-3.5 -5.5 Z" fill="#35d07f" stroke-width="1.4"/>
    </g>
    <!-- a frosted chest with silver bands, light from under its lid -->
    <g id="chest" stroke="#2a1c12" stroke-width="2" stroke-linejoin="round">
      <path d="M-15 -3 H15 V12 H-15 Z" fill="#6f9fc4"/>
      <path d="M-15 -3 Q-15 -14 0 -14 Q15 -14 15 -3 Z" fill="#8cbde0"/>
      <path d="M-9 -13 Q-3 -14.5 3 -14" fill="none" stroke="#e6f6ff" stroke-width="1.8" stroke-linecap="round"/>
      <rect x="-11" y="-14" width="4" height="26" fill="#dfe8ee"/>
      <rect x="7" y="-14" width="4" height="26" fill="#dfe8ee"/>
      <rect x="-3" y="-6" width="6" height="7" rx="1" fill="#f2c230"/>
      <path d="M-15 12 H15" stroke-width="2.2"/>
      <path d="M-13 -12 L-11 -16 L-9 -12.5 M9 -12.5 L11 -16.5 L13 -12" fill="#ffffff" stroke-width="1.3"/>
    </g>
    <!-- a silver crown of ice with a sapphire -->
    <g id="ice-crown" stroke="#2a1c12" stroke-width="2" stroke-linejoin="round">
      <path d="M-15 10 V-4 L-12 -15 L-6 -3 L0 -17 L6 -3 L12 -15 L15 -4 V10 Z" fill="#bfe6f7"/>
      <path d="M0 -17 L6 -3 L12 -15 L15 -4 V10 H4 V-3 Z" fill="#8ec3e0" stroke="none"/>
      <path d="M-15 10 V-4 L-12 -15 L-6 -3 L0 -17 L6 -3 L12 -15 L15 -4 V10 Z" fill="none"/>
      <rect x="-16" y="3" width="32" height="8" rx="1.5" fill="#dfe8ee"/>
      <path d="M-12 -10 L-10 -5 M-1 -12 L0 -6" stroke="#ffffff" stroke-width="1.5" stroke-linecap="round"/>
      <path d="M0 3 L3.5 7 L0 11 L-3.5 7 Z" fill="#4da3ff" stroke-width="1.4"/>
      <circle cx="-10" cy="7" r="1.6" fill="#ffffff" stroke-width="1"/>
      <circle cx="10" cy="7" r="1.6" fill="#ffffff" stroke-width="1"/>
    </g>
    <!-- a golden anvil -->
    <g id="anvil" stroke="#2a1c12" stroke-width="2" stroke-linejoin="round">
      <path d="M-17 -9 H14 Q18 -9 18 -5 H8 Q4 -5 4 -1 V4 H9 V11 H-9 V4 H-4 V-1 Q-4 -5 -9 -5 Q-15 -5 -17 -9 Z" fill="#f2c230"/>
      <path d="M4 -1 V4 H9 V11 H2 V4 Q-1 -1 4 -5 H18 Q18 -5 8 -5 Q4 -5 4 -1 Z" fill="#c9901c" stroke="none"/>
      <path d="M-17 -9 H14 Q18 -9 18 -5 H8 Q4 -5 4 -1 V4 H9 V11 H-9 V4 H-4 V-1 Q-4 -5 -9 -5 Q-15 -5 -17 -9 Z" fill="none"/>
      <path d="M-12 -7.5 H12" stroke="#fff1a6" stroke-width="1.6" stroke-linecap="round"/>
      <path d="M-12 11 H12" stroke-width="2.4"/>
    </g>
    <!-- a golden crown with rubies -->
    <g id="ruby-crown" stroke="#2a1c12" stroke-width="2" stroke-linejoin="round">
      <path d="M-16 10 V-9 L-8 -1 L0 -14 L8 -1 L16 -9 V10 Z" fill="#f2c230"/>
      <path d="M0 -14 L8 -1 L16 -9 V10 H5 V-2 Z" fill="#c9901c" stroke="none"/>
      <path d="M-16 10 V-9 L-8 -1 L0 -14 L8 -1 L16 -9 V10 Z" fill="none"/>
      <rect x="-17" y="3" width="34" height="8" rx="1.5" fill="#e8a81c"/>
      <circle cx="-16" cy="-10" r="2.4" fill="#ff4d6d" stroke-width="1.4"/>
      <circle cx="16" cy="-10" r="2.4" fill="#ff4d6d" stroke-width="1.4"/>
      <circle cx="0" cy="-15" r="2.6" fill="#ff4d6d" stroke-width="1.4"/>
      <path d="M0 3.5 L3.5 7 L0 10.5 L-3.5 7 Z" fill="#ff4d6d" stroke-width="1.4"/>
      <circle cx="-10" cy="7" r="1.7" fill="#35d07f" stroke-width="1"/>
      <circle cx="10" cy="7" r="1.7" fill="#4da3ff" stroke-width="1"/>
      <path d="M-12 -3 L-12 2" stroke="#fff1a6" stroke-width="1.6" stroke-linecap="round"/>
    </g>'''

COINS = {
    # face, rim and emblem colours, and the emblem drawn on the face (centred, about 12 across)
    'gold': ('#f2c230', '#c9901c', '#fff1a6',
             '<path d="M0 -7 L2 -2.3 L7 -2.2 L3.1 0.9 L4.4 5.8 L0 3 L-4.4 5.8 L-3.1 0.9 L-7 -2.2 L-2 -2.3 Z" fill="#fff1a6" stroke="#c9901c" stroke-width="1.2"/>'),
    'silver': ('#dfe8ee', '#8fa5b4', '#ffffff',
               '<path d="M0 -7 V7 M-6 -3.5 L6 3.5 M-6 3.5 L6 -3.5 M-1.8 -5.5 L0 -3.7 L1.8 -5.5 M-1.8 5.5 L0 3.7 L1.8 5.5" fill="none" stroke="#5f93c0" stroke-width="1.6" stroke-linecap="round"/>'),
    'ember': ('#f0962c', '#a8441a', '#ffd08a',
              '<path d="M0 -7 Q5 -2 3.5 3 Q3 6 0 7 Q-3 6 -3.5 3 Q-4 0 -1 -2 Q-1 1 1 1 Q2 -3 0 -7 Z" fill="#ffe27a" stroke="#a8441a" stroke-width="1.2"/>'),
}

def coin_defs():
    out = []
    for name, (face, rim, hi, emblem) in COINS.items():
        out.append('    <!-- a %s coin seen face on, 28 across; the sheets squeeze it to turn it -->' % name)
        out.append('    <g id="coin-%s" stroke="%s" stroke-width="2">' % (name, OL))
        out.append('      <circle r="14" fill="%s"/>' % face)
        out.append('      <circle r="10.5" fill="none" stroke="%s" stroke-width="1.6"/>' % rim)
        out.append('      ' + emblem)
        out.append('      <path d="M-9 -6 A11 11 0 0 1 -3 -10.5" fill="none" stroke="%s" stroke-width="1.8" stroke-linecap="round"/>' % hi)
        out.append('    </g>')
    return '\n'.join(out)

def coin_frames(name):
    face, rim, hi, emblem = COINS[name]
    frames = []
    for i in range(N):
        a = math.pi * i / N                # half a turn: both faces look alike
        c = math.cos(a)
        sx = max(abs(c), 0.1)
        edge = 3.0 * math.sin(a)           # the rim's thickness showing as the coin turns
        parts = []
        y = CY + 1.5 * math.sin(2 * math.pi * i / N)
        if edge > 0.3:
            parts.append('<ellipse cx="%s" cy="%s" rx="%s" ry="14" fill="%s" stroke="%s" stroke-width="2"/>'
                         % (f(CX + edge), f(y), f(14 * sx), rim, OL))
            parts.append('<rect x="%s" y="%s" width="%s" height="28" fill="%s"/>' % (f(CX), f(y - 14), f(edge), rim))
            parts.append('<path d="M%s %s h%s M%s %s h%s" stroke="%s" stroke-width="2"/>'
                         % (f(CX), f(y - 14), f(edge), f(CX), f(y + 14), f(edge), OL))
        parts.append(use('coin-%s' % name, extra='transform="translate(%s %s) scale(%s 1)"' % (f(CX), f(y), f(sx))))
        if i == 0:
            parts.append(sparkle(CX - 8, y - 9, 0.8))
        frames.append('\n'.join(parts))
    return frames

def glint_frames(piece, spots, beat=None):
    """A treasure bobbing gently, with a glint flaring at its spots in turn."""
    frames = []
    for i in range(N):
        y = CY + 1.5 * math.sin(2 * math.pi * i / N)
        tr = 'translate(%s %s)' % (f(CX), f(y))
        if beat:
            tr += ' scale(%s)' % f(beat[i])
        parts = [use(piece, extra='transform="%s"' % tr)]
        for k, (sx, sy, start) in enumerate(spots):
            s = {0: 0.45, 1: 1.0, 2: 0.5}.get(i - start, 0)
            parts.append(sparkle(CX + sx, y + sy, 0.8 * s, rot=15 * (i - start)))
        frames.append('\n'.join(parts))
    return frames

def main():
    defs = PIECES + '\n' + coin_defs()
    sheets = [
        sheet('life', glint_frames('heart', [(-9, -9, 5)], beat=[1.0, 1.1, 0.98, 1.06, 1.0, 1.0, 1.0, 1.0]), FW, FH, W,
              'the life bonus: a beating heart'),
        sheet('score1', coin_frames('gold'), FW, FH, W, 'the quarry\'s bonuses: a gold coin, an ingot, a goblet'),
        sheet('score2', glint_frames('ingot', [(-8, -6, 1), (12, -8, 5)]), FW, FH, W),
        sheet('score3', glint_frames('goblet', [(-8, -13, 2), (6, 4, 6)]), FW, FH, W),
        sheet('score4', coin_frames('silver'), FW, FH, W, 'the cavern\'s: a silver coin, a frosted chest, a crown of ice'),
        sheet('score5', glint_frames('chest', [(-12, -12, 1), (0, -4, 5)]), FW, FH, W),
        sheet('score6', glint_frames('ice-crown', [(0, -17, 2), (-12, -14, 6)]), FW, FH, W),
        sheet('score7', coin_frames('ember'), FW, FH, W, 'the forge\'s: an ember coin, a golden anvil, a crown of rubies'),
        sheet('score8', glint_frames('anvil', [(-14, -9, 1), (8, 0, 5)]), FW, FH, W),
        sheet('score9', glint_frames('ruby-crown', [(0, -15, 2), (16, -10, 6)]), FW, FH, W),
    ]
    write('bonuses.svg', document(W, 128,
        'The bonuses: eight 64 x 64 frames a sheet, four to a row, looping; each bonus is centred on\n'
        '     its frame and stands on the floor line y = 52 (Height 20). The score bonuses go by world:\n'
        '     score1 to score3 in the quarry, score4 to score6 in the cavern, score7 to score9 in the forge,\n'
        '     worth more the later they come.', defs, sheets))
