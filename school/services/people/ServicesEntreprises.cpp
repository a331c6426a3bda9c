// The companies' and head offices' operations written by hand: their contact parts through the
// contact service, a company's trades replaced, its head office reached through the head
// offices' service, and the deletions' cascades.
#include "school/services/people/ServicesEntreprises.h"

#include <algorithm>

#include "core/ordres/ProxyGeneriqueServiceInvocable.h"
#include "school/services/life/ServiceSMSEnvoye.interface.h"
#include "school/services/communication/ServiceLettreEnvoyeeCP.interface.h"
#include "school/services/communication/ServiceLettreEnvoyee.interface.h"
#include "school/services/communication/ServiceLettreEnvoyeeServeur.interface.h"
#include "school/services/communication/ServiceLettreEnvoyeeLocal.interface.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/life/ServiceOffreDeStage.interface.h"
#include "school/services/life/ServiceStage.interface.h"
#include "school/services/life/ServiceRelationEntrepriseMetier.interface.h"
#include "school/services/life/I_ServiceMaitreDeStage.h"
#include "school/services/lists/ServiceCoordonnees.h"
#include "school/tables/life/TableDor_DomaineProfessionnel.h"
#include "school/tables/people/TableDor_Entreprise.h"
#include "school/tables/life/TableDor_FonctionEntreprise.h"
#include "school/tables/life/TableDor_MaitreDeStage.h"
#include "school/tables/life/TableDor_Metier.h"
#include "school/tables/life/TableDor_OffreDeStage.h"
#include "school/tables/people/TableDor_SiegeSocial.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "school/tables/lists/TableDor_CompagnieAssurance.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/lists/TableDor_Pays.h"
#include "school/tables/lists/TableDor_Ville.h"
#include "school/tables/life/TableDor_RelationEntrepriseMetier.h"
#include "school/tables/life/TableDor_Stage.h"
#include "services/SerialisateursArticles.h"
#include "tables/BaseXi.h"

namespace qv {

namespace {

// The e-mail part: the contact service's own rule (its default authorisation corrected).
template <class TTable>
void ModifierEmailCoordonnees(TServicesBaseTransactionnel* AService, TTable* ATable, Cardinal ANumero,
                              const String& AEMail) {
  ModifierAdressePersonneSurDemande(
      AService, ATable, ANumero, [&](IServiceCoordonnees& S, Cardinal C) { S.ModifierEmail(C, AEMail, true); },
      [&](TypeCoordonnees& C) { C.Email = AEMail; });
}

}  // namespace

// --- Companies ---------------------------------------------------------------------------------

TServiceEntreprise::TServiceEntreprise(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceEntreprise)) {
  // ASiegeSocial: a head office's number in one operation, a whole head office in the other.
  auto* Proxy = dynamic_cast<TProxyGeneriqueServiceInvocable*>(AListeProxies->GetProxy(IServiceEntreprise::IID).get());
  if (!Proxy) return;
  TXiClientServeur_* Sieges = TableDeBase<TXiSiegeSocial>(ABase);
  DeclarerParametreNumeroArticle(Proxy, u"ModifierSiegeSocial", u"ASiegeSocial", Sieges);
  DeclarerSerialisateurArticle(Proxy, u"ModifierSiegeSocialSurModele", u"ASiegeSocial", Sieges);
}

void TServiceEntreprise::Modifier(Cardinal ANumeroEntreprise, const TypeEntreprise& AEntreprise) {
  ModifierSurModeleGardantIdent(FTable, ANumeroEntreprise, AEntreprise);
}

void TServiceEntreprise::ModifierAdresse1(Cardinal N, const String& A) {
  ModifierChampAdressePersonne(this, FTable, N, &IServiceCoordonnees::ModifierAdresse1, &TypeCoordonnees::Adresse1, A);
}
void TServiceEntreprise::ModifierAdresse2(Cardinal N, const String& A) {
  ModifierChampAdressePersonne(this, FTable, N, &IServiceCoordonnees::ModifierAdresse2, &TypeCoordonnees::Adresse2, A);
}
void TServiceEntreprise::ModifierAdresse3(Cardinal N, const String& A) {
  ModifierChampAdressePersonne(this, FTable, N, &IServiceCoordonnees::ModifierAdresse3, &TypeCoordonnees::Adresse3, A);
}
void TServiceEntreprise::ModifierAdresse4(Cardinal N, const String& A) {
  ModifierChampAdressePersonne(this, FTable, N, &IServiceCoordonnees::ModifierAdresse4, &TypeCoordonnees::Adresse4, A);
}
void TServiceEntreprise::ModifierCodePostal(Cardinal N, const String& A) {
  ModifierChampAdressePersonne(this, FTable, N, &IServiceCoordonnees::ModifierCodePostal, &TypeCoordonnees::CodePostal, A);
}
void TServiceEntreprise::ModifierVille(Cardinal N, Cardinal A) {
  ModifierChampAdressePersonne(this, FTable, N, &IServiceCoordonnees::ModifierNumeroVille, &TypeCoordonnees::NumeroVille, A);
}
void TServiceEntreprise::ModifierPays(Cardinal N, Cardinal A) {
  ModifierChampAdressePersonne(this, FTable, N, &IServiceCoordonnees::ModifierNumeroPays, &TypeCoordonnees::NumeroPays, A);
}
void TServiceEntreprise::ModifierTelFixe(Cardinal N, const String& A) {
  ModifierChampAdressePersonne(this, FTable, N, &IServiceCoordonnees::ModifierTelephoneFixe, &TypeCoordonnees::TelephoneFixe, A);
}
void TServiceEntreprise::ModifierTelMobile(Cardinal N, const TypeTelephonePortable& A) {
  // The one part that a number designating no company leaves alone, without an error.
  if (!N || !FTable->ArticleExiste(N)) return;
  ModifierChampAdressePersonne(this, FTable, N, &IServiceCoordonnees::ModifierTelephonePortable,
                            &TypeCoordonnees::TelephonePortable, A);
}
void TServiceEntreprise::ModifierFax(Cardinal N, const String& A) {
  // The company's fax is its contact record's other phone.
  ModifierChampAdressePersonne(this, FTable, N, &IServiceCoordonnees::ModifierAutreTelephone, &TypeCoordonnees::AutreTelephone, A);
}
void TServiceEntreprise::ModifierEMail(Cardinal N, const String& A) { ModifierEmailCoordonnees(this, FTable, N, A); }

void TServiceEntreprise::InverserHebergement(Cardinal ANumeroEntreprise) {
  ModifierArticleVerifie(FTable, ANumeroEntreprise, [](TypeEntreprise& E) { E.Hebergement = !E.Hebergement; });
}

void TServiceEntreprise::ModifierMetiers(Cardinal ANumeroEntreprise, const TCardinalDynArray& ATableauMetier) {
  VerifierArticleModifiable(FTable, ANumeroEntreprise);
  DansTransaction(this, [&] {
    const TRef<IServiceRelationEntrepriseMetier> Liens = ServiceRecense<IServiceRelationEntrepriseMetier>(ListeProxies());
    Liens->SupprimerTableau(TableDeBase<TXiRelationEntrepriseMetier>(BaseXi())->GetListeNumerosDEntreprise(ANumeroEntreprise),
                            OOT_AnnulerSiErreur);
    // The links' table holds each pair once: a trade given twice gives one link; 0 names none.
    TCardinalDynArray Faits;
    for (const Cardinal M : ATableauMetier) {
      if (!M || std::find(Faits.begin(), Faits.end(), M) != Faits.end()) continue;
      Cardinal Lien = 0;
      Liens->Creer(ANumeroEntreprise, M, Lien);
      Faits.push_back(M);
    }
  });
}

void TServiceEntreprise::ModifierCoordonneesSiegeSocial(Cardinal ANumeroEntreprise, const TypeCoordonnees& ACoordonnees) {
  VerifierArticleModifiable(FTable, ANumeroEntreprise);
  TypeEntreprise E;
  FTable->LireArticleExistant(ANumeroEntreprise, E);
  if (E.NumeroSiegeSocial && TableDeBase<TXiSiegeSocial>(BaseXi())->ArticleExiste(E.NumeroSiegeSocial))
    ServiceRecense<IServiceSiegeSocial>(ListeProxies())->ModifierCoordonnees(E.NumeroSiegeSocial, ACoordonnees);
}

void TServiceEntreprise::ModifierSiegeSocialSurModele(Cardinal ANumeroEntreprise, const TypeSiegeSocial& ASiegeSocial) {
  VerifierArticleModifiable(FTable, ANumeroEntreprise);
  TypeEntreprise E;
  FTable->LireArticleExistant(ANumeroEntreprise, E);
  if (E.NumeroSiegeSocial && TableDeBase<TXiSiegeSocial>(BaseXi())->ArticleExiste(E.NumeroSiegeSocial))
    ServiceRecense<IServiceSiegeSocial>(ListeProxies())->ModifierSurModele(E.NumeroSiegeSocial, ASiegeSocial);
}

void TServiceEntreprise::Supprimer(Cardinal ANumeroEntreprise) {
  TXi_::VerifierArticle(FTable, ANumeroEntreprise, false);
  DansTransaction(this, [&] {
    const TListeProxiesServicesInvocables* Services = ListeProxies();
    TBaseXi* Base = BaseXi();
    const auto Supprimer = [](auto&& AService, const TCardinalDynArray& AListe) {
      if (!AListe.empty()) AService->SupprimerTableau(AListe, OOT_AnnulerSiErreur);
    };
    Supprimer(ServiceRecense<IServiceOffreDeStage>(Services),
              TableDeBase<TXiOffreDeStage>(Base)->GetListeNumerosParEntreprise(ANumeroEntreprise));
    Supprimer(ServiceRecense<IServiceStage>(Services), TableDeBase<TXiStage>(Base)->GetListeNumerosParEntreprise(ANumeroEntreprise));
    Supprimer(ServiceRecense<IServiceMaitreDeStage>(Services),
              TableDeBase<TXiMaitreDeStage>(Base)->GetListeNumerosParEntreprise(ANumeroEntreprise));
    Supprimer(ServiceRecense<IServiceRelationEntrepriseMetier>(Services),
              TableDeBase<TXiRelationEntrepriseMetier>(Base)->GetListeNumerosDEntreprise(ANumeroEntreprise));
    ServiceRecense<IServiceLettreEnvoyee>(Services)->GererSuppressionCibleOuDestinataire(GIM_RespEntreprise, ANumeroEntreprise);
    ServiceRecense<IServiceSMSEnvoye>(Services)->GererSuppressionCibleOuDestinataire(GIM_RespEntreprise, ANumeroEntreprise);
    TypeEntreprise E;
    FTable->LireArticleExistant(ANumeroEntreprise, E);
    FTable->Supprimer(ANumeroEntreprise);
    if (E.NumeroCoordonnees && TableDeBase<TXiCoordonnees>(Base)->ArticleExiste(E.NumeroCoordonnees))
      ServiceRecense<IServiceCoordonnees>(Services)->Supprimer(E.NumeroCoordonnees);
  });
}

// --- Head offices ------------------------------------------------------------------------------

TServiceSiegeSocial::TServiceSiegeSocial(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceSiegeSocial)) {
  // ANumeroAssurance: the insurer's number here, the policy's text in ModifierPoliceAssurance.
  auto* Proxy = dynamic_cast<TProxyGeneriqueServiceInvocable*>(AListeProxies->GetProxy(IServiceSiegeSocial::IID).get());
  if (Proxy)
    DeclarerParametreNumeroArticle(Proxy, u"ModifierNumeroCompagnieAssurance", u"ANumeroAssurance",
                                   TableDeBase<TXiCompagnieAssurance>(ABase));
}

void TServiceSiegeSocial::ModifierSurModele(Cardinal ANumeroSiegeSocial, const TypeSiegeSocial& ASiegeSocial) {
  ModifierSurModeleGardantIdent(FTable, ANumeroSiegeSocial, ASiegeSocial);
}

void TServiceSiegeSocial::ModifierAdresse1(Cardinal N, const String& A) {
  ModifierChampAdresseModifiable(this, FTable, N, &IServiceCoordonnees::ModifierAdresse1, &TypeCoordonnees::Adresse1, A);
}
void TServiceSiegeSocial::ModifierAdresse2(Cardinal N, const String& A) {
  ModifierChampAdresseModifiable(this, FTable, N, &IServiceCoordonnees::ModifierAdresse2, &TypeCoordonnees::Adresse2, A);
}
void TServiceSiegeSocial::ModifierAdresse3(Cardinal N, const String& A) {
  ModifierChampAdresseModifiable(this, FTable, N, &IServiceCoordonnees::ModifierAdresse3, &TypeCoordonnees::Adresse3, A);
}
void TServiceSiegeSocial::ModifierAdresse4(Cardinal N, const String& A) {
  ModifierChampAdresseModifiable(this, FTable, N, &IServiceCoordonnees::ModifierAdresse4, &TypeCoordonnees::Adresse4, A);
}
void TServiceSiegeSocial::ModifierCodePostal(Cardinal N, const String& A) {
  ModifierChampAdresseModifiable(this, FTable, N, &IServiceCoordonnees::ModifierCodePostal, &TypeCoordonnees::CodePostal, A);
}
void TServiceSiegeSocial::ModifierVille(Cardinal N, Cardinal A) {
  ModifierChampAdresseModifiable(this, FTable, N, &IServiceCoordonnees::ModifierNumeroVille, &TypeCoordonnees::NumeroVille, A);
}
void TServiceSiegeSocial::ModifierPays(Cardinal N, Cardinal A) {
  ModifierChampAdresseModifiable(this, FTable, N, &IServiceCoordonnees::ModifierNumeroPays, &TypeCoordonnees::NumeroPays, A);
}
void TServiceSiegeSocial::ModifierTelFixe(Cardinal N, const String& A) {
  ModifierChampAdresseModifiable(this, FTable, N, &IServiceCoordonnees::ModifierTelephoneFixe,
                                 &TypeCoordonnees::TelephoneFixe, A);
}
void TServiceSiegeSocial::ModifierTelMobile(Cardinal N, const TypeTelephonePortable& A) {
  ModifierChampAdresseModifiable(this, FTable, N, &IServiceCoordonnees::ModifierTelephonePortable,
                                 &TypeCoordonnees::TelephonePortable, A);
}
void TServiceSiegeSocial::ModifierFax(Cardinal N, const String& A) {
  ModifierChampAdresseModifiable(this, FTable, N, &IServiceCoordonnees::ModifierAutreTelephone,
                                 &TypeCoordonnees::AutreTelephone, A);
}
void TServiceSiegeSocial::ModifierEMail(Cardinal N, const String& A) {
  VerifierArticleModifiable(FTable, N);
  ModifierEmailCoordonnees(this, FTable, N, A);
}

void TServiceSiegeSocial::ModifierCoordonnees(Cardinal ANumeroSiegeSocial, const TypeCoordonnees& ACoordonnee) {
  VerifierArticleModifiable(FTable, ANumeroSiegeSocial);
  TypeSiegeSocial S;
  FTable->LireArticleExistant(ANumeroSiegeSocial, S);
  DansTransaction(this, [&] {
    const TRef<IServiceCoordonnees> Adresses = ServiceRecense<IServiceCoordonnees>(ListeProxies());
    if (S.NumeroCoordonnees && TableDeBase<TXiCoordonnees>(BaseXi())->ArticleExiste(S.NumeroCoordonnees)) {
      Adresses->ModifierSurModele(S.NumeroCoordonnees, ACoordonnee);
      return;
    }
    TypeCoordonnees C = ACoordonnee;
    Adresses->CreerSurModele(C, S.NumeroCoordonnees);
    FTable->Modifier(ANumeroSiegeSocial, S);
  });
}

void TServiceSiegeSocial::Supprimer(Cardinal ANumeroSiegeSocial) {
  SupprimerArticleAvecCascade(this, FTable, ANumeroSiegeSocial, true, [&] {
    const TCardinalDynArray L = TableDeBase<TXiEntreprise>(BaseXi())->GetListeNumerosParSiegeSocial(ANumeroSiegeSocial);
    if (L.empty()) return;
    const TRef<IServiceEntreprise> Entreprises = ServiceRecense<IServiceEntreprise>(ListeProxies());
    for (const Cardinal E : L) Entreprises->ModifierSiegeSocial(E, 0);
  });
}

void TServiceSiegeSocial::SupprimerTableau(const TCardinalDynArray& ATableauSiegeSocial, TypeOptionOperationTableau AOption) {
  // Answers nothing: with the options that go on, the failures stay in the partial result.
  SupprimerTableauArticles(this, FTable, ATableauSiegeSocial, AOption, [&](Cardinal N) { Supprimer(N); });
}

QV_SERVICE_LOCAL(TServiceEntreprise)
QV_SERVICE_LOCAL(TServiceSiegeSocial)

}  // namespace qv
