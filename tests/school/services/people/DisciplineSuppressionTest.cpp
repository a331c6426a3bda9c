// The discipline tables through the services of a school base: a student is deleted with his
// punishments (their executions and postponements), lateness, sanctions, dossiers and exemptions; a teacher
// and a staff member named as requesters, supervisors or reporters are deleted, the rows keeping 0;
// a step refused undoes the whole deletion; the national format's lateness creation.
#include "tests/support/school/services/people/AideServicesEleves.h"

#include <gtest/gtest.h>

#include "school/services/life/ServiceSanction.h"
#include "school/services/life/ServiceDossier.h"
#include "school/services/people/ServiceAutorisationPersonnel.interface.h"
#include "school/services/people/I_ServicePersonnel.h"
#include "school/services/people/ServiceAutorisationPersonnel.h"
#include "school/services/people/I_ServiceProfesseur.h"
#include "school/services/life/I_ServiceDispense.h"
#include "school/tables/life/TableDor_Dispense.h"
#include "school/tables/life/TableDor_Dossier.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/life/TableDor_ElementDossier.h"
#include "school/tables/life/TableDor_NaturePunition.h"
#include "school/tables/life/TableDor_NatureSanction.h"
#include "school/tables/life/TableDor_ObjetDossier.h"
#include "school/tables/life/TableDor_ProgrammationPunition.h"
#include "school/tables/life/TableDor_Punition.h"
#include "school/tables/life/TableDor_ReportPunition.h"
#include "school/tables/life/TableDor_Retard.h"
#include "school/tables/life/TableDor_Sanction.h"
#include "school/tables/people/TableDor_AutorisationPersonnel.h"
#include "school/tables/people/TableDor_AutorisationProfesseur.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "services/ServiceDeListe.h"
#include "school/services/core/ServiceRetard.interface.h"

namespace qv {
namespace {

using namespace test;

// The sanctions' service refusing its deletions after making them.
class TSanctionRefusee : public TServiceSanction {
 public:
  using TServiceSanction::TServiceSanction;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableau, TypeOptionOperationTableau AOption) override {
    TServiceSanction::SupprimerTableau(ATableau, AOption);
    throw Exception(u"refus");
  }
};

class DisciplineServices : public ServicesEleves {
 protected:
  DisciplineServices() {
    PreparerProfesseursServis();
    Creer<TServiceAutorisationPersonnel>(Liste(), FBase.get(), FBase->Table<TXiAutorisationPersonnel>());
    Cardinal Profil = 0;
    GetServiceAutorisationPersonnel(Liste())->Creer(u"Profil 1", Profil);
    Table<TXiAutorisationPersonnel>().SetNumeroProfilParDefaut(Profil);
    FObjet = Article<TXiObjetDossier>([](TypeObjetDossier& O) { O.Libelle = u"Insulte"; });
    FNature = Article<TXiNaturePunition>([](TypeNaturePunition& N) { N.Libelle = u"Retenue"; });
    FNatureSanction = Article<TXiNatureSanction>([](TypeNatureSanction& N) { N.Libelle = u"Blâme"; });
  }
  Cardinal Professeur(const String& ANom) { return ProfesseurServi(ANom); }
  Cardinal Personnel(const String& ANom) {
    Cardinal N = 0;
    GetServicePersonnel(Liste())->Creer(ANom, u"Paul", N);
    return N;
  }
  // A punishment of the student with one execution postponed, a lateness, a sanction and a
  // behaviour dossier holding the punishment and the lateness; the requester, supervisors and
  // reporter as given.
  struct TLignes {
    Cardinal Punition, Programmation, Report, Retard, Sanction, Dossier;
  };
  TLignes Lignes(Cardinal AEleve, Cardinal AProfesseur = 0, Cardinal APersonnel = 0) {
    TLignes L{};
    L.Punition = Article<TXiPunition>([&](TypePunition& P) {
      P.NumeroEleve = AEleve;
      P.NumeroNaturePunition = FNature;
      P.NumeroProfesseurDemandeur = AProfesseur;
      P.NumeroPersonnelDemandeur = APersonnel;
    });
    L.Report = Article<TXiReportPunition>([&](TypeReportPunition& R) {
      R.NumeroProfesseurSurveillant = AProfesseur;
      R.NumeroPersonnelSurveillant = APersonnel;
    });
    L.Programmation = Article<TXiProgrammationPunition>([&](TypeProgrammationPunition& P) {
      P.NumeroPunition = L.Punition;
      P.NumeroReportPunition = L.Report;
      P.NumeroProfesseurSurveillant = AProfesseur;
      P.NumeroPersonnelSurveillant = APersonnel;
    });
    L.Retard = Article<TXiRetard>([&](TypeRetard& R) {
      R.NumeroEleve = AEleve;
      R.Place = 10;
      R.NumeroProfesseur = AProfesseur;
    });
    L.Sanction = Article<TXiSanction>([&](TypeSanction& S) {
      S.NumeroEleve = AEleve;
      S.NumeroNatureSanction = FNatureSanction;
      S.NumeroObjetDossier = FObjet;
      S.NumeroPersonnel = APersonnel;
    });
    L.Dossier = Article<TXiDossier>([&](TypeDossier& D) {
      D.NumeroEleve = AEleve;
      D.NumeroObjetDossier = FObjet;
      D.NumeroProfesseur = AProfesseur;
      D.NumeroPersonnel = APersonnel;
    });
    for (const auto& Lien : {std::pair{GE_Punition, L.Punition}, {GE_Retard, L.Retard}, {GE_Sanction, L.Sanction}})
      Article<TXiElementDossier>([&](TypeElementDossier& E) {
        E.NumeroDossier = L.Dossier;
        E.GenreElement = Lien.first;
        E.NumeroElement = Lien.second;
      });
    return L;
  }
  Cardinal Nombre() {
    return Table<TXiPunition>().NombreArticles() + Table<TXiProgrammationPunition>().NombreArticles() +
           Table<TXiReportPunition>().NombreArticles() + Table<TXiRetard>().NombreArticles() +
           Table<TXiSanction>().NombreArticles() + Table<TXiDossier>().NombreArticles() +
           Table<TXiElementDossier>().NombreArticles();
  }

  Cardinal FObjet = 0, FNature = 0, FNatureSanction = 0;
};

TEST_F(DisciplineServices, LEleveEstSupprimeAvecSesPunitionsRetardsSanctionsEtDossiers) {
  const Cardinal E = Eleve(u"Durand"), Autre = Eleve(u"Martin");
  Lignes(E);
  const TLignes Reste = Lignes(Autre);
  ASSERT_EQ(Nombre(), 18u);
  // Each holds an exemption, which a dossier of his cites.
  const Cardinal Matiere = Article<TXiMatiere>([](TypeMatiere& M) { M.Libelle = u"EPS"; });
  Cardinal Dispense = 0, DispenseAutre = 0;
  GetServiceDispense(Liste())->Creer(E, Matiere, 46000, 46010, u"", Dispense);
  GetServiceDispense(Liste())->Creer(Autre, Matiere, 46000, 46010, u"", DispenseAutre);
  Article<TXiElementDossier>([&](TypeElementDossier& X) {
    X.NumeroDossier = Table<TXiDossier>().GetListeDossiersDEleve(E).front();
    X.GenreElement = GE_Dispense;
    X.NumeroElement = Dispense;
  });
  ServiceDesEleves()->Supprimer(E, true, false);
  EXPECT_FALSE(Eleves().ArticleExiste(E));
  EXPECT_EQ(Nombre(), 9u);
  EXPECT_FALSE(Table<TXiDispense>().ArticleExiste(Dispense));
  EXPECT_TRUE(Table<TXiDispense>().ArticleExiste(DispenseAutre));
  EXPECT_EQ(Table<TXiElementDossier>().GetListeElementsDeDossier(Reste.Dossier).size(), 3u);
  EXPECT_TRUE(Table<TXiProgrammationPunition>().ArticleExiste(Reste.Programmation));
}

// A teacher and a staff member named everywhere a person may be: deleted, the rows kept with 0.
TEST_F(DisciplineServices, LeProfesseurEtLePersonnelSontRetiresDesLignes) {
  const Cardinal E = Eleve(u"Durand");
  const Cardinal P = Professeur(u"Dupont"), S = Personnel(u"Leroy");
  const TLignes LP = Lignes(E, P, 0);
  Table<TXiRetard>().Modifier(LP.Retard, [&] {
    TypeRetard R = Table<TXiRetard>().Lire(LP.Retard);
    R.Place = 11;
    return R;
  }());
  const TLignes LS = Lignes(E, 0, S);
  GetServiceProfesseur(Liste())->Supprimer(P);
  GetServicePersonnel(Liste())->Supprimer(S);
  EXPECT_FALSE(Table<TXiProfesseur>().ArticleExiste(P));
  EXPECT_FALSE(Table<TXiPersonnel>().ArticleExiste(S));
  ASSERT_EQ(Nombre(), 18u);
  for (const TLignes& L : {LP, LS}) {
    const TypePunition Pu = Table<TXiPunition>().Lire(L.Punition);
    EXPECT_EQ(Pu.NumeroProfesseurDemandeur + Pu.NumeroPersonnelDemandeur, 0u);
    const TypeProgrammationPunition Pr = Table<TXiProgrammationPunition>().Lire(L.Programmation);
    EXPECT_EQ(Pr.NumeroProfesseurSurveillant + Pr.NumeroPersonnelSurveillant, 0u);
    const TypeReportPunition R = Table<TXiReportPunition>().Lire(L.Report);
    EXPECT_EQ(R.NumeroProfesseurSurveillant + R.NumeroPersonnelSurveillant, 0u);
    const TypeDossier D = Table<TXiDossier>().Lire(L.Dossier);
    EXPECT_EQ(D.NumeroProfesseur + D.NumeroPersonnel, 0u);
    EXPECT_EQ(Table<TXiRetard>().Lire(L.Retard).NumeroProfesseur, 0u);
    EXPECT_EQ(Table<TXiSanction>().Lire(L.Sanction).NumeroPersonnel, 0u);
  }
}

// The sanctions' step refused after the punishments', lateness' and dossiers' went: all come back.
TEST_F(DisciplineServices, UnRefusDefaitToutLaSuppression) {
  const Cardinal E = Eleve(u"Durand");
  Lignes(E);
  Creer<TSanctionRefusee>(Liste(), FBase.get());
  EXPECT_THROW(ServiceDesEleves()->Supprimer(E, true, false), Exception);
  EXPECT_TRUE(Eleves().ArticleExiste(E));
  EXPECT_EQ(Nombre(), 9u);
}

// The national format's alignment creates a lateness: one per student and place.
TEST_F(DisciplineServices, LeRetardCreeParLeServeur) {
  const Cardinal E = Eleve(u"Durand");
  Cardinal N = 0;
  GetServiceRetard(Liste())->Creer(E, 30, 0, 5, 0, N);
  ASSERT_NE(N, 0u);
  EXPECT_EQ(Table<TXiRetard>().Lire(N).Duree, 5u);
  Cardinal Second = 0;
  EXPECT_ANY_THROW(GetServiceRetard(Liste())->Creer(E, 30, 0, 5, 0, Second));
  EXPECT_ANY_THROW(GetServiceRetard(Liste())->Creer(0, 31, 0, 5, 0, Second));
  EXPECT_EQ(Table<TXiRetard>().NombreArticles(), 1u);
}

}  // namespace
}  // namespace qv
