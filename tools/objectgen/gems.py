"""The gems: six cuts, twelve frames of shine and glint, the same in every world but for its aura."""
import math
from common import OL, document, f, sheet, sparkle, use, write

# Six cuts, each centred on (0, 0): (outline path, facet paths [(d, fill, opacity)], colour)
KINDS = {
 1: dict(name='emerald, step cut', colour='#35d07f', dark='#1c8a4e',
        outline='M-7 -9 H7 L11 -5 V5 L7 9 H-7 L-11 5 V-5 Z',
        facets=[('M-5 -5 H5 V5 H-5 Z', '#ffffff', 0.28),
                ('M-7 -9 H7 L5 -5 H-5 Z', '#ffffff', 0.45),
                ('M-11 -5 L-7 -9 L-5 -5 Z', '#ffffff', 0.3),
                ('M-11 -5 L-5 -5 V5 L-11 5 Z', '#ffffff', 0.15),
                ('M11 -5 L5 -5 V5 L11 5 Z', '#000000', 0.2),
                ('M-7 9 H7 L5 5 H-5 Z', '#000000', 0.28),
                ('M11 5 L7 9 L5 5 Z', '#000000', 0.3)]),
 2: dict(name='amber, drop cut', colour='#ffb43a', dark='#b86a10',
        outline='M0 -13 C4 -8 11 -3 11 3 C11 9 6 12 0 12 C-6 12 -11 9 -11 3 C-11 -3 -4 -8 0 -13 Z',
        facets=[('M0 -4 L5 1 L3 7 H-3 L-5 1 Z', '#ffffff', 0.3),
                ('M0 -13 C-4 -8 -11 -3 -11 3 L-5 1 L0 -4 Z', '#ffffff', 0.35),
                ('M0 -13 L0 -4 L5 1 L11 3 C11 -3 4 -8 0 -13 Z', '#ffffff', 0.12),
                ('M11 3 L5 1 L3 7 L0 12 C6 12 11 9 11 3 Z', '#000000', 0.3),
                ('M-11 3 L-5 1 L-3 7 L0 12 C-6 12 -11 9 -11 3 Z', '#000000', 0.12),
                ('M-3 7 H3 L0 12 Z', '#000000', 0.2)]),
 3: dict(name='sapphire, the cut of the loading pictures', colour='#4da3ff', dark='#1d5cb0',
        outline='M-12 -3 L-7 -10 H7 L12 -3 L0 12 Z',
        facets=[('M-7 -10 L-3.5 -3 H3.5 L7 -10 Z', '#ffffff', 0.55),
                ('M-12 -3 L-7 -10 L-3.5 -3 Z', '#ffffff', 0.3),
                ('M12 -3 L7 -10 L3.5 -3 Z', '#000000', 0.12),
                ('M-12 -3 H-3.5 L0 12 Z', '#ffffff', 0.15),
                ('M3.5 -3 H12 L0 12 Z', '#000000', 0.3),
                ('M-3.5 -3 H3.5 L0 12 Z', '#000000', 0.1)]),
 4: dict(name='ruby, hexagon cut', colour='#ff4d6d', dark='#a8163a',
        outline='M-6.5 -11 H6.5 L13 0 L6.5 11 H-6.5 L-13 0 Z',
        facets=[('M-4 -5 H4 L7 0 L4 5 H-4 L-7 0 Z', '#ffffff', 0.25),
                ('M-6.5 -11 H6.5 L4 -5 H-4 Z', '#ffffff', 0.5),
                ('M-13 0 L-6.5 -11 L-4 -5 L-7 0 Z', '#ffffff', 0.3),
                ('M13 0 L6.5 -11 L4 -5 L7 0 Z', '#000000', 0.1),
                ('M-13 0 L-7 0 L-4 5 L-6.5 11 Z', '#ffffff', 0.1),
                ('M13 0 L7 0 L4 5 L6.5 11 Z', '#000000', 0.3),
                ('M-6.5 11 H6.5 L4 5 H-4 Z', '#000000', 0.22)]),
 5: dict(name='amethyst, tall crystal', colour='#b46bff', dark='#6a2cb8',
        outline='M0 -14 L8 -7 V7 L0 14 L-8 7 V-7 Z',
        facets=[('M0 -14 L-8 -7 L-3 -5 Z', '#ffffff', 0.55),
                ('M0 -14 L8 -7 L3 -5 Z', '#ffffff', 0.25),
                ('M-8 -7 L-3 -5 V5 L-8 7 Z', '#ffffff', 0.3),
                ('M-3 -5 L0 -14 L3 -5 V5 L0 14 L-3 5 Z', '#ffffff', 0.1),
                ('M8 -7 L3 -5 V5 L8 7 Z', '#000000', 0.25),
                ('M-8 7 L-3 5 L0 14 Z', '#000000', 0.15),
                ('M8 7 L3 5 L0 14 Z', '#000000', 0.35)]),
 6: dict(name='diamond, large brilliant', colour='#e4f8ff', dark='#7fc4e8',
        outline='M-14 -4 L-8 -12 H8 L14 -4 L0 14 Z',
        facets=[('M-8 -12 L-4 -4 H4 L8 -12 Z', '#ffffff', 0.9),
                ('M-14 -4 L-8 -12 L-4 -4 Z', '#ffffff', 0.6),
                ('M14 -4 L8 -12 L4 -4 Z', '#5fb8e8', 0.35),
                ('M-14 -4 H-4 L0 14 Z', '#a8e4ff', 0.5),
                ('M4 -4 H14 L0 14 Z', '#3d8fcc', 0.55),
                ('M-4 -4 H4 L0 14 Z', '#7fd0ff', 0.35),
                ('M0 -12 L-4 -4 M0 -12 L4 -4', '#ffffff', 0.0)]),
}

# The worlds: the glint's colour and what lies around the stone.
WORLDS = {
 1: dict(glint='#ffffff', halo=None),
 2: dict(glint='#e6f8ff', halo=('#dff6ff', 0.55)),
 3: dict(glint='#fff2c8', halo=('#ff9a3a', 0.5)),
}

FW = FH = 32
W = 128
N = 12   # frames

def defs():
    out = []
    out.append('    <!-- Each world\'s aura: a frost rim in the cavern, an ember glow in the forge. -->')
    out.append('    <radialGradient id="aura-2"><stop offset="0.45" stop-color="#dff6ff" stop-opacity="0.8"/>'
               '<stop offset="1" stop-color="#dff6ff" stop-opacity="0"/></radialGradient>')
    out.append('    <radialGradient id="aura-3"><stop offset="0.4" stop-color="#ff8a2a" stop-opacity="0.7"/>'
               '<stop offset="1" stop-color="#ff8a2a" stop-opacity="0"/></radialGradient>')
    for k, g in KINDS.items():
        out.append('    <!-- gem %d: %s, centred on (0, 0) -->' % (k, g['name']))
        out.append('    <clipPath id="cut-%d"><path d="%s"/></clipPath>' % (k, g['outline']))
        out.append('    <g id="gem-%d" stroke-linejoin="round">' % k)
        out.append('      <path d="%s" fill="%s"/>' % (g['outline'], g['colour']))
        for d, fill, op in g['facets']:
            if op > 0:
                out.append('      <path d="%s" fill="%s" opacity="%s"/>' % (d, fill, f(op)))
        out.append('      <path d="%s" fill="none" stroke="%s" stroke-width="2"/>' % (g['outline'], OL))
        out.append('    </g>')
    return '\n'.join(out)

def frame(k, w, i):
    parts = []
    if w == 2:
        parts.append('<ellipse cx="16" cy="16" rx="15" ry="15" fill="url(#aura-2)" opacity="0.55"/>')
    if w == 3:
        parts.append('<ellipse cx="16" cy="16" rx="15.5" ry="15.5" fill="url(#aura-3)" opacity="%s"/>'
                     % f(0.55 + 0.15 * math.sin(2 * math.pi * i / N)))
    parts.append(use('gem-%d' % k, 16, 16))
    # the shine: a bright band crossing the stone in frames 0 to 5
    if i <= 5:
        x = -20 + i * 8
        parts.append('<g clip-path="url(#cut-%d)" transform="translate(16 16)">'
                     '<path d="M%s -16 h5 l-8 32 h-5 Z" fill="#ffffff" opacity="0.7"/></g>'
                     % (k, f(x + 4)))
    # the glint: grows and fades at the upper left in frames 5 to 9
    scales = {5: 0.35, 6: 0.75, 7: 1.0, 8: 0.7, 9: 0.3}
    if i in scales:
        gx, gy = {1: (6, 7), 2: (9, 6), 3: (6, 7), 4: (6, 6), 5: (9, 4), 6: (5, 5)}[k]
        parts.append(sparkle(gx, gy, 0.8 * scales[i], rot=(i - 5) * 10, colour=WORLDS[w]['glint']))
    return '\n'.join(parts)

def main():
    sheets = []
    for w in (1, 2, 3):
        for k in range(1, 7):
            sheets.append(sheet('gem%d-w%d' % (k, w), [frame(k, w, i) for i in range(N)], FW, FH, W,
                                'world %d, gem %d' % (w, k) if k == 1 else None))
    doc = document(W, 96,
        'The gems, six kinds in each of the three worlds (gemK-wN: kind K of world N, drawn as\n'
        '     Data/Game/Worlds/N/Gems/GemK.dds). Twelve 32 x 32 frames, four to a row, the stone centred\n'
        '     in each: a shine crosses it in frames 0 to 5 and a glint flares in frames 5 to 9. The kinds\n'
        '     keep their cut and colour in every world so that a player learns their worth; the cavern\n'
        '     adds a frost rim and the forge an ember glow, so that the stones stand out on its dark rock.',
        defs(), sheets)
    write('gems.svg', doc)
