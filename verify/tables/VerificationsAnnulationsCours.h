// The tables of the courses' cancellations, substitutions, council-hindering courses, labels
// and replacement requests: their references deleted with what they name, and their checks,
// each of which deletes the faulty article.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

// Declares TVerificateur<T>_Base with its rows and TVerificateur<T>, which adds the checks.
#define QV_VERIFICATEUR_AVEC_VERIFICATIONS(T)                                                         \
  class TVerificateur##T##_Base : public TVerificateurTableDor {                                       \
   public:                                                                                             \
    using TVerificateurTableDor::TVerificateurTableDor;                                                \
    std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;               \
  };                                                                                                   \
  class TVerificateur##T : public TVerificateur##T##_Base {                                            \
   public:                                                                                             \
    using TVerificateur##T##_Base::TVerificateur##T##_Base;                                            \
    String NomClasse() const override { return u"TVerificateur" #T; }                                  \
    void AjouterVerificateurs() override;                                                              \
  };

#define QV_VERIFICATION_SUPPRESSION(C)                                                                   \
  class C : public TVerificationArticleDorCorrectionSuppression {                                       \
   public:                                                                                              \
    void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override; \
  };

}  // namespace qv
