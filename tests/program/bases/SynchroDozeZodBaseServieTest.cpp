// The online accounts' synchronisation over the server's two bases: the served school base's
// people and the users base's users read in name order, their new accounts asked for through
// both bases' services, the answer written back into both bases, the journal's line, the
// connected user given back; then the same by the console's DozeZod port over SOAP.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "admin/GestionnaireRepertoires.h"
#include "admin/PortsAdministration.h"
#include "common/ServiceDozeZod.interface.h"
#include "common/TableCP_DozeZod.h"
#include "core/config/Xml.h"
#include "admin/console/GestionSynchroDozeZodVT.h"
#include "admin/console/VltServiceAdminServeurPorts.h"
#include "school/services/teaching/I_ServiceClasse.h"
#include "school/services/core/ServiceEleve.interface.h"
#include "school/services/people/I_ServicePersonnel.h"
#include "school/services/people/I_ServiceProfesseur.h"
#include "school/services/core/ServiceRelationRessourceEleveDor.interface.h"
#include "school/services/teaching/ServiceRelationRessourceEleve.interface.h"
#include "school/services/core/ServiceResponsable.interface.h"
#include "school/services/communication/ServiceDozeZodUtilisateur.interface.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "server/ImplInfosDozeZodServeur.h"
#include "services/ServiceDeListe.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/support/admin/AideConsole.h"
#include "users/GestionUtilisateurConnecte.h"
#include "users/TableUTI_Utilisateur.h"

namespace qv {
namespace {

// The server's synchronisation, its journal's lines kept.
class TSynchroServieEssai : public TGestionSynchroDozeZodVT {
 public:
  using TGestionSynchroDozeZodVT::TGestionSynchroDozeZodVT;
  // Lines stay in memory in the order they came, so a test can check how many there are as well as
  // their wording. The first test expects exactly one after an export and an analysis, which means
  // a successful export adds none.
  std::vector<String> Journal;

 protected:
  void Journaliser(const String& ATexte) override { Journal.push_back(ATexte); }
};

// A detached copy of an account row's compared fields. The default state is ELE_DemandeCreation,
// so a person without an account also reads as awaiting creation: check Email or Guid as well when
// the state alone would not tell the two cases apart.
struct TCompte {
  String Email, Guid, Details, MotDePasse;
  TypeEtatDozeZod Etat = ELE_DemandeCreation;
};

class SynchroDozeZodBaseServie : public essai::EcoleServieParIndiceTest {
 protected:
  // The parent's set-up runs first because FDossier, Preparer and Xi() are inherited from it and
  // are used below.
  void SetUp() override {
    essai::EcoleServieParIndiceTest::SetUp();
    TypeInfosDozeZod I{};
    I.Actif = true;
    I.NomDomaine = u"ecole.exemple";
    FInfos.SetInfos(I);
    // The dictionary's reference points at a member of this fixture, not at an object of its own.
    // TearDown must therefore take the extension out before the fixture is destroyed, or the
    // dictionary would keep a reference to a dead object.
    TSingletonDictionnaireExtensions::AjouterExtension(IInfosDozeZod::IID, TRef<IInterface>(static_cast<IInfosDozeZod*>(&FInfos)));
    // Only the path is kept. The tests write their answer files here with std::ofstream, which
    // creates no folder, so they do it after an export has already written to this one.
    FEchange = FDossier.Fichier("echanges");
    // Two classes; a teacher; three students, two of them with an account already; two guardians
    // of one name; a staff member.
    Preparer([&] {
      // The fixture's number fields are output arguments of the creations, so the order matters:
      // classes and students exist before the assignments that use their numbers, and an account
      // exists before its success is recorded.
      TListeProxiesServicesInvocables* L = Liste();
      GetServiceClasse(L)->Creer(u"6A", false, F6A);
      GetServiceClasse(L)->Creer(u"6B", false, F6B);
      GetServiceProfesseur(L)->Creer(u"Dupré-Martin", u"Élodie", FProf);
      GetServiceEleve(L)->Creer(u"Bernard", u"Léa", EncodeDate(2014, 3, 1), FLea);
      GetServiceEleve(L)->Creer(u"Petit", u"Zoé", EncodeDate(2014, 4, 1), FZoe);
      GetServiceEleve(L)->Creer(u"Roux", u"Tom", EncodeDate(2014, 5, 1), FTom);
      // Two guardians with the same name and forename force a collision of logins. The one created
      // first gets anne.martin, the second falls to the next form, annemartin, and only the
      // address can tell them apart in an answer.
      GetServiceResponsable(L)->Creer(u"Martin", u"Anne", u"1 rue Haute", 0, FAnne1);
      GetServiceResponsable(L)->Creer(u"Martin", u"Anne", u"2 rue Basse", 0, FAnne2);
      (void)GetServicePersonnel(L)->Creer(u"Accueil", u"Jo", FPersonnel);
      const TParametresAnnee& Annee = *Xi().Parametres<TParametresAnnee>();
      const auto Relations = ServiceRecense<IServiceRelationRessourceEleve>(L);
      // The assignments cover the whole school year, from its first date to its last, so the class
      // does not depend on the day the test runs. The third student is given no class, hence his
      // empty class entry in the export.
      Relations->AffecterEleveALaClasse(FLea, F6A, Annee.GetPremiereDate(), Annee.GetDerniereDate());
      Relations->AffecterEleveALaClasse(FZoe, F6B, Annee.GetPremiereDate(), Annee.GetDerniereDate());
      const auto Comptes = ServiceRecense<IServiceDozeZodUtilisateur>(L);
      Comptes->CreerDozeZodEleve(FLea, u"lea.bernard@ecole.exemple", u"X");
      // The address deliberately differs from the student's surname, Roux. Finding tom.bernard in
      // the export shows that an existing account keeps its stored address and is not given one
      // built from the name again.
      Comptes->CreerDozeZodEleve(FTom, u"tom.bernard@ecole.exemple", u"X");
      const auto DozeZod = ServiceRecense<IServiceDozeZod>(L);
      // The account's number is read back from the student's row, where the creation stored it.
      // Only this account gets a GUID; the other student's does not, which later keeps him out of
      // the active accounts.
      DozeZod->ModifierSurSuccesCreation(Xi().Table<TXiEleve>()->Lire(FLea).NumeroDozeZod, u"G-LEA");
    });
  }
  void TearDown() override {
    // Removed before the parent's tear-down, in the reverse order of SetUp.
    TSingletonDictionnaireExtensions::SupprimerExtension(IInfosDozeZod::IID);
    essai::EcoleServieParIndiceTest::TearDown();
  }

  // Follows the person's row to its NumeroDozeZod, then to the school base's account table. T must
  // be a table whose rows carry that field, as the student, teacher, guardian and staff tables do.
  template <class T>
  TCompte CompteScolaire(Cardinal ANumero) {
    return Compte(*Xi().Table<TXiDozeZod>(), Xi().Table<T>()->Lire(ANumero).NumeroDozeZod);
  }
  // The same path inside the users base. Each base has its own account table, so an account number
  // means something only in the base of the row it was read from.
  TCompte CompteUtilisateur(Cardinal ANumero) {
    TBaseXiUtilisateurs& B = *FEnv->FGestionBase->GetBaseXi();
    return Compte(*B.TableDozeZod(), B.TableUtilisateurs()->Lire(ANumero).NumeroDozeZod);
  }
  static TCompte Compte(const TXiDozeZod& ATable, Cardinal ANumero) {
    TypeDozeZod D{};
    // Zero stands for no account and is tested before any reading. Zero and a number with no row
    // both give a default TCompte, with empty texts.
    if (ANumero == 0 || !ATable.LireSiExiste(ANumero, D)) return {};
    // The values follow the declaration order of TCompte. The first four are all String, so
    // swapping two of them would still compile and only make comparisons wrong.
    return {D.Email, D.Guid, D.Details, D.MotDePasse.GetValeur(), D.Etat};
  }
  // The export's elements by e-mail: every child's text by name.
  std::map<String, std::map<String, String>> Export(const String& AFichier) {
    // Keys are unique: a second element with the same key replaces the first, so size() counts
    // distinct keys and count() cannot reveal a duplicate.
    std::map<String, std::map<String, String>> R;
    const TDocumentXml D = TDocumentXml::ChargerFichier(FEchange + u"/" + AFichier);
    for (const TNoeudXml& E : D.Racine().Enfants()) {
      if (!E.EstElement()) continue;
      std::map<String, String> Champs;
      for (const TNoeudXml& C : E.Enfants())
        if (C.EstElement()) Champs[C.Nom()] = C.Texte();
      // A class has no e-mail and is filed under its label, such as 6A. An element lacking its key
      // field would land under the empty string.
      R[E.Nom() == u"classe" ? Champs[u"libelle"] : Champs[u"email"]] = Champs;
    }
    return R;
  }
  // The exports carry class identifiers, not row numbers, so the expected text has to be converted
  // from the number first.
  String IdentClasse(Cardinal ANumero) { return IntToStr(Xi().Table<TXiClasse>()->IdentDeNumero(ANumero)); }

  // Registered by address, so a later SetInfos on this member reaches the synchronisation without
  // registering again; the console test relies on that to switch the settings off.
  TInfosDozeZod FInfos{false};
  String FEchange;
  Cardinal F6A = 0, F6B = 0, FProf = 0, FLea = 0, FZoe = 0, FTom = 0, FAnne1 = 0, FAnne2 = 0, FPersonnel = 0;
};

TEST_F(SynchroDozeZodBaseServie, LesComptesDesDeuxBasesEtLaReponse) {
  const auto S = Creer<TSynchroServieEssai>(FEchange);
  IGestionSynchroDozeZod& I = *S;
  // A connection's identity before the run, given back after it.
  FEnv->FConnecte->SetIdentite(AutoriseConsult, CGenreIdentiteUtilisateurBase, 0, 4242);
  // The size is read afresh at each call, once before the export and once after it.
  const auto TailleFichier = [&] { return std::filesystem::file_size(StringVersUtf8(FNom)); };
  const auto TailleAvant = TailleFichier();

  I.GenererExportDozeZod(u"export.xml");
  TypeStatutConnection Statut{};
  Byte Genre = 0;
  Cardinal Etendu = 0, Ident = 0;
  FEnv->FConnecte->GetIdentite(Statut, Genre, Etendu, Ident);
  EXPECT_EQ(Statut, AutoriseConsult);
  EXPECT_EQ(Ident, 4242u);
  struct stat Etat;
  ASSERT_EQ(::stat(StringVersUtf8(FEchange + u"/export.xml").c_str(), &Etat), 0);
  // The mask keeps the nine permission bits. The file holds the new passwords in clear, so only
  // its owner may read or write it.
  EXPECT_EQ(Etat.st_mode & 0777, 0600u);

  auto E = Export(u"export.xml");
  // The users base's user, the teacher, the student without account (with his class), both
  // guardians (the second under the next login form), the staff member; the students with an
  // account give their class entries.
  const struct {
    // The genre codes run 0 for a user of the users base, 1 teacher, 2 student, 3 guardian and 4
    // staff member; the answer below uses the same codes.
    const char16_t* Email;
    const char16_t* Genre;
  } Creations[] = {{u"martin@ecole.exemple", u"0"},       {u"elodie.dupre-martin@ecole.exemple", u"1"},
                   {u"zoe.petit@ecole.exemple", u"2"},    {u"anne.martin@ecole.exemple", u"3"},
                   {u"annemartin@ecole.exemple", u"3"},   {u"jo.accueil@ecole.exemple", u"4"}};
  for (const auto& C : Creations) {
    SCOPED_TRACE(StringVersUtf8(C.Email));
    // Must stop the test on failure: the operator[] below would otherwise insert an empty entry
    // for the missing address.
    ASSERT_EQ(E.count(C.Email), 1u);
    EXPECT_EQ(E[C.Email][u"statut"], u"Creation");
    EXPECT_EQ(E[C.Email][u"genre"], C.Genre);
    EXPECT_EQ(E[C.Email][u"password"].size(), 8u);
  }
  EXPECT_EQ(E[u"zoe.petit@ecole.exemple"][u"classes"], IdentClasse(F6B));
  EXPECT_EQ(E[u"annemartin@ecole.exemple"][u"nomAffichage"], u"annemartin");
  EXPECT_EQ(E[u"lea.bernard@ecole.exemple"][u"statut"], u"MAJ_Distribution");
  EXPECT_EQ(E[u"lea.bernard@ecole.exemple"][u"guid"], u"G-LEA");
  EXPECT_EQ(E[u"lea.bernard@ecole.exemple"][u"classes"], IdentClasse(F6A));
  EXPECT_EQ(E[u"tom.bernard@ecole.exemple"][u"statut"], u"MAJ_Distribution");
  EXPECT_EQ(E[u"tom.bernard@ecole.exemple"][u"classes"], u"");
  EXPECT_EQ(E.count(u"elodie.dupre-martin@ecole.exemple"), 1u);

  // Each account is in its person's base, awaiting its creation, with the export's password.
  const TCompte Martin = CompteUtilisateur(FEnv->FProf);
  EXPECT_EQ(Martin.Email, u"martin@ecole.exemple");
  EXPECT_EQ(Martin.Etat, ELE_DemandeCreation);
  EXPECT_EQ(Martin.MotDePasse, E[u"martin@ecole.exemple"][u"password"]);
  const TCompte Prof = CompteScolaire<TXiProfesseur>(FProf);
  EXPECT_EQ(Prof.Email, u"elodie.dupre-martin@ecole.exemple");
  EXPECT_EQ(Prof.MotDePasse, E[u"elodie.dupre-martin@ecole.exemple"][u"password"]);
  EXPECT_EQ(CompteScolaire<TXiResponsable>(FAnne2).Email, u"annemartin@ecole.exemple");
  EXPECT_EQ(CompteScolaire<TXiPersonnel>(FPersonnel).Email, u"jo.accueil@ecole.exemple");
  // The school base's changes reached its file.
  EXPECT_GT(TailleFichier(), TailleAvant);

  // The answer: Martin's success, the teacher's with a new address and password, the second
  // guardian told by his address, Zoé's failure, a student of the same name unknown.
  const std::string Reponse =
      "<Retour>"
      "<Utilisateur><genre>0</genre><nom>Martin</nom><prenom></prenom><email>x</email><GUID>G-M</GUID></Utilisateur>"
      "<Utilisateur><genre>1</genre><nom>Dupré-Martin</nom><prenom>Élodie</prenom><email>x</email>"
      "<emailModifie>e.dupre@ecole.exemple</emailModifie><passwordModifie>NOUVEAU7</passwordModifie><GUID>G-P</GUID></Utilisateur>"
      "<Utilisateur><genre>3</genre><nom>Martin</nom><prenom>Anne</prenom><email>AnneMartin@ecole.exemple</email>"
      "<GUID>G-R</GUID></Utilisateur>"
      "<Utilisateur><genre>2</genre><nom>Petit</nom><prenom>Zoé</prenom><email>x</email><erreur>quota</erreur></Utilisateur>"
      "<Utilisateur><genre>2</genre><nom>Petit</nom><prenom>Luc</prenom><email>x</email><GUID>G-X</GUID></Utilisateur>"
      "</Retour>";
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before the analysis opens it.
  std::ofstream(StringVersUtf8(FEchange) + "/reponse.xml") << Reponse;
  I.AnalyserRapportDozeZod(u"reponse.xml");
  const TCompte MartinApres = CompteUtilisateur(FEnv->FProf);
  // This user is looked up with FEnv->FProf, a number of the users base; FProf alone is the
  // teacher's number in the school base. The two are not interchangeable.
  EXPECT_EQ(MartinApres.Guid, u"G-M");
  EXPECT_EQ(MartinApres.Etat, ELE_Normal);
  const TCompte ProfApres = CompteScolaire<TXiProfesseur>(FProf);
  EXPECT_EQ(ProfApres.Email, u"e.dupre@ecole.exemple");
  EXPECT_EQ(ProfApres.MotDePasse, u"NOUVEAU7");
  EXPECT_EQ(ProfApres.Guid, u"G-P");
  EXPECT_EQ(ProfApres.Etat, ELE_Normal);
  EXPECT_EQ(CompteScolaire<TXiResponsable>(FAnne1).Etat, ELE_DemandeCreation);
  EXPECT_EQ(CompteScolaire<TXiResponsable>(FAnne2).Guid, u"G-R");
  const TCompte Zoe = CompteScolaire<TXiEleve>(FZoe);
  EXPECT_EQ(Zoe.Etat, ELE_EchecCreation);
  EXPECT_EQ(Zoe.Details, u"quota");
  ASSERT_EQ(S->Journal.size(), 1u);
  // Of the five entries, the user, the teacher, the second guardian and the failed student make 4
  // applied, since a recorded failure counts as applied. The unknown forename is the 1 ignored.
  EXPECT_EQ(S->Journal[0], u"Réponse DozeZod \"reponse.xml\" analysée : 4 appliquée(s), 1 ignorée(s), 0 genre(s) non entier(s)");
  EXPECT_FALSE(std::filesystem::exists(StringVersUtf8(FEchange) + "/export.xml"));

  // The active accounts: Léa's, Martin's, the teacher's and the second guardian's.
  I.GenererExportComptesDozeZodActifs(u"actifs.xml");
  E = Export(u"actifs.xml");
  // Left out are the first guardian and the staff member, still awaiting creation, the student
  // whose creation failed, and the one whose account never received a success.
  EXPECT_EQ(E.size(), 4u);
  for (const char16_t* Email : {u"lea.bernard@ecole.exemple", u"martin@ecole.exemple", u"e.dupre@ecole.exemple",
                                u"annemartin@ecole.exemple"})
    EXPECT_EQ(E.count(Email), 1u) << StringVersUtf8(Email);
  EXPECT_EQ(E[u"martin@ecole.exemple"][u"guid"], u"G-M");
  // The classes, without the built-in one.
  I.GenererExportDistributionDozeZod(u"classes.xml");
  E = Export(u"classes.xml");
  ASSERT_EQ(E.size(), 2u);
  EXPECT_EQ(E[u"6A"][u"ident"], IdentClasse(F6A));
  EXPECT_EQ(E[u"6B"][u"ident"], IdentClasse(F6B));

  // A failed run raises and gives the connection's identity back too.
  std::ofstream(StringVersUtf8(FEchange) + "/cassee.xml") << "<Retour><Utilisateur>";
  // The unclosed elements make the XML unreadable, so the exception comes from a run that cannot
  // finish.
  EXPECT_THROW(I.AnalyserRapportDozeZod(u"cassee.xml"), Exception);
  FEnv->FConnecte->GetIdentite(Statut, Genre, Etendu, Ident);
  EXPECT_EQ(Statut, AutoriseConsult);
  EXPECT_EQ(Ident, 4242u);
}

TEST_F(SynchroDozeZodBaseServie, PublieeSurLeDossierDEchangeDuServeur) {
  // The folders manager's "DOZEZOD" is the exchange folder, made private at the first export.
  const auto Repertoires = Creer<TGestionnaireRepertoire>(u".vlt", TStringDynArray{u".hvlt"}, TStringDynArray{u".sauv"});
  Repertoires->AjouterRepertoire(u"DOZEZOD", u"DOZEZOD", true, FDossier.Fichier("dozezod"));
  // The manager is registered only around the publication. The export below still finds its folder
  // after the removal, so the folder is settled while publishing.
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireRepertoire::IID, TRef<IInterface>(Repertoires.get()));
  PublierGestionSynchroDozeZod();
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireRepertoire::IID);
  const TRef<IGestionSynchroDozeZod> Synchro = GetGestionSynchroDozeZod();
  ASSERT_TRUE(Synchro);
  Synchro->GenererExportDistributionDozeZod(u"classes.xml");
  // Masking with perms::all leaves the ordinary permission bits, and owner_all is 0700: group and
  // others have no access.
  EXPECT_EQ(std::filesystem::status(StringVersUtf8(FDossier.Fichier("dozezod"))).permissions() &
                std::filesystem::perms::all,
            std::filesystem::perms::owner_all);
  EXPECT_TRUE(std::filesystem::exists(StringVersUtf8(FDossier.Fichier("dozezod/classes.xml"))));
  RetirerGestionSynchroDozeZod();
  EXPECT_FALSE(GetGestionSynchroDozeZod());
}

TEST_F(SynchroDozeZodBaseServie, LePortDeLaConsole) {
  TConsoleEssai Console;
  DefinirPortAdministration(u"DozeZod", &PortDozeZod);
  const auto S = Creer<TSynchroServieEssai>(FEchange);
  // S is declared after Console and is therefore destroyed before it, so the console is stopped
  // explicitly at the end while the published object is still alive.
  Console.Publier(IGestionSynchroDozeZod::IID, static_cast<IGestionSynchroDozeZod*>(S.get()));
  Console.Demarrer(FDossier.Texte());
  const auto Appel = [&](const char* AOperation, const std::string& AChemin) {
    return Console.Appel("DozeZod", AOperation, "<APath>" + AChemin + "</APath>");
  };
  // Searching for "Fault>" finds a SOAP fault element whatever its namespace prefix; npos means
  // the call was answered normally.
  EXPECT_EQ(Appel("GenererExportDozeZod", "export.xml").find("Fault>"), std::string::npos);
  EXPECT_EQ(CompteScolaire<TXiProfesseur>(FProf).Email, u"elodie.dupre-martin@ecole.exemple");
  // The root is R here and Retour in the other test; both are accepted, so the entries are found
  // without regard to the root's name.
  std::ofstream(StringVersUtf8(FEchange) + "/reponse.xml")
      << "<R><Utilisateur><genre>1</genre><nom>Dupré-Martin</nom><prenom>Élodie</prenom><email>x</email>"
         "<GUID>G-P</GUID></Utilisateur></R>";
  EXPECT_EQ(Appel("AnalyserRapportDozeZod", "reponse.xml").find("Fault>"), std::string::npos);
  EXPECT_EQ(CompteScolaire<TXiProfesseur>(FProf).Etat, ELE_Normal);
  EXPECT_EQ(Appel("GenererExportComptesDozeZodActifs", "actifs.xml").find("Fault>"), std::string::npos);
  EXPECT_EQ(Appel("GenererExportDistributionDozeZod", "classes.xml").find("Fault>"), std::string::npos);
  EXPECT_EQ(Export(u"actifs.xml").count(u"elodie.dupre-martin@ecole.exemple"), 1u);
  EXPECT_EQ(Export(u"classes.xml").size(), 2u);
  // A path outside the exchange folder is refused and writes nothing.
  const std::string Refus = Appel("GenererExportDistributionDozeZod", "../classes.xml");
  EXPECT_NE(Refus.find("Fault>"), std::string::npos);
  EXPECT_NE(Refus.find("Nom de fichier d'échange DozeZod invalide"), std::string::npos) << Refus;
  // From the exchange folder, ../classes.xml would be this path directly under the test's folder.
  EXPECT_FALSE(std::filesystem::exists(StringVersUtf8(FDossier.Fichier("classes.xml"))));
  // Inactive settings: nothing is asked.
  TypeInfosDozeZod I{};
  // The current settings are read first so that only Actif changes and the domain is kept.
  FInfos.GetInfos(I);
  I.Actif = false;
  FInfos.SetInfos(I);
  // The earlier successful call left this file; without the removal, the last check would find the
  // old one. Switched-off settings are not an error: the call answers without a fault and writes
  // nothing.
  std::filesystem::remove(StringVersUtf8(FEchange) + "/classes.xml");
  EXPECT_EQ(Appel("GenererExportDistributionDozeZod", "classes.xml").find("Fault>"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(StringVersUtf8(FEchange) + "/classes.xml"));
  Console.Arreter();
  // The port table outlives this test, so the entry is emptied for the tests that run after it in
  // the same process.
  DefinirPortAdministration(u"DozeZod", {});
}

}  // namespace
}  // namespace qv
