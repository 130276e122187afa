// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/ui/form.h"
#include "common/ui/windowregistry.h"

#include "filefixture.h"
#include "windowstate.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <memory>

namespace fixture {

/// A program run in folders of its own: a data folder (the current folder while it lives),
/// a temporary folder named by `temp` for the results, and a home folder for the fallback.
/// Ending the program counts in `quits` instead of leaving the event loop.
template<typename SharedState> class ProgramRun {
public:
    ProgramRun()
    {
        previousFolder = QDir::currentPath();
        QDir::setCurrent(data.path());
        qputenv("temp", temp.path().toUtf8());
        qputenv("HOME", home.path().toUtf8());
        windows = std::make_unique<common::WindowRegistry>();
        windows->setQuitFunction([this] { ++quits; });
    }
    ~ProgramRun()
    {
        // The windows go before the state they refer to.
        windows.reset();
        flushUnloaded();
        QDir::setCurrent(previousFolder);
    }
    ProgramRun(const ProgramRun &) = delete;
    ProgramRun &operator=(const ProgramRun &) = delete;

    template<typename T> T *control(const QString &window, const QString &name) const
    {
        common::Form *form = windows->find(window);
        return form ? form->findChild<T *>(name) : nullptr;
    }

    /// Destroys the windows that were unloaded.
    void flushUnloaded() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QTemporaryDir data;
    QTemporaryDir temp;
    QTemporaryDir home;
    QString previousFolder;
    SharedState shared;
    std::unique_ptr<common::WindowRegistry> windows;
    int quits = 0;
};

} // namespace fixture
