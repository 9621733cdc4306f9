// The engine layer that turns image files into textures and animation sheets, and reads animation
// descriptions from INI files. Pictures come from the resource archives first and from the disk
// otherwise; every format the image decoders read is accepted, whatever the file's extension.
#pragma once

#include <string>
#include <vector>

#include "engine/GraphicsDevice.h"
#include "engine/Rect.h"
#include "engine/TextureHandle.h"

// Set from "config.ini": every loaded picture's path goes to the log.
extern int g_LoadingLog;

// One picture on a square texture of side G, the smallest power of two that is at least the
// picture's larger side and at least 2. The picture lies in the texture's top-left corner; the
// rest is transparent black. The owner frees the texture with ReleaseTexture.
struct Texture {
    TextureHandle texture;  // empty when not loaded
    int width = 0;          // of the picture, or of the source rectangle it was cut from
    int height = 0;
    float uExtent = 0.0f;   // width / G and height / G
    float vExtent = 0.0f;
    Rect rect;              // (0, 0, width, height)
};

// An animation sheet W pixels wide cut into W x W tiles from the top, one texture per tile; the
// part of the last tile below the sheet is transparent black. The owner frees the tiles with
// ReleaseTextureStrip.
struct TextureStrip {
    std::vector<TextureHandle> tiles;
    int tileWidth = 0;  // both W
    int tileHeight = 0;
};

// How the frames of a sheet are laid out and played. A tile holds (tileWidth div FrameWidth) x
// (tileHeight div FrameHeight) frames, row by row, FramesInLine to a row; the tiles follow one
// another.
struct AnimDesc {
    int NumFrames = 0;     // index of the last frame: frames 0 to NumFrames are played
    int FramesInLine = 0;
    double Frame = 0.0;    // the current frame; its integer part is the one drawn
    int FrameWidth = 0;
    int FrameHeight = 0;
    double AnimSpeed = 0.0;  // frames per time unit
};

// The format of the 1 x 1 probe a picture's description is read into: A4R4G4B4 on a 16-bit
// device, A8R8G8B8 on any other.
platform::PixelFormat ProbeFormat(int depth);

// Frees the texture (once, whichever copy asks) and empties the record's handle.
void ReleaseTexture(Texture& texture);
// Frees every tile and empties the list.
void ReleaseTextureStrip(TextureStrip& strip);

class ResourceLoader : public GraphicsDevice {
public:
    // Loads the picture, or only the part of it inside `source`, into `texture` (a texture held
    // before is not freed). A source rectangle reaching past the picture keeps its size, the part
    // outside the picture transparent. On failure "Can't load - " and the path is shown, the record
    // stays as it was and the result is E_FAIL; a source rectangle that is empty, inverted or wholly
    // outside the picture counts as a failure.
    HRESULT LoadTexture(Texture& texture, const std::string& path, const Rect* source = nullptr);
    // Appends the sheet's tiles to the strip; failures as LoadTexture.
    HRESULT LoadTextureStrip(TextureStrip& strip, const std::string& path);
    // Reads prefix + "_NumFrames", "_FramesInLine", "_Frame", "_FrameWidth", "_FrameHeight" and
    // "_AnimSpeed" from the section, each stored as it is read. A key that is missing or -1 stops
    // the reading with "<key> can't load from - <ini>" and E_FAIL; so does a frame count below 0
    // or a frame size or row length below 1, found after all six were read.
    HRESULT LoadAnimation(AnimDesc& anim, const std::string& section, const std::string& prefix,
                          const std::string& ini);
};
