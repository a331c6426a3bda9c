/*
 * Checks the result object that gathers the outcome of an operation run over an array of article
 * numbers. In the first tests, OperationTableau runs a function on each number and feeds successes
 * and exceptions to an editable result, and the option decides whether the caller gets null, a
 * result or an exception. The later tests write such a result against a server table and read it
 * back against a client table. The stream carries idents, so the same cities come back under the
 * client's own numbers.
 */
#include "tables/ResultatOperationTableau.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "tests/support/core/serial/AideSerialisation.h"
#include "AideTables.h"
#include "core/objets/ContexteSerialisation.h"
#include "core/ordres/Initialisation.h"
#include "tables/PersistanceBidonPourIdentsAuto.h"
#include "tables/ResultatBase.h"

namespace qv {
namespace test {

class TXiVillesRes : public TXiClientServeur<TypeVilleTest> {
  QV_CLASSE(TXiVillesRes)
};
QV_DEFINIR_CLASSE(TXiVillesRes, TXiClientServeur<TypeVilleTest>)

namespace {

using namespace essai;

// Builds the expected bytes of a string: a four-byte length, low byte first, then the characters.
// "AUTRE" gives 5, 0, 0, 0 and its five letters. Only the first length byte is filled, so ATexte
// must stay under 256 bytes.
TBytes Chaine(std::string_view ATexte) {
  TBytes R(4 + ATexte.size(), 0);
  R[0] = static_cast<Byte>(ATexte.size());
  std::copy(ATexte.begin(), ATexte.end(), R.begin() + 4);
  return R;
}

TRef<IResultat> Erreur(const String& AMessage) { return TRef<IResultat>(Construire<TErreur>(true, AMessage)); }
TRef<IResultat> Annulation(const String& AMessage) {
  return TRef<IResultat>(Construire<TErreurAnnulation>(true, AMessage));
}

// The array operation of the services, over the numbers given: each element's outcome is given
// by a function that may raise.
TRef<IResultat> OperationTableau(const std::vector<Cardinal>& ANumeros, TypeOptionOperationTableau AOption,
                                 const std::function<void(Cardinal)>& AOperation, TXiClientServeur_* ATable = nullptr) {
  TRef<IEditionResultatOperationTableau> R = CreerResultatBaseSuppressionTableauPartielle(false);
  R->SetAccepterArticlesAbsents(false);
  R->SetTable(ATable);
  for (Cardinal N : ANumeros) {
    try {
      AOperation(N);
      R->AjouterSucces();
    } catch (Exception& E) {
      // The loop has no break: under OOT_AnnulerSiErreur, this call itself raises for an error.
      // The exception leaves from inside the handler, so it goes straight to the caller and the
      // remaining numbers are not processed.
      R->AjouterException(E, N, AOption);
    }
  }
  TRef<IResultat> Resultat;
  // Resultat stays null when there is nothing to report, so callers must test it before use.
  R->DonnerResultat(Resultat, AOption);
  return Resultat;
}

class ResultatOperationTableau : public ::testing::Test {
 protected:
  void SetUp() override {
    InitialiserCore();
    DeclarerResultatsOperationTableau();
  }
};

TEST_F(ResultatOperationTableau, ContinuerSiErreurCollecteLesEchecs) {
  std::vector<Cardinal> Traites;
  auto Operation = [&](Cardinal N) {
    Traites.push_back(N);
    if (N == 20) throw EResultat(Erreur(u"refusé"));
  };
  TRef<IResultat> R = OperationTableau({10, 20, 30}, OOT_ContinuerSiErreur, Operation);
  ASSERT_TRUE(R);
  TRef<IResultatOperationTableau> RT = Supports<IResultatOperationTableau>(R);
  EXPECT_EQ(RT->NbSucces(), 2);
  EXPECT_EQ(RT->NbErreurs(), 1);
  TCardinalDynArray Numeros;
  // The list holds the article number, 20, not its position in the array. The next call reuses the
  // same array and must replace its content: 20 has to be gone when there are no cancelled
  // numbers.
  RT->GetNumerosEnErreur(Numeros);
  EXPECT_EQ(Numeros, (TCardinalDynArray{20}));
  RT->GetNumerosAnnules(Numeros);
  EXPECT_TRUE(Numeros.empty());
  // The two successes are only counted; the one child is the error raised for 20.
  ASSERT_EQ(R->NbResultats(), 1);
  EXPECT_EQ(R->GetResultats()[0]->GetMessage(), u"refusé");
  EXPECT_TRUE(R->EstErreur());
  EXPECT_FALSE(R->EstAnnulation());
  EXPECT_EQ(R->GetMessage(), u"Erreur(s) lors de la suppression d'un tableau d'articles");
  EXPECT_EQ(Traites, (std::vector<Cardinal>{10, 20, 30}));
  NumerosEnErreurDuResultat(R.get(), Numeros);
  EXPECT_EQ(Numeros, (TCardinalDynArray{20}));
  // A plain error is not an array result and has no numbers to give. The list must still be
  // emptied, since it holds 20 from the call before. A null result is accepted too.
  NumerosEnErreurDuResultat(Erreur(u"x").get(), Numeros);
  EXPECT_TRUE(Numeros.empty());
  NumerosEnErreurDuResultat(nullptr, Numeros);
  EXPECT_TRUE(Numeros.empty());
}

TEST_F(ResultatOperationTableau, ToutReussitSelonLOption) {
  auto Operation = [](Cardinal) {};
  // With no failure, these two options return null; only OOT_ContinuerSiErreurRetourSucces returns
  // a result that carries the success count.
  EXPECT_FALSE(OperationTableau({1, 2, 3}, OOT_ContinuerSiErreur, Operation));
  EXPECT_FALSE(OperationTableau({1, 2, 3}, OOT_AnnulerSiErreur, Operation));
  TRef<IResultat> R = OperationTableau({1, 2, 3}, OOT_ContinuerSiErreurRetourSucces, Operation);
  ASSERT_TRUE(R);
  TRef<IResultatOperationTableau> RT = Supports<IResultatOperationTableau>(R);
  EXPECT_EQ(RT->NbSucces(), 3);
  EXPECT_EQ(RT->NbErreurs(), 0);
  EXPECT_FALSE(R->EstErreur());
  EXPECT_FALSE(R->EstAnnulation());
}

TEST_F(ResultatOperationTableau, AnnulerSiErreurLeveLeResultatPartiel) {
  std::vector<Cardinal> Traites;
  auto Operation = [&](Cardinal N) {
    Traites.push_back(N);
    // A plain exception becomes an error with its message.
    if (N == 2) throw ERangeError(u"hors limites");
  };
  try {
    OperationTableau({1, 2, 3}, OOT_AnnulerSiErreur, Operation);
    ADD_FAILURE() << "aucune exception";
  } catch (const EResultatAnnulation&) {
    ADD_FAILURE() << "une succès : pas une annulation";
  } catch (EResultat& E) {
    TRef<IResultatOperationTableau> RT = Supports<IResultatOperationTableau>(E.GetResultat());
    ASSERT_TRUE(RT);
    EXPECT_EQ(E.Message(), u"Erreur(s) lors de la suppression d'un tableau d'articles");
    EXPECT_EQ(RT->NbSucces(), 1);
    EXPECT_EQ(RT->NbErreurs(), 1);
    ASSERT_EQ(RT->NbResultats(), 1);
    TRef<IResultat> Enfant = RT->GetResultats()[0];
    EXPECT_EQ(Enfant->GetMessage(), u"hors limites");
    EXPECT_TRUE(Supports<IErreur>(Enfant));
  }
  // The 3 is missing because the failure on 2 ended the loop.
  EXPECT_EQ(Traites, (std::vector<Cardinal>{1, 2}));

  // Every element failing as a cancellation, nothing succeeded: the raised result is one too.
  auto ToutAnnule = [](Cardinal) { throw EResultatAnnulation(Annulation(u"annulé")); };
  EXPECT_THROW(OperationTableau({1, 2}, OOT_AnnulerSiErreur, ToutAnnule), EResultatAnnulation);
}

TEST_F(ResultatOperationTableau, AnnulationSeulementSansSucces) {
  // A cancellation that is not an error never stops the operation.
  TRef<IEditionResultatOperationTableau> E = CreerResultatBaseModificationTableauPartielle(false);
  // R and E are two interfaces of one object, so whatever is added through E shows at once in R.
  TRef<IResultat> R = Supports<IResultat>(E);
  TRef<IResultat> Annule(Construire<TResultat>());
  struct TAnnule : TResultat {
    TAnnule() : TResultat(true) {}
    bool EstAnnulation() override { return true; }
  };
  TRef<IResultat> AnnuleSimple(Construire<TAnnule>());
  // The return value tells whether the element counted as a success. Here it is false, yet nothing
  // is raised in spite of OOT_AnnulerSiErreur.
  EXPECT_FALSE(E->AjouterResultatElement(AnnuleSimple.get(), 1, OOT_AnnulerSiErreur));
  EXPECT_FALSE(E->AjouterResultatElement(Annulation(u"a").get(), 2, OOT_ContinuerSiErreur));
  EXPECT_TRUE(R->EstAnnulation());
  EXPECT_TRUE(R->EstErreur());
  // An error that is not also cancelled: no longer a cancellation.
  TRef<IEditionResultatOperationTableau> E2 = CreerResultatBaseCreationTableauPartielle(false);
  E2->AjouterResultatElement(Annulation(u"a").get(), 1, OOT_ContinuerSiErreur);
  E2->AjouterResultatElement(Erreur(u"b").get(), 2, OOT_ContinuerSiErreur);
  EXPECT_FALSE(Supports<IResultat>(E2)->EstAnnulation());
  // One success among the cancellations: not a cancellation.
  EXPECT_TRUE(E->AjouterResultatElement(nullptr, 3, OOT_AnnulerSiErreur));
  // The null result added just above counts as a success but adds no child.
  EXPECT_FALSE(R->EstAnnulation());
  EXPECT_EQ(Supports<IResultatOperationTableau>(R)->NbSucces(), 1);
  // A result that is neither counts as a success and is kept as a child.
  EXPECT_TRUE(E->AjouterResultatElement(Annule.get(), 4, OOT_AnnulerSiErreur));
  // The three children are AnnuleSimple, the cancellation "a" and Annule.
  EXPECT_EQ(R->NbResultats(), 3);
  // Itself is never its own child.
  E->AjouterResultatElement(R.get(), 5, OOT_ContinuerSiErreur);
  EXPECT_EQ(R->NbResultats(), 3);
  EXPECT_EQ(R->GetMessage(), u"Erreur(s) lors de la modification d'un tableau d'articles");
}

// A server table and a client table holding the same three cities under other numbers.
class ResultatOperationTableauReseau : public ResultatOperationTableau {
 protected:
  void SetUp() override {
    ResultatOperationTableau::SetUp();
    // Only the server table gets a persistence. It supplies the datum name that goes into the
    // stream; FClient has none, and a later test relies on that.
    FServeur.SetPersistance(TRef<IPersistanceXi>(Construire<TPersistanceBidonPourIdentsAuto>(&FServeur)));
    for (const char16_t* Nom : {u"Lyon", u"Nantes", u"Brest"}) FServeur.Creer(Ville(Nom));  // idents 1 2 3
    // On the client, ident 3 is number 1, ident 2 number 2, ident 1 number 3.
    for (Cardinal Compteur : {2u, 1u, 0u}) {
      // The next article takes the counter plus one: 2 gives ident 3 to number 1, 1 gives ident 2
      // to number 2, and 0 gives ident 1 to number 3.
      FClient.SetCompteurIdent(Compteur);
      FClient.Creer(Ville(u"v"));
    }
    FContexte = TRef<IContexteSerialisation>(Construire<TContexteSerialisation>(true));
    // The key must equal the table name written in the stream, as that is how the reader finds
    // FClient.
    FContexte->SetObjet(u"TXiVillesRes_tmp", static_cast<IXiClientServeur*>(&FClient));
  }

  // Reads one result from the bytes. The context has to be set before LireInterface, which needs
  // it to resolve the table name and turn idents into numbers.
  TRef<IResultat> Lire(const TBytes& AOctets, bool AAvecExceptions = true) {
    auto L = Lecteur(AOctets, AAvecExceptions);
    L->SetContexte(TRef<IInterface>(FContexte));
    return Supports<IResultat>(L->LireInterface(nullptr));
  }

  // Members are destroyed in reverse order, so the fixture releases FContexte before the tables,
  // one of which it was given by address.
  TXiVillesRes FServeur;
  TXiVillesRes FClient;
  TRef<IContexteSerialisation> FContexte;
};

TEST_F(ResultatOperationTableauReseau, LeClientLitSesPropresNumeros) {
  TRef<IEditionResultatOperationTableau> E = CreerResultatBaseSuppressionTableauPartielle(false);
  E->SetTable(&FServeur);
  E->AjouterSucces();
  E->AjouterEnErreur(1);
  E->AjouterEnErreur(0);
  E->AjouterAnnule(3);
  auto F = Ecrivain();
  F->EcrireInterface(Supports<IResultat>(E).get(), nullptr);
  // After the class name and four zero bytes come the table name, the success count 1, the failed
  // list (count 2, idents 1 and 0) and the cancelled list (count 1, ident 3).
  const TBytes Attendus =
      Concatener({Chaine("TRESULTATBASESUPPRESSIONTABLEAUPARTIELLE"), Octets({0, 0, 0, 0}), Chaine("TXiVillesRes_tmp"),
                  Octets({1, 0, 0, 0}), Octets({2, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}), Octets({1, 0, 0, 0, 3, 0, 0, 0})});
  EXPECT_OCTETS(Attendus, Ecrits(*F));

  TRef<IResultat> Lu = Lire(Attendus);
  TRef<IResultatOperationTableau> RT = Supports<IResultatOperationTableau>(Lu);
  ASSERT_TRUE(RT);
  // The message is not among the bytes; it comes from the class named at their start.
  EXPECT_EQ(Lu->GetMessage(), u"Erreur(s) lors de la suppression d'un tableau d'articles");
  EXPECT_EQ(RT->NbSucces(), 1);
  TCardinalDynArray Numeros;
  RT->GetNumerosEnErreur(Numeros);
  // Ident 1 is the client's number 3, and 0 stays 0. Likewise the cancelled ident 3 becomes number
  // 1.
  EXPECT_EQ(Numeros, (TCardinalDynArray{3, 0}));
  RT->GetNumerosAnnules(Numeros);
  EXPECT_EQ(Numeros, (TCardinalDynArray{1}));
}

TEST_F(ResultatOperationTableauReseau, ArticlesAbsentsEtTableNonStockee) {
  TRef<IEditionResultatOperationTableau> E = CreerResultatBaseCreationTableauPartielle(false);
  E->SetTable(&FServeur);
  E->AjouterEnErreur(9);
  // E keeps the object alive once the temporary reference is gone, so R is valid only as long as E
  // is.
  IResultat* R = Supports<IResultat>(E).get();
  EXPECT_THROW(Ecrivain()->EcrireInterface(R, nullptr), EExceptionArticleInexistant);
  E->SetAccepterArticlesAbsents(true);
  auto F = Ecrivain();
  F->EcrireInterface(R, nullptr);
  const TBytes Ecrit = Ecrits(*F);
  // The last twelve bytes are the failed count 1, ident 0 in place of the absent article 9, and an
  // empty cancelled list.
  EXPECT_OCTETS(Octets({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), TBytes(Ecrit.end() - 12, Ecrit.end()));

  // Without persistence (or without table) the datum name is missing: nothing is written.
  E->SetTable(&FClient);
  // Absent articles are still accepted at this point, so number 9 cannot be what makes the writing
  // fail.
  EXPECT_THROW(Ecrivain()->EcrireInterface(R, nullptr), EWriteError);
  E->SetTable(nullptr);
  EXPECT_THROW(Ecrivain()->EcrireInterface(R, nullptr), EWriteError);
}

TEST_F(ResultatOperationTableauReseau, LectureHostile) {
  const TBytes Debut = Concatener({Chaine("TRESULTATOPERATIONTABLEAU"), Octets({0, 0, 0, 0})});
  // Succes and Vide have the same bytes but fill different fields: the success count, and the
  // count of an empty list.
  const TBytes Succes = Octets({0, 0, 0, 0});
  const TBytes Vide = Octets({0, 0, 0, 0});
  struct TCas {
    const char* Nom;
    TBytes Octets;
  };
  // The client knows idents 1 to 3, so 7 matches nothing. Four 0xFF bytes are -1 as a signed
  // count. The huge count, 2147483647, sits in the second list with a single ident behind it, and
  // the truncated case announces two idents but holds one.
  const TCas Cas[] = {
      {"table inconnue", Concatener({Debut, Chaine("AUTRE"), Succes, Vide, Vide})},
      {"ident inconnu", Concatener({Debut, Chaine("TXiVillesRes_tmp"), Succes, Octets({1, 0, 0, 0, 7, 0, 0, 0}), Vide})},
      {"nombre négatif", Concatener({Debut, Chaine("TXiVillesRes_tmp"), Succes, Octets({0xFF, 0xFF, 0xFF, 0xFF})})},
      {"nombre énorme",
       Concatener({Debut, Chaine("TXiVillesRes_tmp"), Succes, Vide, Octets({0xFF, 0xFF, 0xFF, 0x7F, 1, 0, 0, 0})})},
      {"tronqué", Concatener({Debut, Chaine("TXiVillesRes_tmp"), Succes, Octets({2, 0, 0, 0, 1, 0, 0, 0})})},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    EXPECT_ANY_THROW(Lire(C.Octets));
  }
  // These checks pick cases by position, so a new case belongs at the end of Cas. The negative
  // count and the truncated list only have to raise something.
  EXPECT_THROW(Lire(Cas[0].Octets), EReadError);
  EXPECT_THROW(Lire(Cas[1].Octets), EExceptionArticleInexistant);
  EXPECT_THROW(Lire(Cas[3].Octets), EReadError);
}

}  // namespace
}  // namespace test
}  // namespace qv
