/*
 * Lays out the route guidance screens and the dialogs that go with them. The main section holds
 * several sets of objects in the same places, told apart only by a name prefix, so loops over
 * prefixes create them and overlapping rectangles are intended. AddReadouts adds one such set per
 * call. The secondary screen and the four dialogs are plain sections with one object per place,
 * built with the shared helpers.
 */
#include "layout_helpers.h"
#include "sample_layout.h"

using namespace SampleFonts;

namespace {

constexpr QSize kScreen(800, 480);
constexpr QSize kDialog(600, 360);

// One set of status read-outs in the right-hand panel. The main route
// guidance section carries four sets that share these places: plain, TURN,
// FULL and TURNFULL. Which set a screen variant shows is up to the names.
void AddReadouts(SectionLayout &gps, const char *prefix)
{
    // The font is held by reference. That works because the SampleFonts constants live as long as
    // the program; a temporary FontSpec would not.
    struct Readout
    {
        const char *name;
        QRect box;
        const FontSpec &font;
        const char *align;
    };
    // The read-outs run down a 170-wide panel from y 60 to 282, which leaves room for the time
    // labels at 300. SPEED and SPEEDUNIT share a line, with 4 pixels between them.
    const Readout readouts[] = {
        {"SPEEDHEADER", QRect(610, 60, 170, 20), kHeader, "Left"},
        {"SPEED", QRect(610, 82, 110, 40), kReadout, "Right"},
        {"SPEEDUNIT", QRect(724, 92, 56, 26), kBody, "Left"},
        {"DIRECTIONHEADER", QRect(610, 130, 170, 20), kHeader, "Left"},
        {"DIRECTION", QRect(610, 152, 170, 36), kReadout, "Center"},
        {"NEXTTURNHEADER", QRect(610, 200, 170, 20), kHeader, "Left"},
        {"NEXTTURN", QRect(610, 222, 170, 30), kButton, "Left"},
        {"NEXTTURNDISTANCE", QRect(610, 256, 170, 26), kBody, "Right"},
    };
    // The read-outs are buttons, not labels, and the name is prefix plus read-out: TURN with SPEED
    // gives TURNSPEED. Four calls make 32 buttons in eight places.
    for (const Readout &r : readouts)
        Captioned(gps.button(QLatin1String(prefix) + QLatin1String(r.name), r.box), r.font, r.align);
}

} // namespace

void AddRouteGuidanceScreens(SampleLayout &layout)
{
    // Eight screen variants show this section. Names decide where an object
    // belongs: FULL for the full-screen map, TURN for the turn list, PAGE,
    // TIME, WHERETO and the points of interest for some variants only.
    SectionLayout &gps = layout.add(QStringLiteral("Screen_10"), kScreen);
    // Both passes use the same rectangles, so WHERETO and FULLWHERETO lie on top of each other.
    // The empty prefix gives the plain names.
    for (const QString &prefix : {QString(), QStringLiteral("FULL")}) {
        Captioned(gps.button(prefix + QLatin1String("WHERETO"), QRect(10, 8, 150, 40)), kButton);
        Captioned(gps.button(prefix + QLatin1String("MENU"), QRect(170, 8, 110, 40)), kButton);
        ButtonGrid(gps, {prefix + "ZOOMIN", prefix + "ZOOMOUT"}, QPoint(10, 60), QSize(50, 50), QSize(0, 6), 1,
                   kSmall);
        // The three buttons end at x 330, just before the street label at 340.
        ButtonGrid(gps, {prefix + "GAS", prefix + "FOOD", prefix + "HOTEL"}, QPoint(10, 430), QSize(100, 40),
                   QSize(10, 0), 3, kPlainButton);
        ButtonGrid(gps, {prefix + "PAGEUP", prefix + "PAGEDOWN"}, QPoint(610, 380), QSize(80, 40), QSize(10, 0), 2,
                   kSmall);
        Captioned(gps.button(prefix + QLatin1String("HIDETURNS"), QRect(610, 430, 170, 40)), kButton);
    }
    for (const char *prefix : {"", "TURN", "FULL", "TURNFULL"})
        AddReadouts(gps, prefix);

    Text(gps.label(QStringLiteral("STREET"), QRect(340, 440, 260, 30)), kBody, "Center");
    Text(gps.label(QStringLiteral("FULLHEADER"), QRect(300, 8, 290, 40)), kTitle, "Center");
    // The time labels exist for the plain and FULL names only; TURN and TURNFULL have none. They
    // fill y 300 to 352, between the last read-out and the page keys at 380.
    for (const QString &prefix : {QString(), QStringLiteral("FULL")}) {
        Text(gps.label(prefix + QLatin1String("TIMEHEADER"), QRect(610, 300, 170, 20)), kHeader);
        Text(gps.label(prefix + QLatin1String("TIME"), QRect(610, 322, 170, 30)), kReadout, "Right");
    }

    // The secondary screen: each button carries a map and a turn list area.
    SectionLayout &secondary = layout.add(QStringLiteral("Screen_18"), kScreen);
    // The two areas cover the button exactly: 480 + 10 + 290 = 780 wide and the full 210 high.
    // They repeat the button's own position, so moving it means moving them too.
    secondary.bareButton(QStringLiteral("SECONDARY1"), QRect(10, 40, 780, 210))
        .routeAreas(QRect(10, 40, 480, 210), QRect(500, 40, 290, 210));
    // The same arrangement 222 pixels lower, which leaves 12 between the two buttons.
    secondary.bareButton(QStringLiteral("SECONDARY2"), QRect(10, 262, 780, 210))
        .routeAreas(QRect(10, 262, 480, 210), QRect(500, 262, 290, 210));
}

void AddRouteGuidanceDialogs(SampleLayout &layout)
{
    SectionLayout &favorite = layout.add(QStringLiteral("Dialog_7"), kDialog);
    Text(favorite.label(QStringLiteral("TITLE"), QRect(20, 20, 560, 36)), kTitle);
    Text(favorite.label(QStringLiteral("ADDRESSLBL"), QRect(20, 80, 560, 60)), kBody).wordWrap(true);
    Text(favorite.label(QStringLiteral("NAMELBL"), QRect(20, 160, 560, 30)), kHeader);
    ButtonGrid(favorite, {"RENAME", "SAVE", "CANCEL"}, QPoint(20, 290), QSize(180, 50), QSize(10, 0), 3, kButton);

    // Address entry: 26 letters, "#" and "." on 28 keys, then SHIFT and SPACE.
    SectionLayout &address = layout.add(QStringLiteral("Dialog_8"), kScreen);
    Text(address.label(QStringLiteral("LISTHEADER"), QRect(22, 60, 756, 50)), kTitle);
    // Ten keys per row, 76 apart, give rows at y 140, 202 and 264. The third holds only BUTTON21
    // to 28 and ends at x 624.
    ButtonGrid(address, Numbered(QStringLiteral("BUTTON"), 1, 28), QPoint(22, 140), QSize(70, 56), QSize(6, 6), 10,
               kKey);
    // The bottom row follows the key columns: SHIFT is two keys and a gap wide, 2 * 70 + 6 = 146,
    // and SPACE five keys and four gaps, 374. DONE takes the rest up to x 778, the header's right
    // edge.
    Captioned(address.button(QStringLiteral("SHIFT"), QRect(22, 326, 146, 56)), kKey);
    Captioned(address.button(QStringLiteral("SPACE"), QRect(174, 326, 374, 56)), kKey);
    Captioned(address.button(QStringLiteral("DONE"), QRect(554, 326, 224, 56)), kButton);
    address.bareButton(QStringLiteral("CANCEL"), QRect(628, 410, 150, 50));

    SectionLayout &menu = layout.add(QStringLiteral("Dialog_9"), kDialog);
    Text(menu.label(QStringLiteral("TITLE"), QRect(30, 16, 400, 36)), kTitle);
    ButtonGrid(menu, {"ROUTEMODE", "CHANGEMAP", "ADDFAVORITE", "CANCELROUTE"}, QPoint(30, 70), QSize(260, 64),
               QSize(20, 16), 2, kButton);
    Captioned(menu.button(QStringLiteral("CLOSE"), QRect(460, 300, 120, 44)), kPlainButton);

    SectionLayout &view = layout.add(QStringLiteral("Dialog_10"), kDialog);
    Text(view.label(QStringLiteral("TITLE"), QRect(30, 16, 400, 36)), kTitle);
    // Three rows of two end at y 280, above CLOSE at 306. A fourth row would cover it.
    ButtonGrid(view, Numbered(QStringLiteral("BUTTON"), 1, 6), QPoint(30, 64), QSize(260, 64), QSize(20, 12), 2,
               kButton);
    Captioned(view.button(QStringLiteral("CLOSE"), QRect(460, 306, 120, 44)), kPlainButton);
}
