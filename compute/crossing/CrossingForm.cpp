#include "compute/crossing/CrossingForm.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>

#include "compute/crossing/CrossingNumbers.h"
#include "compute/numbers/FixedFormat.h"
#include "compute/numbers/NumberReading.h"
#include "compute/text/Translate.h"

namespace taldor::crossing {

namespace {

constexpr const char* kContext = "CrossingForm";
constexpr const char* kPierKind = "pier";
constexpr const char* kAbutmentKind = "abutment";

using K = CellKind;

// A number column; `required` as FormColumn says.
FormColumn Num(const char* key, const char* heading, const char* unit, bool required = true,
               const char* defaultText = "") {
    return FormColumn{key, heading, unit, K::Number, {}, required, defaultText};
}
FormColumn Text(const char* key, const char* heading) {
    return FormColumn{key, heading, "", K::Text, {}, false, ""};
}
FormColumn Choice(const char* key, const char* heading, std::vector<const char*> choices) {
    const char* first = choices.front();
    return FormColumn{key, heading, "", K::Choice, std::move(choices), true, first};
}
FormColumn Yes(const char* key, const char* heading) {
    return FormColumn{key, heading, "", K::YesNo, {}, true, "yes"};
}

const std::vector<FormColumn>& CrossingColumns() {
    static const std::vector<FormColumn> columns{
        Text("name", TALDOR_TR_NOOP("CrossingForm", "Name")),
        Num("g", TALDOR_TR_NOOP("CrossingForm", "Gravitational acceleration g"), "m/s²", true,
            "9.81"),
        Num("water_density", TALDOR_TR_NOOP("CrossingForm", "Water density"), "kg/m³", true,
            "1000"),
        Num("water_temperature", TALDOR_TR_NOOP("CrossingForm", "Water temperature"), "°C", true,
            "15"),
        Num("sediment_density", TALDOR_TR_NOOP("CrossingForm", "Sediment density"), "kg/m³", true,
            "2650"),
        Num("d50", TALDOR_TR_NOOP("CrossingForm", "Median grain diameter D50"), "mm"),
        Num("degradation", TALDOR_TR_NOOP("CrossingForm", "Long-term degradation"), "m", true, "0"),
    };
    return columns;
}

const std::vector<FormColumn>& SectionColumns() {
    static const std::vector<FormColumn> columns{
        Num("station", TALDOR_TR_NOOP("CrossingForm", "Station"), "m"),
        Num("elevation", TALDOR_TR_NOOP("CrossingForm", "Ground elevation"), "m"),
    };
    return columns;
}

const std::vector<FormColumn>& PierColumns() {
    static const std::vector<FormColumn> columns{
        Text("name", TALDOR_TR_NOOP("CrossingForm", "Name")),
        Num("station", TALDOR_TR_NOOP("CrossingForm", "Station"), "m"),
        Num("a", TALDOR_TR_NOOP("CrossingForm", "Width a"), "m"),
        Num("L", TALDOR_TR_NOOP("CrossingForm", "Length L"), "m", false),
        Choice("shape", TALDOR_TR_NOOP("CrossingForm", "Shape"),
               {"round", "square", "circular", "group", "sharp"}),
        Num("angle", TALDOR_TR_NOOP("CrossingForm", "Angle of attack"), "°", true, "0"),
        Num("K3", TALDOR_TR_NOOP("CrossingForm", "Bed condition K3"), "", true, "1.1"),
        Yes("wide_pier", TALDOR_TR_NOOP("CrossingForm", "Wide pier")),
        Num("foundation", TALDOR_TR_NOOP("CrossingForm", "Foundation elevation"), "m", false),
        Num("bed", TALDOR_TR_NOOP("CrossingForm", "Bed elevation"), "m", false),
        Yes("contraction", TALDOR_TR_NOOP("CrossingForm", "Adds contraction scour")),
    };
    return columns;
}

const std::vector<FormColumn>& AbutmentColumns() {
    static const std::vector<FormColumn> columns{
        Text("name", TALDOR_TR_NOOP("CrossingForm", "Name")),
        Num("station", TALDOR_TR_NOOP("CrossingForm", "Toe station"), "m"),
        Num("L", TALDOR_TR_NOOP("CrossingForm", "Embankment length L"), "m"),
        Choice("shape", TALDOR_TR_NOOP("CrossingForm", "Shape"),
               {"vertical", "wing-wall", "spill-through"}),
        Num("angle", TALDOR_TR_NOOP("CrossingForm", "Embankment angle θ"), "°", true, "90"),
        Choice("method", TALDOR_TR_NOOP("CrossingForm", "Equation"), {"auto", "froehlich", "hire"}),
        Num("foundation", TALDOR_TR_NOOP("CrossingForm", "Foundation elevation"), "m", false),
        Num("bed", TALDOR_TR_NOOP("CrossingForm", "Bed elevation"), "m", false),
        Yes("contraction", TALDOR_TR_NOOP("CrossingForm", "Adds contraction scour")),
    };
    return columns;
}

const std::vector<FormColumn>& EventColumns() {
    static const std::vector<FormColumn> columns{
        Text("name", TALDOR_TR_NOOP("CrossingForm", "Event")),
        Num("water_surface", TALDOR_TR_NOOP("CrossingForm", "Water surface"), "m", false),
        Num("Q1", TALDOR_TR_NOOP("CrossingForm", "Upstream discharge Q1"), "m³/s"),
        Num("W1", TALDOR_TR_NOOP("CrossingForm", "Upstream width W1"), "m"),
        Num("y1", TALDOR_TR_NOOP("CrossingForm", "Upstream depth y1"), "m"),
        Num("S1", TALDOR_TR_NOOP("CrossingForm", "Energy slope S1"), "", false),
        Num("Q2", TALDOR_TR_NOOP("CrossingForm", "Bridge discharge Q2"), "m³/s"),
        Num("W2", TALDOR_TR_NOOP("CrossingForm", "Bridge width W2"), "m"),
        Num("y0", TALDOR_TR_NOOP("CrossingForm", "Existing depth y0"), "m"),
        Choice("regime", TALDOR_TR_NOOP("CrossingForm", "Regime"),
               {"auto", "live-bed", "clear-water"}),
    };
    return columns;
}

const std::vector<FormColumn>& ApproachColumns() {
    static const std::vector<FormColumn> columns{
        Text("event", TALDOR_TR_NOOP("CrossingForm", "Event")),
        Text("kind", TALDOR_TR_NOOP("CrossingForm", "Kind")),
        Text("element", TALDOR_TR_NOOP("CrossingForm", "Element")),
        Num("y1", TALDOR_TR_NOOP("CrossingForm", "Approach depth y1"), "m"),
        Num("V1", TALDOR_TR_NOOP("CrossingForm", "Approach velocity V1"), "m/s"),
        Num("L_active", TALDOR_TR_NOOP("CrossingForm", "Active length L'"), "m", false),
        Num("Ae", TALDOR_TR_NOOP("CrossingForm", "Obstructed area Ae"), "m²", false),
        Num("Qe", TALDOR_TR_NOOP("CrossingForm", "Obstructed discharge Qe"), "m³/s", false),
    };
    return columns;
}

// The contraction's columns of an event row, which together are its contraction data.
constexpr const char* kContractionKeys[] = {"Q1", "W1", "y1", "S1", "Q2", "W2", "y0"};

std::string Trimmed(std::string_view text) {
    const auto blank = [](char ch) { return ch == ' ' || ch == '\t' || ch == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return std::string(text);
}

std::string Cell(const TextRow& row, int column) {
    if (column < 0 || static_cast<std::size_t>(column) >= row.size()) return {};
    return Trimmed(row[static_cast<std::size_t>(column)]);
}

std::string Number(double x) {
    return Exact(x);
}
std::string Number(const std::optional<double>& x) {
    return x ? Exact(*x) : std::string();
}
std::string YesNo(bool b) {
    return b ? "yes" : "no";
}

// Reads the cells of one row of a table, each refused text a refusal at the row's place.
class RowReader {
public:
    RowReader(const BridgeCrossing& crossing, FormTable table, const TextRow& row, Place place,
              int index, int event, std::vector<Refusal>& out)
        : m_crossing(crossing),
          m_table(table),
          m_row(row),
          m_place(place),
          m_index(index),
          m_event(event),
          m_out(out) {}

    std::string text(const char* key) const { return Cell(m_row, ColumnOf(m_table, key)); }

    // A required number: an empty cell is not given.
    double number(const char* key) {
        const std::optional<double> v = optional(key);
        return v ? *v : kNotGiven;
    }
    std::optional<double> optional(const char* key) {
        const std::string t = text(key);
        if (t.empty()) return std::nullopt;
        const ParsedText p = ParseBoxText(t);
        if (p.kind == TextKind::Number) return p.value;
        const std::string who = PlaceWords(m_crossing, m_place, m_index, m_event);
        if (HasDecimalComma(t)) {
            refuse("not_a_number", key,
                   Arg(translate("CrossingForm",
                                 "%1: \"%2\" is not a number (\"%3\"); the decimal separator "
                                 "is \".\"."),
                       {who, key, t}));
        } else {
            refuse("not_a_number", key,
                   Arg(translate("CrossingForm", "%1: \"%2\" is not a number (\"%3\")."),
                       {who, key, t}));
        }
        return std::nullopt;
    }
    template <typename E>
    E choice(const char* key, std::optional<E> (*fromKey)(std::string_view), E fallback) {
        const std::string t = text(key);
        if (t.empty()) return fallback;
        if (const std::optional<E> e = fromKey(t)) return *e;
        refuse("unknown_choice", key,
               Arg(translate("CrossingForm", "%1: \"%2\" cannot be \"%3\"; it is one of %4."),
                   {PlaceWords(m_crossing, m_place, m_index, m_event), key, t, Choices(key)}));
        return fallback;
    }
    bool yesNo(const char* key, bool fallback) {
        const std::string t = text(key);
        if (t.empty()) return fallback;
        if (t == "yes") return true;
        if (t == "no") return false;
        refuse(
            "unknown_choice", key,
            Arg(translate("CrossingForm", "%1: \"%2\" cannot be \"%3\"; it is \"yes\" or \"no\"."),
                {PlaceWords(m_crossing, m_place, m_index, m_event), key, t}));
        return fallback;
    }

private:
    std::string Choices(const char* key) const {
        const FormColumn& c =
            FormColumns(m_table)[static_cast<std::size_t>(ColumnOf(m_table, key))];
        std::string s;
        for (std::size_t i = 0; i < c.choices.size(); ++i) {
            if (i > 0) s += ", ";
            s += "\"" + std::string(c.choices[i]) + "\"";
        }
        return s;
    }
    void refuse(const char* code, const char* key, std::string message) {
        Refusal r;
        r.code = code;
        r.place = m_place;
        r.index = m_index;
        r.event = m_event;
        r.key = key;
        r.message = std::move(message);
        m_out.push_back(std::move(r));
    }

    const BridgeCrossing& m_crossing;
    FormTable m_table;
    const TextRow& m_row;
    Place m_place;
    int m_index;
    int m_event;
    std::vector<Refusal>& m_out;
};

template <typename Element>
int IndexOfName(const std::vector<Element>& elements, const std::string& name) {
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (elements[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int EventOfName(const CrossingForm& form, const std::string& name) {
    const int col = ColumnOf(FormTable::Events, "name");
    for (std::size_t k = 0; k < form.events.size(); ++k) {
        if (Cell(form.events[k], col) == name) return static_cast<int>(k);
    }
    return -1;
}

std::string Metres(const std::optional<double>& x) {
    return x ? FormatFixed(*x, 3) : std::string("—");
}

std::string Joined(const std::vector<Note>& notes, const std::string& sep = "; ") {
    std::string s;
    for (const Note& n : notes) {
        if (!s.empty()) s += sep;
        s += NoteText(n);
    }
    return s;
}

void Add(std::vector<std::string>& parts, const char* name, const std::optional<double>& v) {
    if (v) parts.push_back(std::string(name) + " " + Significant(*v));
}

std::string JoinedParts(const std::vector<std::string>& parts) {
    std::string s;
    for (const std::string& p : parts) {
        if (!s.empty()) s += ", ";
        s += p;
    }
    return s;
}

// The columns every element's row shares: total, scour elevation, margin.
void TotalCells(const ElementTotal& t, std::vector<std::string>& cells) {
    cells.push_back(Metres(t.total));
    cells.push_back(Metres(t.scourElevation));
    cells.push_back(Metres(t.margin));
}

std::string UnderminedFlag(const ElementTotal& t) {
    if (t.undermined && *t.undermined) return translate("CrossingForm", "UNDERMINED");
    return {};
}

std::string WithFlag(std::string flags, const std::string& flag) {
    if (flag.empty()) return flags;
    if (!flags.empty()) flags += ", ";
    return flags + flag;
}

}  // namespace

const std::vector<FormColumn>& FormColumns(FormTable table) {
    switch (table) {
        case FormTable::Crossing:
            return CrossingColumns();
        case FormTable::Section:
            return SectionColumns();
        case FormTable::Piers:
            return PierColumns();
        case FormTable::Abutments:
            return AbutmentColumns();
        case FormTable::Events:
            return EventColumns();
        case FormTable::Approaches:
            return ApproachColumns();
    }
    return CrossingColumns();
}

int ColumnOf(FormTable table, std::string_view key) {
    const std::vector<FormColumn>& columns = FormColumns(table);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (key == columns[i].key) return static_cast<int>(i);
    }
    return -1;
}

std::string ColumnHeading(const FormColumn& column) {
    std::string s = translate(kContext, column.heading);
    if (*column.unit != '\0') s += " (" + std::string(column.unit) + ")";
    return s;
}

TextTable& TableOf(CrossingForm& form, FormTable table) {
    switch (table) {
        case FormTable::Section:
            return form.section;
        case FormTable::Piers:
            return form.piers;
        case FormTable::Abutments:
            return form.abutments;
        case FormTable::Events:
            return form.events;
        case FormTable::Approaches:
            return form.approaches;
        case FormTable::Crossing:
            break;
    }
    static TextTable none;
    none.clear();
    return none;
}

const TextTable& TableOf(const CrossingForm& form, FormTable table) {
    return TableOf(const_cast<CrossingForm&>(form), table);
}

TextRow NewRow(FormTable table) {
    TextRow row;
    for (const FormColumn& c : FormColumns(table)) row.emplace_back(c.defaultText);
    return row;
}

CrossingForm EmptyForm() {
    CrossingForm form;
    form.crossing = NewRow(FormTable::Crossing);
    return form;
}

CrossingForm FormOfCrossing(const BridgeCrossing& c) {
    CrossingForm form;
    const Materials& m = c.materials;
    form.crossing = {c.name,
                     Number(m.g),
                     Number(m.waterDensity),
                     Number(m.waterTemperature),
                     Number(m.sedimentDensity),
                     std::isnan(m.d50) ? std::string() : Significant(m.d50 * 1000.0),
                     Number(c.degradation)};
    for (const SectionPoint& p : c.section) {
        form.section.push_back({Number(p.station), Number(p.elevation)});
    }
    for (const Pier& p : c.piers) {
        form.piers.push_back({p.name, Number(p.station), Number(p.a), Number(p.L),
                              PierShapeKey(p.shape), Number(p.angle), Number(p.K3),
                              YesNo(p.widePier), Number(p.foundation), Number(p.bed),
                              YesNo(p.contraction)});
    }
    for (const Abutment& a : c.abutments) {
        form.abutments.push_back({a.name, Number(a.station), Number(a.L), AbutmentShapeKey(a.shape),
                                  Number(a.angle), AbutmentMethodKey(a.method),
                                  Number(a.foundation), Number(a.bed), YesNo(a.contraction)});
    }
    for (const FloodEvent& e : c.events) {
        TextRow row{e.name, Number(e.waterSurface)};
        if (e.contraction) {
            const ContractionData& k = *e.contraction;
            for (const std::string& t :
                 {Number(k.Q1), Number(k.W1), Number(k.y1), Number(k.S1), Number(k.Q2),
                  Number(k.W2), Number(k.y0), std::string(RegimeKey(k.regime))}) {
                row.push_back(t);
            }
        } else {
            row.resize(EventColumns().size());
            row.back() = "auto";
        }
        form.events.push_back(std::move(row));
    }
    FollowElements(form);
    for (std::size_t k = 0; k < c.events.size(); ++k) {
        const FloodEvent& e = c.events[k];
        for (TextRow& row : form.approaches) {
            if (row[0] != e.name) continue;
            if (row[1] == kPierKind) {
                for (const PierApproach& p : e.piers) {
                    if (p.pier != row[2]) continue;
                    row[3] = Number(p.y1);
                    row[4] = Number(p.V1);
                }
            } else {
                for (const AbutmentApproach& a : e.abutments) {
                    if (a.abutment != row[2]) continue;
                    row[3] = Number(a.y1);
                    row[4] = Number(a.V1);
                    row[5] = Number(a.Lactive);
                    row[6] = Number(a.Ae);
                    row[7] = Number(a.Qe);
                }
            }
        }
    }
    return form;
}

void FollowElements(CrossingForm& form) {
    // The texts typed so far, by event, kind and element.
    std::map<std::tuple<std::string, std::string, std::string>, TextRow> typed;
    for (const TextRow& row : form.approaches) {
        typed.emplace(std::make_tuple(Cell(row, 0), Cell(row, 1), Cell(row, 2)), row);
    }
    const int name = 0;
    TextTable rows;
    for (const TextRow& event : form.events) {
        const std::string e = Cell(event, name);
        const auto add = [&](const char* kind, const TextRow& element) {
            const std::string n = Cell(element, name);
            const auto it = typed.find(std::make_tuple(e, std::string(kind), n));
            TextRow row = it != typed.end() ? it->second : NewRow(FormTable::Approaches);
            row.resize(ApproachColumns().size());
            row[0] = e;
            row[1] = kind;
            row[2] = n;
            rows.push_back(std::move(row));
        };
        for (const TextRow& p : form.piers) add(kPierKind, p);
        for (const TextRow& a : form.abutments) add(kAbutmentKind, a);
    }
    form.approaches = std::move(rows);
}

bool ApproachCellUsed(const CrossingForm& form, int row, int column) {
    if (row < 0 || static_cast<std::size_t>(row) >= form.approaches.size()) return false;
    if (column < ColumnOf(FormTable::Approaches, "y1")) return false;
    if (Cell(form.approaches[static_cast<std::size_t>(row)], 1) == kPierKind) {
        return column <= ColumnOf(FormTable::Approaches, "V1");
    }
    return true;
}

TextTable PastedCells(std::string_view text) {
    TextTable rows;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (Trimmed(line).empty()) continue;
        char sep = '\t';
        if (line.find('\t') == std::string_view::npos) {
            sep = line.find(';') != std::string_view::npos ? ';' : ' ';
        }
        TextRow row;
        std::size_t at = 0;
        while (true) {
            const std::size_t next = line.find(sep, at);
            const std::string cell = Trimmed(line.substr(at, next - at));
            // Blanks between cells run together; other separators keep their empty cells.
            if (sep != ' ' || !cell.empty()) row.push_back(cell);
            if (next == std::string_view::npos) break;
            at = next + 1;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

int PasteInto(FormTable table, TextTable& rows, int row, int column, const TextTable& cells) {
    const int columns = static_cast<int>(FormColumns(table).size());
    if (row < 0 || column < 0 || column >= columns) return 0;
    int written = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const std::size_t r = static_cast<std::size_t>(row) + i;
        while (rows.size() <= r) rows.push_back(NewRow(table));
        rows[r].resize(static_cast<std::size_t>(columns));
        for (std::size_t j = 0; j < cells[i].size(); ++j) {
            const std::size_t c = static_cast<std::size_t>(column) + j;
            if (c >= static_cast<std::size_t>(columns)) break;
            rows[r][c] = cells[i][j];
            ++written;
        }
    }
    return written;
}

FormReading ReadForm(const CrossingForm& form) {
    FormReading out;
    BridgeCrossing& c = out.crossing;
    std::vector<Refusal>& refused = out.refusals;

    // The names first, so that a refusal of any cell can name its element and event.
    c.name = Cell(form.crossing, 0);
    for (const TextRow& row : form.piers) c.piers.emplace_back().name = Cell(row, 0);
    for (const TextRow& row : form.abutments) c.abutments.emplace_back().name = Cell(row, 0);
    for (const TextRow& row : form.events) c.events.emplace_back().name = Cell(row, 0);

    {
        RowReader r(c, FormTable::Crossing, form.crossing, Place::Crossing, -1, -1, refused);
        Materials& m = c.materials;
        m.g = r.number("g");
        m.waterDensity = r.number("water_density");
        m.waterTemperature = r.number("water_temperature");
        m.sedimentDensity = r.number("sediment_density");
        m.d50 = r.number("d50");
        if (!std::isnan(m.d50)) m.d50 /= 1000.0;
        c.degradation = r.number("degradation");
    }
    for (std::size_t i = 0; i < form.section.size(); ++i) {
        RowReader r(c, FormTable::Section, form.section[i], Place::Section, static_cast<int>(i), -1,
                    refused);
        c.section.push_back({r.number("station"), r.number("elevation")});
    }
    for (std::size_t i = 0; i < form.piers.size(); ++i) {
        RowReader r(c, FormTable::Piers, form.piers[i], Place::Pier, static_cast<int>(i), -1,
                    refused);
        Pier& p = c.piers[i];
        p.station = r.number("station");
        p.a = r.number("a");
        p.L = r.optional("L");
        p.shape = r.choice("shape", &PierShapeFromKey, PierShape::Round);
        p.angle = r.number("angle");
        p.K3 = r.number("K3");
        p.widePier = r.yesNo("wide_pier", true);
        p.foundation = r.optional("foundation");
        p.bed = r.optional("bed");
        p.contraction = r.yesNo("contraction", true);
    }
    for (std::size_t i = 0; i < form.abutments.size(); ++i) {
        RowReader r(c, FormTable::Abutments, form.abutments[i], Place::Abutment,
                    static_cast<int>(i), -1, refused);
        Abutment& a = c.abutments[i];
        a.station = r.number("station");
        a.L = r.number("L");
        a.shape = r.choice("shape", &AbutmentShapeFromKey, AbutmentShape::Vertical);
        a.angle = r.number("angle");
        a.method = r.choice("method", &AbutmentMethodFromKey, AbutmentMethod::Auto);
        a.foundation = r.optional("foundation");
        a.bed = r.optional("bed");
        a.contraction = r.yesNo("contraction", true);
    }
    for (std::size_t k = 0; k < form.events.size(); ++k) {
        const TextRow& row = form.events[k];
        FloodEvent& e = c.events[k];
        const int ki = static_cast<int>(k);
        e.waterSurface = RowReader(c, FormTable::Events, row, Place::Event, -1, ki, refused)
                             .optional("water_surface");
        bool any = false;
        for (const char* key : kContractionKeys) {
            any = any || !Cell(row, ColumnOf(FormTable::Events, key)).empty();
        }
        if (!any) continue;
        RowReader r(c, FormTable::Events, row, Place::EventContraction, -1, ki, refused);
        ContractionData d;
        d.Q1 = r.number("Q1");
        d.W1 = r.number("W1");
        d.y1 = r.number("y1");
        d.S1 = r.optional("S1");
        d.Q2 = r.number("Q2");
        d.W2 = r.number("W2");
        d.y0 = r.number("y0");
        d.regime = r.choice("regime", &RegimeFromKey, Regime::Auto);
        e.contraction = d;
    }
    for (const TextRow& row : form.approaches) {
        const int k = EventOfName(form, Cell(row, 0));
        if (k < 0) continue;
        FloodEvent& e = c.events[static_cast<std::size_t>(k)];
        const std::string element = Cell(row, 2);
        if (Cell(row, 1) == kPierKind) {
            RowReader r(c, FormTable::Approaches, row, Place::EventPier,
                        IndexOfName(c.piers, element), k, refused);
            PierApproach p;
            p.pier = element;
            p.y1 = r.number("y1");
            p.V1 = r.number("V1");
            e.piers.push_back(std::move(p));
        } else {
            RowReader r(c, FormTable::Approaches, row, Place::EventAbutment,
                        IndexOfName(c.abutments, element), k, refused);
            AbutmentApproach a;
            a.abutment = element;
            a.y1 = r.optional("y1");
            a.V1 = r.optional("V1");
            a.Lactive = r.optional("L_active");
            a.Ae = r.optional("Ae");
            a.Qe = r.optional("Qe");
            e.abutments.push_back(std::move(a));
        }
    }
    if (refused.empty()) refused = CheckCrossing(c);
    return out;
}

std::optional<FormCell> CellOfRefusal(const CrossingForm& form, const Refusal& r) {
    const auto at = [](FormTable table, int row, const std::string& key) {
        return FormCell{table, std::max(row, 0), std::max(ColumnOf(table, key), 0)};
    };
    switch (r.place) {
        case Place::Crossing:
            if (r.key == "events") return FormCell{FormTable::Events, 0, 0};
            return at(FormTable::Crossing, 0, r.key);
        case Place::Section:
            return at(FormTable::Section, r.index, r.key);
        case Place::Pier:
            return at(FormTable::Piers, r.index, r.key);
        case Place::Abutment:
            return at(FormTable::Abutments, r.index, r.key);
        case Place::Event:
            return at(FormTable::Events, r.event, r.key);
        case Place::EventContraction:
            return at(FormTable::Events, r.event, r.key == "contraction" ? "Q1" : r.key);
        case Place::EventPier:
        case Place::EventAbutment: {
            if (r.event < 0 || static_cast<std::size_t>(r.event) >= form.events.size()) break;
            const std::string event = Cell(form.events[static_cast<std::size_t>(r.event)], 0);
            const bool pier = r.place == Place::EventPier;
            const TextTable& elements = pier ? form.piers : form.abutments;
            std::string element;
            if (r.index >= 0 && static_cast<std::size_t>(r.index) < elements.size()) {
                element = Cell(elements[static_cast<std::size_t>(r.index)], 0);
            }
            int first = -1;
            for (std::size_t i = 0; i < form.approaches.size(); ++i) {
                const TextRow& row = form.approaches[i];
                if (Cell(row, 0) != event) continue;
                if (first < 0) first = static_cast<int>(i);
                if (Cell(row, 1) == (pier ? kPierKind : kAbutmentKind) && Cell(row, 2) == element) {
                    return at(FormTable::Approaches, static_cast<int>(i), r.key);
                }
            }
            if (first >= 0) return at(FormTable::Approaches, first, r.key);
            return at(FormTable::Events, r.event, "name");
        }
    }
    return std::nullopt;
}

std::vector<std::string> ResultHeadings() {
    return {translate("CrossingForm", "Element"),
            translate("CrossingForm", "Local scour ys (m)"),
            translate("CrossingForm", "Total scour (m)"),
            translate("CrossingForm", "Scour elevation (m)"),
            translate("CrossingForm", "Foundation margin (m)"),
            translate("CrossingForm", "Factors"),
            translate("CrossingForm", "Flags"),
            translate("CrossingForm", "Notes")};
}

std::vector<EventTable> ResultTables(const CrossingResult& result) {
    std::vector<EventTable> tables;
    for (const EventResult& e : result.events) {
        EventTable t;
        t.name = e.name;
        if (const std::optional<ContractionResult>& k = e.contraction) {
            const std::string regime = k->regime == Regime::LiveBed
                                           ? translate("CrossingForm", "live bed")
                                           : translate("CrossingForm", "clear water");
            std::vector<std::string> parts;
            Add(parts, "V1", k->V1);
            Add(parts, "Vc", k->Vc);
            Add(parts, "V*", k->Vstar);
            Add(parts, "k1", k->k1);
            t.contraction.push_back(Arg(translate("CrossingForm", "Contraction scour (%1): %2"),
                                        {regime, JoinedParts(parts)}));
            t.contraction.push_back(Arg(translate("CrossingForm", "y2 = %1 m, ys = %2 m"),
                                        {Metres(k->y2), Metres(k->ys)}));
            for (const Note& n : k->notes) t.contraction.push_back(NoteText(n));
        }
        for (const Note& n : e.notes) t.contraction.push_back(NoteText(n));

        for (std::size_t i = 0; i < e.piers.size(); ++i) {
            const PierResult& p = e.piers[i];
            ResultLine line;
            line.cells.push_back(Arg(translate("CrossingForm", "Pier %1"), {p.name}));
            line.cells.push_back(Metres(p.local.ys));
            TotalCells(p.total, line.cells);
            std::vector<std::string> factors;
            Add(factors, "Fr", p.local.Fr);
            Add(factors, "K1", p.local.K1);
            Add(factors, "K2", p.local.K2);
            Add(factors, "K3", p.local.K3);
            Add(factors, "Kw", p.local.Kw);
            line.cells.push_back(JoinedParts(factors));
            std::string flags;
            if (p.local.cap != PierCap::None) {
                flags = Arg(translate("CrossingForm", "cap %1"), {PierCapKey(p.local.cap)});
            }
            flags = WithFlag(flags, UnderminedFlag(p.total));
            line.cells.push_back(flags);
            std::vector<Note> notes = p.local.notes;
            notes.insert(notes.end(), p.notes.begin(), p.notes.end());
            line.cells.push_back(Joined(notes));
            line.undermined = p.total.undermined.value_or(false);
            t.rows.push_back(std::move(line));
        }
        for (std::size_t i = 0; i < e.abutments.size(); ++i) {
            const AbutmentResult& a = e.abutments[i];
            ResultLine line;
            line.cells.push_back(Arg(translate("CrossingForm", "Abutment %1"), {a.name}));
            line.cells.push_back(Metres(a.local.ys));
            TotalCells(a.total, line.cells);
            std::vector<std::string> factors;
            Add(factors, "Fr", a.local.Fr);
            Add(factors, "K1", a.local.K1);
            Add(factors, "K2", a.local.K2);
            line.cells.push_back(JoinedParts(factors));
            std::string flags = a.local.method == AbutmentMethod::Hire ? std::string("HIRE")
                                                                       : std::string("Froehlich");
            flags = WithFlag(flags, UnderminedFlag(a.total));
            line.cells.push_back(flags);
            std::vector<Note> notes = a.local.notes;
            notes.insert(notes.end(), a.notes.begin(), a.notes.end());
            line.cells.push_back(Joined(notes));
            line.undermined = a.total.undermined.value_or(false);
            t.rows.push_back(std::move(line));
        }
        for (const ValidityWarning& w : e.warnings) t.warnings.push_back(ValidityText(w));
        tables.push_back(std::move(t));
    }
    return tables;
}

std::vector<std::string> GoverningLines(const CrossingResult& result) {
    std::vector<std::string> lines;
    for (const Governing& g : result.governing) {
        const std::string element =
            g.subject == Subject::Pier ? Arg(translate("CrossingForm", "Pier %1"), {g.element})
                                       : Arg(translate("CrossingForm", "Abutment %1"), {g.element});
        if (g.event < 0 || static_cast<std::size_t>(g.event) >= result.events.size()) {
            lines.push_back(Arg(
                translate("CrossingForm", "%1: no scour elevation could be computed"), {element}));
            continue;
        }
        lines.push_back(Arg(translate("CrossingForm", "%1: governed by %2, scour elevation %3 m"),
                            {element, result.events[static_cast<std::size_t>(g.event)].name,
                             Metres(g.scourElevation)}));
    }
    return lines;
}

}  // namespace taldor::crossing
