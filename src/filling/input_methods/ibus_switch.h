#pragma once

// IBus over its own bus: the global engine, read and switched.

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "input_method.h"

class IBusSwitch : public InputMethodFramework {
public:
    // display empty means $WAYLAND_DISPLAY, else $DISPLAY, as IBus names its address file.
    explicit IBusSwitch(QByteArray display = {});
    ~IBusSwitch() override;

    QByteArray name() const override { return QByteArrayLiteral("ibus"); }
    State state() override;
    QString activeEngine() const override { return m_active; }
    bool switchToKeyboard(const KeyboardLayout &layout) override;
    bool activate(const QString &engine) override;

    // IBUS_ADDRESS, else the address in the file ibus-daemon writes for the display;
    // empty when neither names a running daemon.
    static QString busAddress(const QByteArray &display = {});
    // Of the keyboard engines IBus offers, the one for layout; empty when none is.
    struct Engine {
        QString name, layout, variant;
        uint rank = 0;
    };
    static QString keyboardEngineFor(const std::vector<Engine> &engines, const KeyboardLayout &layout);

    // The global engine's name; empty when there is none; nullopt when IBus can't be asked.
    std::optional<QString> currentEngine() { return connect() ? globalEngine() : std::nullopt; }
    // Makes engine the global one unless it is already; true when it is.
    bool ensureEngine(const QString &engine);

    int timeoutMs = 1000;

private:
    bool connect();
    void disconnect();
    // The global engine's name; empty when there is none; nullopt when it could not be read.
    std::optional<QString> globalEngine();

    QByteArray m_display;
    QString m_connection; // name of our private connection, empty when not connected
    QString m_address;
    QString m_unreachable;
    QString m_active;
    bool m_engineListRead = false;
    std::vector<Engine> m_keyboardEngines;
};
