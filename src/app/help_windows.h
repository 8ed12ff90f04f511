#pragma once

#include <QDialog>
#include <QMessageBox>

class QMainWindow;
class QTextBrowser;

// Help > Keyboard Shortcuts: the key table of the README, in a window that
// can stay open beside the editor.
class KeyboardShortcutsWindow : public QDialog
{
    Q_OBJECT

public:
    explicit KeyboardShortcutsWindow(QWidget *parent);

    QTextBrowser *browser() const { return m_browser; }

private:
    QTextBrowser *m_browser;
};

// Help > About: the version, the Qt it was built with and runs on, and the
// licence.
class AboutBox : public QMessageBox
{
    Q_OBJECT

public:
    explicit AboutBox(QWidget *parent);
};

// Adds the Help menu to the main window's menu bar.
void AddHelpMenu(QMainWindow &window);
