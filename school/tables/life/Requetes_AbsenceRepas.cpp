/*
 * Answers whether a meal absence can still be edited, by weighing the meal's lock, the year's
 * dates and the present place. Both methods ask the same lock from the meal control table, but
 * only the first one reads the clock.
 */
#include "school/tables/life/Requetes_AbsenceRepas.h"

#include <cmath>

#include "core/base/DateHeure.h"
#include "school/tables/life/TableDor_AbsenceRepas.h"
#include "school/tables/life/TableDor_ControleDemiPension.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/core/Requetes_Places.h"

namespace qv {

bool TRequetesAbsenceRepas::EstAbsenceRepasModifiable(TypeGenreRepasEleve AGenreRepas, TDateTime ADate) const {
  // The time of day is dropped so that the year's first and last dates are compared as whole days.
  const TDateTime LJour = std::floor(ADate);
  if (LJour > FAnnee->GetDerniereDate()) return false;
  const bool LVerrouille = FControles->EstRepasVerrouille(AGenreRepas, ADate);
  if (LJour < FAnnee->GetPremiereDate()) return !LVerrouille;
  const std::optional<Integer> LMaintenant = FPlaces->PlaceDeDateHeure(Now());
  // From the year's first date on, a present with no place, or at place 0, allows no change.
  if (!LMaintenant || *LMaintenant <= 0) return false;
  const Int64 LDebut = FPlaces->PremierePlaceDeDate(LJour);
  switch (AGenreRepas) {
    // The limit place itself is still allowed. If the date starts at place 30 and its afternoon 5
    // places later, lunch can change up to place 35 included.
    case RepasMidi: return !LVerrouille && *LMaintenant <= LDebut + Int64(FGrille->GetPlaceDemiJourneeAbsence());
    case RepasSoir: return !LVerrouille && *LMaintenant <= LDebut + Int64(FGrille->PlacesParJour());
    default: return false;
  }
}

TCardinalDynArray TRequetesAbsenceRepas::GetListeAbsencesRepasPrevuesModifiables(Cardinal AEleve,
                                                                                 TypeGenreRepasEleve AGenreRepas,
                                                                                 TDateTime ADate) const {
  if (FControles->EstRepasVerrouille(AGenreRepas, ADate)) return {};
  return FAbsences->GetListeAbsencesRepasPrevuesDeGenreDepuis(AEleve, AGenreRepas, ADate);
}

template <>
TRequetesAbsenceRepas* TBaseXiDor::CreerRequetesReellesVlt<TRequetesAbsenceRepas>() {
  return EnregistrerRequetes(std::make_unique<TRequetesAbsenceRepas>(
      Table<TXiAbsenceRepas>(), Table<TXiControleDemiPension>(), Parametres<TParametresGrille>(),
      Parametres<TParametresAnnee>(), Requetes<TRequetesPlaces>()));
}

}  // namespace qv
