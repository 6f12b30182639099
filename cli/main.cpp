// taldor-calc: the scour calculation for batch and scripted use.
//
//   taldor-calc [--series] [--lang LANG] [FILE]
//   taldor-calc --help | --version
//
// Reads JSON Lines from FILE (standard input when absent or "-") and writes one JSON object per
// non-blank line to standard output. A line with the key "crossing" is a bridge crossing.

#include <fstream>
#include <iostream>
#include <string>

#include "cli/CalcCase.h"
#include "compute/numbers/Version.h"
#include "compute/text/Translate.h"
#include "i18n/Catalogue.h"

namespace {

// The help, in the language asked for when --help comes with --lang; usage errors name the
// options in English, before any language is known.
const char* const kUsage = TALDOR_TR_NOOP(
    "taldor-calc",
    "usage: taldor-calc [--series] [--lang LANG] [FILE]\n"
    "       taldor-calc --help | --version\n"
    "Reads one JSON object per line from FILE, or standard input when FILE is absent or \"-\",\n"
    "and writes one JSON object per non-blank line: the problem code, the messages shown, the\n"
    "problem state, the formula slots, the chart series and the Results rows. A line whose\n"
    "object has the key \"crossing\" is a bridge crossing, answered with its total scour per\n"
    "pier, abutment and flood event (see taldor-calc(1)).\n"
    "  --series     also write every point of every series\n"
    "  --lang LANG  write the texts in LANG (en, es); English when absent, whatever the\n"
    "               machine's locale\n"
    "  -h, --help   show this help and exit\n"
    "  --version    show the program's version and exit\n");

int Run(std::istream& in, bool withSeries) {
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        std::cout << taldor::cli::AnswerLine(line, withSeries)
                         .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
                  << '\n';
    }
    std::cout.flush();
    return std::cout ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv) {
    bool withSeries = false;
    std::string file;
    bool haveFile = false;
    std::string language = "en";
    bool help = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--series") {
            withSeries = true;
        } else if (arg == "--lang") {
            if (i + 1 >= argc) {
                std::cerr << "taldor-calc: --lang needs a language\n" << kUsage;
                return 2;
            }
            language = argv[++i];
        } else if (arg == "-h" || arg == "--help") {
            help = true;
        } else if (arg == "--version") {
            std::cout << "taldor-calc " << taldor::kProgramVersion << "\n";
            return 0;
        } else if (arg.size() > 1 && arg[0] == '-' && arg != "-") {
            std::cerr << "taldor-calc: unknown option " << arg << "\n" << kUsage;
            return 2;
        } else if (haveFile) {
            std::cerr << "taldor-calc: only one FILE may be given\n" << kUsage;
            return 2;
        } else {
            file = arg;
            haveFile = true;
        }
    }
    // The texts are the catalogue's, never the machine locale's: a batch answers alike everywhere.
    // A missing or damaged catalogue is said once; the answers are then English.
    static taldor::i18n::Catalogue catalogue;
    QString problem;
    QString warning;
    if (!taldor::i18n::ChooseProgramLanguage(catalogue, QString::fromStdString(language), &problem,
                                             &warning)) {
        std::cerr << "taldor-calc: " << problem.toStdString() << "\n";
        return 2;
    }
    if (!warning.isEmpty()) std::cerr << "taldor-calc: " << warning.toStdString() << "\n";
    if (help) {
        std::cout << taldor::translate("taldor-calc", kUsage);
        return 0;
    }
    std::ios::sync_with_stdio(false);
    if (!haveFile || file == "-") return Run(std::cin, withSeries);
    std::ifstream in(file);
    if (!in) {
        std::cerr << "taldor-calc: cannot read " << file << "\n";
        return 2;
    }
    return Run(in, withSeries);
}
