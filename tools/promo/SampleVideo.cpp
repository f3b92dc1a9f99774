/*
 * Draws a short animation frame by frame and encodes it to an MP4 held in memory, with no file on
 * disk. Encoder owns the FFmpeg objects and serves for one video: it opens the codec, then the
 * container that copies the codec's parameters, sends each frame through Write, and flushes before
 * the trailer. A failed step throws through Check, and the destructor frees what was made.
 */
#include "promo/SampleVideo.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <cmath>
#include <cstring>
#include <numbers>
#include <stdexcept>

namespace promo {
namespace {

constexpr int side = 256;
constexpr float ballRadius = 30;
constexpr float hopHeight = 110;

struct Yuv {
    std::uint8_t y;
    std::uint8_t u;
    std::uint8_t v;
};

// In u and v 128 means no colour, so white differs from grey only in y.
constexpr Yuv white{235, 128, 128};
constexpr Yuv blue{127, 185, 82};
constexpr Yuv red{128, 94, 201};

void Check(int result) {
    if (result < 0) {
        throw std::runtime_error("The sample video cannot be made");
    }
}

// The place depends on the index alone, so a frame always looks the same. At index 0 the ball's
// centre is at (128, 226), touching the lower edge; halfway through each second it is highest, at
// y = 256 - 30 - 110 = 116.
void Draw(AVFrame& frame, int index, Yuv backdrop) {
    const float seconds = static_cast<float>(index) / sampleFrameRate;
    const float ballX = side * (0.5f + 0.3f * std::sin(seconds * 2));
    const float ballY =
        side - ballRadius - hopHeight * std::abs(std::sin(seconds * std::numbers::pi_v<float>));

    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const float distance =
                std::hypot(static_cast<float>(x) - ballX, static_cast<float>(y) - ballY);
            const Yuv color = distance < ballRadius ? white : backdrop;
            frame.data[0][y * frame.linesize[0] + x] = color.y;
            // The colour planes have half the width and height, so four pixels share a sample and
            // the last one drawn sets it.
            frame.data[1][y / 2 * frame.linesize[1] + x / 2] = color.u;
            frame.data[2][y / 2 * frame.linesize[2] + x / 2] = color.v;
        }
    }
}

class Encoder {
public:
    Encoder() = default;
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    // The free functions accept null, so this also serves when opening failed halfway.
    ~Encoder() {
        av_packet_free(&_packet);
        av_frame_free(&_frame);
        avcodec_free_context(&_codec);
        avformat_free_context(_file);
    }

    std::string Encode(int frames, Yuv backdrop) {
        OpenCodec();
        OpenFile();
        for (int index = 0; index < frames; ++index) {
            // The encoder may still refer to the last picture's buffer; this gives the frame a new
            // one in that case.
            Check(av_frame_make_writable(_frame));
            Draw(*_frame, index, backdrop);
            // Counted in the codec's time base of 1/25 s: index 50 is shown at 2 s.
            _frame->pts = index;
            Write(_frame);
        }
        Write(nullptr);
        Check(av_write_trailer(_file));

        std::uint8_t* bytes = nullptr;
        // Closing hands the buffer over to the caller, who must free it with av_free once it is
        // copied.
        const int length = avio_close_dyn_buf(_file->pb, &bytes);
        std::string file(reinterpret_cast<const char*>(bytes), length);
        av_free(bytes);
        return file;
    }

private:
    void OpenCodec() {
        const AVCodec* h264 = avcodec_find_encoder(AV_CODEC_ID_H264);
        _codec = avcodec_alloc_context3(h264);
        _codec->width = _frame->width = side;
        _codec->height = _frame->height = side;
        _frame->format = _codec->pix_fmt = AV_PIX_FMT_YUV420P;
        _codec->time_base = {1, sampleFrameRate};
        _codec->max_b_frames = 0;
        _codec->thread_count = 1;
        // MP4 keeps the codec's headers once, in the file's header, so they must be ready before
        // OpenFile copies the parameters.
        _codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        Check(avcodec_open2(_codec, h264, nullptr));
        // The buffer is sized from the frame's width, height and format, which must be set by now.
        Check(av_frame_get_buffer(_frame, 0));
    }

    void OpenFile() {
        Check(avformat_alloc_output_context2(&_file, nullptr, "mp4", nullptr));
        Check(
            avcodec_parameters_from_context(avformat_new_stream(_file, nullptr)->codecpar, _codec));
        Check(avio_open_dyn_buf(&_file->pb));
        Check(avformat_write_header(_file, nullptr));
    }

    /// Null writes what the encoder still holds.
    void Write(const AVFrame* frame) {
        Check(avcodec_send_frame(_codec, frame));
        while (avcodec_receive_packet(_codec, _packet) == 0) {
            _packet->duration = 1;
            // Writing the header may change the stream's time base. If it is 1/12800 s, a duration
            // of one frame becomes 512.
            av_packet_rescale_ts(_packet, _codec->time_base, _file->streams[0]->time_base);
            Check(av_interleaved_write_frame(_file, _packet));
        }
    }

    AVFormatContext* _file = nullptr;
    AVCodecContext* _codec = nullptr;
    AVFrame* _frame = av_frame_alloc();
    AVPacket* _packet = av_packet_alloc();
};

} // namespace

std::string MakeSampleVideo(int frames, Backdrop backdrop) {
    av_log_set_level(AV_LOG_ERROR);
    return Encoder().Encode(frames, backdrop == Backdrop::Blue ? blue : red);
}

} // namespace promo
