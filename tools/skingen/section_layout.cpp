/*
 * Gathers the objects of one section in the order they are added. The public adders differ in the
 * path prefix they put before the name and in the tab counter they use, if any, and all of them
 * end in add(), whose returned reference lets callers chain further setters.
 */
#include "section_layout.h"

SectionLayout::SectionLayout(QString path, const QSize &imageSize)
    : m_path(std::move(path))
    , m_imageSize(imageSize)
    , m_storedSize(imageSize)
{
}

SectionLayout &SectionLayout::storeSize(const QSize &size)
{
    m_storedSize = size;
    return *this;
}

SectionLayout &SectionLayout::mixerSpace(int pixels)
{
    m_mixerSpace = pixels;
    return *this;
}

// Numbers follow the order of calls from 1. A bareButton in between uses none up, so button,
// bareButton, button gives 1, none, 2.
SkinObject &SectionLayout::button(const QString &name, const QRect &box)
{
    return bareButton(name, box).tabIndex(m_nextTab++);
}

SkinObject &SectionLayout::bareButton(const QString &name, const QRect &box)
{
    return add(QStringLiteral("BUTTONS_") + name, box);
}

SkinObject &SectionLayout::label(const QString &name, const QRect &box)
{
    return add(QStringLiteral("LABELS_") + name, box);
}

SkinObject &SectionLayout::picture(const QString &name, const QRect &box)
{
    return add(QStringLiteral("PICTUREBOXES_") + name, box);
}

SkinObject &SectionLayout::slider(const QString &name, const QRect &box)
{
    return add(QStringLiteral("SLIDERS_") + name, box);
}

SkinObject &SectionLayout::single(const QString &name, const QRect &box)
{
    return add(name, box);
}

// Counts separately from button(), so the strip's first button gets 1 whatever came before.
SkinObject &SectionLayout::menuButton(const QString &name, const QRect &box)
{
    return add(QStringLiteral("MENU_BUTTONS_") + name, box).tabIndex(m_nextMenuTab++);
}

SkinObject &SectionLayout::add(const QString &relativePath, const QRect &box)
{
    m_objects.emplace_back(relativePath, box);
    return m_objects.back();
}
