/*
 * Measures the scene with a page of 100 labels and 100 captioned buttons. BusyPage owns the engine
 * and rebuilds that page on request; one benchmark times the whole way from destroying the old
 * page to the new draw list, the other times frames in which nothing changes.
 */
#include <benchmark/benchmark.h>

#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/Picture.h"

namespace jichuan {
namespace {

// 100 labels and 100 buttons, each button a tap area with a caption, as the pages make them.
class BusyPage {
public:
    BusyPage() {
        for (int i = 0; i < 100; ++i) {
            lines.push_back("山路上的灯 " + std::to_string(i));
            captions.push_back("领取 " + std::to_string(i));
        }
    }

    void Rebuild() {
        // The handle is empty on the first call, so there is nothing to destroy then.
        if (page) page->Destroy();
        page = engine.scene.Root().Add("画卷", {0, 0, 720, 1280});
        page->SetScale(0.75f);
        for (int i = 0; i < 100; ++i) {
            // Two columns of 50 rows: i = 7 lands at x 360, y 75, and the last, i = 99, at y 1225,
            // which still fits the height of 1280.
            const Vec2 cell{i % 2 * 360.f, i / 2 * 25.f};
            AddText(lines[i], {cell.x, cell.y, 220, 25}, Font::Ink);
            auto& button = page->Add<Picture>("底", {cell.x + 220, cell.y, 140, 25});
            button.SetColor({0.9f, 0.8f, 0.7f});
            button.SetHitTarget(true);
            button.onClick = [this] { Rebuild(); };
            button.SetPressedTint(AddText(captions[i], button.GetRect(), Font::Brush), {0.7f, 0.6f, 0.5f});
        }
    }

    // Declared before the page handle, so the engine is built first and destroyed last.
    Engine engine{{.headless = true}};

private:
    Label& AddText(const std::string& text, Rect rect, Font font) {
        auto& label = page->Add<Label>("字", rect);
        label.SetStyle({.font = font, .size = 26, .smallestSize = 16});
        label.SetColor(kBlack);
        label.SetText(text);
        return label;
    }

    Handle<Node> page;
    std::vector<std::string> lines;
    std::vector<std::string> captions;
};

// From destroying the old page to the finished draw list.
void Rebuild200(benchmark::State& state) {
    BusyPage busy;
    DrawList list;
    for (auto _ : state) {
        busy.Rebuild();
        // Without this step the destroyed pages would pile up over the iterations.
        busy.engine.scene.FreeDestroyed();
        busy.engine.scene.Draw(list);
    }
}
BENCHMARK(Rebuild200)->Unit(benchmark::kMicrosecond);

void IdleFrame(benchmark::State& state) {
    BusyPage busy;
    busy.Rebuild();
    busy.engine.Frame();
    for (auto _ : state) busy.engine.Step(1.0 / 60);
    // The Frame call before the loop accounts for the one taken off, so 0 means that no idle step
    // redrew the page.
    state.counters["redraws"] = busy.engine.FramesDrawn() - 1;
}
BENCHMARK(IdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace jichuan
