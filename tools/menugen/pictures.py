"""Every picture of the menu: pages, boxes, marks, the pointer, the glow and the pack pictures."""
import math
import os
import re

from art import OL, FONT, svg, frame, text, carved, inset
import layout as L

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
PARTS = os.path.join(ROOT, 'content', 'art', 'parts.svg')


def part(element_id):
    """An element of parts.svg copied whole (letters are one line, groups end at their </g>)."""
    source = open(PARTS).read()
    start = source.index('id="%s"' % element_id)
    start = source.rindex('<', 0, start)
    if source.startswith('<path', start):
        return source[start:source.index('/>', start) + 2].replace('id="%s"' % element_id, '')
    depth, i = 0, start
    for m in re.finditer(r'<(/?)g\b', source[start:]):
        depth += -1 if m.group(1) else 1
        if depth == 0:
            end = source.index('>', start + m.start()) + 1
            return source[start:end].replace('id="%s"' % element_id, '')
    raise ValueError(element_id)


def gem(x, y, colour, scale=1.0):
    return '<g transform="translate(%s %s) scale(%s)" color="%s">%s</g>\n' % (x, y, scale, colour, part('gem'))


def hero(x, y, scale=1.0, mirror=False):
    flip = ' scale(-1 1) translate(-80 0)' if mirror else ''
    return '<g transform="translate(%s %s) scale(%s)%s">%s</g>\n' % (x, y, scale, flip, part('hero'))


GEM_COLOURS = ['#ff4d6d', '#4dc3ff', '#7ee05a', '#ffd23f', '#c77dff', '#ff9a3c']

NAME = [('G', 0), ('L', 52), ('I', 98), ('N', 120), ('T', 174), ('R', 224), ('O', 276), ('C', 330), ('K', 380)]


def name_letters():
    return ''.join('<g transform="translate(%d 0)">%s</g>' % (x, part('letter-' + c)) for c, x in NAME)


def background():
    # A 1024-pixel tile of the quarry wall: the pattern's periods divide 1024, so it wraps.
    defs = '''<pattern id="wall" width="128" height="64" patternUnits="userSpaceOnUse">
  <rect width="128" height="64" fill="#6e5a46"/>
  <rect x="3" y="3" width="122" height="26" rx="5" fill="#7e6850"/>
  <rect x="-61" y="35" width="122" height="26" rx="5" fill="#76604a"/>
  <rect x="67" y="35" width="122" height="26" rx="5" fill="#76604a"/>
  <path d="M8 8 H50 M72 40 H110" stroke="#957d62" stroke-width="3" stroke-linecap="round"/>
  <path d="M0 31.5 H128 M0 63.5 H128 M0.5 0 V32 M64.5 32 V64" stroke="#3e3024" stroke-width="3"/>
</pattern>'''
    moss = ''
    for i in range(18):
        x = (i * 389) % 1024
        y = (i * 227 + 40) % 1024
        for dx in (-1024, 0, 1024):
            for dy in (-1024, 0, 1024):
                moss += ('<path d="M%d %d q14 -10 28 0 q10 -8 22 2 q-20 8 -50 -2 Z" fill="#6f9a48" stroke="%s" '
                         'stroke-width="1.5" opacity="0.8"/>' % (x + dx, y + dy, OL))
    return svg(1024, 1024, '<rect width="1024" height="1024" fill="url(#wall)"/>' + moss +
               '<rect width="1024" height="1024" fill="#1a120c" opacity="0.25"/>', defs)


def panel(size):
    w, h = size
    return svg(w + 8, h + 8, frame(0, 0, w, h))


def preview_frame():
    return svg(420, 320, '<rect x="0" y="0" width="420" height="320" rx="10" fill="url(#wood)" stroke="%s" '
               'stroke-width="3"/><rect x="9" y="9" width="402" height="302" fill="#1c1410" stroke="%s" '
               'stroke-width="2.5"/>' % (OL, OL))


def logo():
    body = ('<g transform="translate(12 22) scale(0.65)">'
            '<g fill="%s" opacity="0.35" transform="translate(3 4)">%s</g>'
            '<g fill="url(#stone)" stroke="%s" stroke-width="3" stroke-linejoin="round">%s</g></g>'
            % (OL, name_letters(), OL, name_letters()))
    for i, c in enumerate(GEM_COLOURS):
        body += gem(60 + i * 36, 86, c, 0.7)
    return svg(300, 110, body)


def really():
    body = inset(60, 10, 180, 110, 8)
    body += ('<path d="M100 120 V40 Q150 0 200 40 V120 Z" fill="#1c1410" stroke="%s" stroke-width="3"/>'
             '<path d="M100 40 Q150 0 200 40" fill="none" stroke="#a9743f" stroke-width="8"/>'
             '<path d="M100 40 Q150 0 200 40" fill="none" stroke="%s" stroke-width="2"/>' % (OL, OL))
    body += hero(112, 40, 0.75)
    return svg(300, 130, body)


def help_page(kind):
    body = inset(0, 0, 500, 300, 10) + '<rect x="8" y="8" width="484" height="284" rx="6" fill="#efe0bd"/>'
    if kind == 0:
        body += carved(250, 40, 'Run, climb and dig', 22)
        keys = [(70, 'Left Right', 'run'), (150, 'Up Down', 'climb ladders'), (230, 'Z  X', 'dig left or right')]
        for y, k, what in keys:
            body += ('<rect x="40" y="%d" width="150" height="40" rx="6" fill="#d2b486" stroke="%s" stroke-width="2.5"/>'
                     % (y, OL))
            body += text(115, y + 27, k, 18, '#3a2612')
            body += text(215, y + 27, what, 18, '#3a2612', 'start')
        body += hero(380, 90, 1.1)
    elif kind == 1:
        body += carved(250, 40, 'Take every gem', 22)
        for i, c in enumerate(GEM_COLOURS):
            body += gem(70 + i * 72, 110, c, 1.4)
        body += text(250, 190, 'then walk out of the open exit.', 18)
        body += text(250, 230, 'Monsters fall into the holes you dig:', 18)
        body += text(250, 262, 'run over them while they are stuck!', 18)
    else:
        body += carved(250, 40, 'Items and keys', 22)
        body += text(250, 100, 'Space uses the item you carry:', 18)
        body += text(250, 135, 'a bomb, a trap or a decoy miner.', 18)
        body += text(250, 185, 'M shows the map of the whole level.', 18)
        body += text(250, 235, 'Esc opens the pause menu.', 18)
    return svg(500, 300, body)


def options_picture():
    body = ''
    rows = [(34, 'Sound'), (94, 'Music'), (154, 'Colours')]
    for y, label in rows:
        body += carved(48, y + 6, label, 16)
    return svg(100, 200, body)


def volume():
    w, h = L.VOLUME
    return svg(w, h, '<rect x="1.5" y="1.5" width="%d" height="%d" rx="%d" fill="#ffffff" stroke="%s" stroke-width="3"/>'
               '<path d="M8 6 H%d" stroke="#ffffff" stroke-width="3" opacity="0.9"/>'
               '<rect x="6" y="%d" width="%d" height="6" rx="3" fill="#000" opacity="0.18"/>'
               % (w - 3, h - 3, (h - 3) // 2, OL, w - 8, h - 11, w - 12))


def knob():
    w, h = L.KNOB
    return svg(w, h, '<rect x="2" y="2" width="%d" height="%d" rx="6" fill="url(#wood)" stroke="%s" stroke-width="3"/>'
               '<path d="M8 10 V30 M16 10 V30" stroke="#5a3820" stroke-width="2"/>'
               '<path d="M6 5 H17" stroke="#d0a06a" stroke-width="2" stroke-linecap="round"/>' % (w - 4, h - 4, OL))


def plaque(label):
    return svg(120, 36, '<rect x="2" y="2" width="116" height="32" rx="8" fill="#d2b486" stroke="%s" stroke-width="2.5"/>'
               % OL + text(60, 25, label, 18))


def vsync(on):
    tick = ('<path d="M12 18 L17 24 L26 11" fill="none" stroke="#3e8a2a" stroke-width="4" stroke-linecap="round" '
            'stroke-linejoin="round"/>' if on else '')
    return svg(200, 36, '<rect x="8" y="8" width="20" height="20" rx="3" fill="#f4e4bd" stroke="%s" stroke-width="2.5"/>'
               % OL + tick + carved(40, 25, 'Wait for vsync', 16, 'start'))


def player_window():
    # The list's window: the four rows lie at image y 82..170.
    return svg(256, 190, inset(0, 76, 240, 100, 8) + '<rect x="6" y="82" width="228" height="88" rx="4" fill="#3a2818"/>')


def player_bar():
    return svg(240, 144, '<rect x="8" y="117" width="224" height="22" rx="5" fill="#ffd23f" opacity="0.45" '
               'stroke="#ffe890" stroke-width="1.5"/>')


def scroll_bar():
    return svg(80, 128, inset(48, 30, 32, 70, 8))


def scroll_knob():
    return svg(34, 28, '<rect x="5" y="6" width="24" height="17" rx="5" fill="url(#wood)" stroke="%s" stroke-width="2.5"/>'
               '<path d="M11 14.5 H23" stroke="#5a3820" stroke-width="2"/>' % OL)


def box(caption):
    return svg(368, 208, frame(0, 0, 360, 200, 12, 10) + carved(180, 42, caption, 18))


def controls_page():
    body = ''
    for column in (0, 1):
        x = L.ROW_COLUMNS[column] - 20 + 128
        body += carved(x, 20, ['Keys', 'Second keys'][column], 18)
        for k, label in enumerate(L.ROW_LABELS[column]):
            body += carved(x, 52 + L.ROW_PITCH * k, label, 15)
    return svg(504, 470, body)


def controls_joystick():
    body = carved(128, 20, 'Joystick', 18)
    for k, label in enumerate(L.ROW_LABELS[2]):
        body += carved(128, 52 + L.ROW_PITCH * k, label, 15)
    return svg(256, 290, body)


def controls_mouse():
    body = ('<rect x="24" y="14" width="40" height="58" rx="19" fill="#d2b486" stroke="%s" stroke-width="3"/>'
            '<path d="M44 14 V38 M24 38 H64" stroke="%s" stroke-width="2.5"/>' % (OL, OL))
    body += carved(80, 38, 'The mouse', 15, 'start') + carved(80, 60, 'works the menus', 15, 'start')
    return svg(256, 80, body)


def locked_mark():
    body = ('<rect x="56" y="30" width="400" height="80" fill="#000" opacity="0.45"/>'
            '<rect x="226" y="56" width="60" height="46" rx="6" fill="#ffd23f" stroke="%s" stroke-width="3"/>'
            '<path d="M238 56 V44 Q256 22 274 44 V56" fill="none" stroke="%s" stroke-width="9"/>'
            '<path d="M238 56 V44 Q256 22 274 44 V56" fill="none" stroke="#c0c8cc" stroke-width="5"/>'
            '<circle cx="256" cy="76" r="6" fill="%s"/><path d="M256 78 V92" stroke="%s" stroke-width="4"/>'
            % (OL, OL, OL, OL))
    return svg(512, 140, body)


def key_picture():
    return svg(256, 150, '<rect x="20" y="109" width="215" height="34" rx="8" fill="%s" opacity="0.6"/>'
               '<rect x="20" y="106" width="215" height="34" rx="8" fill="url(#stone)" stroke="%s" stroke-width="2.5"/>'
               '<path d="M30 110 H225" stroke="#fff6dc" stroke-width="2.5" stroke-linecap="round"/>' % (OL, OL))


def cursor():
    # The pointer's tip is its top-left corner.
    return svg(32, 32, '<path d="M2 2 L2 26 L9 20 L14 30 L19 28 L14 18 L24 18 Z" fill="#ffd23f" stroke="%s" '
               'stroke-width="2.2" stroke-linejoin="round"/><path d="M5 8 L5 18" stroke="#fff6c0" stroke-width="2" '
               'stroke-linecap="round"/>' % OL)


def glow():
    return svg(40, 40, '<defs><radialGradient id="g"><stop offset="0" stop-color="#fff" stop-opacity="0.9"/>'
               '<stop offset="0.5" stop-color="#fff" stop-opacity="0.45"/><stop offset="1" stop-color="#fff" '
               'stop-opacity="0"/></radialGradient></defs><circle cx="20" cy="20" r="20" fill="url(#g)"/>')


def pack_picture(world_colours, label):
    sky, rock, accent = world_colours
    body = ('<rect x="2" y="2" width="136" height="136" rx="10" fill="url(#wood)" stroke="%s" stroke-width="3"/>'
            '<rect x="10" y="10" width="120" height="120" rx="4" fill="%s" stroke="%s" stroke-width="2"/>'
            '<path d="M10 90 L40 60 L70 80 L100 50 L130 75 V130 H10 Z" fill="%s" stroke="%s" stroke-width="2"/>'
            % (OL, sky, OL, rock, OL))
    body += gem(70, 100, accent, 1.2) + carved(70, 40, label, 22)
    return svg(140, 140, body)


# The sky, rock and gem of each world: the sunny quarry, the ice cavern, the forge.
QUARRY = ('#9fd8f2', '#d2b486', '#7ee05a')
CAVERN = ('#27384a', '#8fb4c8', '#4dc3ff')
FORGE = ('#2a1a1e', '#5b4348', '#ff7a2e')

PACKS = [
    ('packs/kids/01-first-steps.dds', QUARRY, '1'),
    ('packs/kids/02-little-tricks.dds', CAVERN, '2'),
    ('packs/kids/03-hot-stones.dds', FORGE, '3'),
    ('packs/standard/01-quarry.dds', QUARRY, '1'),
    ('packs/standard/02-deep-caves.dds', CAVERN, '2'),
    ('packs/standard/03-the-forge.dds', FORGE, '3'),
]


def all_pictures():
    """(svg file name, picture path in the game folder, drawing)."""
    s = 'Data/Menu/Surfaces/'
    items = [
        ('background.svg', s + 'background1.dds', background()),
        ('panel-small.svg', s + 'panel_small.dds', panel(L.PANEL_SMALL)),
        ('panel-medium.svg', s + 'panel_medium.dds', panel(L.PANEL_MEDIUM)),
        ('panel-big.svg', s + 'panel_big.dds', panel(L.PANEL_BIG)),
        ('preview-frame.svg', s + 'panel_level_preview.dds', preview_frame()),
        ('logo.svg', s + 'logo.dds', logo()),
        ('really.svg', s + 'really.dds', really()),
        ('help-0.svg', s + 'helppage0.dds', help_page(0)),
        ('help-1.svg', s + 'helppage1.dds', help_page(1)),
        ('help-last.svg', 'Data/Menu/Custom/helplastpage.dds', help_page(2)),
        ('options.svg', s + 'optionspage.dds', options_picture()),
        ('volume.svg', s + 'volume.dds', volume()),
        ('depth-16.svg', s + '16bits.dds', plaque('16 bit')),
        ('depth-32.svg', s + '32bits.dds', plaque('32 bit')),
        ('vsync-on.svg', s + 'vsync_on.dds', vsync(True)),
        ('vsync-off.svg', s + 'vsync_off.dds', vsync(False)),
        ('player-window.svg', s + 'player_window.dds', player_window()),
        ('player-selected.svg', s + 'player_selected.dds', player_bar()),
        ('scrollbar.svg', s + 'scrollbar.dds', scroll_bar()),
        ('scroll-knob.svg', s + 'slider.dds', scroll_knob()),
        ('box-delete.svg', s + 'del_player_screen.dds', box('Delete this player?')),
        ('box-new.svg', s + 'new_player_screen.dds', box('Type your name')),
        ('box-exists.svg', s + 'alreadyexist.dds', box('This name is taken')),
        ('controls.svg', s + 'controlspage.dds', controls_page()),
        ('controls-joystick.svg', s + 'controlspage_joystick.dds', controls_joystick()),
        ('controls-mouse.svg', s + 'controlspage_mouse.dds', controls_mouse()),
        ('locked.svg', s + 'na.dds', locked_mark()),
        ('regulator.svg', s + 'regulator.dds', knob()),
        ('key.svg', 'Data/Menu/Buttons/key.dds', key_picture()),
        ('cursor.svg', 'Data/Menu/cursor.dds', cursor()),
        ('button-glow.svg', 'Data/Menu/Fonts/button_font_glow.dds', glow()),
    ]
    for path, colours, label in PACKS:
        items.append(('pack-' + os.path.basename(os.path.dirname(path)) + '-' + os.path.basename(path)[:2] + '.svg',
                      path, pack_picture(colours, label)))
    return items
