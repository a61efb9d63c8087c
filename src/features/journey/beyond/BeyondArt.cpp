/*
 * Holds the texts of the lamp trail and finds what to show for a lamp: its title, tale, foe and
 * picture. Lamps are numbered from 0, and dividing by kAreaLamps gives the area, which in turn
 * picks the keeper. A tale may give way to a retelling that depends on the hero's decisions.
 * Pictures are cut from shared sheets, the landscapes through StandingCrop so that they fit boxes
 * of different shapes. No state is kept between calls.
 */
#include "features/journey/beyond/BeyondArt.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/Table.h"
#include "rules/Beyond.h"
#include "rules/Tables.h"
#include "ui/Kit.h"

namespace jichuan {
namespace {

struct Tale {
    const char* title;
    const char* text;
};

// A tale as it is told once a volume of the main road has been decided.
struct Retelling {
    // Counted from 0, so 9 is the tenth lamp, the first of the second area. The told text is one
    // of the two openings followed by the shared rest.
    int node;
    const char* afterFirst;
    const char* afterSecond;
    const char* rest;
};

// clang-format off
constexpr std::array<Tale, Rules::kBeyondLamps> BeyondTales{{
    {"无主的碗", "河上漂来一只缺口碗。菇仔舀了水，碗底露出几个小字，写着要葱，多放。"},
    {"一文水钱", "渡头卖水，一文一瓢。阿栗问煮开了卖多少？摊主把扇子递过来，烧开免钱。"},
    {"灯鹭问路", "白鹭衔着灯，问谁家的葱汤。四个小妖抢着答，才知道人家是来催饭的。"},
    {"倒撑的船", "船夫倒着撑船，眼睛盯着上游。那儿还有一队打桩的，天黑才算下工。"},
    {"第七码头", "沿岸六码头，碗上刻着七。小青翎飞了三圈，瞧见一块正在钉的木牌。"},
    {"两只左鞋", "灯鹭捞来两只左鞋，说河里还少两人。桩上伸出两只右脚，一齐喊着在呢。"},
    {"小灶上船", "锅太重，船打转。菇仔把水桶放到另一头。船稳了，桶里还多了一条鱼。"},
    {"柳条船票", "打桩的没领工钱，拿柳条编了船票。黄团子收得很仔细，还挑了根最直的当筷子。"},
    {"等一勺汤", "汤舀到最后，只剩一勺。灯鹭把缺口碗往前一推，原来催了半天的是它自己。"},
    {"伞下晴天", "渡头捎来一柄大伞，伞面是干的，里头却在下雨。伞柄缠着张修伞铺的条子。"},
    {"雨脚很忙", "铺前一排小水洼，都有蛙在踩。菇仔跟着踩了两脚，领到一块试雨的腰牌。"},
    {"伞蛙点卯", "伞蛙拿伞尖点卯。报到第十八个，没人应声。阿栗一数，伞底有十九对脚。"},
    {"漏雨的单", "多出那双脚属于送单的。单上说交伞一百把，漏一滴扣一文。外头刚好一百把。"},
    {"一纸工钱", "小蛙们把工钱摊开晒，纸上尽是洞。黄团子挪了挪算盘，连修伞的纸都得自己出。"},
    {"打补丁", "伞蛙取出半张旧油纸，四个小妖各抠下一点锅巴。第一张补丁闻着挺香。"},
    {"最长的伞", "小青翎把一百把伞从巷头牵到巷尾。放工的小妖头一回能干着肩膀走回家。"},
    {"竹骨响了", "竹骨响了一夜。菇仔拿空桶去接漏下的雨，等到鸡叫，桶里只有一只睡着的蛙。"},
    {"放晴半日", "伞蛙挂出歇业半日的牌子。小蛙们挤进伞下听雨，这次谁也没数落了几滴。"},
    {"谷子长腿", "晒场上的谷子长了腿，沿着篱笆往外跑。阿栗蹲下看，底下是一溜细爪子。"},
    {"秤上添风", "磅秤一刮风就轻三两。黄团子竖起账本挡风，田埂那头忽然排起长队。"},
    {"穗鼠分粮", "穗鼠背了一筐谷子来，说是帮工的口粮。揭开盖，四个小妖还以为它忘了装满。"},
    {"一截麻绳", "麻绳上九个结，解一个，搬一趟谷。菇仔数了又数，明明搬了十趟。"},
    {"秋风欠账", "最后那趟叫损耗。黄团子问是谁耗的，管仓的朝窗外指了指。风正吹得起劲。"},
    {"借一把火", "穗鼠来借火，说要把生米煮成熟饭。阿栗舀了一瓢水，叫它先把账本拿远点。"},
    {"空口袋", "空口袋铺满坡，兜住风里跑掉的谷子。菇仔拎起来一掂，刚好够补那一趟。"},
    {"百家米", "一家出一把米，一家添一根柴。黄团子把锅盖当桌子，给每个帮工补写了一张收条。"},
    {"锅底朝天", "粥分净了，穗鼠把锅翻过来一敲，三声脆响。往后再响三声，大伙就歇脚吃饭。"},
    {"关外来信", "四喜灶收到一封白纸信。阿栗拿到火上一烘，慢慢显出两个油字，送饭。"},
    {"羊角印", "雪地上一双弯弯的印子。小青翎顺着往前找，见一只羊正拿角往雪里拱。"},
    {"雪夜敲门", "雪角羊敲了三下门，问可否带饭出关。门房说按例先尝，尝完说好，明日再送。"},
    {"十里热气", "饭出了关就凉。伞铺送来油纸，晒场送来谷壳，渡头的旧船篷正好裹住整口锅。"},
    {"添个凳子", "守关的小妖捧着饭，靠墙蹲成一排。菇仔卸下扁担，两头垫砖，又添了条长凳。"},
    {"看门的灯", "雪角羊年年掌灯，吃饭也得举着。阿栗把灯挂到锅耳上，羊第一次腾出两只手。"},
    {"四份工钱", "黄团子点清饭钱，分作四份。菇仔拿了自己那份，郑重其事地在灶前买了一碗面。"},
    {"留一盏灯", "有人问打烊后还能吃上饭么。小青翎飞去问了一圈，沿路的灯一盏接一盏亮了。"},
    {"开饭了", "雪角羊从怀里摸出一只缺口碗。四个小妖一齐笑了。阿栗头也没回，葱已经多切了一把。"},
}};

// By volume.
constexpr std::array<Retelling, 4> kRetellings{{
    {9, "借过船灯的船工", "喝过姜汤的船工", "捎来一把怪伞，伞面是干的，里头却在下雨。伞柄缠着张修伞铺的条子。"},
    {18, "修过井绳的老师傅", "帽檐接过饼的老师傅", "说谷子长腿了。阿栗蹲在晒场一看，谷子底下果然有一溜细爪子。"},
    {27, "提灯的脚夫", "爱吃葱油的脚夫", "捎来一封白纸信。阿栗拿到火上一烘，慢慢显出两个油字，送饭。"},
    {34, "门灯下的街坊", "灶边烤手的街坊", "问打烊后还能吃上饭么。小青翎飞去问了一圈，沿路的灯一盏接一盏亮了。"},
}};
// clang-format on

bool HasKeeper(int node) {
    // Holds for 2, 5 and 8, the third, sixth and ninth lamps of the first area, and likewise in
    // the others.
    return node % 3 == 2;
}

}  // namespace

std::string BeyondTitle(int node) {
    return AtClamped(BeyondTales, node).title;
}

std::string BeyondName(int node) {
    // Widened before adding 1, so even the largest int cannot overflow.
    return fmt::format("{}  {}", int64_t{node} + 1, BeyondTitle(node));
}

std::string BeyondStory(const Hero& h, int node) {
    for (int volume = 0; volume < std::ssize(kRetellings); ++volume) {
        const Retelling& told = kRetellings[volume];
        const int decision = At(h.decisions, volume);
        // A decision below 1 counts as not made and leaves the plain tale in place.
        if (told.node != node || decision < 1) continue;
        // Exactly 1 picks the first opening and higher values the second. The std::string is
        // needed because two character pointers cannot be added.
        return std::string(decision == 1 ? told.afterFirst : told.afterSecond) + told.rest;
    }
    return AtClamped(BeyondTales, node).text;
}

std::string BeyondFoe(int node, int enemy) {
    // On a keeper's lamp the enemy number is ignored: node 14 gives 14 / 9 = 1, the second keeper.
    if (HasKeeper(node)) return AtClamped(BeyondKeepers, node / Rules::kAreaLamps);
    return AtClamped(Rules::Enemies, enemy);
}

std::string BeyondRule(const Hero& h, int node) {
    return Rules::BeyondInfo(h, node).rule;
}

std::string Strength(std::string_view side, int hp, int attack) {
    return fmt::format("{}  气血 {}  攻势 {}", side, hp, attack);
}

void BeyondLamp(Kit& ui, int area, float x, float y, float w) {
    ui.Raw(ui.Paint("lamps"), x, y, w, w, AtlasRegion(area));
}

Rect StandingCrop(int cell, float aspect, float span, float floor) {
    // Compares the box with a 3 : 2 shape; whichever side is in excess keeps the full span and the
    // other shrinks. A 720 x 450 box has aspect 1.6, so it takes the full width and 0.9375 of the
    // height. An aspect of 0.75 takes half the width and the full height.
    const float wideness = aspect / 1.5f;
    const float across = std::min(wideness, 1.f) * span;
    const float up = std::min(1 / wideness, 1.f) * span;
    // The crop is centred in its column. Heights count upwards, so the lower row's floor lies 0.5
    // below the upper's. The integer division must come first: cell 3 gives row 1, not 1.5.
    return {cell % 2 * 0.5f + 0.25f - across / 2, floor - cell / 2 * 0.5f, across, up};
}

void BeyondLandscape(Kit& ui, int region, float x, float y, float w, float h) {
    // A span of 0.493 leaves 0.0035 free on each side of a half-sheet cell, and the upper row ends
    // at 0.997 at most, so neighbouring cells stay out of the picture.
    ui.Raw(ui.Paint("hills"), x, y, w, h, StandingCrop(region, w / h, 0.493f, 0.504f));
}

Node& BeyondOpponent(Kit& ui, int node, int enemy, float cx, float ground, float width) {
    if (!HasKeeper(node)) return ui.Actor(Figure::FirstFoe + enemy, cx, ground, width, true, 0);

    const int keeper = node / Rules::kAreaLamps;
    // Drawn before the figure so that it lies underneath.
    ui.Footprint(cx, ground, width);
    const Rect place{cx - width / 2, ground - width, width, width};
    // The keeper's own figure is preferred; a null result falls back to the flat picture from the
    // sheet.
    if (Node* figure = ui.OwnFigure("守灯人", fmt::format("Keeper{}", keeper), place, width / 256)) return *figure;
    // Set slightly lower than the box above: at width 206 its bottom edge falls about 5 below the
    // ground line.
    return ui.Raw(ui.Paint("keepers"), cx - width / 2, ground - 0.975f * width, width, width, AtlasRegion(keeper));
}

}  // namespace jichuan
