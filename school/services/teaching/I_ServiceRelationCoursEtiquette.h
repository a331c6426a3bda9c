// The remote service of the courses' tags by week (timetable and homework services),
// IServiceRelationCoursEtiquette: its operations in wire order, the parameters that carry an article,
// and its getter. Written here because the course cascade of this folder calls it; its service
// is declared in school/services/timetable/ServiceRelationCoursEtiquette.service.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/objets/Domaine.h"
#include "core/serial/Resultat.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceRelationCoursEtiquette(M)                                                                                                                                                         \
  M(void, Creer, (Valeur, Cardinal, ANumeroCours), (Valeur, Cardinal, ANumeroEtiquette), (Valeur, Cardinal, ASemaine), (Out, Cardinal, ANumeroCree))                                                          \
  M(void, AjouterDomaineEtiquetteSiPresenteSurToutAncienDomaine, (Valeur, Cardinal, ANumeroCours), (Const, TypeDomaine, AAncienDomaine), (Const, TypeDomaine, ANouveauDomaine))                               \
  M(void, ChangerEtiquetteDuCours, (Valeur, Cardinal, ANumeroCours), (Valeur, Cardinal, ANumeroEtiquette), (Valeur, Cardinal, ASemaine))                                                                      \
  M(void, ChangerEtiquetteDesCours, (Const, TCardinalDynArray, ATableauCours), (Valeur, Cardinal, ANumeroEtiquette), (Valeur, Cardinal, ASemaine))                                                            \
  M(void, AffecterEtiquettesSemainesSurCours, (Valeur, Cardinal, ANumeroCours), (Const, TypeDomaine, ADomaine), (Const, TCardinalDynArray, ANumerosSemaines), (Const, TCardinalDynArray, ATableauEtiquettes)) \
  M(void, SupprimerSiCoursNonAnnule, (Valeur, Cardinal, ANumeroCours), (Const, TypeDomaineHebdomadaire, ADomaine))                                                                                            \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRelationCoursEtiquette))                                                                                                                                       \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauRelationsCoursEtiquette), (Valeur, TypeOptionOperationTableau, AOption))                                                            \
  M(void, EtiqueterCoursPourConseilSiPasDeja, (Valeur, Cardinal, ANumeroCours), (Const, TypeDomaine, ADomaine))
QV_INTERFACE_SERVICE(IServiceRelationCoursEtiquette, "{64A8A724-F9F1-452C-ABF4-8DFBA90C41D5}")

#define QV_CONVERSIONS_IServiceRelationCoursEtiquette(D)                         \
  D(Numero, ANumeroCree, TXiRelationCoursEtiquette)                              \
  D(Numero, ANumeroRelationCoursEtiquette, TXiRelationCoursEtiquette)            \
  D(Numero, ATableauRelationsCoursEtiquette.Elements, TXiRelationCoursEtiquette) \
  D(Numero, ANumeroCours, TXiCours)                                              \
  D(Numero, ATableauCours.Elements, TXiCours)                                    \
  D(Numero, ANumeroEtiquette, TXiEtiquetteCours)                                 \
  D(Numero, ATableauEtiquettes.Elements, TXiEtiquetteCours)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceRelationCoursEtiquette> GetServiceRelationCoursEtiquette(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
