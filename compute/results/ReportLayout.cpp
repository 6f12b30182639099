#include "compute/results/ReportLayout.h"

#include <cmath>
#include <initializer_list>
#include <utility>

#include "compute/numbers/Version.h"
#include "compute/problems/PageRows.h"
#include "compute/problems/Validity.h"
#include "compute/results/ReportDetails.h"
#include "compute/text/Translate.h"
#include "compute/window/ProblemWizard.h"

namespace taldor {

namespace {

// The sections of the report, in printing order; each is named after the page it transcribes.
struct Section {
    const char* heading;  // the page's caption
    const char* prefix;   // of its cell names: qrl + prefix + P<n> + R/V/U
    std::size_t capacity;
};
constexpr Section kGlobal{TALDOR_TR_NOOP("Report", "Global Data"), "N0", 8};
constexpr Section kLocal{TALDOR_TR_NOOP("Report", "Local Data"), "N1", 1};
constexpr Section kStructure{TALDOR_TR_NOOP("Report", "Structure Data"), "N2", 3};
constexpr Section kComplementary{TALDOR_TR_NOOP("Report", "Complementary Data"), "N3", 6};
constexpr Section kResults{TALDOR_TR_NOOP("Report", "Results"), "NP", 10};
constexpr const char* kObservationsHeading = TALDOR_TR_NOOP("Report", "Observations");

// One printed line: parameter name, value and unit, and a word printed beside the unit.
struct Line {
    std::string parameter;
    std::string value;
    std::string unit;
    std::string mark;
};

// The Structure Data page of a Results-level code is the one of its first two digits: 1121 and
// 111 were classified through 11, 212 through 21.
std::int32_t StructureCode(std::int32_t code) {
    while (code > 99) code /= 10;
    return code;
}

class LayoutBuilder {
public:
    explicit LayoutBuilder(ReportLayout& layout) : m_layout(layout) {}

    // The page that add() puts items on.
    int page = 0;

    // A section's heading 20 pixels above its first line, then its lines.
    void section(int index, const Section& sec, const std::vector<Line>& lines) {
        heading(index, sec.heading);
        for (std::size_t i = 0; i < lines.size() && i < sec.capacity; ++i) {
            const std::string stem = std::string("qrl") + sec.prefix + "P" + std::to_string(i + 1);
            const int top = ReportLineTop(index, m_nextLine);
            add(stem + "R", lines[i].parameter, ReportFont::Text, ReportAnchor::Left,
                kReportParameterLeft, top);
            add(stem + "V", lines[i].value, ReportFont::Text, ReportAnchor::Right,
                kReportValueRight, top);
            add(stem + "U", lines[i].unit, ReportFont::Text, ReportAnchor::Left, kReportUnitLeft,
                top);
            if (!lines[i].mark.empty()) {
                add(stem + "W", lines[i].mark, ReportFont::Text, ReportAnchor::Left,
                    kReportMarkLeft, top);
            }
            ++m_nextLine;
        }
    }

    // The observations box and its heading; returns the wrapped lines that do not fit in it.
    std::vector<std::string> observations(int index, const std::vector<std::string>& lines,
                                          const ReportMeasurer& measurer) {
        heading(index, kObservationsHeading);
        std::vector<std::string> wrapped;
        for (const std::string& paragraph : lines) {
            for (std::string& line :
                 WrapText(measurer, ReportFont::Text, paragraph, kReportObservationsWidth)) {
                wrapped.push_back(std::move(line));
            }
        }
        const double spacing = measurer.lineSpacing(ReportFont::Text);
        const std::size_t fit = LinesThatFit(kReportObservationsHeight, spacing);
        const std::size_t shown = wrapped.size() < fit ? wrapped.size() : fit;
        ReportItem& box =
            add("qrmObservaciones", Joined(wrapped, 0, shown), ReportFont::Text, ReportAnchor::Left,
                kReportHeadingLeft, ReportLineTop(index, m_nextLine));
        box.kind = ReportItemKind::Block;
        box.width = kReportObservationsWidth;
        box.height = kReportObservationsHeight;
        box.lineSpacing = spacing;
        return {wrapped.begin() + static_cast<std::ptrdiff_t>(shown), wrapped.end()};
    }

    static std::size_t LinesThatFit(double height, double spacing) {
        if (!(spacing > 0) || height <= 0) return 0;
        return static_cast<std::size_t>(std::floor((height + 0.01) / spacing));
    }

    static std::string Joined(const std::vector<std::string>& lines, std::size_t from,
                              std::size_t to) {
        std::string text;
        for (std::size_t i = from; i < to; ++i) {
            if (i > from) text += '\n';
            text += lines[i];
        }
        return text;
    }

    ReportItem& add(std::string name, std::string text, ReportFont font, ReportAnchor anchor, int x,
                    int top) {
        ReportItem item;
        item.name = std::move(name);
        item.text = std::move(text);
        item.font = font;
        item.anchor = anchor;
        item.x = x;
        item.top = top;
        item.page = page;
        m_layout.items.push_back(std::move(item));
        return m_layout.items.back();
    }

private:
    void heading(int index, const char* text) {
        add("qrlTitulo" + std::to_string(index), translate("Report", text), ReportFont::Heading,
            ReportAnchor::Left, kReportHeadingLeft, ReportLineTop(index, m_nextLine) - 20);
    }

    ReportLayout& m_layout;
    int m_nextLine = 1;
};

Line BoxLine(const ReportSource& source, Box box) {
    const BoxInfo& info = Info(box);
    return {InputCaption(box), source.boxTexts[static_cast<std::size_t>(box)], info.unit, {}};
}

std::vector<Line> BoxLines(const ReportSource& source, const PageRows& rows) {
    std::vector<Line> lines;
    for (const InputRow& r : rows.inputs) lines.push_back(BoxLine(source, r.box));
    return lines;
}

constexpr int kLinePitch = 20;

// Names of the items that every page has once: stem + the page's number from 1.
std::string PageName(const char* stem, int page) {
    return stem + std::to_string(page + 1);
}

// Text that runs on over the pages after the first: a heading at the top of each page it starts
// or continues on, then lines from 20 pixels lower down to the bottom of the body.
class PageFlow {
public:
    PageFlow(LayoutBuilder& builder, const ReportMeasurer& measurer)
        : m_b(builder), m_measurer(measurer) {}

    // Starts a new page under a heading; `continued` heads each further page the text needs.
    void startPage(const std::string& heading, ReportFont font, std::string continued) {
        m_continued = std::move(continued);
        newPage(heading, font);
    }

    // Keeps the next `height` pixels together on one page.
    void keep(int height) {
        if (m_y + height > kReportBodyBottom) newPage(m_continued, ReportFont::Heading);
    }

    void skip(int height) { m_y += height; }

    ReportItem& text(const std::string& name, const std::string& text, ReportFont font,
                     ReportAnchor anchor, int x) {
        return m_b.add(name, text, font, anchor, x, m_y);
    }

    void heading(const std::string& name, const std::string& text) {
        keep(2 * kLinePitch);  // not alone at the bottom of a page
        m_b.add(name, text, ReportFont::Heading, ReportAnchor::Left, kReportHeadingLeft, m_y);
        m_y += kLinePitch;
    }

    // One line of four columns.
    void row(const std::string& stem, const DetailRow& r) {
        keep(kLinePitch);
        m_b.add(stem + "S", r.symbol, ReportFont::Text, ReportAnchor::Left, kReportSymbolLeft, m_y);
        m_b.add(stem + "R", r.name, ReportFont::Text, ReportAnchor::Left, kReportParameterLeft,
                m_y);
        m_b.add(stem + "V", r.value, ReportFont::Text, ReportAnchor::Right, kReportValueRight, m_y);
        m_b.add(stem + "U", r.unit, ReportFont::Text, ReportAnchor::Left, kReportUnitLeft, m_y);
        m_y += kLinePitch;
    }

    // Lines already broken, as blocks: as many as fit on this page, the rest on the next. The
    // first block is named `name`, the following ones name + "_2", "_3" ...
    void lines(const std::string& name, const std::vector<std::string>& lines, int x, int width) {
        const double spacing = m_measurer.lineSpacing(ReportFont::Text);
        std::size_t from = 0;
        int part = 1;
        while (from < lines.size()) {
            std::size_t fit = LayoutBuilder::LinesThatFit(kReportBodyBottom - m_y, spacing);
            if (fit == 0) {
                newPage(m_continued, ReportFont::Heading);
                continue;
            }
            const std::size_t to = from + fit < lines.size() ? from + fit : lines.size();
            ReportItem& block = m_b.add(part == 1 ? name : name + "_" + std::to_string(part),
                                        LayoutBuilder::Joined(lines, from, to), ReportFont::Text,
                                        ReportAnchor::Left, x, m_y);
            block.kind = ReportItemKind::Block;
            block.width = width;
            block.lineSpacing = spacing;
            block.height = static_cast<int>(std::ceil(static_cast<double>(to - from) * spacing));
            m_y += block.height;
            from = to;
            ++part;
        }
    }

    int y() const { return m_y; }

private:
    void newPage(const std::string& heading, ReportFont font) {
        ++m_b.page;
        m_b.add(PageName("qrlTituloPagina", m_b.page), heading, font, ReportAnchor::Left,
                kReportHeadingLeft, kReportPageHeadingTop);
        m_y = kReportPageHeadingTop + (font == ReportFont::Title ? 2 : 1) * kLinePitch;
    }

    LayoutBuilder& m_b;
    const ReportMeasurer& m_measurer;
    std::string m_continued;
    int m_y = 0;
};

constexpr const char* kGraphicHeading = TALDOR_TR_NOOP("Report", "Graphic");
constexpr const char* kDetailsTitle = TALDOR_TR_NOOP("Report", "Calculation details");
constexpr const char* kNoCurve =
    TALDOR_TR_NOOP("Report", "No scour-time curve was drawn in this calculation.");

// A heading as it heads the further pages its text runs on to: "Observations (continued)".
std::string Continued(const char* heading) {
    return Arg(translate("Report", "%1 (continued)"), {translate("Report", heading)});
}

void ChartPage(PageFlow& flow, LayoutBuilder& b, const ReportSource& source,
               const ReportMeasurer& measurer) {
    flow.startPage(translate("Report", kGraphicHeading), ReportFont::Heading,
                   translate("Report", kGraphicHeading));
    bool drawn = false;
    for (const SeriesState& series : source.series) drawn = drawn || !series.points.empty();
    if (!drawn) {
        if (source.noCurveReason.empty()) {
            flow.text("qrlGraficoVacio", translate("Report", kNoCurve), ReportFont::Text,
                      ReportAnchor::Left, kReportHeadingLeft);
        } else {
            // The reason says itself that no curve was drawn, and why.
            flow.lines(
                "qrmGraficoVacio",
                WrapText(measurer, ReportFont::Text, source.noCurveReason, kReportChartWidth),
                kReportHeadingLeft, kReportChartWidth);
        }
        return;
    }
    ReportItem& chart = b.add("qrgGrafico", "", ReportFont::Text, ReportAnchor::Left,
                              kReportChartLeft, kReportChartTop);
    chart.kind = ReportItemKind::Chart;
    chart.width = kReportChartWidth;
    chart.height = kReportChartHeight;
}

void DetailsPages(PageFlow& flow, const ReportSource& source, const ReportMeasurer& measurer) {
    const CalculationDetails details =
        BuildCalculationDetails(source.code, source.state, source.slots, source.roughnessByHeight);
    flow.startPage(translate("Report", kDetailsTitle), ReportFont::Title, Continued(kDetailsTitle));

    flow.heading("qrlDetTitulo1", translate("Report", "Flow and sediment fundamentals"));
    for (std::size_t i = 0; i < details.fundamentals.size(); ++i) {
        flow.row("qrlDetF" + std::to_string(i + 1), details.fundamentals[i]);
    }
    if (!details.problem.empty()) {
        flow.skip(kLinePitch);
        flow.heading("qrlDetTitulo2",
                     source.title.empty() ? translate("Report", "Model problem") : source.title);
        for (std::size_t i = 0; i < details.problem.size(); ++i) {
            flow.row("qrlDetP" + std::to_string(i + 1), details.problem[i]);
        }
    }
    if (!details.formulas.empty()) {
        flow.skip(kLinePitch);
        flow.heading("qrlDetTitulo3", translate("Report", "Formulae evaluated"));
        const double spacing = measurer.lineSpacing(ReportFont::Text);
        for (std::size_t i = 0; i < details.formulas.size(); ++i) {
            const DetailFormulaText& f = details.formulas[i];
            const std::vector<std::string> form =
                WrapText(measurer, ReportFont::Text, f.form, kReportFormulaWidth);
            // The author with the first line of the form.
            flow.keep(kLinePitch + static_cast<int>(std::ceil(spacing)));
            const std::string n = std::to_string(i + 1);
            flow.text("qrlDetFormula" + n, f.author, ReportFont::Heading, ReportAnchor::Left,
                      kReportSymbolLeft);
            flow.skip(kLinePitch);
            flow.lines("qrmDetFormula" + n, form, kReportFormulaLeft, kReportFormulaWidth);
            flow.skip(kLinePitch / 2);
        }
    }
    if (!source.notes.empty()) {
        flow.skip(kLinePitch);
        flow.heading("qrlDetTitulo4", translate("Report", "Validity and plausibility"));
        const int width = kReportPageWidth - kReportSymbolLeft - 18;
        for (std::size_t i = 0; i < source.notes.size(); ++i) {
            // Each paragraph of a note (the inputs each formula needs, one a line) wrapped on
            // its own.
            std::vector<std::string> lines;
            const std::string& note = source.notes[i];
            for (std::size_t at = 0; at <= note.size();) {
                std::size_t end = note.find('\n', at);
                if (end == std::string::npos) end = note.size();
                for (std::string& line :
                     WrapText(measurer, ReportFont::Text, note.substr(at, end - at), width)) {
                    lines.push_back(std::move(line));
                }
                at = end + 1;
            }
            // A note that fits on a page is not split between two.
            const int height = static_cast<int>(std::ceil(static_cast<double>(lines.size()) *
                                                          measurer.lineSpacing(ReportFont::Text)));
            if (height <= kReportBodyBottom - kReportPageHeadingTop - kLinePitch) flow.keep(height);
            flow.lines("qrmDetNota" + std::to_string(i + 1), lines, kReportSymbolLeft, width);
            flow.skip(kLinePitch / 2);
        }
    }
}

// A one-line text cut at its end, with an ellipsis, to fit `width`; a text that fits is kept
// whole. Cut between UTF-8 characters only.
std::string Elided(const ReportMeasurer& measurer, ReportFont font, const std::string& text,
                   double width) {
    if (measurer.textWidth(font, text) <= width) return text;
    static const std::string kEllipsis = "\xE2\x80\xA6";
    std::string cut = text;
    while (!cut.empty()) {
        // The last character: its continuation bytes, then its lead byte.
        while (!cut.empty() && (static_cast<unsigned char>(cut.back()) & 0xC0) == 0x80)
            cut.pop_back();
        if (!cut.empty()) cut.pop_back();
        if (measurer.textWidth(font, cut + kEllipsis) <= width) break;
    }
    return cut + kEllipsis;
}

// The second header line: the project and the structure on the left, the engineer and the
// checker on the right, 20 pixels apart at least. When they do not fit, the longer half is cut to
// what the shorter leaves, or both to half the line. Empty fields are left out.
std::pair<std::string, std::string> HeaderFieldTexts(const ReportHeader& h,
                                                     const ReportMeasurer& measurer) {
    const auto join = [](std::initializer_list<std::pair<const char*, const std::string*>> f) {
        std::string out;
        for (const auto& [caption, value] : f) {
            if (value->empty()) continue;
            if (!out.empty()) out += "   ";
            out += Arg(translate("Report", caption), {*value});
        }
        return out;
    };
    const std::string left = join({{TALDOR_TR_NOOP("Report", "Project: %1"), &h.project},
                                   {TALDOR_TR_NOOP("Report", "Structure: %1"), &h.structure}});
    const std::string right = join({{TALDOR_TR_NOOP("Report", "Engineer: %1"), &h.engineer},
                                    {TALDOR_TR_NOOP("Report", "Checker: %1"), &h.checker}});
    const double line = kReportHeaderRight - kReportHeadingLeft;
    if (left.empty() || right.empty()) {
        return {Elided(measurer, ReportFont::Text, left, line),
                Elided(measurer, ReportFont::Text, right, line)};
    }
    constexpr double kGap = 20;
    const double wl = measurer.textWidth(ReportFont::Text, left);
    const double wr = measurer.textWidth(ReportFont::Text, right);
    const double half = (line - kGap) / 2;
    double leftRoom = half, rightRoom = half;
    if (wl + wr + kGap <= line) {
        leftRoom = wl;
        rightRoom = wr;
    } else if (wl <= half) {
        leftRoom = wl;
        rightRoom = line - kGap - wl;
    } else if (wr <= half) {
        rightRoom = wr;
        leftRoom = line - kGap - wr;
    }
    return {Elided(measurer, ReportFont::Text, left, leftRoom),
            Elided(measurer, ReportFont::Text, right, rightRoom)};
}

// The header lines and the footer of every page.
void HeadersAndFooters(LayoutBuilder& b, const ReportSource& source, int pageCount,
                       const ReportMeasurer& measurer) {
    const auto [fieldsLeft, fieldsRight] = HeaderFieldTexts(source.header, measurer);
    std::string left = source.calculationName;
    if (!left.empty() && !source.printedAt.empty()) left += "   ";
    left += source.printedAt;
    const std::string program = std::string(kProgramName) + " " + kProgramVersion;
    for (int p = 0; p < pageCount; ++p) {
        b.page = p;
        if (!left.empty()) {
            b.add(PageName("qrlCabecera", p), left, ReportFont::Text, ReportAnchor::Left,
                  kReportHeadingLeft, kReportHeaderTop);
        }
        b.add(PageName("qrlPrograma", p), program, ReportFont::Text, ReportAnchor::Right,
              kReportHeaderRight, kReportHeaderTop);
        if (!fieldsLeft.empty()) {
            b.add(PageName("qrlObra", p), fieldsLeft, ReportFont::Text, ReportAnchor::Left,
                  kReportHeadingLeft, kReportHeaderFieldsTop);
        }
        if (!fieldsRight.empty()) {
            b.add(PageName("qrlFirmas", p), fieldsRight, ReportFont::Text, ReportAnchor::Right,
                  kReportHeaderRight, kReportHeaderFieldsTop);
        }
        b.add(PageName("qrlPagina", p), ReportPageFooter(p + 1, pageCount), ReportFont::Text,
              ReportAnchor::Right, kReportHeaderRight, kReportFooterTop);
    }
}

}  // namespace

const ReportItem* ReportLayout::find(const std::string& name) const {
    for (const ReportItem& item : items) {
        if (item.name == name) return &item;
    }
    return nullptr;
}

std::vector<const ReportItem*> ReportLayout::page(int index) const {
    std::vector<const ReportItem*> out;
    for (const ReportItem& item : items) {
        if (item.page == index) out.push_back(&item);
    }
    return out;
}

std::string ReportPageFooter(int page, int pageCount) {
    return Arg(translate("Report", "page %1 of %2"),
               {std::to_string(page), std::to_string(pageCount)});
}

namespace {

// Bytes of the UTF-8 sequence that starts with `lead`.
std::size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

std::vector<std::string> WrapText(const ReportMeasurer& measurer, ReportFont font,
                                  const std::string& paragraph, double width) {
    const double limit = width + 0.01;
    std::vector<std::string> lines;
    std::string line;
    bool started = false;  // leading spaces of the paragraph stay as typed
    std::size_t at = 0;
    while (at <= paragraph.size()) {
        std::size_t end = paragraph.find(' ', at);
        if (end == std::string::npos) end = paragraph.size();
        std::string word = paragraph.substr(at, end - at);
        at = end + 1;
        std::string candidate = line;
        if (started) candidate += ' ';
        candidate += word;
        if (measurer.textWidth(font, candidate) <= limit) {
            line = std::move(candidate);
            started = true;
            continue;
        }
        if (started && !line.empty()) lines.push_back(line);
        // A word wider than a line is broken where the line is full, at a character boundary.
        while (measurer.textWidth(font, word) > limit) {
            std::size_t cut = SequenceLength(static_cast<unsigned char>(word[0]));
            for (std::size_t next = cut; next < word.size();) {
                const std::size_t step = SequenceLength(static_cast<unsigned char>(word[next]));
                if (measurer.textWidth(font, word.substr(0, next + step)) > limit) break;
                next += step;
                cut = next;
            }
            if (cut >= word.size()) break;
            lines.push_back(word.substr(0, cut));
            word.erase(0, cut);
        }
        line = std::move(word);
        started = true;
    }
    if (!started || !line.empty() || lines.empty()) lines.push_back(line);
    return lines;
}

int ReportLineTop(int section, int line) {
    return 130 + 40 * section + 20 * line;
}

ReportSource ReportSourceOf(const ProblemWizard& wizard) {
    ReportSource source;
    const auto& results = wizard.results();
    source.code = results ? results->code : wizard.state().ProbCodi;
    source.title = wizard.problemTitle();
    for (const BoxInfo& info : BoxCatalogue()) {
        source.boxTexts[static_cast<std::size_t>(info.box)] = wizard.view().boxText(info.box);
    }
    source.depthCaption = wizard.depthCaption();
    source.roughnessByHeight = wizard.roughnessByHeight();
    if (results) source.results = results->rows;
    source.state = wizard.state();
    source.slots = wizard.panel().slot;
    for (int k = 0; k < kSlotCount; ++k)
        source.series[static_cast<std::size_t>(k)] = wizard.series(k);
    // The notes on validity and plausibility come from the checks of the results shown; before
    // a calculation the details print none.
    if (results) {
        const ResultsAssessment& a = results->assessment;
        if (const std::string defaults = DefaultsText(*results); !defaults.empty())
            source.notes.push_back(defaults);
        for (const ValidityNote& n : a.validity) {
            if (n.verdict != RangeVerdict::Calibration)
                source.notes.push_back(n.formula + ": " + ValidityLine(n));
        }
        for (const PlausibilityNote& n : a.plausibility) source.notes.push_back(n.text);
        if (a.summary) source.notes.push_back(SummaryText(*a.summary));
        source.noCurveReason = a.noCurveReason;
    }
    return source;
}

ReportLayout BuildReportLayout(const ReportSource& source, const ReportMeasurer& measurer) {
    ReportLayout layout;
    LayoutBuilder b(layout);
    b.add("qrlProbTipo", source.title, ReportFont::Title, ReportAnchor::Left, kReportTitleLeft,
          kReportTitleTop);

    // The two "Density" lines say which is the water's and which the sediment's. Line 8 is the
    // roughness as chosen, captioned by its option.
    std::vector<Line> global;
    for (Box box : {Box::AguaDens, Box::AguaTemp, Box::SediDensMate, Box::SediDiamMedi,
                    Box::ForzAcelGrav, Box::FlujCaud, Box::CaucAnchCauc}) {
        global.push_back(BoxLine(source, box));
    }
    global.push_back(
        BoxLine(source, source.roughnessByHeight ? Box::AltuRugoCauc : Box::CaucCoefMannCauc));
    b.section(0, kGlobal, global);

    Line depth = BoxLine(source, Box::FlujTiraRest);
    if (!source.depthCaption.empty()) depth.parameter = source.depthCaption;
    b.section(1, kLocal, {depth});

    b.section(2, kStructure, BoxLines(source, StructureRows(StructureCode(source.code))));
    b.section(3, kComplementary, BoxLines(source, ComplementaryRows(source.code)));

    // A depth no scour hole can have says so beside its unit.
    std::vector<Line> results;
    for (const ResultRow& row : source.results) {
        results.push_back({row.caption, row.value, row.unit,
                           row.implausible ? translate("Report", "implausible") : std::string()});
    }
    b.section(4, kResults, results);

    std::vector<std::string> overflow;
    if (source.observations) overflow = b.observations(5, *source.observations, measurer);

    PageFlow flow(b, measurer);
    if (!overflow.empty()) {
        // What does not fit in the box goes on where it stops, before the chart.
        flow.startPage(Continued(kObservationsHeading), ReportFont::Heading,
                       Continued(kObservationsHeading));
        flow.lines("qrmObservaciones_2", overflow, kReportHeadingLeft, kReportObservationsWidth);
    }
    ChartPage(flow, b, source, measurer);
    DetailsPages(flow, source, measurer);

    layout.pageCount = b.page + 1;
    HeadersAndFooters(b, source, layout.pageCount, measurer);
    return layout;
}

}  // namespace taldor
