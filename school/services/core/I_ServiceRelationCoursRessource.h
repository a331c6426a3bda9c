// The remote service of the course-resource links (which teachers, classes, groups, class parts
// and rooms a course has): IServiceRelationCoursRessource, its operations in wire order (a client
// sends 3 + the position). The base's list holds the edition's service
// (school/services/teaching/ServicesCoursVlt.h); a list without it gets the
// recording stand-in of I_ServicesSuiviProvisoires.h, for the server's own code.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/parameters/TypesGenresVlt.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceRelationCoursRessource(M)                                                    \
  M(void, Creer, (Valeur, Cardinal, ANumeroCours), (Valeur, Cardinal, ANumeroRessource),                   \
    (Valeur, TypeGenreRessource, AGenreRessource), (Out, Cardinal, ANumeroCree))                           \
  M(void, ModifierRessource, (Valeur, Cardinal, ANumeroRelationCoursRessource),                           \
    (Valeur, Cardinal, ANumeroRessource), (Valeur, TypeGenreRessource, AGenreRessource))                   \
  M(TRef<IResultat>, CreerDepuisTableauRessources, (Valeur, Cardinal, ANumeroCours),                        \
    (Valeur, TypeGenreRessource, AGenre), (Const, TCardinalDynArray, ATableauRessources),                  \
    (Valeur, TypeOptionOperationTableau, AOption))                                                         \
  M(void, CreerPourLibelleSalle, (Valeur, Cardinal, ANumeroCours), (Const, String, ALibelleSalle))          \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRelationCoursRessource))                                   \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauRelations),                      \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceRelationCoursRessource, "{AFBE4C96-5460-45E5-9DD4-3F9B543C0BB4}")
// The resources (number and kind) are declared by the service itself.
#define QV_CONVERSIONS_IServiceRelationCoursRessource(D)                      \
  D(Numero, ANumeroCours, TXiCours)                                            \
  D(Numero, ANumeroCree, TXiRelationCoursRessource)                            \
  D(Numero, ANumeroRelationCoursRessource, TXiRelationCoursRessource)          \
  D(Numero, ATableauRelations.Elements, TXiRelationCoursRessource)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceRelationCoursRessource> GetServiceRelationCoursRessource(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
