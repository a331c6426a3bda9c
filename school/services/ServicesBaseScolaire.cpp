#include "school/services/ServicesBaseScolaire.h"

#include "core/base/Exception.h"
#include "core/ordres/InterfaceService.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "net/SerialisateursArticles.h"
#include "net/ServicesBase.h"
#include "tables/ResultatBase.h"
#include "tables/XiCS.h"

namespace qv {

void DeclarerArticlesService(TListeProxiesServicesInvocables* AListe, const TInfosInterfaceService& AInterface,
                             TXiClientServeur_* ATable, const String& ANomEnregistrement) {
  auto* Proxy = dynamic_cast<TProxyGeneriqueServiceInvocable*>(AListe->GetProxy(AInterface.Guid()).get());
  if (!Proxy) return;
  for (Integer I = 0; I < AInterface.NombreMethodes(); ++I) {
    const TMethodeService* Methode = AInterface.Methode(I);
    if (!Methode) continue;
    for (const String& Parametre : Methode->FNomsParametres) {
      if (Parametre.starts_with(u"ANumero"))
        DeclarerParametreNumeroArticle(Proxy, Methode->FNom, Parametre, ATable);
      else if (Parametre.starts_with(u"ATableau"))
        DeclarerParametreNumeroArticle(Proxy, Methode->FNom, Parametre + u".Elements", ATable);
      else if (Parametre == ANomEnregistrement)
        DeclarerSerialisateurArticle(Proxy, Methode->FNom, Parametre, ATable);
    }
  }
}

TRef<IResultat> SupprimerTableauArticles(TServicesBaseTransactionnel* AService, TXiClientServeur_* ATable, const std::vector<Cardinal>& ANumeros,
                                         TypeOptionOperationTableau AOption,
                                         const std::function<void(Cardinal)>& ASupprimer) {
  if (AOption > OOT_ContinuerSiErreurRetourSucces) throw ERangeError(u"TypeOptionOperationTableau");
  const TRef<IEditionResultatOperationTableau> Partiel = CreerResultatBaseSuppressionTableauPartielle(true);
  Partiel->SetTable(ATable);
  TRef<ITransactionBase> T = AService->DebuterTransaction();
  try {
    for (const Cardinal Numero : ANumeros) {
      try {
        ASupprimer(Numero);
      } catch (Exception& E) {
        // Raises the partial result itself when the option stops at the first error.
        Partiel->AjouterException(E, Numero, AOption);
        continue;
      }
      Partiel->AjouterSucces();
    }
  } catch (...) {
    if (T) T->Annuler();
    throw;
  }
  TServicesBaseTransactionnel::TerminerTransaction(T, nullptr);
  TRef<IResultat> Resultat;
  Partiel->DonnerResultat(Resultat, AOption);
  return Resultat;
}

void DansTransaction(TServicesBaseTransactionnel* AService, const std::function<void()>& ATravail) {
  TRef<ITransactionBase> T = AService->DebuterTransaction();
  try {
    ATravail();
  } catch (...) {
    if (T) T->Annuler();
    throw;
  }
  TServicesBaseTransactionnel::TerminerTransaction(T, nullptr);
}

}  // namespace qv
