/*
 * Checks classes whose properties are declared by a macro list: how the list becomes an array of
 * parameters, how named and indexed accessors reach it, and how an object is written, read back
 * and traced. The classes outside the unnamed namespace are the material: a flat one, a small
 * hierarchy, one without positions, two levels with a constructor of their own, and two whose
 * declaration must be refused. Declaring a class yields a recipe shared by its instances, while
 * each instance owns its parameters. Streams are compared byte by byte or cut short to check the
 * refusals.
 */
#include "core/serial/Serialisable.h"

#include <gtest/gtest.h>

#include <cstring>

#include "tests/support/core/serial/AideSerialisation.h"
#include "core/objets/Duree.h"
#include "core/serial/Erreur.h"
#include "core/serial/FSElements.h"
#include "core/ordres/Initialisation.h"
#include "core/serial/ParametreDateTime.h"
#include "core/serial/ParametreInterface.h"
#include "core/serial/ParametreObject.h"
#include "core/serial/ParametreReal.h"

namespace qv {

// Three properties of three types at positions 0, 1 and 2.
#define QV_PROPRIETES_TObjetTroisTypes(P) \
  P(0, String, Libelle)                   \
  P(1, Cardinal, Numero)                  \
  P(2, TypeDuree, Duree)
// The property list is found by its name, QV_PROPRIETES_ followed by the class name, so the two
// must agree. Each entry gives the accessors used by the tests: Libelle becomes GetLibelle and
// SetLibelle.
class TObjetTroisTypes : public TSerializable {
  QV_SERIALIZABLE(TObjetTroisTypes, TSerializable)
};
QV_DEFINIR_CLASSE(TObjetTroisTypes, TSerializable)

// An order-like hierarchy: the result at 0, then the subclass's properties.
#define QV_PROPRIETES_TBaseEssai(P) P(0, TRef<IResultat>, Resultat)
class TBaseEssai : public TSerializable {
  // Occupies position 0, so a class derived from this one numbers its own properties from 1.
  QV_SERIALIZABLE(TBaseEssai, TSerializable)
};
QV_DEFINIR_CLASSE(TBaseEssai, TSerializable)

#define QV_PROPRIETES_TOrdreEssai(P)  \
  P(1, Cardinal, Identificateur)      \
  P(2, Boolean, GenererException)     \
  P(3, Cardinal, TempsExecutionServeur) \
  P(4, TDateTime, Date)               \
  P(5, TErreur*, Erreur)
class TOrdreEssai : public TBaseEssai {
  // The positions continue the inherited numbering: Resultat at 0, then 1 to 5 here, six
  // parameters in all. Starting again at 0 would claim the place of Resultat.
  QV_SERIALIZABLE(TOrdreEssai, TBaseEssai)
 public:
  // A constructor of its own: the array is complete when its body runs.
  TOrdreEssai(bool ALiberationAutomatique, Cardinal AIdentificateur) : TOrdreEssai(ALiberationAutomatique) {
    SetIdentificateur(AIdentificateur);
  }
};
QV_DEFINIR_CLASSE(TOrdreEssai, TBaseEssai)

// Properties without positions, after the inherited one.
#define QV_PROPRIETES_TSansPositions(P)      \
  P(PositionNonDeclaree, Integer, Premier)   \
  P(PositionNonDeclaree, Double, Second)     \
  P(PositionNonDeclaree, Single, Troisieme)
class TSansPositions : public TBaseEssai {
  // With no position given, the order of the list decides: after Resultat at 0 come Premier at 1,
  // Second at 2 and Troisieme at 3. Moving an entry in the list therefore moves its parameter.
  QV_SERIALIZABLE(TSansPositions, TBaseEssai)
};
QV_DEFINIR_CLASSE(TSansPositions, TBaseEssai)

// A level that sets its property in its constructor, and a level below it.
#define QV_PROPRIETES_TNiveau1(P) P(0, Int64, Compteur)
class TNiveau1 : public TSerializable {
  QV_SERIALIZABLE(TNiveau1, TSerializable)
 public:
  // Runs before the TNiveau2 level is built. Position 0 must already exist here, and the level
  // below must add its own parameter without rebuilding this one, or the 42 would be lost.
  explicit TNiveau1(bool ALiberationAutomatique) : TSerializable(ALiberationAutomatique) { SetCompteur(42); }
};
QV_DEFINIR_CLASSE(TNiveau1, TSerializable)
#define QV_PROPRIETES_TNiveau2(P) P(1, String, Nom)
class TNiveau2 : public TNiveau1 {
  QV_SERIALIZABLE(TNiveau2, TNiveau1)
};
QV_DEFINIR_CLASSE(TNiveau2, TNiveau1)

// Faulty declarations: a gap at position 2, a type without a parameter class.
#define QV_PROPRIETES_TAvecTrou(P) P(0, Cardinal, A) P(1, Cardinal, B) P(3, Cardinal, C)
class TAvecTrou : public TSerializable {
  // This compiles like the other classes; the gap is found only when the class is declared at run
  // time, which is where the tests expect the exception.
  QV_SERIALIZABLE(TAvecTrou, TSerializable)
};
QV_DEFINIR_CLASSE(TAvecTrou, TSerializable)
#define QV_PROPRIETES_TTypeInconnu(P) P(0, Word, Mot)
class TTypeInconnu : public TSerializable {
  QV_SERIALIZABLE(TTypeInconnu, TSerializable)
};
QV_DEFINIR_CLASSE(TTypeInconnu, TSerializable)

namespace {

using essai::Concatener;
using essai::Ecrits;
using essai::Lecteur;
using essai::Octets;

class Serialisable : public ::testing::Test {
 protected:
  void SetUp() override {
    InitialiserCore();
    // The classes read back from a stream are declared before every test. Declaring one again is
    // harmless: it gives the recipe already registered.
    TObjetTroisTypes::DeclarerMetaInfoClasse();
    TOrdreEssai::DeclarerMetaInfoClasse();
  }
};

using essai::Chaine;
using essai::EnTete;

// Returns the names in array order, so comparing two lists checks the positions as well as the
// names.
std::vector<String> Noms(TSerializable& AObjet) {
  std::vector<String> R;
  for (const auto& P : AObjet.Parametres()) R.push_back(P->GetNom());
  return R;
}

TEST_F(Serialisable, TroisTypesEcritsEtRelusAvecLeFormateurBinaire) {
  TRef<TObjetTroisTypes> Objet = Creer<TObjetTroisTypes>(true);
  EXPECT_EQ(Noms(*Objet), (std::vector<String>{u"Libelle", u"Numero", u"Duree"}));
  EXPECT_EQ(TObjetTroisTypes::QvNombreParametres, 3);
  Objet->SetLibelle(u"ab");
  Objet->SetNumero(7);
  Objet->SetDuree(TypeDuree::Creer(0.5));
  // The indexed accessors reach the same parameters as the named ones: what SetLibelle stored is
  // read at position 0.
  EXPECT_EQ(Objet->GetString(0), u"ab");
  EXPECT_EQ(Objet->GetCardinal(1), 7u);

  auto F = essai::Ecrivain();
  F->EcrireObjet(static_cast<ITracable*>(Objet.get()), nullptr);
  // The class name comes first, then a header with the property's name before each value. The
  // duration 0.5 is the double 0x3FE0000000000000, low byte first, hence the final E0 3F.
  const TBytes Attendus = Concatener({Chaine("TOBJETTROISTYPES"),                                  //
                                      EnTete("Libelle"), Chaine("ab"),                              //
                                      EnTete("Numero"), Octets({7, 0, 0, 0}),                        //
                                      EnTete("Duree"), Octets({0, 0, 0, 0, 0, 0, 0xE0, 0x3F})});
  EXPECT_OCTETS(Attendus, Ecrits(*F));

  auto L = Lecteur(Attendus);
  TObjetPossede Lu = L->LireObjet(nullptr);
  auto* Relu = dynamic_cast<TObjetTroisTypes*>(Lu.get());
  ASSERT_TRUE(Relu);
  EXPECT_EQ(Relu->GetLibelle(), u"ab");
  EXPECT_EQ(Relu->GetNumero(), 7u);
  EXPECT_EQ(Relu->GetDuree().Valeur(), 0.5);
  EXPECT_EQ(Noms(*Relu), Noms(*Objet));
  // The reader must stop exactly at the end: a byte left over or read in excess would shift
  // whatever follows the object.
  EXPECT_EQ(essai::Position(*L), static_cast<Int64>(Attendus.size()));
}

TEST_F(Serialisable, FormeDesElementsSeulementLesValeurs) {
  TRef<TObjetTroisTypes> Objet = Creer<TObjetTroisTypes>(true);
  Objet->SetLibelle(u"x");
  Objet->SetNumero(0x01020304);
  auto F = essai::Ecrivain();
  TFSElements::Instance().Serialiser(static_cast<ITracable*>(Objet.get()), F.get());
  // Only the values, in array order, with neither class name nor headers: the text, 0x01020304 as
  // 4, 3, 2, 1, then eight zero bytes for the duration that was never set.
  EXPECT_OCTETS(Concatener({Chaine("x"), Octets({4, 3, 2, 1}), Octets({0, 0, 0, 0, 0, 0, 0, 0})}), Ecrits(*F));

  // Nothing in this form tells the class, so the reader needs an object of the right class built
  // beforehand, whose parameters it fills in the same order.
  TRef<TObjetTroisTypes> Frais = Creer<TObjetTroisTypes>(true);
  auto L = Lecteur(Ecrits(*F));
  TFSElements::Instance().Deserialiser(static_cast<ITracable*>(Frais.get()), L.get());
  EXPECT_EQ(Frais->GetLibelle(), u"x");
  EXPECT_EQ(Frais->GetNumero(), 0x01020304u);
}

TEST_F(Serialisable, ProprietesHeriteesPuisPropresAuxPositionsDeclarees) {
  TRef<TOrdreEssai> Ordre = Creer<TOrdreEssai>(true, Cardinal(77));
  EXPECT_EQ(Noms(*Ordre), (std::vector<String>{u"Resultat", u"Identificateur", u"GenererException",
                                               u"TempsExecutionServeur", u"Date", u"Erreur"}));
  EXPECT_EQ(Ordre->GetIdentificateur(), 77u);
  EXPECT_FALSE(Ordre->GetResultat());
  TRef<TErreur> Erreur = Creer<TErreur>(true, u"échec");
  Ordre->SetResultat(TRef<IResultat>(Erreur.get()));
  Ordre->SetGenererException(true);
  Ordre->SetTempsExecutionServeur(1500);
  Ordre->SetDate(45000.5);
  // The declared type decides the parameter class: a TRef to an interface at 0, a plain object
  // pointer at 5.
  EXPECT_TRUE(dynamic_cast<TParametreInterface*>(Ordre->Parametre(0)));
  EXPECT_TRUE(dynamic_cast<TParametreObject*>(Ordre->Parametre(5)));
  EXPECT_TRUE(dynamic_cast<TParametreDateTime*>(Ordre->Parametre(4)));  // by its type name, not its C++ type
  Ordre->SetErreur(Erreur.get());
  EXPECT_EQ(Ordre->GetErreur(), Erreur.get());

  auto F = essai::Ecrivain();
  F->EcrireObjet(static_cast<ITracable*>(Ordre.get()), nullptr);
  auto L = Lecteur(Ecrits(*F));
  TObjetPossede Lu = L->LireObjet(nullptr);
  auto* Relu = dynamic_cast<TOrdreEssai*>(Lu.get());
  ASSERT_TRUE(Relu);
  EXPECT_EQ(Relu->GetIdentificateur(), 77u);
  EXPECT_TRUE(Relu->GetGenererException());
  EXPECT_EQ(Relu->GetTempsExecutionServeur(), 1500u);
  // Exact comparison is sound here: 45000.5 has an exact binary form and is stored as a double.
  EXPECT_EQ(Relu->GetDate(), 45000.5);
  ASSERT_TRUE(Relu->GetResultat());
  EXPECT_EQ(Relu->GetResultat()->GetMessage(), u"échec");
  ASSERT_TRUE(Relu->GetErreur());
  EXPECT_NE(Relu->GetErreur(), Erreur.get());  // a new object, owned by its parameter
  EXPECT_EQ(Relu->GetErreur()->GetMessage(), u"échec");

  // Accessors on a parameter of another type, or outside the array.
  EXPECT_THROW(Ordre->GetCardinal(2), EInvalidCast);
  // Position 1 holds a Cardinal. The typed accessors do not convert: a parameter of another type
  // raises EInvalidCast.
  EXPECT_THROW(Ordre->SetString(1, u"x"), EInvalidCast);
  // Six parameters make 0 to 5 the valid positions; the first one past each end is tried.
  EXPECT_THROW(Ordre->Parametre(6), ERangeError);
  EXPECT_THROW(Ordre->Parametre(-1), ERangeError);
}

TEST_F(Serialisable, SansPositionOrdreDeDeclarationApresLesHerites) {
  TRef<TSansPositions> Objet = Creer<TSansPositions>(true);
  EXPECT_EQ(Noms(*Objet), (std::vector<String>{u"Resultat", u"Premier", u"Second", u"Troisieme"}));
  Objet->SetPremier(-3);
  Objet->SetSecond(2.5);
  Objet->SetTroisieme(0.5f);
  EXPECT_EQ(Objet->GetPremier(), -3);
  EXPECT_EQ(Objet->GetSecond(), 2.5);
  EXPECT_EQ(Objet->GetTroisieme(), 0.5f);
  EXPECT_TRUE(dynamic_cast<TParametreReal*>(Objet->Parametre(2)));  // "DOUBLE", alias of "REAL"
}

TEST_F(Serialisable, NiveauxConstruitsUnAUn) {
  TRef<TNiveau2> Objet = Creer<TNiveau2>(true);
  EXPECT_EQ(Objet->GetCompteur(), 42);  // set by the upper level's constructor, kept
  EXPECT_EQ(Noms(*Objet), (std::vector<String>{u"Compteur", u"Nom"}));
}

TEST_F(Serialisable, TrouOuTypeSansParametreRefusesALaDeclaration) {
  for (int Fois = 0; Fois < 2; ++Fois) {  // nothing attached: the second declaration fails too
    try {
      TAvecTrou::DeclarerMetaInfoClasse();
      ADD_FAILURE() << "Exception attendue";
    } catch (const Exception& E) {
      EXPECT_EQ(E.Message(), u"Les méta-informations de nom \"\" sont incomplètes ou manquantes.");
    }
  }
  // Creating an instance goes through the same declaration, so it fails too instead of giving an
  // object with a missing parameter.
  EXPECT_THROW(Creer<TAvecTrou>(true), Exception);
  try {
    TTypeInconnu::DeclarerMetaInfoClasse();
    ADD_FAILURE() << "Exception attendue";
  } catch (const Exception& E) {
    // For a type without a parameter class, the message gives that type's name in capitals, not
    // the property's.
    EXPECT_EQ(E.Message(), u"Les méta-informations de nom \"WORD\" sont incomplètes ou manquantes.");
  }
}

TEST_F(Serialisable, UneRecettePartageeParLesInstances) {
  TRef<IMetaInfoClasse> MetaInfo = TOrdreEssai::DeclarerMetaInfoClasse();
  // The recipe is the class's meta-information itself, seen through the interface that builds the
  // parameters.
  TRef<IInstanciateurParametres> Recette = Supports<IInstanciateurParametres>(MetaInfo);
  ASSERT_TRUE(Recette);
  TRef<TOrdreEssai> Premier = Creer<TOrdreEssai>(true);
  TRef<TOrdreEssai> Second = Creer<TOrdreEssai>(true);
  EXPECT_EQ(Supports<IInstanciateurParametres>(TOrdreEssai::DeclarerMetaInfoClasse()), Recette);
  // Each instance has its own parameters.
  Premier->SetIdentificateur(1);
  EXPECT_EQ(Second->GetIdentificateur(), 0u);
  EXPECT_NE(Premier->Parametre(1), Second->Parametre(1));
}

// The recipe kept on the class is not used once the registry that held it is freed: the
// instances built afterwards take the new registry's recipe (a freed one would be read here).
TEST_F(Serialisable, RecetteRepriseApresLaFinalisationDuRegistre) {
  TRef<TOrdreEssai> Avant = Creer<TOrdreEssai>(true, 7u);
  // The order is what is tested: one instance from the old registry, the registry freed, the core
  // initialised again, then an instance from the new registry.
  TSingletonMetaInfo::Finaliser();
  InitialiserCore();
  TRef<TOrdreEssai> Apres = Creer<TOrdreEssai>(true, 8u);
  // Avant outlives the registry it was built from, and its parameters must still be readable.
  EXPECT_EQ(Noms(*Apres), Noms(*Avant));
  EXPECT_EQ(Apres->GetIdentificateur(), 8u);
  // The recipe cached on the class is asked for with the registry's current generation and must be
  // the very one the new registry holds.
  EXPECT_EQ(Supports<IInstanciateurParametres>(TOrdreEssai::DeclarerMetaInfoClasse()).get(),
            static_cast<IInstanciateurParametres*>(TOrdreEssai::Classe().DonneeCachee(TSingletonMetaInfo::Generation())));
}

TEST_F(Serialisable, FluxTronqueRefuseSansPlanter) {
  TRef<TOrdreEssai> Ordre = Creer<TOrdreEssai>(true, Cardinal(5));
  // A nested error is included so that some of the cuts fall inside an inner object.
  Ordre->SetResultat(TRef<IResultat>(Creer<TErreur>(true, u"échec").get()));
  auto F = essai::Ecrivain();
  F->EcrireObjet(static_cast<ITracable*>(Ordre.get()), nullptr);
  const TBytes Complet = Ecrits(*F);
  // Tries every length short of the whole, from the empty stream to one missing byte. Each must
  // end in an Exception, with a new reader per cut so that no state carries over.
  for (size_t Taille = 0; Taille < Complet.size(); ++Taille) {
    SCOPED_TRACE(Taille);
    auto L = Lecteur(TBytes(Complet.begin(), Complet.begin() + static_cast<std::ptrdiff_t>(Taille)));
    EXPECT_THROW(L->LireObjet(nullptr), Exception);
  }
}

TEST_F(Serialisable, Traces) {
  TRef<TObjetTroisTypes> Objet = Creer<TObjetTroisTypes>(true);
  Objet->SetLibelle(u"ab");
  TTraceurTexte Traceur;
  // Each parameter traces its class, its type name and its value, indented under the object.
  // Numero and Duree were not set and show 0.
  EXPECT_EQ(Objet->Tracer(false, &Traceur),
            u"TObjetTroisTypes\r\n"
            u"    TParametreString\r\n"
            u"        STRING\r\n"
            u"          Valeur = ab\r\n"
            u"    TParametreCardinal\r\n"
            u"        CARDINAL\r\n"
            u"          Valeur = 0\r\n"
            u"    TParametreDuree\r\n"
            u"        TypeDuree\r\n"
            u"          Valeur = 0\r\n");
  // A parameter that does not trace itself is left out.
  Objet->Parametre(1)->SetAvecTrace(false);
  // CARDINAL is written by the parameter at position 1 alone, so its absence shows that the
  // parameter left the trace.
  EXPECT_EQ(Objet->TracerParametres(false, &Traceur).find(u"CARDINAL"), String::npos);
  // Off for the object: nothing, whatever its parameters say.
  Objet->SetAvecTrace(false);
  EXPECT_TRUE(Objet->VersChaine().empty());
  EXPECT_TRUE(Objet->Tracer(true, &Traceur).empty());
  EXPECT_TRUE(Objet->TracerParametres(true, &Traceur).empty());
}

}  // namespace
}  // namespace qv
