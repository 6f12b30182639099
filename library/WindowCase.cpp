#include "library/WindowCase.h"

#include "casefile/CaseFile.h"
#include "compute/problems/Classification.h"
#include "compute/problems/FormulaPanel.h"
#include "compute/problems/ModelProblems.h"
#include "compute/window/ProblemWizard.h"

namespace taldor::library {

CaseRecord RecordOfWindow(const ProblemWizard& wizard, const WizardView& view, const QString& name,
                          const QString& observations, const std::optional<StudySettings>& study,
                          const ReportHeader& header) {
    CaseRecord r;
    r.name = name;
    r.observations = observations;
    casefile::CaseInput c = casefile::CaseOfWindow(wizard, view);
    c.study = study;
    c.header = header;
    r.caseJson = QString::fromStdString(casefile::CaseFileJson(c).dump());
    const ProblemState& s = wizard.state();
    r.code = s.ClasObst == 0 ? 0
                             : ComposeProblemCode(kLevelResults, s.ClasPlatSufi, s.ClasFeno,
                                                  s.ClasObst, s.ClasChor);
    if (wizard.tabVisible(Page::Problema) && wizard.results()) {
        r.code = wizard.results()->code;
        // The formulae by their names as the core's table writes them, whatever the language of
        // the window: the library keeps no text of a language.
        const auto names = FormulaNames(r.code);
        for (int k = 0; k < kSlotCount; ++k) {
            const auto i = static_cast<std::size_t>(k);
            r.formula[i] = QString::fromLatin1(names[i] ? names[i] : kInactive);
            for (const ResultRow& row : wizard.results()->rows) {
                if (row.depthSlot == k) r.depth[i] = QString::fromStdString(row.value);
            }
        }
    }
    return r;
}

QString ProblemAbbreviation(int code) {
    const ProblemDescriptor* problem = FindProblem(code);
    return problem && problem->abbreviation ? QString::fromLatin1(problem->abbreviation)
                                            : QString();
}

}  // namespace taldor::library

namespace taldor::library {

QString FilterAbbreviation(int code) {
    const char* caption = FilterCaption(code);
    return caption ? QString::fromLatin1(caption) : QString();
}

}  // namespace taldor::library
