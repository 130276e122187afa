// SPDX-License-Identifier: GPL-3.0-or-later
// The print module: the default printer of CUPS and the job sent to it, through CUPS's client
// library, so that what CUPS answers is known.

#include "printqueue.h"

#include <cups/cups.h>
#include <cups/pwg.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr int connectTimeoutMs = 10000;
// PWG sizes are in hundredths of millimetres.
constexpr double pointsPerPwgUnit = 72.0 / 2540.0;

void copyText(char (&target)[PRINTQUEUE_TEXT_SIZE], const char *text)
{
    std::snprintf(target, sizeof target, "%s", text ? text : "");
}

void clear(printqueue_answer *answer)
{
    std::memset(answer, 0, sizeof *answer);
}

// The word after "Default" in an lpoptions file: the printer's name, without an instance.
std::string defaultIn(const std::string &path)
{
    std::FILE *file = std::fopen(path.c_str(), "r");
    if (!file)
        return {};
    std::string found;
    char line[4096];
    while (std::fgets(line, sizeof line, file)) {
        const char *p = line;
        while (*p == ' ' || *p == '\t')
            ++p;
        if (strncasecmp(p, "default", 7) != 0 || (p[7] != ' ' && p[7] != '\t'))
            continue;
        p += 7;
        while (*p == ' ' || *p == '\t')
            ++p;
        std::string name;
        while (*p && *p != '/' && *p != ' ' && *p != '\t' && *p != '\n' && *p != '\r')
            name += *p++;
        if (!name.empty())
            found = name;
    }
    std::fclose(file);
    return found;
}

// A printer's name without the instance that may follow it ("Classroom/duplex").
std::string withoutInstance(const char *name)
{
    const std::string whole(name);
    return whole.substr(0, whole.find('/'));
}

// The default printer that the environment or the client settings name, as CUPS reads them:
// LPDEST, PRINTER (other than "lp"), the user's lpoptions, then the system's.
std::string namedDefault()
{
    if (const char *lpdest = std::getenv("LPDEST"); lpdest && *lpdest)
        return withoutInstance(lpdest);
    if (const char *printer = std::getenv("PRINTER"); printer && *printer && std::strcmp(printer, "lp") != 0)
        return withoutInstance(printer);
    if (const char *home = std::getenv("HOME"); home && *home) {
        if (std::string user = defaultIn(std::string(home) + "/.cups/lpoptions"); !user.empty())
            return user;
    }
    const char *serverRoot = std::getenv("CUPS_SERVERROOT");
    return defaultIn(std::string(serverRoot && *serverRoot ? serverRoot : "/etc/cups") + "/lpoptions");
}

// A program without a terminal has no one to ask: a printer that wants a password refuses.
const char *noPassword(const char *, http_t *, const char *, const char *, void *)
{
    return nullptr;
}

// The print service that the environment and the client settings name, read afresh: they may
// have changed since the last printout of this process.
http_t *connectToService(printqueue_answer *answer)
{
    cupsSetServer(nullptr);
    cupsSetPasswordCB2(noPassword, nullptr);
    errno = 0;
    http_t *http =
        httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, connectTimeoutMs, nullptr);
    if (!http) {
        answer->status = PRINTQUEUE_NO_SERVICE;
        copyText(answer->reason, cupsLastErrorString());
    }
    return http;
}

// The printer of that name, or why there is none.
cups_dest_t *findPrinter(http_t *http, const char *name, printqueue_answer *answer)
{
    cups_dest_t *dest = cupsGetNamedDest(http, name, nullptr);
    if (!dest) {
        answer->status = cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND ? PRINTQUEUE_GONE : PRINTQUEUE_NO_SERVICE;
        copyText(answer->reason, cupsLastErrorString());
    }
    return dest;
}

void readPaper(http_t *http, cups_dest_t *dest, printqueue_answer *answer)
{
    cups_size_t size {};
    bool known = false;
    if (cups_dinfo_t *info = cupsCopyDestInfo(http, dest)) {
        known = cupsGetDestMediaDefault(http, dest, info, CUPS_MEDIA_FLAGS_DEFAULT, &size) && size.width > 0 &&
            size.length > 0;
        cupsFreeDestInfo(info);
    }
    if (known) {
        answer->margin_left = size.left * pointsPerPwgUnit;
        answer->margin_top = size.top * pointsPerPwgUnit;
        answer->margin_right = size.right * pointsPerPwgUnit;
        answer->margin_bottom = size.bottom * pointsPerPwgUnit;
    } else if (const char *media = cupsGetOption("media", dest->num_options, dest->options)) {
        // A queue without a driver names its paper in its default options only.
        if (const pwg_media_t *pwg = pwgMediaForPWG(media)) {
            size.width = pwg->width;
            size.length = pwg->length;
            known = true;
        }
    }
    if (known) {
        answer->page_width = size.width * pointsPerPwgUnit;
        answer->page_height = size.length * pointsPerPwgUnit;
    }
}

// The printer's state as it is now: stopped or not, and when stopped, what it says of itself.
void readState(http_t *http, const char *name, printqueue_answer *answer)
{
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
                     name);
    ipp_t *request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    static const char *const wanted[] = {"printer-state", "printer-state-message"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr, wanted);
    ipp_t *response = cupsDoRequest(http, request, "/");
    if (response) {
        if (ipp_attribute_t *state = ippFindAttribute(response, "printer-state", IPP_TAG_ENUM))
            answer->stopped = ippGetInteger(state, 0) == IPP_PSTATE_STOPPED;
        ipp_attribute_t *message = ippFindAttribute(response, "printer-state-message", IPP_TAG_TEXT);
        if (answer->stopped && message)
            copyText(answer->reason, ippGetString(message, 0, nullptr));
        ippDelete(response);
    }
}

void refuse(printqueue_answer *answer)
{
    answer->status = PRINTQUEUE_REFUSED;
    copyText(answer->reason, cupsLastErrorString());
}

// Makes the job and sends the document; the job's number, or why the printer did not take it.
void sendJob(http_t *http, cups_dest_t *dest, const char *title, const char *pdf, size_t size,
             printqueue_answer *answer)
{
    cups_dinfo_t *info = cupsCopyDestInfo(http, dest);
    int job = 0;
    if (cupsCreateDestJob(http, dest, info, &job, title, 0, nullptr) > IPP_STATUS_OK_EVENTS_COMPLETE || job <= 0) {
        refuse(answer);
        cupsFreeDestInfo(info);
        return;
    }
    bool sent =
        cupsStartDestDocument(http, dest, info, job, title, CUPS_FORMAT_PDF, 0, nullptr, 1) == HTTP_STATUS_CONTINUE;
    for (size_t at = 0; sent && at < size; at += 65536) {
        const size_t piece = size - at < 65536 ? size - at : 65536;
        sent = cupsWriteRequestData(http, pdf + at, piece) == HTTP_STATUS_CONTINUE;
    }
    const ipp_status_t finished = cupsFinishDestDocument(http, dest, info);
    cupsFreeDestInfo(info);
    if (!sent || finished > IPP_STATUS_OK_EVENTS_COMPLETE) {
        refuse(answer);
        // A job left without its document would wait in the queue for ever.
        cupsCancelDestJob(http, dest, job);
        return;
    }
    answer->job = job;
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) void printqueue_find_default(printqueue_answer *answer)
{
    clear(answer);
    const std::string named = namedDefault();
    copyText(answer->printer, named.c_str());
    http_t *http = connectToService(answer);
    if (!http) {
        if (named.empty())
            answer->status = PRINTQUEUE_NO_DEFAULT;
        return;
    }
    std::string name = named;
    if (name.empty()) {
        const char *serverDefault = cupsGetDefault2(http);
        name = serverDefault ? serverDefault : "";
    }
    if (name.empty()) {
        answer->status = PRINTQUEUE_NO_DEFAULT;
        httpClose(http);
        return;
    }
    copyText(answer->printer, name.c_str());
    if (cups_dest_t *dest = findPrinter(http, name.c_str(), answer)) {
        answer->status = PRINTQUEUE_READY;
        const char *state = cupsGetOption("printer-state", dest->num_options, dest->options);
        answer->stopped = state && std::atoi(state) == IPP_PSTATE_STOPPED;
        readPaper(http, dest, answer);
        cupsFreeDests(1, dest);
    }
    httpClose(http);
}

__attribute__((visibility("default"))) void printqueue_submit(const char *printer, const char *title, const char *pdf,
                                                              size_t size, printqueue_answer *answer)
{
    // The caller may hand back the name of an earlier answer, which is cleared here.
    const std::string name = printer ? printer : "";
    clear(answer);
    copyText(answer->printer, name.c_str());
    http_t *http = connectToService(answer);
    if (!http)
        return;
    if (cups_dest_t *dest = findPrinter(http, name.c_str(), answer)) {
        answer->status = PRINTQUEUE_READY;
        sendJob(http, dest, title, pdf, size, answer);
        if (answer->status == PRINTQUEUE_READY)
            readState(http, name.c_str(), answer);
        cupsFreeDests(1, dest);
    }
    httpClose(http);
}

} // extern "C"
