#include "delivery.h"

#include "settle.h"

#include <algorithm>
#include <optional>

namespace {

DeliveryResult fail(DeliveryOutcome outcome, const QString &message)
{
    return {outcome, message};
}

// One code point; an empty custom character types nothing.
QString customSeparatorText(const Separator &separator)
{
    return firstCodePoint(separator.custom);
}

// A drop of empty items only clicks: no input method needs to be asked.
bool typesAnything(const DeliveryRequest &request)
{
    if (request.texts.size() > 1 && request.separator.kind != Separator::Kind::None)
        return true;
    return std::any_of(request.texts.begin(), request.texts.end(), [](const QString &t) { return !t.isEmpty(); });
}

// Texts brought from other systems end their lines with CR LF or a lone CR;
// each kind is one line break, typed as one Return by every backend.
QString oneBreakPerLine(const QString &text)
{
    if (!text.contains(QLatin1Char('\r')))
        return text;
    QString out = text;
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return out;
}

bool typeSeparator(InputBackend &backend, const Separator &separator)
{
    switch (separator.kind) {
    case Separator::Kind::Tab: return backend.pressKey(Key::Tab);
    case Separator::Kind::Return: return backend.pressKey(Key::Return);
    case Separator::Kind::Space: return backend.pressKey(Key::Space);
    case Separator::Kind::Custom: {
        const QString c = customSeparatorText(separator);
        return c.isEmpty() || backend.typeText(c);
    }
    case Separator::Kind::None: return true;
    }
    return true;
}

// Switches the input method back when the delivery ends, whichever way it ends.
class DirectInput {
public:
    DirectInput(InputBackend &backend, InputMethodSwitch *methods) : m_backend(backend), m_methods(methods) {}
    ~DirectInput()
    {
        if (!m_switched)
            return;
        // Keys the target has not handled yet would reach the engine switched back to.
        m_backend.waitUntilTargetCaughtUp();
        m_methods->switchBack();
    }
    DirectInput(const DirectInput &) = delete;
    DirectInput &operator=(const DirectInput &) = delete;

    bool begin(const KeyboardLayout &layout)
    {
        if (!m_methods)
            return true;
        m_switched = m_methods->switchToDirect(layout) == InputMethodSwitch::Result::Direct;
        return m_switched;
    }

private:
    InputBackend &m_backend;
    InputMethodSwitch *m_methods;
    bool m_switched = false;
};

} // namespace

QString plannedText(const DeliveryRequest &request)
{
    QString all;
    const QString custom = request.separator.kind == Separator::Kind::Custom
                               ? customSeparatorText(request.separator) : QString();
    for (qsizetype i = 0; i < request.texts.size(); ++i) {
        all += oneBreakPerLine(request.texts.at(i));
        if (i + 1 < request.texts.size())
            all += custom;
    }
    return all;
}

DeliveryResult runDelivery(InputBackend &backend, const DeliveryRequest &request,
                           const StatusSink &status, const std::atomic_bool *stop)
{
    const auto say = [&](const QString &text) {
        if (status)
            status(text);
    };
    const auto stopped = [&] { return stop && stop->load(); };
    backend.setStopFlag(stop);

    // Whatever the step, a backend that did not see the stop in time still gets
    // no further step: only finish(), which lets keys go and puts the keymap back.
    const auto abort = [&](const QString &why) {
        backend.finish();
        const bool cancelled = stopped();
        const QString text = cancelled ? FillingTexts::cancelled() : why;
        say(text);
        return fail(cancelled ? DeliveryOutcome::Cancelled : DeliveryOutcome::BackendError, text);
    };

    using Step = std::optional<DeliveryResult>;
    // A held Ctrl or button would turn the click and every key into something else.
    const auto waitForIdleInput = [&]() -> Step {
        const bool idle = backend.waitUntilInputIdle();
        if (stopped())
            return abort({});
        if (!idle) {
            say(FillingTexts::inputBusy());
            return fail(DeliveryOutcome::InputBusy, FillingTexts::inputBusy());
        }
        return std::nullopt;
    };

    const auto clickTarget = [&]() -> Step {
        const Target target = backend.findTarget(request.dropPoint);
        if (stopped())
            return abort({});
        if (target.kind == TargetKind::None)
            return fail(DeliveryOutcome::NoWindow, FillingTexts::noWindow());
        if (target.kind == TargetKind::NativeWayland || target.kind == TargetKind::NoTyping) {
            const QString why =
                target.kind == TargetKind::NoTyping ? FillingTexts::noWaylandTyping() : FillingTexts::nativeWayland();
            say(why);
            return fail(DeliveryOutcome::NativeWayland, why);
        }
        if (Step busy = waitForIdleInput())
            return busy;
        backend.click(request.dropPoint);
        if (stopped())
            return abort({});
        say(FillingTexts::initializing());
        const bool focused = backend.waitForFocus(target);
        if (stopped())
            return abort({});
        if (!focused) {
            backend.finish();
            say(FillingTexts::noFocus());
            return fail(DeliveryOutcome::NoFocus, FillingTexts::noFocus());
        }
        return std::nullopt;
    };

    // The keys that ran the command are still down as it starts: they come up first.
    const auto bringBack = [&]() -> Step {
        if (Step busy = waitForIdleInput())
            return busy;
        say(FillingTexts::initializing());
        const Activation activation = backend.activateWindow(request.window);
        if (stopped())
            return abort({});
        const auto refuse = [&](DeliveryOutcome outcome, const QString &why) {
            backend.finish();
            say(why);
            return fail(outcome, why);
        };
        switch (activation) {
        case Activation::Activated: break;
        case Activation::Gone: return refuse(DeliveryOutcome::WindowGone, FillingTexts::windowGone());
        case Activation::NoFocus:
            return refuse(DeliveryOutcome::NoFocus, FillingTexts::windowRefusedFocus(request.windowTitle));
        case Activation::Unsupported: return refuse(DeliveryOutcome::Unsupported, FillingTexts::cannotActivate());
        }
        say(FillingTexts::typingInto(request.windowTitle));
        return std::nullopt;
    };

    const auto atFocus = [&]() -> Step {
        if (Step busy = waitForIdleInput())
            return busy;
        say(FillingTexts::initializing());
        return std::nullopt;
    };

    if (Step failed = request.window ? bringBack() : request.atFocus ? atFocus() : clickTarget())
        return *failed;

    // An engine that composes would turn the keys into candidates and preedit text.
    DirectInput directInput(backend, typesAnything(request) ? backend.inputMethods() : nullptr);
    if (!directInput.begin(backend.keyboardLayout())) {
        backend.finish();
        say(FillingTexts::inputMethodComposing());
        return fail(DeliveryOutcome::InputMethodComposing, FillingTexts::inputMethodComposing());
    }
    if (stopped())
        return abort({});

    if (!backend.prepare(plannedText(request)) || stopped())
        return abort(backend.errorString());

    qsizetype remaining = request.texts.size();
    for (const QString &text : request.texts) {
        if (stopped())
            return abort({});
        // Brought back without a click, the window is named, as the user did not point at it.
        say(request.window ? FillingTexts::sendingTo(text, request.windowTitle) : FillingTexts::sending(text));
        if (!backend.typeText(oneBreakPerLine(text)) || stopped())
            return abort(backend.errorString());
        if (remaining > 1 && (!typeSeparator(backend, request.separator) || stopped()))
            return abort(backend.errorString());
        if (remaining > 1 && !sleepFor(Milliseconds(request.pauseAfterSeparatorMs), stop))
            return abort({});
        --remaining;
    }

    backend.finish();
    say(QString());
    return {};
}

FillingJob::FillingJob(BackendFactory factory, QObject *parent)
    : QObject(parent), m_factory(std::move(factory))
{
    qRegisterMetaType<DeliveryResult>();
}

FillingJob::~FillingJob()
{
    cancel();
    join();
}

bool FillingJob::prepare(const QStringList &texts, const Separator &separator, TypingSpeed speed)
{
    if (m_running.load())
        return false;
    DeliveryRequest plan;
    plan.texts = texts;
    plan.separator = separator;
    plan.speed = speed;
    launch(plan, std::nullopt);
    return true;
}

bool FillingJob::start(const DeliveryRequest &request)
{
    {
        const std::lock_guard lock(m_mutex);
        if (m_armed) {
            m_armed = false;
            m_drop = request;
            m_wake.notify_all();
            return true;
        }
    }
    if (m_running.load())
        return false;
    launch(request, request);
    return true;
}

void FillingJob::abandon()
{
    const std::lock_guard lock(m_mutex);
    if (!m_armed)
        return;
    m_armed = false;
    m_abandoned = true;
    m_wake.notify_all();
}

void FillingJob::cancel()
{
    const std::lock_guard lock(m_mutex);
    m_stop = true;
    m_wake.notify_all();
}

void FillingJob::join()
{
    if (m_thread.joinable())
        m_thread.join();
}

void FillingJob::launch(const DeliveryRequest &plan, std::optional<DeliveryRequest> drop)
{
    join();
    m_stop = false;
    m_running = true;
    {
        const std::lock_guard lock(m_mutex);
        m_armed = !drop;
        m_abandoned = false;
        m_drop = std::move(drop);
    }
    m_thread = std::thread([this, plan] { work(plan); });
}

std::optional<DeliveryRequest> FillingJob::waitForDrop()
{
    std::unique_lock lock(m_mutex);
    m_wake.wait(lock, [this] { return m_drop || m_abandoned || m_stop.load(); });
    m_armed = false;
    if (m_stop.load() || m_abandoned)
        return std::nullopt;
    return m_drop;
}

void FillingJob::work(const DeliveryRequest &plan)
{
    // The backend lives and dies on this thread: its X connection is its own.
    std::unique_ptr<InputBackend> backend = m_factory ? m_factory(plan) : nullptr;
    bool boundAhead = false;
    {
        std::unique_lock lock(m_mutex);
        boundAhead = !m_drop;
    }
    if (backend && boundAhead) {
        backend->setStopFlag(&m_stop);
        backend->bindAhead(plannedText(plan));
    }
    const std::optional<DeliveryRequest> drop = waitForDrop();
    std::optional<DeliveryResult> result;
    if (drop && !backend)
        result = DeliveryResult{DeliveryOutcome::BackendError, QStringLiteral("No input backend.")};
    else if (drop)
        result = runDelivery(*backend, *drop, [this](const QString &text) { emit statusChanged(text); }, &m_stop);
    // What was bound ahead goes back also when the delivery stopped before its first step.
    if (backend && boundAhead)
        backend->finish();
    backend.reset();
    // Posted before the job counts as idle, so that whoever sees it idle finds the
    // result already on its way.
    if (result)
        emit finished(*result);
    m_running = false;
}
