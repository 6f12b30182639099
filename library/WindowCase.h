#pragma once
// What a calculation window holds, as a library record, and the model problem of a code as the
// Open dialog lists and filters it.

#include <QString>
#include <optional>

#include "compute/results/ReportHeader.h"
#include "compute/studies/StudyTables.h"
#include "library/CaseLibrary.h"

namespace taldor {
class ProblemWizard;
class WizardView;
}  // namespace taldor

namespace taldor::library {

// The record of a window's case: its name and observations as given, the case JSON of its
// answers and boxes, its Results-level problem code, and the caption and depth of each formula
// when its Results page is in use (empty otherwise). Id and times are left to the library.
// `study` holds the settings of the study window kept with the calculation, if any; `header` the
// report's project, structure, engineer and checker, kept in the case JSON.
CaseRecord RecordOfWindow(const ProblemWizard& wizard, const WizardView& view, const QString& name,
                          const QString& observations,
                          const std::optional<StudySettings>& study = std::nullopt,
                          const ReportHeader& header = {});

// Abbreviation of a code's model problem ("PCV", "PPA", ...); empty for codes of no model
// problem (a case that stopped before its Results).
QString ProblemAbbreviation(int code);

}  // namespace taldor::library
