/*
 * Decodes an Ogg Vorbis file held in memory, a stretch at a time, into stereo float frames. The
 * constructor gives vorbisfile a set of callbacks over the bytes and checks the format; whatever
 * goes wrong leaves the length at zero, which the factory at the end turns into null. Reads then
 * follow the decoder's own position and seek only on a jump, so playing straight on costs no
 * seeks.
 */
#include "platform/linux/audio/OggClip.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>

namespace brisfolk {

namespace {

/// Bytes in memory, behind the three file operations that the decoder asks for.
struct MemoryFile {
    std::string_view bytes;
    std::size_t offset = 0;

    static std::size_t read(void* target, std::size_t size, std::size_t count, void* self) {
        auto& file = *static_cast<MemoryFile*>(self);
        // `copy` throws when the offset lies past the end, so `seek` has to keep it within the
        // size. At the very end it copies nothing, and the decoder takes the 0 for the end of the
        // file.
        const std::size_t copied = file.bytes.copy(static_cast<char*>(target), size * count, file.offset);
        file.offset += copied;
        return copied / size;
    }

    static int seek(void* self, ogg_int64_t distance, int origin) {
        auto& file = *static_cast<MemoryFile*>(self);
        const std::size_t base = origin == SEEK_SET   ? 0
                                 : origin == SEEK_CUR ? file.offset
                                                      : file.bytes.size();
        // A negative distance wraps round in the unsigned sum and still comes out right: 100 and
        // -30 give 70.
        file.offset = std::min(base + static_cast<std::size_t>(distance), file.bytes.size());
        return 0;
    }

    static long tell(void* self) { return static_cast<long>(static_cast<MemoryFile*>(self)->offset); }
};

class OggClip : public Clip {
public:
    explicit OggClip(std::string_view bytes) : file{bytes} {
        const ov_callbacks operations{MemoryFile::read, MemoryFile::seek, nullptr, MemoryFile::tell};
        if (ov_open_callbacks(&file, &decoder, nullptr, 0, operations) != 0)
            return;
        const vorbis_info& format = *ov_info(&decoder, -1);
        // Mono gives 0, so that both sides read the one channel; stereo gives 1.
        rightChannel = format.channels - 1;
        if (format.rate == SAMPLE_RATE && format.channels <= 2)
            _length = ov_pcm_total(&decoder, -1);
    }
    // The decoder keeps a pointer to `file` in this very object, so a copy would read through the
    // wrong one.
    OggClip(const OggClip&) = delete;
    OggClip& operator=(const OggClip&) = delete;
    ~OggClip() override { ov_clear(&decoder); }

    std::int64_t length() const override { return _length; }

    void read(std::int64_t position, std::span<StereoFrame> frames) override {
        if (ov_pcm_tell(&decoder) != position)
            ov_pcm_seek(&decoder, position);
        auto target = frames.begin();
        while (target != frames.end()) {
            float** channels = nullptr;
            // One call may give fewer frames than asked, hence the loop. `channels` points into
            // the decoder's memory and holds only until the next call.
            const long count =
                ov_read_float(&decoder, &channels, static_cast<int>(frames.end() - target), nullptr);
            if (count <= 0)
                break;
            for (long frame = 0; frame < count; ++frame)
                *target++ = {channels[0][frame], channels[rightChannel][frame]};
        }
        // After the end or an error, the rest is silence rather than old data.
        std::fill(target, frames.end(), StereoFrame{});
    }

private:
    MemoryFile file;
    OggVorbis_File decoder{};
    int rightChannel = 0;
    std::int64_t _length = 0;
};

} // namespace

std::unique_ptr<Clip> openOggClip(std::string_view bytes) {
    auto clip = std::make_unique<OggClip>(bytes);
    return clip->length() > 0 ? std::move(clip) : nullptr;
}

} // namespace brisfolk
