#pragma once
// The calculation window driven as a user drives it: mouse clicks on the tabs, buttons and radio
// items, text typed into the boxes, Tab to move on. The free functions drive any calculation
// window (the timing and screenshot programs use them); WindowDriver adds what a test case needs
// around them: the modal seam that answers every message and dialog, a recording frame, and the
// windows it opened, closed after each test. A test class derives from WindowDriver beside
// QObject.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <memory>

#include "compute/state/ProblemCodes.h"
#include "tests/support/RecordingFrame.h"
#include "ui/Modal.h"
#include "wizard/untProbTipo.h"

namespace taldor::testing {

// A mouse click delivered to the top-level window first, which picks the widget under the
// pointer, as the platform delivers it (PlatformClick.cpp).
void PlatformClick(QWidget* widget, QPoint pos);

inline const QString kInvalid = QString::fromUtf8("The value entered is not valid.");
inline const QString kNonCohesive = "Only non-cohesive sediment is considered (d50 > 62 µm)";
inline const QString kTooShort = "The length of the protection is insufficient to be effective";

// The answers and data of one case, up to the page that follows Structure Data.
struct Road {
    int phenomenon = 0;     // item of "Dominant phenomenon"
    int obstacle = 0;       // item of the obstacle question
    int jet = -1;           // item of "Jet", when that question is asked
    QStringList local;      // "box=text" typed on Local Data
    QStringList structure;  // "box=text" typed on Structure Data
};

// Roads to the Complementary Data page of each final code (to the Results of 211).
inline Road RoadTo(int code) {
    static const struct {
        int code;
        Road road;
    } roads[] = {
        {111, {0, 0, -1, {}, {}}},
        {kCodeStep, {0, 0, 1, {}, {"edtEstrLongPlat=4.5"}}},
        {1122, {0, 0, 0, {}, {"edtEstrLongPlat=4.5"}}},
        {121, {0, 1, -1, {}, {}}},
        {122, {0, 1, -1, {}, {"edtEstrLongPlat=1"}}},
        {211, {1, 0, -1, {}, {}}},
        {212, {1, 0, -1, {}, {"edtEstrLongPlat=0.5"}}},
        {22, {1, 1, -1, {}, {}}},
        {31, {2, 0, -1, {}, {}}},
    };
    for (const auto& r : roads) {
        if (r.code == code) return r.road;
    }
    qFatal("no road to %d", code);
}

// A child widget of the window by object name; aborts when there is none.
template <class T = QWidget>
T* Child(const QWidget* window, const QString& name) {
    T* w = window->findChild<T*>(name);
    if (!w) qFatal("no widget %s", qPrintable(name));
    return w;
}

inline void ClickWidget(QWidget* w, QPoint at, bool platform = false) {
    if (platform) {
        PlatformClick(w, at);
    } else {
        QTest::mouseClick(w, Qt::LeftButton, {}, at);
    }
}
// Where a click presses a widget: a radio button reacts on its indicator and caption, not on
// the rest of its row.
inline QPoint ClickPoint(const QWidget* w) {
    return qobject_cast<const QRadioButton*>(w) ? QPoint(8, w->height() / 2) : w->rect().center();
}
inline void Click(const QWidget* window, const QString& name, bool platform = false) {
    QWidget* w = Child(window, name);
    ClickWidget(w, ClickPoint(w), platform);
}
inline void ClickTab(const QWidget* window, int index, bool platform = false) {
    QTabBar* bar = Child<QTabWidget>(window, "pgReplanteo")->tabBar();
    ClickWidget(bar, bar->tabRect(index).center(), platform);
}
// Clicks into a box and replaces its text by typing; the keys go wherever the focus is.
inline void Type(const QWidget* window, const QString& box, const QString& text) {
    Click(window, box);
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(target, Qt::Key_Delete);
    if (!text.isEmpty()) QTest::keyClicks(target, text);
}
inline void PressTab() {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
}
// Chooses an item of a question's radio group and presses the Continue button shown with it;
// false when no Continue button is shown.
inline bool Answer(const QWidget* window, const QString& group, int item) {
    Click(window, QString("%1Item%2").arg(group).arg(item));
    for (const char* name : {"btnContAfue01", "btnContAfue12", "btnContAfue23"}) {
        if (Child(window, name)->isVisible()) {
            Click(window, name);
            return true;
        }
    }
    return false;
}
// Types "box=text" entries in order.
inline void TypeAll(const QWidget* window, const QStringList& entries) {
    for (const QString& e : entries) {
        const auto eq = e.indexOf(QLatin1Char('='));
        Type(window, e.left(eq), e.mid(eq + 1));
    }
}
// Follows a road: the answers, the texts of each page, "Continue" on Structure Data and the jet
// answer. False when an answer found no Continue button.
inline bool Follow(const QWidget* window, const Road& road) {
    bool answered = true;
    Click(window, "btnN0");
    answered &= Answer(window, "rg0", road.phenomenon);
    TypeAll(window, road.local);
    Click(window, "btnN1");
    static const char* const groups[] = {"rg00", "rg01", "rg02"};
    answered &= Answer(window, groups[road.phenomenon], road.obstacle);
    TypeAll(window, road.structure);
    Click(window, "btnN2");
    if (road.jet >= 0) answered &= Answer(window, "rg000", road.jet);
    return answered;
}

class WindowDriver {
protected:
    // The test case's seam and the check that no window outlives its test.
    void startModalSeam() { m_modal = std::make_unique<taldor::ui::RecordingModalHandler>(); }
    void stopModalSeam() { m_modal.reset(); }
    void closeWindows() {
        for (const QPointer<TfrmProbTipo>& w : m_windows) delete w.data();
        m_windows.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    TfrmProbTipo* open() {
        auto* w = new TfrmProbTipo(&m_frame, nullptr);
        m_windows << w;
        m_w = w;
        w->show();
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w)) qWarning("calculation window not active");
        return w;
    }

    template <class T = QWidget>
    T* get(const QString& name) const {
        return Child<T>(m_w, name);
    }
    QLineEdit* edit(const QString& name) const { return get<QLineEdit>(name); }
    QTabWidget* pages() const { return get<QTabWidget>("pgReplanteo"); }

    // The indices of the tabs shown, "0123" for the four input pages.
    QString tabsShown() const {
        QString s;
        for (int i = 0; i < pages()->count(); ++i) {
            if (pages()->isTabVisible(i)) s += QString::number(i);
        }
        return s;
    }
    int current() const { return pages()->currentIndex(); }
    QStringList& messages() { return m_modal->messages; }

    static void clickWidget(QWidget* w, QPoint at, bool platform) { ClickWidget(w, at, platform); }
    static QPoint clickPoint(const QWidget* w) { return ClickPoint(w); }
    void click(const QString& name, bool platform = false) { Click(m_w, name, platform); }
    void clickTab(int index, bool platform = false) { ClickTab(m_w, index, platform); }
    void type(const QString& box, const QString& text) { Type(m_w, box, text); }
    void pressTab() { PressTab(); }
    void answer(const QString& group, int item) {
        if (!Answer(m_w, group, item)) QFAIL("no Continue button shown");
    }
    void typeAll(const QStringList& entries) { TypeAll(m_w, entries); }
    void follow(const Road& road) {
        if (!Follow(m_w, road)) QFAIL("no Continue button shown");
    }
    // The shown window's road to the default case of a code, calculated, on its Results page.
    // The protected spur dike's road reaches the Results page without the Calculation button.
    void calculateDefault(int code) {
        follow(RoadTo(code));
        if (code != 211) click("btnN3");
        QCOMPARE(current(), 4);
    }
    // The bold state of the shown formula slots, "1" bold and "0" plain, slot by slot.
    QString boldPattern() const {
        QString s;
        for (int k = 1; k <= 4; ++k) {
            if (!get(QString("btn%1").arg(k))->isVisible()) continue;
            s += get<QLabel>(QString("lbl%1").arg(k))->font().bold() ? '1' : '0';
        }
        return s;
    }
    QStringList shownFormulae() const {
        QStringList names;
        for (int k = 1; k <= 4; ++k) {
            if (get(QString("btn%1").arg(k))->isVisible())
                names << get<QLabel>(QString("lbl%1").arg(k))->text();
        }
        return names;
    }
    bool red(const QString& label) const {
        return get<QLabel>(label)->palette().color(QPalette::WindowText) == QColor(255, 0, 0);
    }

    std::unique_ptr<taldor::ui::RecordingModalHandler> m_modal;
    RecordingFrame m_frame;
    QList<QPointer<TfrmProbTipo>> m_windows;
    QPointer<TfrmProbTipo> m_w;
};

}  // namespace taldor::testing
