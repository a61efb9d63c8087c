#pragma once

#include <memory>
#include <stop_token>
#include <string_view>
#include <vector>

#include "engine/Film.h"
#include "engine/Mixer.h"

struct th_dec_ctx;

namespace jichuan {

// Reads an Ogg film from start to end. Every failure is an InvalidData.
class FilmDecoder {
public:
    struct Facts {
        int width = 0;
        int height = 0;
        double frameRate = 0;
        std::int64_t frameCount = 0;
        SoundClipPtr sound;  // the whole first track; null for a silent film
    };

    // Decoding the sound takes a while; `stop` cuts it short.
    explicit FilmDecoder(std::string_view bytes, std::stop_token stop = {});
    // Needs only the first few pages, and the last few for the length.
    static FilmHeader ReadHeader(std::string_view start, std::string_view end);

    const Facts& GetFacts() const { return facts; }
    // Moves on by one frame; the first call reaches frame 0.
    void DecodeNext();
    // The frame reached, top row first.
    std::vector<Rgba> Pixels() const;

private:
    using Packets = std::vector<std::string>;

    void OpenPictures();

    Facts facts;
    Packets packets;
    std::size_t nextPacket = 0;
    int left = 0;  // of the picture, inside the coded frame
    int top = 0;
    std::shared_ptr<th_dec_ctx> theora;
};

}  // namespace jichuan
