#pragma once
// One study of the study window, as a tab: the settings it reads, the job it runs on a thread of
// its own, and the chart and table that show the result. The study window (StudyDialog) holds
// one tab per study (SweepTab, TornadoTab, MonteCarloTab) and runs their jobs, one at a time.

#include <QObject>
#include <QString>
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "compute/studies/DepthEvaluation.h"
#include "compute/studies/StudyTables.h"
#include "ui/TextSetters.h"

class QAbstractAxis;
class QAbstractSeries;
class QChart;
class QChartView;
class QColor;
class QLineEdit;
class QLineSeries;
class QPen;
class QTableWidget;
class QValueAxis;
class QWidget;

namespace taldor::output {

// What a study's thread works on: its own copy of the model and settings, the flags shared with
// the window, and the results it leaves for the window to show.
class StudyJob {
public:
    explicit StudyJob(const DepthModel& m) : model(m) {}
    virtual ~StudyJob() = default;
    StudyJob(const StudyJob&) = delete;
    StudyJob& operator=(const StudyJob&) = delete;

    // On the study's thread: the study, timed.
    void work();
    // Whether the study stopped at a Cancel before its end.
    virtual bool cancelled() const = 0;

    DepthModel model;
    std::atomic<bool> cancel{false};
    std::atomic<std::size_t> done{0};
    std::size_t total = 1;  // the evaluations in all, for the progress bar
    int threads = 1;
    double seconds = 0;

protected:
    virtual void run(const StudyRun& run) = 0;
};

class StudyTab : public QObject {
public:
    ~StudyTab() override;

    // The tab's page, its caption ("Sweep") and the stem of its files' names ("sweep").
    QWidget* page() const { return m_page; }
    virtual QString caption() const = 0;
    virtual QString fileStem() const = 0;

    // A new calculation: the inputs and formulae the settings offer follow the model.
    virtual void modelChanged() = 0;
    // The tab's settings as typed, into the settings kept with the calculation, and back.
    virtual void writeSettings(StudySettings& s) const = 0;
    virtual void applySettings(const StudySettings& s) = 0;
    // While a study runs, the settings of every tab wait; the results stay readable.
    virtual void setRunning(bool running);

    // The job of the settings as typed, with the message that refuses them (empty when they
    // can run).
    virtual std::shared_ptr<StudyJob> makeJob(std::string& refusal) const = 0;
    // Shows the results of a job of this tab that ran to its end; returns the status line
    // ("Sweep of 41 values in 3 ms."). `time` is how long it ran.
    virtual QString show(StudyJob& job, const QString& time) = 0;
    // The status line of the results shown, in the language in use.
    virtual QString statusLine() const = 0;
    // What a job of this tab did before it was cancelled, for the status line
    // (" after 2,000 of 10,000 samples"), or nothing; asked again when the language changes.
    virtual std::function<QString()> cancelledAfter(const StudyJob& job) const;
    // The language changed: the tab's captions, and the results shown drawn again (not run
    // again). `model` holds the formulae's and inputs' names as the core words them now.
    void retranslate();
    // The results go.
    void clear();

    bool shown() const { return m_shown; }
    // The table as text, for the file and the tests.
    const StudyTable& table() const { return m_table; }
    QChart* chart() const;
    QChartView* chartView() const { return m_chartView; }

protected:
    // `model` is the study window's, which outlives the tab; the page is named `pageName`.
    StudyTab(const DepthModel& model, const char* pageName);

    // The results of the study itself go (the table, chart and shown flag are cleared already).
    virtual void clearResults() = 0;
    // The chart and table of the results kept, drawn again.
    virtual void redraw() = 0;
    // The names the model gives (inputs, formulae) shown again in the settings.
    virtual void relabel() {}
    // A text of the study window, marked in the context "StudyTab", in the language in use.
    static QString T(const char* text);
    // The formula picker of the chart, which stays usable while a study runs; or none.
    virtual QWidget* formulaPicker() const { return nullptr; }
    // Fills the table widget with `t` and keeps it as the tab's table.
    void showTable(const StudyTable& t);

    // The widgets of a tab, made as every tab makes them.
    static QLineEdit* SettingBox(const char* name, QWidget* parent, int width = 90);
    static QTableWidget* ResultTable(const char* name, QWidget* parent);
    static QChartView* ChartView(const char* name, QWidget* parent);
    static void FillTable(QTableWidget* table, const StudyTable& t);

    // Chart drawing shared by the tabs.
    static QString Q(const std::string& s);
    static QString Number(double v);
    // The colour of a formula slot, the same in every chart of the window.
    static QColor SlotColour(int slot);
    static void ClearChart(QChart* chart);
    static QValueAxis* AddValueAxis(QChart* chart, Qt::Alignment where, const QString& title,
                                    double min, double max);
    // An axis over [lo, hi] widened to round ticks, as many as the round step gives.
    static void RoundRange(QValueAxis* axis, double lo, double hi);
    // An axis from 0 over data reaching `top`, in round steps.
    static void RoundFromZero(QValueAxis* axis, double top);
    static void Attach(QAbstractSeries* series, QAbstractAxis* x, QAbstractAxis* y);
    // A vertical line at x over the height of the plot, for a chart's marks.
    static QLineSeries* Mark(QChart* chart, const QString& name, double x, double top,
                             const QPen& pen);

    const DepthModel& m_model;
    QWidget* m_page;
    // Made by each tab where its page shows them.
    QChartView* m_chartView = nullptr;
    QTableWidget* m_tableWidget = nullptr;
    // The tab's own captions, set again when the language changes.
    ui::TextSetters m_texts;
    // How long the study shown ran ("3 ms").
    QString m_time;

private:
    StudyTable m_table;
    bool m_shown = false;
};

}  // namespace taldor::output
