/*
 * Checks the sample text that stands in for an element, looked up from the element's name, the key
 * of its screen and a clock. Each test hands a table of cases to ExpectTexts, which calls
 * SampleText once per row with a clock fixed at kMorning unless the test passes its own. The
 * tables cover names that depend on the screen, names that mean the same on several screens, names
 * that come back unchanged, and texts built from the time.
 */
#include "preview/sample_text.h"

#include "qt_printers.h"

#include <gtest/gtest.h>

namespace {

struct Case
{
    const char *name;
    const char *screen;
    const char *text;
};

// The moment is captured by value, so the returned clock stays valid after the argument is gone
// and gives the same answer on each call.
Clock FixedClock(const QDateTime &now)
{
    return [now] { return now; };
}

// 09:05 on 7 March 2024: single-digit hour, minute, month and day.
const QDateTime kMorning(QDate(2024, 3, 7), QTime(9, 5));

// Uses EXPECT rather than ASSERT, so one wrong row does not hide the rows after it; the message
// names the element and screen of the row that failed.
void ExpectTexts(const std::initializer_list<Case> &cases, const Clock &clock = FixedClock(kMorning))
{
    for (const Case &c : cases)
        EXPECT_EQ(SampleText(c.name, c.screen, clock), c.text) << c.name << " on " << c.screen;
}

} // namespace

TEST(SampleText, SameNameDiffersByScreen)
{
    ExpectTexts({
        {"BUTTON1", "Screen_0", "PLAYLIST"},
        {"BUTTON1", "Dialog_15", "q"},
        {"BUTTON1", "Dialog_8", "A"},
        {"BUTTON1", "Dialog_10", "2D"},
        {"BUTTON1", "Dialog_19", "Garnet WS Day"},
        {"BUTTON1", "Screen_5", "BUTTON1"},
        {"BUTTON1", "Dialog_13", "BUTTON1"},
        {"BUTTON6", "Screen_0", "PHONE"},
        {"BUTTON6", "Dialog_10", "VOICE OFF"},
        {"CD", "Screen_1", "1"},
        {"USB", "Screen_1", "1"},
        {"HD", "Screen_8", "HD"},
        {"PASSWORDOK", "Dialog_13", "OK"},
        {"PASSWORDOK", "Dialog_12", "PASSWORDOK"},
        {"HEADER", "Dialog_15", "Search Library"},
        {"HEADER", "Screen_10", "HEADER"},
        {"PAGE", "Dialog_19", "PAGE 1/4"},
        {"LABEL4", "Dialog_19", "RESOLTUION"},
        {"ROUTEMODE", "Dialog_9", "Route Mode"},
        {"ROUTEMODE", "Dialog_10", "ROUTEMODE"},
    });
}

TEST(SampleText, KeyboardAndAddressKeys)
{
    // On Dialog_15 the numbers run along the rows of a QWERTY keyboard: q to p are 1 to 10, the
    // next row ends with ; and ' at 20 and 21, and / is 31. On Dialog_8 they follow the alphabet,
    // A at 1 to Z at 26, then # and a full stop. BUTTON34 and BUTTON29 are the first numbers past
    // each range.
    ExpectTexts({
        {"BUTTON10", "Dialog_15", "p"},
        {"BUTTON20", "Dialog_15", ";"},
        {"BUTTON21", "Dialog_15", "'"},
        {"BUTTON31", "Dialog_15", "/"},
        {"BUTTON33", "Dialog_15", "]"},
        {"BUTTON34", "Dialog_15", "BUTTON34"},
        {"ALT", "Dialog_15", "..."},
        {"BUTTON26", "Dialog_8", "Z"},
        {"BUTTON27", "Dialog_8", "#"},
        {"BUTTON28", "Dialog_8", "."},
        {"BUTTON29", "Dialog_8", "BUTTON29"},
        {"SPACE", "Dialog_8", "_"},
        {"SHIFT", "Dialog_8", "..."},
        {"LISTHEADER", "Dialog_8", "Address Bar"},
    });
}

TEST(SampleText, NavigationVariantsOnly)
{
    for (int n = 10; n <= 17; ++n) {
        // The array must stay alive for the whole loop body, because key points into it.
        const QByteArray name = "Screen_" + QByteArray::number(n);
        const char *key = name.constData();
        ExpectTexts({
            {"TIMEHEADER", key, "arrival time"},
            {"TIME", key, "4:00 PM"},
            {"TURNFULLSPEED", key, "0"},
            {"NEXTTURNDISTANCE", key, "0 yd"},
            {"FULLWHERETO", key, "WHERE TO?"},
        });
    }
    // Screen_9 and Screen_18 sit just outside the range 10 to 17, and the dialogs show that the
    // number alone is not enough. TIMEHEADER and TIME still have a general text there, while
    // TURNFULLSPEED comes back as it is.
    for (const char *key : {"Screen_0", "Screen_9", "Screen_18", "Dialog_2", "Dialog_20"}) {
        ExpectTexts({
            {"TIMEHEADER", key, "TIME (AM)"},
            {"TIME", key, "TIME"},
            {"TURNFULLSPEED", key, "TURNFULLSPEED"},
        });
    }
}

TEST(SampleText, ExitIsShutdownOnlyOnTheLastNavigationVariant)
{
    ExpectTexts({
        {"EXIT", "Screen_17", "SHUTDOWN"},
        {"EXIT", "Screen_16", "EXIT"},
        {"EXIT", "Screen_18", "EXIT"},
        {"EXIT", "Dialog_4", "EXIT"},
    });
}

TEST(SampleText, AnyScreenNames)
{
    // The list mixes plain screens, a navigation variant and both keyboard dialogs, so a screen
    // with rules of its own must still fall through to the general names.
    for (const char *key : {"Screen_0", "Screen_1", "Screen_17", "Dialog_15", "Dialog_8"}) {
        ExpectTexts({
            {"ONE", key, "1"},
            {"NUMBER1", key, "1"},
            {"NUMBER10", key, "0"},
            {"BUTTON7ON", key, "ON"},
            {"BUTTON8OFF", key, "OFF"},
            {"ASTERISK", key, "*"},
            {"IMPORTCD", key, "IMPORT CD"},
            {"POSITIONLBL", key, "01:03"},
            {"MAINTITLE", key, "FENNICK V0.60"},
        });
    }
}

TEST(SampleText, UnmatchedNamesComeBackUnchanged)
{
    // Names are compared exactly: lower case or a trailing space is enough to miss. An unknown or
    // empty screen key also gives the name back.
    ExpectTexts({
        {"LABEL9", "Dialog_19", "LABEL9"},
        {"LABEL9", "Screen_0", "LABEL9"},
        {"button1", "Screen_0", "button1"},
        {"BUTTON1 ", "Screen_0", "BUTTON1 "},
        {"BUTTON5", "Screen_7", "BUTTON5"},
        {"", "Screen_0", ""},
        {"BUTTON1", "", "BUTTON1"},
        {"BUTTON1", "Screen_99", "BUTTON1"},
    });
}

// A result is shown as it is, even when it is itself a name a rule knows.
TEST(SampleText, ResultsAreNotLookedUpAgain)
{
    // Looked up a second time, HOUR would become 9 and DAY would become 7 under the fixed clock.
    ExpectTexts({
        {"HOURHEADER", "Screen_0", "HOUR"},
        {"DAYHEADER", "Dialog_2", "DAY"},
        {"FULLHEADER", "Screen_13", "HEADER"},
        {"FULLMENU", "Screen_13", "MENU"},
    });
}

TEST(SampleText, ClockTexts)
{
    // Single values carry no leading zero, and TIMELBL joins them as they are, so 09:05 reads 9:5.
    // The date label pads each part to two digits, and the year keeps its last two digits.
    ExpectTexts({
        {"HOUR", "Dialog_2", "9"},
        {"MINUTE", "Dialog_2", "5"},
        {"TIMELBL", "Dialog_2", "9:5"},
        {"MONTH", "Dialog_2", "3"},
        {"DAY", "Dialog_2", "7"},
        {"YEAR", "Dialog_2", "24"},
        {"DATELBL", "Dialog_2", "07/03/24"},
        {"HOURHEADER", "Dialog_2", "HOUR"},
    });

    // Midnight at the end of a year whose last two digits start with zero.
    ExpectTexts({
                    {"HOUR", "Screen_0", "0"},
                    {"MINUTE", "Screen_0", "0"},
                    {"TIMELBL", "Screen_0", "0:0"},
                    {"YEAR", "Screen_0", "05"},
                    {"DATELBL", "Screen_0", "31/12/05"},
                },
                FixedClock(QDateTime(QDate(2005, 12, 31), QTime(0, 0))));

    // The 59 seconds must not round the minute up.
    ExpectTexts({
                    {"HOUR", "Screen_0", "23"},
                    {"TIMELBL", "Screen_0", "23:59"},
                    {"DATELBL", "Screen_0", "28/11/30"},
                },
                FixedClock(QDateTime(QDate(2030, 11, 28), QTime(23, 59, 59))));
}

// Reading the clock twice for one text could mix two moments (23:59 and
// 00:00); other texts need no clock at all.
TEST(SampleText, ReadsTheClockOnlyForClockTexts)
{
    int reads = 0;
    const Clock counting = [&reads] {
        ++reads;
        return kMorning;
    };
    // The date needs day, month and year, yet all three must come from a single reading.
    EXPECT_EQ(SampleText("DATELBL", "Screen_0", counting), "07/03/24");
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(SampleText("TIMELBL", "Screen_0", counting), "9:5");
    EXPECT_EQ(reads, 2);
    EXPECT_EQ(SampleText("BUTTON1", "Screen_0", counting), "PLAYLIST");
    EXPECT_EQ(SampleText("LABEL9", "Screen_0", counting), "LABEL9");
    EXPECT_EQ(reads, 2);
}
