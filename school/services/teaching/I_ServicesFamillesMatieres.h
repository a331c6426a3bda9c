// The remote services of the families around the subjects: meta-subjects (subject families),
// the links that show a meta-subject at a level, sub-subjects (parts of one subject),
// super-subjects (labels grouping teaching services); the specialities of an orientation, whose
// interface an orientation's deletion reaches, are declared with the assessment's services
// (school/services/assessment/I_ServiceSpecialite.h, included), and the meta-subjects' with the
// core's (school/services/core/I_ServiceMetaMatiere.h): a pillar's deletion in the assessment
// services clears their pillar. Each: its operations in wire order (a client sends 3 + the
// position) and the parameters that carry an article.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/services/core/I_ServiceMetaMatiere.h"
#include "school/tables/assessment/TableDor_RelationNiveauMetaMatiere.enregistrement.h"
#include "school/tables/assessment/TableDor_SousMatiere.enregistrement.h"
#include "school/tables/assessment/TableDor_SurMatiere.enregistrement.h"
#include "school/services/assessment/I_ServiceSpecialite.h"
#include "school/tables/core/TableDor_MetaMatiere.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceRelationNiveauMetaMatiere(M)                                                     \
  M(void, CreerSurModele, (Const, TypeRelationNiveauMetaMatiere, ARelationNiveauMetaMatiere),                \
    (Out, Cardinal, ANumeroCree))                                                                            \
  M(void, AffecterNiveauALaMetaMatiere, (Valeur, Cardinal, ANumeroNiveau), (Valeur, Cardinal, ANumeroMetaMatiere), \
    (Out, Cardinal, ANumeroCree))                                                                            \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRelationNiveauMetaMatiere))
QV_INTERFACE_SERVICE(IServiceRelationNiveauMetaMatiere, "{A6AB9E49-E747-4201-BFB7-3F3F29CF513D}")

#define QV_CONVERSIONS_IServiceRelationNiveauMetaMatiere(D)                     \
  D(Enregistrement, ARelationNiveauMetaMatiere, TXiRelationNiveauMetaMatiere)   \
  D(Numero, ANumeroCree, TXiRelationNiveauMetaMatiere)                          \
  D(Numero, ANumeroRelationNiveauMetaMatiere, TXiRelationNiveauMetaMatiere)     \
  D(Numero, ANumeroNiveau, TXiNiveau)                                           \
  D(Numero, ANumeroMetaMatiere, TXiMetaMatiere)

#define QV_METHODES_IServiceSousMatiere(M)                                                                   \
  M(void, CreerSurModele, (Const, TypeSousMatiere, ASousMatiere), (Out, Cardinal, ANumeroCree))              \
  M(void, CreerDeMatiere, (Valeur, Cardinal, ANumeroMatiere), (Out, Cardinal, ANumeroCree))                  \
  M(void, Creer, (Valeur, Cardinal, ANumeroMatiereMere), (Const, String, ALibelleSousMatiere),               \
    (Out, Cardinal, ANumeroCree))                                                                            \
  M(void, Modifier, (Valeur, Cardinal, ANumeroSousMatiere), (Const, TypeSousMatiere, ASousMatiere))          \
  M(void, ModifierLibelle, (Valeur, Cardinal, ANumeroSousMatiere), (Const, String, ALibelle))                \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroSousMatiere))
QV_INTERFACE_SERVICE(IServiceSousMatiere, "{9C77A62F-FAA6-44A9-9E11-677820C8A3FC}")

#define QV_CONVERSIONS_IServiceSousMatiere(D)          \
  D(Enregistrement, ASousMatiere, TXiSousMatiere)      \
  D(Numero, ANumeroCree, TXiSousMatiere)               \
  D(Numero, ANumeroSousMatiere, TXiSousMatiere)        \
  D(Numero, ANumeroMatiere, TXiMatiere)                \
  D(Numero, ANumeroMatiereMere, TXiMatiere)

#define QV_METHODES_IServiceSurMatiere(M)                                                                    \
  M(void, CreerSurModele, (Const, TypeSurMatiere, ASurMatiere), (Out, Cardinal, ANumeroCree))                \
  M(void, Creer, (Const, String, ALibelle), (Out, Cardinal, ANumeroCree))                                    \
  M(void, ModifierLibelle, (Valeur, Cardinal, ANumeroSurMatiere), (Const, String, ALibelle))                 \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroSurMatiere))                                                  \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauSurMatieres),                      \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceSurMatiere, "{8A5C243D-B280-4E1C-B72E-0AA448CEF01C}")

#define QV_CONVERSIONS_IServiceSurMatiere(D)              \
  D(Enregistrement, ASurMatiere, TXiSurMatiere)           \
  D(Numero, ANumeroCree, TXiSurMatiere)                   \
  D(Numero, ANumeroSurMatiere, TXiSurMatiere)             \
  D(Numero, ATableauSurMatieres.Elements, TXiSurMatiere)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceMetaMatiere> GetServiceMetaMatiere(const TListeProxiesServicesInvocables* AListe);
TRef<IServiceRelationNiveauMetaMatiere> GetServiceRelationNiveauMetaMatiere(const TListeProxiesServicesInvocables* AListe);
TRef<IServiceSousMatiere> GetServiceSousMatiere(const TListeProxiesServicesInvocables* AListe);
TRef<IServiceSurMatiere> GetServiceSurMatiere(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
