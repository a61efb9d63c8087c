#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/Texture.h"

namespace jichuan {

class Clock;
class Mixer;

// A film with its sound. It draws nothing itself: show `Picture` in a node.
class Film {
public:
    enum class State { Preparing, Ready, Ended, Failed };

    virtual ~Film() = default;

    // Once a frame: takes up what has been decoded.
    virtual void Update() = 0;
    // Ready means that the first frame is there; the film then waits for `Play`.
    virtual State GetState() const = 0;
    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void SetMuted(bool muted) = 0;

    virtual double Seconds() const = 0;
    // These three are 0, 0 and -1 while preparing.
    virtual double Duration() const = 0;
    virtual double FrameRate() const = 0;
    virtual std::int64_t FrameIndex() const = 0;
    // One texture, whose pixels are replaced at each new frame; null while preparing.
    virtual TexturePtr Picture() const = 0;
};

struct FilmHeader {
    int width = 0;
    int height = 0;
    bool hasSound = false;
    double duration = 0;  // seconds, as far as the last pictures reach; 0 when none are found
};

// Reads only the start and the end of the file. Absent when it is missing or does not begin as a film does.
std::optional<FilmHeader> PeekFilm(const std::string& path);

// Starts preparing an Ogg file of Theora pictures and, if it has any, Vorbis sound. A missing or damaged file ends in
// `State::Failed`. Another thread decodes, and `Update` waits for it only under a manual clock, whose time is not real.
std::unique_ptr<Film> OpenFilm(std::string path, const Clock& clock, Mixer& mixer);

}  // namespace jichuan
