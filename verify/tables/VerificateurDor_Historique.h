// The history of results: its references (a line deleted with its parent, student, meta-subject,
// teacher, class or level; subject and establishment cleared), and the grouping of lines under
// their parent line, mended through the history's service.
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

class TVerificateurHistorique_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;
};

class TVerificateurHistorique : public TVerificateurHistorique_Base {
 public:
  using TVerificateurHistorique_Base::TVerificateurHistorique_Base;
  String NomClasse() const override { return u"TVerificateurHistorique"; }
  // The inherited correctors, then TVerificateurEstPereHistorique.
  void AjouterVerificateurs() override;
};

// A parent line that is not its own parent, or a line that is not a parent and points to itself
// or has children: attached once, with its children, to the parent of its year, level, student
// and meta-subject, whose averages take in each attached line weighted by its occurrences; a
// later attempt, or a group without parent, only stops.
class TVerificateurEstPereHistorique : public TVerificationArticleDor {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
  void Corriger(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

}  // namespace qv
