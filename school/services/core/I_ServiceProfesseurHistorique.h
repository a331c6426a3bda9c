// The remote service of the former teachers (services of students and staff, declared here for the history records' purge):
// IServiceProfesseurHistorique, its operations in wire order (a client sends 3 + the position),
// and the parameters that carry an article (QV_CONVERSIONS_IServiceProfesseurHistorique).
#pragma once

#include "school/services/core/Types_ServicesPersonnesDor.h"

namespace qv {

#define QV_METHODES_IServiceProfesseurHistorique(M) \
  M(void, Creer, (Const, String, ANom), (Const, String, APrenom), (Valeur, Cardinal, ANumeroCivilite), \
    (Out, Cardinal, ANumeroCree)) \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroProfesseurHistorique)) \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauProfesseursHistoriques), \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceProfesseurHistorique, "{9158996A-9B3F-4FF7-B4C2-6BBFE54517C4}")

#define QV_CONVERSIONS_IServiceProfesseurHistorique(D)                         \
  D(Numero, ANumeroCivilite, TXiCivilite)                                      \
  D(Numero, ANumeroCree, TXiProfesseurHistorique)                              \
  D(Numero, ANumeroProfesseurHistorique, TXiProfesseurHistorique)              \
  D(Numero, ATableauProfesseursHistoriques.Elements, TXiProfesseurHistorique)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceProfesseurHistorique> GetServiceProfesseurHistorique(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
