// The messaging windows over their display-free forms: the TLS choice, the time-out slider, the
// default port, the profiles button, the profiles sent only at validation, the incomplete
// settings that open the window before a mail; and the publication prompt's answers.
#include <gtest/gtest.h>

#include <QTest>

#include "messaging/ParametresInternet.h"
#include "tests/support/core/base/CheminsTestOutils.h"
#include "ui/screens/FicheGestionProfilsMessagerie.h"
#include "ui/screens/IHMGestionPublicationLocal.h"
#include "ui/screens/OptionsNettoyageBase.h"

namespace qv {
namespace {

// Windows are driven either directly, by setting their fields and calling Valider, or through a
// pilot when the code under test opens them itself. Pilots and message display are global, so two
// small guards replace them and put the former ones back when they go out of scope. A recording
// profile service and a display-free model stand behind the windows, which lets the tests compare
// what was typed with what was stored or sent.
struct PiloteEcrans {
  explicit PiloteEcrans(TFicheModale::TPilote P) : Ancien(TFicheModale::DefinirPilote(std::move(P))) {}
  ~PiloteEcrans() { TFicheModale::DefinirPilote(Ancien); }
  TFicheModale::TPilote Ancien;
};

// Collects the messages and answers them with Reponse, read at each call, so a test can change the
// answer between two questions. The function installed holds this object's address, so the object
// has to stay in place while it is installed.
struct MessagesNotes {
  // Ancien takes the current function in the initialiser list, before the body replaces it.
  MessagesNotes() : Ancien(AfficheurMessage()) {
    AfficheurMessage() = [this](bool, const String& M, const String&, Byte, Byte, IControleAffichage*, bool, bool) {
      Textes.push_back(M);
      return Reponse;
    };
  }
  ~MessagesNotes() { AfficheurMessage() = Ancien; }
  TAfficheurMessage Ancien;
  std::vector<String> Textes;
  Integer Reponse = mrOk;
};

// The profiles' service, noting every call.
class TProfilsNotes : public TObjetInterfacable, public virtual IServiceProfilsMessagerie {
  QV_INTERFACES(TObjetInterfacable, IServiceProfilsMessagerie)
 public:
  TProfilsNotes() : TObjetInterfacable(true) {}
  // Returns what the test put in Profils. The calls below are noted without changing that list.
  TArrayProfilMessagerie RecupererListe() override { return Profils; }
  void AjouterProfil(const TypeProfilMessagerie& P) override { Appels.push_back(u"Ajouter " + P.Nom); }
  void ModifierProfil(const String& I, const TypeProfilMessagerie& P) override {
    Appels.push_back(u"Modifier " + I + u" " + P.Nom);
  }
  void SupprimerProfil(const String& I) override { Appels.push_back(u"Supprimer " + I); }
  TArrayProfilMessagerie Profils;
  std::vector<String> Appels;
};

// The delay is in milliseconds here and in seconds on the slider: 20000 is shown as 20.
TypeProfilMessagerie Profil(const char16_t* AIdentifiant, const char16_t* ANom) {
  TypeProfilMessagerie P;
  P.Identifiant = AIdentifiant;
  P.Nom = ANom;
  P.Parametres.NomServeur = u"smtp.exemple.test";
  P.Parametres.PortIpServeur = 587;
  P.Parametres.TimeOut = 20000;
  return P;
}

TEST(FenetreParametresInternet, ChoixTLSDelaiEtPort) {
  TypeParametresSmtp P;
  P.NomServeur = u"smtp.exemple.test";
  P.PortIpServeur = 587;
  P.TLSImplicite = true;
  P.IgnorerStartTls = true;
  P.TimeOut = 10000;
  TFicheParametresInternet Modele;
  Modele.Charger(P);
  TFicheParametresInternetQt F(Modele);
  EXPECT_EQ(F.Caption(), u"Paramètres de connexion");
  // Both flags: not ciphered.
  EXPECT_TRUE(F.Frame->RBNonChiffree->Checked());
  EXPECT_FALSE(F.Frame->RBImplicite->Checked());
  EXPECT_EQ(F.Frame->RegletteTimeout->value(), 10);
  EXPECT_EQ(F.Frame->LabelSecondes->text(), QStringLiteral("10 secondes"));
  F.Frame->RegletteTimeout->setValue(30);
  EXPECT_EQ(F.Frame->LabelSecondes->text(), QStringLiteral("30 secondes"));
  // An emptied port does not block validation: 25 is written back in the field and stored.
  F.Frame->EditPort->clear();
  F.EditNom->setText(QStringLiteral("Secrétariat"));
  F.EditAdresse->setText(QStringLiteral("secretariat@exemple.test"));
  F.Valider();
  EXPECT_EQ(F.ModalResult(), mrOk);
  EXPECT_EQ(F.Frame->EditPort->text(), QStringLiteral("25"));
  TypeParametresSmtp Lu;
  Modele.Lire(Lu);
  // The slider's 30 seconds come back as 30 × 1000 milliseconds.
  EXPECT_EQ(Lu.TimeOut, 30000);
  EXPECT_EQ(Lu.PortIpServeur, 25);
  // Never set by the test: it comes out true after the window has been validated.
  EXPECT_TRUE(Lu.Confirmes);
}

TEST(FenetreParametresInternet, UnChampManquantGardeLaFenetre) {
  MessagesNotes Messages;
  TFicheParametresInternet Modele;
  TFicheParametresInternetQt F(Modele);
  F.show();
  F.EditNom->setText(QStringLiteral("Secrétariat"));
  F.Valider();
  // The result stays mrNone, so the window is not closed, and the one message names the missing
  // address.
  EXPECT_EQ(F.ModalResult(), mrNone);
  EXPECT_EQ(Messages.Textes, std::vector<String>{u"Vous devez spécifier l'adresse électronique de l'expéditeur."});
}

TEST(FenetreParametresInternet, BoutonDesProfilsSelonLeServeur) {
  // A service with no profile at all, against the one with two further down: the button depends on
  // the list being empty or not.
  const TRef<TProfilsNotes> Vide(Construire<TProfilsNotes>());
  TFicheParametresInternet SansProfil{TRef<IServiceProfilsMessagerie>(Vide.get())};
  TFicheParametresInternetQt A(SansProfil);
  EXPECT_TRUE(A.BtnProfils->isHidden());
  // Without the button the frame sits right under the server title, as high as the button.
  EXPECT_EQ(A.Frame->y(), A.BtnProfils->y());

  const TRef<TProfilsNotes> Deux(Construire<TProfilsNotes>());
  Deux->Profils = {Profil(u"{1}", u"Rectorat"), Profil(u"{2}", u"Mairie")};
  TFicheParametresInternet AvecProfils{TRef<IServiceProfilsMessagerie>(Deux.get())};
  TFicheParametresInternetQt B(AvecProfils);
  EXPECT_FALSE(B.BtnProfils->isHidden());
  EXPECT_GT(B.Frame->y(), B.BtnProfils->geometry().bottom());
  B.EditNom->setText(QStringLiteral("Garde"));
  // A profile fills the server, the port and the delay. The sender's name typed just before must
  // survive it.
  B.ChoisirProfil(1);
  EXPECT_EQ(B.Frame->EditServeur->text(), QStringLiteral("smtp.exemple.test"));
  EXPECT_EQ(B.Frame->EditPort->text(), QStringLiteral("587"));
  EXPECT_EQ(B.Frame->RegletteTimeout->value(), 20);
  EXPECT_EQ(B.EditNom->text(), QStringLiteral("Garde"));
}

TEST(FenetreParametresInternet, UnCourrierAuxParametresIncompletsOuvreLaFenetre) {
  test::DossierTemporaire Dossier;
  const TParametresInternet Parametres(Dossier.Texte());
  // Takes the current request function out and keeps it, so that the Qt one is installed on a
  // known state and the former one can be put back at the end.
  const TDemandeParametresSmtp Ancienne = DefinirDemandeParametresSmtp(nullptr);
  InstallerDemandeParametresSmtpQt();
  bool Ouverte = false;
  PiloteEcrans P([&](TFicheModale& A) {
    auto& F = dynamic_cast<TFicheParametresInternetQt&>(A);
    Ouverte = true;
    F.EditNom->setText(QStringLiteral("Secrétariat"));
    F.EditAdresse->setText(QStringLiteral("secretariat@exemple.test"));
    F.Frame->EditServeur->setText(QStringLiteral("smtp.exemple.test"));
    F.BtnValider->DeclencherClic();
  });
  // The stored settings are incomplete, so the call opens the window, waits for the pilot to fill
  // it in and returns the completed values.
  const TypeParametresSmtp Obtenus = Parametres.ObtenirParametresSmtpPourEnvoi();
  EXPECT_TRUE(Ouverte);
  EXPECT_EQ(Obtenus.NomServeur, u"smtp.exemple.test");
  // Read again from the settings object, which shows that the values were stored and not just
  // handed to the caller.
  EXPECT_EQ(Parametres.LireParametresSmtp().AdresseExpediteur, u"secretariat@exemple.test");
  // Complete now: the next mail goes without the window.
  Ouverte = false;
  // The result is left aside: what matters is that the pilot is not reached a second time.
  Parametres.ObtenirParametresSmtpPourEnvoi();
  EXPECT_FALSE(Ouverte);
  DefinirDemandeParametresSmtp(Ancienne);
}

TEST(FenetreProfilsMessagerie, CreepuisSupprimeAvantValiderNEnvoieRien) {
  MessagesNotes Messages;
  const TRef<TProfilsNotes> Service(Construire<TProfilsNotes>());
  Service->Profils = {Profil(u"{1}", u"Rectorat")};
  TFicheGestionProfilsMessagerie F(Service->RecupererListe());
  EXPECT_EQ(F.Caption(), u"Gestion des profils de messagerie");
  EXPECT_TRUE(F.Frame->isHidden());
  ASSERT_TRUE(F.Creer(u"Académie"));
  EXPECT_FALSE(F.Frame->isHidden());
  EXPECT_EQ(F.Frame->EditPort->text(), QStringLiteral("25"));
  EXPECT_EQ(F.Frame->RegletteTimeout->value(), 10);
  // A name already there, in another case, is refused before any call.
  EXPECT_FALSE(F.Creer(u"RECTORAT"));
  EXPECT_EQ(Messages.Textes, std::vector<String>{u"Un profil de messagerie existe déjà avec ce nom"});
  // The rows are sorted by name, which puts the new "Académie" at index 0, before "Rectorat".
  ASSERT_EQ(F.Lignes()[0].Profil.Nom, u"Académie");
  // This profile was never sent to the service, so removing it leaves nothing to add and nothing
  // to delete.
  F.Supprimer(0);
  F.Valider();
  EXPECT_EQ(F.ModalResult(), mrOk);
  EXPECT_TRUE(F.Appliquer(*Service).empty());
  EXPECT_TRUE(Service->Appels.empty());
}

TEST(FenetreProfilsMessagerie, ModifieSupprimeEtCreeAuValider) {
  const TRef<TProfilsNotes> Service(Construire<TProfilsNotes>());
  Service->Profils = {Profil(u"{2}", u"Rectorat"), Profil(u"{1}", u"Mairie")};
  TFicheGestionProfilsMessagerie F(Service->RecupererListe());
  // The service gave "Rectorat" first; sorted by name, "Mairie" is row 0 and "Rectorat" row 1.
  ASSERT_EQ(F.Lignes()[0].Profil.Nom, u"Mairie");
  F.Selectionner(1);
  // Typed in the frame while row 1 is selected; the row itself receives the value when the
  // selection moves.
  F.Frame->EditServeur->setText(QStringLiteral("smtp2.exemple.test"));
  // Choosing another row keeps the frame's values in the row left.
  F.Selectionner(0);
  EXPECT_EQ(F.Lignes()[1].Statut, SMP_Modifie);
  EXPECT_EQ(F.Lignes()[1].Profil.Parametres.NomServeur, u"smtp2.exemple.test");
  F.Supprimer(0);
  ASSERT_TRUE(F.Creer(u"Collège"));
  F.Valider();
  // Valider closes the choice without calling the service. The calls are made by Appliquer, which
  // the caller runs afterwards.
  EXPECT_TRUE(Service->Appels.empty());
  EXPECT_TRUE(F.Appliquer(*Service).empty());
  // The deletion goes first, then the creation, then the modification, although the modification
  // was typed first.
  EXPECT_EQ(Service->Appels, (std::vector<String>{u"Supprimer {1}", u"Ajouter Collège", u"Modifier {2} Rectorat"}));
}

TEST(PublicationLocale, ConfirmerEtSignaler) {
  MessagesNotes Messages;
  const TRef<TIHMGestionPublicationLocal> I(Construire<TIHMGestionPublicationLocal>());
  Messages.Reponse = mrYes;
  EXPECT_TRUE(I->Confirmer(u"Arrêter ?"));
  Messages.Reponse = mrNo;
  // Asked through the IConfirmationArret interface obtained from the same object, with the answer
  // no this time.
  EXPECT_FALSE(Supports<IConfirmationArret>(TRef<IInterface>(I.get()))->Confirmer(u"Arrêter ?"));
  // Returns true although the display still answers mrNo: the error is shown, and the answer does
  // not decide the result.
  EXPECT_TRUE(I->SignalerErreur(Exception(u"Échec")));
  EXPECT_EQ(Messages.Textes, (std::vector<String>{u"Arrêter ?", u"Arrêter ?", u"Échec"}));
}

TEST(OptionsNettoyageFenetre, LesReponsesPassentAuNettoyage) {
  // The options are global and persist between openings; they are reset here and at the end so
  // that neither an earlier nor a later test is affected.
  OptionsNettoyage() = {};
  PiloteEcrans P([](TFicheModale& A) {
    auto& F = static_cast<TFicheNettoyage&>(A);
    F.CBSuppressionService->Click();
    F.BoutonValider->DeclencherClic();
  });
  TOptionsNettoyage Options;
  EXPECT_TRUE(DemanderOptionsNettoyage({u"College", u"2026-2027", EncodeDate(2026, 9, 2)}, Options));
  EXPECT_TRUE(Options.SuppressionService);
  // One box was clicked, yet both the service and sub-service options are expected, while the
  // pupils' option stays off.
  EXPECT_TRUE(Options.SuppressionSousService);
  EXPECT_FALSE(Options.SuppressionEleve);
  // One year after the first day passed in: 2 September 2026 becomes 2 September 2027.
  EXPECT_EQ(Options.PremierJour, EncodeDate(2027, 9, 2));
  OptionsNettoyage() = {};
}

}  // namespace
}  // namespace qv
