// The timetable's courses: their label cleared when gone (their other references are reported
// by the references pass and repaired by the checks); their references, kinship, duration,
// calendar, states, week sets, places, resources, council, overflow of the grid or of their
// father, flags and real distribution mode.
#pragma once

#include "core/base/EnsembleCardinal.h"
#include "school/tables/teaching/TableDor_Cours.enregistrement.h"
#include "school/tables/parameters/Type_EnsembleGenreRessource.h"
#include "verify/tables/VerificateurTableDor.h"

namespace qv {

class TVerificateurCours_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;
  // Subject, site, weighting, alternation and modality (check 1), father (check 2), calendar
  // (check 4).
  std::span<const char16_t* const> ReferencesSansCorrecteur() const override;
};

class TVerificateurCours : public TVerificateurCours_Base {
 public:
  using TVerificateurCours_Base::TVerificateurCours_Base;
  String NomClasse() const override { return u"TVerificateurCours"; }
  // The inherited corrector, then the course checks in their order.
  void AjouterVerificateurs() override;
  // Each one check alone, corrected over the courses of ABaseXi; the report under AErreurMere.
  static void VerifierRessourcesDeCoursFils(TBaseXi* ABaseXi, TRef<IErreur>& AErreurMere);
  static void VerifierPrecisionDeGroupeSiUnSeulProfesseur(TBaseXi* ABaseXi, TRef<IErreur>& AErreurMere);
  static void VerifierIdentifiantCoursFils(TBaseXi* ABaseXi, TRef<IErreur>& AErreurMere);
};

// The grid of the course checks, read when a check runs: the places of a day and NONPLACE.
struct TGrilleCours {
  Cardinal PlacesParJour = 0;
  Cardinal NonPlace = 0;
};

// A course whose fault is in its own record, mended on a copy (CorrigerArticle); the course as
// read, the grid and the base are at hand for the test.
class TVerificationCours : public TVerificationArticleDorCorrectionModification {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
  void CorrigerArticle(void*) override {}

 protected:
  // The fault's text, empty when none.
  virtual String Faute(Cardinal ANumero, const TypeCours& ACours, const TGrilleCours& AGrille) = 0;
  TGrilleCours Grille() const;
};

#define QV_VERIFICATION_COURS(C)                                                                \
  class C : public TVerificationCours {                                                         \
   public:                                                                                      \
    void CorrigerArticle(void* AArticle) override;                                              \
                                                                                                \
   protected:                                                                                   \
    String Faute(Cardinal ANumero, const TypeCours& ACours, const TGrilleCours& AGrille) override; \
  };

// 1. References that designate nothing, put back to the built-in articles (a site to 0).
QV_VERIFICATION_COURS(TVerificateurReferencementCorrigeableDeCours)
// 4. The calendar of a normal course: the first one it fits, else the first.
QV_VERIFICATION_COURS(TVerificateurNumeroCalendrierDeCours)
// 5. The state of a child course other than normal teaching: its father's.
QV_VERIFICATION_COURS(TVerificateurEtatDeCoursFils)
// 6. A normal father course without children becomes simple and unplaced.
QV_VERIFICATION_COURS(TVerificateurCoursPereSansFils)
// 8. Declared, reports nothing.
QV_VERIFICATION_COURS(TVerificateurDomainePotentielDeCours)
// 9. An unplaced normal course holds no week.
QV_VERIFICATION_COURS(TVerificateurDomaineCoursDeCours)
// 10. An unplaced normal course that is not a child is at NONPLACE.
QV_VERIFICATION_COURS(TVerificateurNonPlaceDeCours)
// 11. A placed normal course that is not a child and may take place on a closed week: of period
// Q, or on no week, it leaves the grid with its children.
QV_VERIFICATION_COURS(TVerificateurPeriodeEtDomaineDeCoursPlace)
// 16. A simple or child course has no element 0 in its information.
QV_VERIFICATION_COURS(TVerificateurChampsDeCoursFilsOuSimple)
// 17. A co-taught course that cannot be on its potential weeks is no longer co-taught.
QV_VERIFICATION_COURS(TVerificateurCoenseignementDeCours)
// 18. The real distribution mode: Personnalise for a father, Aucun for any other course.
QV_VERIFICATION_COURS(TVerificateurModeRepartitionReelDeCours)
// 24. An unplaced normal course lasts at most a day.
QV_VERIFICATION_COURS(TVerificateurDureeDeCoursTropGrande)
// 25. No yellow lock on an unplaced course.
QV_VERIFICATION_COURS(TVerificateurVerrouJauneSurCoursPlace)

#undef QV_VERIFICATION_COURS

// 2. Kinship and father as the father/child links say; a child with children is deleted at the
// second correction.
class TVerificateurParenteEtCoursPereDeCours : public TVerificationArticleDorCorrectionModificationAvecNumero {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
  bool CorrigerArticleNumero(void* AArticle, Cardinal ANumeroArticle) override;
};

// 15. A normal course overflowing the grid, or a child its father: shortened; a child beyond a
// father shorter than a day takes its brothers out of the grid and lasts one place; beyond a
// longer father it is deleted.
class TVerificateurDepassementGrilleDeCours : public TVerificationArticleDorCorrectionModificationAvecNumero {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
  bool CorrigerArticleNumero(void* AArticle, Cardinal ANumeroArticle) override;
};

// 7. A normal child course with a teacher, a class, a room, or a class part whose class is not
// there either, that its father lacks: the father taken off the grid when the child is placed,
// the resource added to the father (or, when the father holds an associated resource, removed
// from the child) through the course service; the child deleted at a later correction. The
// service calls are one nested level: when the service does not offer them (this product offers
// neither the change of a course's resources nor the placement), nothing is kept, the fault's
// text followed by " impossible" is reported and the check stops on the child.
class TVerificateurRessourcesDeCoursFils : public TVerificationArticleDor {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
  void Corriger(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;

 private:
  TypeListeGenreRessourceEtNumero FGenreNumeroErreurs;
};

// 19. Two links of a course with one group name: the names cleared through the link table; a
// father whose children of weeks A, B or AB overlap made simple through the course service
// (taken off the grid and of period Q when it must), its refusal reported. The correction is one
// nested level: when the service does not offer the change (this product does not), nothing of
// the course is kept, the fault's text followed by " impossible" is reported and the check stops
// on the course.
class TVerificateurNomDeGroupePreciseDeCours : public TVerificationArticleDor {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
  void Corriger(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;

 private:
  TypeEnsembleCardinal FRelationsDupliquees;
  String FTexte;
};

// 3. 12. 13. 14. 22. The deleted ones.
class TVerificateurDureeNulleDeCours : public TVerificationArticleDorCorrectionSuppression {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};
class TVerificateurCoursSansRessource : public TVerificationArticleDorCorrectionSuppression {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};
class TVerificateurConseilDeCours : public TVerificationArticleDorCorrectionSuppression {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};
class TVerificateurCoursFilsNonPlace : public TVerificationArticleDorCorrectionSuppression {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};
class TVerificateurEtatDeCoursSubstitut : public TVerificationArticleDorCorrectionSuppression {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

// 20. A normal course that is not a child with a single teacher link: that link's group-name
// precision is the national-import group's name of the course, or none; cleared once through
// the link table, the course deleted at a later correction.
class TVerificateurPrecisionDeGroupeUnSeulProfesseur : public TVerificationArticleDor {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
  void Corriger(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;

 private:
  Cardinal FNumeroRelation = 0;
};

// 21. A substitute course whose normal course cannot be cancelled on the substituted weeks.
class TVerificateurCoursNormalDeCoursSubstitut : public TVerificationArticleDorCorrectionSuppression {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

// 23. Two children of one father with one course identifier (other than 0): this one's identifier cleared
// through the low-level course service; the check stops on the article.
class TVerificateurIdentifiantCoursFils : public TVerificationArticleDor {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
  void Corriger(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

// A course placed: imposed or put.
bool EstCoursPlace(const TypeCours& ACours);

}  // namespace qv
