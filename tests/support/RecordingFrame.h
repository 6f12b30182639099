#pragma once
// The frame as a window sees it, for widget tests and timing programs: it records the commands
// forwarded to it, in order, and the owner given with each picture asked for, and offers the
// library of saved calculations it is given.

#include <QList>
#include <QString>
#include <QStringList>

#include "ui/FrameServices.h"

class QWidget;

namespace taldor::library {
class CaseLibrary;
}

namespace taldor::testing {

class RecordingFrame final : public taldor::ui::FrameServices {
public:
    void fileNew() override { calls << QStringLiteral("fileNew"); }
    void fileOpen() override { calls << QStringLiteral("fileOpen"); }
    void fileExit() override { calls << QStringLiteral("fileExit"); }
    void helpAbout() override { calls << QStringLiteral("helpAbout"); }
    void helpDescription() override { calls << QStringLiteral("helpDescription"); }
    void openPicture(const QString& windowClass, QWidget* owner) override {
        calls << QStringLiteral("openPicture ") + windowClass;
        owners << owner;
    }
    void openCaseFile(const QString& path) override {
        calls << QStringLiteral("openCaseFile ") + path;
    }
    taldor::library::CaseLibrary* caseLibrary() override { return library; }
    void clear() {
        calls.clear();
        owners.clear();
    }

    QStringList calls;
    QList<QWidget*> owners;  // one per "openPicture"
    taldor::library::CaseLibrary* library = nullptr;
};

}  // namespace taldor::testing
