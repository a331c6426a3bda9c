/*
 * Builds a timetable week and serves such weeks to the grid printing. TSourcesGrillesEssai holds
 * the grids and a cursor; the grid under it gives a TCoursDansGrilleEssai that refers to the grid
 * without copying it. That object loads the courses into FTableCoursImp, then finds the current
 * one again by number for its colour and text, so numbers must be unique within a grid. Tranche
 * texts, closed days and availability marks also come from the grid under the cursor.
 */
#include "tests/support/print/grid/GrilleEssai.h"

#include "core/base/Chaines.h"

namespace qv::essai {

namespace {
const char16_t* const JoursLongs[] = {u"Lundi", u"Mardi", u"Mercredi", u"Jeudi", u"Vendredi", u"Samedi", u"Dimanche"};
const char16_t* const JoursCourts[] = {u"Lun", u"Mar", u"Mer", u"Jeu", u"Ven", u"Sam", u"Dim"};
}  // namespace

TCoursGrilleEssai CoursEssai(Cardinal ANumero, TypeTrancheImp ATranche, Cardinal APlace, Cardinal ADuree,
                             TypeInfosCours ATexte, Integer AFrequence, Cardinal AIdLiaison) {
  TCoursGrilleEssai C;
  C.Cours.NumeroCours = ANumero;
  C.Cours.Tranche = ATranche;
  C.Cours.Place = APlace;
  C.Cours.Duree = ADuree;
  C.Cours.Frequence = AFrequence;
  // The number also serves as RangChrono, so courses numbered in sequence get increasing ranks.
  C.Cours.RangChrono = ANumero;
  C.Cours.IdLiaison = AIdLiaison;
  C.Texte = std::move(ATexte);
  return C;
}

TypeInfosCours TexteEssai(const String& ATexte, TFontStyles AStyle) { return {{ATexte, AStyle, impPosDebutLigne}}; }

TGrilleEssai FabriquerSemaineClasse(const String& ATitre) {
  TGrilleEssai G;
  G.Titre = ATitre;
  const TypeInfosCours Maths = {{u"Maths", {fsBold}, impPosDebutLigne}, {u"M. Dupont", {}, impPosPremierDuGenre}};
  G.Cours.push_back(CoursEssai(1, 0, 0, 2, Maths));
  // A fortnight pair on Monday at 10h00.
  G.Cours.push_back(CoursEssai(2, 0, 2, 1, TexteEssai(u"Physique"), 1));
  G.Cours.push_back(CoursEssai(3, 0, 3, 1, TexteEssai(u"Chimie"), 2));
  // Two simultaneous groups on Tuesday morning, the second linked to a later course.
  G.Cours.push_back(CoursEssai(4, 1, 0, 2, TexteEssai(u"Anglais G1"), 0, 7));
  // Places 1 and 2, so this course overlaps course 4 (places 0 and 1) from 9h00 and course 6
  // (place 2) from 10h00.
  G.Cours.push_back(CoursEssai(5, 1, 1, 2, TexteEssai(u"Allemand G2")));
  // Shares the IdLiaison 7 with course 4; the other courses keep 0.
  G.Cours.push_back(CoursEssai(6, 1, 2, 1, TexteEssai(u"Anglais G1 suite"), 0, 7));
  // A text far too long for its one-hour cell.
  G.Cours.push_back(CoursEssai(7, 3, 4, 1,
                               {{u"Histoire-Géographie et éducation morale et civique", {}, impPosDebutLigne},
                                {u"Mme Martin-Delacroix", {}, impPosPremierDuGenre},
                                {u"Salle polyvalente du bâtiment B", {}, impPosPremierDuGenre}}));
  G.Cours.push_back(CoursEssai(8, 4, 1, 3, TexteEssai(u"EPS")));
  G.JoursFeries[2] = u"Férié";
  // Thursday's first row, a cell left free since that day's only course starts at place 4.
  G.Disponibilites.insert({3, 0});
  return G;
}

String TCoordsUtilesEssai::GetLibelleHoraire(bool ALibelleDeFin, Integer APlace, bool) {
  const Integer PPJ = PlacesParJour();
  // Brings a place counted over the whole week back to its day: with 10 places a day, place 23
  // gives 3, so "11h00", or "12h00" for the end label. With 0 places a day the modulo would divide
  // by zero, and the place is used as it is.
  const Integer Place = PPJ > 0 ? APlace % PPJ : APlace;
  return IntToStr(8 + Place + (ALibelleDeFin ? 1 : 0)) + u"h00";
}

String TCoordsUtilesEssai::TexteSequence(Integer ASequence) { return u"S" + IntToStr(ASequence); }

String TCoordsUtilesEssai::TexteJour(Integer AJour, bool ANomLong) {
  // Tested first because AJour indexes the seven-entry arrays below; a long name stored under a
  // key outside 0 to 6 is therefore never returned.
  if (AJour < 0 || AJour > 6) return {};
  if (ANomLong && FGrille.NomsLongs.count(AJour)) return FGrille.NomsLongs.at(AJour);
  return ANomLong ? JoursLongs[AJour] : JoursCourts[AJour];
}

void TCoursDansGrilleEssai::CouleursCoursCourant(const TOptionsImprimableGrille&, TColor& ACouleurFond,
                                                 TColor& ACouleurFont) {
  const TCoursGrilleEssai* C = Chercher(FTableCoursImp.Courant().NumeroCours);
  ACouleurFond = C ? C->Fond : clBlanc;
  ACouleurFont = clNoir;
}

void TCoursDansGrilleEssai::InitialiserCours(const TOptionsImprimableGrille&, bool ASeulementPremierCours) {
  // Emptied first so that a second call does not add the same courses twice.
  FTableCoursImp.Vider();
  for (const TCoursGrilleEssai& C : FGrille.Cours) {
    FTableCoursImp.Ajouter(C.Cours);
    if (ASeulementPremierCours) break;
  }
}

TypeInfosCours TCoursDansGrilleEssai::GenererContenu(const TOptionsImprimableGrille&) {
  const TCoursGrilleEssai* C = Chercher(FTableCoursImp.Courant().NumeroCours);
  return C ? C->Texte : TypeInfosCours{};
}

// Returns a pointer into the grid's own vector, valid while that vector is unchanged; the first
// match wins, and callers handle null with a white background or an empty text.
const TCoursGrilleEssai* TCoursDansGrilleEssai::Chercher(Cardinal ANumero) const {
  for (const TCoursGrilleEssai& C : FGrille.Cours)
    if (C.Cours.NumeroCours == ANumero) return &C;
  return nullptr;
}

Integer TSourcesGrillesEssai::RemplirSourcesGrilles(const TOptionsImprimableGrille&) {
  FCourant = 0;
  return Integer(FGrilles.size());
}

std::unique_ptr<TCoursDansGrille> TSourcesGrillesEssai::CreerCoursDansGrilleCourante(const TOptionsImprimableGrille&) {
  if (EstEpuise()) return nullptr;
  // The result keeps a reference to this element of FGrilles, so the source must outlive it.
  // PlacesParJour is read here: a later change does not reach objects already created.
  return std::make_unique<TCoursDansGrilleEssai>(FGrilles[FCourant], PlacesParJour);
}

std::unique_ptr<TMatriceDisponibilites> TSourcesGrillesEssai::GetMatriceDisponibilites(const TOptionsImprimableGrille&,
                                                                                      TCoordsUtilesGrille& ACoords) {
  return std::make_unique<TMatriceDisponibilitesEssai>(ACoords.NbTranchesUtiles(), ACoords.NbHoraires());
}

String TSourcesGrillesEssai::TexteJourFerie(TypeTrancheImp ATranche, Integer, const TOptionsImprimableGrille&) {
  const auto& F = GrilleCourante().JoursFeries;
  const auto I = F.find(ATranche);
  return I == F.end() ? String() : I->second;
}

String TSourcesGrillesEssai::TexteTranche(TypeTrancheImp ATranche, bool ANomLong, const TOptionsImprimableGrille&) {
  // Comes before GrilleCourante, whose at() throws once the cursor is past the last grid.
  if (ATranche < 0 || ATranche > 6) return {};
  const auto& Noms = GrilleCourante().NomsLongs;
  if (ANomLong && Noms.count(ATranche)) return Noms.at(ATranche);
  return ANomLong ? JoursLongs[ATranche] : JoursCourts[ATranche];
}

void TImprimableGrilleEssai::DessinerDisponibilites(bool, bool AAvantQuadrillage, TCoordsUtilesGrille& ACoords,
                                                    TMatriceDisponibilites* AMatrice, TBlocImpression& ABloc) {
  if (!AAvantQuadrillage || !AMatrice) return;
  for (const auto& [T, H] : Source().GrilleCourante().Disponibilites) {
    const Integer IT = ACoords.IndiceTranche(T);
    // Marks are stored by tranche but drawn by column index, hence the conversion. A mark whose
    // tranche has a negative index or whose row is beyond the grid is skipped before GetDispos is
    // asked about the cell.
    if (IT < 0 || H >= ACoords.NbHoraires() || !AMatrice->GetDispos(IT, H)) continue;
    const TRectImp R = RectCellules(ABloc, H, H, IT, 0);
    TDessinImp::PeindreRect(ABloc.Canvas(), {R.Left, R.Top, R.Left + 10, R.Top + 10}, 0x808080);
  }
}

}  // namespace qv::essai
