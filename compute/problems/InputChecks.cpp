#include "compute/problems/InputChecks.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "compute/numbers/NumberReading.h"
#include "compute/problems/ModelProblems.h"
#include "compute/text/Translate.h"

namespace taldor {

namespace {

// The global and local data, which every Calculation reads.
constexpr Box kGlobalInputs[] = {Box::AguaDens,     Box::AguaTemp,     Box::SediDensMate,
                                 Box::SediDiamMedi, Box::ForzAcelGrav, Box::FlujCaud,
                                 Box::CaucAnchCauc, Box::FlujTiraRest};

bool Contains(const std::vector<Box>& boxes, Box box) {
    return std::find(boxes.begin(), boxes.end(), box) != boxes.end();
}

// A box's unit as it follows a number: "[mm]" gives "mm"; a pure number has none.
std::string UnitAfterNumber(Box box) {
    std::string unit = Info(box).unit;
    if (unit.size() >= 2 && unit.front() == '[' && unit.back() == ']')
        unit = unit.substr(1, unit.size() - 2);
    if (unit == "-") unit.clear();
    return unit;
}

// "2 mm", "250".
std::string ValueWithUnit(double v, Box box) {
    const std::string unit = UnitAfterNumber(box);
    return unit.empty() ? NumberAsTyped(v) : NumberAsTyped(v) + " " + unit;
}

// The number a box holds, when it holds one (not empty, not a text that is not a number).
std::optional<double> NumberIn(const BoxTexts& text, Box box) {
    const ParsedText p = ParseBoxText(text(box));
    if (p.kind != TextKind::Number) return std::nullopt;
    return p.value;
}

std::string PairMessage(const InputPair& pair, double value, double other) {
    const std::string a = InputCaption(pair.box);
    const std::string b = InputCaption(pair.other);
    if (pair.order == PairOrder::AtLeast) {
        return Arg(translate("Refusal",
                             "%1 %2 is less than %3 %4: the diameter of a coarser fraction cannot "
                             "be smaller than that of a finer one."),
                   {a, ValueWithUnit(value, pair.box), b, ValueWithUnit(other, pair.other)});
    }
    return Arg(translate("Refusal",
                         "%1 %2 is not less than the river's %3 %4: the structure would close "
                         "the whole river."),
               {a, ValueWithUnit(value, pair.box), b, ValueWithUnit(other, pair.other)});
}

// What the refused box accepts beside the other: "Diameter 84% (d84) [mm]: at least Mean
// Diameter (d50), 2 mm".
std::string PairDetail(const InputPair& pair, bool refusedIsFirst, double value, double other) {
    const Box refused = refusedIsFirst ? pair.box : pair.other;
    const Box compared = refusedIsFirst ? pair.other : pair.box;
    const double comparedValue = refusedIsFirst ? other : value;
    const char* rule = nullptr;
    if (pair.order == PairOrder::AtLeast) {
        rule = refusedIsFirst ? TALDOR_TR_NOOP("Refusal", "%1 %2: at least %3, %4")
                              : TALDOR_TR_NOOP("Refusal", "%1 %2: at most %3, %4");
    } else {
        rule = refusedIsFirst ? TALDOR_TR_NOOP("Refusal", "%1 %2: less than %3, %4")
                              : TALDOR_TR_NOOP("Refusal", "%1 %2: more than %3, %4");
    }
    return Arg(translate("Refusal", rule),
               {InputCaption(refused), Info(refused).unit, InputCaption(compared),
                ValueWithUnit(comparedValue, compared)});
}

}  // namespace

std::string NumberAsTyped(double v) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v);
    std::string text(buffer.data(), result.ptr);
    if (const auto plus = text.find("e+"); plus != std::string::npos) text.erase(plus + 1, 1);
    return text;
}

bool PairOrderHolds(const InputPair& pair, double value, double other) {
    return pair.order == PairOrder::AtLeast ? value >= other : value < other;
}

const std::vector<InputPair>& InputPairs() {
    static const std::vector<InputPair> pairs = {
        {Box::SediDiam84N3, Box::SediDiamMedi, PairOrder::AtLeast, "grading_order"},
        {Box::SediDiam90N3, Box::SediDiamMedi, PairOrder::AtLeast, "grading_order"},
        {Box::SediDiam90N3, Box::SediDiam84N3, PairOrder::AtLeast, "grading_order"},
        {Box::EstrAnchEstr, Box::CaucAnchCauc, PairOrder::Below, "wider_than_river"},
        {Box::EstrAnchPila, Box::CaucAnchCauc, PairOrder::Below, "wider_than_river"},
    };
    return pairs;
}

std::optional<PairRefusal> CheckPairs(const std::vector<Box>& inUse, const BoxTexts& text,
                                      std::optional<Box> left) {
    for (const InputPair& pair : InputPairs()) {
        if (left && pair.box != *left && pair.other != *left) continue;
        if (!Contains(inUse, pair.box) || !Contains(inUse, pair.other)) continue;
        const auto value = NumberIn(text, pair.box);
        const auto other = NumberIn(text, pair.other);
        if (!value || !other || PairOrderHolds(pair, *value, *other)) continue;
        const bool refusedIsFirst = !left || *left == pair.box;
        return PairRefusal{refusedIsFirst ? pair.box : pair.other,
                           refusedIsFirst ? pair.other : pair.box,
                           PairMessage(pair, *value, *other),
                           PairDetail(pair, refusedIsFirst, *value, *other), pair.code};
    }
    return std::nullopt;
}

std::vector<Box> CalculationInputs(std::int32_t code, bool roughnessByHeight,
                                   const std::array<bool, kSlotCount>& active) {
    std::vector<Box> read(std::begin(kGlobalInputs), std::end(kGlobalInputs));
    read.push_back(roughnessByHeight ? Box::AltuRugoCauc : Box::CaucCoefMannCauc);
    std::int32_t structureCode = code;
    while (structureCode > 99) structureCode /= 10;
    if (const StructureDescriptor* structure = FindStructure(structureCode))
        read.insert(read.end(), structure->reads.begin(), structure->reads.end());
    if (const ProblemDescriptor* problem = FindProblem(code)) {
        for (const ComplementaryRead& r : problem->reads) {
            bool wanted = r.onlyWithSlots == 0;
            for (int k = 0; k < kSlotCount; ++k) {
                if ((r.onlyWithSlots & (1u << k)) != 0 && active[static_cast<std::size_t>(k)])
                    wanted = true;
            }
            if (wanted) read.push_back(r.box);
        }
    }
    std::vector<Box> inOrder;
    for (const BoxInfo& info : BoxCatalogue()) {
        if (Contains(read, info.box)) inOrder.push_back(info.box);
    }
    return inOrder;
}

std::vector<Box> DefaultInputs(const std::vector<Box>& read, const BoxTexts& text) {
    std::vector<Box> defaults;
    for (const BoxInfo& info : BoxCatalogue()) {
        if (!Contains(read, info.box) || std::string(info.defaultText).empty()) continue;
        if (text(info.box) == info.defaultText) defaults.push_back(info.box);
    }
    return defaults;
}

std::vector<Box> DepthInputs(std::int32_t code, int slot, const std::vector<Box>& boxes) {
    const ProblemDescriptor* problem = FindProblem(code);
    std::vector<Box> out;
    for (Box box : boxes) {
        const Page page = Info(box).page;
        const bool everyDepth = page == Page::Nivel0 || page == Page::Nivel1;
        const bool formula =
            problem && slot >= 0 && slot < kSlotCount &&
            Contains(problem->formulae[static_cast<std::size_t>(slot)].dependsOn, box);
        if (everyDepth || formula) out.push_back(box);
    }
    return out;
}

std::string BoxValuesText(const std::vector<Box>& boxes, const BoxTexts& text, std::int32_t code) {
    std::string out;
    for (Box box : boxes) {
        if (!out.empty()) out += ", ";
        const std::string unit = UnitAfterNumber(box);
        out += InputCaption(box, code) + " " + text(box);
        if (!unit.empty()) out += " " + unit;
    }
    return out;
}

}  // namespace taldor
