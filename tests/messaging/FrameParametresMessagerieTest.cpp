// The messaging frame's values without its display: the TLS choice, the slider in seconds, the
// default port and the checks' messages.
#include <gtest/gtest.h>

#include "core/base/Exception.h"
#include "messaging/FrameParametresMessagerie.h"
#include "tests/support/core/systeme/OutilsEssai.h"

namespace qv {
namespace {

TEST(FrameParametresMessagerie, ChoixTLSEtDelai) {
  struct TCas {
    bool TLSImplicite, IgnorerStartTls;
    const char16_t* Choix;
  };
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
    EXPECT_EQ(R.TLSImplicite, C.TLSImplicite && !C.IgnorerStartTls);
  }
  TypeParametresSmtp P;
  P.NomServeur = u"  smtp.ecole.fr ";
  P.TimeOut = 10000;
  TFrameParametresMessagerie F;
  F.Charger(P);
  EXPECT_EQ(F.RegletteTimeout(), 10);
  EXPECT_EQ(F.LibelleDelai(), u"10 secondes");
  F.SetRegletteTimeout(30);
  EXPECT_EQ(F.LibelleDelai(), u"30 secondes");
  TypeParametresSmtp R;
  F.Lire(R);
  EXPECT_EQ(R.TimeOut, 30000);
  EXPECT_EQ(R.NomServeur, u"smtp.ecole.fr");
  EXPECT_EQ(R.PortIpServeur, 25);
  // The slider's bounds.
  F.SetRegletteTimeout(90);
  EXPECT_EQ(F.RegletteTimeout(), 60);
  P.TimeOut = 0;
  F.Charger(P);
  EXPECT_EQ(F.RegletteTimeout(), 10);
}

TEST(FrameParametresMessagerie, Validation) {
  TFrameParametresMessagerie F;
  F.Serveur = u"smtp.ecole.fr";
  F.Port = u"";
  TypeEchecValidation E;
  EXPECT_TRUE(F.Valider(E));
  EXPECT_EQ(F.Port, u"25");
  F.Serveur = u"  ";
  EXPECT_FALSE(F.Valider(E));
  EXPECT_EQ(E.Champ, TypeChampParametres::Serveur);
  EXPECT_EQ(E.Message, u"Vous devez spécifier le nom ou l'adresse IP du serveur de messagerie.");
  F.Serveur = u"smtp.ecole.fr";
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
  EXPECT_EQ(essai::MessageDe<EConvertError>([&] { F.Lire(R); }), u"'vingt' n'est pas une valeur entière correcte");
}

}  // namespace
}  // namespace qv
