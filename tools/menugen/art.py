"""The menu's drawings as SVG, in the hand of the title and loading pictures: a dark outline of
even weight, flat fills with one highlight and one shade, light from the top left. Pages and
boxes share one frame: a wooden border round a sandstone panel."""

OL = '#2a1c12'
FONT = 'font-family="DejaVu Sans" font-weight="bold"'
WOOD = ('#a9743f', '#8b5a32', '#6b4226')
STONE = ('#e9d6ad', '#d2b486', '#b8976a')


def svg(w, h, body, defs=''):
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            'width="%d" height="%d">\n<defs>\n%s</defs>\n%s</svg>\n' % (w, h, COMMON_DEFS + defs, body))


COMMON_DEFS = '''<linearGradient id="wood" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="%s"/><stop offset="0.5" stop-color="%s"/><stop offset="1" stop-color="%s"/>
</linearGradient>
<linearGradient id="stone" x1="0" y1="0" x2="0.3" y2="1">
  <stop offset="0" stop-color="%s"/><stop offset="0.6" stop-color="%s"/><stop offset="1" stop-color="%s"/>
</linearGradient>
<linearGradient id="inset" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#5a3c24"/><stop offset="1" stop-color="#7a5a3c"/>
</linearGradient>
<pattern id="blocks" width="64" height="40" patternUnits="userSpaceOnUse">
  <path d="M0 0.5 H64 M0 20.5 H64 M0.5 0 V20 M32.5 20 V40" stroke="#b8976a" stroke-width="1.5" opacity="0.55"/>
  <path d="M3 4 H20 M35 24 H50" stroke="#f6e8c6" stroke-width="2" stroke-linecap="round" opacity="0.6"/>
</pattern>
''' % (WOOD + STONE)


def frame(x, y, w, h, border=16, radius=14):
    """The shared frame: wooden border with nails and planks, sandstone inside."""
    ix, iy, iw, ih = x + border, y + border, w - 2 * border, h - 2 * border
    nails = ''.join('<circle cx="%d" cy="%d" r="3.2" fill="#d8c8a8" stroke="%s" stroke-width="1.5"/>' % (cx, cy, OL)
                    for cx, cy in [(x + border // 2 + 1, y + border // 2 + 1), (x + w - border // 2 - 1, y + border // 2 + 1),
                                   (x + border // 2 + 1, y + h - border // 2 - 1),
                                   (x + w - border // 2 - 1, y + h - border // 2 - 1)])
    planks = ''.join('<path d="M%d %d V%d" stroke="#5a3820" stroke-width="2" opacity="0.6"/>' % (px, y + 3, y + border - 3)
                     for px in range(x + 60, x + w - 40, 90))
    planks += ''.join('<path d="M%d %d V%d" stroke="#5a3820" stroke-width="2" opacity="0.6"/>' % (px, y + h - border + 3, y + h - 3)
                      for px in range(x + 100, x + w - 40, 110))
    return ('<rect x="%d" y="%d" width="%d" height="%d" rx="%d" fill="#000" opacity="0.35" transform="translate(5 6)"/>'
            '<rect x="%d" y="%d" width="%d" height="%d" rx="%d" fill="url(#wood)" stroke="%s" stroke-width="3"/>'
            '<path d="M%d %d H%d" stroke="#d0a06a" stroke-width="2.5" stroke-linecap="round" opacity="0.8"/>'
            '%s'
            '<rect x="%d" y="%d" width="%d" height="%d" rx="%d" fill="url(#stone)" stroke="%s" stroke-width="2.5"/>'
            '<rect x="%d" y="%d" width="%d" height="%d" rx="%d" fill="url(#blocks)"/>'
            '<path d="M%d %d H%d" stroke="#fff6dc" stroke-width="3" stroke-linecap="round" opacity="0.7"/>'
            '<path d="M%d %d H%d" stroke="#8a6b45" stroke-width="3" stroke-linecap="round" opacity="0.5"/>%s\n'
            % (x, y, w, h, radius, x, y, w, h, radius, OL, x + radius, y + 3, x + w - radius, planks,
               ix, iy, iw, ih, radius // 2, OL, ix + 2, iy + 2, iw - 4, ih - 4, radius // 2,
               ix + 10, iy + 5, ix + iw - 10, ix + 10, iy + ih - 4, ix + iw - 10, nails))


def text(x, y, s, size=18, fill='#3a2612', anchor='middle', extra=''):
    return ('<text x="%s" y="%s" %s font-size="%d" fill="%s" text-anchor="%s" %s>%s</text>\n'
            % (x, y, FONT, size, fill, anchor, extra, s))


def carved(x, y, s, size=18, anchor='middle'):
    """Letters cut into the stone: a light edge below, dark letters."""
    return text(x, y + 1.5, s, size, '#fff2d0', anchor, 'opacity="0.8"') + text(x, y, s, size, '#4a2e16', anchor)


def inset(x, y, w, h, r=6):
    return ('<rect x="%d" y="%d" width="%d" height="%d" rx="%d" fill="url(#inset)" stroke="%s" stroke-width="2.5"/>'
            '<path d="M%d %d H%d" stroke="#2a1c12" stroke-width="2" opacity="0.5"/>\n'
            % (x, y, w, h, r, OL, x + r, y + 3, x + w - r))
