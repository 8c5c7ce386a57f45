#include "backend_choice.h"

#include "wayland/wayland_backend.h"
#include "x11/x11_backend.h"

namespace {

class TUnavailableBackend : public TInputBackend {
public:
    TTarget findTarget(QPoint) override { return {TTargetKind::NoTyping, 0, 0}; }
    bool waitUntilInputIdle() override { return false; }
    void click(QPoint) override {}
    bool waitForFocus(const TTarget &) override { return false; }
    bool prepare(const QString &) override { return false; }
    bool typeText(const QString &) override { return false; }
    bool pressKey(TKey) override { return false; }
    void finish() override {}
};

} // namespace

std::unique_ptr<TInputBackend> unavailableBackend()
{
    return std::make_unique<TUnavailableBackend>();
}

TFillingJob::TBackendFactory platformBackendFactory(const QString &platformName,
                                                    std::vector<TBackendCandidate> waylandFallbacks)
{
    if (!platformName.startsWith(QLatin1String("wayland")))
        return x11BackendFactory();
    return [fallbacks = std::move(waylandFallbacks)](const TDeliveryRequest &request) -> std::unique_ptr<TInputBackend> {
        TWaylandBackend::TOptions options;
        options.speed = request.speed;
        auto wlroots = std::make_unique<TWaylandBackend>(options);
        if (wlroots->offersVirtualInput())
            return wlroots;
        wlroots.reset();
        for (const TBackendCandidate &candidate : fallbacks)
            if (candidate.factory && (!candidate.offered || candidate.offered()))
                return candidate.factory(request);
        return unavailableBackend();
    };
}
