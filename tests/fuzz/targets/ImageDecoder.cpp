// One picture decoder (QM_FUZZ_FORMAT: dds, tga, bmp, ppm, png or jpeg), the input as its file.
//
// Oracles: a failed decode leaves its output untouched; a decoded picture has a size the decoders
// allow, one pixel word for every pixel and a format; decoding the same bytes again gives the
// same picture (a pixel read from memory nobody wrote would tell); and, but for JPEG (whose
// progressive scans can describe a whole picture in a few bytes), no block of memory is larger
// than the file's bytes could fill: 4 bytes a pixel, 8 pixels a byte, 1032 bytes inflated from
// each byte of a PNG.
#include <cstring>
#include <string>

#include "FuzzHarness.h"
#include "platform/ImageFormats.h"

namespace {

bool Decode(const uint8_t* data, size_t size, platform::Image& out) {
    constexpr const char* format = QM_FUZZ_FORMAT;
    constexpr int side = platform::kDefaultMaxTextureSide;
    if (std::strcmp(format, "dds") == 0) return platform::DecodeDds(data, size, out);
    if (std::strcmp(format, "tga") == 0) return platform::DecodeTga(data, size, out);
    if (std::strcmp(format, "bmp") == 0) return platform::DecodeBmp(data, size, out);
    if (std::strcmp(format, "ppm") == 0) return platform::DecodePpm(data, size, out);
    if (std::strcmp(format, "png") == 0) return platform::DecodePng(data, size, side, out);
    return platform::DecodeJpeg(data, size, side, out);
}

}  // namespace

void fuzz::Run(Input& input) {
    platform::Image image;
    image.width = -7;
    image.argb = {0xDEADBEEF};
    TakeLargestAllocation();
    const bool decoded = Decode(input.Data(), input.Size(), image);
    if (std::strcmp(QM_FUZZ_FORMAT, "jpeg") != 0)
        QM_FUZZ_CHECK(TakeLargestAllocation() <= 4 * 8 * 1032 * (input.Size() + 1) + (size_t{1} << 20),
                      "no more memory than the file's bytes can fill");
    if (!decoded) {
        QM_FUZZ_CHECK(image.width == -7 && image.height == 0 && image.argb.size() == 1 && image.argb[0] == 0xDEADBEEF &&
                          image.format == platform::PixelFormat::Unknown,
                      "a failed decode leaves its output untouched");
        return;
    }
    QM_FUZZ_CHECK(platform::ImageSizeAllowed(image.width, image.height), "the size is one the decoders allow");
    QM_FUZZ_CHECK(image.argb.size() == static_cast<size_t>(image.width) * image.height, "a word for every pixel");
    QM_FUZZ_CHECK(image.format != platform::PixelFormat::Unknown, "the stored format is told");

    platform::Image again;
    QM_FUZZ_CHECK(Decode(input.Data(), input.Size(), again), "the same bytes decode again");
    QM_FUZZ_CHECK(again.width == image.width && again.height == image.height && again.format == image.format &&
                      again.argb == image.argb,
                  "the same bytes give the same picture");
}
