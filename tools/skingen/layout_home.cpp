/*
 * Lays out the home screen and two system screens at 800 by 480. AddHomeScreen needs the layout's
 * catalogue for the logo's name; the other names are written out here. Tiles, pictures and menu
 * buttons are placed by loops, so their count and spacing must still fit the screen.
 */
#include "layout_helpers.h"
#include "sample_layout.h"

#include "document/screen_catalogue.h"

using namespace SampleFonts;

namespace {

constexpr QSize kScreen(800, 480);

} // namespace

void AddHomeScreen(SampleLayout &layout)
{
    SectionLayout &home = layout.add(QStringLiteral("Screen_0"), kScreen);

    // The logo's element is named by the catalogue's logo path.
    const QString logoPath = layout.catalogue().logoPaths().first();
    // Cuts the section's path and one separator off the logo path, leaving the element's name. The
    // catalogue must list at least one logo path, and the first must start with this section's
    // path.
    home.single(logoPath.mid(home.path().size() + 1), QRect(20, 12, 200, 60));

    // Six tiles, each with an icon above its caption.
    const QStringList tiles = Numbered(QStringLiteral("BUTTON"), 1, 6);
    for (int i = 0; i < tiles.size(); ++i) {
        // Index 4 is column 1, row 1, at 300, 258. The lower row ends at y 408, above the menu
        // strip at 424.
        const QRect tile(40 + (i % 3) * 260, 92 + (i / 3) * 166, 200, 150);
        // The icon is 64 wide with 68 on either side in the 200-wide tile. The offset of 40 keeps
        // the caption off it.
        home.button(tiles[i], tile)
            .offset(0, 40)
            .enableText(true)
            .icon(QRect(tile.x() + 68, tile.y() + 18, 64, 64))
            .align("Center")
            .font(kTile);
    }
    home.bareButton(QStringLiteral("MUTE"), QRect(724, 16, 56, 36));

    const QStringList pictures = Numbered(QStringLiteral("PICTURE"), 1, 3);
    for (int i = 0; i < pictures.size(); ++i)
        home.picture(pictures[i], QRect(596 + i * 40, 18, 32, 32));

    Text(home.label(QStringLiteral("MAINTITLE"), QRect(236, 24, 320, 32)), kTitle, "Center").wordWrap(false);
    Text(home.label(QStringLiteral("TIMELBL"), QRect(596, 58, 80, 22)), kBody, "Right");
    home.label(QStringLiteral("DATELBL"), QRect(684, 58, 96, 22)).font(kFaceless);

    home.single(QStringLiteral("MENU"), QRect(0, 424, 800, 56));
    // The buttons' rectangles fit the 56-high strip, not the screen: 6 above, 44 of button, 6
    // below. EXIT, the last, spans x 660 to 776.
    const QStringList menu = {"MEDIA", "RADIO", "GPS", "PHONE", "SETUP", "EXIT"};
    for (int i = 0; i < menu.size(); ++i)
        Captioned(home.menuButton(menu[i], QRect(40 + i * 124, 6, 116, 44)), kMenu);
}

void AddSystemScreens(SampleLayout &layout)
{
    // Stored taller than its image, so the size check has something to fix.
    SectionLayout &utilities = layout.add(QStringLiteral("Screen_22"), kScreen).storeSize(QSize(800, 600));
    Text(utilities.label(QStringLiteral("MAINTITLE"), QRect(200, 30, 400, 40)), kTitle, "Center");
    // Two rows end at y 360, so the grid stays within the 480-high image although the stored
    // height is 600.
    ButtonGrid(utilities,
               {"LOCKSCREEN", "UPDATELIBRARY", "SYSTEMINFO", "IMPORTCD", "SETUP", "EXIT"},
               QPoint(60, 110), QSize(200, 110), QSize(40, 30), 3, kTile);
    utilities.bareButton(QStringLiteral("BACK"), QRect(640, 420, 140, 44));

    // One section behind two screens: names with FULL belong to the full view.
    SectionLayout &external = layout.add(QStringLiteral("Screen_23"), kScreen);
    Text(external.label(QStringLiteral("TITLE"), QRect(20, 20, 500, 30)), kTitle);
    Text(external.label(QStringLiteral("FULLTITLE"), QRect(20, 8, 400, 28)), kHeader);
    ButtonGrid(external, {"HOME", "BACK", "APPS"}, QPoint(20, 420), QSize(120, 44), QSize(10, 0), 3, kButton);
    ButtonGrid(external, {"FULLBACK", "FULLHOME"}, QPoint(610, 8), QSize(80, 36), QSize(10, 0), 2, kPlainButton);
}
