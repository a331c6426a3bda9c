/*
 * Verifies the general coefficients: the loss of the subject, simulation, coefficient set or
 * grading period deletes the record, while the class is judged by a check of its own because the
 * rule depends on the simulation. A last check refuses two values of the coefficient.
 */
#include "verify/tables/VerificateurDor_CoefficientGeneral.h"

#include "school/tables/assessment/TableDor_CoefficientGeneral.h"
#include "school/tables/teaching/TableDor_Classe.h"

namespace qv {

namespace {
constexpr TCorrecteurReferenceDeclare cCorrecteursCoefficientGeneral[] = {
    Supprime(u"NumeroMatiere"),
    Supprime(u"NumeroSimulation"),
    Supprime(u"NumeroJeuCoefficient"),
    Supprime(u"NumeroPeriodeNotation"),
};
// Declared as having no corrector, so that the class is left to
// TVerificateurClasseDeCoefficientGeneral.
constexpr const char16_t* cSansCorrecteurCoefficientGeneral[] = {u"NumeroClasse"};
}  // namespace

std::span<const TCorrecteurReferenceDeclare> TVerificateurCoefficientGeneral_Base::CorrecteursReferences() const {
  return cCorrecteursCoefficientGeneral;
}
std::span<const char16_t* const> TVerificateurCoefficientGeneral_Base::ReferencesSansCorrecteur() const {
  return cSansCorrecteurCoefficientGeneral;
}

void TVerificateurCoefficientGeneral::AjouterVerificateurs() {
  TVerificateurCoefficientGeneral_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurClasseDeCoefficientGeneral>());
  AjouterVerificationArticle(std::make_unique<TVerificateurValeurDeCoefficientGeneral>());
}

void TVerificateurClasseDeCoefficientGeneral::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                     TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TypeCoefficientGeneral C{};
  XiObj()->LireArticle(ANumero, &C);
  // A coefficient belonging to a simulation is not held to a class, so its class number is not
  // looked at.
  if (C.NumeroSimulation != 0) return;
  TBaseXiDor* Base = GetBaseXiDor();
  const TXiClasse* Classes = Base ? Base->Table<TXiClasse>() : nullptr;
  // Outside a simulation the class is required: 0, a number with no record and a missing class
  // table all count as an error.
  if (!Classes || C.NumeroClasse == 0 || !Classes->ArticleExiste(C.NumeroClasse))
    GenerationErreurStandard(u"NumeroClasse incorrect", ANumero, AErreur);
}

void TVerificateurValeurDeCoefficientGeneral::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                     TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TypeCoefficientGeneral C{};
  XiObj()->LireArticle(ANumero, &C);
  // Only these two values are refused; 65533 and below pass.
  if (C.Coefficient == 65535 || C.Coefficient == 65534)
    GenerationErreurStandard(u"Coefficient général avec valeur incorrecte", ANumero, AErreur);
}

QV_VERIFICATEUR_TABLE(TVerificateurCoefficientGeneral, TXiCoefficientGeneral)

}  // namespace qv
