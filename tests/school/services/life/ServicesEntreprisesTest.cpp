// The companies', head offices', trade links' and tutors' services over a school base: contact
// parts on a contact record made on the first one, the trades replaced, the head office's parts
// stored and its deletion clearing its companies, a company's deletion taking its offers, tutors, links
// and contact record in one level; a tutor's login records made at creation, their changes on
// his own record only.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "school/services/life/ServiceRelationEntrepriseMetier.interface.h"
#include "school/services/life/ServiceMaitreDeStage.h"
#include "school/services/people/ServicesEntreprises.h"
#include "school/tables/people/TableDor_Entreprise.h"
#include "school/tables/life/TableDor_MaitreDeStage.h"
#include "school/tables/life/TableDor_Metier.h"
#include "school/tables/life/TableDor_OffreDeStage.h"
#include "school/tables/life/TableDor_RelationEntrepriseMetier.h"
#include "school/tables/people/TableDor_SiegeSocial.h"
#include "school/tables/life/TableDor_SujetDeStage.h"
#include "school/tables/life/TableDor_TypeDeStage.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/lists/TableDor_CompagnieAssurance.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "tests/support/school/services/people/AideServicesEleves.h"

namespace qv {
namespace test {
namespace {

// The tutors' service refusing every array deletion.
class TMaitresRefuses : public TServiceMaitreDeStage {
 public:
  using TServiceMaitreDeStage::TServiceMaitreDeStage;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray&, TypeOptionOperationTableau) override {
    throw Exception(u"refus");
  }
};

class Entreprises : public ServicesEleves {
 protected:
  TRef<IServiceEntreprise> SE() { return GetServiceEntreprise(Liste()); }
  TRef<IServiceSiegeSocial> SS() { return GetServiceSiegeSocial(Liste()); }
  TRef<IServiceMaitreDeStage> SM() { return GetServiceMaitreDeStage(Liste()); }
  Cardinal Entreprise(const String& ANom) {
    Cardinal N = 0;
    SE()->Creer(ANom, N);
    return N;
  }
  Cardinal Siege(const String& ANom) {
    Cardinal N = 0;
    SS()->Creer(ANom, N);
    return N;
  }
  Cardinal Metier(const String& ALibelle) {
    return Article<TXiMetier>([&](TypeMetier& M) { M.Libelle = ALibelle; });
  }
  Cardinal Maitre(Cardinal AEntreprise, const String& ANom, const String& APrenoms = u"Anne") {
    Cardinal N = 0;
    SM()->Creer(AEntreprise, ANom, APrenoms, N);
    return N;
  }
  TypeEntreprise E(Cardinal N) { return Table<TXiEntreprise>().Lire(N); }
  TypeMaitreDeStage M(Cardinal N) { return Table<TXiMaitreDeStage>().Lire(N); }
  TypeCoordonnees C(Cardinal N) { return Adresses().Lire(N); }
  TypeAuthentifiant A(Cardinal N) { return Logins().Lire(N); }
  template <class T>
  static String Hexa(const String& ATexte) {
    T V;
    V.SetValeur(ATexte);
    return V.EnHexa();
  }
};

TEST_F(Entreprises, LesPartiesDeContactVontAUneFicheCreeALaPremiere) {
  const Cardinal N = Entreprise(u"Boulangerie Martin");
  TypeEntreprise X = E(N);
  EXPECT_EQ(X.RaisonSociale, u"Boulangerie Martin");
  EXPECT_TRUE(X.EstExtrait);
  EXPECT_EQ(X.NumeroCoordonnees, 0u);
  EXPECT_FALSE(X.Hebergement);
  SE()->ModifierAdresse1(N, u"1 rue Haute");
  const Cardinal Fiche = E(N).NumeroCoordonnees;
  ASSERT_NE(Fiche, 0u);
  EXPECT_EQ(C(Fiche).Adresse1, u"1 rue Haute");
  EXPECT_EQ(C(Fiche).Adresse2, u"");
  SE()->ModifierAdresse2(N, u"Bâtiment B");
  SE()->ModifierFax(N, u"0102030405");
  SE()->ModifierFaxResponsable(N, u"0607080910");
  EXPECT_EQ(E(N).NumeroCoordonnees, Fiche);
  EXPECT_EQ(C(Fiche).Adresse2, u"Bâtiment B");
  EXPECT_EQ(C(Fiche).AutreTelephone, u"0102030405");
  EXPECT_EQ(E(N).FaxResponsable, u"0607080910");
  // The mobile of a company that does not exist is left alone; the fixed phone's is refused.
  EXPECT_NO_THROW(SE()->ModifierTelMobile(4242, TypeTelephonePortable{u"33", u"0600000000"}));
  EXPECT_THROW(SE()->ModifierTelFixe(4242, u"01"), EExceptionArticleInexistant);
  // The person in charge's mobile: the number alone changes.
  X = E(N);
  X.TelephoneMobileResponsable = {u"33", u"0611111111"};
  SE()->Modifier(N, X);
  SE()->ModifierTelephoneMobileResponsable(N, u"0622222222");
  EXPECT_EQ(E(N).TelephoneMobileResponsable.Indicatif, u"33");
  EXPECT_EQ(E(N).TelephoneMobileResponsable.Numero, u"0622222222");
  SE()->InverserHebergement(N);
  EXPECT_TRUE(E(N).Hebergement);
  SE()->InverserHebergement(N);
  EXPECT_FALSE(E(N).Hebergement);
}

TEST_F(Entreprises, LesMetiersSontRemplacesEnEntier) {
  const Cardinal N = Entreprise(u"Garage");
  const Cardinal Un = Metier(u"Mécanicien"), Trois = Metier(u"Carrossier");
  auto Metiers = [&] {
    std::vector<Cardinal> L;
    for (const Cardinal R : Table<TXiRelationEntrepriseMetier>().GetListeNumerosDEntreprise(N))
      L.push_back(Table<TXiRelationEntrepriseMetier>().Lire(R).NumeroMetier);
    return L;
  };
  SE()->ModifierMetiers(N, {Un});
  EXPECT_EQ(Metiers(), std::vector<Cardinal>{Un});
  // 0 names none; the links hold each pair once, so a trade given twice gives one link.
  SE()->ModifierMetiers(N, {Trois, 0, Trois});
  EXPECT_EQ(Metiers(), std::vector<Cardinal>{Trois});
  SE()->ModifierMetiers(N, {});
  EXPECT_TRUE(Metiers().empty());
  // A missing trade undoes the whole change.
  SE()->ModifierMetiers(N, {Un});
  EXPECT_ANY_THROW(SE()->ModifierMetiers(N, {Trois, 4242}));
  EXPECT_EQ(Metiers(), std::vector<Cardinal>{Un});
}

TEST_F(Entreprises, LeSiegeSocialGardeSesPartiesEtSonAssureur) {
  const Cardinal S = Siege(u"Groupe Nord");
  const Cardinal Assureur = Article<TXiCompagnieAssurance>([](TypeCompagnieAssurance& A) { A.Nom = u"Mutuelle"; });
  SS()->ModifierAdresse1(S, u"2 place Verte");
  SS()->ModifierEMail(S, u"siege@nord.fr");
  SS()->ModifierTelMobile(S, TypeTelephonePortable{u"33", u"0633333333"});
  SS()->ModifierNumeroCompagnieAssurance(S, Assureur);
  const TypeSiegeSocial Lu = Table<TXiSiegeSocial>().Lire(S);
  ASSERT_NE(Lu.NumeroCoordonnees, 0u);
  EXPECT_EQ(C(Lu.NumeroCoordonnees).Adresse1, u"2 place Verte");
  EXPECT_EQ(C(Lu.NumeroCoordonnees).Email, u"siege@nord.fr");
  EXPECT_EQ(C(Lu.NumeroCoordonnees).TelephonePortable.Numero, u"0633333333");
  EXPECT_EQ(Lu.NumeroCompagnieAssurance, Assureur);
  // A missing insurer, and a missing head office rewritten whole, are refused, nothing changed.
  EXPECT_THROW(SS()->ModifierNumeroCompagnieAssurance(S, 4242), EExceptionArticleInexistant);
  EXPECT_THROW(SS()->ModifierSurModele(4242, Lu), EExceptionArticleInexistant);
  EXPECT_THROW(SS()->ModifierAdresse1(4242, u"x"), EExceptionArticleInexistant);
  EXPECT_EQ(Table<TXiSiegeSocial>().Lire(S).NumeroCompagnieAssurance, Assureur);
}

TEST_F(Entreprises, LeSiegeDUneEntrepriseEtSaSuppression) {
  const Cardinal A = Entreprise(u"A"), B = Entreprise(u"B"), Seule = Entreprise(u"Seule");
  const Cardinal S = Siege(u"Groupe");
  // Without a head office, its contact record and record are left alone.
  TypeCoordonnees Fiche;
  Adresses().InitialiserContenu(Fiche);
  Fiche.CodePostal = u"59000";
  SE()->ModifierCoordonneesSiegeSocial(Seule, Fiche);
  TypeSiegeSocial Nouveau = Table<TXiSiegeSocial>().Lire(S);
  Nouveau.Nom = u"Autre";
  SE()->ModifierSiegeSocialSurModele(Seule, Nouveau);
  EXPECT_EQ(Table<TXiSiegeSocial>().Lire(S).Nom, u"Groupe");
  EXPECT_EQ(Table<TXiSiegeSocial>().Lire(S).NumeroCoordonnees, 0u);
  SE()->ModifierSiegeSocial(A, S);
  SE()->ModifierSiegeSocial(B, S);
  SE()->ModifierSiegeSocialSurModele(B, Nouveau);
  SE()->ModifierCoordonneesSiegeSocial(A, Fiche);
  const TypeSiegeSocial Lu = Table<TXiSiegeSocial>().Lire(S);
  EXPECT_EQ(Lu.Nom, u"Autre");
  ASSERT_NE(Lu.NumeroCoordonnees, 0u);
  EXPECT_EQ(C(Lu.NumeroCoordonnees).CodePostal, u"59000");
  // Deleted, it leaves both companies; its contact record stays. The array form answers
  // nothing, the missing element absorbed.
  const Cardinal Autre = Siege(u"Second");
  SS()->Supprimer(S);
  EXPECT_EQ(E(A).NumeroSiegeSocial, 0u);
  EXPECT_EQ(E(B).NumeroSiegeSocial, 0u);
  EXPECT_TRUE(Adresses().ArticleExiste(Lu.NumeroCoordonnees));
  EXPECT_NO_THROW(SS()->SupprimerTableau({Autre, 4242}, OOT_ContinuerSiErreur));
  EXPECT_FALSE(Table<TXiSiegeSocial>().ArticleExiste(Autre));
  EXPECT_ANY_THROW(SS()->SupprimerTableau({4242}, OOT_AnnulerSiErreur));
}

TEST_F(Entreprises, UneEntrepriseSupprimeeNeLaisseRienQuiLaNomme) {
  const Cardinal N = Entreprise(u"Atelier");
  const Cardinal S = Siege(u"Groupe");
  SE()->ModifierSiegeSocial(N, S);
  SE()->ModifierEMail(N, u"contact@atelier.fr");
  SE()->ModifierMetiers(N, {Metier(u"Menuisier")});
  const Cardinal T = Maitre(N, u"Bernard");
  SM()->ModifierTelFixe(T, u"0101010101");
  const TypeMaitreDeStage Tuteur = M(T);
  const Cardinal Type = Table<TXiTypeDeStage>().Creer(TypeTypeDeStage{0, OCTDS_Utilisateur, u"Atelier"});
  const Cardinal Sujet = Article<TXiSujetDeStage>([](TypeSujetDeStage& X) { X.Libelle = u"Charpente"; });
  const Cardinal Offre = Article<TXiOffreDeStage>([&](TypeOffreDeStage& O) {
    O.NumeroEntreprise = N;
    O.NumeroTypeDeStage = Type;
    O.NumeroSujetDeStage = Sujet;
    O.Nombre = 1;
  });
  const Cardinal Fiche = E(N).NumeroCoordonnees;
  // A refusal in the cascade leaves everything as it was.
  Creer<TMaitresRefuses>(Liste(), FBase.get());
  EXPECT_ANY_THROW(SE()->Supprimer(N));
  EXPECT_TRUE(Table<TXiEntreprise>().ArticleExiste(N));
  EXPECT_TRUE(Table<TXiMaitreDeStage>().ArticleExiste(T));
  EXPECT_TRUE(Table<TXiOffreDeStage>().ArticleExiste(Offre));
  EXPECT_EQ(Table<TXiRelationEntrepriseMetier>().GetListeNumerosDEntreprise(N).size(), 1u);
  Creer<TServiceMaitreDeStage>(Liste(), FBase.get());
  SE()->SupprimerTableau({N}, OOT_AnnulerSiErreur);
  EXPECT_FALSE(Table<TXiEntreprise>().ArticleExiste(N));
  EXPECT_FALSE(Adresses().ArticleExiste(Fiche));
  EXPECT_FALSE(Table<TXiMaitreDeStage>().ArticleExiste(T));
  EXPECT_FALSE(Table<TXiOffreDeStage>().ArticleExiste(Offre));
  EXPECT_TRUE(Table<TXiSujetDeStage>().ArticleExiste(Sujet));
  EXPECT_FALSE(Adresses().ArticleExiste(Tuteur.NumeroCoordonnees));
  EXPECT_FALSE(Logins().ArticleExiste(Tuteur.NumeroAuthentifiant));
  EXPECT_FALSE(Logins().ArticleExiste(Tuteur.NumeroAuthentifiantENT));
  EXPECT_EQ(Table<TXiRelationEntrepriseMetier>().NombreArticles(), 0u);
  EXPECT_TRUE(Table<TXiSiegeSocial>().ArticleExiste(S));
  EXPECT_THROW(SE()->Supprimer(N), EExceptionArticleInexistant);
}

TEST_F(Entreprises, UnTuteurCreeRecoitSesDeuxAuthentifiants) {
  const Cardinal N = Entreprise(u"Atelier");
  const TypeMaitreDeStage T = M(Maitre(N, u"Li"));
  EXPECT_TRUE(T.DestinataireBulletin);
  EXPECT_TRUE(T.DestinataireLettre);
  EXPECT_TRUE(T.EstExtrait);
  EXPECT_EQ(T.NumeroCoordonnees, 0u);
  EXPECT_EQ(T.NumeroAuthentifiantCAS, 0u);
  const TypeAuthentifiant Propre = A(T.NumeroAuthentifiant), ENT = A(T.NumeroAuthentifiantENT);
  EXPECT_EQ(Propre.GenreAuthentifiant, GAut_Dorvan);
  EXPECT_EQ(ENT.GenreAuthentifiant, GAut_ENT);
  EXPECT_EQ(Propre.GenreConnexion, GConnex_MaitresStages);
  EXPECT_EQ(ENT.GenreConnexion, GConnex_MaitresStages);
  EXPECT_EQ(Propre.MotDePasse.Longueur(), 6);
  EXPECT_EQ(Propre.Login.GetValeur(), u"LIANN");
  // The workspace password is never empty.
  EXPECT_EQ(ENT.MotDePasse.Longueur(), 6);
  EXPECT_EQ(ENT.Login.Longueur(), 16);
  // The full creation stores its flags and makes the contact record given, even empty.
  TypeCoordonnees Vide;
  Adresses().InitialiserContenu(Vide);
  Cardinal Complet = 0;
  SM()->CreerAvecInfosCompletAuthDefaut(u"Durand", u"Paul", 0, 0, N, false, true, Vide, Complet);
  EXPECT_FALSE(M(Complet).DestinataireBulletin);
  EXPECT_TRUE(Adresses().ArticleExiste(M(Complet).NumeroCoordonnees));
  // A company 0 is refused by the table.
  Cardinal Refuse = 0;
  EXPECT_ANY_THROW(SM()->Creer(0, u"Sans", u"Entreprise", Refuse));
}

// The tutors' logins follow their login queries: the surname completed up to 5 characters, a
// login held by another kind of person continued by 1, his own one free when it is made again.
TEST_F(Entreprises, LesLoginsDesTuteursSuiventLeursRequetes) {
  auto Login = [&](Cardinal T) { return A(M(T).NumeroAuthentifiant).Login.GetValeur(); };
  auto Correspond = [](const String& ATexte, const char* AMotif) {
    return std::regex_match(std::string(ATexte.begin(), ATexte.end()), std::regex(AMotif));
  };
  const Cardinal N = Entreprise(u"Atelier");
  TypeAuthentifiant Eleve;
  Logins().InitialiserAuthentifiant(GAut_Dorvan, GConnex_Eleves, Eleve);
  Eleve.Login.SetValeur(u"DURAND");
  Logins().Creer(Eleve);
  const Cardinal Li = Maitre(N, u"Li", u"Anne"), SansPrenom = Maitre(N, u"Li", u""), Durand = Maitre(N, u"Durand");
  EXPECT_EQ(Login(Li), u"LIANN");
  EXPECT_TRUE(Correspond(Login(SansPrenom), "LI[0-8]{3}")) << Login(SansPrenom).size();
  EXPECT_EQ(Login(Durand), u"DURAND1");
  EXPECT_TRUE(Correspond(A(M(Li).NumeroAuthentifiantENT).Login.GetValeur(), "[ABCDEFHJKMNPQRSTUVWXYZ2345789]{16}"));

  SM()->ModifierLoginSelonModeTableau({Li}, MCL_Nom, OOT_AnnulerSiErreur);
  EXPECT_EQ(Login(Li), u"LIANN");
  SM()->ModifierLoginSelonModeTableau({Li}, MCL_3LettresNomEt2LettresPrenom, OOT_AnnulerSiErreur);
  EXPECT_TRUE(Correspond(Login(Li), "LIAN[0-8]"));
  SM()->ModifierLoginSelonModeTableau({Li}, MCL_Aleatoire, OOT_AnnulerSiErreur);
  EXPECT_TRUE(Correspond(Login(Li), "[ABCDEFHJKMNPQRSTUVWXYZ]{5}"));
  const String AncienENT = A(M(Li).NumeroAuthentifiantENT).Login.GetValeur();
  SM()->ModifierLoginENTTableau({Li}, OOT_AnnulerSiErreur);
  const String ENT = A(M(Li).NumeroAuthentifiantENT).Login.GetValeur();
  EXPECT_TRUE(Correspond(ENT, "[ABCDEFHJKMNPQRSTUVWXYZ2345789]{16}"));
  EXPECT_NE(ENT, AncienENT);
  SM()->ModifierMotDePasseAleatoireTableau({Li}, OOT_AnnulerSiErreur);
  const String MotDePasse = A(M(Li).NumeroAuthentifiant).MotDePasse.GetValeur();
  EXPECT_TRUE(Correspond(MotDePasse, "[ABCDEFHJKMNPQRSTUVWXYZ2345789]{12}"));
  EXPECT_EQ(std::set<char16_t>(MotDePasse.begin(), MotDePasse.end()).size(), 12u);
}

TEST_F(Entreprises, LesPartiesDuTuteurEtSesLogins) {
  const Cardinal T = Maitre(Entreprise(u"Atelier"), u"Durand");
  SM()->ModifierEmail(T, u"anne@atelier.fr");
  const Cardinal Fiche = M(T).NumeroCoordonnees;
  ASSERT_NE(Fiche, 0u);
  EXPECT_EQ(C(Fiche).Email, u"anne@atelier.fr");
  SM()->ModifierTelPort(T, u"0612345678");
  SM()->ModifierIndicatif(T, u"32");
  EXPECT_EQ(C(Fiche).TelephonePortable.Numero, u"0612345678");
  EXPECT_EQ(C(Fiche).TelephonePortable.Indicatif, u"32");
  // CAS: made on the first change, the same record on the second; a workspace login removes it.
  SM()->ModifierLoginCAS(T, Hexa<TypeLoginCrypte>(u"CAS.UN"));
  const Cardinal CAS = M(T).NumeroAuthentifiantCAS;
  ASSERT_NE(CAS, 0u);
  SM()->ModifierLoginCAS(T, Hexa<TypeLoginCrypte>(u"CAS.DEUX"));
  EXPECT_EQ(M(T).NumeroAuthentifiantCAS, CAS);
  EXPECT_EQ(A(CAS).Login.GetValeur(), u"CAS.DEUX");
  SM()->ModifierLoginENT(T, Hexa<TypeLoginCrypte>(u"ENT.DURAND"));
  EXPECT_FALSE(Logins().ArticleExiste(CAS));
  EXPECT_EQ(A(M(T).NumeroAuthentifiantENT).Login.GetValeur(), u"ENT.DURAND");
  // The own login and password, read from their hexadecimal text; a bad text changes nothing.
  SM()->ModifierLogin(T, Hexa<TypeLoginCrypte>(u"ADURAND"));
  SM()->ModifierMotDePasse(T, Hexa<TypeMotDePasseCrypte>(u"SECRET"), true);
  TypeAuthentifiant Propre = A(M(T).NumeroAuthentifiant);
  EXPECT_EQ(Propre.Login.GetValeur(), u"ADURAND");
  EXPECT_EQ(Propre.MotDePasse.GetValeur(), u"SECRET");
  EXPECT_TRUE(Propre.MasquerMDP);
  EXPECT_ANY_THROW(SM()->ModifierMotDePasse(T, u"zz", false));
  SM()->ModifierMotDePasseAleatoireTableau({T}, OOT_AnnulerSiErreur);
  Propre = A(M(T).NumeroAuthentifiant);
  EXPECT_EQ(Propre.MotDePasse.Longueur(), 12);
  EXPECT_FALSE(Propre.MasquerMDP);
  // A new own record, the former one kept; a teacher-edition login refused.
  const Cardinal Ancien = M(T).NumeroAuthentifiant;
  SM()->AffecterAuthentifiantInitialDeGenre(T, GAut_Dorvan);
  EXPECT_NE(M(T).NumeroAuthentifiant, Ancien);
  EXPECT_TRUE(Logins().ArticleExiste(Ancien));
  const size_t Avant = Logins().NombreArticles();
  EXPECT_THROW(SM()->AffecterAuthentifiantInitialDeGenre(T, GAut_Dastrel), EResultat);
  EXPECT_EQ(Logins().NombreArticles(), Avant);
}

TEST_F(Entreprises, LaReecritureDuTuteurGardeSesFichesASoi) {
  const Cardinal N = Entreprise(u"Atelier");
  const Cardinal T = Maitre(N, u"Durand"), Autre = Maitre(N, u"Martin");
  SM()->ModifierTelFixe(T, u"0101010101");
  const TypeMaitreDeStage Avant = M(T);
  TypeCoordonnees Fiche;
  Adresses().InitialiserContenu(Fiche);
  Fiche.Email = u"anne@atelier.fr";
  // Rewritten whole: his ident and contact record kept, the contact record's fields the caller's.
  TypeMaitreDeStage X = Avant;
  X.Ident = Avant.Ident + 1000;
  X.Nom = u"Dupré";
  X.NumeroCoordonnees = 0;
  SM()->ModifierSurModeleAvecCoordonnees(T, X, Fiche);
  EXPECT_EQ(M(T).Ident, Avant.Ident);
  EXPECT_EQ(M(T).Nom, u"Dupré");
  EXPECT_EQ(M(T).NumeroCoordonnees, Avant.NumeroCoordonnees);
  EXPECT_EQ(C(Avant.NumeroCoordonnees).Email, u"anne@atelier.fr");
  EXPECT_EQ(C(Avant.NumeroCoordonnees).TelephoneFixe, u"");
  // Another tutor's own or workspace login record is refused, nothing changed.
  for (Cardinal TypeMaitreDeStage::*Champ : {&TypeMaitreDeStage::NumeroAuthentifiant, &TypeMaitreDeStage::NumeroAuthentifiantENT}) {
    X = M(T);
    X.*Champ = M(Autre).*Champ;
    X.Nom = u"Pris";
    EXPECT_THROW(SM()->ModifierSurModeleAvecCoordonnees(T, X, Fiche), EResultat);
    EXPECT_EQ(M(T).Nom, u"Dupré");
    EXPECT_EQ(M(T).*Champ, Avant.*Champ);
  }
  // The login record given stays a tutor's own, whatever kinds it names.
  TypeAuthentifiant Login = A(Avant.NumeroAuthentifiant);
  Login.GenreConnexion = GConnex_PersonnelProfs;
  Login.GenreAuthentifiant = GAut_CAS;
  Login.Login.SetValeur(u"ADUPRE");
  SM()->ModifierSurModeleAvecCoordonneesEtAuthentifiant(T, M(T), Fiche, Login, false);
  const TypeAuthentifiant Lu = A(M(T).NumeroAuthentifiant);
  EXPECT_EQ(M(T).NumeroAuthentifiant, Avant.NumeroAuthentifiant);
  EXPECT_EQ(Lu.GenreConnexion, GConnex_MaitresStages);
  EXPECT_EQ(Lu.GenreAuthentifiant, GAut_Dorvan);
  EXPECT_EQ(Lu.Login.GetValeur(), u"ADUPRE");
}

TEST_F(Entreprises, SansAuthentifiantPropreLeMotDePasseEstRefuse) {
  const Cardinal T = Maitre(Entreprise(u"Atelier"), u"Durand");
  // A tutor an older base left without his own record.
  TypeMaitreDeStage X = M(T);
  X.NumeroAuthentifiant = 0;
  ASSERT_TRUE(Table<TXiMaitreDeStage>().ModifierArticleSansControle(T, X));
  EXPECT_THROW(SM()->ModifierMotDePasse(T, Hexa<TypeMotDePasseCrypte>(u"SECRET"), false), EResultat);
  EXPECT_THROW(SM()->ModifierLogin(T, Hexa<TypeLoginCrypte>(u"ADURAND")), EResultat);
  // A missing tutor: "Article inexistant", but for the workspace login.
  EXPECT_THROW(SM()->ModifierNom(4242, u"X"), EExceptionArticleInexistant);
  EXPECT_THROW(SM()->ModifierLoginENT(4242, Hexa<TypeLoginCrypte>(u"x")), EResultat);
}

TEST_F(Entreprises, UnLienDEntrepriseEtMetier) {
  const Cardinal N = Entreprise(u"Atelier"), Autre = Entreprise(u"Autre"), Un = Metier(u"Menuisier");
  const TRef<IServiceRelationEntrepriseMetier> S = GetServiceRelationEntrepriseMetier(Liste());
  Cardinal L = 0;
  S->Creer(N, Un, L);
  Cardinal Refuse = 0;
  EXPECT_ANY_THROW(S->Creer(N, 0, Refuse));
  EXPECT_ANY_THROW(S->Creer(N, Un, Refuse));  // the same pair twice
  S->ModifierEntreprise(L, Autre);
  EXPECT_EQ(Table<TXiRelationEntrepriseMetier>().Lire(L).NumeroEntreprise, Autre);
  S->SupprimerTableau({L}, OOT_AnnulerSiErreur);
  EXPECT_FALSE(Table<TXiRelationEntrepriseMetier>().ArticleExiste(L));
}

}  // namespace
}  // namespace test
}  // namespace qv
