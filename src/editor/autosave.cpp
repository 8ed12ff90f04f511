#include "autosave.h"

#include "editor/recovery_file.h"

#include <QGuiApplication>

Autosave::Autosave(Source source, RecoveryStore store, QObject *parent)
    : QObject(parent)
    , m_source(std::move(source))
    , m_store(std::move(store))
{
    m_countdown.setSingleShot(true);
    m_countdown.setInterval(30000);
    connect(&m_countdown, &QTimer::timeout, this, &Autosave::write);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive)
            flush();
    });
}

Autosave::~Autosave() = default;

void Autosave::setSkinFile(const QString &skinFile)
{
    if (skinFile == m_skinFile)
        return;
    discard();
    m_skinFile = skinFile;
    documentChanged();
}

void Autosave::documentChanged()
{
    if (m_skinFile.isEmpty() || !m_source.hasUnsavedEdits()) {
        m_countdown.stop();
        m_unwritten = false;
        if (m_file)
            m_file->discard();
        return;
    }
    m_unwritten = true;
    if (!m_countdown.isActive())
        m_countdown.start();
}

void Autosave::flush()
{
    if (m_unwritten)
        write();
}

void Autosave::discard()
{
    m_countdown.stop();
    m_unwritten = false;
    if (m_file)
        m_file->discard();
    m_file.reset();
}

void Autosave::write()
{
    m_countdown.stop();
    m_unwritten = false;
    if (m_skinFile.isEmpty() || !m_source.hasUnsavedEdits())
        return;
    if (!m_file)
        m_file = std::make_unique<RecoveryFile>(m_store, m_skinFile);
    if (!m_file->write(m_source.workingCopy()))
        emit failed(QStringLiteral("Unsaved work cannot be kept for recovery: the folder %1 cannot be written.")
                        .arg(m_store.folder()));
}
