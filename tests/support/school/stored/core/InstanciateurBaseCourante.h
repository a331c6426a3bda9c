// The instantiator of the list of bases for the tests that make a school base the current one:
// a school base and a test store base of version 21 under each number, without interlocutor.
#pragma once

#include <memory>

#include "school/tables/core/BaseXiVlt.h"
#include "store/ListeNetBases.h"
#include "tests/support/store/AideStore.h"

namespace qv {
namespace test {

class TInstanciateurBaseCourante : public TCustomInstanciateurBase {
 public:
  TInstanciateurBaseCourante() : TCustomInstanciateurBase(false) {}
  void Instancier(Integer ANumero, std::unique_ptr<TBaseXi>& ABaseXi, std::unique_ptr<TNetBase>& ANetBase) override {
    ABaseXi = TBaseXi::Creer<TBaseXiVlt>(static_cast<Cardinal>(ANumero));
    ANetBase = CreerPossede<TBaseEssai>(CreerVersion({21}), ANumero);
  }
  void GetInterlocuteur(TRef<IInterlocuteur>& AInterlocuteur) override { AInterlocuteur = {}; }
};

}  // namespace test
}  // namespace qv
