// GLib's headers first: Qt's keyword macros clash with their members.
#include <ibus.h>

#include "text_input_method.h"

#include "ibus_switch.h"
#include "input_method.h"

#include <QCoreApplication>
#include <QThread>

#include <chrono>
#include <functional>
#include <optional>

#include <unistd.h>

namespace {

constexpr const char *Service = "org.freedesktop.IBus";
constexpr const char *Path = "/org/freedesktop/IBus";
constexpr int CallTimeoutMs = 1000;
// How long a field that tells its text is given to show a commit.
constexpr int ConfirmMs = 2000;
// How long the daemon is given to drop the global engine after the engine's owner left.
constexpr std::chrono::milliseconds DropSeenMs{200};
// After a focus move, no focus event for this long before the next commit.
constexpr std::chrono::milliseconds FocusQuiet{50};
// A Wayland message holds at most 4 KiB: the desktop passes each commit on in one.
constexpr qsizetype CommitBytes = 1000;

QString errorText(GError *error)
{
    const QString text = error ? QString::fromUtf8(error->message)
                               : QCoreApplication::translate("IBusTextEngine", "no answer");
    g_clear_error(&error);
    return text;
}

// The text in pieces of at most CommitBytes of UTF-8, cut between code points.
std::vector<QByteArray> commitPieces(const QString &text)
{
    std::vector<QByteArray> pieces;
    const QByteArray all = text.toUtf8();
    qsizetype start = 0;
    while (start < all.size()) {
        qsizetype end = std::min(all.size(), start + CommitBytes);
        while (end < all.size() && (uchar(all.at(end)) & 0xC0) == 0x80)
            --end;
        pieces.push_back(all.mid(start, end - start));
        start = end;
    }
    return pieces;
}

class IBusTextEngine : public TextInputMethod {
public:
    explicit IBusTextEngine(QByteArray display) : m_display(std::move(display)) {}
    ~IBusTextEngine() override { end(); }

    bool begin(const std::atomic_bool *stop, QString *why) override;
    bool waitForFocus(int timeoutMs) override
    {
        return pumpUntil(timeoutMs, [this] { return m_focused; });
    }
    quint64 focusMark() override
    {
        // What the daemon said before the key is not taken for its answer to it.
        while (m_context && g_main_context_iteration(m_context, FALSE)) {
        }
        return m_focusOuts;
    }
    bool waitForFocusMove(quint64 mark, int timeoutMs) override
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        const auto left = [&] {
            return int(std::max<qint64>(0, std::chrono::duration_cast<std::chrono::milliseconds>(
                                                  deadline - std::chrono::steady_clock::now()).count()));
        };
        if (pumpUntil(left(), [&] { return m_focusOuts > mark && m_focused; }))
            // A field may lose and take the focus more than once as it moves:
            // a commit between two of those is dropped.
            pumpUntil(left(), [&] {
                return m_focused && std::chrono::steady_clock::now() - m_lastFocusEvent >= FocusQuiet;
            });
        return m_focused;
    }
    bool commit(const QString &text, QString *why) override;
    void end() override;

private:
    static IBusEngine *createEngine(IBusFactory *, const gchar *name, gpointer self);
    static void focusIn(IBusEngine *, gpointer self) { static_cast<IBusTextEngine *>(self)->focusChanged(true); }
    static void focusInId(IBusEngine *, const gchar *, const gchar *, gpointer self) { focusIn(nullptr, self); }
    static void focusOut(IBusEngine *, gpointer self) { static_cast<IBusTextEngine *>(self)->focusChanged(false); }
    static void focusOutId(IBusEngine *, const gchar *, gpointer self) { focusOut(nullptr, self); }
    static void surroundingText(IBusEngine *, IBusText *text, guint cursor, guint, gpointer self)
    {
        auto *me = static_cast<IBusTextEngine *>(self);
        // The cursor counts characters: code points, not UTF-16 units.
        const QList<uint> all = QString::fromUtf8(text ? ibus_text_get_text(text) : "").toUcs4();
        me->m_beforeCursor = QString::fromUcs4(reinterpret_cast<const char32_t *>(all.constData()),
                                               std::min<qsizetype>(cursor, all.size()));
        ++me->m_surroundingUpdates;
    }
    static void enabled(IBusEngine *, gpointer self) { static_cast<IBusTextEngine *>(self)->m_enabled = true; }
    static void disabled(IBusEngine *, gpointer self) { static_cast<IBusTextEngine *>(self)->m_enabled = false; }

    void focusChanged(bool in)
    {
        m_lastFocusEvent = std::chrono::steady_clock::now();
        if (m_focused && !in)
            ++m_focusOuts;
        m_focused = in;
    }
    bool stopped() const { return m_stop && m_stop->load(); }
    bool pumpUntil(int timeoutMs, const std::function<bool()> &done);
    // A call answered while the engine's own objects keep answering the daemon.
    GVariant *call(const char *interface, const char *method, GVariant *args, int timeoutMs, QString *why,
                   const char *service = Service, const char *path = Path);
    std::optional<QString> globalEngine(QString *why);
    bool setGlobalEngine(const QByteArray &name, QString *why);
    void disconnect();

    QByteArray m_display;
    const std::atomic_bool *m_stop = nullptr;
    GMainContext *m_context = nullptr;
    GDBusConnection *m_bus = nullptr;
    IBusFactory *m_factory = nullptr;
    IBusEngine *m_engine = nullptr;
    unsigned m_engines = 0;
    QByteArray m_engineName;
    QString m_userEngine;
    bool m_switched = false; // ours is, or may be, the global engine
    InputMethodJournal m_journal; // held from the switch until the user's engine is back
    bool m_focused = false;
    bool m_enabled = false;
    quint64 m_focusOuts = 0;
    std::chrono::steady_clock::time_point m_lastFocusEvent;
    // What the focused field says is before its cursor, when it says it.
    QString m_beforeCursor;
    quint64 m_surroundingUpdates = 0;
};

bool IBusTextEngine::pumpUntil(int timeoutMs, const std::function<bool()> &done)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (stopped() || !m_context || std::chrono::steady_clock::now() >= deadline)
            return false;
        if (!g_main_context_iteration(m_context, FALSE))
            g_usleep(500);
    }
    return true;
}

GVariant *IBusTextEngine::call(const char *interface, const char *method, GVariant *args, int timeoutMs,
                               QString *why, const char *service, const char *path)
{
    struct Answer {
        bool done = false;
        GVariant *reply = nullptr;
        GError *error = nullptr;
    } answer;
    g_dbus_connection_call(
        m_bus, service, path, interface, method, args, nullptr, G_DBUS_CALL_FLAGS_NONE, timeoutMs, nullptr,
        [](GObject *source, GAsyncResult *result, gpointer data) {
            auto *a = static_cast<Answer *>(data);
            a->reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &a->error);
            a->done = true;
        },
        &answer);
    // The answer must come in before answer goes out of scope: wait past the call's own timeout.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs + 1000);
    while (!answer.done && std::chrono::steady_clock::now() < deadline)
        if (!g_main_context_iteration(m_context, FALSE))
            g_usleep(500);
    if (!answer.done) {
        // Only a broken connection gets here; closing it ends the call before answer is gone.
        g_dbus_connection_close_sync(m_bus, nullptr, nullptr);
        while (!answer.done)
            g_main_context_iteration(m_context, TRUE);
    }
    if (!answer.reply && why)
        *why = errorText(answer.error);
    else
        g_clear_error(&answer.error);
    return answer.reply;
}

std::optional<QString> IBusTextEngine::globalEngine(QString *why)
{
    GVariant *reply = call("org.freedesktop.DBus.Properties", "Get", g_variant_new("(ss)", Service, "GlobalEngine"),
                           CallTimeoutMs, why);
    if (!reply) {
        // A daemon with no engine yet says so.
        if (why && why->contains(QLatin1String("No global engine")))
            return QString();
        return std::nullopt;
    }
    GVariant *boxed = nullptr;
    g_variant_get(reply, "(v)", &boxed);
    g_variant_unref(reply);
    QString name;
    if (IBusSerializable *object = ibus_serializable_deserialize(boxed)) {
        if (IBUS_IS_ENGINE_DESC(object))
            name = QString::fromUtf8(ibus_engine_desc_get_name(IBUS_ENGINE_DESC(object)));
        g_object_unref(object);
    }
    g_variant_unref(boxed);
    return name;
}

bool IBusTextEngine::setGlobalEngine(const QByteArray &name, QString *why)
{
    // The daemon calls back into the factory before it answers: the context runs meanwhile.
    GVariant *reply = call(Service, "SetGlobalEngine", g_variant_new("(s)", name.constData()), CallTimeoutMs, why);
    if (!reply)
        return false;
    g_variant_unref(reply);
    return true;
}

IBusEngine *IBusTextEngine::createEngine(IBusFactory *, const gchar *name, gpointer data)
{
    auto *self = static_cast<IBusTextEngine *>(data);
    const QByteArray path = "/org/freedesktop/IBus/Engine/" + QByteArray::number(++self->m_engines);
    IBusEngine *engine = ibus_engine_new_with_type(IBUS_TYPE_ENGINE, name, path.constData(), self->m_bus);
    g_signal_connect(engine, "focus-in", G_CALLBACK(focusIn), self);
    g_signal_connect(engine, "focus-in-id", G_CALLBACK(focusInId), self);
    g_signal_connect(engine, "focus-out", G_CALLBACK(focusOut), self);
    g_signal_connect(engine, "focus-out-id", G_CALLBACK(focusOutId), self);
    g_signal_connect(engine, "enable", G_CALLBACK(enabled), self);
    g_signal_connect(engine, "disable", G_CALLBACK(disabled), self);
    g_signal_connect(engine, "set-surrounding-text", G_CALLBACK(surroundingText), self);
    // A new engine starts without the focus until the daemon says otherwise.
    self->m_engine = engine;
    self->m_focused = false;
    return engine;
}

bool IBusTextEngine::begin(const std::atomic_bool *stop, QString *why)
{
    end();
    m_stop = stop;
    const QString address = IBusSwitch::busAddress(m_display);
    if (address.isEmpty()) {
        *why = noInputMethodRuns();
        return false;
    }
    m_context = g_main_context_new();
    // The factory and the engine answer the daemon in this context, on this thread.
    g_main_context_push_thread_default(m_context);
    GError *error = nullptr;
    m_bus = g_dbus_connection_new_for_address_sync(
        address.toUtf8().constData(),
        GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT | G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, &error);
    if (!m_bus) {
        *why = QCoreApplication::translate("IBusTextEngine", "IBus could not be reached: %1").arg(errorText(error));
        end();
        return false;
    }
    g_dbus_connection_set_exit_on_close(m_bus, FALSE);

    const QByteArray pid = QByteArray::number(getpid());
    const QByteArray component = "org.freedesktop.IBus.VelloraManager.p" + pid;
    m_engineName = "vellora-manager-typing-" + pid;
    m_factory = ibus_factory_new(m_bus);
    g_signal_connect(m_factory, "create-engine", G_CALLBACK(createEngine), this);

    GVariant *owned = call("org.freedesktop.DBus", "RequestName", g_variant_new("(su)", component.constData(), 4u),
                           CallTimeoutMs, why, "org.freedesktop.DBus", "/org/freedesktop/DBus");
    if (!owned) {
        end();
        return false;
    }
    g_variant_unref(owned);
    IBusComponent *description = ibus_component_new(component.constData(), "Vellora Manager typing", VELLORA_VERSION,
                                                    "", "", "", "", "");
    ibus_component_add_engine(description,
                              ibus_engine_desc_new(m_engineName.constData(), "Vellora Manager typing",
                                                   "Types the texts dropped from Vellora Manager", "", "", "", "",
                                                   "default"));
    GVariant *serialized = ibus_serializable_serialize(IBUS_SERIALIZABLE(description));
    g_object_unref(description);
    GVariant *registered = call(Service, "RegisterComponent", g_variant_new("(v)", serialized), CallTimeoutMs, why);
    if (!registered) {
        end();
        return false;
    }
    g_variant_unref(registered);

    const std::optional<QString> user = globalEngine(why);
    if (!user) {
        end();
        return false;
    }
    m_userEngine = *user;
    // Written before the switch: a crash in between still finds the user's engine.
    if (!m_userEngine.isEmpty())
        m_journal = journalInputMethodOnce(QByteArrayLiteral("ibus"), m_userEngine, m_display);
    m_switched = true;
    if (!setGlobalEngine(m_engineName, why)
        || !pumpUntil(CallTimeoutMs, [this] { return m_engine && m_enabled; })) {
        if (why->isEmpty())
            *why = QCoreApplication::translate("IBusTextEngine", "IBus did not start the typing engine");
        end();
        return false;
    }
    return true;
}

bool IBusTextEngine::commit(const QString &text, QString *why)
{
    if (!m_engine || !m_enabled) {
        *why = QCoreApplication::translate("IBusTextEngine", "the typing engine is no longer active");
        return false;
    }
    if (!m_focused) {
        *why = QCoreApplication::translate("IBusTextEngine", "the field has no input method");
        return false;
    }
    // A field that tells its text is asked to, so that each commit can be seen arriving.
    ibus_engine_get_surrounding_text(m_engine, nullptr, nullptr, nullptr);
    GError *error = nullptr;
    for (const QByteArray &piece : commitPieces(text)) {
        const quint64 mark = m_surroundingUpdates;
        const bool told = mark > 0;
        ibus_engine_commit_text(m_engine, ibus_text_new_from_string(piece.constData()));
        if (!g_dbus_connection_flush_sync(m_bus, nullptr, &error)) {
            *why = QCoreApplication::translate("IBusTextEngine", "IBus went away: %1").arg(errorText(error));
            return false;
        }
        if (!told)
            continue;
        // The field's text ends with the piece at the cursor once it took it; its
        // tail suffices, as a field tells only the text near the cursor.
        const QString tail = QString::fromUtf8(piece).right(16);
        if (!pumpUntil(ConfirmMs, [&] { return m_surroundingUpdates > mark && m_beforeCursor.endsWith(tail); })) {
            *why = stopped() ? QCoreApplication::translate("IBusTextEngine", "typing was stopped")
                             : QCoreApplication::translate("IBusTextEngine",
                                                           "the field did not take the text from the input method");
            return false;
        }
    }
    return true;
}

void IBusTextEngine::disconnect()
{
    if (m_factory) {
        // Destroying the factory destroys the engines it made.
        ibus_object_destroy(IBUS_OBJECT(m_factory));
        g_object_unref(m_factory);
        m_factory = nullptr;
        m_engine = nullptr;
    }
    if (m_bus) {
        g_dbus_connection_close_sync(m_bus, nullptr, nullptr);
        g_object_unref(m_bus);
        m_bus = nullptr;
    }
    if (m_context) {
        while (g_main_context_iteration(m_context, FALSE)) {
        }
        g_main_context_pop_thread_default(m_context);
        g_main_context_unref(m_context);
        m_context = nullptr;
    }
}

void IBusTextEngine::end()
{
    if (m_switched && m_bus && !m_userEngine.isEmpty())
        setGlobalEngine(m_userEngine.toUtf8(), nullptr);
    disconnect();
    if (m_switched && !m_userEngine.isEmpty()) {
        // Once the engine's owner has left, the daemon drops the global engine
        // altogether (measured: by the time it answers the next call): the user's
        // is set again from a connection of its own once the drop is seen.
        IBusSwitch ibus(m_display);
        const auto deadline = std::chrono::steady_clock::now() + DropSeenMs;
        while (ibus.currentEngine() == std::optional<QString>(m_userEngine) && std::chrono::steady_clock::now() < deadline)
            QThread::msleep(5);
        const bool back = ibus.ensureEngine(m_userEngine);
        if (back)
            m_journal.remove();
    }
    m_switched = false;
    m_journal = {};
    m_focused = m_enabled = false;
    m_userEngine.clear();
}

} // namespace

std::unique_ptr<TextInputMethod> ibusTextInputMethod(const QByteArray &display)
{
    return std::make_unique<IBusTextEngine>(display);
}
