#pragma once

#include <QImage>
#include <QLabel>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QWidget>

class TWorkArea;

// The other version of the screen on show, as the Differences window lets the
// user see it against the live one: beside it in a window of its own, over it
// at an opacity (onion skin), as the difference of the two pictures (black
// where they agree), or as the outlines of its objects over the live ones.
// It lies over the work area and takes no mouse input; it never touches the
// working copy.
class OtherVersionView : public QWidget
{
    Q_OBJECT

public:
    enum class Mode { Off, SideBySide, OnionSkin, Difference, Outlines };

    explicit OtherVersionView(TWorkArea &workArea);
    ~OtherVersionView() override;

    // The other version's picture of the screen on show and its objects'
    // boxes in the picture's pixels; a null picture when it has none.
    void setOther(const QImage &picture, const QList<QRect> &objects);
    void setMode(Mode mode);
    Mode mode() const { return m_mode; }
    // The onion skin's opacity, 0 to 1.
    void setOpacity(double opacity);
    // Takes the live picture afresh (after an edit or a new screen).
    void refresh();

    // What the view shows now: over the work area, or beside it.
    QImage picture() const;
    const QList<QRect> &otherObjects() const { return m_objects; }
    QWidget *sideWindow() const { return m_side; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage livePicture() const;

    TWorkArea &m_workArea;
    Mode m_mode = Mode::Off;
    double m_opacity = 0.5;
    QImage m_other;
    QList<QRect> m_objects;
    QImage m_difference;
    QPointer<QLabel> m_side;
};
