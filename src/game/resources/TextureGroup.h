// The pictures one loader has loaded, kept so that they can be freed together: references to
// records that belong to their owners (a level, a resource set).
#pragma once

#include <vector>

#include "engine/ResourceLoader.h"

struct TextureGroup {
    std::vector<Texture*> textures;
    std::vector<TextureStrip*> strips;

    // Frees every texture and every tile of every strip, clears them in their records (which
    // keep their sizes), and empties both lists. Harmless when empty or called again.
    void Release();
};
