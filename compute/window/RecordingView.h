#pragma once
// A calculation window without widgets: it holds the box texts, records the messages, and
// passes text changes back to the wizard as a real window does. Used by the command-line
// calculator and by tests of the core.

#include <array>
#include <string>
#include <vector>

#include "compute/window/ProblemWizard.h"

namespace taldor {

class RecordingView final : public WizardView {
public:
    // The boxes start with their default texts.
    RecordingView();

    // The wizard whose change handler the box texts notify; set once it exists.
    void attach(ProblemWizard* wizard) { m_wizard = wizard; }

    std::string boxText(Box box) const override { return m_texts[static_cast<std::size_t>(box)]; }
    void setBoxText(Box box, const std::string& text) override;
    void focusBox(Box box) override { m_focused = box; }
    void noteMessageCode(const std::string& code) override { m_pendingCode = code; }
    void showMessage(const std::string& text) override { record(text); }
    // The fault's message is recorded as the user reads its first line; the second line, naming
    // the input, apart.
    void showFault(const std::string& message, const std::string& detail) override {
        record(message);
        m_faultDetails.push_back(detail);
    }
    void showRefusal(const std::string& text, const std::string& detail) override {
        record(text);
        m_details.push_back(detail);
    }
    void openRangeSheet(const std::string& sheet) override { m_sheets.push_back(sheet); }
    void showSeries(int slot, const SeriesState&) override {
        ++m_seriesShows[static_cast<std::size_t>(slot)];
    }

    const std::vector<std::string>& messages() const { return m_messages; }
    // The stable code of each message, in the same order ("" for a message shown without one).
    const std::vector<std::string>& messageCodes() const { return m_codes; }
    // The informative lines of the refusals shown, in order.
    const std::vector<std::string>& details() const { return m_details; }
    const std::vector<std::string>& sheets() const { return m_sheets; }
    const std::vector<std::string>& faultDetails() const { return m_faultDetails; }
    Box focused() const { return m_focused; }
    int seriesShows(int slot) const { return m_seriesShows[static_cast<std::size_t>(slot)]; }

private:
    void record(const std::string& text) {
        m_messages.push_back(text);
        m_codes.push_back(m_pendingCode);
        m_pendingCode.clear();
    }

    std::array<std::string, kBoxCount> m_texts;
    std::vector<std::string> m_messages;
    std::vector<std::string> m_codes;
    std::string m_pendingCode;
    std::vector<std::string> m_details;
    std::vector<std::string> m_sheets;
    std::vector<std::string> m_faultDetails;
    std::array<int, kSlotCount> m_seriesShows{};
    Box m_focused = Box::AguaDens;
    ProblemWizard* m_wizard = nullptr;
};

// A window with its wizard, ready to be driven as a user would.
class RecordedWindow {
public:
    RecordedWindow() : wizard(view) { view.attach(&wizard); }
    // Types a text into a box: enters it, replaces the text, leaves it. Returns the exit check's
    // verdict.
    bool type(Box box, const std::string& text) {
        wizard.boxEnter(box);
        view.setBoxText(box, text);
        return wizard.boxExit(box);
    }

    RecordingView view;
    ProblemWizard wizard;
};

}  // namespace taldor
