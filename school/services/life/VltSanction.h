// The default extraction criteria of the sanctions: the process-wide record the screens start
// from, filled from the current base and emptied when a base is closed. Main thread only.
#pragma once

#include "core/base/DateHeure.h"
#include "core/base/EnsembleCardinal.h"
#include "core/base/Types.h"
#include "school/services/life/VltAbsenceEleve.h"

namespace qv {

struct TypeCriteresExtractionSanction {
  TypeDatePeriode DatesDemande;
  TypeEnsembleCardinal TabDecideur;  // staff numbers, 0 among them
  TypeEnsembleCardinal TabClasses;
  TypeEnsembleCardinal TabNature;  // sanction natures, 0 among them
};

extern TypeCriteresExtractionSanction CriteresExtractionSanctions;

// The week the default criteria start from, over the grid's open days from its first day: the
// week of AAujourdhui (its time dropped) counted from the start of the school year's first week
// when it lies from that start to ADernierJour (the year's last date, or 364 days after that
// start), else the week ASemaineHors (0 the first, 1 the second). False, APeriode zeroed,
// without a base or without the year's and the grid's parameters.
bool SemaineParDefautDesCriteres(TDateTime AAujourdhui, bool AJusquALaFinDeLAnnee, Integer ASemaineHors,
                                 TypeDatePeriode& APeriode);

// The three sets emptied, the dates zeroed.
void ViderCriteresExtractionSanction(TypeCriteresExtractionSanction& ACriteres);
// Emptied, then: the requests of the week of AAujourdhui (a date, its time dropped) within the
// school year's first 365 days from the start of its first week, else of the year's second week,
// from that week's first day over the grid's open days; 0 and every staff member allowed to
// decide sanctions; the visible classes; 0 and every sanction nature. Without a base, or without
// the year's and the grid's parameters, left empty.
void InitialiserCriteresExtractionSanction(TypeCriteresExtractionSanction& ACriteres, TDateTime AAujourdhui = Date());

}  // namespace qv
