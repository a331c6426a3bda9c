// The verifier of the forecast courses: the level lost cleared, the service or the alignment
// lost deleting; then a course of both a service and an alignment, or of neither, of an empty
// alignment or of a father service, the services' own courses beside an alignment's, lesson
// durations off the grid's places, a course of no duration, its level, a service's second
// course and its compositions.
#pragma once

#include "school/services/teaching/ServiceCoursPrevisionnel.interface.h"
#include "verify/tables/VerificateurTableDor.h"
#include "verify/tables/VerificationsPrevisionnels.h"

namespace qv {

struct TSuppressionCoursPrevisionnel {
  using I = IServiceCoursPrevisionnel;
  static constexpr TGetterService<I> Service = &GetServiceCoursPrevisionnel;
  static constexpr const char16_t* Fait = u"Suppression du CoursPrevisionnel numéro ";
  static constexpr const char16_t* Echec = u"Suppression impossible pour le CoursPrevisionnel numéro ";
};

class TVerificateurCoursPrevisionnel_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;
};

class TVerificateurCoursPrevisionnel : public TVerificateurCoursPrevisionnel_Base {
 public:
  using TVerificateurCoursPrevisionnel_Base::TVerificateurCoursPrevisionnel_Base;
  String NomClasse() const override { return u"TVerificateurCoursPrevisionnel"; }
  void AjouterVerificateurs() override;
};

// Both a service and an alignment: the course keeps the one its service's alignment calls for.
class TVerificateurAlignementEtServicePrevisionnels1DeCoursPrevisionnel
    : public TVerificationArticleDorCorrectionModification {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
  void CorrigerArticle(void* AArticle) override;
};

class TVerificateurAlignementEtServicePrevisionnels2DeCoursPrevisionnel
    : public TVerificationArticleDorCorrectionSuppression {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

// An alignment of no service: the alignment, then the course, deleted.
class TVerificateurAlignementPrevisionnel2DeCoursPrevisionnel : public TVerificationArticleDorCorrectionSuppression {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
  void Corriger(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;

 private:
  Cardinal FAlignement = 0;
};

class TVerificateurServicePrevisionnel2DeCoursPrevisionnel : public TVerificationArticleDorCorrectionSuppression {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

// An alignment's course beside the own courses of its services: those deleted.
class TVerificateurDoublonServicePrevisionnelDeCoursPrevisionnel
    : public TVerificationPrevisionnelle<TSuppressionCoursPrevisionnel> {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;

 protected:
  String Reparer(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions) override;

 private:
  TCardinalDynArray FListeCoursDoublon;
};

// A lesson duration that is no whole number of the grid's places: rounded to them.
class TVerificateurDureesCoursPrevisionnel : public TVerificationArticleDorCorrectionModification {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
  void CorrigerArticle(void* AArticle) override;
};

class TVerificateurDureeTotalCoursPrevisionnel : public TVerificationArticleDorCorrectionSuppression {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

// The level of the service's forecast class, else the one the alignment's services share.
class TVerificateurCoherenceNiveauDeCoursPrevisionnel : public TVerificationArticleDorCorrectionModification {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
  void CorrigerArticle(void* AArticle) override;

 private:
  Cardinal FNumeroNiveau = 0;
};

class TVerificateurCoursPrevisionnelPourServicePrevisionnel : public TVerificationArticleDorCorrectionSuppression {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

// No composition, more than 16, or one of no lesson: rebuilt from the former ones (up to 16)
// or from the service's durations.
class TVerificateurCompositionCoursPrevisionnel : public TVerificationPrevisionnelle<TSuppressionCoursPrevisionnel> {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;

 protected:
  String Reparer(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions) override;
};

}  // namespace qv
