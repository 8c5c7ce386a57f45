#pragma once

// The seat and the two virtual input managers a compositor offers, bound as its
// registry announces them; for the typing backend and the tests' own hand alike.

#include "virtual-keyboard-unstable-v1-client-protocol.h"
#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

#include <wayland-client.h>

#include <cstdint>
#include <cstring>

struct VirtualInputGlobals {
    wl_seat *seat = nullptr;
    zwp_virtual_keyboard_manager_v1 *keyboardManager = nullptr;
    zwlr_virtual_pointer_manager_v1 *pointerManager = nullptr;

    // Pass the globals themselves as the listener's data.
    void listenTo(wl_registry *registry) { wl_registry_add_listener(registry, &registryListener, this); }

private:
    static void global(void *data, wl_registry *registry, std::uint32_t name, const char *interface, std::uint32_t)
    {
        auto *d = static_cast<VirtualInputGlobals *>(data);
        if (!std::strcmp(interface, wl_seat_interface.name) && !d->seat)
            d->seat = static_cast<wl_seat *>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
        else if (!std::strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name))
            d->keyboardManager = static_cast<zwp_virtual_keyboard_manager_v1 *>(
                wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1));
        else if (!std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name))
            d->pointerManager = static_cast<zwlr_virtual_pointer_manager_v1 *>(
                wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
    }
    static void globalRemove(void *, wl_registry *, std::uint32_t) {}
    static constexpr wl_registry_listener registryListener{global, globalRemove};
};
