// lunarconv-cli: the window's conversions on the command line. See HelpText() and
// packaging/lunarconv-cli.1.
#include "cli/DateStream.h"
#include "cli/MonthGrid.h"
#include "cli/Options.h"
#include "cli/Output.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <span>
#include <string>

namespace {

// Exit statuses. 2 also covers a file that can't be opened or an input whose conversion reports
// failure; 1 also covers a failed write of the output.
constexpr int kAllConverted = 0, kSomeFailed = 1, kUsageError = 2;

int UsageError(TOutput& errors, const std::string& message) {
    errors.Buffer() += "lunarconv-cli: " + message + "\nTry 'lunarconv-cli --help' for more information.\n";
    return kUsageError;
}

// Collects its text in the two buffers and leaves the last flush to main. A parse error is
// answered first, then help, version and the month grid, so help wins when several are set.
int Run(std::span<const char* const> arguments, TOutput& out, TOutput& errors) {
    const TParsedOptions parsed = ParseOptions(arguments);
    if (!parsed.Error.empty()) return UsageError(errors, parsed.Error);
    const TOptions& options = parsed.Options;
    if (options.Help) {
        out.Buffer() += HelpText();
        return kAllConverted;
    }
    if (options.Version) {
        out.Buffer() += "lunarconv-cli " LUNARCONV_VERSION "\n";
        return kAllConverted;
    }
    if (options.Month) {
        out.Buffer() += options.Format == TOutputFormat::Json
                            ? MonthGridJson(options.MonthYear, options.MonthNumber, options.MondayFirst)
                            : MonthGridText(options.MonthYear, options.MonthNumber, options.MondayFirst);
        return kAllConverted;
    }

    TDateStream stream(options, out, errors);
    stream.WriteOwnHeader();
    int status = kAllConverted;
    // Dates given as arguments win: files and standard input are then left unread.
    if (!options.Dates.empty()) {
        stream.ConvertArguments(options.Dates);
    } else {
        const std::vector<std::string> standardInput = {"-"};
        for (const std::string& file : options.Files.empty() ? standardInput : options.Files) {
            if (file == "-") {
                if (!stream.ConvertInput(STDIN_FILENO, {})) status = kUsageError;
                continue;
            }
            const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
            if (fd < 0) {
                errors.Buffer() += "lunarconv-cli: " + file + ": " + std::strerror(errno) + "\n";
                // A failed file doesn't stop the ones after it; the status keeps the failure.
                status = kUsageError;
                continue;
            }
            if (!stream.ConvertInput(fd, file)) status = kUsageError;
            close(fd);
        }
    }
    // 2 outranks 1: a missing file and a bad row together give 2, bad rows alone give 1.
    if (status == kAllConverted && stream.AnyRowFailed()) status = kSomeFailed;
    return status;
}

}  // namespace

int main(int argc, char* argv[]) {
    TOutput out(STDOUT_FILENO);
    TOutput errors(STDERR_FILENO);
    // Drops the program's name; for an argc of 0, casting -1 to size_t would give a huge length.
    int status = Run({argv + 1, static_cast<std::size_t>(argc > 0 ? argc - 1 : 0)}, out, errors);
    // Output is flushed before errors, so that a failed write can still be reported; its status
    // replaces even a 2.
    if (!out.Flush()) {
        errors.Buffer() += std::string("lunarconv-cli: write error: ") + std::strerror(errno) + "\n";
        status = kSomeFailed;
    }
    errors.Flush();
    return status;
}
