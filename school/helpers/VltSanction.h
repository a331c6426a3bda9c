// The default extraction criteria of the sanctions: the process-wide record the screens start
// from, filled from the current base and emptied when a base is closed. Main thread only.
#pragma once

#include "core/base/DateHeure.h"
#include "core/base/EnsembleCardinal.h"
#include "core/base/Types.h"

namespace qv {

struct TypeDatePeriode {
  TDateTime Debut = 0, Fin = 0;
};

struct TypeCriteresExtractionSanction {
  TypeDatePeriode DatesDemande;
  TypeEnsembleCardinal TabDecideur;  // staff numbers, 0 among them
  TypeEnsembleCardinal TabClasses;
  TypeEnsembleCardinal TabNature;  // sanction natures, 0 among them
};

extern TypeCriteresExtractionSanction CriteresExtractionSanctions;

// The three sets emptied, the dates zeroed.
void ViderCriteresExtractionSanction(TypeCriteresExtractionSanction& ACriteres);
// Emptied, then: the requests of the week of AAujourdhui (a date, its time dropped) within the
// school year's first 365 days from the start of its first week, else of the year's second week,
// from that week's first day over the grid's open days; 0 and every staff member allowed to
// decide sanctions; the visible classes; 0 and every sanction nature. Without a base, or without
// the year's and the grid's parameters, left empty.
void InitialiserCriteresExtractionSanction(TypeCriteresExtractionSanction& ACriteres, TDateTime AAujourdhui = Date());

}  // namespace qv
