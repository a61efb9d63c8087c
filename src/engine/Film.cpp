/*
 * Plays an Ogg film on two threads: a worker decodes frames a little ahead, while the caller's
 * `Update` asks for the frame that the clock makes due and puts it into one texture. The two meet
 * in the reel's mutex-guarded state, where the wanted index goes one way and facts, frames or a
 * failure come back. Position and end are worked out from the clock, and `Play` does nothing until
 * an `Update` has shown the first frame. Peeking at a file's header needs no thread.
 */
#include "engine/Film.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <thread>

#include "base/Disk.h"
#include "base/Errors.h"
#include "base/Log.h"
#include "engine/Clock.h"
#include "engine/FilmDecoder.h"

namespace jichuan {
namespace {

// Decodes on its own thread, a few frames ahead of the one that is wanted.
class Reel {
public:
    struct Frame {
        std::int64_t index = 0;
        std::vector<Rgba> pixels;
    };

    struct Delivery {
        std::optional<FilmDecoder::Facts> facts;
        std::optional<Frame> frame;  // the latest that is due, if a new one is
        std::optional<std::string> failure;
    };

    explicit Reel(std::string path) : worker([this, path = std::move(path)] { Run(path); }) {}

    ~Reel() {
        // The lock keeps the worker from missing this between testing its condition and falling
        // asleep; the join would then never return.
        Change([this] { stopping.request_stop(); });
        worker.join();
    }

    Delivery Take(std::int64_t index, bool wait) {
        std::unique_lock lock(mutex);
        wanted = index;
        changed.notify_all();
        // This wait ends because the worker offers the wanted frame itself even when it skips
        // others, or else records a failure.
        if (wait) changed.wait(lock, [&] { return failure || newest >= index; });
        Delivery delivery{.facts = facts, .failure = failure};
        // Frames overtaken by the clock are dropped and the latest due one is kept: of 4, 5, 6 and
        // 7 with 6 wanted, 6 is delivered and 7 stays.
        for (; !frames.empty() && frames.front().index <= index; frames.pop_front()) {
            delivery.frame = std::move(frames.front());
        }
        return delivery;
    }

private:
    static constexpr std::int64_t kFramesAhead = 3;
    static constexpr std::int64_t kShownWhenLate = 8;  // one frame in this many

    template <class Edit>
    void Change(Edit edit) {
        const std::lock_guard lock(mutex);
        edit();
        changed.notify_all();
    }

    void Run(const std::string& path) {
        try {
            FilmDecoder decoder(Disk().Read(path).value_or(""), stopping.get_token());
            Change([&] { facts = decoder.GetFacts(); });
            for (std::int64_t index = 0; index < decoder.GetFacts().frameCount; ++index) {
                const std::optional<std::int64_t> due = AwaitTurn(index);
                if (!due) return;
                decoder.DecodeNext();
                // A late frame must still be decoded, as later ones build on it, but few are
                // converted: at frame 10 with 20 due, only 16 and 20 are offered.
                if (index < *due && index % kShownWhenLate != 0) continue;
                // Converted outside the lock, so that `Take` need not wait for it.
                Frame frame{index, decoder.Pixels()};
                Change([&] { Offer(std::move(frame)); });
            }
        } catch (const std::exception& error) {
            // An exception that left the thread would end the program, so it is handed to `Take`
            // as text.
            Change([&] { failure = error.what(); });
        }
    }

    // The frame now wanted, once `index` is near enough to it; absent when it is time to stop.
    std::optional<std::int64_t> AwaitTurn(std::int64_t index) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return stopping.stop_requested() || index <= wanted + kFramesAhead; });
        return stopping.stop_requested() ? std::nullopt : std::optional(wanted);
    }

    void Offer(Frame frame) {
        if (frame.index <= wanted) frames.clear();
        newest = frame.index;
        frames.push_back(std::move(frame));
    }

    std::mutex mutex;  // guards all below
    std::condition_variable changed;
    std::optional<FilmDecoder::Facts> facts;
    std::optional<std::string> failure;
    std::deque<Frame> frames;
    std::int64_t wanted = 0;
    std::int64_t newest = -1;
    std::stop_source stopping;
    std::thread worker;  // last, so that it starts with the rest in place
};

class OggFilm final : public Film {
public:
    OggFilm(std::string path, const Clock& clock, Mixer& mixer) : clock(clock), mixer(mixer), reel(std::move(path)) {}

    void Update() override {
        if (state == State::Ended || state == State::Failed) return;
        // Before the first frame the rate is 0, so frame 0 is asked for. At 25 frames a second,
        // 1.5 seconds gives frame 37.
        const auto due = static_cast<std::int64_t>(Seconds() * facts.frameRate);
        // At the very end of 100 frames, frame 100 would be due; it never comes, and under a
        // manual clock `Take` would wait for it for ever.
        const std::int64_t last = std::max<std::int64_t>(facts.frameCount - 1, 0);
        Reel::Delivery delivery = reel.Take(std::min(due, last), clock.IsManual());
        if (delivery.failure) {
            Log::Warning("{}", *delivery.failure);
            return Finish(State::Failed);
        }
        if (delivery.frame) Show(*delivery.facts, std::move(*delivery.frame));
        if (state == State::Ready && Seconds() >= Duration()) Finish(State::Ended);
    }

    State GetState() const override { return state; }

    void Play() override {
        if (state != State::Ready || playingSince) return;
        playingSince = clock.Time();
        if (sound) sound->PlayFrom(played);
    }

    void Pause() override {
        // Taken before the start time is dropped: started at clock 10 with 2 seconds played, a
        // pause at 13 leaves 5.
        played = Seconds();
        playingSince.reset();
        if (sound) sound->Pause();
    }

    void SetMuted(bool value) override {
        muted = value;
        if (sound) sound->SetVolume(muted ? 0 : 1);
    }

    double Seconds() const override {
        return std::min(played + (playingSince ? clock.Time() - *playingSince : 0), Duration());
    }

    double Duration() const override { return picture ? static_cast<double>(facts.frameCount) / facts.frameRate : 0; }
    double FrameRate() const override { return facts.frameRate; }
    std::int64_t FrameIndex() const override { return frameIndex; }
    TexturePtr Picture() const override { return picture; }

private:
    void Show(const FilmDecoder::Facts& learned, Reel::Frame frame) {
        frameIndex = frame.index;
        if (picture) return picture->Replace(std::move(frame.pixels));
        facts = learned;
        picture = Texture::FromPixels(facts.width, facts.height, std::move(frame.pixels), RowOrder::TopFirst);
        if (facts.sound) sound.emplace(mixer, facts.sound);
        // Passes on a mute that was asked for before the track existed.
        SetMuted(muted);
        state = State::Ready;
    }

    void Finish(State outcome) {
        Pause();
        state = outcome;
    }

    const Clock& clock;
    Mixer& mixer;
    Reel reel;
    State state = State::Preparing;
    FilmDecoder::Facts facts;
    TexturePtr picture;
    std::optional<Mixer::Track> sound;
    std::int64_t frameIndex = -1;
    double played = 0;  // before the latest `Play`
    std::optional<double> playingSince;
    bool muted = false;
};

std::string ReadPart(std::ifstream& file, std::streamoff from, std::streamoff size) {
    std::string part(static_cast<std::size_t>(size), '\0');
    // An earlier read that met the end of the file leaves flags set that would make this one fail.
    file.clear();
    file.seekg(from);
    part.resize(static_cast<std::size_t>(file.read(part.data(), size).gcount()));
    return part;
}

}  // namespace

// The last pages nearly always hold pictures; a film whose sound runs on long after them is read further back.
std::optional<FilmHeader> PeekFilm(const std::string& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    // The position is -1 when the file did not open; taken as 0, it leads to an empty start, which
    // `ReadHeader` refuses.
    const std::streamoff size = std::max<std::streamoff>(file.tellg(), 0);
    const std::string start = ReadPart(file, 0, std::min<std::streamoff>(size, 4096));
    try {
        // A file of 300000 bytes is tried with its last 65536 and, if those hold no pictures, then
        // whole, since 1048576 exceeds its size.
        for (std::streamoff end = 65536;; end *= 16) {
            const FilmHeader header = FilmDecoder::ReadHeader(
                start, ReadPart(file, std::max<std::streamoff>(size - end, 0), std::min(end, size)));
            if (header.duration > 0 || end >= size) return header;
        }
    } catch (const InvalidData&) {
        return std::nullopt;
    }
}

// The worker starts at once. The film keeps references to the clock and the mixer, so both must
// outlive it.
std::unique_ptr<Film> OpenFilm(std::string path, const Clock& clock, Mixer& mixer) {
    return std::make_unique<OggFilm>(std::move(path), clock, mixer);
}

}  // namespace jichuan
