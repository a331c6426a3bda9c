// The verifier of the forecast class structures: the discipline lost cleared, then a structure
// of no service deleted, a split structure brought to two structures and a structure grouping
// services that cannot be grouped ungrouped.
#pragma once

#include "school/services/timetable/ServiceStructureClassePrev.interface.h"
#include "verify/tables/VerificateurTableDor.h"
#include "verify/tables/VerificationsPrevisionnels.h"

namespace qv {

struct TSuppressionStructureClassePrev {
  using I = IServiceStructureClassePrev;
  static constexpr TGetterService<I> Service = &GetServiceStructureClassePrev;
  static constexpr const char16_t* Fait = u"Suppression de la StructureClassePrev numéro ";
  static constexpr const char16_t* Echec = u"Suppression impossible pour la StructureClassePrev numéro ";
};

class TVerificateurStructureClassePrev_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;
};

class TVerificateurStructureClassePrev : public TVerificateurStructureClassePrev_Base {
 public:
  using TVerificateurStructureClassePrev_Base::TVerificateurStructureClassePrev_Base;
  String NomClasse() const override { return u"TVerificateurStructureClassePrev"; }
  void AjouterVerificateurs() override;
  // The split-structure count check alone, corrected, over the base's table; its report added to
  // AErreurMere.
  static void VerifierNbStructuresDedStructureClassePrev(TBaseXiDor* ABaseXi, TRef<IErreur>& AErreurMere);
};

class TVerificateurServiceStructureClassePrev : public TVerificationArticleDorCorrectionSuppression {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

class TVerificateurNbStructuresDedStructureClassePrev : public TVerificationPrevisionnelle<TSuppressionStructureClassePrev> {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;

 protected:
  String Reparer(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions) override;
};

class TVerificateurRegroupementStructureClassePrev : public TVerificationPrevisionnelle<TSuppressionStructureClassePrev> {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;

 protected:
  String Reparer(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions) override;
};

}  // namespace qv
