#pragma once
// The study window of a calculation: how sure its depths are. Three tabs, each a study of the
// depth-only evaluation of the calculation as it stood when the window was opened or last
// calculated: a sweep of one input, a tornado of every input varied by +-p %, and a Monte Carlo
// of the inputs drawn from distributions (SweepTab, TornadoTab, MonteCarloTab, behind the one
// interface StudyTab). A study runs on a thread of its own with a progress bar and Cancel; the
// window stays responsive, and closing it (or the calculation window that owns it) cancels the
// study and waits for its thread. Each tab's table saves as CSV and its chart as PNG or SVG,
// through the same code as the Results and Graphic pages.

#include <QDialog>
#include <QString>
#include <array>
#include <functional>
#include <memory>

#include "compute/studies/DepthEvaluation.h"
#include "compute/studies/StudyTables.h"

class QChart;
class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QThread;
class QTimer;

namespace taldor::output {

class StudyJob;
class StudyTab;

class StudyDialog : public QDialog {
    Q_OBJECT
public:
    // The tabs, in their order.
    enum Study { Sweep = 0, Tornado = 1, MonteCarlo = 2 };

    StudyDialog(const taldor::DepthModel& model, const QString& problemTitle,
                QWidget* parent = nullptr);
    ~StudyDialog() override;

    // A new calculation of the window: a running study is cancelled, the results go, the
    // settings stay where they still apply.
    void setModel(const taldor::DepthModel& model, const QString& problemTitle);
    // The same model with its names in the language in use: the results shown stay, and are
    // drawn again with the new names (the language changed).
    void renameModel(const taldor::DepthModel& model, const QString& problemTitle);
    const taldor::DepthModel& model() const { return m_model; }

    // The settings as typed, to keep with the calculation, and the same put back.
    taldor::StudySettings settings() const;
    void applySettings(const taldor::StudySettings& settings);

    // The commands of the buttons.
    void run();     // the study of the tab shown, once its settings are read
    void cancel();  // the running study stops at its next chunk of evaluations
    bool running() const { return m_thread != nullptr; }
    void saveTable();
    void saveImage();
    // Writes the table of the tab shown as CSV, or its chart as PNG (SVG for ".svg").
    bool writeTable(const QString& path);
    bool writeImage(const QString& path);

    QTabWidget* tabs() const { return m_tabs; }
    QChart* chart(Study s) const;
    // The table of a study as text, for the file and the tests.
    const taldor::StudyTable& table(Study s) const;

Q_SIGNALS:
    // A study ended (finished or cancelled) and its results are shown.
    void studyFinished();
    // A study was asked for, or the window closes: the settings as they stand are worth keeping.
    void settingsChanged();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    // The language changed: every text of the window shows it.
    void changeEvent(QEvent* event) override;

private:
    void setRunning(bool running);
    void updateProgress();
    void finished();
    void stopAndWait();
    void clearResults(Study s);
    void updateButtons();
    void retranslateUi();
    // The status line of a study is made again whenever the language changes.
    void setStatus(Study s, std::function<QString()> text, int progress);
    void showStatus();
    Study current() const;
    StudyTab& tab(Study s) const { return *m_tab[s]; }

    taldor::DepthModel m_model;
    QString m_problemTitle;

    QLabel* m_title;
    QTabWidget* m_tabs;
    // The studies, in the order of Study; each reads the model above.
    std::array<std::unique_ptr<StudyTab>, 3> m_tab;
    // The run.
    QProgressBar* m_progress;
    QLabel* m_status;
    QPushButton* m_run;
    QPushButton* m_cancel;
    QPushButton* m_saveTable;
    QPushButton* m_saveImage;
    QPushButton* m_close;
    QTimer* m_timer;

    // The running study and the tab it belongs to.
    std::shared_ptr<StudyJob> m_job;
    Study m_jobStudy = Sweep;
    QThread* m_thread = nullptr;

    // The line under the tabs and the progress bar of each study, for the tab shown.
    std::array<std::function<QString()>, 3> m_statusText;
    std::array<int, 3> m_progressValue{};
};

}  // namespace taldor::output
