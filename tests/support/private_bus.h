// A private D-Bus session bus for the tests of one program: a dbus-daemon of its own,
// listening in a temporary directory and stopped by its process id at the end, so no test
// touches the desktop's bus; it starts no services on demand. Connections made with
// Connect() are named uniquely.
#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

class TPrivateBus {
  public:
    TPrivateBus();
    ~TPrivateBus();
    TPrivateBus(const TPrivateBus&) = delete;
    TPrivateBus& operator=(const TPrivateBus&) = delete;

    // Empty when the daemon did not start.
    const QString& Address() const { return address_; }
    // A new connection to this bus; Disconnect() it when done.
    QDBusConnection Connect();
    static void Disconnect(QDBusConnection& connection);

  private:
    QTemporaryDir dir_;
    QProcess daemon_;
    QString address_;
    int connections_ = 0;
};
