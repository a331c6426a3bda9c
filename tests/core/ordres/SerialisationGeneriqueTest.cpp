/*
 * Checks the serialisers chosen from a type's description: raw values, records, arrays, objects,
 * interfaces and strings. Macros declare the sample records, Info finds the description of a type,
 * SerialisateurDe makes a serialiser from it, and Ecrire and Lire carry a value through a
 * container and a formatter. Most tests compare the bytes with a form written out by hand, read
 * them back, and then try truncated or impossible input. The last ones deal with the parameter
 * descriptions themselves: search by full name, the dictionary, and their own written and traced
 * forms.
 */
#include "core/serial/SerialisationAuto.h"

#include <gtest/gtest.h>

#include "tests/support/core/serial/AideSerialisation.h"
#include "core/objets/Enregistrement.h"
#include "core/serial/Erreur.h"
#include "core/ordres/Initialisation.h"
#include "core/serial/SerialisateurParametreObject.h"
#include "core/serial/SerialisateurParametreRaw.h"
#include "core/serial/SerialisateurParametreRecord.h"
#include "core/serial/SerialisateurParametreTableauDynamique.h"
#include "core/base/Chaines.h"
#include "core/base/Unicode.h"
#include "core/serial/SerialisateurParametreTableauOuvert.h"
#include "core/serial/SerialisateurParametreWideString.h"

namespace qv {
namespace {

// Counts its live instances, so a test can see that a read created an object and that a release
// destroyed it. The counter is shared by the whole class, and the test that uses it expects
// absolute values: an instance left alive elsewhere would upset them.
class TObjetLocal : public TObjetSerialisable {
  QV_CLASSE(TObjetLocal)
 public:
  explicit TObjetLocal(bool ALiberationAutomatique = false) : TObjetSerialisable(ALiberationAutomatique) { ++Vivants; }
  ~TObjetLocal() override { --Vivants; }
  static inline int Vivants = 0;
};

}  // namespace
// The unnamed namespace is closed for this line and reopened after it, so that the macro's
// definitions land directly in qv, where the class name is still visible.
QV_DEFINIR_CLASSE(TObjetLocal, TObjetSerialisable)
namespace {

using essai::Ecrits;
using essai::Ecrivain;
using essai::Lecteur;
using essai::Octets;

// The Byte between two Integers leaves a gap in memory: a at 0, b at 4, c at 8, 12 bytes in all.
// The written form has no gap and takes 4 + 1 + 4 = 9 bytes.
#define QV_CHAMPS_TypeEssaiTriple(C) \
  C(Integer, a)                      \
  C(Byte, b)                         \
  C(Integer, c)
QV_ENREGISTREMENT(TypeEssaiTriple)

#define QV_CHAMPS_TypeEssaiEleve(C) \
  C(Cardinal, Numero)               \
  C(String, Nom)
QV_ENREGISTREMENT(TypeEssaiEleve)

// Stored layout: Drapeau 0, Coefficient 8, Nom 16 (a 4-byte reference), Rang 20; 24 bytes.
#define QV_CHAMPS_TypeEssaiStocke(C) \
  C(Byte, Drapeau)                   \
  C(Double, Coefficient)             \
  C(String, Nom)                     \
  C(Integer, Rang)
QV_ENREGISTREMENT(TypeEssaiStocke)

// One field of each kind read straight into the record, and two read through their container.
#define QV_CHAMPS_TypeEssaiGenres(C) \
  C(Boolean, Actif)                  \
  C(SmallInt, Rang)                  \
  C(Cardinal, Numero)                \
  C(Int64, Total)                    \
  C(Single, Poids)                   \
  C(Double, Coefficient)             \
  C(TDateTime, Naissance)            \
  C(String, Nom)                     \
  C(TypeEssaiTriple, Triple)         \
  C(std::vector<Cardinal>, Notes)    \
  C(String, Prenom)
QV_ENREGISTREMENT(TypeEssaiGenres)

enum class TypeEssaiSemaine : Byte {};
// The bounds decide the size of a set over this type: 52 values at eight to a byte need 7 bytes,
// the size expected by TailleBruteParGenre.
QV_BORNES_ENUMERATION(TypeEssaiSemaine, 1, 52)
enum class TypeEssaiOctet : Byte {};
// Eight values, 0 to 7, fit in a single byte, the smallest set.
QV_BORNES_ENUMERATION(TypeEssaiOctet, 0, 7)

// The records of this file are found by argument-dependent lookup, the scalars through qv.
template <class T>
const TInfoType* Info() {
  using ::qv::InfoTypeDe;
  // The null pointer carries only the type: overload resolution chooses the description from T*,
  // with no object to build. The using-declaration leaves argument-dependent lookup active, which
  // a function declared in this block would switch off.
  return InfoTypeDe(static_cast<T*>(nullptr));
}

// The caller must keep the returned reference for as long as it uses a raw pointer taken from it.
// Where a test passes SerialisateurDe<T>().get() straight to a call, the temporary lasts until the
// end of that whole expression.
template <class T>
TRef<ISerialisateurParametre> SerialisateurDe(const String& ANom = u"Valeur") {
  return CreerSerialisateur(ANom, Info<T>(), nullptr);
}

// A value through its serialiser: copied into a container, written, and the bytes returned.
template <class T>
TBytes Ecrire(ISerialisateurParametre* ASerialisateur, const T& AValeur, bool AContenuSeul = false,
              std::unique_ptr<TBinaryFormatter> AFormatter = Ecrivain()) {
  TGestionnaireConteneurs Gestionnaire;
  auto Description = CreerPossede<TInfoParametreServiceInvocable>();
  // Set before GetOrCreate, which receives nothing but the description to learn what storage the
  // value needs.
  Description->SetSerialisateur(ASerialisateur);
  TConteneurParametre* Conteneur = Gestionnaire.GetOrCreate(Description.get());
  // The value goes through untyped addresses, so nothing checks T against the serialiser: T must
  // be the type the serialiser was made for, or have the same layout, as in the variant-part test.
  ASerialisateur->Copier(&AValeur, Conteneur->FAdresseValeur, false);
  ASerialisateur->EcrireValeur(Conteneur, AFormatter.get(), AContenuSeul);
  ASerialisateur->ViderConteneur(Conteneur, false);
  return Ecrits(*AFormatter);
}

// The counterpart of Ecrire: reads the bytes into a container, then copies the value out. A read
// error leaves through LireValeur before the copy and the position check, and this is what the
// truncation tests catch.
template <class T>
T Lire(ISerialisateurParametre* ASerialisateur, const TBytes& AOctets) {
  TGestionnaireConteneurs Gestionnaire;
  auto Description = CreerPossede<TInfoParametreServiceInvocable>();
  Description->SetSerialisateur(ASerialisateur);
  TConteneurParametre* Conteneur = Gestionnaire.GetOrCreate(Description.get());
  const auto Formatter = Lecteur(AOctets);
  ASerialisateur->LireValeur(Conteneur, Formatter.get(), false);
  // Initialised first, because Copier writes over an existing value; a string or a vector must
  // already be constructed at that address.
  T Valeur{};
  ASerialisateur->Copier(Conteneur->FAdresseValeur, &Valeur, false);
  // Comes after the copy, since it empties the container. With false, the objects pointed to are
  // not freed: a pointer returned by Lire stays valid and becomes the caller's to release.
  ASerialisateur->ViderConteneur(Conteneur, false);
  // Every byte must have been used, so each call to Lire also checks that the reader stops at the
  // right place.
  EXPECT_EQ(essai::Position(*Formatter), static_cast<Int64>(AOctets.size()));
  return Valeur;
}

class SerialisationGenerique : public ::testing::Test {
 protected:
  void SetUp() override { InitialiserCore(); }
};

TEST_F(SerialisationGenerique, EnregistrementChampParChampSansRemplissage) {
  TRef<ISerialisateurParametre> S = SerialisateurDe<TypeEssaiTriple>(u"Triple");
  auto* Record = dynamic_cast<TSerialisateurParametreRecord*>(S.get());
  ASSERT_TRUE(Record);
  TListeInfoParametresServiceInvocable& Champs = Record->Champs();
  ASSERT_EQ(Champs.NombreParametres(), 3);
  // The offsets are those of the C++ record, padding included, while the sizes are those of the
  // fields alone: b counts for 1 byte, although c starts 4 bytes after it.
  const struct {
    const char16_t* Nom;
    Integer Decalage;
    Integer Taille;
  } Attendus[] = {{u"a", 0, 4}, {u"b", 4, 1}, {u"c", 8, 4}};
  for (Integer I = 0; I < 3; ++I) {
    TInfoParametreServiceInvocable* Champ = Champs.Parametres(I);
    EXPECT_EQ(Champ->FNom, Attendus[I].Nom);
    // The full name of a field is the name given to the serialiser, a dot, then the field's name:
    // "Triple.a".
    EXPECT_EQ(Champ->FNomComplet, u"Triple." + String(Attendus[I].Nom));
    EXPECT_EQ(Champ->FDecalage, Attendus[I].Decalage);
    EXPECT_TRUE(dynamic_cast<TSerialisateurParametreRaw*>(Champ->Serialisateur()));
    EXPECT_EQ(Champ->Taille(), Attendus[I].Taille);
  }

  const TypeEssaiTriple Valeur{-2, 7, 0x01020304};
  // Field by field and low byte first: -2 gives FE FF FF FF, 7 gives 07, and 0x01020304 gives 04
  // 03 02 01. With sizes, three buffers add 4 bytes each, so 9 becomes 21.
  const TBytes Forme = Ecrire(S.get(), Valeur);
  EXPECT_OCTETS(Octets({0xFE, 0xFF, 0xFF, 0xFF, 0x07, 0x04, 0x03, 0x02, 0x01}), Forme);
  EXPECT_EQ(Lire<TypeEssaiTriple>(S.get(), Forme), Valeur);
  // The formatter with sizes puts its size before each buffer.
  EXPECT_EQ(Ecrire(S.get(), Valeur, false, Ecrivain<TBinaryFormatterWithSize>()).size(), 21u);
}

TEST_F(SerialisationGenerique, EnregistrementDeChaqueGenreRelu) {
  TRef<ISerialisateurParametre> S = SerialisateurDe<TypeEssaiGenres>(u"Genres");
  TypeEssaiGenres Valeur{true, -3, 0xFEDCBA98, -1234567890123, 1.5f, -2.25, 45000.75, u"L\u00e9a \U0001F600", {-2, 7, 9},
                         {4, 5}, u""};
  // The same bytes as the fields written one by one, read back equal, with either formatter.
  auto Formatter = Ecrivain();
  Formatter->EcrireBooleen(Valeur.Actif);
  Formatter->EcrireSmallInt(Valeur.Rang);
  Formatter->EcrireCardinal(Valeur.Numero);
  Formatter->EcrireInt64(Valeur.Total);
  Formatter->EcrireSingle(Valeur.Poids);
  Formatter->EcrireDouble(Valeur.Coefficient);
  Formatter->EcrireDateTime(Valeur.Naissance);
  Formatter->EcrireChaine(Valeur.Nom);
  // The nested record adds nothing of its own: its three fields follow one another as if they
  // belonged to the outer record.
  Formatter->EcrireInteger(Valeur.Triple.a);
  Formatter->EcrireByte(Valeur.Triple.b);
  Formatter->EcrireInteger(Valeur.Triple.c);
  // A vector is written as its count, 2, then its elements, the 4 and 5 of Notes.
  Formatter->EcrireLongInt(2);
  Formatter->EcrireCardinal(4);
  Formatter->EcrireCardinal(5);
  Formatter->EcrireChaine(Valeur.Prenom);
  const TBytes Forme = Ecrits(*Formatter);
  EXPECT_OCTETS(Forme, Ecrire(S.get(), Valeur));
  EXPECT_EQ(Lire<TypeEssaiGenres>(S.get(), Forme), Valeur);
  const TBytes FormeAvecTailles = Ecrire(S.get(), Valeur, false, Ecrivain<TBinaryFormatterWithSize>());
  {
    // Lire builds its reader without sizes, so the passage through a container is repeated here
    // with the other formatter.
    TGestionnaireConteneurs Gestionnaire;
    auto Description = CreerPossede<TInfoParametreServiceInvocable>();
    Description->SetSerialisateur(S);
    TConteneurParametre* Conteneur = Gestionnaire.GetOrCreate(Description.get());
    S->LireValeur(Conteneur, Lecteur<TBinaryFormatterWithSize>(FormeAvecTailles).get(), false);
    // Compared in place, before ViderConteneur empties the container.
    EXPECT_EQ(*static_cast<TypeEssaiGenres*>(Conteneur->FAdresseValeur), Valeur);
    S->ViderConteneur(Conteneur, false);
  }

  // Every cut short raises the read error; a string longer than what follows is refused before
  // anything is allocated; invalid UTF-8 gives U+FFFD, as before.
  for (size_t Longueur = 0; Longueur < Forme.size(); ++Longueur)
    EXPECT_THROW(Lire<TypeEssaiGenres>(S.get(), TBytes(Forme.begin(), Forme.begin() + static_cast<std::ptrdiff_t>(Longueur))),
                 EReadError)
        << Longueur;
  // Where Nom starts in the written form: the sizes of the seven fields before it, Actif to
  // Naissance, 35 bytes in all. Adding a field before Nom or changing a type there means changing
  // this sum.
  constexpr std::ptrdiff_t DebutNom = 1 + 2 + 4 + 8 + 4 + 8 + 8;
  TBytes Hostile(Forme.begin(), Forme.begin() + DebutNom);
  // Announces a string of 0x7FFFFFFF bytes, 2147483647, with a single byte behind it.
  for (Byte O : Octets({0xFF, 0xFF, 0xFF, 0x7F, 0x41})) Hostile.push_back(O);
  EXPECT_THROW(Lire<TypeEssaiGenres>(S.get(), Hostile), EReadError);
  TypeEssaiGenres Invalide = Valeur;
  Invalide.Nom = u"a\uFFFDb\uFFFD\uFFFD";  // one per byte of a sequence cut short
  TBytes Mauvais(Forme.begin(), Forme.begin() + DebutNom);
  // Five bytes that give five characters: C3 opens a two-byte sequence which b does not continue,
  // so it is replaced and b is kept; ED A0 would open a surrogate, which UTF-8 forbids, and each
  // of its bytes is replaced.
  for (Byte O : Octets({5, 0, 0, 0, 'a', 0xC3, 'b', 0xED, 0xA0})) Mauvais.push_back(O);
  // Skips the valid name, its 4-byte length and 9 bytes of text, from 35 to 48. The fields after
  // it are then appended unchanged, which shows that reading resumes at the right place after the
  // bad string.
  const auto FinNom = DebutNom + 4 + static_cast<std::ptrdiff_t>(StringVersUtf8(Valeur.Nom).size());
  Mauvais.insert(Mauvais.end(), Forme.begin() + FinNom, Forme.end());
  EXPECT_EQ(Lire<TypeEssaiGenres>(S.get(), Mauvais), Invalide);
}

TEST_F(SerialisationGenerique, PartieVariableEnUneEntreeBrute) {
  // A record whose third field starts over the second: the variant part.
  static const std::vector<TChampEnregistrement> Champs = {
      {u"Genre", Info<Integer>(), 0, 0}, {u"Entier", Info<Integer>(), 4, 4}, {u"Octet", Info<Byte>(), 4, 4},
      {u"Apres", Info<Integer>(), 8, 8}};
  // A description built by hand, as the record macro would not make two fields overlap. The
  // serialiser made below receives its address, so it is declared first and destroyed after it;
  // the field list is static.
  TInfoType Variante;
  Variante.FGenre = TGenreType::tkRecord;
  Variante.FNom = u"TypeVariante";
  Variante.FTaille = 12;
  Variante.FChamps = &Champs;
  const TypeInfoEnregistrement Disposition = DecrireEnregistrement(&Variante);
  // Entier and Octet both start at 4. From there to the end of the record everything becomes one
  // entry, Apres included: 12 - 4 = 8 bytes. With Genre, that makes two entries for four fields.
  ASSERT_EQ(Disposition.InfoChamps.size(), 2u);
  EXPECT_EQ(Disposition.InfoChamps[0].Nom, u"Genre");
  EXPECT_EQ(Disposition.InfoChamps[0].Taille, 4);
  EXPECT_EQ(Disposition.InfoChamps[1].Nom, u"PartieVariableTypeVariante");
  // No single field describes this entry, so it has no type information and is handled as plain
  // bytes.
  EXPECT_EQ(Disposition.InfoChamps[1].PtrInfoChamp, nullptr);
  EXPECT_EQ(Disposition.InfoChamps[1].Offset, 4);
  EXPECT_EQ(Disposition.InfoChamps[1].Taille, 8);

  TRef<ISerialisateurParametre> S = CreerSerialisateur(u"V", &Variante, nullptr);
  // The serialiser's fields are the layout's entries, with their full names and offsets.
  auto* Record = dynamic_cast<TSerialisateurParametreRecord*>(S.get());
  ASSERT_NE(Record, nullptr);
  ASSERT_EQ(Record->Champs().NombreParametres(), 2);
  EXPECT_EQ(Record->Champs().Parametres(0)->FNomComplet, u"V.Genre");
  EXPECT_EQ(Record->Champs().Parametres(1)->FNom, u"PartieVariableTypeVariante");
  EXPECT_EQ(Record->Champs().Parametres(1)->FNomComplet, u"V.PartieVariableTypeVariante");
  EXPECT_EQ(Record->Champs().Parametres(1)->FDecalage, 4);
  // Laid out like the description, three Integers at 0, 4 and 8. Its address is passed untyped, so
  // the offsets must agree.
  struct {
    Integer Genre = 1;
    Integer Entier = 0x0A0B0C0D;
    Integer Apres = 3;
  } Valeur;
  // The 8 bytes of the variant part leave as one block, as they lie in memory: 0x0A0B0C0D low byte
  // first, then the 3.
  EXPECT_OCTETS(Octets({1, 0, 0, 0, 0x0D, 0x0C, 0x0B, 0x0A, 3, 0, 0, 0}), Ecrire(S.get(), Valeur));
}

TEST_F(SerialisationGenerique, TailleBruteParGenre) {
  // The size is that of the raw buffer of each kind. It can differ from what a parameter occupies:
  // a TExtended is 10 bytes here but 12 once aligned, as checked below.
  const struct {
    const TInfoType* Type;
    Integer Taille;
  } Cas[] = {{Info<Byte>(), 1},         {Info<SmallInt>(), 2},  {Info<Cardinal>(), 4},
             {Info<Boolean>(), 1},      {Info<WideChar>(), 2},  {Info<Int64>(), 8},
             {Info<Single>(), 4},       {Info<Double>(), 8},    {Info<TExtended>(), 10},
             {Info<TGUID>(), 16},       {Info<TEnsemble<TypeEssaiSemaine>>(), 7},
             {Info<TEnsemble<TypeEssaiOctet>>(), 1}};
  for (size_t I = 0; I < std::size(Cas); ++I) {
    TRef<ISerialisateurParametre> S = CreerSerialisateur(u"X", Cas[I].Type, nullptr);
    ASSERT_TRUE(dynamic_cast<TSerialisateurParametreRaw*>(S.get())) << I;
    EXPECT_EQ(S->Taille(), Cas[I].Taille) << I;
  }
  // Class references and types without a serialiser give none.
  EXPECT_FALSE(CreerSerialisateur(u"X", Info<const TClasse*>(), nullptr));
  EXPECT_FALSE(CreerSerialisateur(u"X", nullptr, nullptr));

  auto Description = CreerPossede<TInfoParametreServiceInvocable>();
  // The temporary reference ends with this statement, yet the size is asked for on the next one:
  // the description keeps the serialiser alive itself.
  Description->SetSerialisateur(SerialisateurDe<TExtended>());
  // Rounded up to a multiple of 4: 10 becomes 12, and below, 1 becomes 4.
  EXPECT_EQ(Description->TailleAlignee(), 12);
  Description->SetSerialisateur(SerialisateurDe<Byte>());
  EXPECT_EQ(Description->TailleAlignee(), 4);
}

TEST_F(SerialisationGenerique, TableauxVidesEtTableauDeChaines) {
  TRef<ISerialisateurParametre> Noms = SerialisateurDe<std::vector<String>>();
  ASSERT_TRUE(dynamic_cast<TSerialisateurParametreTableauDynamique*>(Noms.get()));
  EXPECT_OCTETS(Octets({0, 0, 0, 0}), Ecrire(Noms.get(), std::vector<String>{}));
  EXPECT_TRUE(Lire<std::vector<String>>(Noms.get(), Octets({0, 0, 0, 0})).empty());

  const std::vector<String> Valeur{u"ab", u"é"};
  const TBytes Forme = Ecrire(Noms.get(), Valeur);
  // The count of strings, then each one with its own length. That length is in UTF-8 bytes: "é" is
  // one character but is announced as 2, for C3 A9.
  EXPECT_OCTETS(Octets({2, 0, 0, 0, 2, 0, 0, 0, 'a', 'b', 2, 0, 0, 0, 0xC3, 0xA9}), Forme);
  EXPECT_EQ(Lire<std::vector<String>>(Noms.get(), Forme), Valeur);

  TRef<ISerialisateurParametre> Ouvert = CreerSerialisateurTableauOuvert(u"Numeros", Info<Cardinal>(), nullptr);
  ASSERT_TRUE(Ouvert);
  auto* Tableau = dynamic_cast<TSerialisateurParametreTableauOuvert*>(Ouvert.get());
  ASSERT_TRUE(Tableau);
  EXPECT_EQ(Tableau->Element().FNomComplet, u"Numeros.Elements");
  // An open array writes its highest index, not its count: an empty one gives -1, hence the four
  // FF.
  EXPECT_OCTETS(Octets({0xFF, 0xFF, 0xFF, 0xFF}), Ecrire(Ouvert.get(), TypeTableauOuvert{}));
  // The second member of TypeTableauOuvert is also the highest index, so two values go with 1. A
  // dynamic array of the same values would start with 2.
  Cardinal Valeurs[] = {5, 6};
  EXPECT_OCTETS(Octets({1, 0, 0, 0, 5, 0, 0, 0, 6, 0, 0, 0}), Ecrire(Ouvert.get(), TypeTableauOuvert{Valeurs, 1}));
}

TEST_F(SerialisationGenerique, CompteLuBorneParLeFlux) {
  TRef<ISerialisateurParametre> Noms = SerialisateurDe<std::vector<String>>();
  // The count 2147483647 cannot fit in the 4 bytes that follow it, so it is refused.
  EXPECT_THROW(Lire<std::vector<String>>(Noms.get(), Octets({0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0})), EReadError);
  // As a count, -1 is refused here, although the same four bytes are a valid empty open array.
  EXPECT_THROW(Lire<std::vector<String>>(Noms.get(), Octets({0xFF, 0xFF, 0xFF, 0xFF})), EReadError);
  TRef<ISerialisateurParametre> Ouvert = CreerSerialisateurTableauOuvert(u"N", Info<Cardinal>(), nullptr);
  // -1 is the lowest index accepted, for the empty array; this is -2.
  EXPECT_THROW(Lire<TypeTableauOuvert>(Ouvert.get(), Octets({0xFE, 0xFF, 0xFF, 0xFF})), EReadError);
  // The highest index 2 promises three elements, and only one follows.
  EXPECT_THROW(Lire<TypeTableauOuvert>(Ouvert.get(), Octets({2, 0, 0, 0, 1, 0, 0, 0})), EReadError);
}

TEST_F(SerialisationGenerique, ObjetNulCompletOuContenuSeul) {
  TRef<ISerialisateurParametre> S = SerialisateurDe<TErreur*>();
  ASSERT_TRUE(dynamic_cast<TSerialisateurParametreObject*>(S.get()));
  TErreur* Aucun = nullptr;
  EXPECT_OCTETS(Octets({3, 0, 0, 0, 'N', 'I', 'L'}), Ecrire(S.get(), Aucun));
  // With the content alone requested, a null object writes nothing at all, not even NIL. Such a
  // stream cannot tell that the object was null.
  EXPECT_TRUE(Ecrire(S.get(), Aucun, true).empty());

  // Read back whole: a new object of the class, which the reader frees.
  TRef<TErreur> Erreur = Creer<TErreur>(true, u"refus");
  TErreur* Objet = Erreur.get();
  const TBytes Forme = Ecrire(S.get(), Objet);
  TErreur* Lu = Lire<TErreur*>(S.get(), Forme);
  ASSERT_TRUE(Lu);
  EXPECT_NE(Lu, Objet);
  EXPECT_EQ(Lu->GetMessage(), u"refus");
  // With true, Vider destroys the object and sets the pointer to null, so Lu is not left dangling.
  S->Vider(&Lu, true);
  EXPECT_EQ(Lu, nullptr);
}

TEST_F(SerialisationGenerique, TableauxDObjetsEtDInterfaces) {
  TRef<ISerialisateurParametre> Objets = SerialisateurDe<std::vector<TObjetLocal*>>();
  ASSERT_TRUE(Objets);
  {
    TObjetLocal Un(false);
    const TBytes Forme = Ecrire(Objets.get(), std::vector<TObjetLocal*>{&Un, nullptr});
    // 11 is the length of TOBJETLOCAL, in the same form as any string: four bytes of length, then
    // the letters.
    const TBytes Nom = essai::Concatener({Octets({11, 0, 0, 0}), Octets({'T', 'O', 'B', 'J', 'E', 'T', 'L', 'O', 'C', 'A', 'L'})});
    EXPECT_OCTETS(essai::Concatener({Octets({2, 0, 0, 0}), Nom, Octets({3, 0, 0, 0, 'N', 'I', 'L'})}), Forme);
    std::vector<TObjetLocal*> Lus = Lire<std::vector<TObjetLocal*>>(Objets.get(), Forme);
    ASSERT_EQ(Lus.size(), 2u);
    EXPECT_TRUE(Lus[0] && Lus[0] != &Un);
    EXPECT_FALSE(Lus[1]);
    // Un, on the stack, and the object created by reading. The null entry creates none.
    EXPECT_EQ(TObjetLocal::Vivants, 2);
    Objets->Vider(&Lus, true);  // frees the objects it holds
    EXPECT_TRUE(Lus.empty());
    // Only Un remains: releasing the array read destroys its own objects, passes over the null
    // entry, and does not touch the object that was written.
    EXPECT_EQ(TObjetLocal::Vivants, 1);
  }
  TRef<ISerialisateurParametre> Resultats = SerialisateurDe<std::vector<TRef<IResultat>>>();
  ASSERT_TRUE(Resultats);
  const std::vector<TRef<IResultat>> Valeur{Creer<TErreur>(true, u"un"), nullptr};
  // The null interface is written and read back as null at its own index, so the array keeps its
  // length and the order of its elements.
  const auto Relus = Lire<std::vector<TRef<IResultat>>>(Resultats.get(), Ecrire(Resultats.get(), Valeur));
  ASSERT_EQ(Relus.size(), 2u);
  EXPECT_EQ(Relus[0]->GetMessage(), u"un");
  EXPECT_FALSE(Relus[1]);
}

TEST_F(SerialisationGenerique, InterfaceDUnAutreGuidLaisseLaValeur) {
  TRef<ISerialisateurParametre> S = SerialisateurDe<TRef<IErreur>>();
  const TBytes Resultat = Ecrire(SerialisateurDe<TRef<IResultat>>().get(), TRef<IResultat>(Creer<TResultat>()));

  TGestionnaireConteneurs Gestionnaire;
  auto Description = CreerPossede<TInfoParametreServiceInvocable>();
  Description->SetSerialisateur(S);
  TConteneurParametre* Conteneur = Gestionnaire.GetOrCreate(Description.get());
  TRef<IErreur> Avant = Creer<TErreur>(true, u"avant");
  // A value is put in the container first; with an empty one, a read that leaves the value alone
  // could not be told from a read that clears it.
  S->Copier(&Avant, Conteneur->FAdresseValeur, false);
  S->LireValeur(Conteneur, Lecteur(Resultat).get(), false);  // a TResultat is not an IErreur
  EXPECT_EQ(*static_cast<TRef<IErreur>*>(Conteneur->FAdresseValeur), Avant);
  // NIL does clear the value, unlike an object that lacks the interface: a null read is an answer,
  // a wrong type is passed over.
  S->LireValeur(Conteneur, Lecteur(Octets({3, 0, 0, 0, 'N', 'I', 'L'})).get(), false);
  EXPECT_FALSE(*static_cast<TRef<IErreur>*>(Conteneur->FAdresseValeur));
}

// The wide-string serialiser shares the string one's handling of a String but stays a class of
// its own, child of TSerialisateurParametre.
TEST_F(SerialisationGenerique, ChaineEtChaineLargeMemeForme) {
  const String Valeur = u"\u00e9l\u00e8ve";
  // The string serialiser's own output serves as the reference, so the two forms cannot drift
  // apart without this test failing.
  const TBytes Attendu = Ecrire(SerialisateurDe<String>().get(), Valeur);
  TRef<TSerialisateurParametreWideString> W = Creer<TSerialisateurParametreWideString>(true, Info<String>());
  EXPECT_OCTETS(Attendu, Ecrire(static_cast<ISerialisateurParametre*>(W.get()), Valeur));
  EXPECT_EQ(Lire<String>(W.get(), Attendu), Valeur);
  EXPECT_EQ(W->ClasseObjet().Parent(), &TSerialisateurParametre::Classe());
  EXPECT_EQ(TSerialisateurParametreString::Classe().Parent(), &TSerialisateurParametre::Classe());
  EXPECT_NE(&W->ClasseObjet(), &TSerialisateurParametreString::Classe());
}

TEST_F(SerialisationGenerique, ChercherParametreParNomCompletSansCasse) {
  auto Liste = CreerPossede<TListeInfoParametresServiceInvocable>();
  // Creates the entries that Parametres then returns; the names and serialisers are filled in
  // afterwards.
  Liste->SetNombreParametres(2);
  Liste->Parametres(0)->FNom = u"ANumero";
  Liste->Parametres(0)->FNomComplet = u"ANumero";
  Liste->Parametres(0)->SetSerialisateur(SerialisateurDe<Cardinal>(u"ANumero"));
  Liste->Parametres(1)->FNom = u"eleves";
  Liste->Parametres(1)->FNomComplet = u"eleves";
  // The name given here must match FNomComplet above: the full names of the nested entries are
  // built from it, and the search for "Eleves.Elements.Nom" goes through them.
  Liste->Parametres(1)->SetSerialisateur(SerialisateurDe<std::vector<TypeEssaiEleve>>(u"eleves"));

  // The search goes down one part at a time, array, element, field, ignoring case. The entry found
  // keeps its name as declared, in lower case.
  TInfoParametreServiceInvocable* Nom = Liste->ChercherParametre(u"Eleves.Elements.Nom");
  ASSERT_TRUE(Nom);
  EXPECT_EQ(Nom->FNomComplet, u"eleves.Elements.Nom");
  // Under an array, the part that stands for the element is not compared: "X" leads to the same
  // entry as "Elements". Field names further down are compared, so Prenom is not found.
  EXPECT_EQ(Liste->ChercherParametre(u"ELEVES.Elements"), Liste->ChercherParametre(u"eleves.X"));
  EXPECT_EQ(Liste->ChercherParametre(u"Eleves.Elements.Prenom"), nullptr);
  EXPECT_EQ(Liste->ChercherParametre(u"Inconnu"), nullptr);

  TInfosParametresParNomComplet Dictionnaire;
  Liste->EnregistrerParametres(Dictionnaire);
  EXPECT_EQ(Dictionnaire.Parametres().size(), 5u);  // ANumero, eleves, its element and two fields
  EXPECT_EQ(Dictionnaire.Chercher(u"eleves.Elements.Numero")->FNom, u"Numero");
  // The same list again: its names are already present, so registering it a second time is
  // refused.
  EXPECT_THROW(Liste->EnregistrerParametres(Dictionnaire), EDuplicateKey);
}

// Whatever their number, below the size where the dictionary makes its map, at it and beyond:
// the descriptions keep their order, each is found by its exact full name, and a name given
// twice, early or last, is refused without being added.
TEST_F(SerialisationGenerique, DictionnaireParNomCompletQuelQueSoitSaTaille) {
  for (const Integer Nombre : {3, 16, 17, 40}) {
    const auto Liste = CreerPossede<TListeInfoParametresServiceInvocable>();
    // Two extra places for repeated names. With Nombre at 3, the first three are p0, p1 and p2;
    // then index 3 gives 0 * 2, p0 again, and index 4 gives 1 * 2, p2 again.
    Liste->SetNombreParametres(Nombre + 2);
    // Two more after the distinct ones: the first name again, then the last.
    for (Integer I = 0; I < Nombre + 2; ++I)
      Liste->Parametres(I)->FNomComplet = u"p" + IntToStr(I < Nombre ? I : (I - Nombre) * (Nombre - 1));
    TInfosParametresParNomComplet Dictionnaire;
    for (Integer I = 0; I < Nombre; ++I) Dictionnaire.EnregistrerParametre(Liste->Parametres(I));
    // Tried once all the distinct names are in, so the refusal is checked at the full size, for
    // the first name and for the last.
    for (Integer I = Nombre; I < Nombre + 2; ++I)
      EXPECT_THROW(Dictionnaire.EnregistrerParametre(Liste->Parametres(I)), EDuplicateKey) << Nombre << " " << I;
    ASSERT_EQ(Dictionnaire.Parametres().size(), static_cast<size_t>(Nombre));
    for (Integer I = 0; I < Nombre; ++I) {
      EXPECT_EQ(Dictionnaire.Parametres()[static_cast<size_t>(I)], Liste->Parametres(I)) << Nombre << " " << I;
      EXPECT_EQ(Dictionnaire.Chercher(u"p" + IntToStr(I)), Liste->Parametres(I)) << Nombre << " " << I;
    }
    // The dictionary compares names exactly, unlike ChercherParametre, which ignores case.
    EXPECT_EQ(Dictionnaire.Chercher(u"P0"), nullptr) << Nombre;
    // The first number not registered, one past the last name.
    EXPECT_EQ(Dictionnaire.Chercher(u"p" + IntToStr(Nombre)), nullptr) << Nombre;
  }
}

TEST_F(SerialisationGenerique, ImageStockeeDUnEnregistrement) {
  const TInfoType* Type = Info<TypeEssaiStocke>();
  // With false as the last argument, the record is handled as one block of its stored size instead
  // of field by field.
  TRef<ISerialisateurParametre> Brut = CreerSerialisateurOuBrut(Type, Type->FTailleStockee, false);
  auto* Raw = dynamic_cast<TSerialisateurParametreRaw*>(Brut.get());
  ASSERT_TRUE(Raw);
  EXPECT_TRUE(Raw->EstImageEnregistrement());
  EXPECT_EQ(Brut->Taille(), 24);

  const TypeEssaiStocke Valeur{1, 1.5, u"ignoré", -1};
  const TBytes Image = Ecrire(Brut.get(), Valeur);
  // Each field sits at its stored offset, with zeros in the gaps: 1.5 is 0x3FF8000000000000 and
  // ends bytes 8 to 15 with F8 3F, and -1 fills the last four. The 4 bytes of Nom are zero: the
  // text is not part of the image.
  EXPECT_OCTETS(Octets({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xF8, 0x3F,
                        0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}),
                Image);
  const TypeEssaiStocke Relu = Lire<TypeEssaiStocke>(Brut.get(), Image);
  EXPECT_EQ(Relu.Drapeau, 1);
  EXPECT_EQ(Relu.Coefficient, 1.5);
  // The image held no text, so Nom comes back empty while the other fields keep their values. Only
  // the field-by-field form below restores the whole record.
  EXPECT_TRUE(Relu.Nom.empty());
  EXPECT_EQ(Relu.Rang, -1);

  // With type information: field by field.
  TRef<ISerialisateurParametre> ParChamps = CreerSerialisateurOuBrut(Type, Type->FTailleStockee, true);
  EXPECT_TRUE(dynamic_cast<TSerialisateurParametreRecord*>(ParChamps.get()));
  EXPECT_EQ(Lire<TypeEssaiStocke>(ParChamps.get(), Ecrire(ParChamps.get(), Valeur)), Valeur);
}

TEST_F(SerialisationGenerique, DescriptionEcriteEtRelue) {
  auto Liste = CreerPossede<TListeInfoParametresServiceInvocable>();
  Liste->SetNombreParametres(1);
  TInfoParametreServiceInvocable* Parametre = Liste->Parametres(0);
  Parametre->FNom = Parametre->FNomComplet = u"AEleve";
  Parametre->FDecalage = 8;
  // Two modes combined as bits; both must come back from the stream, so the whole value is
  // compared.
  Parametre->FModes = MP_Sortie | MP_Adresse;
  Parametre->SetSerialisateur(SerialisateurDe<TypeEssaiEleve>(u"AEleve"));

  auto Formatter = Ecrivain();
  Liste->Serialiser(Formatter.get(), nullptr);
  // Starts with no parameters: their number, names and serialisers all come from the stream.
  auto Relue = CreerPossede<TListeInfoParametresServiceInvocable>();
  Relue->Deserialiser(Lecteur(Ecrits(*Formatter)).get(), nullptr);
  ASSERT_EQ(Relue->NombreParametres(), 1);
  EXPECT_EQ(Relue->Parametres(0)->FDecalage, 8);
  EXPECT_EQ(Relue->Parametres(0)->FModes, MP_Sortie | MP_Adresse);
  // The serialiser is rebuilt with its fields, not just its name: the second field still has its
  // full name, and the record its size in memory.
  auto* Record = dynamic_cast<TSerialisateurParametreRecord*>(Relue->Parametres(0)->Serialisateur());
  ASSERT_TRUE(Record);
  EXPECT_EQ(Record->Champs().Parametres(1)->FNomComplet, u"AEleve.Nom");
  EXPECT_EQ(Record->Taille(), static_cast<Integer>(sizeof(TypeEssaiEleve)));

  // Trace form, blocks ignored by the binary formatter: class, name, "OUT", then the serialiser.
  auto Trace = Ecrivain();
  Parametre->SerialiserTraceInvocation(Trace.get(), nullptr);
  auto Lu = Lecteur(Ecrits(*Trace));
  String Texte;
  // Only the first four strings of the trace are read and compared; what the serialiser adds after
  // its class name is not checked here.
  for (const char16_t* Attendu : {u"TInfoParametreServiceInvocable", u"AEleve", u"OUT", u"TSerialisateurParametreRecord"}) {
    Lu->LireChaine(Texte);
    EXPECT_EQ(Texte, Attendu);
  }
}

}  // namespace
}  // namespace qv
