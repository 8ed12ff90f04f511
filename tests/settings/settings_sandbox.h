#pragma once

#include <QSettings>
#include <QTemporaryDir>
#include <QVariant>
#include <gtest/gtest.h>

// Points the user and the machine-wide configuration into a fresh temporary
// folder, so no test ever reads or writes the real ones. The paths are left
// pointing at the removed folder afterwards, never back at the real ones.
class SettingsSandbox : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.filePath(QStringLiteral("user")));
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, m_dir.filePath(QStringLiteral("system")));
    }

    // The editor's own folders in the user's configuration.
    static QSettings storedFolders()
    {
        return {QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Fennick"), QStringLiteral("FilePaths")};
    }
    static QVariant storedValue(const QString &name) { return storedFolders().value(name); }
    static void store(const QString &name, const QVariant &value) { storedFolders().setValue(name, value); }

    // The host installer's record in the machine-wide configuration.
    static void recordInstallLocation(const QString &location)
    {
        QSettings(QSettings::NativeFormat, QSettings::SystemScope, QStringLiteral("Ostrand Labs"), QStringLiteral("Torvane"))
            .setValue(QStringLiteral("InstallLocation"), location);
    }

    QTemporaryDir m_dir;
};
