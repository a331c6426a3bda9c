/*
 * Prints a succession of lists, block by block, over the pages of a report. The lists are filled
 * before Initialiser starts their traversal; DimensionnerBloc then places and sizes a block for
 * the current list, and Imprimer draws into it and records the page number in that list.
 * NouveauDocument later uses these page numbers to tell where one output document ends and the
 * next begins. The page header takes its height off the page area, and PropagerPolice derives the
 * other fonts and the text margins from the main font.
 */
#include "print/ImprimableListe.h"

#include <algorithm>

#include "core/config/SauvegardeurProprietes.h"

namespace qv {

// A list starts with an empty title instead of the base's placeholder, and with 0.5 cm below the
// page header instead of 0.1.
TOptionsImprimableListe::TOptionsImprimableListe() {
  Titre.clear();
  RenduTitre.MargeTitre.SetVertical(0.5);
}

void TOptionsImprimableListe::LireProps(const TProprietes& AProps) {
  TOptionsImprimable::LireProps(AProps);
  Titre = AProps.Get(u"TitrePage.Titre", Titre);
  AvecTitre = AProps.Get(u"TitrePage.AvecTitre", Boolean(AvecTitre));
  AutoriserSautPageAnticipe = AProps.Get(u"AutoriserSautPageAnticipe", Boolean(AutoriserSautPageAnticipe));
}

void TOptionsImprimableListe::EcrireProps(TProprietes& AProps) const {
  TOptionsImprimable::EcrireProps(AProps);
  // TitrePage goes in as a sub-tree before the two dotted keys that lie under it.
  AProps.Ajouter(u"TitrePage", TProprietes::TypeValeurProp::DepuisProprietes(nullptr));
  AProps.Ajouter(u"TitrePage.Titre", TProprietes::TypeValeurProp::DepuisString(Titre));
  AProps.Ajouter(u"TitrePage.AvecTitre", TProprietes::TypeValeurProp::DepuisBoolean(AvecTitre));
  AProps.Ajouter(u"AutoriserSautPageAnticipe", TProprietes::TypeValeurProp::DepuisBoolean(AutoriserSautPageAnticipe));
}

TImprimableListe::TImprimableListe(TRapport& ARapport) : TImprimable(ARapport) {
  SetOptions(std::make_unique<TOptionsImprimableListe>());
}

void TImprimableListe::Initialiser() {
  // The lists were filled by the concrete list before: only the traversal starts.
  FSourcesListes.InitialiserParcours();
}

void TImprimableListe::Vider() {
  FSourcesListes.Vider();
  TImprimable::Vider();
}

void TImprimableListe::Avancer() { FSourcesListes.Avancer(); }

// This version leaves the current list without columns. It runs each time a block is measured or
// printed, after the block has received the list's column set, so columns do not pile up from one
// block to the next.
void TImprimableListe::DeclarerColonnes() {
  if (TListe* L = GetListeCourante()) L->Colonnes().SupprimerColonnes();
}

Integer TImprimableListe::HauteurLigne(TBlocImpression&) {
  TListe* L = GetListeCourante();
  if (!L || L->EstEpuise()) return 0;
  return FOptions->HauteurLigneStd(0);
}

// The returned 0 demands no minimum height. The useful effect is on the block: its positions are
// reset and it is tied to the current list's columns.
Integer TImprimableListe::HauteurMinimaleBloc(TBlocImpression& ABloc) {
  ABloc.InitPositions();
  if (TListe* L = GetListeCourante()) {
    ABloc.SetColonnes(&L->Colonnes());
    DeclarerColonnes();
  }
  return 0;
}

void TImprimableListe::DimensionnerBloc(bool APageVierge, bool, TypePositionnementBloc& APositionnement,
                                        TTailleImp& ATailleBloc) {
  TListe* L = GetListeCourante();
  if (!L || L->EstEpuise()) {
    // The whole set is replaced, so no other positioning action remains, and ATailleBloc is left
    // as the caller passed it.
    APositionnement = {impIgnorerBloc};
    return;
  }
  APositionnement = L->PositionnementBloc;
  // A page break forced on a page that is still blank would only leave an empty page.
  if (APageVierge) APositionnement.Exclure(impActionSautPageForcer);
  ATailleBloc = FRapport.DecoupageRegulierDeLaPage(1, 1, &FOptions->GouttieresBlocs);
  if (!APageVierge && !APositionnement.Contient(impActionForcerUtilisationTotalBloc)) {
    // H is the height already used on the page plus one vertical gutter. With a block of 2000
    // pixels and H at 300, the block keeps 1700. When H reaches the full height or is not
    // positive, the block keeps its full size and the positioning is reduced to the action that
    // forces its total use.
    const Integer H =
        FOptions->GouttieresBlocs.VerticalEnPixels() + (FRapport.PosLigneLibreY() - FRapport.OriginePage().Y);
    if (H > 0 && H < ATailleBloc.cy)
      ATailleBloc.cy -= H;
    else
      APositionnement = {impActionForcerUtilisationTotalBloc};
  }
}

// Measures reserve, header, one line and footer before drawing any of them, so a list never starts
// in a block too short for a single line. An absent or exhausted list gives false with nothing
// drawn.
bool TImprimableListe::Imprimer(TBlocImpression& ABloc, bool APageVierge) {
  ICanevasImpression& C = ABloc.Canvas();
  const TPoliceImp Sauvegarde = C.Police();
  // Puts the canvas font back on every way out, the early returns and exceptions included.
  // Sauvegarde is declared before it and is therefore still alive when the destructor reads it.
  struct TRestauration {
    ICanevasImpression& C;
    const TPoliceImp& P;
    ~TRestauration() { C.Police() = P; }
  } Restauration{C, Sauvegarde};

  TListe* L = GetListeCourante();
  if (!L || L->EstEpuise()) return false;

  ABloc.InitPositions();
  // Fond is a copy: painting 10 pixels beyond the right and bottom edges leaves the block's own
  // rectangle unchanged.
  TRectImp Fond = ABloc.Rect();
  Fond.Right += 10;
  Fond.Bottom += 10;
  TDessinImp::PeindreRect(C, Fond, clBlanc, 10);
  AffecterPoliceParDefaut(ABloc);
  AjusterHauteurCellule(ABloc, 1);
  ABloc.SetColonnes(&L->Colonnes());
  DeclarerColonnes();

  bool Resultat = false;
  try {
    const Integer R = HauteurReserve(ABloc, APageVierge);
    ABloc.SetReserve(R);
    const Integer H1 = HauteurEnteteListe(ABloc, APageVierge);
    const Integer H2 = HauteurLigne(ABloc);
    const Integer H3 = HauteurPiedListe(ABloc, APageVierge);
    const TRectImp& B = ABloc.Rect();
    // For a block from 0 to 200 with a reserve of 100 and the reference line at 0, heights of 60,
    // 20 and 30 need 110 where 100 remain, so nothing more is drawn. An exact fit is accepted. On
    // a page already in use, true is returned; on a blank page no further page could offer more
    // room, hence the exception.
    if (B.Bottom - R < B.Top + ABloc.PosLigneRef() + H1 + H2 + H3) {
      if (APageVierge) throw EExceptionImpressionImpossibleEspace(Texte(SReduisezPoliceOuMarges));
      return true;
    }
    ImprimerEnteteListe(ABloc, APageVierge);
    Resultat = ImprimerLignes(ABloc, APageVierge);
    ImprimerPiedListe(ABloc, APageVierge);
    if (R > 0) {
      ABloc.AvancerALaReserve();
      ImprimerReserve(ABloc);
    }
    if (Resultat) FSourcesListes.AjouterNumeroPageDansListeCourante(FRapport.NumeroDernierePage());
    FRapport.Progresser(1);
  } catch (const EExceptionImpressionImpossibleEspace&) {
    // Lack of space is passed on to the caller and is not absorbed like the print error below.
    throw;
  } catch (const EExceptionImpressionErreur&) {
    // A print error does not stop the report. The list moves past the element that failed, or is
    // marked as ignored if it has none left, so that the same element is not met again. The result
    // stays false unless ImprimerLignes had already returned true.
    if (TListe* Courante = GetListeCourante()) {
      if (Courante->EstEpuise())
        Courante->IgnorerListe = true;
      else
        Courante->Avancer();
    }
  }
  return Resultat;
}

// Writes one row per entry in the plain main font, then a small gap. The canvas font is left
// changed: ImprimerEnTetePage saves and restores it.
void TImprimableListe::ImprimerEntetes(TBlocImpression& ABloc) {
  if (FEntetes.empty()) return;
  ABloc.SetHauteurCellule(FOptions->HauteurLigneStd(0));
  TPoliceImp& P = ABloc.Canvas().Police();
  P.Nom = FOptions->Police.Nom;
  P.Hauteur = -FOptions->Police.TailleSouhaiteeEnPixels();
  P.Gras = P.Italique = P.Souligne = P.Barre = false;
  P.Couleur = clNoir;
  for (size_t I = 0; I < FEntetes.size(); ++I)
    TDessinImp::EcrireTexte(ABloc.Canvas(), ABloc.GetLignes(Integer(I), 1), FEntetes[I], 0, 2, true, u".");
  ABloc.AvancerLigneRef(Integer(FEntetes.size()), true);
  // The gap is at least one pixel, even when the margin converts to 0.
  ABloc.SetHauteurCellule(std::max<Integer>(1, FOptions->MargeCommentaire.VerticalEnPixels()));
  ABloc.AvancerLigneRef(1, true);
}

bool TImprimableListe::ImprimerTitrePage(TBlocImpression& ABloc) {
  const TOptionsImprimableListe& O = OptionsListe();
  if (!O.AvecTitre) return false;
  const TPoliceImpression& PT = O.RenduTitre.Police;
  ABloc.SetHauteurCellule(PT.TailleSouhaiteeEnPixels() + O.MargesTexte.HautEnPixels() + O.MargesTexte.BasEnPixels());
  TPoliceImp& P = ABloc.Canvas().Police();
  P.Nom = PT.Nom;
  P.Pas = fpDefault;
  P.Hauteur = -PT.TailleSouhaiteeEnPixels();
  P.Couleur = clNoir;
  P.Gras = O.RenduTitre.StylePolice.Contient(fsBold);
  P.Italique = O.RenduTitre.StylePolice.Contient(fsItalic);
  P.Souligne = O.RenduTitre.StylePolice.Contient(fsUnderline);
  P.Barre = O.RenduTitre.StylePolice.Contient(fsStrikeOut);
  // The text alignment codes are 0 for left, 1 for right and 2 for centre.
  const Integer Align = O.RenduTitre.Alignement == taRightJustify ? 1 : O.RenduTitre.Alignement == taCenter ? 2 : 0;
  TDessinImp::EcrireTexteAjuste(ABloc.Canvas(), ABloc.GetLignes(0, 1), StrTitre(O.Titre), PT.TailleMinEnPixels(),
                                Align, 2, true, u".");
  ABloc.AvancerLigneRef(1, true);
  // The hook runs below the title with the title font still on the canvas, and the height it uses
  // counts in the header.
  ApresTitrePage(ABloc);
  return true;
}

void TImprimableListe::ImprimerEnTetePage(TBlocImpression& ABloc, TPointImp& AOrigine, TTailleImp& ATaille) {
  ABloc.InitPositions();
  ICanevasImpression& C = ABloc.Canvas();
  const TPoliceImp Sauvegarde = C.Police();
  ImprimerEntetes(ABloc);
  const bool AvecTitre = ImprimerTitrePage(ABloc);
  // The margin is added once, whether the entries, the title or both were written.
  if (AvecTitre || !FEntetes.empty()) {
    ABloc.SetHauteurCellule(OptionsListe().RenduTitre.MargeTitre.VerticalEnPixels());
    ABloc.AvancerLigneRef(1, true);
  }
  C.Police() = Sauvegarde;
  // What the header used is taken from the page area: with 80 pixels used, an origin at 100 moves
  // to 180 and a height of 2000 falls to 1920, so the bottom edge stays in place.
  AOrigine.Y += ABloc.PosLigneRef();
  ATaille.cy -= ABloc.PosLigneRef();
}

// Call it again after changing the main font or the inflation factors, since the derived values
// are stored. Minimum sizes are not touched, and the report's header font receives only the name,
// not the size.
void TImprimableListe::PropagerPolice() {
  TOptionsImprimableListe& O = OptionsListe();
  const TPoliceImpression& P = O.Police;
  O.RenduTitre.Police.Nom = P.Nom;
  O.RenduTitre.Police.TailleSouhaitee = P.TailleSouhaitee + 3;
  O.PoliceCommentaire.Nom = P.Nom;
  O.PoliceCommentaire.TailleSouhaitee = P.TailleSouhaitee;
  TOptionsRapport& R = FRapport.Options();
  R.PolicePied.Nom = P.Nom;
  R.PolicePied.TailleSouhaitee = P.TailleSouhaitee;
  R.PoliceEntete.Nom = P.Nom;
  // The font's height in centimetres, as the current output renders it.
  double Cm = double(P.TailleSouhaitee) / 72.0 * 2.54;
  // Without a usable converter the nominal height stands: 8 points give 8 / 72 × 2.54, about 0.282
  // cm, and a factor of 0.5 then gives margins of 0.141 cm. The test on the resolution also
  // prevents a division by zero.
  if (const TConvertisseurUnitesImp* C = ConvertisseurUnitesCourant(); C && C->PixelsPerInchPrinter().cy > 0)
    Cm = double(C->PicasEnPixelsY(P.TailleSouhaitee)) / double(C->PixelsPerInchPrinter().cy) * 2.54;
  O.MargesTexte.SetHaut(Cm * O.GonflageMargeTexteVertical);
  O.MargesTexte.SetBas(Cm * O.GonflageMargeTexteVertical);
  O.MargesTexte.SetGauche(Cm * O.GonflageMargeTexteHorizontal);
  O.MargesTexte.SetDroite(Cm * O.GonflageMargeTexteHorizontal);
}

// Splits the text as EcrireTexteMultiLigne does, so the same positions and separator give the
// number of rows to provide for. A text that cannot be split counts as 1, like the single row
// written in that case.
Integer TImprimableListe::NombreLignesTexteMultiligne(TBlocImpression& ABloc, const String& ATexte,
                                                      Integer APositionGauchePixels, Integer APositionDroitePixels,
                                                      const String& ASeparateur) const {
  std::vector<String> Lignes;
  if (!TDessinImp::DecomposerTexteAvecRetourChariot(ABloc.Canvas(), ATexte, APositionDroitePixels - APositionGauchePixels,
                                                    ASeparateur, Lignes) ||
      Lignes.empty())
    return 1;
  return Integer(Lignes.size());
}

bool TImprimableListe::EcrireTexteMultiLigne(TBlocImpression& ABloc, const String& ATexte, Integer AAlignHoriz,
                                             Integer AAlignVert, Integer APositionGauchePixels,
                                             Integer APositionDroitePixels, Integer& ANombreLignes,
                                             const String& ASeparateur) const {
  // Keeps a row inside both the requested positions and the block: positions 50 to 300 in a block
  // from 100 to 250 give 100 to 250.
  auto Borner = [&](TRectImp R) {
    R.Left = std::max(R.Left, std::max(APositionGauchePixels, ABloc.Rect().Left));
    R.Right = std::min(R.Right, std::min(APositionDroitePixels, ABloc.Rect().Right));
    return R;
  };
  std::vector<String> Lignes;
  if (!TDessinImp::DecomposerTexteAvecRetourChariot(ABloc.Canvas(), ATexte, APositionDroitePixels - APositionGauchePixels,
                                                    ASeparateur, Lignes) ||
      Lignes.empty()) {
    TDessinImp::EcrireTexte(ABloc.Canvas(), Borner(ABloc.GetLignes(0, 1)), ATexte, AAlignHoriz, AAlignVert, true, u".");
    ANombreLignes = 1;
    return true;
  }
  ANombreLignes = 0;
  for (size_t I = 0; I < Lignes.size(); ++I) {
    const TRectImp R = Borner(ABloc.GetLignes(Integer(I), 1));
    // Rows already written stay on the canvas and ANombreLignes holds their number: with five rows
    // and room for three, it is 3 and the result is false.
    if (R.Bottom > ABloc.Rect().Bottom) return false;
    TDessinImp::EcrireTexte(ABloc.Canvas(), R, Lignes[I], AAlignHoriz, AAlignVert, false, u"");
    ++ANombreLignes;
  }
  return true;
}

// The background fills the whole cell, while the text and the frame stay within the reduced
// rectangle. The result tells whether the complete text fitted; it is false when the margins leave
// no room, and only the background is then painted.
bool TImprimableListe::EcrireCelluleTitre(ICanevasImpression& ACanvas, const TRectImp& ARect, const String& ATexte,
                                          TColor ACouleurFond, bool AAvecCadre) const {
  TDessinImp::PeindreRect(ACanvas, ARect, ACouleurFond);
  const TRectImp R = RectReduitDesMarges(ARect, true, true);
  bool Tient = false;
  std::vector<String> Lignes;
  if (!EstRectVide(R)) {
    Tient = TDessinImp::DecomposerTexteAvecRetourChariot(ACanvas, ATexte, R.Right - R.Left, u" ", Lignes);
    const Integer H = ACanvas.HauteurTexte(u"Ag");
    const Integer Total = H * Integer(Lignes.size());
    Tient = Tient && Total <= R.Bottom - R.Top;
    // Centres the rows vertically: between 100 and 200, three rows of 20 pixels total 60 and start
    // at 120.
    Integer Y = (R.Top + R.Bottom - Total) / 2;
    for (const String& L : Lignes) {
      if (Y + H > R.Bottom) break;
      TDessinImp::EcrireTexte(ACanvas, {R.Left, Y, R.Right, Y + H}, L, 2, 2, true, u".");
      Y += H;
    }
  }
  if (AAvecCadre && !EstRectVide(R)) TDessinImp::EncadrerRect(ACanvas, R, TraitCellule(impTraitCadre));
  return Tient;
}

// Compares the first list of the page with the first list of the page before. Page 1, or a page
// whose predecessor has no list, starts a new document; a page without a list gives an empty name
// and false.
bool TImprimableListe::NouveauDocument(Cardinal ANumeroPage, String& ANomDocument) {
  TListe* L = FSourcesListes.PremiereListePageNumero(Integer(ANumeroPage));
  if (!L) {
    ANomDocument.clear();
    return false;
  }
  ANomDocument = L->GetNomDocument();
  TListe* Precedente = ANumeroPage > 1 ? FSourcesListes.PremiereListePageNumero(Integer(ANumeroPage) - 1) : nullptr;
  return !(Precedente && L->ListeDeDocumentIdentique(*Precedente));
}

}  // namespace qv
