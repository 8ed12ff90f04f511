#pragma once

#include "editor/tool_window_link.h"

#include <QDockWidget>
#include <QStringList>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TCodeForm;

// The object tool window: "Image Properties" (the shown image's size against
// the section's WIDTH and HEIGHT, kept in line), the tip label, the six
// object filter boxes and the OFF and DOWN image-set switches. It floats
// beside the main window and docks only at its right edge.
class TObjectToolBar1 : public QDockWidget
{
    Q_OBJECT

public:
    explicit TObjectToolBar1(TCodeForm &codeForm);

    // Image Properties
    QLineEdit *ImageWidth;
    QLineEdit *ImageHeight;
    QLineEdit *XMLWidth;
    QLineEdit *XMLHeight;
    QLabel *TipLabel;
    QGroupBox *ImageGroupBox;
    // Object Box
    QGroupBox *ObjectBox;
    QCheckBox *CheckButtons;
    QCheckBox *CheckLabels;
    QCheckBox *CheckButtonFonts;
    QCheckBox *CheckLabelFonts;
    QCheckBox *CheckMenu;
    QCheckBox *CheckIcons;
    QPushButton *OffButton;
    QPushButton *DownButton;

    // The three tip texts, in order.
    const QStringList &tipTexts() const { return m_tips; }
    void setTip(int index);

    ObjectFilters filters() const;
    // Sets "Buttons" and "Button Fonts" on and "Icons" off; a box whose state
    // changes runs its handler.
    void resetFiltersForOpen();

    void EnableToolBar();
    void DisableToolBar();
    void EnableObjectBox();
    void DisableObjectBox();

    // The filter walk with the boxes as they stand now.
    void ApplyObjectFilter(bool state, const QString &mode, const QString &exclusion);

    // Box handlers, also run when a box is changed from code.
    void CheckButtonsClick();
    void CheckLabelsClick();
    void CheckButtonFontsClick();
    void CheckLabelFontsClick();
    void CheckMenuClick();
    void CheckIconsClick();

    // The shown image's size into ImageHeight and ImageWidth (each change
    // brings the section in line), then the section's HEIGHT and WIDTH.
    void ShowScreenSizes();
    // Height first, then width, as after an open.
    void setImageSize(int width, int height);

    void DownButtonClick();
    void OffButtonClick();

signals:
    // "Button Fonts" or "Label Fonts" was unchecked.
    void objectFontControlsInvalidated();
    // The image set changed: the browser pages must be rebuilt now.
    void imageSetSwitched();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void FormCreate();
    static void setGroupEnabled(const QList<QWidget *> &group, bool on);
    QList<QWidget *> toolBarGroup() const;
    QList<QWidget *> objectBoxGroup() const;
    void switchImageSet(bool down);
    bool skinOpen() const;
    bool mainScreenShown() const;
    void recordDockSize();

    TCodeForm &m_codeForm;
    QStringList m_tips;
};
