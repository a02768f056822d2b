// The N.A. order window: the area list and the boxes it shows, the keys,
// the NAOrder fragment, save and close, and the clean start.

#include "AnnexureTestSupport.h"
#include "InputHelpers.h"
#include "ScriptedServices.h"
#include "application/frmNaOrder.h"

#include <QAccessible>
#include <QtTest>

using namespace annexuretest;
using namespace testsupport;
using namespace mdlProject;

namespace {

// The order window shown as the user sees it (modal windows do not block here).
frmNaOrder& Shown()
{
    // Makes sure the main window exists, then loads the order and makes its surface the active
    // window before the slot uses it.
    MainWindow();
    frmNaOrder& f = frmNaOrder::get();
    f.show();
    QApplication::setActiveWindow(f.surface());
    QCoreApplication::processEvents();
    return f;
}

// Picks an entry from the list as the user does.
void pick(frmNaOrder& f, int position)
{
    f.cmbAreaForNA->setFocus();
    // Setting the index from code does not emit activated, so the signal is sent by hand to run
    // the same handler a user's choice would.
    f.cmbAreaForNA->setCurrentIndex(position);
    emit f.cmbAreaForNA->activated(position);
}

// What the area boxes show: "1" for shown, "0" for hidden, in the order
// txtArea1, lblUOM1, lblAreaDesc1, txtArea2, lblUOM2, lblAreaDesc2.
QString shownAreas(frmNaOrder& f)
{
    QString s;
    for (QWidget* w : {static_cast<QWidget*>(f.txtArea1), static_cast<QWidget*>(f.lblUOM1),
                       static_cast<QWidget*>(f.lblAreaDesc1), static_cast<QWidget*>(f.txtArea2),
                       static_cast<QWidget*>(f.lblUOM2), static_cast<QWidget*>(f.lblAreaDesc2)})
        s += w->isVisibleTo(f.surface()) ? QLatin1Char('1') : QLatin1Char('0');
    return s;
}

// This is the OrderDate format in the saved fragment, which differs from the picker's dd-MM-yyyy
// display.
QString today() { return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")); }

} // namespace

class TestNaOrder : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(QTest::qWaitForWindowExposed(MainWindow())); }

    void cleanup()
    {
        // Unloading makes every slot start from a freshly loaded order window.
        frmNaOrder::instance().unload();
        proposal = {};
        QCoreApplication::processEvents();
    }

    void loadStep()
    {
        frmNaOrder& f = frmNaOrder::get();
        QVERIFY(!f.isVisible());   // loading does not show it
        QCOMPARE(f.kind(), Form::Kind::Modal);
        QCOMPARE(f.caption(), QStringLiteral("N.A. Order Details"));
        // On load the picker holds today at midnight.
        QCOMPARE(f.DTPicker1->value(), QDateTime(QDate::currentDate(), QTime(0, 0)));
        QCOMPARE(f.DTPicker1->displayFormat(), QStringLiteral("dd-MM-yyyy"));
        QStringList entries;
        for (int i = 0; i < f.cmbAreaForNA->listCount(); ++i) {
            entries << f.cmbAreaForNA->list(i);
            // Each list entry's item data equals its position, from 0 for "--- Select ---" to 4
            // for "Mixed".
            QCOMPARE(f.cmbAreaForNA->itemDataAt(i), qint64(i));
        }
        QCOMPARE(entries, (QStringList{"--- Select ---", "Residential", "Commercial", "Industrial", "Mixed"}));
        // On load no entry is selected and the list's text is empty, so all six area boxes stay
        // hidden.
        QCOMPARE(f.cmbAreaForNA->listIndex(), -1);
        QCOMPARE(f.cmbAreaForNA->text(), QString());
        QCOMPARE(shownAreas(f), QStringLiteral("000000"));
    }

    void pickedUseShowsItsAreaBoxes_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("shown");
        QTest::newRow("select") << 0 << "000000";
        // Residential, Commercial and Industrial show only area 1 and its unit. Mixed shows all
        // six boxes, and "--- Select ---" shows none.
        QTest::newRow("residential") << 1 << "110000";
        QTest::newRow("commercial") << 2 << "110000";
        QTest::newRow("industrial") << 3 << "110000";
        QTest::newRow("mixed") << 4 << "111111";
    }
    void pickedUseShowsItsAreaBoxes()
    {
        QFETCH(int, position);
        QFETCH(QString, shown);
        frmNaOrder& f = Shown();
        // Where each control shown at the start stands (the land area box
        // and its caption among them): no choice moves it.
        QMap<QString, QRect> places;
        auto placeOf = [&f](Control* c) {
            QWidget* w = c->widget();
            // A control's place is its top-left corner mapped into the surface, together with its
            // size.
            return QRect(w->mapTo(f.surface(), QPoint(0, 0)), w->size());
        };
        for (Control* c : f.controls())
            if (c->widget()->isVisibleTo(f.surface()))
                places.insert(QStringLiteral("%1(%2) %3").arg(c->Name).arg(c->Index).arg(c->controlText()), placeOf(c));
        // More than ten places are needed for the check that nothing moves to mean anything.
        QVERIFY(places.size() > 10);
        // Picking Mixed first shows every area box, so the second pick also tests hiding them
        // again.
        pick(f, 4);   // from everything shown
        pick(f, position);
        QCoreApplication::processEvents();
        for (Control* c : f.controls()) {
            const QString key = QStringLiteral("%1(%2) %3").arg(c->Name).arg(c->Index).arg(c->controlText());
            if (places.contains(key))
                QCOMPARE(placeOf(c), places.value(key));
        }
        QCOMPARE(shownAreas(f), shown);
        QCOMPARE(f.cmbAreaForNA->listIndex(), position);
        // The window must follow naorder::FieldsShown for area 1 and area 2.
        const naorder::AreaFields table = naorder::FieldsShown(position);
        QCOMPARE(QString(shown[0]), QString(table.area1 ? "1" : "0"));
        QCOMPARE(QString(shown[3]), QString(table.area2 ? "1" : "0"));
    }

    // The list is typed into: screen readers meet its line, named as the
    // list is, by its caption.
    void areaListAndTheLineTypedIntoAreNamedByTheCaption()
    {
        frmNaOrder& f = Shown();
        const QString caption = QStringLiteral("Area for which N.A. Order Issued");
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(f.cmbAreaForNA);
        QCOMPARE(list->text(QAccessible::Name), caption);
        // The list has two accessible children, and its typed-into line is the second one, with
        // the same name as the list.
        QCOMPARE(list->childCount(), 2);
        QAccessibleInterface* line = QAccessible::queryAccessibleInterface(f.cmbAreaForNA->lineEdit());
        QCOMPARE(line->role(), QAccessible::EditableText);
        QCOMPARE(line->text(QAccessible::Name), caption);
        QCOMPARE(list->indexOfChild(line), 1);
    }

    void hiddenBoxKeepsItsTextAndIsSaved()
    {
        frmNaOrder& f = Shown();
        pick(f, 4);
        f.txtArea1->setText(QStringLiteral("120"));
        f.txtArea2->setText(QStringLiteral("80"));
        // Commercial hides area 2, but its text of 80 is still written on save.
        pick(f, 2);
        QCOMPARE(shownAreas(f), QStringLiteral("110000"));
        f.SaveNaOrder();
        QVERIFY(strNAOrderXML.contains(QStringLiteral("<AreaForNAOrder>Commercial</AreaForNAOrder>")));
        QVERIFY(strNAOrderXML.contains(QStringLiteral("<TxtArea2>80</TxtArea2>")));
    }

    void typedUseIsSavedButShowsNothing()
    {
        frmNaOrder& f = Shown();
        f.cmbAreaForNA->setFocus();
        QTRY_VERIFY(f.cmbAreaForNA->hasFocus());
        // Typing does not select an entry, so nothing is shown, but the save writes the typed use
        // trimmed to "Mixed".
        QTest::keyClicks(f.cmbAreaForNA, " Mixed ");
        QCOMPARE(shownAreas(f), QStringLiteral("000000"));
        f.SaveNaOrder();
        QVERIFY(strNAOrderXML.contains(QStringLiteral("<AreaForNAOrder>Mixed</AreaForNAOrder>")));
    }

    void restoredUseIsAppliedByTheClickHandler_data()
    {
        QTest::addColumn<QString>("restored");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("shown");
        // The click handler matches the restored text to an entry after trimming blanks, and
        // letter case counts. Text that matches no entry shows nothing, and the index is not
        // checked for those rows.
        QTest::newRow("a caption") << "Industrial" << 3 << "110000";
        QTest::newRow("a caption with blanks") << " Mixed " << 4 << "111111";
        QTest::newRow("letter case counts") << "industrial" << -1 << "000000";
        QTest::newRow("no caption") << "Farm" << -1 << "000000";
        QTest::newRow("empty") << "" << -1 << "000000";
    }
    void restoredUseIsAppliedByTheClickHandler()
    {
        QFETCH(QString, restored);
        QFETCH(int, selected);
        QFETCH(QString, shown);
        frmNaOrder& f = frmNaOrder::get();
        f.cmbAreaForNA->setText(restored);   // as the reader writes it: no handler runs
        QCOMPARE(shownAreas(f), QStringLiteral("000000"));
        // The click handler is called directly, as happens when a restored use is applied.
        f.cmbAreaForNA_Click();
        QCOMPARE(shownAreas(f), shown);
        if (selected >= 0)
            QCOMPARE(f.cmbAreaForNA->listIndex(), selected);
    }

    void keys_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // The order number drops #$%&*@^~ and keeps letters, digits, '/' and '-'. The land area
        // keeps only digits and '.'. Area 1 drops ',' and '#', the remark drops only '&' and '@',
        // and the list drops '#', '$' and '%'.
        QTest::newRow("order number") << "txtNaOrderNo" << "NA/12#$%&*@^~-3" << "NA/12-3";
        QTest::newRow("land area") << "txtLandArea" << "1a2.5 -x" << "12.5";
        QTest::newRow("first area") << "txtArea1" << "4,0.0#" << "40.0";
        QTest::newRow("remark") << "txtNARemark" << "ok & done @ 5 <b>" << "ok  done  5 <b>";
        QTest::newRow("area list") << "cmbAreaForNA" << "Mi#x$e%d" << "Mixed";
    }
    void keys()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        frmNaOrder& f = Shown();
        // Picking Mixed shows every area box so each can take the focus. Emptying the list's text
        // afterwards runs no handler, so the boxes stay shown.
        pick(f, 4);
        f.cmbAreaForNA->setText(QString());
        Control* c = f.control(box);
        QWidget* w = c->widget();
        w->setFocus();
        QTRY_VERIFY(w->hasFocus());
        QTest::keyClicks(w, typed);
        // controlText works for both the text boxes and the list, so one check covers every row.
        QCOMPARE(c->controlText(), kept);
        c->setControlText(QString());
        PasteText(w, typed);
        QCOMPARE(c->controlText(), kept);
    }

    void enterDoesNotMoveOn()
    {
        frmNaOrder& f = Shown();
        f.txtNaOrderNo->setFocus();
        QTRY_VERIFY(f.txtNaOrderNo->hasFocus());
        QTest::keyClick(f.txtNaOrderNo, Qt::Key_Return);
        QTest::qWait(20);
        // In this window Enter keeps the focus on the order number, unlike the checklists, where
        // it moves to the next box.
        QVERIFY(f.txtNaOrderNo->hasFocus());
    }

    void untouchedWindowSavesEmptyElementsAndToday()
    {
        frmNaOrder::get().SaveNaOrder();
        // The elements always come in this order. The date is today because the picker starts at
        // today.
        QCOMPARE(strNAOrderXML, "<NAOrder><OrderNo></OrderNo><OrderDate>" + today()
                                    + "</OrderDate><LandArea></LandArea><AreaForNAOrder></AreaForNAOrder>"
                                      "<TxtArea1></TxtArea1><TxtArea2></TxtArea2><Remark></Remark></NAOrder>");
    }

    void fragment_data()
    {
        QTest::addColumn<QStringList>("texts");   // order number, land area, use, area 1, area 2, remark
        QTest::addColumn<QString>("xml");
        // OrderNo, AreaForNAOrder, TxtArea1 and TxtArea2 are trimmed, while LandArea and Remark
        // keep their blanks. The date is written as 05/01/2020 without the 10:00 time.
        QTest::newRow("trimmed where the order says")
            << QStringList{"  NA/7 ", " 500 ", " Mixed ", " 300 ", " 200 ", " near road "}
            << "<NAOrder><OrderNo>NA/7</OrderNo><OrderDate>05/01/2020</OrderDate><LandArea> 500 </LandArea>"
               "<AreaForNAOrder>Mixed</AreaForNAOrder><TxtArea1>300</TxtArea1><TxtArea2>200</TxtArea2>"
               "<Remark> near road </Remark></NAOrder>";
        // '&', '<' and '>' are escaped exactly once, so a typed "&amp;" is written as "&amp;amp;".
        QTest::newRow("every value escaped once")
            << QStringList{"A<1>", "", "R&D", "", "", "x &amp; <y>"}
            << "<NAOrder><OrderNo>A&lt;1&gt;</OrderNo><OrderDate>05/01/2020</OrderDate><LandArea></LandArea>"
               "<AreaForNAOrder>R&amp;D</AreaForNAOrder><TxtArea1></TxtArea1><TxtArea2></TxtArea2>"
               "<Remark>x &amp;amp; &lt;y&gt;</Remark></NAOrder>";
    }
    void fragment()
    {
        QFETCH(QStringList, texts);
        QFETCH(QString, xml);
        frmNaOrder& f = frmNaOrder::get();
        // As pasted or read back: text set by code is taken whole.
        f.txtNaOrderNo->setText(texts[0]);
        f.DTPicker1->setValue(QDateTime(QDate(2020, 1, 5), QTime(10, 0)));
        f.txtLandArea->setText(texts[1]);
        f.cmbAreaForNA->setText(texts[2]);
        f.txtArea1->setText(texts[3]);
        f.txtArea2->setText(texts[4]);
        f.txtNARemark->setText(texts[5]);
        f.SaveNaOrder();
        QCOMPARE(strNAOrderXML, xml);
    }

    void saveHidesAndCloseKeepsTheFragment()
    {
        frmNaOrder& f = Shown();
        f.txtNaOrderNo->setText(QStringLiteral("1"));
        // The save button writes the fragment and hides the window.
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
        QVERIFY(!f.isVisible());
        QVERIFY(strNAOrderXML.contains(QStringLiteral("<OrderNo>1</OrderNo>")));

        f.show();
        f.txtNaOrderNo->setText(QStringLiteral("2"));
        // Close also hides the window but leaves the earlier fragment with OrderNo 1 until
        // SaveNaOrder runs again.
        QTest::mouseClick(f.cmdClose, Qt::LeftButton);
        QVERIFY(!f.isVisible());
        QVERIFY(strNAOrderXML.contains(QStringLiteral("<OrderNo>1</OrderNo>")));
        f.SaveNaOrder();   // the save-all sequence reads the controls
        QVERIFY(strNAOrderXML.contains(QStringLiteral("<OrderNo>2</OrderNo>")));
    }

    void newProposalClearsTheOrder()
    {
        frmNaOrder& f = frmNaOrder::get();
        f.txtNaOrderNo->setText(QStringLiteral("44"));
        f.SaveNaOrder();
        // A clean proposal unloads the order and empties its fragment. get then loads it again
        // with empty boxes.
        StartCleanProposal();
        QVERIFY(!frmNaOrder::instance().isLoaded());
        QVERIFY(strNAOrderXML.isEmpty());
        QCOMPARE(frmNaOrder::get().txtNaOrderNo->text(), QString());
    }
};

QTEST_MAIN(TestNaOrder)
#include "tst_naorder.moc"
