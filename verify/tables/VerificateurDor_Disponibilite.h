// The availabilities' verifier: the article named deleting, then nine checks on every
// availability (its kinds, its places, its weeks, its copies and the child courses).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

class TVerificateurDisponibilite_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;
};

class TVerificateurDisponibilite : public TVerificateurDisponibilite_Base {
 public:
  using TVerificateurDisponibilite_Base::TVerificateurDisponibilite_Base;
  String NomClasse() const override { return u"TVerificateurDisponibilite"; }
  // The inherited correctors, then the nine checks below in their order.
  void AjouterVerificateurs() override;
};

// The checks that delete a faulty availability, each by its test: GenreArticle beyond GA_Cours,
// GenreDisponibilite beyond GD_Priorite2, either place on or beyond the not-placed place, the
// end before the start, no week in the year's weekly frequency, a child course's availability.
class TVerificateurGenreArticleDeDisponibilite : public TVerificationArticleDorCorrectionSuppression {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};
class TVerificateurGenreDisponibiliteDeDisponibilite : public TVerificationArticleDorCorrectionSuppression {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};
class TVerificateurPlaceDebutDeDisponibilite : public TVerificationArticleDorCorrectionSuppression {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};
class TVerificateurPlaceFinDeDisponibilite : public TVerificationArticleDorCorrectionSuppression {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};
class TVerificateurPlacesDebutEtFinDeDisponibilite : public TVerificationArticleDorCorrectionSuppression {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};
class TVerificateurDomaineDisponibilite : public TVerificationArticleDorCorrectionSuppression {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};
class TVerificateurDisponibiliteCoursFils : public TVerificationArticleDorCorrectionSuppression {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

// Weeks beyond the full year, kept to the full year. The weeks are read through the week-set
// operations, which know weeks 1 to 52 only: the check never finds anything.
class TVerificateurDomaineInf52Disponibilite : public TVerificationArticleDorCorrectionModification {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
  void CorrigerArticle(void* AArticle) override;
};

// The other availabilities of the same article, kinds, places and weeks: deleted together
// through the availabilities' service by the first of the copies, which then passes; when
// copies are left, that availability itself is deleted.
class TVerificateurDoublonDisponibilite : public TVerificationArticleDor {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
  void Corriger(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;

 private:
  // The copies found by the last test, without repeats.
  TCardinalDynArray FTableauDoublons;
};

}  // namespace qv
