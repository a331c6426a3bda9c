/*
 * Checks the typed parameters of the core, from their byte form to their text traces. The
 * serialisation tests build a parameter, write it through a format into a binary writer, and read
 * the bytes into another parameter, where name, flag, attribute and value are compared. Other
 * tests call the static TMethodes classes directly, since these hold the rules of a type for null
 * values, ordering and tracing. Type and class descriptions come from a registry shared by the
 * whole process, so the fixture initialises it before each test, and one test tears it down and
 * rebuilds it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "tests/support/core/serial/AideSerialisation.h"
#include "core/base/DateHeure.h"
#include "core/serial/Erreur.h"
#include "core/serial/FSElements.h"
#include "core/ordres/Initialisation.h"
#include "core/serial/ParametreBooleen.h"
#include "core/serial/ParametreCardinal.h"
#include "core/serial/ParametreDateTime.h"
#include "core/serial/ParametreDuree.h"
#include "core/serial/ParametreInt64.h"
#include "core/serial/ParametreInteger.h"
#include "core/serial/ParametreInterface.h"
#include "core/serial/ParametreObject.h"
#include "core/serial/ParametreReal.h"
#include "core/serial/ParametreSingle.h"
#include "core/serial/ParametreString.h"

namespace qv {

// A second parameter class for Booleans, declared after the first.
class TParametreBooleenBis : public TParametreType<Boolean, TMethodesBooleen> {
  // Same value type and same method class as TParametreBooleen, so the two classes compete for the
  // link from BOOLEAN to its parameter class.
  QV_PARAMETRE(TParametreBooleenBis, Boolean, TMethodesBooleen)
};
QV_DEFINIR_CLASSE(TParametreBooleenBis, TCustomParametre)

// An object that tells when it is destroyed.
class TObjetTemoin : public TObjetInterfacable {
 public:
  // ADetruit must point to a bool that outlives the object, because the destructor writes through
  // it without a check.
  TObjetTemoin(bool ALiberationAutomatique, bool* ADetruit)
      : TObjetInterfacable(ALiberationAutomatique), FDetruit(ADetruit) {}
  ~TObjetTemoin() override { *FDetruit = true; }
  // Borrowed from the test that created the object.
  bool* FDetruit;
};

namespace {

using essai::Concatener;
using essai::Ecrits;
using essai::Lecteur;
using essai::Octets;

// NaN is the null value of the floating-point types. It compares unequal even to itself, so an
// equality test could not detect it.
constexpr Double Nan = std::numeric_limits<Double>::quiet_NaN();

class Parametres : public ::testing::Test {
 protected:
  // Runs before each test in the same process, so InitialiserCore has to accept being called again
  // when the registry is already filled.
  void SetUp() override { InitialiserCore(); }
};

// The complete form of a parameter, written with the binary formatter.
TBytes FormeComplete(TCustomParametre& AParametre, const TCustomFormatSerialisation* AFormat = nullptr) {
  // A null AFormat selects the complete form. The parameter is passed as its ICustomParametre
  // interface, which is what the formats take.
  auto F = essai::Ecrivain();
  (AFormat ? AFormat : &TFSComplet::Instance())->Serialiser(static_cast<ICustomParametre*>(&AParametre), F.get());
  return Ecrits(*F);
}

using essai::EnTete;

TEST_F(Parametres, FormeCompleteOctetPourOctet) {
  TRef<TParametreBooleen> Actif = Creer<TParametreBooleen>(u"Actif", true);
  // 16 bytes: a zero byte, the name's length 5 in four bytes with the low byte first, its five
  // letters, five more zero bytes, then 1 for true. A change here breaks the reading of data
  // already written.
  EXPECT_OCTETS(Octets({0x00, 0x05, 0, 0, 0, 'A', 'c', 't', 'i', 'f', 0x00, 0, 0, 0, 0, 0x01}), FormeComplete(*Actif));
  EXPECT_EQ(FormeComplete(*Actif).size(), 16u);
  Actif->FLiberer = true;
  Actif->SetAttribut(0x01020304);
  // The flag and the attribute change the header alone; the value still takes one byte at the end.
  EXPECT_OCTETS(Concatener({EnTete("Actif", true, 0x01020304), Octets({1})}), FormeComplete(*Actif));

  struct TCas {
    const char* FNom;
    // Held through the common base, so that one loop can serve every type in the table.
    TRef<TCustomParametre> FParametre;
    TBytes FValeur;
  };
  // The bytes carry no value type: 0xFFFFFFFE as a cardinal and -2 as an integer both give FE FF
  // FF FF, so the reader must already know the class. The double 1.5 is 0x3FF8000000000000, hence
  // the final F8 3F. A string's length counts UTF-8 bytes, not characters: "é" is C3 A9, length 2.
  // An empty reference is written as the text NIL, with its length of 3.
  const TCas Cas[] = {
      {"C", TRef<TCustomParametre>(Construire<TParametreCardinal>(u"C", 0xFFFFFFFEu)), Octets({0xFE, 0xFF, 0xFF, 0xFF})},
      {"I", TRef<TCustomParametre>(Construire<TParametreInteger>(u"I", -2)), Octets({0xFE, 0xFF, 0xFF, 0xFF})},
      {"L", TRef<TCustomParametre>(Construire<TParametreInt64>(u"L", 1)), Octets({1, 0, 0, 0, 0, 0, 0, 0})},
      {"R", TRef<TCustomParametre>(Construire<TParametreReal>(u"R", 1.5)), Octets({0, 0, 0, 0, 0, 0, 0xF8, 0x3F})},
      // A single travels as an 8-byte double.
      {"S", TRef<TCustomParametre>(Construire<TParametreSingle>(u"S", 1.5f)), Octets({0, 0, 0, 0, 0, 0, 0xF8, 0x3F})},
      {"D", TRef<TCustomParametre>(Construire<TParametreDateTime>(u"D", 2.0)), Octets({0, 0, 0, 0, 0, 0, 0, 0x40})},
      {"T", TRef<TCustomParametre>(Construire<TParametreDuree>(u"T", TypeDuree::Creer(-2.0))),
       Octets({0, 0, 0, 0, 0, 0, 0, 0xC0})},
      {"Ch", TRef<TCustomParametre>(Construire<TParametreString>(u"Ch", String(u"é"))), Octets({2, 0, 0, 0, 0xC3, 0xA9})},
      {"N", TRef<TCustomParametre>(Construire<TParametreInterface>(u"N", TRef<IInterface>())),
       Octets({3, 0, 0, 0, 'N', 'I', 'L'})},
      {"O", TRef<TCustomParametre>(Construire<TParametreObject>(u"O", nullptr)), Octets({3, 0, 0, 0, 'N', 'I', 'L'})},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.FNom);
    EXPECT_OCTETS(Concatener({EnTete(C.FNom), C.FValeur}), FormeComplete(*C.FParametre));
    // The elements form is the value alone.
    EXPECT_OCTETS(C.FValeur, FormeComplete(*C.FParametre, &TFSElements::Instance()));
  }
}

// The parameter read into starts with another name and an empty value, so each check that follows
// can succeed only if the stream replaced what was there.
TEST_F(Parametres, LectureRemplaceNomDrapeauEtAttribut) {
  TRef<TParametreString> Ecrit = Creer<TParametreString>(u"Libelle", String(u"Salle 12"));
  Ecrit->FLiberer = true;
  Ecrit->SetAttribut(-7);
  const TBytes Forme = FormeComplete(*Ecrit);

  // The registry finds the class by name and the class description creates the parameter, so no
  // concrete type is needed at this point.
  TRef<IInstanciateurParametre> Instanciateur =
      Supports<IInstanciateurParametre>(TSingletonMetaInfo::GetMetaInfoParNom(u"TParametreString"));
  ASSERT_TRUE(Instanciateur);
  TRef<ICustomParametre> Lu = Instanciateur->InstancierParametre(u"Autre");
  EXPECT_EQ(Lu->GetNom(), u"Autre");
  // A plain pointer into the object that Lu keeps alive; it must not be used after Lu is released.
  auto* Parametre = dynamic_cast<TParametreString*>(Lu->GetObjet());
  ASSERT_TRUE(Parametre);
  EXPECT_TRUE(TMethodesString::EstValeurNulle(Parametre->GetValeur()));
  auto L = Lecteur(Forme);
  TFSComplet::Instance().Deserialiser(Lu.get(), L.get());
  EXPECT_EQ(Lu->GetNom(), u"Libelle");
  EXPECT_TRUE(Parametre->FLiberer);
  EXPECT_EQ(Parametre->GetAttribut(), -7);
  EXPECT_EQ(Parametre->GetValeur(), u"Salle 12");
  // Reading must stop exactly at the end of the form. One byte too few or too many would shift
  // everything that follows in a longer stream.
  EXPECT_EQ(essai::Position(*L), static_cast<Int64>(Forme.size()));

  // Read back as an object, by the name of its class.
  auto F = essai::Ecrivain();
  F->EcrireObjet(static_cast<ICustomParametre*>(Ecrit.get()), nullptr);
  auto L2 = Lecteur(Ecrits(*F));
  // Objet holds the object read and Relu merely points to it, so Objet has to stay in scope until
  // the last check.
  TObjetPossede Objet = L2->LireObjet(nullptr);
  auto* Relu = dynamic_cast<TParametreString*>(Objet.get());
  ASSERT_TRUE(Relu);
  EXPECT_EQ(Relu->GetNom(), u"Libelle");
  EXPECT_EQ(Relu->GetValeur(), u"Salle 12");
}

// Ten parameters share one stream, so a type that reads a wrong number of bytes also spoils those
// after it.
TEST_F(Parametres, AllerRetourDeChaqueType) {
  const TDateTime Date = 45000.25;
  TRef<TErreur> Erreur = Creer<TErreur>(true, u"refusé");
  // This local hides the function essai::Ecrits, which is why the call below is qualified. The
  // values are picked to show lost bits: 4000000000 does not fit a signed 32-bit integer, and
  // Int64(-1) << 40 does not fit 32 bits at all. The fractions, such as 0.25 and -3.75, are exact
  // in binary, so plain equality is enough after the trip.
  std::vector<TRef<TCustomParametre>> Ecrits = {
      TRef<TCustomParametre>(Construire<TParametreCardinal>(u"C", 4000000000u)),
      TRef<TCustomParametre>(Construire<TParametreInteger>(u"I", -5)),
      TRef<TCustomParametre>(Construire<TParametreInt64>(u"L", Int64(-1) << 40)),
      TRef<TCustomParametre>(Construire<TParametreBooleen>(u"B", true)),
      TRef<TCustomParametre>(Construire<TParametreSingle>(u"S", 0.25f)),
      TRef<TCustomParametre>(Construire<TParametreReal>(u"R", -3.75)),
      TRef<TCustomParametre>(Construire<TParametreDuree>(u"T", TypeDuree::Creer(0.5))),
      TRef<TCustomParametre>(Construire<TParametreString>(u"Ch", String(u"àé"))),
      TRef<TCustomParametre>(Construire<TParametreDateTime>(u"D", Date)),
      TRef<TCustomParametre>(Construire<TParametreInterface>(u"In", TRef<IInterface>(static_cast<IResultat*>(Erreur.get())))),
  };
  auto F = essai::Ecrivain();
  for (auto& P : Ecrits) TFSComplet::Instance().Serialiser(static_cast<ICustomParametre*>(P.get()), F.get());
  auto L = Lecteur(essai::Ecrits(*F));
  std::vector<TRef<TCustomParametre>> Lus;
  for (auto& P : Ecrits) {
    // The class is taken from the parameter written, because the complete form does not name it.
    // The empty name ensures that the names compared at the end come from the stream.
    TRef<ICustomParametre> Lu = Supports<IInstanciateurParametre>(
                                    TSingletonMetaInfo::GetMetaInfoClasse(&P->ClasseObjet()))
                                    ->InstancierParametre(u"");
    TFSComplet::Instance().Deserialiser(Lu.get(), L.get());
    // Takes a counted reference, as Lu goes away at the end of each turn.
    Lus.emplace_back(Lu->GetObjet());
  }
  // A dynamic_cast to a reference throws on a wrong class, so the test fails there instead of
  // following a null pointer.
  EXPECT_EQ(dynamic_cast<TParametreCardinal&>(*Lus[0]).GetValeur(), 4000000000u);
  EXPECT_EQ(dynamic_cast<TParametreInteger&>(*Lus[1]).GetValeur(), -5);
  EXPECT_EQ(dynamic_cast<TParametreInt64&>(*Lus[2]).GetValeur(), Int64(-1) << 40);
  EXPECT_TRUE(dynamic_cast<TParametreBooleen&>(*Lus[3]).GetValeur());
  EXPECT_EQ(dynamic_cast<TParametreSingle&>(*Lus[4]).GetValeur(), 0.25f);
  EXPECT_EQ(dynamic_cast<TParametreReal&>(*Lus[5]).GetValeur(), -3.75);
  EXPECT_EQ(dynamic_cast<TParametreDuree&>(*Lus[6]).GetValeur().Valeur(), 0.5);
  EXPECT_EQ(dynamic_cast<TParametreString&>(*Lus[7]).GetValeur(), u"àé");
  EXPECT_EQ(dynamic_cast<TParametreDateTime&>(*Lus[8]).GetValeur(), Date);
  // The interface parameter carried a whole object: the copy must still answer as an error and
  // keep its accented message.
  TRef<IResultat> Resultat = Supports<IResultat>(dynamic_cast<TParametreInterface&>(*Lus[9]).GetValeur());
  ASSERT_TRUE(Resultat);
  EXPECT_TRUE(Resultat->EstErreur());
  EXPECT_EQ(Resultat->GetMessage(), u"refusé");
  for (size_t I = 0; I < Ecrits.size(); ++I) EXPECT_EQ(Lus[I]->GetNom(), Ecrits[I]->GetNom());
}

// Null means "no value", which differs from zero: an empty string, a NaN and a nil reference are
// null, while false, 0 and 0.0 are ordinary values.
TEST_F(Parametres, ValeursNulles) {
  EXPECT_TRUE(TMethodesString::EstValeurNulle(u""));
  // A blank counts as content; the string is not trimmed first.
  EXPECT_FALSE(TMethodesString::EstValeurNulle(u" "));
  EXPECT_FALSE(TMethodesBooleen::EstValeurNulle(false));
  EXPECT_FALSE(TMethodesInteger::EstValeurNulle(0));
  EXPECT_FALSE(TMethodesCardinal::EstValeurNulle(0));
  EXPECT_FALSE(TMethodesInt64::EstValeurNulle(0));
  EXPECT_TRUE(TMethodesDateTime::EstValeurNulle(Nan));
  EXPECT_TRUE(TMethodesReal::EstValeurNulle(Nan));
  EXPECT_TRUE(TMethodesSingle::EstValeurNulle(std::numeric_limits<Single>::quiet_NaN()));
  EXPECT_TRUE(TMethodesDuree::EstValeurNulle(TypeDuree::Creer(Nan)));
  EXPECT_FALSE(TMethodesDateTime::EstValeurNulle(0.0));
  EXPECT_FALSE(TMethodesReal::EstValeurNulle(0.0));
  EXPECT_FALSE(TMethodesDuree::EstValeurNulle(TypeDuree::Creer(0.0)));
  EXPECT_TRUE(TMethodesInterface::EstValeurNulle(TRef<IInterface>()));
  EXPECT_TRUE(TMethodesObject::EstValeurNulle(nullptr));

  // Emptied values.
  String Texte = u"x";
  TMethodesString::Vider(Texte, false);
  EXPECT_TRUE(Texte.empty());
  TDateTime Date = 3.0;
  TMethodesDateTime::Vider(Date, false);
  // Emptying a date gives 0.0, not NaN. As 0.0 is not a null date, a date that was emptied does
  // not pass EstValeurNulle.
  EXPECT_EQ(Date, 0.0);
}

TEST_F(Parametres, Comparaisons) {
  // Reals are compared with a tolerance: a gap of 1E-13 counts as equal, a gap of 0.1 does not.
  EXPECT_EQ(TMethodesReal::Comparer(1.0, 1.0 + 1E-13, 0), 0);
  EXPECT_EQ(TMethodesReal::Comparer(1.0, 1.1, 0), -1);
  EXPECT_EQ(TMethodesReal::Comparer(1.0, 1.1, 1), 1);
  EXPECT_EQ(TMethodesReal::Comparer(1.0, 1.1, 2), -1);  // only mode 1 reverses
  EXPECT_EQ(TMethodesDateTime::Comparer(2.0, 1.0, 1), -1);
  // The gap of 5E-5 is under the tolerance, the gap of 1E-3 in the next check is over it.
  EXPECT_EQ(TMethodesSingle::Comparer(1.0f, 1.00005f, 0), 0);  // tolerance 1E-4
  EXPECT_EQ(TMethodesSingle::Comparer(1.0f, 1.001f, 0), -1);
  // Durations ignore the mode: 1.0 comes before 2.0 even in mode 1, which reverses the other types
  // tested here.
  for (Integer Mode : {0, 1, 2}) {
    EXPECT_EQ(TMethodesDuree::Comparer(TypeDuree::Creer(1.0), TypeDuree::Creer(2.0), Mode), -1);
    EXPECT_EQ(TMethodesDuree::Comparer(TypeDuree::Creer(1.0), TypeDuree::Creer(1.0 + 1E-13), Mode), 0);
  }
  // Case is ignored. In the next check "abc" comes before "abd", and mode 1 turns that -1 into 1.
  EXPECT_EQ(TMethodesString::Comparer(u"abc", u"ABC", 0), 0);
  EXPECT_EQ(TMethodesString::Comparer(u"abc", u"abd", 1), 1);
  EXPECT_EQ(TMethodesBooleen::Comparer(false, true, 0), -1);
  // Needs an unsigned comparison: read as signed, 0xFFFFFFFF would be -1 and the result would
  // flip.
  EXPECT_EQ(TMethodesCardinal::Comparer(0xFFFFFFFFu, 1u, 0), 1);
  EXPECT_EQ(TMethodesInteger::Comparer(-1, 1, 0), -1);
  // Cut to 32 bits, 2^40 would be 0 and thus smaller than 1, giving 1 in mode 1. The expected -1
  // shows that the full width is compared.
  EXPECT_EQ(TMethodesInt64::Comparer(Int64(1) << 40, 1, 1), -1);
  TRef<TErreur> A = Creer<TErreur>(), B = Creer<TErreur>();
  IInterface* PA = static_cast<IResultat*>(A.get());
  IInterface* PB = static_cast<IResultat*>(B.get());
  // Which of two distinct objects comes first is not fixed, so the test keeps the order found. It
  // then requires that mode 1 negates it and that the interface methods agree with the object
  // methods.
  const TypeResultatComparaison Ordre = TMethodesObject::Comparer(PA, PB, 0);
  EXPECT_NE(Ordre, 0);
  EXPECT_EQ(TMethodesObject::Comparer(PA, PB, 1), -Ordre);
  EXPECT_EQ(TMethodesInterface::Comparer(TRef<IInterface>(PA), TRef<IInterface>(PB), 0), Ordre);
}

TEST_F(Parametres, ObjetPossedeOuNonSelonLeDrapeau) {
  bool Premier = false, Second = false, Troisieme = false;
  // Built without automatic release, so a destruction seen below comes from the parameter's flag
  // or from the explicit Liberer.
  auto* ObjetPremier = Construire<TObjetTemoin>(false, &Premier);
  auto* ObjetSecond = Construire<TObjetTemoin>(false, &Second);
  auto* ObjetTroisieme = Construire<TObjetTemoin>(false, &Troisieme);
  {
    TRef<TParametreObject> Possede = Creer<TParametreObject>(u"O", static_cast<IInterface*>(ObjetPremier));
    // Set before any replacement, since the flag decides what happens to the object that SetValeur
    // pushes out.
    Possede->FLiberer = true;
    // Freeing the old value without first comparing it with the new one would leave the parameter
    // holding a destroyed object.
    Possede->SetValeur(ObjetPremier);  // the very object held: kept
    EXPECT_FALSE(Premier);
    Possede->SetValeur(ObjetSecond);
    EXPECT_TRUE(Premier);
    EXPECT_FALSE(Second);
  }
  EXPECT_TRUE(Second);  // freed with its owner

  // The flag is left alone here, so neither replacing the value nor releasing the parameter
  // destroys the object.
  TRef<TParametreObject> NonPossede = Creer<TParametreObject>(u"O", static_cast<IInterface*>(ObjetTroisieme));
  NonPossede->SetValeur(nullptr);
  EXPECT_FALSE(Troisieme);
  NonPossede.Vider();
  EXPECT_FALSE(Troisieme);
  // The object still belongs to the test, which has to free it itself.
  ObjetTroisieme->Liberer();
  EXPECT_TRUE(Troisieme);
}

TEST_F(Parametres, ObjetNilOuLuAppartientAuParametre) {
  TRef<TParametreObject> Nul = Creer<TParametreObject>(u"O", nullptr);
  // Its name differs from the one written, so finding "O" afterwards shows that the header was
  // read along with the nil value.
  TRef<TParametreObject> Relu = Creer<TParametreObject>(u"X", nullptr);
  {
    auto L = Lecteur(FormeComplete(*Nul));
    TFSComplet::Instance().Deserialiser(static_cast<ICustomParametre*>(Relu.get()), L.get());
  }
  EXPECT_EQ(Relu->GetValeur(), nullptr);
  EXPECT_EQ(Relu->GetNom(), u"O");

  // An object read: created from its name, owned by the parameter though the flag read is
  // false (the leak checker of the sanitizer build would report it otherwise).
  TRef<TErreur> Erreur = Creer<TErreur>(true, u"refusé");
  // The cast goes through IResultat to reach that interface's IInterface base. The identity check
  // below takes the same path, so it compares like with like.
  TRef<TParametreObject> Ecrit = Creer<TParametreObject>(u"O", static_cast<IInterface*>(static_cast<IResultat*>(Erreur.get())));
  const TBytes Forme = FormeComplete(*Ecrit);
  for (int Fois = 0; Fois < 2; ++Fois) {  // the second reading frees the first object read
    auto L = Lecteur(Forme);
    TFSComplet::Instance().Deserialiser(static_cast<ICustomParametre*>(Relu.get()), L.get());
  }
  EXPECT_FALSE(Relu->FLiberer);
  // Taken before the parameter is released: this counted reference is what lets the object read
  // outlive Relu.
  TRef<IResultat> Lu = Supports<IResultat>(Relu->GetValeur());
  ASSERT_TRUE(Lu);
  // Reading creates a new object with the same content; it does not find the original again.
  EXPECT_NE(static_cast<IInterface*>(Lu.get()), static_cast<IInterface*>(static_cast<IResultat*>(Erreur.get())));
  EXPECT_EQ(Lu->GetMessage(), u"refusé");
  // Kept beyond the parameter by a counted reference.
  Relu.Vider();
  EXPECT_EQ(Lu->GetMessage(), u"refusé");
}

TEST_F(Parametres, AssignerCopieNomDrapeauEtValeur) {
  TRef<TParametreCardinal> Source = Creer<TParametreCardinal>(u"Source", 12u);
  Source->FLiberer = true;
  Source->SetAttribut(3);
  TRef<TParametreCardinal> Cible = Creer<TParametreCardinal>(u"Cible", 0u);
  Cible->Assigner(Source.get());
  EXPECT_EQ(Cible->GetNom(), u"Source");
  EXPECT_TRUE(Cible->FLiberer);
  EXPECT_EQ(Cible->GetValeur(), 12u);
  // The attribute stays at 0 although the source has 3. Assigner leaves it out, unlike reading
  // from a stream, which replaces it.
  EXPECT_EQ(Cible->GetAttribut(), 0);

  TRef<TParametreInteger> Autre = Creer<TParametreInteger>(u"Autre", 1);
  // The source must be of a matching class. The refusal comes before the name is copied, so the
  // target is still called "Source" and not "Autre".
  EXPECT_THROW(Cible->Assigner(Autre.get()), EInvalidCast);
  EXPECT_EQ(Cible->GetNom(), u"Source");
}

TEST_F(Parametres, MetaInformationsDesTypes) {
  struct TCas {
    const char16_t* FNom;
    const char16_t* FParametre;
  };
  // Lookup ignores case, and several names can lead to one type: LONGWORD, LongCard and UINT32 to
  // the cardinal, LONGINT to the integer, DOUBLE to the real.
  const TCas Cas[] = {{u"BOOLEAN", u"TPARAMETREBOOLEEN"},   {u"cardinal", u"TPARAMETRECARDINAL"},
                      {u"LONGWORD", u"TPARAMETRECARDINAL"}, {u"LongCard", u"TPARAMETRECARDINAL"},
                      {u"UINT32", u"TPARAMETRECARDINAL"},   {u"tdatetime", u"TPARAMETREDATETIME"},
                      {u"TYPEDUREE", u"TPARAMETREDUREE"},   {u"INT64", u"TPARAMETREINT64"},
                      {u"INTEGER", u"TPARAMETREINTEGER"},   {u"LONGINT", u"TPARAMETREINTEGER"},
                      {u"IINTERFACE", u"TPARAMETREINTERFACE"}, {u"TOBJECT", u"TPARAMETREOBJECT"},
                      {u"REAL", u"TPARAMETREREAL"},         {u"DOUBLE", u"TPARAMETREREAL"},
                      {u"SINGLE", u"TPARAMETRESINGLE"},     {u"STRING", u"TPARAMETRESTRING"}};
  for (const TCas& C : Cas) {
    // Narrows each UTF-16 unit to one char, which is enough because the names in the table are
    // plain ASCII.
    SCOPED_TRACE(std::string(StringView(C.FNom).begin(), StringView(C.FNom).end()));
    TRef<IMetaInfo> Type = TSingletonMetaInfo::GetMetaInfoParNom(C.FNom);
    ASSERT_TRUE(Type);
    TRef<IAvecClasseParametre> Lien = Supports<IAvecClasseParametre>(Type);
    ASSERT_TRUE(Lien);
    TRef<IMetaInfoClasse> Classe = Lien->GetMetaInfoClasseParametre();
    ASSERT_TRUE(Classe);
    EXPECT_EQ(Classe->GetNom(), C.FParametre);
    // And back.
    TRef<IAvecMetaInfoTypeDonnee> Retour = Supports<IAvecMetaInfoTypeDonnee>(Classe);
    ASSERT_TRUE(Retour);
    // The way back ends at the very description found by name, even for an alias, so aliases share
    // one description instead of having copies.
    EXPECT_EQ(Retour->GetMetaInfoTypeDonnee(), Type);
  }
  EXPECT_EQ(TSingletonMetaInfo::GetGuidMetaInfo(TSingletonMetaInfo::GetMetaInfoParNom(u"IINTERFACE").get()),
            IInterface::IID);
  EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom(u"DOUBLE"), TSingletonMetaInfo::GetMetaInfoParNom(u"REAL"));
  // The name keeps the spelling it was declared with, whatever the case used to look it up.
  EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom(u"TDateTime")->GetNom(), u"TDateTime");
}

// The link from parameter class to type exists for both classes, but the link from type to
// parameter class stays with the first one declared. Otherwise a late declaration would change the
// class used for Booleans everywhere.
TEST_F(Parametres, UnSecondParametrePourUnTypeLaissePremier) {
  TRef<IMetaInfoClasse> Bis = TParametreBooleenBis::DeclarerMetaInfoClasse();
  TRef<IMetaInfo> Booleen = TSingletonMetaInfo::GetMetaInfoParNom(u"BOOLEAN");
  EXPECT_EQ(Supports<IAvecMetaInfoTypeDonnee>(Bis)->GetMetaInfoTypeDonnee(), Booleen);
  EXPECT_EQ(Supports<IAvecClasseParametre>(Booleen)->GetMetaInfoClasseParametre()->GetNom(), u"TPARAMETREBOOLEEN");
  // Declared once.
  EXPECT_EQ(TParametreBooleenBis::DeclarerMetaInfoClasse(), Bis);
}

TEST_F(Parametres, LiensRefaitsApresLaFinalisationDuRegistre) {
  // Finalising drops the descriptions and their links. InitialiserCore must then rebuild both, and
  // a guard that made it run just once per process would break this test.
  TSingletonMetaInfo::Finaliser();
  InitialiserCore();
  TRef<IMetaInfo> Reel = TSingletonMetaInfo::GetMetaInfoParNom(u"REAL");
  ASSERT_TRUE(Reel);
  EXPECT_EQ(Supports<IAvecClasseParametre>(Reel)->GetMetaInfoClasseParametre()->GetNom(), u"TPARAMETREREAL");
}

TEST_F(Parametres, Traces) {
  // One tracer serves the whole test, so each call has to return its own text alone, with nothing
  // left over from the call before.
  TTraceurTexte Traceur;
  TRef<TParametreBooleen> Actif = Creer<TParametreBooleen>(u"Actif", true);
  // A parameter's trace nests its type four spaces in and its value two further.
  EXPECT_EQ(Actif->Tracer(false, &Traceur),
            u"TParametreBooleen\r\n"
            u"    BOOLEAN\r\n"
            u"      Valeur = TRUE\r\n");
  TRef<TParametreDuree> Duree = Creer<TParametreDuree>(u"T", TypeDuree::Creer(1.5));
  // 1.5 days reads as 1 day and 12 hours. The number is written with a point here, whereas the
  // real traced below uses a comma.
  EXPECT_EQ(TMethodesDuree::Tracer(Duree->GetValeur(), false, &Traceur),
            u"TypeDuree\r\n  Valeur = 1.5 soit 1 jour 12 heures\r\n");
  EXPECT_EQ(TMethodesDateTime::Tracer(EncodeDateTime(2024, 9, 2, 8, 30, 0, 0), false, &Traceur),
            u"TDateTime\r\n  Valeur = 02/09/2024 08:30:00\r\n");
  // The day comes first, and a date without a time of day is written without one.
  EXPECT_EQ(TMethodesDateTime::DateHeureEnTexte(EncodeDate(2024, 9, 2)), u"02/09/2024");
  EXPECT_EQ(TMethodesReal::Tracer(-2.5, false, &Traceur), u"REAL\r\n  Valeur = -2,5\r\n");

  // A reference: its address line, produced before the paragraph is opened, keeps the
  // paragraph's indentation.
  EXPECT_EQ(TMethodesInterface::Tracer(TRef<IInterface>(), false, &Traceur),
            u"IINTERFACE\r\nValeur = $00000000\r\n  NIL\r\n");
  // Declared before Objet: locals are destroyed in reverse order, so the bool still exists when
  // the destructor writes to it.
  bool Detruit = false;
  TRef<TObjetTemoin> Objet = Creer<TObjetTemoin>(true, &Detruit);
  const String Trace = TMethodesObject::Tracer(static_cast<IAvecConteneur*>(Objet.get()), false, &Traceur);
  // The address changes from run to run, so the text is checked by its beginning and its end.
  EXPECT_TRUE(Trace.starts_with(u"TOBJECT\r\nValeur = $")) << std::string(Trace.begin(), Trace.end());
  EXPECT_TRUE(Trace.ends_with(u"\r\n  Objet non traçable\r\n"));
  // An object that traces itself.
  TRef<TParametreInteger> Entier = Creer<TParametreInteger>(u"I", 7);
  const String TraceTracable = TMethodesInterface::Tracer(TRef<IInterface>(static_cast<ICustomParametre*>(Entier.get())),
                                                          false, &Traceur);
  // The parameter's own trace appears whole, shifted two spaces to sit inside the reference's
  // paragraph: its class at 2, its type at 6, its value at 8.
  EXPECT_TRUE(TraceTracable.ends_with(u"  TParametreInteger\r\n      INTEGER\r\n        Valeur = 7\r\n"))
      << std::string(TraceTracable.begin(), TraceTracable.end());

  EXPECT_FALSE(Actif->VersChaine().empty());
  // Turning the trace off silences both routes: VersChaine and a direct call to Tracer each give
  // an empty string.
  Actif->SetAvecTrace(false);
  EXPECT_TRUE(Actif->VersChaine().empty());
  EXPECT_TRUE(Actif->Tracer(false, &Traceur).empty());
}

}  // namespace
}  // namespace qv
