// The login dialog over a users base in memory: what it shows, three wrong passwords then no
// connection, an empty login not counted, Cancel at once, and a success that remembers the login
// and sets the connected identity.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "core/objets/DictionnaireExtensions.h"
#include "tests/support/users/AideBaseUtilisateurs.h"
#include "ui/controls/QVMessagesAvecDelai.h"
#include "ui/screens/NetUserSkinee.h"
#include "ui/widgets/QVbsSkinBoxCtrls.h"
#include "ui/widgets/QVbsSkinButton.h"
#include "users/GestionUtilisateurConnecte.h"

namespace qv::essai {
namespace {

class NetUserSkinee : public BaseUtilisateursEssai {
 protected:
  NetUserSkinee() {
    FSpr = CreerUtilisateur(u"Superviseur", u"SPR");
    FAutre = CreerUtilisateur(u"Martin", u"MARTIN");
    for (auto [N, M] : {std::pair{FSpr, u"SECRET12"}, std::pair{FAutre, u"ABC"}}) {
      TypeUtilisateur L = Utilisateurs().Lire(N);
      L.MotDePasse.SetValeur(M);
      Utilisateurs().Modifier(N, L);
    }
    Utilisateurs().SetNumeroSuperviseur(FSpr);
  }
  void SetUp() override {
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionBaseUtilisateurs::IID, TRef<IInterface>(static_cast<IGestionBaseUtilisateurs*>(FStore.get())));
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionUtilisateurConnecte::IID,
                                                       TRef<IInterface>(static_cast<IGestionUtilisateurConnecte*>(FGestion.get())));
    FAfficheur = AfficheurMessage();
    AfficheurMessage() = [this](bool, const String& AMessage, const String&, Byte, Byte, IControleAffichage*, bool, bool) {
      FMessages.push_back(AMessage);
      return mrOk;
    };
  }
  void TearDown() override {
    TFicheModale::DefinirPilote(nullptr);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionUtilisateurConnecte::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
    AfficheurMessage() = FAfficheur;
  }
  // Each showing of the dialog takes the next answer: a login (null: the one shown), a password,
  // and OK or Cancel.
  struct TReponse {
    const char* Login;
    const char* MotDePasse;
    Integer Resultat = mrOk;
  };
  void Piloter(std::vector<TReponse> AReponses) {
    FReponses = std::move(AReponses);
    FAffichages = 0;
    TFicheModale::DefinirPilote([this](TFicheModale& AFiche) {
      auto& F = static_cast<TPasswordDlgSkinee&>(AFiche);
      ASSERT_LT(FAffichages, FReponses.size());
      const TReponse& R = FReponses[FAffichages++];
      FVus.push_back({F.EditLogin->text(), F.EditMotDePasse->text(), F.EditLogin->isEnabled()});
      if (R.Login) F.EditLogin->setText(QString::fromUtf8(R.Login));
      QTest::keyClicks(F.EditMotDePasse, QString::fromUtf8(R.MotDePasse));
      if (R.Resultat == mrOk)
        F.OKBtn->DeclencherClic();
      else
        F.CancelBtn->DeclencherClic();
    });
  }
  struct TVu {
    QString Login, MotDePasse;
    bool LoginModifiable;
  };

  TRef<TGestionBaseUtilisateursEssai> FStore = Creer<TGestionBaseUtilisateursEssai>(FBase.get());
  TRef<TGestionUtilisateurConnecte> FGestion =
      Creer<TGestionUtilisateurConnecte>(true, TRef<IGestionBaseUtilisateurs>(FStore.get()));
  Cardinal FSpr = 0, FAutre = 0;
  std::vector<TReponse> FReponses;
  size_t FAffichages = 0;
  std::vector<TVu> FVus;
  std::vector<String> FMessages;
  TAfficheurMessage FAfficheur;
};

TEST_F(NetUserSkinee, CeQueMontreLeDialogue) {
  TPasswordDlgSkinee D;
  TFicheModale::DefinirPilote([](TFicheModale& AFiche) {
    auto& F = static_cast<TPasswordDlgSkinee&>(AFiche);
    EXPECT_EQ(F.windowTitle(), QStringLiteral("Identification"));
    EXPECT_EQ(F.Caption(), u"Connexion de l'administrateur");
    EXPECT_EQ(F.Label2->text(), QStringLiteral("Identifiant de connexion :"));
    EXPECT_EQ(F.Label1->text(), QStringLiteral("Mot de passe :"));
    EXPECT_EQ(F.OKBtn->Caption(), u"Valider");
    EXPECT_EQ(F.CancelBtn->Caption(), u"Annuler");
    EXPECT_EQ(F.EditLogin->maxLength(), 32);
    // The password given is emptied when shown.
    EXPECT_TRUE(F.EditMotDePasse->text().isEmpty());
    EXPECT_FALSE(F.EditLogin->isEnabled());
    F.FermerAvec(mrCancel);
  });
  Cardinal Numero = 99;
  EXPECT_EQ(D.DemanderConnexion(u"Connexion de l'administrateur", u"SPR", true, true, Numero, u"donné"), 0u);
  EXPECT_EQ(Numero, 0u);
  EXPECT_TRUE(D.LoginVerrouille());
  // Cancel ends at once: no message, no other attempt.
  EXPECT_TRUE(FMessages.empty());
}

TEST_F(NetUserSkinee, TroisMotsDePasseFaux) {
  Piloter({{nullptr, "faux"}, {nullptr, "secret1"}, {nullptr, "abc"}});
  TPasswordDlgSkinee D;
  Cardinal Numero = 0;
  EXPECT_EQ(D.DemanderConnexion(u"Connexion de l'administrateur", u"SPR", true, true, Numero), 0u);
  EXPECT_EQ(FAffichages, 3u);
  EXPECT_EQ(FMessages, std::vector<String>(3, u"Identifiant ou mot de passe incorrect !"));
  EXPECT_EQ(FGestion->Statut(), NonAutorise);
  for (const TVu& V : FVus) {
    EXPECT_EQ(V.Login, QStringLiteral("SPR"));
    EXPECT_FALSE(V.LoginModifiable);
  }
}

TEST_F(NetUserSkinee, LoginVideNonCompteEtSuccesMemorise) {
  // An empty login, two wrong passwords, then the right one typed in lower case: upper-cased.
  Piloter({{"", "x"}, {"martin", "faux"}, {"martin", "faux"}, {" martin ", "abc"}});
  TPasswordDlgSkinee D;
  Cardinal Numero = 0;
  const Cardinal Ident = D.DemanderConnexion(u"Titre", u"", true, false, Numero);
  EXPECT_EQ(FAffichages, 4u);
  EXPECT_EQ(FMessages.size(), 2u);
  EXPECT_EQ(Numero, FAutre);
  EXPECT_EQ(Ident, Utilisateurs().IdentDeNumero(FAutre));
  EXPECT_EQ(FGestion->Statut(), AutoriseModif);
  EXPECT_EQ(FGestion->IdentUtilisateur(), Ident);
  EXPECT_TRUE(FVus[0].LoginModifiable);

  // The next dialog without a login proposes the one remembered; without remembering, the
  // identity stays as it is.
  FGestion->Reinitialiser();
  FVus.clear();
  Piloter({{nullptr, "abc"}});
  TPasswordDlgSkinee E;
  EXPECT_EQ(E.DemanderConnexion(u"Titre", u"", false, false, Numero), Ident);
  EXPECT_EQ(FVus[0].Login, QStringLiteral("MARTIN"));
  EXPECT_EQ(FGestion->Statut(), NonAutorise);
}

}  // namespace
}  // namespace qv::essai
