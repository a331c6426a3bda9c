// The verifier of the forecast services: the alignment line and the discipline lost cleared,
// the forecast class or the subject lost deleting, the weighting lost set to the main one; then
// the count of children, a grouping's children that are not fathers, the alignment and the
// course a service needs, a father's alignment and course, the father recorded, the subject-MEF
// relations of a root, negative durations, a child's durations of several kinds and the class
// structures of a father.
#pragma once

#include <span>

#include "core/base/EnsembleCardinal.h"
#include "school/services/teaching/ServiceServicePrevisionnel.interface.h"
#include "verify/tables/VerificateurTableDor.h"
#include "verify/tables/VerificationsPrevisionnels.h"

namespace qv {

struct TSuppressionServicePrevisionnel {
  using I = IServiceServicePrevisionnel;
  static constexpr TGetterService<I> Service = &GetServiceServicePrevisionnel;
  static constexpr const char16_t* Fait = u"Suppression du ServicePrevisionnel numéro ";
  static constexpr const char16_t* Echec = u"Suppression impossible pour le ServicePrevisionnel numéro ";
};

class TVerificateurServicePrevisionnel_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;
  // The father: its own check.
  std::span<const char16_t* const> ReferencesSansCorrecteur() const override;
};

class TVerificateurServicePrevisionnel : public TVerificateurServicePrevisionnel_Base {
 public:
  using TVerificateurServicePrevisionnel_Base::TVerificateurServicePrevisionnel_Base;
  String NomClasse() const override { return u"TVerificateurServicePrevisionnel"; }
  void AjouterVerificateurs() override;
  // The fathers' check alone, corrected, over the base's table; its report added to AErreurMere.
  static void VerifierServicePrevisionnelDe15000A15011(TBaseXiDor* ABaseXi, TRef<IErreur>& AErreurMere);
  // The alignment check alone, the same way.
  static void CorrigerAlignementInexistantPourFils(TBaseXiDor* ABaseXi, TRef<IErreur>& AErreurMere);
};

class TVerificateurCoherenceNombreDeFilsDuServicePrevisionnel : public TVerificationArticleDorCorrectionModification {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
  void CorrigerArticle(void* AArticle) override;

 private:
  Cardinal FNombreRelation = 0;
};

// Each child of a grouping that is not a father replaced by a father made from it.
class TVerificateurRegroupementServicePrevisionnel : public TVerificationPrevisionnelle<TSuppressionServicePrevisionnel> {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;

 protected:
  String Reparer(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions) override;
};

class TVerificateurCoherenceAlignementDuServicePrevisionnel
    : public TVerificationPrevisionnelle<TSuppressionServicePrevisionnel> {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;

 protected:
  String Reparer(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions) override;
};

// A father with an alignment line or a course: both removed, its children made.
class TVerificateurCoherencetDuServicePrevisionnelPere
    : public TVerificationPrevisionnelle<TSuppressionServicePrevisionnel> {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;

 protected:
  String Reparer(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions) override;
};

class TVerificateurCoursPrevisionnelDuServicePrevisionnel
    : public TVerificationPrevisionnelle<TSuppressionServicePrevisionnel> {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;

 protected:
  String Reparer(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions) override;
};

// A father that is not the service itself, or a child that is not the father recorded for it.
class TVerificateurNumeroServicePereServicePrevisionnel
    : public TVerificationPrevisionnelle<TSuppressionServicePrevisionnel> {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;

 protected:
  String Reparer(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions) override;
};

class TVerificateurRelationServicePrevisionnelMatiereMEFServicePrevisionnel
    : public TVerificationArticleDorCorrectionSuppression {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

class TVerificateurDureePositiveServicePrevisionnel : public TVerificationPrevisionnelle<TSuppressionServicePrevisionnel> {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;

 protected:
  String Reparer(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions) override;
};

class TVerificateurCoherenceDureeServicePrevisionnelFils
    : public TVerificationPrevisionnelle<TSuppressionServicePrevisionnel> {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;

 protected:
  String Reparer(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions) override;
};

// An active father's class structures of one kind of duration beyond the highest-numbered one.
class TVerificateurStructurePrevServicePrevisionnel : public TVerificationPrevisionnelle<TSuppressionServicePrevisionnel> {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;

 protected:
  String Reparer(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions) override;

 private:
  TypeEnsembleCardinal FStructuresASupprimer;
};

}  // namespace qv
