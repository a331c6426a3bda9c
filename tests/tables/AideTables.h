// Test records and hooks shared by the table tests.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "core/objets/Enregistrement.h"
#include "core/base/Unicode.h"
#include "tables/Xi.h"

namespace qv {
namespace test {

// Ville fills the record by position (Ident 0, then name, then population), so a change in the
// order of these fields has to be made there too.
#define QV_CHAMPS_TypeVilleTest(C) C(Cardinal, Ident) C(String, Nom) C(Integer, Population)
QV_ENREGISTREMENT(TypeVilleTest)

inline TypeVilleTest Ville(const String& ANom, Integer APopulation = 0) { return TypeVilleTest{0, ANom, APopulation}; }

using TXiVilles = TXi<TypeVilleTest>;

// A hook that writes every call into a shared journal and refuses the operations it is told to.
class THookTrace : public THookXi {
 public:
  // The journal is held by reference and must outlive the hook. Several hooks can share one, which
  // then shows the order of their calls, each line starting with the hook's name.
  THookTrace(TXi_* AXi, std::vector<std::string>& AJournal, std::string ANom)
      : THookXi(AXi), FJournal(AJournal), FNom(std::move(ANom)) {}

  bool AvantCreation(Cardinal N, const void* R) override {
    // The record arrives untyped and is cast, so the hook suits only tables of TypeVilleTest. The
    // call is noted before the refusal is looked up: a refused operation still appears in the
    // journal.
    Noter("AvantCreation", N, static_cast<const TypeVilleTest*>(R)->Nom);
    return !FRefus.count("AvantCreation");
  }
  void ApresCreation(Cardinal N) override { Noter("ApresCreation", N); }
  bool AvantModification(Cardinal N, const void* AActuel, const void* ANouveau) override {
    // Both names are noted, the current one first: article 3 going from Paris to Lyon under a hook
    // "A" gives "A.AvantModification 3 Paris>Lyon".
    Noter("AvantModification", N,
          static_cast<const TypeVilleTest*>(AActuel)->Nom + u">" + static_cast<const TypeVilleTest*>(ANouveau)->Nom);
    return !FRefus.count("AvantModification");
  }
  void ApresModification(Cardinal N) override { Noter("ApresModification", N); }
  bool AvantSuppression(Cardinal N, const void* C) override {
    Noter("AvantSuppression", N, static_cast<const TypeVilleTest*>(C)->Nom);
    return !FRefus.count("AvantSuppression");
  }
  void ApresSuppression(Cardinal N) override { Noter("ApresSuppression", N); }
  void Vider() override { FJournal.push_back(FNom + ".Vider"); }
  std::unique_ptr<TObjIntf> InitTransaction() override {
    FJournal.push_back(FNom + ".InitTransaction");
    // No state is kept for a transaction, so the two methods below ignore their argument.
    return nullptr;
  }
  void AnnulerTransaction(TObjIntf*) override { FJournal.push_back(FNom + ".AnnulerTransaction"); }
  void ValiderTransaction(TObjIntf*) override { FJournal.push_back(FNom + ".ValiderTransaction"); }

  // Names looked up as written in the three Avant methods, such as "AvantCreation"; another string
  // has no effect.
  std::set<std::string> FRefus;

 private:
  void Noter(const char* AOperation, Cardinal N, const String& ATexte = {}) {
    std::string L = FNom + "." + AOperation + " " + std::to_string(N);
    // An empty text adds no trailing space: "A.ApresCreation 3".
    if (!ATexte.empty()) L += " " + StringVersUtf8(ATexte);
    FJournal.push_back(L);
  }
  std::vector<std::string>& FJournal;
  std::string FNom;
};

}  // namespace test
}  // namespace qv
