'''A stand-in for the desktop portal's GlobalShortcuts interface

Answers through Request objects whose Response signal follows the call, as the
real portal does, and writes every call into a journal that the test reads with
Journal(). Parameters:
  offered   false: the portal has no such interface (GNOME 43)
  binds_at  "CreateSession": the shortcuts passed in its options are bound at once
            (KDE Plasma 5.27); "BindShortcuts": only that call binds them
  answer    what the user answers when the shortcuts are bound: "grant", "refuse"
            (code 1), "fail" (code 2) or "nothing" (granted, but no keys given)
  keeps     the trigger the desktop's settings keep whatever is asked for
            (empty: the preferred trigger is taken)
'''

import dbus
from gi.repository import GLib

from dbusmock import MOCK_IFACE, mockobject

BUS_NAME = 'org.freedesktop.portal.Desktop'
MAIN_OBJ = '/org/freedesktop/portal/desktop'
MAIN_IFACE = 'org.freedesktop.portal.GlobalShortcuts'
SYSTEM_BUS = False

REQUEST_IFACE = 'org.freedesktop.portal.Request'
SESSION_IFACE = 'org.freedesktop.portal.Session'
SHORTCUTS = 'a(sa{sv})'


def load(mock, parameters):
    mock.journal = []
    mock.binds_at = str(parameters.get('binds_at', 'BindShortcuts'))
    mock.answer = str(parameters.get('answer', 'grant'))
    mock.keeps = str(parameters.get('keeps', ''))
    mock.sessions = {}
    # Without the property the interface is not there for a client that asks, as
    # on a portal without it; its methods stay callable, but the journal shows it.
    if parameters.get('offered', True):
        mock.AddProperties(MAIN_IFACE, dbus.Dictionary({'version': dbus.UInt32(1)}, signature='sv'))


def _sender_path(sender):
    return sender[1:].replace('.', '_')


def _respond(self, path, code, results):
    '''Emits Response from a Request object a moment after the call returned.'''
    self.AddObject(path, REQUEST_IFACE, {}, [('Close', '', '', '')])

    def emit():
        mockobject.objects[path].EmitSignal(REQUEST_IFACE, 'Response', 'ua{sv}',
                                            [dbus.UInt32(code), dbus.Dictionary(results, signature='sv')])
        self.RemoveObject(path)
        return False
    GLib.timeout_add(20, emit)


def _request_path(sender, options):
    return f'/org/freedesktop/portal/desktop/request/{_sender_path(sender)}/{options["handle_token"]}'


def _wanted(shortcuts):
    return ' '.join(f'{id}:{props.get("preferred_trigger", "-")}' for id, props in shortcuts)


def _bound(self, shortcuts):
    '''The shortcuts as the desktop gives them, with the keys its settings hold.'''
    out = []
    for id, props in shortcuts:
        trigger = self.keeps or str(props.get('preferred_trigger', ''))
        out.append(dbus.Struct((dbus.String(id), dbus.Dictionary({
            'description': dbus.String(props.get('description', '')),
            'trigger_description': dbus.String(trigger)}, signature='sv')), signature='sa{sv}'))
    return dbus.Array(out, signature='(sa{sv})')


def _answer(self, path, shortcuts, extra):
    if self.answer in ('refuse', 'fail'):
        _respond(self, path, 1 if self.answer == 'refuse' else 2, {})
        return
    results = dict(extra)
    results['shortcuts'] = dbus.Array([], signature='(sa{sv})') if self.answer == 'nothing' else _bound(self, shortcuts)
    _respond(self, path, 0, results)


@dbus.service.method(MAIN_IFACE, in_signature='a{sv}', out_signature='o', sender_keyword='sender')
def CreateSession(self, options, sender=None):
    shortcuts = options.get('shortcuts', [])
    self.journal.append(f'CreateSession {options["session_handle_token"]} {_wanted(shortcuts) or "-"}')
    session = f'/org/freedesktop/portal/desktop/session/{_sender_path(sender)}/{options["session_handle_token"]}'
    if session in self.sessions:
        raise dbus.exceptions.DBusException('Session exists', name='org.freedesktop.portal.Error.Failed')
    self.sessions[session] = shortcuts
    self.AddObject(session, SESSION_IFACE, {}, [])
    me = self

    def close_method(_obj):
        me.journal.append('Close')
        me.sessions.pop(session, None)
        me.RemoveObject(session)
    mockobject.objects[session].AddMethod(SESSION_IFACE, 'Close', '', '', close_method)
    path = _request_path(sender, options)
    extra = {'session_handle': dbus.String(session)}
    if self.binds_at == 'CreateSession':
        _answer(self, path, shortcuts, extra)
    else:
        extra['shortcuts'] = dbus.Array([], signature='(sa{sv})')
        _respond(self, path, 0, extra)
    return dbus.ObjectPath(path)


@dbus.service.method(MAIN_IFACE, in_signature='o' + SHORTCUTS + 'sa{sv}', out_signature='o', sender_keyword='sender')
def BindShortcuts(self, session, shortcuts, _parent, options, sender=None):
    self.journal.append(f'BindShortcuts {_wanted(shortcuts)}')
    if str(session) not in self.sessions:
        raise dbus.exceptions.DBusException('Invalid session', name='org.freedesktop.portal.Error.Failed')
    self.sessions[str(session)] = shortcuts
    path = _request_path(sender, options)
    _answer(self, path, shortcuts, {})
    return dbus.ObjectPath(path)


@dbus.service.method(MOCK_IFACE, in_signature='', out_signature='as')
def Journal(self):
    return dbus.Array(self.journal, signature='s')


@dbus.service.method(MOCK_IFACE, in_signature='s', out_signature='')
def Activate(self, shortcut_id):
    '''The user pressed the keys of shortcut_id: every session hears of it, also a
    stranger's session that has a shortcut of the same id.'''
    targets = ['/org/freedesktop/portal/desktop/session/1_999/stranger'] + list(self.sessions)
    for session in targets:
        mockobject.objects[MAIN_OBJ].EmitSignal(MAIN_IFACE, 'Activated', 'osta{sv}', [
            dbus.ObjectPath(session), dbus.String(shortcut_id), dbus.UInt64(1), dbus.Dictionary({}, signature='sv')])


@dbus.service.method(MOCK_IFACE, in_signature='', out_signature='')
def CloseSessions(self):
    '''The desktop ends every session, as when the user removes the shortcut.'''
    for session in list(self.sessions):
        mockobject.objects[session].EmitSignal(SESSION_IFACE, 'Closed', 'a{sv}', [dbus.Dictionary({}, signature='sv')])
        self.sessions.pop(session, None)
