// The remote service of the courses that carry class councils (assessment services):
// IServiceCoursConseilDeClasse, its operations in wire order (a client sends 3 + the position).
// Declared here, where the council sessions' services that call it see it; built with the direct
// course access it derives from (school/services/teaching/ServiceCoursConseilDeClasse.h).
#pragma once

#include "school/services/core/Types_ServicesDor.h"
#include "school/tables/core/TableDor_Cours.enregistrement.h"

namespace qv {

#define QV_METHODES_IServiceCoursConseilDeClasse(M)                                                        \
  M(void, Depositionner, (Valeur, Cardinal, ANumeroCours))                                                 \
  M(TRef<IResultat>, DepositionnerTableau, (Const, TCardinalDynArray, ATableauCours),                     \
    (Valeur, TypeOptionOperationTableau, AOption))                                                         \
  M(void, Deverrouiller, (Valeur, Cardinal, ANumeroCours))                                                 \
  M(void, Verrouiller, (Valeur, Cardinal, ANumeroCours))                                                   \
  M(void, ModifieEtatPlaceEtDuree, (Valeur, Cardinal, ANumeroCours), (Valeur, TypeEtatCours, AEtatConseil), \
    (Valeur, Cardinal, APlace), (Valeur, Cardinal, ADuree))                                                \
  M(void, ModifierDerniereModif, (Valeur, Cardinal, ANumeroCours), (Valeur, TDateTime, ADerniereModif))
QV_INTERFACE_SERVICE(IServiceCoursConseilDeClasse, "{1EA36FDF-26BA-46FF-A847-B04CE355014E}")

#define QV_CONVERSIONS_IServiceCoursConseilDeClasse(D) \
  D(Numero, ANumeroCours, TXiCours)                    \
  D(Numero, ATableauCours.Elements, TXiCours)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceCoursConseilDeClasse> GetServiceCoursConseilDeClasse(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
