// The remote service of the subject relaxations per resource (timetable and homework services):
// IServiceRelationAssouplissementMatiereRessource, its operations in wire order (a client sends 3 +
// the position) and the parameters that carry an article. A subject's deletion reaches it;
// its service is school/services/timetable/ServiceRelationAssouplissementMatiereRessource.service.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {
class TListeProxiesServicesInvocables;
}
#include "school/tables/timetable/TableDor_RelationAssouplissementMatiereRessource.enregistrement.h"

namespace qv {

#define QV_METHODES_IServiceRelationAssouplissementMatiereRessource(M) \
  M(void, CreerSurModele, \
    (Const, TypeRelationAssouplissementMatiereRessource, ARelationAssouplissementMatiereRessource), \
    (Out, Cardinal, ANumeroCree)) \
  M(void, Creer, (Valeur, TypeDiagnostic, ADiagnostic), (Valeur, Cardinal, ANumeroRessource), \
    (Valeur, TypeGenreRessource, AGenreRessource), (Valeur, Cardinal, ANumeroMatiere), \
    (Out, Cardinal, ANumeroCree)) \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRelationAssouplissementMatiereRessource)) \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauRelationsAssoupMatRessources), \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceRelationAssouplissementMatiereRessource, "{8367DF09-EDF5-4359-881A-2FA04CDF98FD}")

// The declared conversions: D(Numero or Enregistrement, parameter, table). The resource, whose
// table its genre chooses, is declared by the service itself.
#define QV_CONVERSIONS_IServiceRelationAssouplissementMatiereRessource(D)                                           \
  D(Enregistrement, ARelationAssouplissementMatiereRessource, TXiRelationAssouplissementMatiereRessource)           \
  D(Numero, ANumeroCree, TXiRelationAssouplissementMatiereRessource)                                                \
  D(Numero, ANumeroMatiere, TXiMatiere)                                                                             \
  D(Numero, ANumeroRelationAssouplissementMatiereRessource, TXiRelationAssouplissementMatiereRessource)             \
  D(Numero, ATableauRelationsAssoupMatRessources.Elements, TXiRelationAssouplissementMatiereRessource)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceRelationAssouplissementMatiereRessource> GetServiceRelationAssouplissementMatiereRessource(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
