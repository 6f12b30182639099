#include "compute/crossing/CrossingCheck.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "compute/crossing/CrossingEvaluation.h"
#include "compute/crossing/CrossingNumbers.h"
#include "compute/text/Translate.h"

namespace taldor::crossing {

namespace {

constexpr const char* kContext = "Crossing";
// The abutment equation's switch, as the evaluation has it.
constexpr double kHireRatio = 25.0;

std::string Quoted(const std::string& name) {
    return "\"" + name + "\"";
}

// 'pier "P1"', or 'pier 3' for a pier without a name.
std::string PierWords(const Pier& p, std::size_t i) {
    if (p.name.empty()) return Arg(translate("Crossing", "pier %1"), {std::to_string(i + 1)});
    return Arg(translate("Crossing", "pier %1"), {Quoted(p.name)});
}
std::string AbutmentWords(const Abutment& a, std::size_t i) {
    if (a.name.empty()) return Arg(translate("Crossing", "abutment %1"), {std::to_string(i + 1)});
    return Arg(translate("Crossing", "abutment %1"), {Quoted(a.name)});
}
std::string EventWords(const FloodEvent& e, std::size_t k) {
    if (e.name.empty()) return Arg(translate("Crossing", "event %1"), {std::to_string(k + 1)});
    return Arg(translate("Crossing", "event %1"), {Quoted(e.name)});
}

// The first letter in capitals, for the words that open a message (ASCII names only).
std::string Capital(std::string s) {
    if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') s[0] = static_cast<char>(s[0] - 'a' + 'A');
    return s;
}

// A place in a crossing. Its words, which open a message ('Pier "P1"', 'Event "Q100", pier
// "P1"'), are made only for a refusal: a crossing that passes costs no text.
struct Where {
    const BridgeCrossing* crossing = nullptr;
    Place place = Place::Crossing;
    int index = -1;
    int event = -1;

    std::string element() const {
        const auto i = static_cast<std::size_t>(index);
        if (place == Place::Pier || place == Place::EventPier) {
            return PierWords(crossing->piers[i], i);
        }
        return AbutmentWords(crossing->abutments[i], i);
    }
    std::string eventWho() const {
        const auto k = static_cast<std::size_t>(event);
        return Capital(EventWords(crossing->events[k], k));
    }
    std::string who() const {
        switch (place) {
            case Place::Crossing:
                return translate("Crossing", "Crossing");
            case Place::Section:
                if (index < 0) return translate("Crossing", "Section");
                return Arg(translate("Crossing", "Section point %1"), {std::to_string(index + 1)});
            case Place::Pier:
            case Place::Abutment:
                return Capital(element());
            case Place::Event:
                return eventWho();
            case Place::EventContraction:
                return eventWho() + translate("Crossing", ", contraction");
            case Place::EventPier:
            case Place::EventAbutment:
                if (index < 0) return eventWho();
                return eventWho() + ", " + element();
        }
        return {};
    }
};

class Checker {
public:
    std::vector<Refusal> out;

    void add(const Where& w, const char* code, const std::string& key, const std::string& message) {
        Refusal r;
        r.code = code;
        r.place = w.place;
        r.index = w.index;
        r.event = w.event;
        r.key = key;
        r.message = message;
        out.push_back(std::move(r));
    }

    // The value as the message shows it: d50 in mm as it is typed, the others as they are.
    static std::string Shown(const std::string& key, double v) {
        return key == "d50" ? Significant(v * 1000.0) : Exact(v);
    }

    // A required value: given and finite.
    bool given(const Where& w, const std::string& key, double v) {
        if (std::isnan(v)) {
            add(w, "missing", key,
                Arg(translate("Crossing", "%1: \"%2\" is missing."), {w.who(), key}));
            return false;
        }
        if (!std::isfinite(v)) {
            add(w, "not_finite", key,
                Arg(translate("Crossing", "%1: \"%2\" must be a finite number (it is %3)."),
                    {w.who(), key, Exact(v)}));
            return false;
        }
        return true;
    }

    bool positive(const Where& w, const std::string& key, double v) {
        if (!given(w, key, v)) return false;
        if (v <= 0.0) {
            add(w, "not_positive", key,
                Arg(translate("Crossing", "%1: \"%2\" must be more than 0 (it is %3)."),
                    {w.who(), key, Shown(key, v)}));
            return false;
        }
        return true;
    }

    // A value that may be left out; when given, as `test` says.
    template <typename Test>
    bool optional(const Where& w, const std::string& key, const std::optional<double>& v,
                  Test test) {
        if (!v) return true;
        return (this->*test)(w, key, *v);
    }

    // A required value of an optional field: the equation that needs it is named.
    // `forWhat` is a text marked with TALDOR_TR_NOOP, translated only for a refusal.
    bool needed(const Where& w, const std::string& key, const std::optional<double>& v,
                const char* forWhat) {
        if (v) return true;
        add(w, "missing", key,
            Arg(translate("Crossing", "%1: \"%2\" is missing; %3 needs it."),
                {w.who(), key, translate(kContext, forWhat)}));
        return false;
    }
};

bool ValidSection(const std::vector<SectionPoint>& section) {
    if (section.size() < 2) return false;
    for (std::size_t i = 0; i < section.size(); ++i) {
        if (!std::isfinite(section[i].station) || !std::isfinite(section[i].elevation)) {
            return false;
        }
        if (i > 0 && !(section[i].station > section[i - 1].station)) return false;
    }
    return true;
}

void CheckMaterials(const BridgeCrossing& c, Checker& k) {
    const Where w{&c, Place::Crossing, -1, -1};
    const Materials& m = c.materials;
    k.positive(w, "g", m.g);
    const bool water = k.positive(w, "water_density", m.waterDensity);
    if (k.given(w, "water_temperature", m.waterTemperature) &&
        (m.waterTemperature < 0.0 || m.waterTemperature > 100.0)) {
        k.add(w, "out_of_range", "water_temperature",
              Arg(translate("Crossing", "%1: \"%2\" must be from 0 to 100 °C (it is %3)."),
                  {w.who(), "water_temperature", Exact(m.waterTemperature)}));
    }
    if (k.positive(w, "sediment_density", m.sedimentDensity) && water &&
        m.sedimentDensity <= m.waterDensity) {
        k.add(w, "not_denser", "sediment_density",
              Arg(translate("Crossing",
                            "%1: \"sediment_density\" (%2) must be more than "
                            "\"water_density\" (%3)."),
                  {w.who(), Exact(m.sedimentDensity), Exact(m.waterDensity)}));
    }
    k.positive(w, "d50", m.d50);
    if (k.given(w, "degradation", c.degradation) && c.degradation < 0.0) {
        k.add(w, "negative", "degradation",
              Arg(translate("Crossing", "%1: \"%2\" must be at least 0 (it is %3)."),
                  {w.who(), "degradation", Exact(c.degradation)}));
    }
}

void CheckSection(const BridgeCrossing& c, Checker& k) {
    const std::vector<SectionPoint>& s = c.section;
    if (s.size() < 2) {
        const Where w{&c, Place::Section, -1, -1};
        k.add(w, "too_few_points", "section",
              Arg(translate("Crossing", "%1: \"section\" needs at least two points (it has %2)."),
                  {w.who(), std::to_string(s.size())}));
        return;
    }
    for (std::size_t i = 0; i < s.size(); ++i) {
        const Where w{&c, Place::Section, static_cast<int>(i), -1};
        const bool station = k.given(w, "station", s[i].station);
        k.given(w, "elevation", s[i].elevation);
        if (station && i > 0 && std::isfinite(s[i - 1].station) &&
            !(s[i].station > s[i - 1].station)) {
            k.add(w, "stations_not_increasing", "station",
                  Arg(translate("Crossing",
                                "%1: \"station\" %2 must be more than the station of "
                                "the point before, %3."),
                      {w.who(), Exact(s[i].station), Exact(s[i - 1].station)}));
        }
    }
}

void CheckElementPlace(const Where& w, const std::string& name, Checker& k) {
    if (name.empty()) {
        k.add(w, "empty_name", "name",
              Arg(translate("Crossing", "%1: \"name\" is empty."), {w.who()}));
    }
}

void CheckPiers(const BridgeCrossing& c, Checker& k) {
    for (std::size_t i = 0; i < c.piers.size(); ++i) {
        const Pier& p = c.piers[i];
        const Where w{&c, Place::Pier, static_cast<int>(i), -1};
        CheckElementPlace(w, p.name, k);
        k.given(w, "station", p.station);
        const bool a = k.positive(w, "a", p.a);
        if (p.shape == PierShape::Circular) {
            k.optional(w, "L", p.L, &Checker::positive);
        } else if (k.needed(w, "L", p.L,
                            TALDOR_TR_NOOP("Crossing", "the angle-of-attack factor K2")) &&
                   k.positive(w, "L", *p.L) && a && *p.L < p.a) {
            k.add(w, "L_shorter_than_a", "L",
                  Arg(translate("Crossing", "%1: \"L\" (%2) must be at least \"a\" (%3)."),
                      {w.who(), Exact(*p.L), Exact(p.a)}));
        }
        if (k.given(w, "angle", p.angle) && (p.angle < 0.0 || p.angle > 90.0)) {
            k.add(w, "out_of_range", "angle",
                  Arg(translate("Crossing", "%1: \"angle\" must be from 0 to 90° (it is %2)."),
                      {w.who(), Exact(p.angle)}));
        }
        k.positive(w, "K3", p.K3);
        k.optional(w, "foundation", p.foundation, &Checker::given);
        k.optional(w, "bed", p.bed, &Checker::given);
    }
}

void CheckAbutments(const BridgeCrossing& c, Checker& k) {
    for (std::size_t i = 0; i < c.abutments.size(); ++i) {
        const Abutment& a = c.abutments[i];
        const Where w{&c, Place::Abutment, static_cast<int>(i), -1};
        CheckElementPlace(w, a.name, k);
        k.given(w, "station", a.station);
        k.positive(w, "L", a.L);
        if (k.given(w, "angle", a.angle) && (a.angle <= 0.0 || a.angle >= 180.0)) {
            k.add(w, "out_of_range", "angle",
                  Arg(translate("Crossing",
                                "%1: \"angle\" must be more than 0 and less than 180° (it is %2)."),
                      {w.who(), Exact(a.angle)}));
        }
        k.optional(w, "foundation", a.foundation, &Checker::given);
        k.optional(w, "bed", a.bed, &Checker::given);
    }
}

// Every element of either kind, for the checks across them.
struct ElementRef {
    Where where;
    const std::string* name;
    double station;
};

std::vector<ElementRef> Elements(const BridgeCrossing& c) {
    std::vector<ElementRef> out;
    out.reserve(c.piers.size() + c.abutments.size());
    for (std::size_t i = 0; i < c.piers.size(); ++i) {
        out.push_back(
            {{&c, Place::Pier, static_cast<int>(i), -1}, &c.piers[i].name, c.piers[i].station});
    }
    for (std::size_t i = 0; i < c.abutments.size(); ++i) {
        out.push_back({{&c, Place::Abutment, static_cast<int>(i), -1},
                       &c.abutments[i].name,
                       c.abutments[i].station});
    }
    return out;
}

void CheckAcross(const BridgeCrossing& c, Checker& k) {
    const std::vector<ElementRef> all = Elements(c);
    for (std::size_t j = 0; j < all.size(); ++j) {
        if (all[j].name->empty()) continue;
        for (std::size_t i = 0; i < j; ++i) {
            if (*all[i].name == *all[j].name) {
                k.add(all[j].where, "duplicate_name", "name",
                      Arg(translate("Crossing", "%1: \"name\" is already that of %2."),
                          {all[j].where.who(), all[i].where.element()}));
                break;
            }
        }
    }
    const bool section = ValidSection(c.section);
    for (std::size_t j = 0; j < all.size(); ++j) {
        const double s = all[j].station;
        if (!std::isfinite(s)) continue;
        if (section && (s < c.section.front().station || s > c.section.back().station)) {
            k.add(
                all[j].where, "outside_section", "station",
                Arg(translate("Crossing", "%1: \"station\" %2 is outside the section (%3 to %4)."),
                    {all[j].where.who(), Exact(s), Exact(c.section.front().station),
                     Exact(c.section.back().station)}));
        }
        for (std::size_t i = 0; i < j; ++i) {
            if (all[i].station == s) {
                k.add(all[j].where, "same_station", "station",
                      Arg(translate("Crossing", "%1: \"station\" %2 is already that of %3."),
                          {all[j].where.who(), Exact(s), all[i].where.element()}));
                break;
            }
        }
    }
}

void CheckContraction(const BridgeCrossing& c, const FloodEvent& e, std::size_t k, Checker& check) {
    const Where w{&c, Place::EventContraction, -1, static_cast<int>(k)};
    const ContractionData& d = *e.contraction;
    const bool q1 = check.positive(w, "Q1", d.Q1);
    const bool w1 = check.positive(w, "W1", d.W1);
    const bool y1 = check.positive(w, "y1", d.y1);
    check.optional(w, "S1", d.S1, &Checker::positive);
    check.positive(w, "Q2", d.Q2);
    check.positive(w, "W2", d.W2);
    check.positive(w, "y0", d.y0);
    if (d.S1) return;
    if (d.regime == Regime::LiveBed) {
        check.add(w, "live_bed_without_S1", "S1",
                  Arg(translate("Crossing",
                                "%1: \"S1\" is missing; the live-bed equation, as "
                                "chosen, needs it."),
                      {w.who()}));
        return;
    }
    const double d50 = c.materials.d50;
    if (d.regime != Regime::Auto || !q1 || !w1 || !y1 || !std::isfinite(d50) || d50 <= 0.0) {
        return;
    }
    try {
        const double v1 = ApproachVelocity(d);
        const double vc = CriticalVelocity(d.y1, d50);
        if (v1 > vc) {
            check.add(w, "live_bed_without_S1", "S1",
                      Arg(translate("Crossing",
                                    "%1: \"S1\" is missing; the live-bed equation "
                                    "needs it, as V1 = %2 m/s exceeds Vc = %3 m/s."),
                          {w.who(), Significant(v1), Significant(vc)}));
        }
    } catch (const FloatingPointFault&) {
        // The evaluation says which value could not be computed.
    }
}

// The entries of one event for one kind of element: each names an element once, and each
// element has one.
template <typename Element, typename Entry, typename NameOf, typename CheckEntry>
void CheckEntries(const BridgeCrossing& c, const std::vector<Element>& elements,
                  const std::vector<Entry>& entries, std::size_t k, Place place,
                  const char* listKey, const char* kindWords, NameOf nameOf, CheckEntry checkEntry,
                  Checker& check) {
    const Where event{&c, place, -1, static_cast<int>(k)};
    std::vector<bool> seen(elements.size(), false);
    for (std::size_t n = 0; n < entries.size(); ++n) {
        const std::string& name = nameOf(entries[n]);
        // Entries mostly come in the elements' order.
        std::size_t i = n;
        if (i >= elements.size() || elements[i].name != name) {
            i = static_cast<std::size_t>(
                std::find_if(elements.begin(), elements.end(),
                             [&name](const Element& x) { return x.name == name; }) -
                elements.begin());
        }
        if (i == elements.size()) {
            check.add(event, "unknown_element", listKey,
                      Arg(translate("Crossing",
                                    "%1: \"%2\" names %3, which is not %4 of the "
                                    "crossing."),
                          {event.who(), listKey, Quoted(name), translate(kContext, kindWords)}));
            continue;
        }
        const Where w{&c, place, static_cast<int>(i), static_cast<int>(k)};
        if (seen[i]) {
            check.add(w, "duplicate_element", listKey,
                      Arg(translate("Crossing", "%1: \"%2\" gives %3 twice."),
                          {event.who(), listKey, Quoted(name)}));
            continue;
        }
        seen[i] = true;
        checkEntry(elements[i], entries[n], w);
    }
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (seen[i] || elements[i].name.empty()) continue;
        const Where w{&c, place, static_cast<int>(i), static_cast<int>(k)};
        check.add(w, "missing_element", listKey,
                  Arg(translate("Crossing", "%1: \"%2\" has no data for %3."),
                      {event.who(), listKey, Quoted(elements[i].name)}));
    }
}

void CheckEvents(const BridgeCrossing& c, Checker& check) {
    if (c.events.empty()) {
        const Where w{&c, Place::Crossing, -1, -1};
        check.add(w, "no_events", "events",
                  Arg(translate("Crossing", "%1: \"events\" needs at least one flood event."),
                      {w.who()}));
        return;
    }
    // The first element that adds the contraction scour, which then needs the event's data.
    std::optional<Where> adds;
    for (std::size_t i = 0; i < c.piers.size() && !adds; ++i) {
        if (c.piers[i].contraction) adds = Where{&c, Place::Pier, static_cast<int>(i), -1};
    }
    for (std::size_t i = 0; i < c.abutments.size() && !adds; ++i) {
        if (c.abutments[i].contraction) adds = Where{&c, Place::Abutment, static_cast<int>(i), -1};
    }

    for (std::size_t k = 0; k < c.events.size(); ++k) {
        const FloodEvent& e = c.events[k];
        const Where w{&c, Place::Event, -1, static_cast<int>(k)};
        CheckElementPlace(w, e.name, check);
        if (!e.name.empty()) {
            for (std::size_t j = 0; j < k; ++j) {
                if (c.events[j].name == e.name) {
                    check.add(
                        w, "duplicate_name", "name",
                        Arg(translate("Crossing", "%1: \"name\" is already that of event %2."),
                            {w.who(), std::to_string(j + 1)}));
                    break;
                }
            }
        }
        check.optional(w, "water_surface", e.waterSurface, &Checker::given);
        if (e.contraction) {
            CheckContraction(c, e, k, check);
        } else if (adds) {
            check.add(w, "missing_contraction", "contraction",
                      Arg(translate("Crossing",
                                    "%1: \"contraction\" is missing, and %2 adds the contraction "
                                    "scour."),
                          {w.who(), adds->element()}));
        }

        CheckEntries(
            c, c.piers, e.piers, k, Place::EventPier, "piers", TALDOR_TR_NOOP("Crossing", "a pier"),
            [](const PierApproach& p) -> const std::string& { return p.pier; },
            [&check](const Pier&, const PierApproach& p, const Where& at) {
                check.positive(at, "y1", p.y1);
                check.positive(at, "V1", p.V1);
            },
            check);

        CheckEntries(
            c, c.abutments, e.abutments, k, Place::EventAbutment, "abutments",
            TALDOR_TR_NOOP("Crossing", "an abutment"),
            [](const AbutmentApproach& a) -> const std::string& { return a.abutment; },
            [&check](const Abutment& ab, const AbutmentApproach& a, const Where& at) {
                const bool lactive = check.optional(at, "L_active", a.Lactive, &Checker::positive);
                const bool ae = check.optional(at, "Ae", a.Ae, &Checker::positive);
                const bool qe = check.optional(at, "Qe", a.Qe, &Checker::positive);
                const bool y1 = check.optional(at, "y1", a.y1, &Checker::positive);
                const bool v1 = check.optional(at, "V1", a.V1, &Checker::positive);
                AbutmentMethod method = ab.method;
                if (method == AbutmentMethod::Auto) {
                    const char* rule = TALDOR_TR_NOOP("Crossing", "the choice of the equation");
                    if (!y1 || !check.needed(at, "y1", a.y1, rule)) return;
                    // Without a valid L the choice cannot be made; L itself is refused.
                    if (!std::isfinite(ab.L) || ab.L <= 0.0) return;
                    method = ab.L / *a.y1 > kHireRatio ? AbutmentMethod::Hire
                                                       : AbutmentMethod::Froehlich;
                }
                if (method == AbutmentMethod::Hire) {
                    const char* eq = TALDOR_TR_NOOP("Crossing", "the HIRE equation");
                    if (y1) check.needed(at, "y1", a.y1, eq);
                    if (v1) check.needed(at, "V1", a.V1, eq);
                } else {
                    const char* eq = TALDOR_TR_NOOP("Crossing", "the Froehlich equation");
                    if (lactive) check.needed(at, "L_active", a.Lactive, eq);
                    if (ae) check.needed(at, "Ae", a.Ae, eq);
                    if (qe) check.needed(at, "Qe", a.Qe, eq);
                }
            },
            check);
    }
}

}  // namespace

std::vector<Refusal> CheckCrossing(const BridgeCrossing& crossing) {
    Checker k;
    CheckMaterials(crossing, k);
    CheckSection(crossing, k);
    CheckPiers(crossing, k);
    CheckAbutments(crossing, k);
    CheckAcross(crossing, k);
    CheckEvents(crossing, k);
    return std::move(k.out);
}

std::string PlaceWords(const BridgeCrossing& crossing, Place place, int index, int event) {
    return Where{&crossing, place, index, event}.who();
}

}  // namespace taldor::crossing
