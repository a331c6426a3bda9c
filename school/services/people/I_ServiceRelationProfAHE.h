// The teacher - AHE entry links' remote service, IServiceRelationProfAHE: its operations in wire
// order and the parameters that carry an article.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Duree.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/timetable/TableDor_RelationProfAHE.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceRelationProfAHE(M)                                                                  \
  M(void, CreerSurModele, (Const, TypeRelationProfAHE, ARelationProfAHE), (Out, Cardinal, ANumeroCree))          \
  M(void, Creer, (Valeur, Cardinal, ANumeroProfesseur), (Valeur, Cardinal, ANumeroAHE),                         \
    (Const, TypeDuree, ADureeAHE), (Out, Cardinal, ANumeroCree))                                                \
  M(void, ModifierDuree, (Valeur, Cardinal, ANumeroRelationProfAHE), (Const, TypeDuree, ADureeAHE))             \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRelationProfAHE))                                                \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauRelationsProfAHE),                    \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceRelationProfAHE, "{B87B4740-5939-4C16-AE87-9DC7BBAC00FD}")

#define QV_CONVERSIONS_IServiceRelationProfAHE(D)                       \
  D(Enregistrement, ARelationProfAHE, TXiRelationProfAHE)               \
  D(Numero, ANumeroCree, TXiRelationProfAHE)                            \
  D(Numero, ANumeroRelationProfAHE, TXiRelationProfAHE)                 \
  D(Numero, ATableauRelationsProfAHE.Elements, TXiRelationProfAHE)      \
  D(Numero, ANumeroProfesseur, TXiProfesseur)                           \
  D(Numero, ANumeroAHE, TXiAHE)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceRelationProfAHE> GetServiceRelationProfAHE(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
