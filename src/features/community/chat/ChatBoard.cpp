/*
 * Draws the chat page with its world, letters and block list tabs, and sends messages and blocks.
 * Draw reads the feed from the latest reply on each pass, while the tab, draft and addressee live
 * in the board between draws. Changing tab goes through SetChat, which wipes the draft and both
 * targets, so callers set a target after it. A sent message is matched against later replies
 * before the field is emptied.
 */
#include "features/community/chat/ChatBoard.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/Days.h"
#include "base/Text.h"
#include "features/community/social/SocialFrame.h"

namespace jichuan {

// One list is enough for a live feed. The pointer leads into the reply and is good only as long as
// that reply is.
const ChatFeed* LiveFeed(const Reply& reply) {
    if (!reply.community || !reply.community->feed) return nullptr;
    const ChatFeed& feed = *reply.community->feed;
    return feed.world || feed.personal ? &feed : nullptr;
}

std::vector<ChatLine> FeedLines(const ChatFeed& feed, int channel) {
    // A list missing from the feed reads as empty. The result is a copy.
    return (channel == Chat::World ? feed.world : feed.personal).value_or(std::vector<ChatLine>());
}

// The block question covers the lines, and later pages hold older ones, so neither may mark the
// channel as read.
bool ChatBoard::ShowsNewestLines() const {
    return chatTab != kBlockList && blockTarget == 0 && frame.OnFirstPage();
}

void ChatBoard::SetChat(int tab) {
    chatTab = tab;
    chatDraft.clear();
    pendingDraft.clear();
    // Dropped together with the draft, so words meant for one person can't go to another.
    privateTarget = blockTarget = 0;
    frame.Rewind();
}

// Sets just the addressee and leaves the tab and draft alone, unlike ComposeLetter.
void ChatBoard::Answer(const ChatLine& letter) {
    const Mute other = OtherParty(letter);
    privateTarget = other.id;
    privateName = other.name;
}

void ChatBoard::ComposeLetter(int id, std::string name) {
    // Must come first, since SetChat sets the target back to 0.
    SetChat(Chat::Letters);
    privateTarget = id;
    privateName = std::move(name);
    frame.OpenSocial(SocialPage::Chat);
}

void ChatBoard::AskBlock(int id, std::string name) {
    SetChat(kBlockList);
    blockTarget = id;
    blockName = std::move(name);
    frame.OpenSocial(SocialPage::Chat);
}

void ChatBoard::Reset() {
    SetChat(Chat::World);
    privateName.clear();
    blockName.clear();
}

// The player's own world line has none: the id is 0.
Mute ChatBoard::OtherParty(const ChatLine& line) const {
    return chat.Mine(line) ? Mute{line.recipient, line.peer} : Mute{line.sender, line.author};
}

void ChatBoard::SendDraft() {
    if (IsBlank(chatDraft)) return shell.Tell("请先写下消息");
    // The revision on hand at sending. ConfirmSent waits for a higher one.
    chatRev = session.net->rev;
    // Trimmed here so that the text kept for comparison is exactly the text sent.
    pendingDraft = Trim(chatDraft);
    courier.Send(chatTab == Chat::Letters ? "whisper" : "world", privateTarget, pendingDraft);
}

// A message stays in the field until it shows in the channel, so a refusal or a lost request loses nothing.
void ChatBoard::ConfirmSent(const std::vector<ChatLine>& lines) {
    const auto sent = [this](const ChatLine& line) {
        return chat.Mine(line) && line.recipient == privateTarget && line.text == pendingDraft;
    };
    // The line must be the player's own, with the same recipient and text, in a reply newer than
    // the send. Sent at revision 57, a message can be confirmed from 58 on; until then the field
    // keeps it.
    if (pendingDraft.empty() || session.net->rev <= chatRev || std::ranges::none_of(lines, sent)) return;
    pendingDraft.clear();
    chatDraft.clear();
    // Back to the first page, where the new line stands.
    frame.Rewind();
}

void ChatBoard::Draw() {
    const ChatFeed* feed = LiveFeed(*session.net);
    if (!feed) return frame.SocialHint("传声未接通", "点击刷新重新收取世界消息与私信。", "刷新频道", SocialPage::Chat);

    // Comes before DrawTabs, so the unread number leaves the label in this same draw. While an
    // issue is reported the lines may be out of date, and they stay unread.
    if (ShowsNewestLines() && chat.Issue().empty()) chat.MarkChatRead(chatTab);
    DrawTabs();
    if (blockTarget != 0) return DrawBlockQuestion();
    if (chatTab == kBlockList) return DrawBlockList(feed->muted);

    const std::vector<ChatLine> lines = FeedLines(*feed, chatTab);
    // Runs before the composer and the lines, so an emptied field and the first page show at once.
    ConfirmSent(lines);
    DrawComposer();
    DrawLines(lines);
}

void ChatBoard::DrawTabs() {
    for (int tab = Chat::World; tab <= kBlockList; ++tab) {
        const Action choose = [this, tab] {
            SetChat(tab);
            shell.Draw();
        };
        const std::string label = tab == kBlockList ? "黑名单" : chat.ChatLabel(tab);
        // Tabs 0, 1 and 2 stand at 47, 260 and 473.
        ui.B(label, 47 + 213 * tab, 355, 201, 59, choose, tab == chatTab ? Red : Green, 26);
    }
}

void ChatBoard::DrawBlockQuestion() {
    const Action cancel = [this] {
        DropBlock();
        shell.Draw();
    };
    // The target is copied because SetChat clears blockTarget before the request is sent; read
    // afterwards, it would be 0.
    const Action confirm = [this, target = blockTarget] {
        SetChat(kBlockList);
        courier.Send("block", target);
    };
    ui.T("屏蔽 " + blockName + "？", 60, 510, 600, 90, 40, Ink, Mid, true);
    ui.T("双方将取消关注，清除彼此私信。\n在世界和山门中不再互见留言，\n也不能再赠礼或切磋。", 70, 620, 580, 170, 27,
         Gold);
    frame.Choose("取消", cancel, "确认屏蔽", confirm, 850);
}

void ChatBoard::DrawBlockList(const std::vector<Mute>& muted) {
    ui.T(fmt::format("屏蔽 {} / 30    ·    解除后需重新关注", muted.size()), 50, 424, 620, 50, 23, Gold);
    if (muted.empty()) ui.T("这里还没有人", 60, 680, 600, 70, 28, Gold);
    // Five rows of 106 from 490 end at 1020.
    frame.Rows(muted.size(), 5, 490, 106, [&](int row, float y) {
        ui.Box(47, y, 626, 96, Pale);
        ui.T(muted[row].name, 70, y + 16, 390, 64, 28, Ink, Left);
        ui.B("解除屏蔽", 480, y + 15, 178, 66, frame.Sender("unblock", muted[row].id), Green, 26);
    });
}

void ChatBoard::DrawComposer() {
    const bool unaddressed = chatTab == Chat::Letters && privateTarget == 0;
    const bool failing = !chat.Issue().empty();
    // The first case that holds wins, so an issue hides the usual hints, even when no addressee is
    // chosen.
    const std::string status = failing                    ? chat.Issue()
                               : unaddressed              ? "仅互相关注可私信，保留最近 20 条"
                               : chatTab == Chat::Letters ? "寄给 " + privateName + "   ·   仅互相关注可私信"
                                                          : "世界可见，保留最近 20 条   ·   发言间隔 3 秒";
    ui.T(status, 50, 422, 620, 48, 22, failing ? Red : Gold);
    // Without an addressee there is no field at all, which keeps a letter from being sent to id 0.
    if (unaddressed) {
        ui.B("从山友录选择收信人", 130, 478, 460, 72, frame.Opener(SocialPage::Friends), Green, 28);
        return;
    }
    frame.Entry(chatDraft, "发言限 60 字，勿透露隐私", Chat::kLongestLine, "发送", 478, [this] { SendDraft(); });
}

void ChatBoard::DrawLines(const std::vector<ChatLine>& lines) {
    if (lines.empty()) {
        ui.T("还没有消息", 60, 720, 600, 70, 28, Gold);
        return;
    }
    frame.Rows(lines.size(), 3, 578, 147, [&](int row, float y) { DrawLine(lines[row], y); });
}

void ChatBoard::DrawLine(const ChatLine& line, float y) {
    const bool letter = chatTab == Chat::Letters;
    const Mute other = OtherParty(line);
    // Both actions hold their own copy of the other party, because the lines are local to Draw and
    // gone by the time a button is pressed.
    const Action answer = [this, other] { ComposeLetter(other.id, other.name); };
    const Action block = [this, other] {
        // Set directly rather than through AskBlock, so that asking the question leaves the tab
        // and the draft as they are.
        blockTarget = other.id;
        blockName = other.name;
        shell.Draw();
    };
    ui.Box(47, y, 626, 139, Pale);
    ui.T(letter ? (chat.Mine(line) ? "寄给 " : "来自 ") + other.name : line.author, 64, y + 6, 272, 46, 24, Red, Left);
    if (letter) ui.B("回信", 338, y + 3, 92, 52, answer, Green, 23);
    // The player's own world line has no other party and gets no button. A letter they sent does,
    // for its recipient.
    if (other.id > 0) ui.B("屏蔽", 432, y + 3, 92, 52, block, Gold, 23);
    ui.T(FairTime(line.at, "MM-dd HH:mm"), 526, y + 6, 132, 46, 20, Gold, Right);
    DrawSaying(ui, line.text, 64, y + 56, 594, 80, 22);
}

}  // namespace jichuan
