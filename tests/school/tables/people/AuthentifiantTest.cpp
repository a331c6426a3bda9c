// Login records and teachers' rights profiles: the login key, a new record's defaults and the
// built-in profiles.
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/people/TableDor_AutorisationProfesseur.h"

#include "core/base/DateHeure.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TypeAuthentifiant Authentifiant(const char16_t* ALogin, TypeGenreAuthentifiant AGenre, TypeGenreConnexion AConnexion) {
  TypeAuthentifiant A{};
  A.Login.SetValeur(ALogin);
  A.GenreAuthentifiant = AGenre;
  A.GenreConnexion = AConnexion;
  return A;
}

TEST(Authentifiant, UnMemeLoginSousUnAutreGenrePasseLesTroisEgauxSontRefuses) {
  TXiAuthentifiant LTable;
  const Cardinal LPremier = LTable.Creer(Authentifiant(u"DUPONT", GAut_Dorvan, GConnex_PersonnelProfs));
  ASSERT_NE(LPremier, 0u);
  EXPECT_NE(LTable.Creer(Authentifiant(u"DUPONT", GAut_ENT, GConnex_PersonnelProfs)), 0u);
  EXPECT_NE(LTable.Creer(Authentifiant(u"DUPONT", GAut_Dorvan, GConnex_Resp)), 0u);
  // Ciphered anew, compared by their texts ignoring case.
  EXPECT_ANY_THROW(LTable.Creer(Authentifiant(u"dupont", GAut_Dorvan, GConnex_PersonnelProfs)));
  EXPECT_EQ(LTable.NombreArticles(), 3u);
  TypeLoginCrypte LLogin;
  LLogin.SetValeur(u"Dupont");
  EXPECT_EQ(LTable.ChercherParLogin(LLogin, GAut_Dorvan, GConnex_PersonnelProfs), LPremier);
  EXPECT_EQ(LTable.ChercherParLogin(LLogin, GAut_CAS, GConnex_PersonnelProfs), 0u);
}

// The index keeps each entry's key from its deciphered login: its order is the texts' order
// whatever the seeds, and a changed login moves its entry and frees the old key.
TEST(Authentifiant, LIndexDesLoginsSuitLesTextesDechiffresEtLesModifications) {
  TXiAuthentifiant LTable;
  const Cardinal LMartin = LTable.Creer(Authentifiant(u"martin", GAut_Dorvan, GConnex_Eleves));
  const Cardinal LDupont = LTable.Creer(Authentifiant(u"Dupont", GAut_Dorvan, GConnex_Eleves));
  const Cardinal LElodie = LTable.Creer(Authentifiant(u"élodie", GAut_Dorvan, GConnex_Eleves));
  EXPECT_EQ(LTable.FIndexLogin->ListeNumeros(), (TCardinalDynArray{LDupont, LElodie, LMartin}));

  TypeAuthentifiant A = LTable.Lire(LMartin);
  A.Login.SetValeur(u"Zola");
  ASSERT_TRUE(LTable.Modifier(LMartin, &A));
  EXPECT_EQ(LTable.FIndexLogin->ListeNumeros(), (TCardinalDynArray{LDupont, LElodie, LMartin}));
  A.Login.SetValeur(u"Abel");
  ASSERT_TRUE(LTable.Modifier(LMartin, &A));
  EXPECT_EQ(LTable.FIndexLogin->ListeNumeros(), (TCardinalDynArray{LMartin, LDupont, LElodie}));
  TypeLoginCrypte LLogin;
  LLogin.SetValeur(u"MARTIN");
  EXPECT_EQ(LTable.ChercherParLogin(LLogin, GAut_Dorvan, GConnex_Eleves), 0u);
  EXPECT_NE(LTable.Creer(Authentifiant(u"Martin", GAut_Dorvan, GConnex_Eleves)), 0u);
  EXPECT_ANY_THROW(LTable.Creer(Authentifiant(u"ÉLODIE", GAut_Dorvan, GConnex_Eleves)));
  LLogin.SetValeur(u"abel");
  EXPECT_EQ(LTable.ChercherParLogin(LLogin, GAut_Dorvan, GConnex_Eleves), LMartin);
}

// A record about to be filled from a stored one gets the same defaults, its login and password
// empty under one seed prepared for the process instead of fresh cipherings.
TEST(Authentifiant, UnEnregistrementLuTientLesMemesDefautsSousUneGrainePreparee) {
  TXiAuthentifiant LTable;
  TypeAuthentifiant A, B, C;
  LTable.InitialiserContenuLu(A);
  LTable.InitialiserContenuLu(B);
  LTable.InitialiserContenu(C);
  EXPECT_EQ(A.Login.GetValeur(), u"");
  EXPECT_EQ(A.MotDePasse.GetValeur(), u"");
  EXPECT_NE(A.Login, TypeLoginCrypte{});
  EXPECT_EQ(A.Login, B.Login);
  EXPECT_EQ(A.MotDePasse, B.MotDePasse);
  EXPECT_EQ(A.GenreModifMDP, C.GenreModifMDP);
  EXPECT_EQ(A.MasquerMDP, C.MasquerMDP);
}

// A record whose login and password are generated next gets the new record's kinds and defaults,
// its empty login and password left under the prepared seed (nothing ciphered to be replaced).
TEST(Authentifiant, UnEnregistrementARemplirTientLesGenresEtLesDefautsSansChiffrerLesVides) {
  TXiAuthentifiant LTable;
  TypeAuthentifiant A, Lu, Nouveau;
  A.MasquerMDP = true;
  LTable.InitialiserAuthentifiantARemplir(GAut_Dorvan, GConnex_Resp, A);
  LTable.InitialiserContenuLu(Lu);
  LTable.InitialiserAuthentifiant(GAut_Dorvan, GConnex_Resp, Nouveau);
  EXPECT_EQ(A.GenreAuthentifiant, GAut_Dorvan);
  EXPECT_EQ(A.GenreConnexion, GConnex_Resp);
  EXPECT_FALSE(A.MasquerMDP);
  EXPECT_EQ(A.GenreModifMDP, TMMDP_Initialisation);
  EXPECT_EQ(A.Login.GetValeur(), u"");
  EXPECT_EQ(A.MotDePasse.GetValeur(), u"");
  EXPECT_EQ(A.Login, Lu.Login);
  EXPECT_EQ(A.MotDePasse, Lu.MotDePasse);
  // The complete initialisation ciphers them afresh.
  EXPECT_NE(Nouveau.Login, Lu.Login);
  EXPECT_EQ(Nouveau.Login.GetValeur(), u"");
}

TEST(Authentifiant, UnNouveauTientLeLoginEtLeMotDePasseVidesChiffresEtLaDateDeLHorloge) {
  constexpr TDateTime cMaintenant = 46000.375;
  const THorloge LAncienne = DefinirHorloge([] { return cMaintenant; });
  TXiAuthentifiant LTable;
  TypeAuthentifiant A;
  A.MasquerMDP = true;
  LTable.InitialiserAuthentifiantENT(GConnex_Academie, A);
  DefinirHorloge(LAncienne);
  EXPECT_EQ(A.GenreAuthentifiant, GAut_ENT);
  EXPECT_EQ(A.GenreConnexion, GConnex_Academie);
  EXPECT_FALSE(A.MasquerMDP);
  EXPECT_EQ(A.GenreModifMDP, TMMDP_Initialisation);
  EXPECT_EQ(A.DateModifMDP, cMaintenant);
  EXPECT_EQ(A.Login.GetValeur(), u"");
  EXPECT_EQ(A.MotDePasse.GetValeur(), u"");
  // Ciphered: the buffers are not left zero.
  EXPECT_NE(A.Login, TypeLoginCrypte{});
  EXPECT_NE(A.MotDePasse, TypeMotDePasseCrypte{});
}

TEST(AutorisationProfesseur, UnNouveauProfilCreeDesSousServicesDansLeClientPasSurLeWeb) {
  TXiAutorisationProfesseur LTable;
  TypeAutorisationProfesseur P;
  P.OngletsPublies.Inclure(Onglet_Agenda);
  P.AutKrt = {1, 2};
  LTable.InitialiserContenu(P);
  EXPECT_EQ(P.OrigineCreation, OCAPr_Utilisateur);
  EXPECT_TRUE(P.DeconnexionAuto);
  EXPECT_EQ(P.DelaiDeconnexion, 1800u);
  EXPECT_TRUE(P.AutKrt.empty());
  EXPECT_TRUE(P.OngletsPublies.EstVide());
  EXPECT_TRUE(P.AutDastrel.CreationSousService);
  EXPECT_TRUE(P.AutModeEnseignant.CreationSousService);
  EXPECT_FALSE(P.AutInternet.CreationSousService);
  EXPECT_TRUE(P.AutModeEnseignant.AccesPhotoEleve);
  EXPECT_FALSE(P.AutInternet.AccesPhotoEleve);
  EXPECT_TRUE(P.AutModeEnseignant.AutProfPrincipal.ModifPhotoEleve);
  EXPECT_FALSE(P.AutInternet.AutProfPrincipal.ModifPhotoEleve);
  for (const TypeAutorisationModeEnseignant* M : {&P.AutModeEnseignant, &P.AutInternet}) {
    EXPECT_TRUE(M->SaisieNotes && M->AccesNotesEtDevoirs && M->ModifierFicheService);
    EXPECT_EQ(M->AutCahierDeTexte.TailleMaxDocJoint, 5000);
    EXPECT_TRUE(M->AutCahierDeTexte.JoindreDocument);
    EXPECT_FALSE(M->AutCahierDeTexte.ToutConsulter);
    EXPECT_TRUE(M->AutCompetence.SaisirPilier7 && M->AutCompetence.SaisirEvaluations);
    EXPECT_FALSE(M->AutCompetence.CreerGrille);
    EXPECT_FALSE(M->AutAbsence.AutoriserSaisie);
  }
  EXPECT_FALSE(P.AutDastrel.SaisirB2i);
}

TEST(AutorisationProfesseur, ProfilsPredefinisParOrigine) {
  TXiAutorisationProfesseur LTable;
  TypeAutorisationProfesseur P;
  LTable.InitialiserContenu(P);
  P.Libelle = u"Utilisateur";
  const Cardinal LUtilisateur = LTable.Creer(P);
  P.Libelle = u"Profil 1";
  P.OrigineCreation = OCAPr_Pre_Profil1;
  const Cardinal LProfil1 = LTable.Creer(P);
  P.Libelle = u"Autre profil 1";
  EXPECT_ANY_THROW(LTable.Creer(P));  // one profile of each built-in origin
  EXPECT_EQ(LTable.GetProfilPredefini1(), LProfil1);
  EXPECT_EQ(LTable.GetProfilPredefini2(), 0u);
  EXPECT_EQ(LTable.ProfilDOrigine(OCAPr_Utilisateur), 0u);
  EXPECT_NE(LUtilisateur, 0u);
}

}  // namespace
}  // namespace qv
