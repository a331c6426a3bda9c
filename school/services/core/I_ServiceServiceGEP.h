// The remote service of the teaching services staged from the national staff and timetable
// export: their creation, the staged subject, teacher, discipline and establishment base they
// are matched with, their processed mark and their deletion. Its operations in wire order and the
// parameters that carry an article; with it the course links' service its deletion calls,
// written from its declaration.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/parameters/Type_GenreRessource.h"
#include "school/tables/timetable/TableDor_ServiceGEP.enregistrement.h"
#include "tables/ResultatOperationTableau.h"
#include "school/services/core/ServiceRelationCoursServiceGEP.interface.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_SERVICE_GEP_ET_TABLEAU_(M, Nom, Parametre)                                                      \
  M(void, Nom, (Valeur, Cardinal, ANumeroServiceGEP), (Valeur, Cardinal, Parametre))                        \
  M(TRef<IResultat>, Nom##Tableau, (Const, TCardinalDynArray, ATableauServicesGEP), (Valeur, Cardinal, Parametre), \
    (Valeur, TypeOptionOperationTableau, AOption))
#define QV_METHODES_IServiceServiceGEP(M)                                                              \
  M(void, CreerSurModele, (Const, TypeServiceGEP, AServiceGEP), (Out, Cardinal, ANumeroCree))           \
  QV_SERVICE_GEP_ET_TABLEAU_(M, ModifierMatiereGEP, ANumeroMatiere)                                     \
  QV_SERVICE_GEP_ET_TABLEAU_(M, ModifierProfesseurGEP, ANumeroProfesseur)                               \
  QV_SERVICE_GEP_ET_TABLEAU_(M, ModifierDisciplineGEP, ANumeroDiscipline)                               \
  M(void, ModifierTraite, (Valeur, Cardinal, ANumeroServiceGEP), (Valeur, Boolean, ATraite))            \
  M(void, ModifierEtablissement, (Valeur, Cardinal, ANumeroServiceGEP), (Valeur, Cardinal, ANumeroEtablissement)) \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroServiceGEP))                                             \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauServicesGEP),                 \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceServiceGEP, "{D411D22E-F031-4A01-AE14-FC6CE71C9DC5}")

#define QV_CONVERSIONS_IServiceServiceGEP(D)               \
  D(Enregistrement, AServiceGEP, TXiServiceGEP)            \
  D(Numero, ANumeroCree, TXiServiceGEP)                    \
  D(Numero, ANumeroServiceGEP, TXiServiceGEP)              \
  D(Numero, ATableauServicesGEP.Elements, TXiServiceGEP)   \
  D(Numero, ANumeroMatiere, TXiMatiereGEP)                 \
  D(Numero, ANumeroProfesseur, TXiProfesseurGEP)           \
  D(Numero, ANumeroDiscipline, TXiDisciplineGEP)           \
  D(Numero, ANumeroEtablissement, TXiEtablissementBase)

// The services of a proxy list, by their GUIDs; "Service non recensé %s" when the list has none.
TRef<IServiceServiceGEP> GetServiceServiceGEP(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
