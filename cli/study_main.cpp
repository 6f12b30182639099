// taldor-study: sweep, tornado and Monte Carlo studies of scour calculations, for batch work.
//
//   taldor-study [--threads N] [--no-header | --header-only] [--lang LANG] STUDY [FILE]
//
// STUDY is a JSON file with the study description; FILE (standard input when absent or "-")
// holds one case per line, the objects taldor-calc reads. Writes CSV to standard output: a
// header, then the rows of each case in input order. Each line is studied on its own, so a file
// of cases can be split across processes or machines and the outputs joined.

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

#include "cli/StudyCase.h"
#include "compute/numbers/Version.h"
#include "compute/text/Translate.h"
#include "i18n/Catalogue.h"

namespace {

// The help, in the language asked for when --help comes with --lang; usage errors name the
// options in English, before any language is known.
const char* const kUsage = TALDOR_TR_NOOP(
    "taldor-study",
    "usage: taldor-study [--threads N] [--no-header | --header-only] [--lang LANG] STUDY [FILE]\n"
    "       taldor-study --help | --version\n"
    "STUDY is a JSON file describing a sweep, tornado or Monte Carlo study; FILE holds one case\n"
    "per line (the objects taldor-calc reads, with an optional \"name\"), standard input when\n"
    "FILE is absent or \"-\". Writes the study's CSV rows for each case, in input order.\n"
    "  --threads N    worker threads per case (default: the processor count); the numbers do\n"
    "                 not depend on it\n"
    "  --no-header    write no CSV header (for outputs to be joined)\n"
    "  --header-only  write the CSV header of the study and exit\n"
    "  --lang LANG    write the texts in LANG (en, es); English when absent, whatever the\n"
    "                 machine's locale\n"
    "  -h, --help     show this help and exit\n"
    "  --version      show the program's version and exit\n");

int Usage(const std::string& problem) {
    std::cerr << "taldor-study: " << problem << "\n" << kUsage;
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    using taldor::cli::Json;
    bool header = true, headerOnly = false;
    int threads = static_cast<int>(std::thread::hardware_concurrency());
    std::string studyPath, file;
    int positional = 0;
    std::string language = "en";
    bool help = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--lang") {
            if (i + 1 >= argc) return Usage("--lang needs a language");
            language = argv[++i];
            continue;
        }
        if (arg == "-h" || arg == "--help") {
            help = true;
        } else if (arg == "--version") {
            std::cout << "taldor-study " << taldor::kProgramVersion << "\n";
            return 0;
        } else if (arg == "--no-header") {
            header = false;
        } else if (arg == "--header-only") {
            headerOnly = true;
        } else if (arg == "--threads") {
            if (i + 1 >= argc) return Usage("--threads needs a number");
            try {
                threads = std::stoi(argv[++i]);
            } catch (const std::exception&) {
                return Usage("--threads needs a number");
            }
            if (threads < 1 || threads > 256) return Usage("--threads must be from 1 to 256");
        } else if (arg.size() > 1 && arg[0] == '-' && arg != "-") {
            return Usage("unknown option " + arg);
        } else if (positional == 0) {
            studyPath = arg;
            ++positional;
        } else if (positional == 1) {
            file = arg;
            ++positional;
        } else {
            return Usage("only STUDY and one FILE may be given");
        }
    }
    if (studyPath.empty() && !help) return Usage("missing STUDY");
    // The texts are the catalogue's, never the machine locale's: a batch answers alike everywhere.
    // A missing or damaged catalogue is said once; the texts are then English.
    static taldor::i18n::Catalogue catalogue;
    QString unavailable;
    QString warning;
    if (!taldor::i18n::ChooseProgramLanguage(catalogue, QString::fromStdString(language),
                                             &unavailable, &warning))
        return Usage(unavailable.toStdString());
    if (!warning.isEmpty()) std::cerr << "taldor-study: " << warning.toStdString() << "\n";
    if (help) {
        std::cout << taldor::translate("taldor-study", kUsage);
        return 0;
    }
    if (threads < 1) threads = 1;

    std::ifstream studyFile(studyPath);
    if (!studyFile) {
        std::cerr << "taldor-study: cannot read " << studyPath << "\n";
        return 2;
    }
    taldor::cli::StudyDescription study;
    try {
        std::stringstream text;
        text << studyFile.rdbuf();
        const std::string problem = taldor::cli::ReadStudy(Json::parse(text.str()), study);
        if (!problem.empty()) {
            std::cerr << "taldor-study: " << studyPath << ": " << problem << "\n";
            return 2;
        }
    } catch (const Json::exception& e) {
        std::cerr << "taldor-study: " << studyPath << ": not valid JSON: " << e.what() << "\n";
        return 2;
    }

    std::ios::sync_with_stdio(false);
    if (header || headerOnly) std::cout << taldor::cli::StudyHeader(study.kind) << '\n';
    if (headerOnly) return std::cout ? 0 : 2;

    std::ifstream cases;
    std::istream* in = &std::cin;
    if (!file.empty() && file != "-") {
        cases.open(file);
        if (!cases) {
            std::cerr << "taldor-study: cannot read " << file << "\n";
            return 2;
        }
        in = &cases;
    }
    std::string line;
    while (std::getline(*in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        for (const std::string& row : taldor::cli::StudyLine(line, study, threads))
            std::cout << row << '\n';
    }
    std::cout.flush();
    return std::cout ? 0 : 2;
}
