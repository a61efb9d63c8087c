#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace jichuan {

// The pages to return to, oldest first. The page being shown is not among them.
class Routes {
public:
    // Such a page is never returned to, and moving to or from it is not recorded.
    static bool Transient(std::string_view page);

    void Record(const std::string& from, std::string_view to);
    // The newest entry, or "home" when there is none.
    std::string Pop();
    void Clear() { pages.clear(); }
    const std::vector<std::string>& Pages() const { return pages; }

private:
    static constexpr size_t kDepth = 12;

    std::vector<std::string> pages;
};

}  // namespace jichuan
