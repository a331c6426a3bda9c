// The replacement requests' remote service, IServiceInfosDemandeRemplacement: its operations in
// wire order (a client sends 3 + the position) and the parameters that carry an article. A request
// asks one teacher to take over a cancelled course in one week; it may exclude him and name the
// sent letter that carried it. The week, the exclusion and the option travel raw.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/timetable/TableDor_InfosDemandeRemplacement.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceInfosDemandeRemplacement(M)                                                          \
  M(void, Creer, (Valeur, Cardinal, ANumeroAnnulation), (Valeur, Cardinal, ASemaineRemplacement),              \
    (Valeur, Cardinal, ANumeroProfesseur), (Valeur, Boolean, AEstProfesseurExclu),                              \
    (Valeur, Cardinal, ANumeroLettreEnvoyee), (Out, Cardinal, ANumeroCree))                                     \
  M(void, CreerSurModele, (Const, TypeInfosDemandeRemplacement, AInfosDemandeRemplacement),                     \
    (Out, Cardinal, ANumeroCree))                                                                               \
  M(void, ModifierSurModele, (Valeur, Cardinal, ANumeroInfosDemandeRemplacement),                              \
    (Const, TypeInfosDemandeRemplacement, AInfosDemandeRemplacement))                                           \
  M(void, ModifierSinonCreerSurModele, (Valeur, Cardinal, ANumeroInfosDemandeRemplacement),                    \
    (Const, TypeInfosDemandeRemplacement, AInfosDemandeRemplacement),                                           \
    (Out, Cardinal, ANumeroInfosDemandeRemplacementCree))                                                       \
  M(void, ModifierEstProfesseurExclu, (Valeur, Cardinal, ANumeroInfosDemandeRemplacement),                     \
    (Valeur, Boolean, AEstProfesseurExclu))                                                                     \
  M(void, ModifierLettreEnvoyee, (Valeur, Cardinal, ANumeroInfosDemandeRemplacement),                          \
    (Valeur, Cardinal, ANumeroLettreEnvoyee))                                                                   \
  M(TRef<IResultat>, ModifierLettreEnvoyeeTableau, (Const, TCardinalDynArray, ATableauInfosDemandesRemplacement), \
    (Valeur, Cardinal, ANumeroLettreEnvoyee), (Valeur, TypeOptionOperationTableau, AOption))                     \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroInfosDemandeRemplacement))                                      \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauInfosDemandesRemplacement),           \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceInfosDemandeRemplacement, "{B084589D-55D7-46BA-9E9C-5A945C4D925A}")

// The declared conversions: D(Numero or Enregistrement, parameter, table).
#define QV_CONVERSIONS_IServiceInfosDemandeRemplacement(D)                          \
  D(Numero, ANumeroAnnulation, TXiAnnulationCours)                                  \
  D(Numero, ANumeroProfesseur, TXiProfesseur)                                       \
  D(Numero, ANumeroLettreEnvoyee, TXiLettreEnvoyee)                                 \
  D(Numero, ANumeroCree, TXiInfosDemandeRemplacement)                               \
  D(Numero, ANumeroInfosDemandeRemplacement, TXiInfosDemandeRemplacement)           \
  D(Numero, ANumeroInfosDemandeRemplacementCree, TXiInfosDemandeRemplacement)       \
  D(Numero, ATableauInfosDemandesRemplacement.Elements, TXiInfosDemandeRemplacement) \
  D(Enregistrement, AInfosDemandeRemplacement, TXiInfosDemandeRemplacement)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceInfosDemandeRemplacement> GetServiceInfosDemandeRemplacement(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
