// SVG drawings rendered to pixels at their own size (the width and height of the root element).
#pragma once

#include <string>

#include "PictureFiles.h"

// Renders the whole drawing, or only the element with the given id (empty: all) in its place on
// the drawing's canvas. Transparent where nothing is drawn; alpha is straight, not premultiplied.
// On failure `error` says why and `out` is unchanged.
bool RenderSvg(const std::string& file, const std::string& elementId, Picture& out, std::string& error);

// Writes the pixels as a PNG, for looking at the pictures while drawing them.
bool WritePreviewPng(const Picture& picture, const std::string& file);
