// The students' memberships by dates: a table of class moves (marks keeping the student in the
// class he leaves, a start after the end, no class taking him out of his groups); group periods
// that touch joined; the middle of a group membership left, its marks deleted and journalled; a
// student of an array whose move fails leaving nothing behind; a second membership ending the same
// day refused.
#include "tests/support/school/services/people/AideServicesEleves.h"

#include <gtest/gtest.h>

#include <tuple>

#include "core/base/Chaines.h"

#include "school/services/teaching/ServiceGroupe.interface.h"
#include "school/services/teaching/ServiceRelationRessourceEleve.h"
#include "school/services/people/ServicesSuiviProvisoires.h"
#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/assessment/TableDor_NoteDEleve.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"
#include "tests/support/core/config/JournauxEssai.h"
#include "tests/support/school/services/people/AideJournalPersonnesStandIns.h"

namespace qv {
namespace test {
namespace {

using GR = TypeGenreRessource;
constexpr TDateTime cDebutMembre = 45170, cFinMembre = 45470;

// The competences' stand-in refusing the change of class of one student.
class TCompetencesEssai : public TIServiceRelationElevePilierDeCompetenceProvisoire {
 public:
  using TIServiceRelationElevePilierDeCompetenceProvisoire::TIServiceRelationElevePilierDeCompetenceProvisoire;
  Cardinal Refuse = 0;
  void ModifierLesCompetencesDEleveNumeroSuiteAChangmentClasse(Cardinal AEleve, Cardinal ANouvelle,
                                                               Cardinal AAncienne) override {
    if (AEleve == Refuse) throw Exception(u"Refus du service");
    TIServiceRelationElevePilierDeCompetenceProvisoire::ModifierLesCompetencesDEleveNumeroSuiteAChangmentClasse(
        AEleve, ANouvelle, AAncienne);
  }
};

// A membership as the tests compare them.
using TLienMembre = std::tuple<GR, Cardinal, TDateTime, TDateTime>;

class ServiceRelationRessourceEleve : public ServicesEleves {
 protected:
  ServiceRelationRessourceEleve() {
    FBase->Parametres<TParametresAnnee>()->SetPremiereEtDerniereDate(true, cFinMembre, cDebutMembre);
    FCompetences = Creer<TCompetencesEssai>(Liste(), FBase.get());
    FX = Classe(u"X");
    FY = Classe(u"Y");
    GetServiceGroupe(Liste())->Creer(u"G", false, false, FGroupe);
  }

  TRef<IServiceRelationRessourceEleve> Service() { return ServiceRecense<IServiceRelationRessourceEleve>(Liste()); }
  TXiRelationRessourceEleve& Relations() { return *FBase->Table<TXiRelationRessourceEleve>(); }
  Cardinal Classe(const String& ANom) {
    TypeClasse K;
    FBase->Table<TXiClasse>()->InitialiserContenu(K);
    K.Ident = 900 + FBase->Table<TXiClasse>()->NombreArticles();
    K.Nom = ANom;
    return FBase->Table<TXiClasse>()->CreerArticleSansControle(K);
  }
  Cardinal Membre(Cardinal AEleve, GR AGenre, Cardinal ARessource, TDateTime ADebut = cDebutMembre, TDateTime AFin = cFinMembre) {
    Cardinal N = 0;
    GetServiceRelationRessourceEleveDor()->CreerAvecDates(ARessource, AGenre, AEleve, ADebut, AFin, N);
    return N;
  }
  TRef<IServiceRelationRessourceEleveDor> GetServiceRelationRessourceEleveDor() {
    return ServiceRecense<IServiceRelationRessourceEleveDor>(Liste());
  }
  // A mark of the student in a test of that date, in a service of the group when AGroupe.
  Cardinal Note(Cardinal AEleve, TDateTime ADate, Cardinal AGroupe = 0) {
    // One service per group (the services' key holds the group): the group's, or the one without.
    auto& Services = *FBase->Table<TXiService>();
    TypeService S;
    Services.InitialiserContenu(S);
    S.Ident = 950 + Services.NombreArticles();
    S.NumeroGroupe = AGroupe;
    S.IdentServicePere = S.Ident;
    Cardinal Service = Services.GetNumeroService(S.GenreService, 0, 0, AGroupe, 0);
    if (Service == 0) Service = Services.CreerArticleSansControle(S);
    TypeDevoir D;
    FBase->Table<TXiDevoir>()->InitialiserContenu(D);  // a GUID of its own
    D.Ident = 970 + FBase->Table<TXiDevoir>()->NombreArticles();
    D.NumeroService = Service;
    D.DateDevoir = ADate;
    TypeNoteDEleve N{};
    N.Ident = 990 + FBase->Table<TXiNoteDEleve>()->NombreArticles();
    N.NumeroEleve = AEleve;
    N.NumeroDevoir = FBase->Table<TXiDevoir>()->CreerArticleSansControle(D);
    return FBase->Table<TXiNoteDEleve>()->CreerArticleSansControle(N);
  }
  // The student's memberships, by kind then end date.
  std::vector<TLienMembre> Liens(Cardinal AEleve) {
    std::vector<TLienMembre> R;
    for (const Cardinal N : Relations().NumerosRelationsDEleve(AEleve)) {
      const TypeRelationRessourceEleve L = Relations().Lire(N);
      R.emplace_back(L.GenreRessource, L.NumeroRessource, L.DateDebut, L.DateFin);
    }
    std::sort(R.begin(), R.end());
    return R;
  }

  TRef<TCompetencesEssai> FCompetences;
  Cardinal FX = 0, FY = 0, FGroupe = 0;
};

// A student of X for the year (and of the group) moved by the case; his memberships after.
TEST_F(ServiceRelationRessourceEleve, DeplacementsDeClasse) {
  constexpr TDateTime A = 45300;
  struct TCas {
    const char* Nom;
    TDateTime DateNote;  // 0: no mark
    bool DansGroupe;
    Cardinal TClasse;    // 0: X, 1: Y, 2: no class
    TDateTime Debut, Fin;
    std::vector<TLienMembre> Attendu;  // with X, Y and the group as 1, 2 and 3
  };
  const TCas Cas[] = {
      {"sans note", 0, false, 1, A, cFinMembre, {{GR::Classe, 1, cDebutMembre, A - 1}, {GR::Classe, 2, A, cFinMembre}}},
      {"derniere note dans la periode", A + 10, false, 1, A, cFinMembre,
       {{GR::Classe, 1, cDebutMembre, A + 10}, {GR::Classe, 2, A + 11, cFinMembre}}},
      {"note le dernier jour", A + 20, false, 1, A, A + 20, {{GR::Classe, 1, cDebutMembre, cFinMembre}}},
      {"periode au milieu", 0, false, 1, A, A + 9,
       {{GR::Classe, 1, cDebutMembre, A - 1}, {GR::Classe, 1, A + 10, cFinMembre}, {GR::Classe, 2, A, A + 9}}},
      {"debut apres la fin", 0, false, 1, A + 1, A, {{GR::Classe, 1, cDebutMembre, cFinMembre}}},
      {"meme classe", 0, false, 0, A, cFinMembre, {{GR::Classe, 1, cDebutMembre, cFinMembre}}},
      {"sans classe, hors des groupes", 0, true, 2, A, cFinMembre,
       {{GR::Groupe, 3, cDebutMembre, A - 1}, {GR::Classe, 1, cDebutMembre, A - 1}}},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    const Cardinal E = Eleve(String(u"Eleve") + IntToStr(Integer(Eleves().NombreArticles())));
    Membre(E, GR::Classe, FX);
    if (C.DansGroupe) Membre(E, GR::Groupe, FGroupe);
    if (C.DateNote) Note(E, C.DateNote);
    const Cardinal Classes[] = {FX, FY, 0};
    Service()->AffecterEleveALaClasse(E, Classes[C.TClasse], C.Debut, C.Fin + 0.75);
    std::vector<TLienMembre> Attendu;
    for (const auto& [Genre, R, Debut, Fin] : C.Attendu)
      Attendu.emplace_back(Genre, R == 1 ? FX : R == 2 ? FY : FGroupe, Debut, Fin);
    std::sort(Attendu.begin(), Attendu.end());
    EXPECT_EQ(Liens(E), Attendu);
  }
  EXPECT_THROW(Service()->AffecterEleveALaClasse(0, FY, A, cFinMembre), EExceptionArticleInexistant);
  EXPECT_THROW(Service()->AffecterEleveALaClasse(Eleve(u"Z"), 98765, A, cFinMembre), EExceptionArticleInexistant);
}

// Two group periods that touch make one membership; leaving the middle of it leaves two and
// deletes, journalled, the marks of the group's services dated in the days left (not the others).
TEST_F(ServiceRelationRessourceEleve, GroupesJointsPuisQuittesAuMilieu) {
  const Cardinal E = Eleve(u"Durand");
  Membre(E, GR::Classe, FX);
  Service()->AjouterEleveAuGroupe(E, FGroupe, cDebutMembre, 45299);
  Service()->AjouterEleveAuGroupe(E, FGroupe, 45300, cFinMembre);
  EXPECT_EQ(Liens(E), (std::vector<TLienMembre>{{GR::Groupe, FGroupe, cDebutMembre, cFinMembre}, {GR::Classe, FX, cDebutMembre, cFinMembre}}));
  const Cardinal Dedans = Note(E, 45305, FGroupe), Avant = Note(E, 45250, FGroupe), Ailleurs = Note(E, 45306);
  test::TJournauxEssaiPublies Journaux;
  Service()->SupprimerEleveDuGroupe(E, FGroupe, 45300, 45310);
  EXPECT_EQ(Liens(E), (std::vector<TLienMembre>{{GR::Groupe, FGroupe, cDebutMembre, 45299},
                                          {GR::Groupe, FGroupe, 45311, cFinMembre},
                                          {GR::Classe, FX, cDebutMembre, cFinMembre}}));
  auto& Notes = *FBase->Table<TXiNoteDEleve>();
  EXPECT_FALSE(Notes.ArticleExiste(Dedans));
  EXPECT_TRUE(Notes.ArticleExiste(Avant));
  EXPECT_TRUE(Notes.ArticleExiste(Ailleurs));
  ASSERT_EQ(Journaux->FEntrees.size(), 1u);
  EXPECT_NE(Journaux->FEntrees[0].find(u"élève " + IntToStr(Integer(E))), String::npos);
}

// A student whose move fails leaves nothing of it behind; the others are moved. A second
// membership of the same resource ending the same day is refused and nothing is added.
TEST_F(ServiceRelationRessourceEleve, EchecDUnElementEtFinEnDouble) {
  const Cardinal E1 = Eleve(u"Un"), E2 = Eleve(u"Deux");
  Membre(E1, GR::Classe, FX);
  Membre(E2, GR::Classe, FX);
  FCompetences->Refuse = E2;
  const TRef<IResultat> R = Service()->AffecterClasseTableauEleves({E1, E2}, FY, cDebutMembre, cFinMembre, OOT_ContinuerSiErreur);
  EXPECT_EQ(Liens(E1), (std::vector<TLienMembre>{{GR::Classe, FY, cDebutMembre, cFinMembre}}));
  EXPECT_EQ(Liens(E2), (std::vector<TLienMembre>{{GR::Classe, FX, cDebutMembre, cFinMembre}}));
  const TRef<IResultatOperationTableau> Partiel = Supports<IResultatOperationTableau>(R);
  ASSERT_TRUE(Partiel);
  EXPECT_EQ(Partiel->NbErreurs(), 1);

  const Integer Avant = Relations().NombreArticles();
  EXPECT_ANY_THROW(Membre(E1, GR::Classe, FY, 45200, cFinMembre));
  EXPECT_EQ(Relations().NombreArticles(), Avant);
  // Two group periods of one student: the first may not be stretched to end with the second.
  const Cardinal Premiere = Membre(E1, GR::Groupe, FGroupe, cDebutMembre, 45200);
  Membre(E1, GR::Groupe, FGroupe, 45300, cFinMembre);
  const std::vector<TLienMembre> AvantFin = Liens(E1);
  EXPECT_ANY_THROW(Service()->ModifierDateFinTableau({Premiere}, cFinMembre, OOT_AnnulerSiErreur));
  EXPECT_EQ(Liens(E1), AvantFin);
}

}  // namespace
}  // namespace test
}  // namespace qv
