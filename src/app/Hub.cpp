/*
 * Draws the directory page and binds its taps. More paints from the top down; the tabs and the
 * entry grid share hubGroup, which picks a row of kDirectory, and SignOut puts it back to 0. An
 * entry's key ties its parts together: the shell is asked for its red dot, HubNote turns it into a
 * caption where the table has none, and a tap gives it to HubOpen. The session's hero and reply
 * must both be present, since they are dereferenced without a test.
 */
#include "app/Hub.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/Trail.h"
#include "base/Days.h"
#include "rules/Rules.h"
#include "ui/Choose.h"

namespace jichuan {
namespace {

// A row with neither a note nor a branch for its key in HubNote shows an empty caption, so a new
// row needs one or the other.
struct Entry {
    const char* key;
    const char* title;
    int icon;
    const char* note = nullptr;     // absent where `HubNote` works it out
    const char* litNote = nullptr;  // said instead while the key's dot is lit
};

// The order matches the first index of kDirectory. The tab count follows this array while the
// table's 4 is written out, so a section has to be added to both.
constexpr std::array HubSections{"日常", "修行", "结伴", "历练"};

// clang-format off
constexpr Entry kDirectory[4][8] = {
    {
        {"quest",     "每日功课", Art::Scroll,       "查看今日目标", "有奖励可领"},
        {"roam",      "山野图",   Art::Road},
        {"shop",      "集市",     Art::Stall},
        {"store",     "灯玉铺",   Art::JadeShop,     nullptr,        "待处理订单"},
        {"canteen",   "四喜灶",   Art::Pot,          nullptr,        "街坊有回礼"},
        {"festival",  "四季山会", Art::FestivalLamp, "行旅令与周常", "有奖励可领"},
        {"events",    "限时盛会", Art::Event,        "查看本期",     "活动可领奖"},
        {"trailbook", "行旅册",   Art::Pages},
    }, {
        {"growth",    "人物",     Art::Pages},
        {"gear",      "行装",     Art::Bag,          "提升实力"},
        {"pet",       "伙伴",     Art::Companion},
        {"manual",    "功法",     Art::Book},
        {"spell",     "神通",     Art::Umbrella,     "搭配法术"},
        {"temper",    "淬炼",     Art::Cape},
        {"relic",     "古宝",     Art::Chest},
        {"workshop",  "百工坊",   Art::Furnace,      "炼丹与器作",   "可收工"},
    }, {
        {"friends",   "山友录",   Art::Goose,        "关注与赠礼"},
        {"guild",     "山门",     Art::Lodge},
        {"chat",      "传声",     Art::Letter,       "世界与私信",   "有新消息"},
        {"inbox",     "信箱",     Art::Scroll},
        {"arena",     "论道场",   Art::Tower,        "赛季约战"},
        {"league",    "山门联赛", Art::Bell},
        {"feast",     "山门合灶", Art::Pot,          nullptr,        "回礼可领"},
        {"social",    "风云榜",   Art::Pages,        "战力排行"},
    }, {
        {"party",     "守灯夜行", Art::Lantern},
        {"relay",     "双山递灯", Art::Letter,       nullptr,        "上周回礼可领"},
        {"kettle",    "百味长夜", Art::Pot,          "夜行择路",     "周赏可领"},
        {"trial",     "四时擂",   Art::Bell,         "登擂试手",     "周礼可领"},
        {"beyond",    "灯外山河", Art::Road,         "守灯闯关",     "巡灯与刻印"},
        {"lights",    "万家灯火", Art::Jade,         "连灯与制灯",   "可制第一盏灯"},
        {"journal",   "过山手记", Art::Scroll},
        {"guide",     "提灯指引", Art::Book,         "玩法与去向",   "新玩法开放"},
    },
};
// clang-format on

}  // namespace

void Hub::More() {
    DrawTitle();
    for (int section = 0; section < std::ssize(HubSections); ++section) DrawSectionTab(section);
    DrawEntries();
    DrawAccountRow();
    DrawFooter();
}

void Hub::DrawTitle() {
    ui.T("山中百事", 58, 164, 286, 87, 48, Ink, Left, true);
    if (session.CanMural()) {
        ui.AccentLink("四时合绘", 328, 166, 174, 82, Link("mural"), 29);
    } else {
        ui.T(FairTime(session.Now(), "M月d日"), 347, 172, 148, 73, 24, Gold, Right);
        ui.TapArea(346, 166, 159, 82, Link("calendar"));
    }
    ui.QuietLink("活动日历", 505, 166, 166, 82, Link("calendar"), 29);
    if (shell.ReadyDot("calendar")) ui.Box(647, 184, 11, 11, Red, 5);
    ui.Box(55, 330, 610, 1.5f, Rule, 0);
}

void Hub::DrawSectionTab(int section) {
    // Caption and tap area begin at x - 119, so section 0 covers 48 to 204 and section 3, with x
    // at 635, covers 516 to 672: the tabs touch without overlapping.
    const float x = 167 + 156 * section;
    const bool chosen = section == hubGroup;
    // Sums up a section that is out of sight. The chosen tab gets no dot, because its entries show
    // their own state in the grid.
    const auto lit = [this](const Entry& entry) { return shell.ReadyDot(entry.key); };
    if (chosen) {
        ui.Shade(x - 114, 264, 146, 67, {0.769f, 0.408f, 0.216f, 0.102f});
        ui.Shade(x - 100, 324, 118, 13, Red);
    } else if (std::any_of(std::begin(kDirectory[section]), std::end(kDirectory[section]), lit)) {
        ui.Box(x, 267, 11, 11, Red, 5);
    }
    Label& caption =
        ui.T(HubSections[section], x - 119, 249, 156, 79, chosen ? 36 : 31, chosen ? Red : Green, Mid, true);
    ui.TapArea(x - 119, 250, 156, 83, Choose(shell, hubGroup, section), &caption);
}

void Hub::DrawEntries() {
    for (int i = 0; i < 8; ++i) {
        const Entry& entry = kDirectory[hubGroup][i];
        // Entries fill two columns row by row: i = 5 gives column 1 and row 2, so x is 322 and y
        // is 268. The steps of 322 and 134 exceed the tap area's 306 by 127, which leaves gaps
        // between neighbours.
        const float x = i % 2 * 322;
        const float y = i / 2 * 134;
        const bool lit = shell.ReadyDot(entry.key);
        // The lit note outranks the plain one, and null sends the caption on to HubNote. The store
        // has just a lit note, so it shows that while its dot is lit and the jade count otherwise.
        const char* fixed = lit && entry.litNote ? entry.litNote : entry.note;
        ui.Icon(entry.icon, 53 + x, 368 + y, 89);
        Label& title = ui.T(entry.title, 153 + x, 365 + y, 195, 54, 32, Ink, Left, true);
        ui.T(fixed ? fixed : HubNote(entry.key, lit), 154 + x, 417 + y, 193, 42, 22, lit ? Red : Gold, Left);
        const auto open = [this, key = entry.key] { shell.HubOpen(key); };
        ui.TapArea(46 + x, 350 + y, 306, 127, open, &title);
    }
    ui.Box(55, 899, 610, 1.5f, Rule, 0);
}

// Reached when the table's notes do not apply, so for the canteen and the relay it describes the
// unlit state. A key without a branch gets an empty string.
std::string Hub::HubNote(std::string_view key, bool lit) const {
    const Hero& h = *session.h;
    const Reply& net = *session.net;
    if (key == "shop") return fmt::format("铜钱 {}", h.coins);
    if (key == "store") return fmt::format("灯玉 {}", session.Jade());
    if (key == "manual") return fmt::format("残页 {}", h.pages);
    if (key == "temper") return fmt::format("洗练石 {}", h.polish);
    if (key == "relic") return fmt::format("碎片 {}", h.relic);
    if (key == "journal") return fmt::format("已过 {} 关", h.stage);
    if (key == "inbox") return fmt::format("待领 {} 封", net.inbox ? net.inbox->pending : 0);
    if (key == "pet") return h.pet < 0 ? "结识伙伴" : "培养与同行";
    if (key == "guild") return net.clan <= 0 ? "寻找山门" : "我的山门";
    if (key == "feast") return net.clan != 0 ? "本周义席" : "寻找同门";
    if (key == "league") return net.clan == 0 ? "需入山门" : lit ? "结算可领" : "争夺据点";
    if (key == "relay") return net.linked ? "双服接力" : "需连接双服";
    if (key == "party") return session.PartyIs("win") ? "领取战利品" : session.InParty() ? "返回队伍" : "双人合作";
    // The first two tests are also what lights the growth dot, so the rank appears while that dot
    // is dark.
    if (key == "growth") return session.CanBreak() ? "可突破" : session.FittingGift() ? "新衣可领" : Rules::Rank(h);
    if (key == "trailbook") {
        if (net.trailPending > 0) return fmt::format("有 {} 项可领", net.trailPending);
        return net.trailReturn ? "故人归山" : "七日与成就";
    }
    if (key == "canteen") {
        if (!Rules::CanteenOpen(h)) return "首关后开灶";
        return fmt::format("招待 {} / 3", Rules::CanteenServed(h, session.Now()));
    }
    if (key == "roam") {
        // A full step of roaming time comes before a waiting choice. A negative pending or site
        // means none, so 0 is a real value.
        if (session.RoamSeconds() >= Rules::RoamStep) return "可收获";
        return h.roam.pending >= 0 ? "等待选择" : h.roam.site < 0 ? "四季寻访" : "驻足中";
    }
    return {};
}

void Hub::DrawAccountRow() {
    const bool help = session.HasHelp();
    // The help link takes its room from its neighbours. With it the account area ends at 341 and
    // the receipts link runs from 349 to 507, before help starts at 511; without it they end at
    // 437 and 673.
    const float width = help ? 207 : 303;
    Identity& identity = trail.station.identity;
    ui.Icon(Art::Goose, 56, 932, 62);
    ui.T(fmt::format("账号保护  #{}", session.net->id), 129, 910, width, 58, 27, Ink, Left, true);
    ui.T(identity.hasRecovery ? "恢复码与设备" : "设置恢复码", 130, 959, width - 1, 44, 22, Gold, Left);
    ui.TapArea(46, 906, width + 88, 106, [&identity] { identity.OpenIdentity(false); });
    ui.QuietLink("回执簿", help ? 349 : 447, 908, help ? 158 : 226, 100, Link("receipts"), 29);
    if (!help) return;

    const bool answered = shell.ReadyDot("helpdesk");
    ui.InkLink(answered ? "客服回信" : "客服", 511, 908, 164, 100, Link("helpdesk"), 29, answered ? Red : Green, false);
}

void Hub::DrawFooter() {
    // The caption is chosen while drawing, so the switch has to redraw to show its new state.
    const auto switchSound = [this] {
        sound.SoundSwitch();
        shell.Draw();
    };
    const auto readNotice = [this] { trail.station.bulletin.ReadNotice(); };
    const auto signOut = [this] { trail.AskSignOut(); };
    ui.Box(55, 1015, 610, 1, Rule.WithAlpha(61 / 255.f), 0);
    ui.QuietLink(sound.On() ? "有声" : "静音", 48, 1020, 202, 91, switchSound, 25);
    ui.QuietLink("公告", 259, 1020, 202, 91, readNotice, 25);
    ui.QuietLink("回到标题", 470, 1020, 202, 91, signOut, 25);
}

}  // namespace jichuan
