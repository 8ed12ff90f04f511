/*
 * Lays out the radio, satellite and phone screens, each one section of 800 by 480. The two tuner
 * screens keep their read-outs in the middle and put the down and up buttons on either side, while
 * the phone has its keypad on the left and actions on the right. Each section is filled before the
 * next is added.
 */
#include "layout_helpers.h"
#include "sample_layout.h"

using namespace SampleFonts;

namespace {

constexpr QSize kScreen(800, 480);

} // namespace

void AddTunerAndPhoneScreens(SampleLayout &layout)
{
    SectionLayout &radio = layout.add(QStringLiteral("Screen_8"), kScreen);
    ButtonGrid(radio, {"AM", "FM"}, QPoint(40, 40), QSize(90, 44), QSize(10, 0), 2, kButton);
    // These two and the next pair mirror each other around x 400: 40 to 250 on the left, 550 to
    // 760 on the right. The names are ordered so that the SEEK buttons are on the outside.
    ButtonGrid(radio, {"SEEKDOWN", "TUNEDOWN"}, QPoint(40, 200), QSize(100, 60), QSize(10, 0), 2, kPlainButton);
    ButtonGrid(radio, {"TUNEUP", "SEEKUP"}, QPoint(550, 200), QSize(100, 60), QSize(10, 0), 2, kPlainButton);
    ButtonGrid(radio, Numbered(QStringLiteral("PRESET"), 1, 6), QPoint(40, 330), QSize(110, 50), QSize(12, 0), 6,
               kButton);
    radio.bareButton(QStringLiteral("HOME"), QRect(660, 420, 120, 44));
    Text(radio.label(QStringLiteral("STATIONNAME"), QRect(260, 110, 280, 30)), kBody, "Center").wordWrap(true);
    Text(radio.label(QStringLiteral("FREQUENCY"), QRect(260, 180, 280, 60)), kClock, "Center");
    Text(radio.label(QStringLiteral("BAND"), QRect(260, 250, 280, 26)), kHeader, "Center");

    SectionLayout &satellite = layout.add(QStringLiteral("Screen_9"), kScreen);
    // The gap of 460 sends CHANNELUP to x 630 on the far side, leaving the middle to the labels
    // from 200 to 600.
    ButtonGrid(satellite, {"CHANNELDOWN", "CHANNELUP"}, QPoint(40, 200), QSize(130, 60), QSize(460, 0), 2, kButton);
    ButtonGrid(satellite, {"CATEGORYDOWN", "CATEGORYUP", "PRESETS"}, QPoint(40, 330), QSize(160, 50), QSize(20, 0), 3,
               kButton);
    Captioned(satellite.button(QStringLiteral("HOME"), QRect(660, 420, 120, 44)), kPlainButton);
    Text(satellite.label(QStringLiteral("CHANNEL"), QRect(200, 100, 400, 40)), kClock, "Center");
    Text(satellite.label(QStringLiteral("ARTIST"), QRect(200, 150, 400, 26)), kBody, "Center");
    Text(satellite.label(QStringLiteral("SONG"), QRect(200, 180, 400, 26)), kBody, "Center");
    Text(satellite.label(QStringLiteral("CATEGORY"), QRect(200, 40, 400, 26)), kHeader, "Center");

    SectionLayout &phone = layout.add(QStringLiteral("Screen_19"), kScreen);
    // List order is keypad order, so ASTERISK, ZERO and POUND must stay last to form the fourth
    // row.
    ButtonGrid(phone,
               {"ONE", "TWO", "THREE", "FOUR", "FIVE", "SIX", "SEVEN", "EIGHT", "NINE", "ASTERISK", "ZERO", "POUND"},
               QPoint(40, 100), QSize(90, 60), QSize(10, 10), 3, kKey);
    ButtonGrid(phone, {"DIAL", "HANGUP", "CONTACTS", "REDIAL"}, QPoint(400, 100), QSize(170, 60), QSize(20, 20), 2,
               kButton);
    phone.bareButton(QStringLiteral("HOME"), QRect(640, 420, 140, 44));
    Text(phone.label(QStringLiteral("NUMBERLBL"), QRect(40, 30, 480, 50)), kClock);
    Text(phone.label(QStringLiteral("STATUSLBL"), QRect(400, 270, 360, 30)), kBody);
    // Set without Text, so this label gets a font that names no face and no alignment.
    phone.label(QStringLiteral("SIGNALLBL"), QRect(400, 310, 360, 26)).font(kFaceless);
}
