#pragma once

#include <cstdint>
#include <string_view>

namespace jichuan::art {

// The same sequence on every machine, which the standard distributions do not promise. Draw at most one number
// in a call's arguments (braces are fine): their order of evaluation is the compiler's choice.
class Random {
public:
    explicit Random(uint64_t seed) : state(seed) {}

    uint64_t Next();
    float Between(float low, float high);
    float Around(float spread) { return Between(-spread, spread); }
    int Below(int count) { return static_cast<int>(Next() % count); }
    bool Chance(float share) { return Between(0, 1) < share; }

private:
    uint64_t state;
};

uint64_t Fingerprint(std::string_view bytes);

// Smooth noise within about -1..1, with features one unit across. It repeats every 64 units.
float Noise(float x, float y = 0);
// Octaves of `Noise`, each twice as fine and half as strong as the last.
float Fractal(float x, float y = 0, int octaves = 3);

}  // namespace jichuan::art
