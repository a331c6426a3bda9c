// What the tests of the school base's services share: the base's in-memory transactions and a
// proxy list with the base's annex data, in which the tested services register.
#pragma once

#include "core/ordres/Initialisation.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "services/GestionDonneesAnnexesBaseXi.h"
#include "store/InitialisationStore.h"
#include "tables/BaseTransMemoire.h"
#include "tables/BaseXi.h"

namespace qv {
namespace test {

inline constexpr TGUID GuidListeEssai = GUID("{7A4C2E19-5B3D-4F60-8E21-9C0B1D2E3F40}");

// The services' surroundings over ABase: its transactions and a proxy list, emptied at the end.
class TEnvironnementServices {
 public:
  explicit TEnvironnementServices(TBaseXi* ABase) : FTransactions(ABase) {
    InitialiserCore();
    InitialiserStore();
    TSetupBaseXi::SetGestionnaireTransactions(ABase, &FTransactions);
    FListe.SetGestionDonneesAnnexes(Creer<TGestionDonneesAnnexesBaseXi>(true, ABase));
  }
  ~TEnvironnementServices() { FListe.Vider(); }

  TBaseTransMemoire FTransactions;
  TListeProxiesServicesInvocables FListe{GuidListeEssai};
};

// An article of T made in ABase without checks from the table's empty record changed by
// AChanger, with the ident that follows AIdent (moved on); its number.
template <class T, class TBase, class F>
Cardinal ArticleEssai(TBase& ABase, Cardinal& AIdent, F&& AChanger) {
  T& Table = *ABase.template Table<T>();
  typename T::TEnregistrement R;
  Table.InitialiserContenu(R);
  AChanger(R);
  R.Ident = ++AIdent;
  return Table.CreerArticleSansControle(R);
}

}  // namespace test
}  // namespace qv
