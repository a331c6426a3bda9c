// The remote service of the subject relaxations per resource (timetable and homework services):
// IServiceRelationAssouplissementMatiereRessource, its operations in wire order (a client sends 3 +
// the position). Declared beside the class service, whose deletion calls it; its server-only
// recording stand-in is registered with the follow-up stand-ins (I_ServicesSuiviProvisoires.h).
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/core/ParametresDor_Calculateur.h"
#include "school/tables/core/TypesGenresVlt.h"
#include "school/tables/timetable/TableDor_RelationAssouplissementMatiereRessource.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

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

}  // namespace qv
