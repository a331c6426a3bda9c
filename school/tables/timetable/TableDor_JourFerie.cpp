/*
 * Finds the holiday of a date with a single step through the index of end dates.
 */
#include "school/tables/timetable/TableDor_JourFerie.h"

namespace qv {

Cardinal TXiJourFerie::JourFerieDeDate(TDateTime ADate) const {
  TypeJourFerie LCle{};
  LCle.DateFin = ADate;
  TypeParcoursXi LParcours;
  InitialiserParcoursSurCle(FIndexFin, LCle, 0, LParcours);
  TypeJourFerie L{};
  if (!SuivantEtLire(LParcours, L)) return 0;
  // With ranges 3 to 5 and 18 to 20, day 10 reaches the second, which starts too late, and gives
  // 0.
  return ADate >= L.DateDebut ? LParcours.FNumero : 0;
}

}  // namespace qv
