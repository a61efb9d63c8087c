#pragma once

#include <string>
#include <vector>

namespace jichuan {

struct Hero;

// A destination that opens as the hero grows.
struct MentorGate {
    int bit = 0;  // its place in a mask of gates; these are stored, so they never change
    std::string name;
    int icon = 0;
    std::string route;
    int arg = 0;  // the tier, site or recipe that the page opens on
    bool open = false;
    std::string hint;  // what is there when open, else what it takes

    static std::vector<MentorGate> List(const Hero& h);
    // The mask of those that are open.
    static int Available(const Hero& h);
};

}  // namespace jichuan
