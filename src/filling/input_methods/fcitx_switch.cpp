#include "fcitx_switch.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>

namespace {

const QString kService = QStringLiteral("org.fcitx.Fcitx5");
const QString kPath = QStringLiteral("/controller");
const QString kInterface = QStringLiteral("org.fcitx.Fcitx.Controller1");

bool isKeyboard(const QString &im)
{
    return im.isEmpty() || im.startsWith(QLatin1String("keyboard-"));
}

} // namespace

bool FcitxSwitch::present()
{
    if (m_absent && m_absentSince.isValid() && m_absentSince.elapsed() < absentRecheckMs)
        return false;
    const QDBusConnection bus = QDBusConnection::sessionBus();
    QDBusMessage ask = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                                                      QStringLiteral("/org/freedesktop/DBus"),
                                                      QStringLiteral("org.freedesktop.DBus"),
                                                      QStringLiteral("NameHasOwner"));
    ask << kService;
    const QDBusMessage reply = bus.isConnected() ? bus.call(ask, QDBus::Block, timeoutMs) : QDBusMessage();
    m_absent = reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()
               || !reply.arguments().constFirst().toBool();
    if (m_absent)
        m_absentSince.start();
    return !m_absent;
}

std::optional<QString> FcitxSwitch::currentInputMethod()
{
    const QDBusMessage ask = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("CurrentInputMethod"));
    const QDBusMessage reply = QDBusConnection::sessionBus().call(ask, QDBus::Block, timeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    return reply.arguments().constFirst().toString();
}

InputMethodFramework::State FcitxSwitch::state()
{
    m_active.clear();
    if (!present())
        return State::Absent;
    const std::optional<QString> im = currentInputMethod();
    if (!im)
        return State::Unreadable;
    if (isKeyboard(*im))
        return State::Plain;
    m_active = *im;
    return State::Composing;
}

bool FcitxSwitch::switchToKeyboard(const KeyboardLayout &)
{
    // The group's own keyboard: the one its layout gives, first in the group.
    const QDBusMessage off = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Deactivate"));
    if (QDBusConnection::sessionBus().call(off, QDBus::Block, timeoutMs).type() != QDBusMessage::ReplyMessage)
        return false;
    const std::optional<QString> now = currentInputMethod();
    return now && isKeyboard(*now);
}

bool FcitxSwitch::activate(const QString &engine)
{
    QDBusMessage set = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("SetCurrentIM"));
    set << engine;
    if (QDBusConnection::sessionBus().call(set, QDBus::Block, timeoutMs).type() != QDBusMessage::ReplyMessage)
        return false;
    const std::optional<QString> now = currentInputMethod();
    return now && *now == engine;
}
