#pragma once

#include "editor/code_form.h"
#include "scripted_prompts.h"
#include "toolwindows/navigation_bar.h"
#include "toolwindows/object_tool_bar.h"
#include "toolwindows/tool_window_connector.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>

// The main window with both tool windows linked to it, as the program
// builds them, on the skin given (none for an empty name).
class ToolWindowFixture
{
public:
    static QString sampleSkin() { return QStringLiteral(FENNICK_SAMPLES_DIR "/Garnet Sample/skin.xml"); }

    // Copies the sample skin's folder, for tests that change its files.
    static void copySample(const QString &to) { copyTree(QFileInfo(sampleSkin()).absolutePath(), to); }

    explicit ToolWindowFixture(const QString &skin = sampleSkin())
        : codeForm(std::make_unique<TCodeForm>())
        , objectBar(new TObjectToolBar1(*codeForm))
        , navigation(new TNavigationBar1(*codeForm, *objectBar))
        , connector(std::make_unique<ToolWindowConnector>(*objectBar, *navigation))
    {
        codeForm->setToolWindowLink(connector.get());
        codeForm->show();
        navigation->show();
        if (skin.isEmpty())
            return;
        opened = codeForm->openSkin(skin);
        navigation->waitForThumbnails();
    }

    ~ToolWindowFixture()
    {
        codeForm->setToolWindowLink(nullptr);
        codeForm.reset();
    }

    ScriptedPrompts prompts; // installed first, removed last
    std::unique_ptr<TCodeForm> codeForm;
    TObjectToolBar1 *objectBar;
    TNavigationBar1 *navigation;
    std::unique_ptr<ToolWindowConnector> connector;
    bool opened = false;

private:
    static void copyTree(const QString &from, const QString &to)
    {
        QDir().mkpath(to);
        for (const QFileInfo &info : QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (info.isDir())
                copyTree(info.filePath(), to + QLatin1Char('/') + info.fileName());
            else
                QFile::copy(info.filePath(), to + QLatin1Char('/') + info.fileName());
        }
    }
};
