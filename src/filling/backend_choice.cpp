#include "backend_choice.h"

#include "x11/x11_backend.h"
#include "x11/x11_hotkey.h"
#ifdef VELLORA_WITH_WAYLAND
#include "wayland/wayland_backend.h"
#endif
#ifdef VELLORA_WITH_PORTAL
#include "portal/portal_backend.h"
#include "portal/portal_global_shortcut.h"
#endif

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

// Null unless the compositor offers both a virtual keyboard and a virtual pointer.
std::unique_ptr<TInputBackend> wlrootsBackend(const TDeliveryRequest &request)
{
#ifdef VELLORA_WITH_WAYLAND
    TWaylandBackend::TOptions options;
    options.speed = request.speed;
    auto wlroots = std::make_unique<TWaylandBackend>(options);
    if (wlroots->offersVirtualInput())
        return wlroots;
#else
    (void)request;
#endif
    return nullptr;
}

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
        if (auto wlroots = wlrootsBackend(request))
            return wlroots;
        for (const TBackendCandidate &candidate : fallbacks)
            if (candidate.factory && (!candidate.offered || candidate.offered()))
                return candidate.factory(request);
        return unavailableBackend();
    };
}

TFillingJob::TBackendFactory programBackendFactory(const QString &platformName, TRestoreTokenStore tokens)
{
    std::vector<TBackendCandidate> fallbacks;
#ifdef VELLORA_WITH_PORTAL
    fallbacks.push_back({remoteDesktopPortalOffered, portalBackendFactory(std::move(tokens))});
#else
    (void)tokens;
#endif
    return platformBackendFactory(platformName, std::move(fallbacks));
}

TGlobalShortcut *programGlobalShortcut(const QString &platformName, QObject *parent)
{
    if (platformName == QLatin1String("xcb"))
        return new TX11Hotkey({}, parent);
#ifdef VELLORA_WITH_PORTAL
    if (platformName.startsWith(QLatin1String("wayland")))
        return new TPortalGlobalShortcut(QDBusConnection::sessionBus(), parent);
#endif
    return nullptr;
}
