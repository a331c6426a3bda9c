#include "school/services/communication/ServicesCommunicationProvisoires.h"

#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/core/ElementsDossierSupprimes.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/contacts/TableDor_Communication.h"
#include "school/tables/contacts/TableDor_LettreEnvoyee.h"
#include "services/ServiceDeListe.h"

namespace qv {

QV_DEFINIR_ENREGISTREURS_(QV_SERVICES_COMMUNICATION_PROVISOIRES_)

QV_DEFINIR_CLASSE(TServiceLettreEnvoyeeProvisoire, TIServiceLettreEnvoyeeProvisoire)

void TServiceLettreEnvoyeeProvisoire::GererSuppressionCibleOuDestinataire(TypeGenreIndividuMessage AGenreCibleOuDestinataire,
                                                                          Cardinal ANumeroCibleOuDestinataire) {
  Enregistrer(u"GererSuppressionCibleOuDestinataire",
              {double(AGenreCibleOuDestinataire), double(ANumeroCibleOuDestinataire)});
  TableDeBase<TXiLettreEnvoyee>(BaseXi())->EffacerIndividu(AGenreCibleOuDestinataire, ANumeroCibleOuDestinataire);
}

TRef<IResultat> TServiceLettreEnvoyeeProvisoire::SupprimerTableau(const TCardinalDynArray& ATableauArticles,
                                                                  TypeOptionOperationTableau AOption) {
  return SupprimerTableauEnregistre(TableDeBase<TXiLettreEnvoyee>(BaseXi()), ATableauArticles, AOption);
}

QV_DEFINIR_CLASSE(TServiceCommunicationProvisoire, TIServiceCommunicationProvisoire)

void TServiceCommunicationProvisoire::ModifierPersonnel(Cardinal ANumeroArticle, Cardinal ANumeroPersonnel) {
  Enregistrer(u"ModifierPersonnel", {double(ANumeroArticle), double(ANumeroPersonnel)});
  ModifierChampVerifie(TableDeBase<TXiCommunication>(BaseXi()), ANumeroArticle, &TypeCommunication::NumeroPersonnel,
                       ANumeroPersonnel);
}

TRef<IResultat> TServiceCommunicationProvisoire::SupprimerTableau(const TCardinalDynArray& ATableauArticles,
                                                                  TypeOptionOperationTableau AOption) {
  TIServiceCommunicationProvisoire::SupprimerTableau(ATableauArticles, AOption);
  return SupprimerAvecCascade<TXiCommunication>(this, BaseXi(), ATableauArticles, AOption,
                                                [&](Cardinal N) { SupprimerElementsDossierDe(BaseXi(), N, GE_Communication); });
}

void CreerServicesCommunicationProvisoires(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase) {
  QV_CREER_ENREGISTREURS_(QV_SERVICES_COMMUNICATION_PROVISOIRES_)
}

QV_SERVICE_LOCAL(TServiceLettreEnvoyeeProvisoire)
QV_SERVICE_LOCAL(TServiceCommunicationProvisoire)

}  // namespace qv
