// The web entry of a teacher's appraisals of one service for a grading period (kind
// Appreciations), per pupil, with the ECTS credits.
//
//   Periode                 the grading period
//   AppreciationGenerale    optional text, with Classe and Service: the service's general
//                           appraisal (rank 9) of the class, made, changed or deleted when empty
//   Eleve*                  N the pupil, references Service and Classe, Appreciation*, value ECTS
//                           (credits; none deletes them)
//
// A pupil whose class has its appraisals closed for the period is skipped.
// What every appraisal entry shares, the rights and the comment bank: TSaisieHttpAppreciations_.
#pragma once

#include "webentry/SaisieHttpAppreciations_.h"

namespace qv {

class TSaisieHttpAppreciations : public TSaisieHttpAppreciations_ {
 public:
  using TSaisieHttpAppreciations_::TSaisieHttpAppreciations_;

 protected:
  void TraiterAppreciations(const TypeParametresHttpSaisie& AParametres) override;
};

}  // namespace qv
