/*
 * Converts an absence's span of annual places into weeks, and checks whether a list of absences
 * shares one motive.
 */
#include "school/tables/timetable/TableDor_AbsenceRessource.h"

#include <algorithm>

#include "school/tables/core/FabriqueTablesVlt.h"
#include "school/tables/core/ParametresDor_Grille.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiAbsenceRessource, TXiAbsenceRessource_Base)

TypeDomaine TXiAbsenceRessource::DomaineDAbsence(Cardinal ANumero) const {
  TypeAbsenceRessource A;
  if (!LireArticle(ANumero, A) || !FGrille || A.PlaceFin < A.PlaceDebut) return {};
  // A negative number of places a day counts as 0, which the next line turns away before it can
  // divide.
  const Int64 LPlacesSemaine = Int64(std::max(FGrille->PlacesParJour(), 0)) * 7;
  if (LPlacesSemaine == 0) return {};
  TypeDomaine R;
  // Weeks past 52 fall outside every set of weeks.
  const Int64 LDebut = A.PlaceDebut / LPlacesSemaine + 1, LFin = std::min<Int64>(A.PlaceFin / LPlacesSemaine + 1, 52);
  // With 10 places a day, a week has 70: places 65 to 145 give 65 / 70 + 1 = 1 to 145 / 70 + 1 =
  // 3, so weeks 1 to 3.
  if (LDebut <= 52) R.InclureIntervalle(static_cast<Integer>(LDebut), static_cast<Integer>(LFin));
  return R;
}

bool TXiAbsenceRessource::ToutesDeMemeMotif(const TCardinalDynArray& AAbsences) const {
  if (AAbsences.empty()) return false;
  TypeAbsenceRessource A;
  // The result needs no test here: all_of begins with this same article and returns False if it
  // cannot be read.
  LireArticle(AAbsences.front(), A);
  const Cardinal LMotif = A.NumeroMotif;
  return std::all_of(AAbsences.begin(), AAbsences.end(), [&](Cardinal N) {
    TypeAbsenceRessource B;
    return LireArticle(N, B) && B.NumeroMotif == LMotif;
  });
}

QV_FABRIQUE_TABLE_VLT(TXiAbsenceRessource)

}  // namespace qv
