#include "features/community/social/SocialFrame.h"

#include "base/Text.h"

namespace jichuan {

void SocialFrame::Select(SocialPage page) {
    socialPage = page;
    Rewind();
}

void SocialFrame::OpenSocial(SocialPage page) {
    Select(page);
    page == SocialPage::Chat ? courier.Send("channels") : shell.Draw();
}

Action SocialFrame::Opener(SocialPage page) {
    return [this, page] { OpenSocial(page); };
}

Action SocialFrame::Sender(std::string op, int target) const {
    return [this, op = std::move(op), target] { courier.Send(op, target); };
}

void SocialFrame::Rows(int count, int size, float top, float step, const std::function<void(int, float)>& row) {
    socialIndex.Rows(*this, count, {size, top, step}, row);
}

void SocialFrame::SocialHint(std::string_view title, std::string_view info, std::string_view link, SocialPage page) {
    ui.Icon(Art::Companion, 275, 460, 170);
    ui.T(title, 60, 650, 600, 80, 38, Ink, Mid, true);
    ui.T(info, 60, 735, 600, 60, 25, Gold);
    ui.B(link, 200, 840, 320, 80, Opener(page), Green, 30);
}

void SocialFrame::Vacant(int art, std::string_view text) {
    ui.Icon(art, 280, 620, 160);
    ui.T(text, 60, 800, 600, 70, 27, Gold);
}

void SocialFrame::Entry(std::string& draft, std::string_view hint, int limit, std::string_view button, float y,
                        Action submit) {
    const float width = 70 + 27 * Utf16Length(button);
    const auto type = [&draft](const std::string& text) { draft = text; };
    ui.Field(draft, hint, 47, y, 616 - width, 72, type, false, limit);
    ui.B(button, 673 - width, y, width, 72, std::move(submit), Red, 28);
}

void SocialFrame::Choose(std::string_view no, Action decline, std::string_view yes, Action accept, float y) {
    ui.B(no, 70, y, 270, 86, std::move(decline), Green, 30);
    ui.B(yes, 380, y, 270, 86, std::move(accept), Red, 30);
}

}  // namespace jichuan
