#pragma once

// Backend that types nothing and writes down what it was asked to do, in order.

#include <QStringList>
#include <functional>
#include <optional>

#include "input_backend.h"

class TRecordingBackend : public InputBackend {
public:
    // Entries: "click X,Y", "activate ID", "text <text>", "key Tab|Return|Space", "finish".
    QStringList *log = nullptr; // shared with whoever records status texts in between

    TargetKind targetKind = TargetKind::Window;
    bool inputIdle = true;
    bool takesFocus = true;
    // What activateWindow() answers; none: the interface's own answer.
    std::optional<Activation> activation = Activation::Activated;
    int failTextAt = -1; // typeText call (0-based) that fails; -1 never
    QString prepared;
    QString boundAhead;
    // Called as each step begins: "findTarget", "waitUntilInputIdle", "click",
    // "waitForFocus", "activate", "bindAhead", "prepare", "text <text>", "key <name>", "finish".
    // The step then runs on as a backend that does not watch the stop flag would.
    std::function<void(const QString &)> onStep;

    explicit TRecordingBackend(QStringList *sharedLog) : log(sharedLog) {}

    Target findTarget(QPoint) override;
    bool waitUntilInputIdle() override;
    void click(QPoint p) override;
    bool waitForFocus(const Target &) override;
    Activation activateWindow(std::uint32_t window) override;
    bool bindAhead(const QString &allText) override;
    bool prepare(const QString &allText) override;
    bool typeText(const QString &text) override;
    bool pressKey(Key key) override;
    // Like a real backend, a second call with nothing done in between does nothing.
    void finish() override;
    QString errorString() const override { return QStringLiteral("recording backend failed"); }
    // None unless a test gives one: the session's input methods are left alone.
    InputMethodSwitch *inputMethodSwitch = nullptr;
    InputMethodSwitch *inputMethods() override { return inputMethodSwitch; }
    void waitUntilTargetCaughtUp() override {}

private:
    void step(const QString &name);
    int m_texts = 0;
    bool m_finished = false;
};
