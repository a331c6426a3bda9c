#include "school/tables/life/TableDor_Dossier.h"

#include "core/base/DateHeure.h"
#include "school/tables/life/TableDor_ActeurDossier.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/life/TableDor_LieuDossier.h"
#include "school/tables/life/TableDor_ObjetDossier.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/people/TableDor_Professeur.h"

namespace qv {

namespace {

// The same day a year later, the last day of the month when that day does not exist (29
// February); the time of day dropped.
TDateTime UnAnPlusTard(TDateTime ADate) {
  Word A, M, J;
  DecodeDate(ADate, A, M, J);
  TDateTime R = 0;
  while (J > 0 && !TryEncodeDate(Word(A + 1), M, J, R)) --J;
  return R;
}

}  // namespace

TCardinalDynArray TXiDossier::GetListeDossiersComportementDePlusDUnAn() const {
  const TDateTime Aujourdhui = Date();
  TCardinalDynArray R;
  TypeParcoursXi LParcours;
  InitialiserParcours(LParcours);
  while (Suivant(LParcours)) {
    const TypeDossier& D = ArticleParcours(LParcours)->FContenu;
    if (D.GenreCategorieDossier == CD_Comportement && Aujourdhui > UnAnPlusTard(D.DateDossier))
      R.push_back(LParcours.FNumero);
  }
  return R;
}

}  // namespace qv
