// SPDX-License-Identifier: GPL-3.0-or-later
#include "printservice.h"

#include "common/printqueue/printqueue.h"

#include "../text/resultspaths.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace common {

PrintService::PrintService(const QString &modulePath) : m_module(modulePath)
{
    // Every symbol bound at load: a library that is missing is told then, not mid-printout.
    m_module.setLoadHints(QLibrary::ResolveAllSymbolsHint);
}

bool PrintService::load(PrinterAnswer &answer)
{
    // Once both functions are resolved, later calls return at once without touching the module.
    if (m_findDefault && m_submit)
        return true;
    // Only an absolute path is tried; an empty or relative one fails with this reason and nothing
    // is loaded.
    if (m_module.fileName().isEmpty() || !QDir::isAbsolutePath(m_module.fileName())) {
        answer.reason = u"the print module's place is not known"_s;
        return false;
    }
    if (!m_module.load()) {
        answer.reason = m_module.errorString();
        return false;
    }
    m_findDefault = reinterpret_cast<printqueue_find_default_function>(m_module.resolve("printqueue_find_default"));
    m_submit = reinterpret_cast<printqueue_submit_function>(m_module.resolve("printqueue_submit"));
    // Both functions are needed; when either is missing both are cleared, so neither is ever
    // called alone and the next call tries the whole load again.
    if (!m_findDefault || !m_submit) {
        answer.reason = m_module.errorString();
        m_findDefault = nullptr;
        m_submit = nullptr;
        return false;
    }
    return true;
}

PrinterAnswer PrintService::answerOf(const printqueue_answer &answer)
{
    // The status starts as unavailable, which only a failed load leaves in place; each code from
    // the module maps to another status, and any unknown code maps to noService.
    PrinterAnswer result;
    switch (answer.status) {
    case PRINTQUEUE_READY:
        result.status = PrinterAnswer::Status::ready;
        break;
    case PRINTQUEUE_NO_DEFAULT:
        result.status = PrinterAnswer::Status::noDefault;
        break;
    case PRINTQUEUE_GONE:
        result.status = PrinterAnswer::Status::gone;
        break;
    case PRINTQUEUE_REFUSED:
        result.status = PrinterAnswer::Status::refused;
        break;
    default:
        result.status = PrinterAnswer::Status::noService;
        break;
    }
    result.printer = QString::fromUtf8(answer.printer);
    result.reason = QString::fromUtf8(answer.reason);
    result.stopped = answer.stopped != 0;
    // The paper is set only when both sides are positive; otherwise it stays an invalid page size,
    // meaning the printer named none.
    if (answer.page_width > 0 && answer.page_height > 0)
        result.paper = QPageSize(QSizeF(answer.page_width, answer.page_height), QPageSize::Point);
    result.margins = QMarginsF(answer.margin_left, answer.margin_top, answer.margin_right, answer.margin_bottom);
    result.job = answer.job;
    return result;
}

PrinterAnswer PrintService::defaultPrinter()
{
    PrinterAnswer failed;
    if (!load(failed))
        return failed;
    // The answer is zeroed before the module fills it.
    printqueue_answer answer {};
    m_findDefault(&answer);
    return answerOf(answer);
}

PrinterAnswer PrintService::submit(const QString &printer, const QString &title, const QByteArray &pdf)
{
    PrinterAnswer failed;
    // A failed load still reports which printer was meant.
    failed.printer = printer;
    if (!load(failed))
        return failed;
    printqueue_answer answer {};
    // The UTF-8 byte arrays live until the end of this statement, so their pointers stay valid for
    // the whole call.
    m_submit(printer.toUtf8().constData(), title.toUtf8().constData(), pdf.constData(), size_t(pdf.size()), &answer);
    return answerOf(answer);
}

QString printModulePath(const QString &executableFolder)
{
    // cleanPath folds any "." and ".." parts of the joined path.
    return QDir::cleanPath(joinPath(executableFolder, QStringLiteral(PRINT_MODULE_FROM_PROGRAMS)));
}

} // namespace common
