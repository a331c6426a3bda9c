/*
 * Checks how a record type is described as a flat list of named fields with offsets, and what is
 * built on that list: comparison, text output and index comparators. Most tests build a
 * TInfosChamps from TypeFicheChamps, whose members cover nested records, arrays indexed by an
 * enumeration, a type with its own text form and types without a comparer. Fields are then looked
 * up by names such as "T[V2].Y" and used on real records through their offset. The last tests
 * cover the length-prefixed debug stream and the description shared by tables.
 */
#include "tables/ChampsRTTI.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "core/objets/Duree.h"
#include "core/objets/Enregistrement.h"
#include "core/base/Format.h"
#include "core/base/Unicode.h"
#include "tables/BaseComparer.h"
#include "tables/BaseSerializer.h"
#include "tables/BaseStringRepr.h"
#include "tables/Xi.h"

namespace qv {
namespace test {

QV_ENUMERATION(TypePeriodeChamps, V1, V2)

#define QV_CHAMPS_TypePointChamps(C) C(Integer, X) C(Integer, Y)
QV_ENREGISTREMENT(TypePointChamps)

using TNotesChamps = TTableauIndexe<TypePeriodeChamps, TypePointChamps>;
using TDrapeauxChamps = TTableauIndexe<TypePeriodeChamps, Boolean>;

// A value type with a declared text form.
struct TypeCodeChamps {
  Integer FValeur = 0;
  friend bool operator==(const TypeCodeChamps&, const TypeCodeChamps&) = default;
};
// Gives TypeCodeChamps its text. The type is declared below as a record without fields, so this is
// the way its content can be shown.
class TReprCodeChamps : public TStringReprDecl {
 public:
  // A single instance, because the type information refers to this object and a test compares its
  // address.
  static const TReprCodeChamps& Instance() {
    static const TReprCodeChamps L;
    return L;
  }
  // AContenu must point to a TypeCodeChamps, as the cast checks nothing. A negative value raises,
  // which lets a test see how the caller copes.
  String ToStringRepr(const void* AContenu) const override {
    const Integer V = static_cast<const TypeCodeChamps*>(AContenu)->FValeur;
    if (V < 0) throw Exception(u"code négatif");
    return u"code " + Utf8VersString(std::to_string(V));
  }
};
QV_INFOTYPE_VALEUR(TypeCodeChamps, tkRecord, DefaultStringRepr(TReprCodeChamps::Instance()))

#define QV_CHAMPS_TypeFicheChamps(C) \
  C(String, Nom)                     \
  C(TypePointChamps, A)              \
  C(TNotesChamps, T)                 \
  C(TDrapeauxChamps, D)              \
  C(Int64, Gros)                     \
  C(Double, Date)                    \
  C(TypeCodeChamps, Code)            \
  C(TypeDuree, Duree)
QV_ENREGISTREMENT(TypeFicheChamps)

namespace {

// A null entry is written "(nil)", which keeps it distinct from an empty list in the comparisons.
std::vector<String> Noms(const std::vector<TInfoChamp*>& AChamps) {
  std::vector<String> R;
  for (const TInfoChamp* C : AChamps) R.push_back(C ? C->FNomChamp : String(u"(nil)"));
  return R;
}

size_t Offset(size_t AOffset) { return AOffset; }

TEST(ChampsRTTI, ChampsDecritsEnProfondeurAvecLeursDecalages) {
  TInfosChamps L(InfoType<TypeFicheChamps>());
  const std::vector<String> LAttendus = {u"Nom",  u"A",    u"A.X",    u"A.Y",    u"T",    u"T[V1]",    u"T[V1].X",
                                         u"T[V1].Y", u"T[V2]", u"T[V2].X", u"T[V2].Y", u"D", u"D[V1]", u"D[V2]",
                                         u"Gros", u"Date", u"Code",   u"Duree"};
  // Depth first: a parent comes just before its children, and an array lists its elements by the
  // names of the enumeration.
  EXPECT_EQ(Noms(L.GetListeChamps()), LAttendus);

  const size_t LOffsetA = offsetof(TypeFicheChamps, A);
  const size_t LOffsetT = offsetof(TypeFicheChamps, T);
  EXPECT_EQ(L.GetInfoChamp(u"A")->FOffset, LOffsetA);
  // X is the first member of the point, so A and A.X start at the same offset and only the name
  // and type tell them apart.
  EXPECT_EQ(L.GetInfoChamp(u"A.X")->FOffset, LOffsetA);
  EXPECT_EQ(L.GetInfoChamp(u"A.Y")->FOffset, LOffsetA + offsetof(TypePointChamps, Y));
  EXPECT_EQ(L.GetInfoChamp(u"A.X")->FParent, L.GetInfoChamp(u"A"));
  EXPECT_EQ(L.GetInfoChamp(u"T[V1]")->FOffset, LOffsetT);
  EXPECT_EQ(L.GetInfoChamp(u"T[V2]")->FOffset, Offset(LOffsetT + sizeof(TypePointChamps)));
  EXPECT_EQ(L.GetInfoChamp(u"T[V2].Y")->FOffset, LOffsetT + sizeof(TypePointChamps) + offsetof(TypePointChamps, Y));
  // Elements of the Boolean array take one byte, so the second is one byte further.
  EXPECT_EQ(L.GetInfoChamp(u"D[V2]")->FOffset, offsetof(TypeFicheChamps, D) + 1);
  EXPECT_EQ(L.GetInfoChamp(u"T")->FValeursEnum, (std::vector<String>{u"V1", u"V2"}));
  EXPECT_EQ(L.GetInfoChamp(u"T[V1]")->FSize, static_cast<Integer>(sizeof(TypePointChamps)));
  EXPECT_EQ(L.GetInfoChamp(u"A")->FTypeKind, TGenreType::tkRecord);
  EXPECT_EQ(L.GetInfoChamp(u"A.X")->ToString(), u"A.X @" + Utf8VersString(std::to_string(LOffsetA)) + u" : tkInteger");

  // The field an article's content is read at.
  TypeFicheChamps F;
  F.T[V2].Y = 42;
  // Valeur returns the address of the field inside the record it is given, so the caller has to
  // read it with the right type.
  EXPECT_EQ(*static_cast<const Integer*>(L.GetInfoChamp(u"T[V2].Y")->Valeur(&F)), 42);
}

TEST(ChampsRTTI, RechercheSansCasseEtTableauxParEnumeration) {
  TInfosChamps L(InfoType<TypeFicheChamps>());
  EXPECT_EQ(L.GetInfoChamp(u"a.x"), L.GetInfoChamp(u"A.X"));
  ASSERT_NE(L.GetInfoChamp(u"t[v2].y"), nullptr);
  // The search ignores case, but the description keeps the declared spelling.
  EXPECT_EQ(L.GetInfoChamp(u"t[v2].y")->FNomChamp, u"T[V2].Y");
  EXPECT_EQ(L.GetInfoChamp(u"A.Z"), nullptr);

  EXPECT_EQ(Noms(L.GetChamps(u"T[*]")), (std::vector<String>{u"T[V1]", u"T[V2]"}));
  EXPECT_EQ(Noms(L.GetChamps(u"t[*].x")), (std::vector<String>{u"T[V1].X", u"T[V2].X"}));
  EXPECT_EQ(Noms(L.GetChamps(u"D[*]")), (std::vector<String>{u"D[V1]", u"D[V2]"}));
  EXPECT_TRUE(L.GetChamps(u"A[*]").empty());      // not an array indexed by an enumeration
  EXPECT_TRUE(L.GetChamps(u"Rien[*]").empty());   // unknown
  EXPECT_EQ(Noms(L.GetChamps(u"nom")), (std::vector<String>{u"Nom"}));
  // Without a star an unknown name gives one null entry, whereas an unknown array gives an empty
  // list. Callers must test the entries as well as the size.
  EXPECT_EQ(Noms(L.GetChamps(u"Rien")), (std::vector<String>{u"(nil)"}));

  // A type without fields has no descriptions.
  EXPECT_EQ(TInfosChamps(nullptr).NombreChamps(), 0);
  EXPECT_EQ(TInfosChamps(InfoType<Integer>()).NombreChamps(), 0);
}

TEST(ChampsRTTI, RegistresParGenreEtRoutinesDeclarees) {
  struct TCas {
    const TInfoType* FType;
    TComparateur_ FComparateur;
    TSerialiseur_ FSerialiseur;
  };
  using C = TBaseComparer;
  using S = TBaseSerialiseur;
  // The expected routine for each type. A null comparer means that none must be found, while a
  // null serialiser only means that it is not checked here.
  const TCas LCas[] = {
      {InfoType<Integer>(), &C::ComparerInteger, &S::SerialiserInteger},
      {InfoType<Cardinal>(), &C::ComparerCardinal, &S::SerialiserInteger},
      {InfoType<Word>(), &C::ComparerWord, nullptr},
      {InfoType<Byte>(), &C::ComparerByte, nullptr},
      {InfoType<Boolean>(), &C::ComparerByte, nullptr},
      {InfoType<TypePeriodeChamps>(), &C::ComparerByte, nullptr},
      {InfoType<Double>(), &C::ComparerReal, &S::SerialiserReal},
      {InfoTypeDateTime(), &C::ComparerReal, &S::SerialiserReal},
      {InfoType<String>(), &C::ComparerTexte, &S::SerialiserString},
      {InfoType<WideChar>(), &C::ComparerChar, &S::SerialiserChar},
      {InfoType<Int64>(), nullptr, nullptr},
      {InfoType<Single>(), nullptr, nullptr},
      {InfoType<TypePointChamps>(), nullptr, nullptr},
      {InfoType<TypeDuree>(), &ComparerDurees, nullptr},
  };
  for (const TCas& L : LCas) {
    SCOPED_TRACE(StringVersUtf8(L.FType->FNom));
    EXPECT_EQ(TInfosGlobalesComparateurs::GetInfo(L.FType, L.FType->FTaille), L.FComparateur);
    if (L.FSerialiseur) {
      EXPECT_EQ(TInfosGlobalesSerialiseurs::GetInfo(L.FType, L.FType->FTaille), L.FSerialiseur);
    }
  }
  // Narrow integers have serialisers of their own width, signed ones compare signed.
  EXPECT_NE(TInfosGlobalesSerialiseurs::GetInfo(InfoType<Word>(), 2), nullptr);
  // Read as unsigned, -1 would be 65535 and come after 1, so the result -1 proves a signed
  // comparison.
  const SmallInt LMoinsUn = -1, LUn = 1;
  EXPECT_EQ(TInfosGlobalesComparateurs::GetInfo(InfoType<SmallInt>(), 2)(&LMoinsUn, &LUn), -1);
  // The opposite case: read as signed, 0xFFFFFFFF would be -1 and come before 1.
  const Cardinal LGrand = 0xFFFFFFFFu, LPetit = 1;
  EXPECT_EQ(TInfosGlobalesComparateurs::GetInfo(InfoType<Cardinal>(), 4)(&LGrand, &LPetit), 1);

  EXPECT_EQ(TInfosGlobalesComparateurs::GetInfo(nullptr, 4), nullptr);
  EXPECT_EQ(TInfosGlobalesStringRepr::GetInfo(InfoType<TypeCodeChamps>(), 4), &TReprCodeChamps::Instance());
  EXPECT_EQ(TInfosGlobalesStringRepr::GetInfo(InfoType<Integer>(), 4), nullptr);
}

TEST(ChampsRTTI, ComparateurNomPuisDateDescendante) {
  TInfosChamps L(InfoType<TypeFicheChamps>());
  const auto LComparateur = TComparateurChamps::CreerDepuisChamps({u"Nom", u"!Date"}, L);
  EXPECT_EQ(LComparateur->ToString(), u"[Nom, !Date]");
  EXPECT_EQ(LComparateur->NbChamps(), 2);

  TypeFicheChamps A, B;
  A.Nom = u"Dupont";
  B.Nom = u"DUPONT";  // the French collation ignoring case
  A.Date = 45000;
  B.Date = 45100;
  // The names are equal, so the date decides. A has 45000 and B has 45100, and the "!" reverses
  // the order, so A comes after B.
  EXPECT_GT(LComparateur->ComparerArticles(&A, &B, 0), 0);  // later date first
  EXPECT_LT(LComparateur->ComparerArticles(&B, &A, 0), 0);
  // The last argument limits how many keys are compared: 1 stops after the name, 0 uses them all.
  EXPECT_EQ(LComparateur->ComparerArticles(&A, &B, 1), 0);  // names only
  B.Date = A.Date;
  EXPECT_EQ(LComparateur->ComparerArticles(&A, &B, 0), 0);
  B.Nom = u"Durand";
  // "Dupont" comes before "Durand", and the first key that differs settles the result.
  EXPECT_LT(LComparateur->ComparerArticles(&A, &B, 0), 0);
  // The date now differs as well, so two fields are reported, in the order of the keys.
  B.Date = 1;
  EXPECT_EQ(Noms(std::vector<TInfoChamp*>{const_cast<TInfoChamp*>(LComparateur->CompareContenus_(&A, &B)[0])}),
            (std::vector<String>{u"Nom"}));
  EXPECT_EQ(LComparateur->CompareContenus_(&A, &B).size(), 2u);

  // Nested and element fields are keys like the others.
  const auto LElements = TComparateurChamps::CreerDepuisChamps({u"t[v2].x", u"!a.y"}, L);
  // The first key is equal on both sides, which leaves A.Y to decide: 1 is below 2, and the
  // reversed order makes the result positive.
  A.T[V2].X = 3;
  B.T[V2].X = 3;
  A.A.Y = 1;
  B.A.Y = 2;
  EXPECT_GT(LElements->ComparerArticles(&A, &B, 0), 0);
  EXPECT_EQ(LElements->ToString(), u"[T[V2].X, !A.Y]");
}

TEST(ChampsRTTI, DeclarationRefuseeAvecLesMessages) {
  TInfosChamps L(InfoType<TypeFicheChamps>());
  // Returns the text of the refusal, or "(accepté)" when the comparator could be created.
  const auto Message = [&](std::initializer_list<String> ANoms) {
    try {
      TComparateurChamps::CreerDepuisChamps(ANoms, L);
    } catch (const EExceptionErreurCreationIndex& E) {
      return E.Message();
    }
    return String(u"(accepté)");
  };
  // An Int64 has no registered comparer, so it cannot be the key of an index.
  EXPECT_EQ(Message({u"Nom", u"Gros"}),
            u"Erreur lors de la création de l'index : par de comparateur pour le champ \"Gros\"");
  EXPECT_EQ(Message({u"!Inconnu"}),
            u"Erreur lors de la création de l'index : Champ \"Inconnu\" inexistant ou infos RTTI non renseignées ! : ");
  EXPECT_EQ(Message({u"A"}), u"Erreur lors de la création de l'index : par de comparateur pour le champ \"A\"");
  // Duree has its own comparer and is accepted, so the refusal names the second field.
  EXPECT_EQ(Message({u"Duree", u"Code"}),
            u"Erreur lors de la création de l'index : par de comparateur pour le champ \"Code\"");
  EXPECT_EQ(Message({u"Duree", u"D[V1]"}), u"(accepté)");

  // Comparators made from descriptions keep fields without comparer, which compare as equal
  // unless the caller asks which ones it could not compare.
  const auto LLibre = TComparateurChamps::CreerDepuisInfosChamps({L.GetInfoChamp(u"Gros"), L.GetInfoChamp(u"Nom")});
  TypeFicheChamps A, B;
  A.Gros = 1;
  // Gros is 1 against 0, yet without a comparer it does not count and the two articles come out
  // equal.
  EXPECT_EQ(LLibre->ComparerArticles(&A, &B, 0), 0);
  // The two lists differ on such a field: this one keeps only differences that were really
  // established, the next one also returns the field it could not compare.
  EXPECT_EQ(LLibre->CompareContenusGaranti_(&A, &B).size(), 0u);
  EXPECT_EQ(LLibre->CompareContenus_(&A, &B).size(), 1u);
}

TEST(ChampsRTTI, TextesDesContenusEtFiltreStandard) {
  TInfosChamps L(InfoType<TypeFicheChamps>());
  TypeFicheChamps F;
  F.Nom = u"Zoé";
  F.A = {3, -4};
  F.D[V2] = true;
  F.Gros = -5000000000;
  F.Date = 2.5;
  F.Code.FValeur = 7;
  // With true each text starts with the field's name, otherwise it is the value alone.
  const TStringDynArray LTextes = L.StrContenu(&F, true);
  ASSERT_EQ(LTextes.size(), 18u);
  EXPECT_EQ(LTextes[0], u"Nom:Zoé");
  // A record without a text form shows a placeholder, and its values are found in the entries of
  // its sub-fields.
  EXPECT_EQ(LTextes[1], u"A:(record)");
  EXPECT_EQ(LTextes[3], u"A.Y:-4");
  EXPECT_EQ(LTextes[13], u"D[V2]:True");
  EXPECT_EQ(LTextes[14], u"Gros:-5000000000");
  EXPECT_EQ(LTextes[15], u"Date:" + FormaterFlottantGeneral(2.5));
  EXPECT_EQ(LTextes[16], u"Code:code 7");
  EXPECT_EQ(L.StrContenu(&F, false)[0], u"Zoé");

  // A text form that raises.
  F.Code.FValeur = -1;
  // The exception is replaced by a fixed text, so one bad field does not stop the output of a
  // whole record.
  EXPECT_EQ(L.GetInfoChamp(u"Code")->StrContenuChamp(&F), u"<Invalide, exception dans TInfoChamp.StrContenuChamp>");

  // mfStd leaves out records without a text form: their sub-fields stand for them.
  TDebugStream LNoms;
  L.AjouterNomsChamps(LNoms, mfStd);
  std::vector<String> LListes;
  // Each entry starts with the field's name, so the part before the first space is enough.
  for (const String& S : TDebugStream::Decoder(LNoms.Memory(), LNoms.GetSize())) LListes.push_back(S.substr(0, S.find(u' ')));
  // Of the 18 fields, A, T[V1] and T[V2] are missing. Code is a record too, but stays because it
  // has a text form.
  EXPECT_EQ(LListes, (std::vector<String>{u"Nom", u"A.X", u"A.Y", u"T", u"T[V1].X", u"T[V1].Y", u"T[V2].X", u"T[V2].Y",
                                          u"D", u"D[V1]", u"D[V2]", u"Gros", u"Date", u"Code", u"Duree"}));
  TDebugStream LBrut;
  L.AjouterContenuInexistant(LBrut, mfRaw);
  const TStringDynArray LVides = TDebugStream::Decoder(LBrut.Memory(), LBrut.GetSize());
  EXPECT_EQ(LVides.size(), 18u);
  EXPECT_EQ(LVides.front(), u"<>");

  // Contents that differ, strings by value.
  TypeFicheChamps G = F;
  G.Nom = String(u"Zo") + u"é";  // another buffer, same text
  EXPECT_TRUE(L.CompareContenus(&F, &G).empty());
  G.T[V1].Y = 9;
  // A change in one sub-field is also reported for the parents that contain it, while its
  // neighbours T[V1].X and T[V2] are not listed.
  EXPECT_EQ(Noms(L.CompareContenus(&F, &G)), (std::vector<String>{u"T", u"T[V1]", u"T[V1].Y"}));
}

TEST(ChampsRTTI, FluxDeDebogageDecodeSansDeborder) {
  TDebugStream L;
  L.AjouterChaine(u"été");
  L.AjouterChaine(u"");
  L.AjouterChaine(u"fin");
  const TBytes LOctets = L.Octets();
  // Each string is a 4-byte count followed by its UTF-8 bytes: 5 for "été", where each accented
  // letter takes two, 0 for the empty one and 3 for "fin".
  ASSERT_EQ(LOctets.size(), 4u + 5u + 4u + 4u + 3u);
  EXPECT_EQ(LOctets[0], 5);  // little-endian byte count of the UTF-8 text
  EXPECT_EQ(TDebugStream::Decoder(LOctets.data(), static_cast<Int64>(LOctets.size())),
            (TStringDynArray{u"été", u"", u"fin"}));

  // Every truncation keeps the strings read whole so far.
  for (size_t N = 0; N < LOctets.size(); ++N) {
    const TStringDynArray R = TDebugStream::Decoder(LOctets.data(), static_cast<Int64>(N));
    // The first string ends at byte 9 and the second at 13. The third needs all 20, a length the
    // loop does not reach.
    EXPECT_EQ(R.size(), N < 9 ? 0u : (N < 13 ? 1u : 2u)) << N;
  }
  // A negative count or a count past the end stops the reading.
  TBytes LHostile = {1, 0, 0, 0, 'a', 0xFF, 0xFF, 0xFF, 0xFF, 'b'};
  // After "a" the count is 0xFFFFFFFF, which is -1 as a signed number: the reading stops and keeps
  // what it already has.
  EXPECT_EQ(TDebugStream::Decoder(LHostile.data(), static_cast<Int64>(LHostile.size())), (TStringDynArray{u"a"}));
  // The count is 2147483647 with only one byte left, so nothing may be read.
  LHostile = {0xFF, 0xFF, 0xFF, 0x7F, 'a'};
  EXPECT_TRUE(TDebugStream::Decoder(LHostile.data(), static_cast<Int64>(LHostile.size())).empty());
  // A null address gives an empty list even when the size says 10.
  EXPECT_TRUE(TDebugStream::Decoder(nullptr, 10).empty());
}

TEST(ChampsRTTI, TableDecritSesChampsAuPremierUsage) {
  TXi<TypeFicheChamps> LXi;
  const TInfosChamps* L = LXi.GetInfosChamps();
  ASSERT_NE(L, nullptr);
  // The second call returns the same object, so the pointer can be compared and the description is
  // not rebuilt.
  EXPECT_EQ(L, LXi.GetInfosChamps());
  EXPECT_EQ(L->NombreChamps(), 18);
  // The tables of one record type share one description, the same as a description built apart.
  TXi<TypeFicheChamps> LAutre;
  EXPECT_EQ(LAutre.GetInfosChamps(), L);
  EXPECT_EQ(L->ToString(), TInfosChamps(InfoType<TypeFicheChamps>()).ToString());
}

}  // namespace
}  // namespace test
}  // namespace qv
