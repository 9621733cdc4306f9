#!/usr/bin/env python3
"""Writes the menu's data set: the drawings under content/art/menu/ with their lines in
content/art/pictures.list (the section "# menu: ..." at its end), and Data/Config/MenuButtons.ini
and MenuSurfaces.ini. Run by hand after a change; commit its output. The layout and its report
notes are in layout.py."""
import os

import layout
import pictures

ROOT = pictures.ROOT
ART = os.path.join(ROOT, 'content', 'art')
OUT = os.path.join(ART, 'menu')
CONFIG = os.path.join(ROOT, 'content', 'files', 'Data', 'Config')
HEADING = '# menu: pages, boxes, marks, pointer, button glow and pack pictures (tools/menugen)'
# Block compression: the opaque pictures as DXT1, everything else as DXT5 for its soft edges, but
# the pointer and the two knobs, small and looked at closely, stay 32-bit, and so does the window's
# icon, a TGA file for the window rather than a texture.
OPAQUE = {'background.svg', 'preview-frame.svg', 'help-0.svg', 'help-1.svg', 'help-last.svg'}
UNCOMPRESSED = {'cursor.svg', 'scroll-knob.svg', 'regulator.svg', 'icon.svg'}


def compression(name):
    if name in OPAQUE:
        return ' dxt1'
    return '' if name in UNCOMPRESSED else ' dxt5'


def main():
    os.makedirs(OUT, exist_ok=True)
    lines = []
    drawings = pictures.all_pictures()
    # The pictures of packs that are gone go with them.
    kept = {name for name, _, _ in drawings}
    for name in sorted(os.listdir(OUT)):
        if name.startswith('pack-') and name not in kept:
            os.remove(os.path.join(OUT, name))
    for name, target, drawing in drawings:
        with open(os.path.join(OUT, name), 'w') as out:
            out.write(drawing)
        lines.append('%-26s %s%s' % ('menu/' + name, target, compression(name)))
    listing = os.path.join(ART, 'pictures.list')
    text = open(listing).read()
    # The sections listed after the menu's (the in-game interface's) stay after it.
    after = ''
    if HEADING in text:
        start = text.index(HEADING)
        end = text.find('\n# ', start + len(HEADING))
        after = text[end:].strip('\n') + '\n' if end >= 0 else ''
        text = text[:start].rstrip('\n') + '\n'
    text = text.rstrip('\n') + '\n\n' + HEADING + '\n' + '\n'.join(lines) + '\n'
    if after:
        text += '\n' + after
    with open(listing, 'w') as out:
        out.write(text)
    layout.menu_buttons_ini(os.path.join(CONFIG, 'MenuButtons.ini'))
    layout.menu_surfaces_ini(os.path.join(CONFIG, 'MenuSurfaces.ini'))


if __name__ == '__main__':
    main()
