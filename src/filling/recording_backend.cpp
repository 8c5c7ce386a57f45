/*
 * Answers each backend call from preset public fields and appends clicks, texts, keys and the
 * finish to the shared log, so the order of a delivery can be read back.
 */
#include "recording_backend.h"

TTarget TRecordingBackend::findTarget(QPoint)
{
    TTarget t;
    t.kind = targetKind;
    if (targetKind == TTargetKind::Window)
        t.window = t.topLevel = 1;
    return t;
}

void TRecordingBackend::click(QPoint p)
{
    *log << QStringLiteral("click %1,%2").arg(p.x()).arg(p.y());
}

bool TRecordingBackend::prepare(const QString &allText)
{
    prepared = allText;
    return true;
}

bool TRecordingBackend::typeText(const QString &text)
{
    // The counter also moves on the failing call: with failTextAt 1 the second text fails unlogged
    // and the third is typed again.
    if (m_texts++ == failTextAt)
        return false;
    *log << QStringLiteral("text ") + text;
    // A stopped text is already in the log.
    return !stopRequested();
}

bool TRecordingBackend::pressKey(TKey key)
{
    *log << QStringLiteral("key ")
                + (key == TKey::Tab ? QStringLiteral("Tab") : key == TKey::Return ? QStringLiteral("Return")
                                                                                  : QStringLiteral("Space"));
    return true;
}

void TRecordingBackend::finish()
{
    *log << QStringLiteral("finish");
}
