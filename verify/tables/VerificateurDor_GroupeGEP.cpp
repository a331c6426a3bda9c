/*
 * Restores lost references of the national groups to default values, then cleans their names. The
 * defaults are looked up in the base being verified by two small functions given to the
 * correctors. The name check compares a name with its trimmed form, and the repair picks a free
 * name within the establishment before calling the groups' service.
 */
#include "verify/tables/VerificateurDor_GroupeGEP.h"

#include "core/base/Chaines.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/timetable/ServiceGroupeGEP.interface.h"
#include "school/tables/core/DefautsEtablissementVlt.h"
#include "school/tables/timetable/TableDor_Contrat.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/timetable/TableDor_GroupeGEP.h"
#include "verify/tables/VerificationReparationSinonSuppression.h"

namespace qv {

namespace {

// Passed by address to the corrector, so its signature must remain the one ParDefaut expects; the
// same holds for the contract's function below.
Cardinal EtablissementPrincipalDeGroupeGEP(TBaseXiDor& ABase) {
  return NumeroEtablissementPrincipal(ABase.ChercherTable<TXiEtablissementBase>());
}
Cardinal ContratParDefautDeGroupeGEP(TBaseXiDor& ABase) { return NumeroContratParDefaut(ABase.ChercherTable<TXiContrat>()); }

}  // namespace

std::span<const TCorrecteurReferenceDeclare> TVerificateurGroupeGEP_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      ParDefaut(u"NumeroEtablissementBase", &EtablissementPrincipalDeGroupeGEP),
      ParDefaut(u"NumeroContrat", &ContratParDefautDeGroupeGEP),
  };
  return cCorrecteurs;
}

void TVerificateurGroupeGEP::AjouterVerificateurs() {
  TVerificateurGroupeGEP_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurNomSansTrimDeGroupeGEP>());
}

void TVerificateurNomSansTrimDeGroupeGEP::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  const auto* Groupes = static_cast<const TXiGroupeGEP*>(XiObj());
  TypeGroupeGEP G{};
  // A name equal to its trimmed form has no outer blanks and passes; blanks inside the name are
  // not touched.
  if (!Groupes->LireArticle(ANumero, G) || Trim(G.Nom) == G.Nom) return;
  // Names are compared within one establishment: the same name in another establishment is no
  // clash.
  const bool Homonyme = Groupes->ChercherParEtablissementNom(G.NumeroEtablissementBase, String(Trim(G.Nom))) != 0;
  AErreur = NouvelleErreur(u"Le nom du groupe gep numéro " + IntToStr(ANumero) +
                           (Homonyme ? u" existe déjà sans espace" : u" contient des espaces"));
}

String TVerificateurNomSansTrimDeGroupeGEP::Reparer(Cardinal ANumero) {
  const auto* Groupes = static_cast<const TXiGroupeGEP*>(XiObj());
  TypeGroupeGEP G{};
  if (Groupes->LireArticle(ANumero, G)) {
    // The suffix search uses the same establishment key as the test. If "3GT " is repaired while
    // "3GT" already exists there, "3GT_1" is tried next.
    const String Nom = NomLibreVerification(String(Trim(G.Nom)), 98, [&](const String& ANom) {
      return Groupes->ChercherParEtablissementNom(G.NumeroEtablissementBase, ANom) != 0;
    });
    AppelGarde(&GetServiceGroupeGEP, [&](IServiceGroupeGEP& S) { S.ModifierNom(ANumero, Nom); });
  }
  return u"Correction Nom pour le groupe GEP numéro " + IntToStr(ANumero);
}

QV_VERIFICATEUR_TABLE(TVerificateurGroupeGEP, TXiGroupeGEP)

}  // namespace qv
