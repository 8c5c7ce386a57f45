#include "delivery.h"

#include "x11_backend.h"

namespace {

TDeliveryResult fail(TDeliveryOutcome outcome, const QString &message)
{
    return {outcome, message};
}

// One code point; an empty custom character types nothing.
QString customSeparatorText(const TSeparator &separator)
{
    return FirstCodePoint(separator.custom);
}

} // namespace

QString plannedText(const TDeliveryRequest &request)
{
    QString all;
    const QString custom = request.separator.kind == TSeparator::TKind::Custom
                               ? customSeparatorText(request.separator) : QString();
    for (qsizetype i = 0; i < request.texts.size(); ++i) {
        all += request.texts.at(i);
        if (i + 1 < request.texts.size())
            all += custom;
    }
    return all;
}

TDeliveryResult runDelivery(TInputBackend &backend, const TDeliveryRequest &request,
                            const TStatusSink &status, const std::atomic_bool *stop)
{
    const auto say = [&](const QString &text) {
        if (status)
            status(text);
    };
    const auto stopped = [&] { return stop && stop->load(); };
    backend.setStopFlag(stop);

    const TTarget target = backend.findTarget(request.dropPoint);
    if (target.kind == TTargetKind::None)
        return fail(TDeliveryOutcome::NoWindow, FillingTexts::noWindow());
    if (target.kind == TTargetKind::NativeWayland) {
        say(FillingTexts::nativeWayland());
        return fail(TDeliveryOutcome::NativeWayland, FillingTexts::nativeWayland());
    }

    // A held Ctrl or button would turn the click and every key into something else.
    if (!backend.waitUntilInputIdle()) {
        say(FillingTexts::inputBusy());
        return fail(TDeliveryOutcome::InputBusy, FillingTexts::inputBusy());
    }

    backend.click(request.dropPoint);
    say(FillingTexts::initializing());

    if (!backend.waitForFocus(target)) {
        backend.finish();
        say(FillingTexts::noFocus());
        return fail(TDeliveryOutcome::NoFocus, FillingTexts::noFocus());
    }

    const auto abort = [&](const QString &why) {
        backend.finish();
        const bool cancelled = stopped();
        const QString text = cancelled ? FillingTexts::cancelled() : why;
        say(text);
        return fail(cancelled ? TDeliveryOutcome::Cancelled : TDeliveryOutcome::BackendError, text);
    };

    if (!backend.prepare(plannedText(request)))
        return abort(backend.errorString());

    qsizetype remaining = request.texts.size();
    for (const QString &text : request.texts) {
        if (stopped())
            return abort({});
        say(FillingTexts::sending(text));
        if (!backend.typeText(text))
            return abort(backend.errorString());
        if (remaining > 1) {
            bool ok = true;
            switch (request.separator.kind) {
            case TSeparator::TKind::Tab: ok = backend.pressKey(TKey::Tab); break;
            case TSeparator::TKind::Return: ok = backend.pressKey(TKey::Return); break;
            case TSeparator::TKind::Space: ok = backend.pressKey(TKey::Space); break;
            case TSeparator::TKind::Custom: {
                const QString c = customSeparatorText(request.separator);
                if (!c.isEmpty())
                    ok = backend.typeText(c);
                break;
            }
            case TSeparator::TKind::None: break;
            }
            if (!ok)
                return abort(backend.errorString());
        }
        --remaining;
    }

    backend.finish();
    say(QString());
    return {};
}

TFillingJob::TFillingJob(TBackendFactory factory, QObject *parent)
    : QObject(parent), m_factory(std::move(factory))
{
    qRegisterMetaType<TDeliveryResult>();
    if (!m_factory) {
        m_factory = [](const TDeliveryRequest &request) -> std::unique_ptr<TInputBackend> {
            TX11Backend::TOptions options;
            options.speed = request.speed;
            return std::make_unique<TX11Backend>(options);
        };
    }
}

TFillingJob::~TFillingJob()
{
    cancel();
    join();
}

bool TFillingJob::start(const TDeliveryRequest &request)
{
    if (m_running.load())
        return false;
    join();
    m_stop = false;
    m_running = true;
    m_thread = std::thread([this, request] {
        TDeliveryResult result;
        // The backend lives and dies on this thread: its X connection is its own.
        std::unique_ptr<TInputBackend> backend = m_factory(request);
        if (!backend) {
            result = {TDeliveryOutcome::BackendError, QStringLiteral("No input backend.")};
        } else {
            result = runDelivery(*backend, request,
                                 [this](const QString &text) { emit statusChanged(text); }, &m_stop);
            backend.reset();
        }
        m_running = false;
        emit finished(result);
    });
    return true;
}

void TFillingJob::cancel()
{
    m_stop = true;
}

void TFillingJob::join()
{
    if (m_thread.joinable())
        m_thread.join();
}
