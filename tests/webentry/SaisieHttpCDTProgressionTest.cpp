// A teacher's progressions entered on the web over a current school base with its real
// services: a whole tree made, the cancellations gathered progression by progression, the
// deletions after the tree, a content moved between folders, the second pass's default folders,
// a course assignment, the teacher's right on what the request names, and the hostile requests
// refused with nothing stored.
#include "tests/webentry/AideSaisieHttp.h"

#include "school/services/teaching/ServiceContenuDeCours.interface.h"
#include "school/services/core/ServiceProgression.interface.h"
#include "school/services/core/I_ServicesDossiersProgression.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/teaching/TableDor_CahierDeTexte.h"
#include "school/tables/teaching/TableDor_ContenuDeCours.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/timetable/TableDor_DossierProgression.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/timetable/TableDor_Progression.h"
#include "school/tables/timetable/TableDor_RelationDossierProgression.h"
#include "school/tables/timetable/TableDor_RelationDossierProgressionElement.h"
#include "school/tables/timetable/TableDor_TravailAFaire.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "school/tables/people/TableDor_RelationProgressionProfesseur.h"
#include "webentry/OptionsSaisieHttp.h"

namespace qv {
namespace {

constexpr TDateTime cRentree = 45537;  // 2 September 2024

class SaisieHttpCDTProgression : public test::BaseCouranteSaisieHttp {
 protected:
  void SetUp() override {
    BaseCouranteSaisieHttp::SetUp();
    FBase->Parametres<TParametresAnnee>()->SetPremiereEtDerniereDate(true, cRentree + 300, cRentree);
    const Cardinal Profil = test::CreerProfilProfesseur(*FBase, u"Profil");
    FMartin = Table<TXiProfesseur>().NumeroDeIdent(test::CreerProfesseurAvecLogin(*FBase, u"MARTIN", u"MARTIN", u"S", Profil));
    FDupont = Table<TXiProfesseur>().NumeroDeIdent(test::CreerProfesseurAvecLogin(*FBase, u"DUPONT", u"DUPONT", u"S", Profil));
    FNiveau = test::ArticleEssai<TXiNiveau>(*FBase, FIdent, [](TypeNiveau& N) { N.Libelle = u"6e"; });
    FMatiere = test::ArticleEssai<TXiMatiere>(*FBase, FIdent, [](TypeMatiere& M) { M.Libelle = M.Code = u"HISTOIRE"; });
    FProgression = Progression(FMartin, u"Antiquité");
    FProgressionDupont = Progression(FDupont, u"Moyen Âge");
  }
  Cardinal Progression(Cardinal AProfesseur, const String& ATitre) {
    Cardinal N = 0;
    GetServiceProgression(Liste())->CreerDeProfesseur(AProfesseur, ATitre, FNiveau, FMatiere, u"", false, N);
    return N;
  }
  Cardinal Dossier(Cardinal AProgression, const String& ATitre) {
    Cardinal N = 0;
    GetServiceDossierProgression(Liste())->Creer(AProgression, ATitre, 1, N);
    return N;
  }
  Cardinal Contenu(Cardinal ADossier, const String& ATitre) {
    Cardinal N = 0;
    GetServiceContenuDeCours(Liste())->CreerDeDossierProgression(ADossier, ATitre, N);
    return N;
  }
  template <class T>
  String Id(Cardinal N) {
    return IntToStr(static_cast<Int64>(Ident<T>(N)));
  }
  // The answer: "ok" for none, the messages of an operation's items, or "leve: " and the
  // message of what the service raised.
  std::vector<String> Saisir(const String& ACorps, Cardinal AProfesseur = 0) {
    return Messages(Requete(26, Espace_Professeur, Ident<TXiProfesseur>(AProfesseur ? AProfesseur : FMartin), ACorps));
  }
  static String Ordre(Integer AOrdre) { return Valeur(u"Ordre", TypeHttpCardinal, IntToStr(AOrdre)); }
  String Modifiee(Cardinal AProgression, const String& ADossiers, const String& ATitre = u"T") {
    return u"<Progression E='2' N='" + Id<TXiProgression>(AProgression) + u"' L='" + ATitre + u"'><ListeDossiers>" +
           ADossiers + u"</ListeDossiers></Progression>";
  }
  String DossierModifie(Cardinal ADossier, const String& AEnfants, const char16_t* AEtat = u"2") {
    return u"<Dossier E='" + String(AEtat) + u"' N='" + Id<TXiDossierProgression>(ADossier) + u"' L='D'>" + Ordre(1) +
           AEnfants + u"</Dossier>";
  }
  // The folder a content is placed in, 0 when none.
  Cardinal DossierDe(Cardinal AContenu) {
    return Table<TXiRelationDossierProgressionElement>().NumeroDossierDeElement(AContenu, tGECDT_ContenuDeCours);
  }
  std::array<Cardinal, 4> Compte() {
    return {Table<TXiProgression>().NombreArticles(), Table<TXiDossierProgression>().NombreArticles(),
            Table<TXiContenuDeCours>().NombreArticles(), Table<TXiTravailAFaire>().NombreArticles()};
  }

  Cardinal FIdent = 4000;
  Cardinal FMartin = 0, FDupont = 0, FNiveau = 0, FMatiere = 0, FProgression = 0, FProgressionDupont = 0;
};

// A new progression with a folder, its sub-folder holding a content and a homework item: the
// empty answer, every part in place and the progression the teacher's.
TEST_F(SaisieHttpCDTProgression, ArbreCreeEtReponseVide) {
  const std::vector<String> R = Saisir(
      u"<Progression E='1' N='-1' L='Rome'><Matiere N='" + Id<TXiMatiere>(FMatiere) + u"'/><Niveau N='" +
      Id<TXiNiveau>(FNiveau) + u"'/><ListeDossiers><Dossier E='1' N='-2' L='Fondation'>" + Ordre(1) +
      u"<Dossier E='1' N='-3' L='Romulus'>" + Ordre(1) + u"<Element G='37' E='1' N='-4' L='Le mythe'>" + Ordre(1) +
      Valeur(u"Descriptif", TypeHttpString, u"La louve") + u"</Element><Element G='38' E='1' N='-5' L='Lire'><GenreTAF G='1'/>" +
      Ordre(2) + Valeur(u"Descriptif", TypeHttpString, u"Page 12") +
      u"</Element></Dossier></Dossier></ListeDossiers></Progression>");
  EXPECT_EQ(R, std::vector<String>{u"ok"});
  ASSERT_EQ(Compte(), (std::array<Cardinal, 4>{3, 2, 1, 1}));
  const Cardinal Rome = Table<TXiProgression>().ListeNumerosParIdent().back();
  EXPECT_EQ(Table<TXiProgression>().Lire(Rome).Titre, u"Rome");
  EXPECT_TRUE(Table<TXiRelationProgressionProfesseur>().EstProgressionDuProfesseur(Rome, FMartin));
  const Cardinal Contenu = Table<TXiContenuDeCours>().ListeNumerosParIdent().front();
  EXPECT_EQ(Table<TXiContenuDeCours>().Lire(Contenu).Libelle, u"La louve");
  const Cardinal SousDossier = DossierDe(Contenu);
  EXPECT_EQ(Table<TXiDossierProgression>().Lire(SousDossier).Titre, u"Romulus");
  const Cardinal Pere = Table<TXiRelationDossierProgression>().PereDe(SousDossier);
  EXPECT_EQ(Table<TXiDossierProgression>().Lire(Pere).Titre, u"Fondation");
  EXPECT_EQ(Table<TXiDossierProgression>().Lire(Pere).NumeroProgression, Rome);
  const Cardinal Travail = Table<TXiTravailAFaire>().ListeNumerosParIdent().front();
  EXPECT_EQ(Table<TXiTravailAFaire>().Lire(Travail).Libelle, u"Page 12");
  EXPECT_EQ(Table<TXiRelationDossierProgressionElement>().NumeroDossierDeElement(Travail, tGECDT_TravailAFaire),
            SousDossier);
}

// Each progression apart: another teacher's is refused with the security message, a missing
// subject or a kind 36 element cancels its own progression only, the others are treated.
TEST_F(SaisieHttpCDTProgression, AnnulationsParProgression) {
  const Cardinal Dossier_ = Dossier(FProgression, u"D");
  const std::vector<String> R =
      Saisir(Modifiee(FProgressionDupont, u"", u"Volé") + Modifiee(FProgression, u"", u"Grèce") +
             u"<Progression E='1' N='-1' L='X'><Niveau N='" + Id<TXiNiveau>(FNiveau) + u"'/></Progression>" +
             Modifiee(FProgression, DossierModifie(Dossier_, u"<Element G='36' E='1' N='-2' L='E'>" + Ordre(1) + u"</Element>")) +
             Modifiee(FProgression, DossierModifie(Dossier(FProgressionDupont, u"Autre"), u"")));
  EXPECT_EQ(R, (std::vector<String>{Annulation(u"SECURITE : progression inaccessible pour le professeur"),
                                    Annulation(u"Erreur numero article matiere"), Annulation(u"Erreur genre ressource"),
                                    Annulation(u"SECURITE : progression inaccessible pour le professeur")}));
  EXPECT_EQ(Table<TXiProgression>().Lire(FProgressionDupont).Titre, u"Moyen Âge");
  // The second and fourth were treated before their cancellation: their titles stay.
  EXPECT_EQ(Table<TXiProgression>().Lire(FProgression).Titre, u"T");
  EXPECT_EQ(Table<TXiProgression>().NombreArticles(), 2u);
  EXPECT_EQ(Table<TXiContenuDeCours>().NombreArticles(), 0u);
}

// A folder in deletion is deleted once the whole tree is treated: a content created in it
// first is taken with it, without cancellation.
TEST_F(SaisieHttpCDTProgression, SuppressionApresLArbre) {
  const Cardinal A = Dossier(FProgression, u"A");
  Cardinal B = 0;
  GetServiceDossierProgression(Liste())->CreerDePere(FProgression, u"B", A, B);
  ASSERT_NE(B, 0u);
  EXPECT_EQ(Saisir(Modifiee(FProgression, DossierModifie(A, DossierModifie(B,
                                                                         u"<Element G='37' E='1' N='-1' L='Neuf'>" +
                                                                             Ordre(1) + u"</Element>",
                                                                         u"3")))),
            std::vector<String>{u"ok"});
  EXPECT_TRUE(Table<TXiDossierProgression>().ArticleExiste(A));
  EXPECT_FALSE(Table<TXiDossierProgression>().ArticleExiste(B));
  EXPECT_EQ(Table<TXiContenuDeCours>().NombreArticles(), 0u);
}

// A content moved from its only folder keeps its link; one held by two folders is refused.
TEST_F(SaisieHttpCDTProgression, ContenuDeplace) {
  const Cardinal Source = Dossier(FProgression, u"Source"), Cible = Dossier(FProgression, u"Cible");
  const Cardinal Seul = Contenu(Source, u"Seul"), Double = Contenu(Source, u"Double");
  const Cardinal Lien = Table<TXiRelationDossierProgressionElement>().NumeroRelationDeElement(Seul, tGECDT_ContenuDeCours);
  Cardinal Second = 0;
  GetServiceRelationDossierProgressionElement(Liste())->Creer(Dossier(FProgression, u"Autre"), tGECDT_ContenuDeCours,
                                                             Double, Second);
  const auto Deplacer = [&](Cardinal AContenu) {
    return Saisir(Modifiee(FProgression, DossierModifie(Cible, u"<Element G='37' E='2' N='" +
                                                                  Id<TXiContenuDeCours>(AContenu) + u"' L='Déplacé'>" +
                                                                  Ordre(1) + u"</Element>")));
  };
  EXPECT_EQ(Deplacer(Seul), std::vector<String>{u"ok"});
  EXPECT_EQ(Table<TXiRelationDossierProgressionElement>().NumeroRelationDeElement(Seul, tGECDT_ContenuDeCours), Lien);
  EXPECT_EQ(DossierDe(Seul), Cible);
  EXPECT_EQ(Table<TXiContenuDeCours>().Lire(Seul).Titre, u"Déplacé");
  EXPECT_EQ(Deplacer(Double), std::vector<String>{Annulation(u"Erreur modification contenu")});
  EXPECT_EQ(Table<TXiContenuDeCours>().Lire(Double).Titre, u"Double");
  EXPECT_EQ(Table<TXiRelationDossierProgressionElement>().NumerosRelationsDeElement(Double, tGECDT_ContenuDeCours).size(), 2u);
}

// The second pass: a creationAuto progression without copy or programme gets the default
// folders; a copy of another teacher's progression is refused.
TEST_F(SaisieHttpCDTProgression, CreationAutomatique) {
  const String Auto = Valeur(u"creationAuto", TypeHttpBoolean, u"1");
  EXPECT_EQ(Saisir(u"<Progression E='1' N='-1' L='Rome'><Matiere N='" + Id<TXiMatiere>(FMatiere) + u"'/><Niveau N='" +
                   Id<TXiNiveau>(FNiveau) + u"'/>" + Auto + u"</Progression>"),
            std::vector<String>{u"ok"});
  const Cardinal Rome = Table<TXiProgression>().ListeNumerosParIdent().back();
  std::vector<String> Titres;
  for (Cardinal D : Table<TXiDossierProgression>().NumerosDossiersOrdonnesDeProgression(Rome))
    Titres.push_back(Table<TXiDossierProgression>().Lire(D).Titre);
  EXPECT_EQ(Titres, (std::vector<String>{u"Dossier 1", u"Dossier 2"}));

  Dossier(FProgressionDupont, u"Secret");
  const Cardinal Avant = Table<TXiDossierProgression>().NombreArticles();
  EXPECT_EQ(Saisir(u"<Progression E='2' N='" + Id<TXiProgression>(FProgression) + u"' L='T'>" + Auto +
                   u"<copieDeProgression N='" + Id<TXiProgression>(FProgressionDupont) + u"'/></Progression>"),
            std::vector<String>{Annulation(u"SECURITE : progression inaccessible pour le professeur")});
  EXPECT_EQ(Table<TXiDossierProgression>().NombreArticles(), Avant);
}

// A content given to the teacher's course on a date of the year lands in that week's book; a
// course of another teacher refuses the whole request.
TEST_F(SaisieHttpCDTProgression, AffectationAuxCours) {
  const Cardinal CoursMartin = CoursDeProfesseur(FMartin, 6000), CoursDupont = CoursDeProfesseur(FDupont, 6010);
  const Cardinal D = Dossier(FProgression, u"D");
  const Cardinal C = Contenu(D, u"Leçon");
  const auto Affecter = [&](Cardinal ACours) {
    return Saisir(Modifiee(FProgression, DossierModifie(D, u"<Element G='37' E='2' N='" + Id<TXiContenuDeCours>(C) +
                                                               u"' L='Leçon'>" + Ordre(1) +
                                                               u"<listeCoursAffectes><Cours N='" + Id<TXiCours>(ACours) +
                                                               u"'>" + Valeur(u"date", TypeHttpDateTime, u"17/09/2024 10:00") +
                                                               u"</Cours></listeCoursAffectes></Element>")));
  };
  EXPECT_EQ(Affecter(CoursMartin), std::vector<String>{u"ok"});
  ASSERT_EQ(Table<TXiCahierDeTexte>().NombreArticles(), 1u);
  const TypeCahierDeTexte Entree = Table<TXiCahierDeTexte>().Lire(Table<TXiCahierDeTexte>().ListeNumerosParIdent().front());
  EXPECT_EQ(Entree.NumeroCours, CoursMartin);
  // The week of the date, alone.
  Boolean DansAnnee = false;
  TypeDomaine Semaine;
  Semaine.Inclure(FBase->Parametres<TParametresAnnee>()->NumeroSemaineDeDate(cRentree + 15.4, DansAnnee));
  EXPECT_EQ(Entree.Domaine, Semaine);
  EXPECT_EQ(Affecter(CoursDupont), std::vector<String>{u"ResultatSaisieHttp [Erreur] Droits insuffisants"});
  EXPECT_EQ(Table<TXiCahierDeTexte>().NombreArticles(), 1u);
}

// Hostile requests: a number that is not one, a negative order, a list beyond the cap, a user
// who is no teacher; each refused whole, nothing stored, the journal's line masked.
TEST_F(SaisieHttpCDTProgression, RequetesHostiles) {
  const Cardinal D = Dossier(FProgression, u"D");
  const Cardinal Avant = Table<TXiDossierProgression>().NombreArticles();
  const String Critique = u"leve: Erreur deserialisation Xml Erreur xml";
  const String Nouveau = u"<Dossier E='1' N='-9' L='Nouveau'>" + Ordre(1) + u"</Dossier>";
  String Trop;
  for (int I = 0; I < 4; ++I) Trop += Nouveau;
  OptionsSaisieHttpCourantes.NombreMaxElements = 3;
  const std::vector<String> Cas[] = {
      Saisir(u"<Progression E='2' N='abc' L='T'/>"),
      Saisir(Modifiee(FProgression, Nouveau + u"<Dossier E='2' N='12x' L='D'>" + Ordre(1) + u"</Dossier>")),
      Saisir(Modifiee(FProgression, Nouveau + u"<Dossier E='1' N='-3' L='D'>" +
                                        Valeur(u"Ordre", TypeHttpCardinal, u"-1") + u"</Dossier>")),
      Saisir(Modifiee(FProgression, Trop)),
      Saisir(Modifiee(FProgression, DossierModifie(D, u"<Element G='37' E='1' N='-2' L='Secret'>" + Ordre(1) +
                                                         u"<Categorie N='99999'/></Element>"))),
  };
  OptionsSaisieHttpCourantes = OptionsSaisieHttpParDefaut;
  for (const std::vector<String>& R : Cas) EXPECT_EQ(R, std::vector<String>{Critique});
  // A pupil's request is no teacher's.
  const Cardinal Eleve = test::CreerEleve(*FBase, u"LEA", test::CreerAuthentifiant(*FBase, u"LEA", GAut_Dorvan, GConnex_Eleves));
  EXPECT_EQ(Appeler(Requete(26, Espace_Eleve, Ident<TXiEleve>(Eleve), Modifiee(FProgression, Nouveau))),
            u"ResultatSaisieHttp [Erreur] Droits insuffisants");
  EXPECT_EQ(Table<TXiDossierProgression>().NombreArticles(), Avant);
  EXPECT_EQ(Table<TXiContenuDeCours>().NombreArticles(), 0u);
  EXPECT_EQ(Table<TXiProgression>().Lire(FProgression).Titre, u"Antiquité");
  const String J = Journal();
  EXPECT_NE(J.find(u" > [Erreur] "), String::npos);
  EXPECT_EQ(J.find(u"Secret"), String::npos) << StringVersUtf8(J);
}

}  // namespace
}  // namespace qv
