#pragma once

// Text that the keyboard layout in use cannot type goes to the focused field
// through the desktop's input method: an engine of the program's own commits it
// whole, whatever the layout. Keys (Tab, Return) still go through the backend.

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QtGlobal>
#include <atomic>
#include <memory>

class TextInputMethod {
public:
    virtual ~TextInputMethod() = default;
    // Becomes the active input method for one delivery. False, with *why, when
    // there is none to join or it refused.
    virtual bool begin(const std::atomic_bool *stop, QString *why) = 0;
    // Bounded wait until a field with input-method support has the focus; true
    // when one has it now.
    virtual bool waitForFocus(int timeoutMs) = 0;
    // Before a key that moves the focus (Tab): a mark for waitForFocusMove().
    virtual quint64 focusMark() = 0;
    // Bounded wait until the field that had the focus at mark has lost it and a
    // field has it again, so that the next commit goes to the new one; true when
    // a field has the focus now.
    virtual bool waitForFocusMove(quint64 mark, int timeoutMs) = 0;
    virtual bool commit(const QString &text, QString *why) = 0;
    // Puts back the user's input method; safe to call twice.
    virtual void end() = 0;
};

// What begin() says where no input method runs at all.
inline QString noInputMethodRuns() { return QCoreApplication::translate("PortalBackend", "no input method runs"); }

// The running IBus daemon of the display (empty: $WAYLAND_DISPLAY, else $DISPLAY);
// an engine of the program's own is registered with it for each delivery. Null in
// a build without input methods (input_methods/).
std::unique_ptr<TextInputMethod> ibusTextInputMethod(const QByteArray &display = {});
