// The report targets on Qt: the printer (a print job through Qt's CUPS support), the screen (the
// pages the preview shows) and PDF files, and the list of one target of each kind that the print
// dialogs choose from.
//
// A page is a picture recorded in the output's pixels (its fonts sized in pixels, so that playing
// it does not rescale them) and played unscaled onto the printer, a PDF writer or an image. The
// printer's settings (copies, collation, quality as resolution, colour mode, paper, orientation)
// are saved before a report changes them and put back after, unless the user chose another
// printer meanwhile. Paper codes are Windows' (A4 is 9). Without any printer the screen and PDF
// targets work at the screen's resolution and the printer target refuses to print.
//
// A PDF document is written to a new file in the target folder, finished (producer and author,
// permissions: ProtectionPDF.h) and only then renamed over its name: a failure leaves the file
// that was there. File names are made valid, so that a job or document name cannot leave the
// folder.
//
// Qt-free, so that the command's code reaches the targets without Qt's headers; a Qt application
// object must exist while a target is used.
#pragma once

#include <memory>

#include "core/base/ResourceString.h"
#include "print/ImpressionMecanisme.h"

namespace qv {

QV_RESOURCESTRING(SAlerteNombrePages, u"Vous avez lancé une impression de %d pages. Confirmez-vous cette impression ?")
QV_RESOURCESTRING(SAttention, u"Attention !")
QV_RESOURCESTRING(SGenerationEnCours, u"Génération en cours...")
QV_RESOURCESTRING(SImpression, u"Impression")
QV_RESOURCESTRING(SEnCours, u"en cours...")
QV_RESOURCESTRING(SCreationFichiersPDF, u"Création des fichiers PDF")
QV_RESOURCESTRING(SVerifiezPasDejaOuvert, u"Vérifiez qu'il n'est pas déjà ouvert par un autre programme.")
QV_RESOURCESTRING(SCreationDe, u"Création de ")
QV_RESOURCESTRING(SImpossible, u"impossible")

// A page recorded for a Qt device; what the preview and the targets play.
class TMetafileQt;

class TCibleRapportImprimante : public TCibleRapport {
 public:
  // On the system's default printer; without one, on none (ImprimanteDisponible false).
  explicit TCibleRapportImprimante(TRapport& ARapport);
  ~TCibleRapportImprimante() override;

  TOptionsCibleImprimante& OptionsImprimante() { return static_cast<TOptionsCibleImprimante&>(Options()); }
  std::unique_ptr<TOptionsCible> CreerOptions() override;
  std::unique_ptr<TConvertisseurUnitesImp> CreerConvertisseur() override;
  void TaillePageEnPixels(TTailleImp& ATaille) override;
  void TaillePapierEnPixels(TTailleImp& ATaille) override;
  void CreerMetafileEtCanvas(std::unique_ptr<TMetafileImp>& AMetafile,
                             std::unique_ptr<ICanevasImpression>& AMetafileCanvas) override;
  void LireConfigurationCible(bool& ACibleModifie) override;
  // The printer's paper formats, sorted by name; the list left as it was when it gives none.
  void ListerFormatsPapier(TOptionsCibleImprimante& AOptions);
  // FormatPapier kept when available, else A4 (9) when available, else the first available; kept
  // when no format is available at all.
  void ControlerConfigurationCible(bool& ACibleModifie);
  void ConfigurerCible() override;
  void SetCollate(bool ACollate);
  void OrienterCible(TPrinterOrientation AOrientation) override;
  void RestaurerCible() override;
  // True when the user refuses to print ANbPages pages past the alert limit.
  bool AnnulerSurAlerte(Integer ANbPages);
  bool ImprimerDocument(const TDocument& ADocument, Integer APremierePage, Integer ADernierePage);
  bool Lancer() override;

  // The printer in use: a queue of the system, or a PDF file in its place.
  bool ImprimanteDisponible() const;
  String NomImprimante() const;
  // Another queue of the system (the user's choice in the print dialog); false when unknown.
  bool ChoisirImprimante(const String& ANom);
  // The jobs written as PDF files in place of a queue: AFichier for one document, AFichier less
  // ".pdf", "_" and the document's name for one per resource.
  void SortirVersFichierPDF(const String& AFichier);
  // The copies and collation the printer is set to, as a print dialog reads them back.
  Integer NbCopiesImprimante() const;
  bool CopiesTrieesImprimante() const;
  SmallInt FormatPapierImprimante() const;
  TPrinterOrientation OrientationImprimante() const;
  // The number of jobs begun and of sheets started by the last Lancer.
  Integer NbTravaux() const;
  Integer NbFeuilles() const;

 private:
  void CalculerMarges();
  void PivoterSortie(void* APainter, double AAngle);
  struct TEtat;
  std::unique_ptr<TEtat> F;
};

class TCibleRapportEcran : public TCibleRapport {
 public:
  explicit TCibleRapportEcran(TRapport& ARapport);
  ~TCibleRapportEcran() override;

  TOptionsCibleImage& OptionsImage() { return static_cast<TOptionsCibleImage&>(Options()); }
  std::unique_ptr<TOptionsCible> CreerOptions() override;
  bool EstImprimanteDisponible() const { return FPrinterDisponible; }
  // The default printer's resolution when one is available, else the screen's.
  TTailleImp ResolutionCible() const;
  std::unique_ptr<TConvertisseurUnitesImp> CreerConvertisseur() override;
  void TaillePageEnPixels(TTailleImp& ATaille) override;
  void TaillePapierEnPixels(TTailleImp& ATaille) override;
  void ConfigurerCible() override;
  void OrienterCible(TPrinterOrientation AOrientation) override;
  void LireConfigurationCible(bool& ACibleModifie) override;
  void RestaurerCible() override {}
  void CreerMetafileEtCanvas(std::unique_ptr<TMetafileImp>& AMetafile,
                             std::unique_ptr<ICanevasImpression>& AMetafileCanvas) override;
  bool Lancer() override { return false; }

  // Works as without any printer (the tests, a server without queues).
  void IgnorerImprimante() { FPrinterDisponible = false; }

 protected:
  bool FPrinterDisponible = false;
};

class TCibleRapportPDF : public TCibleRapportEcran {
 public:
  explicit TCibleRapportPDF(TRapport& ARapport);
  ~TCibleRapportPDF() override;

  TOptionsCiblePDF& OptionsPDF() { return static_cast<TOptionsCiblePDF&>(Options()); }
  std::unique_ptr<TOptionsCible> CreerOptions() override;
  // Writes ADocument into AFichier less its extension, then ".pdf"; false, after the message,
  // when it has no page or the file cannot be written (the former file then kept).
  bool GenererUnDocumentPDF(const TDocument& ADocument, const String& AFichier);
  // The report written as one document into AFichier (its name ending in ".pdf"), with no folder
  // asked and no folder opened, rather than into the options' folder under the job's name.
  void SortirVersFichier(const String& AFichier) { FFichierImpose = AFichier; }
  // False when a document could not be written (said by its message) or the folder was refused.
  bool Lancer() override;

 private:
  String FFichierImpose;
};

class TListeCibleRapport {
 public:
  TListeCibleRapport();
  ~TListeCibleRapport();
  TListeCibleRapport(const TListeCibleRapport&) = delete;
  TListeCibleRapport& operator=(const TListeCibleRapport&) = delete;

  void Vider();
  // None for impCibleAucune or an absent kind.
  TCibleRapport* Cible(TypeCibleRapport AType) const;
  // The target already there is freed; nothing for impCibleAucune.
  void AjouterCible(std::unique_ptr<TCibleRapport> ACible, TypeCibleRapport ATypeCible);
  static String NomOptionsCible(TypeCibleRapport AType);
  void LireOptions(const TProprietes& AProps);
  void EcrireOptions(TProprietes& AProps);

 private:
  std::unique_ptr<TCibleRapport> FListe[impCiblePublication + 1];
};

}  // namespace qv
