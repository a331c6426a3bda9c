// A stored school base for the layout tests: the school base of number 0 and its stored base,
// whose writer kind and version the test sets (setting the version registers the stored tables
// again, through the instantiators), optionally offering the teacher-edition interface.
//
//   TBaseDorEssai Base;
//   Base.Charger(PQV_VELTRAC, {10, 9});       // kind 3, version 10.9
//   TNetXi* Eleves = Base.Net().TrouverNetXi(u"ELEVE");
#pragma once

#include <memory>

#include "tests/support/store/AideStore.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/core/BaseXiVlt.h"

namespace qv {
namespace test {

class TNetBaseDorEssai : public TNetBaseDor, public virtual INetBaseDastrel {
 public:
  explicit TNetBaseDorEssai(TBaseXi* ABase)
      : TNetBaseDor(0, &TFichierParametresEssai::Fabriquer, nullptr, nullptr, TClasseFormatterBinaire::DeBinaryFormatter(),
                    0, ABase) {}
  TypeVersion GetVersionProgramme() override { return CreerVersion({21, 0, 0, 15}, u"VELTRAC"); }
  // Answers INetBaseDastrel only when told to.
  bool ObtenirInterface(const TGUID& AIID, void** AObjet) override {
    *AObjet = nullptr;
    if (AIID == INetBaseDastrel::IID)
      return FDastrel && detail::ObtenirParmi<TNetBaseDorEssai, INetBaseDastrel>(this, AIID, AObjet);
    return TNetBaseDor::ObtenirInterface(AIID, AObjet);
  }
  bool FDastrel = false;
};

class TBaseDorEssai {
 public:
  TBaseDorEssai() {
    FNet.reset(Construire<TNetBaseDorEssai>(FXi.get()));
    FNet->SetListeFormatters(TRef<IListeNetFormatterClass>(Construire<TListeFormattersEssai>()));
  }
  ~TBaseDorEssai() { FNet.reset(); }

  // Registers the stored tables for a base of that writer kind and version.
  void Charger(TypeProduitQuorvale AProduit, std::initializer_list<Byte> AVersion, bool ADastrel = false) {
    FNet->FDastrel = ADastrel;
    FNet->SetProduitOrigine(AProduit);
    FNet->SetVersion(TypeVersion{}, true);
    FNet->SetVersion(CreerVersion(AVersion), true);
  }

  TBaseXiVlt& Xi() { return *FXi; }
  TNetBaseDorEssai& Net() { return *FNet; }

 private:
  std::unique_ptr<TBaseXiVlt> FXi = TBaseXi::Creer<TBaseXiVlt>(0);
  std::unique_ptr<TNetBaseDorEssai> FNet;
};

}  // namespace test
}  // namespace qv
