// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/listbox.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace common;
using namespace Qt::StringLiterals;

namespace {

// A window holding a line edit (to take the focus first when asked) and a list of five
// items, shown and active as a user meets it.
class ListWindow {
public:
    explicit ListWindow(bool editFirst = false)
    {
        auto *layout = new QVBoxLayout(&window);
        if (editFirst) {
            edit = new QLineEdit(&window);
            layout->addWidget(edit);
        }
        list = makeListBox(&window, u"List1"_s);
        layout->addWidget(list);
        for (const QString &text : {u"001  Apple"_s, u"002  Pear"_s, u"003  Plum"_s, u"004  Fig"_s, u"005  Date"_s})
            list->addItem(text);
        chosen = std::make_unique<QSignalSpy>(list, &ListBox::itemChosen);
        window.resize(300, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

    void click(int row) const
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }
    /// The rows of the items chosen, in order.
    QList<int> chosenRows() const
    {
        QList<int> rows;
        for (const QList<QVariant> &arguments : *chosen)
            rows << list->row(arguments.at(0).value<QListWidgetItem *>());
        return rows;
    }

    QWidget window;
    QLineEdit *edit = nullptr;
    ListBox *list = nullptr;
    std::unique_ptr<QSignalSpy> chosen;
};

} // namespace

class TestListBox : public QObject {
    Q_OBJECT

private slots:
    void takingTheFocusChoosesNothing_data();
    void takingTheFocusChoosesNothing();
    void aClickChoosesTheItemClicked();
    void theKeysMoveTheChoice();
    void codeChoosesNothing();
};

void TestListBox::takingTheFocusChoosesNothing_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("the window opens on the list") << u"window"_s;
    QTest::newRow("the Tab key") << u"tab"_s;
    QTest::newRow("focus set by the program") << u"program"_s;
}

void TestListBox::takingTheFocusChoosesNothing()
{
    QFETCH(QString, how);
    ListWindow w(how == u"tab");
    if (how == u"tab") {
        QTRY_VERIFY(w.edit->hasFocus());
        QTest::keyClick(w.edit, Qt::Key_Tab);
    } else if (how == u"program") {
        w.list->setFocus(Qt::OtherFocusReason);
    }
    QTRY_VERIFY(w.list->hasFocus());
    QCoreApplication::processEvents();
    QCOMPARE(w.list->currentRow(), -1);
    QVERIFY(w.list->selectedItems().isEmpty());
    QCOMPARE(w.chosenRows(), QList<int> {});
}

void TestListBox::aClickChoosesTheItemClicked()
{
    ListWindow w;
    w.click(2);
    // The item chosen before, chosen again, is a choice too.
    w.click(2);
    w.click(4);
    QCOMPARE(w.chosenRows(), (QList<int> {2, 2, 4}));
    QCOMPARE(w.list->currentRow(), 4);

    // Below the last item there is nothing to choose.
    const QRect last = w.list->visualItemRect(w.list->item(4));
    QTest::mouseClick(w.list->viewport(), Qt::LeftButton, {}, QPoint(last.center().x(), last.bottom() + 40));
    QCOMPARE(w.chosenRows(), (QList<int> {2, 2, 4}));
}

void TestListBox::theKeysMoveTheChoice()
{
    ListWindow w;
    QTRY_VERIFY(w.list->hasFocus());
    // With no item current the first key down picks the first item.
    QTest::keyClick(w.list, Qt::Key_Down);
    QTest::keyClick(w.list, Qt::Key_Down);
    QTest::keyClick(w.list, Qt::Key_End);
    QTest::keyClick(w.list, Qt::Key_Up);
    // The first item stays chosen when Up finds nothing above it.
    QTest::keyClick(w.list, Qt::Key_Home);
    QTest::keyClick(w.list, Qt::Key_Up);
    QCOMPARE(w.chosenRows(), (QList<int> {0, 1, 4, 3, 0}));
    QCOMPARE(w.list->selectedItems(), QList<QListWidgetItem *> {w.list->item(0)});
}

void TestListBox::codeChoosesNothing()
{
    ListWindow w;
    w.list->setCurrentRow(3);
    w.list->setCurrentItem(w.list->item(1));
    w.list->addItem(u"006  Kiwi"_s);
    w.list->clear();
    QCOMPARE(w.chosenRows(), QList<int> {});
}

QTEST_MAIN(TestListBox)
#include "test_listbox.moc"
