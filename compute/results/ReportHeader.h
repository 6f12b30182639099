#pragma once
// What a calculation is for and who answers for it: the project, the structure, the engineer who
// made the calculation and the one who checked it. Typed with the observations, kept with the
// calculation and printed in the report's header.

#include <string>

namespace taldor {

struct ReportHeader {
    std::string project;
    std::string structure;
    std::string engineer;
    std::string checker;

    bool empty() const {
        return project.empty() && structure.empty() && engineer.empty() && checker.empty();
    }
    bool operator==(const ReportHeader& o) const {
        return project == o.project && structure == o.structure && engineer == o.engineer &&
               checker == o.checker;
    }
    bool operator!=(const ReportHeader& o) const { return !(*this == o); }
};

}  // namespace taldor
