#include "school/services/communication/ImplServiceCP_RapportDImport.h"

#include "core/ordres/ProxyGeneriqueServiceInvocable.h"
#include "school/services/communication/I_ServiceFichierExterne.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/communication/TableDor_RapportDImport.h"
#include "school/tables/communication/TableCP_FichierExterne.h"
#include "services/ServiceDeListe.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceRapportDImport, TServicesBaseTransactionnel)

TServiceRapportDImport::TServiceRapportDImport(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServicesBaseTransactionnel(AListeProxies, ABase),
      FRapports(TableDeBase<TXiRapportDImport>(ABase)),
      FFichiersExternes(TableDeBase<TXiFichierExterne>(ABase)) {
  const TRef<TProxyAutoServiceInvocable> Proxy = TProxyAutoServiceInvocable::Creer<IServiceRapportDImport>();
  Proxy->DefinirAutorisationsSpeciales(u"RecupererStreamFichier", 4);
  RecenserProxy(IServiceRapportDImport::IID, Proxy, -1);
  QV_DECLARER_CONVERSIONS_SERVICE(IServiceRapportDImport, AListeProxies, ABase);
}

TRef<IServiceFichierExterne> TServiceRapportDImport::FichiersExternes() const {
  return ServiceRecense<IServiceFichierExterne>(ListeProxies());
}

TRef<IResultat> TServiceRapportDImport::Creer(const String& ALibelle, TDateTime ADate, Cardinal ACreateur,
                                              TFluxSerialisable* AStreamFichier,
                                              TypeProduitsMessage AProduitsUtilisateurs, Cardinal& ANumeroCree) {
  ANumeroCree = 0;
  if (ALibelle.empty() || !AStreamFichier) LeverContexteIncorrect();
  DansTransaction(this, [&] {
    Cardinal Fichier = 0;
    FichiersExternes()->CreerFichier(FRapports->NomFichierExterneLibre(ALibelle), cGenreFichierRapportDImport,
                                     AStreamFichier, Fichier);
    ANumeroCree = CreerArticleVide(FRapports, [&](TypeRapportDImport& R) {
      R.Libelle = ALibelle;
      R.Date = ADate;
      R.Createur = ACreateur;
      R.ProduitsUtilisateurs = AProduitsUtilisateurs;
      R.NumeroFichierExterne = Fichier;
    });
  });
  return nullptr;
}

TRef<IResultat> TServiceRapportDImport::Modifier(Cardinal ANumeroRapportDImport, TDateTime ADate, Cardinal ACreateur,
                                                 TFluxSerialisable* AStreamFichier) {
  if (!AStreamFichier) LeverContexteIncorrect();
  const TypeRapportDImport R = FRapports->Lire(ANumeroRapportDImport);
  DansTransaction(this, [&] {
    FichiersExternes()->ModifierFichier(R.NumeroFichierExterne, AStreamFichier, false);
    ModifierArticleExistant(FRapports, ANumeroRapportDImport, [&](TypeRapportDImport& M) {
      M.Date = ADate;
      M.Createur = ACreateur;
    });
  });
  return nullptr;
}

TRef<IResultat> TServiceRapportDImport::Supprimer(Cardinal ANumeroRapportDImport) {
  VerifierArticleSupprimable(FRapports, ANumeroRapportDImport);
  const Cardinal Fichier = FRapports->Lire(ANumeroRapportDImport).NumeroFichierExterne;
  DansTransaction(this, [&] {
    FRapports->Supprimer(ANumeroRapportDImport);
    if (Fichier != 0 && FFichiersExternes->ArticleExiste(Fichier)) FichiersExternes()->SupprimerFichier(Fichier, true);
  });
  return nullptr;
}

void TServiceRapportDImport::RecupererStreamFichier(Cardinal ANumeroRapportDImport, TFluxSerialisable* AStream) {
  if (!AStream) LeverContexteIncorrect();
  const TypeRapportDImport R = FRapports->Lire(ANumeroRapportDImport);
  CopierContenuFichierExterne(*FichiersExternes(), R.NumeroFichierExterne, *AStream);
}

QV_SERVICE_LOCAL(TServiceRapportDImport)

}  // namespace qv
