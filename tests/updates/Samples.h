// A throwaway key, and things to sign with it.
#pragma once

#include <gmock/gmock.h>

#include "base/Disk.h"
#include "base/Text.h"
#include "engine/Png.h"
#include "engine/Resources.h"
#include "publish/Publisher.h"

namespace jichuan {

inline const SigningKey& TestKey() {
    static const SigningKey key = SigningKey::Generate();
    return key;
}

// A picture of one shade of red, by default in the shape of "fair", "journey" and "hearth".
inline std::string PlainPng(uint8_t red, int width = 1672, int height = 941) {
    const TemporaryFolder folder;
    WritePng(folder.Path("plain.png"), {width, height, std::vector<Rgba>(width * height, Rgba{red, 90, 90, 255})});
    return Disk().Read(folder.Path("plain.png")).value();
}

// The built-in script, with `tweak` run on each `answer` to the `events` before it is returned.
inline std::string Script(std::string_view tweak = {}) {
    return "local plan = (function()\n" + Resources().Read("Lua/events.lua").value() +
           "\nend)()\nreturn function(events, selection, page)\nlocal answer = plan(events, selection, page)\n" +
           std::string(tweak) + "\nreturn answer end";
}

// The self-test has two banners, so this gets past it.
inline std::string OnThreeBanners(std::string_view tweak) {
    return "if #events == 3 then " + std::string(tweak) + " end ";
}

inline std::string Titled(std::string_view title) {
    return "answer.title = '" + std::string(title) + "' ";
}

}  // namespace jichuan
