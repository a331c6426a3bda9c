// Message boxes without a display: default answers, button sets, escape answers, and what is
// journalled.
#include <gtest/gtest.h>

#include "core/base/ApplicationPlateforme.h"
#include "ui/controls/QVMessagesAvecDelai.h"
#include "ui/controls/QVUtilitairesAffichage.h"

namespace qv {
namespace {

// Keeps what the application's message journal receives.
class Journal {
 public:
  // The setter returns the displayer it replaces, kept for the destructor. The lambda holds this,
  // so a Journal must not be copied or moved while it is installed.
  Journal() {
    FAncien = DefinirAfficheurMessages([this](const String& T, const String& M, TypeGenreMessage) {
      Entrees.push_back(T + u"|" + M);
    });
  }
  ~Journal() { DefinirAfficheurMessages(FAncien); }
  std::vector<String> Entrees;

 private:
  TAfficheurMessages FAncien;
};

TEST(AfficherMessage, SansAffichageReponseParDefautEtRienDeJournalise) {
  Journal J;
  // The button mask is the same in each case, so the kind alone decides: 3 and 4 give mrOk, the
  // other four mrYes.
  for (auto [Genre, Attendu] : {std::pair{0, mrYes}, {1, mrYes}, {2, mrYes}, {5, mrYes}, {3, mrOk}, {4, mrOk}})
    EXPECT_EQ(AfficherMessage(false, u"texte", u"titre", Byte(Genre), BM_Oui | BM_Non), Attendu) << Genre;
  EXPECT_TRUE(J.Entrees.empty());
}

TEST(AfficherMessage, BoutonsSelonLesDrapeaux) {
  using L = std::vector<String>;
  struct Cas {
    Byte Genre, Boutons;
    L Libelles;
  };
  // Boutons is a sum of bits: 3 = 1 + 2 gives Oui and Non, and 7 adds 4 for Annuler. Bit 8 reads
  // Valider beside 4 alone (12), but Fermer by itself (8) or when Oui is there too (13). Kinds 0,
  // 3 and 4 show a single Fermer whatever the mask here.
  for (const Cas& C : {Cas{1, 12, {u"&Annuler", u"&Valider"}},
                       Cas{1, 8, {u"&Fermer"}},
                       Cas{1, 13, {u"&Oui", u"&Annuler", u"&Fermer"}},
                       Cas{1, 3, {u"&Oui", u"&Non"}},
                       Cas{1, 7, {u"&Oui", u"&Non", u"&Annuler"}},
                       Cas{1, 32, {}},
                       Cas{2, 192, {u"Oui pour tous", u"Non pour tous"}},
                       Cas{0, 3, {u"&Fermer"}},
                       Cas{3, 12, {u"&Fermer"}},
                       Cas{4, 7, {u"&Fermer"}}})
    EXPECT_EQ(CreerBoiteMessage(u"m", u"t", C.Genre, C.Boutons)->Libelles(), C.Libelles) << int(C.Genre) << "/" << int(C.Boutons);
}

TEST(AfficherMessage, EchapEtBoutonsSansReponse) {
  struct Cas {
    TQVBDBoutons Boutons;
    Integer Reponse;
  };
  // Escape takes the refusing button: Annuler wins over Non, and Non pour tous over Non. A lone
  // Fermer counts as mrOk.
  for (const Cas& C : {Cas{{QVBYes, QVBNo}, mrNo}, Cas{{QVBCancel}, mrCancel}, Cas{{QVBFermer}, mrOk},
                       Cas{{QVBYes, QVBNo, QVBCancel}, mrCancel}, Cas{{QVBYes, QVBNoToAll, QVBNo}, mrNoToAll}}) {
    TQVCustomBoiteDeDialogue B(GBM_Confirmation, C.Boutons, u"");
    B.Echap();
    EXPECT_EQ(B.ShowModal(), C.Reponse);
  }
  TQVCustomBoiteDeDialogue Creer(GBM_Dialogue, {QVBCreer, QVBCancel}, u"");
  bool Clique = false;
  // This button runs its handler but sets no modal answer, hence mrNone below although the click
  // arrived.
  Creer.OnClick[QVBCreer] = [&] { Clique = true; };
  Creer.CliquerBouton(QVBCreer);
  EXPECT_TRUE(Clique);
  EXPECT_EQ(Creer.ShowModal(), mrNone);
  TQVCustomBoiteDeDialogue Interrompre(GBM_Dialogue, {QVBInterrompre}, u"");
  Interrompre.CliquerBouton(QVBInterrompre);
  EXPECT_EQ(Interrompre.ShowModal(), mrNone);
  TQVCustomBoiteDeDialogue Delai(GBM_Information, {QVBFermer}, u"");
  Delai.SetDelai(5000);
  // Called directly so that the test does not wait for the delay. An expired box ends without any
  // answer.
  Delai.Expirer();
  EXPECT_EQ(Delai.Reponse(), QVBAucun);
  EXPECT_EQ(Delai.ShowModal(), mrNone);
}

TEST(AfficherMessage, SansEcranJournaliseEtNeConfirmeJamais) {
  Journal J;
  EXPECT_EQ(AfficherMessage(true, u"Le fichier existe déjà, voulez-vous le remplacer ?", u"", GBM_Confirmation, BM_Oui | BM_Non),
            mrNo);
  EXPECT_EQ(AfficherMessage(true, u"Base chargée", u"Serveur", GBM_Information, BM_Oui), mrOk);
  EXPECT_EQ(AfficherMessage(true, u"Continuer ?", u"Import", GBM_Dialogue, BM_Oui | BM_Annuler), mrCancel);
  // An empty title is replaced by the name of the message's kind, here "Confirmation".
  EXPECT_EQ(J.Entrees, (std::vector<String>{u"Confirmation|Le fichier existe déjà, voulez-vous le remplacer ?",
                                            u"Serveur|Base chargée", u"Import|Continuer ?"}));
  // A delayed message returns at once.
  AppelerAfficheurMessage(u"Dossier d'archivage introuvable", u"", 10000, GBM_Information, BM_Valider, true);
  EXPECT_EQ(J.Entrees.back(), u"Information|Dossier d'archivage introuvable");
  // A displayer stored in the variable replaces every box.
  const TAfficheurMessage Ancien = AfficheurMessage();
  // The variable outlives this test, so it is put back below. The check in between is an EXPECT
  // because a failed ASSERT would return with the 42 still installed.
  AfficheurMessage() = [](bool, const String&, const String&, Byte, Byte, IControleAffichage*, bool, bool) { return 42; };
  EXPECT_EQ(AfficherMessage(true, u"m", u"t", 0, 0), 42);
  AfficheurMessage() = Ancien;
}

TEST(AfficherMessage, LargeurAjusteeAuTexte) {
  // The measuring function reads this by reference, so assigning it later changes the measured
  // width.
  Integer Ligne = 100;
  const TMesureTexte Ancienne =
      TQVRetaillageObjet::DefinirMesureTexte([&](const TPolice& P, const String& T) { return P.Gras ? 10 : T.empty() ? 0 : Ligne; });
  EXPECT_EQ(LargeurMessageAjustee(u"une ligne", u"t"), 300);
  Ligne = 350;
  // 350 + 30 = 380, whereas the 100 above gives 300 and not 130: short texts get a minimum width.
  EXPECT_EQ(LargeurMessageAjustee(u"une\r\nligne\rlongue", u"t"), 380);
  TQVRetaillageObjet::DefinirMesureTexte(Ancienne);
}

}  // namespace
}  // namespace qv
