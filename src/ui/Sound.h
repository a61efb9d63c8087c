#pragma once

namespace jichuan {

class Engine;

// Eleven synthesised plucked notes: the tap click, the marks of outcomes, and a slow tune made of them.
class Sound {
public:
    enum : int { kClick = 0, kLoss = 1, kRise = 4, kWin = 5, kChime = 6, kNotes = 11 };

    explicit Sound(Engine& engine);

    bool On() const { return music; }
    // Flips and stores the switch. The caller redraws.
    void SoundSwitch();
    void Tone(int note);
    // Plays the next step of the tune when it is due.
    void Music(bool fighting);

private:
    Engine& engine;
    bool music;
    unsigned step = 0;
    double nextMusic = 0;
};

}  // namespace jichuan
