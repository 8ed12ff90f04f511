/*
 * Checks a mixer row: one prototype slider read from the skin plus disabled copies set a fixed
 * spacing apart. Most behaviour is run for both row types, sliders and captions, through
 * MixerTest's parameter, while MixerStretchCases feeds corner points to a slider row. A row is
 * bound by path and document, read with ReadRow, and only then given its slider count, which
 * creates the copies. Gestures go through the work area and are checked against the row's
 * geometry, the mouse log and the MIXERSPACE and position values in the document. The last tests
 * cover the property copier and a row without a document.
 */
#include "object_fixture.h"

#include "document/skin_error.h"
#include "objects/copy_published_properties.h"
#include "objects/tcs_button.h"
#include "objects/tcs_label.h"
#include "objects/tcs_label2.h"
#include "objects/tcs_mixer.h"
#include "objects/tcs_mixer_label.h"

#include <functional>

namespace {

// SLIDER1 and LABEL1 carry identical values, so one set of expected numbers serves both row types.
// The spacing is passed as text so that a test can supply an empty or otherwise non-numeric value.
QByteArray mixerSkin(const char *spacing)
{
    return QStringLiteral("<SKIN><SCREENS><MIXERMAIN><MIXERSPACE>%1</MIXERSPACE>"
                          "<SLIDERS><SLIDER1><X>30</X><Y>40</Y><WIDTH>20</WIDTH><HEIGHT>120</HEIGHT>"
                          "<TABINDEX>5</TABINDEX></SLIDER1></SLIDERS>"
                          "<LABELS><LABEL1><X>30</X><Y>40</Y><WIDTH>20</WIDTH><HEIGHT>120</HEIGHT>"
                          "<TABINDEX>5</TABINDEX></LABEL1></LABELS></MIXERMAIN></SCREENS></SKIN>")
        .arg(QLatin1String(spacing))
        .toUtf8();
}

// A test parameter: the row type's factory together with the element it binds to. The name becomes
// part of the test's name, so it must be unique and purely alphanumeric.
struct RowKind
{
    const char *name;
    const char *path;
    std::function<TCSMixerRow *(QWidget *)> make;
};

const RowKind kSliders{"Sliders", "SCREENS_MIXERMAIN_SLIDERS_SLIDER1", [](QWidget *p) { return new TCSMixer(p); }};
const RowKind kCaptions{"Captions", "SCREENS_MIXERMAIN_LABELS_LABEL1", [](QWidget *p) { return new TCSMixerLabel(p); }};

class MixerTest : public ObjectTest, public ::testing::WithParamInterface<RowKind>
{
protected:
    // ReadRow comes before ApplySliderCount because the copies are placed by the spacing and
    // prototype size it reads. The log is attached last, so it holds nothing from the setup.
    TCSMixerRow *makeRow(const char *spacing, int count, const RowKind &kind)
    {
        load(mixerSkin(spacing).constData());
        TCSMixerRow *row = kind.make(area);
        row->XPath = QString::fromLatin1(kind.path);
        row->XMLDoc = &doc;
        row->ReadRow();
        row->ApplySliderCount(count);
        row->show();
        log.attach(row);
        return row;
    }
    QString element(const char *name) { return textOf(QString::fromLatin1(GetParam().path) + "_" + name); }
    MouseLog log;
};

TEST_P(MixerTest, CopiesStandSpacingApartAndARowWritesOnlyWhatAGestureChanged)
{
    TCSMixerRow *row = makeRow("60", 4, GetParam());
    // The group is the path without its last two parts, here SLIDERS_SLIDER1 or LABELS_LABEL1; it
    // is the element that holds MIXERSPACE.
    EXPECT_EQ(row->groupPath(), QStringLiteral("SCREENS_MIXERMAIN"));
    // The width runs to the right edge of the last copy: three spacings of 60 plus one slider of
    // 20 make 200.
    EXPECT_EQ(row->geometry(), QRect(30, 40, 200, 120));
    EXPECT_EQ(row->prototype()->pos(), QPoint(0, 0));
    // A count of four includes the prototype, which leaves three copies.
    EXPECT_EQ(row->maxSliderCount(), 3);
    QStringList names;
    QList<int> lefts;
    for (TCSPanel *copy : row->copies()) {
        names.append(copy->objectName());
        lefts.append(copy->x());
        EXPECT_FALSE(copy->isEnabled());
        EXPECT_EQ(copy->size(), QSize(20, 120));
        EXPECT_EQ(copy->XPath, row->XPath);
    }
    EXPECT_EQ(names, (QStringList{"Slider1_Copy1", "Slider1_Copy2", "Slider1_Copy3"}));
    EXPECT_EQ(lefts, (QList<int>{60, 120, 180}));

    press(row, QPoint(5, 5));
    release(row, QPoint(5, 5));
    EXPECT_EQ(doc.toBytes(), mixerSkin("60")) << "a click writes nothing";
    // With the row at (30, 40) this is the same spot as (5, 5) in the row, but given in the area's
    // coordinates, which stay put while the row moves 10 to the right.
    press(area, QPoint(35, 45));
    moveTo(area, QPoint(45, 45));
    release(area, QPoint(45, 45));
    // The tag name is taken from the last part of the path, giving for instance "<SLIDER1><X>".
    // Including it in the search limits the replacement to the element under test, as the other
    // one also has an X of 30.
    const QString row1 = "<" + QString::fromLatin1(GetParam().path).section('_', -1) + "><X>";
    EXPECT_EQ(QString::fromUtf8(doc.toBytes()), QString::fromUtf8(mixerSkin("60")).replace(row1 + "30", row1 + "40"))
        << "a move writes the position alone";
}

TEST_P(MixerTest, ZeroSpacingStacksTheCopiesOnThePrototype)
{
    TCSMixerRow *row = makeRow("0", 4, GetParam());
    // Three spacings of 0 plus the slider's own 20.
    EXPECT_EQ(row->width(), 20);
    for (TCSPanel *copy : row->copies())
        EXPECT_EQ(copy->x(), 0);
}

TEST_P(MixerTest, AnEmptySpacingFailsTheLoadAndLeavesThePrototypeAlone)
{
    load(mixerSkin("").constData());
    TCSMixerRow *row = GetParam().make(area);
    row->XPath = QString::fromLatin1(GetParam().path);
    row->XMLDoc = &doc;
    // The row is set up by hand because makeRow would let the exception out before the row could
    // be inspected.
    try {
        row->ReadRow();
        FAIL() << "no error";
    } catch (const SkinError &error) {
        // The message is prefixed with the group's path, since the bad value belongs to the group
        // and not to the slider's element.
        EXPECT_EQ(error.message(), QStringLiteral("SCREENS_MIXERMAIN: '' is not a valid integer value"));
    }
    EXPECT_EQ(row->mixerSpacing(), 0);
    EXPECT_TRUE(row->copies().isEmpty());
}

TEST_P(MixerTest, EveryEventReachesTheEditorOnce)
{
    TCSMixerRow *row = makeRow("60", 4, GetParam());
    moveTo(row, QPoint(5, 5));
    // Drops the hover event, so that the counts below cover the gesture alone.
    log.entries.clear();
    press(area, QPoint(35, 45));
    moveTo(area, QPoint(40, 45));
    // The second step switches from moving to stretching within the same press; it still has to be
    // logged as one move.
    moveTo(area, QPoint(250, 100), Qt::ShiftModifier);
    release(area, QPoint(250, 100));
    EXPECT_EQ(log.count('d'), 1);
    EXPECT_EQ(log.count('m'), 2);
    EXPECT_EQ(log.count('u'), 1);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_P(MixerTest, AShiftDragThatStartsOnACopyIsTheRowsOwn)
{
    TCSMixerRow *row = makeRow("60", 4, GetParam());
    TCSPanel *copy = row->copies().at(1);
    log.entries.clear();
    // The copies are rebuilt at every step of the stretch; the drag must
    // stay with the row all the same.
    press(copy, QPoint(5, 5));
    moveTo(row, QPoint(150, 100), Qt::ShiftModifier);
    moveTo(row, QPoint(240, 100), Qt::ShiftModifier);
    release(row, QPoint(240, 100), Qt::LeftButton, Qt::ShiftModifier);
    // The spacing comes from the row's new width less one slider, shared among three gaps: (240 -
    // 20) / 3 is 73 in whole pixels. The row keeps the full 240 although 3 * 73 + 20 is only 239.
    EXPECT_EQ(row->mixerSpacing(), 73);
    EXPECT_EQ(row->width(), 240);
    EXPECT_EQ(textOf("SCREENS_MIXERMAIN_MIXERSPACE"), QStringLiteral("73"));
    EXPECT_EQ(log.count('d'), 1);
    EXPECT_EQ(log.count('u'), 1);
    ASSERT_FALSE(log.entries.isEmpty());
    EXPECT_EQ(log.entries.first().sender, row);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_P(MixerTest, APrototypeWithItsCaptionSwitchedOffStillShowsEverySlider)
{
    QByteArray xml = mixerSkin("60");
    // QByteArray::replace changes both occurrences, so the caption is switched off in the slider
    // and the label element alike.
    xml.replace("<TABINDEX>5</TABINDEX>", "<TABINDEX>5</TABINDEX><ENABLETEXT>False</ENABLETEXT>");
    load(xml.constData());
    TCSMixerRow *row = GetParam().make(area);
    row->XPath = QString::fromLatin1(GetParam().path);
    row->XMLDoc = &doc;
    row->ReadRow();
    row->ApplySliderCount(4);
    row->show();
    EXPECT_TRUE(row->prototype()->isVisible());
    for (TCSPanel *copy : row->copies())
        EXPECT_TRUE(copy->isVisible()) << copy->objectName().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Rows, MixerTest, ::testing::Values(kSliders, kCaptions),
                         [](const auto &info) { return std::string(info.param.name); });

// One Shift-drag end point and the outcome expected for a row that starts at 200 x 120 with
// spacing 60.
struct Stretch
{
    QPoint corner; // in the row's coordinates
    int spacing;
    QSize rowSize;
    int sliderHeight;
};

class MixerStretchCases : public ObjectTest, public ::testing::WithParamInterface<Stretch>
{
};

TEST_P(MixerStretchCases, AShiftDragStretchesTheRowAndSetsTheSpacing)
{
    load(mixerSkin("60").constData());
    auto *row = new TCSMixer(area);
    row->XPath = QStringLiteral("SCREENS_MIXERMAIN_SLIDERS_SLIDER1");
    row->XMLDoc = &doc;
    row->ReadRow();
    row->ApplySliderCount(4);
    row->show();
    press(row, QPoint(5, 5));
    moveTo(row, GetParam().corner, Qt::ShiftModifier);
    // Equals four sliders of width 20 side by side. A drag has to go beyond this width to change
    // the row's width or spacing.
    EXPECT_EQ(row->minWidth(), 80);
    EXPECT_EQ(row->mixerSpacing(), GetParam().spacing);
    EXPECT_EQ(row->size(), GetParam().rowSize);
    EXPECT_EQ(row->Slider->height(), GetParam().sliderHeight);
    release(row, GetParam().corner);
    EXPECT_EQ(textOf("SCREENS_MIXERMAIN_MIXERSPACE"), QString::number(GetParam().spacing));
}

// The first case gives (201 - 20) / 3, or 60 whole. In the second, 80 does not exceed the minimum
// width, so width and spacing stay while the height follows. In the third, a height of 20 is
// refused and 120 kept, but the spacing becomes (140 - 20) / 3 = 40. The last accepts 21 as the
// smallest height and gives 280 / 3, or 93.
INSTANTIATE_TEST_SUITE_P(Corners, MixerStretchCases,
                         ::testing::Values(Stretch{{201, 100}, 60, {201, 100}, 100},
                                           Stretch{{80, 100}, 60, {200, 100}, 100},
                                           Stretch{{140, 20}, 40, {140, 120}, 120},
                                           Stretch{{300, 21}, 93, {300, 21}, 21}));

// With one slider there is no gap to derive a spacing from, so the horizontal part of the drag is
// ignored and only the height follows the cursor, from 120 to 60.
TEST_F(ObjectTest, AShiftDragOnASingleSliderLeavesTheSpacingAlone)
{
    load(mixerSkin("60").constData());
    auto *row = new TCSMixer(area);
    row->XPath = QStringLiteral("SCREENS_MIXERMAIN_SLIDERS_SLIDER1");
    row->XMLDoc = &doc;
    row->ReadRow();
    row->ApplySliderCount(1);
    row->show();
    EXPECT_EQ(row->width(), 20);
    press(row, QPoint(5, 5));
    moveTo(row, QPoint(150, 60), Qt::ShiftModifier);
    release(row, QPoint(150, 60));
    EXPECT_EQ(row->mixerSpacing(), 60);
    EXPECT_EQ(row->width(), 20);
    EXPECT_EQ(row->height(), 60);
}

TEST_F(ObjectTest, TheCopierCopiesSettingsAndHandlersButNeverTheNameOrTheElement)
{
    load(mixerSkin("60").constData());
    auto *source = new TCSButton(area);
    source->setObjectName(QStringLiteral("Source"));
    source->XMLDoc = &doc;
    source->XPath = QStringLiteral("SCREENS_MIXERMAIN_SLIDERS_SLIDER1");
    source->ReadFromElement();
    source->setButtonText(QStringLiteral("Bass"));
    source->setFontColor(Qt::red);
    source->setFontStyle(FontStyle::Italic);
    // Differs from a widget's default, so the copy can be disabled only by having the setting
    // copied.
    source->setEnabled(false);
    int presses = 0;
    source->OnMouseDown = [&](QWidget *, Qt::MouseButton, Qt::KeyboardModifiers, QPoint) { ++presses; };

    auto *copy = new TCSButton(area);
    copy->setObjectName(QStringLiteral("Copy"));
    CopyPublishedProperties(source, copy);

    EXPECT_EQ(copy->objectName(), QStringLiteral("Copy"));
    EXPECT_EQ(copy->XMLDoc, &doc);
    EXPECT_EQ(copy->XPath, source->XPath);
    // The document and path are shared, but the handle to the element is not, so the copy starts
    // without an element of its own.
    EXPECT_TRUE(copy->Node.empty());
    EXPECT_EQ(copy->geometry(), source->geometry());
    EXPECT_FALSE(copy->isEnabled());
    EXPECT_EQ(copy->buttonText(), QStringLiteral("Bass"));
    EXPECT_EQ(copy->fontColor(), QColor(Qt::red));
    EXPECT_EQ(copy->fontStyle(), FontStyles(FontStyle::Italic));
    EXPECT_EQ(copy->textLeft(), source->textLeft());
    ASSERT_TRUE(copy->OnMouseDown);
    // Calling the copied handler directly raises the counter captured by the source's lambda,
    // which shows that it is the same handler.
    copy->OnMouseDown(copy, Qt::LeftButton, {}, QPoint());
    EXPECT_EQ(presses, 1);
}

// XMLDoc is not set, and a path alone binds nothing: both calls return quietly and the row keeps
// its construction defaults.
TEST_F(ObjectTest, AnUnboundRowNeitherReadsNorWrites)
{
    auto *row = new TCSMixerLabel(area);
    row->XPath = QStringLiteral("SCREENS_MIXERMAIN_LABELS_LABEL1");
    row->ReadRow();
    row->WriteRow();
    EXPECT_EQ(row->size(), QSize(100, 100));
    EXPECT_EQ(row->Slider->geometry(), QRect(0, 0, 20, 20));
    EXPECT_EQ(row->Color, QColor(0, 255, 0));
}

} // namespace
