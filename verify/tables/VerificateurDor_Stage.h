// The internships: their references' correctors (all deleting) and two checks of the student
// against the internship session's resources: over the year, a group or a class of the session;
// within each date range, some resource of the session.
#pragma once

#include <map>

#include "core/base/EnsembleCardinal.h"
#include "verify/tables/VerificateurTableDor.h"

namespace qv {

class TVerificateurStage_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;
};

class TVerificateurStage : public TVerificateurStage_Base {
 public:
  using TVerificateurStage_Base::TVerificateurStage_Base;
  String NomClasse() const override { return u"TVerificateurStage"; }
  void AjouterVerificateurs() override;
};

// The student belongs over the year to none of the session's groups and classes: his class over
// the year is linked to the session (the internship tested again), or, without class, the
// internship is deleted. A link the service refuses is reported once and the check stops there.
class TVerificateurElevePresentRessourceSession : public TVerificationArticleDor {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
  void Corriger(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;

 private:
  Cardinal FNumeroClasseAAjouter = 0;
  Cardinal FNumeroSessionAModifier = 0;
  String FChaineSession;
  String FChaineEleve;
};

// A date range of the internship during which the student belongs to none of the session's
// resources (a range ending before the year is covered by any link): the uncovered ranges are
// withdrawn through the internships' service, whose refusal ends the run.
class TVerificateurCoherenceStageClasseEtGroupe : public TVerificationArticleDor {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
  void Corriger(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;

 private:
  // By internship, the date ranges its last test found uncovered.
  std::map<Cardinal, TypeEnsembleCardinal> FDatesStageParStage;
};

}  // namespace qv
