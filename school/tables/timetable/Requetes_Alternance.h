// Which week alternation fits a course: among the alternations of the course's weeks that have a
// link in its calendar, the one whose frequencies are the course's, else the one sharing most of
// them with the fewest frequencies, else the empty alternation.
#pragma once

#include <memory>
#include <vector>

#include "core/base/Types.h"
#include "core/objets/Domaine.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "tables/BaseXi.h"

namespace qv {

class TXiAlternance;
class TXiCalendrier;
class TXiRelationAlternancePeriodeCalendrierCalendrier;

class TRequetesAlternance;

// While one lives, the query object's AlternanceDeCours gives a course the answer already found
// for another of the same potential weeks, period, state, choice of weeks and calendar (the
// fields the answer depends on, with the empty alternation's number). Any change of the
// alternations or of their calendars' links, made or undone, forgets what was found. They nest;
// none owns the query object.
class TMemoireAlternances {
 public:
  explicit TMemoireAlternances(const TRequetesAlternance& ARequetes);
  ~TMemoireAlternances();
  TMemoireAlternances(const TMemoireAlternances&) = delete;
  TMemoireAlternances& operator=(const TMemoireAlternances&) = delete;

 private:
  friend class TRequetesAlternance;
  class THookOubli;
  struct TTrouvee {
    TypeDomaine Domaine;
    TypeGenrePeriode Periode;
    TypeEtatCours Etat;
    TypeChoixSemaine Choix;
    Cardinal Calendrier;
    Cardinal Vide;  // the empty alternation's number then
    Cardinal Alternance;
  };
  const TRequetesAlternance& FRequetes;
  TMemoireAlternances* FAvant;
  std::vector<TTrouvee> FTrouvees;
  std::unique_ptr<THookOubli> FOubliAlternances, FOubliLiens;
};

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
  friend class TMemoireAlternances;
  mutable TMemoireAlternances* FMemoire = nullptr;
};

}  // namespace qv
