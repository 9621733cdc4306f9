/*
 * Frees a group's pictures and empties each list afterwards, so a repeated call finds nothing.
 */
#include "game/resources/TextureGroup.h"

void TextureGroup::Release() {
    for (Texture* texture : textures) ReleaseTexture(*texture);
    textures.clear();
    for (TextureStrip* strip : strips) ReleaseTextureStrip(*strip);
    strips.clear();
}
