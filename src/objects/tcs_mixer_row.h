#pragma once

#include "objects/tcs_panel.h"

#include <QList>

// A row of identical sliders on a mixer screen, built by repeating one
// prototype loaded from the row's element. The copies stand MixerSpacing
// pixels apart; a Shift-drag stretches the row and so sets the spacing, and
// every release writes position, slider size, tab index and spacing back.
// TCSMixer (button sliders) and TCSMixerLabel (caption sliders) are the two
// kinds, made on MixerRowOf below.
class TCSMixerRow : public TCSPanel
{
    Q_OBJECT
    Q_PROPERTY(int SliderCount READ sliderCount WRITE ApplySliderCount)
    Q_PROPERTY(int MixerSpacing READ mixerSpacing WRITE ApplyMixerSpacing)
    Q_PROPERTY(int MinWidth READ minWidth)
    Q_PROPERTY(int MaxSliderCount READ maxSliderCount)

public:
    ~TCSMixerRow() override;

    // Loads the prototype from the row's element and the spacing from
    // MIXERSPACE in the group element; nothing while the document is empty.
    // A MIXERSPACE that is not an integer (an empty one too) throws SkinError.
    void ReadRow();
    // Writes what changed of MIXERSPACE, then of X, Y (the row's), WIDTH and
    // HEIGHT (the prototype's).
    void WriteRow();
    void rememberElementValues() override;

    int sliderCount() const { return m_sliderCount; }
    virtual void ApplySliderCount(int count);
    int mixerSpacing() const { return m_mixerSpacing; }
    virtual void ApplyMixerSpacing(int spacing);
    int minWidth() const { return m_minWidth; }
    int maxSliderCount() const { return m_maxSliderCount; }

    // XPath less its last two components: the element holding MIXERSPACE.
    QString groupPath() const;
    // The prototype and its copies, in order.
    TCSPanel *prototype() const { return m_slider; }
    QList<TCSPanel *> copies() const { return m_copies; }

    void pointerMove(const PointerEvent &event) override;
    void pointerRelease(const PointerEvent &event) override;

protected:
    explicit TCSMixerRow(QWidget *parent);
    // Called once by the concrete row's constructor.
    void setPrototype(TCSPanel *slider);
    virtual TCSPanel *createSlider() = 0;
    virtual void readSlider(TCSPanel *slider) = 0;

    ElementValues elementValues() const override;

private:
    ElementValues groupValues() const;
    void RebuildCopies();
    void clearCopies();

    TCSPanel *m_slider = nullptr;
    QList<TCSPanel *> m_copies;
    int m_sliderCount = 1;
    int m_mixerSpacing = 0;
    int m_minWidth = 0;
    int m_maxSliderCount = 0;
    WrittenValues m_groupWritten;
};

// A row whose sliders are objects of one class: the prototype is made with
// the row and every copy is made and read the same way. The two kinds of row
// are named classes of their own, since skin objects are told apart by
// their class name.
template <typename SliderClass>
class MixerRowOf : public TCSMixerRow
{
public:
    SliderClass *Slider; // the prototype, at the row's top-left corner

protected:
    explicit MixerRowOf(QWidget *parent)
        : TCSMixerRow(parent)
        , Slider(new SliderClass(this))
    {
        setPrototype(Slider);
    }
    TCSPanel *createSlider() override { return new SliderClass(this); }
    void readSlider(TCSPanel *slider) override { static_cast<SliderClass *>(slider)->ReadFromElement(); }
};
