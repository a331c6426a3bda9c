// The connection, navigation, login and password entries over a current school base with its
// services: the day of connection, the pages' counts, each space of the password rules as a
// row, the teacher's login, the guardian's setting of his pupil's password, and the journal
// never holding a password or a login.
#include "tests/webentry/AideSaisieHttp.h"

#include "core/base/DateHeure.h"
#include "school/services/people/I_ServiceInspecteurPedagogique.h"
#include "school/services/life/I_ServiceMaitreDeStage.h"
#include "school/services/people/I_ServicePersonnel.h"
#include "school/services/people/I_ServiceResponsable.h"
#include "school/tables/people/TableDor_Entreprise.h"
#include "school/tables/life/TableDor_MaitreDeStage.h"
#include "school/tables/life/TableDor_RelationStageMaitreDeStage.h"
#include "school/tables/life/TableDor_Stage.h"
#include "school/tables/lists/TableDor_Discipline.h"
#include "school/tables/teaching/TableDor_RelationInspecteurDiscipline.h"
#include "school/tables/life/TableDor_StatsPageInternet.h"
#include "school/tables/life/TableDor_StatsUtilisateurInternet.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_InspecteurPedagogique.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "webentry/OptionsSaisieHttp.h"
#include "webentry/SaisieHttpMotDePasse.h"

namespace qv {
namespace {

constexpr auto CTexte = TypeHttpString;

class SaisieHttpConnexion : public test::BaseCouranteSaisieHttp {
 protected:
  void SetUp() override {
    BaseCouranteSaisieHttp::SetUp();
    FProfesseur = Table<TXiProfesseur>().NumeroDeIdent(test::CreerProfesseurAvecLogin(
        *FBase, u"MARTIN", u"MARTIN", u"SECRET", test::CreerProfilProfesseur(*FBase, u"Profil")));
    FEleve = test::CreerEleve(*FBase, u"LEA", test::CreerAuthentifiant(*FBase, u"LEALOGIN", GAut_Dorvan, GConnex_Eleves));
    FAutreEleve = test::CreerEleve(*FBase, u"TOM", test::CreerAuthentifiant(*FBase, u"TOMLOGIN", GAut_Dorvan, GConnex_Eleves));
    GetServiceResponsable(Liste())->Creer(u"DURAND", u"Paul", u"", 0, FResponsable);
    GetServiceResponsable(Liste())->Creer(u"PETIT", u"Anne", u"", 0, FAutreResponsable);
    TypeRelationEleveResponsable R{};
    R.NumeroEleve = FEleve;
    R.NumeroResponsable = FResponsable;
    R.ResponsableLegal = 1;
    Table<TXiRelationEleveResponsable>().Creer(R);
    R.NumeroEleve = FAutreEleve;
    R.NumeroResponsable = FAutreResponsable;
    Table<TXiRelationEleveResponsable>().Creer(R);
    TypeEntreprise E{};
    E.RaisonSociale = u"Atelier";
    GetServiceMaitreDeStage(Liste())->Creer(Table<TXiEntreprise>().Creer(E), u"ROCHE", u"Jean", FMaitre);
    GetServiceInspecteurPedagogique(Liste())->Creer(u"LEBRUN", u"Marc", FInspecteur);
    GetServicePersonnel(Liste())->Creer(u"SIMON", u"Eva", FPersonnel);
    // Lea's internship, which the supervisor follows; the inspector's discipline, the teacher's.
    TypeStage Stage{};
    Stage.Ident = 900;
    Stage.NumeroEleve = FEleve;
    TypeRelationStageMaitreDeStage Suivi{};
    Suivi.Ident = 901;
    Suivi.NumeroStage = Table<TXiStage>().CreerArticleSansControle(Stage);
    Suivi.NumeroMaitreDeStage = FMaitre;
    Table<TXiRelationStageMaitreDeStage>().CreerArticleSansControle(Suivi);
    TypeDiscipline D{};
    D.Ident = 902;
    D.Nom = u"Lettres";
    TypeRelationInspecteurDiscipline Inspection{};
    Inspection.Ident = 903;
    Inspection.NumeroInspecteur = FInspecteur;
    Inspection.NumeroDiscipline = Table<TXiDiscipline>().CreerArticleSansControle(D);
    Table<TXiRelationInspecteurDiscipline>().CreerArticleSansControle(Inspection);
    TypeProfesseur P = Table<TXiProfesseur>().Lire(FProfesseur);
    P.NumeroDiscipline = Inspection.NumeroDiscipline;
    Table<TXiProfesseur>().ModifierArticleSansControle(FProfesseur, P);
    FAutreProfesseur = Table<TXiProfesseur>().NumeroDeIdent(test::CreerProfesseurAvecLogin(
        *FBase, u"DUPONT", u"DUPONT", u"SECRET", Table<TXiProfesseur>().Lire(FProfesseur).NumeroAutorisation));
    // Every user's password "ABC", login as made.
    for (auto [Espace, N] : Utilisateurs()) {
      TypeAuthentifiant A;
      const Cardinal L = LireAuthentifiantUtilisateur(*FBase, Espace, N, A);
      ASSERT_NE(L, 0u) << int(Espace);
      A.MotDePasse.SetValeurMajuscules(u"ABC");
      Table<TXiAuthentifiant>().Modifier(L, A);
    }
  }
  std::vector<std::pair<TypeGenreEspace, Cardinal>> Utilisateurs() const {
    return {{Espace_Professeur, FProfesseur}, {Espace_Parent, FResponsable}, {Espace_Eleve, FEleve},
            {Espace_Entreprise, FMaitre},     {Espace_Academie, FInspecteur}, {Espace_Etablissement, FPersonnel}};
  }
  TypeAuthentifiant Authentifiant(TypeGenreEspace AEspace, Cardinal AUtilisateur) {
    TypeAuthentifiant A;
    LireAuthentifiantUtilisateur(*FBase, AEspace, AUtilisateur, A);
    return A;
  }
  String Ident(TypeGenreEspace AEspace, Cardinal N) {
    TypeHttpRessource G;
    return IntToStr(static_cast<Int64>(FService->XmlDonnee()->FUtilisateur->LecteurDeEspace(AEspace, G)->Xi()->IdentDeNumero(N)));
  }
  // The member a request of the space names: Lea for a guardian or her supervisor, the teacher
  // of the inspector's discipline.
  String Membre(TypeGenreEspace AEspace) {
    switch (AEspace) {
      case Espace_Parent:
      case Espace_Entreprise: return u"<Membre G='4' N='" + Ident(Espace_Eleve, FEleve) + u"'/>";
      case Espace_Academie: return u"<Membre G='3' N='" + Ident(Espace_Professeur, FProfesseur) + u"'/>";
      default: return {};
    }
  }
  String MotDePasse(TypeGenreEspace AEspace, Cardinal AUtilisateur, const String& AAncien, const String& ANouveau,
                    const String& AMembre = u"?") {
    return Appeler(Requete(10, AEspace, StrToIntDef(Ident(AEspace, AUtilisateur)),
                           Valeur(u"MotDePasseAncien", CTexte, AAncien) + Valeur(u"MotDePasseNouveau", CTexte, ANouveau),
                           AMembre == u"?" ? Membre(AEspace) : AMembre));
  }
  static Cardinal StrToIntDef(const String& S) { return static_cast<Cardinal>(std::stoul(StringVersUtf8(S))); }

  Cardinal FProfesseur = 0, FAutreProfesseur = 0, FEleve = 0, FAutreEleve = 0, FResponsable = 0, FAutreResponsable = 0, FMaitre = 0,
           FInspecteur = 0, FPersonnel = 0;
};

TEST_F(SaisieHttpConnexion, JourDeConnexionEtPages) {
  const String Prof = Ident(Espace_Professeur, FProfesseur);
  const auto Identification = [&](const String& ADate) {
    return Appeler(Requete(0, Espace_Professeur, StrToIntDef(Prof), Valeur(u"DerniereConnexion", TypeHttpDateTime, ADate)));
  };
  auto& Stats = Table<TXiStatsUtilisateurInternet>();
  EXPECT_EQ(Identification(u"03/05/2026 10:15:00"), u"ok");
  const Cardinal Ligne = Stats.GetNumeroStatistique(Espace_Professeur, FProfesseur, 0);
  ASSERT_NE(Ligne, 0u);
  TypeTableauFixeDeDomaineJour Attendu;
  Attendu.SetDomaineDuMois(4, Cardinal(1) << 3);
  EXPECT_EQ(Stats.Lire(Ligne).Connexion, Attendu);
  EXPECT_EQ(Table<TXiProfesseur>().Lire(FProfesseur).ParametresInternet.substr(0, 19), u"03/05/2026 10:15:00");
  // The same day again changes nothing; another day adds its bit to the same row.
  EXPECT_EQ(Identification(u"03/05/2026 18:00:00"), u"ok");
  EXPECT_EQ(Stats.Lire(Ligne).Connexion, Attendu);
  EXPECT_EQ(Identification(u"04/05/2026 08:00:00"), u"ok");
  Attendu.SetDomaineDuMois(4, (Cardinal(1) << 3) | (Cardinal(1) << 4));
  EXPECT_EQ(Stats.Lire(Ligne).Connexion, Attendu);
  EXPECT_EQ(Stats.NombreArticles(), 1u);
  // The date is required in the spaces of the connection days.
  EXPECT_EQ(Appeler(Requete(0, Espace_Professeur, StrToIntDef(Prof), u"")), u"leve: Erreur deserialisation Xml Erreur xml");

  // Two visits of one tab on one day count 2; another tab its own row.
  auto& Pages = Table<TXiStatsPageInternet>();
  const String Visites = u"<NavigationUtilisateur><Onglet G='3'/></NavigationUtilisateur>"
                         u"<NavigationUtilisateur><Onglet G='3'/></NavigationUtilisateur>"
                         u"<NavigationUtilisateur/>";
  EXPECT_EQ(Appeler(Requete(1, Espace_Professeur, StrToIntDef(Prof), Visites)), u"ok");
  EXPECT_EQ(Appeler(Requete(18, Espace_Professeur, StrToIntDef(Prof), u"<NavigationUtilisateur><Onglet G='3'/></NavigationUtilisateur>")), u"ok");
  ASSERT_EQ(Pages.NombreArticles(), 2u);
  TypeStatsPageInternet Cle{};
  Cle.Onglet = Onglet_General_Notes;
  Cle.Espace = Espace_Professeur;
  Cle.Date = Date();
  ASSERT_NE(Pages.ChercherEtLireDeCle(Pages.FIndexOngletEspaceDate, Cle), 0u);
  EXPECT_EQ(Cle.NombreDAcces, 3u);
}

// Each space of the password rules, one row per request; then the stored password, upper-cased.
TEST_F(SaisieHttpConnexion, MotDePasseSelonLEspace) {
  const String Echec = u"ResultatSaisieHttp [Erreur] Modifier mot de passe echec";
  struct Cas {
    TypeGenreEspace Espace;
    const char16_t *Ancien, *Nouveau;
    bool Refus;
    const char16_t* Stocke;  // the password stored after the request
  };
  const String LoginEleve = u"lealogin";
  const Cas Table_[] = {
      {Espace_Professeur, u"abc", u"martin", true, u"ABC"},   // the teacher's login in any case
      {Espace_Professeur, u"xyz", u"neuf1", true, u"ABC"},
      {Espace_Professeur, u"abc", u"neuf1", false, u"NEUF1"},  // the old one typed in lower case
      {Espace_Parent, u"xyz", u"abc", false, u"ABC"},          // the current one again: nothing
      {Espace_Parent, u"xyz", u"neuf2", true, u"ABC"},
      {Espace_Parent, u"ABC", u"neuf2", false, u"NEUF2"},
      {Espace_Eleve, u"xyz", u"LeaLogin", false, u"ABC"},      // the login: nothing, no error
      {Espace_Eleve, u"xyz", u"neuf3", true, u"ABC"},
      {Espace_Eleve, u"abc", u"neuf3", false, u"NEUF3"},
      {Espace_Entreprise, u"xyz", u"neuf4", true, u"ABC"},
      {Espace_Entreprise, u"abc", u"neuf4", false, u"NEUF4"},
      {Espace_Academie, u"xyz", u"neuf5", true, u"ABC"},
      {Espace_Academie, u"abc", u"neuf5", false, u"NEUF5"},
      {Espace_Etablissement, u"abc", u"neuf6", false, u"NEUF6"},
  };
  for (const Cas& C : Table_) {
    const Cardinal U = [&] {
      for (auto [E, N] : Utilisateurs())
        if (E == C.Espace) return N;
      return Cardinal(0);
    }();
    SCOPED_TRACE(StringVersUtf8(String(C.Nouveau)));
    TypeAuthentifiant A = Authentifiant(C.Espace, U);
    A.MotDePasse.SetValeurMajuscules(u"ABC");
    Table<TXiAuthentifiant>().Modifier(LireAuthentifiantUtilisateur(*FBase, C.Espace, U, A), A);
    EXPECT_EQ(MotDePasse(C.Espace, U, C.Ancien, C.Nouveau), C.Refus ? Echec : String(u"ok"));
    const TypeAuthentifiant Apres = Authentifiant(C.Espace, U);
    EXPECT_EQ(Apres.MotDePasse.GetValeur(), C.Stocke);
    if (!C.Refus && String(C.Stocke) != u"ABC" && (C.Espace == Espace_Academie || C.Espace == Espace_Etablissement)) {
      EXPECT_TRUE(Apres.MasquerMDP);
    }
  }
  // Another space: critical.
  EXPECT_EQ(Appeler(Requete(10, Mobile_Eleve, StrToIntDef(Ident(Espace_Eleve, FEleve)),
                            Valeur(u"MotDePasseAncien", CTexte, u"abc") + Valeur(u"MotDePasseNouveau", CTexte, u"neuf7"))),
            u"leve: Erreur deserialisation Xml [TSaisieHttpIdentification]Genre Espace incorrect");
  EXPECT_EQ(Authentifiant(Espace_Eleve, FEleve).MotDePasse.GetValeur(), u"NEUF3");
  // No password and no login in the journal, the masked request lines included.
  const String J = Journal();
  EXPECT_NE(J.find(u"Genre: 10"), String::npos);
  for (const char16_t* Secret : {u"abc", u"ABC", u"neuf", u"NEUF", u"martin", u"MARTIN", u"LeaLogin", u"xyz"})
    EXPECT_EQ(J.find(Secret), String::npos) << StringVersUtf8(String(Secret)) << StringVersUtf8(J);
}

// The members of the companies' and inspectors' spaces, read from their link tables: a pupil of
// an internship the supervisor follows, a teacher of one of the inspector's disciplines.
TEST_F(SaisieHttpConnexion, MembresDesEspacesEntrepriseEtAcademie) {
  const String Refus = u"leve: ResultatSaisieHttp [Erreur Critique] Membre non autorisé !";
  const String Echec = u"ResultatSaisieHttp [Erreur] Modifier mot de passe echec";  // admitted, wrong password
  const String Eleve = u"<Membre G='4' N='", Prof = u"<Membre G='3' N='";
  const struct {
    TypeGenreEspace Espace;
    Cardinal Utilisateur;
    String Membre, Reponse;
  } Cas[] = {
      {Espace_Entreprise, FMaitre, Eleve + Ident(Espace_Eleve, FEleve) + u"'/>", Echec},
      {Espace_Entreprise, FMaitre, Eleve + Ident(Espace_Eleve, FAutreEleve) + u"'/>", Refus},
      {Espace_Entreprise, FMaitre, Prof + Ident(Espace_Professeur, FProfesseur) + u"'/>", Refus},
      {Espace_Academie, FInspecteur, Prof + Ident(Espace_Professeur, FProfesseur) + u"'/>", Echec},
      {Espace_Academie, FInspecteur, Prof + Ident(Espace_Professeur, FAutreProfesseur) + u"'/>", Refus},
      {Espace_Academie, FInspecteur, Eleve + Ident(Espace_Eleve, FEleve) + u"'/>", Refus},
  };
  for (const auto& C : Cas) EXPECT_EQ(MotDePasse(C.Espace, C.Utilisateur, u"xyz", u"neuf", C.Membre), C.Reponse) << StringVersUtf8(C.Membre);
}

// Hostile requests of each kind: the critical "Erreur xml", nothing stored, the journal's line
// masked (no password in it).
TEST_F(SaisieHttpConnexion, RequetesHostiles) {
  const Cardinal Prof = StrToIntDef(Ident(Espace_Professeur, FProfesseur));
  const String Critique = u"leve: Erreur deserialisation Xml Erreur xml";
  String Visites;
  for (int I = 0; I < 4; ++I) Visites += u"<NavigationUtilisateur><Onglet G='3'/></NavigationUtilisateur>";
  const String Lea = u"<Membre G='4' N='" + Ident(Espace_Eleve, FEleve) + u"'/>";
  OptionsSaisieHttpCourantes.NombreMaxElements = 3;
  const String Cas[] = {
      Appeler(Requete(1, Espace_Professeur, Prof, Visites)),
      Appeler(Requete(0, Espace_Professeur, Prof, Valeur(u"DerniereConnexion", TypeHttpString, u"hier"))),
      Appeler(Requete(10, Espace_Professeur, Prof, Valeur(u"MotDePasseAncien", CTexte, u"abc"))),
      Appeler(Requete(11, Espace_Professeur, Prof, Valeur(u"MotDePasse", CTexte, u"abc"))),
      Appeler(Requete(13, Espace_Parent, StrToIntDef(Ident(Espace_Parent, FResponsable)),
                      u"<Eleve N='1e3'/>" + Valeur(u"MotDePasseNouveau", CTexte, u"secret9"), Lea)),
      Appeler(Requete(13, Espace_Parent, StrToIntDef(Ident(Espace_Parent, FResponsable)),
                      u"<Eleve N='" + Ident(Espace_Eleve, FEleve) + u"'/>", Lea)),
  };
  OptionsSaisieHttpCourantes = OptionsSaisieHttpParDefaut;
  for (const String& R : Cas) EXPECT_EQ(R, Critique);
  EXPECT_EQ(Table<TXiStatsPageInternet>().NombreArticles(), 0u);
  EXPECT_EQ(Table<TXiStatsUtilisateurInternet>().NombreArticles(), 0u);
  EXPECT_EQ(Authentifiant(Espace_Eleve, FEleve).MotDePasse.GetValeur(), u"ABC");
  const String J = Journal();
  EXPECT_NE(J.find(u" > [Erreur] "), String::npos);
  for (const char16_t* Secret : {u"secret9", u"abc", u"hier"}) EXPECT_EQ(J.find(Secret), String::npos) << StringVersUtf8(J);
}

TEST_F(SaisieHttpConnexion, IdentifiantDuProfesseur) {
  const Cardinal Prof = StrToIntDef(Ident(Espace_Professeur, FProfesseur));
  const auto Changer = [&](TypeGenreEspace AEspace, Cardinal AUtilisateur, const String& AMotDePasse) {
    return Appeler(Requete(11, AEspace, AUtilisateur,
                           Valeur(u"MotDePasse", CTexte, AMotDePasse) + Valeur(u"IdentifiantNouveau", CTexte, u"  nouveau.nom ")));
  };
  EXPECT_EQ(Changer(Espace_Professeur, Prof, u"xyz"), u"ResultatSaisieHttp [Erreur] Modifier identifiant professeur echec");
  EXPECT_EQ(Authentifiant(Espace_Professeur, FProfesseur).Login.GetValeur(), u"MARTIN");
  EXPECT_EQ(Changer(Espace_Eleve, StrToIntDef(Ident(Espace_Eleve, FEleve)), u"abc"),
            u"leve: Erreur deserialisation Xml [TSaisieHttpIdentifiant] Genre espace incorrect");
  EXPECT_EQ(Changer(Espace_Professeur, Prof, u"abc"), u"ok");
  EXPECT_EQ(Authentifiant(Espace_Professeur, FProfesseur).Login.GetValeur(), u"NOUVEAU.NOM");
}

// A pupil's password set from the web: only his guardian, in the parents' spaces, with the pupil
// as the request's member.
TEST_F(SaisieHttpConnexion, MotDePasseEleveDuSeulResponsable) {
  const String Echec = u"ResultatSaisieHttp [Erreur] Modifier mot de passe eleve echec";
  const String Lea = Ident(Espace_Eleve, FEleve), Tom = Ident(Espace_Eleve, FAutreEleve);
  const String Responsable = Ident(Espace_Parent, FResponsable), Autre = Ident(Espace_Parent, FAutreResponsable);
  struct Cas {
    TypeGenreEspace Espace;
    String Utilisateur, Membre, Eleve, Reponse;
  };
  const String Critique = u"leve: ResultatSaisieHttp [Erreur Critique] ";
  const Cas Table_[] = {
      {Espace_Parent, Autre, Tom, Lea, Echec},                                      // another guardian
      {Espace_Parent, Autre, Lea, Lea, Critique + u"Membre non autorisé !"},        // not his pupil
      {Espace_Parent, Autre, u"", Lea, Critique + u"Membre non renseigné !"},
      {Espace_Parent, Responsable, Lea, Tom, Echec},                                // not the member
      {Espace_Professeur, Ident(Espace_Professeur, FProfesseur), u"", Lea, Echec},  // a teacher
      {Espace_Eleve, Lea, u"", Lea, Echec},                                         // the pupil himself
      {Espace_Parent, Responsable, Lea, u"99999", u"leve: Erreur deserialisation Xml Erreur xml"},
      {Espace_Parent, Responsable, Lea, Lea, u"ok"},
  };
  for (const Cas& C : Table_) {
    SCOPED_TRACE(StringVersUtf8(C.Reponse));
    const String Membre = C.Membre.empty() ? String() : u"<Membre G='4' N='" + C.Membre + u"'/>";
    EXPECT_EQ(Appeler(Requete(13, C.Espace, StrToIntDef(C.Utilisateur),
                              u"<Eleve N='" + C.Eleve + u"'/>" + Valeur(u"MotDePasseNouveau", CTexte, u"pupille"), Membre)),
              C.Reponse);
    EXPECT_EQ(Authentifiant(Espace_Eleve, FEleve).MotDePasse.GetValeur(), C.Reponse == u"ok" ? u"PUPILLE" : u"ABC");
    EXPECT_EQ(Authentifiant(Espace_Eleve, FAutreEleve).MotDePasse.GetValeur(), u"secret");
  }
}

}  // namespace
}  // namespace qv
