// Next year's class needs: IServiceStructureClassePrev (what one forecast service requires for
// one kind of duration, a number of teaching structures of one discipline; a need shared by
// several services is a regrouped need) and IServiceRelationStructureServiceClassePrev (the links
// between needs and forecast services), their operations in wire order and the parameters that
// carry an article.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/services/core/I_ServiceRelationMatiereMEF.h"
#include "school/tables/timetable/TableDor_RelationStructureServiceClassePrev.enregistrement.h"
#include "school/tables/timetable/TableDor_StructureClassePrev.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

// Declares two services through macro lists: the operations of each, its GUID, and the tables
// behind its number and record parameters. A need and its ties to forecast services are separate
// articles, so the first service works on TXiStructureClassePrev numbers and the second on
// TXiRelationStructureServiceClassePrev numbers. The two getters at the end give access to them
// from a proxy list.
class TListeProxiesServicesInvocables;

// Creer takes one TypeGenreDureePrev, whereas the two DeServicePrevPourGenresDuree operations take
// a TypeGenresDureePrev and start from a forecast service's number instead of a need's. Regrouper
// takes an array but is not one of the Tableau operations: it has no option, returns no IResultat,
// and hands back a single number. AEffectif is a signed Integer, while ANombreStructures is an
// unsigned Cardinal, so a negative value passed as the latter would wrap to a huge count. Entries
// keep their place, since the position identifies the operation on the wire.
#define QV_METHODES_IServiceStructureClassePrev(M)                                                            \
  M(void, CreerSurModele, (Const, TypeStructureClassePrev, AStructureClassePrev), (Out, Cardinal, ANumeroCree)) \
  M(void, Creer, (Valeur, Cardinal, ANumeroDiscipline), (Valeur, TypeGenreDureePrev, AGenreDuree),            \
    (Valeur, Cardinal, ANombreStructures), (Out, Cardinal, ANumeroCree))                                     \
  M(void, ModifierDiscipline, (Valeur, Cardinal, ANumeroStructureClassePrev), (Valeur, Cardinal, ANumeroDiscipline)) \
  M(TRef<IResultat>, ModifierDisciplineTableau, (Const, TCardinalDynArray, ATableauStructuresClassePrev),    \
    (Valeur, Cardinal, ANumeroDiscipline), (Valeur, TypeOptionOperationTableau, AOption))                    \
  M(void, ModifierEffectif, (Valeur, Cardinal, ANumeroStructureClassePrev), (Valeur, Integer, AEffectif))   \
  M(void, ModifierNombreStructures, (Valeur, Cardinal, ANumeroStructureClassePrev),                          \
    (Valeur, Cardinal, ANombreStructures))                                                                   \
  M(TRef<IResultat>, ModifierNombreStructuresTableau, (Const, TCardinalDynArray, ATableauStructuresClassePrev), \
    (Valeur, Cardinal, ANombreStructures), (Valeur, TypeOptionOperationTableau, AOption))                    \
  M(void, CreerDeServicePrevPourGenresDuree, (Valeur, Cardinal, ANumeroServicePrev),                         \
    (Valeur, TypeGenresDureePrev, AGenresDureePrev))                                                         \
  M(void, Regrouper, (Const, TCardinalDynArray, ATableauStructuresClassePrev), (Out, Cardinal, ANumeroStructure)) \
  M(void, SupprimerLeRegroupement, (Valeur, Cardinal, ANumeroStructureClassePrev))                           \
  M(void, SupprimerDeServicePrevPourGenresDuree, (Valeur, Cardinal, ANumeroServicePrev),                     \
    (Valeur, TypeGenresDureePrev, AGenresDureePrev))                                                         \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroStructureClassePrev))
// Regrouper's output is called ANumeroStructure, not ANumeroCree, so it has its own conversion
// entry although both lead to TXiStructureClassePrev. For an array, the entry names
// ATableauStructuresClassePrev.Elements, because the numbers to convert are the elements. Counts,
// headcounts and duration kinds have no entry, as they are not article numbers.
QV_INTERFACE_SERVICE(IServiceStructureClassePrev, "{3889E2EA-50CF-4D4D-95D8-29986C72F204}")

#define QV_CONVERSIONS_IServiceStructureClassePrev(D)                          \
  D(Enregistrement, AStructureClassePrev, TXiStructureClassePrev)              \
  D(Numero, ANumeroCree, TXiStructureClassePrev)                               \
  D(Numero, ANumeroStructureClassePrev, TXiStructureClassePrev)                \
  D(Numero, ATableauStructuresClassePrev.Elements, TXiStructureClassePrev)     \
  D(Numero, ANumeroStructure, TXiStructureClassePrev)                          \
  D(Numero, ANumeroDiscipline, TXiDiscipline)                                  \
  D(Numero, ANumeroServicePrev, TXiServicePrevisionnel)

#define QV_METHODES_IServiceRelationStructureServiceClassePrev(M)                                            \
  M(void, CreerSurModele, (Const, TypeRelationStructureServiceClassePrev, ARelationStructureServiceClassePrev), \
    (Out, Cardinal, ANumeroCree))                                                                            \
  M(void, Creer, (Valeur, Cardinal, ANumeroStructure), (Valeur, Cardinal, ANumeroService), (Out, Cardinal, ANumeroCree)) \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRelationStructureServiceClassePrev))                          \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauRelationsStructureServiceClassePrev), \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceRelationStructureServiceClassePrev, "{94591D7B-16ED-42D3-9B13-E735F6F0EE61}")

#define QV_CONVERSIONS_IServiceRelationStructureServiceClassePrev(D)                                       \
  D(Enregistrement, ARelationStructureServiceClassePrev, TXiRelationStructureServiceClassePrev)            \
  D(Numero, ANumeroCree, TXiRelationStructureServiceClassePrev)                                            \
  D(Numero, ANumeroRelationStructureServiceClassePrev, TXiRelationStructureServiceClassePrev)              \
  D(Numero, ATableauRelationsStructureServiceClassePrev.Elements, TXiRelationStructureServiceClassePrev)   \
  D(Numero, ANumeroStructure, TXiStructureClassePrev)                                                      \
  D(Numero, ANumeroService, TXiServicePrevisionnel)

TRef<IServiceStructureClassePrev> GetServiceStructureClassePrev(const TListeProxiesServicesInvocables* AListe);
// A link is created from ANumeroStructure then ANumeroService, numbers of two different tables but
// both Cardinals, so their order is not checked by the compiler. Supprimer and SupprimerTableau
// expect the link's own number, the one Creer returned in ANumeroCree.
TRef<IServiceRelationStructureServiceClassePrev> GetServiceRelationStructureServiceClassePrev(
    const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
