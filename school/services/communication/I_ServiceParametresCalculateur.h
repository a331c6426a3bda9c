// The timetable calculator's settings' remote service, IServiceParametresCalculateur
// (communication services): its operations in wire order (a client sends 3 + the position).
// Its service is TServiceParametresCalculateur (ServicesParametres.h).
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "school/tables/parameters/ParametresDor_Calculateur.h"

namespace qv {

class TListeProxiesServicesInvocables;

// The calculator's criteria (school/tables/parameters/ParametresDor_Grille.h) travel as their byte.
QV_BORNES_ENUMERATION(TypeGenreOption, 0, 10)

#define QV_METHODES_IServiceParametresCalculateur(M)                                                            \
  M(void, ModifierOptionCalcul, (Valeur, TypeGenreOption, AGenre), (Valeur, Integer, AVal))                    \
  M(void, ModifierOptionMultiCalcul, (Valeur, Integer, ACritere), (Valeur, Integer, ADebut),                   \
    (Valeur, Integer, AFin), (Valeur, Integer, APas))                                                          \
  M(void, ModifierRegrouperAutourDemiPension, (Valeur, Boolean, AValeur))                                      \
  M(void, ModifierOptionsCalculQuinzaines, (Valeur, TypeOptionsCalculQuinzaines, AValeur))                     \
  M(void, ModifierInfosPoids, (Valeur, Cardinal, ALimiteMax), (Valeur, Cardinal, ALimiteMatin),                \
    (Valeur, Cardinal, ALimiteJournee), (Valeur, Cardinal, ALimiteApMidi))                                     \
  M(void, ModifierJourneesAIgnorer, (Valeur, TypeJoursSemaine, AValeur))                                       \
  M(void, ModifierRepartitionServicesDP, (Valeur, Boolean, AValeur))                                           \
  M(void, ModifierRegroupementRencontres, (Valeur, TypeRegroupementRencontre, AValeur))                        \
  M(void, ModifierMaxContraintesParRessource, (Valeur, Cardinal, AValeur))                                     \
  M(void, ModifierIndispANePasAppliquer, (Valeur, TypeDiagnostics, AValeur))                                   \
  M(void, ModifierEtalerCoursSurSemaine_Optim, (Valeur, Boolean, AValeur))                                     \
  M(void, ModifierAutoriserDepassementSeuils, (Valeur, Boolean, AValeur))                                      \
  M(void, ModifierAssouplissement_SetActif, (Valeur, TypeGenreAssouplissement, AGenre), (Valeur, Boolean, AActif)) \
  M(void, ModifierAssouplissement_SetNbViolations, (Valeur, TypeGenreAssouplissement, AGenre),                 \
    (Valeur, Byte, ANbViolations))                                                                             \
  M(void, ModifierAssouplissement_SetSeuil1, (Valeur, TypeGenreAssouplissement, AGenre), (Valeur, ShortInt, AVal)) \
  M(void, ModifierAssouplissement_SetSeuils, (Valeur, TypeGenreAssouplissement, AGenre), (Valeur, ShortInt, AVal1), \
    (Valeur, ShortInt, AVal2))                                                                                 \
  M(void, ModifierViolationsActives, (Valeur, Boolean, AValeur))                                               \
  M(void, ModifierPrioritesOptimisation, (Valeur, TypeTypeOptim, AGenre), (Valeur, TypeListePrioOptim, AListe)) \
  M(void, ModifierEtalerCoursSurSemaine_Auto, (Valeur, Boolean, APourProfs), (Valeur, Boolean, APourClasses))
QV_INTERFACE_SERVICE(IServiceParametresCalculateur, "{9A209BF7-8948-4EB1-BB06-08C6AA410F5C}")

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceParametresCalculateur> GetServiceParametresCalculateur(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
