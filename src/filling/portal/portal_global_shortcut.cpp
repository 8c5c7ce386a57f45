/*
 * Asks the desktop's GlobalShortcuts portal over D-Bus for one shortcut and passes its presses on
 * as activated(). grab() closes the former session and starts a chain of asynchronous steps: a
 * version query, CreateSession, then BindShortcuts unless the session already comes with keys.
 * Each step carries the generation number of its grab, so that an answer to an earlier grab is
 * dropped. The outcome of the chain arrives as bound() or refused(). m_handle holds the path of
 * the open session and is empty while there is none.
 */
#include "portal_global_shortcut.h"

#include "portal_request.h"
#include "portal_session.h"
#include "shortcut_keys.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QTimer>

namespace {

using Shortcut = std::pair<QString, QVariantMap>;
using ShortcutList = QList<Shortcut>;

// Also the name the desktop keeps the user's keys under (KDE's settings show it),
// so it stays the same from one run to the next.
const QString SessionToken = QStringLiteral("vellora_manager");
constexpr int CallTimeoutMs = 5000;

// The results' a(sa{sv}) arrives unmarshalled.
ShortcutList shortcutsIn(const QVariant &value)
{
    // Stays empty when the results carry no such list, so callers need no check of their own.
    ShortcutList list;
    if (value.canConvert<QDBusArgument>())
        value.value<QDBusArgument>() >> list;
    return list;
}

} // namespace

const QString PortalGlobalShortcut::ShortcutId = QStringLiteral("picker");

PortalGlobalShortcut::PortalGlobalShortcut(QDBusConnection bus, QObject *parent)
    : GlobalShortcut(parent), m_bus(std::move(bus))
{
    // Both types must be known to Qt D-Bus before shortcutList() is sent as a variant.
    qDBusRegisterMetaType<Shortcut>();
    qDBusRegisterMetaType<ShortcutList>();
    // Connected once for the object's whole life, across sessions; shortcutActivated() sorts out
    // by handle which signals count.
    m_bus.connect(PortalNames::Service, PortalNames::Path, PortalNames::GlobalShortcuts, QStringLiteral("Activated"),
                  this, SLOT(shortcutActivated(QDBusMessage)));
}

PortalGlobalShortcut::~PortalGlobalShortcut()
{
    closeSession();
}

bool PortalGlobalShortcut::grab(QKeyCombination keys)
{
    closeSession();
    // Outdates whatever is still under way, also when this call returns early below: after grabs 1
    // and 2, a reply carrying 1 no longer equals m_generation.
    const quint64 generation = ++m_generation;
    m_error.clear();
    m_trigger.clear();
    // Grabbing no key is how a shortcut is given up: the old session is closed and no new one is
    // asked for.
    if (keys.key() == Qt::Key_unknown || keys.toCombined() == 0)
        return true;
    m_trigger = shortcutTrigger(keys);
    // What is known at once is told by false and m_error, without refused().
    if (m_trigger.isEmpty()) {
        m_error = tr("The desktop cannot be asked for that key.");
        return false;
    }
    if (!m_bus.isConnected()) {
        m_error = tr("There is no session bus to ask the desktop for a shortcut on.");
        return false;
    }
    // True means only that asking will begin from the event loop. Two grabs in a row queue two
    // calls, and ask() lets just the later one through.
    QTimer::singleShot(0, this, [this, generation] { ask(generation); });
    return true;
}

void PortalGlobalShortcut::ask(quint64 generation)
{
    if (generation != m_generation)
        return;
    QDBusMessage get = QDBusMessage::createMethodCall(PortalNames::Service, PortalNames::Path,
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    // The version itself is not used: an error in reply shows that the interface cannot be
    // reached, before any session is asked for.
    get << PortalNames::GlobalShortcuts << QStringLiteral("version");
    whenPortalAnswered(m_bus.asyncCall(get, CallTimeoutMs), this, [this, generation](const QDBusMessage &reply) {
        if (!portalReplyError(reply).isEmpty()) {
            fail(generation, tr("The desktop offers no global shortcuts (%1).").arg(portalReplyError(reply)));
            return;
        }
        const QVariantMap options{{QStringLiteral("session_handle_token"), SessionToken},
                                  {QStringLiteral("shortcuts"), shortcutList()}};
        request(generation, QStringLiteral("CreateSession"), {}, options, &PortalGlobalShortcut::created);
    });
}

// Sent both as an option of CreateSession and as an argument of BindShortcuts, so the two requests
// always ask for the same keys.
QVariant PortalGlobalShortcut::shortcutList() const
{
    // The desktop's shortcut settings show this beside the keys.
    const QVariantMap wanted{{QStringLiteral("description"), tr("Open the Vellora Manager picker")},
                             {QStringLiteral("preferred_trigger"), m_trigger}};
    return QVariant::fromValue(ShortcutList{{ShortcutId, wanted}});
}

void PortalGlobalShortcut::created(quint64 generation, uint code, const QVariantMap &results)
{
    const QString handle = portalPathText(results.value(QStringLiteral("session_handle")));
    if (code != 0 || handle.isEmpty()) {
        fail(generation, code == 1 ? tr("The shortcut was refused on the desktop.")
                                   : tr("The desktop made no session for a shortcut."));
        return;
    }
    // Kept before anything else can fail, so that fail() or the next grab() closes this session.
    m_handle = handle;
    m_bus.connect(PortalNames::Service, handle, PortalNames::Session, QStringLiteral("Closed"), this,
                  SLOT(sessionClosed(QDBusMessage)));
    if (takeBound(results))
        return;
    request(generation, QStringLiteral("BindShortcuts"),
            {QVariant::fromValue(QDBusObjectPath(handle)), shortcutList(), QString()}, {},
            &PortalGlobalShortcut::shortcutsBound);
}

void PortalGlobalShortcut::shortcutsBound(quint64 generation, uint code, const QVariantMap &results)
{
    if (code != 0) {
        fail(generation, code == 1 ? tr("The shortcut was refused on the desktop.")
                                   : tr("The desktop did not bind the shortcut."));
        return;
    }
    if (!takeBound(results))
        fail(generation, tr("The desktop bound no keys to the picker."));
}

// True once bound() has been emitted. False covers a missing list, a list without our id and an
// entry without keys; created() then goes on to BindShortcuts, while shortcutsBound() gives up.
bool PortalGlobalShortcut::takeBound(const QVariantMap &results)
{
    for (const Shortcut &shortcut : shortcutsIn(results.value(QStringLiteral("shortcuts")))) {
        if (shortcut.first != ShortcutId)
            continue;
        const QString trigger = shortcut.second.value(QStringLiteral("trigger_description")).toString();
        // A shortcut the user has cleared in the desktop's settings is still listed.
        if (trigger.isEmpty())
            return false;
        emit bound(trigger);
        return true;
    }
    return false;
}

void PortalGlobalShortcut::request(quint64 generation, const QString &method, QVariantList args,
                                   QVariantMap options, Response onResponse)
{
    portalRequest(
        m_bus, PortalNames::GlobalShortcuts, method, std::move(args), std::move(options), newToken(), CallTimeoutMs,
        this,
        [this, generation, onResponse](uint code, const QVariantMap &results) {
            if (generation == m_generation) {
                (this->*onResponse)(generation, code, results);
                return;
            }
            // A session made for keys no longer wanted would hold the name the next one needs.
            const QString stale = portalPathText(results.value(QStringLiteral("session_handle")));
            // Results without a session handle leave nothing to close. The call does not wait for
            // an answer.
            if (!stale.isEmpty())
                m_bus.call(QDBusMessage::createMethodCall(PortalNames::Service, stale, PortalNames::Session,
                                                          QStringLiteral("Close")),
                           QDBus::NoBlock);
        },
        [this, generation](const QString &error) {
            fail(generation, tr("The desktop's portal did not bind the shortcut (%1).").arg(error));
        });
}

void PortalGlobalShortcut::fail(quint64 generation, const QString &why)
{
    if (generation != m_generation)
        return;
    // Closing and m_error come before the signal, so a slot finds the final state and may call
    // grab() again.
    closeSession();
    m_error = why;
    emit refused(why);
}

void PortalGlobalShortcut::closeSession()
{
    // Emptied first, so that presses still arriving from the old session no longer match. A second
    // call finds no handle and does nothing.
    const QString handle = std::exchange(m_handle, QString());
    if (handle.isEmpty() || !m_bus.isConnected())
        return;
    // Disconnected before Close is sent, so that our own closing is not reported as the desktop
    // ending the shortcut.
    m_bus.disconnect(PortalNames::Service, handle, PortalNames::Session, QStringLiteral("Closed"), this,
                     SLOT(sessionClosed(QDBusMessage)));
    m_bus.call(QDBusMessage::createMethodCall(PortalNames::Service, handle, PortalNames::Session,
                                              QStringLiteral("Close")),
               QDBus::NoBlock);
}

void PortalGlobalShortcut::shortcutActivated(const QDBusMessage &signal)
{
    // The signal reaches every session of the desktop's, also ones others left behind.
    const QVariantList args = signal.arguments();
    // Without a session m_handle is empty and must not match a signal that carries no path.
    if (!m_handle.isEmpty() && portalPathText(args.value(0)) == m_handle && args.value(1).toString() == ShortcutId)
        emit activated();
}

void PortalGlobalShortcut::sessionClosed(const QDBusMessage &signal)
{
    // A late signal from a session already replaced must not end the current one.
    if (signal.path() != m_handle)
        return;
    // The session is already gone, so the handle is just dropped and no Close is sent.
    m_handle.clear();
    m_error = tr("The desktop ended the shortcut.");
    emit refused(m_error);
}

// Counts up so that each request of this object has a token of its own: vellora_shortcut1, then
// vellora_shortcut2.
QString PortalGlobalShortcut::newToken()
{
    return QStringLiteral("vellora_shortcut%1").arg(++m_tokens);
}
