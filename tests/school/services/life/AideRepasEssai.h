// The meal absences' service of the tests that watch the forecasts a service asks for: a
// recording stand-in (each call in its Appels) that refuses every forecast while FRefuser is set.
#pragma once

#include "core/base/Exception.h"
#include "tests/support/school/services/people/AideServicesEleves.h"
#include "tests/support/school/services/people/AideJournalPersonnesStandIns.h"

namespace qv::test {

class TRepasEssai : public TIServiceAbsenceRepasProvisoire {
 public:
  using TIServiceAbsenceRepasProvisoire::TIServiceAbsenceRepasProvisoire;
  void CreerSupprimerOuModifierPourEleveNumeroALaDate(Cardinal AEleve, TDateTime ADate, TypeGenreRepasEleve ARepas,
                                                      TypeEtatAbsenceRepas AEtat, TypeGenreActionEtatAbsenceRepas AAction,
                                                      Boolean ATjs) override {
    if (FRefuser) throw Exception(u"refus");
    TIServiceAbsenceRepasProvisoire::CreerSupprimerOuModifierPourEleveNumeroALaDate(AEleve, ADate, ARepas, AEtat, AAction,
                                                                                   ATjs);
  }
  bool FRefuser = false;
};

}  // namespace qv::test
