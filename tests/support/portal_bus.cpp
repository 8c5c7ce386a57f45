/*
 * Starts a private D-Bus daemon and, on it, a Python process that plays the desktop portal, so
 * tests don't touch the user's session bus. TPrivateBus publishes the daemon's address, and
 * TPortalMock passes it to its child and polls until the portal's name is registered. Journal and
 * control calls each open a short-lived connection of their own. The bus has to outlive the mock,
 * which keeps a reference to it.
 */
#include "portal_bus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>
#include <QThread>

namespace {

// No service directories: nothing on this bus is started on demand, so an
// absent portal stays absent.
const char *BusConfig = R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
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

const QString PortalService = QStringLiteral("org.freedesktop.portal.Desktop");

// Tells the two kinds of journal line apart by their first word: "keysym 0x61 down" is an input
// event, "CreateSession" is not.
bool isInputEvent(const QString &line)
{
    return line.startsWith(QLatin1String("keysym ")) || line.startsWith(QLatin1String("keycode "))
           || line.startsWith(QLatin1String("button ")) || line.startsWith(QLatin1String("motion "));
}

} // namespace

// Any failure on the way leaves m_address empty, which is what isRunning() reports; nothing is
// thrown.
TPrivateBus::TPrivateBus()
{
    const QString config = m_dir.filePath(QStringLiteral("bus.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(QString::fromLatin1(BusConfig).arg(m_dir.path()).toUtf8());
    // Closing flushes the text to disk, so the daemon finds a complete file.
    file.close();
    // With --nofork the daemon stays this object's direct child, so the destructor can stop it.
    // The address is printed on standard output, which the loop below reads.
    m_daemon.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--config-file=") + config, QStringLiteral("--print-address=1"),
                    QStringLiteral("--nofork"), QStringLiteral("--nopidfile")});
    if (!m_daemon.waitForStarted(5000))
        return;
    QByteArray line;
    const QDeadlineTimer deadline(5000);
    // The address may arrive in pieces, so output is collected up to the line end. The 5 seconds
    // cover the whole loop, not each read.
    while (!line.contains('\n') && !deadline.hasExpired() && m_daemon.waitForReadyRead(int(deadline.remainingTime())))
        line += m_daemon.readAllStandardOutput();
    m_address = QString::fromUtf8(line.trimmed());
}

TPrivateBus::~TPrivateBus()
{
    if (m_daemon.state() != QProcess::NotRunning) {
        m_daemon.terminate();
        // Asks politely first and kills after 3 seconds; the last wait collects the killed
        // process.
        if (!m_daemon.waitForFinished(3000))
            m_daemon.kill();
        m_daemon.waitForFinished(3000);
    }
}

TPortalMock::~TPortalMock()
{
    kill();
}

bool TPortalMock::start(const QJsonObject &parameters)
{
    // The parameters travel as one compact JSON argument; the default empty object becomes "{}".
    return launch({QStringLiteral("-m"), QStringLiteral("dbusmock"), QStringLiteral("--session"), QStringLiteral("-t"),
                   QStringLiteral(PORTAL_MOCK_TEMPLATE), QStringLiteral("-p"),
                   QString::fromUtf8(QJsonDocument(parameters).toJson(QJsonDocument::Compact))});
}

bool TPortalMock::startUnanswering()
{
    // The script owns the name but runs no main loop, so callers get no reply while it sleeps.
    // launch() still succeeds, as it checks only the name. After 120 seconds the script ends and
    // the name goes with it.
    return launch({QStringLiteral("-c"),
                   QStringLiteral("import dbus, time\n"
                                  "dbus.SessionBus().request_name('org.freedesktop.portal.Desktop')\n"
                                  "time.sleep(120)\n")});
}

bool TPortalMock::launch(const QStringList &arguments)
{
    // Only the child's environment is changed; the test process keeps its own session bus address.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus.address());
    m_process.setProcessEnvironment(env);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Debian's interpreter, which has the dbusmock module.
    m_process.start(QStringLiteral(PORTAL_MOCK_PYTHON), arguments);
    if (!m_process.waitForStarted(5000))
        return false;
    const QString name = QStringLiteral("portal-mock-watch");
    bool up = false;
    {
        // A connection under its own name, apart from the shared session bus. The inner block
        // destroys this object before disconnectFromBus(), since a remaining copy would keep the
        // connection open.
        QDBusConnection bus = QDBusConnection::connectToBus(m_bus.address(), name);
        const QDeadlineTimer deadline(15000);
        while (!up && !deadline.hasExpired() && m_process.state() == QProcess::Running) {
            up = bus.interface()->isServiceRegistered(PortalService);
            if (!up)
                QThread::msleep(20);
        }
    }
    QDBusConnection::disconnectFromBus(name);
    return up;
}

void TPortalMock::kill()
{
    // Makes a second call harmless, as when a test kills the mock and the destructor follows.
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.kill();
    m_process.waitForFinished(3000);
}

QStringList TPortalMock::journal() const
{
    const QString name = QStringLiteral("portal-mock-journal");
    QStringList lines;
    {
        QDBusConnection bus = QDBusConnection::connectToBus(m_bus.address(), name);
        const QDBusMessage reply = bus.call(QDBusMessage::createMethodCall(
            PortalService, QStringLiteral("/org/freedesktop/portal/desktop"), QStringLiteral("org.freedesktop.DBus.Mock"),
            QStringLiteral("Journal")));
        // A failed call becomes a journal line itself, so the reason shows up in the test's
        // comparison. It is no input event, so sessionCalls() contains it while inputEvents()
        // comes back empty.
        if (reply.type() == QDBusMessage::ReplyMessage)
            lines = reply.arguments().value(0).toStringList();
        else
            lines << QStringLiteral("<no journal: %1>").arg(reply.errorMessage());
    }
    QDBusConnection::disconnectFromBus(name);
    return lines;
}

QStringList TPortalMock::sessionCalls() const
{
    QStringList out;
    // Fetches the journal anew on each call, so the result covers everything up to now and not
    // just what came since the last look.
    for (const QString &line : journal())
        if (!isInputEvent(line))
            out << line;
    return out;
}

QStringList TPortalMock::inputEvents() const
{
    QStringList out;
    for (const QString &line : journal())
        if (isInputEvent(line))
            out << line;
    return out;
}

bool TPortalMock::call(const QString &method, const QVariantList &args) const
{
    const QString name = QStringLiteral("portal-mock-call");
    bool ok = false;
    {
        QDBusConnection bus = QDBusConnection::connectToBus(m_bus.address(), name);
        QDBusMessage message = QDBusMessage::createMethodCall(
            PortalService, QStringLiteral("/org/freedesktop/portal/desktop"), QStringLiteral("org.freedesktop.DBus.Mock"),
            method);
        message.setArguments(args);
        // Only success is reported; whatever the method returns is dropped.
        ok = bus.call(message).type() == QDBusMessage::ReplyMessage;
    }
    QDBusConnection::disconnectFromBus(name);
    return ok;
}
