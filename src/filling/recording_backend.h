#pragma once

// Backend that types nothing and writes down what it was asked to do, in order.

#include <QStringList>

#include "input_backend.h"

class TRecordingBackend : public TInputBackend {
public:
    // Entries: "click X,Y", "text <text>", "key Tab|Return|Space", "finish".
    QStringList *log = nullptr; // shared with whoever records status texts in between

    TTargetKind targetKind = TTargetKind::Window;
    bool inputIdle = true;
    bool takesFocus = true;
    int failTextAt = -1; // typeText call (0-based) that fails; -1 never
    QString prepared;

    explicit TRecordingBackend(QStringList *sharedLog) : log(sharedLog) {}

    TTarget findTarget(QPoint) override;
    bool waitUntilInputIdle() override { return inputIdle; }
    void click(QPoint p) override;
    bool waitForFocus(const TTarget &) override { return takesFocus; }
    bool prepare(const QString &allText) override;
    bool typeText(const QString &text) override;
    bool pressKey(TKey key) override;
    void finish() override;
    QString errorString() const override { return QStringLiteral("recording backend failed"); }

private:
    int m_texts = 0;
};
