#pragma once

// The picker's shortcut through the desktop portal's GlobalShortcuts interface, on
// Wayland desktops that offer it. The desktop has the last word: the keys given
// to grab() are only the trigger it is asked to prefer, its own settings may bind
// others, and it may ask the user first. So grab() only asks; bound() or refused()
// follows.
//
// KDE Plasma 5.27 takes the shortcuts with CreateSession (an early form of the
// interface) and then, for BindShortcuts, opens its settings page: a session
// whose creation already bound the shortcut asks nothing more.

#include <QDBusConnection>

#include "global_shortcut.h"

class QDBusMessage;

class PortalGlobalShortcut : public GlobalShortcut {
    Q_OBJECT
public:
    // The shortcut's id in the desktop's settings, and what they show for it.
    static const QString ShortcutId;

    explicit PortalGlobalShortcut(QDBusConnection bus = QDBusConnection::sessionBus(), QObject *parent = nullptr);
    ~PortalGlobalShortcut() override;

    // Asks on the next turn of the event loop, so that grabs made in one turn (the
    // default keys, then the stored ones) ask the desktop once.
    bool grab(QKeyCombination keys) override;

private slots:
    void shortcutActivated(const QDBusMessage &signal);
    void sessionClosed(const QDBusMessage &signal);

private:
    using Response = void (PortalGlobalShortcut::*)(quint64 generation, uint code, const QVariantMap &results);

    void ask(quint64 generation);
    void created(quint64 generation, uint code, const QVariantMap &results);
    void shortcutsBound(quint64 generation, uint code, const QVariantMap &results);
    // true when the results hold the picker's shortcut, which is then bound
    bool takeBound(const QVariantMap &results);
    void request(quint64 generation, const QString &method, QVariantList args, QVariantMap options,
                 Response onResponse);
    void fail(quint64 generation, const QString &why);
    void closeSession();
    QVariant shortcutList() const;
    QString newToken();

    QDBusConnection m_bus;
    QString m_trigger;       // the preferred trigger asked for, empty for none
    quint64 m_generation = 0; // answers of an older grab are dropped
    quint64 m_tokens = 0;
    QString m_handle;         // the session object, once created
};
