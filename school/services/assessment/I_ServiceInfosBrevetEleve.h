// The remote service of the students' diploma records, one per student and competence stage
// (assessment services): IServiceInfosBrevetEleve, its operations in wire order (a client sends
// 3 + the position) and the parameters that carry an article. The student-pillar results keep a
// record pointing to the student's "LVE-A2" result; the students' cascades call it.
#pragma once

#include "school/services/core/Types_ServicesDor.h"
#include "school/tables/assessment/TableDor_InfosBrevetEleve.enregistrement.h"

namespace qv {

#define QV_METHODES_IServiceInfosBrevetEleve(M)                                                           \
  M(void, CreerSurModele, (Const, TypeInfosBrevetEleve, AInfosBrevetEleve), (Out, Cardinal, ANumeroCree))  \
  M(void, Creer, (Valeur, Cardinal, ANumeroEleve), (Valeur, Cardinal, ANumeroPalier),                      \
    (Valeur, Cardinal, ANumeroRelationElevePilier), (Out, Cardinal, ANumeroCree))                           \
  M(void, ModifierRelationElevePilier, (Valeur, Cardinal, ANumeroInfosBrevetEleve),                        \
    (Valeur, Cardinal, ANumeroRelationElevePilier))                                                         \
  M(void, ModifierEvaluationA2LangueRegionale, (Valeur, Cardinal, ANumeroInfosBrevetEleve),                \
    (Valeur, Cardinal, AEvaluationA2LangueRegionale))                                                       \
  M(void, ModifierAvisChefDEtablissement, (Valeur, Cardinal, ANumeroInfosBrevetEleve),                     \
    (Valeur, Cardinal, ANumeroAvisChefDEtablissement))                                                      \
  M(void, ModifierNiveauDAcquisitionSocle, (Valeur, Cardinal, ANumeroInfosBrevetEleve),                    \
    (Valeur, Cardinal, ANumeroNiveauDAcquisitionSocle))                                                     \
  M(TRef<IResultat>, ModifierNiveauDAcquisitionSocleTableau, (Const, TCardinalDynArray, ATableauInfosBrevet), \
    (Valeur, Cardinal, ANumeroNiveauDAcquisitionSocle), (Valeur, TypeOptionOperationTableau, AOption))     \
  M(void, ModifierDateAttestationSocle, (Valeur, Cardinal, ANumeroInfosBrevetEleve),                       \
    (Valeur, TDateTime, ADateAttestationSocle))                                                             \
  M(TRef<IResultat>, ModifierDateAttestationSocleTableau, (Const, TCardinalDynArray, ATableauInfosBrevet),  \
    (Valeur, TDateTime, ADateAttestationSocle), (Valeur, TypeOptionOperationTableau, AOption))              \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroInfosBrevetEleve))
QV_INTERFACE_SERVICE(IServiceInfosBrevetEleve, "{17FD1167-B235-43BB-AADC-773FE2F8111E}")

#define QV_CONVERSIONS_IServiceInfosBrevetEleve(D)                             \
  D(Enregistrement, AInfosBrevetEleve, TXiInfosBrevetEleve)                    \
  D(Numero, ANumeroCree, TXiInfosBrevetEleve)                                  \
  D(Numero, ANumeroInfosBrevetEleve, TXiInfosBrevetEleve)                      \
  D(Numero, ATableauInfosBrevet.Elements, TXiInfosBrevetEleve)                 \
  D(Numero, ANumeroEleve, TXiEleve)                                            \
  D(Numero, ANumeroPalier, TXiPalier)                                          \
  D(Numero, ANumeroRelationElevePilier, TXiRelationElevePilierDeCompetence)    \
  D(Numero, ANumeroAvisChefDEtablissement, TXiAvisChefDEtablissement)          \
  D(Numero, ANumeroNiveauDAcquisitionSocle, TXiNiveauDAcquisition)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceInfosBrevetEleve> GetServiceInfosBrevetEleve(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
