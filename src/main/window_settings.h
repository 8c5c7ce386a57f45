#pragma once

// The window's settings in the store: its placement and a list of properties,
// saved at the close request and restored when the window is first shown, and the
// toolbar positions, restored when it is made and saved when it goes.

#include <QList>
#include <QMargins>
#include <QString>

#include <functional>

class QWidget;
class TDockableToolbar;

// One setting kept as text under its entry name: how to read it off the window
// and how to put it back.
struct StoredProperty {
    QString entry;
    std::function<QString()> get;
    std::function<void(const QString &)> set;
};

class WindowSettings {
public:
    // The list is asked for anew each time, so that it reads the window as it is then.
    WindowSettings(QWidget *window, std::function<QList<StoredProperty>()> properties,
                   QList<TDockableToolbar *> toolbars);

    // A broken placement is reported; broken properties only keep their defaults.
    // False when the properties could not be read at all.
    bool restore();
    // Throws the store's error; `destroying` is the window going without a close.
    void save(bool destroying);
    // Whether the settings went to the store since the close request.
    bool saved() const { return m_saved; }
    void setSaved(bool saved) { m_saved = saved; }

    void loadToolbarPositions();
    void saveToolbarPositions();

    // The window moved: its frame in the normal state is what a maximised
    // window's place is saved with.
    void windowMoved();

private:
    QWidget *m_window;
    std::function<QList<StoredProperty>()> m_properties;
    QList<TDockableToolbar *> m_toolbars;
    QMargins m_normalFrameMargins;
    bool m_saved = false;
};
