#pragma once

#include "ui/Context.h"

namespace jichuan {

// The kitchen roster: a tab for each of the canteen's four hands.
class Roster : Context {
public:
    explicit Roster(const Context& context) : Context(context) {}

    void OpenRoster();
    void KeeperPage();

private:
    void DrawTabs();
    std::string StatLine() const;

    int keeperTab = Figure::Ali;  // the hands are the first four figures
};

}  // namespace jichuan
