"""Helpers for writing the object sheets as SVG drawings."""
import math
import os

OL = '#2a1c12'          # the outline of every picture
ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
OUT = os.path.join(ROOT, 'content', 'art', 'objects')

def f(v):
    """A number as SVG text, short."""
    s = ('%.2f' % v).rstrip('0').rstrip('.')
    return '0' if s in ('-0', '') else s

def frame_origin(i, fw, fh, W):
    per_line = W // fw
    return (i % per_line) * fw, (i // per_line) * fh

def sheet(sid, frames, fw, fh, W, comment=None):
    """One sheet: frame i in its cell, clipped to it (a nested svg clips)."""
    out = []
    if comment:
        out.append('  <!-- %s -->' % comment)
    out.append('  <g id="%s">' % sid)
    for i, body in enumerate(frames):
        x, y = frame_origin(i, fw, fh, W)
        out.append('    <svg x="%d" y="%d" width="%d" height="%d"><!-- frame %d -->' % (x, y, fw, fh, i))
        for line in body.strip('\n').split('\n'):
            out.append('      ' + line.strip())
        out.append('    </svg>')
    out.append('  </g>')
    return '\n'.join(out)

def document(width, height, comment, defs, sheets):
    head = ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<!-- %s\n     Written by tools/objectgen; edit the generator, not this file. -->\n'
            '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            'width="%d" height="%d">\n' % (comment, width, height))
    return head + '  <defs>\n' + defs.rstrip('\n') + '\n  </defs>\n' + '\n'.join(sheets) + '\n</svg>\n'

def write(name, text):
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, name), 'w', newline='\n') as fh:
        fh.write(text)

def use(ref, x=0, y=0, extra=''):
    t = ''
    if x or y:
        t = ' transform="translate(%s %s)"' % (f(x), f(y))
    return '<use xlink:href="#%s"%s%s/>' % (ref, t, (' ' + extra) if extra else '')

def sparkle(x, y, s, rot=0, colour='#ffffff', opacity=1.0):
    """The four-pointed glint of parts.svg, 16 across at s = 1."""
    if s <= 0.01:
        return ''
    op = '' if opacity >= 0.999 else ' opacity="%s"' % f(opacity)
    return ('<path d="M0 -8 Q1 -1 8 0 Q1 1 0 8 Q-1 1 -8 0 Q-1 -1 0 -8 Z" fill="%s"%s '
            'transform="translate(%s %s) rotate(%s) scale(%s)"/>' % (colour, op, f(x), f(y), f(rot), f(s)))

def ease(t):
    return 0.5 - 0.5 * math.cos(math.pi * max(0.0, min(1.0, t)))
