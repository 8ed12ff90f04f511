/*
 * Lays out the media player, media manager, disc, video and mixer screens, all 800 by 480.
 * AddMediaScreens and AddMixerScreens each add their sections to the layout they are given and
 * share no other state. The three mixer screens differ only in key, spacing and two rectangles, so
 * AddMixer builds them from those. Captioned, Text and ButtonGrid set the usual properties, and
 * calls chained after them add to or replace single ones.
 */
#include "layout_helpers.h"
#include "sample_layout.h"

using namespace SampleFonts;

namespace {

constexpr QSize kScreen(800, 480);

// A mixer screen: one slider and one caption stand for the whole row, which
// the editor repeats MIXERSPACE pixels apart.
void AddMixer(SampleLayout &layout, const char *key, int space, const QRect &slider, const QRect &caption)
{
    SectionLayout &mixer = layout.add(QString::fromLatin1(key), kScreen).mixerSpace(space);
    // The slider sets its properties one by one because Captioned would turn its text on.
    mixer.slider(QStringLiteral("SLIDER1"), slider)
        .offset(0, 0)
        .enableText(false)
        .align("Center")
        .tabIndex(1)
        .font(kSmall);
    // Slider, caption and BACK take tab positions 1, 2 and 3. A new control here needs a number of
    // its own.
    Text(mixer.label(QStringLiteral("LABEL1"), caption), kBody, "Center").tabIndex(2).wordWrap(false);
    Captioned(mixer.button(QStringLiteral("BACK"), QRect(620, 420, 160, 44)), kButton).tabIndex(3);
}

} // namespace

void AddMediaScreens(SampleLayout &layout)
{
    SectionLayout &media = layout.add(QStringLiteral("Screen_1"), kScreen);
    Captioned(media.button(QStringLiteral("MEDIAMANAGER"), QRect(40, 20, 180, 40)), kButton);
    ButtonGrid(media, {"CD", "HD", "USB"}, QPoint(560, 20), QSize(60, 40), QSize(10, 0), 3, kButton);
    // These four step by 110 from x 40 and end at 470. SHUFFLE at 480 and REPEAT at 590 continue
    // the same row, so a change of key width or gap here must be carried over to them.
    ButtonGrid(media, {"PREV", "PLAYNOW", "NEXT", "STOP"}, QPoint(40, 360), QSize(100, 50), QSize(10, 0), 4, kButton);
    // Switches that show a picture of their own rather than a caption.
    for (const auto &[name, left] : {std::pair{"SHUFFLE", 480}, std::pair{"REPEAT", 590}})
        media.button(QString::fromLatin1(name), QRect(left, 360, 100, 50))
            .offset(0, 0)
            .enableText(false)
            .align("Center")
            .font(kPlainButton);
    media.bareButton(QStringLiteral("HOME"), QRect(700, 420, 80, 44));
    Text(media.label(QStringLiteral("TRACKTITLE"), QRect(330, 90, 440, 32)), kTitle).wordWrap(false);
    Text(media.label(QStringLiteral("ARTIST"), QRect(330, 130, 440, 24)), kBody);
    Text(media.label(QStringLiteral("ALBUM"), QRect(330, 160, 440, 24)), kHeader);
    // The wrapped text has 90 pixels and ends at y 286, just above the position and mode labels at
    // 300.
    Text(media.label(QStringLiteral("LYRICS"), QRect(330, 196, 440, 90)), kBody).wordWrap(true);
    Text(media.label(QStringLiteral("POSITIONLBL"), QRect(330, 300, 100, 22)), kBody);
    Text(media.label(QStringLiteral("MODELBL"), QRect(680, 300, 90, 22)), kSmall, "Right");

    // The list view and the album-art view share one section.
    SectionLayout &manager = layout.add(QStringLiteral("Screen_2"), kScreen);
    ButtonGrid(manager, {"ARTISTS", "ALBUMS", "SONGS", "GENRES"}, QPoint(20, 20), QSize(140, 44), QSize(10, 0), 4,
               kButton);
    Captioned(manager.button(QStringLiteral("PLAYNOW"), QRect(640, 20, 140, 44)), kButton);
    // The gap of 100 pushes the keys apart: PAGEUP covers y 120 to 200 and PAGEDOWN 300 to 380.
    // The list header ends at x 680, clear of both.
    ButtonGrid(manager, {"PAGEUP", "PAGEDOWN"}, QPoint(700, 120), QSize(80, 80), QSize(0, 100), 1, kPlainButton);
    Captioned(manager.button(QStringLiteral("UPDATELIBRARY"), QRect(20, 420, 160, 44)), kButton);
    Captioned(manager.button(QStringLiteral("BACK"), QRect(620, 420, 160, 44)), kButton);
    Text(manager.label(QStringLiteral("LISTHEADER"), QRect(20, 80, 660, 30)), kHeader);
    Text(manager.label(QStringLiteral("ITEMCOUNT"), QRect(200, 428, 200, 28)), kBody, "Center");

    SectionLayout &dvd = layout.add(QStringLiteral("Screen_20"), kScreen);
    // Seven buttons 110 apart fill the row from x 20 to 780, so another one would leave the
    // screen.
    ButtonGrid(dvd, {"PREV", "PLAYNOW", "PAUSE", "STOP", "NEXT", "MENU", "EJECT"}, QPoint(20, 400), QSize(100, 56),
               QSize(10, 0), 7, kButton);
    Text(dvd.label(QStringLiteral("TITLELBL"), QRect(20, 20, 500, 30)), kTitle);
    Text(dvd.label(QStringLiteral("CHAPTER"), QRect(540, 20, 240, 30)), kBody, "Right");
    Text(dvd.label(QStringLiteral("POSITIONLBL"), QRect(20, 350, 120, 30)), kBody);

    SectionLayout &video = layout.add(QStringLiteral("Screen_21"), kScreen);
    ButtonGrid(video, {"PREV", "PLAYNOW", "PAUSE", "STOP", "NEXT", "BROWSE"}, QPoint(20, 410), QSize(100, 50),
               QSize(10, 0), 6, kButton);
    // BACK stands where a seventh button of the grid would be: 20 + 6 * 110 = 680.
    Captioned(video.button(QStringLiteral("BACK"), QRect(680, 410, 100, 50)), kButton);
    Text(video.label(QStringLiteral("FILENAME"), QRect(20, 20, 560, 30)), kTitle);
    Text(video.label(QStringLiteral("POSITIONLBL"), QRect(20, 370, 120, 28)), kBody);
    Text(video.label(QStringLiteral("MODELBL"), QRect(690, 370, 90, 28)), kSmall, "Right");
}

void AddMixerScreens(SampleLayout &layout)
{
    // The mixer's start page holds ordinary buttons only.
    SectionLayout &mixer = layout.add(QStringLiteral("Screen_4"), kScreen);
    ButtonGrid(mixer, {"MAIN", "EQ", "LEVELS", "PREAMP"}, QPoint(40, 40), QSize(160, 50), QSize(20, 0), 4, kTile);
    // RESET and BACK replace the default centring with left and right, so the mixer's start page
    // holds captions of both kinds.
    Captioned(mixer.button(QStringLiteral("RESET"), QRect(40, 400, 160, 50)), kButton, "Left");
    Captioned(mixer.button(QStringLiteral("BACK"), QRect(600, 400, 160, 50)), kButton, "Right");

    // Each caption is centred under its slider: here 160 + 30 and 150 + 40 both give x 190. The
    // spacing must stay larger than the wider of the two, as 120 is against 80, or the repeated
    // columns would overlap.
    AddMixer(layout, "Screen_5", 120, QRect(160, 110, 60, 240), QRect(150, 370, 80, 26));
    AddMixer(layout, "Screen_6", 70, QRect(75, 100, 40, 250), QRect(65, 364, 60, 24));
    AddMixer(layout, "Screen_7", 130, QRect(125, 110, 50, 240), QRect(110, 366, 80, 24));
}
