// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

struct xcb_connection_t;

namespace benchmark {

/// A program to start, in a folder of its own, with extra environment.
struct Launch {
    QString program;
    QString folder;
    QStringList environment; // NAME=value, added to ours
    QStringList arguments = {};
};

/// When the windows of a launched process were drawn, in milliseconds from the launch.
struct Paints {
    /// The first drawing into a window of the process: its first window on the screen.
    double first = 0;
    /// The last drawing before the process went quiet: its window settled.
    double settled = 0;
    /// The processor time of the process, user and system, from its launch to its end.
    double cpu = 0;
    /// The page faults of the process, from its launch to its end.
    double pageFaults = 0;
};

/// Starts programs on the X server of $DISPLAY and times them from the launch of the process
/// to the first drawing into one of its windows, as the server sees it (the DAMAGE extension
/// reports every drawing into a window). Nothing in the program is changed or instrumented.
class LaunchTimer {
public:
    LaunchTimer();
    ~LaunchTimer();
    LaunchTimer(const LaunchTimer &) = delete;
    LaunchTimer &operator=(const LaunchTimer &) = delete;

    /// False with a reason when there is no X server with the DAMAGE extension.
    bool ready() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }

    /// Launches the program, waits for its window to be drawn and to stay unchanged for
    /// `quietMs` (or until `timeoutMs`), then ends the process. Empty when nothing was drawn
    /// in `timeoutMs`.
    std::optional<Paints> time(const Launch &launch, int quietMs = 150, int timeoutMs = 10000);

private:
    void drainEvents();

    xcb_connection_t *m_connection = nullptr;
    unsigned m_root = 0;
    unsigned char m_damageEvent = 0;
    QString m_error;
};

} // namespace benchmark
