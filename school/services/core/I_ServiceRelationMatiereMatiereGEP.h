// The remote service of the links between subjects and national subjects (national imports'
// services): IServiceRelationMatiereMatiereGEP, its operations in wire order (a client sends 3 +
// the position). A subject's deletion reaches it.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "tables/ResultatOperationTableau.h"
#include "school/tables/timetable/TableDor_RelationMatiereMatiereGEP.enregistrement.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceRelationMatiereMatiereGEP(M) \
  M(void, CreerSurModele, (Const, TypeRelationMatiereMatiereGEP, ARelationMatiereMatiereGEP), \
    (Out, Cardinal, ANumeroCree)) \
  M(void, Creer, (Valeur, Cardinal, ANumeroMatiere), (Valeur, Cardinal, ANumeroMatiereGEP), \
    (Const, String, ACodeMatiereGEP), (Const, String, AMatriculeMatiereGEP), (Out, Cardinal, ANumeroCree)) \
  M(void, DeferencerGEP, (Valeur, Cardinal, ANumeroRelationMatiereMatiereGEP)) \
  M(TRef<IResultat>, DeferencerGEPTableau, (Const, TCardinalDynArray, ATableauRelationMatiereMatiereGEPs), \
    (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRelationMatiereMatiereGEP)) \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauRelationMatiereMatiereGEPs), \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceRelationMatiereMatiereGEP, "{EFF20587-CA7D-4FDF-B798-12C364C6F972}")

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceRelationMatiereMatiereGEP> GetServiceRelationMatiereMatiereGEP(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
