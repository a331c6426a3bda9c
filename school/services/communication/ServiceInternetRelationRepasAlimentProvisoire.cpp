/*
 * Records each call by its method name and arguments, then carries it out on the table linking
 * foods to meals. Both methods keep that order, so a call that the checked operation refuses has
 * been recorded all the same.
 */
#include "school/services/communication/ServiceInternetRelationRepasAlimentProvisoire.h"

#include "core/ordres/OrdreInvocationService.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/contacts/TableDor_InternetAliment.h"
#include "school/tables/contacts/TableDor_InternetRelationRepasAliment.h"
#include "school/tables/contacts/TableDor_InternetRepas.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceInternetRelationRepasAlimentProvisoire, TServiceEnregistreur)

TServiceInternetRelationRepasAlimentProvisoire::TServiceInternetRelationRepasAlimentProvisoire(
    TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceEnregistreur(AListeProxies, ABase) {
  Recenser<IServiceInternetRelationRepasAliment>(cMasqueServiceServeurSeul);
}

void TServiceInternetRelationRepasAlimentProvisoire::AjouterRelationAlimentAuRepas(Cardinal ANumeroInternetAliment,
                                                                                   Cardinal ANumeroInternetRepas,
                                                                                   Cardinal& ANumeroCree) {
  // The recorder takes its arguments as doubles, which hold every 32-bit whole number exactly.
  Enregistrer(u"AjouterRelationAlimentAuRepas", {double(ANumeroInternetAliment), double(ANumeroInternetRepas)});
  // The template types and the pairs of field and number follow the same order, food then meal.
  // Swapping one without the other would look up a meal's number among the foods.
  ANumeroCree = CreerLienVerifie<TXiInternetAliment, TXiInternetRepas>(
      BaseXi(), TableDeBase<TXiInternetRelationRepasAliment>(BaseXi()), &TypeInternetRelationRepasAliment::NumeroInternetAliment,
      ANumeroInternetAliment, &TypeInternetRelationRepasAliment::NumeroInternetRepas, ANumeroInternetRepas);
}

void TServiceInternetRelationRepasAlimentProvisoire::Supprimer(Cardinal ANumeroInternetRelationRepasAliment) {
  Enregistrer(u"Supprimer", {double(ANumeroInternetRelationRepasAliment)});
  // The table is fetched from the base at each call; the service keeps no pointer to it.
  SupprimerArticleVerifie(TableDeBase<TXiInternetRelationRepasAliment>(BaseXi()), ANumeroInternetRelationRepasAliment);
}

QV_SERVICE_LOCAL(TServiceInternetRelationRepasAlimentProvisoire)

}  // namespace qv
