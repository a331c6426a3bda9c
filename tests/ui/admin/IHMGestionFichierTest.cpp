// The base-file manager's prompts without a display.
#include <gtest/gtest.h>

#include "core/base/ApplicationPlateforme.h"
#include "store/ExceptionsNet.h"
#include "store/ListeNetBases.h"
#include "ui/admin/IHMGestionFichierSansAffichage.h"
#include "ui/admin/QVPatience.h"
#include "ui/controls/QVMessagesAvecDelai.h"

namespace qv {
namespace {

// Drives the display-less file manager through its interface and checks both what reaches the user
// and which answers come back when nobody can give one. SetUp installs a message displayer that
// appends title, bar and text to Journal, so the tests compare whole strings. TearDown puts the
// former displayer back and resets the current base number to 0, because both outlive a test. The
// test with the throwing box replaces AfficheurMessage(), a separate hook, and restores it itself.
class IHMGestionFichier : public ::testing::Test {
 protected:
  void SetUp() override {
    // The lambda captures this, so TearDown has to remove it: a message shown after the fixture is
    // gone would write into a destroyed Journal.
    FAncien = DefinirAfficheurMessages([this](const String& T, const String& M, TypeGenreMessage) {
      Journal.push_back(T + u"|" + M);
    });
  }
  void TearDown() override {
    DefinirAfficheurMessages(FAncien);
    SetNumeroBaseCourante(0);
  }
  TRef<IIHMGestionFichier> IHM{Creer<TIHMGestionFichierSansAffichage>().get()};
  std::vector<String> Journal;

 private:
  TAfficheurMessages FAncien;
};

TEST_F(IHMGestionFichier, ErreursJournaliseesEtMessagesVidesIgnores) {
  IHM->AfficherErreur(u"", u"Titre");
  EXPECT_TRUE(Journal.empty());
  // An exception without a result still counts as handled, but adds nothing to the journal.
  EExceptionNet SansResultat{TRef<IResultat>()};
  EXPECT_TRUE(IHM->TraiterException(SansResultat));
  EXPECT_TRUE(Journal.empty());
  EExceptionNet AvecResultat(u"Fichier verrouillé");
  EXPECT_TRUE(IHM->TraiterException(AvecResultat));
  Exception Autre(u"Disque plein");
  EXPECT_TRUE(IHM->TraiterException(Autre));
  EXPECT_EQ(Journal, (std::vector<String>{u"Information|Fichier verrouillé", u"Information|Disque plein"}));
}

TEST_F(IHMGestionFichier, NumeroDeBaseRestaureApresUneBoiteQuiLeve) {
  SetNumeroBaseCourante(3);
  const TAfficheurMessage Ancien = AfficheurMessage();
  // Starts at -1, which is neither the 0 expected during the box nor the 3 expected after it, so a
  // box that never ran would be noticed.
  Integer PendantLaBoite = -1;
  AfficheurMessage() = [&](bool, const String&, const String&, Byte, Byte, IControleAffichage*, bool, bool) -> Integer {
    PendantLaBoite = GetNumeroBaseCourante();
    throw Exception(u"boîte");
  };
  EXPECT_THROW(IHM->AfficherErreur(u"Erreur", u""), Exception);
  AfficheurMessage() = Ancien;
  EXPECT_EQ(PendantLaBoite, 0);
  EXPECT_EQ(GetNumeroBaseCourante(), 3);
}

TEST_F(IHMGestionFichier, NiNomNiRemplacementSansEcran) {
  // Not empty at the start, so the check below shows that a refused prompt clears the name.
  String Nom = u"ancien";
  EXPECT_FALSE(IHM->DemanderNomNouvelleBase(Nom, u"/bases", u".vlt"));
  EXPECT_EQ(Nom, u"");
  EXPECT_FALSE(IHM->ConfirmerRemplacement());
  EXPECT_EQ(Journal, (std::vector<String>{u"Confirmation|Le fichier existe déjà, voulez-vous le remplacer ?"}));
  // A question nobody answers: no, or cancel when cancel is offered.
  EXPECT_EQ(IHM->PoserQuestion(u"Ouvrir ?", u"Base", false), RQF_Non);
  EXPECT_EQ(IHM->PoserQuestion(u"Enregistrer ?", u"Base", true), RQF_Annuler);
  // Two requests are held at once: the second must not change the folder given to the first.
  auto A = IHM->GetInfosEnregistrerSous(u"/a"), B = IHM->GetInfosEnregistrerSous(u"/b");
  EXPECT_TRUE(A->FChoixUtilisateur);
  EXPECT_EQ(A->FInitialDir, u"/a");
  EXPECT_EQ(B->FInitialDir, u"/b");
  TRef<IProgression> P = IHM->CreerProgression(u"Ouverture", OPT_JaugeInfinie);
  TRef<IProgressionFenetre> F = Supports<IProgressionFenetre>(P);
  ASSERT_TRUE(F);
  EXPECT_FALSE(dynamic_cast<TQVMerePatience*>(F.get())->Visible());
  EXPECT_EQ(F->GetOptions(), OPT_JaugeInfinie);
}

}  // namespace
}  // namespace qv
