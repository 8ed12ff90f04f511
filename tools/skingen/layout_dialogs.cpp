/*
 * Describes the sample skin's dialogs as data: which sections exist, how large each image is, and
 * where its labels and buttons sit. AddDialogs runs four group functions on the one SampleLayout
 * they share. Each group adds a section by key and size, then fills it through the returned
 * reference, and has finished with that reference before it adds the next section. Positions are
 * plain pixels worked out by hand or by ButtonGrid, so changing a size or gap means checking the
 * neighbours and the section's edges again.
 */
#include "layout_helpers.h"
#include "sample_layout.h"

using namespace SampleFonts;

namespace {

constexpr QSize kFull(800, 480);
constexpr QSize kMedium(600, 360);
constexpr QSize kSmallBox(400, 240);

// A title across the top of a medium dialog.
void Title(SectionLayout &dialog, const char *name = "TITLE")
{
    // The 560 width leaves a margin of 20 on both sides of a 600-wide dialog, so this suits
    // kMedium sections only. Text aligns it left by default.
    Text(dialog.label(QString::fromLatin1(name), QRect(20, 16, 560, 34)), kTitle);
}

// Clock columns: a header, an up button, the value and a down button.
void ClockColumns(SectionLayout &dialog, const QStringList &names, int left, int pitch)
{
    for (int i = 0; i < names.size(); ++i) {
        // Columns are 100 wide, so pitch must be at least 100 to keep them apart. With left 20 and
        // pitch 116, five columns start at 20, 136, 252, 368 and 484, and the last ends at 584,
        // inside the 600-wide dialog.
        const int x = left + i * pitch;
        const QString &name = names[i];
        // The names are built from the column's own: HOUR gives HOURHEADER, HOURUP, HOUR and
        // HOURDOWN.
        Text(dialog.label(name + QLatin1String("HEADER"), QRect(x, 60, 100, 24)), kHeader, "Center");
        Captioned(dialog.button(name + QLatin1String("UP"), QRect(x, 90, 100, 44)), kKey);
        Text(dialog.label(name, QRect(x, 140, 100, 44)), kClock, "Center");
        Captioned(dialog.button(name + QLatin1String("DOWN"), QRect(x, 190, 100, 44)), kKey);
    }
}

void OkCancel(SectionLayout &dialog)
{
    // One button per row puts OK at y 250 and CANCEL at 300, ending at 344 of a 360-high dialog.
    // Labels beside them must end before x 460.
    ButtonGrid(dialog, {"OK", "CANCEL"}, QPoint(460, 250), QSize(120, 44), QSize(0, 6), 1, kButton);
}

void AddMediaDialogs(SampleLayout &layout)
{
    SectionLayout &cddb = layout.add(QStringLiteral("Dialog_0"), kMedium);
    Title(cddb);
    Text(cddb.label(QStringLiteral("STATUSLBL"), QRect(20, 56, 480, 26)), kHeader);
    // Text returns the label it was given, so wordWrap still applies to RESULTS. The box ends at x
    // 500, which leaves 20 before the page keys.
    Text(cddb.label(QStringLiteral("RESULTS"), QRect(20, 90, 480, 190)), kBody).wordWrap(true);
    ButtonGrid(cddb, {"PAGEUP", "PAGEDOWN"}, QPoint(520, 90), QSize(60, 80), QSize(0, 20), 1, kPlainButton);
    ButtonGrid(cddb, {"OK", "CANCEL"}, QPoint(300, 296), QSize(130, 48), QSize(20, 0), 2, kButton);

    SectionLayout &ripper = layout.add(QStringLiteral("Dialog_1"), kMedium);
    Title(ripper);
    Text(ripper.label(QStringLiteral("TRACKLBL"), QRect(20, 70, 560, 30)), kBody);
    Text(ripper.label(QStringLiteral("PROGRESSLBL"), QRect(20, 110, 560, 30)), kSmall, "Right");
    ButtonGrid(ripper, {"IMPORTCD", "SELECTALL"}, QPoint(20, 296), QSize(180, 48), QSize(20, 0), 2, kButton);
    // CANCEL gets a name and a rectangle but, unlike the Captioned buttons beside it, no caption
    // settings or font. The grid ends at x 400, so it stands clear at 450.
    ripper.bareButton(QStringLiteral("CANCEL"), QRect(450, 296, 130, 48));

    SectionLayout &import = layout.add(QStringLiteral("Dialog_11"), kMedium);
    Title(import);
    Text(import.label(QStringLiteral("MESSAGE"), QRect(20, 70, 560, 120)), kBody).wordWrap(true);
    ButtonGrid(import, {"IMPORTCD", "IMPORTFOLDER", "CANCEL"}, QPoint(20, 280), QSize(180, 56), QSize(10, 0), 3,
               kButton);

    // The two file-browser dialogs share a section; only one shows LOAD.
    SectionLayout &browser = layout.add(QStringLiteral("Dialog_5"), kFull);
    Text(browser.label(QStringLiteral("PATHLBL"), QRect(20, 16, 640, 30)), kTitle);
    Text(browser.label(QStringLiteral("LISTHEADER"), QRect(20, 54, 640, 26)), kHeader);
    Captioned(browser.button(QStringLiteral("UP"), QRect(680, 16, 100, 44)), kButton);
    ButtonGrid(browser, {"PAGEUP", "PAGEDOWN"}, QPoint(700, 100), QSize(80, 100), QSize(0, 20), 1, kPlainButton);
    // OK, LOAD and CANCEL each have a place of their own, at x 420, 540 and 660, so the row has a
    // gap when LOAD is not shown.
    ButtonGrid(browser, {"OK", "LOAD", "CANCEL"}, QPoint(420, 420), QSize(110, 48), QSize(10, 0), 3, kButton);

    SectionLayout &presets = layout.add(QStringLiteral("Dialog_16"), kMedium);
    Title(presets);
    // Two per row gives three rows at y 64, 136 and 208. The last ends at 268, above SAVE and
    // CLOSE at 300.
    ButtonGrid(presets, Numbered(QStringLiteral("PRESET"), 1, 6), QPoint(30, 64), QSize(260, 60), QSize(20, 12), 2,
               kButton);
    ButtonGrid(presets, {"SAVE", "CLOSE"}, QPoint(320, 300), QSize(120, 44), QSize(20, 0), 2, kPlainButton);

    SectionLayout &search = layout.add(QStringLiteral("Dialog_17"), kFull);
    Text(search.label(QStringLiteral("HEADER"), QRect(20, 16, 560, 40)), kTitle);
    Text(search.label(QStringLiteral("RESULTS"), QRect(20, 70, 660, 330)), kBody).wordWrap(true);
    Captioned(search.button(QStringLiteral("SEARCH"), QRect(600, 16, 180, 44)), kButton);
    // Two keys of 150 with a gap of 20 run from y 80 to 400, the same bottom edge as RESULTS.
    ButtonGrid(search, {"PAGEUP", "PAGEDOWN"}, QPoint(700, 80), QSize(80, 150), QSize(0, 20), 1, kPlainButton);
    Captioned(search.button(QStringLiteral("CLEAR"), QRect(20, 420, 140, 48)), kButton);
    Captioned(search.button(QStringLiteral("CLOSE"), QRect(640, 420, 140, 48)), kButton);
}

void AddKeypadDialogs(SampleLayout &layout)
{
    SectionLayout &dialer = layout.add(QStringLiteral("Dialog_3"), kMedium);
    Text(dialer.label(QStringLiteral("NUMBERLBL"), QRect(20, 12, 560, 44)), kClock);
    QStringList keys = Numbered(QStringLiteral("NUMBER"), 1, 9);
    // The grid places keys by their position in the list, so these three must come last and in
    // this order to form the bottom row, with NUMBER10 in the middle below NUMBER8.
    keys << "ASTERISK" << "NUMBER10" << "POUND";
    ButtonGrid(dialer, keys, QPoint(20, 70), QSize(90, 60), QSize(10, 10), 3, kKey);
    ButtonGrid(dialer, {"DIAL", "CLEAR"}, QPoint(340, 70), QSize(240, 60), QSize(0, 10), 1, kButton);
    Captioned(dialer.button(QStringLiteral("CLOSE"), QRect(340, 280, 240, 60)), kPlainButton);

    // The plain pad shows OK and CLOSE, the password pad PASSWORDOK in OK's place.
    SectionLayout &pad = layout.add(QStringLiteral("Dialog_12"), kMedium);
    Text(pad.label(QStringLiteral("VALUELBL"), QRect(20, 12, 560, 44)), kClock, "Right");
    // Eleven keys in rows of three leave the last place of the bottom row empty: PERIOD is at x
    // 20, ZERO at x 120, and nothing at x 220.
    ButtonGrid(pad, {"ONE", "TWO", "THREE", "FOUR", "FIVE", "SIX", "SEVEN", "EIGHT", "NINE", "PERIOD", "ZERO"},
               QPoint(20, 70), QSize(90, 60), QSize(10, 10), 3, kKey);
    ButtonGrid(pad, {"OK", "CLOSE"}, QPoint(340, 70), QSize(240, 60), QSize(0, 10), 1, kButton);
    // This is the rectangle the grid above gives OK. Move or resize both together, or the button
    // jumps between the two pads.
    Captioned(pad.button(QStringLiteral("PASSWORDOK"), QRect(340, 70, 240, 60)), kButton);
    pad.bareButton(QStringLiteral("BACKSPACE"), QRect(340, 280, 240, 60));

    // Keyboard: 33 keys in typewriter order, then ALT, SPACE and DONE.
    SectionLayout &osk = layout.add(QStringLiteral("Dialog_15"), kFull);
    Text(osk.label(QStringLiteral("HEADER"), QRect(18, 50, 764, 50)), kTitle);
    const int rowKeys[] = {10, 11, 12};
    int first = 1;
    for (int r = 0; r < 3; ++r) {
        // Each row starts 16 further left and 62 lower than the one before, and numbering carries
        // on through first. The rows hold BUTTON1 to 10 at x 50, BUTTON11 to 21 at x 34 and
        // BUTTON22 to 33 at x 18. The last row is 12 * 64 - 4 = 764 wide, as wide as the header.
        ButtonGrid(osk, Numbered(QStringLiteral("BUTTON"), first, first + rowKeys[r] - 1),
                   QPoint(50 - r * 16, 124 + r * 62), QSize(60, 56), QSize(4, 0), rowKeys[r], kKey);
        first += rowKeys[r];
    }
    // ALT, SPACE and DONE keep the 4-pixel gap of the letter keys and together span x 18 to 782,
    // the same as the row above them.
    Captioned(osk.button(QStringLiteral("ALT"), QRect(18, 310, 120, 56)), kKey);
    Captioned(osk.button(QStringLiteral("SPACE"), QRect(142, 310, 400, 56)), kKey);
    Captioned(osk.button(QStringLiteral("DONE"), QRect(546, 310, 236, 56)), kButton);
    osk.bareButton(QStringLiteral("CANCEL"), QRect(632, 410, 150, 50));
}

void AddClockDialogs(SampleLayout &layout)
{
    SectionLayout &datetime = layout.add(QStringLiteral("Dialog_2"), kMedium);
    Title(datetime);
    ClockColumns(datetime, {"HOUR", "MINUTE", "MONTH", "DAY", "YEAR"}, 20, 116);
    Text(datetime.label(QStringLiteral("TIMEHEADER"), QRect(20, 250, 200, 22)), kHeader);
    Text(datetime.label(QStringLiteral("TIMELBL"), QRect(20, 274, 200, 30)), kReadout);
    Text(datetime.label(QStringLiteral("DATEHEADER"), QRect(240, 250, 200, 22)), kHeader);
    // The font is set directly rather than through Text, so no alignment is given here, and
    // kFaceless names no face. Using Text would lose the first of these two cases.
    datetime.label(QStringLiteral("DATELBL"), QRect(240, 274, 200, 30)).font(kFaceless);
    OkCancel(datetime);

    SectionLayout &time = layout.add(QStringLiteral("Dialog_21"), kMedium);
    Title(time);
    // Two columns at x 60 and 240 end at 340, which leaves the right-hand side for the time
    // read-out at 420.
    ClockColumns(time, {"HOUR", "MINUTE"}, 60, 180);
    Text(time.label(QStringLiteral("TIMEHEADER"), QRect(420, 60, 160, 24)), kHeader, "Center");
    Text(time.label(QStringLiteral("TIMELBL"), QRect(420, 90, 160, 40)), kReadout, "Center");
    OkCancel(time);
}

void AddSystemDialogs(SampleLayout &layout)
{
    SectionLayout &exit = layout.add(QStringLiteral("Dialog_4"), kSmallBox);
    Text(exit.label(QStringLiteral("MESSAGE"), QRect(20, 20, 360, 60)), kBody, "Center").wordWrap(true);
    // Three buttons of 110 with gaps of 15 fill 360 pixels, leaving 20 on each side of the
    // 400-wide box.
    ButtonGrid(exit, {"EXIT", "LOCKSCREEN", "CANCEL"}, QPoint(20, 170), QSize(110, 50), QSize(15, 0), 3, kButton);

    SectionLayout &ok = layout.add(QStringLiteral("Dialog_14"), kSmallBox);
    Text(ok.label(QStringLiteral("MESSAGE"), QRect(20, 20, 360, 120)), kBody, "Center").wordWrap(true);
    Captioned(ok.button(QStringLiteral("OK"), QRect(140, 170, 120, 50)), kButton);

    // Stored smaller than its image: the size check has a fix to offer.
    SectionLayout &yesno = layout.add(QStringLiteral("Dialog_22"), kSmallBox).storeSize(QSize(360, 200));
    // The contents also fit the smaller stored size of 360 by 200: the message ends at x 340, and
    // NO at x 320 and y 180.
    Text(yesno.label(QStringLiteral("MESSAGE"), QRect(20, 20, 320, 80)), kBody, "Center").wordWrap(true);
    ButtonGrid(yesno, {"YES", "NO"}, QPoint(40, 130), QSize(120, 50), QSize(40, 0), 2, kButton);

    // Stored wider than its image.
    SectionLayout &info = layout.add(QStringLiteral("Dialog_20"), kMedium).storeSize(QSize(640, 360));
    // This section's title label has its own name, so the default TITLE is replaced.
    Title(info, "SYSTEMINFO");
    Text(info.label(QStringLiteral("VERSIONLBL"), QRect(20, 70, 560, 26)), kBody);
    Text(info.label(QStringLiteral("SKINLBL"), QRect(20, 100, 560, 26)), kBody);
    info.label(QStringLiteral("MEMORYLBL"), QRect(20, 130, 560, 26)).font(kFaceless);
    Captioned(info.button(QStringLiteral("CLOSE"), QRect(460, 300, 120, 44)), kPlainButton);

    SectionLayout &shortcut = layout.add(QStringLiteral("Dialog_18"), kMedium);
    Title(shortcut);
    ButtonGrid(shortcut, Numbered(QStringLiteral("SHORTCUT"), 1, 4), QPoint(30, 70), QSize(260, 64), QSize(20, 16), 2,
               kButton);
    ButtonGrid(shortcut, {"SAVE", "CANCEL"}, QPoint(320, 300), QSize(120, 44), QSize(20, 0), 2, kPlainButton);

    // A setup page: eight rows, the first four with a choice, the last four
    // with ON and OFF.
    SectionLayout &setup = layout.add(QStringLiteral("Dialog_19"), kFull);
    Text(setup.label(QStringLiteral("TITLE"), QRect(20, 16, 560, 40)), kTitle);
    for (int i = 1; i <= 8; ++i) {
        // Rows are 44 apart and 36 high. Row 1 starts at y 70 and row 8 at 378, ending at 414,
        // just above the buttons at 426. A ninth row would run into them.
        const int y = 70 + (i - 1) * 44;
        const QString n = QString::number(i);
        Text(setup.label(QStringLiteral("LABEL") + n, QRect(20, y, 360, 36)), kBody);
        if (i <= 4) {
            // The offset comes after Captioned because Captioned sets one of 0, 0 itself.
            Captioned(setup.button(QStringLiteral("BUTTON") + n, QRect(400, y, 380, 36)), kButton, "Left")
                .offset(10, -1);
        } else {
            // Row 5 gives BUTTON5ON at x 400 and BUTTON5OFF at x 600. The pair with its gap is 380
            // wide, like the single button of the first four rows.
            ButtonGrid(setup, {"BUTTON" + n + "ON", "BUTTON" + n + "OFF"}, QPoint(400, y), QSize(180, 36),
                       QSize(20, 0), 2, kPlainButton);
        }
    }
    Captioned(setup.button(QStringLiteral("PREV"), QRect(20, 426, 140, 44)), kButton);
    Text(setup.label(QStringLiteral("PAGE"), QRect(180, 432, 280, 32)), kHeader, "Center");
    Captioned(setup.button(QStringLiteral("NEXT"), QRect(480, 426, 140, 44)), kButton);
    setup.bareButton(QStringLiteral("CLOSE"), QRect(640, 426, 140, 44));
}

} // namespace

// The groups use different section keys and none reads what another added, so the sequence here
// decides only the order in which the sections are added.
void AddDialogs(SampleLayout &layout)
{
    AddMediaDialogs(layout);
    AddKeypadDialogs(layout);
    AddClockDialogs(layout);
    AddSystemDialogs(layout);
}
