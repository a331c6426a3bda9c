// The student-guardian links' remote service, IServiceRelationEleveResponsable: its operations in
// wire order (a client sends 3 + the position) and the parameters that carry an article.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/contacts/TableDor_RelationEleveResponsable.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_MODIFIER_RELATION_(M, Nom, Type)                                                          \
  M(void, Nom, (Valeur, Cardinal, ANumeroRelationEleveResponsable), (Valeur, Type, AValeur))          \
  M(TRef<IResultat>, Nom##Tableau, (Const, TCardinalDynArray, ATableauRelationsEleveResponsable),      \
    (Valeur, Type, AValeur), (Valeur, TypeOptionOperationTableau, AOption))

#define QV_METHODES_IServiceRelationEleveResponsable(M)                                                          \
  M(void, CreerSurModele, (Const, TypeRelationEleveResponsable, ARelationEleveResponsable),                     \
    (Out, Cardinal, ANumeroCree))                                                                               \
  M(void, Creer, (Valeur, Cardinal, ANumeroEleve), (Valeur, Cardinal, ANumeroResponsable),                      \
    (Valeur, Cardinal, AResponsableLegal), (Out, Cardinal, ANumeroCree))                                        \
  M(void, ModifierSurModele, (Valeur, Cardinal, ANumeroRelationEleveResponsable),                               \
    (Const, TypeRelationEleveResponsable, ARelationEleveResponsable))                                           \
  QV_MODIFIER_RELATION_(M, ModifierDestinataireBulletin, Boolean)                                               \
  QV_MODIFIER_RELATION_(M, ModifierDestinataireInfosEleve, Boolean)                                             \
  QV_MODIFIER_RELATION_(M, ModifierDestinataireInfosProfesseur, Boolean)                                        \
  QV_MODIFIER_RELATION_(M, ModifierDestinataireInfosRencontre, Boolean)                                         \
  QV_MODIFIER_RELATION_(M, ModifierLienParente, Cardinal)                                                       \
  QV_MODIFIER_RELATION_(M, ModifierResponsableLegal, Cardinal)                                                  \
  QV_MODIFIER_RELATION_(M, ModifierAccesEspaceParents, Boolean)                                                 \
  M(void, ReinitialiserDestinatairesBulletinRencontresEtInfosEleve)                                             \
  M(void, ReinitialiserDestinatairesBulletinRencontresEtInfosElevePourResponsablesDEleves,                      \
    (Const, TCardinalDynArray, ATableauEleves))                                                                 \
  M(void, ReinitialiserDestinatairesBulletinRencontresEtInfosElevePourResponsables,                             \
    (Const, TCardinalDynArray, ATableauResponsables))                                                           \
  M(void, ReinitialiserAccesEspaceParents)                                                                      \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRelationEleveResponsable))                                       \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauRelationsEleveResponsable),           \
    (Valeur, TypeOptionOperationTableau, AOption))                                                              \
  M(void, CreerAvecInfosComplet, (Valeur, Cardinal, ANumeroEleve), (Valeur, Cardinal, ANumeroResponsable),      \
    (Valeur, Cardinal, ANumeroLienParente), (Valeur, Boolean, ADestinataireBulletin),                           \
    (Valeur, Boolean, ADestinataireInfosEleve), (Valeur, Boolean, ADestinataireInfosProfesseur),                \
    (Valeur, Boolean, ADestinataireInfosRencontre), (Valeur, Cardinal, AResponsableLegal),                      \
    (Out, Cardinal, ANumeroCree))                                                                               \
  M(void, ModifierResponsable, (Valeur, Cardinal, ANumeroRelationEleveResponsable),                             \
    (Valeur, Cardinal, ANumeroResponsable))                                                                     \
  M(void, PermuterResponsablesLegaux, (Valeur, Cardinal, ANumeroEleve), (Valeur, Cardinal, AResponsableLegal1), \
    (Valeur, Cardinal, AResponsableLegal2))                                                                     \
  M(TRef<IResultat>, PermuterResponsablesLegauxDesEleves, (Const, TCardinalDynArray, ANumerosEleves),          \
    (Valeur, Cardinal, AResponsableLegal1), (Valeur, Cardinal, AResponsableLegal2),                             \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceRelationEleveResponsable, "{818193B3-50F0-4141-971D-FFF3E24E146F}")

// The declared conversions: D(Numero or Enregistrement, parameter, table).
#define QV_CONVERSIONS_IServiceRelationEleveResponsable(D)                          \
  D(Numero, ANumeroRelationEleveResponsable, TXiRelationEleveResponsable)           \
  D(Numero, ATableauRelationsEleveResponsable.Elements, TXiRelationEleveResponsable) \
  D(Numero, ANumeroCree, TXiRelationEleveResponsable)                               \
  D(Enregistrement, ARelationEleveResponsable, TXiRelationEleveResponsable)         \
  D(Numero, ANumeroEleve, TXiEleve)                                                 \
  D(Numero, ATableauEleves.Elements, TXiEleve)                                      \
  D(Numero, ANumerosEleves.Elements, TXiEleve)                                      \
  D(Numero, ANumeroResponsable, TXiResponsable)                                     \
  D(Numero, ATableauResponsables.Elements, TXiResponsable)                          \
  D(Numero, ANumeroLienParente, TXiLienParente)

// The service of a proxy list, by its GUID (none when the list has none).
TRef<IServiceRelationEleveResponsable> GetServiceRelationEleveResponsable(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
