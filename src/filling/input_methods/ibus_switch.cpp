#include "ibus_switch.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QVariantList>
#include <atomic>
#include <cerrno>
#include <optional>

#include <signal.h>

namespace {

const QString kService = QStringLiteral("org.freedesktop.IBus");
const QString kPath = QStringLiteral("/org/freedesktop/IBus");
const QString kInterface = QStringLiteral("org.freedesktop.IBus");

QByteArray machineId()
{
    for (const char *path : {"/var/lib/dbus/machine-id", "/etc/machine-id"}) {
        QFile file(QString::fromLatin1(path));
        if (file.open(QIODevice::ReadOnly))
            if (const QByteArray id = file.readLine().trimmed(); !id.isEmpty())
                return id;
    }
    return {};
}

// IBus names the file <machine-id>-<host>-<display number>, or with the Wayland
// display's name in place of the number; both are tried.
QStringList addressFiles(const QByteArray &display)
{
    QString config = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"));
    if (config.isEmpty())
        config = QDir::homePath() + QStringLiteral("/.config");
    const QString prefix = config + QStringLiteral("/ibus/bus/") + QString::fromLatin1(machineId()) + QLatin1Char('-');
    QStringList files;
    const auto addX = [&](const QByteArray &x) {
        if (x.isEmpty())
            return;
        const int colon = x.lastIndexOf(':');
        QByteArray host = colon > 0 ? x.left(colon) : QByteArray();
        QByteArray number = colon >= 0 ? x.mid(colon + 1) : x;
        if (const int dot = number.indexOf('.'); dot >= 0)
            number.truncate(dot);
        files << prefix + QString::fromLocal8Bit(host.isEmpty() ? QByteArray("unix") : host) + QLatin1Char('-')
                     + QString::fromLocal8Bit(number);
    };
    if (!display.isEmpty()) {
        addX(display);
        return files;
    }
    if (const QByteArray wl = qgetenv("WAYLAND_DISPLAY"); !wl.isEmpty())
        files << prefix + QStringLiteral("unix-") + QString::fromLocal8Bit(wl);
    addX(qgetenv("DISPLAY"));
    return files;
}

QString addressFromFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QString address;
    qint64 pid = 0;
    while (!file.atEnd()) {
        const QString line = QString::fromLocal8Bit(file.readLine()).trimmed();
        if (line.startsWith(QLatin1String("IBUS_ADDRESS=")))
            address = line.mid(13);
        else if (line.startsWith(QLatin1String("IBUS_DAEMON_PID=")))
            pid = line.mid(16).toLongLong();
    }
    // A file left by a daemon that has gone names nothing.
    if (pid > 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
        return {};
    // fcitx5 answers IBus's clients too and writes this file: it is switched as itself.
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    if (pid > 0 && comm.open(QIODevice::ReadOnly) && comm.readAll().startsWith("fcitx"))
        return {};
    return address;
}

QVariant unwrapped(QVariant v)
{
    while (v.canConvert<QDBusVariant>() && v.userType() == qMetaTypeId<QDBusVariant>())
        v = v.value<QDBusVariant>().variant();
    return v;
}

// An IBusEngineDesc: ("IBusEngineDesc", attachments, name, longname, description,
// language, license, author, icon, layout, rank, hotkeys, symbol, setup,
// layout_variant, ...).
std::optional<IBusSwitch::Engine> engineFrom(const QVariant &value)
{
    const QVariant v = unwrapped(value);
    if (v.userType() != qMetaTypeId<QDBusArgument>())
        return std::nullopt;
    const QDBusArgument arg = v.value<QDBusArgument>();
    if (arg.currentType() != QDBusArgument::StructureType)
        return std::nullopt;
    QVariantList fields;
    arg.beginStructure();
    while (!arg.atEnd())
        fields << arg.asVariant();
    arg.endStructure();
    if (fields.size() < 15 || fields.at(0).toString() != QLatin1String("IBusEngineDesc"))
        return std::nullopt;
    return IBusSwitch::Engine{fields.at(2).toString(), fields.at(9).toString(), fields.at(14).toString(),
                              fields.at(10).toUInt()};
}

bool isKeyboardEngine(const QString &name)
{
    return name.isEmpty() || name.startsWith(QLatin1String("xkb:"));
}

QString nextConnectionName()
{
    static std::atomic_int counter{0};
    return QStringLiteral("vellora-ibus-%1").arg(++counter);
}

} // namespace

IBusSwitch::IBusSwitch(QByteArray display) : m_display(std::move(display)) {}

IBusSwitch::~IBusSwitch()
{
    disconnect();
}

QString IBusSwitch::busAddress(const QByteArray &display)
{
    if (const QByteArray env = qgetenv("IBUS_ADDRESS"); !env.isEmpty())
        return QString::fromLocal8Bit(env);
    for (const QString &file : addressFiles(display))
        if (const QString address = addressFromFile(file); !address.isEmpty())
            return address;
    return {};
}

QString IBusSwitch::keyboardEngineFor(const std::vector<Engine> &engines, const KeyboardLayout &layout)
{
    const Engine *best = nullptr;
    const Engine *us = nullptr;
    for (const Engine &e : engines) {
        if (!isKeyboardEngine(e.name))
            continue;
        if (e.name == QLatin1String("xkb:us::eng"))
            us = &e;
        if (e.layout == layout.layout && e.variant == layout.variant && (!best || e.rank > best->rank))
            best = &e;
    }
    if (best)
        return best->name;
    return us ? us->name : QString();
}

bool IBusSwitch::connect()
{
    // Read each time (an environment variable or a small file): a daemon started
    // or restarted since the last delivery has a new address.
    const QString address = busAddress(m_display);
    if (!m_connection.isEmpty() && address == m_address && QDBusConnection(m_connection).isConnected())
        return true;
    disconnect();
    m_address = address;
    // An address that could not be reached is not tried again.
    if (address.isEmpty() || address == m_unreachable)
        return false;
    const QString name = nextConnectionName();
    if (!QDBusConnection::connectToBus(address, name).isConnected()) {
        QDBusConnection::disconnectFromBus(name);
        m_unreachable = address;
        return false;
    }
    m_connection = name;
    return true;
}

void IBusSwitch::disconnect()
{
    if (m_connection.isEmpty())
        return;
    QDBusConnection::disconnectFromBus(m_connection);
    m_connection.clear();
}

std::optional<QString> IBusSwitch::globalEngine()
{
    QDBusMessage get = QDBusMessage::createMethodCall(kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    get << kInterface << QStringLiteral("GlobalEngine");
    const QDBusMessage reply = QDBusConnection(m_connection).call(get, QDBus::Block, timeoutMs);
    if (reply.type() == QDBusMessage::ErrorMessage) {
        // A daemon with no engine yet answers so: nothing composes.
        if (reply.errorMessage().contains(QLatin1String("No global engine")))
            return QString();
        return std::nullopt;
    }
    if (reply.arguments().isEmpty())
        return std::nullopt;
    const std::optional<Engine> engine = engineFrom(reply.arguments().constFirst());
    if (!engine)
        return std::nullopt;
    return engine->name;
}

InputMethodFramework::State IBusSwitch::state()
{
    m_active.clear();
    if (!connect())
        return State::Absent;
    const std::optional<QString> engine = globalEngine();
    if (!engine) {
        // Gone since the last delivery: nothing composes through it.
        if (!QDBusConnection(m_connection).isConnected()) {
            disconnect();
            return State::Absent;
        }
        return State::Unreadable;
    }
    if (isKeyboardEngine(*engine))
        return State::Plain;
    m_active = *engine;
    return State::Composing;
}

bool IBusSwitch::switchToKeyboard(const KeyboardLayout &layout)
{
    if (!connect())
        return false;
    if (!m_engineListRead) {
        QDBusMessage get = QDBusMessage::createMethodCall(kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                          QStringLiteral("Get"));
        get << kInterface << QStringLiteral("Engines");
        const QDBusMessage reply = QDBusConnection(m_connection).call(get, QDBus::Block, timeoutMs);
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
            const QVariant list = unwrapped(reply.arguments().constFirst());
            if (list.userType() == qMetaTypeId<QDBusArgument>()) {
                const QDBusArgument arg = list.value<QDBusArgument>();
                arg.beginArray();
                while (!arg.atEnd()) {
                    QDBusVariant item;
                    arg >> item;
                    if (const std::optional<Engine> e = engineFrom(item.variant()); e && isKeyboardEngine(e->name))
                        m_keyboardEngines.push_back(*e);
                }
                arg.endArray();
                m_engineListRead = true;
            }
        }
    }
    const QString target = keyboardEngineFor(m_keyboardEngines, layout);
    return activate(target.isEmpty() ? QStringLiteral("xkb:us::eng") : target);
}

bool IBusSwitch::activate(const QString &engine)
{
    if (!connect())
        return false;
    QDBusMessage set = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("SetGlobalEngine"));
    set << engine;
    const QDBusMessage reply = QDBusConnection(m_connection).call(set, QDBus::Block, timeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage)
        return false;
    // A daemon that takes the call but keeps its engine has not switched.
    const std::optional<QString> now = globalEngine();
    return now && *now == engine;
}

bool IBusSwitch::ensureEngine(const QString &engine)
{
    if (!connect())
        return false;
    const std::optional<QString> now = globalEngine();
    return (now && *now == engine) || activate(engine);
}
