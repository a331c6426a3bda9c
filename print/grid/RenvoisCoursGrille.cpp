/*
 * Gathers the course texts that became footnotes, numbers them and renders them as drawn text,
 * HTML rows or plain lines. TRenvoisCoursImp owns one TRenvoisCoursGrille per grid number and
 * hands out footnote numbers from one shared counter; each grid keeps a reference to it. Measuring
 * and drawing go through the same walk, ParcourirRenvoi, so a measured width or line count matches
 * what is then printed with the same font. The public methods set the font, fill a TEtatParcours
 * and read the result back from it. The HTML and plain forms need no canvas and read the stored
 * pieces directly.
 */
#include "print/grid/RenvoisCoursGrille.h"

#include <algorithm>

#include "core/base/Chaines.h"
#include "core/base/RoutinesTexte.h"

namespace qv {

namespace {

const String Coupure = u".";

String Echapper(const String& ATexte) { return EchapperXML(ATexte, true); }

// The number, line-start and end pieces have no separator; the walk skips the empty string
// returned for them.
String Separateur(TypePositionInfoCours APosition) {
  if (APosition == impPosPremierDuGenre) return u" - ";
  if (APosition == impPosSuivantDuGenre) return u", ";
  return {};
}

// Sets name and size alone; bold, italic and the rest are set piece by piece during the walk.
// Callers hold a TFontSauvegarde first, since this writes to the canvas's own font.
void AppliquerPolice(ICanevasImpression& ACanvas, const TPoliceImpression& APolice) {
  TDessinImp::FixerPolice(ACanvas.Police(), APolice.Nom, APolice.TailleSouhaitee);
}

}  // namespace

// What a walk receives and gives back. The compact modes use Rect (for printing) and add up widths
// in Cumul; the normal modes use Bloc, which must be set because it is dereferenced unchecked, and
// move Ligne to the last line used.
struct TRenvoisCoursGrille::TEtatParcours {
  TRectImp Rect;
  Integer Cumul = 0;
  TBlocImpression* Bloc = nullptr;
  Integer Ligne = 0;
};

// The counter is held by reference and must outlive the grid, which holds when the grid is created
// by CreerRenvoisGrille, the counter then being its owner.
TRenvoisCoursGrille::TRenvoisCoursGrille(String ATitreGrille, TRenvoisCoursImp& ACompteurRenvois)
    : FCompteurRenvois(ACompteurRenvois), FTitreGrille(std::move(ATitreGrille)) {}

Cardinal TRenvoisCoursGrille::AjouterRenvoi(const TypeInfosCours& AInfos) {
  if (AInfos.empty()) return 0;
  for (const auto& [Numero, Infos] : FRenvois)
    if (Infos->MemesInfosQue(AInfos)) return Numero;
  // A grid left pending keeps its numbers while the counter restarts for the next one: a number
  // it holds already is not taken again.
  Cardinal Numero = FCompteurRenvois.ReserverNumeroRenvoi();
  while (FRenvois.count(Numero) != 0) Numero = FCompteurRenvois.ReserverNumeroRenvoi();
  FRenvois[Numero] = std::make_unique<TInfosCours>(AInfos);
  // 0 marks a grid without footnotes, as the counter starts at 1. SupprimerRenvoisGrille later
  // rewinds the counter to this value.
  if (FNumeroPremierRenvoi == 0) FNumeroPremierRenvoi = Numero;
  return Numero;
}

std::vector<Cardinal> TRenvoisCoursGrille::EnumererRenvois() const {
  std::vector<Cardinal> R;
  for (const auto& Couple : FRenvois) R.push_back(Couple.first);
  return R;
}

// The pointer stays valid while other footnotes are added, each text being its own heap object; it
// dies with the grid.
const TInfosCours* TRenvoisCoursGrille::GetInfosRenvois(Cardinal ANumeroRenvoi) const {
  const auto I = FRenvois.find(ANumeroRenvoi);
  return I == FRenvois.end() ? nullptr : I->second.get();
}

Cardinal TRenvoisCoursGrille::GetNumeroRenvoiMax() const {
  return FRenvois.empty() ? 0 : FNumeroPremierRenvoi + Cardinal(FRenvois.size()) - 1;
}

// The single walk behind all four modes. Measuring runs the same steps as printing, minus the
// calls to EcrireTexte, so a change of layout made here reaches both. Returns false, with AEtat
// untouched, for an unknown number.
bool TRenvoisCoursGrille::ParcourirRenvoi(Cardinal ANumeroRenvoi, TypeModeParcours AMode, ICanevasImpression& ACanvas,
                                          TEtatParcours& AEtat) {
  const auto Trouve = FRenvois.find(ANumeroRenvoi);
  if (Trouve == FRenvois.end()) return false;
  TypeInfosCours& Stocke = Trouve->second->Infos;
  // The first piece is made a line start whatever its role was, so no separator comes between the
  // number and the text. This writes to the stored footnote itself, not to the copy built below.
  if (!Stocke.empty()) Stocke.front().Position = impPosDebutLigne;
  TypeInfosCours Elements;
  // The number and the end mark join a local list only, so the stored text stays free of them and
  // later comparisons in AjouterRenvoi do not see them.
  Elements.push_back({u"(" + IntToStr(ANumeroRenvoi) + u") ", {}, impPosNumeroCours});
  Elements.insert(Elements.end(), Stocke.begin(), Stocke.end());
  Elements.push_back({u" ; ", {}, impPosFinRenvoi});

  TFontSauvegarde Sauvegarde(&ACanvas.Police());
  ACanvas.Police().Couleur = clNoir;
  const bool Imprimer = AMode == TypeModeParcours::ImpressionCompacte || AMode == TypeModeParcours::ImpressionNormale;
  if (AMode == TypeModeParcours::MesureCompacte || AMode == TypeModeParcours::ImpressionCompacte) {
    for (const TypeInfoCours& E : Elements) {
      // The separator without style, then the text in its own.
      const std::pair<String, TFontStyles> Textes[] = {{Separateur(E.Position), {}}, {E.Texte, E.Style}};
      for (const auto& [T, Style] : Textes) {
        if (T.empty()) continue;
        // The style has to be set before the width is taken, since bold or italic changes it.
        AppliquerStyle(ACanvas.Police(), Style);
        const Integer L = ACanvas.LargeurTexte(T);
        if (Imprimer)
          TDessinImp::EcrireTexte(ACanvas, {AEtat.Rect.Left + AEtat.Cumul, AEtat.Rect.Top, AEtat.Rect.Right, AEtat.Rect.Bottom},
                                  T, 0, 2, false, Coupure);
        // Cumul is both the offset of the next text and the total width. With widths of 20 for
        // "(3) ", 40 for a first text and 10 for " ; ", the texts start at 0, 20 and 60, and Cumul
        // ends at 70.
        AEtat.Cumul += L;
      }
    }
    return true;
  }

  // The normal form: the number in column 0, the texts from column 1 over as many lines as needed.
  TBlocImpression& B = *AEtat.Bloc;
  const Integer Droite = B.Rect().Right;
  Integer X = 0;
  bool PremierTexte = true;
  // Writes one text at X and moves X by the width really used, after any cut. A text wider than
  // the whole column is cut even when ACouper is false; the loop below has by then put it at the
  // column's left, so it gets the full width. The room is held at 0 or more in case X is already
  // past Droite.
  auto Ecrire = [&](const String& ATexte, bool ACouper) {
    TRectImp Cellule = B.GetCellule(AEtat.Ligne, 1);
    String T = ATexte;
    Integer L = ACanvas.LargeurTexte(T);
    if (ACouper || L > Droite - Cellule.Left) {
      T = TDessinImp::CouperTexte(ACanvas, T, std::max(Droite - X, 0), Coupure);
      L = ACanvas.LargeurTexte(T);
    }
    if (Imprimer) TDessinImp::EcrireTexte(ACanvas, {X, Cellule.Top, Droite, Cellule.Bottom}, T, 0, 2, false, Coupure);
    X += L;
  };
  for (const TypeInfoCours& E : Elements) {
    AppliquerStyle(ACanvas.Police(), {});
    // The number does not clear PremierTexte, so the first text lands beside it on the same line.
    if (E.Position == impPosNumeroCours) {
      const TRectImp Cellule = B.GetCellule(AEtat.Ligne, 0);
      if (Imprimer) TDessinImp::EcrireTexte(ACanvas, Cellule, E.Texte, 0, 2, true, Coupure);
      X = B.GetCellule(AEtat.Ligne, 1).Left;
      continue;
    }
    // A line start after the first text opens a new line. Its text is cut to the room left rather
    // than carried over to the next line.
    if (E.Position == impPosDebutLigne) {
      if (!PremierTexte) ++AEtat.Ligne;
      PremierTexte = false;
      X = B.GetCellule(AEtat.Ligne, 1).Left;
      AppliquerStyle(ACanvas.Police(), E.Style);
      Ecrire(E.Texte, true);
      continue;
    }
    const std::pair<String, TFontStyles> Textes[] = {{Separateur(E.Position), {}}, {E.Texte, E.Style}};
    for (const auto& [T, Style] : Textes) {
      if (T.empty()) continue;
      AppliquerStyle(ACanvas.Police(), Style);
      const Integer Gauche = B.GetCellule(AEtat.Ligne, 1).Left;
      // Separator and text are tested apart, so a line may end with the separator and the text
      // begin the next. In a column from 100 to 300 with X at 260, a text 60 wide would reach 320:
      // it goes down a line, to X = 100. The test on Gauche keeps a text too wide for any line
      // from leaving an empty line first.
      if (X + ACanvas.LargeurTexte(T) > Droite && X > Gauche) {
        ++AEtat.Ligne;
        X = B.GetCellule(AEtat.Ligne, 1).Left;
      }
      Ecrire(T, false);
    }
    PremierTexte = false;
  }
  return true;
}

Integer TRenvoisCoursGrille::LargeurRenvoiCompact(Cardinal ANumeroRenvoi, ICanevasImpression& ACanvas,
                                                  const TPoliceImpression& APolice) {
  TFontSauvegarde Sauvegarde(&ACanvas.Police());
  AppliquerPolice(ACanvas, APolice);
  TEtatParcours Etat;
  return ParcourirRenvoi(ANumeroRenvoi, TypeModeParcours::MesureCompacte, ACanvas, Etat) ? Etat.Cumul : 0;
}

bool TRenvoisCoursGrille::ImprimerCompact(Cardinal ANumeroRenvoi, ICanevasImpression& ACanvas, const TRectImp& ARect,
                                          const TPoliceImpression& APolice) {
  TFontSauvegarde Sauvegarde(&ACanvas.Police());
  AppliquerPolice(ACanvas, APolice);
  TEtatParcours Etat;
  Etat.Rect = ARect;
  return ParcourirRenvoi(ANumeroRenvoi, TypeModeParcours::ImpressionCompacte, ACanvas, Etat);
}

Integer TRenvoisCoursGrille::GetNombreLignesRenvoi(Cardinal ANumeroRenvoi, TBlocImpression& ABloc, Integer ALigneBloc,
                                                   const TPoliceImpression& APolice) {
  ICanevasImpression& C = ABloc.Canvas();
  TFontSauvegarde Sauvegarde(&C.Police());
  AppliquerPolice(C, APolice);
  TEtatParcours Etat;
  Etat.Bloc = &ABloc;
  Etat.Ligne = ALigneBloc;
  if (!ParcourirRenvoi(ANumeroRenvoi, TypeModeParcours::MesureNormale, C, Etat)) return 0;
  return Etat.Ligne - ALigneBloc + 1;
}

bool TRenvoisCoursGrille::ImprimerNormal(Cardinal ANumeroRenvoi, TBlocImpression& ABloc, Integer& ALigneBloc,
                                         const TPoliceImpression& APolice) {
  ICanevasImpression& C = ABloc.Canvas();
  TFontSauvegarde Sauvegarde(&C.Police());
  AppliquerPolice(C, APolice);
  TEtatParcours Etat;
  Etat.Bloc = &ABloc;
  Etat.Ligne = ALigneBloc;
  const bool R = ParcourirRenvoi(ANumeroRenvoi, TypeModeParcours::ImpressionNormale, C, Etat);
  // This is the last line written, not the next free one: the caller must step past it before
  // printing another footnote. For an unknown number the line is unchanged.
  ALigneBloc = Etat.Ligne;
  return R;
}

// Widths are taken with the font in place, so the caller must have set bold beforehand.
std::vector<String> TRenvoisCoursGrille::LignesTitre(ICanevasImpression& ACanvas, Integer ALargeur,
                                                     bool AAvecLibelleSuite) const {
  String Titre = FTitreGrille;
  if (AAvecLibelleSuite) Titre += u" (" + Texte(SSuiteRenvois) + u")";
  // Split at the spaces, as many words on a line as its width takes; a word alone too wide is cut.
  std::vector<String> Lignes;
  String Ligne;
  size_t Debut = 0;
  // The "<=" lets an empty title through once, with an empty word.
  while (Debut <= Titre.size()) {
    size_t Fin = Titre.find(u' ', Debut);
    if (Fin == String::npos) Fin = Titre.size();
    const String Mot = Titre.substr(Debut, Fin - Debut);
    const String Essai = Ligne.empty() ? Mot : Ligne + u" " + Mot;
    // The first word of a line is accepted whatever its width. At a width of 90, with "Emploi du"
    // taking 80 and "Emploi du temps" 130, the lines are "Emploi du" and "temps".
    if (!Ligne.empty() && ACanvas.LargeurTexte(Essai) > ALargeur) {
      Lignes.push_back(Ligne);
      Ligne = Mot;
    } else {
      Ligne = Essai;
    }
    Debut = Fin + 1;
  }
  // At least one line is returned, so even an empty title takes up a line of the block.
  if (!Ligne.empty() || Lignes.empty()) Lignes.push_back(Ligne);
  for (String& L : Lignes)
    if (ACanvas.LargeurTexte(L) > ALargeur) L = TDessinImp::CouperTexte(ACanvas, L, std::max(ALargeur, 0), Coupure);
  return Lignes;
}

// Sets neither font name nor size: the block's canvas must carry the same font here as for
// ImprimerTitreRenvoi, or the lines may break elsewhere.
Integer TRenvoisCoursGrille::GetNombreLignesTitre(TBlocImpression& ABloc, bool AAvecLibelleSuite) {
  ICanevasImpression& C = ABloc.Canvas();
  TFontSauvegarde Sauvegarde(&C.Police());
  C.Police().Gras = true;
  return Integer(LignesTitre(C, ABloc.Rect().Largeur(), AAvecLibelleSuite).size());
}

// Unlike ImprimerNormal, leaves ALigne on the line after the last one written.
void TRenvoisCoursGrille::ImprimerTitreRenvoi(TBlocImpression& ABloc, Integer& ALigne, bool AConcatenerLibelleSuite) {
  ICanevasImpression& C = ABloc.Canvas();
  TFontSauvegarde Sauvegarde(&C.Police());
  C.Police().Couleur = clNoir;
  AppliquerStyle(C.Police(), {fsBold});
  for (const String& L : LignesTitre(C, ABloc.Rect().Largeur(), AConcatenerLibelleSuite)) {
    TDessinImp::EcrireTexte(C, ABloc.GetLignes(ALigne, 2), L, 0, 2, false, Coupure);
    ++ALigne;
  }
}

String TRenvoisCoursGrille::GetLigneRenvoi(Cardinal ANumeroRenvoi) const {
  const TInfosCours* Infos = GetInfosRenvois(ANumeroRenvoi);
  if (!Infos) return {};
  String R;
  bool Premier = true;
  for (const TypeInfoCours& E : Infos->Infos) {
    // The first separator is dropped by rank, not by role, because the line may be asked for
    // before any walk has made the first piece a line start.
    if (!Premier) R += Separateur(E.Position);
    Premier = false;
    String Ouvrir;
    if (E.Style.Contient(fsBold)) Ouvrir += u"<b>";
    if (E.Style.Contient(fsItalic)) Ouvrir += u"<i>";
    if (E.Style.Contient(fsUnderline)) Ouvrir += u"<u>";
    String Fermer = Ouvrir;
    for (size_t I = Fermer.find(u'<'); I != String::npos; I = Fermer.find(u'<', I + 2)) Fermer.replace(I, 1, u"</");
    R += Ouvrir + Echapper(E.Texte) + Fermer;
  }
  if (!R.empty()) R += u";";
  return R;
}

void TRenvoisCoursGrille::GetRenvoiHTML(Cardinal ANumeroRenvoi, String& AResultat) const {
  const TInfosCours* Infos = GetInfosRenvois(ANumeroRenvoi);
  if (!Infos) return;
  // This local hides the resource function Texte() used in LignesTitre, which cannot be called by
  // that name here.
  String Texte;
  bool Premier = true;
  for (const TypeInfoCours& E : Infos->Infos) {
    if (!Premier) {
      if (E.Position == impPosPremierDuGenre) Texte += CRLF + u" - ";
      else if (E.Position == impPosSuivantDuGenre) Texte += CRLF + u", ";
    }
    Premier = false;
    if (!E.Style.EstVide()) {
      String Styles;
      if (E.Style.Contient(fsBold)) Styles += u"font-weight:bold; ";
      if (E.Style.Contient(fsItalic)) Styles += u"font-style:italic; ";
      if (E.Style.Contient(fsUnderline)) Styles += u"text-decoration:underline; ";
      Texte += CRLF + u"<font style=\"" + Styles + u"\">" + CRLF + Echapper(E.Texte) + CRLF + u"</font>";
    } else {
      Texte += Echapper(E.Texte);
    }
  }
  if (!Texte.empty()) Texte += u" ; ";
  // Rows are appended, so calls for several footnotes can build one table; the table tags are left
  // to the caller.
  AResultat += CRLF + u"<tr><td width=\"20px\" valign=\"top\">(" + IntToStr(ANumeroRenvoi) + u")</td>" + CRLF +
               u"<td>" + CRLF + Texte + CRLF + u"</td></tr>";
}

// ---------------------------------------------------------------------------------------------

void TRenvoisCoursImp::Vider() {
  FRenvoisParGrille.clear();
  FNumeroProchainRenvoi = 1;
}

// A lookup that creates nothing; the grid remains owned by the map.
TRenvoisCoursGrille* TRenvoisCoursImp::GetRenvoisGrille(Cardinal ANumeroGrille) const {
  const auto I = FRenvoisParGrille.find(ANumeroGrille);
  return I == FRenvoisParGrille.end() ? nullptr : I->second.get();
}

// An existing grid of that number is replaced and freed with its footnotes, which invalidates
// references to it. The counter does not move.
TRenvoisCoursGrille& TRenvoisCoursImp::CreerRenvoisGrille(Cardinal ANumeroGrille, const String& ATitreGrille) {
  auto& R = FRenvoisParGrille[ANumeroGrille];
  R = std::make_unique<TRenvoisCoursGrille>(ATitreGrille, *this);
  return *R;
}

void TRenvoisCoursImp::SupprimerRenvoisGrille(Cardinal ANumeroGrille) {
  const auto I = FRenvoisParGrille.find(ANumeroGrille);
  if (I == FRenvoisParGrille.end()) return;
  // A grid without footnotes holds no number to give back.
  if (I->second->NumeroPremierRenvoi() > 0) FNumeroProchainRenvoi = I->second->NumeroPremierRenvoi();
  // Erased last, as the first number is read from the grid being freed. Removing a grid that holds
  // 4, 5 and 6 makes 4 the next number.
  FRenvoisParGrille.erase(I);
}

// The map is in ascending order, so the first match is the smallest. A grid numbered 0 could not
// be told from the answer "none".
Cardinal TRenvoisCoursImp::GetNumeroGrilleATraiter() const {
  for (const auto& [Numero, Renvois] : FRenvoisParGrille)
    if (Renvois->Count() > 0) return Numero;
  return 0;
}

String TRenvoisCoursImp::GetStringMaxNumerosCours() const {
  Cardinal Max = 0;
  for (const auto& Couple : FRenvoisParGrille) Max = std::max(Max, Couple.second->GetNumeroRenvoiMax());
  if (Max == 0) return u"() ";
  // A largest number of 12 has two digits and gives "(88) ".
  return u"(" + String(IntToStr(Max).size(), u'8') + u") ";
}

}  // namespace qv
