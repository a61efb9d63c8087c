/*
 * Holds the errand and letter texts and draws the lantern pictures. Scenes and lanterns are cut
 * from two shared sheets, "lights" and "lanterns", with a source rectangle worked out from an
 * index as fractions of the sheet. VillageLamp adds the glow and flames first and then calls
 * PaperLamp, which takes a corner, not a centre.
 */
#include "features/calendar/lights/LightArt.h"

#include <algorithm>

#include "rules/Lights.h"

namespace jichuan {

// clang-format off
const std::array<std::string_view, 12> LightErrands = {
    "给守夜的阿婆留一角热饼",
    "把掉在巷口的福橘送回去",
    "替夜归的伙计温一碗汤",
    "给桥下等船的孩子引路",
    "送一盏莲花灯到对岸",
    "请最后一班船捎上小青翎",
    "沿脚印去寻挖笋的爷孙",
    "帮小青翎照亮竹林深处",
    "把断线的风筝带回坡下",
    "送迷路的小鹿穿过山门",
    "给赶早集的挑夫指条近道",
    "把最后一盏灯挂上云顶",
};

const std::array<std::string_view, 12> LightLetters = {
    "饼刚好分成五角。阿婆数了数灶前的四个小脑袋，笑着给自己挑了最小的一角。",
    "橘皮上画着一张歪嘴笑脸。阿栗一路问过去，终于找到那个笑得一模一样的孩子。",
    "小伙计捧着碗睡着了。菇仔悄悄在碗底垫上灶灰，一直到天亮，汤都没凉。",
    "桥下的孩子说，他等的那条鱼会发光。黄团子挑起鱼灯，孩子一把牵住了他的衣角。",
    "菇仔把花灯放进溪里。对岸的姑娘举起另一朵，水上就多出了一座小桥。",
    "船家收了小青翎一声鸟鸣当船钱。划到半道，船上已经坐满了赶来付账的小鸟。",
    "爷孙俩在雪地里数脚印，数到一半，黄团子从背篓里探出头来，递了根热乎的烤笋。",
    "小青翎听见一声很轻的啾。它把灯举高了些，三只雏鸟齐刷刷张开了嘴。",
    "风筝的尾巴还在竹梢上。阿栗解下自己的围巾接上，孩子说，这回它像一团火。",
    "小鹿刚进山门就跑远了。阿栗吹灭灯，才发现林子里有一双双眼睛在等它。",
    "挑夫把担子搁在石阶上，分出四双草鞋。路再远，脚暖和了就走得动。",
    "四个小妖回头望去，山下亮着的灯比他们带来的多得多。原来每一家都给他们留了一盏。",
};
// clang-format on

void LampScene(Kit& ui, int district, float y, float height) {
    // The source strip shrinks with the height, so the scene is cropped, not squashed: 164 gives
    // 164 / 480 * 0.496, about 0.169 of the sheet. From 480 up it stays at 0.496.
    const float share = std::min(height / 480, 1.f) * 0.496f;
    ui.Raw(ui.Paint("lights"), 0, y, 720, height,
           {district % 2 * 0.5f + 0.002f, 0.75f - district / 2 * 0.5f - share / 2, 0.496f, share});
    ui.Box(0, y + height - 2, 720, 2, Ochre, 0);
}

Picture& PaperLamp(Kit& ui, int index, float x, float y, float size) {
    // Four columns by three rows, the first row at the highest offset: index 5 is column 1, row 1,
    // so its corner is (0.251, 0.334). The 0.001 margin keeps neighbours out of the cut.
    return ui.Raw(ui.Paint("lanterns"), x, y, size, size,
                  {index % 4 * 0.25f + 0.001f, (2 - index / 4) / 3.f + 0.001f, 0.248f, 0.33133334f});
}

void VillageLamp(Kit& ui, int index, float x, float y, float size, int rank) {
    const bool brightest = rank >= Rules::LightMaxRank;
    if (rank >= 2) {
        const float glow = size * (brightest ? 1.43f : 1.17f);
        ui.Shade(x - glow / 2, y - glow / 2, glow, glow, C(0xFFD569, brightest ? 0.43f : 0.29f));
    }

    // Flames come in pairs, one to each side: at size 100 the first pair sits 54 out and 21 below
    // the centre, the third 72 out and 12 above it.
    const int flames = brightest ? 3 : rank == 3 ? 1 : 0;
    for (int flame = 0; flame < flames; ++flame) {
        const float d = size * (0.087f - 0.014f * flame);
        const float cy = y + size * (0.21f - 0.165f * flame);
        for (const float side : {-1.f, 1.f}) {
            const float cx = x + side * size * (0.54f + 0.09f * flame);
            ui.Box(cx - d / 2, cy - d / 2, d, d, {0.634f, 0.516f, 0.315f}, d / 2);
            ui.Box(cx - 0.29f * d, cy - 0.32f * d, 0.62f * d, 0.62f * d, Cream, 0.31f * d);
        }
    }
    PaperLamp(ui, index, x - size / 2, y - size / 2, size);
}

}  // namespace jichuan
