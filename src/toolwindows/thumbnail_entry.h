#pragma once

#include <QImage>
#include <QWidget>

// One screen or dialog in the browser: a small picture of its background,
// named "Screen_n" or "Dialog_n". Its tooltip is the name until the browser
// gives it the screen's whole display name, and its help keyword is the
// element path of its section. A click asks the main window to show it; the
// press that begins it says so first, so that the screen can be readied
// while the button is down. The entry of the screen on show is framed.
class ThumbnailEntry : public QWidget
{
    Q_OBJECT

public:
    ThumbnailEntry(const QString &name, const QString &helpKeyword, QWidget *parent);

    QString helpKeyword() const { return m_helpKeyword; }
    // The image file shown, resolved on disk; empty when the file is missing.
    QString imageFile() const { return m_imageFile; }
    void setImageFile(const QString &file) { m_imageFile = file; }

    // The picture, already fitted into the entry; null while it is being
    // decoded and for a blank entry.
    QImage picture() const { return m_picture; }
    void setPicture(const QImage &picture);

    // Whether the work area shows this entry's screen.
    bool isShown() const { return m_shown; }
    void setShown(bool shown);

signals:
    // The left button went down on the entry: a click may follow.
    void pressed(const QString &name);
    void clicked(const QString &name);
    // The press is over, after `clicked` when it made a click.
    void released(const QString &name);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString m_helpKeyword;
    QString m_imageFile;
    QImage m_picture;
    bool m_pressed = false;
    bool m_shown = false;
};
