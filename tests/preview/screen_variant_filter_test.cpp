/*
 * Checks which objects are left out of a screen, decided by looking for patterns in the object's
 * text. Label builds an element path and Button builds serialised XML, so a pattern written as a
 * tag can match a button without matching a label of the same name. ExpectFilter runs tables of
 * text, screen and expected answer through HiddenOnScreen. The last test ties HasHiddenObjects to
 * it, because a screen wrongly reported as having no rules would show objects that should be left
 * out.
 */
#include "preview/screen_variant_filter.h"

#include "qt_printers.h"

#include <gtest/gtest.h>

namespace {

struct Case
{
    const char *text;
    const char *screen;
    bool hidden;
};

void ExpectFilter(const std::initializer_list<Case> &cases)
{
    for (const Case &c : cases)
        EXPECT_EQ(HiddenOnScreen(c.text, c.screen), c.hidden) << c.text << " on " << c.screen;
}

// Text labels are passed by element path, buttons by their serialised XML.
const char *const kGps = "SCREENS_GPS_MAINGPS_";

// Label("SPEED") gives SCREENS_GPS_MAINGPS_SPEED, a path without angle brackets.
QByteArray Label(const char *name)
{
    return QByteArray(kGps) + name;
}

// Button("OK") begins with <OK> and ends with </OK>, so the name is present as a real tag with
// other elements between.
QByteArray Button(const char *tag)
{
    return QByteArray("<") + tag + "><X>10</X><Y>20</Y><ENABLETEXT>True</ENABLETEXT></" + tag + ">";
}

} // namespace

// Each rule once where it leaves the object out and once where it keeps it.
TEST(HiddenOnScreen, EachRuleAppliesOnlyToItsScreens)
{
    // Case keeps bare pointers, so these arrays have to be named variables that live until
    // ExpectFilter has returned.
    const QByteArray fullMenu = Label("FULLMENU"), turnArrow = Label("TURNARROW"),
                     pageUp = Label("PAGEUP"), timeHeader = Label("TIMEHEADER"),
                     whereTo = Label("WHERETO"), food = Label("FOOD"), secondary = Label("SECONDARYMAP"),
                     speed = Button("SPEED"), nextTurn = Button("NEXTTURN"),
                     turnFullSpeedHeader = Button("TURNFULLSPEEDHEADER"),
                     fullSpeed = Button("FULLSPEED"), home = QByteArray("EXTERNALAPPS_HOME"),
                     load = Button("LOAD"), passwordOk = Button("PASSWORDOK"), ok = Button("OK"),
                     close = Button("CLOSE");
    // Each pair differs in the screen alone, so the text cannot explain the change. Screen_23 and
    // Screen_24 are opposites: the first drops what contains FULL, the second drops what does not,
    // which is why the home path swaps its answers against the menu label. Dialog_12 and Dialog_13
    // split the number pad in the same way, one dropping PASSWORDOK and the other OK and CLOSE.
    ExpectFilter({
        // "FULL"
        {fullMenu, "Screen_23", true},
        {fullMenu, "Screen_24", false},
        // "TURN"
        {turnArrow, "Screen_10", true},
        {turnArrow, "Screen_12", false},
        // "PAGE"
        {pageUp, "Screen_10", true},
        {pageUp, "Screen_12", false},
        // "TIME"
        {timeHeader, "Screen_10", true},
        {timeHeader, "Screen_11", false},
        // "WHERETO"
        {whereTo, "Screen_11", true},
        {whereTo, "Screen_10", false},
        // "GAS", "FOOD", "HOTEL"
        {food, "Screen_12", true},
        {food, "Screen_10", false},
        // tags of the plain navigation fields
        {speed, "Screen_12", true},
        {speed, "Screen_11", false},
        {nextTurn, "Screen_12", true},
        {nextTurn, "Screen_11", false},
        // tags of the turn-by-turn full-screen fields
        {turnFullSpeedHeader, "Screen_14", true},
        {turnFullSpeedHeader, "Screen_15", false},
        // tags of the full-screen fields
        {fullSpeed, "Screen_15", true},
        {fullSpeed, "Screen_13", false},
        // does not contain "FULL"
        {home, "Screen_24", true},
        {home, "Screen_23", false},
        // "SECONDARY"
        {secondary, "Screen_12", true},
        {secondary, "Screen_10", false},
        // file browser, number pads
        {load, "Dialog_5", true},
        {load, "Dialog_6", false},
        {passwordOk, "Dialog_12", true},
        {passwordOk, "Dialog_13", false},
        {ok, "Dialog_13", true},
        {ok, "Dialog_12", false},
        {close, "Dialog_13", true},
        {close, "Dialog_12", false},
    });
}

// Every pattern of the rules that list several, on a screen where no other
// rule would leave the object out.
TEST(HiddenOnScreen, EveryPatternOfARuleCounts)
{
    const char *const turnPatterns[] = {"TURNNEXT", "TURNBY", "TURNSPEED", "HIDETURNS", "TURNDIRECTION"};
    for (const char *pattern : turnPatterns) {
        EXPECT_TRUE(HiddenOnScreen(Label(pattern), "Screen_11")) << pattern;
        // Screen_12 has a rule for the NEXTTURN tag but none for TURN in a path, so these labels
        // stay.
        EXPECT_FALSE(HiddenOnScreen(Label(pattern), "Screen_12")) << pattern;
    }
    for (const char *pattern : {"GAS", "FOOD", "HOTEL"})
        EXPECT_TRUE(HiddenOnScreen(Label(pattern), "Screen_11")) << pattern;

    for (const char *tag : {"SPEED", "SPEEDUNIT", "DIRECTION", "SPEEDHEADER", "DIRECTIONHEADER",
                            "NEXTTURN", "NEXTTURNHEADER", "NEXTTURNDISTANCE"})
        EXPECT_TRUE(HiddenOnScreen(Button(tag), "Screen_12")) << tag;

    // These tags contain the names of the next list, but Screen_15 looks for the opening bracket
    // too: <TURNFULLSPEEDHEADER> does not contain <FULLSPEEDHEADER>, so the two lists stay apart.
    for (const char *tag : {"TURNFULLSPEEDHEADER", "TURNFULLSPEED", "TURNFULLSPEEDUNIT",
                            "TURNFULLNEXTTURNHEADER", "TURNFULLNEXTTURN", "TURNFULLDIRECTIONHEADER",
                            "TURNFULLDIRECTION", "TURNFULLNEXTTURNDISTANCE"})
        EXPECT_TRUE(HiddenOnScreen(Button(tag), "Screen_14")) << tag;

    for (const char *tag : {"FULLSPEEDHEADER", "FULLSPEED", "FULLDIRECTION", "FULLSPEEDUNIT",
                            "FULLDIRECTIONHEADER", "FULLNEXTTURNHEADER", "FULLNEXTTURNDISTANCE",
                            "FULLNEXTTURN"})
        EXPECT_TRUE(HiddenOnScreen(Button(tag), "Screen_15")) << tag;
}

TEST(HiddenOnScreen, FullAndPlainNavigationLabels)
{
    // The two labels trade places between Screen_12 and Screen_13. Up to 12 a path containing FULL
    // is dropped and the plain one stays; from 13 to 17 a path without FULL is dropped, which
    // takes SPEED out while FULLSPEED remains on 13.
    const QByteArray fullSpeed = Label("FULLSPEED"), speed = Label("SPEED");
    ExpectFilter({
        {fullSpeed, "Screen_10", true},
        {fullSpeed, "Screen_11", true},
        {fullSpeed, "Screen_12", true},
        {fullSpeed, "Screen_13", false},
        {speed, "Screen_10", false},
        {speed, "Screen_11", false},
        {speed, "Screen_12", false},
        {speed, "Screen_13", true},
        {speed, "Screen_14", true},
        {speed, "Screen_15", true},
        {speed, "Screen_16", true},
        {speed, "Screen_17", true},
    });
}

// Tag patterns never catch a label's path, and the test is case-sensitive.
TEST(HiddenOnScreen, TagPatternsOnlyMatchButtons)
{
    // The temporary arrays made inside this list live until the end of the whole call expression,
    // so the pointers in each Case hold while the rows are checked.
    ExpectFilter({
        {Label("SPEED"), "Screen_12", false},
        {"DIALOGS_FILEBROWSER_LOAD", "Dialog_5", false},
        {"DIALOGS_NUMBERPAD_PASSWORDOK", "Dialog_12", false},
        {"DIALOGS_NUMBERPAD_OK", "Dialog_13", false},
        // "<PASSWORDOK>" holds "OK>" but not the tag "<OK>".
        {Button("PASSWORDOK"), "Dialog_13", false},
        {Label("fullmenu"), "Screen_10", false},
    });
}

TEST(HiddenOnScreen, ScreensOutsideTheRulesKeepEverything)
{
    // The texts are ones that rules elsewhere drop. Label("SPEED") matters most for the rules that
    // drop whatever lacks FULL, since such a rule spreading to a further screen would catch it.
    const QByteArray texts[] = {Label("FULLSPEED"), Label("TURNNEXTTURN"), Label("TIME"),
                                Button("OK"),       Button("LOAD"),        Button("PASSWORDOK"),
                                Label("SPEED")};
    // Most of these keys are direct neighbours of screens with rules: 9 and 18 enclose the range
    // 10 to 17, Dialog_6 follows Dialog_5 and Dialog_14 follows Dialog_13.
    for (const char *screen : {"Screen_0", "Screen_9", "Screen_18", "Dialog_6", "Dialog_14", "", "Screen_99"}) {
        for (const QByteArray &text : texts)
            EXPECT_FALSE(HiddenOnScreen(text, screen)) << text.constData() << " on " << screen;
    }
}

// The loader skips the filter on screens no rule names, so those screens
// must keep every object, and every screen a rule names must say so.
TEST(HasHiddenObjects, NamesExactlyTheScreensThatLeaveObjectsOut)
{
    // One sample text for several kinds of rule; a screen counts as having rules as soon as one of
    // them is dropped there.
    const QByteArray texts[] = {Label("FULLMENU"), Label("TURNBY"), Label("PAGEUP"), Label("SPEED"),
                                Button("OK"), Button("LOAD"), Button("PASSWORDOK"), Button("SECONDARY")};
    for (int number = 1; number <= 25; ++number) {
        for (const QString &key : {QStringLiteral("Screen_%1").arg(number), QStringLiteral("Dialog_%1").arg(number)}) {
            bool anyHidden = false;
            for (const QByteArray &text : texts)
                anyHidden = anyHidden || HiddenOnScreen(text, key);
            // This checks one direction: if something is hidden, the screen must say so. On
            // Screen_24, for example, SPEED lacks FULL and is dropped, so HasHiddenObjects must be
            // true. Where no sample is dropped the line passes whatever the answer, so the loop
            // below pins the opposite answer for chosen screens.
            EXPECT_TRUE(!anyHidden || HasHiddenObjects(key)) << qPrintable(key);
        }
    }
    for (const char *key : {"Screen_1", "Screen_9", "Screen_25", "Dialog_1", "Dialog_14"})
        EXPECT_FALSE(HasHiddenObjects(key)) << key;
}
