// The texture loader on the null device: a flag byte (bit 0: cut a source rectangle), the
// rectangle's left, top, right and bottom as 16-bit numbers, then the picture, which stands as
// "Data\Picture.tga". Each input is loaded as a texture and as a strip.
//
// Oracles: a failed load leaves its record as it was and says so once; a loaded texture is the
// smallest power-of-two square that holds the part cut, with that part's texels in its top-left
// corner (where the rectangle reaches outside the picture, transparent black) and transparent
// black around it; a loaded strip holds one square tile for every started side of the sheet.
#include <algorithm>
#include <string>

#include "FuzzHarness.h"
#include "engine/ResourceLoader.h"
#include "platform/Image.h"
#include "platform/NullVideo.h"
#include "platform/Texels.h"

namespace {

constexpr const char* kPath = "Data\\Picture.tga";

ResourceLoader g_Loader;

void CheckFailure(const std::vector<std::string>& messages) {
    QM_FUZZ_CHECK(messages.size() == 1 && messages[0] == std::string("Can't load - ") + kPath,
                  "a failed load is told once, with its path");
}

void CheckTexture(const Texture& texture, const platform::Image& image, const Rect& cut) {
    const int width = cut.right - cut.left, height = cut.bottom - cut.top;
    QM_FUZZ_CHECK(texture.width == width && texture.height == height, "the texture is as large as the part cut");
    QM_FUZZ_CHECK(texture.rect.left == 0 && texture.rect.top == 0 && texture.rect.right == width &&
                      texture.rect.bottom == height,
                  "the texture's rectangle is its picture");
    const platform::DeviceTexture* made = texture.texture.Get();
    QM_FUZZ_CHECK(made != nullptr, "a loaded texture has its device texture");
    const int side = made->Width();
    QM_FUZZ_CHECK(made->Height() == side && side >= 2 && (side & (side - 1)) == 0 && side >= std::max(width, height) &&
                      (side == 2 || side / 2 < std::max(width, height)),
                  "the smallest power-of-two square that holds the picture");
    QM_FUZZ_CHECK(texture.uExtent == static_cast<float>(static_cast<double>(width) / side) &&
                      texture.vExtent == static_cast<float>(static_cast<double>(height) / side),
                  "the extents are the picture's share of the texture");
    const auto& texels = dynamic_cast<const platform::NullTexture&>(*made);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const int px = cut.left + x, py = cut.top + y;
            const bool inPicture = x < width && y < height && px >= 0 && py >= 0 && px < image.width && py < image.height;
            const uint32_t expected =
                inPicture ? platform::ToTexel(made->Format(), image.argb[static_cast<size_t>(py) * image.width + px]) : 0;
            QM_FUZZ_CHECK(texels.Texel(x, y) == expected, "texel " + std::to_string(x) + ", " + std::to_string(y));
        }
    }
}

}  // namespace

void fuzz::SetUp() { StartNullDevice(); }

void fuzz::Run(Input& input) {
    const bool cut = input.U8() & 1;
    Rect source;
    source.left = input.I16();
    source.top = input.I16();
    source.right = input.I16();
    source.bottom = input.I16();
    const std::vector<uint8_t> picture = input.Rest();
    fuzz::WriteFile(kPath, picture);
    platform::Image image;
    const bool decodes =
        platform::DecodeImage(picture.data(), picture.size(), kPath, image, pd3dDevice->MaxTextureSize());

    Texture texture;
    texture.width = 123;
    texture.uExtent = 0.5f;
    texture.rect.bottom = 9;
    if (g_Loader.LoadTexture(texture, kPath, cut ? &source : nullptr) == S_OK) {
        QM_FUZZ_CHECK(decodes, "only a picture that decodes loads");
        CheckTexture(texture, image, cut ? source : Rect{0, 0, image.width, image.height});
        ReleaseTexture(texture);
    } else {
        QM_FUZZ_CHECK(texture.width == 123 && texture.uExtent == 0.5f && texture.rect.bottom == 9 &&
                          texture.texture.Get() == nullptr,
                      "a failed load leaves the record as it was");
        CheckFailure(TakeMessages());
    }
    TakeMessages();

    TextureStrip strip;
    if (g_Loader.LoadTextureStrip(strip, kPath) == S_OK) {
        QM_FUZZ_CHECK(decodes, "only a picture that decodes loads");
        const size_t tiles = (static_cast<size_t>(image.height) + image.width - 1) / image.width;
        QM_FUZZ_CHECK(strip.tiles.size() == tiles && strip.tileWidth == image.width && strip.tileHeight == image.width,
                      "one square tile for every started side of the sheet");
        ReleaseTextureStrip(strip);
    } else {
        QM_FUZZ_CHECK(strip.tiles.empty(), "a failed strip adds no tile");
        CheckFailure(TakeMessages());
    }
    TakeMessages();
}
