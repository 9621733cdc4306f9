/*
 * Encodes interleaved float samples into a complete Ogg Vorbis file held in memory. The three
 * header packets go out first; then the samples pass in chunks through the analysis buffer, come
 * back as blocks, turn into packets in the bitrate stage and are gathered by the Ogg stream into
 * pages, whose bytes are appended to the result. One Encoder object holds the library state that
 * all these steps share, and it must be set up from the info structure upwards before any sample
 * is handed over.
 */
#include "OggVorbisWriter.h"

#include <ogg/ogg.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace {

// One fixed stream number: a file holds one stream, and the bytes must not change between runs.
constexpr int kStreamSerial = 0x51534e44;
constexpr size_t kFramesAtOnce = 1024;

// The page only points into memory of the stream, so its bytes are copied here before the next
// call on the stream reuses them.
void Append(std::vector<unsigned char>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

// Owns the encoder's state for the length of one encoding.
struct Encoder {
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;
    // Stays false until dsp, block and stream are initialised, so that a refused setup, which
    // throws before that, clears only the info and the comment.
    bool started = false;

    Encoder() {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    ~Encoder() {
        if (started) {
            ogg_stream_clear(&stream);
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    // The library structures hold raw pointers to memory of their own, and a copy would free it a
    // second time.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;
};

}  // namespace

std::vector<unsigned char> EncodeOggVorbis(const std::vector<float>& samples, int channels, int rate,
                                           float quality, const std::string& title) {
    Encoder encoder;
    if (vorbis_encode_init_vbr(&encoder.info, channels, rate, quality) != 0)
        throw std::runtime_error("the Vorbis encoder refuses " + std::to_string(channels) + " channels at " +
                                 std::to_string(rate) + " Hz");
    vorbis_comment_add_tag(&encoder.comment, "TITLE", title.c_str());
    vorbis_analysis_init(&encoder.dsp, &encoder.info);
    vorbis_block_init(&encoder.dsp, &encoder.block);
    ogg_stream_init(&encoder.stream, kStreamSerial);
    encoder.started = true;

    std::vector<unsigned char> out;
    ogg_packet identification, comments, codebooks;
    vorbis_analysis_headerout(&encoder.dsp, &encoder.comment, &identification, &comments, &codebooks);
    // A decoder needs these three packets before any audio, in this order.
    ogg_stream_packetin(&encoder.stream, &identification);
    ogg_stream_packetin(&encoder.stream, &comments);
    ogg_stream_packetin(&encoder.stream, &codebooks);
    ogg_page page;
    // The audio starts on a page of its own, as players expect.
    while (ogg_stream_flush(&encoder.stream, &page)) Append(out, page);

    const size_t frames = samples.size() / channels;
    for (size_t done = 0;;) {
        // 2500 frames go in as 1024, 1024 and 452; the pass after them has a count of 0 and marks
        // the end. Empty input marks it at once.
        const size_t count = std::min(kFramesAtOnce, frames - done);
        if (count == 0) {
            vorbis_analysis_wrote(&encoder.dsp, 0);  // the end of the stream
        } else {
            float** buffer = vorbis_analysis_buffer(&encoder.dsp, static_cast<int>(count));
            for (size_t i = 0; i < count; ++i)
                for (int c = 0; c < channels; ++c) buffer[c][i] = samples[(done + i) * channels + c];
            vorbis_analysis_wrote(&encoder.dsp, static_cast<int>(count));
            done += count;
        }
        // Blocks overlap and vary in size, so one chunk may complete none or several; all that are
        // ready are drained before more samples go in.
        while (vorbis_analysis_blockout(&encoder.dsp, &encoder.block) == 1) {
            vorbis_analysis(&encoder.block, nullptr);
            vorbis_bitrate_addblock(&encoder.block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&encoder.dsp, &packet)) {
                ogg_stream_packetin(&encoder.stream, &packet);
                while (ogg_stream_pageout(&encoder.stream, &page)) Append(out, page);
            }
        }
        // Leaves only after the blocks released by the end mark have been drained as well.
        if (count == 0) break;
    }
    while (ogg_stream_flush(&encoder.stream, &page)) Append(out, page);
    return out;
}
