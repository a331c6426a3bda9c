// The web entry of the class teacher's general appraisals (kind AppreciationsGenerales): one
// appraisal per pupil of the class for the grading period, with no service.
//
//   Periode, Classe   the grading period and the class
//   Eleve*            N the pupil and one Appreciation child
// What every appraisal entry shares, the rights and the comment bank: TSaisieHttpAppreciations_.
#pragma once

#include "webentry/SaisieHttpAppreciations_.h"

namespace qv {

class TSaisieHttpAppreciationsGenerales : public TSaisieHttpAppreciations_ {
 public:
  using TSaisieHttpAppreciations_::TSaisieHttpAppreciations_;

 protected:
  void TraiterAppreciations(const TypeParametresHttpSaisie& AParametres) override;
};

}  // namespace qv
