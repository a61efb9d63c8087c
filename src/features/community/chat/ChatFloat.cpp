/*
 * Draws the home page's chat control in one of two forms, a small button with an unread badge or a
 * window over the whole page. The flag chatExpanded picks the form: taps set or clear it and then
 * ask the shell for a redraw. The handles to the float and its badge are kept between draws, so
 * that Hide and UpdateChatBadge can change them in place. From the window, OpenFullChat hands the
 * chosen channel, and perhaps a letter to answer, to the social page.
 */
#include "features/community/chat/ChatFloat.h"

#include <algorithm>

#include "base/Days.h"
#include "features/community/chat/ChatDock.h"
#include "features/community/social/SocialPages.h"
#include "ui/Choose.h"

namespace jichuan {

void ChatFloat::DrawChatFloat() {
    // Closing the window here means that a return to the home page starts with the button.
    if (session.page != "home" || !chat.Enabled() || !chat.CanShowChat()) {
        chatExpanded = false;
        return;
    }
    const Vec2 size = chatExpanded ? Vec2{720, 1280} : Vec2{80, 70};
    chatFloat = ui.R("传声", 0, 0, size.x, size.y, &ui.Root());
    Kit::Inside inside(ui, *chatFloat);
    chatExpanded ? DrawChatPreview() : DrawButton();
}

void ChatFloat::DrawButton() {
    Picture& grip = ui.TapArea(0, 0, 80, 70, [this] { Expand(); });
    grip.SetPressedTarget(ui.InkDab(-6, -8, 92, 88, {0.867f, 0.906f, 0.808f, 0.816f}));
    ui.Icon(Art::Letter, 23, 2, 34);
    ui.T("传声", 3, 32, 74, 34, 23, Green, Mid, true);

    chatBadgeDisc = ui.Box(0, 0, 33, 33, Red, 16.5f);
    Kit::Inside inside(ui, *chatBadgeDisc);
    chatBadge = ui.T("", 0, 0, 33, 33, 21, Cream);
    UpdateChatBadge();

    // ChatDock hooks the drags of its parent, so it has to be added to the tap area, while the
    // node that it moves is the whole float.
    ChatDock& dock = grip.Add<ChatDock>("停靠");
    dock.Init(ui.Root(), *chatFloat, 715 + ui.FooterShift(), chat.Corner());
    dock.moved = [this](int corner) {
        // The corner is saved first because UpdateChatBadge reads it back from the chat to choose
        // the badge's side.
        chat.SaveChatCorner(corner);
        UpdateChatBadge();
    };
}

// The badge sits on the edge that faces the middle of the page.
void ChatFloat::UpdateChatBadge() {
    if (!chatBadge) return;
    // The float is 80 wide and the disc 33, so at x 56 it ends at 89, 9 past the right edge; at -7
    // it hangs over the left one.
    chatBadgeDisc->SetPosition({chat.Corner() == ChatDock::LowerLeft ? 56.f : -7.f, -9});
    chatBadgeDisc->SetActive(chat.UnreadInAll() > 0);
    chatBadge->SetText(std::to_string(chat.UnreadInAll()));
}

void ChatFloat::Expand() {
    chatExpanded = true;
    chat.CheckFresh();
    // Unread private letters win over unread world lines; with nothing unread the channel shown
    // last stays.
    if (chat.ChatUnread()) chatPreview = chat.Unread(Chat::Letters) > 0 ? Chat::Letters : Chat::World;
    shell.Draw();
}

bool ChatFloat::CloseChatFloat() {
    if (!chatExpanded) return false;
    chatExpanded = false;
    shell.Draw();
    return true;
}

// Switches the present node off at once; as the flag is cleared too, the next draw on the home
// page brings the button, not the window.
void ChatFloat::Hide() {
    chatExpanded = false;
    if (chatFloat) chatFloat->SetActive(false);
}

void ChatFloat::DrawChatPreview() {
    const Action close = [this] { CloseChatFloat(); };
    ui.Box(-1000, -1000, 2720, 3280, {0.122f, 0.188f, 0.173f, 0.62f}, 0);
    ui.TapArea(-1000, -1000, 2720, 3280, close);
    ui.Sheet(32, 224, 656, 832);
    ui.Blocker(32, 224, 656, 832);
    ui.Icon(Art::Letter, 53, 247, 65);
    ui.T("山中传声", 130, 240, 360, 80, 43, Ink, Left, true);
    ui.B("收起", 540, 249, 122, 62, close, Green, 26);

    // While a check runs or an issue stands, DrawLines shows a message in place of the lines, so
    // they must not count as read yet.
    if (!chat.Checking() && chat.Issue().empty()) chat.MarkChatRead(chatPreview);
    DrawChannels();
    DrawStatus();
    DrawLines();

    const Action hide = [this] { chat.SetChatEnabled(false); };
    const Action open = [this] { OpenFullChat(std::nullopt); };
    ui.T("拖动悬钮可停靠在右上角或下方两角", 58, 903, 604, 42, 22, Gold);
    ui.B("隐藏悬钮", 58, 958, 236, 74, hide, Green, 27);
    ui.B(chatPreview == Chat::Letters ? "打开私信" : "去世界发言", 312, 952, 350, 86, open, Red, 30);
}

void ChatFloat::DrawChannels() {
    for (const int channel : {Chat::World, Chat::Letters}) {
        const Action show = Choose(shell, chatPreview, channel);
        // The channel's number is its column: 0 starts at x 58 and 1 at 365, which leaves 10
        // between buttons 297 wide.
        ui.B(chat.ChatLabel(channel), 58 + 307 * channel, 332, 297, 62, show, channel == chatPreview ? Red : Green, 28);
    }
}

void ChatFloat::DrawStatus() {
    const bool failing = !chat.Issue().empty();
    std::string status = chat.Issue();
    if (!failing && (!chat.Loaded() || chat.Checking())) {
        status = "正在接收传声…";
    } else if (!failing) {
        status = "最近 3 条  ·  " + FairTime(chat.ReceivedAt(), "HH:mm") + " 更新  ·  打开频道清除提醒";
    }
    ui.T(status, 58, 402, 604, 44, 22, failing ? Red : Gold);
}

// Null when there are lines to show.
const char* ChatFloat::WhyNoLines() const {
    // The issue is tested before the waiting state, as in DrawStatus, so that the two texts agree.
    if (!chat.Issue().empty()) return "请稍后查看，或打开完整频道刷新";
    if (!chat.Loaded() || chat.Checking()) return "山风送信中…";
    if (!chat.Lines(chatPreview).empty()) return nullptr;
    return chatPreview == Chat::Letters ? "还没有私信，去山友录找互关山友" : "还没有人发言，去和山友打个招呼吧";
}

void ChatFloat::DrawLines() {
    if (const char* why = WhyNoLines()) {
        ui.Actor(Figure::Bluewing, 362, 692, 185);
        ui.T(why, 68, 724, 584, 70, 27, Green);
        return;
    }
    const std::vector<ChatLine>& lines = chat.Lines(chatPreview);
    // Rows start at 454, 604 and 754 and are 141 high, so the third ends at 895, just above the
    // hint at 903.
    for (int i = 0; i < std::min<int>(3, lines.size()); ++i) DrawLine(lines[i], 454 + 150 * i);
}

void ChatFloat::DrawLine(const ChatLine& line, float y) {
    const bool mine = chat.Mine(line);
    const bool letter = chatPreview == Chat::Letters;
    const std::string name =
        letter ? (mine ? "寄给 " + line.peer : "来自 " + line.author) : (mine ? "我" : line.author);
    // The letter is copied into the action, since a pulse may replace the list before the tap
    // comes. A world line only opens its channel.
    const Action open = [this, answered = letter ? std::optional(line) : std::nullopt] { OpenFullChat(answered); };
    ui.Tap(ui.Box(58, y, 604, 141, mine ? Color{0.934f, 0.932f, 0.871f} : Pale), open);
    ui.T(name, 76, y + 6, 316, 42, 24, mine ? Green : Red, Left);
    ui.T(FairTime(line.at, "MM-dd HH:mm"), 396, y + 6, 146, 42, 20, Gold, Right);
    ui.T(letter ? "回信  >" : "查看  >", 550, y + 6, 96, 42, 22, Green, Right);
    DrawSaying(ui, line.text, 76, y + 52, 570, 84, 22);
}

void ChatFloat::OpenFullChat(std::optional<ChatLine> letter) {
    chatExpanded = false;
    // The preset comes before the page change. The pointer is to this call's own copy and holds
    // only until the function returns.
    social.PresetChat(chatPreview, letter ? &*letter : nullptr);
    shell.Go("social");
}

}  // namespace jichuan
