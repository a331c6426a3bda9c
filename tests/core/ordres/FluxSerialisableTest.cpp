/*
 * Checks the byte layout of a serialised stream object and what is rebuilt from it. Streams are
 * written through a formatter from the test helpers, compared byte for byte, then read back as
 * owned objects and cast to their class. The remaining cases feed in hand-made data with a
 * position outside the content, and a formatter that denies its binary interface. The core layer
 * is initialised before each case.
 */
#include "core/serial/FluxSerialisable.h"

#include <gtest/gtest.h>

#include "tests/support/core/serial/AideSerialisation.h"
#include "core/base/Exception.h"
#include "core/ordres/Initialisation.h"

namespace qv {
namespace {

using namespace essai;

class FluxSerialisable : public ::testing::Test {
 protected:
  void SetUp() override { InitialiserCore(); }
};

// A string is a 4-byte little-endian length followed by its characters: 17 for the letters of the
// name, so 21 bytes in all.
const TBytes NomClasse = Octets({17, 0, 0, 0, 'T', 'F', 'L', 'U', 'X', 'S', 'E', 'R', 'I', 'A', 'L', 'I', 'S', 'A', 'B', 'L', 'E'});

TEST_F(FluxSerialisable, FluxVide) {
  TFluxSerialisable Flux;
  auto F = Ecrivain();
  F->EcrireObjet(&Flux, nullptr);
  EXPECT_OCTETS(Concatener({NomClasse, Octets({0, 0, 0, 0}), Octets({0, 0, 0, 0, 0, 0, 0, 0})}), Ecrits(*F));
  TObjetPossede Lu = Lecteur(Ecrits(*F))->LireObjet(nullptr);
  auto* Relu = dynamic_cast<TFluxSerialisable*>(Lu.get());
  ASSERT_TRUE(Relu);
  EXPECT_EQ(Relu->GetSize(), 0);
  EXPECT_EQ(Relu->GetPosition(), 0);
}

TEST_F(FluxSerialisable, OctetsEtPositionConserves) {
  TFluxSerialisable Flux;
  Flux.Write("0123456789", 10);
  Flux.SetPosition(4);
  auto F = Ecrivain();
  F->EcrireObjet(&Flux, nullptr);
  // Writing the object must leave the source's position where it was, here 4 of 10.
  EXPECT_EQ(Flux.GetPosition(), 4);
  EXPECT_OCTETS(Concatener({NomClasse, Octets({10, 0, 0, 0, '0', '1', '2', '3', '4', '5', '6', '7', '8', '9'}),
                            Octets({4, 0, 0, 0, 0, 0, 0, 0})}),
                Ecrits(*F));
  TObjetPossede Lu = Lecteur(Ecrits(*F))->LireObjet(nullptr);
  auto* Relu = dynamic_cast<TFluxSerialisable*>(Lu.get());
  ASSERT_TRUE(Relu);
  EXPECT_EQ(Relu->Octets(), Flux.Octets());
  EXPECT_EQ(Relu->GetPosition(), 4);
  // Its lifetime is its owner's: it cannot be handed out as a counted interface.
  EXPECT_EQ(Relu->_AddRef(), 1);
  EXPECT_EQ(Relu->_Release(), 1);
  EXPECT_FALSE(Lecteur(Ecrits(*F))->LireInterface(nullptr));
}

TEST_F(FluxSerialisable, PositionHorsDuFluxRefusee) {
  // The content is 10 bytes long, so -1 and 11 fall just outside either end.
  for (int Position : {-1, 11}) {
    auto F = Ecrivain();
    F->EcrireChaine(u"TFLUXSERIALISABLE");
    F->EcrireChaine(u"0123456789");
    F->EcrireInt64(Position);
    EXPECT_THROW(Lecteur(Ecrits(*F), false)->LireObjet(nullptr), EReadError);
  }
}

// A formatter that does not answer IBinaryFormatter.
class TFormatterNonBinaire : public TBinaryFormatter {
 public:
  using TBinaryFormatter::TBinaryFormatter;
  bool ObtenirInterface(const TGUID& AIID, void** AObjet) override {
    // Only this interface is denied; other requests still reach the base class.
    if (AIID == IBinaryFormatter::IID) {
      *AObjet = nullptr;
      return false;
    }
    return TBinaryFormatter::ObtenirInterface(AIID, AObjet);
  }
};

TEST_F(FluxSerialisable, FormatterNonBinaireRefuse) {
  TFluxSerialisable Flux;
  auto F = CreerPossede<TFormatterNonBinaire>(&TEncoding::UTF8(), true);
  EXPECT_THROW(F->EcrireObjet(&Flux, nullptr), EIntfCastError);
}

}  // namespace
}  // namespace qv
