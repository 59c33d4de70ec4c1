#include "private_bus.h"

#include <QFile>

namespace {

// A session bus that starts no services of its own: the machine's notification daemon
// must not answer in place of the test's.
constexpr const char* kConfig = R"(<!DOCTYPE busconfig PUBLIC
 "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=%1</listen>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

} // namespace

TPrivateBus::TPrivateBus() {
    QFile config(dir_.filePath("bus.conf"));
    if (!config.open(QIODevice::WriteOnly) ||
        config.write(QString(kConfig).arg(dir_.path()).toUtf8()) < 0)
        return;
    config.close();
    daemon_.start("dbus-daemon",
                  {"--config-file=" + config.fileName(), "--nofork", "--print-address=1"});
    // The daemon prints its address once it listens.
    if (daemon_.waitForStarted() && daemon_.waitForReadyRead())
        address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
}

TPrivateBus::~TPrivateBus() {
    if (daemon_.state() == QProcess::NotRunning)
        return;
    daemon_.terminate();
    if (!daemon_.waitForFinished())
        daemon_.kill();
}

QDBusConnection TPrivateBus::Connect() {
    return QDBusConnection::connectToBus(address_, QString("private-bus-%1").arg(++connections_));
}

void TPrivateBus::Disconnect(QDBusConnection& connection) {
    const QString name = connection.name();
    connection = QDBusConnection(name); // drops this reference before the name goes
    QDBusConnection::disconnectFromBus(name);
}
