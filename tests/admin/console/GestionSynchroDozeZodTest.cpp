// The online accounts' exchange files over a small set of people kept in memory: the logins
// tried in order, the password rule, the creation export with its class entries, the answer
// applied only to accounts that await their creation, the two other exports, and the exchange
// folder's files (private, the creation export removed once analysed).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/base/Unicode.h"
#include "admin/console/GestionSynchroDozeZod.h"
#include "tests/support/core/base/DossierTemporaire.h"

namespace qv {
namespace {

using U = GestionSynchroDozeZod::TypeUtilisateur;

struct TPersonneEssai {
  String Nom, Prenom, Email, Guid;
  TypeEtatDozeZod Etat = ELE_DemandeCreation;
  String Classe;
};

// The people by kind (record number = rank + 1, in name order as given), their accounts, and
// every change asked of the accounts, in order.
class TSynchroEssai : public TGestionSynchroDozeZod {
 public:
  TSynchroEssai(String ADossier, bool ADistribution = true) : TGestionSynchroDozeZod(std::move(ADossier), true, ADistribution) {}
  std::array<std::vector<TPersonneEssai>, 5> Personnes;
  std::vector<TypeClasseSynchroDistrib> Classes;
  std::vector<String> Appels;
  std::vector<String> Journal;
  TPersonneEssai& P(const U& A) { return Personnes.at(A.FGenre).at(A.FNumero - 1); }

 protected:
  std::vector<Cardinal> NumerosParNom(Cardinal AGenre) override {
    std::vector<Cardinal> N;
    for (Cardinal I = 1; I <= Personnes[AGenre].size(); ++I) N.push_back(I);
    return N;
  }
  void GetNomPrenom(const U& A, String& ANom, String& APrenom) override {
    ANom = P(A).Nom;
    APrenom = P(A).Prenom;
  }
  void GetInfosDistribution(const U& A, String& AEmail, String& AGuid, String& AClasses) override {
    AEmail = P(A).Email;
    AGuid = P(A).Guid;
    AClasses = P(A).Classe;
  }
  void EnregistrerCompte(const U& A, const String& AEmail, const String&) override {
    P(A).Email = AEmail;
    P(A).Etat = ELE_DemandeCreation;
  }
  void LireUtilisateurRetour(const TNoeudXml& AElement, U& A) override {
    const Cardinal Genre = static_cast<Cardinal>(std::stoi(StringVersUtf8(AElement.SelectionnerElement(u"genre").Texte())));
    std::vector<Cardinal> Homonymes;
    if (Genre <= 4)
      for (Cardinal I = 1; I <= Personnes[Genre].size(); ++I)
        if (Personnes[Genre][I - 1].Nom == AElement.SelectionnerElement(u"nom").Texte() &&
            Personnes[Genre][I - 1].Prenom == AElement.SelectionnerElement(u"prenom").Texte())
          Homonymes.push_back(I);
    A = ParmiHomonymes(Genre, Homonymes, AElement.SelectionnerElement(u"email").Texte());
  }
  void ModifierEmail(const U& A, const String& T) override { Appels.push_back(u"email " + P(A).Nom + u" " + T); }
  void ModifierMotDePasse(const U& A, const String& T) override { Appels.push_back(u"mdp " + P(A).Nom + u" " + T); }
  void ModifierSurSuccesCreation(const U& A, const String& T) override {
    Appels.push_back(u"guid " + P(A).Nom + u" " + T);
    P(A).Etat = ELE_Normal;
  }
  void ModifierSurEchecCreation(const U& A, const String& T) override {
    Appels.push_back(u"echec " + P(A).Nom + u" " + T);
    P(A).Etat = ELE_EchecCreation;
  }
  void RemplirClasses() override { FClasses = Classes; }
  void GetEmail(const U& A, String& AEmail) override { AEmail = P(A).Email; }
  void GetGuid(const U& A, String& AGuid) override { AGuid = P(A).Guid; }
  TypeEtatDozeZod GetEtat(const U& A) override { return P(A).Etat; }
  String NomDomaine() override { return u"ecole.exemple"; }
  void Journaliser(const String& ATexte) override { Journal.push_back(ATexte); }
};

std::vector<TNoeudXml> Elements(const TDocumentXml& ADocument) {
  std::vector<TNoeudXml> R;
  for (const TNoeudXml& E : ADocument.Racine().Enfants())
    if (E.EstElement()) R.push_back(E);
  return R;
}
String Enfant(const TNoeudXml& AElement, StringView ANom) { return AElement.SelectionnerElement(ANom).Texte(); }
bool AEnfant(const TNoeudXml& AElement, StringView ANom) { return !AElement.SelectionnerElement(ANom).EstNul(); }

TEST(SynchroDozeZod, LesFormesDeLoginDansLeurOrdre) {
  // Élodie Dupré-Martin: accents made plain, the hyphen kept.
  const char16_t* Formes[] = {u"elodie.dupre-martin",  u"elodiedupre-martin",   u"edupre-martin",
                              u"elodie-dupre-martin",  u"elodie_dupre-martin",  u"dupre-martin.elodie",
                              u"dupre-martinelodie",   u"dupre-martin-elodie",  u"dupre-martin_elodie",
                              u"elodie.dupre-martin_1", u"elodie.dupre-martin_2"};
  for (Integer I = 0; I < 11; ++I) EXPECT_EQ(LoginDozeZod(u"Dupré-Martin", u"Élodie", I), Formes[I]) << I;
  const struct {
    const char16_t* Nom;
    const char16_t* Prenom;
    Integer Forme;
    const char16_t* Login;
  } Cas[] = {
      {u"O Neil", u"Seán", 0, u"sean.oneil"},          // the space removed
      {u"Durand/Petit", u"Luc", 0, u"luc.durand-petit"},  // a slash becomes "-"
      {u"N'Diaye", u"Aïcha", 5, u"n'diaye.aicha"},      // the apostrophe kept
      {u"secretariat", u"", 0, u"secretariat"},          // ".secretariat", its full stop removed
      {u"secretariat", u"", 1, u"secretariat"},
      {u"secretariat", u"", 2, u"secretariat"},
      {u"secretariat", u"", 3, u"-secretariat"},
      {u"secretariat", u"", 9, u"secretariat_1"},        // "..secretariat_1" reduced
      {u"", u"", 0, u""},
  };
  for (const auto& C : Cas) EXPECT_EQ(LoginDozeZod(C.Nom, C.Prenom, C.Forme), C.Login) << StringVersUtf8(C.Nom);
}

TEST(SynchroDozeZod, LeMotDePasseSelonSaRegle) {
  const String Alphabet = u"ABCDEFHJKMNPQRSTUVWXYZ2345789";
  for (int N = 0; N < 50; ++N) {
    const String M = MotDePasseDozeZod(u"jo");
    ASSERT_EQ(M.size(), 8u);
    for (char16_t C : M) EXPECT_NE(Alphabet.find(C), String::npos) << StringVersUtf8(M);
    EXPECT_EQ(MinusculesAscii(M).find(u"jo"), String::npos);
  }
  // A draw holding the login (any case) is drawn again: the first draw is "AB" and six "C", every
  // byte after it a "D".
  const std::vector<Byte> Premier = {0, 1, 2, 2, 2, 2, 2, 2};
  size_t Position = 0;
  const auto Source = [&](void* ATampon, size_t ALongueur) {
    for (size_t I = 0; I < ALongueur; ++I, ++Position)
      static_cast<Byte*>(ATampon)[I] = Position < Premier.size() ? Premier[Position] : 3;
  };
  EXPECT_EQ(MotDePasseDozeZod(u"ab", Source), u"DDDDDDDD");
  // An empty login is never "contained": the first draw stands.
  Position = 0;
  EXPECT_EQ(MotDePasseDozeZod(u"", Source), u"ABCCCCCC");
}

TEST(SynchroDozeZod, LeJourDeLaClasseHorsDeLAnnee) {
  EXPECT_EQ(JourDistributionDozeZod(150, 100, 200), 150);
  EXPECT_EQ(JourDistributionDozeZod(100, 100, 200), 100);
  EXPECT_EQ(JourDistributionDozeZod(200, 100, 200), 200);
  EXPECT_EQ(JourDistributionDozeZod(99, 100, 200), 200);
  EXPECT_EQ(JourDistributionDozeZod(201, 100, 200), 200);
}

TEST(SynchroDozeZod, LExportDeCreationEtSaReponse) {
  DossierTemporaire Dossier;
  const String Echange = Dossier.Fichier("echanges");
  const auto S = Creer<TSynchroEssai>(Echange);
  // A users-base user "secretariat" whose address a staff member's account holds already; a
  // teacher without account; two students with accounts, one with a class and one without; a
  // student without account in a class; two guardians of one name; a teacher whose account is
  // already made.
  S->Personnes[0] = {{u"secretariat", u"", u"", u"", ELE_DemandeCreation, u""}};
  S->Personnes[4] = {{u"Accueil", u"", u"secretariat@ecole.exemple", u"G-4", ELE_Normal, u""}};
  S->Personnes[1] = {{u"Dupré-Martin", u"Élodie", u"", u"", ELE_DemandeCreation, u""},
                     {u"Roux", u"Paul", u"paul.roux@ecole.exemple", u"G-1", ELE_Normal, u""}};
  S->Personnes[2] = {{u"Bernard", u"Léa", u"lea.bernard@ecole.exemple", u"G-2", ELE_Normal, u"12"},
                     {u"Bernard", u"Tom", u"tom.bernard@ecole.exemple", u"G-3", ELE_EchecCreation, u""},
                     {u"Petit", u"Zoé", u"", u"", ELE_DemandeCreation, u"13"}};
  S->Personnes[3] = {{u"Martin", u"Anne", u"", u"", ELE_DemandeCreation, u""},
                     {u"Martin", u"Anne", u"", u"", ELE_DemandeCreation, u""}};
  IGestionSynchroDozeZod& I = *S;
  I.GenererExportDozeZod(u"export.xml");
  const std::string Fichier = StringVersUtf8(Echange) + "/export.xml";
  struct stat Etat;
  ASSERT_EQ(::stat(Fichier.c_str(), &Etat), 0);
  EXPECT_EQ(Etat.st_mode & 0777, 0600u);
  const TDocumentXml Export = TDocumentXml::ChargerFichier(Utf8VersString(Fichier));
  EXPECT_EQ(Export.Racine().Nom(), u"ExportSynchronisation");
  const auto E = Elements(Export);
  ASSERT_EQ(E.size(), 7u);
  // The creations in kind order, then the students' class entries.
  const struct {
    const char16_t* Email;
    const char16_t* Genre;
    const char16_t* NomAffichage;
    const char16_t* Classes;
  } Creations[] = {{u"-secretariat@ecole.exemple", u"0", u"-secretariat", nullptr},
                   {u"elodie.dupre-martin@ecole.exemple", u"1", nullptr, nullptr},
                   {u"zoe.petit@ecole.exemple", u"2", nullptr, u"13"},
                   {u"anne.martin@ecole.exemple", u"3", nullptr, nullptr},
                   {u"annemartin@ecole.exemple", u"3", u"annemartin", nullptr}};
  for (size_t N = 0; N < 5; ++N) {
    SCOPED_TRACE(N);
    EXPECT_EQ(Enfant(E[N], u"statut"), u"Creation");
    EXPECT_EQ(Enfant(E[N], u"email"), Creations[N].Email);
    EXPECT_EQ(Enfant(E[N], u"genre"), Creations[N].Genre);
    EXPECT_EQ(Enfant(E[N], u"password").size(), 8u);
    EXPECT_EQ(AEnfant(E[N], u"nomAffichage"), Creations[N].NomAffichage != nullptr);
    if (Creations[N].NomAffichage) {
      EXPECT_EQ(Enfant(E[N], u"nomAffichage"), Creations[N].NomAffichage);
    }
    EXPECT_EQ(AEnfant(E[N], u"classes"), Creations[N].Classes != nullptr);
    if (Creations[N].Classes) {
      EXPECT_EQ(Enfant(E[N], u"classes"), Creations[N].Classes);
    }
  }
  EXPECT_EQ(Enfant(E[1], u"nom"), u"Dupré-Martin");
  EXPECT_EQ(Enfant(E[1], u"prenom"), u"Élodie");
  for (size_t N : {5u, 6u}) {
    EXPECT_EQ(Enfant(E[N], u"statut"), u"MAJ_Distribution");
    EXPECT_TRUE(AEnfant(E[N], u"classes"));
  }
  EXPECT_EQ(Enfant(E[5], u"guid"), u"G-2");
  EXPECT_EQ(Enfant(E[5], u"classes"), u"12");
  EXPECT_EQ(Enfant(E[6], u"email"), u"tom.bernard@ecole.exemple");
  EXPECT_EQ(Enfant(E[6], u"classes"), u"");
  const String MotDePasseElodie = Enfant(E[1], u"password");

  // The answer: a lower-case element, a genre that is no integer, the teacher's success with a
  // changed address and password, a person nobody is, a teacher whose account is made already,
  // the second namesake told by its e-mail, the namesakes with an e-mail of neither, a failure.
  const std::string Reponse =
      "<?xml version=\"1.0\"?><Retour>"
      "<utilisateur><genre>1</genre><nom>Dupré-Martin</nom><prenom>Élodie</prenom><email>x</email><GUID>G-0</GUID></utilisateur>"
      "<Utilisateur><genre>un</genre><nom>Roux</nom><prenom>Paul</prenom><email>x</email><GUID>G-9</GUID></Utilisateur>"
      "<Utilisateur><genre>1</genre><nom>Dupré-Martin</nom><prenom>Élodie</prenom><email>elodie.dupre-martin@ecole.exemple</email>"
      "<passwordModifie>NOUVEAU7</passwordModifie><GUID>G-5</GUID><emailModifie>e.dupre@ecole.exemple</emailModifie></Utilisateur>"
      "<Utilisateur><genre>1</genre><nom>Inconnu</nom><prenom>X</prenom><email>x</email><GUID>G-6</GUID></Utilisateur>"
      "<Utilisateur><genre>1</genre><nom>Roux</nom><prenom>Paul</prenom><email>paul.roux@ecole.exemple</email><GUID>G-7</GUID></Utilisateur>"
      "<Utilisateur><genre>3</genre><nom>Martin</nom><prenom>Anne</prenom><email>ANNEMARTIN@ecole.exemple</email><GUID>G-8</GUID></Utilisateur>"
      "<Utilisateur><genre>3</genre><nom>Martin</nom><prenom>Anne</prenom><email>autre@ecole.exemple</email><GUID>G-10</GUID></Utilisateur>"
      "<Utilisateur><genre>2</genre><nom>Petit</nom><prenom>Zoé</prenom><email>zoe.petit@ecole.exemple</email><erreur>quota</erreur></Utilisateur>"
      "<Utilisateur><genre>7</genre><nom>Petit</nom><prenom>Zoé</prenom><email>x</email><GUID>G-11</GUID></Utilisateur>"
      "</Retour>";
  std::ofstream(StringVersUtf8(Echange) + "/reponse.xml") << Reponse;
  I.AnalyserRapportDozeZod(u"reponse.xml");
  const std::vector<String> Attendus = {u"email Dupré-Martin e.dupre@ecole.exemple", u"mdp Dupré-Martin NOUVEAU7",
                                        u"guid Dupré-Martin G-5", u"guid Martin G-8", u"echec Petit quota"};
  EXPECT_EQ(S->Appels, Attendus);
  EXPECT_EQ(S->Personnes[3][0].Etat, ELE_DemandeCreation);
  EXPECT_EQ(S->Personnes[3][1].Etat, ELE_Normal);
  ASSERT_EQ(S->Journal.size(), 1u);
  EXPECT_EQ(S->Journal[0], u"Réponse DozeZod \"reponse.xml\" analysée : 3 appliquée(s), 4 ignorée(s), 1 genre(s) non entier(s)");
  // No password in the journal; the creation export is gone, the answer stays.
  EXPECT_EQ(S->Journal[0].find(MotDePasseElodie), String::npos);
  EXPECT_FALSE(std::filesystem::exists(Fichier));
  EXPECT_TRUE(std::filesystem::exists(StringVersUtf8(Echange) + "/reponse.xml"));

  // The same answer again: every account it names has left the creation state.
  S->Appels.clear();
  I.AnalyserRapportDozeZod(u"reponse.xml");
  EXPECT_TRUE(S->Appels.empty());
  // A missing answer does nothing; a malformed one raises.
  I.AnalyserRapportDozeZod(u"absente.xml");
  std::ofstream(StringVersUtf8(Echange) + "/cassee.xml") << "<Retour><Utilisateur>";
  EXPECT_THROW(I.AnalyserRapportDozeZod(u"cassee.xml"), Exception);
}

TEST(SynchroDozeZod, LesComptesActifsEtLesClasses) {
  DossierTemporaire Dossier;
  const auto S = Creer<TSynchroEssai>(Dossier.Fichier("echanges"));
  S->Personnes[1] = {{u"A", u"a", u"a@e", u"G-A", ELE_Normal, u""},
                     {u"B", u"b", u"b@e", u"G-B", ELE_DemandeCreation, u""},
                     {u"C", u"c", u"c@e", u"G-C", ELE_EchecCreation, u""},
                     {u"D", u"d", u"", u"", ELE_DemandeCreation, u""},
                     {u"E", u"e", u"e@e", u"G-E", ELE_DemandeSuppression, u""}};
  S->Classes = {{u"6A", 12}, {u"6B", 13}};
  IGestionSynchroDozeZod& I = *S;
  I.GenererExportComptesDozeZodActifs(u"actifs.xml");
  const TDocumentXml DocumentActifs = TDocumentXml::ChargerFichier(Dossier.Fichier("echanges/actifs.xml"));
  const auto Actifs = Elements(DocumentActifs);
  ASSERT_EQ(Actifs.size(), 2u);
  EXPECT_EQ(Enfant(Actifs[0], u"email"), u"a@e");
  EXPECT_EQ(Enfant(Actifs[0], u"guid"), u"G-A");
  EXPECT_EQ(Enfant(Actifs[1], u"email"), u"e@e");
  EXPECT_FALSE(AEnfant(Actifs[0], u"statut"));
  I.GenererExportDistributionDozeZod(u"classes.xml");
  const TDocumentXml DocumentClasses = TDocumentXml::ChargerFichier(Dossier.Fichier("echanges/classes.xml"));
  const auto Classes = Elements(DocumentClasses);
  ASSERT_EQ(Classes.size(), 2u);
  EXPECT_EQ(Classes[0].Nom(), u"classe");
  EXPECT_EQ(Enfant(Classes[0], u"libelle"), u"6A");
  EXPECT_EQ(Enfant(Classes[1], u"ident"), u"13");

  // Only a plain file name of the exchange folder.
  for (const char16_t* Nom : {u"", u"../actifs.xml", u"/etc/passwd", u".cache", u"a\\b", u"|ECHANGE|x"})
    EXPECT_THROW(I.GenererExportDistributionDozeZod(Nom), Exception) << StringVersUtf8(Nom);
}

}  // namespace
}  // namespace qv
