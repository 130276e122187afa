// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The print module's interface. The programs open the module by its path only when they print,
// so that the print service's client library and all that it brings are loaded then, not at
// start. Plain C types only: the module links nothing of Qt.

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

enum printqueue_status {
    /// The printer answered and, after a submit, took the job.
    PRINTQUEUE_READY = 0,
    /// No default printer is named anywhere.
    PRINTQUEUE_NO_DEFAULT = 1,
    /// The printer named does not exist.
    PRINTQUEUE_GONE = 2,
    /// No print service answers.
    PRINTQUEUE_NO_SERVICE = 3,
    /// The printer did not take the job.
    PRINTQUEUE_REFUSED = 4,
};

enum { PRINTQUEUE_TEXT_SIZE = 1024 };

struct printqueue_answer {
    int status;
    /// The printer's name, or the default that the settings name.
    char printer[PRINTQUEUE_TEXT_SIZE];
    /// The print service's own words, where it gave any.
    char reason[PRINTQUEUE_TEXT_SIZE];
    /// True when the printer is stopped (it holds jobs).
    int stopped;
    /// The printer's paper in points; 0 when it names none.
    double page_width;
    double page_height;
    /// The margins the printer cannot print on, in points; 0 when it names none.
    double margin_left;
    double margin_top;
    double margin_right;
    double margin_bottom;
    /// The job's number once the printer took it.
    int job;
};

/// The default printer, as the user's environment and client settings or the print service
/// name it, and its state and paper.
void printqueue_find_default(struct printqueue_answer *answer);
typedef void (*printqueue_find_default_function)(struct printqueue_answer *);

/// Sends the PDF document to the printer as one job.
void printqueue_submit(const char *printer, const char *title, const char *pdf, size_t size,
                       struct printqueue_answer *answer);
typedef void (*printqueue_submit_function)(const char *, const char *, const char *, size_t,
                                           struct printqueue_answer *);

#ifdef __cplusplus
}
#endif
