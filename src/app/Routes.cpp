/*
 * Keeps the pages that back returns to: Record adds the page being left or cuts the list short,
 * and Pop takes from the end.
 */
#include "app/Routes.h"

#include <algorithm>
#include <array>

namespace jichuan {

bool Routes::Transient(std::string_view page) {
    constexpr std::array kTransient{"updates", "origin",   "fight",    "result", "ending",
                                    "notice",  "identity", "register", "login",  "title"};
    return std::find(kTransient.begin(), kTransient.end(), page) != kTransient.end();
}

void Routes::Record(const std::string& from, std::string_view to) {
    if (Transient(from) || Transient(to)) return;
    // Coming round to a page again closes the loop.
    if (const auto earlier = std::find(pages.begin(), pages.end(), to); earlier != pages.end()) {
        // With home and map stored, going from bag to map leaves only home.
        pages.erase(earlier, pages.end());
        return;
    }
    // At twelve entries the oldest makes room for the new one.
    if (pages.size() == kDepth) pages.erase(pages.begin());
    pages.push_back(from);
}

std::string Routes::Pop() {
    if (pages.empty()) return "home";
    std::string newest = std::move(pages.back());
    pages.pop_back();
    return newest;
}

}  // namespace jichuan
