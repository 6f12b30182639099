#pragma once
// The question asked when a save finds its library row saved by someone else since the window
// read it: overwrite that save, save the window's content as a new row, or cancel. One question
// for every window that keeps its work in the library.

class QWidget;

namespace taldor::library {
struct CaseRecord;
}

namespace taldor::ui {

enum class ConflictChoice { Overwrite, SaveAsNew, Cancel };

// `current` is the row as it now is in the library (who saved it, when, its name).
ConflictChoice AskSaveConflict(QWidget* parent, const library::CaseRecord& current);

}  // namespace taldor::ui
