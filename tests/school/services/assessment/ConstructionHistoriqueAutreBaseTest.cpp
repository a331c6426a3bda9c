// The history built from another base loaded in a slot: the year's lines translated into the
// served base (a student found by national number under another spelling, a former student
// created and found again at the second pass, the teacher, class, level and subject found or
// created), the older years of the other base's history copied while its own year and later ones
// are not, and an establishment created with its address's town.
#include "tests/school/services/assessment/AideNotationCourante.h"

#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "core/base/Exception.h"
#include "school/services/assessment/ServiceHistorique.h"
#include "school/services/people/ServicesEtablissements.h"
#include "school/services/assessment/VltConstructionHistorique.h"
#include "school/tables/assessment/TableDor_EleveHistorique.h"
#include "school/tables/assessment/TableDor_Historique.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/lists/TableDor_Departement.h"
#include "school/tables/lists/TableDor_Pays.h"
#include "school/tables/lists/TableDor_Ville.h"
#include "school/tables/people/Requetes_Etablissement.h"
#include "school/tables/people/TableDor_Etablissement.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_ProfesseurHistorique.h"
#include "school/tables/teaching/TableDor_ClasseHistorique.h"

namespace qv {
namespace test {
namespace {

// The establishments' service of a served base that refuses every address.
class TServiceEtablissementSansAdresse : public TServiceEtablissement {
 public:
  using TServiceEtablissement::TServiceEtablissement;
  void ModifierCoordonnees(Cardinal, const TypeCoordonneesEtablissement&) override { throw Exception(u"Refus"); }
};

class ConstructionHistoriqueAutreBase : public BaseNotation {
 public:
  void SetUp() override {
    BaseNotation::SetUp();
    Creer<TServiceHistorique>(Liste(), FBase);
    // The served base, in slot 2, with every local service.
    GetListeBases().GetNetBase(2);
    FServie = GetBaseXiVlt(2);
    ASSERT_NE(FServie, nullptr);
    PreparerEleves(*FServie);
    FServices = std::make_unique<TEnvironnementServices>(FServie);
    if (FAdresseRefusee) Creer<TServiceEtablissementSansAdresse>(&FServices->FListe, nullptr, FServie);
    CreerServicesPersonnes(&FServices->FListe, nullptr, FServie);
    CreerEnregistreursEnseignement(&FServices->FListe, FServie);
    Creer<TServiceHistorique>(&FServices->FListe, FServie);
    TSetupBaseXi::SetServices(FServie, &FServices->FListe);
    FServie->Parametres<TParametresNotation>()->SetBaremeServiceNotation(Points(20));
    // The other base: its level, class, teacher, subject and two students with a mark each.
    Changer<TXiNiveau>(FBase, FNiveau, [](TypeNiveau& N) { N.Libelle = u"6EME"; });
    A = Classe(u"6A");
    P = Professeur(u"Martin");
    M = MetaMatiere(u"Sciences");
    Maths = Matiere(u"Maths", M);
    Changer<TXiMatiere>(FBase, Maths, [](TypeMatiere& X) { X.Code = u"MATH"; });
    E = EleveDe(u"Dupont", A);
    Changer<TXiEleve>(FBase, E, [](TypeEleve& X) {
      X.Prenom = u"Eve";
      X.NumeroNational = u"123456789AB";
      X.InfoNaissance.Date = EncodeDate(2012, 3, 4);
    });
    F = EleveDe(u"Durand", A);
    Changer<TXiEleve>(FBase, F, [](TypeEleve& X) {
      X.Prenom = u"Léa Marie";
      X.InfoNaissance.Date = EncodeDate(2012, 5, 6);
    });
    // Léa twice in the class over the year: each membership passes.
    Membre(F, TypeGenreRessource::Classe, A, cDebut + 1, cFin - 1);
    const Cardinal S = Service(GS_Matiere, Maths, A, 0, P);
    const Cardinal D = Devoir(S, cDebut + 10, FP[pnTrimestre1]);
    Note(D, E, 12);
    Note(D, F, 8);
  }
  void TearDown() override {
    TSetupBaseXi::SetServices(FServie, nullptr);
    FServices.reset();
    BaseNotation::TearDown();
  }

  template <class T, class F>
  static void Changer(TBaseXiDor* ABase, Cardinal ANumero, F&& AChanger) {
    T& Table = *ABase->Table<T>();
    typename T::TEnregistrement R = Table.Lire(ANumero);
    AChanger(R);
    ASSERT_TRUE(Table.ModifierArticleSansControle(ANumero, R));
  }
  template <class T, class F>
  Cardinal ArticleServi(F&& AChanger) {
    return ArticleEssai<T>(*FServie, FIdentServi, AChanger);
  }
  std::vector<TypeHistorique> Lignes(TBaseXiDor* ABase) {
    std::vector<TypeHistorique> R;
    TXiHistorique& T = *ABase->Table<TXiHistorique>();
    for (Cardinal N : T.ListeNumeros()) R.push_back(T.Lire(N));
    return R;
  }
  // A line of the other base's history: E in Maths with P in A.
  TypeHistorique LigneSource(Cardinal AAnnee, TypeNote AMoyenne) {
    TypeHistorique H;
    FBase->Table<TXiHistorique>()->InitialiserContenu(H);
    H.Annee = AAnnee;
    H.GenreEleveHistorique = EH_Eleve;
    H.NumeroEleve = E;
    H.NumeroMatiere = Maths;
    H.NumeroMetaMatiere = M;
    H.GenreProfesseurHistorique = PH_Professeur;
    H.NumeroProfesseur = P;
    H.GenreClasseHistorique = CH_Classe;
    H.NumeroClasse = A;
    H.NumeroNiveau = FNiveau;
    H.Occurrence = 1;
    H.MoyenneEleve = AMoyenne;
    H.MoyenneClasse = Points(10);
    return H;
  }

  // The other base's establishment, in Paris, 75, France; AAdresse its address.
  Cardinal EtablissementSource(Cardinal& AAdresse) {
    const Cardinal Pays = ArticleEssai<TXiPays>(*FBase, FIdent, [](TypePays& X) {
      X.Nom = u"France";
      X.Code = u"FR";
      X.Nationalite = u"Française";
    });
    const Cardinal Dept = ArticleEssai<TXiDepartement>(*FBase, FIdent, [](TypeDepartement& X) {
      X.Code = u"75";
      X.Libelle = u"Paris";
    });
    const Cardinal Ville = ArticleEssai<TXiVille>(*FBase, FIdent, [&](TypeVille& X) {
      X.Libelle = u"Paris";
      X.NumeroDepartement = Dept;
    });
    AAdresse = ArticleEssai<TXiCoordonnees>(*FBase, FIdent, [&](TypeCoordonnees& X) {
      X.Adresse1 = u"1 rue de l'École";
      X.CodePostal = u"75005";
      X.NumeroVille = Ville;
      X.NumeroDepartement = Dept;
      X.NumeroPays = Pays;
    });
    return ArticleEssai<TXiEtablissement>(*FBase, FIdent, [&](TypeEtablissement& X) {
      X.Nom = u"Collège Jean Moulin";
      X.NumeroRNE = u"0750001A";
      X.NumeroCoordonnees = AAdresse;
    });
  }

  // The address of an establishment made in the served base is refused.
  bool FAdresseRefusee = false;
  TBaseXiVlt* FServie = nullptr;
  std::unique_ptr<TEnvironnementServices> FServices;
  Cardinal FIdentServi = 9000;
  Cardinal A = 0, P = 0, M = 0, Maths = 0, E = 0, F = 0;
};

TEST_F(ConstructionHistoriqueAutreBase, LAnneeDeLAutreBaseEstTraduiteDansLaBaseServie) {
  // The served base knows Eve under another spelling, with her national number, and another
  // pupil of Léa's names born another day.
  const Cardinal Eve = ArticleServi<TXiEleve>([](TypeEleve& X) {
    X.Nom = u"DUPONT-MARTIN";
    X.Prenom = u"Ève";
    X.NumeroNational = u"123456789AB";
  });
  ArticleServi<TXiEleve>([](TypeEleve& X) {
    X.Nom = u"Durand";
    X.Prenom = u"Léa";
    X.InfoNaissance.Date = EncodeDate(2011, 1, 1);
  });
  for (int Passe = 0; Passe < 2; ++Passe) {
    ConstruireHistorique(1, nullptr, 2);
    EXPECT_EQ(GetNumeroBaseCourante(), 1);
    const std::vector<TypeHistorique> L = Lignes(FServie);
    ASSERT_EQ(L.size(), 2u) << Passe;
    // Nothing written into the other base.
    EXPECT_EQ(FBase->Table<TXiHistorique>()->NombreArticles(), 0);
    const TXiEleveHistorique& Anciens = *FServie->Table<TXiEleveHistorique>();
    ASSERT_EQ(Anciens.NombreArticles(), 1) << Passe;
    const Cardinal Lea = Anciens.GetNumeroEleveHistorique(u"Durand", u"Léa Marie", EncodeDate(2012, 5, 6));
    EXPECT_NE(Lea, 0u);
    for (const TypeHistorique& H : L) {
      EXPECT_EQ(H.Annee, 2023u);
      if (H.GenreEleveHistorique == EH_Eleve) {
        EXPECT_EQ(H.NumeroEleve, Eve);
        EXPECT_EQ(H.MoyenneEleve, Points(12));
        EXPECT_EQ(H.Occurrence, 1u);
      } else {
        // Created at the first membership, found again at the second.
        EXPECT_EQ(H.NumeroEleve, Lea);
        EXPECT_EQ(H.MoyenneEleve, Points(8));
        EXPECT_EQ(H.Occurrence, 2u);
      }
      // The teacher, class, level, subject and meta-subject made in the served base.
      EXPECT_EQ(H.GenreProfesseurHistorique, PH_ProfesseurHistorique);
      EXPECT_EQ(FServie->Table<TXiProfesseurHistorique>()->Lire(H.NumeroProfesseur).Nom, u"Martin");
      EXPECT_EQ(H.GenreClasseHistorique, CH_ClasseHistorique);
      const TypeClasseHistorique K = FServie->Table<TXiClasseHistorique>()->Lire(H.NumeroClasse);
      EXPECT_EQ(K.Nom, u"6A");
      EXPECT_EQ(K.NumeroNiveau, H.NumeroNiveau);
      EXPECT_EQ(FServie->Table<TXiNiveau>()->Lire(H.NumeroNiveau).Libelle, u"6EME");
      const TypeMatiere X = FServie->Table<TXiMatiere>()->Lire(H.NumeroMatiere);
      EXPECT_EQ(X.Code, u"MATH");
      EXPECT_EQ(X.Libelle, u"Maths");
      EXPECT_EQ(H.NumeroMetaMatiere, X.NumeroMetaMatiere);
      EXPECT_EQ(FServie->Table<TXiMetaMatiere>()->Lire(H.NumeroMetaMatiere).Libelle, u"Sciences");
    }
    EXPECT_EQ(FServie->Table<TXiProfesseurHistorique>()->NombreArticles(), 1);
    EXPECT_EQ(FServie->Table<TXiClasseHistorique>()->NombreArticles(), 1);
  }
}

TEST_F(ConstructionHistoriqueAutreBase, LesAnneesAnterieuresSontCopieesSaufLAnneeDeLaBaseEtLesSuivantes) {
  // The other base's history: 2021 (copied, its two values merged), 2023 its own year and 2024.
  for (const auto& [Annee, Moyenne] : {std::pair<Cardinal, Integer>{2021, 10}, {2021, 14}, {2023, 3}, {2024, 5}})
    FusionnerHistorique(LigneSource(Annee, Points(Moyenne)));
  ASSERT_EQ(FBase->Table<TXiHistorique>()->NombreArticles(), 3);
  // The served base's own lines of 2021 (replaced) and 2024 (kept).
  for (const Cardinal Annee : {2021u, 2024u})
    ArticleServi<TXiHistorique>([&](TypeHistorique& H) {
      H.Annee = Annee;
      H.EstPere = true;
      H.GenreEleveHistorique = EH_EleveHistorique;
      H.NumeroEleve = 77;
      H.Occurrence = 1;
      H.MoyenneEleve = Points(1);
    });

  ConstruireHistorique(1, nullptr, 2);
  std::map<Cardinal, std::vector<TypeHistorique>> ParAnnee;
  for (const TypeHistorique& H : Lignes(FServie)) ParAnnee[H.Annee].push_back(H);
  ASSERT_EQ(ParAnnee[2021].size(), 1u);
  const TypeHistorique Copie = ParAnnee[2021][0];
  // The other base's parent merged as a fresh value.
  EXPECT_EQ(Copie.Occurrence, 1u);
  EXPECT_EQ(Copie.MoyenneEleve, Points(12));
  EXPECT_EQ(Copie.GenreEleveHistorique, EH_EleveHistorique);
  EXPECT_NE(Copie.NumeroEleve, 77u);
  // The year 2023 is the one built from the data (Eve 12, Léa 8), not the old line of 3.
  ASSERT_EQ(ParAnnee[2023].size(), 2u);
  // Eve once at 12, Léa twice at 8: nothing of the old line merged in.
  std::multiset<std::pair<Cardinal, TypeNote>> Valeurs;
  for (const TypeHistorique& H : ParAnnee[2023]) Valeurs.insert({H.Occurrence, H.MoyenneEleve});
  EXPECT_EQ(Valeurs, (std::multiset<std::pair<Cardinal, TypeNote>>{{1, Points(12)}, {2, Points(8)}}));
  ASSERT_EQ(ParAnnee[2024].size(), 1u);
  EXPECT_EQ(ParAnnee[2024][0].NumeroEleve, 77u);
}

TEST_F(ConstructionHistoriqueAutreBase, UnEtablissementEstCreeAvecLaVilleDeSonAdresse) {
  Cardinal Adresse = 0;
  const Cardinal Etab = EtablissementSource(Adresse);
  SetNumeroBaseCourante(2);
  const Integer Avant = FServie->Table<TXiEtablissement>()->NombreArticles();
  const Cardinal Cree = TrouverOuCreerEtablissementHistorique(1, Etab);
  ASSERT_NE(Cree, 0u);
  const TypeEtablissement X = FServie->Table<TXiEtablissement>()->Lire(Cree);
  EXPECT_EQ(X.Nom, u"Collège Jean Moulin");
  EXPECT_EQ(X.NumeroRNE, u"0750001A");
  EXPECT_TRUE(X.Utilisation.Contient(UE_Eleve));
  const TypeCoordonneesEtablissement C = FServie->Requetes<TRequetesEtablissement>()->GetCoordonneesEtablissement(Cree);
  EXPECT_EQ(C.Adresse1, u"1 rue de l'École");
  const TypeVille V = FServie->Table<TXiVille>()->Lire(C.NumeroVille);
  EXPECT_EQ(V.Libelle, u"Paris");
  EXPECT_EQ(V.NumeroDepartement, C.NumeroDepartement);
  EXPECT_EQ(FServie->Table<TXiDepartement>()->Lire(C.NumeroDepartement).Libelle, u"Paris");
  EXPECT_EQ(FServie->Table<TXiPays>()->Lire(C.NumeroPays).Nom, u"France");
  // Found again by its national number: no second one.
  EXPECT_EQ(TrouverOuCreerEtablissementHistorique(1, Etab), Cree);
  EXPECT_EQ(FServie->Table<TXiEtablissement>()->NombreArticles(), Avant + 1);
  EXPECT_EQ(TrouverOuCreerEtablissementHistorique(1, 0), 0u);
  // Another establishment of the same town: its department and town found again.
  const Cardinal Autre = ArticleEssai<TXiEtablissement>(*FBase, FIdent, [&](TypeEtablissement& Y) {
    Y.Nom = u"Lycée Henri IV";
    Y.NumeroRNE = u"0750002B";
    Y.NumeroCoordonnees = Adresse;
  });
  const Cardinal Second = TrouverOuCreerEtablissementHistorique(1, Autre);
  ASSERT_NE(Second, 0u);
  EXPECT_NE(Second, Cree);
  const TypeCoordonneesEtablissement C2 =
      FServie->Requetes<TRequetesEtablissement>()->GetCoordonneesEtablissement(Second);
  EXPECT_EQ(C2.NumeroVille, C.NumeroVille);
  EXPECT_EQ(C2.NumeroDepartement, C.NumeroDepartement);
  EXPECT_EQ(C2.NumeroPays, C.NumeroPays);
  SetNumeroBaseCourante(1);
}

class ConstructionHistoriqueAdresseRefusee : public ConstructionHistoriqueAutreBase {
 public:
  void SetUp() override {
    FAdresseRefusee = true;
    ConstructionHistoriqueAutreBase::SetUp();
  }
};

TEST_F(ConstructionHistoriqueAdresseRefusee, UneAdresseRefuseeAnnuleLaCreationDeLEtablissement) {
  Cardinal Adresse = 0;
  const Cardinal Etab = EtablissementSource(Adresse);
  SetNumeroBaseCourante(2);
  const Integer Avant = FServie->Table<TXiEtablissement>()->NombreArticles();
  EXPECT_EQ(TrouverOuCreerEtablissementHistorique(1, Etab), 0u);
  EXPECT_EQ(FServie->Table<TXiEtablissement>()->NombreArticles(), Avant);
  SetNumeroBaseCourante(1);
}

}  // namespace
}  // namespace test
}  // namespace qv
