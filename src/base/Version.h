#pragma once

#include <array>
#include <compare>
#include <optional>
#include <string_view>

namespace jichuan {

// Two to four dotted numbers. A missing part ranks below any present one: 1.5 < 1.5.0 < 1.10.
class Version {
public:
    constexpr Version(int first, int second, int third = kMissing, int fourth = kMissing)
        : parts{first, second, third, fourth} {}

    static std::optional<Version> Parse(std::string_view text);

    auto operator<=>(const Version&) const = default;

private:
    static constexpr int kMissing = -1;

    std::array<int, 4> parts;
};

// A gate: closed when the text is no version. `VersionAtLeast(reply.version, {1, 10})`.
bool VersionAtLeast(std::string_view text, const Version& least);

}  // namespace jichuan
