// Which week alternation fits a course: among the alternations of the course's weeks that have a
// link in its calendar, the one whose frequencies are the course's, else the one sharing most of
// them with the fewest frequencies, else the empty alternation.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Domaine.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "tables/BaseXi.h"

namespace qv {

class TXiAlternance;
class TXiCalendrier;
class TXiRelationAlternancePeriodeCalendrierCalendrier;

class TRequetesAlternance : public TRequetesXi {
 public:
  // None of the tables is owned.
  TRequetesAlternance(TXiAlternance* AAlternances, TXiCalendrier* ACalendriers, TXiCours* ACours,
                      TXiRelationAlternancePeriodeCalendrierCalendrier* ALiens);

  // Over the course's potential weeks.
  Cardinal AlternanceDeCours(const TypeCours& ACours) const;
  Cardinal AlternanceDeCoursSurDomaine(const TypeCours& ACours, TypeDomaine ADomaine) const;
  // The numerator of the first weekly alternation (by code) of exactly those weeks that has a
  // link in the calendar; 0 when none.
  Cardinal NumerateurAlternanceHebdomadaire(TypeDomaine ADomaine, Cardinal ACalendrier) const;

 private:
  // The alternations of exactly those weeks, by ascending code, that have a link in the calendar.
  TCardinalDynArray AlternancesDeCalendrierSurDomaine(TypeDomaine ADomaine, Cardinal ACalendrier) const;

  TXiAlternance* FAlternances;
  TXiCalendrier* FCalendriers;
  TXiCours* FCours;
  TXiRelationAlternancePeriodeCalendrierCalendrier* FLiens;
};

}  // namespace qv
