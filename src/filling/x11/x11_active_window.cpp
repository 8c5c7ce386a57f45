#include "x11_active_window.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cstring>

X11ActiveWindowWatch::X11ActiveWindowWatch(const QByteArray &display, qint64 ownPid, QObject *parent)
    : QObject(parent), m_ownPid(ownPid < 0 ? QCoreApplication::applicationPid() : ownPid)
{
    int screen = 0;
    m_conn = connectDisplay(display, &screen);
    xcb_connection_t *c = m_conn.get();
    if (xcb_connection_has_error(c))
        return;
    m_root = rootWindow(c, screen);
    m_atomActive = internAtom(c, "_NET_ACTIVE_WINDOW");
    m_atomPid = internAtom(c, "_NET_WM_PID");
    m_atomName = internAtom(c, "_NET_WM_NAME");
    m_atomUtf8 = internAtom(c, "UTF8_STRING");
    // Other clients keep their own event masks on the root; this one is ours.
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(c, m_root, XCB_CW_EVENT_MASK, &mask);
    m_watching = true;
    noteActive();
    m_notifier = new QSocketNotifier(xcb_get_file_descriptor(c), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &X11ActiveWindowWatch::update);
}

X11ActiveWindowWatch::~X11ActiveWindowWatch() = default;

void X11ActiveWindowWatch::update()
{
    xcb_connection_t *c = m_conn.get();
    if (xcb_connection_has_error(c)) {
        if (m_notifier)
            m_notifier->setEnabled(false);
        m_watching = false;
        return;
    }
    // What the property says now counts, whether or not its change has come in yet.
    noteActive();
    // The requests made on the way may queue further events without waking the notifier.
    for (;;) {
        bool changed = false;
        while (const XReply<xcb_generic_event_t> e{xcb_poll_for_event(c)}) {
            const auto *notify = reinterpret_cast<const xcb_property_notify_event_t *>(e.get());
            if ((e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY && notify->window == m_root
                && notify->atom == m_atomActive)
                changed = true;
        }
        if (!changed)
            return;
        noteActive();
    }
}

QByteArray X11ActiveWindowWatch::property(std::uint32_t window, std::uint32_t atom, std::uint32_t type)
{
    xcb_connection_t *c = m_conn.get();
    const XReply<xcb_get_property_reply_t> r(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, atom, type, 0, 16384), nullptr));
    if (!r || r->type == XCB_NONE)
        return {};
    return QByteArray(static_cast<const char *>(xcb_get_property_value(r.get())), xcb_get_property_value_length(r.get()));
}

qint64 X11ActiveWindowWatch::pidOf(std::uint32_t window)
{
    const QByteArray value = property(window, m_atomPid, XCB_ATOM_CARDINAL);
    if (value.size() < 4)
        return -1;
    std::uint32_t pid = 0;
    std::memcpy(&pid, value.constData(), 4);
    return pid;
}

void X11ActiveWindowWatch::noteActive()
{
    const QByteArray value = property(m_root, m_atomActive, XCB_ATOM_WINDOW);
    if (value.size() < 4)
        return;
    std::uint32_t active = 0;
    std::memcpy(&active, value.constData(), 4);
    // The program's own windows (and its menus) must not be typed into: its keys run its commands.
    if (!active || active == m_root || active == m_previous || pidOf(active) == m_ownPid)
        return;
    // The property may still name a window that has gone (one of ours, even).
    xcb_connection_t *c = m_conn.get();
    if (!XReply<xcb_get_window_attributes_reply_t>(
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, active), nullptr)))
        return;
    m_previous = active;
    emit previousWindowChanged(active);
}

QString X11ActiveWindowWatch::title(std::uint32_t window)
{
    if (!window || xcb_connection_has_error(m_conn.get()))
        return {};
    const QByteArray name = property(window, m_atomName, m_atomUtf8);
    if (!name.isEmpty())
        return QString::fromUtf8(name);
    return QString::fromLatin1(property(window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING));
}
