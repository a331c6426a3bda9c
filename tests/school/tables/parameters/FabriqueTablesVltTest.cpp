/*
 * Checks how a parameter object is built from a list of other objects: the number listed selects
 * the constructor, and each object must have the class its position requires. TObjetsEssai plays
 * the list and can claim a count that differs from what it holds. Its two error types let a test
 * tell a wrong count from a wrong class.
 */
#include "school/tables/parameters/FabriqueTablesVlt.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace qv {
namespace {

class TParametresAutreEssai : public TParametresBase {
 public:
  void InitialiserValeurs() override {}
};

// Two constructors: none, or two other parameter objects.
class TParametresEssaiFabrique : public TParametresBase {
 public:
  TParametresEssaiFabrique() = default;
  TParametresEssaiFabrique(TParametresAutreEssai* A, TParametresAutreEssai* B) : FA(A), FB(B) {}
  void InitialiserValeurs() override {}
  TParametresAutreEssai* FA = nullptr;
  TParametresAutreEssai* FB = nullptr;
};

// Takes a type of its own so that EXPECT_THROW cannot mistake a class error or a std::out_of_range
// for a count error.
struct TErreurNombre : std::runtime_error {
  TErreurNombre() : std::runtime_error("nombre") {}
};
// Carries the index as its message, which lets a test check which position was refused.
struct TErreurClasse : std::runtime_error {
  explicit TErreurClasse(Integer AIndice) : std::runtime_error(std::to_string(AIndice)) {}
};

class TObjetsEssai final : public TObjetsListeVlt {
 public:
  // The default -2 means "use the real size", which leaves -1 free as a count under test. FObjets
  // is declared before FNombre, so it is already filled when its size is read.
  explicit TObjetsEssai(std::vector<TParametresBase*> AObjets, Integer ANombre = -2)
      : FObjets(std::move(AObjets)), FNombre(ANombre == -2 ? static_cast<Integer>(FObjets.size()) : ANombre) {}
  Integer Nombre() const noexcept override { return FNombre; }
  TXiClientServeur_* Table(Integer AIndice) const override { ErreurClasse(AIndice); }
  // The lookup uses at(), so reading past the objects really held throws std::out_of_range and not
  // the expected count error.
  TParametresBase* Parametres(Integer AIndice) const override { return FObjets.at(static_cast<std::size_t>(AIndice)); }
  [[noreturn]] void ErreurClasse(Integer AIndice) const override { throw TErreurClasse(AIndice); }
  [[noreturn]] void ErreurNombre() const override { throw TErreurNombre(); }

 private:
  std::vector<TParametresBase*> FObjets;
  Integer FNombre;
};

std::unique_ptr<TParametresBase> Fabriquer(const TObjetsListeVlt& AObjets) {
  return detail_vlt::FabriquerVlt<TParametresEssaiFabrique, TParametresBase>(AObjets);
}

TEST(FabriqueTablesVlt, LeConstructeurDuNombreDObjetsListes) {
  TParametresAutreEssai A, B;
  // The list is a temporary that dies at the end of this statement, so the built object may keep
  // pointers to the listed objects but not to the list.
  auto LSans = Fabriquer(TObjetsEssai({}));
  ASSERT_NE(dynamic_cast<TParametresEssaiFabrique*>(LSans.get()), nullptr);
  EXPECT_EQ(static_cast<TParametresEssaiFabrique&>(*LSans).FA, nullptr);

  auto LDeux = Fabriquer(TObjetsEssai({&A, &B}));
  EXPECT_EQ(static_cast<TParametresEssaiFabrique&>(*LDeux).FA, &A);
  EXPECT_EQ(static_cast<TParametresEssaiFabrique&>(*LDeux).FB, &B);
}

// A count that no constructor takes, the largest count tried and beyond, a negative count: the
// list's error, nothing built.
TEST(FabriqueTablesVlt, NombreSansConstructeurRefuse) {
  TParametresAutreEssai A;
  // One object is held whatever the count claimed, so the count has to be refused before the
  // objects are fetched.
  for (Integer LNombre : {1, 3, static_cast<Integer>(detail_vlt::cObjetsListeMaxVlt),
                          static_cast<Integer>(detail_vlt::cObjetsListeMaxVlt) + 1, -1}) {
    SCOPED_TRACE(LNombre);
    EXPECT_THROW(Fabriquer(TObjetsEssai({&A}, LNombre)), TErreurNombre);
  }
}

TEST(FabriqueTablesVlt, ObjetDUneAutreClasseRefuseASaPlace) {
  TParametresAutreEssai A;
  // Shares the base class with the expected parameter but is not a TParametresAutreEssai, so the
  // mismatch shows only in a check of the dynamic type.
  TParametresEssaiFabrique LAutre;
  try {
    Fabriquer(TObjetsEssai({&A, &LAutre}));
    FAIL() << "built";
  } catch (const TErreurClasse& E) {
    // Positions count from 0: A is accepted at 0 and LAutre is refused at 1.
    EXPECT_STREQ(E.what(), "1");
  }
}

}  // namespace
}  // namespace qv
