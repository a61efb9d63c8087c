#include "features/community/social/GuildWall.h"

#include <algorithm>

#include "base/Days.h"
#include "base/Text.h"
#include "features/community/chat/ChatBoard.h"
#include "features/community/social/SocialFrame.h"

namespace jichuan {

void GuildWall::SocialWall(const Clan& clan) {
    const std::vector<Post>& posts = session.net->posts;
    ConfirmSent();
    ui.T(clan.name + "  ·  同门可见，保留最近 20 条", 50, 352, 620, 54, 24, Green);
    frame.Entry(wallDraft, "捎句话给同门，最多 60 字", Chat::kLongestLine, "留信", 416, [this] { Submit(); });
    if (posts.empty()) return frame.Vacant(Art::Scroll, "还没有人落笔，给同门问声好吧。");
    frame.Rows(posts.size(), 3, 514, 170, [&](int row, float y) { DrawPost(posts[row], y); });
}

void GuildWall::DrawPost(const Post& post, float y) {
    const Action block = [this, id = post.id, name = post.name] { board.AskBlock(id, name); };
    ui.Box(47, y, 626, 160, Pale);
    ui.T(post.name, 66, y + 8, 310, 48, 25, Red, Left);
    if (post.id != session.net->id) ui.B("屏蔽", 382, y + 6, 96, 52, block, Gold, 23);
    ui.T(FairTime(post.at, "MM月dd日 HH:mm"), 482, y + 8, 174, 48, 20, Gold, Right);
    // Sixty characters wrap into three lines at full size, so a long note is never set smaller than a short one.
    ui.T(post.text, 66, y + 62, 590, 92, 23, Ink, Align::UpperLeft).SetSmallestSize(0);
}

void GuildWall::Submit() {
    if (IsBlank(wallDraft)) return shell.Tell("请先写下留言");
    submittedRev = session.net->rev;
    submittedPost = Trim(wallDraft);
    courier.Send("say", 0, submittedPost);
}

// The text stays in the field until it shows on the wall, and so does anything typed since.
void GuildWall::ConfirmSent() {
    const Reply& net = *session.net;
    const auto sent = [&](const Post& post) { return post.id == net.id && post.text == submittedPost; };
    if (submittedPost.empty() || net.rev <= submittedRev || std::ranges::none_of(net.posts, sent)) return;
    if (Trim(wallDraft) == submittedPost) wallDraft.clear();
    submittedPost.clear();
    frame.Rewind();
}

void GuildWall::Forget() {
    wallDraft.clear();
    submittedPost.clear();
}

}  // namespace jichuan
