#pragma once

// The hierarchical key/value store behind groups, settings and toolbar positions,
// and its accessor. One SQLite database per user; one accessor is one transaction.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

class StoreDatabase;

class ERegistryException : public std::runtime_error {
public:
    explicit ERegistryException(const QString &message);
    QString message() const { return QString::fromUtf8(what()); }
};

// The store itself can't be opened (a damaged file, a folder that can't be made).
class StoreUnavailable : public ERegistryException {
public:
    using ERegistryException::ERegistryException;
};

// Value types, numbered as in .reg files ("hex(N):").
namespace RegType {
constexpr quint32 None = 0;
constexpr quint32 String = 1;
constexpr quint32 ExpandString = 2;
constexpr quint32 Binary = 3;
constexpr quint32 DWord = 4;
constexpr quint32 MultiString = 7;
constexpr quint32 QWord = 11;
}

// A value as stored. Strings hold UTF-8 text; other types hold their raw bytes
// (DWORD and QWORD little-endian, expandable and multi-strings UTF-16LE).
struct RegValue {
    QString name;
    quint32 type = RegType::String;
    QByteArray data;
};

struct RegKeyInfo {
    int NumSubKeys = 0;
    int NumValues = 0;
};

// Names of keys and values compare without regard to case (Unicode case folding)
// and keep the case they were created with. A path beginning with "\" is taken from
// the root (HKEY_CURRENT_USER), any other from the current key; empty segments, such
// as a trailing "\", add no level.
//
// An accessor is one transaction: what it writes is kept only by Commit. Destroying it
// uncommitted rolls everything back and never throws, so an error that interrupts an
// operation leaves the store as it was. An accessor made while another is alive nests
// inside it: its Commit keeps its writes for the outer one to commit or roll back.
// A writer that is destroyed uncommitted while no exception unwinds has forgotten its
// Commit: that is reported to the forgotten-commit handler (fatal in debug builds).
class TRegistry {
public:
    // The longest data of one value that the store takes, in bytes (a string's UTF-8).
    // Export and import of .reg files go up to it, so every value survives a backup.
    static constexpr qsizetype MaxValueSize = 16 * 1024 * 1024;

    TRegistry();
    ~TRegistry() noexcept;
    TRegistry(const TRegistry &) = delete;
    TRegistry &operator=(const TRegistry &) = delete;

    bool OpenKey(const QString &path, bool canCreate);
    void CloseKey();
    void CreateKey(const QString &path);
    bool KeyExists(const QString &path);
    bool GetKeyInfo(RegKeyInfo &info);
    void GetKeyNames(QStringList &list);
    void GetValueNames(QStringList &list);
    bool ValueExists(const QString &name);
    QString ReadString(const QString &name);
    void WriteString(const QString &name, const QString &text);
    bool DeleteValue(const QString &name);
    bool DeleteKey(const QString &path);
    void MoveKey(const QString &oldName, const QString &newName, bool deleteOld);

    // Typed access, for import and export of whole keys.
    std::vector<RegValue> getValues();
    std::optional<RegValue> readValue(const QString &name);
    void writeValue(const QString &name, quint32 type, const QByteArray &data);
    // The current key's absolute path in the case it was created with, without a
    // leading "\" (empty for the root); empty when there is no current key.
    QString currentPath();
    bool hasCurrentKey() const { return m_current.has_value(); }

    // The string value's text; nullopt when it is missing or of another type, for
    // readers that take a value of another type (say, imported) as missing.
    std::optional<QString> readText(const QString &name);

    // Keeps everything written (for a nested accessor: hands it to the outer one);
    // throws ERegistryException with the store's reason when the store refuses, and
    // then nothing is kept. Either way the accessor has ended. An accessor with one
    // nested in it still open can't commit. Writes into a file found damaged are
    // refused here, every time, and the file is left as it is.
    void commit();
    // Throws StoreUnavailable, naming the file, when the store's pages are damaged.
    void checkIntegrity();
    // Abandons everything written so far; the accessor can't be used afterwards.
    void rollback();

    using ForgottenCommitHandler = void (*)(const QString &currentPath);
    // Returns the handler it replaces; a null handler puts the default back.
    static ForgottenCommitHandler setForgottenCommitHandler(ForgottenCommitHandler handler);

private:
    std::optional<std::int64_t> resolve(const QString &path) const;
    std::int64_t create(const QString &path);
    std::int64_t baseFor(const QString &path) const;
    void requireOpen() const;
    void wrote() { m_wrote = true; }

    StoreDatabase &m_db;
    std::optional<std::int64_t> m_current;
    int m_uncaught;
    int m_level;
    bool m_active = true;
    bool m_wrote = false;
};
