// The staff members through the services of a school base: deleting a login record, a rights
// profile or an address that a member holds looks after the member; a refusal changes nothing.
#include "AideServicesEleves.h"

#include <gtest/gtest.h>

#include "school/services/people/I_ServiceAutorisationPersonnel.h"
#include "school/services/people/ServiceAuthentifiant.h"
#include "school/services/people/ServiceAutorisationPersonnel.h"
#include "school/stored/people/DuplicateurAuthentifiant.h"
#include "school/tables/core/TableDor_AutorisationPersonnel.h"
#include "school/tables/core/TableDor_InspecteurPedagogique.h"
#include "school/tables/core/TableDor_Personnel.h"

namespace qv {
namespace {

class ServicePersonnel : public test::ServicesEleves {
 protected:
  ServicePersonnel() {
    Creer<TServiceAutorisationPersonnel>(Liste(), FBase.get(), FBase->Table<TXiAutorisationPersonnel>());
    FProfil1 = Profil(u"Profil 1");
    Profils().ProtegerArticle(FProfil1);
    Profils().SetNumeroProfilParDefaut(FProfil1);
  }
  Cardinal Login(const char16_t* ALogin, TypeGenreAuthentifiant AGenre) {
    TypeAuthentifiant A;
    Logins().InitialiserAuthentifiant(AGenre, GConnex_PersonnelProfs, A);
    A.Login.SetValeur(ALogin);
    return Logins().Creer(A);
  }
  Cardinal Profil(const char16_t* ALibelle) {
    Cardinal N = 0;
    GetServiceAutorisationPersonnel(Liste())->Creer(ALibelle, N);
    return N;
  }
  Cardinal Membre(const char16_t* ANom, Cardinal AAdresse = 0, Cardinal AProfil = 0) {
    TypePersonnel P;
    Personnels().InitialiserContenu(P);
    P.Nom = ANom;
    P.Prenom = u"Jeanne";
    P.NumeroAuthentifiant = Login((String(ANom) + u"P").c_str(), GAut_Dorvan);
    P.NumeroAuthentifiantENT = Login((String(ANom) + u"E").c_str(), GAut_ENT);
    P.NumeroAuthentifiantCAS = Login((String(ANom) + u"C").c_str(), GAut_CAS);
    P.NumeroCoordonnees = AAdresse;
    if (AProfil) P.NumeroAutorisation = AProfil;
    return Personnels().Creer(P);
  }
  TXiPersonnel& Personnels() { return *FBase->Table<TXiPersonnel>(); }
  TXiAutorisationPersonnel& Profils() { return *FBase->Table<TXiAutorisationPersonnel>(); }
  Cardinal FProfil1 = 0;
};

TEST_F(ServicePersonnel, SupprimerUnAuthentifiantDonneAuMembreUnNouvelAuthentifiantDuMemeGenre) {
  struct TCas {
    TypeGenreAuthentifiant Genre;
    Cardinal TypePersonnel::*Champ;
  };
  for (const TCas& C : {TCas{GAut_Dorvan, &TypePersonnel::NumeroAuthentifiant},
                        {GAut_ENT, &TypePersonnel::NumeroAuthentifiantENT},
                        {GAut_CAS, &TypePersonnel::NumeroAuthentifiantCAS}}) {
    SCOPED_TRACE(int(C.Genre));
    const Cardinal M = Membre((u"Durand" + String(1, char16_t(u'A' + C.Genre))).c_str());
    const Cardinal Ancien = Personnels().Lire(M).*C.Champ;
    GetServiceAuthentifiant(Liste())->Supprimer(Ancien);
    EXPECT_FALSE(Logins().ArticleExiste(Ancien));
    const Cardinal Nouveau = Personnels().Lire(M).*C.Champ;
    ASSERT_NE(Nouveau, 0u);
    EXPECT_NE(Nouveau, Ancien);
    EXPECT_EQ(Logins().Lire(Nouveau).GenreAuthentifiant, C.Genre);
    EXPECT_EQ(Logins().Lire(Nouveau).GenreConnexion, GConnex_PersonnelProfs);
  }
}

TEST_F(ServicePersonnel, SupprimerUnProfilRendProfil1AuxMembres) {
  const Cardinal Profil2 = Profil(u"Profil 2");
  const Cardinal A = Membre(u"Roche", 0, Profil2);
  const Cardinal B = Membre(u"Blanc", 0, Profil2);
  EXPECT_EQ(Personnels().Lire(A).NumeroAutorisation, Profil2);
  GetServiceAutorisationPersonnel(Liste())->Supprimer(Profil2);
  EXPECT_FALSE(Profils().ArticleExiste(Profil2));
  EXPECT_EQ(Personnels().Lire(A).NumeroAutorisation, FProfil1);
  EXPECT_EQ(Personnels().Lire(B).NumeroAutorisation, FProfil1);
  // The built-in profile is refused; its members keep it.
  EXPECT_ANY_THROW(GetServiceAutorisationPersonnel(Liste())->Supprimer(FProfil1));
  EXPECT_EQ(Personnels().Lire(A).NumeroAutorisation, FProfil1);
}

TEST_F(ServicePersonnel, SupprimerUneAdresseEnDetacheLeMembreSaufRefus) {
  const Cardinal Adresse1 = Adresse(u"+33");
  const Cardinal M = Membre(u"Noir", Adresse1);
  ServiceDesAdresses()->Supprimer(Adresse1);
  EXPECT_FALSE(Adresses().ArticleExiste(Adresse1));
  EXPECT_EQ(Personnels().Lire(M).NumeroCoordonnees, 0u);

  // Shared with an inspector, whose address cannot be deleted: nothing changes.
  const Cardinal Adresse2 = Adresse(u"+33");
  const Cardinal N = Membre(u"Vert", Adresse2);
  TypeInspecteurPedagogique I;
  FBase->Table<TXiInspecteurPedagogique>()->InitialiserContenu(I);
  I.Nom = u"Roux";
  I.NumeroAuthentifiant = Login(u"IPR", GAut_Dorvan);
  I.NumeroAuthentifiantENT = Login(u"IPRENT", GAut_ENT);
  I.NumeroCoordonnees = Adresse2;
  FBase->Table<TXiInspecteurPedagogique>()->Creer(I);
  EXPECT_ANY_THROW(ServiceDesAdresses()->Supprimer(Adresse2));
  EXPECT_TRUE(Adresses().ArticleExiste(Adresse2));
  EXPECT_EQ(Personnels().Lire(N).NumeroCoordonnees, Adresse2);
}

TEST_F(ServicePersonnel, LeDuplicateurLitLesTroisAuthentifiantsDUnMembre) {
  const Cardinal M = Membre(u"Gris");
  const TypePersonnel P = Personnels().Lire(M);
  std::array<Cardinal, 4> Champs{};
  ASSERT_TRUE(LireAuthentifiantsPersonne(&Personnels(), M, Champs));
  EXPECT_EQ(Champs, (std::array<Cardinal, 4>{P.NumeroAuthentifiant, P.NumeroAuthentifiantENT, P.NumeroAuthentifiantCAS, 0}));
  EXPECT_FALSE(LireAuthentifiantsPersonne(&Personnels(), 999, Champs));
}

}  // namespace
}  // namespace qv
