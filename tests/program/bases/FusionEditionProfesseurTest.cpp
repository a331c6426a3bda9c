// The teacher-edition merge over the served school base: a teacher's base (two teachers, his
// families of stock comments and their comments, the articles he deleted) merged inside one base
// transaction, the per-table counts of the served tables' changes, the teacher's deletions with
// the ones a cascade already made, the commit or rollback by the result tree, the owner's check,
// and an unreadable stream.
#include <gtest/gtest.h>

#include "core/base/Flux.h"
#include "core/ordres/OrdreInvocationService.h"
#include "imports/bases/dastrel/InfosFusionClient.h"
#include "imports/bases/dastrel/ServiceImportDastrel.h"
#include "imports/bases/dastrel/VltImportDastrel.h"
#include "school/tables/assessment/TableDor_AppreciationGenerique.h"
#include "school/tables/assessment/TableDor_FamilleGenerique.h"
#include "school/tables/parameters/ParametresDor_Dastrel.h"
#include "school/tables/parameters/ParametresDor_Propriete.h"
#include "school/tables/people/TableDor_AutorisationProfesseur.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/timetable/TableDor_Salle.h"
#include "store/ListeNetBases.h"
#include "tests/program/AideEditionProfesseur.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/program/bases/EntreeAppelEssai.h"
#include "tests/support/core/serial/AideSerialisation.h"
#include "users/TableUTI_ProfilServeur.h"
#include "users/VltDroitFonctionnel.h"

namespace qv {
namespace {

using TInfos = std::map<std::string, TypeInfosFusionClient>;

TInfos Infos(const TVltInfosFusionClient* AInfos) {
  TInfos R;
  if (AInfos)
    for (const auto& [Nom, I] : AInfos->Infos()) R[StringVersUtf8(Nom)] = I;
  return R;
}

// Every message of the tree, depth first, the root first.
std::vector<std::string> Messages(IResultat* AResultat) {
  std::vector<std::string> R;
  if (!AResultat) return R;
  R.push_back(StringVersUtf8(AResultat->GetMessage()));
  for (const TRef<IResultat>& E : AResultat->GetTousLesResultats()) R.push_back(StringVersUtf8(E->GetMessage()));
  return R;
}
bool Contient(const std::vector<std::string>& AMessages, const std::string& ATexte) {
  for (const std::string& M : AMessages)
    if (M.find(ATexte) != std::string::npos) return true;
  return false;
}

// A connection of a client program logged in as that identity, current while it lives.
class TConnexionEssai : public IConnexionAppelante {
 public:
  explicit TConnexionEssai(TypeIdentiteConnexion AIdentite) : FIdentite(AIdentite) {}
  Cardinal GetTypesClientDeclares() override { return 8; }
  void AjouterTypesClientDeclares(Cardinal) override {}
  TypeIdentiteConnexion GetIdentiteConnectee() override { return FIdentite; }

 private:
  TypeIdentiteConnexion FIdentite;
};

// The served school with DURAND (the owner) and LEROY, both of a profile holding the
// teacher-edition import; DURAND's family "Comportement" holding the comment "Bon élève". The
// teacher edition's base holds copies of the two teachers and of DURAND's family and comment,
// under the same idents (as a teacher-edition base made from the served one does), DURAND its
// owner.
class FusionEditionProfesseur : public essai::EcoleServieTest {
 protected:
  void SetUp() override {
    EcoleServieTest::SetUp();
    test::PreparerProfesseurs(Xi());
    // A profile whose teachers log in with their own logins and hold the teacher-edition import.
    const Cardinal Profil = ProfilProfesseur(u"Import", true);
    Preparer([&] {
      TXiAutorisationProfesseur& Profils = *Xi().Table<TXiAutorisationProfesseur>();
      TypeAutorisationProfesseur P = Profils.Lire(Profil);
      P.AutModeEnseignant.ImportDastrel = true;
      Profils.Modifier(Profil, P);
    });
    FIdentDurand = ProfesseurAvecLogin(u"DURAND", u"DURAND", u"Secret7", Profil);
    FIdentLeroy = ProfesseurAvecLogin(u"LEROY", u"LEROY", u"Secret8", Profil);
    FDurand = Profs(Xi()).NumeroDeIdent(FIdentDurand);
    FLeroy = Profs(Xi()).NumeroDeIdent(FIdentLeroy);
    Preparer([&] {
      FFamille = Familles(Xi()).Creer(Famille(u"Comportement", FDurand));
      FAppreciation = Appreciations(Xi()).Creer(Appreciation(FFamille, FDurand, u"Bon élève"));
    });
    // The teacher edition's base.
    for (Cardinal Ident : {FIdentDurand, FIdentLeroy}) {
      TypeProfesseur P = Profs(Xi()).Lire(Profs(Xi()).NumeroDeIdent(Ident));
      TypeProfesseur C;
      Profs(*FDastrel).InitialiserContenu(C);
      C.Ident = P.Ident;
      C.Nom = P.Nom;
      C.Prenom = P.Prenom;
      Profs(*FDastrel).CreerArticleSansControle(C);
    }
    FDurandDastrel = Profs(*FDastrel).NumeroDeIdent(FIdentDurand);
    FFamilleDastrel = Copie(Familles(*FDastrel), Familles(Xi()).Lire(FFamille), [&](TypeFamilleGenerique& F) {
      F.NumeroProfesseur = FDurandDastrel;
    });
    FAppreciationDastrel = Copie(Appreciations(*FDastrel), Appreciations(Xi()).Lire(FAppreciation),
                                 [&](TypeAppreciationGenerique& A) {
                                   A.NumeroFamilleGenerique = FFamilleDastrel;
                                   A.NumeroProfesseur = FDurandDastrel;
                                 });
    FDastrel->Parametres<TParametresPropriete>()->SetIdentProprietaire(FIdentDurand);
  }

  static TXiProfesseur& Profs(TBaseXiVlt& B) { return *B.Table<TXiProfesseur>(); }
  static TXiFamilleGenerique& Familles(TBaseXiVlt& B) { return *B.Table<TXiFamilleGenerique>(); }
  static TXiAppreciationGenerique& Appreciations(TBaseXiVlt& B) { return *B.Table<TXiAppreciationGenerique>(); }
  TypeFamilleGenerique Famille(const String& ALibelle, Cardinal AProfesseur) {
    TypeFamilleGenerique F;
    Familles(Xi()).InitialiserContenu(F);
    F.Libelle = ALibelle;
    F.NumeroProfesseur = AProfesseur;
    return F;
  }
  TypeAppreciationGenerique Appreciation(Cardinal AFamille, Cardinal AProfesseur, const String& ALibelle) {
    TypeAppreciationGenerique A;
    Appreciations(Xi()).InitialiserContenu(A);
    A.NumeroFamilleGenerique = AFamille;
    A.NumeroProfesseur = AProfesseur;
    A.Libelle = ALibelle;
    return A;
  }
  // A record of the teacher edition's table made from R changed by AChanger (its ident kept; a
  // new one when R has none); its number there.
  template <class TTable, class TRecord, class F>
  Cardinal Copie(TTable& ATable, TRecord R, F&& AChanger) {
    AChanger(R);
    if (R.Ident == 0) R.Ident = ++FIdentNouveau;
    return ATable.CreerArticleSansControle(R);
  }
  // The teacher deleted that article of his base: its copy kept among his deleted articles.
  void SupprimeParLeProfesseur(TXiClientServeur_& ATable, Cardinal ANumero) {
    FDastrel->Parametres<TParametresDastrel>()->GetArticlesSupprimes()->AjouterArticleSupprime(ATable, ANumero);
    ATable.SupprimerEnMemoire(ANumero);
  }
  // A family of DURAND's that only the teacher edition has.
  Cardinal NouvelleFamille(const String& ALibelle) {
    return Copie(Familles(*FDastrel), Famille(ALibelle, FDurandDastrel), [](TypeFamilleGenerique& F) { F.Ident = 0; });
  }
  Cardinal FamilleServie(const String& ALibelle) const {
    for (Cardinal N : Familles(const_cast<FusionEditionProfesseur*>(this)->Xi()).ListeNumeros())
      if (Familles(const_cast<FusionEditionProfesseur*>(this)->Xi()).Lire(N).Libelle == ALibelle) return N;
    return 0;
  }
  // The merge, run as AAppelant (0: the server's own code), the teacher edition's tables in the
  // order of teachers, families, comments.
  TRef<IResultat> Fusionner(Cardinal AAppelant = 0) {
    FInfos.reset();
    TVltInfosFusionClient* Infos = nullptr;
    TRef<IResultat> R = FusionnerDansTransaction(
        Xi(), AAppelant,
        [&](TImportDastrel& D) {
          D.Fusionner(*FDastrel, {FDastrel->GetTable(TXiProfesseur::Classe()), FDastrel->GetTable(TXiFamilleGenerique::Classe()),
                                  FDastrel->GetTable(TXiAppreciationGenerique::Classe())});
        },
        FReussi, Infos);
    FInfos.reset(Infos);
    return R;
  }
  TBytes Fichier() const { return test::LireOctetsFichier(FNom); }

  std::unique_ptr<TBaseXiVlt> FDastrel = TBaseXi::Creer<TBaseXiVlt>(7);
  Cardinal FIdentDurand = 0, FIdentLeroy = 0, FDurand = 0, FLeroy = 0, FFamille = 0, FAppreciation = 0;
  Cardinal FDurandDastrel = 0, FFamilleDastrel = 0, FAppreciationDastrel = 0;
  Cardinal FIdentNouveau = 900000;
  Boolean FReussi = false;
  std::unique_ptr<TVltInfosFusionClient> FInfos;
};

TEST_F(FusionEditionProfesseur, UneBaseInchangeeNeDonneAucunResultat) {
  const TRef<IResultat> R = Fusionner();
  EXPECT_EQ(Messages(R.get()), std::vector<std::string>{});
  EXPECT_TRUE(FReussi);
  const TInfos Attendues = {{"TXiProfesseur", {2, 0, 0, 0}},
                            {"TXiFamilleGenerique", {1, 0, 0, 0}},
                            {"TXiAppreciationGenerique", {1, 0, 0, 0}}};
  EXPECT_EQ(Infos(FInfos.get()), Attendues);
  EXPECT_EQ(Familles(Xi()).NombreArticles(), 1u);
}

// A table the merge has no importer for (the rooms) is skipped in both passes: its article and
// its deleted article change nothing, only the teacher edition's count is told.
TEST_F(FusionEditionProfesseur, UneTableSansImportateurEstIgnoree) {
  TXiSalle& Salles = *FDastrel->Table<TXiSalle>();
  TypeSalle S;
  Salles.InitialiserContenu(S);
  S.Nom = u"B12";
  Copie(Salles, S, [](TypeSalle&) {});
  S.Nom = u"B13";
  SupprimeParLeProfesseur(Salles, Copie(Salles, S, [](TypeSalle& A) { A.Ident = 0; }));
  const Cardinal SallesServies = Xi().Table<TXiSalle>()->NombreArticles();
  TVltInfosFusionClient* Lues = nullptr;
  const TRef<IResultat> R = FusionnerDansTransaction(
      Xi(), 0, [&](TImportDastrel& D) { D.Fusionner(*FDastrel, {FDastrel->GetTable(TXiSalle::Classe())}); }, FReussi, Lues);
  FInfos.reset(Lues);
  EXPECT_EQ(Messages(R.get()), std::vector<std::string>{});
  EXPECT_TRUE(FReussi);
  EXPECT_EQ(Xi().Table<TXiSalle>()->NombreArticles(), SallesServies);
  EXPECT_EQ(Infos(FInfos.get()).at("TXiSalle"), (TypeInfosFusionClient{1, 0, 0, 0}));
}

// The teacher deleted his family and its comment; the family's deletion deletes the comment in
// the served base, which takes it off his list before the pass reaches it: no warning.
TEST_F(FusionEditionProfesseur, UneCascadeRetireLArticleDeLaListeDuProfesseur) {
  SupprimeParLeProfesseur(Appreciations(*FDastrel), FAppreciationDastrel);
  SupprimeParLeProfesseur(Familles(*FDastrel), FFamilleDastrel);
  const TRef<IResultat> R = Fusionner();
  EXPECT_EQ(Messages(R.get()), std::vector<std::string>{});
  EXPECT_TRUE(FReussi);
  EXPECT_EQ(Familles(Xi()).NombreArticles(), 0u);
  EXPECT_EQ(Appreciations(Xi()).NombreArticles(), 0u);
  const TInfos I = Infos(FInfos.get());
  EXPECT_EQ(I.at("TXiFamilleGenerique").NombreArticlesSupprimes, 1);
  EXPECT_EQ(I.at("TXiAppreciationGenerique").NombreArticlesSupprimes, 1);
  // A table the teacher-edition base left empty gets its entry at its first counted change.
  EXPECT_EQ(I.at("TXiFamilleGenerique").NombreDansBaseDastrel, 0);
  EXPECT_TRUE(FDastrel->Parametres<TParametresDastrel>()->GetArticlesSupprimes()->GetArticles(Familles(*FDastrel))->NombreArticles() == 0);
}

// Which results keep the merge: a warning alone commits, an error first or under a warning
// rolls it back whole (the base file as it was).
TEST_F(FusionEditionProfesseur, LeResultatDecideDuCommitOuDuRetour) {
  struct TCas {
    const char* Nom;
    bool FSuppressionInconnue;  // the teacher deleted a family the served base lacks: a warning
    bool FSansProprietaire;     // the base names no owner: an error after the merge
    bool FReussi;
  };
  const TCas Cas[] = {
      {"avertissement seul", true, false, true},
      {"erreur seule", false, true, false},
      {"erreur sous un avertissement", true, true, false},
  };
  int Rang = 0;
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    const String Libelle = u"Nouvelle " + Utf8VersString(std::to_string(++Rang));
    const Cardinal Nouvelle = NouvelleFamille(Libelle);
    Cardinal Inconnue = 0;
    if (C.FSuppressionInconnue) {
      Inconnue = NouvelleFamille(u"Disparue");
      SupprimeParLeProfesseur(Familles(*FDastrel), Inconnue);
    }
    FDastrel->Parametres<TParametresPropriete>()->SetIdentProprietaire(C.FSansProprietaire ? 0 : FIdentDurand);
    const TBytes Avant = Fichier();
    const TRef<IResultat> R = Fusionner();
    const std::vector<std::string> M = Messages(R.get());
    ASSERT_TRUE(R);
    EXPECT_EQ(R->EstErreur(), !C.FSuppressionInconnue);
    EXPECT_EQ(M.front(), "Erreur dans TImportDastrel.Importer");
    EXPECT_EQ(Contient(M, "Article à supprimer non trouvé"), C.FSuppressionInconnue);
    EXPECT_EQ(Contient(M, "Professeur propriétaire non trouvé dans la base Dastrel"), C.FSansProprietaire);
    EXPECT_EQ(FReussi, C.FReussi);
    EXPECT_EQ(FamilleServie(Libelle) != 0, C.FReussi);
    if (!C.FReussi) {
      EXPECT_OCTETS(Avant, Fichier());
    } else {
      EXPECT_EQ(Infos(FInfos.get()).at("TXiFamilleGenerique").NombreArticlesCrees, 1);
    }
    Familles(*FDastrel).SupprimerEnMemoire(Nouvelle);
    FDastrel->Parametres<TParametresDastrel>()->GetArticlesSupprimes()->Vider();
  }
}

// Only the owner merges his base: another teacher, a user of the users base or a staff member
// is refused before anything changes.
TEST_F(FusionEditionProfesseur, SeulLeProprietaireFusionneSaBase) {
  NouvelleFamille(u"Nouvelle");
  struct TCas {
    const char* Nom;
    TypeIdentiteConnexion Identite;
    bool FReussi;
  };
  const TCas Cas[] = {
      {"un autre professeur", {TGenreIdentiteConnexion::Professeur, FIdentLeroy}, false},
      {"un utilisateur de la base des utilisateurs", {TGenreIdentiteConnexion::UtilisateurBase, 0}, false},
      {"un personnel", {TGenreIdentiteConnexion::Personnel, FIdentDurand}, false},
      {"le propriétaire", {TGenreIdentiteConnexion::Professeur, FIdentDurand}, true},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    TConnexionEssai Connexion(C.Identite);
    const TConnexionAppelanteEnCours EnCours(&Connexion);
    Cardinal Appelant = 0;
    TRef<IResultat> R = ProfesseurAppelant(Xi(), Appelant);
    if (!R) R = Fusionner(Appelant);
    EXPECT_EQ(FReussi && !R, C.FReussi);
    EXPECT_EQ(Contient(Messages(R.get()), "Droits insuffisants"), !C.FReussi);
    EXPECT_EQ(FamilleServie(u"Nouvelle") != 0, C.FReussi);
  }
}

// An unreadable stream: the merge is not attempted, its error carries the reading's message, and
// the teacher-edition base's number is free again, the served base current, the identity back.
TEST_F(FusionEditionProfesseur, UnFluxIllisibleNeChangeRien) {
  const Integer Libre = GetRangLibreNetBase();
  SetNumeroAuthentifiantCourant(FDurand);
  TMemoryStream Flux;
  const char Octets[] = "pas une base";
  Flux.WriteBuffer(Octets, sizeof Octets);
  const TBytes Avant = Fichier();
  TVltInfosFusionClient* InfosLues = nullptr;
  const TRef<IResultat> R =
      FusionnerDansTransaction(Xi(), 0, [&](TImportDastrel& D) { D.Importer(Flux); }, FReussi, InfosLues);
  FInfos.reset(InfosLues);
  const std::vector<std::string> M = Messages(R.get());
  ASSERT_EQ(M.size(), 2u);
  EXPECT_EQ(M[0], "Erreur dans TImportDastrel.Importer");
  EXPECT_EQ(M[1].rfind("Echec de lecture de la base Dastrel ", 0), 0u) << M[1];
  EXPECT_GT(M[1].size(), std::string("Echec de lecture de la base Dastrel ").size());
  EXPECT_FALSE(FReussi);
  EXPECT_EQ(Infos(FInfos.get()), TInfos{});
  EXPECT_EQ(GetRangLibreNetBase(), Libre);
  EXPECT_EQ(GetNetBaseCourante(), FEnv->FBase);
  EXPECT_EQ(GetNumeroAuthentifiantCourant(), FDurand);
  EXPECT_OCTETS(Avant, Fichier());
}

// The base a teacher sends over the network: refused to another teacher and to a consultation
// connection (nothing changes), merged for its owner, the counts coming back with the answer.
TEST_F(FusionEditionProfesseur, LeProprietaireEnvoieSaBaseParLeReseau) {
  const String Edition = FDossier.Fichier("edition.vlt");
  ASSERT_EQ(essai::CreerEditionProfesseur(Edition, u"DURAND", u"Claire"), "");
  const TBytes Octets = test::LireOctetsFichier(Edition);
  TFluxSerialisable Flux;
  const LongInt Longueur = static_cast<LongInt>(Octets.size());
  Flux.WriteBuffer(&Longueur, 4);
  Flux.WriteBuffer(Octets.data(), static_cast<Int64>(Octets.size()));
  TListeProxiesServicesInvocables& Liste = *FEnv->FBase->GetListeProxies();
  const TBytes Proxies = essai::TEnvironnementServeurEssai::RequeteProxies(Liste.IdentifiantReseau(), 8);
  const TBytes Requete = essai::RequeteOperation(Liste, IServiceImportDastrel::IID, "Importer", {essai::V("AStreamBaseDastrel", &Flux)});
  TBaseXiUtilisateurs& Utilisateurs = *FEnv->FGestionBase->GetBaseXi();
  const Cardinal Profil =
      Utilisateurs.TableProfilsServeur()->IdentDeNumero(Utilisateurs.TableProfilsServeur()->GetNumeroProfilCourant());
  enum TypeConnexion { tcAutreProfesseur, tcConsultation, tcProprietaire };
  struct TCas {
    const char* Nom;
    TypeConnexion Connexion;
  };
  const TCas Cas[] = {{"un autre professeur", tcAutreProfesseur}, {"une consultation", tcConsultation}, {"le propriétaire", tcProprietaire}};
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    const TBytes Avant = Fichier();
    TBytes Reponse;
    FEnv->AvecClient([&] {
      essai::TClientEssaiServeur Client;
      Client.Connecter(FEnv->FPort);
      if (C.Connexion == tcConsultation) {
        if (Client.Identifier(u"MARTIN", u"Secret1") != 0 || Client.Authentifier() != 0 ||
            Client.Login(Profil, DemandeConsult) != std::make_pair(Byte(AutoriseConsult), Byte(LoginOk)))
          throw std::runtime_error("consultation");
      } else {
        essai::LoguerProfesseur(Client, C.Connexion == tcProprietaire ? u"DURAND" : u"LEROY",
                                C.Connexion == tcProprietaire ? u"Secret7" : u"Secret8");
      }
      Client.Requete(u"TOrdreInvocationService", Proxies, CGenreInterlocuteurProgrammes);
      Reponse = Client.Requete(u"TOrdreInvocationService", Requete, CGenreInterlocuteurProgrammes);
    });
    const bool Proprietaire = C.Connexion == tcProprietaire;
    EXPECT_EQ(essai::ReponseContient(Reponse, "Droits insuffisants"), !Proprietaire);
    EXPECT_EQ(FamilleServie(u"Devoirs") != 0, Proprietaire);
    EXPECT_EQ(FamilleServie(u"Comportement") == 0, Proprietaire);
    if (Proprietaire) {
      EXPECT_FALSE(essai::ReponseException(Reponse));
      // The counts read back with the answer: the family table's entry travels by its name.
      EXPECT_TRUE(essai::ReponseContient(Reponse, "TXiFamilleGenerique"));
    } else {
      EXPECT_OCTETS(Avant, Fichier());
    }
  }
}

// The counts travel as the entry count, then per entry in name order the name and the four
// counts; a count out of bounds is refused and nothing is kept.
TEST(InfosFusionClient, FormeSerialiseeEtNombreBorne) {
  TVltInfosFusionClient I;
  I.EcrireInfos(u"TXiDevoir", {3, 1, 2, 0});
  I.EcrireInfos(u"TXiClasse", {5, 0, 0, 0});
  auto E = essai::Ecrivain();
  I.Serialiser(E.get(), nullptr);
  const auto Entier = [](Integer V) {
    return TBytes(reinterpret_cast<const Byte*>(&V), reinterpret_cast<const Byte*>(&V) + 4);
  };
  const TBytes Attendus = essai::Concatener({Entier(2), essai::Chaine("TXiClasse"), Entier(5), Entier(0), Entier(0), Entier(0),
                                             essai::Chaine("TXiDevoir"), Entier(3), Entier(1), Entier(2), Entier(0)});
  EXPECT_OCTETS(Attendus, essai::Ecrits(*E));
  TVltInfosFusionClient Relues;
  Relues.EcrireInfos(u"TXiEleve", {1, 1, 1, 1});
  auto L = essai::Lecteur(Attendus);
  Relues.Deserialiser(L.get(), nullptr);
  EXPECT_EQ(Relues.Infos(), I.Infos());
  EXPECT_EQ(Relues.LireInfos(u"TXiEleve"), TypeInfosFusionClient{});
  for (Integer Nombre : {-1, CMaxEntreesInfosFusion + 1}) {
    auto Trop = essai::Lecteur(Entier(Nombre));
    EXPECT_THROW(Relues.Deserialiser(Trop.get(), nullptr), EReadError);
    EXPECT_TRUE(Relues.Infos().empty());
  }
}

}  // namespace
}  // namespace qv
