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
#include "gtest/gtest.h"

namespace qv {
namespace test {
namespace {

// Gives every value of a record a distinct content through its descriptor: raw values a byte
// count, Booleans alternately true, strings a text with a non-ASCII letter.
void Remplir(const TInfoType* AInfo, Byte* AValeur, Integer& ACompteur) {
  if (AInfo == InfoType<Boolean>()) {
    *AValeur = static_cast<Byte>(++ACompteur % 2);
    return;
  }
  if (const Integer Brute = TailleBruteNet(AInfo); Brute >= 0) {
    for (Integer I = 0; I < Brute; ++I) AValeur[I] = static_cast<Byte>(++ACompteur % 0x60);  // no NaN
    return;
  }
  switch (AInfo->FGenre) {
    case TGenreType::tkUString:
      *reinterpret_cast<String*>(AValeur) = u"é" + IntToStr(++ACompteur);
      return;
    case TGenreType::tkArray: {
      Integer Pas = 0;
      if (!AInfo->FTypeElement || !DescripteurNetType(AInfo->FTypeElement, Pas)) return;
      for (Integer I = 0; I < AInfo->FNombre; ++I) Remplir(AInfo->FTypeElement, AValeur + I * Pas, ACompteur);
      return;
    }
    case TGenreType::tkRecord:
      if (!AInfo->FChamps) {
        for (Integer I = 0; I < AInfo->FTaille; ++I) AValeur[I] = static_cast<Byte>(++ACompteur % 7);
        return;
      }
      for (const TChampEnregistrement& Champ : *AInfo->FChamps) Remplir(Champ.FType, AValeur + Champ.FDecalage, ACompteur);
      return;
    default:
      return;
  }
}

// The generic serialiser of R, built once for a layout's checks (building it from the descriptor
// took the larger share of the thousands of reads of the cut records).
template <class R>
TRef<ISerialisateurParametre> SerialiseurGenerique() {
  return CreerSerialisateur(u"R", InfoType<R>(), nullptr);
}

// The generic serialiser of R, writing and reading through a container of its own.
template <class R>
struct TGenerique {
  explicit TGenerique(const TRef<ISerialisateurParametre>& ASerialiseur) : Serialiseur(ASerialiseur) {}
  TRef<ISerialisateurParametre> Serialiseur;
  TGestionnaireConteneurs Gestionnaire;
  std::unique_ptr<TConteneurParametre> Conteneur{Serialiseur->CreerConteneur(Gestionnaire, u"R")};
  ~TGenerique() { Serialiseur->ViderConteneur(Conteneur.get(), true); }
  R& Valeur() { return *static_cast<R*>(Conteneur->FAdresseValeur); }
};

template <class TF, class R>
TBytes OctetsGeneriques(const TRef<ISerialisateurParametre>& ASerialiseur, const R& ARecord) {
  TGenerique<R> G(ASerialiseur);
  G.Valeur() = ARecord;
  auto F = essai::Ecrivain<TF>();
  G.Serialiseur->EcrireValeur(G.Conteneur.get(), F.get(), false);
  return essai::Ecrits(*F);
}

template <class TF, class R>
TBytes OctetsTypes(const R& ARecord) {
  auto F = essai::Ecrivain<TF>();
  EcrireNetType(F.get(), ARecord);
  return essai::Ecrits(*F);
}

// A memory stream of another class: the formatter does not take its bytes in place, each run
// of plain values is read into a buffer.
class TFluxHorsPlace : public TMemoryStream {};

// A formatter reading the given bytes; out of place, from a TFluxHorsPlace.
template <class TF>
std::unique_ptr<TF> Lecteur(const TBytes& AOctets, bool AAvecExceptions, bool AHorsPlace) {
  if (!AHorsPlace) return essai::Lecteur<TF>(AOctets, AAvecExceptions);
  auto Flux = new TFluxHorsPlace;
  Flux->Write(AOctets.data(), static_cast<Int64>(AOctets.size()));
  Flux->SetPosition(0);
  return CreerPossede<TF>(&TEncoding::UTF8(), AAvecExceptions, Flux, true);
}

// What a read of these bytes gives: the record, or nothing when the read raised.
template <class R, class TF>
std::optional<R> LuGenerique(const TRef<ISerialisateurParametre>& ASerialiseur, const TBytes& AOctets,
                             bool AAvecExceptions, bool AHorsPlace) {
  TGenerique<R> G(ASerialiseur);
  auto F = Lecteur<TF>(AOctets, AAvecExceptions, AHorsPlace);
  try {
    G.Serialiseur->LireValeur(G.Conteneur.get(), F.get(), false);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  return G.Valeur();
}
template <class R, class TF>
std::optional<R> LuType(const TBytes& AOctets, bool AAvecExceptions, bool AHorsPlace) {
  R Lu{};
  auto F = Lecteur<TF>(AOctets, AAvecExceptions, AHorsPlace);
  try {
    LireNetType(F.get(), Lu);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  return Lu;
}

// With the plain binary formatter (runs of plain values in one transfer, taken in place or read
// into a buffer) and the one that sizes each value (one transfer per value); a cut record read
// raising or reading on.
template <class R, class TF>
void VerifierLayoutAvec(const char* ANom, bool AAvecExceptions, bool AHorsPlace = false) {
  SCOPED_TRACE(std::string(ANom) + (AAvecExceptions ? "" : ", no exceptions") +
               (std::is_same_v<TF, TBinaryFormatter> ? "" : ", sized values") + (AHorsPlace ? ", out of place" : ""));
  ASSERT_TRUE(RoutinesNetConformes<R>());
  R Record{};
  Integer Compteur = 0;
  Remplir(InfoType<R>(), reinterpret_cast<Byte*>(&Record), Compteur);
  const TRef<ISerialisateurParametre> Serialiseur = SerialiseurGenerique<R>();
  const TBytes Octets = OctetsGeneriques<TF>(Serialiseur, Record);
  EXPECT_OCTETS(Octets, OctetsTypes<TF>(Record));
  const std::optional<R> Relu = LuType<R, TF>(Octets, AAvecExceptions, AHorsPlace);
  ASSERT_TRUE(Relu.has_value());
  EXPECT_EQ(*Relu, Record);
  // Every cut: both refuse, or both read the same record.
  for (size_t Taille = 0; Taille < Octets.size(); ++Taille) {
    const TBytes Coupe(Octets.begin(), Octets.begin() + static_cast<std::ptrdiff_t>(Taille));
    const std::optional<R> Generique = LuGenerique<R, TF>(Serialiseur, Coupe, AAvecExceptions, AHorsPlace),
                           Type = LuType<R, TF>(Coupe, AAvecExceptions, AHorsPlace);
    ASSERT_EQ(Generique.has_value(), Type.has_value()) << Taille << " bytes";
    if (Generique) { EXPECT_EQ(*Generique, *Type) << Taille << " bytes"; }
  }
  // A Boolean byte other than 0 or 1 reads as true, as the generic reader has it.
  TBytes Abimes = Octets;
  for (Byte& O : Abimes)
    if (O == 1) O = 0x41;
  const std::optional<R> Generique = LuGenerique<R, TF>(Serialiseur, Abimes, AAvecExceptions, AHorsPlace),
                         Type = LuType<R, TF>(Abimes, AAvecExceptions, AHorsPlace);
  ASSERT_EQ(Generique.has_value(), Type.has_value());
  if (Generique) { EXPECT_EQ(*Generique, *Type); }
}

template <class R>
void VerifierLayout(const char* ANom) {
  // Each of these layouts is read by runs with its values copied at their known sizes.
  EXPECT_TRUE(SuitesNetTypeesConformes<R>()) << ANom;
  VerifierLayoutAvec<R, TBinaryFormatter>(ANom, true);
  VerifierLayoutAvec<R, TBinaryFormatter>(ANom, false);
  VerifierLayoutAvec<R, TBinaryFormatter>(ANom, true, true);
  VerifierLayoutAvec<R, TBinaryFormatter>(ANom, false, true);
  VerifierLayoutAvec<R, TBinaryFormatterWithSize>(ANom, true);
}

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
