// The typed routines the build writes for each stored layout give the bytes of the generic
// serialiser built from the layout's descriptor, read them back alike, and fail alike on every
// cut record: checked on a layout with nested records and an indexed array (the students'
// current one), older ones with groups, arrays of stored records, short strings and the aligned
// form, and a test table's layouts.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>

#include "core/base/Chaines.h"
#include "school/stored/people/NetTableDor_Eleve.h"
#include "tests/school/stored/people/NetTableDor_EssaiSchema.schema.h"
#include "tests/support/core/serial/AideSerialisation.h"
#include "tests/support/store/AideRoutinesNetTypees.h"
#include "gtest/gtest.h"

namespace qv {
namespace test {
namespace {

TEST(RoutinesNetTypees, DonnentLesOctetsDuSerialiseurGeneriqueEtLisentDeMeme) {
  VerifierLayout<TypeNetEleve>("current students' layout: nested records, indexed array");
  VerifierLayout<TypeNetEleveAvant21>("students before 21");
  VerifierLayout<TypeNetEleveKRTAvantDorvan>("older: groups, array of stored records, short strings");
  VerifierLayout<TypeNetEleveVLTAvant11_0_0>("older, aligned");
  VerifierLayout<TypeNetEssaiSchema>("test table");
  VerifierLayout<TypeNetEssaiSchemaAvant20>("test table, older, short string");
}

// Runs of plain bytes of every short length a run is copied by, and longer ones, each ended by a
// Boolean so that runs do not join.
#define QV_CHAMPS_TypeEssaiLongueursSuites(C)                                                        \
  C(Byte, B1) C(Boolean, F1) C(TEssaiOctets2, B2) C(Boolean, F2) C(TEssaiOctets3, B3) C(Boolean, F3) \
  C(TEssaiOctets5, B5) C(Boolean, F5) C(TEssaiOctets7, B7) C(Boolean, F7) C(TEssaiOctets9, B9)       \
  C(Boolean, F9) C(TEssaiOctets15, B15) C(Boolean, F15) C(TEssaiOctets16, B16) C(Boolean, F16)     \
  C(TEssaiOctets17, B17) C(Boolean, F17) C(TEssaiOctets40, B40)
using TEssaiOctets2 = std::array<Byte, 2>;
using TEssaiOctets3 = std::array<Byte, 3>;
using TEssaiOctets5 = std::array<Byte, 5>;
using TEssaiOctets7 = std::array<Byte, 7>;
using TEssaiOctets9 = std::array<Byte, 9>;
using TEssaiOctets15 = std::array<Byte, 15>;
using TEssaiOctets16 = std::array<Byte, 16>;
using TEssaiOctets17 = std::array<Byte, 17>;
using TEssaiOctets40 = std::array<Byte, 40>;
QV_ENREGISTREMENT(TypeEssaiLongueursSuites)

TEST(RoutinesNetTypees, LesSuitesDeChaqueLongueurSontLuesOctetPourOctet) {
  VerifierLayout<TypeEssaiLongueursSuites>("runs of 1 to 40 bytes between Booleans");
}

// A record that the typed walk cannot give exactly (a dynamic array) keeps the generic path.
#define QV_CHAMPS_TypeEssaiAvecVecteur(C) C(Cardinal, Ident) C(std::vector<Cardinal>, Valeurs)
QV_ENREGISTREMENT(TypeEssaiAvecVecteur)

TEST(RoutinesNetTypees, UnRecordQueLaVisiteNeRendPasExactementGardeLeCheminGenerique) {
  EXPECT_FALSE(RoutinesNetConformes<TypeEssaiAvecVecteur>());
}

// Dynamic arrays of plain values and of records with a string and a Boolean between plain values.
#define QV_CHAMPS_TypeEssaiElementVecteur(C) C(Cardinal, Nombre) C(String, Nom) C(Boolean, Drapeau) C(Double, Duree)
QV_ENREGISTREMENT(TypeEssaiElementVecteur)
using TEssaiElementsVecteur = std::vector<TypeEssaiElementVecteur>;
#define QV_CHAMPS_TypeEssaiVecteurs(C) \
  C(Cardinal, Ident) C(TEssaiElementsVecteur, Elements) C(Boolean, Fin) C(std::vector<Cardinal>, Valeurs)
QV_ENREGISTREMENT(TypeEssaiVecteurs)

// Such a record is written by the typed routines with the generic serialiser's bytes, whatever
// the arrays hold and with either formatter, and is still read by the generic serialiser.
TEST(RoutinesNetTypees, UnRecordATableauxDynamiquesSEcritCommeLeSerialiseurGenerique) {
  EXPECT_TRUE(EcritureNetConforme<TypeEssaiAvecVecteur>());
  ASSERT_TRUE(EcritureNetConforme<TypeEssaiVecteurs>());
  EXPECT_FALSE(RoutinesNetConformes<TypeEssaiVecteurs>());
  const TRef<ISerialisateurParametre> Serialiseur = SerialiseurGenerique<TypeEssaiVecteurs>();
  const std::pair<const char*, TypeEssaiVecteurs> Cas[] = {
      {"empty arrays", {7, {}, true, {}}},
      {"filled arrays",
       {8, {{1, u"é", true, 0.5}, {2, u"", false, -1.25}, {3, u"long" + String(300, u'x'), true, 2}}, false, {4, 5, 6}}},
  };
  for (const auto& [Nom, Record] : Cas) {
    SCOPED_TRACE(Nom);
    EXPECT_OCTETS(OctetsGeneriques<TBinaryFormatter>(Serialiseur, Record), OctetsTypes<TBinaryFormatter>(Record));
    EXPECT_OCTETS(OctetsGeneriques<TBinaryFormatterWithSize>(Serialiseur, Record),
                  OctetsTypes<TBinaryFormatterWithSize>(Record));
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
