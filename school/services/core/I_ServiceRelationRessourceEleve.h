// The students' memberships of classes, groups and class parts: the shared edition's service of
// one membership record (IServiceRelationRessourceEleveDor) and this product's service that puts
// students in classes and groups by dates (IServiceRelationRessourceEleve); their operations in
// wire order (a client sends 3 + the position) and the parameters that carry an article. The
// kind-and-number parameter ANumeroRessource of CreerAvecDates is declared by the service itself.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/core/TableDor_RelationRessourceEleve.enregistrement.h"
#include "school/tables/parameters/TypesGenresVlt.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceRelationRessourceEleveDor(M)                                                      \
  M(void, CreerAvecDates, (Valeur, Cardinal, ANumeroRessource), (Valeur, TypeGenreRessource, AGenreRessource), \
    (Valeur, Cardinal, ANumeroEleve), (Valeur, TDateTime, ADateDebut), (Valeur, TDateTime, ADateFin),         \
    (Out, Cardinal, ANumeroCree))                                                                             \
  M(void, Modifier, (Valeur, Cardinal, ANumeroRelationRessourceEleve),                                        \
    (Const, TypeRelationRessourceEleve, ARelationRessourceEleve))                                             \
  M(void, Detruire, (Valeur, Cardinal, ANumeroRelationRessourceEleve))
QV_INTERFACE_SERVICE(IServiceRelationRessourceEleveDor, "{D1D965D1-E7B9-4405-84F3-6D26F98D85A3}")

#define QV_CONVERSIONS_IServiceRelationRessourceEleveDor(D)                          \
  D(Numero, ANumeroEleve, TXiEleve)                                                  \
  D(Numero, ANumeroCree, TXiRelationRessourceEleve)                                  \
  D(Numero, ANumeroRelationRessourceEleve, TXiRelationRessourceEleve)                \
  D(Enregistrement, ARelationRessourceEleve, TXiRelationRessourceEleve)

#define QV_METHODES_IServiceRelationRessourceEleve(M)                                                           \
  M(void, AffecterEleveALaClasse, (Valeur, Cardinal, ANumeroEleve), (Valeur, Cardinal, ANumeroClasse),        \
    (Valeur, TDateTime, ADateDebut), (Valeur, TDateTime, ADateFin))                                                                                   \
  M(TRef<IResultat>, AffecterClasseTableauEleves, (Const, TCardinalDynArray, ATableauEleves),                  \
    (Valeur, Cardinal, ANumeroClasse), (Valeur, TDateTime, ADateDebut), (Valeur, TDateTime, ADateFin), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, AjouterEleveAuGroupe, (Valeur, Cardinal, ANumeroEleve), (Valeur, Cardinal, ANumeroGroupe),          \
    (Valeur, TDateTime, ADateDebut), (Valeur, TDateTime, ADateFin))                                                                                   \
  M(TRef<IResultat>, AjouterEleveAuTableauGroupes, (Const, TCardinalDynArray, ATableauGroupe),                 \
    (Valeur, Cardinal, ANumeroEleve), (Valeur, TDateTime, ADateDebut), (Valeur, TDateTime, ADateFin), (Valeur, TypeOptionOperationTableau, AOption))  \
  M(void, SupprimerEleveDuGroupe, (Valeur, Cardinal, ANumeroEleve), (Valeur, Cardinal, ANumeroGroupe),        \
    (Valeur, TDateTime, ADateDebut), (Valeur, TDateTime, ADateFin))                                                                                   \
  M(TRef<IResultat>, ModifierDateDebutTableau, (Const, TCardinalDynArray, ATableauRelationRessourceEleve),     \
    (Valeur, TDateTime, ADateDebut), (Valeur, TypeOptionOperationTableau, AOption))                            \
  M(TRef<IResultat>, ModifierDateFinTableau, (Const, TCardinalDynArray, ATableauRelationRessourceEleve),       \
    (Valeur, TDateTime, ADateFin), (Valeur, TypeOptionOperationTableau, AOption))                              \
  M(void, SupprimerRelationGroupeEleve, (Valeur, Cardinal, ANumeroRelation), (Valeur, TDateTime, ADateDebut), (Valeur, TDateTime, ADateFin))        \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRelationRessourceEleve), (Valeur, Boolean, AGestionParEleve), (Valeur, Boolean, ASupprimerLiensAuto), (Valeur, Boolean, AGestionEleveDelegue))           \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauRelationsRessourceEleve),            \
    (Valeur, Boolean, AGestionParEleve), (Valeur, Boolean, ASupprimerLiensAuto), (Valeur, Boolean, AGestionEleveDelegue), (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceRelationRessourceEleve, "{ABBB7A85-3474-4A6F-860C-3B7EB4C28D03}")

#define QV_CONVERSIONS_IServiceRelationRessourceEleve(D)                              \
  D(Numero, ANumeroEleve, TXiEleve)                                                   \
  D(Numero, ATableauEleves.Elements, TXiEleve)                                        \
  D(Numero, ANumeroClasse, TXiClasse)                                                 \
  D(Numero, ANumeroGroupe, TXiGroupe)                                                 \
  D(Numero, ATableauGroupe.Elements, TXiGroupe)                                       \
  D(Numero, ATableauRelationRessourceEleve.Elements, TXiRelationRessourceEleve)       \
  D(Numero, ANumeroRelation, TXiRelationRessourceEleve)                               \
  D(Numero, ANumeroRelationRessourceEleve, TXiRelationRessourceEleve)                 \
  D(Numero, ATableauRelationsRessourceEleve.Elements, TXiRelationRessourceEleve)

}  // namespace qv
