// The links of courses to their resources: deleted with their course or resource, their
// alternation, weighting and subject put back; a group sharing a student with another group of
// the course, a group without all its components, a class part beside its class, the precisions
// of a child course's link, weeks that are not whole periods of the course's calendar, the
// partial links of a father or a child, and the doubled links of one course.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

class TVerificateurRelationCoursRessource_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;
};

class TVerificateurRelationCoursRessource : public TVerificateurRelationCoursRessource_Base {
 public:
  using TVerificateurRelationCoursRessource_Base::TVerificateurRelationCoursRessource_Base;
  String NomClasse() const override { return u"TVerificateurRelationCoursRessource"; }
  // The inherited correctors, then
  // TVerificateurPresenceGroupeAyantUnEleveEnCommunAvecGroupeDeRelation,
  // TVerificateurComposantesGroupeDeRelation, TVerificateurClasseDePartieDeRelation,
  // TVerificateurCoursFilsDeRelation, TVerificateurPeriodeDomaineDeRelation,
  // TVerificateurDomainePartielDeRelationCoursRessource and the table check
  // TVerificateurDoublonDeRelation.
  void AjouterVerificateurs() override;
  // The doubled links alone, corrected over the links of ABaseXi; the report under AErreurMere.
  static void VerifierDoublonsRelationsCoursRessource(TBaseXi* ABaseXi, TRef<IErreur>& AErreurMere);
};

// A group of a course with a student of another group of the course on common weeks.
class TVerificateurPresenceGroupeAyantUnEleveEnCommunAvecGroupeDeRelation
    : public TVerificationArticleDorCorrectionSuppression {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

class TVerificateurComposantesGroupeDeRelation : public TVerificationArticleDorCorrectionSuppression {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

class TVerificateurClasseDePartieDeRelation : public TVerificationArticleDorCorrectionSuppression {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

// A child course's link carries no weighting and the built-in alternation.
class TVerificateurCoursFilsDeRelation : public TVerificationArticleDorCorrectionModification {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
  void CorrigerArticle(void* AArticle) override;
};

// A normal course's link on whole periods of the course's calendar: widened to them.
class TVerificateurPeriodeDomaineDeRelation : public TVerificationArticleDorCorrectionModification {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
  void CorrigerArticle(void* AArticle) override;
};

// Reported only.
class TVerificateurDomainePartielDeRelationCoursRessource : public TVerificationArticleDor {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

// The links that repeat the course, genre and resource of the link before them (a teacher or a
// room only when it counts once): deleted, but a child's room its father lacks, moved to the
// father.
class TVerificateurDoublonDeRelation : public TVerificationTable {
 public:
  void Tester(TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
  void Corriger(TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;

 private:
  TCardinalDynArray FListeArticlesErrones;
};

}  // namespace qv
