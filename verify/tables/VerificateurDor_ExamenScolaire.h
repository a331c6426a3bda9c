// The school exams: each built-in exam (one per diploma series) is held by one record; the
// others of that origin become user-created.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

class TVerificateurExamenScolaire_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
};

class TVerificateurExamenScolaire : public TVerificateurExamenScolaire_Base {
 public:
  using TVerificateurExamenScolaire_Base::TVerificateurExamenScolaire_Base;
  String NomClasse() const override { return u"TVerificateurExamenScolaire"; }
  void AjouterVerificateurs() override;

  // While more than one exam has its built-in origin, the exam becomes user-created through the
  // exams' service (reported); the exams are taken in ascending number, so the highest keeps it.
  // A refused change is reported and the check stops on the exam.
  class TVerificateurDesOriginesCreationsUniques : public TVerificationArticleDor {
   public:
    void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
    void Corriger(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
  };
};

}  // namespace qv
