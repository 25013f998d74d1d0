/*
 * Runs the built command as a separate process and judges it as a user or a shell would: by exit
 * status, standard output, standard error and the files it leaves. The fixture gives each test one
 * folder for inputs and another to run in, so leftovers show up as files in the second. Other
 * helpers put the command on a terminal, generate a long register or read the dynamic loader's
 * report. Limits on memory and file size are set from outside with prlimit, and local servers or
 * files stand in for printer and mail.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <nlohmann/json.hpp>

#include "support/cups_server.h"
#include "support/paths.h"
#include "support/png_files.h"
#include "support/process.h"
#include "support/smtp_server.h"

namespace selvane::test {
namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Not;
using testing::StartsWith;

class Command : public testing::Test {
protected:
    // Puts the program's path first and runs in the empty folder. Relative names such as "out"
    // therefore resolve there, and the command must find its demo data without help from the
    // current folder.
    ProcessResult selvane(CommandLine arguments) const {
        arguments.insert(arguments.begin(), commandPath());
        return runProgram(arguments, {.folder = folder.path()});
    }

    // Writes the job to the same job.json each time, so a later call replaces the earlier job.
    // This is sound because the run has ended before print returns. The file lies in the inputs
    // folder and never counts as output.
    ProcessResult print(const std::string& job, CommandLine options = {}) const {
        options.insert(options.begin(), {"print", inputs.write("job.json", job)});
        return selvane(options);
    }

    // A job that borrows everything from the orders sample. The text in `more` goes into the
    // object as it is and must be one or more JSON members. The default is an empty description,
    // which keeps the comma before it valid.
    static std::string orders(const std::string& more = R"("description": "")") {
        return R"({"base": ")" + sourcePath("demo/jobs/statements/orders.json") + "\", " + more + "}";
    }

    TemporaryFolder inputs;
    // The folder that the command runs in. Tests of refused input expect it to stay empty.
    TemporaryFolder folder;
};

TEST_F(Command, DescribesItself) {
    EXPECT_THAT(outputOf({commandPath(), "--version"}), StartsWith("selvane "));
    EXPECT_THAT(outputOf({commandPath(), "print", "--help"}), HasSubstr("--data"));
    EXPECT_THAT(outputOf({commandPath(), "--help"}), AllOf(HasSubstr("Exit status: 0 on success or a cancel; 1 when"),
                                                           HasSubstr("; 130 when stopped by Ctrl-C, 143 by SIGTERM.")));
    // The list sets its columns with blanks, so the pattern allows any number of them between
    // name, kind and description.
    EXPECT_THAT(outputOf({commandPath(), "list"}), ContainsRegex("\nDRUKSLOWNIE +helper +An amount in words\n"));
}

TEST_F(Command, PrintsAJobFromAnyFolder) {
    const auto [status, out, err] = print(orders());
    EXPECT_EQ(status, 0);
    // The path is told relative to the folder of the run, as the default output folder was.
    EXPECT_EQ(out, "out/Zestawienie zamówień.pdf\n");
    EXPECT_EQ(err, "");
    EXPECT_THAT(outputOf({"pdftotext", folder / "out/Zestawienie zamówień.pdf", "-"}), HasSubstr("JAWORNIK"));
}

TEST_F(Command, ShowsAResultAndSaysWhenNothingWasPrinted) {
    const ProcessResult helper = print(R"({"call": "podzielHashemNaLinie", "args": ["żółć"]})");
    EXPECT_EQ(helper.status, 0);
    EXPECT_EQ(helper.out, "result: \"żółć\"\n");

    // The first dialog is answered with a cancel. That counts as success, so the status is 0 and
    // the output says in words that there is no file.
    const ProcessResult cancelled = print(orders(R"("dialogs": [{"cancel": true}])"));
    EXPECT_EQ(cancelled.status, 0);
    EXPECT_EQ(cancelled.out, "nothing was printed\n");
    EXPECT_THAT(folder.files(), IsEmpty());
}

TEST_F(Command, ReadsAFolderOfDbfFiles) {
    // Python's UTF-8 mode makes the script's Polish letters independent of the locale. The table
    // itself is stored in code page 852, so finding the item also proves the conversion.
    outputOf({"/usr/bin/python3", "-X", "utf8", "-c", R"(
import dbf
goods = dbf.Table('towar.dbf', 'MAGAZYN C(8); INDEX C(10); SWW C(12)', codepage='cp852').open(dbf.READ_WRITE)
goods.append(('M1', 'ŁATA', '16.10.11'))
goods.close())"},
             {.folder = inputs.path()});
    const ProcessResult result = print(R"({"call": "SWWTOWARU", "args": ["M1", "ŁATA"]})", {"--data", inputs.path()});
    // The field is 12 wide and the value has 8 characters. Comparing only the start leaves open
    // whether the padding is kept.
    EXPECT_THAT(result.out, StartsWith("result: \"16.10.11")) << result.err;
}

TEST_F(Command, NamesTheRecordThatItDidNotFind) {
    outputOf({"/usr/bin/python3", "-c", R"(
import dbf
documents = dbf.Table('obrotyd.dbf', 'ROK N(4,0); SYMBOL C(3); MIESIAC N(2,0); NUMER N(6,0)').open(dbf.READ_WRITE)
documents.append((2026, 'FA', 5, 11))
documents.append((2026, 'FZ', 5, 12))
documents.close())"},
             {.folder = inputs.path()});
    // Both parts of the wanted key occur, but in different records: symbol FA with number 11, and
    // number 12 with symbol FZ. A match on some fields only would find a record here.
    const std::string job = R"({"call": "PODPISZDRUKMAGAZYNU",
      "select": {"$area": "OBROTYD", "record": {"SYMBOL": "FA", "MIESIAC": 5, "NUMER": 12}}})";
    const ProcessResult result = print(job, {"--data", inputs.path()});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err, "selvane: select.record: OBROTYD has no record SYMBOL FA, MIESIAC 5, NUMER 12\n");
}

TEST_F(Command, NamesAllTheTablesThatEveryRunOfThePrintoutReadsAndTheFolderLacks) {
    const std::filesystem::path company = inputs.path() / "firma";
    // The test works on a copy, since it removes tables and a field that other tests need in the
    // demo company.
    std::filesystem::copy(sourcePath("demo/company"), company, std::filesystem::copy_options::recursive);
    // The partners' table only a bill reads, and an advance invoice the orders': a plain invoice reads neither.
    for (const char* table : {"KONTAB", "FZAPLATY", "WSPOLNIK", "ZAMOWD"}) {
        std::filesystem::remove(company / "tables" / (std::string(table) + ".json"));
    }
    // And the buyer's remarks, which the placeholders of every invoice's remarks read.
    const std::filesystem::path buyers = company / "tables/KLIENT.json";
    nlohmann::json klient = nlohmann::json::parse(readFile(buyers));
    // The field goes from the declaration and from each row, so that the table stays consistent
    // and merely lacks it.
    klient["fields"].erase("OPIS");
    for (auto& row : klient["rows"]) row.erase("OPIS");
    std::ofstream(buyers) << klient.dump();
    const std::string invoice = sourcePath("demo/jobs/invoice/vat_invoice.json");
    const ProcessResult result = selvane({"print", invoice, "--data", company, "--out", "out"});
    EXPECT_EQ(result.status, 2);
    // The run stops at the first table that it opens, and the rest of the line adds what else
    // every such run needs. The two tables that only other kinds of document read must stay
    // unnamed, although they are gone as well.
    EXPECT_THAT(result.err, AllOf(HasSubstr(": there is no table KONTAB in "),
                                  HasSubstr("; the data folder lacks table FZAPLATY, and field KLIENT.OPIS as well, "
                                            "which every run of DRUKUJMFAKTURETERAZSAMAFAKTURA reads"),
                                  Not(HasSubstr("WSPOLNIK")), Not(HasSubstr("ZAMOWD"))));

    // The gaps are closed one by one. Each run must then name the next as its error and list only
    // what remains, until the lone field is left and "as well" disappears.
    std::filesystem::copy(sourcePath("demo/company/tables/KONTAB.json"), company / "tables");
    const ProcessResult second = selvane({"print", invoice, "--data", company, "--out", "out"});
    EXPECT_THAT(second.err, AllOf(HasSubstr(": there is no table FZAPLATY in "),
                                  HasSubstr("; the data folder lacks field KLIENT.OPIS as well")));

    std::filesystem::copy(sourcePath("demo/company/tables/FZAPLATY.json"), company / "tables");
    const ProcessResult third = selvane({"print", invoice, "--data", company, "--out", "out"});
    EXPECT_THAT(third.err, AllOf(HasSubstr("there is no field OPIS"), Not(HasSubstr("as well"))));
}

TEST_F(Command, NamesTheTablesThatTheRunsWithTheJobsWayOfOutputReadBesides) {
    const std::filesystem::path company = inputs.path() / "firma";
    std::filesystem::copy(sourcePath("demo/company"), company, std::filesystem::copy_options::recursive);
    // The same two tables are taken away for both batches, so the difference in the messages comes
    // from the job's way of output alone.
    for (const char* table : {"KONTAB", "FZAPLATY"}) {
        std::filesystem::remove(company / "tables" / (std::string(table) + ".json"));
    }
    // The batch's fifth argument is its way of output: the payment forms print on the graphic invoices, which the
    // character printer's leave out.
    const struct {
        const char* job;
        const char* told;
    } cases[] = {
        {"batch.json",
         "; the data folder lacks table FZAPLATY as well, which every run of DRUKUJFAKTURWIELETERAZ "
         "with argument 5 as 1 reads"},
        {"batch_text.json", nullptr},
    };
    for (const auto& [job, told] : cases) {
        SCOPED_TRACE(job);
        const std::string batch = sourcePath("demo/jobs/invoiceruns/") + job;
        const ProcessResult result = selvane({"print", batch, "--data", company, "--out", "out"});
        EXPECT_EQ(result.status, 2);
        EXPECT_THAT(result.err, HasSubstr(": there is no table KONTAB in "));
        // A null text marks the batch that must not mention the second table: it would not have
        // been read, so its absence is no gap.
        if (told) {
            EXPECT_THAT(result.err, HasSubstr(told));
        } else {
            EXPECT_THAT(result.err, Not(HasSubstr("FZAPLATY")));
        }
    }
}

TEST_F(Command, PrintsTheChosenSamples) {
    const ProcessResult result = selvane({"demo", "statements/orders", "--to", "dump", "--out", "samples"});
    EXPECT_EQ(result.status, 0);
    EXPECT_THAT(result.out, StartsWith("[1/1] statements/orders\n"));
    EXPECT_THAT(result.out, EndsWith("\n1 sample in samples/: 1 printed\n"));
    // The marker file sorts before the dump because of its leading dot. The dump's own name is
    // left open, and the next line reads it by its place in the list.
    ASSERT_THAT(folder.files(),
                ElementsAre("samples/statements/orders/.selvane-sample", StartsWith("samples/statements/orders/")));
    EXPECT_THAT(readFile(folder / folder.files()[1]), HasSubstr("31-03-2026"));
}

TEST_F(Command, PrintsTheSamplesAfreshEachTime) {
    const CommandLine demo{"demo", "invoiceruns/one_invoice_mail", "--to", "dump", "--out", "samples"};
    ASSERT_EQ(selvane(demo).status, 0);
    // The stale file lies in a folder that carries the demo's marker. The second run may therefore
    // clear it, and the exact list afterwards shows that it did.
    folder.write("samples/invoiceruns/one_invoice_mail/stale.txt", "from an earlier run");
    ASSERT_EQ(selvane(demo).status, 0);
    EXPECT_THAT(folder.files(), ElementsAre("samples/invoiceruns/one_invoice_mail/.selvane-sample",
                                            "samples/invoiceruns/one_invoice_mail/outbox/Faktura FA-1-03-2026.eml"));
}

TEST_F(Command, LeavesAFolderOfTheUsersOwnAsItIs) {
    folder.write("mine/letter.txt", "kept");
    // This file lies where the sample would be printed, but without the marker of an earlier demo.
    // The folder therefore counts as the user's and the sample fails.
    folder.write("mine/invoiceruns/one_invoice_mail/notes.txt", "kept");
    const ProcessResult result = selvane({"demo", "invoiceruns/one_invoice_mail", "--to", "dump", "--out", "mine"});
    EXPECT_EQ(result.status, 2);
    EXPECT_THAT(result.out, EndsWith("\n1 sample in mine/: 0 printed, 1 failed\n"));
    EXPECT_THAT(result.err, StartsWith("selvane: mine/invoiceruns/one_invoice_mail holds what the demo did not print "
                                       "there: move that away, or print the samples elsewhere with --out\n"));
    // Neither file is touched and no marker is added. The letter beside the sample's folder would
    // not have been in the way.
    EXPECT_THAT(folder.files(), ElementsAre("mine/invoiceruns/one_invoice_mail/notes.txt", "mine/letter.txt"));
}

/// A run with its standard error on a terminal, and its standard output in a pipe: what each received. With
/// `stopWith`, that signal is sent once the terminal shows a page, and a run that the signal ended has "killed by
/// signal N" added to its standard output.
ProcessResult onTerminal(const CommandLine& command, const std::filesystem::path& folder, int stopWith = 0) {
    // The terminal is read while the program runs, since a full one would stop it.
    const char* const script = R"(
import os, pty, subprocess, sys, threading
stop = int(sys.argv[1])
master, terminal = pty.openpty()
child = subprocess.Popen(sys.argv[2:], stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=terminal)
os.close(terminal)
shown = []
def read():
    sent = False
    while True:
        try:
            chunk = os.read(master, 65536)
        except OSError:
            return
        if not chunk:
            return
        shown.append(chunk)
        if stop and not sent and b": page " in b"".join(shown[-2:]):
            child.send_signal(stop)
            sent = True
reader = threading.Thread(target=read)
reader.start()
piped = child.stdout.read()
status = child.wait()
reader.join()
if status < 0:
    piped += b"killed by signal %d\n" % -status
    status = 128 - status
sys.stdout.buffer.write(piped)
sys.stderr.buffer.write(b"".join(shown))
sys.exit(status))";
    // The script closes its own copy of the terminal, so that reading ends when the child does. It
    // looks for the page text in the last two chunks together, as one read may split it. Python
    // reports a death by signal N as -N, which the script turns into 128 + N: 130 for Ctrl-C.
    CommandLine line{"/usr/bin/python3", "-c", script, std::to_string(stopWith)};
    // The command follows the script's own argument, the signal's number, and is started from
    // there word by word.
    line.insert(line.end(), command.begin(), command.end());
    return runProgram(line, {.folder = folder});
}

/// A register of `sales` sales: 12,000 take some 570 pages and several seconds to print.
std::string longRegister(const TemporaryFolder& inputs, int sales = 12000) {
    std::string rows;
    // The sales differ only in their number. A comma goes before each except the first, as JSON
    // allows none at the end.
    for (int number = 1; number <= sales; ++number) {
        rows += std::string(number > 1 ? ", " : "") + R"({"REJESTR": 1, "MIES_VAT": 3, "NUMER_DOK": "FA/)" +
                std::to_string(number) + R"(/03/2026", "DATA": "2026-03-16", "NAZWA_SKR": "BUDREX", "NETTO22": 100})";
    }
    // The base job keeps its call and settings, and its register is replaced by the generated
    // rows.
    return inputs.write("job.json", R"({"base": ")" + sourcePath("demo/jobs/vat/sales_register.json") +
                                        R"(", "tables": {"REJVAT": [)" + rows + "]}}");
}

TEST_F(Command, ShowsHowFarALongPrintoutHasGotOnATerminalAlone) {
    const CommandLine command{commandPath(), "print", longRegister(inputs), "--to", "dump"};

    const ProcessResult shown = onTerminal(command, folder.path());
    ASSERT_EQ(shown.status, 0) << shown.err;
    const std::string dump = readFile(folder / "out/Rejestr sprzedaży VAT - Marzec 2026.dump");
    int pages = 0;
    // Each page of the dump contributes one " sheet ", so counting that word gives the total that
    // the progress line must show after "of".
    for (std::size_t at = dump.find(" sheet "); at != std::string::npos; at = dump.find(" sheet ", at + 1)) ++pages;
    ASSERT_GT(pages, 20);
    const std::string name = "Rejestr sprzedaży VAT - Marzec 2026";
    // The question comes first, on a line of its own, and the progress line is rewritten in place and cleared. Whether
    // the counting pass lasts long enough to be shown depends on the machine; drawing 572 pages takes several seconds.
    EXPECT_THAT(shown.err, StartsWith("question: "));
    // The carriage return goes back to the start of the line, and the escape sequence clears what
    // a longer text left behind it.
    EXPECT_THAT(shown.err, ContainsRegex("\r" + name + ": page [0-9]+ of " + std::to_string(pages) + "\x1b\\[K"));
    // The end is a cleared line with the cursor at its start, so the shell's prompt does not land
    // behind old progress text.
    EXPECT_THAT(shown.err, EndsWith("\x1b[K\r\x1b[K"));
    EXPECT_EQ(shown.out, "out/" + name + ".dump\n");

    const ProcessResult piped = runProgram(command, {.folder = folder.path()});
    ASSERT_EQ(piped.status, 0);
    EXPECT_THAT(piped.err, StartsWith("question: "));
    // With standard error in a pipe the question still comes, but no progress: a log would
    // otherwise fill with rewritten lines.
    EXPECT_THAT(piped.err, Not(HasSubstr("\r")));
    EXPECT_THAT(piped.err, Not(HasSubstr("page")));
}

/// Ctrl-C or SIGTERM in the middle of a printout clears the progress line, removes the file or the folder of pages
/// that was being written, and ends the run by that signal, as a shell expects of a program that it stops.
TEST_F(Command, AStopSignalClearsTheLineAndLeavesNoHalfWrittenOutput) {
    // The signal goes once the progress line shows, a second into the run: a register long enough that no machine
    // has finished it by then, however fast, and of fewer than 1,000 pages, whose numbers have no separator.
    const std::string job = longRegister(inputs, 20000);
    for (const auto& [signal, format] : {std::pair{SIGINT, "pdf"}, {SIGTERM, "png"}}) {
        SCOPED_TRACE(format);
        const ProcessResult stopped = onTerminal({commandPath(), "print", job, "--to", format}, folder.path(), signal);
        // SIGINT is 2 and SIGTERM 15, which gives 130 and 143, the numbers that the help text
        // promises.
        EXPECT_EQ(stopped.status, 128 + signal) << stopped.err;
        // The added line proves a real death by the signal. A program that merely exited with 130
        // would give the same status but not this text.
        EXPECT_EQ(stopped.out, "killed by signal " + std::to_string(signal) + "\n");
        EXPECT_THAT(stopped.err, ContainsRegex(": page [0-9]+ of [0-9]+\x1b\\[K"));
        EXPECT_THAT(stopped.err, EndsWith("\x1b[K\r\x1b[K"));
        // The folder may stay, but neither a partial PDF nor a folder of finished pages may remain
        // in it.
        EXPECT_TRUE(std::filesystem::is_empty(folder / "out"));
    }
}

/// The shared objects that a run loaded, as the dynamic loader reports them.
std::string loadedBy(const ProcessResult& run) {
    std::string loaded;
    // With LD_DEBUG=files the loader writes a "file=" entry for each object to standard error. The
    // name runs from there to the next blank or line end.
    for (std::size_t line = run.err.find("file="); line != std::string::npos; line = run.err.find("file=", line + 1)) {
        loaded += run.err.substr(line, run.err.find_first_of(" \n", line) - line) + "\n";
    }
    return loaded;
}

TEST_F(Command, LoadsMailThePrinterQueueAndCairoOnlyForARunThatUsesThem) {
    // The object is left open on purpose: the mail run below adds its address and the closing
    // brace.
    const std::string invoice = R"({"call": "DRUKUJFAKTURWIELETERAZ", "today": "2026-03-31",
      "args": [{"WorkSpace": {"$area": "OBROTYD", "where": {"SYMBOL": "FA", "NUMER": 1, "MIESIAC": 3}},
                "zaznaczony": true}, 1, false, "Anna Jaworska", 5])";
    const std::map<std::string, std::string> loader{{"LD_DEBUG", "files"}};
    // The loader's report mixes with the command's own messages in `err`, so these runs are judged
    // by status and by the names in it.
    const auto run = [&](const std::string& job, CommandLine options = {}) {
        CommandLine arguments{commandPath(), "print", inputs.write("job.json", job), "--out", "out"};
        arguments.insert(arguments.end(), options.begin(), options.end());
        return runProgram(arguments, {.environment = loader, .folder = folder.path()});
    };
    const std::string sample = R"({"base": ")" + sourcePath("demo/jobs/invoice/vat_invoice.json") + "\"}";

    // The sample's logo is plain RGB, which a PDF takes undecoded: nothing is painted.
    const ProcessResult pdf = run(sample);
    ASSERT_EQ(pdf.status, 0) << pdf.err;
    EXPECT_THAT(loadedBy(pdf), HasSubstr("libselvane"));
    // Both the command's own modules and the libraries behind them are looked for. Either one
    // alone could be loaded by another route.
    for (const char* unused : {"selvane_mail", "libgmime", "libcurl", "selvane_cups", "libcups", "selvane_raster",
                               "libcairo", "libpixman"}) {
        EXPECT_THAT(loadedBy(pdf), Not(HasSubstr(unused)));
    }

    const ProcessResult png = run(sample, {"--to", "png"});
    ASSERT_EQ(png.status, 0) << png.err;
    // A picture needs the painter and Cairo but still no mail library, so one module must not pull
    // in the other.
    EXPECT_THAT(loadedBy(png), AllOf(HasSubstr("selvane_raster.so"), HasSubstr("libcairo")));
    EXPECT_THAT(loadedBy(png), Not(HasSubstr("libgmime")));

    const ProcessResult mailed = run(invoice + R"(, "mail": {"address": "biuro@jawornik.example"}})");
    ASSERT_EQ(mailed.status, 0) << mailed.err;
    EXPECT_THAT(loadedBy(mailed), AllOf(HasSubstr("selvane_mail.so"), HasSubstr("libgmime")));
    EXPECT_THAT(loadedBy(mailed), Not(HasSubstr("libcups")));
}

TEST_F(Command, FindsItsFontsWithoutFontconfigUnlessTheUserHasFontsOfHisOwn) {
    // The loader binds a function when it is first called, and says so.
    const std::string job = inputs.write("job.json", orders());
    // HOME decides whether the user has fonts of his own, and the report of bindings tells whether
    // fontconfig's listing function was ever called. Only the end of that very long report is
    // shown on failure.
    const auto listsFonts = [&](const std::string& home) {
        const ProcessResult result =
            runProgram({commandPath(), "print", job, "--out", "out"},
                       {.environment = {{"LD_DEBUG", "bindings"}, {"HOME", home}}, .folder = folder.path()});
        EXPECT_EQ(result.status, 0) << result.err.substr(result.err.size() -
                                                         std::min<std::size_t>(result.err.size(), 400));
        return result.err.find("symbol `FcFontList'") != std::string::npos;
    };
    // This home does not exist, so there can be no font in it. The second one gets a real font
    // under .fonts.
    EXPECT_FALSE(listsFonts(inputs.path() / "nobody"));
    const auto copy = inputs.path() / "user" / ".fonts" / "LiberationSans-Regular.ttf";
    std::filesystem::create_directories(copy.parent_path());
    std::filesystem::copy_file("/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf", copy);
    EXPECT_TRUE(listsFonts(inputs.path() / "user"));
}

/// A mailed PDF is titled as the document's file would be; both carry the job's date, and so the same bytes from one
/// run to the next.
TEST_F(Command, APdfCarriesTheDocumentsTitleAndTheJobsDateAlsoWhenMailed) {
    // The way of output is the last argument of the call, so one job text serves for the file and
    // for the mail.
    const auto invoice = [](int output) {
        return R"({"call": "DRUKUJFAKTURWIELETERAZ", "today": "2026-03-31", "mail": {"address": "biuro@jawornik.example"},
          "args": [{"WorkSpace": {"$area": "OBROTYD", "where": {"SYMBOL": "FA", "NUMER": 1, "MIESIAC": 3}},
                    "zaznaczony": true}, 1, false, "Anna Jaworska", )" +
               std::to_string(output) + "]}";
    };
    // Checks the creation date and returns the first line of the report, the title. The date has
    // the job's day and noon, not the time of the run.
    const auto propertiesOf = [&](const std::filesystem::path& pdf) {
        const std::string info = outputOf({"pdfinfo", "-isodates", pdf});
        EXPECT_THAT(info, ContainsRegex("\nCreationDate: +2026-03-31T12:00:00"));
        return info.substr(0, info.find('\n'));
    };
    constexpr int pdfFile = 4;
    constexpr int mail = 5;
    for (const auto& [output, out] : {std::pair{pdfFile, "file"}, {mail, "mail"}, {mail, "again"}}) {
        const ProcessResult run = print(invoice(output), {"--out", out});
        ASSERT_EQ(run.status, 0) << run.err;
    }
    const auto files = folder.files();
    // The names come sorted, not in the order of the runs: index 0 is the second mailing, 1 the
    // plain file and 2 the first mailing.
    ASSERT_THAT(files, ElementsAre(StartsWith("again/outbox/"), StartsWith("file/"), StartsWith("mail/outbox/")));
    const std::string title = propertiesOf(folder / files[1]);
    EXPECT_THAT(title, MatchesRegex("Title: +Faktura FA-1-03-2026.*"));
    const std::string attachment = readMail(folder / files[2]).attachment;
    // The attachment is written to a file because pdfinfo reads from one. Its title must equal
    // that of the PDF printed directly.
    EXPECT_EQ(propertiesOf(inputs.write("attachment.pdf", attachment)), title);
    // Compared byte for byte: a clock time or a random identifier in the PDF would make the two
    // mailings differ.
    EXPECT_EQ(readMail(folder / files[0]).attachment, attachment);
}

/// The composer called alone prints the current invoice under the name that an invoice run gives it: the title of
/// its PDF, and of its job in the queue.
TEST_F(Command, AnInvoiceComposedAloneIsTitledAsItsRunTitlesIt) {
    const std::string title = "Faktura FA-1-03-2026 - BUDREX";
    // The job's path doubles as the output folder, which keeps the PDFs of the two jobs apart
    // although both have the same name.
    const auto titleOf = [&](const std::string& job) {
        const ProcessResult run = print(R"({"base": ")" + sourcePath(job) + "\"}", {"--out", job});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, job + "/" + title + ".pdf\n");
        const std::string info = outputOf({"pdfinfo", folder / job / (title + ".pdf")});
        return info.substr(0, info.find('\n'));
    };
    EXPECT_THAT(titleOf("demo/jobs/invoice/vat_invoice.json"), MatchesRegex("Title: +" + title));
    EXPECT_EQ(titleOf("demo/jobs/invoice/vat_invoice.json"), titleOf("demo/jobs/invoiceruns/one_invoice.json"));

    // The server lives as long as this object, and the environment variable sends the command's
    // queue requests to it instead of the machine's own.
    const TestCupsServer cups;
    const ProcessResult queued = runProgram(
        {commandPath(), "print", sourcePath("demo/jobs/invoice/vat_invoice.json"), "--printer", TestCupsServer::queue},
        {.environment = {{"CUPS_SERVER", cups.address()}}, .folder = folder.path()});
    ASSERT_EQ(queued.status, 0) << queued.err;
    EXPECT_EQ(cups.attributesOf(1).at("job-name"), title);
}

/// Beyond `ulimit -f`, writing fails as on a full disk: the process is not killed, and leaves no hidden file.
TEST_F(Command, AFileBeyondTheSizeLimitIsAnErrorAndLeavesNothing) {
    // The limit of 4096 bytes is smaller than the PDF. By default the system ends a process that
    // goes beyond it with SIGXFSZ, so an exit status of 2 shows that the write returned an error
    // instead.
    const ProcessResult result = runProgram(
        {"prlimit", "--fsize=4096", commandPath(), "print", inputs.write("job.json", orders()), "--out", "out"},
        {.folder = folder.path()});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "selvane: DRUKUJMZESTAWIENIEZAMOWIEN: cannot write to out: File too large\n");
    EXPECT_THAT(folder.files(), IsEmpty());
}

TEST_F(Command, AnswersBadInputWithOneLine) {
    // The runs take place while this list is built. Entries in braces are evaluated from left to
    // right, so each job.json is read before the next entry overwrites it.
    const std::vector<std::pair<ProcessResult, const char*>> cases{
        {selvane({}), "--help"},
        {selvane({"paint"}), "paint"},
        {selvane({"print", "missing.json"}), "missing.json"},
        {selvane({"print", "."}), "cannot read"},
        {print("{\"call\":\n\n"), "job.json"},
        {print(R"({"call": "NO\nSUCH"})"), R"(NO\u000aSUCH)"},
        {print(R"({"call": "DRUKSLOWNIE", "args": ["12"]})"), "DRUKSLOWNIE"},
        {print(orders(), {"--to", "gif"}), "gif"},
        {print(orders(), {"--data", "nowhere"}), "nowhere"},
        {print(orders(), {"--data", inputs.path()}), "ZAMOWD"},
        {print(orders(), {"--out", "/dev/null/out"}), "/dev/null/out"},
        {print(R"({"call": "USUNDZIWNEZNAKI\u0000X"})"), R"(USUNDZIWNEZNAKI\u0000X)"},
        {print(R"({"call": "DRUKSLOWNIE", ")" + std::string(1 << 20, 'k') + R"(": 1})"), "kkk…kkk"},
        {print(R"({"call": ")" + std::string(1 << 20, 'K') + R"("})"), "KKK…KKK"},
        {print(R"({"call": ")" + std::string(1 << 20, 'q')), "missing closing quote"},
        {selvane({"print", "a.json", "b.json"}), "print takes one job file, and b.json is another"},
        {selvane({"print", "a.json", "--bogus"}), "print has no option --bogus"},
        {print(R"({"call": "DRUKUJNIC"})"),
         "there is no entry point DRUKUJNIC (`build/release/selvane list` names them all)"},
    };
    for (const auto& [result, culprit] : cases) {
        // The text that names the fault also names the case, as most of the runs share one job
        // file.
        SCOPED_TRACE(culprit);
        EXPECT_EQ(result.status, 2);
        EXPECT_THAT(result.err, testing::AllOf(StartsWith("selvane: "), HasSubstr(culprit), EndsWith("\n")));
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1);
        // Names of 1,048,576 letters are among the cases, so the limit holds only if long names
        // are shortened in the middle.
        EXPECT_LT(result.err.size(), 300U);
    }
    EXPECT_THAT(folder.files(), IsEmpty());
}

TEST_F(Command, NamesTheWordOrTheFolderThatItCannotTake) {
    // An existing file given as a data folder must be told apart from a name that does not exist,
    // and the two have different messages.
    const std::string file = inputs.write("README.md", "# A file\n");
    const std::string families =
        "; the families are accountingdocuments, accountingnotes, common, contractors, fixedassets, invoice, "
        "invoiceattachments, invoiceruns, lumpsum, partners, registers, settlements, statements, taxbook, textinvoice, "
        "trips, vat, warehousedocuments, warehouselists and warehousereports\n";
    // The byte FF is not valid UTF-8. It goes in as a single byte, since the letter s after it
    // ends the escape, and the message shows it as the four characters \xFF.
    const std::vector<std::pair<ProcessResult, std::string>> cases{
        {selvane({"prnt", "x"}), "selvane: \"prnt\" is no command; the commands are list, print and demo\n"},
        {selvane({"demo", "nosuch"}), "selvane: no sample job matches \"nosuch\"" + families},
        {selvane({"demo", "no\xFFsuch"}), R"(selvane: no sample job matches "no\xFFsuch")" + families},
        {print(orders(), {"--data", file}), "selvane: " + file + " is not a folder\n"},
        {print(orders(), {"--data", "nowhere"}), "selvane: there is no data folder nowhere\n"},
        {print(orders(), {"--printer", ""}), "selvane: --printer: expected the name of a printer\n"},
        // The sample company's data, and the current folder, without a word.
        {print(orders(), {"--data", ""}), "selvane: --data: expected the name of a folder\n"},
        {print(orders(), {"--out", ""}), "selvane: --out: expected the name of a folder\n"},
        {selvane({"demo", "statements/orders", "--out", ""}), "selvane: --out: expected the name of a folder\n"},
    };
    for (const auto& [result, line] : cases) {
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.err, line);
    }
    EXPECT_THAT(folder.files(), IsEmpty());
}

TEST_F(Command, NeedsForAJobAFewTimesItsSize) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves more memory than the limit allows";
#endif
    // An unknown key of 10 MB took 552 MB to name in the error line.
    const std::string key(10'000'000, 'k');
    for (const std::string& job :
         {R"({")" + key + R"(": 1})", R"({"call": "DRUKSLOWNIE", "variables": {")" + key + R"(": 1}})"}) {
        // The limit is 12 times the size of the key. Reading, checking and quoting it must all
        // fit, and the message still has to keep only both ends of the name.
        const ProcessResult result =
            runProgram({"prlimit", "--data=120000000", commandPath(), "print", inputs.write("job.json", job)},
                       {.folder = folder.path()});
        EXPECT_EQ(result.status, 2);
        EXPECT_THAT(result.err,
                    AllOf(StartsWith("selvane: "), HasSubstr("kkk…kkk"), HasSubstr(": unknown "), EndsWith("\n")));
    }
}

TEST_F(Command, SaysWhatItWasDoingWhenMemoryRanOut) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves more memory than the limit allows";
#endif
    // The description alone takes 200 MB against a limit of 120 MB, so memory runs out before the
    // job is read in full.
    const std::string reading =
        inputs.write("job.json", R"({"call": "DRUKSLOWNIE", "description": ")" + std::string(200'000'000, 'd') + "\"}");
    // 10 MB of "═", which is a byte of the code page and three of UTF-8: the run needs less than 60 MB, and the line
    // of its result more than 130 MB. That line was cut short, with exit 0, where the stream that it is made in could
    // grow no more, and elsewhere memory ran out without a word.
    inputs.write("rules.txt", std::string(10'000'000, '\xCD'));
    // The third argument is taken from the file of 10 MB and comes back as the result, which moves
    // the shortage from the reading to the telling.
    const std::string showing =
        inputs.write("result.json", R"({"call": "SWWTOWARU", "args": ["", "", {"$file": "rules.txt"}]})");
    // Each case has its own limit. The second must be high enough for the run itself and too low
    // for the line that shows its result.
    const std::vector<std::tuple<std::string, std::string, std::string>> cases{
        {reading, "--data=120000000", "selvane: ran out of memory while reading the job " + reading + "\n"},
        {showing, "--data=90000000", "selvane: ran out of memory while telling what came of SWWTOWARU\n"},
    };
    for (const auto& [job, limit, line] : cases) {
        const ProcessResult result =
            runProgram({"prlimit", limit, commandPath(), "print", job}, {.folder = folder.path()});
        EXPECT_EQ(result.status, 2) << job;
        EXPECT_EQ(result.err, line);
        // A plain truth check instead of a matcher, so that a failure reports the size and does
        // not print many megabytes of text.
        EXPECT_TRUE(result.out.empty()) << job << ": " << result.out.size() << " bytes on standard output";
    }
}

TEST_F(Command, RefusesADamagedLogoWithTheSameLineForAPdfAndAPicture) {
    // A PDF took such a file as it was, and its readers failed on it.
    const PngLayout grey{.width = 40, .height = 240};
    // A grey row is 41 bytes, one for the filter and 40 for the pixels. The stream itself is
    // complete, but holds 410 bytes where the header promises 240 x 41 = 9840.
    const std::filesystem::path logo =
        inputs.write("logo.png", pngFile(grey, deflated(blackRows(grey).substr(0, 10 * 41))));
    const std::string job = R"({"base": ")" + sourcePath("demo/jobs/invoice/vat_invoice.json") +
                            R"(", "logos": {"top": ")" + logo.string() + "\"}}";
    const std::string line = "selvane: DRUKUJMFAKTURETERAZSAMAFAKTURA: logo " + logo.string() +
                             ": cut short: its image data hold 10 of the 240 rows that its header names\n";
    // A PDF could take the image data without decoding them and a picture cannot, so both ways
    // have to check the rows before anything is written.
    for (const char* format : {"pdf", "png"}) {
        const ProcessResult result = print(job, {"--to", format});
        EXPECT_EQ(result.status, 2) << format;
        EXPECT_EQ(result.err, line) << format;
    }
    EXPECT_THAT(folder.files(), IsEmpty());
}

/// The largest logo that is taken, of 16-bit RGBA, is decoded into 4 bytes a pixel and held once: a picture's painter
/// paints from those pixels, and a PDF adds the colours and the mask that it deflates. Each copy more than that took
/// 100 MB more, with Cairo's pixels and ours side by side.
TEST_F(Command, HoldsTheLargestLogoOnceWhileItIsPrinted) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves more memory than the limit allows";
#endif
    // As read from the file, 16-bit RGBA takes 8 bytes a pixel, 200 MB in all. It can therefore
    // not be held whole under the picture's limit and must be reduced to 8 bits while it is
    // decoded.
    const PngLayout largest{.width = 5000, .height = 5000, .bitDepth = 16, .colourType = 6};
    const std::filesystem::path logo = inputs.write("logo.png", pngFile(largest, deflated(blackRows(largest))));
    const std::string job =
        inputs.write("job.json", R"({"base": ")" + sourcePath("demo/jobs/invoice/vat_invoice.json") +
                                     R"(", "logos": {"top": ")" + logo.string() + "\"}}");
    // 25 million pixels: 100 MB of pixels, and for a PDF 100 MB of colours and mask.
    for (const auto& [format, limit] : {std::pair{"png", "--data=160000000"}, std::pair{"pdf", "--data=300000000"}}) {
        // The limits leave 60 MB beside the picture's 100 MB, and 100 MB beside the PDF's 200 MB.
        // One more copy of the pixels would not fit in either.
        const ProcessResult result =
            runProgram({"prlimit", limit, commandPath(), "print", job, "--to", format}, {.folder = folder.path()});
        EXPECT_EQ(result.status, 0) << format << ": " << result.err;
    }
}

TEST_F(Command, NamesWhatItCannotReadOfTheDataFolder) {
    namespace fs = std::filesystem;
    // Each of the three links points to its own name, so following it never ends and the system
    // reports too many levels. They stand in for the company file, the data folder and its tables.
    fs::create_directories(inputs / "linked");
    fs::create_symlink("company.json", inputs / "linked/company.json");
    fs::create_directory_symlink("circle", inputs / "circle");
    fs::create_directories(inputs / "linkedTables");
    fs::create_directory_symlink("tables", inputs / "linkedTables/tables");
    const std::string circle = ": Too many levels of symbolic links\n";
    const std::vector<std::pair<std::string, std::string>> cases{
        {"linked", "selvane: cannot read " + (inputs / "linked/company.json").string() + circle},
        {"circle", "selvane: cannot read the data folder " + (inputs / "circle").string() + circle},
        {"linkedTables", "selvane: cannot read the data folder " + (inputs / "linkedTables/tables").string() + circle},
    };
    // The name `folder` hides the fixture's member inside this loop. The command still runs in the
    // member, which print reaches by itself.
    for (const auto& [folder, line] : cases) {
        const ProcessResult result = print(orders(), {"--data", inputs / folder});
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.err, line);
    }
}

TEST_F(Command, NamesADataFolderThatItMayNotRead) {
    // Permissions do not bind the superuser, so the expected errors would not come up.
    if (geteuid() == 0) GTEST_SKIP() << "the superuser reads every folder";
    namespace fs = std::filesystem;
    const fs::path data = inputs / "locked";
    // With write and search permission but no read, names in the folder can be opened but not
    // listed, so listing it fails. With none at all, already the first file inside is out of
    // reach, and the message names that.
    const std::vector<std::pair<fs::perms, std::string>> cases{
        {fs::perms::owner_write | fs::perms::owner_exec, data.string() + ": cannot read the data folder"},
        {fs::perms::none, "cannot read " + (data / "company.json").string()},
    };
    fs::create_directories(data);
    for (const auto& [permissions, place] : cases) {
        fs::permissions(data, permissions);
        const ProcessResult result = print(orders(), {"--data", data});
        // Full permissions come back right after the run and before the checks, so that the next
        // case and the removal of the folder can work on it.
        fs::permissions(data, fs::perms::owner_all);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.err, "selvane: " + place + ": Permission denied\n");
    }
}

}  // namespace
}  // namespace selvane::test
