// The class parts: deleted with their class or partition, their national-import division
// cleared, a generation value gone reset with its kind; a named part of the default class, a
// partition of another class, a generation kind and value that do not agree, and the links a
// part must have with the parts it shares students with and, for a GAEV part, with the parts of
// the other partitions.
#pragma once

#include "core/base/EnsembleCardinal.h"
#include "school/tables/teaching/TableDor_PartieDeClasse.h"
#include "verify/tables/VerificationReparationSinonSuppression.h"

namespace qv {

class TVerificateurPartieDeClasse_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;
};

class TVerificateurPartieDeClasse : public TVerificateurPartieDeClasse_Base {
 public:
  using TVerificateurPartieDeClasse_Base::TVerificateurPartieDeClasse_Base;
  String NomClasse() const override { return u"TVerificateurPartieDeClasse"; }
  // The inherited correctors, then TVerificateurClasseParDefautDePartieDeClasse,
  // TVerificateurClasseDePartitionDePartieDeClasse, TVerificateurGenerationAutomatiqueDePartieDeClasse,
  // TVerificateurLiensSiEleveCommunDePartieDeClasse and TVerificateurLiensPartiesDeClasseGAEV.
  void AjouterVerificateurs() override;
  // The common-students check alone, corrected over the class parts of ABaseXi; the report under
  // AErreurMere, each reported part added to APartiesConcernees when given.
  static void VerifierLiensSiEleveCommunEntreParties(TBaseXi* ABaseXi, TRef<IErreur>& AErreurMere,
                                                     TCardinalDynArray* APartiesConcernees = nullptr);
};

class TVerificateurClasseParDefautDePartieDeClasse : public TVerificationArticleDorCorrectionSuppression {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

// The class of the part's partition: the part takes it.
class TVerificateurClasseDePartitionDePartieDeClasse : public TVerificationArticleDorCorrectionModification {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
  void CorrigerArticle(void* AArticle) override;
};

class TVerificateurGenerationAutomatiqueDePartieDeClasse : public TVerificationArticleDorCorrectionModification {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
  void CorrigerArticle(void* AArticle) override;
};

// With the management student by student: another part of the class sharing a student with this
// one and not linked to it by a required link is linked so.
class TVerificateurLiensSiEleveCommunDePartieDeClasse : public TVerificationArticleDorReparationSinonSuppression {
 public:
  TVerificateurLiensSiEleveCommunDePartieDeClasse();
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
  // Where the reported parts are recorded (not owned; nil: nowhere).
  TCardinalDynArray* TableauPartiesConcernees = nullptr;

 protected:
  String Reparer(Cardinal ANumeroArticle) override;

 private:
  TypeEnsembleCardinal FPartiesMalLiees;
};

// A GAEV part: linked to no part of its own partition, by a required link to every part of the
// other partitions.
class TVerificateurLiensPartiesDeClasseGAEV : public TVerificationArticleDorReparationSinonSuppression {
 public:
  TVerificateurLiensPartiesDeClasseGAEV();
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;

 protected:
  String Reparer(Cardinal ANumeroArticle) override;

 private:
  TypeEnsembleCardinal FPartiesManqueLien, FPartiesLienPasObliogatoire, FPartiesAvecLiensEnTrop;
};

// The deletion of a class part through its service (the management by student on).
extern const TSuppressionParService cSuppressionPartieDeClasse;

}  // namespace qv
