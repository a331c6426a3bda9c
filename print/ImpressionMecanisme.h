// The report engine: a report (TRapport) turns printable contents (TImprimable) into pages, each
// recorded as a page picture drawn through its own canvas, and hands them to a target
// (TCibleRapport: printer, screen or PDF).
//
// The report lays out each page (paper, margins, header, footer, several copies of a page on one
// sheet for cutting), asks each printable for blocks of page space, places the blocks left to
// right and top to bottom with gutters, starts a new page when a block does not fit, files every
// finished page under a named document of the target, and at the end writes the page numbers
// into the rectangles the printables reserved. A report can be run once per source
// (TSourceImprimable), all sources going into the same pages.
//
// Usual order: create the report and set its options; create the printables on it
// (CreerImprimable); create the targets; choose the current one (SetCibleRapport); add the
// sources; then either LancerApercu (pages for the preview) and later LibererApercu, or Lancer.
// The caller owns the targets and frees them after the report has freed its pages.
//
// Coordinates are pixels of the current output. A page canvas has its origin at the corner of the
// device's printable area, so a margin measured from the paper edge is placed at (margin −
// non-printable margin). While a report generates, the process holds one current unit converter,
// made by the target (CreerConvertisseur); one report generates at a time, on the main thread.
//
// Pictures and canvases are display-free here (TMetafileImp, ICanevasImpression): the targets
// make them over their device, the tests over a recording canvas.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/base/Flux.h"
#include "core/base/Interface.h"
#include "core/base/ResourceString.h"
#include "print/ImpressionBloc.h"
#include "print/ImpressionDocument.h"
#include "print/ImpressionOptions.h"
#include "ui/controls/ImpressionUtil.h"

namespace qv {

QV_RESOURCESTRING(SInterruptionImpressionUtilisateur, u"Interruption impression utilisateur")
QV_RESOURCESTRING(SBlocVerrouilleDemande, u"Bloc verrouillé demandé pour impression")

// A printable raises it to end the current source; the report goes on with the next one.
QV_EXCEPTION(EAbortImpressionSource, EAbortImpression)

class TRapport;
class TImprimable;

// One recorded page. Its canvas (made with it by the target) draws into it until the canvas is
// freed; after that the page can be played.
class TMetafileImp {
 public:
  virtual ~TMetafileImp() = default;
  // The page's size in pixels of its output.
  virtual TTailleImp Taille() const = 0;
  // Plays the page unscaled onto a canvas, its top left corner at AOrigine.
  virtual void Dessiner(ICanevasImpression& ACanvas, TPointImp AOrigine) const = 0;
  // Writes the page, stretched to ATaille, into the stream as a PNG image; false when this kind
  // of page cannot (the default).
  virtual bool EcrireImagePNG(TTailleImp ATaille, TStream& AFlux) const;
};

// The progress of a report, as a wait window offers it; every operation of the report's
// progress does nothing without one.
struct IProgressionImpression : virtual IInterface {
  static constexpr TGUID IID = GUID("{B5E0C0D4-8A77-4C59-9F1E-3D2B6A4C7E19}");
  virtual void SetMinimum(Integer AValeur) = 0;
  virtual void SetMaximum(Integer AValeur) = 0;
  virtual void SetValeur(Integer AValeur) = 0;
  // Advances by AVariation and lets the window's messages be processed.
  virtual void Avancer(Integer AVariation) = 0;
  // True when the user asked to interrupt.
  virtual bool EstInterrompu() = 0;
  virtual void SetTexteInfo(const String& ATexte) = 0;
  virtual void SetTitre(const String& ATexte) = 0;
  virtual void Afficher() = 0;
  virtual void Masquer() = 0;
};

// One run of the printables; the first printable of a source that forces its page break starts
// on a new page.
class TSourceImprimable {
 public:
  virtual ~TSourceImprimable() = default;
  bool FSautPageForcer = true;
};

// The placement actions a printable returns with each block size.
QV_ENUMERATION(TypeActionPositionnementBloc, impActionSautPageForcer, impActionForcerAGauche,
               impActionForcerUtilisationTotalBloc, impActionSautPageSiBlocCoupe,
               impActionSautHorizontalAvantSautVertical, impActionSautVerticalAvantSautHorizontal, impIgnorerBloc)
using TypePositionnementBloc = TEnsemble<TypeActionPositionnementBloc>;

// The base of every printable content. Its virtual operations are the contract that the lists,
// the timetable grids and the counter printout fulfil.
class TImprimable {
 public:
  explicit TImprimable(TRapport& ARapport);
  virtual ~TImprimable();
  TImprimable(const TImprimable&) = delete;
  TImprimable& operator=(const TImprimable&) = delete;

  // Prints the next part of the content into the block; true when something was printed.
  virtual bool Imprimer(TBlocImpression& ABloc, bool APageVierge) = 0;
  // The least height the content accepts.
  virtual Integer HauteurMinimaleBloc(TBlocImpression& ABloc);
  virtual void ImprimerRenvois(TBlocImpression& ABloc, bool APurgerTousLesRenvoisEnAttente);
  // Actions and size of the next block: by default the whole block is kept and the size is the
  // whole content area cut 1 × 1 with GouttieresBlocs.
  virtual void DimensionnerBloc(bool APageVierge, bool AModeRenvois, TypePositionnementBloc& APositionnement,
                                TTailleImp& ATailleBloc);
  // Height and number of columns of a legend zone printed under the content (0 and 1).
  virtual void DimensionnerLegende(TBlocImpression& ABloc, Integer& AHauteur, Integer& ANbColonnes);
  virtual void ImprimerLegende(TBlocImpression& ABloc);
  // Start of a run: the progress set to 0, then Vider.
  virtual void Initialiser();
  virtual void Vider();
  // End of a run: the source is detached.
  virtual void Terminer();
  // Moves past the part just printed.
  virtual void Avancer() = 0;
  virtual bool EstEpuise();
  virtual bool AvecRenvoisEnAttente();
  // Footnotes wait, are not delegated, and the mode prints them under each block or after each
  // page, or the content is exhausted and the mode prints them at all.
  virtual bool DoitImprimerRenvois();
  // The printable's own heading at the top of each page; it may move the origin down and shrink
  // the size.
  virtual void ImprimerEnTetePage(TBlocImpression& ABloc, TPointImp& AOrigine, TTailleImp& ATaille);
  // The sub-tree "OptionsImprimable" (which must exist) into the options.
  virtual void LireOptions(const TProprietes& AProprietes);
  virtual void EcrireOptions(TProprietes& AProprietes) const;
  // The document a page belongs to: an empty name and false by default.
  virtual bool NouveauDocument(Cardinal ANumeroPage, String& ANomDocument);
  virtual String CleTriDocument(Cardinal ANumeroPage);
  virtual TPrinterOrientation GetOrientationCourante();

  // The content is not exhausted, or footnotes wait and are not delegated.
  bool ResteAImprimer();

  TRapport& Rapport() const { return FRapport; }
  TOptionsImprimable& Options() const { return *FOptions; }
  // Frees the previous options when different.
  void SetOptions(std::unique_ptr<TOptionsImprimable> AOptions);
  TSourceImprimable* SourceImprimable() const { return FSourceImprimable; }
  void SetSourceImprimable(TSourceImprimable* ASource) { FSourceImprimable = ASource; }
  bool GetEstFormatA4() const;

  // The block canvas font: Police's name and wished size, no style, black.
  void AffecterPoliceParDefaut(TBlocImpression& ABloc) const;
  // The block's line height: floor(max(coefficient, 1) × (top margin + |font height| + bottom
  // margin) + 0.5).
  void AjusterHauteurCellule(TBlocImpression& ABloc, double ACoefficient) const;
  TRectImp RectReduitDesMarges(const TRectImp& ARect, bool AReductionHorizontal, bool AReductionVertical) const;
  void ReduireDesMarges(TRectImp& ARect) const { ARect = RectReduitDesMarges(ARect, true, true); }
  static void ReduireRect(TRectImp& ARect, double ATauxReduction);
  // The drawing primitives on the rectangle less the text margins; nothing for an empty one. A
  // least size of 0 is Police's least size in pixels.
  Integer CalculerTaillePoliceAvecMarges(TBlocImpression& ABloc, const TRectImp& ARect, const String& ATexte) const;
  void EcrireTexteAjusteAvecMarges(TBlocImpression& ABloc, const TRectImp& ARect, const String& ATexte,
                                   Integer ATailleMin, Integer AAlignHoriz, Integer AAlignVert, bool ACouper) const;
  void EcrireTexteVerticalAjusteAvecMarges(TBlocImpression& ABloc, const TRectImp& ARect, const String& ATexte,
                                           Integer ATailleMin, Integer AAlignHoriz, Integer AAlignVert,
                                           bool ACouper) const;
  void EcrireTexteAvecMarges(TBlocImpression& ABloc, const TRectImp& ARect, const String& ATexte,
                             Integer AAlignHoriz, Integer AAlignVert, bool ACouper) const;

 protected:
  TRapport& FRapport;
  std::unique_ptr<TOptionsImprimable> FOptions;
  TSourceImprimable* FSourceImprimable = nullptr;

 private:
  Integer TailleMinOuPolice(Integer ATailleMin) const;
};

// The base of the targets. What a target must override is in print/README.md.
class TCibleRapport {
 public:
  explicit TCibleRapport(TRapport& ARapport);
  virtual ~TCibleRapport();
  TCibleRapport(const TCibleRapport&) = delete;
  TCibleRapport& operator=(const TCibleRapport&) = delete;

  // The target's options, made by CreerOptions at the first use.
  TOptionsCible& Options();
  TListeDocuments& ListeDocuments() { return FListeDocuments; }
  TRapport& Rapport() const { return FRapport; }

  virtual std::unique_ptr<TOptionsCible> CreerOptions() = 0;
  // The paper size; also sets the report's TaillePage to the printable page size. None by default.
  virtual void TaillePapierEnPixels(TTailleImp& ATaille);
  // Undoes what ConfigurerCible changed.
  virtual void RestaurerCible();
  // The printable page size; (0, 0) by default.
  virtual void TaillePageEnPixels(TTailleImp& ATaille);
  // Files a finished page: the current printable names its document, filed with the report's
  // orientation.
  virtual void EnregistrerPage(Integer ANumeroPage);
  virtual void LireOptions(const TProprietes& AProprietes);
  virtual void EcrireOptions(TProprietes& AProprietes);
  // A converter at the screen's resolution by default.
  virtual std::unique_ptr<TConvertisseurUnitesImp> CreerConvertisseur();
  // A new page and its canvas; none by default.
  virtual void CreerMetafileEtCanvas(std::unique_ptr<TMetafileImp>& AMetafile,
                                     std::unique_ptr<ICanevasImpression>& AMetafileCanvas);
  virtual void LireConfigurationCible(bool& ACibleModifie);
  virtual void ConfigurerCible();
  virtual void OrienterCible(TPrinterOrientation AOrientation);
  // The report's GenererPages / LibererPages by default.
  virtual void LancerApercu();
  virtual void LibererApercu();
  virtual bool Lancer() = 0;

 protected:
  TRapport& FRapport;
  std::unique_ptr<TOptionsCible> FOptions;
  TListeDocuments FListeDocuments;
};

class TRapport {
 public:
  TRapport();
  virtual ~TRapport();
  TRapport(const TRapport&) = delete;
  TRapport& operator=(const TRapport&) = delete;

  // ---- printables, sources, target, options
  // Makes a printable on this report and registers it; the report owns it.
  template <class T, class... TArgs>
  T& CreerImprimable(TArgs&&... AArgs) {
    auto P = std::make_unique<T>(*this, std::forward<TArgs>(AArgs)...);
    T& R = *P;
    AjouterImprimable(std::move(P));
    return R;
  }
  // Registers a printable of this report, once.
  void AjouterImprimable(std::unique_ptr<TImprimable> AImprimable);
  // Unregisters it; the caller owns it from then on.
  std::unique_ptr<TImprimable> RetirerImprimable(TImprimable* AImprimable);
  TImprimable* Imprimable(Integer AIndex) const;
  Integer GetNombreImprimables() const { return Integer(FImprimables.size()); }
  Integer AjouterSourceImprimable(std::unique_ptr<TSourceImprimable> ASource);
  void ViderSourcesImprimable() { FSourcesImprimable.clear(); }
  const std::vector<std::unique_ptr<TSourceImprimable>>& SourcesImprimable() const { return FSourcesImprimable; }
  void SetCibleRapport(TCibleRapport* ACibleRapport, TypeCibleRapport ATypeCibleRapport);
  TCibleRapport* CibleRapport() const { return FCibleCourante; }
  TypeCibleRapport GetTypeCibleRapport() const { return FTypeCibleCourante; }
  TOptionsRapport& Options() const { return *FOptions; }
  void SetOptions(std::unique_ptr<TOptionsRapport> AOptions);
  TRepartiteurBloc& RepartiteurBloc() const { return *FRepartiteurBloc; }
  void SetRepartiteurBloc(std::unique_ptr<TRepartiteurBloc> ARepartiteurBloc);
  TReservationRectsNumeroPage& ReservationRectsNumeroPage() { return FReservationRectsNumeroPage; }
  TImprimable* ImprimableCourant() const { return FImprimableCourant; }
  void SetProgression(TRef<IProgressionImpression> AProgression) { FProgression = std::move(AProgression); }
  IProgressionImpression* Progression() const { return FProgression.get(); }

  // ---- pages
  // Page ANumero (from 1), none beyond the last.
  TMetafileImp* Page(Integer ANumero) const;
  ICanevasImpression* CanevasPage(Integer ANumero) const;
  // The cutting buffer's canvas when present, else the last page's.
  ICanevasImpression* GetCanevasCourant() const;
  Integer NumeroDernierePage() const { return Integer(FListePages.size()); }
  Integer NombrePagesApercu() const { return NumeroDernierePage(); }
  bool GenerationEnCours() const { return FGenerationEnCours; }

  // ---- layout
  const TTailleImp& TaillePage() const { return FTaillePage; }
  void SetTaillePage(const TTailleImp& ATaille) { FTaillePage = ATaille; }
  const TTailleImp& TaillePapier() const { return FTaillePapier; }
  void SetTaillePapier(const TTailleImp& ATaille) { FTaillePapier = ATaille; }
  const TPointImp& OriginePage() const { return FOriginePage; }
  Integer PosLigneLibreY() const { return FPosLigneLibreY; }
  Integer HauteurReelPiedPage() const { return FHauteurReelPiedPage; }
  TPrinterOrientation SauvegardeOrientation() const { return FSauvegardeOrientation; }

  // ---- blocks
  // A block of ATailleBloc at the next free place, or none (nothing changed) when it fits
  // nowhere on the page; a block already held raises EExceptionImpression.
  TBlocImpression* GetBloc(const TGouttieres* AGouttieres, const TTailleImp& ATailleBloc, bool AForceAGauche);
  // The block is no longer held; a blank one gives its place back. ABloc becomes none.
  void ReleaseBloc(TBlocImpression*& ABloc, bool AEstResteVierge);
  // The next row starts under the block's last used line.
  void AppliquerBlocAdaptatif(const TBlocImpression& ABloc) { FPosLigneLibreY = ABloc.PremierPixelYLibre(); }
  TTailleImp TailleLibrePage() const;
  static TTailleImp DecoupageRegulier(Integer ANbBlocsX, Integer ANbBlocsY, const TGouttieres* AGouttieres,
                                      const TTailleImp& ATaille);
  TTailleImp DecoupageRegulierDeLaPage(Integer ANbBlocsX, Integer ANbBlocsY, const TGouttieres* AGouttieres) const {
    return DecoupageRegulier(ANbBlocsX, ANbBlocsY, AGouttieres, FTaillePage);
  }

  // ---- generation and output
  void GenererPages();
  // With AGabaritSeul one page laid out and started, no content printed.
  virtual void Generer(bool AGabaritSeul);
  void NouvellePage(bool APremierePage);
  // The page canvases freed (the pages closed for playing); the pages kept.
  void ValiderGenerationPage();
  // Canvases and pages freed, the converter freed, the target restored, its documents emptied.
  void LibererPages();
  void LancerApercu();
  void LibererApercu();
  bool Lancer();
  void SetRangePage(Integer APremierePage, Integer ADernierePage);
  // The target's configuration, then the paper turned to the orientation.
  void ConfigurerCible();
  void EffacerPageComplete();
  // Page ANumeroPage stretched to its size in screen pixels, as a PNG image; false when none.
  bool AffecterPageDansStreamImage(Integer ANumeroPage, TStream& AFluxImage) const;
  // Paper within 10 mm of 210 × 297 mm.
  bool EstFormatA4() const;
  bool EstFormatEnveloppeAutorise() const;

  // ---- progress
  void InitProgression(Integer AMax);
  // Raises EExceptionImpressionInterruption when the user interrupted.
  void Progresser(Integer AVariation);
  void TextInfoProgression(const String& ATextInfo);
  void TitreInfoProgression(const String& ATextTitre);
  void AfficherProgression();
  void MasquerProgression();

  // ---- options trees
  // "OptionsRapport", then "Imprimable1", "Imprimable2" ... (each must exist).
  virtual bool LireOptions(const TProprietes& AProprietes);
  // False when anything raised (the tree may then be partly written).
  virtual bool EcrireOptions(TProprietes& AProprietes);

 private:
  friend class TImprimable;
  struct TEtatGeneration;

  bool ImprimerImprimables(TSourceImprimable* ASource, TEtatGeneration& AEtat);
  void ImprimerUnImprimable(TImprimable& AImprimable, TEtatGeneration& AEtat, bool& AResultat);
  TBlocImpression* PrendreBloc(TImprimable& AImprimable, const TypePositionnementBloc& APositionnement,
                               const TTailleImp& ATaille);
  void CommencerNouvellePageDansBoucle(TImprimable& AImprimable, TEtatGeneration& AEtat,
                                       TypePositionnementBloc& APositionnement, TTailleImp& ATaille);
  void CalculerZonePage();
  void CommencerPage();
  void TerminerPage();
  void RepeterPourMassicotage();
  void ImprimerNumerosPages();
  void InitialiserPositions();
  void SupprimerDernierePage();
  void LibererTampon();

  TBlocImpression FBloc;
  bool FBlocEstReserve = false;
  std::unique_ptr<TMetafileImp> FMetafileTampon;
  std::unique_ptr<ICanevasImpression> FCanvasTampon;
  TReservationRectsNumeroPage FReservationRectsNumeroPage;
  bool FGenerationEnCours = false;
  TRef<IProgressionImpression> FProgression;
  std::vector<std::unique_ptr<TImprimable>> FImprimables;
  std::vector<std::unique_ptr<TSourceImprimable>> FSourcesImprimable;
  std::unique_ptr<TRepartiteurBloc> FRepartiteurBloc;
  TCibleRapport* FCibleCourante = nullptr;
  TypeCibleRapport FTypeCibleCourante = impCibleAucune;
  std::unique_ptr<TOptionsRapport> FOptions;
  TImprimable* FImprimableCourant = nullptr;
  std::vector<std::unique_ptr<TMetafileImp>> FListePages;
  std::vector<std::unique_ptr<ICanevasImpression>> FListeCanevasPages;
  TPointImp FOriginePage;
  TTailleImp FTaillePage;
  TPointImp FOriginePourNouvellePage;
  TTailleImp FTaillePourNouvellePage;
  TTailleImp FTaillePapier;
  Integer FHauteurReelPiedPage = 0;
  TPointImp FPosBlocLibre;
  Integer FPosLigneLibreY = 0;
  TPointImp FAnciennePosBlocLibre;
  Integer FAnciennePosLigneLibreY = 0;
  TPrinterOrientation FSauvegardeOrientation = poLandscape;
  // The orientation the page zone was last laid out for.
  TPrinterOrientation FOrientationZone = poLandscape;
  // The number of the last page whose header, footer and copies were drawn: a page that a later
  // printable continues is finished once.
  Integer FDernierePageTerminee = 0;
};

}  // namespace qv
