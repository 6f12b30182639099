#include "compute/results/CrossingReport.h"

#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

#include "compute/crossing/CrossingForm.h"
#include "compute/crossing/CrossingNumbers.h"
#include "compute/numbers/Version.h"
#include "compute/text/Translate.h"

namespace taldor {

namespace {

using crossing::BridgeCrossing;
using crossing::Significant;

constexpr const char* kDrawingName = "qrcDrawing";
constexpr int kIndent = 80;
constexpr int kTextWidth = kReportPageWidth - kIndent - 10;
constexpr int kDrawingHeight = 360;

std::string Num(double x) {
    return Significant(x);
}
std::string Num(const std::optional<double>& x) {
    return x ? Significant(*x) : std::string("—");
}

// Items placed down the pages: a line that does not fit goes to the next page.
class Flow {
public:
    Flow(ReportLayout& layout, const ReportMeasurer& measurer)
        : m_layout(layout), m_measurer(measurer) {}

    double spacing(ReportFont font) const { return m_measurer.lineSpacing(font); }

    void newPage() {
        ++m_page;
        m_y = kReportPageHeadingTop;
    }
    void keep(double height) {
        if (m_y + height > kReportBodyBottom) newPage();
    }
    void skip(double height) { m_y += height; }

    void add(const std::string& text, ReportFont font, int x,
             ReportAnchor anchor = ReportAnchor::Left) {
        ReportItem item;
        item.name = "qrlCrossing" + std::to_string(m_layout.items.size());
        item.text = text;
        item.font = font;
        item.anchor = anchor;
        item.x = x;
        item.top = static_cast<int>(std::lround(m_y));
        item.page = m_page;
        m_layout.items.push_back(std::move(item));
    }
    // A paragraph wrapped to the width from x on.
    void paragraph(const std::string& text, ReportFont font = ReportFont::Text, int x = kIndent,
                   int width = kTextWidth) {
        for (const std::string& line : WrapText(m_measurer, font, text, width)) {
            keep(spacing(font));
            add(line, font, x);
            m_y += spacing(font);
        }
    }
    void heading(const std::string& text) {
        keep(3 * spacing(ReportFont::Heading));
        m_y += spacing(ReportFont::Text) / 2;
        paragraph(text, ReportFont::Heading, kReportHeadingLeft);
    }
    // One row of a table: each cell at its x, with its anchor.
    void row(const std::vector<std::pair<std::string, std::pair<int, ReportAnchor>>>& cells,
             ReportFont font = ReportFont::Text) {
        keep(spacing(font));
        for (const auto& [text, place] : cells) add(text, font, place.first, place.second);
        m_y += spacing(font);
    }
    void chart(int event, int height) {
        keep(height);
        ReportItem item;
        item.name = kDrawingName + std::to_string(event);
        item.kind = ReportItemKind::Chart;
        item.x = kReportChartLeft;
        item.top = static_cast<int>(std::lround(m_y));
        item.width = kReportChartWidth;
        item.height = height;
        item.page = m_page;
        m_layout.items.push_back(std::move(item));
        m_y += height;
    }
    int pages() const { return m_page + 1; }

private:
    ReportLayout& m_layout;
    const ReportMeasurer& m_measurer;
    int m_page = 0;
    double m_y = kReportPageHeadingTop;
};

std::string PierLine(const crossing::Pier& p) {
    std::string s = Arg(
        translate("CrossingReport", "%1: station %2 m, a = %3 m, L = %4 m, %5, angle %6°, K3 = %7"),
        {p.name, Num(p.station), Num(p.a), Num(p.L), crossing::PierShapeKey(p.shape), Num(p.angle),
         Num(p.K3)});
    if (!p.widePier) s += translate("CrossingReport", ", no wide-pier factor");
    if (p.foundation) {
        s += Arg(translate("CrossingReport", ", foundation %1 m"), {Num(*p.foundation)});
    }
    if (p.bed) s += Arg(translate("CrossingReport", ", bed %1 m"), {Num(*p.bed)});
    if (!p.contraction) s += translate("CrossingReport", ", contraction scour not added");
    return s;
}

std::string AbutmentLine(const crossing::Abutment& a) {
    std::string s =
        Arg(translate("CrossingReport", "%1: toe station %2 m, L = %3 m, %4, angle %5°, %6"),
            {a.name, Num(a.station), Num(a.L), crossing::AbutmentShapeKey(a.shape), Num(a.angle),
             crossing::AbutmentMethodKey(a.method)});
    if (a.foundation) {
        s += Arg(translate("CrossingReport", ", foundation %1 m"), {Num(*a.foundation)});
    }
    if (a.bed) s += Arg(translate("CrossingReport", ", bed %1 m"), {Num(*a.bed)});
    if (!a.contraction) s += translate("CrossingReport", ", contraction scour not added");
    return s;
}

void Inputs(Flow& flow, const BridgeCrossing& c) {
    const crossing::Materials& m = c.materials;
    flow.heading(translate("CrossingReport", "Inputs"));
    flow.paragraph(Arg(translate("CrossingReport",
                                 "g = %1 m/s², water density %2 kg/m³, water temperature %3 °C, "
                                 "sediment density %4 kg/m³, D50 = %5 mm; long-term "
                                 "degradation %6 m."),
                       {Num(m.g), Num(m.waterDensity), Num(m.waterTemperature),
                        Num(m.sedimentDensity), Num(m.d50 * 1000.0), Num(c.degradation)}));
    std::string points;
    for (const crossing::SectionPoint& p : c.section) {
        if (!points.empty()) points += "; ";
        points += Num(p.station) + " " + Num(p.elevation);
    }
    flow.paragraph(
        Arg(translate("CrossingReport", "Section (station m, ground elevation m): %1"), {points}));
    flow.paragraph(translate("CrossingReport", "Piers:"));
    for (const crossing::Pier& p : c.piers)
        flow.paragraph(PierLine(p), ReportFont::Text, kIndent + 20);
    flow.paragraph(translate("CrossingReport", "Abutments:"));
    for (const crossing::Abutment& a : c.abutments) {
        flow.paragraph(AbutmentLine(a), ReportFont::Text, kIndent + 20);
    }
    for (const crossing::FloodEvent& e : c.events) {
        std::string s = Arg(translate("CrossingReport", "Event %1: water surface %2 m"),
                            {e.name, Num(e.waterSurface)});
        if (e.contraction) {
            const crossing::ContractionData& k = *e.contraction;
            s += Arg(translate("CrossingReport",
                               "; contraction Q1 = %1 m³/s, W1 = %2 m, y1 = %3 m, S1 = %4, Q2 = "
                               "%5 m³/s, W2 = %6 m, y0 = %7 m, regime %8"),
                     {Num(k.Q1), Num(k.W1), Num(k.y1), Num(k.S1), Num(k.Q2), Num(k.W2), Num(k.y0),
                      crossing::RegimeKey(k.regime)});
        }
        flow.paragraph(s);
        std::string flows;
        for (const crossing::PierApproach& p : e.piers) {
            if (!flows.empty()) flows += "; ";
            flows += p.pier + ": y1 " + Num(p.y1) + " m, V1 " + Num(p.V1) + " m/s";
        }
        for (const crossing::AbutmentApproach& a : e.abutments) {
            if (!flows.empty()) flows += "; ";
            flows += a.abutment + ": L' " + Num(a.Lactive) + " m, Ae " + Num(a.Ae) + " m², Qe " +
                     Num(a.Qe) + " m³/s, y1 " + Num(a.y1) + " m, V1 " + Num(a.V1) + " m/s";
        }
        flow.paragraph(flows, ReportFont::Text, kIndent + 20, kTextWidth - 20);
    }
}

void Results(Flow& flow, const std::vector<crossing::EventTable>& tables,
             const crossing::CrossingResult& result) {
    using Place = std::pair<int, ReportAnchor>;
    const Place element{kReportHeadingLeft, ReportAnchor::Left};
    const Place local{300, ReportAnchor::Right};
    const Place total{380, ReportAnchor::Right};
    const Place elevation{480, ReportAnchor::Right};
    const Place margin{570, ReportAnchor::Right};
    const Place flags{585, ReportAnchor::Left};
    for (const crossing::EventTable& t : tables) {
        flow.heading(Arg(translate("CrossingReport", "Results of event %1"), {t.name}));
        for (const std::string& line : t.contraction) flow.paragraph(line);
        flow.skip(flow.spacing(ReportFont::Text) / 2);
        flow.row({{translate("CrossingReport", "Element"), element},
                  {translate("CrossingReport", "ys (m)"), local},
                  {translate("CrossingReport", "Total (m)"), total},
                  {translate("CrossingReport", "Scour elev. (m)"), elevation},
                  {translate("CrossingReport", "Margin (m)"), margin},
                  {translate("CrossingReport", "Flags"), flags}},
                 ReportFont::Heading);
        for (const crossing::ResultLine& r : t.rows) {
            flow.row({{r.cells[0], element},
                      {r.cells[1], local},
                      {r.cells[2], total},
                      {r.cells[3], elevation},
                      {r.cells[4], margin},
                      {r.cells[6], flags}},
                     r.undermined ? ReportFont::Heading : ReportFont::Text);
        }
        for (const std::string& w : t.warnings) flow.paragraph(w);
    }
    flow.heading(translate("CrossingReport", "Governing events"));
    for (const std::string& line : crossing::GoverningLines(result)) flow.paragraph(line);
}

void Formulae(Flow& flow, const std::vector<crossing::EventTable>& tables) {
    flow.heading(translate("CrossingReport", "Formulae (HEC-18, 5th edition)"));
    for (const char* text : {
             TALDOR_TR_NOOP("CrossingReport",
                            "Live-bed contraction scour: y2 = y1 (Q2/Q1)^(6/7) (W1/W2)^k1, "
                            "k1 by V*/ω with V* = √(g y1 S1); ys = y2 − y0."),
             TALDOR_TR_NOOP(
                 "CrossingReport",
                 "Clear-water contraction scour: y2 = [0.025 Q2² / (Dm^(2/3) W2²)]^(3/7), "
                 "Dm = 1.25 D50; ys = y2 − y0."),
             TALDOR_TR_NOOP("CrossingReport",
                            "Critical velocity: Vc = 6.19 y1^(1/6) D50^(1/3); live bed when V1 > "
                            "Vc."),
             TALDOR_TR_NOOP("CrossingReport",
                            "Pier scour: ys = 2.0 K1 K2 K3 Kw a (y1/a)^0.35 Fr^0.43, Fr = V1 / "
                            "√(g y1), K2 = (cos θ + (L/a) sin θ)^0.65, L/a at most 12."),
             TALDOR_TR_NOOP("CrossingReport",
                            "Wide pier: Kw = 2.58 (y1/a)^0.34 Fr^0.65 for V1/Vc < 1, 1.0 "
                            "(y1/a)^0.13 Fr^0.25 otherwise, when y1/a < 0.8, a/D50 > 50 and Fr < "
                            "1."),
             TALDOR_TR_NOOP("CrossingReport",
                            "Froehlich: ys = ya [2.27 K1 K2 (L'/ya)^0.43 Fr^0.61 + 1], ya = Ae/L, "
                            "Fr = Ve / √(g ya), Ve = Qe/Ae; K2 = (θ/90)^0.13."),
             TALDOR_TR_NOOP("CrossingReport",
                            "HIRE: ys = 4 y1 (K1/0.55) K2 Fr^0.33, Fr = V1 / "
                            "√(g y1)."),
             TALDOR_TR_NOOP("CrossingReport",
                            "Total = degradation + contraction scour + local scour; scour "
                            "elevation = bed − total; margin = scour elevation − foundation."),
         }) {
        flow.paragraph(translate("CrossingReport", text));
    }
    flow.heading(translate("CrossingReport", "Factors and rules of each element"));
    for (const crossing::EventTable& t : tables) {
        for (const crossing::ResultLine& r : t.rows) {
            std::string s = t.name + ", " + r.cells[0] + ": " + r.cells[5];
            if (!r.cells[7].empty()) s += "; " + r.cells[7];
            flow.paragraph(s);
        }
    }
}

}  // namespace

ReportLayout BuildCrossingReport(const CrossingReportSource& source,
                                 const ReportMeasurer& measurer) {
    ReportLayout layout;
    Flow flow(layout, measurer);
    const std::vector<crossing::EventTable> tables = crossing::ResultTables(source.result);

    // The title on the first page.
    {
        ReportItem title;
        title.name = "qrlTitulo";
        title.text =
            Arg(translate("CrossingReport", "Bridge crossing: %1"), {source.crossing.name});
        title.font = ReportFont::Title;
        title.x = kReportTitleLeft;
        title.top = kReportTitleTop;
        layout.items.push_back(title);
        flow.skip(kReportTitleTop - kReportPageHeadingTop +
                  measurer.lineSpacing(ReportFont::Title));
    }
    Inputs(flow, source.crossing);
    Results(flow, tables, source.result);
    for (std::size_t k = 0; k < tables.size(); ++k) {
        flow.newPage();
        flow.heading(Arg(translate("CrossingReport", "Drawing of event %1"), {tables[k].name}));
        flow.chart(static_cast<int>(k), kDrawingHeight);
    }
    flow.newPage();
    Formulae(flow, tables);

    layout.pageCount = flow.pages();
    const std::string program = std::string(kProgramName) + " " + kProgramVersion;
    std::string left = source.crossing.name;
    if (!left.empty() && !source.printedAt.empty()) left += "   ";
    left += source.printedAt;
    for (int p = 0; p < layout.pageCount; ++p) {
        const auto add = [&](const std::string& name, const std::string& text, ReportAnchor anchor,
                             int x, int top) {
            ReportItem item;
            item.name = name + std::to_string(p);
            item.text = text;
            item.anchor = anchor;
            item.x = x;
            item.top = top;
            item.page = p;
            layout.items.push_back(std::move(item));
        };
        if (!left.empty())
            add("qrlCabecera", left, ReportAnchor::Left, kReportHeadingLeft, kReportHeaderTop);
        add("qrlPrograma", program, ReportAnchor::Right, kReportHeaderRight, kReportHeaderTop);
        add("qrlPagina", ReportPageFooter(p + 1, layout.pageCount), ReportAnchor::Right,
            kReportHeaderRight, kReportFooterTop);
    }
    return layout;
}

int ReportDrawingEvent(const ReportItem& item) {
    if (item.kind != ReportItemKind::Chart) return -1;
    const std::string_view name = item.name;
    const std::string_view stem = kDrawingName;
    if (name.substr(0, stem.size()) != stem) return -1;
    int k = 0;
    for (char ch : name.substr(stem.size())) {
        if (ch < '0' || ch > '9') return -1;
        k = k * 10 + (ch - '0');
    }
    return k;
}

}  // namespace taldor
