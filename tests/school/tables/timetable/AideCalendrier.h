// The school year, periods and calendars the week-set and course queries' tests build: the year
// from Tuesday 1 September 2026 to Wednesday 30 June 2027 on a Monday-to-Friday grid (44 grid
// weeks from Monday 31 August, two places an hour), periods and calendars whose links use one
// alternation.
#pragma once

#include <initializer_list>

#include "core/base/DateHeure.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/timetable/TableDor_Alternance.h"
#include "school/tables/timetable/TableDor_Calendrier.h"
#include "school/tables/timetable/TableDor_PeriodeCalendrier.h"
#include "school/tables/timetable/TableDor_RelationAlternancePeriodeCalendrierCalendrier.h"

namespace qv {

inline TDateTime Date(Word AAnnee, Word AMois, Word AJour) { return EncodeDate(AAnnee, AMois, AJour); }

inline void PreparerAnnee(TBaseXiVlt& ABase) {
  TParametresGrille& LGrille = *ABase.Parametres<TParametresGrille>();
  TypeValeursGrille V;
  V.JoursOuvres = {true, true, true, true, true, false, false};
  V.PremierJourSemaine = 2;
  V.PlacesParSequence = 2;
  V.SequencesParJour = 10;
  V.DureeSequence = 1.0 / 24;
  LGrille.Initialiser(V);
  ABase.Parametres<TParametresAnnee>()->SetPremiereEtDerniereDate(true, Date(2027, 6, 30), Date(2026, 9, 1));
}

inline Cardinal CreerPeriode(TBaseXiVlt& ABase, const char16_t* ALibelle, TypeDomaine ADomaine) {
  TXiPeriodeCalendrier& LPeriodes = *ABase.Table<TXiPeriodeCalendrier>();
  TypePeriodeCalendrier L{};
  LPeriodes.InitialiserContenu(L);
  L.Libelle = ALibelle;
  L.DomainePeriode = ADomaine;
  return LPeriodes.Creer(L);
}

// A calendar linking those periods with the alternation.
inline Cardinal CreerCalendrier(TBaseXiVlt& ABase, const char16_t* ALibelle, Cardinal AAlternance,
                                std::initializer_list<Cardinal> APeriodes) {
  TXiCalendrier& LCalendriers = *ABase.Table<TXiCalendrier>();
  TypeCalendrier L{};
  L.Libelle = ALibelle;
  L.Rang = LCalendriers.NombreArticles() + 1;
  const Cardinal R = LCalendriers.Creer(L);
  for (Cardinal P : APeriodes) {
    TypeRelationAlternancePeriodeCalendrierCalendrier LLien{};
    LLien.NumeroAlternance = AAlternance;
    LLien.NumeroPeriodeCalendrier = P;
    LLien.NumeroCalendrier = R;
    ABase.Table<TXiRelationAlternancePeriodeCalendrierCalendrier>()->Creer(LLien);
  }
  return R;
}

}  // namespace qv
