/*
 * Applies changes to pupil GEP records and to the links between pupil GEP and guardian GEP,
 * logging each call before anything is written. A pupil's record is passed on to a second service
 * looked up in the shared list, while link changes go straight to the base's own table, one field
 * per link. Both paths depend on the service list and the base handed over at construction, and
 * neither keeps any other state between calls.
 */
#include "school/services/people/ServicesPersonnesProvisoires.h"

#include "school/services/teaching/ServiceGroupe.interface.h"

#include <array>

#include "core/base/Exception.h"
#include "core/base/ResourceString.h"
#include "core/ordres/OrdreInvocationService.h"
#include "school/services/people/ServiceAuthentifiant.interface.h"
#include "school/services/lists/ServiceCoordonnees.h"
#include "school/services/people/ServiceCopieUtilisateur.h"
#include "school/services/people/ServiceEleve.h"
#include "school/services/people/ServiceInspecteurPedagogique.h"
#include "school/services/people/ServicePersonnel.h"
#include "school/services/people/ServiceProfesseur.h"
#include "school/services/people/ServiceProfesseurHistorique.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/people/ServiceResponsable.h"
#include "school/services/people/ServicesRelationsProfesseur.h"
#include "school/services/people/ServicesListesReference.h"
#include "school/stored/core/ServicesConversionNet.h"
#include "school/tables/core/ClassesBaseXiVlt.h"
#include "tables/BaseXi.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/people/TableDor_ContraintesProfesseur.h"
#include "school/tables/people/TableDor_InspecteurPedagogique.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/parameters/TypesGenresVlt.h"
#include "school/tables/people/TableDor_EleveGEP.h"
#include "school/tables/people/TableDor_ProfesseurGEP.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/people/TableDor_RelationEleveGEPResponsableGEP.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceRelationEleveGEPResponsableGEPProvisoire, TServiceEnregistreur)
QV_DEFINIR_CLASSE(TServiceEleveGEPProvisoire, TServiceEnregistreur)

TServiceEleveGEPProvisoire::TServiceEleveGEPProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceSuppressionProvisoire(AListeProxies, ABase, TXiEleveGEP::Classe()) {}

void TServiceEleveGEPProvisoire::ModifierSurModele(Cardinal ANumeroEleveGEP, const TypeEleveGEP& AEleveGEP) {
  // Logged first, so a change that is refused afterwards still leaves its trace. The explicit
  // double is needed inside the braces, where an implicit integer to floating-point conversion
  // would be narrowing.
  Enregistrer(u"ModifierSurModele", {double(ANumeroEleveGEP)});
  // Looked up at each call and not in the constructor, so the direct service may be registered
  // after this one, but it must be in the list by now.
  ServiceRecense<IServiceEleveGEPDirect>(ListeProxies())->ModifierSurModele(ANumeroEleveGEP, AEleveGEP);
}

TServiceRelationEleveGEPResponsableGEPProvisoire::TServiceRelationEleveGEPResponsableGEPProvisoire(
    TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceEnregistreur(AListeProxies, ABase) {
  Recenser<IServiceRelationEleveGEPResponsableGEP>(cMasqueServiceServeurSeul);
}

TRef<IResultat> TServiceRelationEleveGEPResponsableGEPProvisoire::ModifierLienParenteTableau(
    const TCardinalDynArray& ATableauArticles, Cardinal ANumero, TypeOptionOperationTableau AOption) {
  // The trace holds the link numbers and the option; ANumero is not passed to it.
  EnregistrerTableau(u"ModifierLienParenteTableau", ATableauArticles, AOption);
  auto* Liens = TableDeBase<TXiRelationEleveGEPResponsableGEP>(BaseXi());
  return OperationTableau(this, Liens, TGenreOperationTableau::Modification, ATableauArticles, AOption, [&](Cardinal N) {
    // One value serves the whole array: links {4, 9} with ANumero 3 both get kinship 3, and their
    // other fields are not named here.
    ModifierChampVerifie(Liens, N, &TypeRelationEleveGEPResponsableGEP::NumeroLienParente, ANumero);
  });
}

TRef<IResultat> TServiceRelationEleveGEPResponsableGEPProvisoire::ModifierResponsableGEPTableau(
    const TCardinalDynArray& ATableauArticles, Cardinal ANumero, TypeOptionOperationTableau AOption) {
  // Same order as for the kinship: trace first, then the links.
  EnregistrerTableau(u"ModifierResponsableGEPTableau", ATableauArticles, AOption);
  auto* Liens = TableDeBase<TXiRelationEleveGEPResponsableGEP>(BaseXi());
  return OperationTableau(this, Liens, TGenreOperationTableau::Modification, ATableauArticles, AOption, [&](Cardinal N) {
    ModifierChampVerifie(Liens, N, &TypeRelationEleveGEPResponsableGEP::NumeroResponsableGEP, ANumero);
  });
}

// Keep these lines in step with the QV_DEFINIR_CLASSE lines at the top.
QV_SERVICE_LOCAL(TServiceEleveGEPProvisoire)
QV_SERVICE_LOCAL(TServiceRelationEleveGEPResponsableGEPProvisoire)

}  // namespace qv
