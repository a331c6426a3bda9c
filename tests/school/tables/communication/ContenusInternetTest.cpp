// The web content's tables in a school base: their unique keys (text keys whatever their case),
// the lookups the web front end and the imports use, and the import reports found by label with
// their stored file.
#include <functional>

#include <gtest/gtest.h>

#include "core/base/Chaines.h"

#include "school/tables/communication/TableDor_InternetAliment.h"
#include "school/tables/communication/TableDor_InternetCategorie.h"
#include "school/tables/communication/TableDor_InternetEnumere.h"
#include "school/tables/communication/TableDor_InternetEvenement.h"
#include "school/tables/communication/TableDor_InternetInfosDiverses.h"
#include "school/tables/communication/TableDor_InternetListeReponse.h"
#include "school/tables/communication/TableDor_InternetRelationEvenementPublic.h"
#include "school/tables/communication/TableDor_InternetRelationRepasAliment.h"
#include "school/tables/communication/TableDor_InternetRepas.h"
#include "school/tables/communication/TableDor_InternetReponseQuest.h"
#include "school/tables/communication/TableDor_RapportDImport.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/communication/TableCP_FichierExterne.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/communication/TableDor_DocJointEtablissement.h"
#include "school/tables/timetable/TableDor_DossierProgression.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/timetable/TableDor_RelationDossierProgression.h"

namespace qv {
namespace {

// Fixture over a fresh base per test. Vide makes articles that merely need to exist, without
// checks, while Creer and the named helpers built on it go through the checked creation, so the
// refusals under test surface as exceptions.
class ContenusInternet : public testing::Test {
 protected:
  template <class TTable>
  TTable& T() {
    return *FBase->Table<TTable>();
  }
  // An article of a referenced table, made without checks.
  template <class TTable>
  Cardinal Vide() {
    typename TTable::TEnregistrement L{};
    T<TTable>().InitialiserContenu(L);
    // One counter serves all the tables, so numbers made here start at 101 and differ from one
    // table to another. A number looked up in the wrong table therefore does not match by
    // accident.
    L.Ident = ++FIdent;
    // The name is set only for record types that have a Nom field, decided at compile time;
    // article 101 becomes N101, so names differ as well.
    if constexpr (requires { L.Nom; }) L.Nom = u"N" + IntToStr(static_cast<Integer>(FIdent));
    return T<TTable>().CreerArticleSansControle(L);
  }
  // The order matters: the table's defaults go in first, then ARemplir overwrites what the test
  // needs, then the checked Creer decides. Filling before InitialiserContenu would risk losing the
  // test's values.
  template <class TTable, class TRemplir>
  Cardinal Creer(TRemplir&& ARemplir) {
    typename TTable::TEnregistrement L{};
    T<TTable>().InitialiserContenu(L);
    ARemplir(L);
    return T<TTable>().Creer(L);
  }
  Cardinal Categorie(const String& ANom) {
    return Creer<TXiInternetCategorie>([&](TypeInternetCategorie& C) { C.Nom = ANom; });
  }
  Cardinal Info(const String& ATitre, Cardinal AEnumere = 0, TypeGenreIndividu AGenre = tGI_Administratif,
                Cardinal AIndividu = 0) {
    // The category is created on first use and then shared by the test's later items. Creating it
    // each time would hit the unique category name.
    if (FCategorie == 0) FCategorie = Categorie(u"Vie du collège");
    return Creer<TXiInternetInfosDiverses>([&](TypeInternetInfosDiverses& I) {
      I.NumeroCategorie = FCategorie;
      I.NumeroEnumere = AEnumere;
      I.Titre = ATitre;
      I.GenreIndividu = AGenre;
      I.NumeroIndividu = AIndividu;
    });
  }
  Cardinal Enumere(const String& ANom) {
    return Creer<TXiInternetEnumere>([&](TypeInternetEnumere& E) { E.Nom = ANom; });
  }
  // An answer belongs to the list AEnumere and is refused when that is 0.
  Cardinal Reponse(Cardinal AEnumere, Cardinal ARang, const String& ATexte) {
    return Creer<TXiInternetListeReponse>([&](TypeInternetListeReponse& R) {
      R.NumeroEnumere = AEnumere;
      R.RangAffiche = ARang;
      R.Texte = ATexte;
    });
  }
  // By default the event has no session and no numbered author; the author's number is read
  // together with his kind.
  Cardinal Evenement(const String& ATitre, TDateTime ADebut, TypeGenreInternetEvenement AGenre = GIE_Autres,
                     Cardinal ASession = 0, TypeGenreIndividu AGenreIndividu = tGI_Administratif,
                     Cardinal AIndividu = 0) {
    return Creer<TXiInternetEvenement>([&](TypeInternetEvenement& E) {
      E.Titre = ATitre;
      E.DateDeDebut = ADebut;
      E.Genre = AGenre;
      E.IdentKRTSession = ASession;
      E.GenreIndividu = AGenreIndividu;
      E.NumeroIndividu = AIndividu;
    });
  }
  // APublic is a number in the table that AGenre points to, for example a class or a teacher.
  Cardinal Public(Cardinal AEvenement, TypeGenreInternetPublic AGenre, Cardinal APublic) {
    return Creer<TXiInternetRelationEvenementPublic>([&](TypeInternetRelationEvenementPublic& R) {
      R.NumeroInternetEvenement = AEvenement;
      R.GenrePublic = AGenre;
      R.NumeroPublic = APublic;
    });
  }
  Cardinal Aliment(const String& ANom) {
    return Creer<TXiInternetAliment>([&](TypeInternetAliment& A) { A.Nom = ANom; });
  }
  Cardinal Repas(TDateTime ADate) {
    return Creer<TXiInternetRepas>([&](TypeInternetRepas& R) { R.Date = ADate; });
  }
  Cardinal Plat(Cardinal ARepas, Cardinal AAliment) {
    return Creer<TXiInternetRelationRepasAliment>([&](TypeInternetRelationRepasAliment& R) {
      R.NumeroInternetRepas = ARepas;
      R.NumeroInternetAliment = AAliment;
    });
  }

  std::unique_ptr<TBaseXiVlt> FBase = TBaseXi::Creer<TBaseXiVlt>(0);
  // FCategorie stays 0 until Info first runs. FIdent is raised before each use.
  Cardinal FIdent = 100, FCategorie = 0;
};

// All the cases run in order on the same base, so articles of earlier cases are still there. A new
// case needs titles, list names and meal times not used by the others.
TEST_F(ContenusInternet, CasLimites) {
  const std::pair<const char*, std::function<void()>> Cas[] = {
      {"titres differant par la casse",
       [&] {
         // The two titles differ in case alone, accented letter included, so the second is
         // refused.
         EXPECT_NE(Info(u"Sortie au musée"), 0u);
         EXPECT_ANY_THROW(Info(u"SORTIE AU MUSÉE"));
       }},
      {"sans liste de reponses",
       [&] {
         // An item may do without an answer list, but an answer may not.
         EXPECT_NE(Info(u"Sans question", 0), 0u);
         EXPECT_ANY_THROW(Reponse(0, 1, u"Oui"));
       }},
      {"reponses par texte",
       [&] {
         const Cardinal L = Enumere(u"Choix");
         // Creation order and display rank both run Z, A, M. The expected A, M, Z thus shows that
         // the answers are sorted by text.
         const Cardinal Z = Reponse(L, 1, u"Zèbre"), A = Reponse(L, 2, u"Abeille"), M = Reponse(L, 3, u"Marmotte");
         EXPECT_EQ(T<TXiInternetListeReponse>().ReponsesDeLEnumere(L), (TCardinalDynArray{A, M, Z}));
       }},
      {"auteur administratif",
       [&] { EXPECT_NE(Info(u"De l'administration", 0, tGI_Administratif, 4242), 0u); }},
      {"classes d'un evenement",
       [&] {
         // C3 gets the lower number but is attached after C7, so the expected list shows an order
         // by class and not by attachment. The teacher is filtered out by kind.
         const Cardinal C3 = Vide<TXiClasse>(), C7 = Vide<TXiClasse>(), P = Vide<TXiProfesseur>();
         const Cardinal E = Evenement(u"Réunion", 46000), Seul = Evenement(u"Seul", 46001);
         Public(E, InternetPublic_Classe, C7);
         Public(E, InternetPublic_Professeur, P);
         Public(E, InternetPublic_Classe, C3);
         // An event whose public holds no class gives an empty list.
         Public(Seul, InternetPublic_Professeur, P);
         EXPECT_EQ(T<TXiInternetRelationEvenementPublic>().GetClassesDEvenement(E), (TCardinalDynArray{C3, C7}));
         EXPECT_TRUE(T<TXiInternetRelationEvenementPublic>().GetClassesDEvenement(Seul).empty());
       }},
      {"eleve sans reponse",
       [&] {
         const Cardinal I = Info(u"Question"), Eleve = Vide<TXiEleve>();
         // Preset to a value that cannot pass for the result: a failed search must set N back to
         // 0, not leave it alone.
         Cardinal N = 99;
         EXPECT_FALSE(T<TXiInternetReponseQuest>().ReponseExiste(I, Eleve, N));
         EXPECT_EQ(N, 0u);
         const Cardinal R = Creer<TXiInternetReponseQuest>([&](TypeInternetReponseQuest& Q) {
           Q.NumeroInternetInfosDiverses = I;
           Q.NumeroEleve = Eleve;
         });
         // The same question and student now match, and N receives the number of the answer just
         // created.
         EXPECT_TRUE(T<TXiInternetReponseQuest>().ReponseExiste(I, Eleve, N));
         EXPECT_EQ(N, R);
       }},
      {"repas d'une date",
       [&] {
         // Same day, different times: .5 is noon and .8 is 19:12. The key is the full date and
         // time, so two meals fit in one day while the same instant is refused.
         const Cardinal Midi = Repas(46000.5), Soir = Repas(46000.8);
         EXPECT_NE(Midi, Soir);
         EXPECT_ANY_THROW(Repas(46000.5));
         EXPECT_EQ(T<TXiInternetRepas>().GetNumeroParDate(46000.8), Soir);
       }},
  };
  // The trace names the case in a failure message, since all the cases share these lines.
  for (const auto& [Nom, Verifier] : Cas) {
    SCOPED_TRACE(Nom);
    Verifier();
  }
}

// Each new unique key refuses its second article and leaves the table as it was.
TEST_F(ContenusInternet, ClesUniques) {
  // The articles created from here to the table of cases are the ones that each case then collides
  // with.
  const Cardinal Pain = Aliment(u"Pain");
  Categorie(u"Sorties");
  const Cardinal Liste = Enumere(u"Oui ou non");
  Reponse(Liste, 1, u"Oui");
  const Cardinal Midi = Repas(46000.5), Soir = Repas(46000.8);
  Plat(Midi, Pain);
  const Cardinal Dossier1 = Vide<TXiDossierProgression>(), Dossier2 = Vide<TXiDossierProgression>(),
                 Dossier3 = Vide<TXiDossierProgression>();
  auto Lien = [&](Cardinal APere, Cardinal AFils) {
    return Creer<TXiRelationDossierProgression>([&](TypeRelationDossierProgression& R) {
      R.NumeroPere = APere;
      R.NumeroFils = AFils;
    });
  };
  // Dossier3 now has its father. The last case offers it another one: the pair is new, yet it is
  // refused, so the key is the son alone.
  Lien(Dossier1, Dossier3);
  // The tables are held through a common base pointer so that one loop can count the articles of
  // any of them. The answer case changes both rank and letter case, which shows that neither makes
  // an answer distinct within its list.
  const std::tuple<const char*, TXiClientServeur_*, std::function<void()>> Cas[] = {
      {"plat", &T<TXiInternetAliment>(), [&] { Aliment(u"PAIN"); }},
      {"categorie", &T<TXiInternetCategorie>(), [&] { Categorie(u"sorties"); }},
      {"liste", &T<TXiInternetEnumere>(), [&] { Enumere(u"OUI OU NON"); }},
      {"texte de reponse", &T<TXiInternetListeReponse>(), [&] { Reponse(Liste, 2, u"oui"); }},
      {"plat d'un repas", &T<TXiInternetRelationRepasAliment>(), [&] { Plat(Midi, Pain); }},
      {"second pere", &T<TXiRelationDossierProgression>(), [&] { Lien(Dossier2, Dossier3); }},
  };
  for (const auto& [Nom, Table, Creation] : Cas) {
    SCOPED_TRACE(Nom);
    // Counted before the attempt, so that a creation which throws after having already added its
    // article is caught too.
    const Cardinal Avant = Table->NombreArticles();
    EXPECT_ANY_THROW(Creation());
    EXPECT_EQ(Table->NombreArticles(), Avant);
  }
  EXPECT_EQ(T<TXiInternetAliment>().GetNumeroParNom(u"pain"), Pain);
  // The same food in another meal is accepted: the key is the pair of meal and food, and the food
  // then has two relations.
  const Cardinal LienSoir = Plat(Soir, Pain);
  EXPECT_EQ(T<TXiInternetRelationRepasAliment>().GetNumeroRelation(Soir, Pain), LienSoir);
  EXPECT_EQ(T<TXiInternetRelationRepasAliment>().GetListeNumerosParAliment(Pain).size(), 2u);
}

TEST_F(ContenusInternet, RecherchesDesEvenementsEtDesPublics) {
  const Cardinal Prof = Vide<TXiProfesseur>(), Classe = Vide<TXiClasse>();
  // The later council is created first so that the two lookups can be told apart: the list of
  // councils gives Tot before Tard, while the search by session gives Tard before Tot, in creation
  // order.
  const Cardinal Tard = Evenement(u"Conseil 2", 46010, GIE_ConseilDeClasse, 7);
  const Cardinal Tot = Evenement(u"Conseil 1", 46002, GIE_ConseilDeClasse, 7);
  // The one event with a numbered author, used below for the search by individual.
  const Cardinal Autre = Evenement(u"Kermesse", 46001, GIE_Autres, 0, tGI_Professeur, Prof);
  const TXiInternetEvenement& Evenements = T<TXiInternetEvenement>();
  EXPECT_EQ(Evenements.GetListeNumerosConseilsDeClasse(), (TCardinalDynArray{Tot, Tard}));
  EXPECT_EQ(Evenements.GetListeNumerosParGenre(GIE_Autres), TCardinalDynArray{Autre});
  EXPECT_EQ(Evenements.GetListeNumerosParIdentKRTSession(7), (TCardinalDynArray{Tard, Tot}));
  EXPECT_TRUE(Evenements.GetListeNumerosParIdentKRTSession(8).empty());
  EXPECT_EQ(Evenements.GetListeNumerosParIndividu(Prof, tGI_Professeur), TCardinalDynArray{Autre});
  // Same number but another kind of individual: the kind is part of the search, so nothing is
  // found.
  EXPECT_TRUE(Evenements.GetListeNumerosParIndividu(Prof, tGI_Personnel).empty());
  EXPECT_EQ(TXiInternetEvenement::GetCouleurConseilDeClasse(), 0x00ACA0FF);
  EXPECT_EQ(TXiInternetEvenement::GetTitreConseilDeClasse(), u"Conseil de classe");
  EXPECT_EQ(TXiDocJointEtablissement::GetPrefixeNomFichier(), u"");

  const Cardinal LClasse = Public(Autre, InternetPublic_Classe, Classe);
  const Cardinal LProf = Public(Autre, InternetPublic_Professeur, Prof);
  const TXiInternetRelationEvenementPublic& Publics = T<TXiInternetRelationEvenementPublic>();
  EXPECT_EQ(Publics.GetListeNumerosParEvenement(Autre), (TCardinalDynArray{LClasse, LProf}));
  EXPECT_EQ(Publics.GetListeNumerosParEvenementEtGenre(Autre, InternetPublic_Professeur), TCardinalDynArray{LProf});
  // Goes from the relation's number to the number of the person or class it points to; an unknown
  // relation gives 0.
  EXPECT_EQ(Publics.GetNumeroPublic(LProf), Prof);
  EXPECT_EQ(Publics.GetNumeroPublic(999), 0u);

  // A news item by its author, its category and its answer list.
  const Cardinal Liste = Enumere(u"Couleurs");
  // This call also creates the shared category, so FCategorie is set by the time the search by
  // category uses it.
  const Cardinal Info1 = Info(u"Du professeur", Liste, tGI_Professeur, Prof);
  const TXiInternetInfosDiverses& Infos = T<TXiInternetInfosDiverses>();
  EXPECT_EQ(Infos.GetListeNumerosParIndividu(Prof, tGI_Professeur), TCardinalDynArray{Info1});
  EXPECT_EQ(Infos.GetListeNumerosParEnumere(Liste), TCardinalDynArray{Info1});
  EXPECT_EQ(Infos.GetListeNumerosParCategorie(FCategorie), TCardinalDynArray{Info1});
}

TEST_F(ContenusInternet, RapportsDImport) {
  TXiFichierExterne& Fichiers = T<TXiFichierExterne>();
  // Adds a record to the external files' table through the checked creation; AGenre tells what the
  // file is for.
  auto Fichier = [&](Cardinal AGenre, const String& AChemin) {
    TypeFichierExterne F{};
    F.Genre = AGenre;
    F.CheminRelatif = AChemin;
    return Fichiers.Creer(F);
  };
  auto Rapport = [&](const String& ALibelle, TDateTime ADate, Cardinal AFichier) {
    return Creer<TXiRapportDImport>([&](TypeRapportDImport& R) {
      R.Libelle = ALibelle;
      R.Date = ADate;
      R.NumeroFichierExterne = AFichier;
    });
  };
  const Cardinal Present = Fichier(cGenreFichierRapportDImport, TXiRapportDImport::NomFichierExterne(u"Import"));
  // The name does not follow from the report's label, and the report is still found to have its
  // file below, so the check does not compare names.
  const Cardinal Parti = Fichier(cGenreFichierRapportDImport, u"Ancien.xml");
  // A file of another kind, to show that a report pointing at it counts as having none.
  const Cardinal AutreGenre = Fichier(2, u"Lettre.xml");
  // Created first but dated later than Ancien, under the same label. Labels are thus not unique,
  // and the lookup must return the report with the earlier date, not the one with the lower
  // number.
  const Cardinal Recent = Rapport(u"Import", 46010, Present);
  const Cardinal Ancien = Rapport(u"Import", 46001, Parti);
  const Cardinal Lettre = Rapport(u"Lettre", 46001, AutreGenre);
  TXiRapportDImport& Rapports = T<TXiRapportDImport>();
  EXPECT_EQ(Rapports.GetNumeroParLibelle(u"Import"), Ancien);
  // The label is matched whatever its case.
  EXPECT_EQ(Rapports.GetNumeroParLibelle(u"IMPORT"), Ancien);
  EXPECT_EQ(Rapports.GetNumeroParLibelle(u"Autre"), 0u);
  EXPECT_NE(Recent, 0u);

  EXPECT_TRUE(Rapports.FichierRapportExiste(Recent));
  EXPECT_FALSE(Rapports.FichierRapportExiste(Lettre));  // not an import report's file
  // Report 0 and an unknown report give false without throwing.
  EXPECT_FALSE(Rapports.FichierRapportExiste(0));
  EXPECT_FALSE(Rapports.FichierRapportExiste(999));
  EXPECT_TRUE(Rapports.FichierRapportExiste(Ancien));
  // A report whose file is no longer in the external files' table.
  TypeRapportDImport R = Rapports.Lire(Ancien);
  // Starts from a valid report, then takes a free number and a file number that matches no record.
  // The unchecked creation is what lets such a report into the table.
  R.Ident = 500;
  R.NumeroFichierExterne = 999;
  EXPECT_FALSE(Rapports.FichierRapportExiste(Rapports.CreerArticleSansControle(R)));
  // The extension is added even to an empty label.
  EXPECT_EQ(TXiRapportDImport::NomFichierExterne(u""), u".xml");
}

}  // namespace
}  // namespace qv
