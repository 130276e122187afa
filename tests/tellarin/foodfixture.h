// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tellarin/program.h"
#include "tellarin/shared.h"
#include "tellarin/windownames.h"

#include "common/text/numberformat.h"
#include "common/ui/picturebox.h"
#include "common/ui/windowregistry.h"

#include "../common/programfixture.h"
#include "fooddata.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <memory>

namespace fixture {

using Qt::StringLiterals::operator""_s;

/// The whole of tellarin on a food file of its own.
class Program : public ProgramRun<tellarin::Shared> {
public:
    explicit Program(const QByteArray &foodFile)
    {
        writeFile(data.filePath(u"tellarindata.csv"_s), foodFile);
        tellarin::defineWindows(*windows, shared);
    }

    /// Shows the start-up window and waits, as a user does, until it offers the choice of
    /// reference values or tells why it cannot start: it reads the food file after its first paint.
    common::Form *start()
    {
        common::Form *form = windows->show(tellarin::window::a1browse);
        if (form && !QTest::qWaitFor([this] { return startupShown(); }))
            qWarning("The start-up window offered neither the choice of reference values nor a failure");
        return form;
    }

    /// Whether the start-up window shows the choice of reference values or a failed start.
    bool startupShown() const
    {
        for (const QString &name : {u"Frame1"_s, u"startupfailure"_s}) {
            const QWidget *shown = control<QWidget>(tellarin::window::a1browse, name);
            if (shown && shown->isVisible())
                return true;
        }
        return false;
    }
};

} // namespace fixture
