// The meetings through the services of a school base: a student, a teacher and a guardian holding
// a meeting are deleted, the meeting with them (a meeting another guardian still attends keeps
// it); a subject's deletion clears it from the meetings' subjects; the sessions moved to another
// calendar period.
#include "tests/support/school/services/people/AideServicesEleves.h"

#include <gtest/gtest.h>

#include "school/services/life/I_ServiceRelationRencontreMatiere.h"
#include "school/services/life/I_ServiceSessionRencontre.h"
#include "school/services/life/RetraitResponsableRencontres.h"
#include "school/services/people/I_ServiceProfesseur.h"
#include "school/services/people/I_ServiceRelationEleveResponsable.h"
#include "school/services/people/I_ServiceResponsable.h"
#include "school/tables/life/TableDor_RelationRencontreMatiere.h"
#include "school/tables/life/TableDor_RelationRencontreResponsable.h"
#include "school/tables/life/TableDor_Rencontre.h"
#include "school/tables/life/TableDor_SessionRencontre.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/people/TableDor_AutorisationProfesseur.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/timetable/TableDor_PeriodeCalendrier.h"
#include "services/ExceptionsServices.h"

namespace qv {
namespace {

using namespace test;

class RencontresServices : public ServicesEleves {
 protected:
  RencontresServices() {
    PreparerProfesseursServis();
    FPeriode = Periode(u"Année");
    TypeClasse C{};
    C.Ident = 1;
    C.Nom = u"6A";
    FClasse = Table<TXiClasse>().CreerArticleSansControle(C);
    FSession = Article<TXiSessionRencontre>([&](TypeSessionRencontre& S) {
      S.Libelle = u"Novembre";
      S.NumeroPeriodeCalendrier = FPeriode;
    });
  }
  Cardinal Periode(const char16_t* ALibelle) {
    return Article<TXiPeriodeCalendrier>([&](TypePeriodeCalendrier& P) { P.Libelle = ALibelle; });
  }
  Cardinal Professeur(const String& ANom) { return ProfesseurServi(ANom); }
  Cardinal Responsable(const String& ANom) {
    Cardinal N = 0;
    GetServiceResponsable(Liste())->Creer(ANom, u"Jean", u"", 0, N);
    return N;
  }
  // A meeting of the student with the teacher, attended by those guardians, about subject 0.
  Cardinal Rencontre(Cardinal AEleve, Cardinal AProfesseur, std::initializer_list<Cardinal> AResponsables) {
    const Cardinal M = Article<TXiRencontre>([&](TypeRencontre& R) {
      R.NumeroSessionRencontre = FSession;
      R.NumeroEleve = AEleve;
      R.NumeroClasse = FClasse;
      R.NumeroProfesseur = AProfesseur;
    });
    for (const Cardinal G : AResponsables)
      Article<TXiRelationRencontreResponsable>([&](TypeRelationRencontreResponsable& L) {
        L.NumeroRencontre = M;
        L.NumeroResponsable = G;
      });
    Article<TXiRelationRencontreMatiere>([&](TypeRelationRencontreMatiere& L) { L.NumeroRencontre = M; });
    return M;
  }
  bool Existe(Cardinal ARencontre) { return Table<TXiRencontre>().ArticleExiste(ARencontre); }
  Cardinal NombreLiens() {
    return Table<TXiRelationRencontreResponsable>().NombreArticles() + Table<TXiRelationRencontreMatiere>().NombreArticles();
  }

  Cardinal FPeriode = 0, FClasse = 0, FSession = 0;
};

// Each person holding a meeting is deleted with it and its links; a meeting another guardian
// attends loses only the deleted guardian's link.
TEST_F(RencontresServices, LaPersonneEstSupprimeeAvecSaRencontre) {
  const Cardinal E1 = Eleve(u"Durand"), E2 = Eleve(u"Martin"), E3 = Eleve(u"Petit");
  const Cardinal P1 = Professeur(u"Dupont"), P2 = Professeur(u"Bernard");
  const Cardinal Seul = Responsable(u"Seul"), Partage = Responsable(u"Partage"), Autre = Responsable(u"Autre");
  const Cardinal DeLEleve = Rencontre(E1, P2, {Autre});
  const Cardinal DuProfesseur = Rencontre(E2, P1, {});
  const Cardinal DuResponsable = Rencontre(E3, P2, {Seul});
  const Cardinal Commune = Rencontre(E3, P2, {Partage, Autre});
  ASSERT_EQ(NombreLiens(), 8u);

  ServiceDesEleves()->Supprimer(E1, true, false);
  EXPECT_FALSE(Eleves().ArticleExiste(E1));
  EXPECT_FALSE(Existe(DeLEleve));
  GetServiceProfesseur(Liste())->Supprimer(P1);
  EXPECT_FALSE(Table<TXiProfesseur>().ArticleExiste(P1));
  EXPECT_FALSE(Existe(DuProfesseur));
  GetServiceResponsable(Liste())->Supprimer(Seul);
  EXPECT_FALSE(Table<TXiResponsable>().ArticleExiste(Seul));
  EXPECT_FALSE(Existe(DuResponsable));
  GetServiceResponsable(Liste())->Supprimer(Partage);
  EXPECT_TRUE(Existe(Commune));
  EXPECT_EQ(Table<TXiRelationRencontreResponsable>().GetListeResponsablesDeRencontre(Commune),
            TCardinalDynArray{Autre});
  // The meeting left, with its guardian and its subject link.
  EXPECT_EQ(Table<TXiRencontre>().NombreArticles(), 1u);
  EXPECT_EQ(NombreLiens(), 2u);
}

// Before a subject's deletion: a link of that subject keeps a user's subject it shows and goes otherwise;
// a link showing it in place of its own shows none and goes when it has none of its own.
TEST_F(RencontresServices, NettoyageDesMatieresDesRencontres) {
  const Cardinal E = Eleve(u"Durand"), P = Professeur(u"Dupont");
  const auto Matiere = [&](const char16_t* ACode) {
    return Article<TXiMatiere>([&](TypeMatiere& X) { X.Code = X.Libelle = ACode; });
  };
  const Cardinal Vide = Table<TXiMatiere>().NumeroMatiereVide();
  ASSERT_NE(Vide, 0u);
  const Cardinal Supprimee = Matiere(u"MATHS"), Autre = Matiere(u"FRANC"), Montree = Matiere(u"ALL");
  const struct {
    Cardinal Matiere, MatiereUtilisateur;
    bool Reste;
    Cardinal MatiereApres, MatiereUtilisateurApres;
  } Cas[] = {{Supprimee, 0, false, 0, 0},           {Supprimee, Vide, false, 0, 0},
             {Supprimee, Montree, true, 0, Montree}, {Autre, Supprimee, true, Autre, Vide},
             {0, Supprimee, false, 0, 0},           {Autre, Montree, true, Autre, Montree}};
  // Each case on a meeting of its own: a subject is linked once to a meeting.
  std::vector<Cardinal> Liens;
  for (const auto& C : Cas) {
    const Cardinal M = Rencontre(E, P, {});
    Liens.push_back(Article<TXiRelationRencontreMatiere>([&](TypeRelationRencontreMatiere& L) {
      L.NumeroRencontre = M;
      L.NumeroMatiere = C.Matiere;
      L.NumeroMatiereUtilisateur = C.MatiereUtilisateur;
    }));
  }
  ServiceRecense<IServiceRelationRencontreMatiere>(Liste())->NettoyerSurSuppressionMatiere(Supprimee);
  for (size_t I = 0; I < std::size(Cas); ++I) {
    SCOPED_TRACE(testing::Message() << I);
    TypeRelationRencontreMatiere L;
    ASSERT_EQ(Table<TXiRelationRencontreMatiere>().LireArticle(Liens[I], L), Cas[I].Reste);
    if (!Cas[I].Reste) continue;
    EXPECT_EQ(L.NumeroMatiere, Cas[I].MatiereApres);
    EXPECT_EQ(L.NumeroMatiereUtilisateur, Cas[I].MatiereUtilisateurApres);
  }
  // Nothing names the subject any longer: the table lets it go.
  EXPECT_NO_THROW(Table<TXiMatiere>().Supprimer(Supprimee));
}

// The sessions take the period; a missing period or 0 is refused before anything changes; a
// missing session goes into the partial result.
TEST_F(RencontresServices, SessionsDeplaceesVersUnePeriode) {
  const Cardinal Autre = Periode(u"Trimestre 1");
  const Cardinal S2 = Article<TXiSessionRencontre>([&](TypeSessionRencontre& S) {
    S.Libelle = u"Mars";
    S.NumeroPeriodeCalendrier = FPeriode;
  });
  const TRef<IServiceSessionRencontre> Service = ServiceRecense<IServiceSessionRencontre>(Liste());
  EXPECT_ANY_THROW(Service->ModifierPeriodeCalendrierTableau({FSession}, 0, OOT_AnnulerSiErreur));
  EXPECT_ANY_THROW(Service->ModifierPeriodeCalendrierTableau({FSession}, 999, OOT_AnnulerSiErreur));
  EXPECT_EQ(Table<TXiSessionRencontre>().GetListeSessionsRencontreDePeriode(FPeriode), (TCardinalDynArray{FSession, S2}));
  const TRef<IResultat> R = Service->ModifierPeriodeCalendrierTableau({FSession, 999, S2}, Autre, OOT_ContinuerSiErreur);
  EXPECT_TRUE(R);
  EXPECT_EQ(Table<TXiSessionRencontre>().GetListeSessionsRencontreDePeriode(Autre), (TCardinalDynArray{FSession, S2}));
  EXPECT_TRUE(Table<TXiSessionRencontre>().GetListeSessionsRencontreDePeriode(FPeriode).empty());
  EXPECT_ANY_THROW(Service->ModifierPeriodeCalendrierTableau({FSession, 999}, FPeriode, OOT_AnnulerSiErreur));
  EXPECT_EQ(Table<TXiSessionRencontre>().Lire(FSession).NumeroPeriodeCalendrier, Autre);
}

}  // namespace
}  // namespace qv
