// Week sets read against the calendar: the weeks without any open day (holiday weeks), the number
// of open weeks of a week set, the whole calendar periods a week set touches, and where the A-week
// and B-week parts of a week set go when the year's weeks are shifted.
//
// The closed weeks are kept once computed, with what they were computed from (the year's dates,
// the grid's open days and every holiday's dates): each read compares those with the base's and
// computes again when one differs, so a change of the holidays, of the open days or of the dates,
// a rollback or a replay included, is seen without anybody having to invalidate.
#pragma once

#include <array>
#include <vector>

#include "core/base/Types.h"
#include "core/objets/Domaine.h"
#include "tables/BaseXi.h"

namespace qv {

class TXiCalendrier;
class TXiJourFerie;
class TXiPeriodeCalendrier;
class TXiRelationAlternancePeriodeCalendrierCalendrier;
class TParametresAnnee;
class TParametresConfiguration;
class TParametresGrille;

class TRequetesDomaines : public TRequetesXi {
 public:
  // None of the objects is owned.
  TRequetesDomaines(TXiCalendrier* ACalendriers, TXiPeriodeCalendrier* APeriodes,
                    TXiRelationAlternancePeriodeCalendrierCalendrier* ALiens, TXiJourFerie* AJoursFeries,
                    TParametresAnnee* AAnnee, TParametresGrille* AGrille, TParametresConfiguration* AConfiguration);

  // The weeks 1 to 52 without any open day: the grid's closed days, the days before the year's
  // first day and after its last, the holidays, and every week beyond the year's grid weeks.
  TypeDomaine DomaineSemainesFermees() const;
  // Forgets the closed weeks; whether they were computed.
  bool InvaliderSemainesFermees();
  // The weeks 1 to 52 of ADomaine that are not closed.
  Integer NombreSemainesOuvertes(TypeDomaine ADomaine) const;
  // The weeks of the calendar's periods (of every period with calendar 0) that ADomaine meets,
  // the full-year period left out; all weeks when that covers the year's weeks or when the only
  // period is the full year's.
  TypeDomaine DomaineEtenduAuxPeriodes(TypeDomaine ADomaine, Cardinal ACalendrier) const;
  // Moves the A and B parts of a week set of a source year of ANombre weeks onto a target year
  // of ANombreCible weeks in which source week ADecalage is week 1; the target weeks without a
  // source week are filled alternately from the source's first (before) or last (after) A and B
  // weeks.
  void DecalerDomainesAB(Integer ADecalage, Integer ANombreCible, Integer ANombre, TypeDomaine AA, TypeDomaine AB,
                         TypeDomaine& AResultatA, TypeDomaine& AResultatB) const;

 private:
  // What the closed weeks are computed from: the year's dates and the grid's open days, then
  // every holiday's first and last day in table order.
  struct TypeCadreSemaines {
    TDateTime PremiereDate = 0, DerniereDate = 0, PremiereDateSemaine = 0, DerniereDateSemaine = 0;
    std::array<Boolean, 7> JoursOuvres{};
    friend bool operator==(const TypeCadreSemaines&, const TypeCadreSemaines&) = default;
  };
  struct TypeEntreesSemainesFermees {
    TypeCadreSemaines Cadre;
    std::vector<std::array<TDateTime, 2>> JoursFeries;
  };
  TypeCadreSemaines LireCadre() const;
  TypeEntreesSemainesFermees LireEntrees() const;
  // Whether the closed weeks are computed from what the base holds now (nothing is copied).
  bool EntreesInchangees() const;
  static TypeDomaine CalculerSemainesFermees(const TypeEntreesSemainesFermees& AEntrees);

  TXiPeriodeCalendrier* FPeriodes;
  TXiRelationAlternancePeriodeCalendrierCalendrier* FLiens;
  TXiJourFerie* FJoursFeries;
  TParametresAnnee* FAnnee;
  TParametresGrille* FGrille;

  mutable bool FSemainesFermeesCalculees = false;
  mutable TypeDomaine FSemainesFermees;
  mutable TypeEntreesSemainesFermees FEntrees;
};

}  // namespace qv
