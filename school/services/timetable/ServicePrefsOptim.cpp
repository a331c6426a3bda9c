/*
 * Stores optimisation preferences by resource, the number and kind of the resource together
 * deciding whether a row is overwritten or created. Deleting several rows goes through the
 * deletion of a single one.
 */
#include "school/services/timetable/ServicePrefsOptim.h"

#include "school/services/core/RangeesServicesLocaux.h"
#include "school/tables/timetable/TableDor_PrefsOptim.h"

namespace qv {

void TServicePrefsOptim::Modifier(Cardinal ANumeroPrefsOptim, const TypePrefsOptim& APrefsOptim) {
  ModifierSurModeleGardantIdent(FTable, ANumeroPrefsOptim, APrefsOptim);
}

void TServicePrefsOptim::CreerOuModifier(const TypePrefsOptim& APrefsOptim) {
  // When a resource has several rows, the first one returned is modified and the others stay as
  // they are.
  const TCardinalDynArray Existantes = FTable->PrefsDeRessource(APrefsOptim.NumeroRessource, APrefsOptim.GenreRessource);
  if (Existantes.empty())
    CreerArticleSurModele(FTable, APrefsOptim);
  else
    Modifier(Existantes.front(), APrefsOptim);
}

TRef<IResultat> TServicePrefsOptim::SupprimerTableau(const TCardinalDynArray& ATableauArticles,
                                                     TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Suppression, ATableauArticles, AOption,
                          [&](Cardinal N) { Supprimer(N); }, false);
}

QV_SERVICE_LOCAL(TServicePrefsOptim)

}  // namespace qv
