#pragma once

#include "ui/Context.h"

namespace jichuan {

class Origin;

inline constexpr int kVolumeStages = 6;

// The main road's story read back: the journal, with an entry for each stage reached, and the ending.
class Storybook : Context {
public:
    static constexpr int kLatest = -1;

    Storybook(const Context& context, Origin& origin) : Context(context), origin(origin) {}

    void Journal();
    void Ending();

    // An entry is a number of stages cleared.
    void OpenJournal(int shown);
    void ForgetEntry() { entry = kLatest; }

private:
    void DrawEntryPicture(int n);
    void DrawEntryText(int n);
    void DrawPager(int n, int last);

    void DrawEndingPicture();
    void DrawDecisions();

    Origin& origin;
    int entry = kLatest;
};

}  // namespace jichuan
