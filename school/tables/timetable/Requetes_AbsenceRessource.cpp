/*
 * Finds an absence's status in two steps: the absence gives its motive and resource genre, then
 * the motives' table gives the status for that pair.
 */
#include "school/tables/timetable/Requetes_AbsenceRessource.h"

#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/timetable/TableDor_AbsenceRessource.h"

namespace qv {

TypeStatutMotif TRequetesAbsenceRessource::StatutDAbsence(Cardinal AAbsence) const {
  TypeAbsenceRessource A;
  // A failed read leaves no motive to look up.
  if (!FAbsences->LireArticle(AAbsence, A)) return SMAucun;
  return FMotifs->GetStatutMotif(A.NumeroMotif, A.GenreRessource);
}

template <>
TRequetesAbsenceRessource* TBaseXiDor::CreerRequetesReellesVlt<TRequetesAbsenceRessource>() {
  return EnregistrerRequetes(
      std::make_unique<TRequetesAbsenceRessource>(Table<TXiAbsenceRessource>(), Table<TXiMotifAbsenceRessource>()));
}

}  // namespace qv
