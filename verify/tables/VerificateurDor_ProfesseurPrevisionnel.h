// The verifier of the forecast teacher needs: the alignment line lost deleting, the wanted and
// proposed teachers and the discipline lost cleared; then a father need without descendants
// deleted, the durations of a need and of a father brought to their course's and descendants',
// and a second need of one line for one wanted teacher deleted.
#pragma once

#include "school/services/people/ServiceProfesseurPrevisionnel.interface.h"
#include "verify/tables/VerificateurTableDor.h"
#include "verify/tables/VerificationsPrevisionnels.h"

namespace qv {

struct TSuppressionProfesseurPrevisionnel {
  using I = IServiceProfesseurPrevisionnel;
  static constexpr TGetterService<I> Service = &GetServiceProfesseurPrevisionnel;
  static constexpr const char16_t* Fait = u"Suppression du ProfesseurPrevisionnel numéro ";
  static constexpr const char16_t* Echec = u"Suppression impossible pour le ProfesseurPrevisionnel numéro ";
};

class TVerificateurProfesseurPrevisionnel_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;
};

class TVerificateurProfesseurPrevisionnel : public TVerificateurProfesseurPrevisionnel_Base {
 public:
  using TVerificateurProfesseurPrevisionnel_Base::TVerificateurProfesseurPrevisionnel_Base;
  String NomClasse() const override { return u"TVerificateurProfesseurPrevisionnel"; }
  void AjouterVerificateurs() override;
};

// A father need (no alignment line) without descendants.
class TVerificateurRegroupementDeProfesseurPrevisionnel : public TVerificationArticleDorCorrectionSuppression {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

class TVerificateurDureeDeProfesseurPrevisionnel : public TVerificationPrevisionnelle<TSuppressionProfesseurPrevisionnel> {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;

 protected:
  String Reparer(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions) override;

 private:
  TypeDuree FDureeCoursPrev{};
};

// The condition of the grouping check, in its own words.
class TVerificateurRelationDeProfesseurPrevisionnelPere : public TVerificationArticleDorCorrectionSuppression {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

class TVerificateurDureePereDeProfesseurPrevisionnel
    : public TVerificationPrevisionnelle<TSuppressionProfesseurPrevisionnel> {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;

 protected:
  String Reparer(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions) override;

 private:
  TypeDuree FDureeTotalFils{};
};

class TVerificateurDoublonDeProfesseurPrevisionnel : public TVerificationArticleDorCorrectionSuppression {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

}  // namespace qv
