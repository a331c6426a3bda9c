// The absence-statistics settings (block "DEP"): the absence threshold, the closing half-days
// and the number of open half-days.
#pragma once

#include "core/base/Classe.h"
#include "school/tables/core/ParametresDor_Calculateur.h"
#include "tables/ParametresBase.h"

namespace qv {

class TParametresDEP : public TParametresBase {
  // InitialiserValeurs: two hours, no closing day, no open half-day.
  QV_PARAMETRES(TParametresDEP)

  Double GetSeuilDEP() const { return FSeuilDEP; }
  const TArrayDemiJourOfTDateTime& GetJoursFermeture() const { return FJoursFermeture; }
  Integer GetNbDemiJourneesOuvrees() const { return FNbDemiJourneesOuvrees; }

  void SetSeuilDEP(Double AValeur);
  // Adds or removes a closing date of a half-day (0-1, ERangeError otherwise) and records the
  // command whether or not the set changed.
  void SetJourFermeture(Cardinal ADemiJournee, TDateTime ADate, Boolean AAjouter);
  void SetNbDemiJourneesOuvrees(Integer AValeur);
  // Both sets copied; no rollback image, no command (the stored section's reading).
  void SetJoursFermeture(const TArrayDemiJourOfTDateTime& AValeur) { FJoursFermeture.Assigner(AValeur); }

 private:
  Double FSeuilDEP = 0;
  TArrayDemiJourOfTDateTime FJoursFermeture;
  Integer FNbDemiJourneesOuvrees = 0;
};

}  // namespace qv
