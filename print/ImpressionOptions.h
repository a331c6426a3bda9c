// The options of a report and of its printable contents: fonts, margins, gutters, header and
// footer, page formats, the targets' settings and the PDF permissions.
//
// Every option object has fixed defaults, converts its lengths to output pixels through the
// report's current unit converter (ConvertisseurUnitesCourant, ui/controls/ImpressionDessin.h;
// the screen's resolution when no report holds one) and writes itself to and reads itself from a
// property tree (core/config/SauvegardeurProprietes.h). Reading takes a key only when it is
// present; a key holding another kind of value raises the tree's EExceptionProprieteTypeMismatch.
// Only the keys listed at each class are stored: every other option keeps its default or the
// value its owner set.
//
// Units: lengths are in the unit of the object that holds them (centimetres unless said);
// paper sizes in tenths of a millimetre; font sizes in whole points.
#pragma once

#include <memory>
#include <vector>

#include "core/base/Types.h"
#include "core/config/SauvegardeurProprietes.h"
#include "core/objets/StylesTexte.h"
#include "ui/controls/ImpressionDessin.h"

namespace qv {

// The orientation of the pages (0 portrait, 1 landscape in the stored trees).
enum TPrinterOrientation : Byte { poPortrait, poLandscape };

enum TypeUniteImp : Byte { impCentimetre, impPixel, impInch };
// Footnotes: none, under each block, after each page, all at the end.
enum TypeGestionRenvoisImp : Byte { impRenvoisAucun, impRenvoisSousBloc, impRenvoisApresPage, impRenvoisCumulesALaFin };
enum TypeCibleRapport : Byte { impCibleAucune, impCibleImprimante, impCibleMail, impCiblePDF, impCibleICAL, impCiblePublication };
enum TypeFormatDocument : Byte { impA5, impA4, impA3, impPersonnalise };
enum TypeUniteImageImp : Byte { imgMillimetre, imgPixel };
enum TypeUniteConversion : Byte { MillimetreEnPixel, PixelEnMillimetre };
enum TypeAxeImp : Byte { impAbscisse, impOrdonnee };
using TypeMillimetres = double;

// The converter of the current report, or one at the screen's resolution when none is current.
const TConvertisseurUnitesImp& ConvertisseurImpression();

class TPoliceImpression {
 public:
  TPoliceImpression() = default;
  TPoliceImpression(TypePica ATailleSouhaitee, TypePica ATailleMin, String ANom = u"Arial")
      : TailleSouhaitee(ATailleSouhaitee), TailleMin(ATailleMin), Nom(std::move(ANom)) {}

  TypePica TailleSouhaitee = 8;
  TypePica TailleMin = 5;
  String Nom = u"Arial";

  // Pixels of TailleSouhaitee + ADelta points on the current output.
  Integer TailleSouhaiteeEnPixels(Integer ADelta = 0) const;
  Integer TailleMinEnPixels() const;
  void Assign(const TPoliceImpression& ASource) { *this = ASource; }

  // "TailleSouhaitee" (integer), "TailleMin" (integer), "Nom" (string).
  void LireProps(const TProprietes& AProps);
  void EcrireProps(TProprietes& AProps) const;
};

// Four lengths indexed 0 to 3, even indexes horizontal, odd ones vertical, in Unite.
class TMargesBase {
 public:
  TMargesBase() = default;
  TMargesBase(double A0, double A1, double A2, double A3) : FValeurs{A0, A1, A2, A3} {}
  virtual ~TMargesBase() = default;

  TypeUniteImp Unite = impCentimetre;

  double Valeur(Integer AIndex) const { return FValeurs[AIndex & 3]; }
  void SetValeur(Integer AIndex, double AValeur) { FValeurs[AIndex & 3] = AValeur; }
  // The value on the output, on the axis of its index.
  Integer EnPixels(Integer AIndex) const;
  void Assign(const TMargesBase& ASource) {
    Unite = ASource.Unite;
    FValeurs = ASource.FValeurs;
  }

 protected:
  std::array<double, 4> FValeurs{};
};

class TMarges : public TMargesBase {
 public:
  using TMargesBase::TMargesBase;
  double Gauche() const { return FValeurs[0]; }
  double Haut() const { return FValeurs[1]; }
  double Droite() const { return FValeurs[2]; }
  double Bas() const { return FValeurs[3]; }
  void SetGauche(double A) { FValeurs[0] = A; }
  void SetHaut(double A) { FValeurs[1] = A; }
  void SetDroite(double A) { FValeurs[2] = A; }
  void SetBas(double A) { FValeurs[3] = A; }
  Integer GaucheEnPixels() const { return EnPixels(0); }
  Integer HautEnPixels() const { return EnPixels(1); }
  Integer DroiteEnPixels() const { return EnPixels(2); }
  Integer BasEnPixels() const { return EnPixels(3); }
  TypeMillimetres GaucheEnMillimetres() const { return EnMillimetres(0); }
  TypeMillimetres HautEnMillimetres() const { return EnMillimetres(1); }
  TypeMillimetres DroiteEnMillimetres() const { return EnMillimetres(2); }
  TypeMillimetres BasEnMillimetres() const { return EnMillimetres(3); }

 private:
  TypeMillimetres EnMillimetres(Integer AIndex) const;
};

class TMargesHautEtBas : public TMargesBase {
 public:
  TMargesHautEtBas() = default;
  TMargesHautEtBas(double AHaut, double ABas) : TMargesBase(0, AHaut, 0, ABas) {}
  double Haut() const { return FValeurs[1]; }
  double Bas() const { return FValeurs[3]; }
  void SetHaut(double A) { FValeurs[1] = A; }
  void SetBas(double A) { FValeurs[3] = A; }
  Integer HautEnPixels() const { return EnPixels(1); }
  Integer BasEnPixels() const { return EnPixels(3); }
};

class TMargeVerticale : public TMargesBase {
 public:
  TMargeVerticale() = default;
  explicit TMargeVerticale(double AVertical) : TMargesBase(0, AVertical, 0, 0) {}
  double Vertical() const { return FValeurs[1]; }
  void SetVertical(double A) { FValeurs[1] = A; }
  Integer VerticalEnPixels() const { return EnPixels(1); }
};

class TGouttieres : public TMargesBase {
 public:
  TGouttieres() = default;
  TGouttieres(double AHorizontal, double AVertical) : TMargesBase(AHorizontal, AVertical, 0, 0) {}
  double Horizontal() const { return FValeurs[0]; }
  double Vertical() const { return FValeurs[1]; }
  void SetHorizontal(double A) { FValeurs[0] = A; }
  void SetVertical(double A) { FValeurs[1] = A; }
  Integer HorizontalEnPixels() const { return EnPixels(0); }
  Integer VerticalEnPixels() const { return EnPixels(1); }
};

// The page format of the screen and PDF targets.
class TRenduImage {
 public:
  static constexpr Integer TailleMaxDocPerso = 3000;
  static constexpr Integer TailleMinDocPerso = 300;

  TypeFormatDocument FormatDocument = impA4;
  TypeUniteImageImp UniteDocumentPersonnalise = imgPixel;

  Integer TailleDocumentPersonnaliseX() const { return FTailleX; }
  Integer TailleDocumentPersonnaliseY() const { return FTailleY; }
  // The width capped at TailleMaxDocPerso; the height raised to at least TailleMinDocPerso.
  void SetTailleDocumentPersonnaliseX(Integer AValeur) { FTailleX = std::min(AValeur, TailleMaxDocPerso); }
  void SetTailleDocumentPersonnaliseY(Integer AValeur) { FTailleY = std::max(AValeur, TailleMinDocPerso); }

  // Screen pixels: an A format's millimetres converted on each axis, or the custom size stored.
  TTailleImp TailleDocumentPixel() const;
  // Tenths of a millimetre: an A format's millimetres × 10, or the custom size's screen pixels
  // converted on each axis (TailleDocumentPersonnaliseMM).
  TTailleImp TailleDocumentMM() const;
  TTailleImp TailleDocumentPersonnaliseMM() const;
  // The millimetres of an A format (ISO 216), width then height; (0, 0) for the custom format.
  static TTailleImp MillimetresFormat(TypeFormatDocument AFormat);

  void Assign(const TRenduImage& ASource) { *this = ASource; }

 private:
  Integer FTailleX = 1024;
  Integer FTailleY = 768;
};

// Base of the targets' options.
class TOptionsCible {
 public:
  TOptionsCible() = default;
  virtual ~TOptionsCible() = default;
  TOptionsCible(const TOptionsCible&) = delete;
  TOptionsCible& operator=(const TOptionsCible&) = delete;

  // The sheet border that the device cannot print (centimetres, all 0).
  TMarges MargesNonImprimable;
  // One output document (print job or PDF file) per resource instead of one for the report.
  bool UnDocumentParRessource = false;
  // The printer target's page-count confirmation.
  bool DeclencherAlerteCible = false;
  Integer LimiteAlerteCible = 0;

  // "UnDocumentParRessource" (Boolean).
  virtual void LireProps(const TProprietes& AProps);
  virtual void EcrireProps(TProprietes& AProps) const;
  virtual void Assign(const TOptionsCible& ASource);
};

// One paper format of the printer: its name and the driver's code.
struct TFormatPapier {
  String Nom;
  SmallInt Code = 0;
};

class TOptionsCibleImprimante : public TOptionsCible {
 public:
  Integer NbCopies = 1;
  SmallInt FormatPapier = 0;  // 0: the printer's own
  bool CopiesTriees = false;
  SmallInt Qualite = 0;  // 0: the printer's own
  bool NoirEtBlanc = false;

  // The printer's formats, sorted by name, one entry per name.
  const std::vector<TFormatPapier>& FormatPapierDisponible() const { return FFormatPapierDisponible; }
  void AjouterFormatPapier(const String& ANom, SmallInt ACode);
  void ViderFormatsPapier() { FFormatPapierDisponible.clear(); }
  // The name of the first available format whose code is FormatPapier; empty when none.
  String GetTexteFormatPapier() const;

  // The non-printable margins from the device: its physical offsets of the printable area in
  // device pixels and its resolution. In centimetres: ceil(offset in tenths of a millimetre) ÷
  // 100; right equals left and bottom equals top. The printer target calls it when it is
  // created and whenever it is turned; without a printer the margins stay 0.
  void CalculerMargesNonImprimable(TTailleImp AOffsetPhysique, TTailleImp AResolution);

  // The base's key, then "CopiesTriees" (Boolean), "FormatPapier" (integer), "NoirEtBlanc" (Boolean).
  void LireProps(const TProprietes& AProps) override;
  void EcrireProps(TProprietes& AProps) const override;
  // The base, the source's available formats appended, and the printer settings.
  void Assign(const TOptionsCible& ASource) override;

 private:
  std::vector<TFormatPapier> FFormatPapierDisponible;
};

class TOptionsCibleImage : public TOptionsCible {
 public:
  TOptionsCibleImage() { RenduImage.FormatDocument = impPersonnalise; }

  TRenduImage RenduImage;

  void SetTailles(Integer ATailleX, Integer ATailleY) {
    RenduImage.SetTailleDocumentPersonnaliseX(ATailleX);
    RenduImage.SetTailleDocumentPersonnaliseY(ATailleY);
  }
  // Millimetres to screen pixels, or screen pixels to rounded millimetres, on the axis.
  static Integer ConvertirTaille(Integer ATaille, TypeUniteConversion AConversion, TypeAxeImp AAxe);

  // The base's key, then "FormatDocument", "TailleDocumentPersonnaliseX",
  // "TailleDocumentPersonnaliseY", "UniteDocumentPersonnalise" (integers; the two sizes through
  // the bounded setters). When a sub-tree "ImageHTML" exists, the four are read inside it.
  void LireProps(const TProprietes& AProps) override;
  void EcrireProps(TProprietes& AProps) const override;
  void Assign(const TOptionsCible& ASource) override;
};

class TOptionsCiblePDF : public TOptionsCibleImage {
 public:
  TOptionsCiblePDF() {
    RenduImage.FormatDocument = impA4;
    RenduImage.UniteDocumentPersonnalise = imgMillimetre;
  }

  String Repertoire;
  bool OuvertureDossier = false;
  bool ConfirmationRepertoire = true;
  bool PDFModifiable = false;
  bool PDFImprimable = true;

  // The image's keys, then "OuvertureDossier", "PDFModifiable", "PDFImprimable" (Booleans).
  void LireProps(const TProprietes& AProps) override;
  void EcrireProps(TProprietes& AProps) const override;
  // The base, the page format, Repertoire, UnDocumentParRessource, OuvertureDossier and
  // ConfirmationRepertoire; the two permissions are not copied.
  void Assign(const TOptionsCible& ASource) override;
};

// The options of one report.
class TOptionsRapport {
 public:
  TOptionsRapport() = default;
  virtual ~TOptionsRapport() = default;
  TOptionsRapport(const TOptionsRapport&) = delete;
  TOptionsRapport& operator=(const TOptionsRapport&) = delete;

  bool DebugTrace = false;
  TPrinterOrientation Orientation = poLandscape;
  String NomDuJob;
  bool AvecDate = true;
  bool AvecPage = true;
  bool AvecBase = false;
  bool AvecLogo = false;
  Cardinal LogoIdent = 0;
  bool AvecEtablissement = true;
  String EnteteGauche;
  bool AvecPied = true;
  bool AvecCopyright = true;
  std::vector<String> Pied;
  TMarges MargesPage{1, 1, 1, 1};
  // Reset from the fonts, in pixels, when a page is laid out.
  TMargesHautEtBas TaillesEnteteEtPied{0.5, 0.5};
  TPoliceImpression PoliceEntete{8, 5};
  TPoliceImpression PolicePied{8, 5};
  TMargeVerticale MargePiedPage{0.3};
  String NomBase;
  String NomProduit;
  Integer NbRepetitionsPourMassicotage = 1;
  bool InterdireSortie = false;

  // A date, a page number or a logo, or a base name or an establishment that is not blank.
  bool EnTetePagePresente() const;

  // "Orientation"; "Page.AvecPied", "Page.Pied" (the lines, each ended by CR LF; at most 1000 read);
  // "Page.Entete.NomBase", ".Logo", ".LogoIdent", ".NomEtablissement", ".NumPage", ".Date";
  // "Page.Marges.Haut", ".Bas", ".Gauche", ".Droite" (extended); "PolicePied" (a font).
  virtual void LireProps(const TProprietes& AProps);
  virtual void EcrireProps(TProprietes& AProps) const;
};

class TRenduTitre {
 public:
  TPoliceImpression Police{12, 5};
  TFontStyles StylePolice{fsBold};
  TAlignment Alignement = taCenter;
  TMargeVerticale MargeTitre{0.1};
  TMargeVerticale MargeSousTitre{0.1};
};

// The options of one printable; the list and grid options derive from it.
class TOptionsImprimable {
 public:
  TOptionsImprimable() = default;
  virtual ~TOptionsImprimable() = default;
  TOptionsImprimable(const TOptionsImprimable&) = delete;
  TOptionsImprimable& operator=(const TOptionsImprimable&) = delete;

  bool RenvoisSontDelegues = false;
  TRenduTitre RenduTitre;
  String Titre = u"Titre non précisé";
  TGouttieres GouttieresBlocs{1, 1};
  TMarges MargesTexte{0.04, 0.05, 0.04, 0.05};
  TPoliceImpression Police{8, 3};
  bool EstRenvoisParBloc = false;
  TypeGestionRenvoisImp GestionRenvois = impRenvoisAucun;
  TPoliceImpression PoliceCommentaire{8, 3};
  TMargeVerticale MargeCommentaire{0.05};

  // The font's pixels at its wished size + ADeltaTaillePolice, plus the top and bottom text margins.
  Integer HauteurLigneStd(Integer ADeltaTaillePolice = 0) const;
  Integer HauteurLigneCommentaireStd(Integer ADeltaTaillePolice = 0) const;
  // m the least text margin in pixels: (3 × m) div 4 when 3 × m exceeds 3, else 1.
  Integer MiniMargeTexteEnPixels() const;

  // "GestionRenvois" (integer); "Police"; "EstRenvoisParBloc" (Boolean); "RenduTitre.Police";
  // "PoliceCommentaire" (fonts).
  virtual void LireProps(const TProprietes& AProps);
  virtual void EcrireProps(TProprietes& AProps) const;
};

}  // namespace qv
