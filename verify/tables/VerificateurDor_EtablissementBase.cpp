/*
 * Checks the establishment bases: a lost establishment is replaced by a newly created one, a lost
 * default header by the main header, and the table must hold a main establishment. The last check
 * looks at the whole table although it is called for one article. Its correction promotes a lone
 * base through the service, then asks for a retest so that Tester confirms the result.
 */
#include "verify/tables/VerificateurDor_EtablissementBase.h"

#include "core/base/Format.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/people/ServiceEtablissementBase.interface.h"
#include "school/services/people/ServiceEtablissement.interface.h"
#include "school/tables/communication/TableCP_Entete.h"
#include "school/tables/people/TableDor_EtablissementBase.h"

namespace qv {

namespace {

// Gives 0 when the header table is not found.
Cardinal EntetePrincipalDeBase(TBaseXiDor& ABase) {
  const auto* T = ABase.ChercherTable<TXiEnteteCP>();
  return T ? T->NumeroEntetePrincipal() : 0;
}

// A new establishment, empty, without use, given to the establishment base.
class TCorrecteurEtablissementDEtablissementBase : public TCorrecteurArticle {
 public:
  using TCorrecteurArticle::TCorrecteurArticle;
  void Corriger(Cardinal ANumeroArticle, TRef<IErreur>& AErreur) override {
    Cardinal Etablissement = 0;
    bool Fait = AppelGarde(&GetServiceEtablissement, [&](IServiceEtablissement& S) {
      S.Creer(String(), String(), TypeUtilisationsEtablissement{}, Etablissement);
    });
    // The && keeps the order: the base is linked only after the creation has succeeded and filled
    // Etablissement, otherwise the number 0 would be written.
    Fait = Fait && AppelGarde(&GetServiceEtablissementBase, [&](IServiceEtablissementBase& S) {
             S.ModifierEtablissement(ANumeroArticle, Etablissement);
           });
    // The outcome is reported in both cases, so a non-null AErreur does not mean here that the
    // correction failed.
    AErreur = NouvelleErreur(Format(u"%s (Table %s ArticleNumero %d)",
                                    {Fait ? u"Modification article effectuée" : u"Modification article impossible",
                                     FXi->ClasseObjet().NomClasse(), ANumeroArticle}));
  }
};

}  // namespace

std::span<const TCorrecteurReferenceDeclare> TVerificateurEtablissementBase_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Propre(u"NumeroEtablissement", &CreerCorrecteur<TCorrecteurEtablissementDEtablissementBase>),
      ParDefaut(u"NumeroEnteteParDefaut", &EntetePrincipalDeBase),
  };
  return cCorrecteurs;
}

void TVerificateurEtablissementBase::AjouterVerificateurs() {
  TVerificateurEtablissementBase_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurPresenceEtablissementPrincipal>());
}

void TVerificateurPresenceEtablissementPrincipal::Tester(Cardinal, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  const auto* Bases = static_cast<const TXiEtablissementBase*>(XiObj());
  // The article number is ignored: while no main establishment exists, the test fails for
  // whichever article it is given.
  if (Bases->GetNumeroEtablissementPrincipal() == 0) AErreur = NouvelleErreur(u"Aucun établissement principal");
}

void TVerificateurPresenceEtablissementPrincipal::Corriger(Cardinal ANumero, TOptionsVerificationArticle& AOptions,
                                                           TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  // With several establishment bases nothing tells which is the main one.
  AOptions.Retester = false;
  // With a count other than one, the method leaves with no message and no retest, and the ranks
  // stay as they are.
  if (XiObj()->NombreArticles() != 1) return;
  // A lone secondary base takes the rank Et_Principal and the retest should then find it; a
  // refused call raises the stop flag instead, as trying again would meet the same state.
  if (AppelGarde(&GetServiceEtablissementBase,
                 [&](IServiceEtablissementBase& S) { S.ModifierRang(ANumero, Et_Principal); })) {
    AErreur = NouvelleErreur(u"Promotion de l'établissement secondaire en établissement principal");
    AOptions.Retester = true;
  } else {
    AErreur = NouvelleErreur(u"Promotion impossible de l'établissement secondaire en établissement principal");
    AOptions.SetArret(true);
  }
}

QV_VERIFICATEUR_TABLE(TVerificateurEtablissementBase, TXiEtablissementBase)

}  // namespace qv
