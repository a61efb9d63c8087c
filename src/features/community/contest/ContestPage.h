#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "station/Feature.h"

namespace jichuan {

std::string ContestTime(int64_t time);  // "03-07 09:05"
std::string ContestDay(int day);        // "2027-03-07"

// What the arena's page and the league's are both made of.
class ContestPage : protected Feature {
public:
    void SignOut() { boundToken.clear(); }

protected:
    using Names = std::array<std::string, 3>;
    static constexpr int kNotWaiting = -1;

    explicit ContestPage(const Feature& feature) : Feature(feature) {}

    // Ties the view state to the present sign-in. True when it was another's, and so must be set up afresh.
    bool BindOwner();

    void DrawTitle(int art, std::string_view title, Action refresh);
    void DrawTabs(const std::array<const char*, 5>& labels, int shown, const std::function<void(int tab)>& open);
    void DrawTabDot(int tab);
    // Three ways to fight, and the line that says which beats which.
    void DrawStyles(const Names& names, int& chosen, std::string_view triangle);

    // The panel of a list's row.
    void DrawStripe(int index, float y, float height);
    void DrawRank(int rank, float y, float height);
    // A fight as a row of a list.
    struct FightRow {
        bool won;
        std::string who;
        Color ink;
        std::string detail;
        Action review;
    };
    void DrawFightRow(const FightRow& fight, int index, float y);
    // What stands in place of something that is not there, with the way on.
    void DrawInvitation(std::string_view text, std::string_view button, Action tap);
    void DrawStamp(std::string_view label, float y, Action tap);

    // The whole page on a station without this contest.
    struct Absence {
        int art;
        std::string_view title;
        std::string_view motto;
        std::string_view closed;
        std::string_view signedOut;
    };
    void DrawAbsence(const Absence& texts);

private:
    std::string boundToken;
    int boundOwner = 0;
};

}  // namespace jichuan
