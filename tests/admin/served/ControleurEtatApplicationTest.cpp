// The state controller: recipients' keys, the messages kept in the settings file and handed
// out, their loading, the checks before going in service, and the state events.
#include "admin/served/ControleurEtatApplication.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/PersistanceParametresApplicatif.h"
#include "core/base/Chaines.h"
#include "core/base/DateHeure.h"
#include "core/base/Unicode.h"
#include "tests/support/admin/served/AideEtatServeur.h"
#include "tests/support/core/base/DossierTemporaire.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// The text given is only the end of the message: "a1" comes out of GetMessage as "Echec de la
// sauvegarde de a1".
TRef<IResultat> Echec(StringView AInfo) { return TRef<IResultat>(Creer<TMessageEchecSauvegarde>(true, String(AInfo)).get()); }

std::vector<String> Textes(const TListeMessagesParDestinataire& AListe) {
  std::vector<String> R;
  for (const TRef<IResultat>& M : AListe.Messages()) R.push_back(M->GetMessage());
  return R;
}

// Controllers made in one test share a single settings file, so building a second one plays the
// part of a restart. What it knows can only have come through that file.
class ControleurEtat : public ::testing::Test {
 protected:
  void SetUp() override { InitialiserCore(); }
  // A new store at each call, always on the same file, so that no state passes from one controller
  // to the next in memory.
  TRef<TPersistanceParametresApplicatif> Store() {
    return Creer<TPersistanceParametresApplicatif>(true, FDossier.Fichier("reglages.xcfg"));
  }
  // The store is loaded before it is handed over, because the controller takes its pending
  // messages from it in InitialiserPersistance. A faulty file therefore shows its effect as soon
  // as this returns.
  TRef<TControleurEtatApplication> Controleur(bool AJournaliserEchecs = false) {
    auto C = Creer<TVltControleurEtatApplication>(true, AJournaliserEchecs);
    const auto P = Store();
    P->Charger();
    C->InitialiserPersistance(TRef<IPersistanceParametresApplicatif>(P.get()));
    return C;
  }
  std::string Reglages() const { return FDossier.Lire("reglages.xcfg"); }
  // Replaces the whole settings file. AMessages goes in as it is, without escaping, which lets a
  // test write entries that the controller itself would not produce.
  void EcrireReglages(const std::string& AMessages) const {
    FDossier.Ecrire("reglages.xcfg", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ROOT><MESSAGES>" + AMessages +
                                         "</MESSAGES></ROOT>\n");
  }

  test::DossierTemporaire FDossier;
};

TEST_F(ControleurEtat, CleDestinataire) {
  // The kind takes two hexadecimal digits and the identifier eight, in capitals and padded with
  // zeros: 42 is 2A, hence 00_0000002A. The next case has the largest value that fits each part.
  EXPECT_EQ(CleDestinataire(0, 42), u"00_0000002A");
  EXPECT_EQ(CleDestinataire(255, 0xFFFFFFFF), u"FF_FFFFFFFF");
  EXPECT_EQ(CleDestinataire(3, 0xABCDEF), u"03_00ABCDEF");
  EXPECT_EQ(TListeMessagesAEnvoyer::CleMessage(u"{BASE}", u"00_0000002A"), u"{BASE}|00_0000002A");
}

TEST_F(ControleurEtat, MessagesGardesPuisRendusDansLOrdreDesContextes) {
  {
    // The block drops the first controller before the file is read again, so the messages found
    // further down come from the disk.
    const auto C = Controleur();
    C->AjouterMessage(u"A", 0, 42, Echec(u"a1"));
    C->AjouterMessage(u"A", 0, 42, Echec(u"a1"));  // same text: kept once
    C->AjouterMessage(u"A", 0, 42, Echec(u"a2"));
    C->AjouterMessage(u"B", 0, 42, Echec(u"b1"));
    // Kind 1 with the same identifier 42 is another recipient. Its key is A|01_0000002A, which
    // must survive the reading of kind 0.
    C->AjouterMessage(u"A", 1, 42, Echec(u"autre"));
  }
  EXPECT_NE(Reglages().find("<CLE>A|00_0000002A</CLE>"), std::string::npos);

  // Read back by a new controller from the file.
  const auto C = Controleur();
  // A context without messages gives null, not an empty list, so callers must test the pointer
  // before using it.
  EXPECT_EQ(C->GetMessages({u"Z"}, 0, 42), nullptr);
  const auto Liste = C->GetMessages({u"A", u"B"}, 0, 42);
  ASSERT_NE(Liste, nullptr);
  // Messages come in the order of the contexts asked for, then in the order they were added. The
  // repeated a1 appears once.
  EXPECT_EQ(Textes(*Liste), (std::vector<String>{u"Echec de la sauvegarde de a1", u"Echec de la sauvegarde de a2",
                                                 u"Echec de la sauvegarde de b1"}));
  // Both keys left the file; the other recipient's stays.
  const std::string Fichier = Reglages();
  EXPECT_EQ(Fichier.find("A|00_0000002A"), std::string::npos);
  EXPECT_EQ(Fichier.find("B|00_0000002A"), std::string::npos);
  EXPECT_NE(Fichier.find("A|01_0000002A"), std::string::npos);
  // Reading takes the messages out, so the same request gives null the second time.
  EXPECT_EQ(C->GetMessages({u"A", u"B"}, 0, 42), nullptr);

  // Nothing left: MESSAGES is removed from the file.
  ASSERT_NE(C->GetMessages({u"A"}, 1, 42), nullptr);
  EXPECT_EQ(Reglages().find("MESSAGES"), std::string::npos);
}

TEST_F(ControleurEtat, MessagesMiseAJourClientRelusDuFichier) {
  auto M = Creer<TMessageMiseAJourClientSpecifique>();
  M->FApplication = u"Client VELTRAC";
  M->FVersionClient = u"21.0.0.10";
  M->FVersionServeur = u"21.0.0.15";
  M->FEmplacement = u"POSTE-12";
  M->FDateConnexion = EncodeDateTime(2012, 9, 3, 8, 5, 0, 0);
  auto D = Creer<TMessageMiseAJourClientSurDisqueDistant>();
  // The spaces around the name are deliberate: the text expected below has "Le Client VELTRAC
  // installé" with single spaces, so the message trims them.
  D->FApplication = u" Client VELTRAC ";
  D->FVersionServeur = u"21.0.0.15";
  D->FEmplacement = u"\\\\serveur\\veltrac";
  // Each call builds its own controller, three in all. The second must keep the message the first
  // one wrote, and the third must rebuild both message types with their fields from the file.
  Controleur()->AjouterMessage(u"A", 0, 1, TRef<IResultat>(M.get()));
  Controleur()->AjouterMessage(u"A", 0, 1, TRef<IResultat>(D.get()));
  const auto Liste = Controleur()->GetMessages({u"A"}, 0, 1);
  ASSERT_NE(Liste, nullptr);
  EXPECT_EQ(Textes(*Liste),
            (std::vector<String>{
                u"Le Client VELTRAC installé sur POSTE-12 s'est connecté le 03/09/2012 à 08:05 au serveur.\r\n"
                u"Sa version (21.0.0.10) était antérieure à celle du serveur (21.0.0.15), nous vous conseillons de "
                u"procéder à sa mise à jour.",
                u"Le Client VELTRAC installé sur le lecteur réseau (\\\\serveur\\veltrac) n'est pas à jour par rapport "
                u"au serveur.\r\nNous vous conseillons d'installer la mise à jour 21.0.0.15 sur ce lecteur réseau."}));
}

TEST_F(ControleurEtat, ChargementDesMessagesArreteSurUnElementFautif) {
  // A valid MESSAGE element is cut out of a file the controller wrote, so the test need not know
  // how a list is encoded. The 10 is the length of "</MESSAGE>". The search for "<MESSAGE>" cannot
  // stop on "<MESSAGES>", since the closing bracket is part of the text sought.
  const std::string Valide = [&] {
    const auto C = Controleur();
    C->AjouterMessage(u"A", 0, 1, Echec(u"x"));
    const std::string F = Reglages();
    const size_t Debut = F.find("<MESSAGE>");
    return F.substr(Debut, F.find("</MESSAGE>") + 10 - Debut);
  }();
  // The LISTE element alone, 8 being the length of "</LISTE>". Put under an empty key, it leaves
  // the key as the only fault of the first case.
  const std::string Liste = Valide.substr(Valide.find("<LISTE>"), Valide.find("</LISTE>") + 8 - Valide.find("<LISTE>"));
  struct Cas {
    const char* Nom;
    std::string Fautif;
    const char* Message;
  };
  // Each faulty element is placed after a valid one. In the "double" case it is that valid element
  // again, so the key A|00_00000001 is met twice.
  for (const Cas& C : {Cas{"cle vide", "<MESSAGE><CLE></CLE>" + Liste + "</MESSAGE>", "Clé non renseignée"},
                       Cas{"sans liste", "<MESSAGE><CLE>B|00_00000001</CLE></MESSAGE>", "Noeud manquant :LISTE"},
                       Cas{"double", Valide, "Double désérialisation des messages d'une même clé"},
                       Cas{"liste illisible", "<MESSAGE><CLE>B|00_00000001</CLE><LISTE>0100ZZ</LISTE></MESSAGE>",
                           "Liste de messages illisible"}}) {
    SCOPED_TRACE(C.Nom);
    // A MESSAGE without CLE is skipped; the key before the faulty one stays loaded.
    const std::string Contenu = "<MESSAGE><LISTE>00</LISTE></MESSAGE>" + Valide + C.Fautif;
    EcrireReglages(Contenu);
    // The list is first loaded by itself, where the exception reaches the test and its text can be
    // compared. The controller, tried afterwards on the same content, raises nothing.
    TListeMessagesAEnvoyer Messages;
    TDocumentXml Document = TDocumentXml::ChargerFichier(FDossier.Fichier("reglages.xcfg"));
    try {
      Messages.InitialiserPersistance(Document.Racine());
      ADD_FAILURE() << "no exception";
    } catch (const Exception& E) {
      EXPECT_EQ(StringVersUtf8(E.Message()), C.Message);
    }
    // Loading goes element by element and is not undone on a fault: what was read before the
    // exception stays in the list.
    EXPECT_TRUE(Messages.Contient(u"A|00_00000001"));

    // The controller keeps what it loaded and no longer writes the file.
    EcrireReglages(Contenu);
    const auto Controleur_ = Controleur();
    // Losing persistence is how the controller reports the fault. From here it works in memory
    // only.
    EXPECT_FALSE(Controleur_->AvecPersistance());
    // An add would normally rewrite the file. The faulty element must still be there at the end,
    // so neither this add nor the reading that follows may touch it.
    Controleur_->AjouterMessage(u"C", 0, 1, Echec(u"y"));
    const auto Rendus = Controleur_->GetMessages({u"A"}, 0, 1);
    ASSERT_NE(Rendus, nullptr);
    EXPECT_EQ(Rendus->Nombre(), 1);
    EXPECT_NE(Reglages().find(C.Fautif), std::string::npos);
  }
}

// Any logged-in client may leave messages: a key keeps at most its cap of distinct texts and the
// list at most its cap of keys; one beyond is refused, nothing added (the controller journals it).
TEST_F(ControleurEtat, MessagesEnAttenteBornes) {
  // The list is used without a controller, so that its refusals reach the test as exceptions.
  TListeMessagesAEnvoyer Messages;
  const auto Texte = [](size_t N) { return u"m" + IntToStr(static_cast<Int64>(N)); };
  // Distinct texts m0, m1 and so on fill the key exactly to its cap. The repeat of m0 is then
  // accepted, which means the duplicate is looked for before the cap is applied.
  for (size_t N = 0; N < TListeMessagesAEnvoyer::CNombreMaxMessagesParCle; ++N)
    Messages.AjouterMessage(u"A", u"00_00000001", Echec(Texte(N)));
  Messages.AjouterMessage(u"A", u"00_00000001", Echec(Texte(0)));  // a repeat: nothing, no refusal
  EXPECT_THROW(Messages.AjouterMessage(u"A", u"00_00000001", Echec(u"de trop")), ExceptionListeMessagesAEnvoyer);
  // The count starts at 1 because key A already takes one place. The loop thus ends with the list
  // exactly full and Z is the first key too many.
  for (size_t N = 1; N < TListeMessagesAEnvoyer::CNombreMaxCles; ++N)
    Messages.AjouterMessage(Texte(N), u"00_00000001", Echec(u"x"));
  EXPECT_THROW(Messages.AjouterMessage(u"Z", u"00_00000001", Echec(u"x")), ExceptionListeMessagesAEnvoyer);
  EXPECT_FALSE(Messages.Contient(u"Z|00_00000001"));
  // Reading key A returns its full load and also frees a place among the keys, which the add of Z
  // then takes.
  const auto Rendus = Messages.GetMessages({u"A"}, u"00_00000001");
  ASSERT_NE(Rendus, nullptr);
  EXPECT_EQ(static_cast<size_t>(Rendus->Nombre()), TListeMessagesAEnvoyer::CNombreMaxMessagesParCle);
  // The key read is gone: another one may come.
  Messages.AjouterMessage(u"Z", u"00_00000001", Echec(u"x"));
  EXPECT_TRUE(Messages.Contient(u"Z|00_00000001"));
}

TEST_F(ControleurEtat, VerifierAvantMiseEnService) {
  // A plain TResultat stands for advice: it is not an error and its message is "Conseil".
  const auto Conseil = [] { return TRef<IResultat>(Creer<TResultat>().get()); };
  const auto Erreur = [] { return TRef<IResultat>(Creer<TErreur>(true, u"Sauvegarde non configurée").get()); };
  auto C = Creer<TVltControleurEtatApplication>(true, false);
  TRef<IResultat> R;
  C->VerifierAvantMiseEnService(R);
  EXPECT_FALSE(R);
  const TRef<IControleEtatApplication> Rien(Creer<test::TControleEssai>(TRef<IResultat>()).get());
  // AjouterControle returns the position of the control, counted from 0: this one gets 0 and the
  // third gets 2. A control with an empty result adds nothing to R.
  EXPECT_EQ(C->AjouterControle(Rien), 0);
  C->VerifierAvantMiseEnService(R);
  EXPECT_FALSE(R);

  const TRef<IControleEtatApplication> Avis(Creer<test::TControleEssai>(Conseil()).get());
  C->AjouterControle(Avis);
  C->VerifierAvantMiseEnService(R);
  ASSERT_TRUE(R);
  // Advice alone also fills R, so a caller must ask EstErreur and not merely whether R is set.
  EXPECT_FALSE(R->EstErreur());
  EXPECT_EQ(R->GetMessage(), u"Conseil");

  // Advice, then an error: the group is the error and holds both.
  const TRef<IControleEtatApplication> Faute(Creer<test::TControleEssai>(Erreur()).get());
  EXPECT_EQ(C->AjouterControle(Faute), 2);
  C->VerifierAvantMiseEnService(R);
  ASSERT_TRUE(R);
  EXPECT_TRUE(R->EstErreur());
  EXPECT_EQ(R->GetMessage(), u"Mise en service impossible");
  ASSERT_EQ(R->NbResultats(), 2);
  // The results keep the order in which the controls were added, advice first. A single error is
  // enough to make the group an error.
  EXPECT_FALSE(R->GetResultats()[0]->EstErreur());
  EXPECT_EQ(R->GetResultats()[1]->GetMessage(), u"Sauvegarde non configurée");

  // A control is removed by its pointer. The second attempt finds nothing and answers false
  // without raising.
  EXPECT_TRUE(C->EnleverControle(Faute.get()));
  EXPECT_FALSE(C->EnleverControle(Faute.get()));
  C->VerifierAvantMiseEnService(R);
  // R still held the error group when it was passed in. Each check replaces what was there, and
  // only the advice is left.
  EXPECT_FALSE(R->EstErreur());
}

// The loss of a message is accepted here: a failed backup must not cause a second failure merely
// because nobody can be told of it.
TEST_F(ControleurEtat, EchecDeSauvegardePourLeSuperviseur) {
  const auto C = Controleur();
  TPublisher Publisher;
  C->Abonner(&Publisher);
  String Texte = u"Base.sauv";
  // Without a users base the message is lost, and nothing raises.
  Publisher.Notifier({String(CEvenementEtatApplication), u"ECA_EchecSauvegarde"}, &Texte);
  EXPECT_EQ(Reglages().find("MESSAGES"), std::string::npos);

  // The test base is not passed to the controller: building it is enough for the supervisor to be
  // found while it is in scope.
  test::TBaseUtilisateursEssai Base(u"MotDePasse");
  // Without a published base either (the message's context is its identifier): lost.
  Publisher.Notifier({String(CEvenementEtatApplication), u"ECA_EchecSauvegarde"}, &Texte);
  EXPECT_EQ(Reglages().find("MESSAGES"), std::string::npos);
  // The supervisor's messages: kind 0 and his identifier.
  C->AjouterMessagePourSPR(u"{BASE}", Echec(u"Base.sauv"));
  EXPECT_NE(Reglages().find(StringVersUtf8(u"<CLE>{BASE}|" + CleDestinataire(0, Base.IdentSPR()) + u"</CLE>")),
            std::string::npos);
  const auto Liste = C->GetMessages({u"{BASE}"}, 0, Base.IdentSPR());
  ASSERT_NE(Liste, nullptr);
  EXPECT_EQ(Textes(*Liste), std::vector<String>{u"Echec de la sauvegarde de Base.sauv"});
  // Publisher was declared after C and is destroyed before it, so the link is undone while both
  // still exist.
  C->Desabonner(&Publisher);
}

// The backup written names the base; its backups of a slot above the number a day go (one a
// day without a served base), another base's files and folders stay.
TEST_F(ControleurEtat, PurgeDuDossierDesSauvegardes) {
  const auto C = Controleur();
  TPublisher Publisher;
  C->Abonner(&Publisher);
  // With one backup a day only slot 01 is within the limit, so 02 and 12 go. "Autre03" belongs to
  // another base, and "Base_4" does not have a two-digit slot right after the name.
  for (const char* Nom : {"Base01.sauv", "Base02.sauv", "Base12.sauv", "Autre03.sauv", "Base_4.sauv"})
    FDossier.Ecrire(std::string("sauv/") + Nom, "x");
  // A folder whose name fits the pattern, with a slot above the limit: only its being a folder
  // saves it.
  fs::create_directories(FDossier.Chemin() / "sauv" / "Base07.sauv");
  // This file is never created. Just its folder and its name without extension, "Base", are used
  // to find the backups.
  String Fichier = FDossier.Texte("sauv/Base.vlt");
  Publisher.Notifier({String(CEvenementEtatApplication), u"ECA_PurgeRepertoireSauvegarde"}, &Fichier);
  // The purge is done by an agent and may still be running when Notifier returns. Looking at the
  // folder before this wait would make the test depend on timing.
  C->AgentPurge().Attendre();
  EXPECT_FALSE(C->AgentPurge().Lock());
  EXPECT_EQ(C->AgentPurge().RepertoirePurge(), FDossier.Texte("sauv") + u"/");
  EXPECT_EQ(C->AgentPurge().NomSauvegarde(), u"Base");
  for (const char* Parti : {"Base02.sauv", "Base12.sauv"}) EXPECT_FALSE(fs::exists(FDossier.Chemin() / "sauv" / Parti)) << Parti;
  for (const char* Reste : {"Base01.sauv", "Autre03.sauv", "Base_4.sauv", "Base07.sauv"})
    EXPECT_TRUE(fs::exists(FDossier.Chemin() / "sauv" / Reste)) << Reste;
  C->Desabonner(&Publisher);
}

}  // namespace
}  // namespace qv
