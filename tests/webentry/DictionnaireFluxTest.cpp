// The named streams of a web entry: their bytes in key order, reading back, and what reading
// refuses.
#include <gtest/gtest.h>

#include "core/base/Unicode.h"
#include "tests/support/core/serial/AideSerialisation.h"
#include "webentry/DictionnaireFlux.h"
#include "webentry/OptionsSaisieHttp.h"

namespace qv {
namespace {

using essai::Chaine;
using essai::Concatener;
using essai::Octets;

std::unique_ptr<TFluxSerialisable> Flux(std::initializer_list<int> AOctets) {
  auto F = std::make_unique<TFluxSerialisable>();
  const TBytes B = Octets(AOctets);
  if (!B.empty()) F->Write(B.data(), static_cast<Int64>(B.size()));
  return F;
}

// An order read through a stream that is not a memory one: the formatter copies it by parts.
class TFluxParParties : public TStream {
 public:
  explicit TFluxParParties(const TBytes& AOctets) {
    FMemoire.Write(AOctets.data(), static_cast<Int64>(AOctets.size()));
    FMemoire.SetPosition(0);
  }
  Int64 Read(void* ATampon, Int64 ANombre) override { return FMemoire.Read(ATampon, ANombre); }
  Int64 Write(const void*, Int64) override { return 0; }
  Int64 Seek(Int64 ADecalage, TSeekOrigin AOrigine) override { return FMemoire.Seek(ADecalage, AOrigine); }
  Int64 GetSize() override { return FMemoire.GetSize(); }
  void SetSize(Int64) override {}

 private:
  TMemoryStream FMemoire;
};

TBytes Ecrire(TDictionnaireFlux& D) {
  auto E = essai::Ecrivain();
  D.Serialiser(E.get(), nullptr);
  return essai::Ecrits(*E);
}

TEST(DictionnaireFlux, OctetsDansLOrdreDesNoms) {
  TDictionnaireFlux D;
  D.AjouterFlux(u"b", Flux({1, 2, 3}));
  D.AjouterFlux(u"a", Flux({}));
  const TBytes Attendus = Concatener({Octets({2, 0, 0, 0}), Chaine("a"), Octets({0, 0, 0, 0}), Chaine("b"),
                                      Octets({3, 0, 0, 0, 1, 2, 3})});
  EXPECT_OCTETS(Attendus, Ecrire(D));

  // Reading replaces the whole content; each stream is at its start; an empty one is kept.
  TDictionnaireFlux Lu;
  Lu.AjouterFlux(u"ancien", Flux({9}));
  Lu.Deserialiser(essai::Lecteur(Attendus).get(), nullptr);
  EXPECT_EQ(Lu.Nombre(), 2);
  EXPECT_EQ(Lu.GetFlux(u"ancien"), nullptr);
  ASSERT_NE(Lu.GetFlux(u"a"), nullptr);
  EXPECT_EQ(Lu.GetFlux(u"a")->GetSize(), 0);
  ASSERT_NE(Lu.GetFlux(u"b"), nullptr);
  EXPECT_EQ(Lu.GetFlux(u"b")->GetPosition(), 0);
  EXPECT_EQ(Lu.GetFlux(u"b")->Octets(), Octets({1, 2, 3}));
  EXPECT_EQ(Lu.Taille(), 3);
}

TEST(DictionnaireFlux, Taille) {
  TDictionnaireFlux D;
  EXPECT_EQ(D.Taille(), 0);
  D.AjouterFlux(u"dix", std::make_unique<TFluxSerialisable>());
  D.GetFlux(u"dix")->SetSize(10);
  D.AjouterFlux(u"trente-deux", std::make_unique<TFluxSerialisable>());
  D.GetFlux(u"trente-deux")->SetSize(32);
  EXPECT_EQ(D.Taille(), 42);
}

TEST(DictionnaireFlux, LecturesRefusees) {
  TDictionnaireFlux D;
  // A length past the end of the order, refused before anything is allocated.
  EXPECT_THROW(D.Deserialiser(essai::Lecteur(Concatener({Octets({1, 0, 0, 0}), Chaine("a"),
                                                          Octets({0xFF, 0xFF, 0xFF, 0x7F, 1})}))
                                  .get(),
                              nullptr),
               EReadError);
  // A count larger than what follows.
  EXPECT_THROW(D.Deserialiser(essai::Lecteur(Octets({0xFF, 0xFF, 0, 0})).get(), nullptr), EReadError);
  // A total past the option's bound.
  const TypeOptionsSaisieHttp Avant = OptionsSaisieHttpCourantes;
  OptionsSaisieHttpCourantes.TailleMaxFlux = 4;
  const TBytes Deux = Concatener({Octets({2, 0, 0, 0}), Chaine("a"), Octets({3, 0, 0, 0, 1, 2, 3}), Chaine("b"),
                                  Octets({2, 0, 0, 0, 1, 2})});
  EXPECT_THROW(D.Deserialiser(essai::Lecteur(Deux).get(), nullptr), EReadError);
  // A stream past the bound is refused before its bytes are taken from the order.
  const TBytes Long = Concatener({Octets({1, 0, 0, 0}), Chaine("a"), Octets({0x00, 0x00, 0x10, 0x00}), TBytes(0x100000, 7)});
  for (bool Memoire : {true, false}) {
    SCOPED_TRACE(Memoire ? "order in memory" : "order read from a stream");
    auto L = Memoire ? essai::Lecteur(Long)
                     : CreerPossede<TBinaryFormatter>(&TEncoding::UTF8(), true, new TFluxParParties(Long), true);
    try {
      D.Deserialiser(L.get(), nullptr);
      ADD_FAILURE() << "accepted";
    } catch (const EReadError& E) {
      EXPECT_NE(E.Message().find(u"trop volumineux"), String::npos) << StringVersUtf8(E.Message());
    }
    EXPECT_LE(essai::Position(*L), 4 + 5 + 4 + 0x10000);
  }
  OptionsSaisieHttpCourantes = Avant;
  EXPECT_NO_THROW(D.Deserialiser(essai::Lecteur(Deux).get(), nullptr));
  EXPECT_EQ(D.Taille(), 5);
}

}  // namespace
}  // namespace qv
