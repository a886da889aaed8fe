#pragma once

#include "util/ProfileText.h"

#include <QString>
#include <functional>

namespace fingrove {

// The per-user settings store: text values by section and key, names compared
// without regard to case, numbers kept as decimal text. Lives in the desktop's
// config folder ($XDG_CONFIG_HOME/fingrove/fingrove.ini). Every write replaces
// the file atomically, so a crash never leaves a broken file; a file that cannot
// be read, or holds nonsense, simply reads as absent keys.
class SettingsStore {
public:
    // The store of the current user.
    SettingsStore();
    // A store kept in the given file.
    explicit SettingsStore(QString path);

    static QString DefaultPath();

    const QString& Path() const { return m_path; }

    QString GetSetting(const QString& section, const QString& key, const QString& fallback) const;
    // A number stored as decimal text; `fallback` when absent or not a number.
    long GetNumber(const QString& section, const QString& key, long fallback) const;
    double GetReal(const QString& section, const QString& key, double fallback) const;
    bool HasSetting(const QString& section, const QString& key) const;

    // Returns false when the file could not be written (the value is still kept
    // for the rest of the run).
    bool SaveSetting(const QString& section, const QString& key, const QString& value);
    bool SaveNumber(const QString& section, const QString& key, long value);
    bool SaveReal(const QString& section, const QString& key, double value);

    // Many values written together (the layout record) reach the file once, when
    // the outermost batch ends. Returns false when that write fails.
    void BeginBatch() { ++m_batchDepth; }
    bool EndBatch();

    // Called with the file and the reason each time a write fails. Values not
    // written stay pending and go out with the next write that succeeds.
    void OnWriteFailed(std::function<void(const QString& path, const QString& reason)> handler)
    {
        m_writeFailed = std::move(handler);
    }

private:
    bool Flush();

    QString m_path;
    ProfileText m_text;
    int m_batchDepth = 0;
    bool m_dirty = false;
    std::function<void(const QString& path, const QString& reason)> m_writeFailed;
};

// Scope guard for BeginBatch / EndBatch.
class SettingsBatch {
public:
    explicit SettingsBatch(SettingsStore& store) : m_store(store) { m_store.BeginBatch(); }
    ~SettingsBatch() { m_store.EndBatch(); }
    SettingsBatch(const SettingsBatch&) = delete;
    SettingsBatch& operator=(const SettingsBatch&) = delete;

private:
    SettingsStore& m_store;
};

} // namespace fingrove
