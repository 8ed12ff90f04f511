/*
 * Builds the two help windows and hooks them into the main window's menu. AddHelpMenu creates the
 * shortcuts window once and only shows it on request, while the About box is made anew each time
 * and runs modally. The shortcuts window takes its text from KeyTable::markdown() in its
 * constructor, so the table is read once, when the menu is added.
 */
#include "help_windows.h"

#include "app/key_table.h"
#include "fennick_version.h"

#include <QDialogButtonBox>
#include <QMainWindow>
#include <QMenuBar>
#include <QTextBrowser>
#include <QVBoxLayout>

KeyboardShortcutsWindow::KeyboardShortcutsWindow(QWidget *parent)
    : QDialog(parent)
    , m_browser(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("KeyboardShortcuts"));
    setWindowTitle(QStringLiteral("Keyboard Shortcuts"));
    const QString table = KeyTable::markdown();
    if (table.isEmpty())
        m_browser->setPlainText(QStringLiteral("The key table is missing from this build."));
    else
        m_browser->setMarkdown(table);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button has the reject role, so a click arrives as rejected(). QDialog::reject()
    // hides the dialog without deleting it, which lets the menu show the same window again.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_browser);
    layout->addWidget(buttons);
    resize(620, 560);
}

AboutBox::AboutBox(QWidget *parent)
    : QMessageBox(parent)
{
    setObjectName(QStringLiteral("About"));
    setWindowTitle(QStringLiteral("About Fennick"));
    setIconPixmap(QIcon::fromTheme(QStringLiteral("fennick")).pixmap(64, 64));
    setTextFormat(Qt::RichText);
    setText(QStringLiteral("<h3>Fennick %1</h3>"
                           "<p>An editor for the skins of Torvane, the in-car media and navigation front-end.</p>")
                .arg(QString::fromLatin1(kFennickVersion)));
    // QT_VERSION_STR is fixed when the program is compiled and qVersion() asks the library loaded
    // at run time, so the two numbers can differ.
    setInformativeText(
        QStringLiteral("<p>Built with Qt %1, running on Qt %2.</p>"
                       "<p>Licence: Fennick has none yet; the project has still to choose one. "
                       "Qt is used under the GNU LGPL version 3.</p>")
            .arg(QStringLiteral(QT_VERSION_STR), QString::fromLatin1(qVersion())));
    setStandardButtons(QMessageBox::Ok);
}

void AddHelpMenu(QMainWindow &window)
{
    QMenu *help = window.menuBar()->addMenu(QStringLiteral("&Help"));
    // The main window is the parent and so deletes this dialog.
    auto *shortcuts = new KeyboardShortcutsWindow(&window);
    help->addAction(QStringLiteral("&Keyboard Shortcuts"), shortcuts, &QWidget::show)
        ->setShortcut(QKeySequence(QStringLiteral("F1")));
    help->addAction(QStringLiteral("&About Fennick"), &window, [&window] { AboutBox(&window).exec(); });
}
