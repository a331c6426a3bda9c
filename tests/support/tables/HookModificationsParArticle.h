// A hook counting the changes written to a table, by article: what a service wrote back, and how
// often.
//
//   test::THookModificationsParArticle Hook(&Table);
//   Table.AjouterHook(&Hook);
//   ...
//   Table.RetirerHook(&Hook);
#pragma once

#include <map>
#include <memory>

#include "core/base/Types.h"
#include "tables/XiObj.h"

namespace qv {
namespace test {

class THookModificationsParArticle : public THookXi {
 public:
  using THookXi::THookXi;
  bool AvantModification(Cardinal N, const void*, const void*) override {
    ++FNombres[N];
    return true;
  }
  std::unique_ptr<TObjIntf> InitTransaction() override { return nullptr; }
  void AnnulerTransaction(TObjIntf*) override {}
  void ValiderTransaction(TObjIntf*) override {}
  std::map<Cardinal, int> FNombres;
};

}  // namespace test
}  // namespace qv
