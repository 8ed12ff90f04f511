/*
 * Drops objects from screen variants by matching substrings of their text against one fixed table
 * of rules. Both public functions walk that table: the first checks whether some rule lists the
 * screen, the second also tests the object's text. Rules can hide an object but none can bring it
 * back, so a single hit settles the answer. Nothing is kept between calls except the table itself.
 */
#include "screen_variant_filter.h"

#include <QStringList>
#include <algorithm>

namespace {

enum class Match {
    AnyOf, // the text contains at least one pattern
    NoneOf // the text contains none of the patterns
};

// One independent rule: an object matching the patterns is left out on the
// listed screens. The order of the rules does not matter.
struct VariantRule
{
    Match match;
    QStringList patterns;
    QStringList screens;
};

const QVector<VariantRule> &Rules()
{
    // Built on the first call and shared from then on. Patterns are substrings, so "TURN" also
    // catches "TURNNEXT", while the brackets keep "<SPEED>" from catching "<FULLSPEED>".
    static const QVector<VariantRule> rules = {
        {Match::AnyOf, {"FULL"}, {"Screen_10", "Screen_11", "Screen_12", "Screen_23"}},
        {Match::AnyOf, {"TURN"}, {"Screen_10", "Screen_13", "Screen_16"}},
        {Match::AnyOf,
         {"TURNNEXT", "TURNBY", "TURNSPEED", "HIDETURNS", "TURNDIRECTION"},
         {"Screen_11", "Screen_14", "Screen_17"}},
        {Match::AnyOf,
         {"PAGE"},
         {"Screen_10", "Screen_11", "Screen_13", "Screen_14", "Screen_16", "Screen_17"}},
        {Match::AnyOf,
         {"TIME"},
         {"Screen_10", "Screen_12", "Screen_13", "Screen_15", "Screen_16"}},
        {Match::AnyOf,
         {"WHERETO"},
         {"Screen_11", "Screen_12", "Screen_14", "Screen_15", "Screen_17"}},
        {Match::AnyOf,
         {"GAS", "FOOD", "HOTEL"},
         {"Screen_11", "Screen_12", "Screen_14", "Screen_15", "Screen_17"}},
        {Match::AnyOf,
         {"<SPEED>", "<SPEEDUNIT>", "<DIRECTION>", "<SPEEDHEADER>", "<DIRECTIONHEADER>",
          "<NEXTTURN>", "<NEXTTURNHEADER>", "<NEXTTURNDISTANCE>"},
         {"Screen_12"}},
        {Match::AnyOf,
         {"<TURNFULLSPEEDHEADER>", "<TURNFULLSPEED>", "TURNFULLSPEEDUNIT",
          "TURNFULLNEXTTURNHEADER", "TURNFULLNEXTTURN", "TURNFULLDIRECTIONHEADER",
          "TURNFULLDIRECTION", "TURNFULLNEXTTURNDISTANCE", "TURNNEXTTURN"},
         {"Screen_14", "Screen_17"}},
        {Match::AnyOf,
         {"<FULLSPEEDHEADER>", "<FULLSPEED>", "<FULLDIRECTION>", "<FULLSPEEDUNIT>",
          "<FULLDIRECTIONHEADER>", "<FULLNEXTTURNHEADER>", "<FULLNEXTTURNDISTANCE>",
          "<FULLNEXTTURN>"},
         {"Screen_15"}},
        {Match::NoneOf,
         {"FULL"},
         {"Screen_13", "Screen_14", "Screen_15", "Screen_16", "Screen_17", "Screen_24"}},
        {Match::AnyOf, {"SECONDARY"}, {"Screen_12"}},
        {Match::AnyOf, {"<LOAD>"}, {"Dialog_5"}},
        {Match::AnyOf, {"<PASSWORDOK>"}, {"Dialog_12"}},
        {Match::AnyOf, {"<OK>", "<CLOSE>"}, {"Dialog_13"}},
    };
    return rules;
}

// With an empty pattern list this returns false, so a NoneOf rule without patterns would match
// every text.
bool ContainsAny(const QString &text, const QStringList &patterns)
{
    for (const QString &pattern : patterns) {
        if (text.contains(pattern, Qt::CaseSensitive))
            return true;
    }
    return false;
}

bool Matches(const VariantRule &rule, const QString &text)
{
    const bool found = ContainsAny(text, rule.patterns);
    // For "BUTTON1" on "Screen_13" the NoneOf rule finds no "FULL", so found is false, the rule
    // matches and the object is hidden. An empty text goes the same way.
    return rule.match == Match::AnyOf ? found : !found;
}

} // namespace

bool HasHiddenObjects(const QString &screenKey)
{
    const QVector<VariantRule> &rules = Rules();
    return std::any_of(rules.begin(), rules.end(),
                       [&](const VariantRule &rule) { return rule.screens.contains(screenKey); });
}

bool HiddenOnScreen(const QString &text, const QString &screenKey)
{
    for (const VariantRule &rule : Rules()) {
        // Screen keys compare whole, so "Screen_1" is not taken for "Screen_10". Testing the
        // screen first spares the text search for rules that do not apply.
        if (rule.screens.contains(screenKey) && Matches(rule, text))
            return true;
    }
    return false;
}
