// The message boxes as windows, driven through their keys, buttons and delay while their modal
// loop runs: answers, button bars, sizes, the width fitted to the text, the display queue and
// the embedded control.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <map>

#include "core/objets/DictionnaireExtensions.h"
#include "ui/controls/GestionSkin.h"
#include "ui/controls/I_MonsieurFiche.h"
#include "ui/controls/QVUtilitairesAffichage.h"
#include "ui/widgets/ControleQt.h"
#include "ui/widgets/QVMessages.h"

namespace qv {
namespace {

// Runs AAction on the loop once the box in front is shown (the box's own modal loop runs it).
void QuandAffichee(std::function<void(TQVBoiteDeDialogueQt*)> AAction, int ADelaiMs = 0) {
  QTimer::singleShot(ADelaiMs, [A = std::move(AAction)] {
    ASSERT_FALSE(BoitesAffichees().empty());
    TQVBoiteDeDialogueQt* B = BoitesAffichees().back();
    // A button takes the mouse only in the active window.
    EXPECT_TRUE(QTest::qWaitForWindowActive(B));
    A(B);
  });
}

// The captions of the bar's buttons, left to right.
std::vector<String> LibellesEnOrdre(TQVBoiteDeDialogueQt& ABoite) {
  std::vector<TQVbsSkinButton*> Boutons;
  for (Integer I = 1; I < NOMBRE_BOUTONS_BOITE; ++I)
    if (TQVbsSkinButton* B = ABoite.Bouton(TQVBDBouton(I))) Boutons.push_back(B);
  std::sort(Boutons.begin(), Boutons.end(), [](auto* A, auto* B) { return A->x() < B->x(); });
  std::vector<String> R;
  for (auto* B : Boutons) R.push_back(B->Caption());
  return R;
}

// The window displayers in place for a test, and a watchdog that closes any box left open.
class BoitesFenetres : public testing::Test {
 protected:
  void SetUp() override { InstallerAfficheursQt(); }
  void TearDown() override {
    RetirerAfficheursQt();
    EXPECT_TRUE(BoitesAffichees().empty());
  }
};

TEST_F(BoitesFenetres, EchapSelonLesBoutons) {
  struct TCas {
    TQVBDBoutons Boutons;
    Integer Reponse;
  };
  for (const TCas& C : {TCas{{QVBYes, QVBNo}, mrNo}, TCas{{QVBCancel}, mrCancel}, TCas{{QVBFermer}, mrOk},
                        TCas{{QVBYes, QVBNo, QVBCancel}, mrCancel}}) {
    TQVBoiteDeDialogueQt Boite(GBM_Confirmation, C.Boutons, u"Confirmation", nullptr, true);
    QuandAffichee([](TQVBoiteDeDialogueQt* B) {
      // From the focused button: the box sees the key first.
      QWidget* Cible = QApplication::focusWidget() ? QApplication::focusWidget() : B;
      QTest::keyClick(Cible, Qt::Key_Escape);
    });
    Boite.Afficher(true);
    EXPECT_EQ(TraduireReponse(Boite.Reponse()), C.Reponse) << C.Boutons.FBits;
    EXPECT_FALSE(Boite.isVisible());
  }
}

TEST_F(BoitesFenetres, BoutonsEtDelaiSansReponse) {
  for (TQVBDBouton Bouton : {QVBCreer, QVBInterrompre}) {
    TQVBoiteDeDialogueQt Boite(GBM_Dialogue, {Bouton, QVBYes}, u"Dialogue", nullptr, true);
    QuandAffichee([Bouton](TQVBoiteDeDialogueQt* B) { QTest::mouseClick(B->Bouton(Bouton), Qt::LeftButton); });
    Boite.Afficher(true);
    EXPECT_EQ(Boite.Reponse(), Bouton);
    EXPECT_EQ(TraduireReponse(Boite.Reponse()), mrNone);
  }
  TQVBoiteDeDialogueQt Boite(GBM_Confirmation, {QVBYes, QVBNo}, u"Confirmation", nullptr, true);
  Boite.SetDelai(30);
  EXPECT_EQ(Boite.ShowModal(), mrNone);
  EXPECT_EQ(Boite.Reponse(), QVBAucun);
}

TEST_F(BoitesFenetres, BoutonsDeLaBarreSelonLesDrapeaux) {
  using L = std::vector<String>;
  struct TCas {
    Byte Genre, Boutons;
    L Libelles;
  };
  for (const TCas& C : {TCas{GBM_Confirmation, 12, {u"&Annuler", u"&Valider"}},
                        TCas{GBM_Confirmation, 8, {u"&Fermer"}},
                        TCas{GBM_Confirmation, 13, {u"&Oui", u"&Annuler", u"&Fermer"}},
                        TCas{GBM_Confirmation, 32, {}},
                        TCas{GBM_Information, 7, {u"&Fermer"}},
                        TCas{GBM_InformationOk, 12, {u"&Fermer"}}}) {
    std::unique_ptr<TQVBoiteDeDialogueQt> Boite(CreerBoiteMessageQt(u"texte", u"titre", C.Genre, C.Boutons, false));
    EXPECT_EQ(LibellesEnOrdre(*Boite), C.Libelles) << int(C.Genre) << "/" << int(C.Boutons);
    EXPECT_EQ(Boite->BarreBoutons()->isHidden(), C.Libelles.empty());
  }
}

// Each family's picture on its title: information and confirmation their discs (green with an
// "i", red with a "?"), the help-style message the pressed image of its strip (the dark frame of
// 18 × 18 around its glyph), a plain dialog none. The disc leaves its corners transparent.
TEST_F(BoitesFenetres, IconeSelonLaFamille) {
  struct TCas {
    Byte Genre;
    QRgb Fond;  // at (4, 9)
  };
  for (const TCas& C : {TCas{GBM_Information, qRgb(0x2E, 0x7D, 0x32)}, TCas{GBM_InformationOk, qRgb(0x2E, 0x7D, 0x32)},
                        TCas{GBM_Confirmation, qRgb(0xA3, 0x3A, 0x3A)}, TCas{GBM_MrFiche, qRgb(0xAF, 0xB3, 0x3E)}}) {
    std::unique_ptr<TQVBoiteDeDialogueQt> Boite(CreerBoiteMessageQt(u"texte", u"titre", C.Genre, 8, false));
    QLabel* Icone = Boite->PanelTitre()->Icone();
    ASSERT_NE(Icone, nullptr) << int(C.Genre);
    const QImage I = Icone->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(I.size(), QSize(18, 18));
    EXPECT_EQ(I.pixel(4, 9), C.Fond) << int(C.Genre);
    if (C.Genre == GBM_MrFiche) {
      EXPECT_EQ(I.pixel(0, 0), qRgb(0x63, 0x66, 0x0A));
    } else {
      EXPECT_EQ(qAlpha(I.pixel(0, 0)), 0) << int(C.Genre);
      EXPECT_EQ(I.pixel(8, 9), qRgb(255, 255, 255)) << int(C.Genre);  // the sign's stem
    }
  }
  std::unique_ptr<TQVBoiteDeDialogueQt> Dialogue(CreerBoiteMessageQt(u"texte", u"titre", GBM_Dialogue, 8, false));
  EXPECT_EQ(Dialogue->PanelTitre()->Icone(), nullptr);
}

// A skinned dialog's title takes the skin's dark shade while the box is the active window and its
// middle shade while another window is.
TEST_F(BoitesFenetres, TitreSkinneSuitLActivation) {
  TQVbsSkinData Skin;
  Skin.SetSkinJeuxCouleurs(JeuCouleursOlive());
  TQVBoiteDeDialogueQt Boite(GBM_Dialogue, {QVBYes}, u"Dialogue", &Skin, true);
  auto* Titre = dynamic_cast<TQVSkinPanelTitreDlg*>(Boite.PanelTitre());
  ASSERT_NE(Titre, nullptr);
  const TJeuxCouleurs Olive = JeuCouleursOlive();
  QWidget Autre;
  Autre.resize(50, 50);
  Autre.show();
  Boite.show();
  Boite.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Boite));
  EXPECT_TRUE(Titre->GetActive());
  EXPECT_EQ(Titre->Color(), Olive.CouleurFoncee);
  Autre.activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !Boite.isActiveWindow(); }, 2000));
  EXPECT_FALSE(Titre->GetActive());
  EXPECT_EQ(Titre->Color(), Olive.CouleurMoyen1);
  Boite.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Boite));
  EXPECT_TRUE(Titre->GetActive());
  EXPECT_EQ(Titre->Color(), Olive.CouleurFoncee);
  Boite.hide();
}

class TFicheAideBoite : public TMonsieurFiche {
 public:
  Integer AfficherAide(const String& AIdentifiant) override {
    Demandes.push_back(AIdentifiant);
    return 0;
  }
  std::vector<String> Demandes;
};

// The title's help button: the sheet of the box's identifier when the help-sheet service is
// there, the box's event otherwise or without an identifier.
TEST_F(BoitesFenetres, BoutonAideDuTitre) {
  TQVBoiteDeDialogueQt Boite(GBM_Dialogue, {QVBYes}, u"Dialogue", nullptr, true);
  EXPECT_FALSE(Boite.Aide());
  Boite.SetAide(true);
  ASSERT_TRUE(Boite.Aide());
  int Evenements = 0;
  Boite.OnBoutonAideTitreClick = [&](QWidget* ASender) {
    EXPECT_EQ(ASender, &Boite);
    ++Evenements;
  };
  auto Cliquer = [&] { Boite.PanelTitre()->BoutonTitre(btAide)->Click(); };
  Cliquer();  // no identifier, no service
  EXPECT_EQ(Evenements, 1);
  Boite.SetIdentifiantAide(u"Sauvegarde");
  Cliquer();  // no service
  EXPECT_EQ(Evenements, 2);
  auto Service = Creer<TFicheAideBoite>();
  TSingletonDictionnaireExtensions::AjouterExtension(IMonsieurFiche::IID,
                                                     TRef<IInterface>(static_cast<IMonsieurFiche*>(Service.get())));
  Cliquer();
  EXPECT_EQ(Service->Demandes, std::vector<String>{u"Sauvegarde"});
  EXPECT_EQ(Evenements, 2);
  Boite.SetIdentifiantAide(u"");
  Cliquer();
  EXPECT_EQ(Evenements, 3);
  EXPECT_EQ(Service->Demandes.size(), 1u);
  TSingletonDictionnaireExtensions::SupprimerExtension(IMonsieurFiche::IID);
}

TEST_F(BoitesFenetres, TaillesSansCadreEtLargeurMinimale) {
  TQVBoiteDeDialogueQt SansCadre(GBM_Dialogue, {}, u"", nullptr, false);
  EXPECT_EQ(SansCadre.ClientWidth(), 300);
  EXPECT_EQ(SansCadre.ClientHeight(), 100);

  // Without a skin each button counts 2 more; the bar 1, the form 16 beyond the bar.
  TQVBoiteDeDialogueQt Trois(GBM_Dialogue, {QVBYes, QVBNo, QVBCancel}, u"", nullptr, false);
  int Somme = 0;
  for (TQVBDBouton B : {QVBYes, QVBNo, QVBCancel}) Somme += Trois.Bouton(B)->width();
  EXPECT_EQ(Trois.minimumWidth(), Somme + 6 + 1 + 16);
  EXPECT_GE(Trois.width(), Somme + 6 + 1 + 16);
  // Right-aligned, in ordinal order, 2 pixels apart.
  EXPECT_EQ(Trois.Bouton(QVBCancel)->geometry().right() + 1, Trois.BarreBoutons()->width());
  EXPECT_EQ(Trois.Bouton(QVBNo)->geometry().right() + 1 + 2, Trois.Bouton(QVBCancel)->x());
  EXPECT_EQ(Trois.Bouton(QVBYes)->geometry().right() + 1 + 2, Trois.Bouton(QVBNo)->x());
}

TEST_F(BoitesFenetres, LargeurAjusteeAuTexte) {
  // Lines measured 100 and 350 pixels wide, the title narrower.
  const TMesureTexte Precedente = TQVRetaillageObjet::DefinirMesureTexte([](const TPolice&, const String& T) {
    return T == u"cent" ? 100 : T == u"trois cent cinquante" ? 350 : 10;
  });
  struct TCas {
    String Message;
    Integer Largeur;
  };
  for (const TCas& C : {TCas{u"cent", 300}, TCas{u"trois cent cinquante", 380}, TCas{u"cent\r\ntrois cent cinquante", 380}}) {
    std::unique_ptr<TQVBoiteDeDialogueQt> Boite(CreerBoiteMessageQt(C.Message, u"t", GBM_Information, 8, true));
    EXPECT_EQ(Boite->CadreNCheckBox()->Largeur(), C.Largeur);
    EXPECT_EQ(Boite->ClientWidth(), C.Largeur);
  }
  TQVRetaillageObjet::DefinirMesureTexte(Precedente);
}

TEST_F(BoitesFenetres, InformationApresLaConfirmation) {
  bool InformationVueAvantFermeture = false, ConfirmationVisibleALInformation = true;
  Integer ReponseInformation = -1;
  QTimer Veille;  // waits for the information to come up once the question is closed
  Veille.setInterval(5);
  QObject::connect(&Veille, &QTimer::timeout, [&] {
    if (BoitesAffichees().size() < 2 || !BoitesAffichees().back()->isVisible()) return;
    Veille.stop();
    TQVBoiteDeDialogueQt* Information = BoitesAffichees().back();
    ConfirmationVisibleALInformation = BoitesAffichees().front()->isVisible();
    EXPECT_TRUE(Information->FileAttente());
    QTest::keyClick(Information, Qt::Key_Escape);
  });
  QuandAffichee([&](TQVBoiteDeDialogueQt* Confirmation) {
    // A socket's information arrives while the question is open: it waits in the queue.
    QTimer::singleShot(20, [&, Confirmation] {
      InformationVueAvantFermeture = BoitesAffichees().back() != Confirmation || BoitesEnAttente().empty();
      QTest::keyClick(Confirmation, Qt::Key_Escape);
      Veille.start();
    });
    ReponseInformation = AfficherMessage(true, u"Erreur réseau", u"", GBM_Information, BM_Valider);
  });
  const Integer Reponse = AfficherMessage(true, u"Continuer ?", u"", GBM_Confirmation, BM_Oui | BM_Non);
  EXPECT_EQ(Reponse, mrNo);
  EXPECT_EQ(ReponseInformation, mrOk);
  EXPECT_FALSE(InformationVueAvantFermeture);
  EXPECT_FALSE(ConfirmationVisibleALInformation);
}

TEST_F(BoitesFenetres, DelaiZeroRetireLaMinuterie) {
  TQVBoiteDeDialogueQt Boite(GBM_Information, {QVBFermer}, u"", nullptr, true);
  Boite.SetDelai(20);
  ASSERT_NE(Boite.Minuterie(), nullptr);
  EXPECT_EQ(Boite.GetDelai(), 20u);
  Boite.SetDelai(0);
  EXPECT_EQ(Boite.Minuterie(), nullptr);
  EXPECT_EQ(Boite.GetDelai(), 0u);
  // Past what the delay was, the box is still up until answered.
  bool EncoreVisible = false;
  QuandAffichee([&](TQVBoiteDeDialogueQt* B) {
    EncoreVisible = B->isVisible();
    QTest::mouseClick(B->Bouton(QVBFermer), Qt::LeftButton);
  }, 80);
  Boite.Afficher(true);
  EXPECT_EQ(TraduireReponse(Boite.Reponse()), mrOk);
  EXPECT_TRUE(EncoreVisible);
}

TEST_F(BoitesFenetres, ControleIncorporeRendu) {
  QWidget Ecran;
  Ecran.resize(500, 400);
  auto* Controle = new QWidget(&Ecran);
  Controle->setGeometry(10, 20, 250, 120);
  QWidget* ParentPendant = nullptr;
  int LargeurClientPendant = 0, HauteurClientPendant = 0;
  QuandAffichee([&](TQVBoiteDeDialogueQt* B) {
    ParentPendant = Controle->window();
    LargeurClientPendant = B->ClientWidth();
    HauteurClientPendant = B->ClientHeight();
    QTest::keyClick(B, Qt::Key_Escape);
  });
  EXPECT_EQ(AfficherMessage(true, u"ignoré", u"Choix", GBM_Confirmation, BM_Oui | BM_Non, ControleDe(Controle)), mrNo);
  EXPECT_NE(ParentPendant, &Ecran);
  EXPECT_EQ(LargeurClientPendant, 250);
  EXPECT_EQ(HauteurClientPendant, 120);
  EXPECT_EQ(Controle->parentWidget(), &Ecran);
  EXPECT_EQ(Controle->geometry(), QRect(10, 20, 250, 120));
}

}  // namespace
}  // namespace qv
