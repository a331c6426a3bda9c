// The remote services of the families around the subjects: meta-subjects (subject families),
// the links that show a meta-subject at a level, sub-subjects (parts of one subject),
// super-subjects (labels grouping teaching services) and the specialities of an orientation. Each: its operations in wire order (a
// client sends 3 + the position) and the parameters that carry an article. The meta-subjects' interface is declared with the
// core's (I_ServiceMetaMatiere.h): a pillar's deletion in the assessment services clears their pillar.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/services/core/I_ServiceMetaMatiere.h"
#include "school/tables/assessment/TableDor_RelationNiveauMetaMatiere.enregistrement.h"
#include "school/tables/assessment/TableDor_SousMatiere.enregistrement.h"
#include "school/tables/assessment/TableDor_SurMatiere.enregistrement.h"
#include "school/tables/contacts/TableDor_Specialite.enregistrement.h"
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

#define QV_METHODES_IServiceSpecialite(M)                                                                    \
  M(void, CreerSurModele, (Const, TypeSpecialite, ASpecialite), (Out, Cardinal, ANumeroCree))                \
  M(void, Creer, (Const, String, ALibelle), (Valeur, Cardinal, ANumeroOrientation), (Out, Cardinal, ANumeroCree)) \
  M(void, Modifier, (Valeur, Cardinal, ANumeroSpecialite), (Const, TypeSpecialite, ASpecialite))             \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroSpecialite))                                                  \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauSpecialite),                       \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceSpecialite, "{467A8837-B8BB-4319-B946-892B8937073B}")

#define QV_CONVERSIONS_IServiceSpecialite(D)              \
  D(Enregistrement, ASpecialite, TXiSpecialite)           \
  D(Numero, ANumeroCree, TXiSpecialite)                   \
  D(Numero, ANumeroSpecialite, TXiSpecialite)             \
  D(Numero, ATableauSpecialite.Elements, TXiSpecialite)   \
  D(Numero, ANumeroOrientation, TXiOrientation)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceMetaMatiere> GetServiceMetaMatiere(const TListeProxiesServicesInvocables* AListe);
TRef<IServiceRelationNiveauMetaMatiere> GetServiceRelationNiveauMetaMatiere(const TListeProxiesServicesInvocables* AListe);
TRef<IServiceSousMatiere> GetServiceSousMatiere(const TListeProxiesServicesInvocables* AListe);
TRef<IServiceSurMatiere> GetServiceSurMatiere(const TListeProxiesServicesInvocables* AListe);
TRef<IServiceSpecialite> GetServiceSpecialite(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
