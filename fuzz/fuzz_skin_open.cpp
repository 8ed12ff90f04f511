// Opens a skin from bytes and shows every screen and dialog of the catalogue
// the way `fennick-skin list` and `check` do, through the editor's screen
// loader: every object is created and reads every property it has.
#include "fuzz_support.h"

#include "document/screen_catalogue.h"
#include "document/skin_document.h"
#include "skintool/headless_editor.h"
#include "skintool/skin_checker.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

namespace {

// A skin folder with a small background for every entry, so that objects are
// measured against their screen as `check` does.
const QTemporaryDir &skinFolder()
{
    static const QTemporaryDir folder;
    static const bool filled = [] {
        ScreenCatalogue catalogue;
        QImage background(16, 12, QImage::Format_RGB32);
        background.fill(Qt::darkGray);
        for (const CatalogueEntry &entry : catalogue.screens() + catalogue.dialogs()) {
            QString relative = ScreenCatalogue::imageFolderOf(entry.key) + entry.imageFile;
            const QString file = folder.filePath(relative.replace(QLatin1Char('\\'), QLatin1Char('/')));
            QDir().mkpath(QFileInfo(file).path());
            background.save(file);
        }
        return true;
    }();
    Q_UNUSED(filled);
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QTemporaryDir &folder = skinFolder();
    SkinDocument document;
    QString error;
    if (!document.loadFromText(FuzzBytes(data, size), &error, QStringLiteral("skin.xml"))) {
        if (error.isEmpty())
            FuzzFailure("a skin was refused without a message");
        return 0;
    }
    HeadlessEditor editor;
    editor.openCopy(document, folder.filePath(QStringLiteral("skin.xml")), folder.path() + QLatin1Char('/'));
    SkinChecker checker(editor);
    checker.positionProblems(checker.valueProblems());
    return 0;
}
