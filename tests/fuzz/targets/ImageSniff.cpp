// The content-sniffing entry of the picture decoders, the input as a file named ".tga" (so that
// data of no known signature is read as TGA), the largest texture side taken from its first byte.
//
// Oracles: a failed decode leaves its output untouched; what decodes is what the decoder of the
// content's signature makes of it, and a picture of PNG or JPEG data fits the textures.
#include <cstring>

#include "FuzzHarness.h"
#include "platform/ImageFormats.h"

namespace {

bool Starts(const std::vector<uint8_t>& data, const char* signature) {
    const size_t length = std::strlen(signature);
    return data.size() >= length && std::memcmp(data.data(), signature, length) == 0;
}

// The decoder that the signature names, as the entry should choose it.
bool DecodeBySignature(const std::vector<uint8_t>& data, int side, platform::Image& out) {
    if (Starts(data, "DDS ")) return platform::DecodeDds(data.data(), data.size(), out);
    if (Starts(data, "BM")) return platform::DecodeBmp(data.data(), data.size(), out);
    if (Starts(data, "\x89PNG\r\n\x1a\n")) return platform::DecodePng(data.data(), data.size(), side, out);
    if (Starts(data, "\xFF\xD8\xFF")) return platform::DecodeJpeg(data.data(), data.size(), side, out);
    if (Starts(data, "P6")) return platform::DecodePpm(data.data(), data.size(), out);
    return platform::DecodeTga(data.data(), data.size(), out);
}

}  // namespace

void fuzz::Run(Input& input) {
    const int side = 64 << (input.U8() % 8);  // 64 to 8192
    const std::vector<uint8_t> data = input.Rest();
    platform::Image image;
    image.height = -3;
    const bool decoded = platform::DecodeImage(data.data(), data.size(), "Data\\Picture.TGA", image, side);
    platform::Image direct;
    QM_FUZZ_CHECK(decoded == DecodeBySignature(data, side, direct), "the signature chooses the decoder");
    if (!decoded) {
        QM_FUZZ_CHECK(image.height == -3 && image.argb.empty(), "a failed decode leaves its output untouched");
        return;
    }
    QM_FUZZ_CHECK(image.width == direct.width && image.height == direct.height && image.argb == direct.argb,
                  "the entry gives what the decoder gives");
    if (Starts(data, "\x89PNG\r\n\x1a\n") || Starts(data, "\xFF\xD8\xFF"))
        QM_FUZZ_CHECK(platform::FitsTextures(image.width, image.height, side), "PNG and JPEG fit the textures");
}
