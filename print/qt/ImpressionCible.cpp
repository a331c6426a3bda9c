/*
 * Records report pages as Qt pictures and sends them to a print queue, a PDF file or an image. A
 * target first fixes resolution and paper, then CreerPageQt opens a painter on a new picture while
 * the report draws its pages. The Lancer methods generate the pages when there are none yet, work
 * out the page range or the documents, and play each picture onto a painter opened on the real
 * device. The report owns the pages and a local guard frees them when a launch ends, so a later
 * launch generates them again. Printer settings go through a save, configure and restore cycle,
 * and the non-printable margins are recomputed after each change that can move them.
 */
#include "print/qt/ImpressionCible.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QByteArray>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "core/base/Chaines.h"
#include "core/base/Unicode.h"
#include "core/systeme/QVFile.h"
#include "print/qt/ProtectionPDF.h"
#include "ui/controls/QVMessagesAvecDelai.h"
#include "ui/widgets/CanevasQt.h"
#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/QVDialogueSystemeFichiers.h"

namespace qv {

namespace {

// Rounds by the current floating-point mode, by default to the nearest integer with ties going to
// the even one: 2.5 gives 2 and 3.5 gives 4.
Integer Arrondir(double AValeur) { return Integer(std::nearbyint(AValeur)); }

// A side in pixels of one resolution in pixels of another, rounded.
Integer MulDivArrondi(Integer AValeur, Integer AMul, Integer ADiv) {
  // The product is computed in double, so two large sides cannot overflow an Integer before the
  // division. A zero divisor gives 0.
  return ADiv == 0 ? 0 : Arrondir(double(AValeur) * AMul / ADiv);
}

}  // namespace

// A picture whose device reports the output's size and resolution, so that what is drawn into it
// (fonts, text extents) is measured as on the output itself.
class TPictureQt : public QPicture {
 public:
  TPictureQt(TTailleImp ATaille, TTailleImp AResolution) : FTaille(ATaille), FResolution(AResolution) {}

 protected:
  // Qt asks the device for these values when it sizes fonts and measures text. Without this
  // override the picture would answer with its own default resolution, and text laid out while
  // recording would not match the output.
  int metric(PaintDeviceMetric AMetrique) const override {
    switch (AMetrique) {
      case PdmWidth: return FTaille.cx;
      case PdmHeight: return FTaille.cy;
      case PdmDpiX:
      case PdmPhysicalDpiX: return FResolution.cx;
      case PdmDpiY:
      case PdmPhysicalDpiY: return FResolution.cy;
      // Pixels to millimetres at 25.4 mm per inch: 4961 pixels at 600 dpi give 210. An unset
      // resolution gives 0 instead of dividing by zero.
      case PdmWidthMM: return FResolution.cx > 0 ? Arrondir(FTaille.cx * 25.4 / FResolution.cx) : 0;
      case PdmHeightMM: return FResolution.cy > 0 ? Arrondir(FTaille.cy * 25.4 / FResolution.cy) : 0;
      default: return QPicture::metric(AMetrique);
    }
  }

 private:
  TTailleImp FTaille, FResolution;
};

// The canvas of one recorded page: a painter on the page's picture, open until the canvas is
// freed.
class TCanevasPicture : public ICanevasImpression {
 public:
  explicit TCanevasPicture(QPicture& APicture) : FPainter(&APicture), FCanevas(FPainter) {}
  ~TCanevasPicture() override {
    // Ending the painter completes the recording, so the canvas must be freed before its page is
    // played. It must also go before the picture, on which the painter is still open.
    if (FPainter.isActive()) FPainter.end();
  }
  QPainter& Painter() { return FPainter; }

  TPoliceImp& Police() override { return FCanevas.Police(); }
  TTailleImp TailleTexte(const String& ATexte) override { return FCanevas.TailleTexte(ATexte); }
  TPinceauImp& Pinceau() override { return FCanevas.Pinceau(); }
  TBrosseImp& Brosse() override { return FCanevas.Brosse(); }
  TTailleImp Resolution() override { return FCanevas.Resolution(); }
  void Polyligne(const std::vector<TPointImp>& APoints) override { FCanevas.Polyligne(APoints); }
  void Polygone(const std::vector<TPointImp>& APoints) override { FCanevas.Polygone(APoints); }
  void Ellipse(const TRectImp& ARect) override { FCanevas.Ellipse(ARect); }
  void RemplirRect(const TRectImp& ARect) override { FCanevas.RemplirRect(ARect); }
  void SortieTexte(Integer X, Integer Y, const String& ATexte) override { FCanevas.SortieTexte(X, Y, ATexte); }
  void SortieTexteDecoupee(const TRectImp& AClip, Integer X, Integer Y, const String& ATexte) override {
    FCanevas.SortieTexteDecoupee(AClip, X, Y, ATexte);
  }
  void EtirerImage(const TRectImp& ARect, const TBitmap32& AImage) override { FCanevas.EtirerImage(ARect, AImage); }

 private:
  // Declaration order matters: FCanevas is constructed on FPainter, so the painter has to come
  // first, and it is then destroyed last.
  QPainter FPainter;
  TCanevasQt FCanevas;
};

// A recorded page that keeps its size and resolution beside the picture, so that a PDF page can be
// given its physical size and an image its scale without replaying anything.
class TMetafileQt : public TMetafileImp {
 public:
  TMetafileQt(TTailleImp ATaille, TTailleImp AResolution)
      : FTaille(ATaille), FResolution(AResolution), FPicture(ATaille, AResolution) {
    // Fixes the picture's bounds to the whole page; otherwise they would be only the extent of
    // what was drawn, and blank borders would not count.
    FPicture.setBoundingRect(QRect(0, 0, ATaille.cx, ATaille.cy));
  }
  TTailleImp Taille() const override { return FTaille; }
  TTailleImp Resolution() const { return FResolution; }
  QPicture& Picture() { return FPicture; }
  // Replays the recording under the painter's current transform. Scaling or turning is therefore
  // set by the caller beforehand, and a painter left untransformed gets the page pixel for pixel.
  void Jouer(QPainter& APainter, QPointF AOrigine) const { APainter.drawPicture(AOrigine, FPicture); }
  void Dessiner(ICanevasImpression& ACanvas, TPointImp AOrigine) const override {
    // Only a canvas that records into a picture gives access to a painter; on another kind of
    // canvas nothing is drawn and no error is raised.
    if (auto* C = dynamic_cast<TCanevasPicture*>(&ACanvas)) Jouer(C->Painter(), QPointF(AOrigine.X, AOrigine.Y));
  }
  bool EcrireImagePNG(TTailleImp ATaille, TStream& AFlux) const override {
    // Refuses an empty image, and an empty page whose sides would be divisors in the scale below.
    if (ATaille.cx <= 0 || ATaille.cy <= 0 || FTaille.cx <= 0 || FTaille.cy <= 0) return false;
    QImage Image(ATaille.cx, ATaille.cy, QImage::Format_RGB32);
    // A new QImage has undefined contents and this format has no transparency, so the white paper
    // must be painted first.
    Image.fill(Qt::white);
    {
      // The inner block ends the painter before the image is encoded.
      QPainter P(&Image);
      P.setRenderHint(QPainter::Antialiasing);
      P.setRenderHint(QPainter::TextAntialiasing);
      // Each axis has its own factor, so the page fills the image even if the proportions differ:
      // a page 4960 pixels wide in an image of 620 is scaled by 0.125.
      P.scale(double(ATaille.cx) / FTaille.cx, double(ATaille.cy) / FTaille.cy);
      Jouer(P, QPointF(0, 0));
    }
    QByteArray Octets;
    QBuffer Tampon(&Octets);
    Tampon.open(QIODevice::WriteOnly);
    // The PNG is encoded in memory first, so a failed encoding leaves AFlux untouched.
    if (!Image.save(&Tampon, "PNG")) return false;
    AFlux.WriteBuffer(Octets.constData(), Octets.size());
    return true;
  }

 private:
  TTailleImp FTaille, FResolution;
  TPictureQt FPicture;
};

namespace {

// Makes a blank page and the canvas that draws into it. The canvas's painter points into the page,
// whose address does not change when ownership moves to the caller.
void CreerPageQt(TTailleImp ATaille, TTailleImp AResolution, std::unique_ptr<TMetafileImp>& AMetafile,
                 std::unique_ptr<ICanevasImpression>& AMetafileCanvas) {
  auto Page = std::make_unique<TMetafileQt>(ATaille, AResolution);
  auto Canevas = std::make_unique<TCanevasPicture>(Page->Picture());
  TDessinImp::AdapterResolutionFont(AResolution.cy, Canevas->Police());
  // The canvas is handed over before the page: if the caller's pointers still hold a previous
  // pair, the old canvas closes its painter before the picture under it is freed.
  AMetafileCanvas = std::move(Canevas);
  AMetafile = std::move(Page);
}

// The pages of the report are freed when the output ends, however it ends.
struct TLiberationPages {
  TRapport& Rapport;
  ~TLiberationPages() { Rapport.LibererPages(); }
};

TPrinterOrientation OrientationDe(const QPageLayout& ALayout) {
  return ALayout.orientation() == QPageLayout::Landscape ? poLandscape : poPortrait;
}

QPageLayout::Orientation OrientationQt(TPrinterOrientation AOrientation) {
  return AOrientation == poLandscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// Needs both a queue and a default one: a machine with queues but no default counts as having no
// printer. An exception from the query also counts as none.
bool ImprimanteSysteme() {
  try {
    return !QPrinterInfo::availablePrinterNames().isEmpty() && !QPrinterInfo::defaultPrinter().isNull();
  } catch (...) {
    return false;
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Printer

struct TCibleRapportImprimante::TEtat {
  // Set by the constructor in every case, even without a queue, so the other methods use it
  // without testing for null.
  std::unique_ptr<QPrinter> Printer;
  // SurQueue and SortiePDF are never both true. When both are false the printer still serves for
  // measuring, but Lancer refuses to print.
  bool SurQueue = false;   // a queue of the system
  bool SortiePDF = false;  // a PDF file in place of a queue
  // The name as it was asked for; the file names of separate documents are derived from it, and
  // Lancer puts it back on the printer afterwards.
  QString FichierPDF;
  // What ConfigurerCible changed, as it was; Nom empty when nothing is saved.
  struct TSauvegarde {
    // This flag, not the name, tells whether a snapshot exists, since a printer without a queue
    // can have an empty name.
    bool Presente = false;
    QString Nom;
    int Copies = 1;
    bool Collation = false;
    int Resolution = 0;
    QPrinter::ColorMode Couleur = QPrinter::Color;
    QPageSize Page;
  } Sauvegarde;
  // Meaningful only while Sauvegarde.Presente is true; it is not cleared with the rest.
  QPageLayout::Orientation SauvegardeOrientation = QPageLayout::Portrait;
  Integer NbTravaux = 0, NbFeuilles = 0;

  int Resolution() const { return Printer->resolution(); }
};

TCibleRapportImprimante::TCibleRapportImprimante(TRapport& ARapport)
    : TCibleRapport(ARapport), F(std::make_unique<TEtat>()) {
  if (ImprimanteSysteme()) {
    F->Printer = std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    // The output format is checked as well as validity because Qt can turn a printer into a PDF
    // writer when it cannot use the queue.
    F->SurQueue = F->Printer->isValid() && F->Printer->outputFormat() == QPrinter::NativeFormat;
  }
  // Replaces an unusable printer, or supplies one when there is no queue, so that sizes,
  // resolution and margins can still be read.
  if (!F->SurQueue) F->Printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  CalculerMarges();
}

TCibleRapportImprimante::~TCibleRapportImprimante() = default;

std::unique_ptr<TOptionsCible> TCibleRapportImprimante::CreerOptions() {
  return std::make_unique<TOptionsCibleImprimante>();
}

bool TCibleRapportImprimante::ImprimanteDisponible() const { return F->SurQueue || F->SortiePDF; }
String TCibleRapportImprimante::NomImprimante() const { return DepuisQString(F->Printer->printerName()); }

// An unknown name changes nothing. A known one ends any PDF output, and SurQueue is read back from
// the format Qt actually accepted. Settings saved under the former printer's name are then no
// longer restored by RestaurerCible.
bool TCibleRapportImprimante::ChoisirImprimante(const String& ANom) {
  const QPrinterInfo Info = QPrinterInfo::printerInfo(VersQString(ANom));
  if (Info.isNull()) return false;
  F->Printer->setOutputFormat(QPrinter::NativeFormat);
  F->Printer->setPrinterName(Info.printerName());
  F->SurQueue = F->Printer->outputFormat() == QPrinter::NativeFormat;
  F->SortiePDF = false;
  CalculerMarges();
  return F->SurQueue;
}

void TCibleRapportImprimante::SortirVersFichierPDF(const String& AFichier) {
  // The format is set explicitly because Qt deduces PDF from a file name only when it ends in
  // ".pdf".
  F->Printer->setOutputFormat(QPrinter::PdfFormat);
  F->FichierPDF = VersQString(AFichier);
  F->Printer->setOutputFileName(F->FichierPDF);
  F->SortiePDF = true;
  F->SurQueue = false;
  CalculerMarges();
}

Integer TCibleRapportImprimante::NbCopiesImprimante() const { return F->Printer->copyCount(); }
bool TCibleRapportImprimante::CopiesTrieesImprimante() const { return F->Printer->collateCopies(); }
SmallInt TCibleRapportImprimante::FormatPapierImprimante() const {
  return SmallInt(QPageSize::windowsId(F->Printer->pageLayout().pageSize().id()));
}
TPrinterOrientation TCibleRapportImprimante::OrientationImprimante() const {
  return OrientationDe(F->Printer->pageLayout());
}
Integer TCibleRapportImprimante::NbTravaux() const { return F->NbTravaux; }
Integer TCibleRapportImprimante::NbFeuilles() const { return F->NbFeuilles; }

// Passes on the distance in pixels from the sheet's corner to the printable area's corner: a
// printable area starting 100 pixels in from the left gives a left margin of 100. It must be
// called again whenever the printer, resolution, paper or orientation changes, since each can move
// that corner.
void TCibleRapportImprimante::CalculerMarges() {
  const int R = F->Resolution();
  const QPageLayout L = F->Printer->pageLayout();
  const QRect Papier = L.fullRectPixels(R), Imprimable = L.paintRectPixels(R);
  OptionsImprimante().CalculerMargesNonImprimable(
      {Imprimable.left() - Papier.left(), Imprimable.top() - Papier.top()}, {R, R});
}

std::unique_ptr<TConvertisseurUnitesImp> TCibleRapportImprimante::CreerConvertisseur() {
  const TTailleImp R{F->Resolution(), F->Resolution()};
  return std::make_unique<TConvertisseurUnitesImp>(&R);
}

void TCibleRapportImprimante::TaillePageEnPixels(TTailleImp& ATaille) {
  // This is the printable area, not the sheet. Recorded pages have this size, so their origin
  // falls on the first printable pixel.
  const QRect R = F->Printer->pageLayout().paintRectPixels(F->Resolution());
  ATaille = {R.width(), R.height()};
}

// Returns the full sheet but also has a side effect: the report's page size is set to the
// printable area on the way.
void TCibleRapportImprimante::TaillePapierEnPixels(TTailleImp& ATaille) {
  TTailleImp Page;
  TaillePageEnPixels(Page);
  FRapport.SetTaillePage(Page);
  const QRect R = F->Printer->pageLayout().fullRectPixels(F->Resolution());
  ATaille = {R.width(), R.height()};
}

void TCibleRapportImprimante::CreerMetafileEtCanvas(std::unique_ptr<TMetafileImp>& AMetafile,
                                                    std::unique_ptr<ICanevasImpression>& AMetafileCanvas) {
  TTailleImp T;
  TaillePageEnPixels(T);
  CreerPageQt(T, {F->Resolution(), F->Resolution()}, AMetafile, AMetafileCanvas);
}

void TCibleRapportImprimante::ListerFormatsPapier(TOptionsCibleImprimante& AOptions) {
  if (!F->SurQueue) return;
  const QList<QPageSize> Formats = QPrinterInfo(*F->Printer).supportedPageSizes();
  std::vector<TFormatPapier> Liste;
  for (const QPageSize& P : Formats) {
    const int Code = QPageSize::windowsId(P.id());
    // Options store paper as a Windows code, so a size without one could not be chosen again and
    // is left out.
    if (Code <= 0) continue;
    Liste.push_back({DepuisQString(P.name().left(64)), SmallInt(Code)});
  }
  if (Liste.empty()) return;
  // The sort is stable, so formats with equal names stay in the order the driver lists them.
  std::stable_sort(Liste.begin(), Liste.end(), [](const TFormatPapier& A, const TFormatPapier& B) { return A.Nom < B.Nom; });
  AOptions.ViderFormatsPapier();
  for (const TFormatPapier& P : Liste) AOptions.AjouterFormatPapier(P.Nom, P.Code);
}

void TCibleRapportImprimante::ControlerConfigurationCible(bool& ACibleModifie) {
  TOptionsCibleImprimante& O = OptionsImprimante();
  const auto& Formats = O.FormatPapierDisponible();
  // With no list there is nothing to compare against, so the chosen paper is kept.
  if (Formats.empty()) return;
  for (const TFormatPapier& P : Formats)
    if (P.Code == O.FormatPapier) return;
  constexpr SmallInt CodeA4 = 9;
  const bool AvecA4 = std::any_of(Formats.begin(), Formats.end(), [](const TFormatPapier& P) { return P.Code == CodeA4; });
  // If 11 is asked for and the list holds 5 then 8, there is no A4 and 5 is taken.
  O.FormatPapier = AvecA4 ? CodeA4 : Formats.front().Code;
  // The flag is only ever raised here, so a change already noted by LireConfigurationCible is not
  // lost.
  ACibleModifie = true;
}

// Copies the printer's current state into the options and the report, the reverse of
// ConfigurerCible. ACibleModifie comes back true when the paper code in the options had to change.
void TCibleRapportImprimante::LireConfigurationCible(bool& ACibleModifie) {
  ACibleModifie = false;
  TOptionsCibleImprimante& O = OptionsImprimante();
  const QPageLayout L = F->Printer->pageLayout();
  const QSizeF Mm = L.fullRect(QPageLayout::Millimeter).size();
  // The report's paper size is in tenths of a millimetre: A4, 210 by 297 mm, gives 2100 by 2970.
  FRapport.SetTaillePapier({Arrondir(Mm.width() * 10), Arrondir(Mm.height() * 10)});
  O.NbCopies = F->Printer->copyCount();
  // Quality is the resolution in dots per inch, clamped because the option is a SmallInt and a
  // larger value would wrap.
  O.Qualite = SmallInt(std::clamp(F->Printer->resolution(), 0, 32767));
  O.CopiesTriees = F->Printer->collateCopies();
  const SmallInt Code = FormatPapierImprimante();
  if (Code != O.FormatPapier) {
    ACibleModifie = true;
    O.FormatPapier = Code;
  }
  // The list is refreshed before the check, which compares the paper code with it.
  ListerFormatsPapier(O);
  ControlerConfigurationCible(ACibleModifie);
  // The physical page at the printer's resolution.
  // The physical page as the driver states it (Qt keeps a standard paper in its own unit).
  const QSizeF Physique = F->Printer->pageLayout().fullRect(QPageLayout::Millimeter).size();
  FRapport.SetTaillePapier({Arrondir(Physique.width() * 10), Arrondir(Physique.height() * 10)});
}

void TCibleRapportImprimante::ConfigurerCible() {
  TOptionsCibleImprimante& O = OptionsImprimante();
  QPrinter& P = *F->Printer;
  // Saved once: a second configuration before the restoration keeps the settings the user had.
  if (!F->Sauvegarde.Presente) {
    // The printer's name is saved with its settings so that RestaurerCible can tell whether they
    // still belong to the printer in use.
    F->Sauvegarde = {true, P.printerName(), P.copyCount(), P.collateCopies(), P.resolution(), P.colorMode(),
                     P.pageLayout().pageSize()};
    F->SauvegardeOrientation = P.pageLayout().orientation();
  }
  // Zero or negative copies or quality mean no choice was made, and the printer keeps its own
  // value.
  if (O.NbCopies > 0) P.setCopyCount(O.NbCopies);
  if (O.Qualite > 0) P.setResolution(O.Qualite);
  P.setCollateCopies(O.CopiesTriees);
  P.setColorMode(O.NoirEtBlanc ? QPrinter::GrayScale : QPrinter::Color);
  if (O.FormatPapier != 0) {
    const QPageSize::PageSizeId Id = QPageSize::id(int(O.FormatPapier));
    // Qt returns Custom for a code it does not know; the current paper is then kept.
    if (Id != QPageSize::Custom) P.setPageSize(QPageSize(Id));
  }
  // Orientation comes after the paper, because OrienterCible also sends the report the sheet's
  // dimensions, which depend on both.
  OrienterCible(FRapport.Options().Orientation);
  CalculerMarges();
}

void TCibleRapportImprimante::SetCollate(bool ACollate) { F->Printer->setCollateCopies(ACollate); }

void TCibleRapportImprimante::OrienterCible(TPrinterOrientation AOrientation) {
  if (OrientationImprimante() != AOrientation) F->Printer->setPageOrientation(OrientationQt(AOrientation));
  const QSizeF Mm = F->Printer->pageLayout().fullRect(QPageLayout::Millimeter).size();
  // Tenths of a millimetre, cut down here rather than rounded: a side of 215.98 mm gives 2159,
  // where LireConfigurationCible gives 2160. The layout swaps the sides in landscape, so A4
  // becomes 2970 by 2100.
  FRapport.SetTaillePapier({Integer(std::floor(Mm.width() * 10)), Integer(std::floor(Mm.height() * 10))});
  CalculerMarges();
}

void TCibleRapportImprimante::RestaurerCible() {
  TEtat::TSauvegarde& S = F->Sauvegarde;
  // If another printer was chosen since the save, these settings belong to the former one and are
  // not applied.
  if (S.Presente && F->Printer->printerName() == S.Nom) {
    QPrinter& P = *F->Printer;
    P.setCopyCount(S.Copies);
    P.setCollateCopies(S.Collation);
    P.setResolution(S.Resolution);
    P.setColorMode(S.Couleur);
    P.setPageSize(S.Page);
    P.setPageOrientation(F->SauvegardeOrientation);
    CalculerMarges();
  }
  // Cleared whether or not it was applied, so that the next ConfigurerCible takes a fresh
  // snapshot.
  S = {};
}

bool TCibleRapportImprimante::AnnulerSurAlerte(Integer ANbPages) {
  const TOptionsCibleImprimante& O = OptionsImprimante();
  // The limit itself is allowed: with a limit of 50, 50 pages print without a question and 51 ask
  // for confirmation. A limit of zero or less turns the alert off.
  if (!O.DeclencherAlerteCible || O.LimiteAlerteCible <= 0 || ANbPages <= O.LimiteAlerteCible) return false;
  return AfficherMessage(true, Format(Texte(SAlerteNombrePages), {ANbPages}), Texte(SAttention), GBM_Confirmation,
                         BM_Oui | BM_Non) == mrNo;
}

// APainter must point to a QPainter; it is passed as void* to keep Qt out of the header. An angle
// of 0 undoes the turn, and must be asked for before the next page is drawn.
void TCibleRapportImprimante::PivoterSortie(void* APainter, double AAngle) {
  QPainter& P = *static_cast<QPainter*>(APainter);
  if (AAngle == 0) {
    P.resetTransform();
    return;
  }
  // Turned about the origin, the page is brought back onto the sheet by the printable height.
  TTailleImp Page;
  TaillePageEnPixels(Page);
  // Turning by -90 sends a point (x, y) to (y, -x), above the sheet, and the shift adds the height
  // H to give (y, H - x). On a printable area 4760 wide and 6814 high, the page's corner (0, 0)
  // lands at (0, 6814) and (6814, 0) at (0, 0). Qt applies the last transform first, so the shift
  // is written before the rotation.
  P.translate(0, Page.cy);
  P.rotate(AAngle);
}

bool TCibleRapportImprimante::ImprimerDocument(const TDocument& ADocument, Integer APremierePage,
                                               Integer ADernierePage) {
  // An empty document starts no job, so no blank sheet comes out for it.
  if (ADocument.Pages().Count() == 0) return false;
  QPainter P;
  try {
    if (!P.begin(F->Printer.get())) throw EExceptionImpressionAnnoncee(Texte(SImpressionImpossible));
    ++F->NbTravaux;
    bool Premiere = true;
    for (const TPage& Page : ADocument.Pages().Items()) {
      if (Page.NumeroPage < APremierePage || Page.NumeroPage > ADernierePage) continue;
      // The document only lists page numbers; the recording is fetched from the report. A page
      // that is missing or of another kind is skipped without using a sheet.
      const auto* M = dynamic_cast<const TMetafileQt*>(FRapport.Page(Page.NumeroPage));
      if (!M) continue;
      // Opening the painter already provides the first sheet, so a new one is requested only
      // before the following pages; asking after each page would end the job with a blank sheet.
      if (!Premiere && !F->Printer->newPage()) throw EExceptionImpressionAnnoncee(Texte(SImpressionImpossible));
      Premiere = false;
      ++F->NbFeuilles;
      const bool Tourne = Page.Orientation != OrientationImprimante();
      if (Tourne) PivoterSortie(&P, -90);
      FRapport.TitreInfoProgression(Texte(SImpression) + u" " + Texte(SEnCours));
      M->Jouer(P, QPointF(0, 0));
      if (Tourne) PivoterSortie(&P, 0);
      FRapport.Progresser(1);
    }
    P.end();
    return true;
  } catch (...) {
    if (P.isActive()) {
      // Whatever interrupts the job, it is aborted while the painter is still active, then the
      // painter is closed before the exception goes on to the caller.
      F->Printer->abort();
      P.end();
    }
    throw;
  }
}

bool TCibleRapportImprimante::Lancer() {
  // Placed first so that the pages are freed even when the next line refuses to print.
  TLiberationPages Liberation{FRapport};
  if (!ImprimanteDisponible()) throw EExceptionImpressionAnnoncee(Texte(SImpressionImpossible));
  F->NbTravaux = F->NbFeuilles = 0;
  // Pages already generated are reused; generation runs only when the report has none.
  if (FRapport.NumeroDernierePage() == 0) {
    FRapport.TitreInfoProgression(Texte(SGenerationEnCours));
    FRapport.GenererPages();
  }
  FRapport.ValiderGenerationPage();
  TListeDocuments& Liste = ListeDocuments();
  const bool ParRessource = Options().UnDocumentParRessource;
  // With one document per resource the range covers all the pages, and each document prints its
  // own from it; otherwise the list's first and last page numbers bound the job.
  const Integer Premiere = ParRessource ? 1 : Liste.NumeroPremierePage();
  const Integer Derniere = ParRessource ? Liste.NombrePagesTotal() : Liste.NumeroDernierePage();
  // Both ends are included: pages 3 to 7 count as 5.
  if (AnnulerSurAlerte(Derniere - Premiere + 1))
    throw EExceptionImpressionInterruption(Texte(SInterruptionImpressionUtilisateur));
  FRapport.InitProgression(Derniere - Premiere + 1);
  // The job is printed in the report's orientation; a page of the other is turned.
  F->Printer->setPageOrientation(OrientationQt(FRapport.Options().Orientation));
  const String& NomDuJob = FRapport.Options().NomDuJob;
  F->Printer->setDocName(VersQString(NomDuJob));
  if (!ParRessource) return ImprimerDocument(Liste.DocumentUnique(), Premiere, Derniere);
  bool Imprime = false;
  for (Integer D = 0; D < Liste.Count(); ++D) {
    const TDocument& Doc = Liste.Items(D);
    const String Nom = Doc.NomEnAscii();
    // A job named "Export" and a document named "A" give "Export_A"; a blank job name gives just
    // "A".
    F->Printer->setDocName(VersQString(Trim(NomDuJob).empty() ? Nom : NomDuJob + u"_" + Nom));
    if (F->SortiePDF) {
      // Each document needs its own file, or the next job would write over the previous one:
      // "out.pdf" and document "A" give "out_A.pdf".
      QString Base = F->FichierPDF;
      if (Base.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) Base.chop(4);
      F->Printer->setOutputFileName(Base + QStringLiteral("_") + VersQString(NomFichierValide(Nom)) +
                                    QStringLiteral(".pdf"));
    }
    // One printed document is enough for success; the result is false only when none was printed.
    if (ImprimerDocument(Doc, Premiere, Derniere)) Imprime = true;
  }
  if (F->SortiePDF) F->Printer->setOutputFileName(F->FichierPDF);
  return Imprime;
}

// ---------------------------------------------------------------------------------------------
// Screen

TCibleRapportEcran::TCibleRapportEcran(TRapport& ARapport) : TCibleRapport(ARapport) {
  try {
    // Availability is decided once, at construction, while ResolutionCible asks the default
    // printer again at each call.
    FPrinterDisponible = ImprimanteSysteme() && QPrinter(QPrinterInfo::defaultPrinter()).isValid();
  } catch (...) {
    FPrinterDisponible = false;
  }
}

TCibleRapportEcran::~TCibleRapportEcran() = default;

std::unique_ptr<TOptionsCible> TCibleRapportEcran::CreerOptions() { return std::make_unique<TOptionsCibleImage>(); }

TTailleImp TCibleRapportEcran::ResolutionCible() const {
  if (FPrinterDisponible) {
    const QPrinter P(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    return {P.resolution(), P.resolution()};
  }
  return TConvertisseurUnitesImp::PixelsPerInchScreen();
}

std::unique_ptr<TConvertisseurUnitesImp> TCibleRapportEcran::CreerConvertisseur() {
  const TTailleImp R = ResolutionCible();
  return std::make_unique<TConvertisseurUnitesImp>(&R);
}

void TCibleRapportEcran::TaillePageEnPixels(TTailleImp& ATaille) {
  const TRenduImage& Rendu = OptionsImage().RenduImage;
  TTailleImp T = Rendu.TailleDocumentPixel();
  // A standard format is stored upright and turned here for landscape; a custom size is used
  // exactly as entered.
  if (Rendu.FormatDocument != impPersonnalise && FRapport.Options().Orientation == poLandscape) std::swap(T.cx, T.cy);
  const TTailleImp Ecran = TConvertisseurUnitesImp::PixelsPerInchScreen(), Cible = ResolutionCible();
  // Converts screen pixels to the target's resolution: 794 pixels at 96 dpi for a 600 dpi printer
  // give 4962.5, rounded to 4962. Without a printer both resolutions are the same and the size
  // does not change.
  ATaille = {MulDivArrondi(T.cx, Cible.cx, Ecran.cx), MulDivArrondi(T.cy, Cible.cy, Ecran.cy)};
}

// An image has no unprintable border, so the paper and the report's page are the same size.
void TCibleRapportEcran::TaillePapierEnPixels(TTailleImp& ATaille) {
  TaillePageEnPixels(ATaille);
  FRapport.SetTaillePage(ATaille);
}

void TCibleRapportEcran::ConfigurerCible() { FRapport.SetTaillePapier(OptionsImage().RenduImage.TailleDocumentMM()); }

// The orientation argument is not used: TaillePageEnPixels reads it from the report's options when
// it sizes the page.
void TCibleRapportEcran::OrienterCible(TPrinterOrientation) {
  FRapport.SetTaillePapier(OptionsImage().RenduImage.TailleDocumentMM());
}

void TCibleRapportEcran::LireConfigurationCible(bool& ACibleModifie) {
  ACibleModifie = false;
  ConfigurerCible();
}

void TCibleRapportEcran::CreerMetafileEtCanvas(std::unique_ptr<TMetafileImp>& AMetafile,
                                               std::unique_ptr<ICanevasImpression>& AMetafileCanvas) {
  TTailleImp T;
  TaillePageEnPixels(T);
  CreerPageQt(T, ResolutionCible(), AMetafile, AMetafileCanvas);
}

// ---------------------------------------------------------------------------------------------
// PDF

TCibleRapportPDF::TCibleRapportPDF(TRapport& ARapport) : TCibleRapportEcran(ARapport) {}
TCibleRapportPDF::~TCibleRapportPDF() = default;

std::unique_ptr<TOptionsCible> TCibleRapportPDF::CreerOptions() { return std::make_unique<TOptionsCiblePDF>(); }

namespace {

// The page size of a recorded page, snapped to a standard one within a millimetre.
QPageLayout MiseEnPage(const TMetafileQt& APage) {
  const TTailleImp T = APage.Taille(), R = APage.Resolution();
  // Back to millimetres from the recorded pixels: 4961 by 7016 at 600 dpi give about 210.02 by
  // 297.01. The lower bound of 1 avoids dividing by a zero resolution.
  const double L = T.cx * 25.4 / std::max(R.cx, 1), H = T.cy * 25.4 / std::max(R.cy, 1);
  // The shorter side goes first because standard sizes are described upright; the example above is
  // then recognised as A4 in either orientation.
  const QPageSize Taille(QSizeF(std::min(L, H), std::max(L, H)), QPageSize::Millimeter, QString(),
                         QPageSize::FuzzyMatch);
  // A square page counts as portrait. Zero margins make the recorded origin coincide with the
  // sheet's corner.
  return QPageLayout(Taille, L > H ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

}  // namespace

bool TCibleRapportPDF::GenererUnDocumentPDF(const TDocument& ADocument, const String& AFichier) {
  namespace fs = std::filesystem;
  if (ADocument.Pages().Count() == 0) return false;
  const fs::path Chemin(StringVersUtf8(AFichier));
  // The name is made of valid components (the job's, the document's) and the folder chosen; a
  // name that would be none is refused below.
  const String NomFichier = Utf8VersString(Chemin.filename().string()) + u".pdf";
  // A bare file name has no parent path and is written to the current directory.
  const fs::path Dossier = Chemin.parent_path().empty() ? fs::path(".") : Chemin.parent_path();
  const fs::path Final = Dossier / StringVersUtf8(NomFichier);
  bool Fait = false;
  try {
    std::error_code Erreur;
    if (Chemin.filename().empty() || !fs::is_directory(Dossier, Erreur)) throw EExceptionImpression(u"");
    // Written beside its name, and renamed over it only once whole.
    QTemporaryFile Temporaire(QString::fromStdString((Dossier / ".pdf-XXXXXX").string()));
    if (!Temporaire.open()) throw EExceptionImpression(u"");
    const QString NomTemporaire = Temporaire.fileName();
    // Closed because the PDF writer opens the file itself by name; the object stays alive so that
    // the file is removed if anything below throws.
    Temporaire.close();
    {
      QPdfWriter Ecrivain(NomTemporaire);
      Ecrivain.setCreator(QString::fromStdU16String(CAuteurPDF));
      Ecrivain.setTitle(VersQString(FRapport.Options().NomDuJob));
      // Declared after the writer, so on an exception the painter is destroyed first, while its
      // device still exists.
      QPainter P;
      bool Premiere = true;
      for (const TPage& Page : ADocument.Pages().Items()) {
        const auto* M = dynamic_cast<const TMetafileQt*>(FRapport.Page(Page.NumeroPage));
        if (!M) continue;
        // Changes the report's own options page by page; Lancer restores the original orientation
        // at the end.
        FRapport.Options().Orientation = Page.Orientation;
        // Resolution and layout apply from the next page started, so they are set before the
        // painter begins or a new page is requested. Matching the recording's resolution lets the
        // page be played without scaling.
        Ecrivain.setResolution(M->Resolution().cy);
        Ecrivain.setPageLayout(MiseEnPage(*M));
        if (Premiere) {
          if (!P.begin(&Ecrivain)) throw EExceptionImpression(u"");
        } else if (!Ecrivain.newPage()) {
          throw EExceptionImpression(u"");
        }
        Premiere = false;
        M->Jouer(P, QPointF(0, 0));
        FRapport.Progresser(1);
      }
      // Ending the painter completes the PDF, which has to be whole before its permissions are set
      // below; a failure here must not reach the rename.
      if (P.isActive() && !P.end()) throw EExceptionImpression(u"");
    }
    // Applied to the temporary file, so the document already carries its permissions when it
    // appears under its final name.
    ProtegerFichierPDF(DepuisQString(NomTemporaire), OptionsPDF().PDFImprimable, OptionsPDF().PDFModifiable);
    // Both names are in the same folder, so this is a plain rename that replaces an existing file
    // in one step rather than a copy.
    if (std::rename(NomTemporaire.toLocal8Bit().constData(), Final.c_str()) != 0) throw EExceptionImpression(u"");
    // The temporary name no longer exists after the rename, so the automatic removal is switched
    // off.
    Temporaire.setAutoRemove(false);
    ForcerDossierSurDisque(Utf8VersString(Final.string()));
    Fait = true;
  } catch (const EExceptionImpressionInterruption&) {
    // An interruption has to stop the whole launch, so it is passed on instead of being reported
    // as a file that could not be written.
    throw;
  } catch (const std::exception&) {
    // Other failures end in a message and a false result, which lets Lancer go on to the next
    // document.
    AfficherMessage(true, Texte(SVerifiezPasDejaOuvert),
                    Texte(SCreationDe) + u"\"" + NomFichier + u"\" " + Texte(SImpossible) + u"!", GBM_InformationOk,
                    BM_Valider);
  }
  return Fait;
}

bool TCibleRapportPDF::Lancer() {
  TOptionsCiblePDF& O = OptionsPDF();
  // Progress is hidden while the folder dialog may be open and shown again once the destination is
  // known.
  FRapport.MasquerProgression();
  QString Dossier = VersQString(O.Repertoire);
  String Base;
  const bool Impose = !FFichierImpose.empty();
  if (Impose) {
    Base = FFichierImpose;
    // The extension is removed in any letter case because GenererUnDocumentPDF adds its own:
    // "a.PDF" becomes "a", then "a.pdf".
    if (Base.size() >= 4 && MinusculesAscii(Base.substr(Base.size() - 4)) == u".pdf") Base.resize(Base.size() - 4);
  } else if (O.ConfirmationRepertoire) {
    QString Nom = VersQString(FRapport.Options().NomDuJob);
    const bool UnSeul = !O.UnDocumentParRessource;
    if (!TQVDialogueFichiers::EnregistrerLeFichierSous(Dossier, Nom, UnSeul, QStringLiteral("PDF"),
                                                       QStringLiteral("pdf"))) {
      // A cancelled dialog leaves before the guard below exists, so pages already generated stay
      // in the report.
      DefinirConvertisseurUnitesCourant(nullptr);
      return false;
    }
    // The dialog gives the folder and the file's own name, without its extension.
    Base = DepuisQString(Dossier) + u"/" + DepuisQString(Nom);
  } else {
    Base = DepuisQString(Dossier);
    if (!Base.empty() && Base.back() != u'/') Base += u'/';
    Base += NomFichierValide(FRapport.Options().NomDuJob);
  }
  FRapport.AfficherProgression();
  // The folder chosen is kept in the options for the next launch; an imposed file does not change
  // it.
  if (!Impose) O.Repertoire = DepuisQString(Dossier);
  TLiberationPages Liberation{FRapport};
  const TPrinterOrientation Orientation = FRapport.Options().Orientation;
  if (FRapport.NumeroDernierePage() == 0) {
    FRapport.TitreInfoProgression(Texte(SGenerationEnCours));
    FRapport.GenererPages();
  }
  FRapport.ValiderGenerationPage();
  TListeDocuments& Liste = ListeDocuments();
  FRapport.InitProgression(Liste.NombrePagesTotal());
  FRapport.TitreInfoProgression(Texte(SCreationFichiersPDF) + u" ...");
  // Puts the report's orientation back on every way out, exceptions included, because writing the
  // documents changes it.
  struct TOrientationRemise {
    TRapport& R;
    TPrinterOrientation O;
    ~TOrientationRemise() { R.Options().Orientation = O; }
  } Remise{FRapport, Orientation};
  bool Ecrits = true;
  // An imposed file receives the whole report as a single document, even when one per resource is
  // set.
  if (O.UnDocumentParRessource && !Impose) {
    // The generation stands before && so that it runs for each document even after a failure,
    // while one failure makes the final result false. Base "Export" and document "A" give "Export
    // A.pdf".
    for (Integer D = 0; D < Liste.Count(); ++D)
      Ecrits = GenererUnDocumentPDF(Liste.Items(D), Base + u" " + Liste.Items(D).NomEnAscii()) && Ecrits;
  } else {
    Ecrits = GenererUnDocumentPDF(Liste.DocumentUnique(), Base);
  }
  if (O.OuvertureDossier && !Impose) TQVDialogueFichiers::OuvertureExplorateur(Dossier);
  return Ecrits;
}

// ---------------------------------------------------------------------------------------------
// List

TListeCibleRapport::TListeCibleRapport() = default;
TListeCibleRapport::~TListeCibleRapport() = default;

void TListeCibleRapport::Vider() {
  for (auto& C : FListe) C.reset();
}

TCibleRapport* TListeCibleRapport::Cible(TypeCibleRapport AType) const {
  // The type is checked before it is used as an index; slot 0 up to the last kind exist in the
  // array, but impCibleAucune is never looked up.
  return AType == impCibleAucune || AType > impCiblePublication ? nullptr : FListe[AType].get();
}

void TListeCibleRapport::AjouterCible(std::unique_ptr<TCibleRapport> ACible, TypeCibleRapport ATypeCible) {
  // A target given with a type outside the list is not stored, and is freed with the parameter.
  if (ATypeCible == impCibleAucune || ATypeCible > impCiblePublication) return;
  FListe[ATypeCible] = std::move(ACible);
}

// These names are the keys under which EcrireOptions stores a section and LireOptions looks it up;
// changing one would leave options already stored under the old key unread.
String TListeCibleRapport::NomOptionsCible(TypeCibleRapport AType) {
  switch (AType) {
    case impCibleImprimante: return u"OptionsCibleImprimante";
    case impCibleMail: return u"OptionsCibleMailImprimante";
    case impCiblePDF: return u"OptionsCiblePDF";
    case impCibleICAL: return u"OptionsCibleICAL";
    case impCiblePublication: return u"OptionsCiblePublication";
    default: return {};
  }
}

void TListeCibleRapport::LireOptions(const TProprietes& AProps) {
  for (int T = impCibleImprimante; T <= impCiblePublication; ++T) {
    if (!FListe[T]) continue;
    // A target whose section is absent keeps its current options.
    if (TProprietes* S = AProps.Get(NomOptionsCible(TypeCibleRapport(T)), static_cast<TProprietes*>(nullptr)))
      FListe[T]->LireOptions(*S);
  }
}

void TListeCibleRapport::EcrireOptions(TProprietes& AProps) {
  for (int T = impCibleImprimante; T <= impCiblePublication; ++T) {
    if (!FListe[T]) continue;
    const String Nom = NomOptionsCible(TypeCibleRapport(T));
    // The section is added first and then fetched back, so that the target writes into the one
    // held by AProps.
    AProps.Ajouter(Nom, TProprietes::TypeValeurProp::DepuisProprietes(nullptr));
    FListe[T]->EcrireOptions(*AProps.GetAvecException(Nom).VersProprietes());
  }
}

}  // namespace qv
