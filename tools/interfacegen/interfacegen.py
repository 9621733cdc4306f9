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


def esc_panel():
    w, h = 320, 300
    # Centred on (400, 268): the buttons' rows at y 220..340 fall on 106..226 of the picture.
    body = ''.join(inset(50, 91 + 30 * k, w - 100, 30, 8) for k in range(5))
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


def result_panel(title, colours, text_y, hero=True):
    w, h = 420, 220
    body = ''
    for i, c in enumerate(colours):
        body += menu.gem(w / 2 - 20 * len(colours) + 40 * i + 4, 70, c, 0.8)
    if hero:
        body += menu.hero(24, 120, 0.7) + menu.hero(w - 80, 120, 0.7, True)
    # The game writes "press any key" on this band, centred on screen y text_y.
    body += inset(110, text_y - 268 + 114 - 18, w - 220, 36, 10)
    return panel(w, h, title, body)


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
            ('panel-complete.svg', base + 'Panel_LC.dds', result_panel('Level complete!', menu.GEM_COLOURS[:4], 335)),
            ('panel-over.svg', base + 'Panel_GO.dds', result_panel('Game over', [], 330, False)),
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
        lines.append('%-31s %s' % ('interface/' + name, target))
    write_listing(lines)
    with open(os.path.join(CONFIG, 'Tutorial.ini'), 'w', newline='') as out:
        out.write('; The centre of the tutorial picture on the screen.\r\n[TUTORIAL]\r\nposx=%d\r\nposy=%d\r\n' % TUTORIAL_POS)


if __name__ == '__main__':
    main()
