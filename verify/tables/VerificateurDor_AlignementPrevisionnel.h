// The verifier of the forecast alignments: the subject lost set to the default subject, then an
// alignment of one service takes its service's subject and the default colour, and an alignment
// that no course or no service uses is deleted.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

class TVerificateurAlignementPrevisionnel_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;
};

class TVerificateurAlignementPrevisionnel : public TVerificateurAlignementPrevisionnel_Base {
 public:
  using TVerificateurAlignementPrevisionnel_Base::TVerificateurAlignementPrevisionnel_Base;
  String NomClasse() const override { return u"TVerificateurAlignementPrevisionnel"; }
  void AjouterVerificateurs() override;
};

// An alignment of exactly one service whose subject is not the service's: it takes it.
class TVerificateurCoherenceMatiereDAlignementPrevisionnel : public TVerificationArticleDorCorrectionModification {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
  void CorrigerArticle(void* AArticle) override;

 private:
  Cardinal FNumeroMatiere = 0;
};

// An alignment of exactly one service takes the default colour.
class TVerificateurCoherenceCouleurDAlignementPrevisionnel : public TVerificationArticleDorCorrectionModification {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
  void CorrigerArticle(void* AArticle) override;
};

// No course of the alignment: deleted.
class TVerificateurUtilisationParCoursPrevisionnelDAlignementPrevisionnel
    : public TVerificationArticleDorCorrectionSuppression {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

// No service in the alignment: deleted.
class TVerificateurUtilisationParServicePrevisionnelDAlignementPrevisionnel
    : public TVerificationArticleDorCorrectionSuppression {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

}  // namespace qv
