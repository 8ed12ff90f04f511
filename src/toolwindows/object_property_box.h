#pragma once

#include <QGroupBox>

#include <array>
#include <functional>

class QLineEdit;

// The twelve geometry fields of the "Object Properties" page.
enum class PropertyField {
    Left, Top, Width, Height,
    IconLeft, IconTop, IconWidth, IconHeight,
    XOffset, YOffset, MixerSpace, SliderCount,
};

// The "Object Properties" group: twelve four-character fields in two
// columns with their key filter and change checks. The checks need to know
// whether an object is selected; what a typed value does to that object is
// the owner's business, told through `edited`.
class ObjectPropertyBox : public QGroupBox
{
    Q_OBJECT

public:
    explicit ObjectPropertyBox(std::function<bool()> objectSelected, QWidget *parent = nullptr);

    QLineEdit *field(PropertyField which) const { return m_fields[size_t(which)]; }
    QString text(PropertyField which) const;
    void setText(PropertyField which, const QString &text);
    // Marks a field whose value is not the same for every selected object:
    // it shows the key object's, in italics, with a tip saying so.
    void setDiffering(PropertyField which, bool differing);

    // Empties all twelve fields, Top first; a field whose check finds an
    // object selected turns into "0".
    void ClearPropertyFields();

signals:
    // The user typed into a field and it now holds `text`. Fills from code
    // never raise this.
    void edited(PropertyField which, const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    PropertyField fieldOf(QObject *widget) const;
    // The change check: complains when nothing is selected, otherwise puts
    // "0" into an empty inspected field.
    void runCheck(PropertyField inspected);

    std::function<bool()> m_objectSelected;
    std::array<QLineEdit *, 12> m_fields{};
};
