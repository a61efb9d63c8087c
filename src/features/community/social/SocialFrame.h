#pragma once

#include <functional>
#include <string>

#include "station/Feature.h"
#include "ui/Pager.h"

namespace jichuan {

// The first five are the tabs; the rest lie within the guild.
enum class SocialPage { Rank, Friends, Guild, Wall, Chat, Members, Leave, Chamber, Supplies, Authority };

// Where the player is within the social page, and the widgets that its sub-pages share.
class SocialFrame : Feature {
public:
    explicit SocialFrame(const Feature& feature) : Feature(feature) {}

    SocialPage Page() const { return socialPage; }
    bool WithinGuild() const { return socialPage >= SocialPage::Members; }
    // Turns to the start of a sub-page, without a rebuild.
    void Select(SocialPage page);
    // Also shows it. The chat is fetched first.
    void OpenSocial(SocialPage page);

    bool OnFirstPage() const { return socialIndex.OnFirstPage(); }
    void Rewind() { socialIndex.Rewind(); }

    Action Opener(SocialPage page);
    Action Sender(std::string op, int target = 0) const;

    // Draws the pager of a list of `count` rows, and has `row` draw those of the current page, `step` apart.
    void Rows(int count, int size, float top, float step, const std::function<void(int index, float y)>& row);
    void SocialHint(std::string_view title, std::string_view info, std::string_view link, SocialPage page);
    // What stands in place of a list without rows.
    void Vacant(int art, std::string_view text);
    // A field that types into `draft`, which must outlive it, with its button.
    void Entry(std::string& draft, std::string_view hint, int limit, std::string_view button, float y, Action submit);
    // The two answers to a question.
    void Choose(std::string_view no, Action decline, std::string_view yes, Action accept, float y);

private:
    SocialPage socialPage = SocialPage::Rank;
    Pager socialIndex;  // the page of the current list
};

}  // namespace jichuan
