#pragma once
// The question asked when a save finds its library row saved by someone else since the window
// read it: overwrite that save, save the window's content as a new row, or cancel. One question
// for every window that keeps its work in the library.

class QDateTime;
class QString;
class QWidget;

namespace taldor::ui {

enum class ConflictChoice { Overwrite, SaveAsNew, Cancel };

// The row as it now is in the library: its name, who saved it (empty when not known) and when.
ConflictChoice AskSaveConflict(QWidget* parent, const QString& name, const QString& savedBy,
                               const QDateTime& when);

}  // namespace taldor::ui
