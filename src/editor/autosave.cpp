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
    m_failing = false;
    // Outcomes still on their way belong to the file just given up.
    ++m_generation;
}

void Autosave::write()
{
    m_countdown.stop();
    m_unwritten = false;
    if (m_skinFile.isEmpty() || !m_source.hasUnsavedEdits())
        return;
    if (!m_file)
        m_file = std::make_unique<RecoveryFile>(m_store, m_skinFile);
    // The outcome comes from the writing thread; it is taken in on this one.
    // A write still queued when this object goes is waited for by the
    // recovery file, which goes first.
    const auto finished = [this, generation = m_generation](const QString &error) {
        QMetaObject::invokeMethod(
            this, [this, generation, error] { writeFinished(generation, error); }, Qt::QueuedConnection);
    };
    QString error;
    if (!m_file->write(m_source.workingCopy(), &error, finished))
        writeFinished(m_generation, error);
}

void Autosave::writeFinished(int generation, const QString &error)
{
    if (generation != m_generation)
        return;
    if (error.isEmpty()) {
        m_failing = false;
        return;
    }
    // Said once: the countdown tries again after every later edit, and a
    // message every 30 seconds would stop the work it is meant to keep.
    if (m_failing)
        return;
    m_failing = true;
    emit failed(QStringLiteral("Unsaved work cannot be kept for recovery: %1. Later tries are not reported until "
                               "one succeeds; until then a crash would lose the edits since the last copy.")
                    .arg(error));
}
