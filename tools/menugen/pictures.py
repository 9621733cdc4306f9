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
    """The volume bar under a slider's knob: a wedge that grows from the left, quiet, to the right,
    full, in a groove. The options page tints the whole picture from green (low) over yellow to red
    (high), so the wedge is drawn in light neutral tones with a highlight above and a shade below."""
    w, h = L.VOLUME
    defs = ('<linearGradient id="wedge" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffffff"/>'
            '<stop offset="0.45" stop-color="#e6e0d4"/><stop offset="1" stop-color="#a49a88"/></linearGradient>')
    wedge = 'M7 %d L%d 4 Q%d 4 %d 7 V%d Q%d %d %d %d H9 Q6 %d 7 %d Z' % (
        h - 7, w - 9, w - 5, w - 5, h - 6, w - 5, h - 4, w - 9, h - 4, h - 4, h - 7)
    return svg(w, h, inset(1, 1, w - 2, h - 2, (h - 2) // 2) +
               '<path d="%s" fill="url(#wedge)" stroke="%s" stroke-width="2" stroke-linejoin="round"/>'
               '<path d="M14 %d L%d 7" stroke="#ffffff" stroke-width="2" stroke-linecap="round" opacity="0.9"/>'
               % (wedge, OL, h - 9, w - 12), defs)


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


def box(caption, field=False):
    body = frame(0, 0, 360, 200, 12, 10) + carved(180, 42, caption, 18)
    if field:
        # The name being typed: drawn from x 80 (page x - 100) on the middle line y 80 (page y - 40),
        # 190 pixels at most, with its caret.
        body += inset(68, 64, 224, 32, 8) + '<rect x="73" y="69" width="214" height="23" rx="5" fill="#2e2014"/>'
    return svg(368, 208, body)


def controls_page():
    body = ''
    for column in (0, 1):
        x = L.ROW_COLUMNS[column] - 20 + 128
        body += carved(x, 20, ['Keys', 'Second keys'][column], 18)
        body += row_labels(x, L.ROW_LABELS[column])
    return svg(504, 470, body)


def row_labels(x, labels):
    # 15-pixel letters: the baseline 5 below the middle of the capitals.
    return ''.join(carved(x, L.label_middle(k) + 5, label, 15) for k, label in enumerate(labels))


def controls_joystick():
    body = carved(128, 20, 'Joystick', 18) + row_labels(128, L.ROW_LABELS[2])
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
    top, bottom = L.KEY_CAP
    h = bottom - top
    return svg(256, 150, '<rect x="20" y="%d" width="215" height="%d" rx="8" fill="%s" opacity="0.6"/>'
               '<rect x="20" y="%d" width="215" height="%d" rx="8" fill="url(#stone)" stroke="%s" stroke-width="2.5"/>'
               '<path d="M30 %d H225" stroke="#fff6dc" stroke-width="2.5" stroke-linecap="round"/>'
               '<path d="M30 %d H225" stroke="#8a6b45" stroke-width="2.5" stroke-linecap="round" opacity="0.6"/>'
               % (top + L.KEY_SHADOW, h, OL, top, h, OL, top + 4, bottom - 4))


def cursor():
    # The pointer's tip is its top-left corner.
    return svg(32, 32, '<path d="M2 2 L2 26 L9 20 L14 30 L19 28 L14 18 L24 18 Z" fill="#ffd23f" stroke="%s" '
               'stroke-width="2.2" stroke-linejoin="round"/><path d="M5 8 L5 18" stroke="#fff6c0" stroke-width="2" '
               'stroke-linecap="round"/>' % OL)


def icon():
    """The window's icon: the emerald of the title on a sandstone tile in its wooden frame."""
    body = ('<rect x="2" y="2" width="60" height="60" rx="12" fill="url(#wood)" stroke="%s" stroke-width="3"/>'
            '<rect x="9" y="9" width="46" height="46" rx="7" fill="url(#stone)" stroke="%s" stroke-width="2.5"/>'
            '<path d="M14 13 H44" stroke="#fff6dc" stroke-width="2.5" stroke-linecap="round" opacity="0.8"/>'
            % (OL, OL))
    return svg(64, 64, body + gem(32, 33, GEM_COLOURS[2], 1.3))


def glow():
    return svg(40, 40, '<defs><radialGradient id="g"><stop offset="0" stop-color="#fff" stop-opacity="0.9"/>'
               '<stop offset="0.5" stop-color="#fff" stop-opacity="0.45"/><stop offset="1" stop-color="#fff" '
               'stop-opacity="0"/></radialGradient></defs><circle cx="20" cy="20" r="20" fill="url(#g)"/>')


# DejaVu Sans Bold's advances of the characters 32 to 126, in 1/2048 of the font size: the pack
# pictures fit their lettering by them.
ADVANCES = [
    713, 934, 1067, 1716, 1425, 2052, 1786, 627, 936, 936, 1071, 1716, 778, 850, 778, 748, 1425, 1425, 1425, 1425,
    1425, 1425, 1425, 1425, 1425, 1425, 819, 819, 1716, 1716, 1716, 1188, 2048, 1585, 1561, 1503, 1700, 1399, 1399,
    1681, 1714, 762, 762, 1587, 1305, 2038, 1714, 1741, 1501, 1741, 1577, 1475, 1397, 1663, 1585, 2259, 1579, 1483,
    1485, 936, 748, 936, 1716, 1024, 1024, 1382, 1466, 1214, 1466, 1389, 891, 1466, 1458, 702, 702, 1362, 702, 2134,
    1458, 1407, 1466, 1466, 1010, 1219, 979, 1458, 1335, 1892, 1321, 1335, 1192, 1458, 748, 1458, 1716]


def text_width(s, size):
    return sum(ADVANCES[ord(c) - 32] if 32 <= ord(c) < 127 else 1400 for c in s) * size / 2048.0


def fit_lines(words, width, sizes):
    """The largest of `sizes` at which the words, broken into at most two lines, fit `width`; the
    lines and the size (at the smallest size the words are set in two lines as best they go)."""
    for size in sizes:
        if text_width(' '.join(words), size) <= width:
            return [' '.join(words)], size
        for cut in range(len(words) - 1, 0, -1):
            lines = [' '.join(words[:cut]), ' '.join(words[cut:])]
            if all(text_width(line, size) <= width for line in lines):
                return lines, size
    best = min(range(1, max(len(words), 2)), key=lambda cut: max(text_width(' '.join(words[:cut]), sizes[-1]),
                                                                   text_width(' '.join(words[cut:]), sizes[-1])))
    return [' '.join(words[:best]), ' '.join(words[best:])], sizes[-1]


def xml(s):
    return s.replace('&', '&amp;').replace('<', '&lt;').replace('>', '&gt;')


# The three worlds as the pack pictures show them: name, sky, far rock, near rock, accent gem.
PACK_WORLDS = [
    ('Quarry', ('#9fd8f2', '#e2f4fb'), '#d2b486', '#b8976a', '#7ee05a'),
    ('Ice cavern', ('#2c4a66', '#4d7896'), '#a9cfe4', '#7fb0cc', '#4dc3ff'),
    ('Forge', ('#2a201c', '#5a2a14'), '#5a4e48', '#3e3430', '#ff9a3c'),
]
PACK_SIZE = 160


def world_scene(world):
    """The world's place between the world's name and the pack's: sky, two ridges and a gem."""
    _, (sky_top, sky_low), far, near, accent = PACK_WORLDS[world]
    defs = ('<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></linearGradient>' % (sky_top, sky_low))
    body = ('<rect x="12" y="12" width="136" height="136" rx="5" fill="url(#sky)" stroke="%s" stroke-width="2"/>'
            '<path d="M12 92 L36 64 L58 78 L84 52 L112 72 L148 56 V148 H12 Z" fill="%s" stroke="%s" stroke-width="2"/>'
            '<path d="M12 104 L44 86 L76 98 L110 82 L148 94 V148 H12 Z" fill="%s" stroke="%s" stroke-width="2"/>'
            % (OL, far, OL, near, OL))
    if world == 0:
        body += ('<circle cx="124" cy="34" r="9" fill="#fff6c0" stroke="%s" stroke-width="2"/>'
                 '<path d="M12 92 L36 64 L42 70 L24 86 Z" fill="#7ec850" opacity="0.9"/>' % OL)
    elif world == 1:
        body += ''.join('<path d="M%d 12 l5 14 l5 -14 Z" fill="#e8f6ff" stroke="%s" stroke-width="1.5"/>' % (x, OL)
                        for x in (26, 58, 96, 128))
    else:
        body += ('<path d="M40 100 l10 -8 l-4 -7 l12 -9 M104 92 l8 -6 l-3 -6 l10 -7" fill="none" stroke="#ff8a1c" '
                 'stroke-width="3" stroke-linecap="round"/>')
    body += gem(80, 90, accent, 1.1)
    return defs, body


def pack_picture(name, world):
    """A pack's picture on the level-choice page: its world's place, the world's name on a plaque at
    the top and the pack's name on a label across the bottom, dark letters on light stone."""
    defs, scene = world_scene(world)
    body = ('<rect x="2" y="2" width="156" height="156" rx="10" fill="url(#wood)" stroke="%s" stroke-width="3"/>'
            % OL) + scene
    world_name = PACK_WORLDS[world][0]
    plaque_w = int(text_width(world_name, 15)) + 22
    body += ('<rect x="%d" y="16" width="%d" height="24" rx="7" fill="#f4e4bd" stroke="%s" stroke-width="2"/>'
             % (80 - plaque_w // 2, plaque_w, OL)) + text(80, 33, world_name, 15, '#3a2612')
    lines, size = fit_lines(name.split(), 124, [18, 17, 16, 15])
    top = 112 if len(lines) == 1 else 102
    body += ('<rect x="12" y="%d" width="136" height="%d" rx="5" fill="#f4e4bd" stroke="%s" stroke-width="2"/>'
             '<path d="M18 %d H142" stroke="#fffaf0" stroke-width="2" stroke-linecap="round" opacity="0.9"/>'
             % (top, 148 - top, OL, top + 3))
    # The lines centred on the label: capitals stand about 0.72 of the size above their baseline.
    pitch = size + 3
    first = top + (148 - top - (len(lines) - 1) * pitch + 0.72 * size) / 2
    for i, line in enumerate(lines):
        body += text(80, round(first + i * pitch), xml(line), size, '#3a2612')
    return svg(PACK_SIZE, PACK_SIZE, body, defs)


LEVELS = os.path.join(ROOT, 'content', 'levels')


def packs():
    """(picture path, pack name, world) of every default pack: the name is the text of the pack's
    first comment line up to its colon, the world that of its first level."""
    found = []
    for folder in ('kids', 'standard'):
        for file in sorted(os.listdir(os.path.join(LEVELS, folder))):
            if not file.endswith('.txt'):
                continue
            name, world = None, 0
            for line in open(os.path.join(LEVELS, folder, file), encoding='utf-8'):
                line = line.strip()
                if name is None and line.startswith(';'):
                    name = line[1:].split(':')[0].strip()
                words = line.split()
                if len(words) == 2 and words[0] == 'world' and words[1].isdigit():
                    world = min(int(words[1]), 2)
                    break
            found.append(('packs/%s/%s.dds' % (folder, file[:-4]), name or file[:-4], world))
    return found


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
        ('box-new.svg', s + 'new_player_screen.dds', box('Type your name', True)),
        ('box-exists.svg', s + 'alreadyexist.dds', box('This name is taken')),
        ('controls.svg', s + 'controlspage.dds', controls_page()),
        ('controls-joystick.svg', s + 'controlspage_joystick.dds', controls_joystick()),
        ('controls-mouse.svg', s + 'controlspage_mouse.dds', controls_mouse()),
        ('locked.svg', s + 'na.dds', locked_mark()),
        ('regulator.svg', s + 'regulator.dds', knob()),
        ('key.svg', 'Data/Menu/Buttons/key.dds', key_picture()),
        ('cursor.svg', 'Data/Menu/cursor.dds', cursor()),
        ('icon.svg', 'Data/Menu/icon.tga', icon()),
        ('button-glow.svg', 'Data/Menu/Fonts/button_font_glow.dds', glow()),
    ]
    for path, name, world in packs():
        folder, file = path.split('/')[1:]
        items.append(('pack-%s-%s.svg' % (folder, file[:-4]), path, pack_picture(name, world)))
    return items
