// The results of a web entry: their messages and kinds, the operation result that gathers a
// request's items and stops at the first error, and every class written and read back.
#include <gtest/gtest.h>

#include "core/objets/ContexteSerialisation.h"
#include "core/ordres/Initialisation.h"
#include "tables/PersistanceBidonPourIdentsAuto.h"
#include "core/base/Unicode.h"
#include "tables/Xi.h"
#include "tables/XiCS.h"
#include "tests/support/core/serial/AideSerialisation.h"
#include "webentry/ResultatSaisieHttp.h"
#include "webentry/ServiceBrennix.h"

namespace qv {

// The tests build results with R, look at them through the interfaces that Supports finds, and
// check what each one says of itself and what it raises. An operation result is then fed items one
// at a time, which shows what it keeps, what it returns and which items make it raise. The last
// fixture sends results through bytes and back: Ecrire needs no context, while Lire gives the
// reader FContexte, in which the results on an article find their table by name. That fixture's
// SetUp runs the base one first, since the types must be initialised before a table or a context
// is built.
#define QV_CHAMPS_TypeArticleSaisieEssai(C) C(Cardinal, Ident) C(String, Nom)
QV_ENREGISTREMENT(TypeArticleSaisieEssai)

class TXiArticlesSaisieEssai : public TXiClientServeur<TypeArticleSaisieEssai> {
  QV_CLASSE(TXiArticlesSaisieEssai)
};
QV_DEFINIR_CLASSE(TXiArticlesSaisieEssai, TXiClientServeur<TypeArticleSaisieEssai>)

namespace {

template <class T>
TRef<IResultat> R(const char16_t* AMessage = u"m") {
  // The returned reference owns the result, so R<T>().get() gives a pointer valid until the end of
  // the full expression, long enough for the call that receives it.
  return TRef<IResultat>(Construire<T>(String(AMessage)));
}

class ResultatSaisieHttp : public ::testing::Test {
 protected:
  // Runs before each test of the fixture, so both initialisations are called several times in one
  // process and have to accept it.
  void SetUp() override {
    InitialiserCore();
    InitialiserSaisieHttp();
  }
};

TEST_F(ResultatSaisieHttp, MessagesEtGenres) {
  // One expected answer per question. A critical error has Critique true and Erreur false: the two
  // kinds exclude each other here, and code that asks EstErreur alone misses the critical ones.
  struct Cas {
    TRef<IResultat> Resultat;
    const char16_t* Message;
    bool Critique, Erreur, Annulation, Succes;
  };
  // The expected texts include the prefix of the kind; the Xml error has its own prefix, yet
  // counts as critical. The last case has a null table and number 0, which shows that message and
  // kind do not depend on the article.
  const Cas Table[] = {
      {R<TErreurCritiqueSaisieHttp>(u"Membre non renseigné !"),
       u"ResultatSaisieHttp [Erreur Critique] Membre non renseigné !", true, false, false, false},
      {R<TErreurSaisieHttp>(), u"ResultatSaisieHttp [Erreur] m", false, true, false, false},
      {R<TAnnulationSaisieHttp>(), u"ResultatSaisieHttp [Annulation] m", false, false, true, false},
      {R<TSuccesSaisieHttp>(), u"ResultatSaisieHttp [Succes] m", false, false, false, true},
      {R<TErreurCritiqueXmlSaisieHttp>(u"Erreur xml"), u"Erreur deserialisation Xml Erreur xml", true, false, false,
       false},
      {TRef<IResultat>(Construire<TAnnulationArticleSaisieHttp>(static_cast<TXiClientServeur_*>(nullptr), 0u, String(u"m"))),
       u"ResultatSaisieHttp [Annulation] m", false, false, true, false},
  };
  for (const Cas& C : Table) {
    // EstErreurCritique and EstSucces are asked through this interface, EstErreur and
    // EstAnnulation through IResultat, so both views of the same object are needed.
    TRef<IResultatSaisieHttp> S = Supports<IResultatSaisieHttp>(C.Resultat);
    ASSERT_TRUE(S);
    EXPECT_EQ(C.Resultat->GetMessage(), C.Message);
    EXPECT_EQ(S->EstErreurCritique(), C.Critique) << StringVersUtf8(C.Message);
    EXPECT_EQ(C.Resultat->EstErreur(), C.Erreur) << StringVersUtf8(C.Message);
    EXPECT_EQ(C.Resultat->EstAnnulation(), C.Annulation) << StringVersUtf8(C.Message);
    EXPECT_EQ(S->EstSucces(), C.Succes) << StringVersUtf8(C.Message);
    // Raising gives the web entry's exception, cancellations included, carrying the result.
    try {
      C.Resultat->Lever();
    } catch (const EResultatSaisieHttp& E) {
      // Pointers are compared, because the exception must carry the very result that was raised
      // and not an equal one. The cast is there because GetResultat is called on an exception
      // caught as const.
      EXPECT_EQ(const_cast<EResultatSaisieHttp&>(E).GetResultat().get(), C.Resultat.get());
      EXPECT_EQ(E.Message(), C.Message);
    }
  }
  // The message of TSaisieHttp::VerifierXml with an empty text.
  try {
    // No text is passed, so the message ends with the default "Erreur xml". The next line is
    // reached only when nothing was raised.
    TSaisieHttp::VerifierXml(false);
    ADD_FAILURE();
  } catch (const EResultatSaisieHttp& E) {
    EXPECT_EQ(E.Message(), u"Erreur deserialisation Xml Erreur xml");
  }
  // The second constructor argument, 7, is the number that GetDonnee gives back.
  EXPECT_EQ(Supports<IResultatSaisieHttp>(TRef<IResultat>(Construire<TSuccesSaisieHttp>(String(u"x"), 7u)))->GetDonnee(), 7u);
}

TEST_F(ResultatSaisieHttp, OperationAnnulationPuisSucces) {
  // With no item yet, GetResultat answers false and leaves the output reference null.
  TRef<IResultatOperationSaisieHttp> O = NouveauResultatOperationSaisieHttp();
  TRef<IResultat> Sortie;
  EXPECT_FALSE(O->GetResultat(Sortie));
  EXPECT_FALSE(Sortie);
  // A plain result, a nil one: nothing changes.
  EXPECT_TRUE(O->AjouterResultatSaisie(TRef<IResultat>(Construire<TResultat>()).get()));
  EXPECT_TRUE(O->AjouterResultatSaisie(nullptr));
  EXPECT_EQ(O->NbResultats(), 0);
  // The return value tells a cancellation (false) from a success (true); neither raises. The
  // success added next does not erase the cancellation, so the operation stays cancelled and is no
  // success.
  EXPECT_FALSE(O->AjouterResultatSaisie(R<TAnnulationSaisieHttp>().get()));
  EXPECT_TRUE(O->AjouterResultatSaisie(R<TSuccesSaisieHttp>().get()));
  EXPECT_TRUE(O->EstAnnulation());
  EXPECT_FALSE(Supports<IResultatSaisieHttp>(O)->EstSucces());
  EXPECT_TRUE(O->GetResultat(Sortie));
  // The output is the operation itself. Both sides are taken as IResultat, since two interfaces of
  // one object may have different addresses.
  EXPECT_EQ(Sortie.get(), Supports<IResultat>(O).get());
  // A result with children gives its children, not itself.
  TRef<IResultat> Parent = R<TSuccesSaisieHttp>(u"parent");
  // AjouterResultat attaches the child directly, without the sorting that AjouterResultatSaisie
  // does on the next line.
  Parent->AjouterResultat(R<TSuccesSaisieHttp>(u"enfant").get());
  O->AjouterResultatSaisie(Parent.get());
  EXPECT_EQ(O->GetResultats().back()->GetMessage(), u"ResultatSaisieHttp [Succes] enfant");
}

TEST_F(ResultatSaisieHttp, OperationArreteeParUneErreur) {
  // Both kinds of error must stop the operation in the same way.
  for (const TRef<IResultat>& Erreur : {R<TErreurSaisieHttp>(u"refus"), R<TErreurCritiqueSaisieHttp>(u"refus")}) {
    TRef<IResultatOperationSaisieHttp> O = NouveauResultatOperationSaisieHttp();
    // A success comes first, so the count of 2 below proves that earlier items are kept when the
    // error arrives.
    O->AjouterResultatSaisie(R<TSuccesSaisieHttp>().get());
    try {
      O->AjouterResultatSaisie(Erreur.get());
      ADD_FAILURE();
    } catch (const EResultatSaisieHttp& E) {
      TRef<IResultat> Porte = const_cast<EResultatSaisieHttp&>(E).GetResultat();
      // The exception carries the whole operation and not the error alone, so whoever catches it
      // can still read the items gathered before. The error is stored before raising, as the last
      // item, and gives the operation its message.
      EXPECT_EQ(Porte.get(), Supports<IResultat>(O).get());
      EXPECT_EQ(Porte->GetMessage(), Erreur->GetMessage());
      EXPECT_EQ(Porte->GetResultats().back().get(), Erreur.get());
      EXPECT_EQ(Porte->NbResultats(), 2);
    }
  }
  // An exception with a result adds that result; any other a critical error of its message.
  TRef<IResultatOperationSaisieHttp> O = NouveauResultatOperationSaisieHttp();
  // A cancellation brought by an exception is added without raising, and the answer is true,
  // unlike the false that AjouterResultatSaisie gives for the same kind.
  EXPECT_TRUE(O->AjouterException(EResultatSaisieHttp(R<TAnnulationSaisieHttp>())));
  EXPECT_THROW(O->AjouterException(EReadError(u"disque")), EResultatSaisieHttp);
  EXPECT_EQ(O->GetResultats().back()->GetMessage(), u"ResultatSaisieHttp [Erreur Critique] disque");
}

TEST_F(ResultatSaisieHttp, CritiqueEtAnnulationEnfants) {
  TRef<IResultatOperationSaisieHttp> O = NouveauResultatOperationSaisieHttp();
  // AjouterResultat does not stop on an error, which lets one operation hold a critical error and
  // a cancellation together. Each question then looks for its own kind: EstErreur stays false, as
  // the error held is critical.
  O->AjouterResultat(R<TErreurCritiqueSaisieHttp>().get());
  O->AjouterResultat(R<TAnnulationSaisieHttp>().get());
  EXPECT_TRUE(Supports<IResultatSaisieHttp>(O)->EstErreurCritique());
  EXPECT_FALSE(O->EstErreur());
  EXPECT_TRUE(O->EstAnnulation());
  EXPECT_FALSE(Supports<IResultatSaisieHttp>(O)->EstSucces());
}

class ResultatSaisieHttpSerialise : public ResultatSaisieHttp {
 protected:
  // The counter is set to 40 before the article is created, so the ident 0 given becomes 41, the
  // value expected in the bytes below. The table is put in the context under the name that the
  // written results carry.
  void SetUp() override {
    ResultatSaisieHttp::SetUp();
    FTable.SetPersistance(TRef<IPersistanceXi>(Construire<TPersistanceBidonPourIdentsAuto>(&FTable)));
    FTable.SetCompteurIdent(40);
    FNumero = FTable.Creer(TypeArticleSaisieEssai{0, u"a"});  // ident 41
    FContexte = TRef<IContexteSerialisation>(Construire<TContexteSerialisation>(true));
    FContexte->SetObjet(u"TXiArticlesSaisieEssai_tmp", static_cast<IXiClientServeur*>(&FTable));
  }
  TBytes Ecrire(IResultat* AResultat) {
    auto F = essai::Ecrivain();
    F->EcrireInterface(AResultat, nullptr);
    return essai::Ecrits(*F);
  }
  TRef<IResultat> Lire(const TBytes& AOctets) {
    auto L = essai::Lecteur(AOctets);
    // The context must be set before the read, because a result on an article looks up its table
    // there while it is being read.
    L->SetContexte(TRef<IInterface>(FContexte));
    return Supports<IResultat>(L->LireInterface(nullptr));
  }

  // Declared before FContexte, so it is destroyed after the context that refers to it.
  TXiArticlesSaisieEssai FTable;
  Cardinal FNumero = 0;
  TRef<IContexteSerialisation> FContexte;
};

TEST_F(ResultatSaisieHttpSerialise, ChaqueClasseRelue) {
  // This operation has one child, so the comparison of NbResultats covers a count other than zero.
  TRef<IResultatOperationSaisieHttp> O = NouveauResultatOperationSaisieHttp();
  O->AjouterResultat(R<TAnnulationSaisieHttp>(u"a").get());
  const TRef<IResultat> Tous[] = {
      Supports<IResultat>(O), R<TErreurSaisieHttp>(), R<TErreurCritiqueSaisieHttp>(), R<TErreurCritiqueXmlSaisieHttp>(),
      R<TAnnulationSaisieHttp>(), R<TSuccesSaisieHttp>(),
      TRef<IResultat>(Construire<TErreurArticleSaisieHttp>(&FTable, FNumero, String(u"e"), 3u)),
      TRef<IResultat>(Construire<TAnnulationArticleSaisieHttp>(&FTable, FNumero, String(u"a"))),
      TRef<IResultat>(Construire<TSuccesArticleSaisieHttp>(&FTable, FNumero, String(u"s")))};
  for (const TRef<IResultat>& Resultat : Tous) {
    const TRef<IResultat> Lu = Lire(Ecrire(Resultat.get()));
    ASSERT_TRUE(Lu);
    EXPECT_EQ(Lu->GetMessage(), Resultat->GetMessage());
    EXPECT_EQ(Lu->NbResultats(), Resultat->NbResultats());
    EXPECT_EQ(Supports<IResultatSaisieHttp>(Lu)->GetDonnee(), Supports<IResultatSaisieHttp>(Resultat)->GetDonnee());
    EXPECT_EQ(Lu->EstErreur(), Resultat->EstErreur());
    EXPECT_EQ(Lu->EstAnnulation(), Resultat->EstAnnulation());
  }
}

TEST_F(ResultatSaisieHttpSerialise, ArticleParTableEtIdent) {
  const TRef<IResultat> Erreur(Construire<TErreurArticleSaisieHttp>(&FTable, FNumero, String(u"e"), 3u));
  const TBytes Octets = Ecrire(Erreur.get());
  // The result is written as its class name in capitals, four zero bytes, the message, the data 3,
  // the table's name and the article's ident 41, low byte first. The ident is written and not
  // FNumero, so the article is found again by ident on reading.
  const TBytes Attendus = essai::Concatener({essai::Chaine("TERREURARTICLESAISIEHTTP"), essai::Octets({0, 0, 0, 0}),
                                             essai::Chaine("e"), essai::Octets({3, 0, 0, 0}),
                                             essai::Chaine("TXiArticlesSaisieEssai_tmp"), essai::Octets({41, 0, 0, 0})});
  EXPECT_OCTETS(Attendus, Octets);
  const TRef<IResultat> Relu = Lire(Octets);
  auto* Lu = dynamic_cast<TResultatArticleSaisieHttp_*>(Relu.get());
  ASSERT_NE(Lu, nullptr);
  // The table is the same object, reached by name, and the number is worked out again from the
  // ident.
  EXPECT_EQ(Lu->GetTable(), &FTable);
  EXPECT_EQ(Lu->GetNumero(), FNumero);
  // An ident the table does not know, a table the context does not know: refused.
  TBytes Inconnu = Octets;
  // The ident fills the last four bytes, so size - 4 is its low byte: 41 becomes 42, which no
  // article of the table has.
  Inconnu[Inconnu.size() - 4] = 42;
  EXPECT_THROW(Lire(Inconnu), EExceptionArticleInexistant);
  // The bytes are the valid ones again; the null object alone makes the read fail.
  FContexte->SetObjet(u"TXiArticlesSaisieEssai_tmp", nullptr);
  EXPECT_THROW(Lire(Octets), EReadError);
}

}  // namespace
}  // namespace qv
