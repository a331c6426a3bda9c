// The teaching services' table: the key that finds a group's service within a class and back,
// the services of a class or a group with and without the other, the teachers of a service.
#include "../timetable/AideRelationsCours.h"

#include "school/tables/assessment/TableDor_Service.h"

namespace qv {
namespace {

class Services : public TAideRelationsCours {
 protected:
  Services() {
    FDupont = UnProfesseur(11, u"DUPONT");
    F6A = UneClasse(21, u"6A");
    F6B = UneClasse(22, u"6B");
    FLatin = Article(FGroupes, 31, [](TypeGroupe& G) { G.NomVELTRAC = u"LATIN"; });
    FDeClasse = Service(GS_Matiere, F6A, 0);
    FDeGroupe = Service(GS_Matiere, 0, FLatin);
    FDeGroupeEn6A = Service(GS_Matiere, F6A, FLatin);
  }
  Cardinal Service(TypeGenreService AGenre, Cardinal AClasse, Cardinal AGroupe, Cardinal AProfesseur = 0) {
    TypeService S;
    FServices.InitialiserContenu(S);
    S.GenreService = AGenre;
    S.NumeroMatiere = FMaths;
    S.NumeroProfesseur = AProfesseur ? AProfesseur : FDupont;
    S.NumeroClasse = AClasse;
    S.NumeroGroupe = AGroupe;
    return FServices.Creer(S);
  }

  TXiService& FServices = *FBase->Table<TXiService>();
  Cardinal FDupont = 0, F6A = 0, F6B = 0, FLatin = 0, FDeClasse = 0, FDeGroupe = 0, FDeGroupeEn6A = 0;
};

TEST_F(Services, LeServiceDUnGroupeDansUneClasseEtSansClasse) {
  EXPECT_ANY_THROW(Service(GS_Matiere, F6A, FLatin));  // the key is unique
  EXPECT_EQ(FServices.GetServiceSansClasse(FDeGroupeEn6A), FDeGroupe);
  EXPECT_EQ(FServices.GetServiceSansClasse(FDeGroupe), 0u);
  EXPECT_EQ(FServices.GetServiceSansClasse(FDeClasse), 0u);
  EXPECT_EQ(FServices.GetServiceDeGroupeDeClasse(FDeGroupe, F6A), FDeGroupeEn6A);
  EXPECT_EQ(FServices.GetServiceDeGroupeDeClasse(FDeGroupe, F6B), 0u);
  EXPECT_EQ(FServices.GetServiceDeGroupeDeClasse(FDeClasse, F6A), 0u);
  EXPECT_TRUE(FServices.EstServiceDeGroupeDeClasse(FDeGroupeEn6A));
  EXPECT_FALSE(FServices.EstServiceDeGroupeDeClasse(FDeGroupe));
  EXPECT_TRUE(FServices.EstServiceSansClasse(FDeGroupe));
  EXPECT_FALSE(FServices.EstServiceSansClasse(FDeClasse));
  EXPECT_FALSE(FServices.EstServiceSansClasse(999));
  // A subject is required; class, group and teacher must exist when given.
  TypeService S = FServices.Lire(FDeClasse);
  S.NumeroClasse = 999;
  EXPECT_ANY_THROW(FServices.Creer(S));
}

TEST_F(Services, ServicesDeClasseEtDeGroupe) {
  EXPECT_EQ(FServices.GetListeServicesDeClasse(F6A, true), (TCardinalDynArray{FDeClasse, FDeGroupeEn6A}));
  EXPECT_EQ(FServices.GetListeServicesDeClasse(F6A, false), TCardinalDynArray{FDeClasse});
  EXPECT_EQ(FServices.GetListeServicesDeGroupe(FLatin, true), (TCardinalDynArray{FDeGroupe, FDeGroupeEn6A}));
  EXPECT_EQ(FServices.GetListeServicesDeGroupe(FLatin, false), TCardinalDynArray{FDeGroupe});
  EXPECT_TRUE(FServices.GetListeServicesDeClasse(0, true).empty());
  EXPECT_TRUE(FServices.GetListeServicesDeGroupe(0, true).empty());
}

TEST_F(Services, ProfesseursDuService) {
  const Cardinal LSousMatiere = Service(GS_SousMatiere, F6B, 0);
  EXPECT_EQ(FServices.ProfesseursDuService(FDeClasse, true), TCardinalDynArray{FDupont});
  EXPECT_TRUE(FServices.ProfesseursDuService(FDeClasse, false).empty());
  EXPECT_EQ(FServices.ProfesseursDuService(LSousMatiere, false), TCardinalDynArray{FDupont});
  EXPECT_TRUE(FServices.ProfesseursDuService(999, true).empty());
}

}  // namespace
}  // namespace qv
