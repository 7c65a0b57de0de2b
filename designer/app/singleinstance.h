#pragma once

#include <QLockFile>
#include <QObject>

#include <functional>
#include <memory>

class QLocalServer;

// Lets only one copy of a program run for one user: the first copy holds a
// lock file and listens on a local socket beside it; a later copy finds the
// lock taken, tells the first copy to come forward and gives up. The lock
// file knows its owner's process id, so a copy that crashed does not block
// the next start.
class TSingleInstance : public QObject
{
    Q_OBJECT
public:
    // Key names the program (any text); Folder holds the lock and the socket,
    // the user's runtime folder unless given.
    explicit TSingleInstance(const QString &key, const QString &folder = QString(), QObject *parent = nullptr);
    ~TSingleInstance() override;

    // True for the first copy, which keeps the lock for its lifetime; false
    // when another copy runs and has been asked to come forward.
    bool Claim();

    // Raised in the first copy when a later one starts. Unassigned, every
    // visible window of the program is restored or brought to the front.
    std::function<void()> OnActivate;

private:
    void Activate();

    QString m_socketName;
    QLockFile m_lock;
    QLocalServer *m_server = nullptr;
};
