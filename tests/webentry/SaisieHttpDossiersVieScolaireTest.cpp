// A pupil's school-life dossiers entered on the web over a current school base with its real
// services: the dossier subjects made, the rights to create and to change, the teaching team,
// the elements linked, a communication and its medium, the deletion of a punishment with a
// subject, the services' refusal that cancels the request, and the hostile requests.
#include "tests/webentry/AideSaisieHttp.h"

#include "school/tables/life/TableDor_AbsenceEleve.h"
#include "school/tables/life/TableDor_Dossier.h"
#include "school/tables/life/TableDor_ElementDossier.h"
#include "school/tables/life/TableDor_NaturePunition.h"
#include "school/tables/life/TableDor_ObjetDossier.h"
#include "school/tables/life/TableDor_Punition.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/communication/TableDor_Communication.h"
#include "school/tables/communication/TableDor_Media.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/people/TableDor_AutorisationProfesseur.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"

namespace qv {
namespace {

constexpr TDateTime cRentreeDossiers = 45537;  // 2 September 2024

class SaisieHttpDossiers : public test::BaseCouranteSaisieHttp {
 protected:
  void SetUp() override {
    BaseCouranteSaisieHttp::SetUp();
    FBase->Parametres<TParametresAnnee>()->SetPremiereEtDerniereDate(true, cRentreeDossiers + 300, cRentreeDossiers);
    const auto Profil = [&](const String& ALibelle, bool ACreer, bool AModifier) {
      return Article<TXiAutorisationProfesseur>([&](TypeAutorisationProfesseur& A) {
        A.Libelle = ALibelle;
        A.AutInternet.CreerDossierVieScolaire = ACreer;
        A.AutInternet.ModifierDossierVieScolaire = AModifier;
      });
    };
    const Cardinal Creer = Profil(u"Creer", true, false), Tout = Profil(u"Tout", true, true);
    const auto Professeur = [&](const String& ANom, Cardinal AProfil) {
      return Table<TXiProfesseur>().NumeroDeIdent(test::CreerProfesseurAvecLogin(*FBase, ANom, ANom, u"S", AProfil));
    };
    FMartin = Professeur(u"MARTIN", Creer);
    FBernard = Professeur(u"BERNARD", Creer);
    FDupont = Professeur(u"DUPONT", Tout);
    FDurand = Professeur(u"DURAND", Tout);
    const Cardinal Classe = Article<TXiClasse>([](TypeClasse& C) { C.Nom = u"5B"; });
    for (Cardinal* E : {&FLea, &FTom}) {
      *E = Article<TXiEleve>([&](TypeEleve& R) { R.Nom = u"ELEVE" + IntToStr(Integer(FIdentEssai)); });
      DansRessource(*E, TypeGenreRessource::Classe, Classe, cRentreeDossiers, cRentreeDossiers + 300);
    }
    // Durand teaches no service of the class: he is outside the pupils' team.
    for (Cardinal P : {FMartin, FBernard, FDupont}) {
      const Cardinal Matiere = Article<TXiMatiere>([&](TypeMatiere& M) { M.Libelle = M.Code = u"M" + IntToStr(Integer(P)); });
      Article<TXiService>([&](TypeService& S) {
        S.NumeroMatiere = Matiere;
        S.NumeroClasse = Classe;
        S.NumeroProfesseur = P;
      });
    }
    FMotif = Article<TXiObjetDossier>([](TypeObjetDossier& O) { O.Libelle = u"Insolence"; });
    FLettreRecue = Media(u"Courrier reçu", OCM_Pre_Lettre, false);
    Media(u"Courrier", OCM_Pre_Lettre, true);
  }
  String Requete(Cardinal AProfesseur, const String& ACorps, Cardinal AEleve = 0) {
    return BaseCouranteSaisieHttp::Requete(static_cast<Integer>(HttpSaisieClientLeger_DossiersVieScolaire),
                                           Espace_Professeur, Ident<TXiProfesseur>(AProfesseur),
                                           u"<Eleve N='" + Id<TXiEleve>(AEleve ? AEleve : FLea) + u"'/>" + ACorps);
  }
  String Saisir(Cardinal AProfesseur, const String& ACorps, Cardinal AEleve = 0) {
    return Appeler(Requete(AProfesseur, ACorps, AEleve));
  }
  static String Dossiers(const String& AContenu) { return u"<ListeDossiers>" + AContenu + u"</ListeDossiers>"; }
  String Dossier(const String& AEtat, Cardinal AN, const String& ACommentaire, const String& AElements = {}) {
    return u"<Dossier E='" + AEtat + u"' G='0'" + (AN ? u" N='" + Id<TXiDossier>(AN) + u"'" : String(u" N='-1'")) + u">" +
           Valeur(u"Commentaire", TypeHttpString, ACommentaire) + u"<Motif N='" + Id<TXiObjetDossier>(FMotif) + u"'/>" +
           AElements + u"</Dossier>";
  }
  Cardinal DossierDe(Cardinal AEleve, Cardinal AProfesseur) {
    return Article<TXiDossier>([&](TypeDossier& D) {
      D.NumeroEleve = AEleve;
      D.NumeroProfesseur = AProfesseur;
      D.Commentaire = u"Initial";
    });
  }
  Cardinal AbsenceDe(Cardinal AEleve) {
    return Article<TXiAbsenceEleve>([&](TypeAbsenceEleve& A) {
      A.NumeroEleve = AEleve;
      A.PlaceDebut = 4;
      A.PlaceFin = 5;
    });
  }
  std::array<Cardinal, 4> Compte() {
    return {Table<TXiDossier>().NombreArticles(), Table<TXiElementDossier>().NombreArticles(),
            Table<TXiObjetDossier>().NombreArticles(), Table<TXiCommunication>().NombreArticles()};
  }

  Cardinal FMartin = 0, FBernard = 0, FDupont = 0, FDurand = 0, FLea = 0, FTom = 0, FMotif = 0, FLettreRecue = 0;
};

// A dossier made by one teacher is changed by another only with the right to change any; a
// teacher outside the team changes nothing.
TEST_F(SaisieHttpDossiers, DroitsSurLesDossiers) {
  EXPECT_EQ(Saisir(FMartin, Dossiers(Dossier(u"1", 0, u"Cree"))), u"ok");
  ASSERT_EQ(Table<TXiDossier>().NombreArticles(), 1u);
  const Cardinal D = Table<TXiDossier>().ListeNumerosParIdent().front();
  EXPECT_EQ(Table<TXiDossier>().Lire(D).NumeroProfesseur, FMartin);
  EXPECT_EQ(Table<TXiDossier>().Lire(D).NumeroObjetDossier, FMotif);
  const struct {
    Cardinal Professeur;
    const char16_t* Commentaire;
    const char16_t* Stocke;
  } Cas[] = {
      {FBernard, u"Bernard", u"Cree"},  // may create, not change another's
      {FDurand, u"Durand", u"Cree"},    // every right, outside the team
      {FDupont, u"Dupont", u"Dupont"},  // may change any
      {FMartin, u"Martin", u"Martin"},  // his own
  };
  for (const auto& C : Cas) {
    EXPECT_EQ(Saisir(C.Professeur, Dossiers(Dossier(u"2", D, C.Commentaire))), u"ok");
    EXPECT_EQ(Table<TXiDossier>().Lire(D).Commentaire, C.Stocke) << StringVersUtf8(C.Commentaire);
    EXPECT_EQ(Table<TXiDossier>().Lire(D).NumeroProfesseur, FMartin);
  }
  EXPECT_EQ(Saisir(FDurand, Dossiers(Dossier(u"1", 0, u"Autre") + Dossier(u"3", D, {}))), u"ok");
  EXPECT_EQ(Table<TXiDossier>().NombreArticles(), 1u);
  EXPECT_EQ(Saisir(FBernard, Dossiers(Dossier(u"3", D, {}))), u"ok");
  EXPECT_TRUE(Table<TXiDossier>().ArticleExiste(D));
  EXPECT_EQ(Saisir(FDupont, Dossiers(Dossier(u"3", D, {}))), u"ok");
  EXPECT_FALSE(Table<TXiDossier>().ArticleExiste(D));
}

// The subjects of a category: one made and named by the new dossier, one in modification left.
TEST_F(SaisieHttpDossiers, MotifsDesCategories) {
  EXPECT_EQ(Saisir(FMartin, u"<ListeCategories><Categorie G='1'><Motif E='1' N='-4' L='Malaise'/><Motif E='2' N='" +
                                Id<TXiObjetDossier>(FMotif) + u"' L='Changé'/></Categorie></ListeCategories>" +
                                Dossiers(u"<Dossier E='1' N='-1' G='1'><Motif N='-4'/></Dossier>")),
            u"ok");
  EXPECT_EQ(Table<TXiObjetDossier>().Lire(FMotif).Libelle, u"Insolence");
  Cardinal Malaise = 0;
  for (Cardinal N : Table<TXiObjetDossier>().ListeNumerosParIdent())
    if (Table<TXiObjetDossier>().Lire(N).Libelle == u"Malaise") Malaise = N;
  EXPECT_EQ(Table<TXiObjetDossier>().Lire(Malaise).Libelle, u"Malaise");
  EXPECT_EQ(Table<TXiObjetDossier>().Lire(Malaise).GenreCategorieDossier, CD_Sante);
  ASSERT_EQ(Table<TXiDossier>().NombreArticles(), 1u);
  const TypeDossier D = Table<TXiDossier>().Lire(Table<TXiDossier>().ListeNumerosParIdent().front());
  EXPECT_EQ(D.NumeroObjetDossier, Malaise);
  EXPECT_EQ(D.GenreCategorieDossier, CD_Sante);
}

// The elements: an absence linked, a reply to a letter taking the receiving medium, then the
// punishment whose subject asks for a dossier deleted with its element, another only unlinked.
TEST_F(SaisieHttpDossiers, ElementsDuDossier) {
  const Cardinal D = DossierDe(FLea, FMartin);
  const Cardinal Absence = AbsenceDe(FLea);
  const String Elements =
      u"<ElementDossier E='1' G='0'>" + Valeur(u"Publie", TypeHttpBoolean, u"1") + u"<Element G='13' N='" +
      Id<TXiAbsenceEleve>(Absence) + u"'/></ElementDossier><ElementDossier E='1' G='5'><Element E='1'>" +
      Valeur(u"Commentaire", TypeHttpString, u"Réponse des parents") + Valeur(u"EstReponseCourrier", TypeHttpBoolean, u"1") +
      u"<Type G='2'/></Element></ElementDossier>";
  EXPECT_EQ(Saisir(FMartin, Dossiers(Dossier(u"2", D, u"Suivi", Elements))), u"ok");
  const TCardinalDynArray Lignes = Table<TXiElementDossier>().GetListeElementsDeDossier(D);
  ASSERT_EQ(Lignes.size(), 2u);
  ASSERT_EQ(Table<TXiCommunication>().NombreArticles(), 1u);
  const TypeCommunication C = Table<TXiCommunication>().Lire(Table<TXiCommunication>().ListeNumerosParIdent().front());
  EXPECT_EQ(C.NumeroMedia, FLettreRecue);
  EXPECT_EQ(C.NumeroEleve, FLea);
  EXPECT_EQ(C.Commentaire, u"Réponse des parents");

  const auto Punition = [&](Cardinal AMotif) {
    const Cardinal P = Article<TXiPunition>([&](TypePunition& R) {
      R.NumeroEleve = FLea;
      R.NumeroNaturePunition = Article<TXiNaturePunition>([&](TypeNaturePunition& N) {
        N.Libelle = u"Nature" + IntToStr(Integer(FIdentEssai));
      });
      R.NumeroObjetDossier = AMotif;
    });
    return std::pair{P, Article<TXiElementDossier>([&](TypeElementDossier& E) {
                       E.NumeroDossier = D;
                       E.GenreElement = GE_Punition;
                       E.NumeroElement = P;
                     })};
  };
  // A subject that asks for a dossier: its punishments are the dossier's own.
  const Cardinal Obligatoire = Article<TXiObjetDossier>([](TypeObjetDossier& O) {
    O.Libelle = u"Violence";
    O.DossierObligatoire = true;
  });
  const auto [AvecMotif, LigneAvec] = Punition(Obligatoire);
  const auto [SansMotif, LigneSans] = Punition(FMotif);
  const auto Supprimer = [&](Cardinal ALigne) {
    return u"<ElementDossier E='3' N='" + Id<TXiElementDossier>(ALigne) + u"'/>";
  };
  EXPECT_EQ(Saisir(FMartin, Dossiers(Dossier(u"2", D, u"Suivi", Supprimer(LigneAvec) + Supprimer(LigneSans)))), u"ok");
  EXPECT_FALSE(Table<TXiPunition>().ArticleExiste(AvecMotif));
  EXPECT_FALSE(Table<TXiElementDossier>().ArticleExiste(LigneAvec));
  EXPECT_TRUE(Table<TXiPunition>().ArticleExiste(SansMotif));
  EXPECT_FALSE(Table<TXiElementDossier>().ArticleExiste(LigneSans));
}

// A refusal of a service raises out of the request, which is cancelled whole; what the request
// names must be the pupil's; a request naming what is not there is refused.
TEST_F(SaisieHttpDossiers, RefusEtRequetesHostiles) {
  const Cardinal DossierTom = DossierDe(FTom, FMartin);
  const Cardinal AbsenceTom = AbsenceDe(FTom);
  const Cardinal AbsenceLea = AbsenceDe(FLea);
  const std::array<Cardinal, 4> Avant = Compte();
  const String Nouveau = Dossier(u"1", 0, u"Nouveau");
  EXPECT_ANY_THROW(FService->TraiterSaisiesNet(
      Requete(FMartin, Dossiers(Nouveau) + u"<ListeCategories><Categorie G='0'><Motif E='1' N='-2' L='Double'/>"
                                           u"<Motif E='1' N='-3' L='Double'/></Categorie></ListeCategories>"),
      nullptr));
  const String Refus = u"ResultatSaisieHttp [Erreur] Droits insuffisants";
  const String Critique = u"leve: Erreur deserialisation Xml Erreur xml";
  const struct {
    String Reponse, Texte;
  } Cas[] = {
      {Refus, Saisir(FDupont, Dossiers(Nouveau + Dossier(u"2", DossierTom, u"Changé")))},
      {Refus, Saisir(FMartin, Dossiers(Dossier(u"1", 0, u"Lien", u"<ElementDossier E='1' G='0'><Element G='13' N='" +
                                                                   Id<TXiAbsenceEleve>(AbsenceTom) + u"'/></ElementDossier>")))},
      {Refus, Appeler(BaseCouranteSaisieHttp::Requete(static_cast<Integer>(HttpSaisieClientLeger_DossiersVieScolaire),
                                                      Espace_Eleve, Ident<TXiEleve>(FLea),
                                                      u"<Eleve N='" + Id<TXiEleve>(FLea) + u"'/>" + Dossiers(Nouveau)))},
      {Critique, Appeler(BaseCouranteSaisieHttp::Requete(static_cast<Integer>(HttpSaisieClientLeger_DossiersVieScolaire),
                                                         Espace_Professeur, Ident<TXiProfesseur>(FMartin),
                                                         u"<Eleve N='987654'/>" + Dossiers(Nouveau)))},
      {Critique, Saisir(FMartin, Dossiers(Nouveau + u"<Dossier E='3' N='987654'/>"))},
      {Critique, Saisir(FMartin, Dossiers(Dossier(u"1", 0, u"x", u"<ElementDossier E='1' G='9'/>")))},
      {Critique, Saisir(FMartin, Dossiers(Dossier(u"1", 0, u"x", u"<ElementDossier E='1' G='3'><Element G='13' N='" +
                                                                   Id<TXiAbsenceEleve>(AbsenceLea) + u"'/></ElementDossier>")))},
  };
  for (const auto& C : Cas) EXPECT_EQ(C.Texte, C.Reponse);
  EXPECT_EQ(Compte(), Avant);
}

}  // namespace
}  // namespace qv
