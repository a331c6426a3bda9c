// The teachers' service over a school base: creation with its login and constraints records,
// whole-record changes, the setters of one field with their checks, the address on demand, the
// logins and passwords and the records of connections and failed attempts, the timetable
// constraints and half-board days, the teachers without a photo.
#include "tests/support/school/services/people/AideServicesEleves.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/base/DateHeure.h"
#include "core/base/Exception.h"
#include "school/services/people/ServiceProfesseur.h"
#include "school/tables/people/TableDor_AutorisationProfesseur.h"
#include "school/tables/people/TableDor_ContraintesProfesseur.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/lists/TableDor_Statut.h"

namespace qv {
namespace {

// A teachers' service whose fifth reset step fails as a whole (not element by element).
class TServiceProfesseurEtapeEnPanne : public TServiceProfesseur {
 public:
  using TServiceProfesseur::TServiceProfesseur;
  TRef<IResultat> ModifierJoursLibresGarantisTableau(const TCardinalDynArray&, Cardinal,
                                                     TypeOptionOperationTableau) override {
    throw Exception(u"panne");
  }
};

class ServiceProfesseur : public test::ServicesEleves {
 protected:
  ServiceProfesseur() {
    test::PreparerProfesseurs(*FBase);
    TypeAutorisationProfesseur Profil;
    Profils().InitialiserContenu(Profil);
    Profil.OrigineCreation = OCAPr_Pre_Profil1;
    FProfil1 = Profils().Creer(Profil);
    FProfil2 = test::CreerProfilProfesseur(*FBase, u"Profil 2");
  }
  TRef<IServiceProfesseur> Service() { return GetServiceProfesseur(Liste()); }
  Cardinal Cree(const String& ANom, const String& APrenom = u"Jean") {
    Cardinal N = 0;
    Service()->Creer(ANom, APrenom, N);
    return N;
  }
  TypeProfesseur Lire(Cardinal N) { return Professeurs().Lire(N); }
  TypeAuthentifiant LoginDe(Cardinal N) { return Logins().Lire(N); }
  // The record of that field of the teacher made to designate none (the table's checks
  // bypassed).
  void SansArticle(Cardinal N, Cardinal TypeProfesseur::*AChamp) {
    TypeProfesseur L = Lire(N);
    L.*AChamp = 99999;
    Professeurs().ModifierArticleSansControle(N, L);
  }
  Word Compteur(Cardinal N, int AIndice) {
    return Lire(N).TentativeConnexionCompteAvecEchec[static_cast<TypeIndiceTentativeConnexionCompte>(AIndice)];
  }
  static String MessageDe(const std::function<void()>& AAppel) {
    try {
      AAppel();
    } catch (const Exception& E) {
      return E.Message();
    }
    return u"(aucune exception)";
  }
  TXiProfesseur& Professeurs() { return *FBase->Table<TXiProfesseur>(); }
  TXiAutorisationProfesseur& Profils() { return *FBase->Table<TXiAutorisationProfesseur>(); }
  TXiContraintesProfesseur& Contraintes() { return *FBase->Table<TXiContraintesProfesseur>(); }
  Cardinal FProfil1 = 0;
  Cardinal FProfil2 = 0;
};

TEST_F(ServiceProfesseur, CreerDonneTroisAuthentifiantsEtDesContraintesEtRefuseUnNomPris) {
  const Cardinal P = Cree(u"Dupont");
  const TypeProfesseur L = Lire(P);
  EXPECT_EQ(LoginDe(L.NumeroAuthentifiant).GenreAuthentifiant, GAut_Dorvan);
  EXPECT_EQ(LoginDe(L.NumeroAuthentifiant).MotDePasse.GetValeur().size(), 6u);
  EXPECT_EQ(LoginDe(L.NumeroAuthentifiantENT).Login.GetValeur().size(), 16u);
  EXPECT_EQ(LoginDe(L.NumeroAuthentifiantDastrel).GenreAuthentifiant, GAut_Dastrel);
  EXPECT_EQ(L.NumeroAuthentifiantCAS, 0u);
  ASSERT_TRUE(Contraintes().ArticleExiste(L.NumeroContraintes));

  // The same names again: refused, and neither login nor constraints record is left.
  const Cardinal NbLogins = Logins().NombreArticles(), NbContraintes = Contraintes().NombreArticles();
  Cardinal N = 0;
  EXPECT_THROW(Service()->Creer(u"Dupont", u"Jean", N), Exception);
  EXPECT_EQ(Logins().NombreArticles(), NbLogins);
  EXPECT_EQ(Contraintes().NombreArticles(), NbContraintes);
  EXPECT_EQ(Professeurs().NombreArticles(), 1u);
}

TEST_F(ServiceProfesseur, ModifierSurModeleGardeLIdentEtRefuseUnProfesseurPredefini) {
  const Cardinal P = Cree(u"Dupont");
  const Cardinal Vide = Cree(u"Predefini");
  Professeurs().SetNumeroProfesseurVide(Vide);
  TypeProfesseur M = Lire(P);
  const Cardinal Ident = M.Ident;
  M.Ident = Ident + 100;
  M.Nom = u"Durand";
  Service()->ModifierSurModele(P, M, false);
  EXPECT_EQ(Lire(P).Ident, Ident);
  EXPECT_EQ(Lire(P).Nom, u"Durand");
  const String Refus = u"Le traitement n'est pas autorisé sur un article par défaut";
  EXPECT_EQ(MessageDe([&] { Service()->ModifierSurModele(Vide, M, false); }), Refus);
  EXPECT_EQ(MessageDe([&] { Service()->ModifierNom(Vide, u"X"); }), Refus);
}

// Each setter as (call, whether it raises, what the teacher then holds).
TEST_F(ServiceProfesseur, Setters) {
  const Cardinal P = Cree(u"Dupont");
  const Cardinal Vide = Cree(u"Predefini");
  Professeurs().SetNumeroProfesseurVide(Vide);
  const auto Duree = [](double AJours) { return TypeDuree::Creer(AJours); };
  struct TCas {
    const char* Nom;
    std::function<void()> Appel;
    bool Leve;
    std::function<bool()> Verifier;
  } Cas[] = {
      {"Autorisation sur predefini", [&] { Service()->ModifierAutorisation(Vide, FProfil2); }, false,
       [&] { return Lire(Vide).NumeroAutorisation == FProfil2; }},
      {"Generation sur predefini", [&] { Service()->ModifierNumeroGeneration(Vide, 7); }, false,
       [&] { return Lire(Vide).NumeroGeneration == 7; }},
      {"Infos sur predefini", [&] { Service()->ModifierInfos(Vide, u"x"); }, true, [&] { return Lire(Vide).Infos.empty(); }},
      {"Statut 0", [&] { Service()->ModifierStatut(P, 0); }, true, [&] { return Lire(P).NumeroStatut != 0; }},
      {"Autorisation 0", [&] { Service()->ModifierAutorisation(P, 0); }, true,
       [&] { return Lire(P).NumeroAutorisation == FProfil1; }},
      {"Autorisation inexistante", [&] { Service()->ModifierAutorisation(P, 999); }, true,
       [&] { return Lire(P).NumeroAutorisation == FProfil1; }},
      {"Civilite 0", [&] { Service()->ModifierCivilite(P, 0); }, false, [&] { return Lire(P).NumeroCivilite == 0; }},
      {"Service rendu plafonne", [&] {
         Service()->ModifierQuotiteService(P, Duree(0.5));
         Service()->ModifierQuotiteServiceRendu(P, Duree(0.75));
       }, false, [&] { return Lire(P).QuotiteServiceRendu.Comparer(Duree(0.5)) == 0; }},
      {"Service abaisse le rendu", [&] { Service()->ModifierQuotiteService(P, Duree(0.25)); }, false,
       [&] { return Lire(P).QuotiteServiceRendu.Comparer(Duree(0.25)) == 0; }},
      {"Service releve", [&] { Service()->ModifierQuotiteService(P, Duree(1)); }, false,
       [&] { return Lire(P).QuotiteServiceRendu.Comparer(Duree(0.25)) == 0; }},
      {"Code postal sans adresse", [&] { Service()->ModifierCodePostal(P, u"75001"); }, false,
       [&] { return Adresses().Lire(Lire(P).NumeroCoordonnees).CodePostal == u"75001"; }},
      {"Portable", [&] { Service()->ModifierTelephonePortable(P, u"0600000000"); }, false,
       [&] { return Adresses().Lire(Lire(P).NumeroCoordonnees).TelephonePortable.Numero == u"0600000000"; }},
      {"Indicatif garde le numero", [&] { Service()->ModifierIndicatif(P, u"+33"); }, false, [&] {
         const TypeCoordonnees C = Adresses().Lire(Lire(P).NumeroCoordonnees);
         return C.TelephonePortable.Indicatif == u"+33" && C.TelephonePortable.Numero == u"0600000000" &&
                C.CodePostal == u"75001" && Adresses().NombreArticles() == 1;
       }},
      {"Tableau partiel", [&] {
         const TRef<IResultat> R = Service()->ModifierDiplomeTableau({P, 9999}, u"CAPES", OOT_ContinuerSiErreur);
         if (!R) throw Exception(u"no result");
       }, false, [&] { return Lire(P).Diplome == u"CAPES"; }},
  };
  for (const TCas& K : Cas) {
    bool Leve = false;
    try {
      K.Appel();
    } catch (const Exception&) {
      Leve = true;
    }
    EXPECT_EQ(Leve, K.Leve) << K.Nom;
    EXPECT_TRUE(K.Verifier()) << K.Nom;
  }
}

TEST_F(ServiceProfesseur, AuthentifiantsEtMotsDePasse) {
  const Cardinal P = Cree(u"Dupont");
  const Cardinal Q = Cree(u"Martin");
  const Cardinal Propre = Lire(P).NumeroAuthentifiant;

  // No own record (one lost, as an older base may hold): refused; a fresh one given.
  SansArticle(P, &TypeProfesseur::NumeroAuthentifiant);
  TypeLoginCrypte Login;
  Login.SetValeur(u"JDUPONT");
  EXPECT_EQ(MessageDe([&] { Service()->ModifierLoginInternet(P, Login.EnHexa()); }), u"Modification impossible");
  Service()->AffecterAuthentifiantInitialDeGenre(P, GAut_Dorvan);
  EXPECT_NE(Lire(P).NumeroAuthentifiant, Propre);
  EXPECT_EQ(LoginDe(Lire(P).NumeroAuthentifiant).MotDePasse.GetValeur().size(), 6u);

  // CAS created, then changed; a workspace login removes it; one taken is refused.
  TypeAuthentifiant CAS;
  Logins().InitialiserAuthentifiant(GAut_CAS, GConnex_PersonnelProfs, CAS);
  CAS.Login.SetValeur(u"cas-un");
  Service()->ModifierAuthentifiantCAS(P, CAS, false);
  const Cardinal NumeroCAS = Lire(P).NumeroAuthentifiantCAS;
  ASSERT_NE(NumeroCAS, 0u);
  CAS.Login.SetValeur(u"cas-deux");
  Service()->ModifierAuthentifiantCAS(P, CAS, false);
  EXPECT_EQ(Lire(P).NumeroAuthentifiantCAS, NumeroCAS);
  EXPECT_EQ(LoginDe(NumeroCAS).Login.GetValeur(), u"CAS-DEUX");
  Service()->ModifierLoginENT(P, u"jean.dupont");
  EXPECT_EQ(Lire(P).NumeroAuthentifiantCAS, 0u);
  EXPECT_FALSE(Logins().ArticleExiste(NumeroCAS));
  EXPECT_EQ(LoginDe(Lire(P).NumeroAuthentifiantENT).Login.GetValeur(), u"JEAN.DUPONT");
  EXPECT_EQ(MessageDe([&] { Service()->ModifierLoginENT(Q, u"Jean.Dupont "); }), u"Cet identifiant est déjà utilisé !");

  // Random passwords of 1 to 12 characters; a bad hexadecimal password.
  for (Cardinal Taille : {0u, 13u})
    EXPECT_THROW(Service()->ModifierAleatoirementMotDePasseInternet(P, false, Taille), ERangeError) << Taille;
  Service()->ModifierAleatoirementMotDePasseInternet(P, true, 12);
  EXPECT_EQ(LoginDe(Lire(P).NumeroAuthentifiant).MotDePasse.GetValeur().size(), 12u);
  EXPECT_TRUE(LoginDe(Lire(P).NumeroAuthentifiant).MasquerMDP);
  EXPECT_EQ(MessageDe([&] { Service()->ModifierMotDePasseInternet(P, u"zz", false); }),
            u"Valeur héxadécimale incorrecte");

  // The teacher-edition password: a teacher without that record fails alone.
  SansArticle(Q, &TypeProfesseur::NumeroAuthentifiantDastrel);
  Service()->ModifierMotDePasseDastrel(P, GenererMotDePasseAleatoire().EnHexa(), false);
  const TRef<IResultat> R = Service()->InitialiserMotDePasseDastrelTableau({P, Q});
  ASSERT_TRUE(R);
  EXPECT_EQ(LoginDe(Lire(P).NumeroAuthentifiantDastrel).MotDePasse.GetValeur(), u"");
}

TEST_F(ServiceProfesseur, ConnexionsEtTentatives) {
  const Cardinal P = Cree(u"Dupont");
  const TDateTime Maintenant = EncodeDateTime(2024, 3, 15, 10, 0, 0, 0);
  const THorloge Avant = DefinirHorloge([=] { return Maintenant; });

  // The last connection: midnight is the date and 9 spaces; the rest of the text kept.
  Service()->ModifierParametresInternet(P, String(19, u'x') + u"reste");
  Service()->ModifierDateDerniereConnexionInternet(P, EncodeDate(2024, 3, 5));
  EXPECT_EQ(Lire(P).ParametresInternet, u"05/03/2024         reste");
  Service()->ModifierDateDerniereConnexionInternet(P, EncodeDateTime(2024, 3, 5, 8, 7, 6, 0));
  EXPECT_EQ(Lire(P).ParametresInternet, u"05/03/2024 08:07:06reste");

  // Today twice; then two days away over counters 1 to 10; then 30 days away.
  Service()->ModifierDateDerniereTentativeConnexionCompteAvecEchec(P, Maintenant);
  Service()->ModifierDateDerniereTentativeConnexionCompteAvecEchec(P, Maintenant);
  EXPECT_EQ(Compteur(P, 0), 2);
  EXPECT_EQ(Compteur(P, 10), 2);
  TypeProfesseur L = Lire(P);
  for (int K = 0; K <= 9; ++K) L.TentativeConnexionCompteAvecEchec[static_cast<TypeIndiceTentativeConnexionCompte>(K)] = Word(K + 1);
  Professeurs().Modifier(P, L);
  Service()->ModifierDateDerniereTentativeConnexionCompteAvecEchec(P, Maintenant - 2);
  EXPECT_EQ(Compteur(P, 0), 1);
  EXPECT_EQ(Compteur(P, 1), 0);
  for (int K = 2; K <= 9; ++K) EXPECT_EQ(Compteur(P, K), K - 1) << K;
  EXPECT_EQ(Compteur(P, 10), 3);
  EXPECT_EQ(Lire(P).DateDerniereTentativeAuthentification, Maintenant - 2);
  Service()->ModifierDateDerniereTentativeConnexionCompteAvecEchec(P, Maintenant + 30);
  EXPECT_EQ(Compteur(P, 0), 1);
  for (int K = 1; K <= 9; ++K) EXPECT_EQ(Compteur(P, K), 0) << K;
  EXPECT_EQ(Compteur(P, 10), 4);

  // A total at its maximum stays there; a password's date or a record with a new date clears it,
  // and only it.
  L = Lire(P);
  L.TentativeConnexionCompteAvecEchec[static_cast<TypeIndiceTentativeConnexionCompte>(10)] = 0xFFFF;
  Professeurs().Modifier(P, L);
  Service()->ModifierDateDerniereTentativeConnexionCompteAvecEchec(P, Maintenant);
  EXPECT_EQ(Compteur(P, 10), 0xFFFF);
  Service()->ModifierAuthentifiant(P, LoginDe(Lire(P).NumeroAuthentifiant), false);
  EXPECT_EQ(Compteur(P, 10), 0xFFFF);
  Service()->ModifierAuthentifiant(P, LoginDe(Lire(P).NumeroAuthentifiant), true);
  EXPECT_EQ(Compteur(P, 10), 0);
  EXPECT_EQ(Compteur(P, 0), 2);
  DefinirHorloge(Avant);
}

// The constraints' caps as (call, what the record then holds), on a five-day grid.
TEST_F(ServiceProfesseur, ContraintesPlafonnees) {
  auto* Grille = FBase->Parametres<TParametresGrille>();
  Grille->SetJoursOuvres({true, true, true, true, true, false, false});
  Grille->SetSequencesParJour(8);
  Grille->SetPlacesParSequence(2);
  ASSERT_EQ(Grille->NombreJoursOuvres(), 5);
  const auto Places = static_cast<Cardinal>(Grille->PlacesParJour());
  ASSERT_GT(Places, 1u);
  const Cardinal P = Cree(u"Dupont");
  const auto C = [&] { return Contraintes().Lire(Lire(P).NumeroContraintes); };
  const auto Poser = [&](Cardinal Jour, Cardinal Matin, Cardinal ApresMidi) {
    TypeContraintesProfesseur L = C();
    L.MaxHeuresParJour = Jour;
    L.MaxHeuresMatin = Matin;
    L.MaxHeuresApresMidi = ApresMidi;
    Contraintes().Modifier(Lire(P).NumeroContraintes, L);
  };
  struct TCas {
    const char* Nom;
    std::function<void()> Appel;
    std::function<bool(const TypeContraintesProfesseur&)> Verifier;
  } Cas[] = {
      {"jour 4 sur 6/0", [&] { Poser(0, 6, 0), Service()->ModifierMaxHeuresParJour(P, 4); },
       [](const auto& K) { return K.MaxHeuresParJour == 4 && K.MaxHeuresMatin == 4 && K.MaxHeuresApresMidi == 0; }},
      {"jour 0", [&] { Poser(3, 6, 2), Service()->ModifierMaxHeuresParJour(P, 0); },
       [](const auto& K) { return K.MaxHeuresParJour == 0 && K.MaxHeuresMatin == 6 && K.MaxHeuresApresMidi == 2; }},
      {"matin 7 sous 5", [&] { Poser(5, 0, 0), Service()->ModifierMaxHeuresMatin(P, 7); },
       [](const auto& K) { return K.MaxHeuresMatin == 5; }},
      {"apres-midi 7 sans plafond", [&] { Poser(0, 0, 0), Service()->ModifierMaxHeuresApresMidi(P, 7); },
       [](const auto& K) { return K.MaxHeuresApresMidi == 7; }},
      {"9 jours ecourtes", [&] { Service()->ModifierJoursEcourtesMatin(P, 9); },
       [](const auto& K) { return K.JoursEcourtesAuPlusTotGarantis == 5; }},
      {"places d'un jour", [&] { Service()->ModifierHeuresEcourteesApresMidi(P, Places); },
       [&](const auto& K) { return K.NombreHeuresEcourteesAuPlusTard == Places - 1; }},
      {"places sous un jour", [&] { Service()->ModifierHeuresEcourteesMatin(P, Places - 1); },
       [&](const auto& K) { return K.NombreHeuresEcourteesAuPlusTot == Places - 1; }},
      {"tableau", [&] { Service()->ModifierMaxMatinsTravaillesTableau({P, 9999}, 3, OOT_ContinuerSiErreur); },
       [](const auto& K) { return K.MaxMatinsTravailles == 3; }},
  };
  for (const TCas& K : Cas) {
    K.Appel();
    EXPECT_TRUE(K.Verifier(C())) << K.Nom;
  }

  // A built-in teacher is refused; a teacher without a constraints record cannot be changed.
  const Cardinal Vide = Cree(u"Predefini");
  Professeurs().SetNumeroProfesseurVide(Vide);
  EXPECT_EQ(MessageDe([&] { Service()->ModifierJoursLibresGarantis(Vide, 1); }),
            u"Le traitement n'est pas autorisé sur un article par défaut");
  SansArticle(P, &TypeProfesseur::NumeroContraintes);
  EXPECT_EQ(MessageDe([&] { Service()->ModifierTravailEnDemiJournee(P, true); }), u"Modification impossible");
}

TEST_F(ServiceProfesseur, JoursDeDemiPension) {
  const Cardinal P = Cree(u"Dupont");
  const Cardinal Vide = Cree(u"Predefini"), NonDesigne = Cree(u"- Non encore désigné -");
  Professeurs().SetNumeroProfesseurVide(Vide);
  Professeurs().SetNumeroProfesseurNonDesigne(NonDesigne);
  const auto Jours = [](Cardinal ABits) { return TMethodesJoursSemaine::CardinalEnEnsemble(ABits); };
  const auto De = [&](Cardinal N) {
    return TMethodesJoursSemaine::EnsembleEnCardinal(Contraintes().Lire(Lire(N).NumeroContraintes).JoursConcernesDemiPension);
  };
  Service()->ModifierJoursConcernesDemiPension(P, Jours(0b0011011));
  Service()->AjouterOuRetirerJoursDansJoursConcernesDemiPension(P, Jours(0b0000011), true);
  EXPECT_EQ(De(P), 0b0011011u);
  Service()->AjouterOuRetirerJoursDansJoursConcernesDemiPension(P, Jours(0b1000001), false);
  EXPECT_EQ(De(P), 0b0011010u);
  Service()->AjouterOuRetirerJoursDansJoursConcernesDemiPension(P, Jours(0b1000000), true);
  EXPECT_EQ(De(P), 0b1011010u);
  // Only the first built-in teacher is refused here.
  EXPECT_EQ(MessageDe([&] { Service()->ModifierJoursConcernesDemiPension(Vide, Jours(1)); }),
            u"Le traitement n'est pas autorisé sur un article par défaut");
  Service()->ModifierJoursConcernesDemiPension(NonDesigne, Jours(1));
  EXPECT_EQ(De(NonDesigne), 1u);
}

// Every constraint back to its default: a built-in teacher fails the first step alone and is left
// out of the others; a number twice is done once; nothing raises under OOT_AnnulerSiErreur.
TEST_F(ServiceProfesseur, ReInitialiserContraintes) {
  const Cardinal P = Cree(u"Dupont"), Q = Cree(u"Martin");
  const Cardinal Vide = Cree(u"Predefini");
  Professeurs().SetNumeroProfesseurVide(Vide);
  TypeContraintesProfesseur Defaut;
  Contraintes().InitialiserContenu(Defaut);
  for (Cardinal N : {P, Q, Vide}) {
    TypeContraintesProfesseur L = Contraintes().Lire(Lire(N).NumeroContraintes);
    L.TravailEnDemiJournee = true;
    L.MaxHeuresParJour = 6;
    L.MaxMatinsTravailles = 2;
    L.JoursLibresGarantis = 1;
    L.NombreHeuresEcourteesAuPlusTard = 0;
    L.JoursConcernesDemiPension = TMethodesJoursSemaine::CardinalEnEnsemble(0);
    Contraintes().Modifier(Lire(N).NumeroContraintes, L);
  }
  const TypeContraintesProfesseur AvantVide = Contraintes().Lire(Lire(Vide).NumeroContraintes);

  TRef<IResultat> R;
  ASSERT_NO_THROW(R = Service()->ReInitialiserContraintesTableau({Q, Vide, P, Q}, OOT_AnnulerSiErreur));
  ASSERT_TRUE(R);
  const TTableauResultats Etapes = R->GetResultats();
  ASSERT_EQ(Etapes.size(), 13u);
  for (size_t K = 0; K < Etapes.size(); ++K) {
    TCardinalDynArray Echecs;
    NumerosEnErreurDuResultat(Etapes[K].get(), Echecs);
    EXPECT_EQ(Echecs, K == 0 ? TCardinalDynArray{Vide} : TCardinalDynArray{}) << K;
  }
  for (Cardinal N : {P, Q}) {
    const TypeContraintesProfesseur L = Contraintes().Lire(Lire(N).NumeroContraintes);
    TypeContraintesProfesseur Attendu = Defaut;
    Attendu.Ident = L.Ident;
    EXPECT_TRUE(L == Attendu) << N;
  }
  EXPECT_TRUE(Contraintes().Lire(Lire(Vide).NumeroContraintes) == AvantVide);
}

TEST_F(ServiceProfesseur, AffecterContraintesInitialesGardeLAncien) {
  const Cardinal P = Cree(u"Dupont");
  const Cardinal Premier = Lire(P).NumeroContraintes, Avant = Contraintes().NombreArticles();
  Service()->AffecterContraintesInitiales(P);
  Service()->AffecterContraintesInitiales(P);
  EXPECT_TRUE(Contraintes().ArticleExiste(Premier));
  EXPECT_NE(Lire(P).NumeroContraintes, Premier);
  EXPECT_EQ(Contraintes().NombreArticles(), Avant + 2);
}

TEST_F(ServiceProfesseur, SansPhotoSelonLeTestDeLApplication) {
  const Cardinal P = Cree(u"Dupont"), Q = Cree(u"Martin");
  TCardinalDynArray Sans;
  Service()->RemplirTableauSansPhoto(Sans);
  EXPECT_EQ(Sans, (TCardinalDynArray{P, Q}));
  InstallerTestPhotoExistante([&](TBaseXi&, TypeGenreRessourcePhoto G) {
    return G == PHOTO_Professeur ? TCardinalDynArray{Q} : TCardinalDynArray{};
  });
  Service()->RemplirTableauSansPhoto(Sans);
  InstallerTestPhotoExistante(nullptr);
  EXPECT_EQ(Sans, TCardinalDynArray{Q});
}

// A stored teacher read back is created in one step with its extraction flag; what the service
// never sets takes the table's defaults.
TEST_F(ServiceProfesseur, CreationDepuisUnEnregistrementGardeLExtraction) {
  TypeProfesseur M;
  Professeurs().InitialiserContenu(M);
  M.Nom = u"Dupont";
  M.Prenom = u"Jean";
  M.Diplome = u"CAPES";
  M.EstExtrait = true;
  M.DureeRestante = TypeDuree::Creer(2);
  M.NumeroAuthentifiant = 4242;
  const Cardinal P = CreerProfesseurDepuisEnregistrement(*Service(), M);
  const TypeProfesseur L = Lire(P);
  EXPECT_TRUE(L.EstExtrait);
  EXPECT_EQ(L.Diplome, u"CAPES");
  EXPECT_EQ(L.DureeRestante.Comparer(TypeDuree::Creer(0)), 0);
  EXPECT_TRUE(Logins().ArticleExiste(L.NumeroAuthentifiant));
  EXPECT_TRUE(Contraintes().ArticleExiste(L.NumeroContraintes));
  // The interface's full creation keeps the default flag.
  Cardinal Q = 0;
  Service()->CreerAvecInfosCompletAvecAuthEtContraintesDef(
      u"Martin", u"Luc", u"", u"", 1, 0, 0, u"", L.NumeroStatut, {}, {}, {}, {}, false, 0, 0, 0, 0, u"", 0, u"", u"", 0, 0,
      0, L.NumeroMatierePref, L.NumeroAutorisation, 0, u"", 0, 0, 0, 0, 0, 0, 0, TypeSupport::Principal, 0, 0, 0, 0, u"",
      u"", false, u"", 0, {}, true, false, Q);
  EXPECT_FALSE(Lire(Q).EstExtrait);
}

// A step failing as a whole undoes the earlier steps and gives an error naming it, not nothing.
TEST_F(ServiceProfesseur, ReInitialiserContraintesEtapeEnPanne) {
  const Cardinal P = Cree(u"Dupont");
  TypeContraintesProfesseur L = Contraintes().Lire(Lire(P).NumeroContraintes);
  L.NombreHeuresEcourteesAuPlusTard = 0;
  L.MaxHeuresParJour = 6;
  Contraintes().Modifier(Lire(P).NumeroContraintes, L);
  const auto EnPanne = Creer<TServiceProfesseurEtapeEnPanne>(Liste(), FBase.get());
  TRef<IResultat> R;
  ASSERT_NO_THROW(R = EnPanne->ReInitialiserContraintesTableau({P}, OOT_AnnulerSiErreur));
  ASSERT_TRUE(R);
  EXPECT_TRUE(R->EstErreur());
  EXPECT_NE(R->GetMessage().find(u"ModifierJoursLibresGarantisTableau"), String::npos);
  EXPECT_NE(R->GetMessage().find(u"panne"), String::npos);
  EXPECT_TRUE(Contraintes().Lire(Lire(P).NumeroContraintes) == L);
}

}  // namespace
}  // namespace qv
