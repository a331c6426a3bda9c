/*
 * Generates a report page by page: each printable, for each source, asks for blocks of the page
 * and draws in them until nothing remains. The report owns the pages and their canvases, and
 * tracks the free position, one reserved block and the current printable. GenererPages configures
 * the target and its unit converter before any measuring; a page is then created, started, filled
 * and closed with its header and footer. Page numbers come last, once the totals are known. A
 * failure during generation frees the pages and is passed on.
 */
#include "print/ImpressionMecanisme.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/base/DateHeure.h"
#include "core/base/Format.h"
#include "core/base/Verification.h"
#include "print/ImpressionDebug.h"

namespace qv {

QV_DEFINIR_EXCEPTION(EAbortImpressionSource)

namespace {

constexpr TColor clBleuDebug = 0xFF0000;
constexpr TColor clVertDebug = 0x008000;

// Gives the alignment codes the drawing routines take: 0 left, 1 right, 2 centred. An unexpected
// value falls back to left.
Integer AlignementHorizontal(TAlignment A) {
  switch (A) {
    case taLeftJustify:
      return 0;
    case taRightJustify:
      return 1;
    case taCenter:
      return 2;
  }
  return 0;
}

// "dd/mm/yyyy hh:mm".
String DateHeureEntete(TDateTime AInstant) {
  Word A, M, J, H, Mi, S, Ms;
  DecodeDateTime(AInstant, A, M, J, H, Mi, S, Ms);
  return Format(u"%.2d/%.2d/%.4d %.2d:%.2d", {Integer(J), Integer(M), Integer(A), Integer(H), Integer(Mi)});
}

}  // namespace

// The base writes nothing and answers false; a page able to produce an image has to override it.
bool TMetafileImp::EcrireImagePNG(TTailleImp, TStream&) const { return false; }

// =============================================================================================
// TImprimable

TImprimable::TImprimable(TRapport& ARapport) : FRapport(ARapport), FOptions(std::make_unique<TOptionsImprimable>()) {}

TImprimable::~TImprimable() = default;

// With 0, the minimum height test in ImprimerUnImprimable never asks for a new page.
Integer TImprimable::HauteurMinimaleBloc(TBlocImpression&) { return 0; }
void TImprimable::ImprimerRenvois(TBlocImpression&, bool) {}

// By default one block takes the whole content area, and the forced total use keeps it from being
// shrunk to its content afterwards.
void TImprimable::DimensionnerBloc(bool, bool, TypePositionnementBloc& APositionnement, TTailleImp& ATailleBloc) {
  APositionnement = {impActionForcerUtilisationTotalBloc};
  ATailleBloc = FRapport.DecoupageRegulierDeLaPage(1, 1, &FOptions->GouttieresBlocs);
}

void TImprimable::DimensionnerLegende(TBlocImpression&, Integer& AHauteur, Integer& ANbColonnes) {
  AHauteur = 0;
  ANbColonnes = 1;
}

void TImprimable::ImprimerLegende(TBlocImpression&) {}

void TImprimable::Initialiser() {
  FRapport.InitProgression(0);
  Vider();
}

void TImprimable::Vider() {}
// Drops the link to the source; ImprimerImprimables calls this after success and after an
// exception alike.
void TImprimable::Terminer() { FSourceImprimable = nullptr; }
// Exhausted from the start: a printable that does not override this prints no content.
bool TImprimable::EstEpuise() { return true; }
bool TImprimable::AvecRenvoisEnAttente() { return false; }

bool TImprimable::DoitImprimerRenvois() {
  if (!AvecRenvoisEnAttente() || FOptions->RenvoisSontDelegues) return false;
  const TypeGestionRenvoisImp G = FOptions->GestionRenvois;
  // Under the block or after the page, notes are due as soon as some wait; the other modes hold
  // them until the content is exhausted, and impRenvoisAucun never makes them due.
  return G == impRenvoisSousBloc || G == impRenvoisApresPage || (EstEpuise() && G != impRenvoisAucun);
}

bool TImprimable::ResteAImprimer() {
  // Waiting notes keep the printing loop going after the last content, unless they are delegated.
  return !EstEpuise() || (AvecRenvoisEnAttente() && !FOptions->RenvoisSontDelegues);
}

void TImprimable::ImprimerEnTetePage(TBlocImpression&, TPointImp&, TTailleImp&) {}

void TImprimable::LireOptions(const TProprietes& AProprietes) {
  FOptions->LireProps(*AProprietes.GetAvecException(u"OptionsImprimable").VersProprietes());
}

void TImprimable::EcrireOptions(TProprietes& AProprietes) const {
  // The empty node is added first, so that the options have a tree to write into.
  AProprietes.Ajouter(u"OptionsImprimable", TProprietes::TypeValeurProp::DepuisProprietes(nullptr));
  FOptions->EcrireProps(*AProprietes.GetAvecException(u"OptionsImprimable").VersProprietes());
}

bool TImprimable::NouveauDocument(Cardinal, String& ANomDocument) {
  // The empty name makes the page go to the default document when the target files it.
  ANomDocument.clear();
  return false;
}

String TImprimable::CleTriDocument(Cardinal) { return {}; }
TPrinterOrientation TImprimable::GetOrientationCourante() { return FRapport.SauvegardeOrientation(); }

void TImprimable::SetOptions(std::unique_ptr<TOptionsImprimable> AOptions) {
  // A null argument keeps the present options, so FOptions can be used everywhere without a test.
  if (AOptions && AOptions.get() != FOptions.get()) FOptions = std::move(AOptions);
}

bool TImprimable::GetEstFormatA4() const { return FRapport.EstFormatA4(); }

void TImprimable::AffecterPoliceParDefaut(TBlocImpression& ABloc) const {
  TPoliceImp& P = ABloc.Canvas().Police();
  // Font heights are stored as negative pixels here, which is why AjusterHauteurCellule takes the
  // absolute value.
  P.Hauteur = -FOptions->Police.TailleSouhaiteeEnPixels();
  P.Nom = FOptions->Police.Nom;
  P.Gras = P.Italique = P.Souligne = P.Barre = false;
  P.Couleur = clNoir;
}

void TImprimable::AjusterHauteurCellule(TBlocImpression& ABloc, double ACoefficient) const {
  // Uses the canvas font, so the font must be set first. Margins of 5 and 5 with a font of 40 make
  // 50; a coefficient of 1.5 gives 75, and one below 1 counts as 1.
  const Integer Hauteur = FOptions->MargesTexte.HautEnPixels() + std::abs(ABloc.Canvas().Police().Hauteur) +
                          FOptions->MargesTexte.BasEnPixels();
  ABloc.SetHauteurCellule(Integer(std::floor(std::max(ACoefficient, 1.0) * Hauteur + 0.5)));
}

TRectImp TImprimable::RectReduitDesMarges(const TRectImp& ARect, bool AReductionHorizontal,
                                          bool AReductionVertical) const {
  TRectImp R = ARect;
  if (AReductionHorizontal) {
    R.Left += FOptions->MargesTexte.GaucheEnPixels();
    // The right edge never passes the left one: a width of 10 with margins of 6 and 6 gives an
    // empty rectangle, which the writing methods test before drawing.
    R.Right = std::max(R.Right - FOptions->MargesTexte.DroiteEnPixels(), R.Left);
  }
  if (AReductionVertical) {
    R.Top += FOptions->MargesTexte.HautEnPixels();
    R.Bottom = std::max(R.Bottom - FOptions->MargesTexte.BasEnPixels(), R.Top);
  }
  return R;
}

void TImprimable::ReduireRect(TRectImp& ARect, double ATauxReduction) {
  // Half of the reduction goes to each side, so the centre stays in place: a rate of 0.8 on a
  // width of 200 moves both edges by 20.
  const Integer DX = Integer(std::nearbyint((1 - ATauxReduction) * ARect.Largeur() / 2));
  const Integer DY = Integer(std::nearbyint((1 - ATauxReduction) * ARect.Hauteur() / 2));
  ARect.Left += DX;
  ARect.Right = std::max(ARect.Right - DX, ARect.Left);
  ARect.Top += DY;
  ARect.Bottom = std::max(ARect.Bottom - DY, ARect.Top);
}

Integer TImprimable::TailleMinOuPolice(Integer ATailleMin) const {
  // 0 asks for the minimum size set in the options.
  return ATailleMin == 0 ? FOptions->Police.TailleMinEnPixels() : ATailleMin;
}

Integer TImprimable::CalculerTaillePoliceAvecMarges(TBlocImpression& ABloc, const TRectImp& ARect,
                                                    const String& ATexte) const {
  const TRectImp R = RectReduitDesMarges(ARect, true, true);
  // 0 tells the caller that the margins leave no room for text.
  if (EstRectVide(R)) return 0;
  return TDessinImp::CalculerTaillePolice(ABloc.Canvas(), R, ATexte);
}

void TImprimable::EcrireTexteAjusteAvecMarges(TBlocImpression& ABloc, const TRectImp& ARect, const String& ATexte,
                                              Integer ATailleMin, Integer AAlignHoriz, Integer AAlignVert,
                                              bool ACouper) const {
  const TRectImp R = RectReduitDesMarges(ARect, true, true);
  if (EstRectVide(R)) return;
  TDessinImp::EcrireTexteAjuste(ABloc.Canvas(), R, ATexte, TailleMinOuPolice(ATailleMin), AAlignHoriz, AAlignVert,
                                ACouper, u".");
}

void TImprimable::EcrireTexteVerticalAjusteAvecMarges(TBlocImpression& ABloc, const TRectImp& ARect,
                                                      const String& ATexte, Integer ATailleMin, Integer AAlignHoriz,
                                                      Integer AAlignVert, bool ACouper) const {
  const TRectImp R = RectReduitDesMarges(ARect, true, true);
  if (EstRectVide(R)) return;
  TDessinImp::EcrireTexteVerticalAjuste(ABloc.Canvas(), R, ATexte, TailleMinOuPolice(ATailleMin), AAlignHoriz,
                                        AAlignVert, ACouper, u".");
}

void TImprimable::EcrireTexteAvecMarges(TBlocImpression& ABloc, const TRectImp& ARect, const String& ATexte,
                                        Integer AAlignHoriz, Integer AAlignVert, bool ACouper) const {
  const TRectImp R = RectReduitDesMarges(ARect, true, true);
  if (EstRectVide(R)) return;
  TDessinImp::EcrireTexte(ABloc.Canvas(), R, ATexte, AAlignHoriz, AAlignVert, ACouper, u".");
}

// =============================================================================================
// TCibleRapport

TCibleRapport::TCibleRapport(TRapport& ARapport) : FRapport(ARapport) {}

TCibleRapport::~TCibleRapport() = default;

TOptionsCible& TCibleRapport::Options() {
  // Made at the first request and kept, so settings changed through the reference persist.
  if (!FOptions) FOptions = CreerOptions();
  return *FOptions;
}

void TCibleRapport::TaillePapierEnPixels(TTailleImp&) {}
void TCibleRapport::RestaurerCible() {}
// A target that keeps this size gets no repeated copies, because RepeterPourMassicotage then
// computes empty cells.
void TCibleRapport::TaillePageEnPixels(TTailleImp& ATaille) { ATaille = {0, 0}; }

void TCibleRapport::EnregistrerPage(Integer ANumeroPage) {
  String Nom;
  // The answer is ignored and the name alone counts. Without a current printable it stays empty
  // and the page goes to the default document.
  if (TImprimable* I = FRapport.ImprimableCourant()) I->NouveauDocument(Cardinal(ANumeroPage), Nom);
  FListeDocuments.AjouterPage(Nom, ANumeroPage, FRapport.Options().Orientation);
}

void TCibleRapport::LireOptions(const TProprietes& AProprietes) { Options().LireProps(AProprietes); }
void TCibleRapport::EcrireOptions(TProprietes& AProprietes) { Options().EcrireProps(AProprietes); }

std::unique_ptr<TConvertisseurUnitesImp> TCibleRapport::CreerConvertisseur() {
  return std::make_unique<TConvertisseurUnitesImp>();
}

// Leaves both pointers null, which NouvellePage refuses with an exception; a target that produces
// pages must fill them.
void TCibleRapport::CreerMetafileEtCanvas(std::unique_ptr<TMetafileImp>&, std::unique_ptr<ICanevasImpression>&) {}
void TCibleRapport::LireConfigurationCible(bool& ACibleModifie) { ACibleModifie = false; }
void TCibleRapport::ConfigurerCible() {}
void TCibleRapport::OrienterCible(TPrinterOrientation) {}
void TCibleRapport::LancerApercu() { FRapport.GenererPages(); }
void TCibleRapport::LibererApercu() { FRapport.LibererPages(); }

// =============================================================================================
// TRapport

struct TRapport::TEtatGeneration {
  // The block now held, or null; ReleaseBloc resets it.
  TBlocImpression* Bloc = nullptr;
  // The last page was taken off for lack of content, so there is no open page to close.
  bool DernierePageSupprimee = false;
  // Blocks receive the waiting notes instead of content.
  bool ModeRenvois = false;
  // No block has been printed on the current page yet.
  bool PageVierge = true;
  // Whether the last block was printed; together with PageVierge it decides if a page is removed.
  bool DernierBlocImprime = true;
};

TRapport::TRapport()
    : FRepartiteurBloc(std::make_unique<TRepartiteurBloc>()), FOptions(std::make_unique<TOptionsRapport>()) {
  FSauvegardeOrientation = FOptions->Orientation;
}

TRapport::~TRapport() {
  // Canvases go before the pages they draw on, and printables before the sources they may still
  // point to.
  LibererTampon();
  FListeCanevasPages.clear();
  FListePages.clear();
  FImprimableCourant = nullptr;
  FImprimables.clear();
  FSourcesImprimable.clear();
  DefinirConvertisseurUnitesCourant(nullptr);
}

void TRapport::AjouterImprimable(std::unique_ptr<TImprimable> AImprimable) {
  // A printable built for another report is refused, and being owned by the argument it is
  // destroyed on return.
  if (!AImprimable || &AImprimable->Rapport() != this) return;
  for (const auto& I : FImprimables)
    if (I.get() == AImprimable.get()) return;
  FImprimables.push_back(std::move(AImprimable));
}

std::unique_ptr<TImprimable> TRapport::RetirerImprimable(TImprimable* AImprimable) {
  for (auto It = FImprimables.begin(); It != FImprimables.end(); ++It)
    if (It->get() == AImprimable) {
      std::unique_ptr<TImprimable> R = std::move(*It);
      FImprimables.erase(It);
      // Keeps the current printable from pointing to an object this report no longer owns.
      if (FImprimableCourant == AImprimable) FImprimableCourant = nullptr;
      return R;
    }
  return nullptr;
}

TImprimable* TRapport::Imprimable(Integer AIndex) const {
  return AIndex >= 0 && AIndex < GetNombreImprimables() ? FImprimables[size_t(AIndex)].get() : nullptr;
}

Integer TRapport::AjouterSourceImprimable(std::unique_ptr<TSourceImprimable> ASource) {
  FSourcesImprimable.push_back(std::move(ASource));
  return Integer(FSourcesImprimable.size()) - 1;
}

void TRapport::SetCibleRapport(TCibleRapport* ACibleRapport, TypeCibleRapport ATypeCibleRapport) {
  FCibleCourante = ACibleRapport;
  // Without a target the type is always impCibleAucune, whatever was passed.
  FTypeCibleCourante = ACibleRapport ? ATypeCibleRapport : impCibleAucune;
}

void TRapport::SetOptions(std::unique_ptr<TOptionsRapport> AOptions) {
  if (AOptions) FOptions = std::move(AOptions);
}

void TRapport::SetRepartiteurBloc(std::unique_ptr<TRepartiteurBloc> ARepartiteurBloc) {
  if (ARepartiteurBloc) FRepartiteurBloc = std::move(ARepartiteurBloc);
}

TMetafileImp* TRapport::Page(Integer ANumero) const {
  // Pages are numbered from 1, so page 1 is at index 0; anything outside gives null.
  return ANumero >= 1 && ANumero <= NumeroDernierePage() ? FListePages[size_t(ANumero - 1)].get() : nullptr;
}

ICanevasImpression* TRapport::CanevasPage(Integer ANumero) const {
  // Also null for an existing page once ValiderGenerationPage has dropped its canvas.
  return ANumero >= 1 && ANumero <= Integer(FListeCanevasPages.size()) ? FListeCanevasPages[size_t(ANumero - 1)].get()
                                                                       : nullptr;
}

ICanevasImpression* TRapport::GetCanevasCourant() const {
  // While a buffer exists, all drawing goes to it; the page itself is drawn when the buffer is
  // repeated.
  if (FCanvasTampon) return FCanvasTampon.get();
  return FListeCanevasPages.empty() ? nullptr : FListeCanevasPages.back().get();
}

// ---- blocks

TBlocImpression* TRapport::GetBloc(const TGouttieres* AGouttieres, const TTailleImp& ATailleBloc, bool AForceAGauche) {
  // One block at a time: it must go through ReleaseBloc before the next request.
  if (FBlocEstReserve) throw EExceptionImpression(Texte(SBlocVerrouilleDemande));
  // Kept so that ReleaseBloc can give the space back if the block stays blank.
  FAnciennePosBlocLibre = FPosBlocLibre;
  FAnciennePosLigneLibreY = FPosLigneLibreY;
  const Integer GH = AGouttieres ? AGouttieres->HorizontalEnPixels() : 0;
  const Integer GV = AGouttieres ? AGouttieres->VerticalEnPixels() : 0;
  const Integer Droite = FOriginePage.X + FTaillePage.cx, Bas = FOriginePage.Y + FTaillePage.cy;

  TRectImp R;
  // The gutter separates a block from its neighbour, so none is added at the page's origin. On a
  // page 1000 wide, blocks of 480 with gutters of 20 stand at 0 and 500.
  R.Left = FPosBlocLibre.X + (FPosBlocLibre.X > FOriginePage.X ? GH : 0);
  R.Top = FPosBlocLibre.Y + (FPosBlocLibre.Y > FOriginePage.Y ? GV : 0);
  R.Right = R.Left + ATailleBloc.cx;
  R.Bottom = R.Top + ATailleBloc.cy;
  // The next place on the line does not fit, or the left is forced: try the start of the next
  // line. In the same example a third block would end at 1480, so it goes to x = 0, one gutter
  // below the first line.
  if (AForceAGauche || R.Right > Droite || R.Bottom > Bas) {
    R.Left = FOriginePage.X;
    R.Top = FPosLigneLibreY + (FPosLigneLibreY > FOriginePage.Y ? GV : 0);
    R.Right = R.Left + ATailleBloc.cx;
    R.Bottom = R.Top + ATailleBloc.cy;
    // No position has changed yet, so the caller can ask again with another size or on a new page.
    if (R.Right > Droite || R.Bottom > Bas) return nullptr;
    // The line's top is stored without its gutter, which the next block on the line adds again to
    // get the same top. It must be read before the following statement moves it to the block's
    // bottom.
    FPosBlocLibre = {R.Right, FPosLigneLibreY};
    FPosLigneLibreY = R.Bottom;
  } else {
    FPosBlocLibre.X = R.Right;
    // The tallest block of a line decides where the next line starts.
    FPosLigneLibreY = std::max(FPosLigneLibreY, R.Bottom);
  }
  // The page canvas keeps no clipping between drawings: nothing to remove.
  FBloc.Reset(GetCanevasCourant(), R);
  FBlocEstReserve = true;
  return &FBloc;
}

void TRapport::ReleaseBloc(TBlocImpression*& ABloc, bool AEstResteVierge) {
  FBlocEstReserve = false;
  // A blank block gives its space back; a printed one keeps the positions GetBloc set.
  if (AEstResteVierge) {
    FPosBlocLibre = FAnciennePosBlocLibre;
    FPosLigneLibreY = FAnciennePosLigneLibreY;
  }
  ABloc = nullptr;
}

TTailleImp TRapport::TailleLibrePage() const {
  // Full width, from the next free line down; room left beside the blocks of the current line is
  // not counted.
  return {FTaillePage.cx, FOriginePage.Y + FTaillePage.cy - FPosLigneLibreY};
}

TTailleImp TRapport::DecoupageRegulier(Integer ANbBlocsX, Integer ANbBlocsY, const TGouttieres* AGouttieres,
                                       const TTailleImp& ATaille) {
  // Counts below 1 are taken as 1, which also avoids a division by zero.
  ANbBlocsX = std::max(ANbBlocsX, 1);
  ANbBlocsY = std::max(ANbBlocsY, 1);
  const Integer GH = AGouttieres ? AGouttieres->HorizontalEnPixels() : 0;
  const Integer GV = AGouttieres ? AGouttieres->VerticalEnPixels() : 0;
  // Three blocks across 1000 with gutters of 20 get (1000 - 40) / 3 = 320 each; a remainder of the
  // division stays unused.
  return {(ATaille.cx - GH * (ANbBlocsX - 1)) / ANbBlocsX, (ATaille.cy - GV * (ANbBlocsY - 1)) / ANbBlocsY};
}

void TRapport::InitialiserPositions() {
  FPosBlocLibre = FOriginePage;
  FPosLigneLibreY = FOriginePage.Y;
  FAnciennePosBlocLibre = FPosBlocLibre;
  FAnciennePosLigneLibreY = FPosLigneLibreY;
}

// ---- generation

void TRapport::GenererPages() {
  if (!FCibleCourante) throw EAbortImpression(u"");
  FCibleCourante->ConfigurerCible();
  // Must be current before any page is made, since margins, fonts and gutters are converted to
  // pixels through it. It stays current after a successful generation, until LibererPages.
  DefinirConvertisseurUnitesCourant(FCibleCourante->CreerConvertisseur());
  FGenerationEnCours = true;
  try {
    Generer(false);
  } catch (...) {
    FGenerationEnCours = false;
    // A failed generation leaves no partial pages, and the target is restored before the exception
    // goes on.
    LibererPages();
    throw;
  }
  FGenerationEnCours = false;
}

void TRapport::Generer(bool AGabaritSeul) {
  if (AGabaritSeul) {
    // Prepares a single started page for the first printable, without content or closing. With no
    // printable the pointer is null, which the calls below accept.
    FImprimableCourant = Imprimable(0);
    NouvellePage(true);
    CalculerZonePage();
    CommencerPage();
    return;
  }
  FReservationRectsNumeroPage.Vider();
  // NouvellePage overwrites the options' orientation with that of each printable, so the report's
  // own is kept to be put back.
  FSauvegardeOrientation = FOptions->Orientation;
  FDernierePageTerminee = 0;
  TEtatGeneration Etat;
  // Becomes true once a block has been printed; a run without any ends in the no-data exception
  // below.
  bool Resultat = false;
  // The options' orientation comes back and a held block is let go whatever happens.
  auto Remettre = [&] {
    FOptions->Orientation = FSauvegardeOrientation;
    if (FBlocEstReserve) ReleaseBloc(Etat.Bloc, false);
  };
  try {
    if (FSourcesImprimable.empty()) {
      Resultat = ImprimerImprimables(nullptr, Etat);
    } else {
      for (const auto& S : FSourcesImprimable) {
        try {
          if (ImprimerImprimables(S.get(), Etat)) Resultat = true;
        } catch (const EAbortImpressionSource&) {
          // That source ends; the next one goes on.
        }
      }
    }
    // The last page is filed under the orientation it was made in, before the report's comes back.
    if (Resultat && !FListePages.empty() && !Etat.DernierePageSupprimee &&
        (!Etat.PageVierge || Etat.DernierBlocImprime))
      TerminerPage();
  } catch (...) {
    Remettre();
    throw;
  }
  Remettre();
  if (!Resultat) throw EExceptionImpressionAucuneDonnee();
  // Waits until all pages are filed, because a label such as 2/3 needs the document's total. The
  // page canvases must still exist at this point.
  ImprimerNumerosPages();
  FReservationRectsNumeroPage.Vider();
}

bool TRapport::ImprimerImprimables(TSourceImprimable* ASource, TEtatGeneration& AEtat) {
  bool Resultat = false;
  for (size_t Rang = 0; Rang < FImprimables.size(); ++Rang) {
    TImprimable& I = *FImprimables[Rang];
    // Closes the page while the previous printable is still current, because EnregistrerPage asks
    // that one for the document name.
    if (!FListePages.empty() && !AEtat.DernierePageSupprimee) TerminerPage();
    FImprimableCourant = &I;
    I.SetSourceImprimable(ASource);
    I.Initialiser();
    try {
      // The first page needs its zone computed here. Afterwards a new page is made when there is
      // no source, when the source forces one before the first printable, or when the orientation
      // changes on a page with content; otherwise printing goes on down the same page.
      if (FListePages.empty()) {
        NouvellePage(true);
        CalculerZonePage();
        CommencerPage();
      } else if (!ASource || (ASource->FSautPageForcer && Rang == 0) ||
                 (!AEtat.PageVierge && I.GetOrientationCourante() != FOptions->Orientation)) {
        if (FBlocEstReserve) ReleaseBloc(AEtat.Bloc, false);
        // Together with the blank flag, this gets the new page removed below if the printable
        // prints nothing on it.
        AEtat.DernierBlocImprime = false;
        AEtat.PageVierge = true;
        AEtat.ModeRenvois = false;
        // True skips the closing and starting of pages in NouvellePage: the old page was closed at
        // the top of the loop, and the new one is started just below.
        NouvellePage(true);
        // The fresh page starts like the first: positions at its origin, the printable's heading.
        CommencerPage();
      }
      ImprimerUnImprimable(I, AEtat, Resultat);
      // A page goes when nothing was printed on it and its last block was skipped or refused.
      AEtat.DernierePageSupprimee = !AEtat.DernierBlocImprime && AEtat.PageVierge;
      if (AEtat.DernierePageSupprimee) {
        SupprimerDernierePage();
        if (FBlocEstReserve) ReleaseBloc(AEtat.Bloc, false);
        AEtat.DernierBlocImprime = true;
        AEtat.PageVierge = false;
      }
    } catch (...) {
      I.Terminer();
      throw;
    }
    I.Terminer();
  }
  return Resultat;
}

TBlocImpression* TRapport::PrendreBloc(TImprimable& AImprimable, const TypePositionnementBloc& APositionnement,
                                       const TTailleImp& ATaille) {
  return GetBloc(&AImprimable.Options().GouttieresBlocs, ATaille, APositionnement.Contient(impActionForcerAGauche));
}

void TRapport::CommencerNouvellePageDansBoucle(TImprimable& AImprimable, TEtatGeneration& AEtat,
                                               TypePositionnementBloc& APositionnement, TTailleImp& ATaille) {
  // The held block must go first: starting the page requests one for the heading, and GetBloc
  // throws while another is reserved.
  if (AEtat.Bloc) ReleaseBloc(AEtat.Bloc, false);
  NouvellePage(false);
  AEtat.PageVierge = true;
  AEtat.ModeRenvois = AImprimable.DoitImprimerRenvois();
  // Size and positioning are asked again, as the blank page or the notes may change them. The
  // block may still be null if that size does not fit, and the caller then tries the whole area.
  AImprimable.DimensionnerBloc(AEtat.PageVierge, AEtat.ModeRenvois, APositionnement, ATaille);
  AEtat.Bloc = PrendreBloc(AImprimable, APositionnement, ATaille);
}

void TRapport::ImprimerUnImprimable(TImprimable& I, TEtatGeneration& AEtat, bool& AResultat) {
  while (I.ResteAImprimer()) {
    TypePositionnementBloc Positionnement;
    TTailleImp Taille;
    I.DimensionnerBloc(AEtat.PageVierge, AEtat.ModeRenvois, Positionnement, Taille);
    // A skipped block takes no space, but the printable must still advance or the loop would meet
    // the same block for ever.
    if (Positionnement.Contient(impIgnorerBloc) && !AEtat.ModeRenvois && !I.EstEpuise()) {
      AEtat.DernierBlocImprime = false;
      I.Avancer();
      continue;
    }
    AEtat.Bloc = PrendreBloc(I, Positionnement, Taille);
    // The content is finished on a blank page and notes are due: the content block is given back
    // unused and a block sized for the notes replaces it.
    if (I.EstEpuise() && AEtat.PageVierge && I.DoitImprimerRenvois()) {
      if (AEtat.Bloc) ReleaseBloc(AEtat.Bloc, true);
      AEtat.ModeRenvois = true;
      I.DimensionnerBloc(AEtat.PageVierge, AEtat.ModeRenvois, Positionnement, Taille);
      AEtat.Bloc = PrendreBloc(I, Positionnement, Taille);
    } else if (!AEtat.PageVierge && (!AEtat.Bloc || Positionnement.Contient(impActionSautPageForcer))) {
      // On a page with content, a block that finds no room or a forced break starts a new page. On
      // a blank page neither does, which avoids a series of empty pages.
      CommencerNouvellePageDansBoucle(I, AEtat, Positionnement, Taille);
    }
    // The size asked does not fit even on a fresh page, so the whole content area is tried
    // instead.
    if (!AEtat.Bloc) {
      Taille = DecoupageRegulierDeLaPage(1, 1, &I.Options().GouttieresBlocs);
      AEtat.Bloc = PrendreBloc(I, Positionnement, Taille);
    }
    // Not even the whole content area is free: the page cannot hold the content.
    if (!AEtat.Bloc) throw EExceptionImpressionImpossibleEspace(u"");
    AEtat.Bloc->Canvas().Police().Nom = I.Options().Police.Nom;
    // Applies when the page break on a cut block is the sole positioning action. A block needing
    // more height than it was given moves to a new page, unless the page is blank and would offer
    // no more room.
    if (Positionnement == TypePositionnementBloc{impActionSautPageSiBlocCoupe} && !AEtat.PageVierge &&
        I.HauteurMinimaleBloc(*AEtat.Bloc) > Taille.cy) {
      CommencerNouvellePageDansBoucle(I, AEtat, Positionnement, Taille);
      if (!AEtat.Bloc) {
        Taille = DecoupageRegulierDeLaPage(1, 1, &I.Options().GouttieresBlocs);
        AEtat.Bloc = PrendreBloc(I, Positionnement, Taille);
      }
      if (!AEtat.Bloc) throw EExceptionImpressionImpossibleEspace(u"");
      // The block now lies on the new page's canvas, where the font name has not been set.
      AEtat.Bloc->Canvas().Police().Nom = I.Options().Police.Nom;
    }
    if (AEtat.ModeRenvois) {
      // Nothing advances in this branch: ImprimerRenvois has to use up the waiting notes, which
      // otherwise keep ResteAImprimer true.
      I.ImprimerRenvois(*AEtat.Bloc, !I.Options().EstRenvoisParBloc);
      AEtat.DernierBlocImprime = true;
    } else if (I.EstEpuise()) {
      AEtat.DernierBlocImprime = true;
    } else {
      try {
        AEtat.DernierBlocImprime = I.Imprimer(*AEtat.Bloc, AEtat.PageVierge);
      } catch (const EExceptionImpressionErreur&) {
        // A printing error costs only this block: its space is given back and the traversal goes
        // on. Other exceptions end the printable.
        AEtat.DernierBlocImprime = false;
      }
      // Done for a failed or refused block too, so that the same element is not tried again
      // endlessly.
      I.Avancer();
    }
    if (AEtat.Bloc) {
      if (AEtat.DernierBlocImprime) {
        AResultat = true;
        AEtat.PageVierge = false;
        // A block not bound to its full size is adjusted before its release, while it is still
        // reserved.
        if (!Positionnement.Contient(impActionForcerUtilisationTotalBloc)) AppliquerBlocAdaptatif(*AEtat.Bloc);
        ReleaseBloc(AEtat.Bloc, false);
      } else {
        ReleaseBloc(AEtat.Bloc, true);
      }
    }
  }
}

void TRapport::NouvellePage(bool APremierePage) {
  // The old page is closed before the orientation changes, since it is filed under the orientation
  // held in the options.
  if (!FListePages.empty() && !APremierePage) TerminerPage();
  if (FImprimableCourant) {
    FOptions->Orientation = FImprimableCourant->GetOrientationCourante();
    // The target must be turned before it creates the page below.
    if (FCibleCourante) FCibleCourante->OrienterCible(FOptions->Orientation);
  }
  std::unique_ptr<TMetafileImp> Page;
  std::unique_ptr<ICanevasImpression> Canevas;
  if (FCibleCourante) FCibleCourante->CreerMetafileEtCanvas(Page, Canevas);
  // A target that makes no page cannot take the report's drawings.
  if (!Page || !Canevas) throw EExceptionImpressionImpossibleEspace(u"");
  // Page and canvas are added together: both lists use the same index, and SupprimerDernierePage
  // takes one from each.
  FListePages.push_back(std::move(Page));
  FListeCanevasPages.push_back(std::move(Canevas));
  // The zone depends on the orientation, so it is computed again only when that differs from the
  // last computed one.
  if (FOptions->Orientation != FOrientationZone) CalculerZonePage();
  if (!APremierePage) CommencerPage();
}

void TRapport::CalculerZonePage() {
  FOrientationZone = FOptions->Orientation;
  TOptionsRapport& O = *FOptions;
  // The header and footer sizes come in pixels, so the unit is set to match before they are read
  // back; without a header its height is 0.
  O.TaillesEnteteEtPied.SetHaut(O.EnTetePagePresente() ? O.PoliceEntete.TailleSouhaiteeEnPixels() : 0);
  O.TaillesEnteteEtPied.SetBas(O.PolicePied.TailleSouhaiteeEnPixels());
  O.TaillesEnteteEtPied.Unite = impPixel;
  const Integer HauteurEntete = O.TaillesEnteteEtPied.HautEnPixels();
  const Integer HauteurPied = O.TaillesEnteteEtPied.BasEnPixels();

  TTailleImp Papier;
  if (FCibleCourante) FCibleCourante->TaillePapierEnPixels(Papier);
  const TTailleImp TaillePageCible = FTaillePage;
  const TConvertisseurUnitesImp& C = ConvertisseurImpression();
  FTaillePapier = {Integer(std::floor(C.PixelsEnMillimetresX(Papier.cx))),
                   Integer(std::floor(C.PixelsEnMillimetresY(Papier.cy)))};

  // Several copies may share a sheet: the grid gives their number across and down, and the margins
  // shrink in proportion. On two columns, a sheet of 4000 gives copies of 2000 and a left margin
  // of 100 becomes 50.
  const TTailleImp Grille = FRepartiteurBloc->RepartirBlocs(O.NbRepetitionsPourMassicotage, O.Orientation);
  const Integer Colonnes = std::max(Grille.cx, 1), Lignes = std::max(Grille.cy, 1);
  const TTailleImp ParCopie{Papier.cx / Colonnes, Papier.cy / Lignes};
  const Integer Gauche = O.MargesPage.GaucheEnPixels() / Colonnes, Droite = O.MargesPage.DroiteEnPixels() / Colonnes;
  const Integer Haut = O.MargesPage.HautEnPixels() / Lignes, Bas = O.MargesPage.BasEnPixels() / Lignes;

  TMarges NonImprimable;
  if (FCibleCourante) NonImprimable.Assign(FCibleCourante->Options().MargesNonImprimable);
  // The larger of the page margin and the unprintable margin applies.
  Integer Largeur = ParCopie.cx - std::max(Droite, NonImprimable.DroiteEnPixels());
  Integer Hauteur = ParCopie.cy - std::max(Bas, NonImprimable.BasEnPixels());
  // Drawing starts at the edge of the printable area, so only the excess of the margin counts: 50
  // with 30 unprintable gives 20, and 20 with 30 gives 0.
  const TPointImp Origine{std::max(0, Gauche - NonImprimable.GaucheEnPixels()),
                          std::max(0, Haut - NonImprimable.HautEnPixels())};
  // With a copy of 2000, margins of 50 on both sides and 30 unprintable, 1950 remains after the
  // right side and 1950 - (30 + 20) = 1900 here.
  Largeur -= NonImprimable.GaucheEnPixels() + Origine.X;
  Hauteur -= NonImprimable.HautEnPixels() + Origine.Y;

  FTaillePage = {std::min(TaillePageCible.cx, Largeur), std::min(TaillePageCible.cy, Hauteur)};
  // The copyright line takes a footer line's height.
  const Int64 LignesPied = O.AvecPied ? Int64(O.Pied.size()) : 0;
  // Computed in 64 bits because a font size times many footer lines could exceed an Integer; the
  // clamp below brings it back in range.
  const Int64 HauteurLignesPied = Int64(O.MargePiedPage.VerticalEnPixels()) +
                                  Int64(O.PolicePied.TailleSouhaiteeEnPixels()) * LignesPied +
                                  (O.AvecCopyright ? O.PolicePied.TailleSouhaiteeEnPixels() : 0);
  FHauteurReelPiedPage = Integer(std::clamp<Int64>(std::max<Int64>(HauteurPied, HauteurLignesPied), 0, 1 << 30));
  // The content starts under the header, whose strip TerminerPage finds again just above this
  // origin.
  FOriginePage = {Origine.X, Origine.Y + HauteurEntete};
  FTaillePage.cy -= HauteurEntete + FHauteurReelPiedPage;
  // Margins, header and footer that leave no room: no block could ever be placed.
  if (FTaillePage.cx <= 0 || FTaillePage.cy <= 0) throw EExceptionImpressionImpossibleEspace(u"");
  // Reference values for each page: a printable's heading may change the current origin and size,
  // and these bring back the full zone.
  FOriginePourNouvellePage = FOriginePage;
  FTaillePourNouvellePage = FTaillePage;
  InitialiserPositions();
}

void TRapport::CommencerPage() {
  if (FOptions->NbRepetitionsPourMassicotage > 1 && FCibleCourante) {
    LibererTampon();
    // With several copies per sheet the page is drawn once into a buffer, which TerminerPage then
    // repeats.
    FCibleCourante->CreerMetafileEtCanvas(FMetafileTampon, FCanvasTampon);
    // Half a buffer is of no use; without one the drawing goes straight to the page.
    if (!FMetafileTampon || !FCanvasTampon) LibererTampon();
  }
  FOriginePage = FOriginePourNouvellePage;
  FTaillePage = FTaillePourNouvellePage;
  InitialiserPositions();
  if (FImprimableCourant) {
    TBlocImpression* Bloc = GetBloc(nullptr, FTaillePage, false);
    if (Bloc) {
      // Origin and size are passed by reference, so the heading can take its space from the
      // content area.
      FImprimableCourant->ImprimerEnTetePage(*Bloc, FOriginePage, FTaillePage);
      ReleaseBloc(Bloc, false);
    }
    // Starts the content from the origin the heading may have moved.
    InitialiserPositions();
  }
}

void TRapport::TerminerPage() {
  const Integer Numero = NumeroDernierePage();
  // Comes before the header, whose page count must include this page. Closing a page again is
  // harmless here, as AjouterPage refuses a number already filed.
  if (FCibleCourante) FCibleCourante->EnregistrerPage(Numero);
  // A page may be closed several times when printables follow each other on it; header and footer
  // are drawn the first time only.
  if (Numero == FDernierePageTerminee) return;
  FDernierePageTerminee = Numero;
  ICanevasImpression* Canevas = GetCanevasCourant();
  if (!Canevas) return;
  TOptionsRapport& O = *FOptions;
  {
    // The braces end this guard before RepeterPourMassicotage, which destroys the buffer canvas
    // whose font the guard refers to.
    TFontSauvegarde Sauvegarde(&Canevas->Police());
    // Header and footer are placed against the full zone, not the one reduced by the printable's
    // heading.
    FOriginePage = FOriginePourNouvellePage;
    FTaillePage = FTaillePourNouvellePage;
    TPoliceImp& P = Canevas->Police();
    if (O.EnTetePagePresente()) {
      if (!O.PoliceEntete.Nom.empty()) P.Nom = O.PoliceEntete.Nom;
      const Integer H = O.PoliceEntete.TailleSouhaiteeEnPixels();
      if (H > 0) P.Hauteur = -H;
      std::vector<String> Parties;
      if (O.AvecDate) Parties.push_back(DateHeureEntete(Now()));
      if (O.AvecPage) {
        // The page's rank in its own document when each resource makes one, else its rank in the
        // single document; without a target, the report's page number.
        const Integer NbPages = FCibleCourante && FCibleCourante->Options().UnDocumentParRessource
                                    ? FCibleCourante->ListeDocuments().NombrePagesDocumentCourant()
                                    : (FCibleCourante ? FCibleCourante->ListeDocuments().DocumentUnique().Pages().Count()
                                                      : Numero);
        Parties.push_back(TReservationRectsNumeroPage::StrPage() + Format(u" %d", {NbPages}));
      }
      if (O.AvecBase) Parties.push_back(O.NomBase);
      String Droite;
      for (const String& T : Parties) {
        // Empty parts are skipped with their separator: "A", an empty text and "B" give "A - B".
        if (T.empty()) continue;
        if (!Droite.empty()) Droite += u" - ";
        Droite += T;
      }
      const String Gauche = O.AvecEtablissement ? O.EnteteGauche : String();
      const Integer HauteurEntete = O.TaillesEnteteEtPied.HautEnPixels();
      const TRectImp R{FOriginePage.X, FOriginePage.Y - HauteurEntete, FOriginePage.X + FTaillePage.cx, FOriginePage.Y};
      if (O.DebugTrace) TTraceDebug::TraceZone(*Canevas, R, clBleuDebug, u"debug entete");
      TDessinImp::EcrireTextesDroiteEtGaucheAjustes(*Canevas, R, Droite, Gauche, O.PoliceEntete.TailleMinEnPixels(), 0);
    }
    const TConvertisseurUnitesImp& C = ConvertisseurImpression();
    // The canvas still has the font last used on the page, so each attribute the footer needs is
    // set again.
    P.Nom = O.PolicePied.Nom;
    P.Hauteur = -C.PicasEnPixelsY(std::max(O.PolicePied.TailleMin, 1));
    P.Couleur = clNoir;
    P.Gras = P.Italique = P.Souligne = P.Barre = false;
    const Integer BasPied = FOriginePage.Y + FTaillePage.cy + FHauteurReelPiedPage;
    const Integer N = Integer(O.Pied.size());
    if (O.AvecPied && N > 0) {
      const Integer H = O.PolicePied.TailleSouhaiteeEnPixels();
      P.Hauteur = -H;
      for (Integer I = 0; I < N; ++I) {
        // Lines stack upwards from the bottom of the footer: with 3 lines of 20 ending at 1000,
        // the first takes 940 to 960 and the last 980 to 1000.
        const TRectImp R{FOriginePage.X, BasPied - H * (N - I), FOriginePage.X + FTaillePage.cx,
                         BasPied - H * (N - I - 1)};
        TDessinImp::EcrireTexte(*Canevas, R, O.Pied[size_t(I)], 0, 2, true, u".");
      }
    }
  }
  RepeterPourMassicotage();
}

void TRapport::RepeterPourMassicotage() {
  if (!FMetafileTampon) return;
  if (FCibleCourante) FCibleCourante->TaillePageEnPixels(FTaillePage);
  const TTailleImp Grille =
      FRepartiteurBloc->RepartirBlocs(FOptions->NbRepetitionsPourMassicotage, FOptions->Orientation);
  const TTailleImp Cellule{FTaillePage.cx / std::max(Grille.cx, 1), FTaillePage.cy / std::max(Grille.cy, 1)};
  // The copies cover the whole page size given by the target, so placement restarts at 0, 0
  // without the content origin.
  FOriginePage = {0, 0};
  InitialiserPositions();
  // Once this canvas is gone, GetCanevasCourant answers the page's own, and the blocks requested
  // below land on the page instead of the buffer.
  FCanvasTampon.reset();
  std::unique_ptr<TMetafileImp> Tampon = std::move(FMetafileTampon);
  // An empty cell would always fit, and the loop below would never end.
  if (Cellule.cx > 0 && Cellule.cy > 0) {
    // Places copies line by line until no cell fits any more: a page of 2000 by 3000 with cells of
    // 1000 by 3000 takes two.
    while (TBlocImpression* Bloc = GetBloc(nullptr, Cellule, false)) {
      Tampon->Dessiner(Bloc->Canvas(), {Bloc->Rect().Left, Bloc->Rect().Top});
      ReleaseBloc(Bloc, false);
    }
  }
}

void TRapport::ImprimerNumerosPages() {
  if (!FCibleCourante) return;
  TReservationRectsNumeroPage& Res = FReservationRectsNumeroPage;
  TListeDocuments& Liste = FCibleCourante->ListeDocuments();
  for (Integer D = 0; D < Liste.Count(); ++D) {
    const TypeEnsemblePages& Pages = Liste.Items(D).Pages();
    const Integer N = Pages.Count();
    for (Integer K = 1; K <= N; ++K) {
      // K is the rank inside the document and Numero the page in the report: for a document of
      // pages 4, 5 and 6, page 5 is labelled 2/3.
      const Integer Numero = Pages[K - 1].NumeroPage;
      const TRectImp R = Res.RectPage(Numero);
      ICanevasImpression* Canevas = CanevasPage(Numero);
      // Pages without a reserved place are skipped, as are documents of one page unless the
      // reservation asks for them.
      if (EstRectVide(R) || !Canevas || (N <= 1 && !Res.AvecPageDeDocumentUnique())) continue;
      String T = Res.AvecPageTotale() ? Format(u"%d/%d", {K, N}) : Format(u"%d", {K});
      if (Res.LibellePage()) T = TReservationRectsNumeroPage::StrPage() + u" " + T;
      TFontSauvegarde Sauvegarde(&Canevas->Police());
      Res.AppliquerPolice(Canevas->Police());
      TDessinImp::EcrireTexteAjuste(*Canevas, R, T, 1, AlignementHorizontal(Res.Alignment()), 2, false, u"");
      if (FOptions->DebugTrace) TTraceDebug::TraceZone(*Canevas, R, clVertDebug, u"debug no page");
    }
  }
}

void TRapport::SupprimerDernierePage() {
  if (FListePages.empty()) return;
  // The buffer holds the drawing of the page being removed and must not be repeated on another
  // one.
  LibererTampon();
  FListeCanevasPages.pop_back();
  FListePages.pop_back();
  // The next page takes the same number. If page 3 was closed and then removed, the mark goes back
  // to 2, or the new page 3 would get no header or footer.
  if (FDernierePageTerminee > NumeroDernierePage()) FDernierePageTerminee = NumeroDernierePage();
}

void TRapport::LibererTampon() {
  FCanvasTampon.reset();
  FMetafileTampon.reset();
}

void TRapport::ValiderGenerationPage() {
  LibererTampon();
  // The canvases are destroyed but their slots stay, so indices still match the pages; drawing is
  // over from here on.
  for (auto& C : FListeCanevasPages) C.reset();
}

void TRapport::LibererPages() {
  LibererTampon();
  FListeCanevasPages.clear();
  FListePages.clear();
  FDernierePageTerminee = 0;
  // After an interrupted generation a block may still be marked as held, and the next GetBloc
  // would throw.
  FBlocEstReserve = false;
  DefinirConvertisseurUnitesCourant(nullptr);
  if (FCibleCourante) {
    FCibleCourante->RestaurerCible();
    FCibleCourante->ListeDocuments().Clear();
  }
  FImprimableCourant = nullptr;
}

void TRapport::LancerApercu() {
  if (FCibleCourante) FCibleCourante->LancerApercu();
  // Comes after the target's preview, which by default generates the pages and still needs their
  // canvases.
  ValiderGenerationPage();
}

void TRapport::LibererApercu() {
  if (FCibleCourante) FCibleCourante->LibererApercu();
}

bool TRapport::Lancer() { return FCibleCourante && FCibleCourante->Lancer(); }

void TRapport::SetRangePage(Integer APremierePage, Integer ADernierePage) {
  if (!FCibleCourante) return;
  // Each call clamps to the filed pages and may move the other end, so the last one wins: with 10
  // pages, a range of 5 to 3 gives 3 to 3. Pages must already be filed.
  FCibleCourante->ListeDocuments().SetPremierePage(APremierePage);
  FCibleCourante->ListeDocuments().SetDernierePage(ADernierePage);
}

void TRapport::ConfigurerCible() {
  if (FCibleCourante) FCibleCourante->ConfigurerCible();
  const Integer Long = std::max(FTaillePapier.cx, FTaillePapier.cy), Court = std::min(FTaillePapier.cx, FTaillePapier.cy);
  // Swaps the known paper dimensions to suit the orientation; the page zone is not computed again
  // here.
  FTaillePapier = FOptions->Orientation == poLandscape ? TTailleImp{Long, Court} : TTailleImp{Court, Long};
}

void TRapport::EffacerPageComplete() {
  ICanevasImpression* Canevas = GetCanevasCourant();
  if (!Canevas) return;
  const TConvertisseurUnitesImp& C = ConvertisseurImpression();
  // The paper size is divided by 100 to get centimetres, then converted back to pixels.
  TDessinImp::PeindreRect(*Canevas,
                          {0, 0, C.CentimetresEnPixelsX(FTaillePapier.cx / 100.0),
                           C.CentimetresEnPixelsY(FTaillePapier.cy / 100.0)},
                          clBlanc);
}

bool TRapport::AffecterPageDansStreamImage(Integer ANumeroPage, TStream& AFluxImage) const {
  const TMetafileImp* P = Page(ANumeroPage);
  if (!P) return false;
  const TConvertisseurUnitesImp& C = ConvertisseurImpression();
  const TTailleImp T = P->Taille();
  // The image takes the page's size converted to screen pixels; false also means that the page
  // cannot write one.
  return P->EcrireImagePNG({C.PixelsEnPixelsEcranX(T.cx), C.PixelsEnPixelsEcranY(T.cy)}, AFluxImage);
}

bool TRapport::EstFormatA4() const {
  // A4 is 210 by 297 mm, compared in tenths with a tolerance of 10 mm per side. Paper turned to
  // landscape does not match.
  return std::abs(FTaillePapier.cy - 2970) <= 100 && std::abs(FTaillePapier.cx - 2100) <= 100;
}

bool TRapport::EstFormatEnveloppeAutorise() const {
  return FCibleCourante && (FTypeCibleCourante == impCibleImprimante || FTypeCibleCourante == impCiblePDF) &&
         FOptions->Orientation == poPortrait && EstFormatA4();
}

// ---- progress

void TRapport::InitProgression(Integer AMax) {
  // Progress is optional: without an indicator these methods do nothing.
  if (!FProgression) return;
  FProgression->SetMinimum(0);
  FProgression->SetValeur(0);
  FProgression->SetMaximum(AMax);
}

void TRapport::Progresser(Integer AVariation) {
  if (!FProgression) return;
  // Tested before the bar moves; a stop leaves as an exception through the printable that called.
  if (FProgression->EstInterrompu()) throw EExceptionImpressionInterruption(Texte(SInterruptionImpressionUtilisateur));
  FProgression->Avancer(AVariation);
}

void TRapport::TextInfoProgression(const String& ATextInfo) {
  if (FProgression) FProgression->SetTexteInfo(ATextInfo);
}
void TRapport::TitreInfoProgression(const String& ATextTitre) {
  if (FProgression) FProgression->SetTitre(ATextTitre);
}
void TRapport::AfficherProgression() {
  if (FProgression) FProgression->Afficher();
}
void TRapport::MasquerProgression() {
  if (FProgression) FProgression->Masquer();
}

// ---- options trees

bool TRapport::LireOptions(const TProprietes& AProprietes) {
  FOptions->LireProps(*AProprietes.GetAvecException(u"OptionsRapport").VersProprietes());
  // Sections are named by position from 1, so printables must be added in the same order when
  // options are read as when they were written.
  for (size_t I = 0; I < FImprimables.size(); ++I)
    FImprimables[I]->LireOptions(
        *AProprietes.GetAvecException(Format(u"Imprimable%d", {Integer(I + 1)})).VersProprietes());
  return true;
}

bool TRapport::EcrireOptions(TProprietes& AProprietes) {
  try {
    AProprietes.Ajouter(u"OptionsRapport", TProprietes::TypeValeurProp::DepuisProprietes(nullptr));
    FOptions->EcrireProps(*AProprietes.GetAvecException(u"OptionsRapport").VersProprietes());
    for (size_t I = 0; I < FImprimables.size(); ++I) {
      const String Nom = Format(u"Imprimable%d", {Integer(I + 1)});
      AProprietes.Ajouter(Nom, TProprietes::TypeValeurProp::DepuisProprietes(nullptr));
      FImprimables[I]->EcrireOptions(*AProprietes.GetAvecException(Nom).VersProprietes());
    }
  } catch (const std::exception&) {
    // Sections written before the failure stay in the tree.
    return false;
  }
  return true;
}

}  // namespace qv
