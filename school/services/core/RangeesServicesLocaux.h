// The rows of the local service lists (ListeServicesLocaux.inc) with what makes each row's service.
// The list is data; each service's own source gives its row its factory in one line,
//
//   QV_SERVICE_LOCAL(TServiceEleve)
//
// (K, the class the row makes), and the rows bind the factories by name, as the school base binds
// its tables' factories: whoever links the rows links every service folder, and no unit includes
// every service's header.
#pragma once

#include <span>
#include <type_traits>

#include "core/base/Types.h"
#include "core/objets/ObjetInterfacable.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "school/tables/core/BaseXiVlt.h"

namespace qv {

class TNetBase;

// Makes the service of class K, which registers itself in AListe: with TServiceDorvan's arguments
// when K takes them, otherwise with the list and the school base.
template <class K>
void CreerServiceDeRangee(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor) {
  if constexpr (std::is_constructible_v<K, TListeProxiesServicesInvocables*, TNetBase*, TBaseXiDor*>)
    Creer<K>(AListe, ANetBase, ABaseXiDor);
  else
    Creer<K>(AListe, static_cast<TBaseXi*>(ABaseXiDor));
}
using TCreationServiceDeRangee = void (*)(TListeProxiesServicesInvocables*, TNetBase*, TBaseXiDor*);

// The factory of the rows that make K, in K's own source (inside namespace qv).
#define QV_SERVICE_LOCAL(K)                                                    \
  extern const ::qv::TCreationServiceDeRangee GCreationServiceLocal_##K; \
  const ::qv::TCreationServiceDeRangee GCreationServiceLocal_##K = &::qv::CreerServiceDeRangee<K>;

enum class TGenreRangeeService : Byte { NonConstruite, Construite, Provisoire };
// The family of a row: the shared school-data family's (TProxiesServicesLocauxDor) or the
// edition's (TProxiesServicesLocauxVlt).
enum class TFamilleRangeeService : Byte { Dor, Vlt };

// One row of the list: its position, its class, its kind, the factory of its service (nil for a
// row without a service of its own) and the folder of school/services/ that builds it.
struct TRangeeListeServices {
  Integer Position;
  const char16_t* Classe;
  TFamilleRangeeService Famille;
  TGenreRangeeService Genre;
  const TCreationServiceDeRangee* Creation;
  const char* Dossier;
};

// Every row, in row order.
std::span<const TRangeeListeServices> RangeesListeServicesLocaux();

// The registrations not yet moved into their row of the local service lists
// (ListeServicesLocaux.inc), made after the rows: the recording stand-ins of the interfaces that
// no row registered. A service added before it takes its row is registered here.
void CreerServicesPersonnesProvisoires(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase);

// The services of the lists without the lists' record of rows, for the tests that work below
// them: every row's service in row order but the edition's course services (the course tests make
// their own), then the registrations not yet moved into their row.
void CreerServicesPersonnes(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor);

}  // namespace qv
