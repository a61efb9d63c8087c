/*
 * Drives one text field with simulated pointer, key and input-method events and checks its text,
 * its caret and the typing mode it asks for. The fixture clicks into the field, so editing has
 * begun before a test body runs, and reported changes go to the diary that the tests compare. What
 * the field wants travels through input.WantedTyping(), which a Display can follow to switch SDL's
 * text input on or off. With SDL's text input off, key events pushed into SDL's queue reach the
 * same field through Display::Pump.
 */
#include <SDL.h>

#include "Stage.h"
#include "engine/Display.h"

namespace jichuan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The field is five characters wide.
class InputFieldTest : public Stage {
protected:
    // The field is a member with its own initializer, so it exists before this body hooks and
    // clicks it. The click at (50, 20) lies inside its 102 by 50 box and starts the editing.
    InputFieldTest() {
        field.TextLabel().SetFontSize(20);
        field.onChanged = [this](const std::string& text) { diary.push_back(text); };
        input.Click({50, 20});
    }

    void Keys(std::initializer_list<Key> keys, bool shift = false) {
        for (const Key key : keys) input.PressKey(key, shift);
    }

    InputField& field = root.Add<InputField>("field", {0, 0, 102, 50}, Rect{0, 0, 102, 50});
};

TEST_F(InputFieldTest, EditsWorkOnWholeCharactersAndAreEachReported) {
    input.Type("阿😀栗");
    EXPECT_FALSE(field.Placeholder().Active());
    // Left steps over 栗, and Backspace then takes the whole emoji, although that is two UTF-16
    // units and four UTF-8 bytes.
    Keys({Key::Left, Key::Backspace});
    input.Type("小");
    // Backspace at the start and Delete at the end change nothing, so they must leave no entry in
    // the diary. The two changes here are 阿 going after Home and the rest going after SelectAll.
    Keys({Key::Home, Key::Backspace, Key::Delete, Key::End, Key::Delete, Key::SelectAll, Key::Delete});
    EXPECT_THAT(diary, ElementsAre("阿😀栗", "阿栗", "阿小栗", "小栗", ""));
    EXPECT_TRUE(field.Placeholder().Active());
}

TEST_F(InputFieldTest, TheLimitCountsUtf16UnitsAndTheFilterDropsCharacters) {
    field.SetLimit(3);
    // With a limit of 3, 阿栗 takes two units and the emoji needs two more, so it is dropped whole,
    // not split. Next 子 fills the last unit and 们 is dropped, and 多 finds no room and is not
    // reported.
    input.Type("阿栗😀");
    input.Type("子们");
    input.Type("多");
    // Shift with Left selects 子. A full field still takes 儿, since what is typed replaces the
    // selection and frees its unit.
    Keys({Key::Left}, true);
    input.Type("儿");
    EXPECT_THAT(TakeDiary(), ElementsAre("阿栗", "阿栗子", "阿栗儿"));

    // The filter works before the limit: of the digits 1, 2, 3 and 4 the first three stay, and the
    // dropped letters and space use up no room. SetText does not call onChanged, so the diary
    // emptied by TakeDiary stays empty.
    field.accepts = [](char32_t character) { return character >= '0' && character <= '9'; };
    field.SetText("a1 2b34");
    EXPECT_EQ(field.Text(), "123");
    EXPECT_THAT(diary, IsEmpty());
}

TEST_F(InputFieldTest, ADraggedSelectionIsCutAndPastedWithoutLineBreaks) {
    input.Type("一二三四");
    // Characters are 20 wide, so x = 22 is nearest to the edge after 一 at 20, and x = 58 to the
    // edge after 三 at 60. The drag therefore selects 二三.
    input.Press({22, 25});
    input.Move({58, 25});
    input.Release();
    Keys({Key::Cut, Key::End, Key::Paste});
    EXPECT_EQ(field.Text(), "一四二三");

    engine.clipboard.SetText("五\r\n六");
    Keys({Key::SelectAll, Key::Paste});
    EXPECT_EQ(field.Text(), "五六");
}

TEST_F(InputFieldTest, AMaskedTextIsNeitherShownNorCopied) {
    field.SetMasked(true);
    input.Type("口令a");
    Keys({Key::SelectAll, Key::Copy});
    EXPECT_EQ(field.TextLabel().Text(), "***");
    EXPECT_EQ(engine.clipboard.Text(), "");

    // A third of the shown width is the edge after the first asterisk. The click is measured on
    // the mask but must place the caret in the hidden text, between 口 and 令.
    input.Click({field.TextLabel().TextSize().x / 3, 25});
    input.Type("x");
    EXPECT_EQ(field.Text(), "口x令a");
}

TEST_F(InputFieldTest, ACompositionIsShownAtTheCaretButIsNotTextUntilCommitted) {
    input.onBack = Note("back");
    input.Type("山灯");
    Keys({Key::Left});
    input.Compose("lu");
    // While something is being composed these keys belong to the input method: Backspace must not
    // delete 山, and Back must neither reach onBack nor end the editing.
    Keys({Key::Backspace, Key::Back});
    EXPECT_EQ(field.TextLabel().Text(), "山lu灯");
    // 山 alone ends at 20, so a caret beyond 30 shows that it follows the composed letters.
    EXPECT_GT(field.CaretOnScreen().x, 30);

    // The committed text takes the place of the composed letters and is reported once; the letters
    // themselves never reached the diary.
    input.Type("路");
    EXPECT_EQ(field.TextLabel().Text(), "山路灯");
    EXPECT_THAT(diary, ElementsAre("山灯", "山路灯"));
}

TEST_F(InputFieldTest, OnlyAFieldOfPlainTextWantsAnInputMethod) {
    EXPECT_EQ(input.WantedTyping(), (Typing{Typing::Mode::Composing, Keyboard::Text, field.CaretOnScreen()}));
    Keys({Key::Enter});
    EXPECT_EQ(input.WantedTyping(), Typing{});

    // A secret's letters would show in the candidate window, and a space would commit Chinese into it.
    field.SetMasked(true);
    // Enter ended the editing above, so the field has to be focused again before it can want
    // anything.
    field.Focus();
    EXPECT_EQ(input.WantedTyping(), (Typing{Typing::Mode::Keys, Keyboard::Text, {}}));
    input.Compose("mima");
    EXPECT_FALSE(field.Composing());
    EXPECT_EQ(field.TextLabel().Text(), "");

    // Both setters act on a field already being edited, without a new focus.
    field.SetMasked(false);
    field.SetKeyboard(Keyboard::Numeric);
    EXPECT_EQ(input.WantedTyping(), (Typing{Typing::Mode::Keys, Keyboard::Numeric, {}}));
}

// Left half composed, what the input method holds must not go on in the next field.
TEST_F(InputFieldTest, LeavingAFieldInTheMiddleOfACompositionHasItDropped) {
    InputField& next = root.Add<InputField>("next", {0, 60, 102, 50}, Rect{0, 0, 102, 50});
    input.Compose("ce");
    input.Click({50, 20});  // within the same field the composition goes on
    EXPECT_EQ(input.WantedTyping().cut, 0);
    // The next field covers y from 60 to 110. Leaving in mid-composition raises the cut count by
    // one, which tells the input method's side to drop what it holds.
    input.Click({50, 80});
    EXPECT_TRUE(next.Editing());
    EXPECT_FALSE(field.Composing());
    EXPECT_EQ(input.WantedTyping().cut, 1);

    input.Click({50, 20});  // nothing was being composed
    EXPECT_EQ(input.WantedTyping().cut, 1);
}

// Shift and caps lock cancel each other on letters, and caps lock leaves digits alone. Shift gives
// the symbols of a US keyboard, a letter outside ASCII stays as it is, and control characters give
// 0, meaning nothing is typed.
TEST_F(InputFieldTest, APlainKeyTypesWhatItsCapShows) {
    struct Case {
        char32_t key;
        bool shift;
        bool caps;
        char32_t typed;
    };
    // clang-format off
    const Case cases[] = {
        {U'a', false, false, U'a'}, {U'a', true, false, U'A'}, {U'a', false, true, U'A'}, {U'a', true, true, U'a'},
        {U'7', false, true,  U'7'}, {U'7', true, false, U'&'}, {U'/', true,  false, U'?'}, {U'\\', true, false, U'|'},
        {U' ', true,  false, U' '}, {U'é', true, false, U'é'}, {U'\r', false, false, 0},   {0x7F,  false, false, 0},
    };
    // clang-format on
    for (const Case& row : cases) {
        EXPECT_EQ(PlainKeyCharacter(row.key, row.shift, row.caps), row.typed) << static_cast<int>(row.key);
    }
}

// SDL's own text input, on a display that nobody sees.
TEST_F(InputFieldTest, TextInputRunsWhileAFieldIsEditedAndASecretTakesItsKeysStraight) {
    Display display(Display::Kind::Offscreen, "", {72, 128});
    display.Pump(engine);  // what the new window says of itself
    // Comes after the pump, so that the window's own events are used up before the stage gets the
    // size that the test relies on.
    engine.Resize({200, 200});
    field.Focus();
    // SDL is asked after the display has followed the latest wish; without that step it would
    // answer for an earlier state.
    const auto active = [&] {
        display.Follow(input.WantedTyping());
        return SDL_IsTextInputActive() == SDL_TRUE;
    };
    EXPECT_TRUE(active());
    Keys({Key::Enter});
    EXPECT_FALSE(active()) << "with no field, an input method would compose text that goes nowhere";

    field.SetMasked(true);
    field.Focus();
    EXPECT_FALSE(active());
    // SDL copies the event into its queue, so the local one may go out of scope. The field sees
    // nothing until the display is pumped.
    const auto press = [](SDL_Keycode key, Uint16 mod) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        event.key.keysym.mod = mod;
        SDL_PushEvent(&event);
    };
    press(SDLK_m, KMOD_LSHIFT);
    press(SDLK_1, KMOD_NONE);
    press(SDLK_v, KMOD_LCTRL);  // pastes nothing, and types no v
    // Types a 2, which the following Backspace takes away again. If the keypad typed nothing,
    // Backspace would eat the 1 and the result would be "M ".
    press(SDLK_KP_2, KMOD_NUM);
    press(SDLK_BACKSPACE, KMOD_NONE);
    press(SDLK_SPACE, KMOD_NONE);
    display.Pump(engine);
    EXPECT_EQ(field.Text(), "M1 ");
}

TEST_F(InputFieldTest, TheCaretStaysInViewSidewaysOrDownwards) {
    input.Type("一二三四五六七八九十一二三");
    // Thirteen characters of 20 need 260, far more than 102, so the text scrolls until the caret's
    // right edge meets the field's.
    EXPECT_NEAR(field.CaretOnScreen().Right(), 102, 0.01f);
    Keys({Key::Home});
    EXPECT_NEAR(field.CaretOnScreen().x, 0, 0.01f);

    field.SetWraps(true);
    Keys({Key::End});
    EXPECT_NEAR(field.CaretOnScreen().Bottom(), 50, 0.01f);
    // Five characters fit on a line, so the text wraps as 5, 5 and 3. Up from behind the
    // thirteenth lands behind the eighth, and Backspace removes 八.
    Keys({Key::Up, Key::Backspace});
    EXPECT_EQ(field.Text(), "一二三四五六七九十一二三");
}

TEST_F(InputFieldTest, EditingEndsWithEnterBackAPressElsewhereOrTheField) {
    field.onSubmit = Note("submit");
    input.onBack = Note("back");
    // Destroying the field has to come last, because each round focuses it again.
    const std::function<void()> endings[] = {
        [&] { Keys({Key::Enter}); },
        [&] { Keys({Key::Back}); },
        [&] {
            input.Click({150, 150});
        },
        [&] { field.Destroy(); },
    };
    for (const auto& end : endings) {
        field.Focus();
        ASSERT_TRUE(input.Editing());
        end();
        EXPECT_FALSE(input.Editing());
        // Typed with no field being edited. Were it still to reach the field, onChanged would add
        // it to the diary, which may hold only the submit and the back.
        input.Type("漏");
    }
    EXPECT_THAT(diary, ElementsAre("submit", "back"));
}

TEST_F(InputFieldTest, TabSkipsFieldsThatAreCovered) {
    root.Add<InputField>("covered", {0, 60, 100, 40}, Rect{});
    // Added after the covered field, so it lies on top of it and takes its hits; Tab has to pass
    // on to the field at y = 120.
    root.Add("blocker", {0, 60, 100, 40}).SetHitTarget(true);
    const auto& next = root.Add<InputField>("next", {0, 120, 100, 40}, Rect{});
    Keys({Key::Tab});
    EXPECT_TRUE(next.Editing());
}

}  // namespace
}  // namespace jichuan
