// The web entry of the diploma appraisals of one discipline for several pupils (kind
// AppreciationsBrevetParDiscipline): year appraisals of the meta-subject at the "3e" level, on
// each pupil's first service of it.
//
//   Classe        read, no effect
//   MetaMatiere   the discipline
//   Eleve*        N the pupil and an Appreciation child
// What every appraisal entry shares, the rights and the comment bank: TSaisieHttpAppreciations_.
#pragma once

#include "webentry/SaisieHttpAppreciations_.h"

namespace qv {

class TSaisieHttpAppreciationsBrevet : public TSaisieHttpAppreciations_ {
 public:
  using TSaisieHttpAppreciations_::TSaisieHttpAppreciations_;

 protected:
  void TraiterAppreciations(const TypeParametresHttpSaisie& AParametres) override;
};

}  // namespace qv
