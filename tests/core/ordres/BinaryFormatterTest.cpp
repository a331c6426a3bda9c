/*
 * Checks the binary formatter's layout byte by byte, in both directions, and then its variant that
 * puts sizes before values. The usual path is to write through one formatter, compare the bytes
 * collected from its stream, and read them back through another in the same order, since the plain
 * layout has no type marks. Objects are preceded by their class name, which the reader looks up in
 * the meta-information the fixture registers, and the format passed along picks the form the
 * object writes or reads. A flag decides whether a failure raises or gives -1, but some checks
 * raise whatever the flag. Refused input is also expected to leave destinations, and often the
 * stream position, as they were.
 */
#include "core/serial/BinaryFormatter.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "tests/support/core/serial/AideSerialisation.h"
#include "core/base/Exception.h"
#include "core/serial/FSElements.h"
#include "core/serial/FSModeRequete.h"
#include "core/serial/FSTraceInfoInvocation.h"
#include "core/ordres/Initialisation.h"
#include "core/serial/ObjetSerialisable.h"
#include "core/base/Unicode.h"
#include "core/systeme/FluxTexte.h"

namespace qv {
namespace {

using namespace essai;

enum class TypeEssaiJour : Byte { Lundi, Mardi, Mercredi };
// These bounds are what reading and writing check a value against: 3 fits the underlying Byte but
// is refused.
QV_BORNES_ENUMERATION(TypeEssaiJour, 0, 2)
enum class TypeEssaiDix : Byte { E0, E1, E2, E3, E4, E5, E6, E7, E8, E9 };
// Ten values need bits 0 to 9, so a set of them spans two bytes.
QV_BORNES_ENUMERATION(TypeEssaiDix, 0, 9)
enum class TypeEssaiHuitQuinze : Byte { Premier = 8, Dernier = 15 };
// The values start at 8, so a set needs none of the bits of byte 0 and fits in one byte, where
// Premier is bit 0 and Dernier bit 7.
QV_BORNES_ENUMERATION(TypeEssaiHuitQuinze, 8, 15)
enum class TypeEssaiLarge : Integer { Petit = 0, Grand = 100000 };
// 100000 does not fit in 16 bits, so a value stored on fewer than four bytes would be caught.
QV_BORNES_ENUMERATION(TypeEssaiLarge, 0, 100000)

// Objects: one with a complete form only, one that also has a request form and a child.
class TEssaiSimple : public TObjetSerialisable {
  QV_CLASSE(TEssaiSimple)
 public:
  explicit TEssaiSimple(bool ALiberationAutomatique, Integer AValeur = 0)
      : TObjetSerialisable(ALiberationAutomatique), FValeur(AValeur) {}
  // The format is ignored: this class writes the same four bytes whichever form is asked for.
  void Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation*) override { AFormatter->EcrireInteger(FValeur); }
  void Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation*) override { AFormatter->LireInteger(FValeur); }
  Integer FValeur;
};

class TEssaiRequete : public TObjetSerialisable, public virtual IFSModeRequete {
  QV_CLASSE(TEssaiRequete)
  QV_INTERFACES(TObjetSerialisable, IFSModeRequete)
 public:
  explicit TEssaiRequete(bool ALiberationAutomatique) : TObjetSerialisable(ALiberationAutomatique) {}
  // The format is handed on to the child, which then picks its own form; a child without a request
  // form writes its complete one.
  void Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override {
    AFormatter->EcrireByte(FValeur);
    AFormatter->EcrireInterface(FEnfant.get(), AFormat);
  }
  // Must mirror Serialiser field by field, because nothing in the stream says where a field
  // begins.
  void Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override {
    AFormatter->LireByte(FValeur);
    FEnfant = AFormatter->LireInterface(AFormat);
  }
  // The request form is the complete one preceded by the string "R", which costs 5 bytes: a count
  // of four and one letter.
  void SerialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override {
    AFormatter->EcrireChaine(u"R");
    Serialiser(AFormatter, AFormat);
  }
  void DeserialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override {
    AFormatter->LireChaine(FVu);
    Deserialiser(AFormatter, AFormat);
  }
  Byte FValeur = 0;
  TRef<IInterface> FEnfant;
  // Filled by the request form alone, so it tells a test which form was read.
  String FVu;
};
}  // namespace
// The unnamed namespace is closed before these definitions and reopened after them, so they stand
// directly in qv.
QV_DEFINIR_CLASSE(TEssaiSimple, TObjetSerialisable)
QV_DEFINIR_CLASSE(TEssaiRequete, TObjetSerialisable)
namespace {

class BinaryFormatter : public ::testing::Test {
 protected:
  // The declarations link each class name to its class. Without them, reading one of these objects
  // back would fail on an unknown name. This runs before each test, so the calls must bear
  // repetition.
  void SetUp() override {
    InitialiserCore();
    DeclarerMetaInfoClasse<TEssaiSimple>();
    DeclarerMetaInfoClasse<TEssaiRequete>();
  }
};

constexpr TGUID GuidExemple = GUID("{C69B3581-A8CD-40B4-A22A-2E1B4DFB30B3}");

TEST_F(BinaryFormatter, DispositionDeChaqueValeur) {
  auto F = Ecrivain();
  TExtended UnEtDemi = TExtended::DepuisDouble(1.5);
  EXPECT_EQ(F->EcrireBooleen(true), 1);
  EXPECT_EQ(F->EcrireBooleen(false), 1);
  // A single character is written as a UTF-16 unit, E9 00, while the string "é" below becomes C3
  // A9 in UTF-8.
  EXPECT_EQ(F->EcrireChar(u'é'), 2);
  EXPECT_EQ(F->EcrireShortInt(-2), 1);
  EXPECT_EQ(F->EcrireSmallInt(-2), 2);
  EXPECT_EQ(F->EcrireInteger(0x01020304), 4);
  EXPECT_EQ(F->EcrireInt64(-1), 8);
  EXPECT_EQ(F->EcrireLongInt(-5), 4);
  EXPECT_EQ(F->EcrireByte(0xAB), 1);
  EXPECT_EQ(F->EcrireWord(0xBEEF), 2);
  EXPECT_EQ(F->EcrireCardinal(0xDEADBEEF), 4);
  EXPECT_EQ(F->EcrireLongWord(7), 4);
  EXPECT_EQ(F->EcrireSingle(1.5f), 4);
  EXPECT_EQ(F->EcrireDouble(1.5), 8);
  // The 80-bit form of 1.5 is a 64-bit significand with an explicit leading bit, C000000000000000,
  // followed by the biased exponent 3FFF; both are written low byte first.
  EXPECT_EQ(F->EcrireExtended(UnEtDemi), 10);
  EXPECT_EQ(F->EcrireReal(-2.0), 8);
  EXPECT_EQ(F->EcrireDateTime(2.5), 8);
  EXPECT_EQ(F->EcrireChaine(u"abc"), 7);
  // The count is in bytes, not characters: one letter gives a count of 2 and 6 bytes in all.
  EXPECT_EQ(F->EcrireChaine(u"é"), 6);
  EXPECT_EQ(F->EcrireChaine(u""), 4);
  // The first three groups of the GUID go out low byte first, so C69B3581 becomes 81 35 9B C6; the
  // last eight bytes keep the order of the text.
  EXPECT_EQ(F->EcrireGuid(GuidExemple), 16);
  // A null object is written as the string "NIL", 7 bytes, so that the reader has something to
  // recognise.
  F->EcrireObjet(nullptr, nullptr);
  // A raw buffer has no count: the reader must know the length beforehand.
  EXPECT_EQ(F->EcrireTampon("xy", 2), 2);

  const TBytes Attendus = Concatener({
      Octets({0x01, 0x00, 0xE9, 0x00, 0xFE, 0xFE, 0xFF, 0x04, 0x03, 0x02, 0x01}),
      Octets({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFB, 0xFF, 0xFF, 0xFF}),
      Octets({0xAB, 0xEF, 0xBE, 0xEF, 0xBE, 0xAD, 0xDE, 0x07, 0x00, 0x00, 0x00}),
      Octets({0x00, 0x00, 0xC0, 0x3F}),
      Octets({0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF8, 0x3F}),
      Octets({0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC0, 0xFF, 0x3F}),
      Octets({0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC0}),
      Octets({0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04, 0x40}),
      Octets({0x03, 0x00, 0x00, 0x00, 0x61, 0x62, 0x63}),
      Octets({0x02, 0x00, 0x00, 0x00, 0xC3, 0xA9}),
      Octets({0x00, 0x00, 0x00, 0x00}),
      Octets({0x81, 0x35, 0x9B, 0xC6, 0xCD, 0xA8, 0xB4, 0x40, 0xA2, 0x2A, 0x2E, 0x1B, 0x4D, 0xFB, 0x30, 0xB3}),
      Octets({0x03, 0x00, 0x00, 0x00, 0x4E, 0x49, 0x4C}),
      Octets({0x78, 0x79}),
  });
  EXPECT_OCTETS(Attendus, Ecrits(*F));

  // Reads the expected bytes rather than the written ones, so the reader is checked on its own.
  auto L = Lecteur(Attendus);
  // The variables start with values other than those expected, so that a read which stores nothing
  // shows up.
  Boolean B1 = false, B2 = true;
  WideChar C = 0;
  ShortInt SI = 0;
  SmallInt SM = 0;
  Integer I = 0;
  Int64 I64 = 0;
  LongInt LI = 0;
  Byte BY = 0;
  Word W = 0;
  Cardinal CA = 0;
  LongWord LW = 0;
  Single SG = 0;
  Double D = 0, R = 0;
  TExtended E;
  TDateTime DT = 0;
  String S1, S2, S3 = u"à vider";
  TGUID G;
  char Tampon[2] = {};
  EXPECT_EQ(L->LireBooleen(B1), 1);
  EXPECT_EQ(L->LireBooleen(B2), 1);
  EXPECT_EQ(L->LireChar(C), 2);
  EXPECT_EQ(L->LireShortInt(SI), 1);
  EXPECT_EQ(L->LireSmallInt(SM), 2);
  EXPECT_EQ(L->LireInteger(I), 4);
  EXPECT_EQ(L->LireInt64(I64), 8);
  EXPECT_EQ(L->LireLongInt(LI), 4);
  EXPECT_EQ(L->LireByte(BY), 1);
  EXPECT_EQ(L->LireWord(W), 2);
  EXPECT_EQ(L->LireCardinal(CA), 4);
  EXPECT_EQ(L->LireLongWord(LW), 4);
  EXPECT_EQ(L->LireSingle(SG), 4);
  EXPECT_EQ(L->LireDouble(D), 8);
  EXPECT_EQ(L->LireExtended(E), 10);
  EXPECT_EQ(L->LireReal(R), 8);
  EXPECT_EQ(L->LireDateTime(DT), 8);
  EXPECT_EQ(L->LireChaine(S1), 7);
  EXPECT_EQ(L->LireChaine(S2), 6);
  EXPECT_EQ(L->LireChaine(S3), 4);
  EXPECT_EQ(L->LireGuid(G), 16);
  EXPECT_FALSE(L->LireObjet(nullptr));
  EXPECT_EQ(L->LireTampon(Tampon, 2), 2);
  EXPECT_TRUE(B1);
  EXPECT_FALSE(B2);
  EXPECT_EQ(C, u'é');
  EXPECT_EQ(SI, -2);
  EXPECT_EQ(SM, -2);
  EXPECT_EQ(I, 0x01020304);
  EXPECT_EQ(I64, -1);
  EXPECT_EQ(LI, -5);
  EXPECT_EQ(BY, 0xAB);
  EXPECT_EQ(W, 0xBEEF);
  EXPECT_EQ(CA, 0xDEADBEEFu);
  EXPECT_EQ(LW, 7u);
  EXPECT_EQ(SG, 1.5f);
  EXPECT_EQ(D, 1.5);
  EXPECT_EQ(E, UnEtDemi);
  EXPECT_EQ(R, -2.0);
  EXPECT_EQ(DT, 2.5);
  EXPECT_EQ(S1, u"abc");
  EXPECT_EQ(S2, u"é");
  EXPECT_EQ(S3, u"");
  EXPECT_EQ(G, GuidExemple);
  EXPECT_EQ(std::string(Tampon, 2), "xy");
  // Ending exactly at the last byte shows that the sizes consumed add up to the sizes written.
  EXPECT_EQ(Position(*L), static_cast<Int64>(Attendus.size()));
}

TEST_F(BinaryFormatter, ChainesEncodageEtTaillesNegatives) {
  auto F = Ecrivain(true, &TEncoding::Unicode());
  F->EcrireChaine(u"aé");
  // The count follows the encoding: two characters make 4 bytes in UTF-16.
  EXPECT_OCTETS(Octets({0x04, 0, 0, 0, 0x61, 0x00, 0xE9, 0x00}), Ecrits(*F));
  // A negative count is the empty string after 4 bytes.
  auto L = Lecteur(Octets({0xFF, 0xFF, 0xFF, 0xFF, 0x2A}));
  String S = u"x";
  Byte Suivant = 0;
  EXPECT_EQ(L->LireChaine(S), 4);
  EXPECT_EQ(S, u"");
  EXPECT_EQ(L->LireByte(Suivant), 1);
  EXPECT_EQ(Suivant, 0x2A);
}

TEST_F(BinaryFormatter, ExtendedGardeChaqueBit) {
  TExtended Bizarre;
  // The bytes run 03, 14, 25 up to 9C. Passing through a double, with its 53 significant bits,
  // would lose the low ones.
  for (int I = 0; I < 10; ++I) Bizarre.FOctets[I] = static_cast<Byte>(0x11 * I + 3);  // no double holds this
  auto F = Ecrivain();
  F->EcrireExtended(Bizarre);
  // Writing through the type descriptor must give the same ten bytes as the direct call, so both
  // are read back.
  F->EcrireValeur(Bizarre);
  auto L = Lecteur(Ecrits(*F));
  TExtended Lu1, Lu2;
  L->LireExtended(Lu1);
  L->LireValeur(Lu2);
  EXPECT_EQ(Lu1, Bizarre);
  EXPECT_EQ(Lu2, Bizarre);
}

// A stream that refuses every write.
class TFluxPlein : public TMemoryStream {
 public:
  // Claiming zero bytes written is how the formatter learns of the failure; the stream itself
  // raises nothing.
  Int64 Write(const void*, Int64) override { return 0; }
};

TEST_F(BinaryFormatter, EchecsLeventOuRendentMoinsUn) {
  // Reading past the end.
  auto L = Lecteur(Octets({1, 2}), false);
  // 99 is a marker: a read that fails must leave its destination alone.
  LongInt LI = 99;
  LongWord LW = 99;
  Double R = 9.5;
  String S = u"garde";
  EXPECT_EQ(L->LireLongInt(LI), -1);
  EXPECT_EQ(LI, 99);
  // Goes back to the start so that the next attempt meets the same two bytes, whatever the failed
  // one consumed.
  L->GetFlux()->SetPosition(0);
  EXPECT_EQ(L->LireLongWord(LW), -1);
  EXPECT_EQ(LW, 99u);
  L->GetFlux()->SetPosition(0);
  EXPECT_EQ(L->LireReal(R), -1);
  EXPECT_EQ(R, 9.5);
  // The count announces 5 bytes and one follows.
  auto L2 = Lecteur(Octets({5, 0, 0, 0, 'a'}), false);
  EXPECT_EQ(L2->LireChaine(S), -1);
  // A string's count cut short (two of its four bytes remain) is refused too, the text kept.
  L->GetFlux()->SetPosition(0);
  EXPECT_EQ(L->LireChaine(S), -1);
  EXPECT_EQ(S, u"garde");
  // The flag can be changed on a formatter already in use; the same short read now raises.
  L->SetAvecExceptions(true);
  L->GetFlux()->SetPosition(0);
  try {
    L->LireInteger(LI);
    // Reached when nothing was raised; without it the test would pass in silence.
    ADD_FAILURE();
  } catch (const EReadError& E) {
    EXPECT_EQ(E.Message(), u"Erreur de lecture du flux");
  }
  // Writing into a full stream.
  auto F = CreerPossede<TBinaryFormatter>(&TEncoding::UTF8(), false, new TFluxPlein, true);
  EXPECT_EQ(F->EcrireInteger(1), -1);
  EXPECT_EQ(F->EcrireChaine(u"abc"), -1);
  // Even an empty string has a four-byte count to write, so it fails too.
  EXPECT_EQ(F->EcrireChaine(u""), -1);
  F->SetAvecExceptions(true);
  try {
    F->EcrireDouble(1);
    ADD_FAILURE();
  } catch (const EWriteError& E) {
    EXPECT_EQ(E.Message(), u"Erreur d'écriture dans le flux");
  }
}

TEST_F(BinaryFormatter, EnumerationsQuatreOctetsEtBornes) {
  auto F = Ecrivain();
  TypeEssaiJour Jour = TypeEssaiJour::Mercredi;
  Boolean Vrai = true;
  TypeEssaiLarge Large = TypeEssaiLarge::Grand;
  EXPECT_EQ(F->EcrireValeur(Jour), 4);
  // Through its descriptor a Boolean counts as an enumeration and takes 4 bytes, whereas
  // EcrireBooleen writes 1. The two forms cannot be mixed between writer and reader.
  EXPECT_EQ(F->EcrireValeur(Vrai), 4);
  EXPECT_EQ(F->EcrireValeur(Large), 4);
  // 100000 is 0x000186A0, stored low byte first.
  EXPECT_OCTETS(Octets({2, 0, 0, 0, 1, 0, 0, 0, 0xA0, 0x86, 0x01, 0}), Ecrits(*F));

  // Out of range: refused before anything is written when raising, written otherwise.
  auto Hors = static_cast<TypeEssaiJour>(3);
  try {
    F->EcrireValeur(Hors);
    ADD_FAILURE();
  } catch (const ERangeError& E) {
    EXPECT_EQ(E.Message(), u"Erreur d'écriture dans le flux");
  }
  // Three values of four bytes: the refused one left no partial output.
  EXPECT_EQ(Ecrits(*F).size(), 12u);
  F->SetAvecExceptions(false);
  // The out-of-range value is now in the stream as a fourth entry, for the reader below to refuse.
  EXPECT_EQ(F->EcrireValeur(Hors), 4);

  // Read back: each in its own size; the one out of range always raises.
  auto L = Lecteur(Ecrits(*F), false);
  // The neighbour sits right after a one-byte enumeration. If the reader stored all four stream
  // bytes there, 0x55 would be overwritten.
  struct {
    TypeEssaiJour Jour = TypeEssaiJour::Lundi;
    Byte Voisin = 0x55;
  } Lu;
  Boolean B = false;
  TypeEssaiLarge LuLarge = TypeEssaiLarge::Petit;
  EXPECT_EQ(L->LireValeur(Lu.Jour), 4);
  EXPECT_EQ(L->LireValeur(B), 4);
  EXPECT_EQ(L->LireValeur(LuLarge), 4);
  EXPECT_EQ(Lu.Jour, TypeEssaiJour::Mercredi);
  EXPECT_EQ(Lu.Voisin, 0x55);
  EXPECT_TRUE(B);
  EXPECT_EQ(LuLarge, TypeEssaiLarge::Grand);
  try {
    // Raises even though this reader was created without exceptions.
    L->LireValeur(Lu.Jour);
    ADD_FAILURE();
  } catch (const ERangeError& E) {
    EXPECT_EQ(E.Message(), u"Erreur de lecture du flux");
  }
  EXPECT_EQ(Lu.Jour, TypeEssaiJour::Mercredi);
  // A short read stores nothing and checks nothing.
  EXPECT_EQ(L->LireValeur(Lu.Jour), -1);
}

TEST_F(BinaryFormatter, EnsemblesSurLEtendueDeLeursOctets) {
  // The size comes from the bytes the bounds touch: 0 to 9 touch bytes 0 and 1, while 8 to 15
  // touch byte 1 alone.
  EXPECT_EQ(TEnsemble<TypeEssaiDix>::Taille, 2);
  EXPECT_EQ(TEnsemble<TypeEssaiHuitQuinze>::Taille, 1);
  auto F = Ecrivain();
  TEnsemble<TypeEssaiDix> Dix{TypeEssaiDix::E1, TypeEssaiDix::E9};
  TEnsemble<TypeEssaiHuitQuinze> Haut{TypeEssaiHuitQuinze::Premier, TypeEssaiHuitQuinze::Dernier};
  EXPECT_EQ(F->EcrireValeur(Dix), 2);
  EXPECT_EQ(F->EcrireValeur(Haut), 1);
  // E1 is bit 1 of byte 0 and E9 is bit 1 of byte 1, hence 02 02. For the second set, 8 and 15
  // become bits 0 and 7 of its single byte: 01 + 80 = 81.
  EXPECT_OCTETS(Octets({0x02, 0x02, 0x81}), Ecrits(*F));
  auto L = Lecteur(Ecrits(*F));
  TEnsemble<TypeEssaiDix> LuDix;
  TEnsemble<TypeEssaiHuitQuinze> LuHaut;
  EXPECT_EQ(L->LireValeur(LuDix), 2);
  EXPECT_EQ(L->LireValeur(LuHaut), 1);
  EXPECT_EQ(LuDix, Dix);
  EXPECT_TRUE(LuHaut.Contient(TypeEssaiHuitQuinze::Dernier));
  EXPECT_EQ(LuHaut, Haut);

  // A bit beyond the highest element (10) is refused when writing with raising, and always
  // when reading.
  TEnsemble<TypeEssaiDix> Invalide = Dix;
  // Bit 2 of byte 1 stands for 8 + 2 = 10, one past E9. Setting it directly in the bytes is needed
  // because the enumeration has no such element.
  Invalide.FOctets[1] |= 0x04;
  EXPECT_THROW(F->EcrireValeur(Invalide), ERangeError);
  auto L2 = Lecteur(Octets({0x00, 0x04}), false);
  try {
    L2->LireValeur(LuDix);
    ADD_FAILURE();
  } catch (const ERangeError& E) {
    EXPECT_EQ(E.Message(), u"Erreur de lecture du flux");
  }
  // The refused set was not stored: the value read earlier remains.
  EXPECT_EQ(LuDix, Dix);
}

// Deliberately has no type descriptor registered, so that arrays of it can be refused.
struct TSansInfo {
  int X;
};

TEST_F(BinaryFormatter, TableauxDynamiques) {
  auto F = Ecrivain();
  std::vector<Integer> Entiers{1, -1, 3};
  // Inner arrays of 2, 0 and 1 elements: an empty array and an array holding an empty string must
  // stay distinct.
  std::vector<std::vector<String>> Imbrique{{u"a", u"bé"}, {}, {u""}};
  EXPECT_EQ(F->EcrireValeur(Entiers), 16);
  F->EcrireValeur(Imbrique);
  const TBytes Tout = Ecrits(*F);
  // The first 16 bytes are the count 3, then 1, -1 and 3 on four bytes each. The nested array
  // follows and is checked by rereading.
  EXPECT_OCTETS(Octets({3, 0, 0, 0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 3, 0, 0, 0}), TBytes(Tout.begin(), Tout.begin() + 16));
  auto L = Lecteur(Ecrits(*F));
  // Longer than the stored array, so reading has to replace the content and shrink it to three
  // elements, not append.
  std::vector<Integer> LuEntiers{9, 9, 9, 9, 9};
  std::vector<std::vector<String>> LuImbrique{{u"x"}};
  EXPECT_EQ(L->LireValeur(LuEntiers), 16);
  L->LireValeur(LuImbrique);
  EXPECT_EQ(LuEntiers, Entiers);
  EXPECT_EQ(LuImbrique, Imbrique);

  // Elements without type information: refused both ways.
  std::vector<TSansInfo> SansInfo(2);
  try {
    F->EcrireValeur(SansInfo);
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message().find(u"Les éléments d'un tableau de type TArray<"), 0u);
    EXPECT_NE(E.Message().find(u"n'ont pas d'informations de type à l'exécution"), String::npos);
  }
  // The stored count is zero, so the refusal depends on the element type, not on meeting an
  // element.
  EXPECT_THROW(Lecteur(Octets({0, 0, 0, 0}))->LireValeur(SansInfo), Exception);

  // Counts that the stream cannot hold are refused before any allocation, raising or not.
  for (bool AvecExceptions : {true, false}) {
    std::vector<String> Chaines;
    // Announces 2147483647 strings with 4 bytes left.
    EXPECT_THROW(Lecteur(Octets({0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0}), AvecExceptions)->LireValeur(Chaines), EReadError);
    // The count is -2. Unlike a string, where a negative count means empty, an array refuses it.
    EXPECT_THROW(Lecteur(Octets({0xFE, 0xFF, 0xFF, 0xFF}), AvecExceptions)->LireValeur(Chaines), EReadError);
    // Three Integers need 12 bytes and 8 remain.
    EXPECT_THROW(Lecteur(Octets({3, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0}), AvecExceptions)->LireValeur(LuEntiers),
                 EReadError);
  }
}

TEST_F(BinaryFormatter, GenresNonGeresEtMonnaie) {
  auto F = Ecrivain();
  WideChar C = u'x';
  try {
    // EcrireChar can write this value, but the path that goes by descriptor does not handle its
    // kind.
    F->EcrireValeur(C);
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"TBinaryFormatter.Write () ne sait pas écrire une donnée de type tkWChar");
  }
  TGUID G;
  try {
    // The stream is empty, yet the error is about the kind: it is checked before any read.
    // LireGuid is the call that reads a GUID.
    Lecteur(Octets({}))->LireValeur(G);
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"TBinaryFormatter.Read () ne sait pas lire une donnée de type tkRecord");
  }
  // Currency and comp values are neither written nor read.
  TInfoType Monnaie = *InfoType<Int64>();
  // Works on a copy of the descriptor, so the shared one for Int64 is not altered for other tests.
  Monnaie.FGenre = TGenreType::tkFloat;
  Monnaie.FTypeFlottant = TTypeFlottant::ftCurr;
  Int64 Valeur = 12345;
  // Gives 0 and not -1, and raises nothing although this formatter has exceptions on: the value is
  // skipped, not failed.
  EXPECT_EQ(F->Ecrire(&Valeur, &Monnaie), 0);
  EXPECT_EQ(Lecteur(Octets({}))->Lire(&Valeur, &Monnaie), 0);
  EXPECT_TRUE(Ecrits(*F).empty());
}

TEST_F(BinaryFormatter, ReferencesDeClasse) {
  auto F = Ecrivain();
  const TClasse* Classe = &TEssaiSimple::Classe();
  const TClasse* Nulle = nullptr;
  // 4 + 12 letters; the name is written in upper case.
  EXPECT_EQ(F->EcrireClasse(Classe), 16);
  F->EcrireValeur(Nulle);
  F->EcrireValeur(Classe);
  F->EcrireChaine(u"REALESSAI");  // a value type's name
  // Registers the name in mixed case while the stream holds it in capitals: the lookup ignores
  // case. The name is known but has no class, so the read gives null instead of an error.
  TSingletonMetaInfo::GetMetaInfo(GUID("{5E5E5E5E-0000-4000-8000-00000000A001}"), u"RealEssai");
  const TBytes Tout = Ecrits(*F);
  EXPECT_OCTETS(Concatener({Octets({12, 0, 0, 0}), Octets({'T', 'E', 'S', 'S', 'A', 'I', 'S', 'I', 'M', 'P', 'L', 'E'}),
                            Octets({3, 0, 0, 0, 'N', 'I', 'L'})}),
                TBytes(Tout.begin(), Tout.begin() + 23));
  auto L = Lecteur(Tout);
  const TClasse *Lu1 = nullptr, *Lu2 = Classe, *Lu3 = nullptr, *Lu4 = Classe;
  EXPECT_EQ(L->LireClasse(Lu1), 16);
  L->LireValeur(Lu2);
  L->LireValeur(Lu3);
  L->LireClasse(Lu4);
  EXPECT_EQ(Lu1, Classe);
  EXPECT_EQ(Lu2, nullptr);
  EXPECT_EQ(Lu3, Classe);
  EXPECT_EQ(Lu4, nullptr);
}

TEST_F(BinaryFormatter, NomsInconnusEtNilEnMinuscules) {
  auto F = Ecrivain();
  // The mark for null is "NIL" in capitals; in lower case it is looked up as an ordinary name and
  // not found.
  F->EcrireChaine(u"nil");
  try {
    Lecteur(Ecrits(*F))->LireObjet(nullptr);
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Les méta-informations de nom \"nil\" sont incomplètes ou manquantes.");
  }
  // Whatever the raise flag.
  EXPECT_THROW(Lecteur(Ecrits(*F), false)->LireInterface(nullptr), Exception);
  // A name without a factory gives nil, its content unread.
  TSingletonMetaInfo::GetMetaInfo(GUID("{5E5E5E5E-0000-4000-8000-00000000A002}"), u"VALEURESSAI");
  auto F2 = Ecrivain();
  F2->EcrireChaine(u"ValeurEssai");
  F2->EcrireInteger(5);
  auto L = Lecteur(Ecrits(*F2));
  EXPECT_FALSE(L->LireObjet(nullptr));
  // 4 + 11 letters: the Integer behind the name is still there, so a caller that wants to go on
  // must deal with it.
  EXPECT_EQ(Position(*L), 15);
}

TEST_F(BinaryFormatter, ObjetsSelonLeFormatDemande) {
  TRef<TEssaiRequete> Objet = Creer<TEssaiRequete>(true);
  Objet->FValeur = 7;
  Objet->FEnfant = TRef<IInterface>(Construire<TEssaiSimple>(true, 42));
  // The request form of the object; its child has none and is written complete.
  auto F = Ecrivain();
  F->EcrireObjet(Objet.get(), &TFSModeRequete::Instance());
  // 43 bytes in all: 17 for the name with its count, 5 for "R", 1 for the value 7, then the child
  // with 16 for its name and 4 for the 42.
  const TBytes Requete = Concatener({Octets({13, 0, 0, 0}), Octets({'T', 'E', 'S', 'S', 'A', 'I', 'R', 'E', 'Q', 'U', 'E', 'T', 'E'}),
                                     Octets({1, 0, 0, 0, 'R', 7}), Octets({12, 0, 0, 0}),
                                     Octets({'T', 'E', 'S', 'S', 'A', 'I', 'S', 'I', 'M', 'P', 'L', 'E', 42, 0, 0, 0})});
  EXPECT_OCTETS(Requete, Ecrits(*F));
  {
    auto L = Lecteur(Requete);
    // The reader must be given the format used for writing. Read as complete, the first byte of
    // the count of "R" would be taken for FValeur, giving 1 instead of 7.
    TObjetPossede Lu = L->LireObjet(&TFSModeRequete::Instance());
    auto* Relu = dynamic_cast<TEssaiRequete*>(Lu.get());
    ASSERT_TRUE(Relu);
    EXPECT_EQ(Relu->FVu, u"R");
    EXPECT_EQ(Relu->FValeur, 7);
    auto* Enfant = dynamic_cast<TEssaiSimple*>(Relu->FEnfant.get());
    ASSERT_TRUE(Enfant);
    EXPECT_EQ(Enfant->FValeur, 42);
    EXPECT_EQ(Position(*L), static_cast<Int64>(Requete.size()));
  }
  // Complete and elements forms: no "R".
  using TFormat = const TCustomFormatSerialisation*;
  // The casts give the list a single element type. A null format behaves as the complete form.
  for (TFormat Format : {TFormat(&TFSComplet::Instance()), TFormat(&TFSElements::Instance()), TFormat(nullptr)}) {
    auto F2 = Ecrivain();
    F2->EcrireInterface(Objet.get(), Format);
    // 43 - 5 = 38 bytes.
    EXPECT_EQ(Ecrits(*F2).size(), Requete.size() - 5);
    // The reader is a temporary gone at the end of this line; the reference alone keeps the object
    // alive.
    TRef<IInterface> Lu = Lecteur(Ecrits(*F2))->LireInterface(Format);
    EXPECT_EQ(dynamic_cast<TEssaiRequete*>(Lu.get())->FValeur, 7);
  }
  // The trace form reads nothing after the name.
  auto L = Lecteur(Requete);
  EXPECT_TRUE(L->LireObjet(&TFSTraceInfoInvocation::Instance()));
  // Stops after 4 + 13 bytes: an object is made, but its fields keep their initial values.
  EXPECT_EQ(Position(*L), 17);
  // An object that has no class meta-information writes nothing.
  auto F3 = Ecrivain();
  TRef<TObjetInterfacable> Muet = Creer<TObjetInterfacable>(true);
  F3->EcrireObjet(Muet.get(), nullptr);
  // Not even "NIL" is written, so a reader would find no trace of the object.
  EXPECT_TRUE(Ecrits(*F3).empty());
}

TEST_F(BinaryFormatter, ObjetsLusPossedesPuisReferences) {
  auto F = Ecrivain();
  TRef<TEssaiSimple> Objet = Creer<TEssaiSimple>(true, 3);
  F->EcrireObjet(Objet.get(), nullptr);
  // Writing the same object twice gives two separate objects on reading, as their different
  // release modes below show; the stream does not record that they were one.
  F->EcrireObjet(Objet.get(), nullptr);
  auto L = Lecteur(Ecrits(*F));
  TObjetPossede Possede = L->LireObjet(nullptr);
  auto* Simple = dynamic_cast<TEssaiSimple*>(Possede.get());
  ASSERT_TRUE(Simple);
  EXPECT_FALSE(Simple->LiberationAutomatique());  // its owner frees it
  TRef<IInterface> Reference = L->LireInterface(nullptr);
  auto* Partage = dynamic_cast<TEssaiSimple*>(Reference.get());
  ASSERT_TRUE(Partage);
  EXPECT_TRUE(Partage->LiberationAutomatique());  // dies with its last reference
  // The count is 1 while the reader is still alive, so the reader keeps no reference of its own.
  EXPECT_EQ(Partage->CompteReferences(), 1);
}

// ---------------------------------------------------------------------------------------------
// Formatter with sizes

TEST_F(BinaryFormatter, AvecTaillePrefixeLesValeursFixes) {
  auto F = Ecrivain<TBinaryFormatterWithSize>();
  // The header is the four-byte size put before a fixed-size value.
  EXPECT_EQ(F->TailleEnTete(), 4);
  EXPECT_EQ(Ecrivain()->TailleEnTete(), 0);
  EXPECT_EQ(F->EcrireBooleen(true), 5);
  // A string gains nothing over the plain layout: its count already serves as its size.
  EXPECT_EQ(F->EcrireChaine(u"ab"), 6);
  std::vector<Word> Mots{0x0102};
  // The array has no overall size. Its count is a sized value, 4 + 4, and so is its single Word, 4
  // + 2, which makes 14.
  EXPECT_EQ(F->EcrireValeur(Mots), 14);
  EXPECT_EQ(F->EcrireGuid(GuidExemple), 20);
  EXPECT_OCTETS(Concatener({Octets({1, 0, 0, 0, 1}), Octets({2, 0, 0, 0, 'a', 'b'}),
                            Octets({4, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 2, 1}),
                            Octets({16, 0, 0, 0, 0x81, 0x35, 0x9B, 0xC6, 0xCD, 0xA8, 0xB4, 0x40, 0xA2, 0x2A, 0x2E, 0x1B,
                                    0x4D, 0xFB, 0x30, 0xB3})}),
                Ecrits(*F));
  auto L = Lecteur<TBinaryFormatterWithSize>(Ecrits(*F));
  Boolean B = false;
  String S;
  std::vector<Word> LuMots;
  TGUID G;
  EXPECT_EQ(L->LireBooleen(B), 5);
  EXPECT_EQ(L->LireChaine(S), 6);
  EXPECT_EQ(L->LireValeur(LuMots), 14);
  EXPECT_EQ(L->LireGuid(G), 20);
  EXPECT_TRUE(B);
  EXPECT_EQ(LuMots, Mots);
  EXPECT_EQ(G, GuidExemple);
}

TEST_F(BinaryFormatter, AvecTailleSauteUneValeurDeTailleInattendue) {
  auto F = Ecrivain<TBinaryFormatterWithSize>();
  F->EcrireInt64(0x1122334455667788);
  F->EcrireInteger(77);
  auto L = Lecteur<TBinaryFormatterWithSize>(Ecrits(*F), false);
  Integer I = 5;
  // The size found is 8 where an Integer needs 4. The value is passed over whole, 4 + 8 = 12
  // bytes, which lets the next read start at the right place.
  EXPECT_EQ(L->LireInteger(I), -1);
  EXPECT_EQ(I, 5);
  EXPECT_EQ(Position(*L), 12);
  EXPECT_EQ(L->LireInteger(I), 8);
  EXPECT_EQ(I, 77);
  // With raising: the read error.
  auto L2 = Lecteur<TBinaryFormatterWithSize>(Ecrits(*F));
  EXPECT_THROW(L2->LireInteger(I), EReadError);
  // An announced size that is negative or beyond the end moves neither back nor past the end.
  auto L3 = Lecteur<TBinaryFormatterWithSize>(Octets({0xF8, 0xFF, 0xFF, 0xFF, 1, 2}), false);
  // The announced size is -8: nothing is skipped and the position stays just after the size.
  EXPECT_EQ(L3->LireInteger(I), -1);
  EXPECT_EQ(Position(*L3), 4);
  auto L4 = Lecteur<TBinaryFormatterWithSize>(Octets({0x40, 0, 0, 0, 1, 2}), false);
  // 64 bytes are announced and two remain, so the position stops at the end, 6.
  EXPECT_EQ(L4->LireInteger(I), -1);
  EXPECT_EQ(Position(*L4), 6);
}

TEST_F(BinaryFormatter, BlocsImbriques) {
  auto F = Ecrivain<TBinaryFormatterWithSize>();
  // Ending a block when none is open gives -1.
  EXPECT_EQ(F->FinEcritureBloc(), -1);
  F->EcrireByte(1);
  // Gives 0 because the size is unknown until the block ends; the full count comes from
  // FinEcritureBloc.
  EXPECT_EQ(F->DebutEcritureBloc(u"Exterieur"), 0);
  F->EcrireByte(2);
  F->DebutEcritureBloc(u"Interieur");
  F->EcrireChaine(u"x");
  // 4 for the size of the block, then 5 for the string "x" with its count.
  EXPECT_EQ(F->FinEcritureBloc(), 9);
  F->EcrireByte(3);
  EXPECT_EQ(F->FinEcritureBloc(), 4 + 5 + 9 + 5);
  F->EcrireByte(4);
  // Reused block streams start empty.
  F->DebutEcritureBloc(u"Second");
  F->FinEcritureBloc();
  // The outer size is 5 + 9 + 5 = 19 and leaves out its own four bytes. The block names appear
  // nowhere, so they do not help the reader find a block.
  const TBytes Attendus = Concatener({Octets({1, 0, 0, 0, 1}), Octets({19, 0, 0, 0}), Octets({1, 0, 0, 0, 2}),
                                      Octets({5, 0, 0, 0, 1, 0, 0, 0, 'x'}), Octets({1, 0, 0, 0, 3}),
                                      Octets({1, 0, 0, 0, 4}), Octets({0, 0, 0, 0})});
  EXPECT_OCTETS(Attendus, Ecrits(*F));

  auto L = Lecteur<TBinaryFormatterWithSize>(Attendus);
  Byte B = 0;
  String S;
  L->LireByte(B);
  EXPECT_EQ(B, 1);
  // 19 bytes of content plus the 4 of the size.
  EXPECT_EQ(L->DebutLectureBloc(u"Exterieur"), 23);
  L->LireByte(B);
  EXPECT_EQ(B, 2);
  EXPECT_EQ(L->DebutLectureBloc(u"Interieur"), 9);
  L->LireChaine(S);
  EXPECT_EQ(S, u"x");
  EXPECT_EQ(L->FinLectureBloc(), 0);
  // The rest of the outer block is skipped by its end.
  EXPECT_EQ(L->FinLectureBloc(), 0);
  // Both blocks are closed by now, so a third end has nothing to close.
  EXPECT_EQ(L->FinLectureBloc(), -1);
  L->LireByte(B);
  // The sized byte 3 in the outer block was never read; had the end not skipped it, this read
  // would give 3.
  EXPECT_EQ(B, 4);
  // The plain formatter has no blocks.
  auto Simple = Ecrivain();
  // Gives 0, not the -1 of an unmatched end, so code that opens and closes blocks runs on the
  // plain formatter too.
  EXPECT_EQ(Simple->DebutEcritureBloc(u"X"), 0);
  EXPECT_EQ(Simple->FinEcritureBloc(), 0);
  EXPECT_TRUE(Ecrits(*Simple).empty());
}

TEST_F(BinaryFormatter, FluxAvecTaille) {
  TMemoryStream Source;
  Source.Write("hello", 5);
  // Leaves the source in the middle: all five bytes must be written, not just the three that
  // remain.
  Source.SetPosition(2);
  auto F = Ecrivain();
  EXPECT_EQ(F->EcrireFluxAvecTaille(&Source), 9);
  TMemoryStream Vide;
  EXPECT_EQ(F->EcrireFluxAvecTaille(&Vide), 4);
  EXPECT_OCTETS(Octets({5, 0, 0, 0, 'h', 'e', 'l', 'l', 'o', 0, 0, 0, 0}), Ecrits(*F));
  auto L = Lecteur(Ecrits(*F));
  TMemoryStream Destination;
  // Puts one byte in first, to show that reading adds at the current position and does not clear
  // the destination.
  Destination.Write("<", 1);
  EXPECT_EQ(L->LireFluxAvecTaille(&Destination), 9);
  EXPECT_EQ(L->LireFluxAvecTaille(&Destination), 4);
  EXPECT_EQ(std::string(Destination.Octets().begin(), Destination.Octets().end()), "<hello");
  // A size beyond the end is refused before anything is copied.
  auto L2 = Lecteur(Octets({0x00, 0x00, 0x00, 0x40, 1, 2, 3}), false);
  // The size is 1073741824 with three bytes left.
  EXPECT_EQ(L2->LireFluxAvecTaille(&Destination), -1);
  EXPECT_EQ(Destination.GetSize(), 6);
}


// A formatter that says whether the next string is a given name, as the stored commands' reader
// asks it.
class TLecteurNoms : public TBinaryFormatter {
 public:
  using TBinaryFormatter::PasserNomEgal;
  using TBinaryFormatter::TBinaryFormatter;
};

TEST_F(BinaryFormatter, NomEgalPasseEnPlaceSeulementSurLeNomEntier) {
  // One byte before the string "ab" (UTF-8), one after.
  const TBytes Octets_ = Octets({0x07, 0x02, 0, 0, 0, 0x61, 0x62, 0x2A});
  struct TCas {
    const char16_t* Nom;
    TBytes Octets;
    bool Passe;
  };
  const TCas Cas[] = {
      {u"ab", Octets_, true},
      {u"ac", Octets_, false},                                      // same length, other bytes
      {u"a", Octets_, false},                                       // a prefix
      {u"abc", Octets_, false},                                     // longer
      {u"ab", Octets({0x07, 0x02, 0, 0, 0, 0x61}), false},          // the stream ends inside
      {u"ab", Octets({0x07, 0x02, 0, 0}), false},                   // inside the length
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(StringVersUtf8(C.Nom) + " over " + std::to_string(C.Octets.size()) + " bytes");
    // The same over a memory stream and over bytes read in place.
    auto Memoire = essai::Lecteur<TLecteurNoms>(C.Octets);
    TFluxRessource Ressource(C.Octets.data(), C.Octets.size());
    // The last argument is false because the stream is a local variable that the formatter must
    // not free; the derived stream below is created with new and handed over with true.
    auto SurRessource = CreerPossede<TLecteurNoms>(&TEncoding::UTF8(), true, &Ressource, false);
    for (TLecteurNoms* L : {Memoire.get(), SurRessource.get()}) {
      Byte Premier = 0;
      // Reading the first byte puts the string away from the start, so a wrong return to position
      // 0 would be seen.
      ASSERT_EQ(L->LireByte(Premier), 1);
      EXPECT_EQ(L->PasserNomEgal(C.Nom), C.Passe);
      // On a match the position is 1 + 4 + 2 = 7, past the name. Otherwise it is back at 1, before
      // the count, and the name can still be read in the normal way.
      EXPECT_EQ(essai::Position(*L), C.Passe ? 7 : 1);
    }
  }
  // A stream of another class (which may read otherwise) is never read ahead.
  class TFluxDerive : public TMemoryStream {};
  auto* Derive = new TFluxDerive;
  // Skips the leading 07 and writes the count and "ab", a name that would match. The refusal can
  // then come only from the class of the stream.
  Derive->Write(Octets_.data() + 1, 6);
  Derive->SetPosition(0);
  auto SurDerive = CreerPossede<TLecteurNoms>(&TEncoding::UTF8(), true, Derive, true);
  EXPECT_FALSE(SurDerive->PasserNomEgal(u"ab"));
  EXPECT_EQ(essai::Position(*SurDerive), 0);
}

// The kept bytes of a name follow the name and the formatter's encoding: they are what
// EcrireChaine writes after the count.
TEST_F(BinaryFormatter, OctetsDuNomSelonLeNomEtLEncodage) {
  auto F = Ecrivain(true, &TEncoding::UTF8());
  EXPECT_EQ(F->OctetsNom(u"é"), "\xC3\xA9");
  EXPECT_EQ(F->OctetsNom(u"a"), "a");
  // Bytes kept for "a" under UTF-8 are wrong from here on, so a change of encoding must not let
  // them be reused.
  F->SetEncodage(&TEncoding::Unicode());
  // The length is given explicitly because building the string from the literal alone would stop
  // at the zero byte.
  EXPECT_EQ(F->OctetsNom(u"a"), std::string("a\0", 2));
  F->EcrireChaine(u"é");
  EXPECT_OCTETS(Octets({0x02, 0, 0, 0, 0xE9, 0x00}), Ecrits(*F));
  EXPECT_EQ(F->OctetsNom(u"é"), std::string("\xE9\0", 2));
  EXPECT_EQ(F->OctetsNom(u""), "");
}

// The bytes in place come from a memory stream of that very class only, and only when every one
// remains; otherwise nothing is read and LireTampon reads or refuses as always.
TEST_F(BinaryFormatter, TamponEnPlaceSeulementSurUneMemoireQuiLeTientEntier) {
  auto L = Lecteur(Octets({1, 2, 3, 4, 5, 6}), false);
  const Byte* Lus = L->LireTamponEnPlace(4);
  // Checked before use, since null is the normal answer when the bytes cannot be had in place.
  ASSERT_NE(Lus, nullptr);
  EXPECT_EQ(Lus[0], 1);
  EXPECT_EQ(Lus[3], 4);
  EXPECT_EQ(essai::Position(*L), 4);
  EXPECT_EQ(L->LireTamponEnPlace(3), nullptr);  // two bytes remain
  // A negative length is refused and must not move the position backwards.
  EXPECT_EQ(L->LireTamponEnPlace(-1), nullptr);
  EXPECT_EQ(essai::Position(*L), 4);
  Byte Trois[3] = {};
  EXPECT_EQ(L->LireTampon(Trois, 3), -1);
  L->GetFlux()->SetPosition(9);  // beyond the end
  // At position 9 of 6 even a request for zero bytes is refused, as the number remaining is -3.
  EXPECT_EQ(L->LireTamponEnPlace(0), nullptr);
  // A sized value's bytes follow their size; a stream of another class may read otherwise.
  auto AvecTaille = Lecteur<TBinaryFormatterWithSize>(Octets({1, 0, 0, 0, 7}));
  // The sized formatter refuses although its stream is a plain memory stream: the byte at the
  // position belongs to the size, not to the value.
  EXPECT_EQ(AvecTaille->LireTamponEnPlace(1), nullptr);
  class TFluxDerive : public TMemoryStream {};
  auto* Derive = new TFluxDerive;
  // The single byte asked for below is there, so the null answer is due to the derived class and
  // not to a lack of data.
  Derive->Write("ab", 2);
  Derive->SetPosition(0);
  auto SurDerive = CreerPossede<TBinaryFormatter>(&TEncoding::UTF8(), true, Derive, true);
  EXPECT_EQ(SurDerive->LireTamponEnPlace(1), nullptr);
  EXPECT_EQ(essai::Position(*SurDerive), 0);
}

}  // namespace
}  // namespace qv
