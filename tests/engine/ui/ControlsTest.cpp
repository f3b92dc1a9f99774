/*
 * Plays a finger and a keyboard against real controls on a canvas and checks what they report
 * back. A test builds its scene from a short text laid over templates, acts through the simulated
 * hand, and then reads listeners, values or nodes. Frames pass only where a test steps, runs or
 * lets the hand act, so a check made straight after a setter shows that the change needs no frame.
 * The listeners write to the fixture's click count or to lists local to the test, whose order
 * matters as much as their content.
 */
#include "engine/input/Input.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/ImmediateUi.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextInput.h"
#include "support/UiTest.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;

class ControlsTest : public testing_support::UiTest {
protected:
    // Several buttons may be given to it in one test; they share one count, so a total of 0 clears
    // them together but a total of 1 does not say which was clicked.
    void CountClicks(std::string_view path) {
        At<Button>(path)->onClick.Add(this, [this] { ++clicks; });
    }

    int clicks = 0;
};

TEST_F(ControlsTest, AButtonClicksOnlyWhenReleasedOverItWhileUsable) {
    StartCanvas(R"(
    - name: Group
      components: {FadeGroup: }
      children: [{name: Buy, template: ui/button_green}])");
    // Three ways to lose a click come first, and the count is read once after them: released
    // elsewhere, cancelled while held, and tapped in a group that is not interactable.
    CountClicks("Canvas/Group/Buy");
    std::vector<std::string> sounds;
    Control::OnSound().Add(this, [&](const std::string& sound) { sounds.push_back(sound); });
    const Vector2 middle = PointOf("Canvas/Group/Buy");

    hand.Press(middle);
    Step(10);
    // The shrinking takes frames, hence the steps between the press and this check.
    EXPECT_LT(At<Button>("Canvas/Group/Buy")->PressScale(), 1);
    hand.Drag({10, 10});
    hand.Release();

    hand.Press(middle);
    Input::Cancel();
    Step();

    At<FadeGroup>("Canvas/Group")->interactable = false;
    hand.TapAt(middle);
    EXPECT_EQ(clicks, 0);

    At<FadeGroup>("Canvas/Group")->interactable = true;
    // With time stopped the tap must still work, as it would in a paused game. It is aimed at the
    // label, so the touch also has to find its way from the child to the button.
    Time::SetScale(0);
    Tap("Canvas/Group/Buy/Text");
    EXPECT_EQ(clicks, 1);
    // One entry for four attempts: the failed ones must stay silent as well.
    EXPECT_THAT(sounds, ElementsAre("click"));
}

TEST_F(ControlsTest, AButtonMayBeDestroyedByItsClickOrUnderTheFinger) {
    // The click is still being told to the components after the button when they go with it.
    StartCanvas("[{name: Below, template: ui/button_red, components: {LayoutElement: }},"
                " {name: Above, template: ui/button_blue}]");
    CountClicks("Canvas/Below");
    // Added after the counting listener, so the count is raised before the node goes.
    At<Button>("Canvas/Below")->onClick.Add(this, [] { DestroyNow(NodeAt("Canvas/Below")); });

    // The finger is still down when its button vanishes; the release that follows must neither
    // crash nor count as a click.
    hand.Press(PointOf("Canvas/Above"));
    DestroyNow(NodeAt("Canvas/Above"));
    hand.Release();
    EXPECT_EQ(clicks, 0);

    Tap("Canvas/Below");
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, OneToggleOfAGroupIsOn) {
    StartCanvas(R"(
    - name: Tabs
      components: {ToggleGroup: , LayoutGroup: }
      children:
        - {name: A, template: ui/tab, components: {Toggle: {group: .., isOn: true}}}
        - {name: B, template: ui/tab, components: {Toggle: {group: ..}}})");
    std::vector<std::string> changes;
    for (const std::string name : {"A", "B"}) {
        At<Toggle>("Canvas/Tabs/" + name)->onValueChanged.Add(this, [&changes, name](bool on) {
            changes.push_back(name + (on ? " on" : " off"));
        });
    }

    // A is on from the start and tapping it again changes nothing, so the list below starts with
    // "A off" from the tap on B. The one going off is told before the one coming on, and the
    // second SetOn(true) adds no entry.
    Tap("Canvas/Tabs/A");
    Tap("Canvas/Tabs/B");
    EXPECT_FALSE(NodeAt("Canvas/Tabs/A/On")->IsActive());
    At<Toggle>("Canvas/Tabs/A")->SetOn(true);
    At<Toggle>("Canvas/Tabs/A")->SetOn(true);
    EXPECT_THAT(changes, ElementsAre("A off", "B on", "B off", "A on"));
}

TEST_F(ControlsTest, ASliderFollowsTheFingerAndMovesItsHandleAtOnce) {
    StartCanvas("[{name: Volume, template: ui/slider, components: {Slider: {max: 10}}}]");
    const Ref<Slider> slider = At<Slider>("Canvas/Volume");

    hand.Press(PointOf("Canvas/Volume"));
    EXPECT_NEAR(slider->GetValue(), 5, 0.01f);
    // The drag ends far to the right of the track, and the value stops at its maximum of 10.
    hand.Drag({719, 0}, 3);
    hand.Release();
    EXPECT_EQ(slider->GetValue(), 10);

    slider->SetValue(2.5f);
    // No frame has passed since SetValue. 2.5 of 10 is a quarter, and a fill of 90 makes the whole
    // track 360 wide; centred on x 360 it begins at 180, so the handle stands at 180 + 90 = 270.
    EXPECT_EQ(slider->HandleRect()->Position().x, 270);
    EXPECT_EQ(slider->FillRect()->Size().x, 90);
}

TEST_F(ControlsTest, ADropDownChoosesFromItsListAndClosesAtATouchElsewhere) {
    StartCanvas(R"(
    - {name: Kind, template: ui/dropdown, components: {Dropdown: {options: [Log, Plank]}}}
    - {name: Later, template: ui/button_red, components: {RectTransform: {at: [0, -150]}}})");
    const Ref<Dropdown> dropdown = At<Dropdown>("Canvas/Kind");

    Tap("Canvas/Kind");
    // Rows are named after their options, which is how the path finds one. Tap throws when
    // something else covers its target, so this also shows that the open list can be reached.
    Tap("Canvas/Kind/List/View/Content/Plank");
    EXPECT_EQ(dropdown->GetValue(), 1);
    EXPECT_EQ(At<TextLabel>("Canvas/Kind/Caption")->Text(), "Plank");

    Tap("Canvas/Kind");
    EXPECT_TRUE(dropdown->IsOpen());
    hand.TapAt({20, 1200});
    EXPECT_FALSE(dropdown->IsOpen());
}

TEST_F(ControlsTest, ADropDownRowShowsTheIconOfItsOptionIfAny) {
    StartCanvas("[{name: Kind, template: ui/dropdown}]");
    const Ref<Dropdown> dropdown = At<Dropdown>("Canvas/Kind");
    const Ref<Sprite> heart = Assets::Load<Sprite>("icons/heart");
    // One icon for two options: the list of icons may be shorter, and the rows past its end go
    // without.
    dropdown->SetOptions({"Love", "Plain"}, {heart});

    Tap("Canvas/Kind");
    const Ref<Node> loved = NodeAt("Canvas/Kind/List/View/Content/Love/Icon");
    EXPECT_TRUE(loved->IsActive());
    EXPECT_EQ(loved->Find<UiImage>()->sprite, heart);
    // Asks for the icon's own flag, since IsActive would also be false if the row or the list
    // above it were hidden.
    EXPECT_FALSE(NodeAt("Canvas/Kind/List/View/Content/Plain/Icon")->IsActiveSelf());
}

TEST_F(ControlsTest, ATextInputTakesTypingOnlyWhileFocused) {
    StartCanvas(
        "[{name: Name, template: ui/text_input, components: {TextInput: {characterLimit: 4}}}]");
    std::vector<std::string> entered;
    At<TextInput>("Canvas/Name")->onEndEdit.Add(this, [&](const std::string& text) {
        entered.push_back(text);
    });

    hand.Type("lost");
    Tap("Canvas/Name");
    // The limit counts characters, not bytes: four of them leave "Éléo", and the backspace takes
    // one whole character to give "Élé", which is already five bytes in UTF-8.
    hand.Type("Éléonore");
    hand.HitKey(Key::Backspace);
    // A touch elsewhere ends the editing and sends the one onEndEdit; what is typed before the
    // focus and after it is lost.
    hand.TapAt({10, 10});
    hand.Type("lost");

    EXPECT_THAT(entered, ElementsAre("Élé"));
    EXPECT_EQ(At<TextInput>("Canvas/Name")->Text(), "Élé");
}

TEST_F(ControlsTest, AnImmediateTextAreaIsEditedAfterATapOnIt) {
    StartScene();
    std::string text = "log";
    // An immediate control exists only while it is called, so this hand gets its own way to pass a
    // frame: step, then draw the area and keep the text it returns.
    sim::Hand typist([&] {
        Step();
        text = ImmediateUi::TextArea({{0, 0}, {200, 100}}, text);
    });

    typist.Type("lost");
    // The hand measures y from the bottom and the area from the top: 1280 - 1250 = 30, which is
    // within its height of 100.
    typist.TapAt({50, 1250});
    typist.Type("s");
    EXPECT_EQ(text, "logs");
}

TEST_F(ControlsTest, DraggingAListScrollsItWithoutClickingAndItSettlesAtItsEnd) {
    StartCanvas(R"(
    - name: List
      template: ui/scroll_view
      components: {RectTransform: {anchor: center, size: [400, 200]}}
      children:
        - {name: A, under: Content, template: ui/button_green}
        - {name: B, under: Content, template: ui/button_green}
        - {name: C, under: Content, template: ui/button_green}
        - {name: D, under: Content, template: ui/button_green})");
    const Ref<ScrollView> list = At<ScrollView>("Canvas/List");
    CountClicks("Canvas/List/Content/B");
    CountClicks("Canvas/List/Content/D");
    // D begins below the visible 200 units, where the mask keeps touches from it.
    EXPECT_THROW(Tap("Canvas/List/Content/D"), std::runtime_error);

    const Vector2 start = PointOf("Canvas/List/Content/B");
    hand.Press(start);
    // The finger goes down on B and moves up by 100, so the list has to take the touch over from
    // the button.
    hand.Drag(start + Vector2(30, 100), 5);
    hand.Release();
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(list->velocity.y, 500);

    RunFor(2);
    // The end is reached when the content has moved up by its own height less the 200 of the view;
    // the speed left by the drag must not carry it further.
    EXPECT_EQ(list->content->AnchoredPosition(), Vector2(0, list->content->Size().y - 200));
    EXPECT_EQ(list->velocity.y, 0);
    Tap("Canvas/List/Content/D");
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace engine
