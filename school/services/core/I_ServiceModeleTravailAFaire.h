// The homework templates' remote service, IServiceModeleTravailAFaire: its operations in wire
// order (a client sends 3 + the position) and the parameters that carry an article. A teacher's
// deletion takes his templates through it, so it is declared here, below the timetable's folder
// whose service (school/services/timetable/ServiceModeleTravailAFaire.service) implements it in
// this order (its written class checks it).
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/core/TableDor_ModeleTravailAFaire.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceModeleTravailAFaire(M)                                                           \
  M(void, CreerSurModele, (Var, TypeModeleTravailAFaire, AModeleTravailAFaire), (Out, Cardinal, ANumeroCree)) \
  M(void, Creer, (Valeur, Cardinal, ANumeroProfesseur), (Const, String, ALibelle),                           \
    (Valeur, TypeGenreTravailAFaire, AGenreTAF), (Out, Cardinal, ANumeroCree))                               \
  M(void, ModifierLibelle, (Valeur, Cardinal, ANumeroModeleTravailAFaire), (Const, String, ALibelle))        \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroModeleTravailAFaire))                                          \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauModelesTravailAFaire),              \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceModeleTravailAFaire, "{3D1502E3-AD23-46D3-8CBC-2BA0727E7626}")

// The declared conversions: D(Numero or Enregistrement, parameter, table).
#define QV_CONVERSIONS_IServiceModeleTravailAFaire(D)                      \
  D(Enregistrement, AModeleTravailAFaire, TXiModeleTravailAFaire)          \
  D(Numero, ANumeroCree, TXiModeleTravailAFaire)                           \
  D(Numero, ANumeroProfesseur, TXiProfesseur)                              \
  D(Numero, ANumeroModeleTravailAFaire, TXiModeleTravailAFaire)            \
  D(Numero, ATableauModelesTravailAFaire.Elements, TXiModeleTravailAFaire)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceModeleTravailAFaire> GetServiceModeleTravailAFaire(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
