/*
 * Turns one line of text into a call on the Player and the outcome into one line of JSON. Run cuts
 * off the verb, reads the arguments both as words and as numbers, and takes the first branch that
 * fits, or throws Stuck. RunCommand turns an exception into a message, then adds the page and
 * texts as they stand, so a failed command also shows where the player is.
 */
#include "drive/Commands.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "base/Record.h"
#include "base/Text.h"
#include "drive/Player.h"

namespace jichuan {

const char* const kCommandHelp = R"(Commands, one a line on standard input; each is answered with one line of JSON:
  tap TEXT | tap X Y | press X Y | move X Y | release | type TEXT | back | wait SECONDS
  login NAME PASSWORD | register NAME PASSWORD | go PAGE | shot FILE.png | look)";

namespace {

struct Answer {
    bool ok = true;
    std::optional<std::string> error;
    std::string page;
    std::vector<std::string> texts;

    JICHUAN_RECORD(ok, error, page, texts)
};

// The first word, and what follows its blank.
std::pair<std::string_view, std::string_view> Cut(std::string_view line) {
    // Later blanks stay in the second part, so "login ann my pass" gives the password "my pass".
    const size_t blank = line.find(' ');
    if (blank == std::string_view::npos) return {line, {}};
    return {line.substr(0, blank), line.substr(blank + 1)};
}

std::optional<float> Number(std::string_view text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "inf" and "nan", so they are refused here.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

void Run(Player& player, std::string_view line) {
    const auto [verb, rest] = Cut(line);
    const auto [first, second] = Cut(rest);
    // Two numbers make "tap 3 4" a point, while "tap 3" looks for the text "3". For "wait" the
    // whole rest must be one number, which is then also `first`, so `*x` holds a value; an absent
    // number compares below 0 and fails.
    const std::optional<float> x = Number(first);
    const std::optional<float> y = Number(second);

    // clang-format off
    if (verb == "tap" && x && y)                         player.Tap(*x, *y);
    else if (verb == "tap" && !rest.empty())             player.Tap(rest);
    else if (verb == "press" && x && y)                  player.Press(*x, *y);
    else if (verb == "move" && x && y)                   player.Move(*x, *y);
    else if (verb == "release")                          player.Release();
    else if (verb == "type")                             player.Type(rest);
    else if (verb == "back")                             player.Back();
    else if (verb == "wait" && Number(rest) >= 0)        player.Wait(*x);
    else if (verb == "login" && !second.empty())         player.Login(first, second);
    else if (verb == "register" && !second.empty())      player.Register(first, second);
    else if (verb == "go" && !rest.empty())              player.Go(std::string(rest));
    else if (verb == "shot" && !rest.empty())            player.Shot(std::string(rest));
    else if (verb == "look")                             player.Settle();
    else throw Stuck("no such command, or wrong arguments: " + std::string(verb));
    // clang-format on
}

}  // namespace

std::string RunCommand(Player& player, std::string_view line) {
    Answer answer;
    try {
        // Drops the carriage return of a Windows line end. The trimmed string lives until Run
        // returns, so the views cut from it stay valid.
        Run(player, TrimEnd(line, '\r'));
    } catch (const std::exception& error) {
        answer.ok = false;
        answer.error = error.what();
    }
    answer.page = player.Page();
    answer.texts = player.Texts();
    return ToJson(answer);
}

}  // namespace jichuan
