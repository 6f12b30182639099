// The description window: its six pages, its menu and its picture buttons, against a frame
// that records what is asked of it.

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "app/untPict.h"
#include "app/untProbDesc.h"
#include "compute/problems/ModelProblems.h"
#include "tests/support/QtTestGuards.h"
#include "tests/support/RecordingFrame.h"

namespace {

// Collects the text of every QLabel below the page, including those nested deeper, in the order
// findChildren returns them. modelProblemLines relies on that order when it drops the first entry
// and compares the rest line by line.
QStringList LabelTexts(const QWidget* page) {
    QStringList texts;
    for (const QLabel* label : page->findChildren<QLabel*>()) texts << label->text();
    return texts;
}

}  // namespace

// QtTest runs each private slot as a test. It calls init before each one and cleanup after it, so
// every test and every data row gets a fresh frame and window.
class TestDescription : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // FailOnQtWarnings is called before anything is built, so it is already in place while the
    // window is constructed. Waiting for the window to be exposed lets the later visibility, click
    // and geometry checks work on a laid-out window.
    void init() {
        taldor::testing::FailOnQtWarnings();
        m_frame = std::make_unique<taldor::testing::RecordingFrame>();
        // The window gets a raw pointer to the frame, so the frame must outlive it. cleanup and
        // the field order below both keep that rule.
        m_window = std::make_unique<TfrmProbDesc>(m_frame.get());
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void cleanup() {
        // The window is destroyed before the frame it points to, and the leak check runs only
        // after both are gone.
        m_window.reset();
        m_frame.reset();
        TALDOR_VERIFY_NO_LEAK();
    }

    void caption() {
        QCOMPARE(m_window->windowTitle(),
                 QStringLiteral("Description of the calculation methodology"));
    }

    // One row per tab, index 0 to 5: the page's object name, its tab caption, and the text
    // expected in the first label on that page.
    void pages_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "tbshMecaGene"
                           << "General mechanism"
                           << "The presence of hydraulic structures in a water current leads to a "
                              "flow contraction followed by an expansion (C/E). The consequent "
                              "generation of coherent turbulent structures, which are responsible "
                              "for the process of local scour.";
        QTest::newRow("1")
            << 1 << "tbshFenoDomi"
            << "Dominant phenomenon"
            << "In general, the C/E can be produced either in the vertical or in the "
               "horizontal plane. A methodology is proposed consisting in "
               "establishing if the dominant phenomenon is taking place in one of "
               "the two planes or in both at the same time";
        QTest::newRow("2")
            << 2 << "tbshCEVert"
            << "Vertical C/E"
            << "The C/E in the vertical plane can be originated in variations of the "
               "bottom level (sills, steps) or in hydraulic structures which "
               "penetrate the flow through the free surface (gates, wide culverts)";
        QTest::newRow("3") << 3 << "tbshCEHori"
                           << "Horizontal C/E"
                           << "The C/E in the horizontal plane can be produced by protuberances at "
                              "the river margins (abutments, spur dikes) of by obstructions within "
                              "the water course (bridge piers).";
        QTest::newRow("4")
            << 4 << "tbshCEVertHori"
            << "Vert./Hor. C/E"
            << "The C/E simultaneously in both planes may be caused by orifices "
               "(narrow culverts) of by a combination of structures at the bottom or "
               "surface with protuberances or obstructions (sills and spur dikes, "
               "steps and bridge piers).";
        QTest::newRow("5") << 5 << "tbshProblTipo"
                           << "Model Problem"
                           << "Once identified the dominant phenomenon, the calculation of the "
                              "maximum scour depth is performed by assimilating the analyzed "
                              "problem to a model problem, for which one or more formulae are "
                              "available to estimate that depth.";
    }

    // Every row also checks that there are exactly six tabs. The page is then switched with a real
    // mouse click at the centre of the tab's rectangle, so the switch goes through the tab bar as
    // a user's would.
    void pages() {
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, text);
        auto* pages = m_window->findChild<QTabWidget*>(QStringLiteral("pgDescripcion"));
        QVERIFY(pages);
        QCOMPARE(pages->count(), 6);
        QCOMPARE(pages->widget(index)->objectName(), name);
        QCOMPARE(pages->tabText(index), caption);
        // The user clicks the tab and reads the page.
        QTest::mouseClick(pages->tabBar(), Qt::LeftButton, Qt::NoModifier,
                          pages->tabBar()->tabRect(index).center());
        QCOMPARE(pages->currentIndex(), index);
        QWidget* page = pages->currentWidget();
        QVERIFY(page->isVisible());
        // value(0) gives nullptr when the page has no label, so QVERIFY fails the test instead of
        // letting it dereference null.
        auto* paragraph = page->findChildren<QLabel*>().value(0);
        QVERIFY(paragraph);
        QCOMPARE(paragraph->text(), text);
        QVERIFY(paragraph->wordWrap());
        QVERIFY(paragraph->isVisible());
        // The pages' text is one size larger than the rest of the window.
        QCOMPARE(paragraph->font().pointSizeF(), m_window->font().pointSizeF() + 1);
    }

    // The page is made current first so its labels are visible for the checks below. The first
    // label is the paragraph that pages already tested, so mid(1) leaves the nine lines, and
    // QCOMPARE fixes their order as well.
    void modelProblemLines() {
        auto* pages = m_window->findChild<QTabWidget*>(QStringLiteral("pgDescripcion"));
        QWidget* page = m_window->findChild<QWidget*>(QStringLiteral("tbshProblTipo"));
        pages->setCurrentWidget(page);
        const QStringList texts = LabelTexts(page);
        const QStringList expected = {
            "The eight model problems considered are the following :",
            "Problem of the confined vortex (PCV)",
            "Problem of the step (PSt)",
            "Problem of the plunging jet (PPJ)",
            "Problem of the wide culvert (PWC)",
            "Problem of the spur dike/abutment (PDA)",
            "Problem of the protected spur dike/abutment (PPA)",
            "Problem of the bridge pier (PBP)",
            "Problem of the narrow culvert (PNC)",
        };
        QCOMPARE(texts.mid(1), expected);
        // Every line is visible, one below the other.
        int previousTop = -1;
        for (const QLabel* label : page->findChildren<QLabel*>()) {
            QVERIFY(label->isVisible());
            QVERIFY(label->geometry().top() > previousTop);
            previousTop = label->geometry().top();
            QVERIFY(label->geometry().bottom() < page->height());
        }
    }

    // Walks the table of model problems: each problem's line is on the page with a button for
    // each of its pictures, showing that picture's caption; nothing else stands there.
    void linesFromTheProblemTable() {
        // The page is not made current here: lines are matched only by text and buttons by name,
        // so visibility does not matter.
        QWidget* page = m_window->findChild<QWidget*>(QStringLiteral("tbshProblTipo"));
        const QStringList texts = LabelTexts(page);
        int buttons = 0;
        for (const taldor::ProblemDescriptor& p : taldor::ModelProblems()) {
            const taldor::ProblemDescriptor* owner =
                p.descriptionLine ? &p : taldor::FindProblem(p.describedWith);
            // The failure message is the problem's code number, so a failing row names the
            // problem.
            QVERIFY2(owner && owner->descriptionLine, qPrintable(QString::number(p.code)));
            QVERIFY2(texts.contains(QString::fromUtf8(owner->descriptionLine)),
                     owner->descriptionLine);
            // Each problem has at most two pictures. A null picture class means that slot is
            // unused and it is skipped.
            const std::pair<const char*, const char*> pictures[] = {
                {p.pictureButton, p.picture}, {p.secondPictureButton, p.secondPicture}};
            for (const auto& [name, windowClass] : pictures) {
                if (!windowClass) continue;
                auto* button = page->findChild<QToolButton*>(QString::fromLatin1(name));
                QVERIFY2(button, windowClass);
                // Every picture of the table has its picture window.
                const taldor::app::PictureSpec* spec =
                    taldor::app::FindPictureSpec(QString::fromLatin1(windowClass));
                QVERIFY2(spec, windowClass);
                // Each button's tooltip must equal the caption of the picture window it opens.
                QCOMPARE(button->toolTip(), QString::fromUtf8(spec->caption));
                ++buttons;
            }
        }
        // The count of buttons found through the table must equal every tool button on the page. A
        // problem with two pictures adds 2, for example, and any extra button fails the test. If
        // two table entries named the same button, it would be counted twice against one widget
        // and also fail.
        QCOMPARE(page->findChildren<QToolButton*>().size(), buttons);
    }

    // Each row gives a button's object name, the text of the line it must stand on, and the window
    // class the frame must be asked to open. Names are matched exactly as written.
    void pictureButtons_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("windowClass");
        QTest::newRow("PVC1") << "bbtnPictPVC1"
                              << "Problem of the confined vortex (PCV)"
                              << "TfrmPictPVC1";
        QTest::newRow("PVC2") << "bbtnPictPVC2"
                              << "Problem of the confined vortex (PCV)"
                              << "TfrmPictPVC2";
        QTest::newRow("PEn") << "bbtnPictPEn"
                             << "Problem of the step (PSt)"
                             << "TfrmPictPEn";
        QTest::newRow("PCZ") << "bbtnPictPCZ"
                             << "Problem of the plunging jet (PPJ)"
                             << "TfrmPictPCZ";
        QTest::newRow("PAC") << "BitBtn4"
                             << "Problem of the wide culvert (PWC)"
                             << "TfrmPictPAC";
        QTest::newRow("PEs1") << "bbtnPictPEs1"
                              << "Problem of the spur dike/abutment (PDA)"
                              << "TfrmPictPEs1";
        QTest::newRow("PES2") << "bbtnPictPEs2"
                              << "Problem of the spur dike/abutment (PDA)"
                              << "TfrmPictPES2";
        QTest::newRow("PEP") << "bbtnPictPEP"
                             << "Problem of the protected spur dike/abutment (PPA)"
                             << "TfrmPictPEP";
        QTest::newRow("PPi") << "BitBtn7"
                             << "Problem of the bridge pier (PBP)"
                             << "TfrmPictPPi";
        QTest::newRow("PAG") << "bbtnPictPAG"
                             << "Problem of the narrow culvert (PNC)"
                             << "TfrmPictPAG";
    }

    // The button must show only an icon: no text, and an icon that is not null.
    void pictureButtons() {
        QFETCH(QString, button);
        QFETCH(QString, line);
        QFETCH(QString, windowClass);
        auto* pages = m_window->findChild<QTabWidget*>(QStringLiteral("pgDescripcion"));
        QWidget* page = m_window->findChild<QWidget*>(QStringLiteral("tbshProblTipo"));
        pages->setCurrentWidget(page);
        auto* picture = page->findChild<QToolButton*>(button);
        QVERIFY(picture);
        QVERIFY(picture->isVisible());
        QVERIFY(picture->text().isEmpty());
        QVERIFY(!picture->icon().isNull());
        // It stands on its model problem's line, to the right of the text.
        QLabel* label = nullptr;
        // The loop does not stop at a match; if several labels carry the same text, the last one
        // found is used.
        for (QLabel* candidate : page->findChildren<QLabel*>())
            if (candidate->text() == line) label = candidate;
        QVERIFY(label);
        QVERIFY(picture->geometry().left() > label->geometry().left());
        // The vertical centres may differ by up to 3 pixels. A label centred at y 120 passes with
        // a button at 123 and fails with one at 124.
        QVERIFY(qAbs(picture->geometry().center().y() - label->geometry().center().y()) <= 3);

        // The frame is fresh for each row, so its record must hold exactly this one call after the
        // click.
        QTest::mouseClick(picture, Qt::LeftButton);
        QCOMPARE(m_frame->calls, QStringList{"openPicture " + windowClass});
        // The picture belongs to this window.
        QCOMPARE(m_frame->owners.value(0), m_window.get());
    }

    // ownMenus must return exactly three menus, in File, Window, Help order. Each menu's own
    // action carries the status tip checked at the end.
    void menus() {
        const QList<QMenu*> menus = m_window->ownMenus();
        QCOMPARE(menus.size(), 3);
        QCOMPARE(menus[0]->title(), QStringLiteral("&File"));
        QCOMPARE(menus[1]->title(), QStringLiteral("&Window"));
        QCOMPARE(menus[2]->title(), QStringLiteral("&Help"));
        // Separators become "-" so that the comparison also checks where the separator sits
        // between Close and Exit.
        auto texts = [](const QMenu* menu) {
            QStringList out;
            for (const QAction* action : menu->actions())
                out << (action->isSeparator() ? QStringLiteral("-") : action->text());
            return out;
        };
        QCOMPARE(texts(menus[0]), (QStringList{"&New", "&Open", "&Close", "-", "&Exit"}));
        QVERIFY(menus[1]->actions().isEmpty());
        QCOMPARE(texts(menus[2]), (QStringList{"About...", QStringLiteral("&Description")}));
        QCOMPARE(menus[0]->menuAction()->statusTip(), QStringLiteral("File related commands"));
        QCOMPARE(menus[1]->menuAction()->statusTip(), QStringLiteral("Window related commands"));
        QCOMPARE(menus[2]->menuAction()->statusTip(), QStringLiteral("Help topics"));
    }

    // Each row gives an action's object name and the exact list of frame calls that triggering it
    // must leave. Close must leave the list empty.
    void menuCommands_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("New") << "mmiFileNew" << QStringList{"fileNew"};
        QTest::newRow("Open") << "mmiFileOpen" << QStringList{"fileOpen"};
        QTest::newRow("Exit") << "mmiFileExit" << QStringList{"fileExit"};
        QTest::newRow("About") << "mmiHelpAbout" << QStringList{"helpAbout"};
        QTest::newRow("Descripcion") << "mmiHelpDesc" << QStringList{"helpDescription"};
        QTest::newRow("Close") << "mmiFileClose" << QStringList{};
    }

    // Every menu is searched, and the last action with a matching name is kept. trigger() fires
    // the action without opening any menu.
    void menuCommands() {
        QFETCH(QString, item);
        QFETCH(QStringList, calls);
        QAction* action = nullptr;
        for (QMenu* menu : m_window->ownMenus())
            for (QAction* candidate : menu->actions())
                if (candidate->objectName() == item) action = candidate;
        QVERIFY(action);
        action->trigger();
        QCOMPARE(m_frame->calls, calls);
        // Only "&Close" closes the window itself.
        QCOMPARE(m_window->isVisible(), item != QLatin1String("mmiFileClose"));
    }

private:
    // The frame is declared before the window, so if cleanup were skipped the members would still
    // be destroyed window first.
    std::unique_ptr<taldor::testing::RecordingFrame> m_frame;
    std::unique_ptr<TfrmProbDesc> m_window;
};

// QTEST_MAIN creates the application object and runs every test slot, calling each _data slot to
// supply the rows of its matching test.
QTEST_MAIN(TestDescription)
#include "tst_untProbDesc.moc"
