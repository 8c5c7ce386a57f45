/*
 * Answers backend requests with results set in advance and writes the actions to a shared list, so
 * a test can steer its caller and check the order. The methods report their step to onStep before
 * they log or answer, so whatever the hook changes, such as a stop request, still counts in that
 * same call.
 */
#include "recording_backend.h"

void TRecordingBackend::step(const QString &name)
{
    if (onStep)
        onStep(name);
}

Target TRecordingBackend::findTarget(QPoint)
{
    step(QStringLiteral("findTarget"));
    Target t;
    t.kind = targetKind;
    if (targetKind == TargetKind::Window)
        t.window = t.topLevel = 1;
    return t;
}

bool TRecordingBackend::waitUntilInputIdle()
{
    step(QStringLiteral("waitUntilInputIdle"));
    return inputIdle;
}

void TRecordingBackend::click(QPoint p)
{
    step(QStringLiteral("click"));
    m_finished = false;
    *log << QStringLiteral("click %1,%2").arg(p.x()).arg(p.y());
}

bool TRecordingBackend::waitForFocus(const Target &)
{
    step(QStringLiteral("waitForFocus"));
    return takesFocus;
}

Activation TRecordingBackend::activateWindow(std::uint32_t window)
{
    step(QStringLiteral("activate"));
    m_finished = false;
    *log << QStringLiteral("activate %1").arg(window);
    return activation ? *activation : InputBackend::activateWindow(window);
}

bool TRecordingBackend::bindAhead(const QString &allText)
{
    step(QStringLiteral("bindAhead"));
    m_finished = false;
    boundAhead = allText;
    return true;
}

bool TRecordingBackend::prepare(const QString &allText)
{
    step(QStringLiteral("prepare"));
    m_finished = false;
    prepared = allText;
    return true;
}

bool TRecordingBackend::typeText(const QString &text)
{
    step(QStringLiteral("text ") + text);
    // The counter also advances on a failing call, so failTextAt = 1 fails the second text only,
    // which stays out of the log.
    if (m_texts++ == failTextAt)
        return false;
    *log << QStringLiteral("text ") + text;
    // A stop requested meanwhile turns the answer to false although the text is already logged.
    return !stopRequested();
}

bool TRecordingBackend::pressKey(Key key)
{
    const QString name = key == Key::Tab ? QStringLiteral("Tab") : key == Key::Return ? QStringLiteral("Return")
                                                                                        : QStringLiteral("Space");
    step(QStringLiteral("key ") + name);
    *log << QStringLiteral("key ") + name;
    return true;
}

void TRecordingBackend::finish()
{
    if (m_finished)
        return;
    // Set before the hook runs, so a finish() called from inside onStep returns at once.
    m_finished = true;
    step(QStringLiteral("finish"));
    *log << QStringLiteral("finish");
}
