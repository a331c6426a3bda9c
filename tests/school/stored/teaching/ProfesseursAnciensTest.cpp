// The teachers of the oldest bases: the timetabling product's below 16 (constraints, contact,
// login records and inspector made from what the record held inline) and this product's below
// 12 (the teachers who had left moved to the former teachers, the rights profile, the
// teacher-edition login with its stored password, the preferred subject set once all is read).
#include "core/objets/DictionnaireExtensions.h"
#include "school/stored/core/ConvertisseursAvantDorvan.h"
#include "school/stored/core/TableVlt_InfosProfesseur.h"
#include "school/stored/teaching/ConvertisseursProfesseurs.h"
#include "school/stored/people/NetTableDor_Professeur.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/people/TableDor_AutorisationProfesseur.h"
#include "school/tables/people/TableDor_ContraintesProfesseur.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/people/TableDor_InspecteurPedagogique.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/lists/TableDor_Statut.h"
#include "tests/school/stored/teaching/AideLectureStockee.h"
#include "tests/support/school/stored/core/AideLectureEleve.h"
#include "tests/support/school/stored/teaching/ServicesEnseignementEssai.h"

namespace qv {
namespace test {
namespace {

class ProfesseursAnciens : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    TSingletonDictionnaireExtensions::AjouterExtension(IServicesConversionNet::IID, TRef<IInterface>(FServices));
  }
  void TearDown() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IServicesConversionNet::IID);
    StoreTest::TearDown();
  }
  // The stored teachers' layout of the base, converting one record.
  template <class TLayout, class TNet>
  static TypeProfesseur Convertir(TBaseDorEssai& ABase, const TNet& ANet, TRef<IErreur>& AErreur) {
    TypeProfesseur X{};
    static_cast<TLayout&>(StockeeNet(ABase, u"PROFESSEUR")).ConvertirNetEnXi(ANet, X, AErreur, 0);
    return X;
  }
  // The older identity data's table of the base (the store makes it while it reads such a
  // base) with one row of that ident; ALogins: the clear logins of its own, digital-workspace
  // and CAS login records, none for an empty text.
  static TypeInfosProfesseurVltAvantDorvan InfosProfesseur(TBaseDorEssai& ABase, Cardinal AIdent,
                                                           std::array<const char16_t*, 3> ALogins) {
    auto* Infos = ABase.Xi().ChercherTable<TXiInfosProfesseurVltAvantDorvan>();
    if (!Infos) Infos = ABase.Xi().AjouterTable(std::make_unique<TXiInfosProfesseurVltAvantDorvan>());
    auto& Logins = *ABase.Xi().Table<TXiAuthentifiant>();
    const auto Login = [&](const char16_t* ATexte, TypeGenreAuthentifiant AGenre) -> Cardinal {
      if (!ATexte || !*ATexte) return 0;
      TypeAuthentifiant A;
      Logins.InitialiserContenu(A);
      A.GenreAuthentifiant = AGenre;
      A.GenreConnexion = GConnex_PersonnelProfs;
      A.Login.SetValeur(ATexte);
      return Logins.Creer(A);
    };
    TypeInfosProfesseurVltAvantDorvan I{};
    I.Ident = AIdent;
    I.NumeroAuthentifiant = Login(ALogins[0], GAut_Dorvan);
    I.NumeroAuthentifiantENT = Login(ALogins[1], GAut_ENT);
    I.NumeroAuthentifiantCAS = Login(ALogins[2], GAut_CAS);
    I.NUMEN = u"12E0123456ABC";
    I.CodeProfesseur = u"CUR";
    I.DestinataireInfosParents = true;
    I.TentativeConnexionCompteAvecEchec[TypeIndiceTentativeConnexionCompte{3}] = 2;
    Infos->CreerArticleSansControle(I);
    return I;
  }
  TRef<TServicesEnseignementEssai> FServices{Construire<TServicesEnseignementEssai>()};
};

// The timetabling product's record: a contact only for an e-mail or the SMS consent, the e-mail
// allowed only when there is one; the constraints and the three login records made; the rights
// profile the first built-in one.
TEST_F(ProfesseursAnciens, UnProfesseurKRTCreeSesContraintesSonContactEtSesLogins) {
  struct TCas {
    const char16_t* Email;
    bool SMS;
    bool Contact;
  };
  for (const TCas& C : {TCas{u"", false, false}, TCas{u"a@b.fr", false, true}, TCas{u"", true, true}}) {
    SCOPED_TRACE(StringVersUtf8(C.Email) + (C.SMS ? " SMS" : ""));
    TBaseDorEssai Base;
    Base.Charger(PQV_KRT, {15});
    Base.Xi().InitialiserArticlesInitiaux(&TXiAutorisationProfesseur::Classe(), false);
    TypeNetProfesseurKRTAvant1600 N{};
    N.Ident = 5;
    N.Nom.Affecter(u"Curie");
    N.Prenom.Affecter(u"Marie");
    N.EMail.Affecter(C.Email);
    N.AccepteSMS = C.SMS;
    N.MaxHeuresParJour = 6;
    TRef<IErreur> Erreur;
    const TypeProfesseur X = Convertir<TNetProfesseurKRTAvant1600>(Base, N, Erreur);
    EXPECT_EQ(X.Nom, u"Curie");
    EXPECT_NE(X.NumeroAutorisation, 0u);
    EXPECT_EQ(X.NumeroAutorisation, Base.Xi().Table<TXiAutorisationProfesseur>()->GetProfilPredefini1());
    ASSERT_NE(X.NumeroContraintes, 0u);
    EXPECT_EQ(Base.Xi().Table<TXiContraintesProfesseur>()->Lire(X.NumeroContraintes).MaxHeuresParJour, 6u);
    EXPECT_NE(X.NumeroAuthentifiant, 0u);
    EXPECT_NE(X.NumeroAuthentifiantENT, 0u);
    EXPECT_NE(X.NumeroAuthentifiantDastrel, 0u);
    EXPECT_EQ(X.NumeroCoordonnees != 0, C.Contact);
    if (C.Contact) {
      const TypeCoordonnees K = Base.Xi().Table<TXiCoordonnees>()->Lire(X.NumeroCoordonnees);
      EXPECT_EQ(K.Email, String(C.Email));
      EXPECT_EQ(K.EmailAutorise, *C.Email != 0);
      EXPECT_EQ(K.SMSAutorise, C.SMS);
    }
  }
}

// An inspector's name held inline: trimmed, the surname up to the first blank and the first
// name after it; one word is a surname alone; nothing for an empty or blank name; one already
// there found ignoring accents, else one created.
TEST_F(ProfesseursAnciens, LeNomDInspecteurDonneUnInspecteurTrouveOuCree) {
  struct TCas {
    const char16_t* Texte;
    const char16_t* Nom;  // null: none
    const char16_t* Prenom;
    size_t Crees;
  };
  const TCas Cas[] = {{u"  Dupont   Jean  ", u"Dupont", u"Jean", 1},
                      {u"Martin", u"Martin", u"", 1},
                      {u"", nullptr, nullptr, 0},
                      {u"    ", nullptr, nullptr, 0},
                      {u"Helene Eloise", u"Hélène", u"Éloïse", 0}};
  for (const TCas& C : Cas) {
    SCOPED_TRACE(StringVersUtf8(C.Texte));
    TBaseDorEssai Base;
    Base.Charger(PQV_KRT, {15});
    auto& Inspecteurs = *Base.Xi().Table<TXiInspecteurPedagogique>();
    TypeInspecteurPedagogique I;
    Inspecteurs.InitialiserContenu(I);
    I.Ident = 70;
    I.Nom = u"Hélène";
    I.Prenom = u"Éloïse";
    const Cardinal Existant = Inspecteurs.CreerArticleSansControle(I);
    const Cardinal Avant = Inspecteurs.NombreArticles();
    const TConvertisseurInspecteurPedagogique Convertisseur(&Base.Xi());
    const Cardinal Numero = Convertisseur.ConvertirDepuisNom(C.Texte);
    EXPECT_EQ(Inspecteurs.NombreArticles(), Avant + C.Crees);
    if (!C.Nom) {
      EXPECT_EQ(Numero, 0u);
      continue;
    }
    ASSERT_NE(Numero, 0u);
    if (C.Crees == 0) {
      EXPECT_EQ(Numero, Existant);
    }
    EXPECT_EQ(Inspecteurs.Lire(Numero).Nom, String(C.Nom));
    EXPECT_EQ(Inspecteurs.Lire(Numero).Prenom, String(C.Prenom));
  }
}

// This product's 11.x record: a teacher who had left becomes a former teacher, is dropped
// silently and flagged in the translation; a current one keeps its ident, gets the first built-in
// profile when its own is missing, and a teacher-edition login holding the stored password.
TEST_F(ProfesseursAnciens, UnAncienProfesseurVLTVaAuxProfesseursHistoriques) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {11, 5});
  Base.Xi().InitialiserArticlesInitiaux(&TXiAutorisationProfesseur::Classe(), false);
  auto* Translation = ConvertisseurAvantDorvan<TConvertisseurRessourceHistorique>(
      StockeeNet(Base, u"PROFESSEUR").GetConvertisseurs(), CNomConvertisseurProfesseurHistorique);
  ASSERT_NE(Translation, nullptr);

  TypeNetProfesseurVLTAvant12_0_0 Parti{};
  Parti.Ident = 30;
  Parti.Nom.Affecter(u"Langevin");
  Parti.IdentAutorisation = 999;
  Parti.Historique = true;
  TRef<IErreur> Erreur;
  Convertir<TNetProfesseurVLTAvant12_0_0>(Base, Parti, Erreur);
  EXPECT_TRUE(Supports<IAbandonLectureArticle>(Erreur.get()));
  ASSERT_EQ(FServices->FHistoriques.size(), 1u);
  EXPECT_EQ(FServices->FHistoriques[0], u"Langevin");
  bool Historique = false;
  EXPECT_NE(Translation->TranslaterAvecHistorique(30, Historique), 0u);
  EXPECT_TRUE(Historique);

  TypeNetProfesseurVLTAvant12_0_0 Present{};
  Present.IdentInfosProfesseur = InfosProfesseur(Base, 40, {}).Ident;
  Present.Ident = 31;
  Present.Nom.Affecter(u"Curie");
  Present.Prenom.Affecter(u"Marie");
  Present.IdentAutorisation = 999;
  Present.MotDePasse.SetValeur(u"secret");
  Present.MasquerMDP = true;
  TRef<IErreur> ErreurPresent;
  const TypeProfesseur X = Convertir<TNetProfesseurVLTAvant12_0_0>(Base, Present, ErreurPresent);
  EXPECT_FALSE(ErreurPresent) << StringVersUtf8(MessagesErreur(ErreurPresent.get()));
  EXPECT_EQ(X.NumeroAutorisation, Base.Xi().Table<TXiAutorisationProfesseur>()->GetProfilPredefini1());
  EXPECT_EQ(Translation->TranslaterAvecHistorique(31, Historique), 31u);
  EXPECT_FALSE(Historique);
  ASSERT_NE(X.NumeroAuthentifiantDastrel, 0u);
  const TypeAuthentifiant Dastrel = Base.Xi().Table<TXiAuthentifiant>()->Lire(X.NumeroAuthentifiantDastrel);
  EXPECT_EQ(Dastrel.GenreAuthentifiant, GAut_Dastrel);
  EXPECT_TRUE(Dastrel.MotDePasse == Present.MotDePasse);
  EXPECT_TRUE(Dastrel.MasquerMDP);
  EXPECT_NE(X.NumeroContraintes, 0u);

  // Below 11 the missing profile is an error; the unknown civility and discipline follow it, in
  // their stored order, and are left 0.
  TBaseDorEssai Ancienne;
  Ancienne.Charger(PQV_VELTRAC, {10, 5});
  TypeNetProfesseurVLTAvant11_0_0 Plus{};
  Plus.Ident = 32;
  Plus.Nom.Affecter(u"Perrin");
  Plus.IdentAutorisation = 999;
  Plus.IdentCivilite = 998;
  Plus.IdentDiscipline = 997;
  TRef<IErreur> ErreurAncienne;
  const TypeProfesseur Y = Convertir<TNetProfesseurVLTAvant11_0_0>(Ancienne, Plus, ErreurAncienne);
  ASSERT_TRUE(ErreurAncienne);
  const String Messages = MessagesErreur(ErreurAncienne.get());
  const size_t Profil = Messages.find(u"IDENT = 999"), Civilite = Messages.find(u"IDENT = 998"),
               Discipline = Messages.find(u"IDENT = 997");
  EXPECT_TRUE(Profil < Civilite && Civilite < Discipline && Discipline != String::npos) << StringVersUtf8(Messages);
  EXPECT_EQ(Y.Nom, u"Perrin");
  EXPECT_EQ(Y.NumeroCivilite, 0u);
  EXPECT_EQ(Y.NumeroDiscipline, 0u);
}

// Once the oldest layouts' teachers table is read (the step after its articles), the built-in
// articles made: the rights profiles after the timetabling product's below 16, the statuses
// after this product's below 12.
TEST_F(ProfesseursAnciens, LesArticlesPredefinisSuiventLaLectureDesAnciensProfesseurs) {
  {
    TBaseDorEssai Base;
    Base.Charger(PQV_KRT, {15});
    const auto& Autorisations = *Base.Xi().Table<TXiAutorisationProfesseur>();
    ASSERT_EQ(Autorisations.GetProfilPredefini1(), 0u);
    TypeNetProfesseurKRTAvant1600 N{};
    N.Ident = 5;
    N.Nom.Affecter(u"Curie");
    TRef<IErreur> Erreur;
    LireNet<TXiProfesseur>(Base, u"PROFESSEUR", N, Erreur);
    StockeeNet(Base, u"PROFESSEUR").ApresDeserialisation(Erreur);
    EXPECT_NE(Autorisations.GetProfilPredefini1(), 0u);
  }
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {11, 5});
  const auto& Statuts = *Base.Xi().Table<TXiStatut>();
  ASSERT_EQ(Statuts.NombreArticles(), 0u);
  TypeNetProfesseurVLTAvant12_0_0 N{};
  N.Ident = 30;
  N.Nom.Affecter(u"Langevin");
  N.Historique = true;
  TRef<IErreur> Erreur;
  LireNet<TXiProfesseur>(Base, u"PROFESSEUR", N, Erreur);
  StockeeNet(Base, u"PROFESSEUR").ApresDeserialisation(Erreur);
  EXPECT_GT(Statuts.NombreArticles(), 0u);
}

// A current teacher of those bases takes his identity data from the older table's row: a login
// that begins with "1RAZ" is made anew from his names through the login service, one holding
// "1RAZ" further on is kept. A row that is missing records the conversion error and leaves the
// teacher without a teacher-edition login.
TEST_F(ProfesseursAnciens, LesDonneesDIdentiteViennentDeLAncienneTableEtLesLoginsRAZSontRenouveles) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {11, 5});
  Base.Xi().InitialiserArticlesInitiaux(&TXiAutorisationProfesseur::Classe(), false);
  const TypeInfosProfesseurVltAvantDorvan I = InfosProfesseur(Base, 40, {u"1RAZ0042", u"AB1RAZ", u"1raz7"});
  const auto& Logins = *Base.Xi().Table<TXiAuthentifiant>();

  TypeNetProfesseurVLTAvant12_0_0 N{};
  N.Ident = 31;
  N.Nom.Affecter(u"Curie");
  N.Prenom.Affecter(u"Marie");
  N.IdentAutorisation = 999;
  N.IdentInfosProfesseur = 40;
  TRef<IErreur> Erreur;
  const TypeProfesseur X = Convertir<TNetProfesseurVLTAvant12_0_0>(Base, N, Erreur);
  EXPECT_FALSE(Erreur) << StringVersUtf8(MessagesErreur(Erreur.get()));
  EXPECT_EQ(X.NumeroAuthentifiant, I.NumeroAuthentifiant);
  EXPECT_EQ(X.NumeroAuthentifiantENT, I.NumeroAuthentifiantENT);
  EXPECT_EQ(X.NumeroAuthentifiantCAS, I.NumeroAuthentifiantCAS);
  EXPECT_EQ(X.NUMEN, I.NUMEN);
  EXPECT_EQ(X.CodeProfesseur, I.CodeProfesseur);
  EXPECT_TRUE(X.DestinataireInfosParent);
  EXPECT_EQ(X.TentativeConnexionCompteAvecEchec[TypeIndiceTentativeConnexionCompte{3}], 2);
  EXPECT_EQ(FServices->FAuthentifiantsModifies,
            (std::vector<Cardinal>{I.NumeroAuthentifiant, I.NumeroAuthentifiantCAS}));
  const String Propre = Logins.Lire(X.NumeroAuthentifiant).Login.GetValeur();
  EXPECT_FALSE(Propre.starts_with(u"1RAZ")) << StringVersUtf8(Propre);
  EXPECT_NE(Propre.find(u"CURIE"), String::npos) << StringVersUtf8(Propre);
  EXPECT_FALSE(Logins.Lire(X.NumeroAuthentifiantCAS).Login.GetValeur().starts_with(u"1RAZ"));
  EXPECT_EQ(Logins.Lire(X.NumeroAuthentifiantENT).Login.GetValeur(), u"AB1RAZ");
  EXPECT_NE(X.NumeroAuthentifiantDastrel, 0u);

  N.Ident = 32;
  N.Nom.Affecter(u"Perrin");
  N.IdentInfosProfesseur = 41;
  TRef<IErreur> ErreurSansLigne;
  const TypeProfesseur Y = Convertir<TNetProfesseurVLTAvant12_0_0>(Base, N, ErreurSansLigne);
  ASSERT_TRUE(ErreurSansLigne);
  const String Messages = MessagesErreur(ErreurSansLigne.get());
  EXPECT_NE(Messages.find(u"Récupération des données infos Professeur non faites"), String::npos)
      << StringVersUtf8(Messages);
  EXPECT_EQ(Y.NumeroAuthentifiant, 0u);
  EXPECT_EQ(Y.NumeroAuthentifiantDastrel, 0u);
}

// Once this product's older base is read, every teacher's preferred subject is the default one
// and the teachers' reference checks, suspended while the base was read, are on again (in a
// teacher-edition base too); a converter freed before that step resumes them as well.
TEST_F(ProfesseursAnciens, ApresLectureLaMatierePrefereeEstLaMatiereParDefaut) {
  for (const bool Dastrel : {false, true}) {
    SCOPED_TRACE(Dastrel);
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {10, 5}, Dastrel);
    TXiProfesseur& Professeurs = *Base.Xi().Table<TXiProfesseur>();
    EXPECT_TRUE(Professeurs.VerificationsSuspendues());
    StockeeNet(Base, u"PROFESSEUR").GetConvertisseurs()->TraiterPostLecture();
    EXPECT_FALSE(Professeurs.VerificationsSuspendues());
  }
  {
    // The base's converters are dropped when the base takes another version before the step.
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {11, 5});
    EXPECT_TRUE(Base.Xi().Table<TXiProfesseur>()->VerificationsSuspendues());
    Base.Charger(PQV_VELTRAC, {20, 0, 0, 1});
    EXPECT_FALSE(Base.Xi().Table<TXiProfesseur>()->VerificationsSuspendues());
  }
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {11, 5});
  TXiMatiere& Matieres = *Base.Xi().Table<TXiMatiere>();
  const Cardinal Vide = Matieres.CreerArticleSansControle(TypeMatiere{3, u"", u""});
  Matieres.SetNumeroMatiereVide(Vide);
  TXiProfesseur& Professeurs = *Base.Xi().Table<TXiProfesseur>();
  TypeProfesseur P{};
  P.Ident = 4;
  P.Nom = u"Curie";
  const Cardinal Curie = Professeurs.CreerArticleSansControle(P);
  P.Ident = 5;
  P.Nom = u"Perrin";
  const Cardinal Perrin = Professeurs.CreerArticleSansControle(P);
  StockeeNet(Base, u"PROFESSEUR").GetConvertisseurs()->TraiterPostLecture();
  EXPECT_EQ(Professeurs.Lire(Curie).NumeroMatierePref, Vide);
  EXPECT_EQ(Professeurs.Lire(Perrin).NumeroMatierePref, Vide);
}

}  // namespace
}  // namespace test
}  // namespace qv
