/*
 * Chooses the sample text shown for a skin element from its name and the key of its screen. The
 * rules are a table of groups, each limited to some screens or open to all, and SampleText walks
 * it until a row names the element. A row holds either a fixed text or a function that makes the
 * text from the clock passed in. Since the first match ends the search, the order of the groups is
 * part of the rules: a screen's own wording has to stand above a general row for the same name.
 */
#include "sample_text.h"

#include <QStringList>
#include <QVector>

namespace {

using ClockText = QString (*)(const QDateTime &);

// What a rule gives: a fixed text, or a text made from the date and time.
struct Result
{
    // The three constructors are implicit, so a table row can put a literal, a QString or the name
    // of a clock function where a Result belongs. Literals are read as UTF-8.
    Result(const char *fixed) : text(QString::fromUtf8(fixed)) {}
    Result(const QString &fixed) : text(fixed) {}
    // Inside the parentheses fromClock is the parameter, which hides the member of the same name.
    Result(ClockText fromClock) : fromClock(fromClock) {}

    QString text;
    // When set, it decides the result and text stays empty; null marks a fixed text.
    ClockText fromClock = nullptr;
};

// The names on the left all show the same result.
struct Row
{
    // Compared whole and case-sensitively with the element's name.
    QStringList names;
    Result result;
};

// Rows that hold on the listed screens; no screens means every screen.
struct Group
{
    QStringList screens;
    QVector<Row> rows;
};

const QStringList kAnyScreen;

// Hours run from 0 to 23 without padding: four in the afternoon gives "16" and midnight "0".
QString Hour(const QDateTime &now) { return QString::number(now.time().hour()); }
QString Minute(const QDateTime &now) { return QString::number(now.time().minute()); }
QString Month(const QDateTime &now) { return QString::number(now.date().month()); }
QString Day(const QDateTime &now) { return QString::number(now.date().day()); }

// Two is the least width, not a limit: 7 becomes "07", while 123 would stay "123".
QString TwoDigits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

// The last two digits of the year, 2024 gives "24" and 2005 "05".
QString Year(const QDateTime &now) { return TwoDigits(now.date().year() % 100); }

// Hour and minute without leading zeros: 09:05 shows as "9:5".
QString Time(const QDateTime &now) { return Hour(now) + ':' + Minute(now); }

// Day and month padded to two digits: 7 March 2024 shows as "07/03/24".
QString Date(const QDateTime &now)
{
    return TwoDigits(now.date().day()) + '/' + TwoDigits(now.date().month()) + '/' + Year(now);
}

// Both ends are included: "Screen_" with 10 and 17 gives the eight keys Screen_10 to Screen_17. A
// first above last gives an empty list, which as a group's screens would mean every screen.
QStringList KeyRange(const QString &prefix, int first, int last)
{
    QStringList keys;
    for (int n = first; n <= last; ++n)
        keys << prefix + QString::number(n);
    return keys;
}

// PREFIX1 shows the first character of `keys`, PREFIX2 the second, and so on.
QVector<Row> NumberedKeys(const QString &prefix, const QString &keys)
{
    // Names count from 1 and the string from 0, hence the i + 1 below. The 28 characters of the
    // address entry fill BUTTON1 ("A") to BUTTON28 ("."), and the 33 of the keyboard run to
    // BUTTON33 ("]"). Inserting a character shifts every later button by one.
    QVector<Row> rows;
    for (int i = 0; i < keys.size(); ++i)
        rows.append({{prefix + QString::number(i + 1)}, QString(keys[i])});
    return rows;
}

// Walked from the top; the first row whose screens and names match wins.
const QVector<Group> &Rules()
{
    // Built on the first call and kept from then on. Clock rows store the function and not its
    // text, so they stay current. Order matters here: TIMEHEADER gives "arrival time" on
    // Screen_10, because the navigation group stands above the general row, and "TIME (AM)" on
    // Screen_0. Moving the general group to the top would hide the navigation wording.
    static const QVector<Group> rules = {
        {{"Screen_0"},
         {
             {{"BUTTON1"}, "PLAYLIST"},
             {{"BUTTON2"}, "MUSIC"},
             {{"BUTTON3"}, "VIDEOS"},
             {{"BUTTON4"}, "NAV"},
             {{"BUTTON5"}, "RADIO"},
             {{"BUTTON6"}, "PHONE"},
         }},
        {{"Screen_1"},
         {
             {{"CD", "HD", "USB"}, "1"},
         }},
        // The eight variants of the navigation main screen.
        {KeyRange("Screen_", 10, 17),
         {
             {{"WHERETO", "FULLWHERETO"}, "WHERE TO?"},
             {{"FULLMENU"}, "MENU"},
             {{"FULLHEADER"}, "HEADER"},
             {{"DIRECTIONHEADER", "TURNDIRECTIONHEADER", "FULLDIRECTIONHEADER",
               "TURNFULLDIRECTIONHEADER"},
              "direction"},
             {{"DIRECTION", "TURNDIRECTION", "FULLDIRECTION", "TURNFULLDIRECTION"}, "N"},
             {{"SPEEDUNIT", "TURNSPEEDUNIT", "FULLSPEEDUNIT", "TURNFULLSPEEDUNIT"}, "mph"},
             {{"SPEED", "TURNSPEED", "FULLSPEED", "TURNFULLSPEED"}, "0"},
             {{"SPEEDHEADER", "TURNSPEEDHEADER", "FULLSPEEDHEADER", "TURNFULLSPEEDHEADER"},
              "speed"},
             {{"TIMEHEADER", "FULLTIMEHEADER"}, "arrival time"},
             {{"NEXTTURNHEADER", "TURNNEXTTURNHEADER", "FULLNEXTTURNHEADER",
               "TURNFULLNEXTTURNHEADER"},
              "next turn"},
             {{"NEXTTURN", "TURNNEXTTURN", "FULLNEXTTURN", "TURNFULLNEXTTURN"}, "Fennick Ave"},
             {{"NEXTTURNDISTANCE", "TURNNEXTTURNDISTANCE", "FULLNEXTTURNDISTANCE",
               "TURNFULLNEXTTURNDISTANCE"},
              "0 yd"},
             {{"TIME", "FULLTIME"}, "4:00 PM"},
         }},
        // Number pad with the password button.
        {{"Dialog_13"},
         {
             {{"PASSWORDOK"}, "OK"},
         }},
        // On-screen keyboard.
        {{"Dialog_15"},
         QVector<Row>{{{"HEADER"}, "Search Library"}}
             + NumberedKeys("BUTTON", "qwertyuiopasdfghjkl;'zxcvbnm,./[]")
             + QVector<Row>{{{"ALT"}, "..."}}},
        // Address entry.
        {{"Dialog_8"},
         QVector<Row>{{{"LISTHEADER"}, "Address Bar"}}
             + NumberedKeys("BUTTON", "ABCDEFGHIJKLMNOPQRSTUVWXYZ#.")
             + QVector<Row>{{{"SPACE"}, "_"}, {{"SHIFT"}, "..."}}},
        {{"Dialog_9"},
         {
             {{"ROUTEMODE"}, "Route Mode"},
             {{"CHANGEMAP"}, "Change Map"},
         }},
        {{"Dialog_10"},
         {
             {{"BUTTON1"}, "2D"},
             {{"BUTTON2"}, "NIGHT SKIN"},
             {{"BUTTON3"}, "ORIENT NORTH"},
             {{"BUTTON4"}, "SHOW TURNS"},
             {{"BUTTON5"}, "PLANNER MODE"},
             {{"BUTTON6"}, "VOICE OFF"},
         }},
        {{"Dialog_19"},
         {
             {{"LABEL1"}, "DAY SKIN"},
             {{"LABEL2"}, "NIGHT SKIN"},
             {{"LABEL3"}, "LANGUAGE"},
             {{"LABEL4"}, "RESOLTUION"},
             {{"LABEL5"}, "AUTOPLAY MEDIA"},
             {{"LABEL6"}, "HIDE CURSOR"},
             {{"LABEL7"}, "FULLSCREEN"},
             {{"LABEL8"}, "CLICK SOUNDS"},
             {{"BUTTON1"}, "Garnet WS Day"},
             {{"BUTTON2"}, "Garnet WS Night"},
             {{"BUTTON3"}, "English"},
             {{"BUTTON4"}, "848x480"},
             {{"TITLE"}, "GENERAL"},
             {{"PAGE"}, "PAGE 1/4"},
         }},
        {kAnyScreen,
         {
             {{"BUTTON5ON", "BUTTON6ON", "BUTTON7ON", "BUTTON8ON"}, "ON"},
             {{"BUTTON5OFF", "BUTTON6OFF", "BUTTON7OFF", "BUTTON8OFF"}, "OFF"},
             {{"PLAYNOW"}, "PLAY"},
             {{"MEDIAMANAGER"}, "MY LIBRARY"},
             {{"ONE", "NUMBER1"}, "1"},
             {{"TWO", "NUMBER2"}, "2"},
             {{"THREE", "NUMBER3"}, "3"},
             {{"FOUR", "NUMBER4"}, "4"},
             {{"FIVE", "NUMBER5"}, "5"},
             {{"SIX", "NUMBER6"}, "6"},
             {{"SEVEN", "NUMBER7"}, "7"},
             {{"EIGHT", "NUMBER8"}, "8"},
             {{"NINE", "NUMBER9"}, "9"},
             {{"ZERO", "NUMBER10"}, "0"},
             {{"POUND"}, "#"},
             {{"ASTERISK"}, "*"},
             {{"PERIOD"}, "."},
             {{"HOUR"}, Hour},
             {{"MINUTE"}, Minute},
             {{"MONTH"}, Month},
             {{"DAY"}, Day},
             {{"YEAR"}, Year},
             {{"TIMELBL"}, Time},
             {{"DATELBL"}, Date},
             {{"HOURHEADER"}, "HOUR"},
             {{"MINUTEHEADER"}, "MINUTE"},
             {{"TIMEHEADER"}, "TIME (AM)"},
             {{"DATEHEADER"}, "DATE"},
             {{"MONTHHEADER"}, "MONTH"},
             {{"DAYHEADER"}, "DAY"},
             {{"YEARHEADER"}, "YEAR"},
             {{"IMPORTCD"}, "IMPORT CD"},
             {{"SYSTEMINFO"}, "SYSTEM INFO"},
         }},
        {{"Screen_17"},
         {
             {{"EXIT"}, "SHUTDOWN"},
         }},
        {kAnyScreen,
         {
             {{"LOCKSCREEN"}, "LOCK SCREEN"},
             {{"UPDATELIBRARY"}, "LIBRARY"},
             {{"PREAMP"}, "PRE"},
             {{"POSITIONLBL"}, "01:03"},
             {{"MODELBL"}, "MP3"},
             {{"MAINTITLE"}, "FENNICK V0.60"},
         }},
    };
    return rules;
}

bool HoldsOn(const Group &group, const QString &screenKey)
{
    // Keys are compared whole, so a group for Screen_1 does not hold on Screen_10.
    return group.screens.isEmpty() || group.screens.contains(screenKey);
}

} // namespace

QString SampleText(const QString &elementName, const QString &screenKey, const Clock &clock)
{
    for (const Group &group : Rules()) {
        // A group that holds but lacks the name does not end the search either. On Screen_17, EXIT
        // passes the navigation group and the first general group before its own group gives
        // "SHUTDOWN".
        if (!HoldsOn(group, screenKey))
            continue;
        for (const Row &row : group.rows) {
            // The clock is called only when a clock row matches, and just once, so hour and minute
            // in one text come from the same moment. An empty Clock would throw
            // std::bad_function_call here, yet go unnoticed for fixed texts.
            if (row.names.contains(elementName))
                return row.result.fromClock ? row.result.fromClock(clock()) : row.result.text;
        }
    }
    // A name without a rule stands for itself, so BUTTON5 shows "RADIO" on Screen_0 but "BUTTON5"
    // on Dialog_19, which has no row for it.
    return elementName;
}
