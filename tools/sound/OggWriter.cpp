/*
 * Encodes a mono buffer with libvorbis and writes the result as Ogg pages. Samples pass through
 * the analysis state, blocks and packets into the Ogg stream, which hands back pages for the file.
 * The three header packets go first, then the audio in chunks until the page marked as the last
 * one is written.
 */
#include "OggWriter.h"

#include <vorbis/vorbisenc.h>

#include <cstdio>
#include <memory>

namespace sound {

namespace {
// The result of fclose is lost here, which is why the function flushes the file itself before it
// reports success.
struct FileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};

bool writePage(FILE* f, const ogg_page& page) {
    return std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), f) == static_cast<size_t>(page.header_len) &&
           std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), f) == static_cast<size_t>(page.body_len);
}
}  // namespace

bool writeOggVorbis(const std::string& path, const std::vector<float>& samples, int sampleRate,
                    float quality, std::string& error) {
    std::unique_ptr<FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        error = "cannot write " + path;
        return false;
    }
    vorbis_info info;
    vorbis_info_init(&info);
    // At this point only info has been set up, so it is the only thing to clear on failure.
    if (vorbis_encode_init_vbr(&info, 1, sampleRate, quality) != 0) {
        vorbis_info_clear(&info);
        error = "the encoder refused its settings";
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "ENCODER", "zandoria tools/sound");
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 0x5A4E4452);  // fixed serial: reproducible files

    bool ok = true;
    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    // Flushing forces the headers out even if they do not fill a page, so the audio starts on a
    // fresh one, as Ogg Vorbis requires.
    ogg_page page;
    while (ok && ogg_stream_flush(&stream, &page) != 0) ok = writePage(file.get(), page);

    const size_t chunk = 1024;
    size_t at = 0;
    bool ended = false;
    while (ok && !ended) {
        // 2500 samples go in as 1024, 1024 and 452. The next round gets 0, which tells the encoder
        // to finish; empty input gets there at once.
        size_t n = std::min(chunk, samples.size() - at);
        if (n == 0) {
            vorbis_analysis_wrote(&dsp, 0);  // end of stream
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
            for (size_t i = 0; i < n; ++i) buffer[0][i] = samples[at + i];
            vorbis_analysis_wrote(&dsp, static_cast<int>(n));
            at += n;
        }
        // A chunk may complete no block or several, so the inner loops drain whatever is ready
        // before more samples go in.
        while (ok && vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (ok && vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                while (ok && ogg_stream_pageout(&stream, &page) != 0) {
                    ok = writePage(file.get(), page);
                    if (ogg_page_eos(&page)) ended = true;
                }
            }
        }
    }
    if (!ok) error = "writing " + path + " failed";

    // Reached after write errors too. The encoder states are released before info, which they
    // refer to.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    // Buffered data may fail to reach the disk only now, so success depends on this flush as well.
    if (ok && std::fflush(file.get()) != 0) {
        error = "writing " + path + " failed";
        ok = false;
    }
    return ok;
}

}  // namespace sound
