// The messaging frame's values without its display: the TLS choice, the slider in seconds, the
// default port and the checks' messages.
#include <gtest/gtest.h>

#include "core/base/Exception.h"
#include "messaging/FicheParametresInternet.h"
#include "messaging/FrameParametresMessagerie.h"
#include "tests/support/core/systeme/OutilsEssai.h"

namespace qv {
namespace {

// Drives the messaging frame, and the settings form that holds it, as plain objects. Charger fills
// them from a settings record, the test edits fields or calls setters, Valider reports a failed
// check through TypeEchecValidation, and Lire writes the result into a fresh record for
// comparison. The form's dialogue is replaced by a callback given to EditerParametres, whose
// boolean says whether the edit was validated. Profiles come from a fake service whose list and
// failure flag are set before the form that uses it is built.
TEST(FrameParametresMessagerie, ChoixTLSEtDelai) {
  struct TCas {
    bool TLSImplicite, IgnorerStartTls;
    const char16_t* Choix;
  };
  // IgnorerStartTls wins over TLSImplicite: the first two rows differ in TLSImplicite alone and
  // share one label.
  const TCas Cas[] = {
      {true, true, u"Communication non chiffrée"},
      {false, true, u"Communication non chiffrée"},
      {true, false, u"Communication chiffrée dès la connexion"},
      {false, false, u"Communication chiffrée sur demande du serveur (commande STARTTLS)"},
  };
  for (const TCas& C : Cas) {
    TypeParametresSmtp P;
    P.TLSImplicite = C.TLSImplicite;
    P.IgnorerStartTls = C.IgnorerStartTls;
    TFrameParametresMessagerie F;
    F.Charger(P);
    EXPECT_EQ(F.LibelleChoixTLS(), C.Choix);
    // Read back, the choice gives the flags one at most.
    TypeParametresSmtp R;
    F.Lire(R);
    EXPECT_EQ(R.IgnorerStartTls, C.IgnorerStartTls);
    // For the row {true, true} this expects true && !true, so false: the pair is not kept as
    // loaded.
    EXPECT_EQ(R.TLSImplicite, C.TLSImplicite && !C.IgnorerStartTls);
  }
  TypeParametresSmtp P;
  // The surrounding spaces are there to be lost: Lire must give the bare name back.
  P.NomServeur = u"  smtp.ecole.fr ";
  P.TimeOut = 10000;
  TFrameParametresMessagerie F;
  F.Charger(P);
  // The record counts milliseconds and the slider seconds: 10000 loads as 10, and 30 set below is
  // read back as 30000.
  EXPECT_EQ(F.RegletteTimeout(), 10);
  EXPECT_EQ(F.LibelleDelai(), u"10 secondes");
  F.SetRegletteTimeout(30);
  EXPECT_EQ(F.LibelleDelai(), u"30 secondes");
  TypeParametresSmtp R;
  F.Lire(R);
  EXPECT_EQ(R.TimeOut, 30000);
  EXPECT_EQ(R.NomServeur, u"smtp.ecole.fr");
  // P was given no port, so 25 is what an untouched port becomes after loading and reading.
  EXPECT_EQ(R.PortIpServeur, 25);
  // The slider's bounds.
  F.SetRegletteTimeout(90);
  // 90 is brought down to 60 rather than refused.
  EXPECT_EQ(F.RegletteTimeout(), 60);
  P.TimeOut = 0;
  F.Charger(P);
  // A stored timeout of 0 does not reach the slider as 0; it shows 10.
  EXPECT_EQ(F.RegletteTimeout(), 10);
}

TEST(FrameParametresMessagerie, Validation) {
  TFrameParametresMessagerie F;
  F.Serveur = u"smtp.ecole.fr";
  F.Port = u"";
  TypeEchecValidation E;
  EXPECT_TRUE(F.Valider(E));
  // Valider also writes to the frame: an empty port passes and is replaced by the default text.
  EXPECT_EQ(F.Port, u"25");
  // Spaces alone count as a missing name.
  F.Serveur = u"  ";
  EXPECT_FALSE(F.Valider(E));
  EXPECT_EQ(E.Champ, TypeChampParametres::Serveur);
  EXPECT_EQ(E.Message, u"Vous devez spécifier le nom ou l'adresse IP du serveur de messagerie.");
  F.Serveur = u"smtp.ecole.fr";
  // Authentication enables the account panel and makes the identifier required; the same frame
  // without it passed with an empty Compte.
  F.SetAuthentification(true);
  EXPECT_TRUE(F.PanneauCompteActif());
  EXPECT_FALSE(F.Valider(E));
  EXPECT_EQ(E.Champ, TypeChampParametres::Compte);
  EXPECT_EQ(E.Message, u"Vous devez spécifier un identifiant pour la connexion au serveur de messagerie.");
  F.Compte = u"vs";
  EXPECT_TRUE(F.Valider(E));
  // A port that is not a number fails when the settings are read.
  F.Port = u"vingt";
  TypeParametresSmtp R;
  // The conversion error leaves Lire as an exception, with the typed text quoted in its message.
  EXPECT_EQ(essai::MessageDe<EConvertError>([&] { F.Lire(R); }), u"'vingt' n'est pas une valeur entière correcte");
}

// A stand-in of the profiles' service, as the server answers it (no password).
class TProfilsEssai : public TObjetInterfacable, public virtual IServiceProfilsMessagerie {
  QV_INTERFACES(TObjetInterfacable, IServiceProfilsMessagerie)
 public:
  TProfilsEssai() : TObjetInterfacable(true) {}
  TArrayProfilMessagerie RecupererListe() override {
    // Stands for an unreachable service; the form has to absorb this exception, since the test
    // below expects a hidden button and not a throw.
    if (FEchec) throw Exception(u"injoignable");
    return FListe;
  }
  void AjouterProfil(const TypeProfilMessagerie&) override {}
  void ModifierProfil(const String&, const TypeProfilMessagerie&) override {}
  void SupprimerProfil(const String&) override {}
  // Public, like FEchec, so that a test can change the next answer between two forms.
  TArrayProfilMessagerie FListe;
  bool FEchec = false;
};

TEST(FicheParametresInternet, ValidationEtProfils) {
  TypeParametresSmtp P;
  P.NomServeur = u"smtp.ecole.fr";
  P.NomExpediteur = u"Vie scolaire";
  P.AdresseExpediteur = u"vs@ecole.fr";
  // Each case spoils one thing in a form loaded from valid settings, so the reported field can
  // come from that change alone.
  struct TCas {
    void (*Changer)(TFicheParametresInternet&);
    TypeChampParametres Champ;
    const char16_t* Message;
  };
  // The copy case adds a requirement instead of clearing a field: P has no copy address, so asking
  // for a copy is enough to fail. The last case goes through F.Frame and shows that the form
  // reports the frame's failures too.
  const TCas Cas[] = {
      {[](TFicheParametresInternet& F) { F.NomExpediteur.clear(); }, TypeChampParametres::NomExpediteur,
       u"Vous devez spécifier le nom de l'expéditeur."},
      {[](TFicheParametresInternet& F) { F.AdresseExpediteur.clear(); }, TypeChampParametres::AdresseExpediteur,
       u"Vous devez spécifier l'adresse électronique de l'expéditeur."},
      {[](TFicheParametresInternet& F) { F.ConserverUneCopie = true; }, TypeChampParametres::AdresseDesCopies,
       u"Vous devez spécifier l'adresse électronique de destination des copies."},
      {[](TFicheParametresInternet& F) { F.Frame.Serveur.clear(); }, TypeChampParametres::Serveur,
       u"Vous devez spécifier le nom ou l'adresse IP du serveur de messagerie."},
  };
  for (const TCas& C : Cas) {
    TFicheParametresInternet F;
    F.Charger(P);
    C.Changer(F);
    TypeEchecValidation E;
    EXPECT_FALSE(F.Valider(E));
    EXPECT_EQ(E.Champ, C.Champ);
    EXPECT_EQ(E.Message, C.Message);
  }
  // Validated untouched, unconfirmed settings come back confirmed.
  TypeParametresSmtp Edites = P;
  // The callback receives a form already loaded from Edites; returning Valider's result plays a
  // user who confirms without typing.
  EXPECT_TRUE(TDemandeParametresInternet::EditerParametres(Edites, [](TFicheParametresInternet& F) {
    TypeEchecValidation E;
    return F.Valider(E);
  }));
  EXPECT_TRUE(Edites.Confirmes);
  EXPECT_EQ(Edites.NomServeur, u"smtp.ecole.fr");
  // Cancelled: unchanged.
  TypeParametresSmtp Annules = P;
  // The name is changed before the refusal, so an edit copied back despite the false result would
  // show in the comparison with P.
  EXPECT_FALSE(TDemandeParametresInternet::EditerParametres(Annules, [](TFicheParametresInternet& F) {
    F.NomExpediteur = u"autre";
    return false;
  }));
  EXPECT_EQ(Annules, P);

  // The server's profiles: none, or an unreachable service, hide the button; a chosen profile
  // gives its server part, the user's fields kept.
  const TRef<TProfilsEssai> Service(Creer<TProfilsEssai>().get());
  EXPECT_FALSE(TFicheParametresInternet(TRef<IServiceProfilsMessagerie>(Service.get())).BoutonProfilsVisible());
  TypeProfilMessagerie Profil;
  Profil.Nom = u"Rectorat";
  Profil.Parametres.NomServeur = u"smtp.ac.fr";
  Profil.Parametres.PortIpServeur = 465;
  Profil.Parametres.TLSImplicite = true;
  Profil.Parametres.TimeOut = 20000;
  Service->FListe = {Profil};
  Service->FEchec = true;
  EXPECT_FALSE(TFicheParametresInternet(TRef<IServiceProfilsMessagerie>(Service.get())).BoutonProfilsVisible());
  Service->FEchec = false;
  TFicheParametresInternet F(TRef<IServiceProfilsMessagerie>(Service.get()));
  F.Charger(P);
  // ASSERT, because ChoisirProfil(0) below needs a first profile.
  ASSERT_TRUE(F.BoutonProfilsVisible());
  // Must follow Charger, which would otherwise put the server of P back over the profile's.
  F.ChoisirProfil(0);
  TypeParametresSmtp R;
  F.Lire(R);
  EXPECT_EQ(R.NomServeur, u"smtp.ac.fr");
  EXPECT_EQ(R.PortIpServeur, 465);
  EXPECT_TRUE(R.TLSImplicite);
  EXPECT_EQ(R.TimeOut, 20000);
  // The profile's own sender name was left unset, yet the one loaded from P survives the choice.
  EXPECT_EQ(R.NomExpediteur, u"Vie scolaire");
}

}  // namespace
}  // namespace qv
