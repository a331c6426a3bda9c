// The class/MEF links' remote service, IServiceRelationClasseMEF: its operations in wire order and
// the parameters that carry an article.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/timetable/TableDor_RelationClasseMEF.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

// Describes each operation on class/MEF links once, as a macro list giving result type, name and
// parameters, beside a second list that ties parameter names to article types; callers obtain the
// interface through the getter.
class TListeProxiesServicesInvocables;

// Append new operations at the end: order is the wire contract. Both creations return the new
// number through ANumeroCree, so one conversion row covers them.
#define QV_METHODES_IServiceRelationClasseMEF(M)                                                           \
  M(void, CreerSurModele, (Const, TypeRelationClasseMEF, ARelationClasseMEF), (Out, Cardinal, ANumeroCree)) \
  M(void, Creer, (Valeur, Cardinal, ANumeroClasse), (Valeur, Cardinal, ANumeroMEF), (Out, Cardinal, ANumeroCree)) \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRelationClasseMEF))                                        \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauRelations),                     \
    (Valeur, TypeOptionOperationTableau, AOption))
// The GUID identifies the service in a proxy list, so both ends must keep the same one.
QV_INTERFACE_SERVICE(IServiceRelationClasseMEF, "{14E5030D-8855-4204-982A-DBF5D9F9E611}")

#define QV_CONVERSIONS_IServiceRelationClasseMEF(D)              \
  D(Enregistrement, ARelationClasseMEF, TXiRelationClasseMEF)    \
  D(Numero, ANumeroCree, TXiRelationClasseMEF)                   \
  D(Numero, ANumeroClasse, TXiClasse)                            \
  D(Numero, ANumeroMEF, TXiMEF)                                  \
  D(Numero, ANumeroRelationClasseMEF, TXiRelationClasseMEF)      \
  D(Numero, ATableauRelations.Elements, TXiRelationClasseMEF)

TRef<IServiceRelationClasseMEF> GetServiceRelationClasseMEF(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
