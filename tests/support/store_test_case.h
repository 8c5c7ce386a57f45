#pragma once

// The base of a test class whose test functions each run on an empty store of their
// own. List this header among the test's sources, so that it is run through moc.

#include <QObject>

#include <memory>

#include "temp_home.h"

class TStoreTestCase : public QObject {
    Q_OBJECT

protected:
    // Throws the store away and starts an empty one, as on another machine.
    void freshStore()
    {
        m_home.reset();
        m_home = std::make_unique<TTempHome>();
    }
    const TTempHome &home() const { return *m_home; }

private slots:
    // Qt Test runs these around every test function of the derived class too.
    void init() { m_home = std::make_unique<TTempHome>(); }
    void cleanup() { m_home.reset(); }

private:
    std::unique_ptr<TTempHome> m_home;
};
