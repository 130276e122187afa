// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "form.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <map>

namespace common {

/// What becomes of the window that a move leaves.
enum class Leave { Unload, Hide, Stay };
/// Whether the busy pointer shows while a move runs.
enum class Pointer { Unchanged, Busy };

/// Creates, loads, shows, hides and unloads a program's windows by name. Windows never
/// call one another: a handler asks the registry. A window is created and its Form_Load
/// run the first time it is shown (or loaded) after being unloaded; there is at most one
/// instance per name.
class WindowRegistry {
public:
    using Factory = std::function<Form *()>;
    /// Decides what a close box does to a window; returns true to let it close.
    using CloseHandler = std::function<bool(Form &)>;
    using QuitFunction = std::function<void()>;

    WindowRegistry();
    ~WindowRegistry();
    WindowRegistry(const WindowRegistry &) = delete;
    WindowRegistry &operator=(const WindowRegistry &) = delete;

    void define(const QString &name, Factory factory);

    /// Creates the window and runs its Form_Load when it is not loaded; returns it.
    Form *load(const QString &name);
    /// Loads the window when needed, then shows it maximised in front of the others.
    Form *show(const QString &name);
    void hide(const QString &name);
    /// Hides the window and destroys it; the next show creates and loads it afresh.
    void unload(const QString &name);
    /// Moves from one window to another: shows the target, then unloads or hides the
    /// window left, unless it is the target itself.
    void moveTo(const QString &target, const QString &from, Leave leave, Pointer pointer = Pointer::Unchanged);

    Form *find(const QString &name) const;
    template<typename T> T *find(const QString &name) const { return qobject_cast<T *>(find(name)); }

    void setCloseHandler(CloseHandler handler) { m_closeHandler = std::move(handler); }
    /// Called by a window's close box. Without a handler the window is unloaded.
    bool closeRequested(Form &form);

    /// Ends the program: every window is closed and the quit function runs
    /// (by default it leaves the application's event loop).
    void endProgram();
    void setQuitFunction(QuitFunction quit) { m_quit = std::move(quit); }

private:
    std::map<QString, Factory> m_factories;
    std::map<QString, QPointer<Form>> m_loaded;
    CloseHandler m_closeHandler;
    QuitFunction m_quit;
    bool m_ending = false;
};

} // namespace common
