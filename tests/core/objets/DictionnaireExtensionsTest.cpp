/*
 * Exercises a dictionary that publishes interface objects under GUIDs, where one object may sit
 * under several GUIDs at once. A counter raised by the test object's destructor shows when the
 * last reference is dropped, so release is checked along with lookup. The last test goes through
 * the static singleton instead of the fixture's own dictionary, and withdraws its GUID before it
 * ends.
 */
#include "core/objets/DictionnaireExtensions.h"

#include <gtest/gtest.h>

#include "core/base/Exception.h"

namespace qv {
namespace {

constexpr TGUID G1 = GUID("{0D1C7E00-5A4B-4F0E-8A31-000000000001}");
constexpr TGUID G2 = GUID("{0D1C7E00-5A4B-4F0E-8A31-000000000002}");
constexpr TGUID G3 = GUID("{0D1C7E00-5A4B-4F0E-8A31-000000000003}");
constexpr TGUID G4 = GUID("{0D1C7E00-5A4B-4F0E-8A31-000000000004}");

// Global to the tests, so SetUp must zero it or one test's destructions would count in the next.
int GPubliesDetruits = 0;
class TPublie : public TObjetInterfacable {
 public:
  TPublie() : TObjetInterfacable(true) {}
  ~TPublie() override { ++GPubliesDetruits; }
};

class DictionnaireExtensions : public ::testing::Test {
 protected:
  void SetUp() override { GPubliesDetruits = 0; }
  TDictionnaireExtensions FDictionnaire;
};

TEST_F(DictionnaireExtensions, SuppressionParUnGuidRetireTousLesAutres) {
  // Held here as well, so the object survives and can be compared by identity after the removal.
  TRef<IInterface> Autre(Construire<TPublie>());
  FDictionnaire.AjouterExtension({G1, G2, G3}, Construire<TPublie>());
  FDictionnaire.AjouterExtension(G4, Autre);
  FDictionnaire.SupprimerExtension(G2);
  EXPECT_FALSE(FDictionnaire.GetExtension(G1));
  EXPECT_FALSE(FDictionnaire.GetExtension(G2));
  EXPECT_FALSE(FDictionnaire.GetExtension(G3));
  EXPECT_EQ(GPubliesDetruits, 1);  // its only references were the dictionary's
  EXPECT_EQ(FDictionnaire.GetExtension(G4), Autre);
  FDictionnaire.SupprimerExtension(G2);  // absent: nothing happens
}

TEST_F(DictionnaireExtensions, DoublonRefuseGardeLePremier) {
  TRef<IInterface> Premier(Construire<TPublie>());
  FDictionnaire.AjouterExtension(G1, Premier);
  EXPECT_THROW(FDictionnaire.AjouterExtension(G1, Construire<TPublie>()), EDuplicateKey);
  // The refused object had no other owner and is already gone, while Premier is still alive and
  // not counted.
  EXPECT_EQ(GPubliesDetruits, 1);
  EXPECT_EQ(FDictionnaire.GetExtension(G1), Premier);
  // In an array, the GUIDs before the duplicate stay published.
  EXPECT_THROW(FDictionnaire.AjouterExtension({G2, G1, G3}, Construire<TPublie>()), EDuplicateKey);
  // G2 precedes the duplicate G1 in the array; G3 follows it and was never reached.
  EXPECT_TRUE(FDictionnaire.GetExtension(G2));
  EXPECT_FALSE(FDictionnaire.GetExtension(G3));
  EXPECT_FALSE(FDictionnaire.GetExtension(G4));
}

TEST_F(DictionnaireExtensions, ViderLibereLesExtensions) {
  FDictionnaire.AjouterExtension(G1, Construire<TPublie>());
  FDictionnaire.AjouterExtension({G2, G3}, Construire<TPublie>());
  FDictionnaire.ViderExtensions();
  // Three GUIDs but two objects: the one shared by G2 and G3 is destroyed once.
  EXPECT_EQ(GPubliesDetruits, 2);
  EXPECT_FALSE(FDictionnaire.GetExtension(G2));
}

TEST_F(DictionnaireExtensions, SingletonPublieEtRetire) {
  TRef<IInterface> Publie(Construire<TPublie>());
  TSingletonDictionnaireExtensions::AjouterExtension(G4, Publie);
  EXPECT_EQ(TSingletonDictionnaireExtensions::GetExtension(G4), Publie);
  TSingletonDictionnaireExtensions::SupprimerExtension(G4);
  EXPECT_FALSE(TSingletonDictionnaireExtensions::GetExtension(G4));
}

}  // namespace
}  // namespace qv
