// The remote service of the school exams' papers, each a meta-subject of an exam (assessment
// services): IServiceRelationExamenScolaireMetaMatiere, its operations in wire order (a client
// sends 3 + the position) and the parameters that carry an article.
#pragma once

#include "school/services/core/Types_ServicesDor.h"
#include "school/tables/assessment/TableDor_RelationExamenScolaireMetaMatiere.enregistrement.h"

namespace qv {

#define QV_METHODES_IServiceRelationExamenScolaireMetaMatiere(M)                                         \
  M(void, CreerSurModele, (Const, TypeRelationExamenScolaireMetaMatiere, ARelationExamenScolaireMetaMatiere), \
    (Out, Cardinal, ANumeroCree))                                                                         \
  M(void, AjouterMetaMatiereALExamenScolaire, (Valeur, Cardinal, ANumeroMetaMatiere),                    \
    (Valeur, Cardinal, ANumeroExamenScolaire), (Valeur, Cardinal, AOrdre), (Const, String, ACodeEpreuve), \
    (Valeur, Word, ACoefficient), (Valeur, Boolean, ANonCalculee), (Valeur, Boolean, AFacultatif),       \
    (Out, Cardinal, ANumeroCree))                                                                         \
  M(void, Modifier, (Valeur, Cardinal, ANumeroRelationExamenScolaireMetaMatiere),                        \
    (Const, TypeRelationExamenScolaireMetaMatiere, ARelationExamenScolaireMetaMatiere))                   \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRelationExamenScolaireMetaMatiere))
QV_INTERFACE_SERVICE(IServiceRelationExamenScolaireMetaMatiere, "{CA024D8F-D7E8-4C94-BF42-AABC2E2BB828}")

#define QV_CONVERSIONS_IServiceRelationExamenScolaireMetaMatiere(D)                                 \
  D(Enregistrement, ARelationExamenScolaireMetaMatiere, TXiRelationExamenScolaireMetaMatiere)       \
  D(Numero, ANumeroCree, TXiRelationExamenScolaireMetaMatiere)                                      \
  D(Numero, ANumeroRelationExamenScolaireMetaMatiere, TXiRelationExamenScolaireMetaMatiere)         \
  D(Numero, ANumeroMetaMatiere, TXiMetaMatiere)                                                     \
  D(Numero, ANumeroExamenScolaire, TXiExamenScolaire)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceRelationExamenScolaireMetaMatiere> GetServiceRelationExamenScolaireMetaMatiere(
    const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
