/*
 * Plays the film with its captions, progress line and control bar over it. ShowPrologue builds
 * these nodes for each drawing but starts a player only when there is none, so a redraw does not
 * restart the film. The player's ticks then drive RefreshOverlay, which sets the overlay from the
 * film's present state, and a finish or failure is passed to the story's `stopped`. If the film
 * cannot be prepared, ShowPrologue returns false and draws nothing.
 */
#include "features/journey/origin/Prologue.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "engine/Engine.h"
#include "paint/ProloguePlayer.h"
#include "ui/Guard.h"

namespace jichuan {
namespace {

constexpr char kFilm[] = "Story/Prologue.ogv";
constexpr char kCaptionsKey[] = "story.captions";
constexpr double kBarSeconds = 3.5;

struct Caption {
    float from;
    float until;
    std::string_view text;
};

// clang-format off
constexpr Caption kCaptions[] = {
    { 1.0f,  4.1f, "忙了三天，咱四个连灶都没离开过。"},
    { 6.2f,  9.5f, "后灶杂役一名，赏栗子一颗。"},
    {10.8f, 13.6f, "那咱仨，今儿算谁的尾巴？"},
    {15.1f, 18.0f, "工钱凑一块儿，只够买口漏锅。"},
    {21.6f, 23.9f, "那就借点火，咱们下山！"},
    {24.3f, 26.8f, "开个四喜灶吧，谁来都管饭！"},
    {27.1f, 29.6f, "先说好了，咱四个也算。"},
};
// clang-format on

}  // namespace

std::string_view OriginCaption(float seconds) {
    for (const Caption& caption : kCaptions) {
        // The end is left out: at 4.1 the first caption is gone, and until 6.2 the result is
        // empty.
        if (seconds >= caption.from && seconds < caption.until) return caption.text;
    }
    return {};
}

// Whatever goes wrong here leaves the story to be read instead.
bool Prologue::PreparePrologue() {
    try {
        const std::string path = engine.resources.Path(kFilm);
        const std::optional<FilmHeader> header = PeekFilm(path);
        // Checked before StopAll, so a film that cannot be used leaves other sound playing.
        if (!header || header->width <= 0 || header->height <= 0 || header->duration <= 0) return false;

        engine.mixer.StopAll();
        const auto tick = [this](ProloguePlayer& source, bool finished, bool failed) {
            Guarded("film", [&] { TickPrologue(source, finished, failed); });
        };
        film = engine.scene.Root().Add<ProloguePlayer>("灶房旧事", {}, engine.clock,
                                                       OpenFilm(path, engine.clock, engine.mixer),
                                                       ProloguePlayer::Owner{story.busy, tick}, sound.On());
        // Without sound the captions start on, even when the saved setting is 0.
        showCaptions = engine.settings.GetInt(kCaptionsKey, 1) != 0 || !sound.On() || !header->hasSound;
        return true;
    } catch (const std::exception& error) {
        Log::Warning("The film cannot be shown: {}", error.what());
        // The player may already exist when a later step throws.
        ClosePrologue();
        return false;
    }
}

void Prologue::ClosePrologue() {
    if (film) film->Close();
}

void Prologue::SetSuspended(bool inBackground) {
    if (film) film->SetSuspended(inBackground);
}

bool Prologue::ShowPrologue() {
    if (!film && !PreparePrologue()) return false;

    filmCover = ui.R("开卷", 0, 0, 720, 1280);
    {
        // The braces end `cover` early; otherwise the art and controls would go into the cover and
        // vanish with it.
        const Kit::Inside cover(ui, *filmCover);
        story.drawCover();
    }
    art.CreateFilmArt(ui);
    // Laid before the bar, so the bar's controls lie over it. A tap hides a visible bar or shows
    // it for 3.5 seconds.
    ui.TapArea(0, 0, 720, 1280, [this] { filmBarUntil = filmBar->Active() ? 0 : Time() + kBarSeconds; });
    DrawCaption();
    filmProgress = ui.Box(35, 1244, 650, 4, Yellow, 0);
    DrawBar();
    KeepBar();
    RefreshOverlay();
    return true;
}

void Prologue::DrawCaption() {
    filmCaption = ui.R("对白", 0, 1128, 720, 97);
    const Kit::Inside strip(ui, *filmCaption);
    ui.InkDab(-50, 0, 820, 97, Dark);
    subtitle = ui.T("", 35, 3, 650, 91, 32, Cream);
    ui.Stroke(*subtitle, Ink, 1);
}

void Prologue::DrawBar() {
    filmBar = ui.R("放映", 0, 0, 573, 101);
    const Kit::Inside bar(ui, *filmBar);
    ui.InkDab(-100, 2, 768, 99, Rice);
    ui.QuietLink("读原文", 12, 8, 153, 86, story.read, 29);
    pauseLabel = FilmControl(166, 110, [this] { film->TogglePause(); });
    soundLabel = FilmControl(277, 129, [this] { SwitchSound(); });
    captionLabel = FilmControl(407, 147, [this] { SwitchCaptions(); });
}

Label& Prologue::FilmControl(float x, float width, Action action) {
    Label& label = ui.T("", x, 8, width, 86, 27, Green, Mid, true);
    const Action tap = [this, action = std::move(action)] {
        KeepBar();
        // The film may have closed since the bar was drawn, and the actions use `film` unchecked.
        if (film) action();
    };
    ui.TapArea(x, 8, width, 86, tap, &label);
    return label;
}

void Prologue::KeepBar() {
    filmBarUntil = Time() + kBarSeconds;
}

void Prologue::SwitchSound() {
    sound.SoundSwitch();
    film->SetSound(sound.On());
    // Not saved: only SwitchCaptions writes the setting.
    if (!sound.On()) showCaptions = true;
}

void Prologue::SwitchCaptions() {
    showCaptions = !showCaptions;
    engine.settings.SetInt(kCaptionsKey, showCaptions ? 1 : 0);
    engine.settings.TryFlush();
}

void Prologue::TickPrologue(const ProloguePlayer& source, bool finished, bool failed) {
    // Ignores a tick from an earlier player, or one that comes after the page or mode has changed.
    if (&source != film.Get() || !story.busy()) return;
    // Returns at once, as `stopped` closes the film that RefreshOverlay needs.
    if (finished || failed) return story.stopped(failed);
    if (filmBar) RefreshOverlay();
}

void Prologue::RefreshOverlay() {
    const TexturePtr picture = film->Picture();
    art.Show(picture, film->ShotFrame());
    filmCover->SetActive(!picture);
    // The bar stays up while loading or paused, whatever the time.
    filmBar->SetActive(!picture || film->Paused() || Time() < filmBarUntil);
    // These labels name what a tap will do, not the present state.
    pauseLabel->SetText(film->Paused() ? "继续" : "暂停");
    soundLabel->SetText(sound.On() ? "静音" : "取消静音");
    captionLabel->SetText(showCaptions ? "关字幕" : "开字幕");

    const float seconds = picture ? film->Seconds() : 0;
    subtitle->SetText(OriginCaption(seconds));
    // Reads the text set just above; a gap between captions hides the strip.
    filmCaption->SetActive(picture && showCaptions && !subtitle->Text().empty());
    // 15 seconds of 30 give 0.5; a length of 0 gives 0 instead of a division by it.
    filmProgress->SetScale({film->Duration() > 0 ? Clamp01(seconds / film->Duration()) : 0, 1});
}

}  // namespace jichuan
