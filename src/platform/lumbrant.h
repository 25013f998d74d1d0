#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/runtime.h"

// Of the library's boundary, and so exported from it; everything else in it is hidden.
#pragma GCC visibility push(default)

// Lumbrant, the printer library. It shares the state of a run with the printouts through the variables of
// "platform/variables.h"; "layout/print_run.h" drives the protocol.
namespace selvane {

/// The value of `DrukarkaTrybDrukowania`: what the next pass is for.
enum class PrintMode { Finished = -1, Printer = 0, Preview = 1, CountForPrinter = 2, CountForPreview = 3 };

struct PrinterDialog {
    bool transferForm = false;  ///< The printout has a bank-transfer form, which must keep its true size.
    bool invoice = false;
};

struct PdfOutput {
    Text name;
    bool mail = false;
    bool counting = false;  ///< The coming pass only counts pages.
    bool batch = false;     ///< Each document will be opened under a name of its own.
};

struct PrintField {
    Orientation orientation = Orientation::Portrait;
    Size size{2110, 2960};
    bool maySplit = false;      ///< The printout can put each page on two sheets.
    bool ownTopMargin = false;  ///< A hint from invoices and some reports; it does not change the field.
};

struct MailMessage {
    Text address;  ///< May be padded, as may the name, which may also hold "#".
    Text recipientName;
    Text fileName;
    Text subject;
    Text body;
};

/// Devices, passes, documents and pages.
class Printer {
public:
    virtual ~Printer() = default;

    /// Forgets the last run's output and page selection.
    virtual void ZRESETUJDOWYBORUDRUKARKI() = 0;
    virtual void DRUKARKAUSTALORIENTACJEPREFEROWANA(Orientation orientation) = 0;
    virtual Orientation DRUKARKAGETORIENTATION() = 0;
    virtual void DRUKARKASETORIENTATION(Orientation orientation) = 0;
    /// The name is any text; it is the printer library that makes a file name of it.
    virtual void PROPONOWANANAZWAWYDRUKU(const Text& name) = 0;
    /// May be called outside a run.
    virtual void PROPONOWANYKONTRAHENTWYDRUKU(const Text& shortName) = 0;
    /// The printer dialog: sets the print mode, the first page's number and the page selection. False on a cancel.
    virtual bool WYBORDRUKARKI(PrinterDialog dialog) = 0;
    /// Takes the dialog's place before each pass of a PDF or mail run: sets `lDrukPDF` and the printer mode,
    /// and clears `nDrukPDFRezultatWyslania` and `oDrukPDF`. False stops the run.
    virtual bool PRZYGOTUJDRUKARKE(const PdfOutput& output) = 0;
    /// Asks whether to simplify the page header, and leaves the answer in `DrukarkaUproszczonyNaglowek`.
    virtual void DRUKPYTAJOUPROSZCZENIE() = 0;

    virtual Paper DRUKARKAPAPERSIZE() = 0;
    /// Scales the field onto the paper by setting the geometry variables. True when pages take two sheets.
    virtual bool PRZYGOTUJPOLEWYDRUKU(const Paper& paper, const PrintField& field) = 0;

    /// Opens a print job. A pass has one as a rule, but may have several, and they may draw nothing.
    virtual void DRUKROZPOCZNIJ() = 0;
    /// Ends the job, if one is open. A document that was not ended is thrown away, not printed or sent.
    virtual void DRUKZAKONCZ() = 0;
    /// Opens a document: one file of a PDF run, one message of a mail run. Without a name it has the run's.
    virtual void DRUKARKAPOCZATEK(Surface& surface, const Text& name = {}) = 0;
    /// Ends the document, if one is open. A mail run sends it, and sets `nDrukPDFRezultatWyslania`.
    /// A counting pass writes and sends nothing.
    virtual void DRUKARKAKONIEC(Surface& surface) = 0;
    /// Ends and sends one document of a batch.
    virtual void DRUKARKAKONIECTYLKOWYSLIJ() = 0;
    /// Stores the message that the next mailed document goes out with.
    virtual void DRUKWYSLIJ(const MailMessage& message) = 0;

    /// A page break is these two calls. The number is a label that may repeat or restart; a lower number starts a
    /// new stretch of pages, such as the next copy. A counting pass makes `StronaMaks` the highest label announced,
    /// and the passes after it give each stretch its own highest as it begins, unless the printout has set
    /// `StronaMaks` itself. A sheet comes into being when something is first drawn on it.
    virtual void DRUKARKANASTEPNASTRONA(Surface& surface, int pageNumber) = 0;
    virtual void DRUKARKANOWASTRONA() = 0;
    /// Whether one item of a page list ("3", "2-5") takes in a page.
    virtual bool DRUKARKASTRONAPASUJE(const Text& item, int pageNumber) = 0;

    /// Shows the preview or closes the counting pass, and leaves the mode that the next pass starts from.
    virtual void ZROBPODGLAD(Surface& surface, const Paper& paper) = 0;
};

/// How a VAT register marks an entry that it sums apart.
enum class RowStyle { Ordinary = 1, SetApart = 8 };

struct TextStyle {
    Align align = Align::Left;
    bool bold = false;
    RowStyle row = RowStyle::Ordinary;
};

/// A text of several lines. Its TextBox is the first line's, and each further line stands one `step` lower.
struct Wrapping {
    double step = 0;
    TextStyle style;
    /// When larger than the box's width: the width of all lines but the first, which is indented by the difference.
    double fullWidth = 0;
};

struct TextProgress {
    int linesDone = 0;  ///< Counted from the start of the text.
    bool finished = false;
};

/// A label on the left and its value on the right of one box.
struct LabelledValue {
    Text label;
    Text value;
    double valueHeight = 0;
    double valueRise = 0;  ///< Of the value's box above the label's.
    double step = 0;
    bool boldValue = false;
};

enum class Stroke {
    Thin,
    Thick,
    Hairline,  ///< A partial rule inside a row.
};

struct Colour {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(Colour, Colour) = default;
};

/// Texts, rules and boxes, in units of the print field. The geometry variables and `DrukarkaPisz` are read at every
/// call. Nothing is clipped to the field, and no box hides a text, whichever is drawn first. Measuring gives the
/// same answer in every pass and on every sheet, also while `DrukarkaPisz` is off.
class Drawing {
public:
    virtual ~Drawing() = default;

    /// One line. A text wider than its box is condensed, never cut.
    virtual void DRUKUJTEKST(Surface& surface, TextBox box, const Text& text, TextStyle style) = 0;
    /// One line of prose fitted into a cell; unlike an amount it may be shortened.
    virtual void DRUKUJTEKSTA(Surface& surface, TextBox box, const Text& text, TextStyle style) = 0;
    /// Whether the text fits on one line as it is.
    virtual bool DRUKUJTEKSTAMIESCI(Surface& surface, TextBox box, const Text& text) = 0;
    /// Prose fitted into at most `lines` lines; with 2 and 3 this is `DRUKUJTEKSTADWIE` and `DRUKUJTEKSTATRZY`.
    virtual void DRUKUJTEKSTAILES(Surface& surface, TextBox box, const Text& text, Wrapping wrapping, int lines) = 0;
    virtual double DRUKUJTEKSTWIELKOSC(Surface& surface, double height, const Text& text) = 0;

    /// Both wrap at the box's width and at line breaks, and return lines × step. An empty text takes one line,
    /// trailing blanks and breaks add nothing, and an over-long word is broken. The W twins only measure.
    virtual double DRUKUJTEKSTACALE(Surface& surface, TextBox box, const Text& text, Wrapping wrapping) = 0;
    virtual double DRUKUJTEKSTACALEW(Surface& surface, TextBox box, const Text& text, Wrapping wrapping) = 0;
    virtual double DRUKUJTEKSTCALYWWIELULINIACH(Surface& surface, TextBox box, const Text& text, Wrapping wrapping) = 0;
    virtual double DRUKUJTEKSTCALYWWIELULINIACHW(Surface& surface, TextBox box, const Text& text,
                                                 Wrapping wrapping) = 0;
    /// Skips `linesDone` lines, then places lines while the top of each, where the caller's y stands before it, is
    /// above `lowestY`: the last line may reach below it, so that a caller that lowers its y by the lines placed is at
    /// or below `lowestY` after a stop. A blank text has no lines.
    virtual TextProgress DRUKUJTEKSTCALYODLINII(Surface& surface, TextBox box, const Text& text, Wrapping wrapping,
                                                int linesDone, double lowestY) = 0;
    /// Returns the height used: one step, or more when label and value do not fit side by side.
    virtual double DRUKUJTEKSTYDWA(Surface& surface, TextBox box, const LabelledValue& pair) = 0;
    /// One line that may cross the split of a wide page: each sheet gets its share.
    virtual void DRUKUJTEKSTDZIEL(double splitX, SheetPart part, Surface& surface, TextBox box, const Text& text) = 0;

    /// A line without length draws nothing.
    virtual void DRUKUJLINIA(Surface& surface, Point from, Point to) = 0;
    /// Boxes take any two opposite corners; one without height or width is a line.
    virtual void DRUKUJPROST(Surface& surface, Point corner, Point opposite) = 0;
    /// The frame of a row.
    virtual void DRUKUJPROSTR(Surface& surface, Point corner, Point opposite) = 0;
    /// A frame with a light tint; one that encloses a whole table or form stays untinted.
    virtual void DRUKUJPROSTG(Surface& surface, Point corner, Point opposite) = 0;
    /// A fill without a frame.
    virtual void DRUKUJPROSTW(Surface& surface, Point corner, Point opposite, Colour colour) = 0;

    /// The rules of tables.
    virtual void DRUKARKALINIAPOZIOMA(Surface& surface, double y, double fromX, double toX, Stroke stroke) = 0;
    virtual void DRUKARKALINIAPIONOWA(Surface& surface, double x, double fromY, double toY) = 0;
    /// Marks the top of the column rules, until the next mark or page break.
    virtual void DRUKARKALINIAPIONOWASTART(Surface& surface, double y) = 0;
    /// A column rule from the mark down to `y`; nothing without a mark.
    virtual void DRUKARKALINIAPIONOWAKONIEC(Surface& surface, double y, double x) = 0;

    /// Leaves the bottom 30 units of the box free for a caption.
    virtual void QRCODE_PRINT(Surface& surface, Point lowerLeft, Size size, const Text& payload) = 0;
};

enum class HeaderMode { Brief = 0, Landscape = 1, Full = 2 };

/// The company's page headers. Each takes the y of its top, and returns the y below it.
class PageHeaders {
public:
    virtual ~PageHeaders() = default;

    /// The print date, on the first line of the header that `DRUKNAGLOWEK` draws from the same y.
    virtual void DRUKUJDATE(double y, Surface& surface) = 0;
    /// Company and page number, at most 200 high; with a `subject` in the company's place at most 100.
    virtual double DRUKNAGLOWEK(double y, Surface& surface, int page, HeaderMode mode, const Text& subject = {}) = 0;
    /// The header of a wide page, date included; equally high for every part.
    virtual double DRUKNAGLOWEKSTRONY(double y, Surface& surface, int page, SheetPart part, double splitX) = 0;
    /// One small line at the right of the top 50 units, which it shares with a title.
    virtual void DRUKNAGLOWEKSTRONYUPROSZCZONY(double y, Surface& surface, int page, SheetPart part, double splitX) = 0;

    /// The company block in full, in short, and as the stamp of a fixed-asset form.
    virtual double DRUKUJFIRME(Surface& surface, Point topLeft, double width, double lineHeight) = 0;
    virtual double DRUKUJFIRMESKROCONA(Surface& surface, Point topLeft, double width, double lineHeight) = 0;
    virtual double DRUKUJFIRMEST(Surface& surface, Point topLeft, double width, double lineHeight) = 0;
};

/// Numbers come rounded and unpadded, in groups of thousands, with a decimal comma, and never as "-0,00".
class Formats {
public:
    virtual ~Formats() = default;

    /// Money, with two decimals: "-1 234,50".
    virtual Text ZLOTY(double amount) = 0;
    virtual Text ZLOTYMPP(double number, int decimals) = 0;
    /// A price, with the decimals that the warehouse prints.
    virtual Text ZLOTYCENA(double price) = 0;
    /// A quantity: of a document line, of a stock list, of a production norm.
    virtual Text ZLOTYILOSC(double quantity) = 0;
    virtual Text ZLOTYILOSCMP(double quantity) = 0;
    virtual Text ZLOTYILOSCP(double quantity) = 0;
    /// A date in the format chosen for printouts; the empty date is allowed.
    virtual Text DTOCDRUK(Date date) = 0;
};

/// A dot-matrix or thermal printer.
class CharacterPrinter {
public:
    virtual ~CharacterPrinter() = default;

    /// False stops the printout.
    virtual bool IGLOWASTART() = 0;
    virtual void IGLOWALINIA(const Text& line) = 0;
    virtual void IGLOWANASTEPNASTRONA() = 0;
    virtual void IGLOWAKONIEC() = 0;
    /// Throws away a job that an error cut short.
    virtual void abandon() = 0;

    /// At least one line, each exactly `width` characters long. Breaks at blanks, "#", CR and LF, and inside a word
    /// that is too long.
    virtual std::vector<Text> IGLOWATEKST(const Text& text, int width, Align align = Align::Left) = 0;
    /// The lines of all the texts, one after another.
    virtual std::vector<Text> IGLOWATEKSTA(const std::vector<Text>& texts, int width) = 0;
};

/// A column of a `DRUKARKATABELA`. The default one stands for a column that the table does not have.
struct ColumnId {
    int number = 0;
    explicit operator bool() const { return number > 0; }
};

/// One cell of a table's head, and with it a column. A cell of head row 2 belongs under the last one of row 1:
/// it is either a filler (spans of 0), or the lower half of a stacked pair that has cells of its own.
/// Several cells of row 2 in a run belong, in order, under as many last ones of row 1.
struct TableColumn {
    int headRow = 1;
    Text title;        ///< Wraps, and breaks at CR LF.
    double width = 0;  ///< Nominal: all widths are scaled together to fill the field.
    bool summed = false;
    bool omitted = false;  ///< Takes cells but is not printed.
    Align align = Align::Left;
    std::optional<int> decimals;  ///< Of the sums, and of cells given as numbers.
    int itemLine = 1;             ///< With a name band: 1 on the name's line, 2 below it.
    int columnSpan = 1;
    int rowSpan = 1;
    bool underNameBand = false;  ///< The item's name may run as a band over this column.
};

/// The printer library's table. It is filled once, and either prints itself or is drawn row by row in each pass.
/// It spans the field from x to `DrukarkaPX`, on `PrzestrzenDruku`. Rows count from 1, since the last `Czysc`.
class DRUKARKATABELA {
public:
    virtual ~DRUKARKATABELA() = default;

    /// 1 (the default) or 2 rows of the head. An item is as high as its cells need: two lines with a stacked pair.
    virtual void IloscWierszy(int rows) = 0;
    virtual ColumnId NaglowekDodaj(const TableColumn& column) = 0;
    /// Lays the columns out, before or after the rows are added.
    virtual void Przygotuj() = 0;
    /// The left edge and the width of a prepared column; `fallback` for one that is absent or omitted.
    virtual double PolozenieKolumny(ColumnId column, double fallback) = 0;
    virtual double SzerokoscKolumny(ColumnId column, double fallback) = 0;

    virtual void NastepnyWiersz() = 0;
    /// Fills a cell of the last row, and ignores an absent column. `content` is a text, or a number or date for the
    /// table to format. The sums take `value`, or else a content that is a number.
    virtual void Dodaj(ColumnId column, const Value& content, std::optional<double> value = {}) = 0;
    /// A sentence that runs on over the empty cells to its right.
    virtual void addSpanning(ColumnId column, const Text& text) = 0;
    virtual int rowCount() = 0;
    /// Drops the rows; the columns and the sums stay.
    virtual void Czysc() = 0;

    /// The drawing calls take the top y and the text height, and return the y below. Prose wraps; amounts and dates
    /// are condensed. The head, a row and the sums each draw their whole frame and their column rules, so a caller
    /// draws rules only around what it prints itself. A name too long for its column runs as a band over the columns
    /// that allow it, whose cells then stand below.
    virtual double DrukujNaglowek(double x, double y, double height) = 0;
    virtual double DrukujWiersz(int row, double x, double y, double height) = 0;
    /// The column rules beside a note that the caller printed in one column under a row, and the rule below it.
    virtual void DodrukujZamkniecie(double x, double top, double bottom) = 0;
    /// How far the drawing calls would lower y.
    virtual double headHeight(double height) = 0;
    virtual double rowHeight(int row, double height) = 0;
    /// For `DrukujSumy`; it does not depend on the rows added to this page's sums.
    virtual double sumsHeight(double height) = 0;

    /// Sums take the columns marked `summed`; in a table with none, those that were given values.
    virtual void DrukujSumyWyczysc() = 0;
    virtual void DrukujSumyDodaj(int row) = 0;
    /// Ends with the total of all pages so far, and changes no sum.
    virtual double DrukujSumy(double x, double y, double height) = 0;
    /// Carries this page's sums over.
    virtual void DrukujSumyNastepnaStrona() = 0;

    virtual void dodajFiltr(const Text& criteriaLine) = 0;
    /// A whole print run: dialog, header, `cNazwa`, criteria, rows and sums. Needs no `Przygotuj`.
    virtual void drukuj() = 0;

    Text cNazwa;
    bool lPodpis = false;  ///< `drukuj` ends with a signature block.
};

/// The printer library's own driver of a run. Destroying it in the middle of a pass abandons the job.
class WYDRUK {
public:
    virtual ~WYDRUK() = default;

    virtual void Rozpocznij(const PrintField& field) = 0;
    /// Another pass is due.
    virtual bool Aktywny() = 0;
    /// Begins a pass, and sets `PrzestrzenDruku`. False, after a cancel, ends the run.
    virtual bool Poczatek() = 0;
    /// Called at the top of every page, the first included.
    virtual void NastepnaStrona() = 0;
    /// Date, company header and title; returns the y below them.
    virtual double Naglowek(const Text& title, double height, Align align) = 0;
    virtual void Koniec() = 0;
};

/// A field of a form: a label and a value in one box.
struct FormField {
    Text label;
    Text value;
    Point lowerLeft;
    Point upperRight;
    double textHeight = 0;
    bool boldLabel = false;
    bool boldValue = false;
    std::optional<double> valueX;  ///< Where the value starts; by default after the label.
    bool framed = false;
};

class PrinterObjects {
public:
    virtual ~PrinterObjects() = default;

    virtual std::unique_ptr<DRUKARKATABELA> newTable() = 0;
    virtual std::unique_ptr<WYDRUK> newPrintout(const Text& title) = 0;
    /// `DRUKARKAUTIL`: draws on `PrzestrzenDruku`.
    virtual void ProstePole(const FormField& field) = 0;
};

struct Lumbrant {
    Printer& printer;
    Drawing& drawing;
    PageHeaders& headers;
    Formats& formats;
    CharacterPrinter& characterPrinter;
    PrinterObjects& printerObjects;
};

}  // namespace selvane

#pragma GCC visibility pop
