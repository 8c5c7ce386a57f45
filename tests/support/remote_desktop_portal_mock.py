'''A stand-in for the desktop portal's RemoteDesktop interface

Answers as the real portal does, through Request objects whose Response
signal follows the call, and writes every call into a journal that the test
reads with Journal(). Parameters:
  version        the interface's version (2 and up keep permissions)
  devices        AvailableDeviceTypes
  granted        the devices Start grants
  approval       "grant", "refuse" (the user said no), "fail", or "wait"
                 (the dialog stays open)
  approval_ms    how long the user takes to answer the dialog
  close_after    the session is closed by the desktop after this many input events
                 (once)
  exit_after     the portal process ends after this many input events
  known_tokens   restore tokens issued by an earlier run, one use each
  held_calls     methods (CreateSession, SelectDevices, Start) whose reply, and
                 the Response after it, wait until Release() is called, as a
                 slow portal's
'''

import os

import dbus
from gi.repository import GLib

from dbusmock import MOCK_IFACE, mockobject

BUS_NAME = 'org.freedesktop.portal.Desktop'
MAIN_OBJ = '/org/freedesktop/portal/desktop'
MAIN_IFACE = 'org.freedesktop.portal.RemoteDesktop'
SYSTEM_BUS = False

REQUEST_IFACE = 'org.freedesktop.portal.Request'
SESSION_IFACE = 'org.freedesktop.portal.Session'


def load(mock, parameters):
    mock.journal = []
    mock.approval = str(parameters.get('approval', 'grant'))
    mock.approval_ms = int(parameters.get('approval_ms', 0))
    mock.granted = int(parameters.get('granted', 3))
    mock.close_after = int(parameters.get('close_after', -1))
    mock.exit_after = int(parameters.get('exit_after', -1))
    mock.valid_tokens = set(str(t) for t in parameters.get('known_tokens', []))
    mock.issued = 0
    mock.events = 0
    mock.sessions = {}
    mock.held_calls = set(str(c) for c in parameters.get('held_calls', []))
    mock.held = []
    mock.AddProperties(MAIN_IFACE, dbus.Dictionary({
        'AvailableDeviceTypes': dbus.UInt32(int(parameters.get('devices', 7))),
        'version': dbus.UInt32(int(parameters.get('version', 2))),
    }, signature='sv'))


def _sender_path(sender):
    return sender[1:].replace('.', '_')


def _respond(self, path, code, results, delay_ms=20, held=False):
    '''Emits Response from a Request object a moment after the call returned.'''
    self.AddObject(path, REQUEST_IFACE, {}, [('Close', '', '', '')])

    def emit():
        mockobject.objects[path].EmitSignal(REQUEST_IFACE, 'Response', 'ua{sv}',
                                            [dbus.UInt32(code), dbus.Dictionary(results, signature='sv')])
        self.RemoveObject(path)
        return False
    if held:
        self.held.append(lambda: GLib.timeout_add(delay_ms, emit))
    else:
        GLib.timeout_add(delay_ms, emit)


def _answer(self, name, reply, value):
    '''Replies at once, or on Release() for a held call (before its Response).'''
    if name in self.held_calls:
        self.held.insert(0, lambda: reply(value))
    else:
        reply(value)


def _request_path(sender, options):
    return f'/org/freedesktop/portal/desktop/request/{_sender_path(sender)}/{options["handle_token"]}'


def _check_session(self, session):
    state = self.sessions.get(str(session))
    if state is None or state['closed']:
        raise dbus.exceptions.DBusException('Invalid session', name='org.freedesktop.portal.Error.Failed')
    if not state['started']:
        raise dbus.exceptions.DBusException('Session not started', name='org.freedesktop.portal.Error.Failed')
    return state


def _close(self, session, by_desktop):
    state = self.sessions.get(str(session))
    if state is None or state['closed']:
        return
    state['closed'] = True
    if by_desktop:
        mockobject.objects[str(session)].EmitSignal(SESSION_IFACE, 'Closed', 'a{sv}',
                                                    [dbus.Dictionary({}, signature='sv')])


def _event(self, session, text):
    _check_session(self, session)
    self.journal.append(text)
    self.events += 1
    if self.exit_after >= 0 and self.events >= self.exit_after:
        # Once this reply is out, as a portal that crashes.
        GLib.idle_add(lambda: os._exit(0))
    if self.close_after >= 0 and self.events >= self.close_after:
        self.close_after = -1  # once: the next session lives on
        _close(self, session, True)


@dbus.service.method(MAIN_IFACE, in_signature='a{sv}', out_signature='o', sender_keyword='sender',
                     async_callbacks=('reply', 'error'))
def CreateSession(self, options, sender=None, reply=None, error=None):
    self.journal.append('CreateSession')
    session = f'/org/freedesktop/portal/desktop/session/{_sender_path(sender)}/{options["session_handle_token"]}'
    self.sessions[session] = {'closed': False, 'started': False, 'devices': 0, 'token': '', 'persist': 0}
    self.AddObject(session, SESSION_IFACE, {}, [])
    me = self

    def close_method(_obj):
        me.journal.append('Close')
        _close(me, session, False)
    mockobject.objects[session].AddMethod(SESSION_IFACE, 'Close', '', '', close_method)
    path = _request_path(sender, options)
    _respond(self, path, 0, {'session_handle': dbus.String(session)}, held='CreateSession' in self.held_calls)
    _answer(self, 'CreateSession', reply, dbus.ObjectPath(path))


@dbus.service.method(MAIN_IFACE, in_signature='oa{sv}', out_signature='o', sender_keyword='sender',
                     async_callbacks=('reply', 'error'))
def SelectDevices(self, session, options, sender=None, reply=None, error=None):
    state = self.sessions[str(session)]
    state['devices'] = int(options.get('types', 0))
    state['persist'] = int(options.get('persist_mode', 0))
    state['token'] = str(options.get('restore_token', ''))
    self.journal.append(f'SelectDevices types={state["devices"]} persist={state["persist"]} '
                        f'token={state["token"] or "-"}')
    path = _request_path(sender, options)
    _respond(self, path, 0, {}, held='SelectDevices' in self.held_calls)
    _answer(self, 'SelectDevices', reply, dbus.ObjectPath(path))


@dbus.service.method(MAIN_IFACE, in_signature='osa{sv}', out_signature='o', sender_keyword='sender',
                     async_callbacks=('reply', 'error'))
def Start(self, session, _parent, options, sender=None, reply=None, error=None):
    state = self.sessions[str(session)]
    restored = state['token'] in self.valid_tokens
    if restored:
        self.valid_tokens.discard(state['token'])
    self.journal.append('Start restored' if restored else 'Start asks the user')
    path = _request_path(sender, options)
    held = 'Start' in self.held_calls
    if not restored and self.approval == 'wait':
        _answer(self, 'Start', reply, dbus.ObjectPath(path))
        return
    if not restored and self.approval != 'grant':
        _respond(self, path, 1 if self.approval == 'refuse' else 2, {}, held=held)
        _answer(self, 'Start', reply, dbus.ObjectPath(path))
        return
    state['started'] = True
    results = {'devices': dbus.UInt32(self.granted & state['devices'])}
    if state['persist']:
        self.issued += 1
        token = f'restore-{self.issued}'
        self.valid_tokens.add(token)
        results['restore_token'] = dbus.String(token)
    _respond(self, path, 0, results, 20 if restored else 20 + self.approval_ms, held=held)
    _answer(self, 'Start', reply, dbus.ObjectPath(path))


@dbus.service.method(MAIN_IFACE, in_signature='oa{sv}dd', out_signature='')
def NotifyPointerMotion(self, session, _options, dx, dy):
    _event(self, session, f'motion {dx:g} {dy:g}')


@dbus.service.method(MAIN_IFACE, in_signature='oa{sv}iu', out_signature='')
def NotifyPointerButton(self, session, _options, button, state):
    _event(self, session, f'button {button:#x} {"down" if state else "up"}')


@dbus.service.method(MAIN_IFACE, in_signature='oa{sv}iu', out_signature='')
def NotifyKeyboardKeycode(self, session, _options, keycode, state):
    _event(self, session, f'keycode {keycode} {"down" if state else "up"}')


@dbus.service.method(MAIN_IFACE, in_signature='oa{sv}iu', out_signature='')
def NotifyKeyboardKeysym(self, session, _options, keysym, state):
    _event(self, session, f'keysym {keysym:#x} {"down" if state else "up"}')


@dbus.service.method(MOCK_IFACE, in_signature='', out_signature='as')
def Journal(self):
    return dbus.Array(self.journal, signature='s')


@dbus.service.method(MOCK_IFACE, in_signature='', out_signature='')
def CloseSessions(self):
    '''The desktop ends every running session, as when the user revokes the permission.'''
    for session in list(self.sessions):
        _close(self, session, True)


@dbus.service.method(MOCK_IFACE, in_signature='', out_signature='')
def Release(self):
    '''Held calls are answered now, and their Responses follow.'''
    self.held_calls = set()
    waiting, self.held = self.held, []
    for step in waiting:
        step()


@dbus.service.method(MOCK_IFACE, in_signature='s', out_signature='')
def SetApproval(self, approval):
    '''What the user answers from now on: "grant", "refuse" or "fail".'''
    self.approval = approval
