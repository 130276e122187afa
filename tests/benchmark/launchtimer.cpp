// SPDX-License-Identifier: GPL-3.0-or-later
#include "launchtimer.h"

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

// The process's environment, a null-terminated array of NAME=value strings, which environmentFor
// walks.
extern char **environ;

using namespace Qt::StringLiterals;

namespace benchmark {

namespace {

// A monotonic clock, so a change of the wall clock during a launch cannot skew the intervals.
double nowMs()
{
    timespec t {};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// xcb returns events in malloc'd memory; this deleter lets Event release them with free.
struct FreeEvent {
    void operator()(xcb_generic_event_t *event) const { std::free(event); }
};
using Event = std::unique_ptr<xcb_generic_event_t, FreeEvent>;

// Our environment with the launch's variables put in place of ours of the same name.
std::vector<QByteArray> environmentFor(const Launch &launch)
{
    std::vector<QByteArray> result;
    for (char **e = environ; *e; ++e) {
        const QByteArray entry(*e);
        // The name keeps its '=', so an extra "PATHX=..." does not replace "PATH=...". An entry
        // without '=' gives an empty name, which every extra matches.
        const QByteArray name = entry.left(entry.indexOf('=') + 1);
        const bool replaced = std::any_of(launch.environment.begin(), launch.environment.end(),
                                          [&](const QString &extra) { return extra.toUtf8().startsWith(name); });
        if (!replaced)
            result.push_back(entry);
    }
    // The launch's variables are appended after the kept ones, so each appears once.
    for (const QString &extra : launch.environment)
        result.push_back(extra.toUtf8());
    return result;
}

// The pointers point into the QByteArrays, so strings must outlive the result and stay unchanged.
// The trailing null ends the array, as posix_spawn expects.
std::vector<char *> pointers(std::vector<QByteArray> &strings)
{
    std::vector<char *> result;
    for (QByteArray &s : strings)
        result.push_back(s.data());
    result.push_back(nullptr);
    return result;
}

} // namespace

LaunchTimer::LaunchTimer()
{
    int screenNumber = 0;
    // A null display name makes xcb use $DISPLAY; screenNumber receives that display's screen.
    m_connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(m_connection)) {
        m_error = u"no X server at DISPLAY=%1"_s.arg(QString::fromLocal8Bit(qgetenv("DISPLAY")));
        return;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
    // Steps the roots iterator forward to the display's screen, stopping early if the server lists
    // fewer screens.
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    m_root = screens.data->root;

    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(m_connection, &xcb_damage_id);
    if (!damage || !damage->present) {
        m_error = u"the X server has no DAMAGE extension"_s;
        return;
    }
    // Extension events are numbered from the extension's first event, so the DAMAGE notify type is
    // that base plus XCB_DAMAGE_NOTIFY; time() compares events against it.
    m_damageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
    // The version is negotiated before any other DAMAGE request; the reply itself is not needed
    // and is freed.
    std::free(xcb_damage_query_version_reply(m_connection, xcb_damage_query_version(m_connection, 1, 1), nullptr));

    // New top-level windows are reported to us as they are created, before they are mapped.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
    drainEvents();
}

// xcb_connect returns a connection object even when it fails, and that object still has to be
// disconnected.
LaunchTimer::~LaunchTimer()
{
    if (m_connection)
        xcb_disconnect(m_connection);
}

void LaunchTimer::drainEvents()
{
    // The input-focus round trip returns only after the server has handled every earlier request,
    // so the events it sent are already queued when the loop empties them.
    std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    while (Event event {xcb_poll_for_event(m_connection)}) {}
}

std::optional<Paints> LaunchTimer::time(const Launch &launch, int quietMs, int timeoutMs)
{
    if (!ready())
        return std::nullopt;
    // Discards events left from before this launch, so they are not counted as its paints.
    drainEvents();

    QByteArray program = launch.program.toLocal8Bit();
    // argv[0] is the program path itself.
    std::vector<QByteArray> arguments {program};
    for (const QString &argument : launch.arguments)
        arguments.push_back(argument.toLocal8Bit());
    std::vector<char *> argv = pointers(arguments);
    std::vector<QByteArray> environment = environmentFor(launch);
    std::vector<char *> envp = pointers(environment);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const QByteArray folder = launch.folder.toLocal8Bit();
    // The child changes into the launch's folder before the program starts.
    posix_spawn_file_actions_addchdir_np(&actions, folder.constData());

    const double launched = nowMs();
    pid_t pid = 0;
    // posix_spawn does no PATH search, so program must be a path to the executable. The clock
    // started just before this call.
    const int spawned = posix_spawn(&pid, program.constData(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return std::nullopt;

    std::optional<Paints> paints;
    double lastPaint = 0;
    const int fd = xcb_get_file_descriptor(m_connection);
    for (;;) {
        while (Event event {xcb_poll_for_event(m_connection)}) {
            // The high bit marks events sent with SendEvent; masking it off lets those match their
            // type too.
            const int type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                const auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event.get());
                if (created->parent == m_root) {
                    xcb_damage_create(m_connection, xcb_generate_id(m_connection), created->window,
                                      XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                    xcb_flush(m_connection);
                }
            } else if (type == m_damageEvent) {
                lastPaint = nowMs();
                // The first damage fixes `first`; each later one only moves `settled`.
                if (!paints)
                    paints = Paints {lastPaint - launched, 0, 0, 0};
                paints->settled = lastPaint - launched;
                // Clears the damage, so that the next drawing is reported again.
                const auto *damaged = reinterpret_cast<xcb_damage_notify_event_t *>(event.get());
                xcb_damage_subtract(m_connection, damaged->damage, XCB_NONE, XCB_NONE);
                xcb_flush(m_connection);
            }
        }
        if (xcb_connection_has_error(m_connection))
            break;
        const double now = nowMs();
        if (paints && now - lastPaint >= quietMs)
            break;
        // A window that keeps changing counts as complete at its last paint in the time.
        if (now - launched >= timeoutMs)
            break;
        // Waits until the quiet deadline once something is drawn, otherwise until the timeout. For
        // example, a last paint at 200 with quietMs 150 and now 250 waits 100 ms. The minimum of 1
        // keeps poll from getting a negative value, which would wait forever.
        const double wait = paints ? lastPaint + quietMs - now : launched + timeoutMs - now;
        pollfd readable {fd, POLLIN, 0};
        poll(&readable, 1, std::max(1, int(wait)));
    }

    // The process is always ended and reaped; wait4 also fills in its resource usage.
    kill(pid, SIGTERM);
    rusage usage {};
    wait4(pid, nullptr, 0, &usage);
    if (paints) {
        // Adds user and system time, seconds as milliseconds plus microseconds as milliseconds.
        paints->cpu = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
            double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
        paints->pageFaults = double(usage.ru_minflt + usage.ru_majflt);
    }
    // The damage objects went with the windows of the process.
    drainEvents();
    return paints;
}

} // namespace benchmark
