// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/listbox.h"

#include <QAccessible>
#include <QAccessibleInterface>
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
            // Only with editFirst is there a line edit, laid out above the list, so the Tab case
            // can start from it; otherwise the list is the window's only control.
            edit = new QLineEdit(&window);
            layout->addWidget(edit);
        }
        list = makeListBox(&window, u"List1"_s);
        layout->addWidget(list);
        for (const QString &text : {u"001  Apple"_s, u"002  Pear"_s, u"003  Plum"_s, u"004  Fig"_s, u"005  Date"_s})
            list->addItem(text);
        // The spy is made before the window is shown, so a choice made by the opening itself, by
        // focus or activation, is caught too.
        chosen = std::make_unique<QSignalSpy>(list, &ListBox::itemChosen);
        window.resize(300, 400);
        window.show();
        // A failing QVERIFY here returns from the constructor only: the failure is recorded, but
        // the test function goes on.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

    void click(int row) const
    {
        // Clicks the centre of the row's rectangle in viewport coordinates; five rows fit well
        // inside the 400 pixel high window, so each row can be clicked.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }
    /// The rows of the items chosen, in order.
    QList<int> chosenRows() const
    {
        QList<int> rows;
        // The first argument of each itemChosen is the item; its row is looked up now, not when
        // the signal came.
        for (const QList<QVariant> &arguments : *chosen)
            rows << list->row(arguments.at(0).value<QListWidgetItem *>());
        return rows;
    }

    QAccessibleInterface *accessible() const { return QAccessible::queryAccessibleInterface(list); }
    QAccessibleTableInterface *table() const { return accessible()->tableInterface(); }
    QAccessibleActionInterface *rowActions(int row) const
    {
        // cellAt gives null for a row or column outside the table, and then rowActions gives null
        // as well.
        QAccessibleInterface *cell = table()->cellAt(row, 0);
        return cell ? cell->actionInterface() : nullptr;
    }
    /// Chooses the row as a screen reader does: by the row's toggle or press action, or by
    /// the table's row selection; returns whether it was taken.
    bool chooseAccessibly(const QString &how, int row) const
    {
        // "select" goes through the table interface; any other word is taken as the name of an
        // action of the row's cell.
        if (how == u"select")
            return table()->selectRow(row);
        QAccessibleActionInterface *actions = rowActions(row);
        // False when the row has no cell or does not offer the action, so a missing action is told
        // apart from one that chose nothing.
        if (!actions || !actions->actionNames().contains(how))
            return false;
        actions->doAction(how);
        return true;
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
    void aScreenReaderChoosesARowAsAClickDoes_data();
    void aScreenReaderChoosesARowAsAClickDoes();
    void aScreenReaderReadsTheRowsAndTheChoice();
    void aScreenReaderChoosesNothingWhereAClickCannot_data();
    void aScreenReaderChoosesNothingWhereAClickCannot();
    void aRowAskedForBeforeTheListChangedChoosesWhatStandsThereNow();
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
    // Lets any queued events run, so that a choice posted after the focus changed would be counted
    // by the checks below.
    QCoreApplication::processEvents();
    // -1 means there is no current row.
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
    // Three signals for three clicks, though the second click leaves the current row as it was.
    QCOMPARE(w.chosenRows(), (QList<int> {2, 2, 4}));
    QCOMPARE(w.list->currentRow(), 4);

    // Below the last item there is nothing to choose.
    const QRect last = w.list->visualItemRect(w.list->item(4));
    // 40 pixels below the last row is still inside the viewport, on the empty space under the five
    // rows.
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
    // Down gives 0, Down 1, End 4, Up 3, Home 0; the last Up at the top emits nothing, so there
    // are five entries, not six.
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
    // Setting the current row or item, adding and clearing all come from code, and none of them
    // may emit itemChosen.
    QCOMPARE(w.chosenRows(), QList<int> {});
}

void TestListBox::aScreenReaderChoosesARowAsAClickDoes_data()
{
    QTest::addColumn<int>("clickedFirst");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QList<int>>("chosen");
    const QString toggle = QAccessibleActionInterface::toggleAction();
    const QString press = QAccessibleActionInterface::pressAction();
    // clickedFirst -1 means no click before; chosen is everything the spy holds at the end, the
    // click included.
    QTest::newRow("the toggle of a row not selected") << -1 << toggle << QList<int> {2} << QList<int> {2};
    // Qt's own toggle would take the selection back and choose nothing.
    QTest::newRow("the toggle of the row selected") << 2 << toggle << QList<int> {2} << QList<int> {2, 2};
    QTest::newRow("the toggle of one row, then another") << -1 << toggle << QList<int> {1, 4} << QList<int> {1, 4};
    QTest::newRow("the press of a row") << -1 << press << QList<int> {3} << QList<int> {3};
    QTest::newRow("the table's row selection") << -1 << u"select"_s << QList<int> {1} << QList<int> {1};
    QTest::newRow("the table's selection of the row selected")
        << 1 << u"select"_s << QList<int> {1} << QList<int> {1, 1};
}

void TestListBox::aScreenReaderChoosesARowAsAClickDoes()
{
    QFETCH(int, clickedFirst);
    QFETCH(QString, how);
    QFETCH(QList<int>, rows);
    QFETCH(QList<int>, chosen);
    ListWindow w;
    if (clickedFirst >= 0)
        w.click(clickedFirst);
    for (const int row : rows)
        QVERIFY(w.chooseAccessibly(how, row));
    QCOMPARE(w.chosenRows(), chosen);
    // The row chosen last stands chosen alone, current as after a click.
    const int last = rows.last();
    QCOMPARE(w.list->currentRow(), last);
    QCOMPARE(w.list->selectedItems(), QList<QListWidgetItem *> {w.list->item(last)});
    // The accessible table must report the same single row as the widget's own selection.
    QCOMPARE(w.table()->selectedRows(), QList<int> {last});
}

void TestListBox::aScreenReaderReadsTheRowsAndTheChoice()
{
    ListWindow w;
    w.list->setAccessibleName(u"fruit on the shelf"_s);
    QAccessibleInterface *list = w.accessible();
    QCOMPARE(list->role(), QAccessible::List);
    QCOMPARE(list->text(QAccessible::Name), u"fruit on the shelf"_s);
    QCOMPARE(list->childCount(), 5);
    QCOMPARE(w.table()->rowCount(), 5);
    QCOMPARE(w.table()->columnCount(), 1);
    // Child 2 is the third item, "003  Plum".
    QAccessibleInterface *plum = list->child(2);
    QVERIFY(plum);
    QCOMPARE(plum->role(), QAccessible::ListItem);
    QCOMPARE(plum->text(QAccessible::Name), u"003  Plum"_s);
    QCOMPARE(plum->parent(), list);
    QCOMPARE(list->indexOfChild(plum), 2);
    QCOMPARE(plum->tableCellInterface()->rowIndex(), 2);
    QVERIFY(!plum->state().selected);

    w.click(2);
    QVERIFY(plum->state().selected);
    QVERIFY(w.table()->isRowSelected(2));
    // The row under a point of the screen, as a screen reader finds it under the pointer.
    const QRect onScreen = plum->rect();
    QVERIFY(onScreen.isValid());
    QCOMPARE(list->childAt(onScreen.center().x(), onScreen.center().y()), plum);
    // QTRY because the focus child may follow the click only after further events.
    QTRY_COMPARE(list->focusChild(), plum);
}

void TestListBox::aScreenReaderChoosesNothingWhereAClickCannot_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("a row beyond the last") << u"beyond"_s;
    QTest::newRow("a list that is disabled") << u"disabled"_s;
    QTest::newRow("a list that is hidden") << u"hidden"_s;
    QTest::newRow("a row unselected") << u"unselect"_s;
}

void TestListBox::aScreenReaderChoosesNothingWhereAClickCannot()
{
    QFETCH(QString, where);
    ListWindow w;
    const QString toggle = QAccessibleActionInterface::toggleAction();
    if (where == u"beyond") {
        // Row 5 is one past the last of the five rows 0 to 4; column 1 does not exist in a
        // one-column table.
        QVERIFY(!w.table()->selectRow(5));
        QVERIFY(!w.table()->cellAt(5, 0));
        QVERIFY(!w.table()->cellAt(0, 1));
    } else if (where == u"unselect") {
        w.click(3);
        // Unselecting is refused, so the row clicked stays selected and chosen once; the test
        // returns here because the checks after the branches expect nothing selected.
        QVERIFY(!w.table()->unselectRow(3));
        QCOMPARE(w.list->selectedItems(), QList<QListWidgetItem *> {w.list->item(3)});
        QCOMPARE(w.chosenRows(), QList<int> {3});
        return;
    } else {
        // The actions are taken while the list is still enabled and shown, and are used only after
        // it is disabled or hidden.
        QAccessibleActionInterface *actions = w.rowActions(1);
        QVERIFY(actions);
        if (where == u"disabled")
            w.list->setEnabled(false);
        else
            w.list->hide();
        actions->doAction(toggle);
        QVERIFY(!w.table()->selectRow(2));
    }
    QCOMPARE(w.chosenRows(), QList<int> {});
    QVERIFY(w.list->selectedItems().isEmpty());
}

void TestListBox::aRowAskedForBeforeTheListChangedChoosesWhatStandsThereNow()
{
    ListWindow w;
    // The interface for row 3 is taken while the list still holds the first five items.
    QAccessibleActionInterface *fourth = w.rowActions(3);
    QVERIFY(fourth);
    w.list->clear();
    for (const QString &text : {u"101  Cod"_s, u"102  Hake"_s, u"103  Ling"_s, u"104  Sole"_s})
        w.list->addItem(text);
    // Filling the list anew chose nothing; the row asked for before is the row that stands
    // at its place now, never an item that is gone.
    QCOMPARE(w.chosenRows(), QList<int> {});
    // Toggling it now chooses row 3 of the new items, "104  Sole".
    fourth->doAction(QAccessibleActionInterface::toggleAction());
    QCOMPARE(w.chosenRows(), QList<int> {3});
    QCOMPARE(w.list->currentItem()->text(), u"104  Sole"_s);

    // A row that is gone chooses nothing.
    delete w.list->takeItem(3);
    // After row 3 is taken out only rows 0 to 2 remain, so the spy keeps its one entry from the
    // earlier toggle.
    QVERIFY(!w.table()->cellAt(3, 0));
    QVERIFY(!w.table()->selectRow(3));
    QCOMPARE(w.chosen->count(), 1);
}

QTEST_MAIN(TestListBox)
#include "test_listbox.moc"
