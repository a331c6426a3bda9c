// What the tests of the school base's services share: a base's transaction manager without a
// store, and a proxy list with the base's annex data, in which the tested services register.
#pragma once

#include "core/ordres/Initialisation.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "net/GestionDonneesAnnexesBaseXi.h"
#include "store/InitialisationStore.h"
#include "tables/BaseXi.h"
#include "tables/TransactionBaseMemoire.h"

namespace qv {
namespace test {

// The base's transaction manager, without a store.
class TGestionnaireTransactionsEssai : public TObjetInterfacable, public virtual IBaseTrans {
  QV_INTERFACES(TObjetInterfacable, IBaseTrans)
 public:
  explicit TGestionnaireTransactionsEssai(TBaseXi* ABase) : TObjetInterfacable(false), FBase(ABase) {}
  TRef<ITransactionBase> DebuterTransaction(Integer AMode) override {
    return TRef<ITransactionBase>(TTransactionBaseMemoire::Debuter(this, AMode, FBase).get());
  }
  TRef<ITransactionBase> GetTransactionCourante() override { return FCourante; }
  void SetTransactionCourante(const TRef<ITransactionBase>& A) override { FCourante = A; }
  bool EstEnSimulation() override { return FCourante && FCourante->EstSimulation(); }
  TBaseXi* FBase;
  TRef<ITransactionBase> FCourante;
};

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

  TGestionnaireTransactionsEssai FTransactions;
  TListeProxiesServicesInvocables FListe{GuidListeEssai};
};

}  // namespace test
}  // namespace qv
