// The web entry of one pupil's school-record appraisals (kind FicheScolaire): a year appraisal
// per service, at the class's level, for the meta-subject of the service's subject.
//
//   Classe, Eleve   required ("Erreur xml")
//   Periode*        a reference Service and an Appreciation child
// What every appraisal entry shares, the rights and the comment bank: TSaisieHttpAppreciations_.
#pragma once

#include "webentry/SaisieHttpAppreciations_.h"

namespace qv {

class TSaisieHttpScolaire : public TSaisieHttpAppreciations_ {
 public:
  using TSaisieHttpAppreciations_::TSaisieHttpAppreciations_;

 protected:
  void TraiterAppreciations(const TypeParametresHttpSaisie& AParametres) override;
};

}  // namespace qv
