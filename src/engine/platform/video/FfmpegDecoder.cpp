/*
 * Decodes the video stream of an mp4 file into RGBA images, each with its time in seconds, through
 * FFmpeg libraries loaded at run time. `Open` builds a decoder, picks the stream and opens its
 * codec. `NextFrame` then asks the codec for a frame, feeding it packets until it has one,
 * converts the colours and flips the rows. The packet, the frame and the scaler are reused from
 * call to call, and an empty result marks the end.
 */
#include "engine/platform/video/VideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <dlfcn.h>
#include <fmt/format.h>

#include <array>
#include <stdexcept>

namespace engine {
namespace {

// Bounds the area and not the sides: 1088 by 1920 passes as well.
constexpr int mostVideoPixels = 1920 * 1088;

/// The scaler may write this far past the end of a row.
constexpr int scalerOverrunPixels = 64;

void* OpenLibrary(std::string_view name, int version) {
    // The major version is that of the headers compiled against. Fields of the library's structs
    // are read directly here, and another major version may lay them out differently.
    const std::string file = fmt::format("{}.so.{}", name, version);
    void* library = dlopen(file.c_str(), RTLD_LAZY);
    if (library == nullptr) {
        throw std::runtime_error("Cannot open " + file);
    }
    return library;
}

template <class Function>
Function* FindFunction(void* library, const char* name) {
    void* found = dlsym(library, name);
    if (found == nullptr) {
        throw std::runtime_error(fmt::format("The video libraries lack {}", name));
    }
    return reinterpret_cast<Function*>(found);
}

// Declares a member with the name and type of the library's function. `decltype` takes the type
// from the header without needing the symbol at link time.
#define SKERRY_IMPORT(library, name)                                                               \
    decltype(::name)* name = FindFunction<decltype(::name)>(library, #name)

/// The libraries are opened at first use, since linking them would slow every start of the game
/// for the sake of a box that most runs never show.
struct Ffmpeg {
    static const Ffmpeg& Get() {
        // If a library or function is not found, the constructor throws and the next call tries
        // again.
        static const Ffmpeg functions;
        return functions;
    }

    // Members are initialized in order, so both handles must stand above the imports that use
    // them.
    void* format = OpenLibrary("libavformat", LIBAVFORMAT_VERSION_MAJOR);
    void* scale = OpenLibrary("libswscale", LIBSWSCALE_VERSION_MAJOR);

    // `dlsym` also searches the libraries that the opened one depends on, so `format` also finds
    // the functions of libavcodec and libavutil.
    SKERRY_IMPORT(format, av_find_best_stream);
    SKERRY_IMPORT(format, av_find_input_format);
    SKERRY_IMPORT(format, av_frame_alloc);
    SKERRY_IMPORT(format, av_frame_free);
    SKERRY_IMPORT(format, av_log_set_level);
    SKERRY_IMPORT(format, av_packet_alloc);
    SKERRY_IMPORT(format, av_packet_free);
    SKERRY_IMPORT(format, av_packet_unref);
    SKERRY_IMPORT(format, av_read_frame);
    SKERRY_IMPORT(format, av_strerror);
    SKERRY_IMPORT(format, avcodec_alloc_context3);
    SKERRY_IMPORT(format, avcodec_free_context);
    SKERRY_IMPORT(format, avcodec_open2);
    SKERRY_IMPORT(format, avcodec_parameters_to_context);
    SKERRY_IMPORT(format, avcodec_receive_frame);
    SKERRY_IMPORT(format, avcodec_send_packet);
    SKERRY_IMPORT(format, avformat_close_input);
    SKERRY_IMPORT(format, avformat_open_input);
    SKERRY_IMPORT(scale, sws_freeContext);
    SKERRY_IMPORT(scale, sws_getCachedContext);
    SKERRY_IMPORT(scale, sws_scale);
};

class FfmpegDecoder final : public VideoDecoder {
public:
    FfmpegDecoder() = default;
    FfmpegDecoder(const FfmpegDecoder&) = delete;
    FfmpegDecoder& operator=(const FfmpegDecoder&) = delete;

    // Also runs when `OpenFile` has thrown, since the object was complete by then. Members not yet
    // set are null, which these calls accept.
    ~FfmpegDecoder() override {
        _av.sws_freeContext(_scaler);
        _av.av_frame_free(&_frame);
        _av.av_packet_free(&_packet);
        _av.avcodec_free_context(&_codec);
        _av.avformat_close_input(&_file);
    }

    void OpenFile(const std::filesystem::path& file) {
        _av.av_log_set_level(AV_LOG_QUIET);

        // Left to guess the format, the library would also follow a playlist to other files.
        const std::string address = "file:" + file.string();
        // The "file:" prefix keeps a path with a colon in it from being read as another protocol.
        Check(_av.avformat_open_input(&_file, address.c_str(), _av.av_find_input_format("mp4"),
                                      nullptr));

        const AVCodec* decoder = nullptr;
        const int index = _av.av_find_best_stream(_file, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
        _stream = _file->streams[Check(index)];

        _codec = _av.avcodec_alloc_context3(decoder);
        Check(_av.avcodec_parameters_to_context(_codec, _stream->codecpar));
        // Set before any decoding, so that the codec refuses a larger frame instead of allocating
        // it.
        _codec->max_pixels = mostVideoPixels;
        Check(_av.avcodec_open2(_codec, decoder, nullptr));
    }

    std::optional<VideoFrame> NextFrame() override {
        int result = _av.avcodec_receive_frame(_codec, _frame);
        // The codec may need several packets before its first frame, and packets of other streams
        // bring it no nearer.
        while (result == AVERROR(EAGAIN)) {
            FeedDecoder();
            result = _av.avcodec_receive_frame(_codec, _frame);
        }
        if (result == AVERROR_EOF) {
            return std::nullopt;
        }
        Check(result);

        const auto ticks = static_cast<double>(_frame->best_effort_timestamp);
        // The time base is the length of a tick in seconds: 512 ticks of 1/12800 give 0.04.
        return VideoFrame{ToImage(), ticks * av_q2d(_stream->time_base)};
    }

private:
    int Check(int result) const {
        if (result < 0) {
            std::array<char, AV_ERROR_MAX_STRING_SIZE> message{};
            _av.av_strerror(result, message.data(), message.size());
            throw std::runtime_error(message.data());
        }
        return result;
    }

    void FeedDecoder() {
        // The packet is reused, and reading into it does not release what it held.
        _av.av_packet_unref(_packet);
        if (_av.av_read_frame(_file, _packet) < 0) {
            // A null packet says that no more input comes. The codec then gives out the frames it
            // still holds, and after them `AVERROR_EOF`.
            Check(_av.avcodec_send_packet(_codec, nullptr));
        } else if (_packet->stream_index == _stream->index) {
            Check(_av.avcodec_send_packet(_codec, _packet));
        }
    }

    Image ToImage() {
        const Vector2Int size{_frame->width, _frame->height};
        // Keeps the scaler while size and format stay the same, and replaces it when either
        // changes. Both sizes are equal, so only the colours are converted.
        _scaler = _av.sws_getCachedContext(
            _scaler, size.x, size.y, static_cast<AVPixelFormat>(_frame->format), size.x, size.y,
            AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (_scaler == nullptr) {
            throw std::runtime_error("The video's colours cannot be read");
        }

        // The spare pixels at the end of each row take the overrun, which after the last row would
        // otherwise land outside the buffer.
        Image padded = Image::Filled({size.x + scalerOverrunPixels, size.y});
        // RGBA is packed into one plane, so the other three stay null.
        const std::array<std::uint8_t*, 4> planes{&padded.pixels.front().r};
        const std::array<int, 4> strides{padded.size.x * static_cast<int>(sizeof(Pixel))};
        _av.sws_scale(_scaler, _frame->data, _frame->linesize, 0, size.y, planes.data(),
                      strides.data());

        // A video's rows start at the top.
        Image image = Image::Filled(size);
        for (int row = 0; row < size.y; ++row) {
            // Leaves the padding behind and flips the image: of 720 rows, row 0 goes to 719.
            std::copy_n(&padded.At(0, row), size.x, &image.At(0, size.y - 1 - row));
        }
        return image;
    }

    // Must stay first: the initializers of `_packet` and `_frame` call through it.
    const Ffmpeg& _av = Ffmpeg::Get();
    AVFormatContext* _file = nullptr;
    const AVStream* _stream = nullptr;
    AVCodecContext* _codec = nullptr;
    AVPacket* _packet = _av.av_packet_alloc();
    AVFrame* _frame = _av.av_frame_alloc();
    SwsContext* _scaler = nullptr;
};

} // namespace

std::unique_ptr<VideoDecoder> VideoDecoder::Open(const std::filesystem::path& file) {
    auto decoder = std::make_unique<FfmpegDecoder>();
    decoder->OpenFile(file);
    return decoder;
}

} // namespace engine
