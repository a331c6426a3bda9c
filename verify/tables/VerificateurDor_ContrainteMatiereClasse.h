// The verifier of the constraints between two subjects of a class: the class and both subjects
// deleting, the mirrored constraint, the hours of a kind that has none and the succession genre
// of a kind that is no imposed succession.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

class TVerificateurContrainteMatiereClasse_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;
};

class TVerificateurContrainteMatiereClasse : public TVerificateurContrainteMatiereClasse_Base {
 public:
  using TVerificateurContrainteMatiereClasse_Base::TVerificateurContrainteMatiereClasse_Base;
  String NomClasse() const override { return u"TVerificateurContrainteMatiereClasse"; }
  // The inherited correctors, then TVerificateurSymetriqueDeContrainteMatiereClasse,
  // TVerificateurContrainteMatiereClasseMaxHeuresNull and
  // TVerificateurContrainteMatiereClasseAucuneSuccessionImposee.
  void AjouterVerificateurs() override;
  // The hours and succession checks alone, corrected over the subject constraints of ABaseXi;
  // their report under AErreurMere.
  static void VerifierMaxHeuresNullEtGenreSuccessionAucune(TBaseXi* ABaseXi, TRef<IErreur>& AErreurMere);
};

// A constraint between two subjects, of a kind where their order does not count, whose mirror
// (the subjects swapped) is missing or, for a kind with hours, has other hours: deleted.
class TVerificateurSymetriqueDeContrainteMatiereClasse : public TVerificationArticleDorCorrectionSuppression {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

// A field of a constraint set on a kind that does not use it: set back through the subject
// constraints' service; left in place, the constraint is deleted with its mirror.
class TVerificationChampInutileDeContrainteMatiereClasse : public TVerificationArticleDor {
 public:
  void Corriger(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;

 protected:
  // Sets the field back through the service; false when refused.
  virtual bool Remettre(Cardinal ANumeroArticle) = 0;
  // The report of the change: made, or refused.
  virtual String TexteCorrection(bool AFaite, Cardinal ANumeroArticle) const = 0;
};

// MaxHeures set on a kind without hours: set to 0.
class TVerificateurContrainteMatiereClasseMaxHeuresNull : public TVerificationChampInutileDeContrainteMatiereClasse {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;

 protected:
  bool Remettre(Cardinal ANumeroArticle) override;
  String TexteCorrection(bool AFaite, Cardinal ANumeroArticle) const override;
};

// A succession genre on a kind that is no imposed succession: set to gsiAucune.
class TVerificateurContrainteMatiereClasseAucuneSuccessionImposee
    : public TVerificationChampInutileDeContrainteMatiereClasse {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;

 protected:
  bool Remettre(Cardinal ANumeroArticle) override;
  String TexteCorrection(bool AFaite, Cardinal ANumeroArticle) const override;
};

}  // namespace qv
