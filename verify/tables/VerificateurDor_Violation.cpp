/*
 * Checks stored violations for a subject constraint that fits their diagnostic, for links to
 * courses and for a non-empty domain. The three checks only differ in Tester: they share one
 * Corriger, which does not mend the tested article but asks a published extension to correct the
 * violations as a whole. The table's two references get no corrector of their own.
 */
#include "verify/tables/VerificateurDor_Violation.h"

#include "core/objets/DictionnaireExtensions.h"
#include "school/tables/life/TableDor_RelationViolationCours.h"
#include "school/tables/life/TableDor_Violation.h"
#include "school/tables/timetable/TableDor_ContrainteMatiereClasse.h"
#include "verify/tables/I_CorrecteurViolations.h"

namespace qv {

namespace {

TypeViolation LireViolation(TXiClientServeur_* AXi, Cardinal ANumero) {
  TypeViolation V{};
  AXi->LireArticle(ANumero, &V);
  return V;
}

// Decides which way the identity check goes: a diagnostic listed here may require a constraint,
// one that falls to the default must have none. A new subject diagnostic has to be added here, or
// its violations will be reported for carrying a constraint.
bool EstDiagnosticMatiere(TypeDiagnostic ADiagnostic) {
  switch (ADiagnostic) {
    case DiagSuccessionMatiere:
    case DiagMatieresIncompatiblesJournee:
    case DiagMatieresIncompatiblesMatin:
    case DiagMatieresIncompatiblesSoir:
    case DiagMatieresIncompatiblesMatinOuSoir:
    case DiagMatieresIncompatiblesDeuxJours:
    case DiagMaximumHoraireMatiereJourneeAB:
    case DiagMaximumHoraireMatiereMatinAB:
    case DiagMaximumHoraireMatiereSoirAB:
    case DiagMaximumHoraireMatiereMatinOuSoirAB:
    case DiagMaximumHoraireMatiereJourneeQ:
    case DiagMaximumHoraireMatiereMatinQ:
    case DiagMaximumHoraireMatiereSoirQ:
    case DiagMaximumHoraireMatiereMatinOuSoirQ:
    case DiagOrdreHebdo:
    case DiagEnchainementImposeJournee:
    case DiagEnchainementImposeDemiJournee:
      return true;
    default:
      return false;
  }
}

}  // namespace

std::span<const TCorrecteurReferenceDeclare> TVerificateurViolation_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"FIdentite.FNumeroRessource"),
      Supprime(u"FIdentite.FNumeroContrainteMatiere"),
  };
  return cCorrecteurs;
}

// The same two fields as the base's rows: as this class declares no rows, both are named here as
// having no corrector.
std::span<const char16_t* const> TVerificateurViolation::ReferencesSansCorrecteur() const {
  static constexpr const char16_t* cSans[] = {u"FIdentite.FNumeroRessource", u"FIdentite.FNumeroContrainteMatiere"};
  return cSans;
}

void TVerificateurViolation::AjouterVerificateurs() {
  AjouterVerificationArticle(std::make_unique<TVerificateurIdentiteDeViolation>());
  AjouterVerificationArticle(std::make_unique<TVerificateurExisteRelationsDeViolation>());
  AjouterVerificationArticle(std::make_unique<TVerificateurDomaineVioleDeViolation>());
}

// The article number is ignored because CorrigerViolations takes none. The options are set before
// the call, so they hold even when no corrector is published or when it throws.
void TVerificationArticleViolation::Corriger(Cardinal, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  AOptions.SetArret(true);
  AOptions.ContinuerArticles = false;
  // Looked up at each correction: a component may publish or withdraw it at any time.
  if (const TRef<ICorrecteurViolation> Correcteur =
          Supports<ICorrecteurViolation>(TSingletonDictionnaireExtensions::GetExtension(ICorrecteurViolation::IID)))
    Correcteur->CorrigerViolations();
}

void TVerificateurIdentiteDeViolation::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  const TypeIdentiteViolation I = LireViolation(XiObj(), ANumero).FIdentite;
  // Both conditions count: DiagOrdreHebdo on a class needs a constraint that exists, so 12 is
  // reported if article 12 is gone. The same diagnostic on another kind of resource goes to the
  // other branch, where 12 is reported even if it exists and only 0 passes.
  if (EstDiagnosticMatiere(I.FDiagnostic) &&
      (I.FGenreRessource == TypeGenreRessource::Classe || I.FGenreRessource == TypeGenreRessource::PartieDivision)) {
    TBaseXiDor* Base = GetBaseXiDor();
    const TXiContrainteMatiereClasse* Contraintes = Base ? Base->Table<TXiContrainteMatiereClasse>() : nullptr;
    if (!Contraintes || !Contraintes->ArticleExiste(I.FNumeroContrainteMatiere))
      GenerationErreurStandard(u"Contrainte matière référencée", ANumero, AErreur);
  } else if (I.FNumeroContrainteMatiere != 0) {
    GenerationErreurStandard(u"Contrainte matière référencée (devrait être 0)", ANumero, AErreur);
  }
}

void TVerificateurExisteRelationsDeViolation::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                     TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TBaseXiDor* Base = GetBaseXiDor();
  const TXiRelationViolationCours* Liens = Base ? Base->Table<TXiRelationViolationCours>() : nullptr;
  // Without the base or the links' table the violation counts as having no relations and is
  // reported.
  if (!Liens || Liens->GetListeRelationsDeViolation(ANumero).empty())
    GenerationErreurStandard(u"Violation sans relations", ANumero, AErreur);
}

void TVerificateurDomaineVioleDeViolation::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  // This check needs the violation's own record only, unlike the other two, which look into
  // another table.
  if (LireViolation(XiObj(), ANumero).FDomaineViole.EstVide()) GenerationErreurStandard(u"DomaineViole", ANumero, AErreur);
}

QV_VERIFICATEUR_TABLE(TVerificateurViolation, TXiViolation)

}  // namespace qv
