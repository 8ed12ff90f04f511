#pragma once

#include "skin_object.h"

#include <QSize>
#include <QString>
#include <deque>
#include <optional>

// One screen or dialog section of the sample skin: the size of its background
// image, the size its WIDTH and HEIGHT state (the same unless a section is
// meant to be out of sync with its image), and its objects in document order.
class SectionLayout
{
public:
    SectionLayout(QString path, const QSize &imageSize);

    const QString &path() const { return m_path; }
    QSize imageSize() const { return m_imageSize; }
    QSize storedSize() const { return m_storedSize; }
    std::optional<int> mixerSpace() const { return m_mixerSpace; }
    const std::deque<SkinObject> &objects() const { return m_objects; }

    SectionLayout &storeSize(const QSize &size);
    SectionLayout &mixerSpace(int pixels);

    // A button in BUTTONS taking the next tab position of the section.
    SkinObject &button(const QString &name, const QRect &box);
    // A button in BUTTONS with nothing but its position and size.
    SkinObject &bareButton(const QString &name, const QRect &box);
    SkinObject &label(const QString &name, const QRect &box);
    SkinObject &picture(const QString &name, const QRect &box);
    SkinObject &slider(const QString &name, const QRect &box);
    // An object directly inside the section, such as LOGO or MENU.
    SkinObject &single(const QString &name, const QRect &box);
    // A button of the menu strip, placed relative to the strip, taking the
    // strip's next tab position.
    SkinObject &menuButton(const QString &name, const QRect &box);

private:
    SkinObject &add(const QString &relativePath, const QRect &box);

    QString m_path;
    QSize m_imageSize;
    QSize m_storedSize;
    std::optional<int> m_mixerSpace;
    // A deque keeps references to earlier objects valid while more are added.
    std::deque<SkinObject> m_objects;
    int m_nextTab = 1;
    int m_nextMenuTab = 1;
};
