/*
 * Repairs the references of the GEP divisions, then checks two rules of their own. A lost main
 * teacher is cleared, while a lost establishment or contract is replaced by the default that a
 * function finds in the database. After that, a division marked as a part must be attached to a
 * class part, and a name must have no spaces around it. The name's repair goes through the
 * division service and keeps names distinct within an establishment.
 */
#include "verify/tables/VerificateurDor_DivisionGEP.h"

#include "core/base/Chaines.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/people/ServiceDivisionGEP.interface.h"
#include "school/tables/core/DefautsEtablissementVlt.h"
#include "school/tables/timetable/TableDor_Contrat.h"
#include "school/tables/people/TableDor_DivisionGEP.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/timetable/TableDor_RelationGroupeDivisionGEP.h"
#include "verify/tables/VerificationReparationSinonSuppression.h"

namespace qv {

namespace {

// Given by address to the corrector list below, so the main establishment is looked up in the
// database being verified when a replacement is needed, not when the list is built.
Cardinal EtablissementPrincipalDeDivisionGEP(TBaseXiDor& ABase) {
  return NumeroEtablissementPrincipal(ABase.ChercherTable<TXiEtablissementBase>());
}
Cardinal ContratParDefautDeDivisionGEP(TBaseXiDor& ABase) { return NumeroContratParDefaut(ABase.ChercherTable<TXiContrat>()); }

}  // namespace

std::span<const TCorrecteurReferenceDeclare> TVerificateurDivisionGEP_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Efface(u"NumeroProfPrincipal"),
      ParDefaut(u"NumeroEtablissementBase", &EtablissementPrincipalDeDivisionGEP),
      ParDefaut(u"NumeroContrat", &ContratParDefautDeDivisionGEP),
  };
  return cCorrecteurs;
}

void TVerificateurDivisionGEP::AjouterVerificateurs() {
  TVerificateurDivisionGEP_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurDivisionGEPSiPartie>());
  AjouterVerificationArticle(std::make_unique<TVerificateurNomDivisionGEPSansTrim>());
}

void TVerificateurDivisionGEPSiPartie::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TBaseXiDor* Base = GetBaseXiDor();
  TypeDivisionGEP D{};
  // Only divisions flagged Partie are concerned; an ordinary division, or one that cannot be read,
  // passes.
  if (!Base || !XiObj()->LireArticle(ANumero, &D) || !D.Partie) return;
  const auto* Liens = Base->ChercherTable<TXiRelationGroupeDivisionGEP>();
  if (!Liens || Liens->ClassePartieDeDivision(ANumero) == 0)
    AErreur = NouvelleErreur(u"Partie de DivisionGEP sans divisionGEP numéro " + IntToStr(ANumero));
}

void TVerificateurNomDivisionGEPSansTrim::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  const auto* Divisions = static_cast<const TXiDivisionGEP*>(XiObj());
  TypeDivisionGEP D{};
  // Only spaces at the ends count: " 3A" is reported, while "3 A" equals its trimmed form and
  // passes.
  if (!Divisions->LireArticle(ANumero, D) || Trim(D.Nom) == D.Nom) return;
  // The search for a namesake only changes the message. Either way the check fails and the same
  // repair applies.
  const bool Homonyme = Divisions->ChercherParEtablissementPartieNom(D.NumeroEtablissementBase, D.Partie, String(Trim(D.Nom))) != 0;
  AErreur = NouvelleErreur(u"Le nom de la division gep numéro " + IntToStr(ANumero) +
                           (Homonyme ? u" existe déjà sans espace" : u" contient des espaces"));
}

// Reads the record again, since the test keeps nothing for the repair.
String TVerificateurNomDivisionGEPSansTrim::Reparer(Cardinal ANumero) {
  const auto* Divisions = static_cast<const TXiDivisionGEP*>(XiObj());
  TypeDivisionGEP D{};
  if (Divisions->LireArticle(ANumero, D)) {
    // The callback tells whether a candidate name is taken, for the same establishment and the
    // same Partie flag. The same name in another establishment, or on a whole division when this
    // one is a part, is therefore no clash.
    const String Nom = NomLibreVerification(String(Trim(D.Nom)), 98, [&](const String& ANom) {
      return Divisions->ChercherParEtablissementPartieNom(D.NumeroEtablissementBase, D.Partie, ANom) != 0;
    });
    AppelGarde(&GetServiceDivisionGEP, [&](IServiceDivisionGEP& S) { S.ModifierNom(ANumero, Nom); });
  }
  return u"Correction Nom pour la division GEP numéro " + IntToStr(ANumero);
}

QV_VERIFICATEUR_TABLE(TVerificateurDivisionGEP, TXiDivisionGEP)

}  // namespace qv
