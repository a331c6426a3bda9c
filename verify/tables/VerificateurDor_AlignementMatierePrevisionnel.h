// The verifier of the forecast alignments' subject lines: the subject or the alignment lost
// deleting, then a line no service uses deleted and a line without forecast teacher given one.
#pragma once

#include "school/services/people/ServiceProfesseurPrevisionnel.interface.h"
#include "school/services/teaching/ServiceAlignementMatierePrevisionnel.interface.h"
#include "verify/tables/VerificateurTableDor.h"
#include "verify/tables/VerificationsPrevisionnels.h"

namespace qv {

// The lines' deletion by the retry frame (its report without accent on "numero").
struct TSuppressionAlignementMatierePrevisionnel {
  using I = IServiceAlignementMatierePrevisionnel;
  static constexpr TGetterService<I> Service = &GetServiceAlignementMatierePrevisionnel;
  static constexpr const char16_t* Fait = u"Suppression de l'AlignementMatierePrevisionnel numero ";
  static constexpr const char16_t* Echec = u"Suppression impossible pour l'AlignementMatierePrevisionnel numero ";
};

class TVerificateurAlignementMatierePrevisionnel_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;
};

class TVerificateurAlignementMatierePrevisionnel : public TVerificateurAlignementMatierePrevisionnel_Base {
 public:
  using TVerificateurAlignementMatierePrevisionnel_Base::TVerificateurAlignementMatierePrevisionnel_Base;
  String NomClasse() const override { return u"TVerificateurAlignementMatierePrevisionnel"; }
  void AjouterVerificateurs() override;
};

// No service on the line: deleted.
class TVerificateurUtilisationServicePrevDAlignementMatierePrevisionnel
    : public TVerificationArticleDorCorrectionSuppression {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

// No forecast teacher on the line: one is created for the course of the line's alignment.
class TVerificateurExistanceProfesseurPrevDAlignementMatierePrevisionnel
    : public TVerificationPrevisionnelle<TSuppressionAlignementMatierePrevisionnel> {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;

 protected:
  String Reparer(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions) override;
};

}  // namespace qv
