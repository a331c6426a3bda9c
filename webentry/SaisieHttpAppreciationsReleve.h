// The web entry of one pupil's transcript appraisals (kind AppreciationReleve), per service.
//
//   Classe, Periode, Eleve   required ("Erreur xml")
//   Service*                 N the service and its Appreciation* (the report card's: ECTS too)
//   Appreciation*            the appraisals without service
//
// A (class, period) whose appraisals are closed changes nothing. The report card's entry
// (TSaisieHttpBulletin) is this one with the services' credits.
// What every appraisal entry shares, the rights and the comment bank: TSaisieHttpAppreciations_.
#pragma once

#include "webentry/SaisieHttpAppreciations_.h"

namespace qv {

class TSaisieHttpAppreciationsReleve : public TSaisieHttpAppreciations_ {
 public:
  using TSaisieHttpAppreciations_::TSaisieHttpAppreciations_;

 protected:
  void TraiterAppreciations(const TypeParametresHttpSaisie& AParametres) override;
  // The services' ECTS credits are entered too.
  virtual bool AvecECTS() const { return false; }
};

}  // namespace qv
