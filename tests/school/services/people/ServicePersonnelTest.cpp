// The staff members through the services of a school base: deleting a login record, a rights
// profile or an address that a member holds looks after the member; a refusal changes nothing.
#include "AideServicesEleves.h"

#include <gtest/gtest.h>

#include "core/base/Chaines.h"

#include "school/services/people/I_ServiceAutorisationPersonnel.h"
#include "school/services/people/ServiceAuthentifiant.h"
#include "school/services/people/ServiceAutorisationPersonnel.h"
#include "school/services/people/ServiceInspecteurPedagogique.h"
#include "school/services/people/ServicePersonnel.h"
#include "school/tables/core/TableDor_Classe.h"
#include "school/tables/core/TableDor_FonctionPersonnel.h"
#include "school/tables/core/TableDor_RelationPersonnelRessource.h"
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
  TRef<IServicePersonnel> Service() { return GetServicePersonnel(Liste()); }
  // A member created by the service.
  Cardinal Cree(const String& ANom, const String& APrenom = u"Paul") {
    Cardinal N = 0;
    Service()->Creer(ANom, APrenom, N);
    return N;
  }
  Cardinal Classe() {
    TypeClasse C{};
    C.Ident = 700 + FBase->Table<TXiClasse>()->NombreArticles();
    C.Nom = u"C" + IntToStr(C.Ident);
    return FBase->Table<TXiClasse>()->CreerArticleSansControle(C);
  }
  Cardinal Fonction(const String& ANom, TypeGenreFonctionPersonnel AGenre) {
    Cardinal N = 0;
    GetServiceFonctionPersonnel(Liste())->Creer(ANom, AGenre, N);
    return N;
  }
  TXiRelationPersonnelRessource& Liens() { return *FBase->Table<TXiRelationPersonnelRessource>(); }
  TypeAuthentifiant LoginDe(Cardinal ANumero) { return Logins().Lire(ANumero); }
  static void AttendreRefus(const std::function<void()>& AAppel, const String& AMessage) {
    try {
      AAppel();
      ADD_FAILURE() << "aucune exception";
    } catch (const Exception& E) {
      EXPECT_EQ(E.Message(), AMessage);
    }
  }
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
    // The CAS record is optional: none is made in its place.
    if (C.Genre == GAut_CAS) {
      EXPECT_EQ(Nouveau, 0u);
      continue;
    }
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

TEST_F(ServicePersonnel, CreerDonneLesAuthentifiantsLeProfilEtUnLienParClasse) {
  const Cardinal N0 = Cree(u"Seul");
  EXPECT_TRUE(Liens().ListeDePersonnel(N0).empty());
  const Cardinal C1 = Classe(), C2 = Classe();
  const Cardinal N = Cree(u"Martin");
  const TypePersonnel P = Personnels().Lire(N);
  EXPECT_EQ(LoginDe(P.NumeroAuthentifiant).GenreAuthentifiant, GAut_Dorvan);
  EXPECT_EQ(LoginDe(P.NumeroAuthentifiant).GenreConnexion, GConnex_PersonnelProfs);
  EXPECT_EQ(LoginDe(P.NumeroAuthentifiant).MotDePasse.GetValeur().size(), 6u);
  EXPECT_EQ(LoginDe(P.NumeroAuthentifiantENT).GenreAuthentifiant, GAut_ENT);
  EXPECT_EQ(LoginDe(P.NumeroAuthentifiantENT).GenreConnexion, GConnex_PersonnelProfs);
  EXPECT_EQ(P.NumeroAuthentifiantCAS, 0u);
  EXPECT_EQ(P.NumeroAutorisation, FProfil1);
  EXPECT_TRUE(P.DestinataireInfosGenerales);
  EXPECT_EQ(Liens().RessourcesDePersonnel(N, TypeGenreRessource::Classe), (TCardinalDynArray{C1, C2}));
  // The same names again: refused, no login record left behind.
  const Cardinal Avant = Logins().NombreArticles();
  EXPECT_ANY_THROW(Cree(u"Martin"));
  EXPECT_EQ(Logins().NombreArticles(), Avant);
  Cardinal Pr = 0;
  Service()->CreerPresident(u"Chef", u"Anne", Pr);
  EXPECT_TRUE(Personnels().Lire(Pr).PresidentConseil);
}

TEST_F(ServicePersonnel, LesIdentifiantsDUnMembre) {
  const Cardinal N = Cree(u"Durand");
  TypeLoginCrypte Login;
  Login.SetValeur(u"SSO1");
  Service()->ModifierLoginCAS(N, Login.EnHexa());
  const Cardinal CAS = Personnels().Lire(N).NumeroAuthentifiantCAS;
  ASSERT_NE(CAS, 0u);
  EXPECT_EQ(LoginDe(CAS).GenreAuthentifiant, GAut_CAS);
  EXPECT_EQ(LoginDe(CAS).GenreConnexion, GConnex_PersonnelProfs);
  Login.SetValeur(u"SSO2");
  Service()->ModifierLoginCAS(N, Login.EnHexa());
  EXPECT_EQ(Personnels().Lire(N).NumeroAuthentifiantCAS, CAS);
  EXPECT_EQ(LoginDe(CAS).Login.GetValeur(), u"SSO2");
  // A workspace login removes the CAS one.
  Login.SetValeur(u"ENT1");
  Service()->ModifierLoginENT(N, Login.EnHexa());
  EXPECT_EQ(Personnels().Lire(N).NumeroAuthentifiantCAS, 0u);
  EXPECT_FALSE(Logins().ArticleExiste(CAS));
  EXPECT_EQ(LoginDe(Personnels().Lire(N).NumeroAuthentifiantENT).Login.GetValeur(), u"ENT1");
  // The initial CAS record is none.
  const Cardinal Avant = Logins().NombreArticles();
  Service()->AffecterAuthentifiantInitialDeGenre(N, GAut_CAS);
  EXPECT_EQ(Logins().NombreArticles(), Avant);
  EXPECT_EQ(Personnels().Lire(N).NumeroAuthentifiantCAS, 0u);
  // Not hexadecimal: refused.
  AttendreRefus([&] { Service()->ModifierLoginCAS(N, u"zz"); }, u"Valeur héxadécimale incorrecte");
  EXPECT_EQ(Personnels().Lire(N).NumeroAuthentifiantCAS, 0u);
}

TEST_F(ServicePersonnel, LesTableauxDIdentifiantsEtLaDateDuMotDePasse) {
  const Cardinal A = Cree(u"Leroy", u"Anne");
  const Cardinal B = Cree(u"Petit", u"Bruno");
  const Cardinal PA = Personnels().Lire(A).NumeroAuthentifiant;
  const Cardinal PB = Personnels().Lire(B).NumeroAuthentifiant;
  GetServiceAuthentifiant(Liste())->ModifierDateModifMDP(PA, 1.0);
  GetServiceAuthentifiant(Liste())->ModifierDateModifMDP(PB, 1.0);
  Service()->AffecterMotDePasseAleatoireTableau({B}, OOT_AnnulerSiErreur);
  const String Nouveau = LoginDe(PB).MotDePasse.GetValeur();
  EXPECT_EQ(Nouveau.size(), 6u);
  for (char16_t C : Nouveau) EXPECT_FALSE(C >= u'a' && C <= u'z');
  EXPECT_NE(LoginDe(PB).DateModifMDP, 1.0);
  Service()->ModifierLoginSelonModeTableau({A}, MCL_Nom, OOT_AnnulerSiErreur);
  EXPECT_EQ(LoginDe(PA).Login.GetValeur(), u"LEROY");
  EXPECT_EQ(LoginDe(PA).DateModifMDP, 1.0);
  Service()->ModifierLoginSelonModeTableau({A}, MCL_3LettresNomEt2LettresPrenom, OOT_AnnulerSiErreur);
  EXPECT_EQ(LoginDe(PA).Login.GetValeur(), u"LERAN");
  // A member that does not exist has no workspace record: "Modification impossible".
  AttendreRefus([&] { Service()->ModifierLoginENT(B + 50, u"00"); }, u"Modification impossible");
}

TEST_F(ServicePersonnel, ModifierFonctionSelonLeGenre) {
  struct TCas {
    TypeGenreFonctionPersonnel Genre;
    bool Fonction, Sanction, InfosParent;
  };
  int I = 0;
  for (const TCas& C : {TCas{FP_Direction, true, true, true}, {FP_Encadrement, true, false, false},
                        {FP_Aucune, false, false, false}, {FP_VieScolaire, true, false, true}}) {
    SCOPED_TRACE(int(C.Genre));
    const Cardinal N = Cree(u"Membre" + IntToStr(++I));
    Service()->ModifierDestinataireInfosParent(N, true);
    const Cardinal F = C.Fonction ? Fonction(u"Fonction" + IntToStr(I), C.Genre) : 0;
    Service()->ModifierFonction(N, F);
    const TypePersonnel P = Personnels().Lire(N);
    EXPECT_EQ(P.NumeroFonction, F);
    EXPECT_EQ(P.AutoriseSanction, C.Sanction);
    EXPECT_EQ(P.DestinataireInfosParent, C.InfosParent);
  }
}

TEST_F(ServicePersonnel, LAdresseEtLeLienUtilisateur) {
  const Cardinal N = Cree(u"Blanc");
  Service()->ModifierAvecSMS(N, true);
  const Cardinal A = Personnels().Lire(N).NumeroCoordonnees;
  ASSERT_NE(A, 0u);
  EXPECT_TRUE(Adresses().Lire(A).SMSAutorise);
  const Cardinal Avant = Adresses().NombreArticles();
  Service()->ModifierAvecSMS(N, false);
  EXPECT_EQ(Personnels().Lire(N).NumeroCoordonnees, A);
  EXPECT_FALSE(Adresses().Lire(A).SMSAutorise);
  EXPECT_EQ(Adresses().NombreArticles(), Avant);
  // The array form counts no success: nothing to report.
  EXPECT_FALSE(Service()->ModifierAvecSMSTableau({N}, true, OOT_ContinuerSiErreur));

  Service()->ModifierLienUtilisateur(N, 0);
  EXPECT_EQ(Personnels().Lire(N).EtatLienUtilisateur, ELU_Aucun);
  TypeCopieUtilisateur U{};
  U.Ident = 900;
  U.Nom = u"blanc";
  const Cardinal Copie = FBase->Table<TXiCopieUtilisateur>()->CreerArticleSansControle(U);
  Service()->ModifierLienUtilisateur(N, Copie);
  EXPECT_EQ(Personnels().Lire(N).NumeroCopieUtilisateur, Copie);
  EXPECT_EQ(Personnels().Lire(N).EtatLienUtilisateur, ELU_Etabli);
}

TEST_F(ServicePersonnel, CreerEntierementRefuseUneAdresseDejaPortee) {
  const Cardinal N = Cree(u"Gris");
  Service()->ModifierAvecSMS(N, true);
  const Cardinal A = Personnels().Lire(N).NumeroCoordonnees;
  const Cardinal Avant = Personnels().NombreArticles();
  Cardinal Cree2 = 0;
  AttendreRefus([&] {
    Service()->CreerEntierement(OCPe_Utilisateur, u"Autre", u"X", 0, 0, 0, 0, A, FProfil1, false, false, true, false,
                                Cree2);
  }, u"Modification impossible");
  EXPECT_EQ(Personnels().NombreArticles(), Avant);
  Service()->CreerEntierement(OCPe_Utilisateur, u"Autre", u"X", 0, 0, 0, 0, 0, FProfil1, true, false, true, false,
                              Cree2);
  EXPECT_TRUE(Personnels().Lire(Cree2).AutoriseSanction);
  EXPECT_NE(Personnels().Lire(Cree2).NumeroAuthentifiant, 0u);
}

TEST_F(ServicePersonnel, LesLiensAuxRessourcesEtLesFonctions) {
  const Cardinal C1 = Classe(), C2 = Classe(), C3 = Classe();
  const Cardinal N = Cree(u"Roux");
  const TRef<IServiceRelationPersonnelRessource> S = GetServiceRelationPersonnelRessource(Liste());
  const TCardinalDynArray Avant = Liens().ListeDePersonnel(N);
  S->AffecterLesResourcesAuPersonnel({C3, C1, C2}, TypeGenreRessource::Classe, N, OOT_AnnulerSiErreur);
  EXPECT_EQ(Liens().ListeDePersonnel(N), Avant);
  S->AffecterLesResourcesAuPersonnel({C2, C2}, TypeGenreRessource::Classe, N, OOT_AnnulerSiErreur);
  EXPECT_EQ(Liens().RessourcesDePersonnel(N, TypeGenreRessource::Classe), (TCardinalDynArray{C2}));
  S->AffecterLesResourcesAuPersonnel({}, TypeGenreRessource::Classe, N, OOT_AnnulerSiErreur);
  EXPECT_TRUE(Liens().ListeDePersonnel(N).empty());
  Cardinal L = 0;
  S->Creer(N, TypeGenreRessource::Classe, C1, L);
  EXPECT_ANY_THROW(S->Creer(N, TypeGenreRessource::Classe, C1, L));

  // Functions: a built-in one is protected; one a member holds cannot be deleted.
  const TRef<IServiceFonctionPersonnel> F = GetServiceFonctionPersonnel(Liste());
  const Cardinal Fixe = Fonction(u"Proviseur", FP_Direction);
  FBase->Table<TXiFonctionPersonnel>()->ProtegerArticle(Fixe);
  EXPECT_ANY_THROW(F->ModifierNom(Fixe, u"Autre"));
  const Cardinal Libre = Fonction(u"Secrétaire", FP_Administratif);
  EXPECT_ANY_THROW(Fonction(u"Secrétaire", FP_Autre));
  Service()->ModifierFonction(N, Libre);
  EXPECT_ANY_THROW(F->Supprimer(Libre));
  Service()->ModifierFonction(N, 0);
  F->Supprimer(Libre);
  EXPECT_FALSE(FBase->Table<TXiFonctionPersonnel>()->ArticleExiste(Libre));
}

TEST_F(ServicePersonnel, LesInspecteursEtLeursIdentifiants) {
  const TRef<IServiceInspecteurPedagogique> S = GetServiceInspecteurPedagogique(Liste());
  auto& Inspecteurs = *FBase->Table<TXiInspecteurPedagogique>();
  Cardinal I = 0;
  S->Creer(u"Morel", u"Eve", I);
  const TypeInspecteurPedagogique R = Inspecteurs.Lire(I);
  EXPECT_TRUE(R.EstExtrait);
  EXPECT_EQ(LoginDe(R.NumeroAuthentifiant).GenreConnexion, GConnex_Academie);
  EXPECT_EQ(LoginDe(R.NumeroAuthentifiant).MotDePasse.GetValeur().size(), 6u);
  EXPECT_EQ(LoginDe(R.NumeroAuthentifiantENT).GenreAuthentifiant, GAut_ENT);
  EXPECT_EQ(R.NumeroAuthentifiantCAS, 0u);
  TypeLoginCrypte Login;
  Login.SetValeur(u"SSOI");
  S->ModifierLoginCAS(I, Login.EnHexa());
  EXPECT_EQ(LoginDe(Inspecteurs.Lire(I).NumeroAuthentifiantCAS).GenreConnexion, GConnex_Academie);
  // A model naming a staff member's address or login record: refused, nothing made.
  const Cardinal M = Cree(u"Faure");
  Service()->ModifierAvecSMS(M, true);
  const Cardinal Avant = Inspecteurs.NombreArticles();
  for (Cardinal TypeInspecteurPedagogique::*Champ :
       {&TypeInspecteurPedagogique::NumeroCoordonnees, &TypeInspecteurPedagogique::NumeroAuthentifiant}) {
    TypeInspecteurPedagogique Modele;
    Inspecteurs.InitialiserContenu(Modele);
    Modele.Nom = u"Autre";
    Modele.*Champ = Champ == &TypeInspecteurPedagogique::NumeroCoordonnees ? Personnels().Lire(M).NumeroCoordonnees
                                                                          : Personnels().Lire(M).NumeroAuthentifiant;
    AttendreRefus([&] { S->CreerSurModele(Modele, I); }, u"Modification impossible");
  }
  EXPECT_EQ(Inspecteurs.NombreArticles(), Avant);
}

}  // namespace
}  // namespace qv
