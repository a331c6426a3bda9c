// The remote service of the students' results on the competence framework's pillars (assessment
// services): IServiceRelationElevePilierDeCompetence, its operations in wire order (a client sends
// 3 + the position) and the parameters that carry an article. The people's cascades (a student's
// deletion, a class change, a subject's living-language flag) call it.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/services/core/Types_ServicesDor.h"
#include "school/tables/assessment/TableDor_RelationElevePilierDeCompetence.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

#define QV_METHODES_IServiceRelationElevePilierDeCompetence(M) \
  M(void, CreerSurModele, (Const, TypeRelationElevePilierDeCompetence, ARelationElevePilierDeCompetence), \
    (Out, Cardinal, ANumeroCree)) \
  M(void, Creer, (Valeur, Cardinal, ANumeroEleve), (Valeur, Cardinal, ANumeroPilierDeCompetence), \
    (Valeur, Cardinal, ANumeroPalier), (Valeur, Cardinal, ANumeroService), (Out, Cardinal, ANumeroCree)) \
  M(void, ModifierService, (Valeur, Cardinal, ANumeroRelationElevePilierDeCompetence), \
    (Valeur, Cardinal, ANumeroService)) \
  M(void, ModifierNiveauDAcquisition, (Valeur, Cardinal, ANumeroRelationElevePilierDeCompetence), \
    (Valeur, Cardinal, ANumeroNiveauDAcquisition)) \
  M(TRef<IResultat>, ModifierNiveauDAcquisitionTableau, (Const, TCardinalDynArray, ATableauRelations), \
    (Valeur, Cardinal, ANumeroNiveauDAcquisition), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierLesCompetencesDEleveNumeroSuiteAChangmentClasse, (Valeur, Cardinal, ANumeroEleve), \
    (Valeur, Cardinal, ANumeroNouvelleClasse), (Valeur, Cardinal, ANumeroAncienneClasse)) \
  M(void, ModifierObservation, (Valeur, Cardinal, ANumeroRelationElevePilierDeCompetence), \
    (Const, String, AObservation)) \
  M(void, ModifierDate, (Valeur, Cardinal, ANumeroRelationElevePilierDeCompetence), \
    (Valeur, TDateTime, ADate)) \
  M(TRef<IResultat>, ModifierDateTableau, (Const, TCardinalDynArray, ATableauRelations), \
    (Valeur, TDateTime, ADate), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, AjouterLVE, (Valeur, Cardinal, ANumeroEleve)) \
  M(void, AjouterLVESurChangementStickerLVE, (Valeur, Cardinal, ANumeroMatiere), \
    (Valeur, Boolean, AAncienneValeurLVE), (Valeur, Boolean, ANouvelleValeurLVE)) \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRelationElevePilierDeCompetence)) \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauRelations), \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceRelationElevePilierDeCompetence, "{1851F5E9-3102-4322-BED1-89C3B71EFADB}")

#define QV_CONVERSIONS_IServiceRelationElevePilierDeCompetence(D)                  \
  D(Enregistrement, ARelationElevePilierDeCompetence, TXiRelationElevePilierDeCompetence)  \
  D(Numero, ANumeroCree, TXiRelationElevePilierDeCompetence)                        \
  D(Numero, ANumeroRelationElevePilierDeCompetence, TXiRelationElevePilierDeCompetence) \
  D(Numero, ATableauRelations.Elements, TXiRelationElevePilierDeCompetence)         \
  D(Numero, ANumeroEleve, TXiEleve)                                                 \
  D(Numero, ANumeroPilierDeCompetence, TXiPilierDeCompetence)                       \
  D(Numero, ANumeroPalier, TXiPalier)                                               \
  D(Numero, ANumeroService, TXiService)                                             \
  D(Numero, ANumeroNiveauDAcquisition, TXiNiveauDAcquisition)                       \
  D(Numero, ANumeroNouvelleClasse, TXiClasse)                                       \
  D(Numero, ANumeroAncienneClasse, TXiClasse)                                       \
  D(Numero, ANumeroMatiere, TXiMatiere)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceRelationElevePilierDeCompetence> GetServiceRelationElevePilierDeCompetence(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
