// The resources' timetable changes' remote service, IServiceModificationRessource: its operations
// in wire order (a client sends 3 + the position) and the parameters that carry an article. The
// deletions of teachers, students, staff, classes, groups, class parts and rooms take their
// records through it, so it is declared here, below the timetable's folder whose service
// (school/services/timetable/ServiceModificationRessource.service) implements it in this order.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Domaine.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/timetable/TableDor_ModificationRessource.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

// The kinds of change a marking stamps, a set of TypeGenreModificationRessource.
using TypeGenresModificationRessource = TEnsemble<TypeGenreModificationRessource>;

#define QV_METHODES_IServiceModificationRessource(M)                                                          \
  M(void, CreerSurModele, (Var, TypeModificationRessource, AModificationRessource), (Out, Cardinal, ANumeroCree)) \
  M(void, Creer, (Valeur, TypeGenreRessourceEx, AGenreRessourceEx), (Valeur, Cardinal, ANumeroRessource),       \
    (Valeur, TypeGenreModificationRessource, AGenreModification), (Const, TypeDomaine, ADomaineTraitement),     \
    (Out, Cardinal, ANumeroCree))                                                                               \
  M(void, ModifierDatesModification, (Valeur, Cardinal, ANumeroModificationRessource),                          \
    (Const, TypeDomaine, ADomaineTraitement))                                                                   \
  M(TRef<IResultat>, ModifierDatesModificationTableau, (Const, TCardinalDynArray, ATableauModificationsRessource), \
    (Const, TypeDomaine, ADomaineTraitement), (Valeur, TypeOptionOperationTableau, AOption))                   \
  M(void, MarquerModifieeALaDateRessourceDuGenre, (Valeur, TypeGenreRessourceEx, AGenreRessourceEx),            \
    (Valeur, Cardinal, ANumeroRessource), (Const, TypeGenresModificationRessource, AGenresModification),        \
    (Const, TypeDomaine, ADomaine))                                                                             \
  M(void, MarquerModifieeALaDateRessourcesDeCours, (Valeur, Cardinal, ANumeroCours),                            \
    (Const, TypeGenresModificationRessource, AGenresModification), (Const, TypeDomaine, ADomaine))              \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroModificationRessource))                                          \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauModificationsRessource),              \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceModificationRessource, "{739A4422-6E7A-4157-A6CB-09D59570DECB}")

// The declared conversions: D(Numero or Enregistrement, parameter, table). The resource numbers
// travel by the kind given beside them, which the service declares itself.
#define QV_CONVERSIONS_IServiceModificationRessource(D)                     \
  D(Enregistrement, AModificationRessource, TXiModificationRessource)       \
  D(Numero, ANumeroCree, TXiModificationRessource)                          \
  D(Numero, ANumeroModificationRessource, TXiModificationRessource)         \
  D(Numero, ATableauModificationsRessource.Elements, TXiModificationRessource) \
  D(Numero, ANumeroCours, TXiCours)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceModificationRessource> GetServiceModificationRessource(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
