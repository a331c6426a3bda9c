// The verifier of the students' marks: student and test deleting, and the check that the student
// has a class at the test's date, whose correction deletes a special mark (absent, exempt, not
// marked...) and leaves a mark with a value as it is. The marks' calls it makes are those of the
// web marks entry (school/services/assessment/AppelsGardesNotesDEleve.h).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

class TVerificateurNoteDEleve_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;
};

class TVerificateurNoteDEleve : public TVerificateurNoteDEleve_Base {
 public:
  using TVerificateurNoteDEleve_Base::TVerificateurNoteDEleve_Base;
  String NomClasse() const override { return u"TVerificateurNoteDEleve"; }
  // The inherited correctors, then TVerificateurCoherenceDateDeNoteDEleve.
  void AjouterVerificateurs() override;
};

// A mark whose test can be read while its student has no class at the test's date: reported;
// corrected (stop flag set, nothing reported) by deleting a special mark.
class TVerificateurCoherenceDateDeNoteDEleve : public TVerificationArticleDor {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
  void Corriger(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

}  // namespace qv
