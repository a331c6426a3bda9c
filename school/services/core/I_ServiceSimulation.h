// The remote services of the coefficient simulations and of their links to classes:
// IServiceSimulation and IServiceRelationClasseSimulation, their operations in wire order (a client
// sends 3 + the position) and the parameters that carry an article (ServicesSimulationsStatuts.h
// implements them). A teacher's and a class's deletions reach them.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/assessment/TableDor_Simulation.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceSimulation(M)                                                                  \
  M(void, CreerSurModele, (Const, TypeSimulation, ASimulation), (Out, Cardinal, ANumeroCree))              \
  M(void, Creer, (Valeur, Cardinal, ANumeroProfesseur), (Const, String, ALibelle), (Out, Cardinal, ANumeroCree)) \
  M(void, ModifierLibelle, (Valeur, Cardinal, ANumeroSimulation), (Const, String, ALibelle))               \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroSimulation))                                               \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauSimulations),                    \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceSimulation, "{0D5115EC-702E-400B-9F9A-2C2BBACEFCDB}")

#define QV_CONVERSIONS_IServiceSimulation(D)               \
  D(Enregistrement, ASimulation, TXiSimulation)            \
  D(Numero, ANumeroCree, TXiSimulation)                    \
  D(Numero, ANumeroSimulation, TXiSimulation)              \
  D(Numero, ATableauSimulations.Elements, TXiSimulation)   \
  D(Numero, ANumeroProfesseur, TXiProfesseur)

// The class is ANumeroCLasse on the wire, as the client programs name it.
#define QV_METHODES_IServiceRelationClasseSimulation(M)                                            \
  M(void, Creer, (Valeur, Cardinal, ANumeroCLasse), (Valeur, Cardinal, ANumeroSimulation),         \
    (Out, Cardinal, ANumeroCree))                                                                  \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRelationClasseSimulation))
QV_INTERFACE_SERVICE(IServiceRelationClasseSimulation, "{771D3F3F-7911-4816-AB3A-094EACBCE018}")

#define QV_CONVERSIONS_IServiceRelationClasseSimulation(D)                       \
  D(Numero, ANumeroCLasse, TXiClasse)                                            \
  D(Numero, ANumeroSimulation, TXiSimulation)                                    \
  D(Numero, ANumeroCree, TXiRelationClasseSimulation)                            \
  D(Numero, ANumeroRelationClasseSimulation, TXiRelationClasseSimulation)

// The services of a proxy list, by their GUIDs; "Service non recensé %s" when the list has none.
TRef<IServiceSimulation> GetServiceSimulation(const TListeProxiesServicesInvocables* AListe);
TRef<IServiceRelationClasseSimulation> GetServiceRelationClasseSimulation(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
