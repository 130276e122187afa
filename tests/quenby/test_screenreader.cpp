// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowwalksteps.h"

#include "../common/screenreader.h"

class TestScreenReader : public QObject {
    Q_OBJECT

private slots:
    void everyWindowNamesItsControlsThroughARun();
};

using namespace Qt::StringLiterals;

void TestScreenReader::everyWindowNamesItsControlsThroughARun()
{
    fixture::Program program;
    QStringList faults;
    fixture::walkTo(program, walk::walkThroughEveryWindow(), walk::walkThroughEveryWindow().size() - 1,
                    [&](const walk::Step &step) {
                        const QWidget *window = program.windows->find(step.window);
                        for (const QString &fault : fixture::namingFaults(window) + fixture::sharedNames(window))
                            faults << step.window + u": "_s + fault;
                    });
    faults.removeDuplicates();
    for (const QString &fault : std::as_const(faults))
        qWarning().noquote() << fault;
    QVERIFY(faults.isEmpty());
}

QTEST_MAIN(TestScreenReader)
#include "test_screenreader.moc"
