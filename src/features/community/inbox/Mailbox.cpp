/*
 * Draws the mailbox from the session's latest reply: a list of letters, one open letter, or the
 * form for redeeming a code. Each drawing first ties the page state to the current account, then
 * picks a view from exchangeTab and openLetter. Buttons either change those two and redraw, or
 * send a request through the courier. No reply is handled here; results show when the page is next
 * drawn from the session.
 */
#include "features/community/inbox/Mailbox.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/Days.h"
#include "base/Text.h"
#include "ui/LoginLink.h"

namespace jichuan {
namespace {

constexpr int kCodeLength = 20;
// Caps the number on the button that collects everything; the request itself carries no count.
constexpr int kMostListed = 24;

std::string MailDate(int64_t time) {
    return FairTime(time, "MM月dd日 HH:mm");
}

}  // namespace

void Mailbox::InboxView() {
    ui.Icon(Art::Goose, 46, 174, 78);
    ui.T("山中来信", 136, 172, 260, 82, 46, Ink, Left, true);
    ui.B("返回", 556, 182, 121, 62, Back(), Green, 26);
    if (!session.net || !session.net->inbox) return DrawClosed();

    const Inbox& inbox = *session.net->inbox;
    // Must run before the state is used for drawing, so a new account never sees the last one's
    // open letter or code.
    BindOwner();
    DrawTabs(inbox.pending);
    if (exchangeTab) return DrawExchange();

    const auto letter = std::ranges::find(inbox.letters, openLetter, &Letter::id);
    // 0 means no letter is open. An open letter that has left the inbox is folded below, and the
    // list takes its place.
    if (openLetter != 0 && letter != inbox.letters.end()) return DrawLetter(*letter);
    FoldLetter();
    DrawList(inbox);
}

// Returns true only if a letter was folded; false tells the caller that the step back has not been
// used.
bool Mailbox::InboxBack() {
    if (openLetter == 0) return false;
    FoldLetter();
    shell.Draw();
    return true;
}

// A change of token means another login, so page, letter, tab and typed code all start afresh.
void Mailbox::BindOwner() {
    if (mailToken == session.token) return;
    mailToken = session.token;
    mailIndex.Rewind();
    FoldLetter();
    exchangeTab = false;
    exchangeCode.clear();
    exchangeRev = 0;
}

Action Mailbox::Showing(bool exchange, int letter) {
    return [this, exchange, letter] {
        exchangeTab = exchange;
        openLetter = letter;
        shell.Draw();
    };
}

void Mailbox::Redeem() {
    // Spaces and hyphens go before counting, so four groups of five joined by hyphens, 23
    // characters as typed, pass as 20.
    const std::string code = Replace(Trim(exchangeCode), "-", "");
    if (Utf16Length(code) != kCodeLength) return shell.Tell("请核对兑换码的 20 位字母与数字");
    // Noted before the call, so that DrawExchange can tell a later reply from the one already
    // held.
    exchangeRev = session.net->rev;
    courier.Call({.op = "mail", .action = "redeem", .text = code});
}

// Covers two cases: nobody is logged in, or the station's reply has no inbox.
void Mailbox::DrawClosed() {
    const bool signedIn = session.net != nullptr;
    ui.Icon(Art::Companion, 270, 400, 180);
    ui.T(signedIn ? "驿站尚未开放信箱" : "驿站会替你收好来信", 60, 610, 600, 80, 40, Ink, Mid, true);
    ui.T(signedIn ? "请连接已开启信箱的新版本服务器。" : "登录联网账号，即可收信和兑换山礼。", 60, 700, 600, 60, 26,
         Gold);
    ui.B("去登录", 200, 820, 320, 90, LoginLink(shell));
}

void Mailbox::DrawTabs(int pending) {
    // Tapping the tab returns to the first page, while the button in an open letter uses Showing
    // alone and so keeps the reader's place.
    const Action showLetters = [this, show = Showing(false)] {
        mailIndex.Rewind();
        show();
    };
    const Action refresh = [this] { courier.Send("sync"); };
    ui.B("刷新", 424, 182, 121, 62, refresh, Green, 26);
    ui.B(fmt::format("来信  ·  {} 待收", pending), 47, 276, 305, 72, showLetters, exchangeTab ? Green : Red, 29);
    ui.B("兑换山礼", 368, 276, 305, 72, Showing(true), exchangeTab ? Red : Green, 29);
    ui.StoreLine(362);
}

void Mailbox::DrawExchange() {
    const Reply& net = *session.net;
    // The code is cleared only by a success newer than the request: sent at revision 41, it waits
    // for 42 or later. After a refusal it stays for correction. This runs before the field is
    // drawn, so the field comes up empty.
    if (exchangeRev != 0 && net.rev > exchangeRev && net.ok && net.message.starts_with("兑换成功")) {
        exchangeCode.clear();
        exchangeRev = 0;
    }
    ui.Icon(Art::Lantern, 270, 420, 180);
    ui.T("凭信物，领山礼", 60, 620, 600, 80, 42, Ink, Mid, true);
    ui.Field(exchangeCode, "输入 20 位兑换码，可带短横线", 80, 730, 560, 80,
             [this](const std::string& text) { exchangeCode = text; });
    ui.T("同一批山礼，每个账号只能领一次。", 60, 830, 600, 56, 25, Gold);
    ui.B("兑换", 200, 930, 320, 90, [this] { Redeem(); });
}

void Mailbox::DrawLetter(const Letter& letter) {
    const bool plain = letter.reward.empty();
    ui.T(letter.title, 50, 376, 620, 70, 36, Ink);
    ui.T(fmt::format("寄出 {}   ·   到期 {}", MailDate(letter.at), MailDate(letter.expires)), 43, 446, 634, 44, 22,
         Gold);
    ui.Box(43, 502, 634, 350, Pale);
    ui.T(letter.body, 67, 522, 586, 312, 26, Ink, Align::UpperLeft);
    ui.T(plain ? "平安信" : "随信附上", 50, 862, 620, 54, 32, Ink, Mid, true);
    ui.T(plain ? "此信无附件" : letter.reward, 50, 916, 620, 84, 26, Green);

    // Plain letters use the same request; for them, claiming only marks the letter as read. The id
    // is copied because the inbox may be replaced before the tap.
    const Action claim = [this, id = letter.id] { courier.Call({.op = "mail", .action = "claim", .target = id}); };
    ui.B("返回信箱", 60, 1012, 270, 86, Showing(false), Green);
    if (letter.claimed) {
        ui.T(plain ? "已读" : "已领取", 390, 1012, 270, 86, 29, Gold);
    } else {
        ui.B(plain ? "标为已读" : "领取附件", 390, 1012, 270, 86, claim);
    }
}

void Mailbox::DrawList(const Inbox& inbox) {
    if (inbox.letters.empty()) {
        ui.Icon(Art::Goose, 270, 500, 180);
        ui.T("今日山静，信箱空空", 60, 705, 600, 80, 40, Ink, Mid, true);
        ui.T("新信会在这里等你，点刷新查看。", 60, 795, 600, 60, 26, Gold);
        return;
    }
    const Action claimAll = [this] {
        mailIndex.Rewind();
        courier.Call({.op = "mail", .action = "all"});
    };
    ui.T("优先显示待收信件，最多 24 封", 50, 378, 410, 66, 24, Gold, Left);
    if (inbox.pending < 1) {
        ui.T("已全部收下", 477, 378, 200, 66, 25, Green);
    } else {
        // With 30 letters pending the button says 24.
        ui.B(fmt::format("收下 {} 封", std::min(inbox.pending, kMostListed)), 477, 378, 200, 66, claimAll, Red, 27);
    }
    // Four rows a page, starting at 458, 595, 732 and 869.
    mailIndex.Rows(*this, static_cast<int>(inbox.letters.size()), {.size = 4, .top = 458, .step = 137, .slash = " / "},
                   [&](int index, float y) { DrawRow(inbox.letters[index], y); });
}

void Mailbox::DrawRow(const Letter& letter, float y) {
    // Claimed is tested first, so a collected letter no longer advertises its attachment.
    const char* state = letter.claimed ? "已收下" : letter.reward.empty() ? "待阅读" : "有附件";
    ui.Box(43, y, 634, 125, letter.claimed ? Cream : Pale);
    ui.T(letter.title, 65, y + 12, 465, 54, 29, Ink, Left);
    ui.T(fmt::format("{}  ·  {} 到期", state, MailDate(letter.expires)), 65, y + 68, 465, 44, 23, Gold, Left);
    ui.B("展信", 540, y + 28, 124, 68, Showing(false, letter.id), letter.claimed ? Green : Red, 27);
}

}  // namespace jichuan
