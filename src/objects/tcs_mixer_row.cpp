/*
 * Shows a row of equal sliders from one prototype and a spacing. The prototype is bound to the
 * element and read; the other sliders are copies, thrown away and remade whenever the count or the
 * spacing changes. The row stands at the element's position with the prototype at its origin, and
 * the spacing is kept in a group element higher up. Dragging with Shift stretches the spacing and
 * the height, and the release writes both elements.
 */
#include "tcs_mixer_row.h"

#include "document/element_path.h"
#include "document/value_format.h"
#include "objects/copy_published_properties.h"
#include "objects/drag_steps.h"
#include "objects/element_errors.h"
#include "objects/screen_cursor.h"

#include <algorithm>

TCSMixerRow::TCSMixerRow(QWidget *parent)
    : TCSPanel(parent)
{
    Color = QColor(0, 255, 0);
    resize(100, 100);
}

TCSMixerRow::~TCSMixerRow() = default;

// Must come before reading, writing, rebuilding or pointer moves, which use the prototype without
// a check.
void TCSMixerRow::setPrototype(TCSPanel *slider)
{
    m_slider = slider;
    m_slider->setObjectName(QStringLiteral("Slider1"));
    m_slider->setEnabled(false);
    // The row takes every press, so a drag that starts over a slider stays
    // with the row even when the copies are remade under the cursor.
    m_slider->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_slider->MouseBLeft = false;
    m_slider->setGeometry(0, 0, 20, 20);
    m_slider->setVisible(true);
}

// Drops the last two pieces: A_B_C_D gives A_B. The first piece always stays, so A_B gives A.
QString TCSMixerRow::groupPath() const
{
    const QStringList pieces = SplitPath(QLatin1Char('_'), XPath);
    QString path = pieces.constFirst();
    for (qsizetype i = 1; i + 2 < pieces.size(); ++i)
        path += QLatin1Char('_') + pieces[i];
    return path;
}

void TCSMixerRow::ReadRow()
{
    if (!hasDocument())
        return;
    const RememberWhenRead remember(*this);
    m_slider->bindToElement(*XMLDoc, XPath);
    readSlider(m_slider);
    // A slider's caption switch says nothing about whether it is shown.
    m_slider->setVisible(true);
    // The slider was read at the element's position. The row takes that place, and the slider goes
    // to the row's corner.
    move(m_slider->pos());
    m_slider->move(0, 0);
    // The width is left to ApplyMixerSpacing below, which knows the spacing.
    resize(width(), m_slider->height());
    const pugi::xml_node group = FindElement(*XMLDoc, groupPath());
    int spacing = 0;
    ReadingElement(groupPath(), [&] { spacing = ClampCoordinate(ParseInteger(ElementText(group.child("MIXERSPACE")))); });
    ApplyMixerSpacing(spacing);
}

void TCSMixerRow::WriteRow()
{
    if (!hasDocument())
        return;
    // The spacing belongs to another element, so its changes are tracked apart from the row's own.
    m_groupWritten.writeChanged(*XMLDoc, FindElement(*XMLDoc, groupPath()), groupValues());
    writeChangedValues();
}

void TCSMixerRow::rememberElementValues()
{
    TCSPanel::rememberElementValues();
    m_groupWritten.remember(groupValues());
}

ElementValues TCSMixerRow::elementValues() const
{
    // The reverse of ReadRow: the row's position, but the slider's size, as the row's width spans
    // all the copies.
    return GeometryValues(QRect(pos(), m_slider->size()));
}

ElementValues TCSMixerRow::groupValues() const
{
    return {{QStringLiteral("MIXERSPACE"), QString::number(m_mixerSpacing)}};
}

void TCSMixerRow::ApplySliderCount(int count)
{
    // The prototype is always shown.
    m_sliderCount = std::max(count, 1);
    RebuildCopies();
}

void TCSMixerRow::ApplyMixerSpacing(int spacing)
{
    m_mixerSpacing = spacing;
    RebuildCopies();
}

void TCSMixerRow::clearCopies()
{
    qDeleteAll(m_copies);
    m_copies.clear();
    // Counts the copies alone, without the prototype.
    m_maxSliderCount = 0;
}

void TCSMixerRow::RebuildCopies()
{
    clearCopies();
    TCSPanel *previous = m_slider;
    const QString baseName = m_slider->objectName();
    for (int k = 1; k < m_sliderCount; ++k) {
        TCSPanel *copy = createSlider();
        m_copies.append(copy);
        copy->setObjectName(baseName + QStringLiteral("_Copy") + QString::number(k));
        CopyPublishedProperties(previous, copy);
        copy->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Each copy starts from the one before, so the spacing adds up: 30 gives 0, 30, 60.
        copy->move(previous->x() + m_mixerSpacing, copy->y());
        copy->setVisible(true);
        previous = copy;
        ++m_maxSliderCount;
    }
    // Four sliders 20 wide with spacing 30 need 20 + 90 = 110.
    resize(m_slider->width() + m_mixerSpacing * (m_sliderCount - 1), height());
}

void TCSMixerRow::pointerMove(const PointerEvent &event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers;
    const int sliderWidth = m_slider->width();
    m_minWidth = m_sliderCount * sliderWidth;
    if (!(modifiers & Qt::ShiftModifier)) {
        panelMove(modifiers, event.area);
        return;
    }
    setCursor(Qt::SizeFDiagCursor);
    if (MouseBLeft) {
        ScreenCursor::set(Qt::SizeFDiagCursor);
        const QPoint corner = FromArea(this, event.area);
        // One slider has no spacing to stretch.
        if (corner.x() > m_minWidth && m_sliderCount > 1) {
            // The reverse of the width in RebuildCopies: 112 with four sliders 20 wide gives 92 /
            // 3 = 30. Beyond the minimum width the spacing is at least a slider's width, so
            // stretching does not make them overlap.
            ApplyMixerSpacing((corner.x() - sliderWidth) / (m_sliderCount - 1));
            // The rebuild set the width to 110; the row follows the pointer to 112.
            resize(corner.x(), height());
        }
        if (corner.y() > kPanelResizeLimit) {
            resize(width(), corner.y());
            // The height is stored from the prototype, so it must follow the row.
            m_slider->resize(m_slider->width(), corner.y());
        }
    }
    raiseMouseMove(modifiers, event.area);
}

void TCSMixerRow::pointerRelease(const PointerEvent &event)
{
    TCSPanel::pointerRelease(event);
    guarded([this] { WriteRow(); });
}
