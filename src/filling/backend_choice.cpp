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

class UnavailableBackend : public InputBackend {
public:
    Target findTarget(QPoint) override { return {TargetKind::NoTyping, 0, 0}; }
    bool waitUntilInputIdle() override { return false; }
    void click(QPoint) override {}
    bool waitForFocus(const Target &) override { return false; }
    bool prepare(const QString &) override { return false; }
    bool typeText(const QString &) override { return false; }
    bool pressKey(Key) override { return false; }
    void finish() override {}
};

// Null unless the compositor offers both a virtual keyboard and a virtual pointer.
std::unique_ptr<InputBackend> wlrootsBackend(const DeliveryRequest &request)
{
#ifdef VELLORA_WITH_WAYLAND
    WaylandBackend::Options options;
    options.speed = request.speed;
    auto wlroots = std::make_unique<WaylandBackend>(options);
    if (wlroots->offersVirtualInput())
        return wlroots;
#else
    (void)request;
#endif
    return nullptr;
}

} // namespace

std::unique_ptr<InputBackend> unavailableBackend()
{
    return std::make_unique<UnavailableBackend>();
}

FillingJob::BackendFactory platformBackendFactory(const QString &platformName,
                                                  std::vector<BackendCandidate> waylandFallbacks)
{
    if (!platformName.startsWith(QLatin1String("wayland")))
        return x11BackendFactory();
    return [fallbacks = std::move(waylandFallbacks)](const DeliveryRequest &request) -> std::unique_ptr<InputBackend> {
        if (auto wlroots = wlrootsBackend(request))
            return wlroots;
        for (const BackendCandidate &candidate : fallbacks)
            if (candidate.factory && (!candidate.offered || candidate.offered()))
                return candidate.factory(request);
        return unavailableBackend();
    };
}

FillingJob::BackendFactory programBackendFactory(const QString &platformName, RestoreTokenStore tokens)
{
    std::vector<BackendCandidate> fallbacks;
#ifdef VELLORA_WITH_PORTAL
    fallbacks.push_back({remoteDesktopPortalOffered, portalBackendFactory(std::move(tokens))});
#else
    (void)tokens;
#endif
    return platformBackendFactory(platformName, std::move(fallbacks));
}

GlobalShortcut *programGlobalShortcut(const QString &platformName, QObject *parent)
{
    if (platformName == QLatin1String("xcb"))
        return new X11Hotkey({}, parent);
#ifdef VELLORA_WITH_PORTAL
    if (platformName.startsWith(QLatin1String("wayland")))
        return new PortalGlobalShortcut(QDBusConnection::sessionBus(), parent);
#endif
    return nullptr;
}
