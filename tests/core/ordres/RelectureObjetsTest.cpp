// Objects read one after another into the one read before (a base file's commands replayed):
// the object is kept while the name read names its class, and a name of another class, however
// close, makes a new object of that class.
#include <gtest/gtest.h>

#include <typeinfo>
#include <vector>

#include "core/base/Exception.h"
#include "core/base/Unicode.h"
#include "core/ordres/Initialisation.h"
#include "core/serial/Erreur.h"
#include "tests/support/core/serial/AideSerialisation.h"

namespace qv {
namespace {

using namespace essai;

template <class F>
class RelectureObjets : public ::testing::Test {
 protected:
  void SetUp() override { InitialiserCore(); }
};

using TFormatters = ::testing::Types<TBinaryFormatter, TBinaryFormatterWithSize>;
TYPED_TEST_SUITE(RelectureObjets, TFormatters);

TYPED_TEST(RelectureObjets, GardeLObjetTantQueLeNomNommeSaClasse) {
  auto Ecrivain_ = Ecrivain<TypeParam>();
  const auto Ecrire = [&](TErreur* AErreur) { Ecrivain_->EcrireInterface(TRef<IResultat>(AErreur).get(), nullptr); };
  Ecrire(Construire<TErreur>(true, u"un"));
  Ecrire(Construire<TErreur>(true, u"deux"));
  Ecrire(Construire<TErreurAnnulation>(true, u"trois"));
  Ecrire(Construire<TErreur>(true, u"quatre"));
  Ecrire(Construire<TErreur>(true, u"cinq"));
  Ecrivain_->EcrireObjet(nullptr, nullptr);
  const TBytes Octets = Ecrits(*Ecrivain_);

  auto L = Lecteur<TypeParam>(Octets);
  struct TAttendu {
    const std::type_info* FClasse;
    const char16_t* FMessage;
    bool FMeme;  // read into the object read before
  };
  const TAttendu Attendus[] = {{&typeid(TErreur), u"un", false},
                               {&typeid(TErreur), u"deux", true},
                               {&typeid(TErreurAnnulation), u"trois", false},
                               {&typeid(TErreur), u"quatre", false},
                               {&typeid(TErreur), u"cinq", true}};
  std::vector<Int64> Fins;
  TObjetPossede Objet;
  for (const TAttendu& A : Attendus) {
    const IInterface* Avant = Objet.get();
    Objet = L->RelireObjet(nullptr, std::move(Objet));
    Fins.push_back(Position(*L));
    ASSERT_TRUE(Objet) << StringVersUtf8(A.FMessage);
    const auto& LRelu = *Objet;
    EXPECT_EQ(typeid(LRelu), *A.FClasse) << StringVersUtf8(A.FMessage);
    auto* Erreur = dynamic_cast<TErreur*>(Objet.get());
    ASSERT_TRUE(Erreur);
    EXPECT_EQ(Erreur->GetMessage(), A.FMessage);
    if (A.FMeme) { EXPECT_EQ(Objet.get(), Avant) << StringVersUtf8(A.FMessage); }
  }
  EXPECT_FALSE(L->RelireObjet(nullptr, std::move(Objet))) << "the nil object";
  EXPECT_EQ(Position(*L), static_cast<Int64>(Octets.size()));

  // Cut anywhere in the second object (its name passed over in place or not): refused.
  for (Int64 Coupe = Fins[0]; Coupe < Fins[1]; ++Coupe) {
    const TBytes Tronque(Octets.begin(), Octets.begin() + static_cast<std::ptrdiff_t>(Coupe));
    auto T = Lecteur<TypeParam>(Tronque);
    TObjetPossede Relu = T->RelireObjet(nullptr, {});
    EXPECT_THROW(T->RelireObjet(nullptr, std::move(Relu)), EReadError) << "cut at " << Coupe;
  }
}

}  // namespace
}  // namespace qv
