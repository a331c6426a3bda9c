// The cancellations of courses: deleted with their course or cause; a temporary one left, one
// whose course cannot be cancelled on its weeks, weeks that are not the effective ones, and an
// absence that no longer concerns the course.
#pragma once

#include "verify/tables/VerificationsAnnulationsCours.h"

namespace qv {

class TVerificateurAnnulationCours_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;
};

class TVerificateurAnnulationCours : public TVerificateurAnnulationCours_Base {
 public:
  using TVerificateurAnnulationCours_Base::TVerificateurAnnulationCours_Base;
  String NomClasse() const override { return u"TVerificateurAnnulationCours"; }
  void AjouterVerificateurs() override;
  // The check of an absence's cancellations alone, corrected over the cancellations of ABaseXi;
  // the report under AErreurMere.
  static void VerifierSiAnnulationsInvalides(TBaseXi* ABaseXi, TRef<IErreur>& AErreurMere);
};

QV_VERIFICATION_SUPPRESSION(TVerificateurGenreTemporaireDAnnulation)
QV_VERIFICATION_SUPPRESSION(TVerificateurCoursAnnulableDAnnulation)
QV_VERIFICATION_SUPPRESSION(TVerificateurDomaineDAnnulation)
QV_VERIFICATION_SUPPRESSION(TVerificateurCauseAnnulationTjsValable)

}  // namespace qv
