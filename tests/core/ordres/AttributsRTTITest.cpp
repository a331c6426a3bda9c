/*
 * Checks what a type's run-time descriptor says about its comparer, serialiser and text form, and
 * how the base comparers and serialisers treat edge values. A small value type registers its own
 * declarations at namespace scope, and the first test reads them back from its descriptor. The
 * other tests call the base routines directly. Comparers take two untyped addresses and give the
 * sign of the order, and serialisers take a mode, an address and a formatter, so the same routine
 * writes and rereads a value. Values must be reread in the order they were written.
 */
#include "core/objets/AttributsRTTI.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/support/core/serial/AideSerialisation.h"
#include "core/base/DateHeure.h"
#include "core/base/Format.h"
#include "core/ordres/Initialisation.h"
#include "core/serial/Resultat.h"

namespace qv {

// A value type that declares its comparer and its text form.
struct TypeEssaiAttribut {
  // ComparerInteger is handed the address of the whole record, which works because this Integer is
  // its first and only field.
  Integer FValeur = 0;
};

class TComparerEssai : public TComparerDecl {
 public:
  // The local static is built on first use, so the instance exists whenever the registration asks
  // for it, and its address is the one the first test expects in the descriptor.
  static const TComparerEssai& Instance() {
    static const TComparerEssai LInstance;
    return LInstance;
  }
  TComparateur_ GetComparateur() const override { return &ComparerInteger; }
};

class TStringReprEssai : public TStringReprDecl {
 public:
  static const TStringReprEssai& Instance() {
    static const TStringReprEssai LInstance;
    return LInstance;
  }
  // AContenu arrives untyped and the cast checks nothing: the caller must pass the address of a
  // TypeEssaiAttribut, as the descriptor of that type implies.
  String ToStringRepr(const void* AContenu) const override {
    return Format(u"<%d>", {static_cast<const TypeEssaiAttribut*>(AContenu)->FValeur});
  }
};

QV_INFOTYPE_VALEUR(TypeEssaiAttribut, tkRecord, DefaultComparer(TComparerEssai::Instance()),
                   DefaultStringRepr(TStringReprEssai::Instance()))

namespace {

using essai::Ecrits;
using essai::Lecteur;
using essai::Octets;

class AttributsRTTI : public ::testing::Test {
 protected:
  void SetUp() override { InitialiserCore(); }
};

TEST_F(AttributsRTTI, UnTypeDeclareSesRoutinesDansSonDescripteur) {
  const TInfoType* Info = InfoType<TypeEssaiAttribut>();
  EXPECT_EQ(Info->FGenre, TGenreType::tkRecord);
  EXPECT_EQ(Info->FNom, u"TypeEssaiAttribut");
  EXPECT_EQ(Info->FComparateur, &TBaseComparer::ComparerInteger);
  EXPECT_EQ(Info->FSerialiseur, nullptr);
  // ASSERT rather than EXPECT, because the pointer is dereferenced just below.
  ASSERT_EQ(Info->FStringRepr, &TStringReprEssai::Instance());

  TypeEssaiAttribut Valeur{42};
  EXPECT_EQ(Info->FStringRepr->ToStringRepr(&Valeur), u"<42>");
  // Not overridden: nothing read back, the value unchanged.
  EXPECT_FALSE(Info->FStringRepr->FromStrinRepr(&Valeur, u"<7>"));
  EXPECT_EQ(Valeur.FValeur, 42);
  // The basic types declare nothing themselves.
  EXPECT_EQ(InfoType<Double>()->FComparateur, nullptr);
}

TEST_F(AttributsRTTI, DefautsDesTypesDeBase) {
  using C = TBaseComparer;
  using S = TBaseSerialiseur;
  EXPECT_EQ(ComparateurParDefaut(InfoType<Cardinal>()), &C::ComparerCardinal);
  // Dates need a descriptor of their own: the one for Double leads to ComparerReal, which
  // tolerates small gaps, while dates must get ComparerDate.
  EXPECT_EQ(ComparateurParDefaut(InfoTypeDateTime()), &C::ComparerDate);
  EXPECT_EQ(ComparateurParDefaut(InfoType<Double>()), &C::ComparerReal);
  EXPECT_EQ(ComparateurParDefaut(InfoType<AnsiChar>()), &C::ComparerAnsiChar);
  EXPECT_EQ(ComparateurParDefaut(InfoType<TGUID>()), &C::ComparerTGUID);
  // String has a default serialiser but no default comparer, so a null answer here is an expected
  // result that callers must handle.
  EXPECT_EQ(ComparateurParDefaut(InfoType<String>()), nullptr);
  EXPECT_EQ(SerialiseurParDefaut(InfoType<Cardinal>()), &S::SerialiserCardinal);
  EXPECT_EQ(SerialiseurParDefaut(InfoType<Integer>()), &S::SerialiserInteger);
  EXPECT_EQ(SerialiseurParDefaut(InfoType<Double>()), &S::SerialiserReal);
  EXPECT_EQ(SerialiseurParDefaut(InfoType<String>()), &S::SerialiserString);
  // The reverse case: ComparerInt64 exists, yet Int64 has no default serialiser.
  EXPECT_EQ(SerialiseurParDefaut(InfoType<Int64>()), nullptr);
}

TEST_F(AttributsRTTI, EntiersSelonLeurLargeurEtLeurSigne) {
  // 4294967295 has all 32 bits set, so the signed comparer reads it as -1 and the order turns
  // round.
  const Cardinal Grand = 4294967295u, Un = 1;
  EXPECT_EQ(TBaseComparer::ComparerCardinal(&Grand, &Un), 1);
  EXPECT_EQ(TBaseComparer::ComparerInteger(&Grand, &Un), -1);  // the same bits: -1 < 1
  const Int64 A = -5, B = 3;
  EXPECT_EQ(TBaseComparer::ComparerInt64(&A, &B), -1);
  const AnsiChar E = static_cast<AnsiChar>(0xE9), Z = 'z';
  EXPECT_EQ(TBaseComparer::ComparerAnsiChar(&E, &Z), 1);  // unsigned: 0xE9 after 'z'
  // 0xFFFF is 65535 against 97 for 'a'; read as a signed 16-bit number it would be -1 and come
  // first.
  const WideChar Ch1 = 0xFFFF, Ch2 = u'a';
  EXPECT_EQ(TBaseComparer::ComparerChar(&Ch1, &Ch2), 1);
  EXPECT_EQ(TBaseComparer::ComparerChar(&Ch2, &Ch2), 0);
}

TEST_F(AttributsRTTI, ReelsExactsOuTolerants) {
  // Doubles near 1 are about 2.2E-16 apart, so 1E-13 gives a value truly different from 1. The
  // expectations place the tolerance of ComparerReal between 1E-13 and 1E-9 here, while
  // ComparerDouble and ComparerDate see the smaller gap.
  const Double Un = 1.0, Presque = 1.0 + 1E-13, Loin = 1.0 + 1E-9;
  EXPECT_EQ(TBaseComparer::ComparerReal(&Un, &Presque), 0);
  EXPECT_EQ(TBaseComparer::ComparerDouble(&Un, &Presque), -1);
  EXPECT_EQ(TBaseComparer::ComparerDate(&Presque, &Un), 1);
  EXPECT_EQ(TBaseComparer::ComparerReal(&Un, &Loin), -1);
  // Near zero the tolerance is absolute.
  const Double Zero = 0.0, Infime = 5E-13;
  // A purely relative tolerance would shrink with the values and tell 5E-13 from 0.
  EXPECT_EQ(TBaseComparer::ComparerReal(&Zero, &Infime), 0);

  const Double Nan = std::numeric_limits<Double>::quiet_NaN(), MemeNan = Nan;
  // NaN is not equal to itself under ==, so two of them give 0 only if the comparer handles the
  // case explicitly.
  EXPECT_EQ(TBaseComparer::ComparerReal(&Nan, &MemeNan), 0);
  // NaN first, so that sorts stay consistent.
  EXPECT_EQ(TBaseComparer::ComparerReal(&Nan, &Un), -1);
  EXPECT_EQ(TBaseComparer::ComparerDouble(&Un, &Nan), 1);
  const Double Infini = std::numeric_limits<Double>::infinity();
  // Infinity minus infinity is NaN, so testing the difference against a tolerance would not be
  // enough to find these equal.
  EXPECT_EQ(TBaseComparer::ComparerReal(&Infini, &Infini), 0);
  EXPECT_EQ(TBaseComparer::ComparerReal(&Un, &Infini), -1);
}

TEST_F(AttributsRTTI, MoisSansLesJours) {
  // The fraction 0.75 is 18:00. Neither the thirty days nor the time between these two dates may
  // count, as both lie in January 2024.
  const TDateTime Fin = EncodeDate(2024, 1, 31), Debut = EncodeDate(2024, 1, 1) + 0.75;
  const TDateTime Fevrier = EncodeDate(2024, 2, 1), AnneeAvant = EncodeDate(2023, 12, 31);
  EXPECT_EQ(TBaseComparer::ComparerMois(&Fin, &Debut), 0);
  EXPECT_EQ(TBaseComparer::ComparerMois(&Fin, &Fevrier), -1);
  // The year weighs before the month: by month number alone, January (1) would come before
  // December (12).
  EXPECT_EQ(TBaseComparer::ComparerMois(&Debut, &AnneeAvant), 1);
}

TEST_F(AttributsRTTI, TextesAvecOuSansCasse) {
  const String Petit = u"abc", Grand = u"ABC", Accent = u"abd";
  EXPECT_EQ(TBaseComparer::ComparerTexte(&Petit, &Grand), 0);
  // The same texts answer at once; texts of one length still compare in order, both ways.
  const String Copie = Petit, Vide;
  EXPECT_EQ(TBaseComparer::ComparerTexte(&Petit, &Copie), 0);
  EXPECT_EQ(TBaseComparer::ComparerTexte(&Vide, &Vide), 0);
  EXPECT_EQ(TBaseComparer::ComparerTexte(&Petit, &Accent), -1);
  EXPECT_EQ(TBaseComparer::ComparerTexte(&Accent, &Grand), 1);
  EXPECT_NE(TBaseComparer::ComparerString(&Petit, &Grand), 0);
  EXPECT_EQ(TBaseComparer::ComparerString(&Petit, &Accent), -1);
  const ShortString CourtPetit(u"élève"), CourtGrand(u"ÉLÈVE");
  // Ignoring case must cover accented letters as well: é with É, è with È.
  EXPECT_EQ(TBaseComparer::ComparerShortTexte(&CourtPetit, &CourtGrand), 0);
  EXPECT_NE(TBaseComparer::ComparerShortString(&CourtPetit, &CourtGrand), 0);
  // In UTF-8 the same word would take 7 bytes, since é and è need two each.
  EXPECT_EQ(CourtPetit.FLongueur, 5);  // single-byte characters
}

TEST_F(AttributsRTTI, ObjetsParAdresseGuidsParOctetsEnMemoire) {
  // Elements of one array have increasing addresses, which makes the order certain. Their contents
  // play no part, and the comparer receives the address of each pointer, not the pointer itself.
  int Objets[2];
  const void* Premier = &Objets[0];
  const void* Second = &Objets[1];
  EXPECT_EQ(TBaseComparer::ComparerTObject(&Premier, &Second), -1);
  EXPECT_EQ(TBaseComparer::ComparerTObject(&Second, &Second), 0);

  // D1 is little-endian in memory: 0x00000100 is 00 01 00 00, 0x00000001 is 01 00 00 00, so
  // the first comes before the second although its text is greater.
  const TGUID A = GUID("{00000100-0000-0000-0000-000000000000}");
  const TGUID B = GUID("{00000001-0000-0000-0000-000000000000}");
  EXPECT_GT(A.VersChaine(), B.VersChaine());
  EXPECT_EQ(TBaseComparer::ComparerTGUID(&A, &B), -1);
  EXPECT_EQ(TBaseComparer::ComparerTGUID(&B, &A), 1);
  // Bytes compared unsigned.
  const TGUID C = GUID("{00000000-0000-0000-8000-000000000000}");
  const TGUID D = GUID("{00000000-0000-0000-7F00-000000000000}");
  // The first differing byte is 0x80 against 0x7F, that is 128 against 127; as signed bytes it
  // would be -128 against 127 and the answer would turn round.
  EXPECT_EQ(TBaseComparer::ComparerTGUID(&C, &D), 1);
}

TEST_F(AttributsRTTI, SerialiseursEcriventEtRelisentLaValeur) {
  using S = TBaseSerialiseur;
  auto F = essai::Ecrivain();
  Boolean Vrai = true;
  Single Reel4 = 1.5f;
  Cardinal Nombre = 0x01020304;
  String Texte = u"ab";
  TGUID Guid = IResultat::IID;
  const TClasse* Classe = &TResultat::Classe();
  const TClasse* Nulle = nullptr;
  EXPECT_EQ(S::SerialiserBool(mSerialise, &Vrai, F.get()), 1);
  EXPECT_EQ(S::SerialiserSingle(mSerialise, &Reel4, F.get()), 4);
  EXPECT_EQ(S::SerialiserCardinal(mSerialise, &Nombre, F.get()), 4);
  // Four bytes of count plus two of text.
  EXPECT_EQ(S::SerialiserString(mSerialise, &Texte, F.get()), 6);
  EXPECT_EQ(S::SerialiserGUID(mSerialise, &Guid, F.get()), 16);
  // A class is written as its name: 4 + 9 letters for TResultat. The null class takes 7, the count
  // and the three letters of NIL.
  EXPECT_EQ(S::SerialiserTClass(mSerialise, &Classe, F.get()), 13);
  EXPECT_EQ(S::SerialiserTClass(mSerialise, &Nulle, F.get()), 7);

  auto L = Lecteur(Ecrits(*F));
  Boolean Booleen = false;
  Single Lu4 = 0;
  Cardinal LuNombre = 0;
  String LuTexte = u"reste";  // emptied before reading
  TGUID LuGuid;
  const TClasse* LueClasse = nullptr;
  // Starts non-null, so that a read which stored nothing would be noticed.
  const TClasse* LueNulle = &TResultat::Classe();
  // The bytes carry no mark of their type, so the reads must follow the order of the writes
  // exactly.
  S::SerialiserBool(mDeserialise, &Booleen, L.get());
  S::SerialiserSingle(mDeserialise, &Lu4, L.get());
  S::SerialiserCardinal(mDeserialise, &LuNombre, L.get());
  S::SerialiserString(mDeserialise, &LuTexte, L.get());
  S::SerialiserGUID(mDeserialise, &LuGuid, L.get());
  S::SerialiserTClass(mDeserialise, &LueClasse, L.get());
  S::SerialiserTClass(mDeserialise, &LueNulle, L.get());
  EXPECT_TRUE(Booleen);
  EXPECT_EQ(Lu4, 1.5f);
  EXPECT_EQ(LuNombre, Nombre);
  EXPECT_EQ(LuTexte, u"ab");
  EXPECT_EQ(LuGuid, Guid);
  EXPECT_EQ(LueClasse, &TResultat::Classe());
  EXPECT_EQ(LueNulle, nullptr);
}

TEST_F(AttributsRTTI, ChaineCourteLueCoupeeA255Caracteres) {
  auto F = essai::Ecrivain();
  const String Longue(300, u'x');
  String Copie = Longue;
  TBaseSerialiseur::SerialiserString(mSerialise, &Copie, F.get());
  ShortString Courte(u"avant");
  auto L = Lecteur(Ecrits(*F));
  // The result covers the whole stored string, 4 + 300 bytes, although 255 characters are kept.
  EXPECT_EQ(TBaseSerialiseur::SerialiserShortString(mDeserialise, &Courte, L.get()), 304);
  EXPECT_EQ(Courte.FLongueur, 255);
  EXPECT_EQ(Courte.VersString(), Longue.substr(0, 255));

  // Written as a string.
  auto G = essai::Ecrivain();
  ShortString Mot(u"été");
  TBaseSerialiseur::SerialiserShortString(mSerialise, &Mot, G.get());
  // The short string holds three single-byte characters, but the stream gets UTF-8: é becomes C3
  // A9, hence a count of 5.
  EXPECT_OCTETS(Octets({5, 0, 0, 0, 0xC3, 0xA9, 0x74, 0xC3, 0xA9}), Ecrits(*G));
}

}  // namespace
}  // namespace qv
