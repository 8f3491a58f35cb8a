/*
 * Encodes interleaved 16-bit PCM into an in-memory Ogg Vorbis stream with libvorbis and libogg.
 * EncodeOggVorbis drives an Encoder in a fixed order: WriteHeaders once, then Write for chunks of
 * up to 1024 frames, then Finish. Each step turns finished Vorbis packets into Ogg pages through
 * the shared `page` member, and AppendPage copies each page onto `bytes`. If the VBR setup refuses
 * the format, no data is encoded and the result is empty.
 */
#include "tools/oggencode/OggEncoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>

namespace {

// The encoder's state for one stream, released in reverse order.
class Encoder {
public:
    // `ready` is false when VBR setup refuses the channels, rate or quality. In that case dsp,
    // block and stream are never initialised, which is why the destructor clears them only when
    // `ready` is true.
    Encoder(int channels, long rate, float quality)
    {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
        ready = vorbis_encode_init_vbr(&info, channels, rate, quality) == 0;
        if (!ready)
            return;
        vorbis_analysis_init(&dsp, &info);
        vorbis_block_init(&dsp, &block);
        ogg_stream_init(&stream, 1);
    }

    // info and comment are always initialised, so they are always cleared, after the states built
    // on them.
    ~Encoder()
    {
        if (ready) {
            ogg_stream_clear(&stream);
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }

    bool Ready() const { return ready; }

    // The identification, comment and codebook packets must open the stream in this order.
    // Flushing forces them onto pages even though the pages are not full.
    void WriteHeaders()
    {
        ogg_packet header, commentPacket, codebooks;
        vorbis_analysis_headerout(&dsp, &comment, &header, &commentPacket, &codebooks);
        ogg_stream_packetin(&stream, &header);
        ogg_stream_packetin(&stream, &commentPacket);
        ogg_stream_packetin(&stream, &codebooks);
        // The audio starts on a page of its own.
        while (ogg_stream_flush(&stream, &page))
            AppendPage();
    }

    void Write(const std::int16_t* samples, int frames, int channels)
    {
        // libvorbis buffers each channel separately, so the interleaved input is split here.
        // Dividing by 32768 maps −32768 to −1.0, and 16384 to 0.5.
        float** buffer = vorbis_analysis_buffer(&dsp, frames);
        for (int i = 0; i < frames; ++i)
            for (int c = 0; c < channels; ++c)
                buffer[c][i] = samples[i * channels + c] / 32768.0f;
        vorbis_analysis_wrote(&dsp, frames);
        Drain();
    }

    void Finish()
    {
        // Reporting zero frames marks the end of input, so the analysis releases its last blocks
        // and ends the stream.
        vorbis_analysis_wrote(&dsp, 0);
        Drain();
        // The final pages are usually not full, and pageout alone would keep them back.
        while (ogg_stream_flush(&stream, &page))
            AppendPage();
    }

    std::vector<std::uint8_t> bytes;

private:
    void Drain()
    {
        ogg_packet packet;
        // Each ready block is analysed, then passed through bitrate management, which hands out
        // the finished packets. pageout returns only full pages.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page))
                    AppendPage();
            }
        }
    }

    void AppendPage()
    {
        // `page` points into the stream's own buffer and is only valid until the next stream call,
        // so it is copied at once.
        bytes.insert(bytes.end(), page.header, page.header + page.header_len);
        bytes.insert(bytes.end(), page.body, page.body + page.body_len);
    }

    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    ogg_stream_state stream{};
    ogg_page page{};
    bool ready = false;
};

} // namespace

std::vector<std::uint8_t> EncodeOggVorbis(const std::vector<std::int16_t>& samples, int channels, long rate,
                                          float quality)
{
    // This guard also keeps the division below from being a division by zero.
    if (channels <= 0)
        return {};
    Encoder encoder(channels, rate, quality);
    if (!encoder.Ready())
        return {};
    encoder.WriteHeaders();
    constexpr int kFramesPerWrite = 1024;
    // Values that do not fill a whole frame are not encoded; for example, 5 samples over 2
    // channels give 2 frames.
    const int frames = static_cast<int>(samples.size() / channels);
    // For example, 2500 frames are written as chunks of 1024, 1024 and 452.
    for (int done = 0; done < frames; done += kFramesPerWrite)
        encoder.Write(samples.data() + std::size_t(done) * channels, std::min(kFramesPerWrite, frames - done),
                      channels);
    encoder.Finish();
    return std::move(encoder.bytes);
}
