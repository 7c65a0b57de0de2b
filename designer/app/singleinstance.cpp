#include "designer/app/singleinstance.h"

#include <QApplication>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QWidget>

namespace {

QString InstanceFolder(const QString &folder)
{
    if (!folder.isEmpty())
        return folder;
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

// The key as a file name: titles may hold blanks and slashes.
QString FileKey(const QString &key)
{
    QString name = key;
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]")), QStringLiteral("_"));
    return QStringLiteral("vx-") + name;
}

} // namespace

TSingleInstance::TSingleInstance(const QString &key, const QString &folder, QObject *parent)
    : QObject(parent),
      m_socketName(InstanceFolder(folder) + QLatin1Char('/') + FileKey(key) + QStringLiteral(".socket")),
      m_lock(InstanceFolder(folder) + QLatin1Char('/') + FileKey(key) + QStringLiteral(".lock"))
{
    m_lock.setStaleLockTime(0); // only a dead owner makes the lock stale, never its age
}

TSingleInstance::~TSingleInstance() = default;

bool TSingleInstance::Claim()
{
    if (m_server)
        return true;
    if (!m_lock.tryLock(0)) {
        if (m_lock.error() != QLockFile::LockFailedError)
            return true; // the folder cannot hold a lock: run rather than refuse to start
        QLocalSocket first;
        first.connectToServer(m_socketName);
        if (first.waitForConnected(1000)) {
            first.write("activate\n");
            first.waitForBytesWritten(1000);
            first.disconnectFromServer();
        }
        return false;
    }
    // The lock is ours, so a socket file left there belongs to a copy that died.
    QLocalServer::removeServer(m_socketName);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *later = m_server->nextPendingConnection()) {
            later->deleteLater();
            Activate();
        }
    });
    m_server->listen(m_socketName);
    return true;
}

void TSingleInstance::Activate()
{
    if (OnActivate) {
        OnActivate();
        return;
    }
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        if (window->isMinimized()) {
            window->showNormal();
        } else {
            window->raise();
            window->activateWindow();
        }
    }
}
