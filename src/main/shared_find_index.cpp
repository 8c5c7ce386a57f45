#include "shared_find_index.h"

#include "registry.h"

#include <QGuiApplication>

namespace {

// How long one slice of reading may hold the event loop.
constexpr qint64 kSliceMs = 12;
// After the window's start, which has the store's attention first.
constexpr int kFirstReadingMs = 500;
// How often the store is asked whether anyone wrote to it since the last reading:
// a question that costs microseconds, and a reading only when it did change.
constexpr int kCheckMs = 1000;

} // namespace

std::shared_ptr<TSharedFindIndex> TSharedFindIndex::instance()
{
    static std::weak_ptr<TSharedFindIndex> shared;
    std::shared_ptr<TSharedFindIndex> index = shared.lock();
    if (!index) {
        index.reset(new TSharedFindIndex);
        shared = index;
    }
    return index;
}

TSharedFindIndex::TSharedFindIndex() : m_latest(std::make_shared<FindIndex>())
{
    m_slices.setSingleShot(true);
    m_slices.setInterval(0);
    connect(&m_slices, &QTimer::timeout, this, &TSharedFindIndex::readSome);
    m_soon.setSingleShot(true);
    m_soon.setInterval(kFirstReadingMs);
    connect(&m_soon, &QTimer::timeout, this, &TSharedFindIndex::catchUp);
    m_soon.start();
    m_checks.setInterval(kCheckMs);
    connect(&m_checks, &QTimer::timeout, this, &TSharedFindIndex::catchUp);
    m_checks.start();
    // Whoever leaves the program may be about to type from it into another one.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive)
            catchUp();
    });
}

TSharedFindIndex::~TSharedFindIndex() = default;

bool TSharedFindIndex::isCurrent() const
{
    return !m_reading.isLoading() && m_latest->isCurrent();
}

void TSharedFindIndex::read()
{
    if (m_reading.isLoading())
        return;
    try {
        beginReading();
    } catch (const ERegistryException &) {
        failed();
        throw;
    }
}

void TSharedFindIndex::catchUp()
{
    if (m_reading.isLoading())
        return;
    try {
        if (m_latest->isCurrent() || (m_failedAt && *m_failedAt == StoreDatabase::forCurrentUser().changeStamp()))
            return;
        beginReading();
    } catch (const ERegistryException &) {
        failed();
    }
}

void TSharedFindIndex::failed()
{
    m_reading.abandonLoad();
    try {
        m_failedAt = StoreDatabase::forCurrentUser().changeStamp();
    } catch (const ERegistryException &) {
        m_failedAt.reset();
    }
}

void TSharedFindIndex::beginReading()
{
    m_soon.stop();
    m_reading.beginLoad();
    m_slices.start();
}

void TSharedFindIndex::readSome()
{
    if (!m_reading.isLoading())
        return;
    bool loaded = false;
    try {
        loaded = m_reading.loadSome(kSliceMs);
    } catch (const ERegistryException &e) {
        failed();
        emit readingFailed(e.message());
        return;
    }
    if (!loaded) {
        m_slices.start();
        return;
    }
    m_failedAt.reset();
    m_latest = std::make_shared<const FindIndex>(m_reading);
    emit readingDone();
}

void TSharedFindIndex::updateGroup(const GroupPath &path, const QStringList &items, bool wasCurrent)
{
    if (m_reading.isLoading()) {
        // It may have read the group before the write: read it all from the start.
        try {
            beginReading();
        } catch (const ERegistryException &e) {
            failed();
            emit readingFailed(e.message());
        }
        return;
    }
    m_reading.updateGroup(path, items, wasCurrent);
    if (m_reading.isCurrent())
        m_latest = std::make_shared<const FindIndex>(m_reading);
}
