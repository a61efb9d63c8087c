#pragma once

#include <string>

namespace jichuan {

// The desktop's clipboard, or a private one for an engine without a window.
class Clipboard {
public:
    explicit Clipboard(bool desktop) : desktop(desktop) {}

    std::string Text() const;
    void SetText(const std::string& text);

private:
    bool desktop;
    std::string kept;
};

}  // namespace jichuan
