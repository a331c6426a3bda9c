// The conversion services of the business sectors, the exams' papers, the diploma records and the
// head teacher's opinions that the built-in articles' managers and an older base's conversion
// call: the sectors, papers, records and opinions through their services when the base's list holds them,
// the tables' checked operations otherwise.
#include "school/services/core/ServicesConversionNetServices.h"
#include "school/services/assessment/ServiceAvisChefDEtablissement.interface.h"
#include "school/services/assessment/ServiceInfosBrevetEleve.interface.h"
#include "school/services/assessment/ServiceRelationExamenScolaireMetaMatiere.interface.h"
#include "school/services/life/ServiceSecteurDActivite.interface.h"
#include "school/tables/assessment/TableDor_AvisChefDEtablissement.h"
#include "school/tables/assessment/TableDor_RelationExamenScolaireMetaMatiere.h"
#include "school/stored/assessment/OperationsOrientation.h"
#include "school/tables/assessment/TableDor_InfosBrevetEleve.h"
#include "school/stored/assessment/NetTableDor_RelationExamenScolaireMetaMatiere.h"
#include "school/tables/assessment/TableDor_Nature.h"
#include "school/tables/life/TableDor_SecteurDActivite.h"

namespace qv {

Cardinal TServicesConversionNetServices::CreerSecteurDActivite(TBaseXi* ABase, const String& ALibelle) {
  return CreerParService<IServiceSecteurDActivite>(
      ABase, [&](IServiceSecteurDActivite& S, Cardinal& N) { S.Creer(ALibelle, N); },
      [&] { return CreerDansTable<TXiSecteurDActivite>(ABase, [&](TypeSecteurDActivite& S) { S.Libelle = ALibelle; }); });
}

Cardinal TServicesConversionNetServices::AjouterMetaMatiereALExamenScolaire(
    TBaseXi* ABase, Cardinal ANumeroMetaMatiere, Cardinal ANumeroExamenScolaire, Cardinal AOrdre,
    const String& ACodeEpreuve, Word ACoefficient, bool ANonCalculee, bool AFacultatif) {
  // The service gives no number for a paper the exam already has: the table's key gives it.
  if (const auto Service = ServiceDeLaBase<IServiceRelationExamenScolaireMetaMatiere>(ABase)) {
    Cardinal N = 0;
    Service->AjouterMetaMatiereALExamenScolaire(ANumeroMetaMatiere, ANumeroExamenScolaire, AOrdre, ACodeEpreuve,
                                                ACoefficient, ANonCalculee, AFacultatif, N);
    return N ? N
             : TableDeLaBase<TXiRelationExamenScolaireMetaMatiere>(ABase).GetNumeroRelation(ANumeroExamenScolaire,
                                                                                           ANumeroMetaMatiere);
  }
  return AjouterMetaMatiereALExamenScolaireDansTable(ABase, ANumeroMetaMatiere, ANumeroExamenScolaire, AOrdre,
                                                     ACodeEpreuve, ACoefficient, ANonCalculee, AFacultatif);
}

Cardinal TServicesConversionNetServices::CreerInfosBrevetEleve(TBaseXi* ABase, Cardinal ANumeroEleve,
                                                              Cardinal ANumeroPalier,
                                                              Cardinal ANumeroRelationElevePilier) {
  if (const auto Service = ServiceDeLaBase<IServiceInfosBrevetEleve>(ABase)) {
    Cardinal N = 0;
    Service->Creer(ANumeroEleve, ANumeroPalier, ANumeroRelationElevePilier, N);
    return N;
  }
  return CreerDansTable<TXiInfosBrevetEleve>(ABase, [&](TypeInfosBrevetEleve& I) {
    I.NumeroEleve = ANumeroEleve;
    I.NumeroPalier = ANumeroPalier;
    I.NumeroRelationElevePilier = ANumeroRelationElevePilier;
  });
}

void TServicesConversionNetServices::ModifierAvisChefDEtablissement(TBaseXi* ABase, Cardinal ANumeroInfosBrevetEleve,
                                                                   Cardinal ANumeroAvisChefDEtablissement) {
  if (const auto Service = ServiceDeLaBase<IServiceInfosBrevetEleve>(ABase))
    return Service->ModifierAvisChefDEtablissement(ANumeroInfosBrevetEleve, ANumeroAvisChefDEtablissement);
  ModifierDansTable<TXiInfosBrevetEleve>(ABase, ANumeroInfosBrevetEleve, [&](TypeInfosBrevetEleve& I) {
    I.NumeroAvisChefDEtablissement = ANumeroAvisChefDEtablissement;
  });
}

// The opinion as given (its built-in mark is the managers' to set).
Cardinal TServicesConversionNetServices::CreerAvisChefDEtablissement(TBaseXi* ABase,
                                                                     const TypeAvisChefDEtablissement& AAvis) {
  if (const auto Service = ServiceDeLaBase<IServiceAvisChefDEtablissement>(ABase)) {
    Cardinal N = 0;
    Service->CreerSurModele(AAvis, N);
    return N;
  }
  return CreerAvisChefDEtablissementTable(ABase, AAvis);
}

}  // namespace qv
