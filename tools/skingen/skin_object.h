#pragma once

#include <QRect>
#include <QString>
#include <QVector>
#include <utility>

// A caption font as the skin stores it. A null face or style leaves that
// element out; a null second colour likewise.
struct FontSpec
{
    const char *face;
    int size;
    const char *style;
    const char *color;
    const char *secondColor = nullptr;
};

// One object element of the sample skin, described before it is written: its
// path below the section ("BUTTONS_BUTTON1", "LOGO", "MENU_BUTTONS_HOME") and
// its property elements. Setters can be chained; properties come out in one
// fixed order whatever order they were set in, so every object reads alike.
class SkinObject
{
public:
    using Property = std::pair<QString, QString>;

    SkinObject(QString relativePath, const QRect &box);

    SkinObject &offset(int x, int y);
    SkinObject &enableText(bool on);
    SkinObject &icon(const QRect &box);
    SkinObject &align(const char *word);
    SkinObject &tabIndex(int index);
    SkinObject &font(const FontSpec &font);
    SkinObject &wordWrap(bool on);
    SkinObject &routeAreas(const QRect &map, const QRect &list);
    SkinObject &value(const QString &name, const QString &text);

    const QString &relativePath() const { return m_relativePath; }
    QVector<Property> properties() const;

private:
    QString m_relativePath;
    QVector<Property> m_properties;
};
