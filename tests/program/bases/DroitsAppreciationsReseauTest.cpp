// The two kinds of appraisal of the report cards over the network, each under its own right:
// a general appraisal (no teaching service) by "Permettre la saisie des appréciations générales"
// (the group's SaisieAppGeneraleBulletin, the teacher's AutProfPrincipal.SaisieAppGenerale), a
// teacher's appraisal of a teaching service by "Permettre la saisie des appréciations des
// professeurs" (the group's SaisieAppProfesseur, the teacher's SaisieNotes). Each identity holds
// one of those rights alone and makes every change of appraisals of both kinds: those of its
// kind are done, the others refused ("Droits insuffisants") with nothing written; a change that
// would move an appraisal from one kind to the other needs both rights, which none holds.
//
// The expectations come from the rights' definitions written out below, never from the table of
// the rights (school/services/core/DroitsOperationsServices.cpp).
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "school/services/assessment/ServiceAppreciation.interface.h"
#include "school/services/teaching/I_ServiceClasse.h"
#include "school/services/core/ServiceEleve.interface.h"
#include "school/tables/assessment/TableDor_Appreciation.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/people/TableDor_AutorisationProfesseur.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/program/bases/EntreeAppelEssai.h"
#include "users/TableUTI_AffectationUtilisateur.h"
#include "users/TableUTI_GroupeUtilisateurs.h"
#include "users/TableUTI_ProfilServeur.h"
#include "users/VltDroitFonctionnel.h"

namespace qv {
namespace droits_appreciations_essai {

using essai::TClientEssaiServeur;
using essai::TEnvironnementServeurEssai;
using essai::TValeur;
using essai::V;

constexpr const char* CRefusDroits = "Droits insuffisants";

// The kinds of appraisal.
enum TypeGenre { gGenerale, gProfesseur };
constexpr const char* CNomsGenres[] = {"appréciation générale", "appréciation de professeur"};

// An identity: a users-base user whose group holds that right alone, or a teacher whose profile
// holds that field alone; the kind of appraisal it may change.
struct TypeIdentite {
  const char* Nom;
  Boolean TypeDroitsFonctionnels::*Groupe;
  Boolean& (*Professeur)(TypeAutorisationModeEnseignant&);
  TypeGenre Genre;
};
const std::array<TypeIdentite, 4> CIdentites = {{
    {"groupe SaisieAppGeneraleBulletin", &TypeDroitsFonctionnels::SaisieAppGeneraleBulletin, nullptr, gGenerale},
    {"groupe SaisieAppProfesseur", &TypeDroitsFonctionnels::SaisieAppProfesseur, nullptr, gProfesseur},
    {"professeur AutProfPrincipal.SaisieAppGenerale", nullptr,
     [](TypeAutorisationModeEnseignant& A) -> Boolean& { return A.AutProfPrincipal.SaisieAppGenerale; }, gGenerale},
    {"professeur SaisieNotes", nullptr, [](TypeAutorisationModeEnseignant& A) -> Boolean& { return A.SaisieNotes; },
     gProfesseur},
}};

// The changes each identity makes on appraisals of one kind, each on a record of its own.
enum TypeChangement { cCreer, cCreerSurModele, cModifier, cModifierIntitule, cModifierEvolution, cSupprimer,
                      cSupprimerTableau, cChangerDeGenre, cNombreChangements };
constexpr const char* CNomsChangements[cNombreChangements] = {
    "Creer",      "CreerSurModele", "Modifier", "ModifierIntitule", "ModifierEvolution",
    "Supprimer", "SupprimerTableau", "Modifier vers l'autre genre"};

class DroitsAppreciationsReseau : public essai::EcoleServieTest {
 protected:
  void SetUp() override {
    EcoleServieTest::SetUp();
    TRef<ITransactionBase> Preparation = NiveauPreparation();
    test::PreparerProfesseurs(Xi());
    GetServiceEleve(FEnv->FBase->GetListeProxies())->Creer(u"Modele", u"Anne", EncodeDate(2014, 9, 1), FEleve);
    GetServiceClasse(FEnv->FBase->GetListeProxies())->Creer(u"3A", false, FClasse);
    Preparation->Valider();
    // The class's teaching service, of a teacher of its own.
    const Cardinal Titulaire = Xi().Table<TXiProfesseur>()->NumeroDeIdent(
        ProfesseurAvecLogin(u"Titulaire", u"TITULAIRE", u"Secret9", ProfilProfesseur(u"Titulaire", true)));
    FService = Preparer([&] {
      TXiService& Services = *Xi().Table<TXiService>();
      TypeService S;
      Services.InitialiserContenu(S);
      const TCardinalDynArray Matieres = Xi().Table<TXiMatiere>()->ListeNumeros();
      S.NumeroMatiere = Matieres.empty() ? 0 : Matieres.front();
      S.NumeroClasse = FClasse;
      S.NumeroProfesseur = Titulaire;
      return Services.Creer(S);
    });
  }
  TXiAppreciation& Appreciations() { return *Xi().Table<TXiAppreciation>(); }
  // The teaching service of an appraisal of that kind.
  Cardinal ServiceDe(TypeGenre AGenre) const { return AGenre == gGenerale ? 0 : FService; }
  // An appraisal of that kind of the student and class, unwritten, of a rank used once.
  TypeAppreciation Modele(TypeGenre AGenre) {
    TypeAppreciation A;
    Appreciations().InitialiserContenu(A);
    A.NumeroEleve = FEleve;
    A.NumeroClasse = FClasse;
    A.NumeroService = ServiceDe(AGenre);
    A.Rang = ++FRang;
    A.Intitule = u"Origine";
    return A;
  }
  // The same, written; its number, and its rank in ARang.
  Cardinal Appreciation(TypeGenre AGenre, Cardinal& ARang) {
    const TypeAppreciation A = Modele(AGenre);
    ARang = A.Rang;
    return Preparer([&] { return Appreciations().Creer(A); });
  }
  // The appraisal of that rank; 0 when there is none (a deleted one's number may serve again).
  Cardinal DeRang(Cardinal ARang) {
    for (const Cardinal N : Appreciations().ListeNumeros())
      if (Appreciations().Lire(N).Rang == ARang) return N;
    return 0;
  }

  Cardinal FEleve = 0, FClasse = 0, FService = 0, FRang = 100;
};

// Logs the client in as a users-base user or as a teacher (own login, teaching mode).
void Loguer(TClientEssaiServeur& AClient, const String& ALogin, bool AProfesseur) {
  if (!AProfesseur) {
    TEnvironnementServeurEssai::Loguer(AClient, ALogin, u"Secret9");
    return;
  }
  essai::LoguerProfesseur(AClient, ALogin, u"Secret9");
}

TEST_F(DroitsAppreciationsReseau, ChaqueGenreSelonSonSeulDroit) {
  TBaseXiUtilisateurs& Utilisateurs = *FEnv->FGestionBase->GetBaseXi();
  // Each identity, its rights set.
  std::array<String, CIdentites.size()> Logins;
  for (size_t I = 0; I < CIdentites.size(); ++I) {
    const TypeIdentite& Identite = CIdentites[I];
    Logins[I] = Utf8VersString("APPRECIATION" + std::to_string(I));
    if (Identite.Groupe) {
      TypeDroitsFonctionnels Droits = EnsembleEnDroitsFonctionnels(TypeEnsembleDroitsFonctionnels());
      Droits.*Identite.Groupe = true;
      TXiGroupeUtilisateurs& Groupes = *Utilisateurs.TableGroupesUtilisateurs();
      TypeGroupeUtilisateurs G;
      Groupes.InitialiserContenu(G);
      G.Nom = u"Groupe " + Logins[I];
      G.Autorisations = GA_Modif;
      G.Droits = DroitsFonctionnelsEnEnsemble(Droits).EnOctets();
      TXiAffectationUtilisateur& Affectations = *Utilisateurs.TableAffectationsUtilisateurs();
      TypeAffectationUtilisateur A;
      Affectations.InitialiserContenu(A);
      A.NumeroProfilServeur = Utilisateurs.TableProfilsServeur()->GetNumeroProfilCourant();
      A.NumeroUtilisateur =
          TEnvironnementServeurEssai::CreerUtilisateur(*GetTableUtilisateurs(), Logins[I], Logins[I], u"Secret9", GU_Standard);
      A.NumeroGroupeUtilisateurs = Groupes.Creer(G);
      Affectations.Creer(A);
    } else {
      const Cardinal Profil = ProfilProfesseur(u"Profil " + Logins[I], true);
      ProfesseurAvecLogin(Logins[I], Logins[I], u"Secret9", Profil);
      Preparer([&] {
        TXiAutorisationProfesseur& Profils = *Xi().Table<TXiAutorisationProfesseur>();
        TypeAutorisationProfesseur P = Profils.Lire(Profil);
        static_assert(std::is_trivially_copyable_v<TypeAutorisationModeEnseignant>);
        std::memset(static_cast<void*>(&P.AutModeEnseignant), 0, sizeof P.AutModeEnseignant);
        Identite.Professeur(P.AutModeEnseignant) = true;
        Profils.Modifier(Profil, P);
      });
    }
  }
  // Each identity's changes of each kind: the records they work on, made beforehand, and the
  // requests.
  struct TypeCas {
    size_t Identite;
    TypeGenre Genre;
    TypeChangement Changement;
    Cardinal Numero = 0, Rang = 0;  // the record changed, or the rank created
    TBytes Requete, Reponse;
  };
  std::vector<TypeCas> Cas;
  TListeProxiesServicesInvocables& Liste = *FEnv->FBase->GetListeProxies();
  const auto Requete = [&](const char* AOperation, std::vector<TValeur> AValeurs) {
    return essai::RequeteOperation(Liste, IServiceAppreciation::IID, AOperation, AValeurs);
  };
  for (size_t I = 0; I < CIdentites.size(); ++I)
    for (const TypeGenre Genre : {gGenerale, gProfesseur})
      for (int C = 0; C < cNombreChangements; ++C) {
        TypeCas K{I, Genre, static_cast<TypeChangement>(C), 0, 0, {}, {}};
        switch (K.Changement) {
          case cCreer:
            K.Rang = ++FRang;
            K.Requete = Requete("Creer", {V("ANumeroEleve", FEleve), V("ANumeroClasse", FClasse),
                                          V("ANumeroService", ServiceDe(Genre)), V("ARangAppreciation", K.Rang),
                                          V("AIntitule", String(u"Nouvelle"))});
            break;
          case cCreerSurModele: {
            const TypeAppreciation A = Modele(Genre);
            K.Rang = A.Rang;
            K.Requete = Requete("CreerSurModele", {V("AAppreciation", A)});
            break;
          }
          case cModifier:
          case cChangerDeGenre: {
            K.Numero = Appreciation(Genre, K.Rang);
            TypeAppreciation A = Appreciations().Lire(K.Numero);
            A.Intitule = u"Nouvelle";
            if (K.Changement == cChangerDeGenre) A.NumeroService = ServiceDe(Genre == gGenerale ? gProfesseur : gGenerale);
            K.Requete = Requete("Modifier", {V("ANumeroAppreciation", K.Numero), V("AAppreciation", A)});
            break;
          }
          case cModifierIntitule:
            K.Numero = Appreciation(Genre, K.Rang);
            K.Requete = Requete("ModifierIntitule", {V("ANumeroAppreciation", K.Numero), V("AIntitule", String(u"Nouvelle"))});
            break;
          case cModifierEvolution:
            K.Numero = Appreciation(Genre, K.Rang);
            K.Requete = Requete("ModifierEvolution", {V("ANumeroAppreciation", K.Numero), V("AEvolution", Hausse)});
            break;
          case cSupprimer:
            K.Numero = Appreciation(Genre, K.Rang);
            K.Requete = Requete("Supprimer", {V("ANumeroAppreciation", K.Numero)});
            break;
          case cSupprimerTableau:
            K.Numero = Appreciation(Genre, K.Rang);
            K.Requete = Requete("SupprimerTableau", {V("ATableauAppreciations", TCardinalDynArray{K.Numero}),
                                                     V("AOption", OOT_AnnulerSiErreur)});
            break;
          default:
            break;
        }
        Cas.push_back(std::move(K));
      }
  const Integer NombreAvant = Appreciations().NombreArticles();
  const TBytes Declaration = TEnvironnementServeurEssai::RequeteProxies(Liste.IdentifiantReseau(), 2);
  std::array<std::string, CIdentites.size()> Erreurs;
  FEnv->AvecClient([&] {
    std::array<TClientEssaiServeur, CIdentites.size()> Clients;
    for (size_t I = 0; I < CIdentites.size(); ++I) try {
        Clients[I].Connecter(FEnv->FPort);
        Loguer(Clients[I], Logins[I], CIdentites[I].Professeur != nullptr);
        Clients[I].Requete(u"TOrdreInvocationService", Declaration, CGenreInterlocuteurProgrammes);
      } catch (const std::exception& X) {
        Erreurs[I] = X.what();
      }
    for (TypeCas& K : Cas)
      if (Erreurs[K.Identite].empty())
        K.Reponse = Clients[K.Identite].Requete(u"TOrdreInvocationService", K.Requete, CGenreInterlocuteurProgrammes);
  });
  for (size_t I = 0; I < CIdentites.size(); ++I) ASSERT_EQ(Erreurs[I], "") << CIdentites[I].Nom;
  Integer Attendu = NombreAvant;
  for (const TypeCas& K : Cas) {
    SCOPED_TRACE(std::string(CIdentites[K.Identite].Nom) + ", " + CNomsGenres[K.Genre] + ", " + CNomsChangements[K.Changement]);
    const bool Permis = K.Changement != cChangerDeGenre && CIdentites[K.Identite].Genre == K.Genre;
    if (Permis) {
      EXPECT_FALSE(essai::ReponseException(K.Reponse));
    } else {
      // The array form's refusal carries the element's refusal (its result's class).
      EXPECT_TRUE(essai::ReponseException(K.Reponse));
      EXPECT_TRUE(essai::ReponseContient(K.Reponse, K.Changement == cSupprimerTableau ? "TRESULTATBASEDROITSINSUFFISANTS"
                                                                                      : CRefusDroits));
    }
    switch (K.Changement) {
      case cCreer:
      case cCreerSurModele:
        EXPECT_EQ(DeRang(K.Rang) != 0, Permis);
        if (Permis) ++Attendu;
        break;
      case cSupprimer:
      case cSupprimerTableau:
        EXPECT_EQ(DeRang(K.Rang) != 0, !Permis);
        if (Permis) --Attendu;
        break;
      default: {
        const TypeAppreciation A = Appreciations().Lire(K.Numero);
        EXPECT_EQ(A.NumeroService, ServiceDe(K.Genre));
        if (K.Changement == cModifierEvolution)
          EXPECT_EQ(A.Evolution, Permis ? Hausse : Vide);
        else
          EXPECT_EQ(StringVersUtf8(A.Intitule), Permis ? "Nouvelle" : "Origine");
        break;
      }
    }
  }
  // Nothing else made or deleted.
  EXPECT_EQ(Appreciations().NombreArticles(), Attendu);
}

}  // namespace droits_appreciations_essai
}  // namespace qv
