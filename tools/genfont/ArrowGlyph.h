// The arrow glyphs of the button font: solid triangles drawn by the tool rather than taken from the
// face, so that the page arrows of the menu are pictures large enough to hit.
#pragma once

#include "GlyphRaster.h"

// An arrow `height` pixels high and `width` wide, pointing right or left, its middle on the middle
// of the capitals (`capHeight` above the baseline) and in the middle of an advance of `advance`.
GlyphBitmap ArrowGlyph(bool pointsRight, int width, int height, int advance, int capHeight);
