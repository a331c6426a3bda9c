// The undo stack of a file operation, and the exception of a file that exists already as a
// client reads it back.
#include "admin/PileActions.h"

#include <gtest/gtest.h>

#include <string>

#include "admin/ExceptionFichierExistant.h"
#include "core/ordres/Initialisation.h"
#include "tests/support/core/serial/AideSerialisation.h"

namespace qv {
namespace {

class TActionNotee : public TAction {
 public:
  TActionNotee(std::string& AJournal, char ANom, bool ALever = false) : FJournal(AJournal), FNom(ANom), FLever(ALever) {}
  ~TActionNotee() override { FJournal += '~'; }
  void Defaire() override {
    FJournal += FNom;
    if (FLever) throw Exception(u"refus");
  }

 private:
  std::string& FJournal;
  char FNom;
  bool FLever;
};

TEST(PileActions, DefaitDuDernierAuPremierEtLibereSansDefaireALaFin) {
  std::string Journal;
  {
    TPileActions Pile;
    EXPECT_EQ(Pile.Depiler(), nullptr);
    Pile.Empiler(std::make_unique<TActionNotee>(Journal, 'a'));
    Pile.Empiler(std::make_unique<TActionNotee>(Journal, 'b', true));
    Pile.Empiler(std::make_unique<TActionNotee>(Journal, 'c'));
    // An undo that raises is freed; the earlier ones are still undone, then the error goes on.
    EXPECT_THROW(Pile.Defaire(), Exception);
    EXPECT_EQ(Journal, "c~b~a~");
    EXPECT_TRUE(Pile.EstVide());
  }
  Journal.clear();
  {
    TPileActions Pile;
    Pile.Empiler(std::make_unique<TActionNotee>(Journal, 'a'));
    Pile.Empiler(std::make_unique<TActionNotee>(Journal, 'b'));
    std::unique_ptr<TAction> Derniere = Pile.Depiler();
    ASSERT_NE(Derniere, nullptr);
    Derniere->Defaire();
    EXPECT_EQ(Journal, "b");
  }
  // The popped action and the one left are freed, neither undone again.
  EXPECT_EQ(Journal, "b~~");
}

TEST(ExceptionFichierExistant, LaDateSuitLeMessage) {
  InitialiserCore();
  TExceptionFichierExistant::Declarer();
  const TExceptionFichierExistant Existant(u"PreparationAS.zip existe", 46005.25);
  const auto Ecrivain = essai::Ecrivain();
  Ecrivain->EcrireObjet(static_cast<IFSComplet*>(const_cast<TExceptionFichierExistant*>(&Existant)), nullptr);
  const auto Lecteur = essai::Lecteur(essai::Ecrits(*Ecrivain));
  TObjetPossede Lu = Lecteur->LireObjet(nullptr);
  auto* Relu = dynamic_cast<TExceptionFichierExistant*>(Lu.get());
  ASSERT_TRUE(Relu);
  EXPECT_EQ(Relu->Message(), u"PreparationAS.zip existe");
  EXPECT_DOUBLE_EQ(Relu->FDateFichier, 46005.25);
  EXPECT_THROW(Relu->Lancer(), TExceptionFichierExistant);
}

}  // namespace
}  // namespace qv
