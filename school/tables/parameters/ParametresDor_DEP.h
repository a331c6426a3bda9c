// The absence-statistics settings (block "DEP"): the absence threshold, the closing half-days
// and the number of open half-days. Declared in ParametresDor_DEP.parametres.
#pragma once

#include "core/base/Classe.h"
#include "school/tables/parameters/ParametresDor_Calculateur.h"
#include "school/tables/parameters/ParametresDor_DEP.parametres.h"
#include "tables/ParametresBase.h"

namespace qv {

class TParametresDEP : public TParametresBase {
  QV_PARAMETRES(TParametresDEP)

  const TArrayDemiJourOfTDateTime& GetJoursFermeture() const { return FJoursFermeture; }
  // Adds or removes a closing date of a half-day (0-1, ERangeError otherwise) and records the
  // command whether or not the set changed.
  void SetJourFermeture(Cardinal ADemiJournee, TDateTime ADate, Boolean AAjouter);
  // Both sets copied; no rollback image, no command (the stored section's reading).
  void SetJoursFermeture(const TArrayDemiJourOfTDateTime& AValeur) { FJoursFermeture.Assigner(AValeur); }

  QV_PARAMETRES_DECLARES_TParametresDEP
};

}  // namespace qv
