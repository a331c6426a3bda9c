/*
 * Executes commands on network interlocutors and checks what reaches the client/server component.
 * A command is built on an interlocutor and run with a synchronous or asynchronous behaviour,
 * which decides the send method called; the component appends the protocol, addressing and
 * authorisations to FEnvois, where the tests read them. The component's flags are changed between
 * calls to show that the interlocutor follows its current state.
 */
#include "net/InterlocuteurReseau.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/ordres/CommandeReseau.h"
#include "core/serial/Erreur.h"

namespace qv {

// A command sent without waiting.
#define QV_PROPRIETES_TCommandeDiffusionEssai(P)
class TCommandeDiffusionEssai : public TCommandeReseau {
  QV_SERIALIZABLE(TCommandeDiffusionEssai, TCommandeReseau)
 protected:
  void Traiter(TRef<IResultat>& AResultat) override { AResultat.Vider(); }
};
QV_DEFINIR_CLASSE(TCommandeDiffusionEssai, TCommandeReseau)

namespace {

// The client/server component as the interlocutors see it: it records what it is asked to
// send, and its two sides are switched by the test.
class TCommuniquantEssai : public TObjetInterfacable, public virtual ICommuniquantReseau {
  QV_INTERFACES(TObjetInterfacable, ICommuniquantReseau)
 public:
  TCommuniquantEssai() : TObjetInterfacable(true) {}
  // The order itself is not recorded, so an entry never points to a command that has since been
  // destroyed.
  struct TEnvoi {
    bool Synchrone;
    Byte Protocole;
    TypeInfosEchange Infos;
    Integer Autorisations;
  };
  void EnvoyerOrdreReseauSynchrone(Byte P, const TypeInfosEchange& I, TOrdreReseau*, Integer A,
                                   TRef<IResultat>& R) override {
    FEnvois.push_back({true, P, I, A});
    // An empty result marks a send that went through; a refused one gives the caller an error
    // result instead.
    R.Vider();
  }
  void EnvoyerOrdreReseauAsynchrone(Byte P, const TypeInfosEchange& I, TOrdreReseau*, Integer A,
                                    TRef<IResultat>& R) override {
    FEnvois.push_back({false, P, I, A});
    R.Vider();
  }
  bool EstActifUdp() override { return FUdp; }
  bool EstActifTcp() override { return FTcp; }
  bool ModeExclusif() override { return FExclusif; }
  bool FUdp = true, FTcp = true, FExclusif = false;
  std::vector<TEnvoi> FEnvois;
};

TEST(InterlocuteurReseau, DiffusionTCPChoisitLAdressageParLesAutorisations) {
  auto Composant = Creer<TCommuniquantEssai>();
  auto Diffusion = Creer<TInterlocuteurDiffusionTCP>(8, nullptr, TRef<ICommuniquantReseau>(Composant));
  constexpr Integer Admin = CAutorisationAdministrateursSeulement;
  // The administrators-only mark wins over the others and is not sent on.
  struct {
    // 0x40 alone addresses GE_TousLogues. Adding 0x20 (0x60) turns that into GE_TousConnectes,
    // while adding 0x80 (0xC0) changes nothing; 0x80 counts only without 0x40. With none of these
    // bits, as for 0 or 0x1, the order goes to GE_TousConnectes.
    Integer Autorisations;
    TypeInfosEchange Infos;
    // Only the Admin mark is taken off: 0xA1 | Admin is sent as 0xA1, and Admin alone as 0.
    Integer Envoyees;
  } const Cas[] = {{0x60, {0, GE_TousConnectes}, 0x60},
                   {0x40, {0, GE_TousLogues}, 0x40},
                   {0xC0, {0, GE_TousLogues}, 0xC0},
                   {0x80, {0, GE_TousLoguesAvecBasePublieeDemandee}, 0x80},
                   {0, {0, GE_TousConnectes}, 0},
                   {0x1, {0, GE_TousConnectes}, 0x1},
                   {Admin, {0, GE_TousLogues, true}, 0},
                   {0xA1 | Admin, {0, GE_TousLogues, true}, 0xA1}};
  for (const auto& C : Cas) {
    // Executed with the asynchronous behaviour, as the users-base change orders are.
    const TObjetPossede Possede(Construire<TCommandeDiffusionEssai>(TRef<IInterlocuteur>(Diffusion)));
    // Possede keeps ownership and destroys the command at the end of the iteration; this pointer
    // is only borrowed.
    auto* Commande = dynamic_cast<TCommandeDiffusionEssai*>(Possede.get());
    TRef<IResultat> Resultat;
    Commande->Executer(&TComportementAsynchrone::Instance(), C.Autorisations, Resultat);
    EXPECT_FALSE(Resultat);
    // This must stop the test, because back() on an empty vector is undefined.
    ASSERT_FALSE(Composant->FEnvois.empty());
    const auto& Envoi = Composant->FEnvois.back();
    EXPECT_FALSE(Envoi.Synchrone);
    EXPECT_EQ(Envoi.Protocole, 1);
    EXPECT_EQ(Envoi.Infos, C.Infos) << C.Autorisations;
    EXPECT_EQ(Envoi.Autorisations, C.Envoyees) << C.Autorisations;
  }
}

TEST(InterlocuteurReseau, ClientUniqueEtatsEtEnvoiSurConnexionClose) {
  auto Composant = Creer<TCommuniquantEssai>();
  // The last two arguments come back in the recorded send: 0 as the protocol and 42 as the
  // identifier in the addressing.
  TRef<IInterlocuteur> Udp = CreerInterlocuteurClientUnique(3, TRef<ICommuniquantReseau>(Composant), 0, 42);
  TRef<IInterlocuteurReseau> Reseau = Supports<IInterlocuteurReseau>(Udp);
  ASSERT_TRUE(Reseau);
  EXPECT_TRUE(Reseau->EstConnecte());
  // The UDP side off: not connected, yet sending still goes on while TCP is active.
  Composant->FUdp = false;
  EXPECT_FALSE(Reseau->EstConnecte());
  const TObjetPossede Possede(Construire<TCommandeDiffusionEssai>(Udp));
  auto* Commande = dynamic_cast<TCommandeDiffusionEssai*>(Possede.get());
  TRef<IResultat> Resultat;
  Commande->Executer(&TComportementSynchrone::Instance(), 0xFF, Resultat);
  ASSERT_EQ(Composant->FEnvois.size(), 1u);
  EXPECT_TRUE(Composant->FEnvois[0].Synchrone);
  EXPECT_EQ(Composant->FEnvois[0].Protocole, 0);
  EXPECT_EQ(Composant->FEnvois[0].Infos, (TypeInfosEchange{42, GE_Unique}));
  // TCP off, or no component: nothing sent, an error result.
  Composant->FTcp = false;
  // Both sides are off here, since FUdp was cleared above and not set again; with TCP alone active
  // the previous send went through.
  Commande->Executer(&TComportementAsynchrone::Instance(), 0, Resultat);
  ASSERT_TRUE(Resultat);
  EXPECT_TRUE(Resultat->EstErreur());
  EXPECT_EQ(Resultat->GetMessage(), u"Tentative d'envoi sur connexion close");
  // The count is still 1: the refusal happens before the component is called.
  EXPECT_EQ(Composant->FEnvois.size(), 1u);
  // With an empty component reference the state queries answer false, and a send gives the same
  // error as a closed connection.
  TRef<IInterlocuteur> SansComposant = CreerInterlocuteurClientUnique(0, {}, 1, 0);
  TRef<IInterlocuteurReseau> SansReseau = Supports<IInterlocuteurReseau>(SansComposant);
  EXPECT_FALSE(SansReseau->EstConnecte());
  EXPECT_FALSE(SansReseau->ModeExclusif());
  const TObjetPossede PossedeAutre(Construire<TCommandeDiffusionEssai>(SansComposant));
  auto* Autre = dynamic_cast<TCommandeDiffusionEssai*>(PossedeAutre.get());
  Autre->Executer(&TComportementAsynchrone::Instance(), 0, Resultat);
  ASSERT_TRUE(Resultat);
  EXPECT_EQ(Resultat->GetMessage(), u"Tentative d'envoi sur connexion close");
  // Set long after the interlocutor was created, so ModeExclusif has to ask the component at each
  // call.
  Composant->FExclusif = true;
  EXPECT_TRUE(Reseau->ModeExclusif());
}

}  // namespace
}  // namespace qv
