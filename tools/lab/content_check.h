#pragma once
/// `lab check`: loads every resource under the content folder with its own loader, then
/// cross-checks what no single loader can see. Each loader reports its faults to the log; the
/// check collects them, one line per fault, naming the file and the entry.
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "options.h"
#include "usage_check.h"

namespace lab {

struct CheckReport {
    /// One line per fault, in the order found.
    std::vector<std::string> faults;
    /// Resources loaded, and files found in folders that no loader reads.
    int loaded = 0;
    int unknown = 0;
    /// The folders of the unknown files, for the summary.
    std::vector<std::string> unknownFolders;
    /// Content that nothing names and gear that nothing gives, one section per kind; a report
    /// beside the faults, which the exit code does not count.
    std::vector<UsageSection> usage;
};

/// Checks the content under `dataDir`. Needs no running world: it makes its own.
CheckReport CheckContent(const std::filesystem::path& dataDir);

/// Prints the usage report, one line per section: its title, count and entries.
void PrintUsage(const std::vector<UsageSection>& usage, std::ostream& out);

/// Prints the faults, or a one-line summary and the usage report; returns the exit code.
int RunCheck(const CheckOptions& options, std::ostream& out, std::ostream& err);

}  // namespace lab
