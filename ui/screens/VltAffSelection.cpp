/*
 * Both choosers borrow one shared selection form, so each hides it and empties its columns before
 * setting it up. The prepare call gives the columns or the rank to preselect, and the row count is
 * then taken from Selection(). Once the form has run, the chosen row is read back through the
 * selection table's current article. The output number is written last, so a cancel or a failed
 * read leaves it untouched.
 */
#include "ui/screens/VltAffSelection.h"

#include "imports/timetable/ListesSelection.h"
#include "ui/screens/EcnSelection.h"
#include "ui/widgets/ConversionsQt.h"

namespace qv {

bool SelectionnerRessourceDeLaBase(QWidget*, int AGenre, const std::function<Cardinal(bool AExtraitsSeuls)>& APointeurInitial,
                                   Cardinal& ANumeroChoisi) {
  TFicheSelection* F = FicheSelection();
  TRessourceSelection R;
  if (!F || !RessourceSelection(AGenre, R)) return false;
  F->hide();
  F->ViderColonnes();
  F->SetCaption(R.Titre);
  F->SetLignesFixes(0);
  const Integer Rang = PreparerSelectionRessourceDeLaBase(AGenre, APointeurInitial);
  for (const TColonneSelection& C : R.Colonnes) F->AjouterColonne(C);
  F->ListeSelection->SetKrTOptions(F->ListeSelection->KrTOptions() | AvecModification);
  F->SetLignesFixes(0);
  F->ListeSelection->SetRowCount(int(Selection().NombreLignesExtraites()));
  if (Rang > 0) F->SelectionnerRang(Rang);
  const Integer Resultat = F->ExecuterSelection(Selection().NombreLignesExtraites(), true, false);
  Selection().GarderValider = false;
  // The form is shared, so the option added for this run is removed before the result is tested; a
  // cancelled choice removes it too.
  F->ListeSelection->SetKrTOptions(F->ListeSelection->KrTOptions() & ~TKrTOptions(AvecModification));
  if (Resultat != cResultatSelectionOK) return false;
  TypeSelection L;
  if (!Selection().Table()->LireArticle(Selection().Table()->Courant().NumeroArticleCourant(), L)) return false;
  ANumeroChoisi = L.NumeroPointeur;
  return true;
}

bool SelectionnerCoursDuProfesseur(QWidget*, Cardinal& ANumeroChoisi) {
  TFicheSelection* F = FicheSelection();
  if (!F) return false;
  F->hide();
  F->SetCaption(cTitreListeCoursDuProfesseur);
  F->ViderColonnes();
  std::vector<TColonneSelection> Colonnes;
  const Integer Rang = PreparerSelectionCoursDuProfesseur(Colonnes);
  F->SetLignesFixes(0);
  for (const TColonneSelection& C : Colonnes) F->AjouterColonne(C);
  // One row more than the lines, for the fixed row: 12 extracted lines give 13 rows.
  F->ListeSelection->SetRowCount(1 + int(Selection().NombreLignesExtraites()));
  F->SetLignesFixes(1);
  if (Rang > 0) F->SelectionnerRang(Rang);
  const Integer Resultat = F->ExecuterSelection(Selection().NombreLignesExtraites(), true, false);
  if (Resultat != cResultatSelectionOK) return false;
  TypeSelection L;
  if (!Selection().Table()->LireArticle(Selection().Table()->Courant().NumeroArticleCourant(), L)) return false;
  ANumeroChoisi = L.NumeroPointeur;
  return true;
}

}  // namespace qv
