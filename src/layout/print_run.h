#pragma once

#include "layout/page.h"

// A run asks where to print and then draws the whole printout once for every pass that is due: to count the pages,
// for the preview, for the printer. So a pass must start from scratch and change nothing that the next one reads.
namespace selvane {

inline constexpr PrintField landscape{.orientation = Orientation::Landscape, .size = {2960, 2110}};
/// Landscape, on two sheets a page where the paper is too narrow.
inline constexpr PrintField wideLandscape{
    .orientation = Orientation::Landscape, .size = {2960, 2110}, .maySplit = true};

/// When a run starts with a pass that only counts the pages.
enum class Counting { AsChosen, OnlyAfterDialog, Never };

struct RunOptions {
    Text name;  ///< Proposed in the printer dialog, unless empty.
    PrintField field;
    std::optional<Orientation> preferredOrientation;  ///< By default the field's.
    PrinterDialog dialog;
    Counting counting = Counting::AsChosen;
    /// Takes the printer dialog's place before every pass (see `preparePdf`); false ends the run.
    std::function<bool()> prepareOutput;
    /// Runs in every pass, after the output has been chosen and before the field is set up.
    std::function<void()> beforeSetUp;
    /// Runs at the very end of every pass, after its preview; also when the pass fails.
    std::function<void()> afterPass;
};

enum class RunResult { Printed, Cancelled };

/// The ordinary run: one job with one document in every pass.
RunResult printRun(Host& host, const RunOptions& options, const Draw& drawPass);

/// The same, driven by the printer library's `WYDRUK`. The pass finds its first page begun.
RunResult printThroughWydruk(Host& host, const Text& title, const std::function<void(Page&, WYDRUK&)>& drawPass);

/// For `RunOptions::prepareOutput`: a pass that writes a PDF file or, with `mail`, sends one.
/// `counting` is filled in here.
bool preparePdf(Host& host, PdfOutput output);
/// `DRUKWYSLIJ`, with the control characters of all but the body replaced by blanks, and no path in the file name.
void setMailMessage(Host& host, MailMessage message);

// The pieces of `printRun`, for runs that set their paper up themselves or open their own jobs and documents.

/// The loop over the passes. `pass` sets the field up, opens, draws and closes its jobs, and returns the paper.
/// If it throws, the open job is abandoned.
RunResult runPasses(Host& host, const RunOptions& options, const std::function<Paper()>& pass);
/// Begins a job, with a new surface in `PrzestrzenDruku`. No document is open yet.
void openJob(Host& host, const Paper& paper);
void openDocument(Host& host, const Text& name = {});
/// Ends the open document, if there is one, and the job.
void closeJob(Host& host);
/// The `DrukarkaX` that brings the right half of a split page onto the sheet: for `Page::splitAt`.
double rightSheetOffset(Host& host, const Paper& paper);

/// This pass goes to the printer, the PDF file or the mail, and not to a preview or a page count.
bool isFinalPass(Host& host);
/// This pass goes to the printer, the PDF file or the mail, or counts the pages for them.
bool isForPrinter(Host& host);

}  // namespace selvane
