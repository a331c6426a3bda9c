#include "school/services/communication/ServiceDocJointEtablissement.h"

#include "core/ordres/ProxyGeneriqueServiceInvocable.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "core/systeme/QVPath.h"
#include "school/services/communication/I_ServiceFichierExterne.h"
#include "school/services/communication/ImplServiceCP_FichierExterne.h"
#include "school/services/communication/ServiceInternetRelationActualiteDocJointEtablissement.interface.h"
#include "school/services/communication/ServiceInternetRelationEvenementDocJointEtablissement.interface.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/core/Types_ServicesPersonnesDor.h"  // CMasqueServicesBaseScolaire
#include "school/tables/communication/TableDor_InternetRelationActualiteDocJointEtablissement.h"
#include "school/tables/communication/TableDor_InternetRelationEvenementDocJointEtablissement.h"
#include "school/tables/communication/TableCP_FichierExterne.h"
#include "services/ServiceDeListe.h"
#include "tables/BaseXi.h"

namespace qv {

namespace {
// The genre of the establishment documents among the external files.
constexpr Cardinal cGenreFichierDocJointEtablissement = 7;
}  // namespace

QV_DEFINIR_CLASSE(TServiceDocJointEtablissement, TServicesBaseTransactionnel)


TServiceDocJointEtablissement::TServiceDocJointEtablissement(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServicesBaseTransactionnel(AListeProxies, ABase), FTable(TableDeBase<TXiDocJointEtablissement>(ABase)) {
  if (!AListeProxies->ProxyRecense(IServiceDocJointEtablissement::IID)) {
    Recenser<IServiceDocJointEtablissement>(CMasqueServicesBaseScolaire);
    QV_DECLARER_CONVERSIONS_SERVICE(IServiceDocJointEtablissement, AListeProxies, ABase);
  }
  const TRef<TProxyAutoServiceInvocable> Proxy = TProxyAutoServiceInvocable::Creer<IServiceDocJointEtablissementServeur>();
  Proxy->DefinirAutorisationsSpeciales(u"RecupererSurLeClient", 12);
  RecenserProxy(IServiceDocJointEtablissementServeur::IID, Proxy, 8);
  QV_DECLARER_CONVERSIONS_SERVICE(IServiceDocJointEtablissementServeur, AListeProxies, ABase);
}

void TServiceDocJointEtablissement::Creer(const TypeLienExterne& ALienExterne, Cardinal& ANumeroCree) {
  DansTransaction(this, [&] {
    TypeDocJointEtablissement D;
    FTable->InitialiserContenu(D);
    D.LienExterne = ALienExterne;
    ANumeroCree = FTable->Creer(D);
  });
}

void TServiceDocJointEtablissement::CreerPieceJointe(const String& AAdressePhysique, const String& ALibellePublie,
                                                     TFluxSerialisable* AStream, Cardinal& ANumeroCree) {
  DansTransaction(this, [&] {
    TypeLienExterne L{};
    ServiceRecense<IServiceFichierExterne>(ListeProxies())
        ->CreerFichier(ALibellePublie, cGenreFichierDocJointEtablissement, AStream, L.NumeroFichierExterne);
    L.NatureDocument = DJ_Fichier;
    L.LibellePublie = ALibellePublie;
    L.AdressePhysique = AAdressePhysique.empty() ? ALibellePublie : AAdressePhysique;
    Creer(L, ANumeroCree);
  });
}

void TServiceDocJointEtablissement::Modifier(Cardinal ANumeroDocJointEtablissement, const String& AAdressePhysique,
                                             TFluxSerialisable* AStream) {
  DansTransaction(this, [&] {
    VerifierArticleModifiable(FTable, ANumeroDocJointEtablissement);
    TypeDocJointEtablissement D = FTable->Lire(ANumeroDocJointEtablissement);
    ServiceRecense<IServiceFichierExterne>(ListeProxies())->ModifierFichier(D.LienExterne.NumeroFichierExterne, AStream, false);
    D.LienExterne.AdressePhysique =
        !AAdressePhysique.empty()
            ? AAdressePhysique
            : ExtractFileName(TableDeBase<TXiFichierExterne>(BaseXi())->Lire(D.LienExterne.NumeroFichierExterne).CheminRelatif);
    FTable->Modifier(ANumeroDocJointEtablissement, D);
  });
}

void TServiceDocJointEtablissement::ModifierLibellePublie(Cardinal ANumeroDocJointEtablissement, const String& ALibellePublie) {
  DansTransaction(this, [&] {
    VerifierArticleModifiable(FTable, ANumeroDocJointEtablissement);
    TypeDocJointEtablissement D = FTable->Lire(ANumeroDocJointEtablissement);
    D.LienExterne.LibellePublie = ALibellePublie;
    FTable->Modifier(ANumeroDocJointEtablissement, D);
    if (D.LienExterne.NumeroFichierExterne != 0)
      ServiceRecense<IServiceFichierExterne>(ListeProxies())->ModifierNomFichier(D.LienExterne.NumeroFichierExterne, ALibellePublie);
  });
}

void TServiceDocJointEtablissement::Supprimer(Cardinal ANumeroDocJointEtablissement) {
  DansTransaction(this, [&] {
    VerifierArticleSupprimable(FTable, ANumeroDocJointEtablissement);
    const Cardinal Fichier = FTable->Lire(ANumeroDocJointEtablissement).LienExterne.NumeroFichierExterne;
    const TCardinalDynArray Actualites = TableDeBase<TXiInternetRelationActualiteDocJointEtablissement>(BaseXi())
                                             ->GetListeNumerosParDocJoint(ANumeroDocJointEtablissement);
    if (!Actualites.empty())
      ServiceRecense<IServiceInternetRelationActualiteDocJointEtablissement>(ListeProxies())
          ->SupprimerTableau(Actualites, OOT_AnnulerSiErreur);
    const TCardinalDynArray Evenements = TableDeBase<TXiInternetRelationEvenementDocJointEtablissement>(BaseXi())
                                             ->GetListeNumerosParDocJoint(ANumeroDocJointEtablissement);
    if (!Evenements.empty())
      ServiceRecense<IServiceInternetRelationEvenementDocJointEtablissement>(ListeProxies())
          ->SupprimerTableau(Evenements, OOT_AnnulerSiErreur);
    FTable->Supprimer(ANumeroDocJointEtablissement);
    if (Fichier != 0) ServiceRecense<IServiceFichierExterne>(ListeProxies())->SupprimerFichier(Fichier, true);
  });
}

TRef<IResultat> TServiceDocJointEtablissement::SupprimerTableau(const TCardinalDynArray& ATableau,
                                                                TypeOptionOperationTableau AOption) {
  return SupprimerTableauArticles(this, FTable, ATableau, AOption, [&](Cardinal N) { Supprimer(N); });
}

TRef<IResultat> TServiceDocJointEtablissement::RecupererSurLeClient(Cardinal ANumeroDocJointEtablissement,
                                                                    TFluxSerialisable* AStream) {
  VerifierArticleModifiable(FTable, ANumeroDocJointEtablissement);
  if (!AStream) LeverModificationImpossible(FTable);
  CopierFichierExterneDansFlux(BaseXi(), FTable->Lire(ANumeroDocJointEtablissement).LienExterne.NumeroFichierExterne, *AStream);
  return nullptr;
}

QV_SERVICE_LOCAL(TServiceDocJointEtablissement)

}  // namespace qv
