/*
 * Exercises the tree of results and the exceptions that carry it, first in memory, then through
 * the binary formatter. The fixture initialises the core, after which a test builds its results,
 * checks the tree, or raises it with Lever and inspects what it catches. The serialisation tests
 * compare the bytes written with a form composed by Nom and Octets, then read it back and check
 * class, message and children. The last test feeds nested input to the reader to check that its
 * depth is limited.
 */
#include "core/serial/Resultat.h"

#include <gtest/gtest.h>

#include "tests/support/core/serial/AideSerialisation.h"
#include "core/serial/Erreur.h"
#include "core/ordres/Initialisation.h"
#include "core/serial/ResultatBaseDor.h"

namespace qv {
namespace {

using namespace essai;

class Resultat : public ::testing::Test {
 protected:
  void SetUp() override { InitialiserCore(); }
};

// Gives the stored form of a name: its length in four bytes, then its characters. Only the first
// length byte is filled, so the name must stay under 256 bytes: "TERREUR" gives 7, 0, 0, 0 and
// seven letters. The length counts bytes, so an accented letter in UTF-8 counts for two.
TBytes Nom(std::string_view ANom) {
  TBytes R{static_cast<Byte>(ANom.size()), 0, 0, 0};
  R.insert(R.end(), ANom.begin(), ANom.end());
  return R;
}

TRef<IResultat> Erreur(const String& AMessage) { return TRef<IResultat>(Construire<TErreur>(true, AMessage)); }

TEST_F(Resultat, ArbreParcouruEnProfondeur) {
  TRef<IResultat> Racine(Construire<TResultat>());
  TRef<IResultat> A = Erreur(u"A"), A1 = Erreur(u"A1"), B = Erreur(u"B");
  A1->AjouterDans(A.get());
  Racine->AjouterResultat(A.get());
  // A null child is ignored: the count checked below stays at 2, for A and B.
  Racine->AjouterResultat(nullptr);
  B->AjouterDans(Racine.get());
  B->AjouterDans(nullptr);
  EXPECT_EQ(Racine->NbResultats(), 2);
  EXPECT_EQ(Racine->GetResultats(), (TTableauResultats{A, B}));
  // Depth first, a result before its own children: A1 comes between A and B although it was
  // attached first. The root itself is not in the list.
  EXPECT_EQ(Racine->GetTousLesResultats(), (TTableauResultats{A, A1, B}));
  EXPECT_FALSE(Racine->EstErreur());
  EXPECT_TRUE(A->EstErreur());
  EXPECT_FALSE(A->EstAnnulation());
}

TEST_F(Resultat, LeverSelonLeGenre) {
  TRef<IResultat> Annulation(Construire<TErreurAnnulation>(true, u"annulé"));
  try {
    Annulation->Lever();
  } catch (const EResultatAnnulation& E) {
    EXPECT_EQ(E.Message(), u"annulé");
    EXPECT_EQ(const_cast<EResultatAnnulation&>(E).GetResultat(), Annulation);
  }
  TRef<IResultat> Simple = Erreur(u"x");
  try {
    Simple->Lever();
  } catch (const EResultatAnnulation&) {
    // This handler has to come before the EResultat one, which would also catch a cancellation,
    // its class deriving from EResultat, and hide the wrong kind.
    ADD_FAILURE();
  } catch (const EResultat& E) {
    EXPECT_EQ(E.Message(), u"x");
    EXPECT_EQ(const_cast<EResultat&>(E).GetResultat(), Simple);
  }
  // A plain result can be raised as well, even though EstErreur is false for it.
  EXPECT_THROW(TRef<IResultat>(Construire<TResultat>())->Lever(), EResultat);
}

TEST_F(Resultat, RattacherACreeLeParent) {
  TRef<IErreur> Parent;
  TRef<IErreur> Enfant(Construire<TErreur>(true, u"détail"));
  // Parent is passed by reference and is null here: the call fills it with a new error bearing the
  // context message and puts Enfant under it.
  Enfant->RattacherA(Parent, u"contexte");
  ASSERT_TRUE(Parent);
  EXPECT_EQ(Parent->GetMessage(), u"contexte");
  EXPECT_EQ(Parent->GetResultats(), (TTableauResultats{TRef<IResultat>(Enfant)}));
  // An existing parent is kept.
  TRef<IErreur> Autre(Construire<TErreur>(true, u"autre"));
  Autre->RattacherA(Parent, u"ignoré");
  EXPECT_EQ(Parent->GetMessage(), u"contexte");
  EXPECT_EQ(Parent->NbResultats(), 2);
}

TEST_F(Resultat, ErreurEcriteEtRelue) {
  TRef<IResultat> Erreur_ = Erreur(u"x");
  Erreur_->AjouterResultat(TRef<IResultat>(Construire<TResultat>()).get());
  auto F = Ecrivain();
  F->EcrireInterface(Erreur_.get(), nullptr);
  // The message comes last, after the children: TErreur writes what a plain result writes (class
  // name, child count, children), then its own text. The inner TRESULTAT therefore ends with its
  // count of 0.
  const TBytes Attendus = Concatener({Nom("TERREUR"), Octets({1, 0, 0, 0}), Nom("TRESULTAT"), Octets({0, 0, 0, 0}),
                                      Octets({1, 0, 0, 0, 'x'})});
  EXPECT_OCTETS(Attendus, Ecrits(*F));
  TRef<IResultat> Lu = Supports<IResultat>(Lecteur(Attendus)->LireInterface(nullptr));
  ASSERT_TRUE(Lu);
  EXPECT_TRUE(dynamic_cast<TErreur*>(Lu.get()));
  EXPECT_EQ(Lu->GetMessage(), u"x");
  EXPECT_TRUE(Lu->EstErreur());
  ASSERT_EQ(Lu->NbResultats(), 1);
  // The name in the stream is in capitals; the object read gives the class name in its declared
  // case.
  EXPECT_EQ(dynamic_cast<TObjetInterfacable*>(Lu->GetResultats()[0].get())->ClasseObjet().NomClasse(), u"TResultat");
}

TEST_F(Resultat, EnfantsQuiNeSontPasDesResultatsAbandonnes) {
  // A child that is an exception, not a result: read, dropped and freed; the rest follows.
  const TBytes Octets_ = Concatener({Nom("TRESULTAT"), Octets({2, 0, 0, 0}), Nom("EEXCEPTIONSERIALISABLE"),
                                     Nom("pas un résultat"), Nom("TERREUR"), Octets({0, 0, 0, 0}), Nom("b")});
  auto L = Lecteur(Octets_);
  TRef<IResultat> Lu = Supports<IResultat>(L->LireInterface(nullptr));
  ASSERT_EQ(Lu->NbResultats(), 1);
  EXPECT_EQ(Lu->GetResultats()[0]->GetMessage(), u"b");
  // The message of the dropped exception has to be consumed too, or the reader would look for
  // TERREUR in the wrong place.
  EXPECT_EQ(Position(*L), static_cast<Int64>(Octets_.size()));
}

TEST_F(Resultat, EResultatTraverseAvecSonArbre) {
  TRef<IResultat> Annulation(Construire<TErreurAnnulation>(true, u"stop"));
  Erreur(u"cause")->AjouterDans(Annulation.get());
  auto F = Ecrivain();
  try {
    Annulation->Lever();
  } catch (EResultat& E) {
    // Written inside the handler, because E refers to the exception only while it is being
    // handled.
    F->EcrireObjet(&E, nullptr);
  }
  TObjetPossede Lu = Lecteur(Ecrits(*F))->LireObjet(nullptr);
  auto* Exception_ = dynamic_cast<EResultat*>(Lu.get());
  ASSERT_TRUE(Exception_);
  try {
    // Lancer raises the object's actual class: held through an EResultat pointer, it is caught
    // below as EResultatAnnulation. Throwing the dereferenced pointer would slice it to EResultat.
    Exception_->Lancer();
  } catch (EResultatAnnulation& E) {
    EXPECT_EQ(E.Message(), u"stop");
    TRef<IResultat> Relu = E.GetResultat();
    ASSERT_TRUE(Relu);
    EXPECT_TRUE(Relu->EstAnnulation());
    ASSERT_EQ(Relu->NbResultats(), 1);
    EXPECT_EQ(Relu->GetResultats()[0]->GetMessage(), u"cause");
    return;
  }
  ADD_FAILURE() << "EResultatAnnulation attendue";
}

TEST_F(Resultat, EResultatSansResultatGardeSonMessage) {
  EResultat Sans(TRef<IResultat>{});
  EXPECT_EQ(Sans.Message(), u"");
  Sans.SetMessage(u"transmis");
  auto F = Ecrivain();
  F->EcrireObjet(&Sans, nullptr);
  // The message belongs to the exception and is written before the result, so it survives when the
  // result is only NIL.
  EXPECT_OCTETS(Concatener({Nom("ERESULTAT"), Nom("transmis"), Nom("NIL")}), Ecrits(*F));
  TObjetPossede Lu = Lecteur(Ecrits(*F))->LireObjet(nullptr);
  auto* Relu = dynamic_cast<EResultat*>(Lu.get());
  ASSERT_TRUE(Relu);
  EXPECT_EQ(Relu->Message(), u"transmis");
  EXPECT_FALSE(Relu->GetResultat());
  // Wrapped in the context of its caller.
  EResultat Echec(Erreur(u"échec"));
  TRef<IResultat> Contexte = Erreur(u"contexte");
  // Taken before the wrapping: afterwards GetResultat returns Contexte, and the first result is
  // found only as its child.
  TRef<IResultat> Origine = Echec.GetResultat();
  Echec.AjouterResultatParent(Contexte);
  EXPECT_EQ(Echec.Message(), u"contexte");
  EXPECT_EQ(Echec.GetResultat(), Contexte);
  EXPECT_EQ(Contexte->GetResultats(), (TTableauResultats{Origine}));
  EXPECT_TRUE(Supports<IExceptionAvecResultat>(static_cast<IInterface*>(&Echec)));
}

TEST_F(Resultat, ResultatsAMessageFixe) {
  struct TCas {
    TRef<IResultat> Resultat;
    const char* Nom;
    String Message;
  } Cas[] = {
      {TRef<IResultat>(Construire<TResultatCourrierModeleOriginalInexistant>()), "TRESULTATCOURRIERMODELEORIGINALINEXISTANT",
       u"Le modèle original de la lettre type n'existe pas sur le disque."},
      {TRef<IResultat>(Construire<TResultatErreurFichierCourrier>()), "TRESULTATERREURFICHIERCOURRIER",
       u"Erreur lors de la manipulation d'un fichier courrier"},
      {TRef<IResultat>(Construire<TResultatErreurLogiqueMetier>()), "TRESULTATERREURLOGIQUEMETIER", u"Erreur logique metier"},
  };
  for (auto& C : Cas) {
    SCOPED_TRACE(C.Nom);
    EXPECT_EQ(C.Resultat->GetMessage(), C.Message);
    EXPECT_TRUE(C.Resultat->EstErreur());
    auto F = Ecrivain();
    F->EcrireInterface(C.Resultat.get(), nullptr);
    // The fixed message is not in the stream, only the class name and a child count of 0; on
    // reading, the class supplies the text again.
    EXPECT_OCTETS(Concatener({Nom(C.Nom), Octets({0, 0, 0, 0})}), Ecrits(*F));
    TRef<IResultat> Lu = Supports<IResultat>(Lecteur(Ecrits(*F))->LireInterface(nullptr));
    ASSERT_TRUE(Lu);
    EXPECT_EQ(Lu->GetMessage(), C.Message);
  }
}

TEST_F(Resultat, ImbricationProfondeRefusee) {
  // Each level is a result announcing one child, and NIL closes the chain: two levels give
  // TRESULTAT 1, TRESULTAT 1, NIL.
  auto Imbriques = [](int ANiveaux) {
    const TBytes Niveau = Concatener({Nom("TRESULTAT"), Octets({1, 0, 0, 0})});
    TBytes R;
    for (int I = 0; I < ANiveaux; ++I) R.insert(R.end(), Niveau.begin(), Niveau.end());
    return Concatener({R, Nom("NIL")});
  };
  TRef<IResultat> Lu = Supports<IResultat>(Lecteur(Imbriques(200))->LireInterface(nullptr));
  // Of the 200 levels, the outermost is Lu itself, which its own list leaves out, and NIL adds
  // nothing: 199 remain.
  EXPECT_EQ(Lu->GetTousLesResultats().size(), 199u);
  EXPECT_THROW(Lecteur(Imbriques(20000))->LireInterface(nullptr), EReadError);
  EXPECT_THROW(Lecteur(Imbriques(20000), false)->LireInterface(nullptr), EReadError);
}

}  // namespace
}  // namespace qv
