/*
 * Shows a picture chooser or an error box, or calls the function installed in its place. The
 * replacements are shared by the whole program, so setting one affects every later call, and
 * setting an empty function brings the Qt dialog back. An installed chooser receives the filter
 * and extension as given; they are converted to Qt's form only for the real dialog.
 */
#include "object_dialogs.h"

#include <QFileDialog>
#include <QMessageBox>

namespace {
ObjectDialogs::PictureChooser g_chooser;
ObjectDialogs::ErrorReporter g_reporter;
} // namespace

QString ObjectDialogs::choosePicture(QWidget *parent, const QString &directory, const QString &filter,
                                     const QString &defaultExt)
{
    if (g_chooser)
        return g_chooser(parent, directory, filter, defaultExt);
    QFileDialog dialog(parent, QString(), directory, qtFilter(filter));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    QString suffix = defaultExt;
    // Qt wants the bare suffix: "*.png" becomes ".png" here and "png" below.
    suffix.remove(QLatin1Char('*'));
    if (suffix.startsWith(QLatin1Char('.')))
        suffix.remove(0, 1);
    dialog.setDefaultSuffix(suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void ObjectDialogs::reportError(QWidget *parent, const QString &message)
{
    if (g_reporter) {
        g_reporter(parent, message);
        return;
    }
    QMessageBox::critical(parent, QString(), message);
}

void ObjectDialogs::setPictureChooser(PictureChooser chooser)
{
    g_chooser = std::move(chooser);
}

void ObjectDialogs::setErrorReporter(ErrorReporter reporter)
{
    g_reporter = std::move(reporter);
}

QString ObjectDialogs::qtFilter(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList entries;
    // Parts pair up as description and patterns: "Pictures|*.png;*.bmp" becomes "Pictures (*.png
    // *.bmp)". A last part without a partner is dropped.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        entries.append(QStringLiteral("%1 (%2)").arg(parts[i], patterns));
    }
    return entries.join(QStringLiteral(";;"));
}
