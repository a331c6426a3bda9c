/*
 * Checks a tree of named, typed values addressed by dotted paths, and the savers that load such a
 * tree. Paths are resolved one name at a time, and adding a value creates the sub-trees it needs
 * on the way. Values read out of a tree are views on it, while newly built sub-tree values own
 * their content; that difference decides what is copied, handed over or freed. On top of this come
 * the binding of variables in either direction and the merging of one tree into another, which the
 * in-memory saver at the end also goes through.
 */
#include "core/config/SauvegardeurProprietes.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/base/Unicode.h"
#include "tests/support/core/systeme/OutilsEssai.h"

namespace qv {
namespace {

using TP = TProprietes;
using TV = TProprietes::TypeValeurProp;

using essai::MessageDe;

std::vector<String> Chemins(const TP& AProps) {
  std::vector<String> R;
  for (auto E = AProps.GetEnumerator(); E->MoveNext();) R.push_back(E->GetCurrent().PathProp);
  return R;
}

TEST(Proprietes, CheminPointeCreeLesSousArbres) {
  TP P;
  P.Ajouter(u"Impression.Marges.Haut", TV::DepuisInteger(12));
  // Counts direct children only: Impression is the single entry, however deep its content goes.
  EXPECT_EQ(P.NbProprietes(), 1);
  EXPECT_EQ(P.Get(u"Impression.Marges.Haut", 0), 12);
  // The cast picks the overload of Get that returns a sub-tree, with null as the answer for an
  // absent path. The pointer leads into P itself and isn't owned by the caller.
  TP* Marges = P.Get(u"Impression.Marges", static_cast<TP*>(nullptr));
  ASSERT_NE(Marges, nullptr);
  EXPECT_EQ(Marges->NbProprietes(), 1);
  EXPECT_EQ(Marges->Get(u"Haut", 0), 12);
  // A path ending with the separator addresses the name before it.
  P.Ajouter(u"a.", TV::DepuisInteger(3));
  EXPECT_EQ(P.Get(u"a", 0), 3);
  // The empty name is an ordinary name.
  P.Ajouter(u"", TV::DepuisString(u"vide"));
  EXPECT_EQ(P.Get(u"", String()), u"vide");
}

TEST(Proprietes, NomsSansDistinctionDeCasse) {
  TP P;
  P.Ajouter(u"MARGE", TV::DepuisInteger(1));
  P.Ajouter(u"Élève", TV::DepuisInteger(2));
  EXPECT_EQ(P.Get(u"marge", 0), 1);
  EXPECT_EQ(P.Get(u"éLÈVE", 0), 2);
  EXPECT_TRUE(P.ProprieteExiste(u"Marge"));
  EXPECT_THROW(P.Ajouter(u"Marge", TV::DepuisInteger(3)), EListError);
  EXPECT_EQ(P.NbProprietes(), 2);
  // Names are kept in the French order, each with the case under which it was first stored.
  String Nom;
  TV V;
  P.GetPropNumero(0, Nom, V);
  // É has a higher character code than M, so sorting by code would put MARGE first.
  EXPECT_EQ(Nom, u"Élève");
  P.GetPropNumero(1, Nom, V);
  EXPECT_EQ(Nom, u"MARGE");
}

TEST(Proprietes, AjouterRefuseLeDoublonAffecterRemplace) {
  TP P;
  P.Ajouter(u"a.b", TV::DepuisInteger(1));
  EXPECT_EQ(MessageDe<EListError>([&] { P.Ajouter(u"a.b", TV::DepuisInteger(2)); }),
            u"La liste de chaînes n'autorise pas les doublons");
  EXPECT_EQ(P.Get(u"a.b", 0), 1);
  // Affecter may change the kind of the value too, here from integer to string, and the count
  // below shows that it adds no second entry.
  P.Affecter(u"a.b", TV::DepuisString(u"deux"));
  EXPECT_EQ(P.Get(u"a.b", String()), u"deux");
  EXPECT_EQ(P.Get(u"a", static_cast<TP*>(nullptr))->NbProprietes(), 1);
}

TEST(Proprietes, CheminsInvalides) {
  TP P;
  EXPECT_EQ(MessageDe<EExceptionProprietePathInvalide>([&] { P.Ajouter(u".a", TV::DepuisInteger(1)); }),
            u"Séparateur \".\" mal placé dans \".a\"");
  // A malformed path raises even on reading: the default covers absent values, not bad paths.
  EXPECT_EQ(MessageDe<EExceptionProprietePathInvalide>([&] { P.Get(u".a", 0); }),
            u"Séparateur \".\" mal placé dans \".a\"");
  // a..b fails on the remainder .b and leaves the sub-tree a created on the way.
  EXPECT_EQ(MessageDe<EExceptionProprietePathInvalide>([&] { P.Ajouter(u"a..b", TV::DepuisInteger(1)); }),
            u"Séparateur \".\" mal placé dans \".b\"");
  ASSERT_TRUE(P.ProprieteExiste(u"a"));
  EXPECT_EQ(P.Get(u"a", static_cast<TP*>(nullptr))->NbProprietes(), 0);

  // A name on the way that holds a plain value.
  TP Q;
  Q.Ajouter(u"a", TV::DepuisInteger(1));
  // Type 0 is the integer found at a, 6 the sub-tree needed to go further down.
  EXPECT_EQ(MessageDe<EExceptionProprietePathInvalide>([&] { Q.Get(u"a.b", 0); }),
            u"Path invalide : sous-propriété de type 0 et non 6 (tvProprietes)");
  // For the same path, the existence test and the removal answer false where reading, adding and
  // detaching raise.
  EXPECT_FALSE(Q.ProprieteExiste(u"a.b"));
  EXPECT_FALSE(Q.Supprimer(u"a.b", true));
  // This text lacks the accents that the reading message has in sous-propriété, so the two can't
  // share one expected string.
  EXPECT_EQ(MessageDe<EExceptionProprietePathInvalide>([&] { Q.Ajouter(u"a.b", TV::DepuisInteger(2)); }),
            u"Path invalide : sous-propriete de type 0 et non 6 (tvProprietes)");
  EXPECT_THROW(Q.DetacherSousPropriete(u"a.b"), EExceptionProprietePathInvalide);
  EXPECT_EQ(Q.Get(u"a", 0), 1);
}

TEST(Proprietes, ConversionsVerifientLeType) {
  TP P;
  P.Ajouter(u"i", TV::DepuisInteger(7));
  // The message gives kinds by number: 4 for the string asked for, 0 for the integer stored. The
  // type of the default argument selects the kind expected, and nothing is converted, even between
  // integer kinds.
  EXPECT_EQ(MessageDe<EExceptionProprieteTypeMismatch>([&] { P.Get(u"i", String()); }),
            u"Type mismatch : 4 attendu 0 trouvé");
  EXPECT_THROW(P.Get(u"i", 0u), EExceptionProprieteTypeMismatch);
  EXPECT_THROW(P.Get(u"i", Int64(0)), EExceptionProprieteTypeMismatch);
  EXPECT_THROW(P.Get(u"i", false), EExceptionProprieteTypeMismatch);
  EXPECT_THROW(P.GetIntegers(u"i", {}), EExceptionProprieteTypeMismatch);
  EXPECT_THROW(P.GetBlob(u"i"), EExceptionProprieteTypeMismatch);
  Byte Ensemble[2];
  EXPECT_THROW(P.GetSet(u"i", Ensemble, 2), EExceptionProprieteTypeMismatch);
  // Absent: the default, or the variable left untouched.
  EXPECT_EQ(P.Get(u"absent", u"défaut"), u"défaut");
  // A missing name on the way counts as absent and gives the default, unlike a plain value on the
  // way, which raises.
  EXPECT_EQ(P.Get(u"x.y.z", Int64(-4)), -4);
  EXPECT_EQ(MessageDe<EExceptionProprieteInexistante>([&] { P.GetAvecException(u"x.y"); }),
            u"Propriété non trouvée : x.y");
}

TEST(Proprietes, DixGenresDeValeurs) {
  TP P;
  const TP::TypeByteSet EnsembleVide{};
  Byte Ensemble[3] = {0x05, 0x00, 0x80};  // 0, 2 and 23
  const Byte Octets[] = {0, 1, 2, 255};
  P.Ajouter(u"i", TV::DepuisInteger(-5));
  P.Ajouter(u"c", TV::DepuisCardinal(4294967295u));
  P.Ajouter(u"l", TV::DepuisInt64(-9000000000000000000));
  P.Ajouter(u"e", TV::DepuisExtended(1.25L));
  P.Ajouter(u"s", TV::DepuisString(u"été"));
  P.Ajouter(u"b", TV::DepuisBoolean(true));
  P.Ajouter(u"p.x", TV::DepuisInteger(1));
  P.AjouterSet(u"set", Ensemble, 3);
  P.AjouterBlob(u"blob", Octets, 4);
  P.Ajouter(u"d", TV::DepuisTDateTime(45000.5));
  EXPECT_EQ(P.Get(u"i", 0), -5);
  EXPECT_EQ(P.Get(u"c", 0u), 4294967295u);
  EXPECT_EQ(P.Get(u"l", Int64(0)), -9000000000000000000);
  // The L suffix matters: a long double default asks for tvExtended, while a plain double, as for
  // d below, asks for tvTDateTime.
  EXPECT_EQ(P.Get(u"e", 0.0L), 1.25L);
  EXPECT_EQ(P.Get(u"s", String()), u"été");
  EXPECT_EQ(P.GetAvecException(u"s").VString, StringVersUtf8(u"été"));  // held as UTF-8
  EXPECT_TRUE(P.Get(u"b", false));
  EXPECT_EQ(P.Get(u"d", 0.0), 45000.5);
  TP::TypeByteSet Lu = P.GetAvecException(u"set").VersSet();
  EXPECT_EQ(Lu[0], 0x05);
  EXPECT_EQ(Lu[2], 0x80);
  // Three bytes were stored; the next one in the wider set reads as zero.
  EXPECT_EQ(Lu[3], 0);
  EXPECT_NE(Lu, EnsembleVide);
  EXPECT_EQ(P.GetBlob(u"blob"), TBytes(Octets, Octets + 4));
  const TP::TypeTypeProp Genres[] = {TP::tvInteger, TP::tvCardinal, TP::tvInt64,   TP::tvExtended, TP::tvString,
                                     TP::tvBoolean, TP::tvProprietes, TP::tvSet, TP::tvBlob, TP::tvTDateTime};
  const char16_t* Noms[] = {u"i", u"c", u"l", u"e", u"s", u"b", u"p", u"set", u"blob", u"d"};
  for (int K = 0; K < 10; ++K) EXPECT_EQ(P.GetAvecException(Noms[K]).TypeProp, Genres[K]) << K;
  // Every value read out of a tree is a view.
  EXPECT_TRUE(P.GetAvecException(u"p").SeraFinalise);
}

TEST(Proprietes, EnsemblesEtBlobs) {
  TP P;
  Word Petit = 0x8001;  // a set of a smaller type, stored in the low bytes
  P.AjouterSet(u"e", &Petit, 2);
  Word Relu = 0;
  EXPECT_TRUE(P.GetSet(u"e", &Relu, 2));
  EXPECT_EQ(Relu, 0x8001);
  Word Intact = 0x1234;
  EXPECT_FALSE(P.GetSet(u"absent", &Intact, 2));
  EXPECT_EQ(Intact, 0x1234);
  // The size has to be refused before any copying, since Petit holds two bytes and reading 33
  // would run past it.
  EXPECT_THROW(P.AjouterSet(u"f", &Petit, 33), ERangeError);

  TMemoryStream Flux;
  const char Texte[] = "abcdef";
  Flux.WriteBuffer(Texte, 6);
  // A blob takes the stream from its current position to its end: from 2 in abcdef it gets cdef
  // and leaves the position at 6.
  Flux.SetPosition(2);
  P.AjouterBlob(u"b", Flux);
  EXPECT_EQ(Flux.GetPosition(), 6);
  EXPECT_EQ(P.GetBlob(u"b"), (TBytes{'c', 'd', 'e', 'f'}));
  TMemoryStream Cible;
  P.BlobToStream(u"b", Cible);
  EXPECT_EQ(Cible.GetPosition(), 0);
  EXPECT_EQ(Cible.Octets(), (TBytes{'c', 'd', 'e', 'f'}));
  TMemoryStream Rien;
  P.BlobToStream(u"absent", Rien);
  EXPECT_EQ(Rien.GetSize(), 0);

  // An empty blob is still a present value: GetAvecException finds it and its size is 0.
  P.SetValeur(u"vide", TP::TValeurProp::CreateBlobVide(), false);
  EXPECT_TRUE(P.GetBlob(u"vide").empty());
  EXPECT_EQ(P.GetAvecException(u"vide").VTaille, 0);

  // LierBlob replaces on writing.
  TMemoryStream Autre;
  Autre.WriteBuffer("xy", 2);
  // The write left the position at the end, so it is put back to the start for both bytes to be
  // taken.
  Autre.SetPosition(0);
  P.LierBlob(u"b", Autre, TP::sEcrire);
  EXPECT_EQ(P.GetBlob(u"b"), (TBytes{'x', 'y'}));
}

TEST(Proprietes, EnumerationDesFeuillesEnProfondeur) {
  TP P;
  P.Ajouter(u"e", TV::DepuisInteger(3));
  P.Ajouter(u"b.c", TV::DepuisInteger(2));
  P.Ajouter(u"b.d", TV::DepuisProprietes(nullptr));
  P.Ajouter(u"a", TV::DepuisInteger(1));
  // Names come out sorted at each level, not in insertion order, and b.d yields nothing because an
  // empty sub-tree has no leaf.
  EXPECT_EQ(Chemins(P), (std::vector<String>{u"a", u"b.c", u"e"}));
  auto E = P.GetEnumerator();
  ASSERT_TRUE(E->MoveNext());
  ASSERT_TRUE(E->MoveNext());
  EXPECT_EQ(E->GetCurrent().ValeurProp.VersInteger(), 2);
  TP Vide;
  EXPECT_TRUE(Chemins(Vide).empty());
}

TEST(Proprietes, TableauxDansLOrdreDesNumeros) {
  TP P;
  std::vector<Integer> Douze;
  for (int I = 0; I < 12; ++I) Douze.push_back(100 + I);
  P.AjouterIntegers(u"t", Douze);
  // Elements are stored under _0 to _11, which sort by name as _0, _1, _10, _11, _2. Reading has
  // to go by number, otherwise 110 would come right after 101.
  EXPECT_EQ(P.GetIntegers(u"t", {}), Douze);
  String Nom;
  TV V;
  P.Get(u"t", static_cast<TP*>(nullptr))->GetPropNumero(2, Nom, V);
  EXPECT_EQ(Nom, u"_10");  // _10 and _11 sort before _2 among the names
  const std::vector<String> Textes{u"un", u"deux", u""};
  P.AjouterStrings(u"s", Textes);
  EXPECT_EQ(P.GetStrings(u"s", {}), Textes);
  EXPECT_EQ(P.GetStrings(u"absent", {u"x"}), std::vector<String>{u"x"});
  P.AffecterIntegers(u"t", {});
  // An array assigned empty is present, so the default {1} isn't used.
  EXPECT_TRUE(P.GetIntegers(u"t", {1}).empty());
}

TEST(Proprietes, CopieProfondeEtPropriete) {
  auto P = std::make_unique<TP>();
  const Byte Octets[] = {9, 8, 7};
  P->AjouterBlob(u"g.blob", Octets, 3);
  P->Ajouter(u"g.s", TV::DepuisString(u"texte"));
  auto Copie = P->CreerCopie();
  EXPECT_NE(Copie->Get(u"g", static_cast<TP*>(nullptr)), P->Get(u"g", static_cast<TP*>(nullptr)));
  // The source goes first, so a copy that still shared its sub-trees or blob memory would be
  // reading freed storage below.
  P.reset();
  EXPECT_EQ(Copie->GetBlob(u"g.blob"), (TBytes{9, 8, 7}));
  EXPECT_EQ(Copie->Get(u"g.s", String()), u"texte");

  // A temporary hands its sub-tree over; a view is copied deep.
  TP Q;
  auto Sous = std::make_unique<TP>();
  TP* Adresse = Sous.get();
  Q.Ajouter(u"a", TV::DepuisProprietes(std::move(Sous)));
  // The same address shows that the tree took the object over instead of copying it.
  EXPECT_EQ(Q.Get(u"a", static_cast<TP*>(nullptr)), Adresse);
  Q.Ajouter(u"b", Q.GetAvecException(u"a"));
  EXPECT_NE(Q.Get(u"b", static_cast<TP*>(nullptr)), Adresse);
  // Replacing a value by a view of itself copies before freeing.
  Q.Ajouter(u"a.x", TV::DepuisInteger(5));
  Q.Affecter(u"a", Q.GetAvecException(u"a"));
  EXPECT_EQ(Q.Get(u"a.x", 0), 5);
  // A copy of a temporary owns its own sub-tree.
  TV T1 = TV::DepuisProprietes(nullptr);
  TV T2 = T1;
  EXPECT_NE(T1.VProprietes, T2.VProprietes);
}

TEST(Proprietes, DetacherSousPropriete) {
  TP P;
  P.Ajouter(u"a.b.c", TV::DepuisInteger(1));
  // Ownership passes to the caller, and the parent a stays in P although it is now empty.
  std::unique_ptr<TP> B = P.DetacherSousPropriete(u"a.b");
  ASSERT_TRUE(B);
  EXPECT_EQ(B->Get(u"c", 0), 1);
  EXPECT_FALSE(P.ProprieteExiste(u"a.b"));
  EXPECT_TRUE(P.ProprieteExiste(u"a"));
  EXPECT_EQ(P.DetacherSousPropriete(u"a.z"), nullptr);
  P.Ajouter(u"i", TV::DepuisInteger(1));
  // An absent last name gives null, but a value of another kind raises and stays in the tree.
  EXPECT_THROW(P.DetacherSousPropriete(u"i"), EExceptionProprieteTypeMismatch);
  EXPECT_TRUE(P.ProprieteExiste(u"i"));
}

TEST(Proprietes, SupprimerEtSousArbresVides) {
  // Purger decides the fate of ancestors left empty. With true, removing c empties b, and removing
  // b empties a, so all of them go; with false, a and b stay as empty sub-trees.
  for (bool Purger : {true, false}) {
    TP P;
    P.Ajouter(u"a.b.c", TV::DepuisInteger(1));
    EXPECT_TRUE(P.Supprimer(u"a.b.c", Purger));
    EXPECT_EQ(P.ProprieteExiste(u"a"), !Purger);
    EXPECT_EQ(P.ProprieteExiste(u"a.b"), !Purger);
    EXPECT_FALSE(P.Supprimer(u"a.b.c", Purger));
  }
  TP P;
  P.Ajouter(u"a.b.c", TV::DepuisInteger(1));
  P.Ajouter(u"a.d", TV::DepuisInteger(2));
  EXPECT_TRUE(P.Supprimer(u"a.b.c", true));
  EXPECT_FALSE(P.ProprieteExiste(u"a.b"));
  EXPECT_EQ(P.Get(u"a.d", 0), 2);  // a keeps its other value
}

TEST(Proprietes, GetPropNumeroHorsLimites) {
  TP P;
  P.Ajouter(u"x", TV::DepuisInteger(1));
  String Nom;
  TV V;
  EXPECT_EQ(MessageDe<EExceptionProprieteInexistante>([&] { P.GetPropNumero(1, Nom, V); }),
            u"Index propriété hors limites (1)");
  // An index past the end raises the tree's own exception with the index in its text; a negative
  // one raises a list error.
  EXPECT_THROW(P.GetPropNumero(-1, Nom, V), EListError);
}

TEST(Proprietes, EgaliteDesValeurs) {
  EXPECT_FALSE(TV::EstEgal(TV::DepuisString(u"abc"), TV::DepuisString(u"ABC")));
  EXPECT_TRUE(TV::EstEgal(TV::DepuisString(u"abc"), TV::DepuisString(u"abc")));
  // Extended values compare with a tolerance: near 1, a gap of 1E-17 is ignored and one of 1E-15
  // counts.
  EXPECT_TRUE(TV::EstEgal(TV::DepuisExtended(1.0L), TV::DepuisExtended(1.0L + 1E-17L)));
  EXPECT_FALSE(TV::EstEgal(TV::DepuisExtended(1.0L), TV::DepuisExtended(1.0L + 1E-15L)));
  // Subtracting two equal infinities gives NaN, so a tolerance test on the difference alone would
  // call them unequal.
  const long double Infini = std::numeric_limits<long double>::infinity();
  EXPECT_TRUE(TV::EstEgal(TV::DepuisExtended(-Infini), TV::DepuisExtended(-Infini)));
  EXPECT_FALSE(TV::EstEgal(TV::DepuisExtended(Infini), TV::DepuisExtended(-Infini)));
  // The kind is compared too, so 1 held as an integer differs from 1 held as a cardinal.
  EXPECT_FALSE(TV::EstEgal(TV::DepuisInteger(1), TV::DepuisCardinal(1)));
  EXPECT_TRUE(TV::EstEgal(TV::DepuisInt64(-1), TV::DepuisInt64(-1)));
  EXPECT_FALSE(TV::EstEgal(TV::DepuisBoolean(true), TV::DepuisBoolean(false)));

  TP P;
  const Byte O1[] = {1, 2}, O2[] = {1, 3};
  P.AjouterBlob(u"b1", O1, 2);
  P.AjouterBlob(u"b2", O1, 2);
  P.AjouterBlob(u"b3", O2, 2);
  EXPECT_TRUE(TV::EstEgal(P.GetAvecException(u"b1"), P.GetAvecException(u"b2")));
  EXPECT_FALSE(TV::EstEgal(P.GetAvecException(u"b1"), P.GetAvecException(u"b3")));
  // Sub-trees compare by identity; a temporary argument is released, a view is not.
  P.Ajouter(u"p.x", TV::DepuisInteger(1));
  TV Vue = P.GetAvecException(u"p");
  TV Temporaire = TV::DepuisProprietes(P.Get(u"p", static_cast<TP*>(nullptr))->CreerCopie());
  EXPECT_TRUE(TV::EstEgal(Vue, P.GetAvecException(u"p")));
  EXPECT_FALSE(TV::EstEgal(Vue, Temporaire));
  // The comparison consumed the temporary and cleared its pointer, so it can't serve in a second
  // one.
  EXPECT_EQ(Temporaire.VProprietes, nullptr);
  EXPECT_EQ(Vue.VProprietes, P.Get(u"p", static_cast<TP*>(nullptr)));
  EXPECT_EQ(P.Get(u"p.x", 0), 1);
}

TEST(Proprietes, LiaisonDesVariables) {
  enum TypeCouleur : Byte { cRouge, cVert, cBleu };
  Integer I = -3;
  Cardinal C = 7;
  Int64 L = 1LL << 40;
  long double E = 2.5L;
  TDateTime D = 44000.25;
  String S = u"ça";
  Boolean B = true;
  std::vector<Integer> TI{1, 2};
  std::vector<String> TS{u"a"};
  TypeCouleur Couleur = cBleu;
  Byte Ensemble[2] = {3, 1};
  TP P;
  // The same call serves both directions: sEcrire stores the variable under the path, sLire loads
  // it back. The variable's type selects the kind, so both passes must use matching types.
  P.Lier(u"g.i", I, TP::sEcrire);
  P.Lier(u"g.c", C, TP::sEcrire);
  P.Lier(u"g.l", L, TP::sEcrire);
  P.Lier(u"g.e", E, TP::sEcrire);
  P.Lier(u"g.d", D, TP::sEcrire);
  P.Lier(u"g.s", S, TP::sEcrire);
  P.Lier(u"g.b", B, TP::sEcrire);
  P.Lier(u"g.ti", TI, TP::sEcrire);
  P.Lier(u"g.ts", TS, TP::sEcrire);
  P.LierEnum(u"g.enum", Couleur, TP::sEcrire);
  P.LierSet(u"g.set", Ensemble, 2, TP::sEcrire);
  EXPECT_EQ(P.GetAvecException(u"g.enum").TypeProp, TP::tvInteger);
  EXPECT_THROW(P.Lier(u"g.i", I, TP::sEcrire), EListError);  // writing never replaces

  // The starting values all differ from those stored, so a binding that loaded nothing would fail
  // a comparison below.
  Integer I2 = 0;
  Cardinal C2 = 0;
  Int64 L2 = 0;
  long double E2 = 0;
  TDateTime D2 = 0;
  String S2;
  Boolean B2 = false;
  std::vector<Integer> TI2;
  std::vector<String> TS2;
  TypeCouleur Couleur2 = cRouge;
  Byte Ensemble2[2] = {0, 0};
  P.Lier(u"g.i", I2, TP::sLire);
  P.Lier(u"g.c", C2, TP::sLire);
  P.Lier(u"g.l", L2, TP::sLire);
  P.Lier(u"g.e", E2, TP::sLire);
  P.Lier(u"g.d", D2, TP::sLire);
  P.Lier(u"g.s", S2, TP::sLire);
  P.Lier(u"g.b", B2, TP::sLire);
  P.Lier(u"g.ti", TI2, TP::sLire);
  P.Lier(u"g.ts", TS2, TP::sLire);
  P.LierEnum(u"g.enum", Couleur2, TP::sLire);
  P.LierSet(u"g.set", Ensemble2, 2, TP::sLire);
  EXPECT_EQ(I2, I);
  EXPECT_EQ(C2, C);
  EXPECT_EQ(L2, L);
  EXPECT_EQ(E2, E);
  EXPECT_EQ(D2, D);
  EXPECT_EQ(S2, S);
  EXPECT_EQ(B2, B);
  EXPECT_EQ(TI2, TI);
  EXPECT_EQ(TS2, TS);
  EXPECT_EQ(Couleur2, cBleu);
  EXPECT_EQ(Ensemble2[0], 3);
  EXPECT_EQ(Ensemble2[1], 1);

  // Absent: untouched; another kind: refused.
  Integer Intact = 42;
  P.Lier(u"absent", Intact, TP::sLire);
  EXPECT_EQ(Intact, 42);
  EXPECT_THROW(P.Lier(u"g.s", Intact, TP::sLire), EExceptionProprieteTypeMismatch);
  EXPECT_THROW(P.LierEnum(u"g.s", Couleur2, TP::sLire), EExceptionProprieteTypeMismatch);
  // An enumeration takes the low byte of a stored integer.
  P.Ajouter(u"grand", TV::DepuisInteger(0x101));
  // 0x101 has 1 as its low byte, which is cVert: a larger integer is cut, not refused.
  P.LierEnum(u"grand", Couleur2, TP::sLire);
  EXPECT_EQ(Couleur2, cVert);

  // A tree variable: written, the tree takes it over; read, the tree's own sub-tree.
  TP* Sous = new TP();
  Sous->Ajouter(u"x", TV::DepuisInteger(9));
  P.Lier(u"sous", Sous, TP::sEcrire);
  TP* Lu = nullptr;
  P.Lier(u"sous", Lu, TP::sLire);
  EXPECT_EQ(Lu, Sous);
  EXPECT_EQ(Lu->Get(u"x", 0), 9);
}

TEST(Proprietes, UpdateCopieEtPurge) {
  TP Ref, Source;
  Ref.Ajouter(u"x", TV::DepuisInteger(1));
  Ref.Ajouter(u"g.y", TV::DepuisInteger(2));
  // Starts as an integer to show that an update replaces the kind as well as the value.
  Ref.Ajouter(u"g.blob", TV::DepuisInteger(0));
  const Byte Octets[] = {4, 5};
  Source.Ajouter(u"g.y", TV::DepuisInteger(20));
  Source.AjouterBlob(u"g.blob", Octets, 2);
  Source.Ajouter(u"z", TV::DepuisInteger(7));
  // Only paths that Ref already holds are updated, and with true they are also removed from
  // Source. What stays in Source is thus what Ref doesn't know, here z, while x, absent from
  // Source, keeps its value.
  Ref.Update(Source, true);
  EXPECT_EQ(Ref.Get(u"x", 0), 1);
  EXPECT_EQ(Ref.Get(u"g.y", 0), 20);
  EXPECT_EQ(Ref.GetBlob(u"g.blob"), (TBytes{4, 5}));
  EXPECT_EQ(Chemins(Source), std::vector<String>{u"z"});  // g emptied, then removed
  EXPECT_FALSE(Source.ProprieteExiste(u"g"));

  // A plain value where the reference has a sub-tree: the path error passes out.
  TP Ref2, Source2;
  Ref2.Ajouter(u"a.b", TV::DepuisInteger(1));
  Source2.Ajouter(u"a", TV::DepuisInteger(2));
  EXPECT_THROW(Ref2.Update(Source2, false), EExceptionProprietePathInvalide);
}

// A saver whose persistent form is a tree held in memory.
class TSauvegardeurMemoire : public TSauvegardeur {
 public:
  // Keeps a reference, so the tree passed in must outlive the saver.
  explicit TSauvegardeurMemoire(const TP& AForme) : FForme(AForme) {}
  Integer Lire(TP& AProps) override {
    // Ajouter refuses duplicates, so a name left over in the target would make the load raise.
    AProps.Vider();
    for (auto E = FForme.GetEnumerator(); E->MoveNext();) {
      auto C = E->GetCurrent();
      AProps.Ajouter(C.PathProp, C.ValeurProp);
    }
    // An arbitrary number that lets the test see MettreAJour pass on the result of Lire.
    return 3;
  }
  void Ecrire(const TP&) override {}
  void Rewind() override {}

 private:
  const TP& FForme;
};

TEST(Proprietes, MettreAJourDepuisUnSauvegardeur) {
  TP Forme;
  Forme.Ajouter(u"x", TV::DepuisInteger(5));
  Forme.Ajouter(u"z", TV::DepuisInteger(7));
  TSauvegardeurMemoire Sauvegardeur(Forme);

  TP Ref, Inconnues;
  Ref.Ajouter(u"x", TV::DepuisInteger(1));
  Ref.Ajouter(u"y", TV::DepuisInteger(2));
  Inconnues.Ajouter(u"ancienne", TV::DepuisInteger(0));
  // x takes the stored 5, y isn't in the stored form and keeps 2, and z, unknown to Ref, goes to
  // Inconnues, whose earlier content is gone afterwards.
  EXPECT_EQ(Sauvegardeur.MettreAJour(Ref, &Inconnues), 3);
  EXPECT_EQ(Chemins(Ref), (std::vector<String>{u"x", u"y"}));
  EXPECT_EQ(Ref.Get(u"x", 0), 5);
  EXPECT_EQ(Ref.Get(u"y", 0), 2);
  EXPECT_EQ(Chemins(Inconnues), std::vector<String>{u"z"});
  EXPECT_EQ(Inconnues.Get(u"z", 0), 7);

  TP Ref2;
  Ref2.Ajouter(u"x", TV::DepuisInteger(1));
  // Null is accepted for the second tree: the unknown z is then simply dropped.
  Sauvegardeur.MettreAJour(Ref2, nullptr);
  EXPECT_EQ(Ref2.Get(u"x", 0), 5);
  EXPECT_FALSE(Ref2.ProprieteExiste(u"z"));
}

}  // namespace
}  // namespace qv
