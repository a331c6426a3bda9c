/*
 * Verifies the national subjects: a lost establishment is replaced by the main one, then outer
 * blanks are removed from code and label. Codes are compared within one establishment, so the same
 * code elsewhere is no conflict. The test only reads and words the report; the repair reads the
 * record again and writes it through the guarded calls.
 */
#include "verify/tables/VerificateurDor_MatiereGEP.h"

#include "core/base/Chaines.h"
#include "school/services/teaching/AppelsGardesMatiereGEP.h"
#include "school/tables/core/DefautsEtablissementVlt.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/teaching/TableDor_MatiereGEP.h"
#include "verify/tables/VerificationReparationSinonSuppression.h"

namespace qv {

namespace {

// The lookup result is handed on as it is, so NumeroEtablissementPrincipal also receives the case
// of a base without that table.
Cardinal EtablissementPrincipalDeMatiereGEP(TBaseXiDor& ABase) {
  return NumeroEtablissementPrincipal(ABase.ChercherTable<TXiEtablissementBase>());
}

}  // namespace

std::span<const TCorrecteurReferenceDeclare> TVerificateurMatiereGEP_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      ParDefaut(u"NumeroEtablissementBase", &EtablissementPrincipalDeMatiereGEP),
  };
  return cCorrecteurs;
}

void TVerificateurMatiereGEP::AjouterVerificateurs() {
  TVerificateurMatiereGEP_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurCodeEtLibelleMatiereGEPSansTrim>());
}

// A record that can't be read is passed over in silence, like one whose two texts equal their
// trimmed forms.
void TVerificateurCodeEtLibelleMatiereGEPSansTrim::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                          TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  const auto* Matieres = static_cast<const TXiMatiereGEP*>(XiObj());
  TypeMatiereGEP M{};
  if (!Matieres->LireArticle(ANumero, M) || (Trim(M.Code) == M.Code && Trim(M.Libelle) == M.Libelle)) return;
  // With a trimmed code the subject finds itself.
  const bool Homonyme = Matieres->ChercherParEtablissementEtCode(M.NumeroEtablissementBase, String(Trim(M.Code))) != 0;
  AErreur = NouvelleErreur(u"La matière GEP numéro " + IntToStr(ANumero) +
                           (Homonyme ? u" existe déjà avec code sans espace" : u" contient des espaces sur code et/ou libellé"));
}

// The code search and both writes depend on a successful read, but the returned line is the same
// either way. The code is written on every repair, while the label is written only when trimming
// changes it and is never given a suffix.
String TVerificateurCodeEtLibelleMatiereGEPSansTrim::Reparer(Cardinal ANumero) {
  const auto* Matieres = static_cast<const TXiMatiereGEP*>(XiObj());
  TypeMatiereGEP M{};
  if (Matieres->LireArticle(ANumero, M)) {
    const String Code = NomLibreVerification(String(Trim(M.Code)), 98, [&](const String& ACode) {
      return Matieres->ChercherParEtablissementEtCode(M.NumeroEtablissementBase, ACode) != 0;
    });
    ModifierCodeMatiereGEP(ANumero, Code);
    if (Trim(M.Libelle) != M.Libelle) ModifierLibelleMatiereGEP(ANumero, String(Trim(M.Libelle)));
  }
  return u"Correction d'espaces pour la matière GEP numéro " + IntToStr(ANumero);
}

QV_VERIFICATEUR_TABLE(TVerificateurMatiereGEP, TXiMatiereGEP)

}  // namespace qv
