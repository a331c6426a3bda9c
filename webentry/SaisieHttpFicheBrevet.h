// The web entry of one pupil's diploma sheet (kind FicheBrevet): a year appraisal per discipline
// at the "3e" level, on the pupil's first service of it.
//
//   Classe, Eleve   required ("Erreur xml")
//   Discipline*     N the meta-subject and an Appreciation child
// What every appraisal entry shares, the rights and the comment bank: TSaisieHttpAppreciations_.
#pragma once

#include "webentry/SaisieHttpAppreciations_.h"

namespace qv {

class TSaisieHttpFicheBrevet : public TSaisieHttpAppreciations_ {
 public:
  using TSaisieHttpAppreciations_::TSaisieHttpAppreciations_;

 protected:
  void TraiterAppreciations(const TypeParametresHttpSaisie& AParametres) override;
};

}  // namespace qv
