#!/usr/bin/env python3
"""Writes the in-game interface's drawings under content/art/interface/ with their lines in
content/art/pictures.list (the section "# interface: ..." at its end) and Data/Config/Tutorial.ini.
Run by hand after a change; commit its output. The drawings share the menu's hand (tools/menugen).

Report notes for the code that reads these pictures:
- The status strips are 832 x 64: thirteen 64-pixel slices drawn from x 0 at y 536, the last one
  past the screen's right edge. Their wells hold the level number at x 80, the gems at 205, the
  score at 400 and the lives at 593, text centred on y 34 of the strip. The held item's picture
  (a 64 x 64 item frame, or the empty-slot picture) is drawn centred on (718, 27) of the strip.
- Every panel is drawn centred on (400, 268). The Esc panel's buttons stand at y 220 + 30 k
  (panel y 82 + 30 k), the help panel's OK at y 450 (panel y 392 of its 560 x 420), the
  level-complete and game-over panels' "press any key" text at y 335 and 330.
- The level-complete and game-over panels swing about (400, 268) while their "press any key" stays
  centred on its own y, scaled as the panel: the text's band reaches from 32 below the panel's
  middle to 4 above its inner bottom edge, so the text lies inside the band from half size up to
  the largest overshoot (1.24), that is, whenever the panel is more than half opaque.
- The tutorial frame and its six pictures are 360 x 96, centred on Tutorial.ini's posx/posy.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'menugen'))
sys.path.append(os.path.join(HERE, '..', 'objectgen'))  # after menugen: both have a pictures.py

from art import OL, svg, frame, text, carved, inset  # noqa: E402
import pictures as menu  # noqa: E402
import gems  # noqa: E402

ROOT = menu.ROOT
ART = os.path.join(ROOT, 'content', 'art')
OUT = os.path.join(ART, 'interface')
CONFIG = os.path.join(ROOT, 'content', 'files', 'Data', 'Config')
HEADING = '# interface: status strips, panels, tutorial pictures and the empty item slot (tools/interfacegen)'

TUTORIAL_POS = (400, 64)
TUTORIAL_SIZE = (360, 96)

# Per world: the strip's stone (light, mid, dark) and a detail drawn along its top edge.
WORLDS = [
    ('quarry', ('#e9d6ad', '#d2b486', '#a8875c'), 'moss'),
    ('cavern', ('#d8eef8', '#a9cfe4', '#6f9ab8'), 'ice'),
    ('forge', ('#6a5f5a', '#4a403c', '#2a2220'), 'lava'),
]
# The number wells: centre x, caption, width; the caption stands above the well.
WELLS = [(80, 'LEVEL', 88), (205, 'GEMS', 100), (400, 'SCORE', 150), (593, 'LIVES', 88)]
# The item slot round the held item's centre (718, 27). The item frames are 64 wide and the
# bomb's spark reaches the strip's top edge, so nothing fits above the slot: its caption stands
# on its left, clear of every item picture.
ITEM_SLOT = (684, 10, 68, 38)
ITEM_CAPTION = (661, 33)
# The gem of the count: the emerald as the levels draw it (gem kind 1, the same in every world
# and among the commonest in each), with the world's aura, in the well left of the number.
GEM_ICON = (175, 35, 0.75)


def game_gem(x, y, world, scale):
    """The first gem kind as tools/objectgen draws it for world 1, 2 or 3, centred on (x, y)."""
    g = gems.KINDS[1]
    halo = gems.WORLDS[world]['halo']
    out = '<g transform="translate(%s %s) scale(%s)" stroke-linejoin="round">' % (x, y, scale)
    if halo:
        out += ('<circle r="15" fill="%s" opacity="%s"/>' % (halo[0], halo[1] * 0.5) +
                '<circle r="12" fill="%s" opacity="%s"/>' % (halo[0], halo[1] * 0.6))
    out += '<path d="%s" fill="%s"/>' % (g['outline'], g['colour'])
    out += ''.join('<path d="%s" fill="%s" opacity="%s"/>' % facet for facet in g['facets'] if facet[2] > 0)
    out += '<path d="%s" fill="none" stroke="%s" stroke-width="2"/></g>\n' % (g['outline'], OL)
    return out


def strip(number, world):
    name, (light, mid, dark), detail = world
    caption_colour = '#fff2d0' if detail == 'lava' else '#4a2e16'
    captions = [cx for cx, _, _ in WELLS] + [ITEM_CAPTION[0]]
    defs = ('<linearGradient id="slab" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
            '<stop offset="0.55" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>' % (light, mid, dark))
    body = '<rect x="0" y="0" width="832" height="64" fill="url(#wood)"/>'
    body += '<path d="M0 1.5 H832" stroke="%s" stroke-width="3"/><path d="M0 5 H832" stroke="#d0a06a" stroke-width="2" opacity="0.7"/>' % OL
    body += '<rect x="6" y="9" width="820" height="51" rx="7" fill="url(#slab)" stroke="%s" stroke-width="2.5"/>' % OL
    for x in range(70, 800, 128):
        body += '<path d="M%d 12 V57" stroke="%s" stroke-width="1.5" opacity="0.35"/>' % (x, dark)
    if detail == 'moss':
        for x in range(20, 820, 74):
            if any(abs(x + 18 - cx) < 40 for cx in captions):
                continue  # the labels stay clear
            body += ('<path d="M%d 10 q10 -7 20 0 q8 -6 16 1 q-16 7 -36 -1 Z" fill="#6f9a48" stroke="%s" stroke-width="1.2"/>'
                     % (x, OL))
    elif detail == 'ice':
        for x in range(24, 820, 58):
            if any(abs(x + 5 - cx) < 30 for cx in captions):
                continue
            body += ('<path d="M%d 10 l5 11 l5 -11 Z" fill="#f4fbff" stroke="%s" stroke-width="1.2"/>' % (x, OL))
    else:
        for x in range(30, 820, 96):
            body += ('<path d="M%d 56 l9 -12 l-4 -9 l10 -10" fill="none" stroke="#ff8a1c" stroke-width="2.5" '
                     'stroke-linecap="round"/>' % x)
    for cx, label, w in WELLS:
        body += inset(cx - w // 2, 22, w, 26, 7)
        body += text(cx, 19, label, 10, caption_colour, 'middle', 'letter-spacing="1"')
    body += inset(*ITEM_SLOT, 9)
    body += text(*ITEM_CAPTION, 'ITEM', 10, caption_colour, 'middle', 'letter-spacing="1"')
    body += game_gem(GEM_ICON[0], GEM_ICON[1], number, GEM_ICON[2])
    body += menu.hero(555, 22, 0.2)
    return svg(832, 64, body, defs)


def no_item():
    return svg(48, 48, '<circle cx="24" cy="24" r="15" fill="none" stroke="#fff2d0" stroke-width="3" opacity="0.55"/>'
               '<path d="M14 34 L34 14" stroke="#fff2d0" stroke-width="3" stroke-linecap="round" opacity="0.55"/>')


def panel(w, h, title, body=''):
    content = frame(0, 0, w, h) + carved(w / 2, 48, title, 26) + body
    return svg(w + 8, h + 8, content)


# A button's plate on the Esc panel: the rows are 30 apart, the captions' capitals 16 high.
ESC_PLATE = (224, 24)


def esc_panel():
    w, h = 320, 300
    # Centred on (400, 268): the picture's middle (w + 8) / 2, (h + 8) / 2 is the screen's (400,
    # 268), so the buttons' rows at y 220..340 fall on 106..226 of the picture, 6 pixels of stone
    # between one plate and the next.
    pw, ph = ESC_PLATE
    cx, cy = (w + 8) // 2, (h + 8) // 2
    body = ''.join(inset(cx - pw // 2, cy + 220 - 268 + 30 * k - ph // 2, pw, ph, 7) for k in range(5))
    return panel(w, h, 'Paused', body)


def help_panel():
    w, h = 560, 420
    rows = [('Left  Right', 'run'), ('Up  Down', 'climb ladders and bars'), ('Z  X', 'dig left or right'),
            ('Space', 'use the item you carry'), ('M', 'the map of the level'), ('Esc', 'pause')]
    body = inset(40, 80, w - 80, 280, 10) + '<rect x="48" y="88" width="%d" height="264" rx="6" fill="#efe0bd"/>' % (w - 96)
    for i, (keys, what) in enumerate(rows):
        y = 120 + 40 * i
        body += ('<rect x="70" y="%d" width="140" height="30" rx="6" fill="#d2b486" stroke="%s" stroke-width="2"/>'
                 % (y - 21, OL))
        body += text(140, y, keys, 16)
        body += text(230, y, what, 16, '#3a2612', 'start')
    return panel(w, h, 'How to play', body)


RESULT = (440, 340)


def result_band():
    """The band "press any key" is written on (at screen y 335 or 330, 67 or 62 below the panel's
    middle), from 32 below the panel's middle to the frame's inner bottom edge."""
    w, h = RESULT
    cx, cy = (w + 8) // 2, (h + 8) // 2
    top, bottom = cy + 32, h - 20
    body = inset(40, top, w - 80, bottom - top, 12)
    # The band's floor: a row of small stones, kept as dark as the band so the text reads over them.
    for i, x in enumerate(range(60, w - 50, 26)):
        r = 5 + (i * 7) % 4
        body += ('<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="#6a4a2e" stroke="%s" stroke-width="1.5"/>'
                 '<path d="M%d %d q3 -3 6 -2" stroke="#7e5c3c" stroke-width="1.5" fill="none"/>'
                 % (x, bottom - 7, r + 3, r, OL, x - r, bottom - 8 - r // 2))
    return body


def level_complete_panel():
    w, h = RESULT
    body = ''
    for i, c in enumerate(menu.GEM_COLOURS[:4]):
        body += menu.gem(w / 2 - 80 + 40 * i + 4, 78, c, 0.8)
    # The miners either side of the open exit, on a ledge above the band.
    body += ('<path d="M40 198 H408" stroke="%s" stroke-width="3"/><path d="M44 195 H404" stroke="#fff6dc" '
             'stroke-width="2" opacity="0.7"/>' % OL)
    body += menu.hero(40, 126, 0.85) + menu.hero(w - 104, 126, 0.85, True)
    body += ('<path d="M176 197 V150 Q224 110 272 150 V197 Z" fill="#b8976a" stroke="%s" stroke-width="3"/>'
             '<path d="M190 197 V156 Q224 126 258 156 V197 Z" fill="#fff3c4" stroke="%s" stroke-width="2.5"/>'
             '<path d="M198 192 V160 Q224 138 250 160" fill="none" stroke="#ffffff" stroke-width="4" opacity="0.8"/>'
             % (OL, OL))
    body += result_band()
    return panel(w, h, 'Level complete!', body)


def game_over_panel():
    w, h = RESULT
    cx = w / 2 + 4
    # A tombstone with the miner's helmet on it, his pick leant against it, flowers at its foot.
    body = ('<ellipse cx="%s" cy="198" rx="90" ry="9" fill="#000" opacity="0.2"/>'
            '<path d="M%s 196 V120 Q%s 84 %s 84 Q%s 84 %s 120 V196 Z" fill="#a8a29a" stroke="%s" stroke-width="3"/>'
            '<path d="M%s 190 V122 Q%s 94 %s 92" fill="none" stroke="#d6d0c6" stroke-width="4" stroke-linecap="round"/>'
            '<path d="M%s 122 V190" stroke="#7a746c" stroke-width="4" stroke-linecap="round"/>'
            '<path d="M%s 130 H%s M%s 146 H%s M%s 162 H%s" stroke="#6a645c" stroke-width="4" stroke-linecap="round"/>'
            % (cx, cx - 42, cx - 42, cx, cx + 42, cx + 42, OL, cx - 34, cx - 34, cx - 6, cx + 34,
               cx - 20, cx + 20, cx - 24, cx + 24, cx - 16, cx + 16))
    # The helmet, its lamp gone dark.
    body += ('<g transform="translate(%s 86)" stroke="%s" stroke-width="2.5" stroke-linejoin="round">'
             '<path d="M-19 -2 Q-19 -26 0 -26 Q19 -26 20 -6 Z" fill="#ffc83a"/>'
             '<path d="M-12 -20 Q-5 -23 2 -22" stroke="#fff1a6" fill="none"/>'
             '<rect x="-23" y="-6" width="47" height="7" rx="3.5" fill="#d89a1e"/>'
             '<circle cx="15" cy="-15" r="6" fill="#b9a66a"/></g>' % (cx, OL))
    # The pick, leant on the stone's right.
    body += ('<path d="M%s 196 L%s 120" stroke="%s" stroke-width="7" stroke-linecap="round"/>'
             '<path d="M%s 196 L%s 120" stroke="#b07a44" stroke-width="4" stroke-linecap="round"/>'
             '<path d="M%s 132 Q%s 106 %s 112" fill="#c0c8cc" stroke="%s" stroke-width="2.5"/>'
             % (cx + 74, cx + 56, OL, cx + 74, cx + 56, cx + 34, cx + 58, cx + 84, OL))
    for i, (dx, colour) in enumerate([(-70, '#ff4d6d'), (-56, '#ffd23f'), (60, '#4dc3ff'), (-84, '#c77dff')]):
        body += ('<path d="M%s 196 V%d" stroke="#3e8a2a" stroke-width="2.5"/>'
                 '<circle cx="%s" cy="%d" r="5" fill="%s" stroke="%s" stroke-width="1.5"/>'
                 % (cx + dx, 180 - 4 * i, cx + dx, 178 - 4 * i, colour, OL))
    body += result_band()
    return panel(w, h, 'Game over', body)


def tutorial_frame():
    w, h = TUTORIAL_SIZE
    return svg(w, h, '<rect x="2" y="2" width="%d" height="%d" rx="12" fill="url(#wood)" stroke="%s" stroke-width="3"/>'
               '<rect x="10" y="10" width="%d" height="%d" rx="8" fill="#efe0bd" stroke="%s" stroke-width="2"/>'
               % (w - 4, h - 4, OL, w - 20, h - 20, OL))


def key_cap(x, y, label, w=34):
    return ('<rect x="%d" y="%d" width="%d" height="30" rx="6" fill="#d2b486" stroke="%s" stroke-width="2"/>'
            % (x, y, w, OL)) + text(x + w / 2, y + 21, label, 14)


TUTORIALS = [
    (lambda: key_cap(24, 18, '&lt;') + key_cap(62, 18, '&gt;') + key_cap(43, 52, '^'), 'Arrow keys run and climb'),
    (lambda: key_cap(30, 33, 'Z') + key_cap(70, 33, 'X'), 'Z and X dig a hole'),
    (lambda: menu.gem(34, 26, menu.GEM_COLOURS[1], 0.7) + menu.gem(64, 26, menu.GEM_COLOURS[2], 0.7),
     'Take every gem, then run out'),
    (lambda: menu.hero(30, 12, 0.45), 'Monsters fall into your holes'),
    (lambda: key_cap(20, 33, 'Space', 76), 'Space uses your item'),
    (lambda: key_cap(40, 33, 'M'), 'M shows the whole level'),
]


def tutorial_picture(k):
    w, h = TUTORIAL_SIZE
    draw, words = TUTORIALS[k]
    return svg(w, h, draw() + text(230, 54, words, 15, '#3a2612'))


def all_pictures():
    base = 'Data/Game/Interface/'
    out = []
    for i, world in enumerate(WORLDS):
        out.append(('status-%s.svg' % world[0], base + ('StatusPanel.dds' if i == 0 else 'StatusPanel%d.dds' % (i + 1)),
                    strip(i + 1, world)))
    out += [('no-item.svg', base + 'NoItems.dds', no_item()),
            ('panel-esc.svg', base + 'Panel_Esc.dds', esc_panel()),
            ('panel-help.svg', base + 'Panel_Help.dds', help_panel()),
            ('panel-complete.svg', base + 'Panel_LC.dds', level_complete_panel()),
            ('panel-over.svg', base + 'Panel_GO.dds', game_over_panel()),
            ('tutorial-frame.svg', base + 'Tutorials/Panel_Tutorial.dds', tutorial_frame())]
    for k in range(6):
        out.append(('tutorial-%d.svg' % (k + 1), base + 'Tutorials/Tutorial%d.dds' % (k + 1), tutorial_picture(k)))
    return out


def write_listing(lines):
    listing = os.path.join(ART, 'pictures.list')
    text_ = open(listing).read()
    if HEADING in text_:
        text_ = text_[:text_.index(HEADING)].rstrip('\n') + '\n'
    text_ = text_.rstrip('\n') + '\n\n' + HEADING + '\n' + '\n'.join(lines) + '\n'
    with open(listing, 'w') as out:
        out.write(text_)


def main():
    os.makedirs(OUT, exist_ok=True)
    lines = []
    for name, target, drawing in all_pictures():
        with open(os.path.join(OUT, name), 'w') as out:
            out.write(drawing)
        # Block compressed, DXT5 for the soft edges and shadows every one of them has.
        lines.append('%-31s %s dxt5' % ('interface/' + name, target))
    write_listing(lines)
    with open(os.path.join(CONFIG, 'Tutorial.ini'), 'w', newline='') as out:
        out.write('; The centre of the tutorial picture on the screen.\r\n[TUTORIAL]\r\nposx=%d\r\nposy=%d\r\n' % TUTORIAL_POS)


if __name__ == '__main__':
    main()
