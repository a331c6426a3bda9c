// The conversion services of the business sectors, the exams' papers
// and the diploma records that the built-in articles' managers and an older base's conversion
// call: the tables' checked operations until those tables' services are built.
#include "school/helpers/ServicesConversionNetServices.h"
#include "school/stored/assessment/OperationsOrientation.h"
#include "school/tables/assessment/TableDor_InfosBrevetEleve.h"
#include "school/stored/assessment/NetTableDor_RelationExamenScolaireMetaMatiere.h"
#include "school/tables/contacts/TableDor_Nature.h"
#include "school/tables/contacts/TableDor_SecteurDActivite.h"

namespace qv {

// No search for an existing sector is made here: two calls with the same label ask the table for
// two creations.
Cardinal TServicesConversionNetServices::CreerSecteurDActivite(TBaseXi* ABase, const String& ALibelle) {
  return CreerDansTable<TXiSecteurDActivite>(ABase, [&](TypeSecteurDActivite& S) { S.Libelle = ALibelle; });
}

// The subject's number comes before the exam's, and the order follows; all three are Cardinal, so
// swapped arguments would still compile.
Cardinal TServicesConversionNetServices::AjouterMetaMatiereALExamenScolaire(
    TBaseXi* ABase, Cardinal ANumeroMetaMatiere, Cardinal ANumeroExamenScolaire, Cardinal AOrdre,
    const String& ACodeEpreuve, Word ACoefficient, bool ANonCalculee, bool AFacultatif) {
  return AjouterMetaMatiereALExamenScolaireDansTable(ABase, ANumeroMetaMatiere, ANumeroExamenScolaire, AOrdre,
                                                     ACodeEpreuve, ACoefficient, ANonCalculee, AFacultatif);
}

// Links the pupil, the level and the pupil's pillar relation in one new row. The head's opinion is
// not set here: ModifierAvisChefDEtablissement writes it afterwards, given the number of the row.
Cardinal TServicesConversionNetServices::CreerInfosBrevetEleve(TBaseXi* ABase, Cardinal ANumeroEleve,
                                                              Cardinal ANumeroPalier,
                                                              Cardinal ANumeroRelationElevePilier) {
  return CreerDansTable<TXiInfosBrevetEleve>(ABase, [&](TypeInfosBrevetEleve& I) {
    I.NumeroEleve = ANumeroEleve;
    I.NumeroPalier = ANumeroPalier;
    I.NumeroRelationElevePilier = ANumeroRelationElevePilier;
  });
}

void TServicesConversionNetServices::ModifierAvisChefDEtablissement(TBaseXi* ABase, Cardinal ANumeroInfosBrevetEleve,
                                                                   Cardinal ANumeroAvisChefDEtablissement) {
  // The callback touches a single field, so the pupil, level and relation numbers set at creation
  // stay as stored.
  ModifierDansTable<TXiInfosBrevetEleve>(ABase, ANumeroInfosBrevetEleve, [&](TypeInfosBrevetEleve& I) {
    I.NumeroAvisChefDEtablissement = ANumeroAvisChefDEtablissement;
  });
}

}  // namespace qv
