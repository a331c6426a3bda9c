// A student or teacher deleted while timetable publications and web statistics name him: his publications and
// his statistics in his spaces go through their services; another person's
// stay.
#include "tests/support/school/services/people/AideServicesEleves.h"
#include "tests/support/school/tables/core/AideTableEleves.h"

#include <gtest/gtest.h>

#include "school/services/life/ServicesStatsInternet.h"
#include "school/services/people/ServiceEleve.h"
#include "school/tables/life/TableDor_StatsUtilisateurInternet.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/communication/TableDor_Publication.h"

namespace qv {
namespace {

// Checks that deleting a student or a teacher through his service also removes his publications
// and his statistics. The fixture adds the user statistics service to the list of services, and
// its helpers write publications and statistics straight into their tables and return their
// numbers. Both tests give rows to the person deleted and to another one, delete the first, then
// compare the whole list of remaining numbers with the other's single row.
class PublicationsPersonnesSupprimees : public test::ServicesEleves {
 protected:
  PublicationsPersonnesSupprimees() {
    Creer<TServiceStatsUtilisateurInternet>(Liste(), static_cast<TBaseXi*>(FBase.get()));
  }
  Cardinal Publication(TypeGenreRessourceEx AGenre, Cardinal ANumero, TypeGenrePublication AKind) {
    TypePublication P{};
    P.GenreRessourceEx = AGenre;
    P.NumeroRessource = ANumero;
    P.GenrePublication = AKind;
    return Table<TXiPublication>().Creer(P);
  }
  Cardinal Statistique(TypeGenreEspace AEspace, Cardinal ANumero) {
    TypeStatsUtilisateurInternet S{};
    S.Espace = AEspace;
    S.NumeroUtilisateur = ANumero;
    return Table<TXiStatsUtilisateurInternet>().Creer(S);
  }
};

TEST_F(PublicationsPersonnesSupprimees, UnEleveSupprimeEmporteSesPublicationsEtSesStatistiques) {
  const Cardinal N = Eleve(u"Martin"), Autre = Eleve(u"Durand");
  Publication(EleveEx, N, gpKrtHTML);
  Publication(EleveEx, N, gpKrtImpression);
  const Cardinal PublicationAutre = Publication(EleveEx, Autre, gpKrtHTML);
  // The student has one row in the Espace space and one in the Mobile space, so a deletion that
  // handled only one of the two would leave a row behind.
  Statistique(Espace_Eleve, N);
  Statistique(Mobile_Eleve, N);
  const Cardinal StatistiqueAutre = Statistique(Espace_Eleve, Autre);
  ServiceDesEleves()->Supprimer(N, true, false);
  EXPECT_FALSE(test::TableEleves(*FBase)->ArticleExiste(N));
  // Comparing the exact list checks two things at once: both publications of N are gone, and the
  // other student's remains.
  EXPECT_EQ(Table<TXiPublication>().ListeNumerosParIdent(), TCardinalDynArray{PublicationAutre});
  EXPECT_EQ(Table<TXiStatsUtilisateurInternet>().ListeNumerosParIdent(), TCardinalDynArray{StatistiqueAutre});
}

TEST_F(PublicationsPersonnesSupprimees, UnProfesseurSupprimeEmporteSesPublicationsEtSesStatistiques) {
  PreparerProfesseursServis();
  const Cardinal N = ProfesseurServi(u"Martin"), Autre = ProfesseurServi(u"Durand");
  // The resource genre goes with the number: a student and a teacher may share a number, and
  // ProfesseurEx is what ties this publication to the teacher.
  Publication(ProfesseurEx, N, gpKrtHTML);
  const Cardinal PublicationAutre = Publication(ProfesseurEx, Autre, gpKrtHTML);
  Statistique(Espace_Professeur, N);
  Statistique(Mobile_Professeur, N);
  const Cardinal StatistiqueAutre = Statistique(Espace_Professeur, Autre);
  GetServiceProfesseur(Liste())->Supprimer(N);
  EXPECT_FALSE(Table<TXiProfesseur>().ArticleExiste(N));
  EXPECT_EQ(Table<TXiPublication>().ListeNumerosParIdent(), TCardinalDynArray{PublicationAutre});
  EXPECT_EQ(Table<TXiStatsUtilisateurInternet>().ListeNumerosParIdent(), TCardinalDynArray{StatistiqueAutre});
}

}  // namespace
}  // namespace qv
