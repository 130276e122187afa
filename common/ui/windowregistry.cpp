// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowregistry.h"

#include "mousepointer.h"

#include <QCoreApplication>

#include <optional>

namespace common {

// The default quit function leaves the event loop with exit code 0.
WindowRegistry::WindowRegistry() : m_quit([] { QCoreApplication::exit(0); })
{
}

WindowRegistry::~WindowRegistry()
{
    // This is set first so that close requests raised while the windows are deleted are let
    // through. A window already gone leaves a null QPointer, and deleting null does nothing.
    m_ending = true;
    for (auto &[name, form] : m_loaded)
        delete form.data();
}

void WindowRegistry::define(const QString &name, Factory factory)
{
    m_factories[name] = std::move(factory);
}

Form *WindowRegistry::find(const QString &name) const
{
    const auto it = m_loaded.find(name);
    return it == m_loaded.end() ? nullptr : it->second.data();
}

Form *WindowRegistry::load(const QString &name)
{
    // A loaded window is returned as it is, so each name has at most one instance.
    if (Form *form = find(name))
        return form;
    const auto factory = m_factories.find(name);
    if (factory == m_factories.end()) {
        qWarning("No window is defined under the name %s", qPrintable(name));
        return nullptr;
    }
    Form *form = factory->second();
    // The window is registered before Form_Load runs, so Form_Load can find or unload its own
    // window.
    m_loaded[name] = form;
    form->Form_Load();
    return form;
}

Form *WindowRegistry::show(const QString &name)
{
    Form *form = load(name);
    // Form_Load may have ended the program or unloaded the window again.
    if (!form || find(name) != form || m_ending)
        return form;
    form->showMaximized();
    form->raise();
    form->activateWindow();
    return form;
}

void WindowRegistry::hide(const QString &name)
{
    if (Form *form = find(name))
        form->hide();
}

void WindowRegistry::unload(const QString &name)
{
    const auto it = m_loaded.find(name);
    if (it == m_loaded.end())
        return;
    // The entry goes before the window does, so find() no longer returns it while its deletion is
    // pending.
    QPointer<Form> form = it->second;
    m_loaded.erase(it);
    if (form) {
        form->hide();
        // The window may be running the very handler that unloads it.
        form->deleteLater();
    }
}

void WindowRegistry::moveTo(const QString &target, const QString &from, Leave leave, Pointer pointer)
{
    // The busy pointer lasts until moveTo returns, and the target is shown before the window left
    // is unloaded or hidden.
    std::optional<BusyPointerGuard> busy;
    if (pointer == Pointer::Busy)
        busy.emplace();
    show(target);
    if (target == from)
        return;
    switch (leave) {
    case Leave::Unload:
        unload(from);
        break;
    case Leave::Hide:
        hide(from);
        break;
    case Leave::Stay:
        break;
    }
}

bool WindowRegistry::closeRequested(Form &form)
{
    if (m_ending)
        return true;
    if (m_closeHandler)
        return m_closeHandler(form);
    // The window is unloaded by its object name, which must match its registry name; returning
    // false keeps the close box from closing it itself.
    unload(form.objectName());
    return false;
}

void WindowRegistry::endProgram()
{
    if (m_ending)
        return;
    m_ending = true;
    // With m_ending set, a second call returns at once and close requests are let through.
    for (auto &[name, form] : m_loaded)
        if (form)
            form->hide();
    if (m_quit)
        m_quit();
}

} // namespace common
