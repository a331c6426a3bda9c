// Each kind of change that a right of the users' groups or a field of a rights profile names,
// called over the network against the served school base by one representative writing
// operation: a users-base user whose group lacks that right, a teacher whose profile lacks that
// field and a staff member whose profile lacks it are refused ("Droits insuffisants"), the base
// unchanged and the other logged-in client told of nothing; a user whose group holds that right
// alone among the change rights, a teacher whose profile holds that field alone and a staff
// member whose profile holds it alone (data entry allowed) make the change. A kind of identity
// whose profile has no field for that change is refused even with every field of its profile.
//
// The expectations come from the definitions of the rights (the groups' functional rights and
// their labels, the teachers' teaching-mode rights, the staff's headings), written out in the
// list below: never from the table of the rights that guards the operations
// (school/services/core/DroitsOperationsServices.cpp), which this test checks.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <functional>
#include <list>
#include <map>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "ServicesDeclaresEcole.inc"

#include "core/objets/DictionnaireExtensions.h"
#include "program/PhotosServeur.h"
#include "school/services/core/I_ServicePhotos.h"
#include "school/stored/people/OperationsBaseCourante.h"
#include "school/tables/parameters/I_LocalisationPersistancePhoto.h"
#include "tests/support/core/systeme/ImagesEssai.h"

#include "school/services/communication/ServiceEnteteCP.interface.h"
#include "school/services/communication/ServiceEntete.interface.h"
#include "school/services/communication/ServiceLettreTypeCP.interface.h"
#include "school/services/communication/ServiceLettreType.interface.h"
#include "school/services/communication/ServiceLettreTypeServeur.interface.h"
#include "school/services/core/ServiceAbsenceEleve.interface.h"
#include "school/services/core/ServiceAbsenceRepas.interface.h"
#include "school/services/teaching/I_ServiceClasse.h"
#include "school/services/people/I_ServicePersonnel.h"
#include "school/services/core/ServiceMotifAbsenceEleve.interface.h"
#include "school/services/core/ServiceMotifRetard.interface.h"
#include "school/services/core/ServiceRetard.interface.h"
#include "school/services/life/ServiceSMSType.interface.h"
#include "school/services/assessment/ServiceAppreciation.interface.h"
#include "school/services/assessment/I_ServiceBulletin.h"
#include "school/services/assessment/ServiceEvaluation.interface.h"
#include "school/services/assessment/ServiceNoteDEleve.interface.h"
#include "school/services/assessment/ServiceOrientationEleve.interface.h"
#include "school/services/core/ServicePunition.interface.h"
#include "school/services/life/ServiceStage.interface.h"
#include "school/services/core/ServiceEleve.interface.h"
#include "school/tables/assessment/TableDor_Appreciation.h"
#include "school/tables/assessment/TableDor_Bulletin.h"
#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/assessment/TableDor_Evaluation.h"
#include "school/tables/assessment/TableDor_NoteDEleve.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/life/TableDor_NaturePunition.h"
#include "school/tables/assessment/TableDor_OrientationEleve.h"
#include "school/tables/life/TableDor_Punition.h"
#include "school/tables/people/TableDor_Entreprise.h"
#include "school/tables/life/TableDor_SessionDeStage.h"
#include "school/tables/life/TableDor_Stage.h"
#include "school/tables/life/TableDor_SujetDeStage.h"
#include "school/tables/life/TableDor_TypeDeStage.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/life/TableDor_AbsenceEleve.h"
#include "school/tables/life/TableDor_AbsenceRepas.h"
#include "school/tables/life/TableDor_MotifAbsenceEleve.h"
#include "school/tables/life/TableDor_MotifRetard.h"
#include "school/tables/life/TableDor_Retard.h"
#include "school/tables/communication/TableDor_InternetRepas.h"
#include "school/tables/communication/TableDor_LettreType.h"
#include "school/tables/life/TableDor_SMSType.h"
#include "school/tables/people/TableDor_AutorisationProfesseur.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/communication/TableDor_Entete.h"
#include "school/tables/assessment/TableDor_MaquetteReleve.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/program/bases/EntreeAppelEssai.h"
#include "users/TableUTI_AffectationUtilisateur.h"
#include "users/TableUTI_GroupeUtilisateurs.h"
#include "users/TableUTI_ProfilServeur.h"
#include "users/TableUTI_Utilisateur.h"
#include "users/VltDroitFonctionnel.h"

namespace qv {
namespace droits_catalogue_essai {

using essai::TClientEssaiServeur;
using essai::TEnvironnementServeurEssai;
using essai::TValeur;
using essai::V;

constexpr const char* CRefusDroits = "Droits insuffisants";

// The kinds of identity each entry is called by: lacking the right (a staff member also holding
// the field but not data entry at all), then holding it alone.
enum TypeVariante {
  vGroupeSans,
  vGroupeAvec,
  vProfesseurSans,
  vProfesseurAvec,
  vPersonnelSans,
  vPersonnelSansSaisie,
  vPersonnelAvec,
  vNombre
};
constexpr const char* CNomsVariantes[vNombre] = {
    "groupe sans le droit",   "groupe avec ce seul droit", "professeur sans le droit", "professeur avec ce seul droit",
    "personnel sans le droit", "personnel avec le droit sans la saisie", "personnel avec ce seul droit"};
constexpr bool EstRefusee(TypeVariante AVariante) {
  return AVariante == vGroupeSans || AVariante == vProfesseurSans || AVariante == vPersonnelSans ||
         AVariante == vPersonnelSansSaisie;
}

using TChampProfesseur = Boolean& (*)(TypeAutorisationModeEnseignant&);
using TChampPersonnel = Boolean& (*)(TypeRubriqueAutorisation&);
#define QV_PROF_(Champ) [](TypeAutorisationModeEnseignant& A) -> Boolean& { return A.Champ; }
#define QV_PERSO_(Champ) [](TypeRubriqueAutorisation& A) -> Boolean& { return A.Champ; }

// One kind of change: the right of the group that names it, the teacher's field that names it
// (nil: his profile has none), the call that makes it (its input from a mark distinct for each
// call, so that no call's change hides another's), the count of the records it makes or changes,
// and the kind of client program the service is offered to.
struct TypeEntree {
  const char* Nom;
  Boolean TypeDroitsFonctionnels::*Groupe;
  TChampProfesseur Professeur;
  TChampPersonnel Personnel;
  TGUID Service;
  const char* Operation;
  std::function<std::vector<TValeur>(Cardinal AMarque)> Valeurs;
  std::function<Integer()> Compte;
  Cardinal GenreClient = 2;
};

// A teacher's profile holding every teaching-mode right (ATous) or none; in both, the limits
// that are no right of their own (weeks and days back, outside his own courses) lifted.
TypeAutorisationModeEnseignant ProfilEnseignant(bool ATous) {
  static_assert(std::is_trivially_copyable_v<TypeAutorisationModeEnseignant>);
  TypeAutorisationModeEnseignant A;
  std::memset(static_cast<void*>(&A), ATous ? 1 : 0, sizeof A);
  A.AutAbsence.NbSemainesAvant = 60;
  A.AutAbsence.NbSemainesApres = 60;
  A.AutAbsence.SaisieNbJoursAvant = 400;
  A.AutAbsence.SaisirAbsenceHorsDeSesCours = true;
  A.AutCahierDeTexte.TailleMaxDocJoint = 5000;
  return A;
}

// A staff heading holding every right (ATous), data entry included, or none.
TypeRubriqueAutorisation RubriquePersonnel(bool ATous) {
  static_assert(std::is_trivially_copyable_v<TypeRubriqueAutorisation>);
  TypeRubriqueAutorisation R;
  std::memset(static_cast<void*>(&R), ATous ? 1 : 0, sizeof R);
  return R;
}

class DroitsCatalogueReseau : public essai::EcoleServieTest {
 protected:
  void SetUp() override {
    EcoleServieTest::SetUp();
    TRef<ITransactionBase> Preparation = NiveauPreparation();
    test::PreparerProfesseurs(Xi());
    GetServiceEleve(FEnv->FBase->GetListeProxies())->Creer(u"Modele", u"Anne", EncodeDate(2014, 9, 1), FEleve);
    GetServiceClasse(FEnv->FBase->GetListeProxies())->Creer(u"3A", false, FClasse);
    // What an internship names: its session (of a kind), its firm and its subject.
    FTypeDeStage = Nouveau<TXiTypeDeStage>([](auto& A) { A.Libelle = u"Observation"; });
    FSessionDeStage = Nouveau<TXiSessionDeStage>([this](auto& A) {
      A.Libelle = u"Session";
      A.NumeroTypeDeStage = FTypeDeStage;
    });
    FEntreprise = Nouveau<TXiEntreprise>([](auto& A) { A.NomResponsable = u"Durand"; });
    FSujetDeStage = Nouveau<TXiSujetDeStage>([](auto& A) { A.Libelle = u"Sujet"; });
    Preparation->Valider();
    // The server's photo folders published, rooted in the test's folder.
    PublierPhotosServeur();
    const TRef<ILocalisationPersistancePhoto> Photos = Supports<ILocalisationPersistancePhoto>(
        TSingletonDictionnaireExtensions::GetExtension(ILocalisationPersistancePhoto::IID));
    ASSERT_TRUE(Photos);
    Photos->SetRepertoire(FDossier.Texte("photos"));
    FDossierPhotosEleves = StringVersUtf8(FDossier.Texte()) + "/photos/PHOTO/" +
                           std::to_string(IdentificateurBaseDeRang(static_cast<Integer>(Xi().NumeroBase())) & 0xFFFF) +
                           "/ELEVES";
    FJpeg = test::OctetsJpeg(test::BitmapDegrade(16, 12));
    // The teacher an evaluation is set by when a users-base user calls.
    FProfesseurReferent = Xi().Table<TXiProfesseur>()->NumeroDeIdent(
        ProfesseurAvecLogin(u"Referent", u"REFERENT", u"Secret9", ProfilProfesseur(u"Referent", true)));
  }
  void TearDown() override {
    RetirerPhotosServeur();
    EcoleServieTest::TearDown();
  }
  // The students' photos written.
  Integer PhotosEleves() const {
    std::error_code E;
    Integer N = 0;
    for (std::filesystem::directory_iterator I(FDossierPhotosEleves, E), Fin; !E && I != Fin; I.increment(E)) ++N;
    return N;
  }
  TListeProxiesServicesInvocables& Liste() const { return *FEnv->FBase->GetListeProxies(); }
  TBaseXiUtilisateurs& Utilisateurs() const { return *FEnv->FGestionBase->GetBaseXi(); }
  // A new record of T's table with its defaults, then AFixer's values; its number.
  template <class T, class F>
  Cardinal Nouveau(F&& AFixer) {
    T& Table = *Xi().Table<T>();
    std::remove_cvref_t<decltype(Table.Lire(Cardinal()))> A;
    Table.InitialiserContenu(A);
    AFixer(A);
    return Table.Creer(A);
  }
  template <class T>
  Integer Nombre() {
    return Xi().Table<T>()->NombreArticles();
  }

  // A users-base user of that login (password "Secret9") whose group in the current profile
  // may modify; his group.
  Cardinal Utilisateur(const String& ALogin) {
    TXiGroupeUtilisateurs& Groupes = *Utilisateurs().TableGroupesUtilisateurs();
    TypeGroupeUtilisateurs G;
    Groupes.InitialiserContenu(G);
    G.Nom = u"Groupe " + ALogin;
    G.Autorisations = GA_Modif;
    TXiAffectationUtilisateur& Affectations = *Utilisateurs().TableAffectationsUtilisateurs();
    TypeAffectationUtilisateur A;
    Affectations.InitialiserContenu(A);
    A.NumeroProfilServeur = Utilisateurs().TableProfilsServeur()->GetNumeroProfilCourant();
    A.NumeroUtilisateur = TEnvironnementServeurEssai::CreerUtilisateur(*GetTableUtilisateurs(), ALogin, ALogin,
                                                                       u"Secret9", GU_Standard);
    A.NumeroGroupeUtilisateurs = Groupes.Creer(G);
    Affectations.Creer(A);
    return A.NumeroGroupeUtilisateurs;
  }
  void DonnerDroitsGroupe(Cardinal AGroupe, const TypeDroitsFonctionnels& ADroits) {
    TXiGroupeUtilisateurs& Groupes = *Utilisateurs().TableGroupesUtilisateurs();
    TypeGroupeUtilisateurs G;
    Groupes.LireArticleExistant(AGroupe, G);
    G.Droits = DroitsFonctionnelsEnEnsemble(ADroits).EnOctets();
    Groupes.Modifier(AGroupe, G);
  }
  // A teacher of that login (password "Secret9") of a profile of his own (a profile of the
  // fixture's, with which a teacher logs in with his own login); his number and his profile.
  std::pair<Cardinal, Cardinal> Professeur(const String& ALogin) {
    const Cardinal Profil = ProfilProfesseur(u"Profil " + ALogin, true);
    return {Xi().Table<TXiProfesseur>()->NumeroDeIdent(ProfesseurAvecLogin(ALogin, ALogin, u"Secret9", Profil)), Profil};
  }
  void DonnerDroitsProfesseur(Cardinal AProfil, const TypeAutorisationModeEnseignant& ADroits) {
    Preparer([&] {
      TXiAutorisationProfesseur& Profils = *Xi().Table<TXiAutorisationProfesseur>();
      TypeAutorisationProfesseur P = Profils.Lire(AProfil);
      P.AutModeEnseignant = ADroits;
      Profils.Modifier(AProfil, P);
    });
  }
  // A staff member of that login (password "Secret9") of a profile of his own; his profile.
  Cardinal Personnel(const String& ALogin) {
    const Cardinal Profil = ProfilPersonnel(u"Profil " + ALogin);
    PersonnelAvecLogin(ALogin, ALogin, u"Secret9", Profil);
    return Profil;
  }
  // The heading of the staff client program holds those rights; the heading of the web space
  // holds the contrary, so that a check reading it is seen.
  void DonnerDroitsPersonnel(Cardinal AProfil, const TypeRubriqueAutorisation& ADroits) {
    ModifierProfilPersonnel(AProfil, [&](TypeAutorisationPersonnel& P) {
      P.Autorisations[MCP_Veltrac] = ADroits;
      TypeRubriqueAutorisation Contraire = ADroits;
      Byte* Octets = reinterpret_cast<Byte*>(&Contraire);
      for (size_t N = 0; N < sizeof Contraire; ++N) Octets[N] = Octets[N] ? 0 : 1;
      P.Autorisations[MCP_Net] = Contraire;
    });
  }

  // A new test of the calling teacher's teaching service of the class (made once per teacher).
  Cardinal Devoir(Cardinal AMarque) {
    return Preparer([&] {
      Cardinal& Service = FServices[FProfesseurCourant];
      if (Service == 0) {
        const TCardinalDynArray Matieres = Xi().Table<TXiMatiere>()->ListeNumeros();
        Service = Nouveau<TXiService>([&](auto& A) {
          A.NumeroMatiere = Matieres.empty() ? 0 : Matieres.front();
          A.NumeroClasse = FClasse;
          A.NumeroProfesseur = FProfesseurCourant;
        });
      }
      return Nouveau<TXiDevoir>([&](auto& A) {
        A.IdentifiantGUID.D1 = AMarque;
        A.NumeroService = Service;
        A.DateDevoir = EncodeDate(2026, 10, 1) + AMarque;
        A.Coefficient = 1;
      });
    });
  }

  std::vector<TypeEntree> Entrees();

  Cardinal FEleve = 0, FClasse = 0, FTypeDeStage = 0, FSessionDeStage = 0, FEntreprise = 0, FSujetDeStage = 0;
  Cardinal FProfesseurReferent = 0;
  // The teacher who calls (made just before his call's input), else the referent.
  Cardinal FProfesseurCourant = 0;
  std::map<Cardinal, Cardinal> FServices;
  std::string FDossierPhotosEleves, FJpeg;
  // The letters' documents sent (kept until their requests are written).
  std::list<TFluxSerialisable> FFlux;
};

// The kinds of change, each with the right of the catalogue whose label names it (its category,
// key and label in the comment), the teacher's field and the staff member's field. A group that
// holds a right holds every access right as well, so the rights it sits under in the catalogue's
// tree (all of them access rights) are held with it.
std::vector<TypeEntree> DroitsCatalogueReseau::Entrees() {
  const auto Texte = [](const char* APrefixe, Cardinal AMarque) {
    return Utf8VersString(APrefixe + std::to_string(AMarque));
  };
  return {
      // "Absences et retards" / SaisieAbsence, "Permettre la saisie des absences" (the students'
      // category's hidden AccesAbsenceNONVS "Saisie d'absences et retards" holds the same field);
      // teacher AutAbsence.AutoriserSaisie; staff AutAbsence.AutoriserSaisie_Absence.
      {"absence", &TypeDroitsFonctionnels::SaisieAbsence, QV_PROF_(AutAbsence.AutoriserSaisie), QV_PERSO_(AutAbsence.AutoriserSaisie_Absence),
       IServiceAbsenceEleve::IID, "Creer",
       [this](Cardinal AMarque) {
         TypeAbsenceEleve A;
         Xi().Table<TXiAbsenceEleve>()->InitialiserContenu(A);
         A.NumeroEleve = FEleve;
         A.PlaceDebut = 20 * AMarque;
         A.PlaceFin = 20 * AMarque + 3;
         return std::vector<TValeur>{V("AAbsenceEleve", A), V("AAffecterStatutMotif", Boolean(true))};
       },
       [this] { return Nombre<TXiAbsenceEleve>(); }},
      // A lateness: the same right, "Saisie d'absences et retards" naming both; the teacher's and
      // the staff member's profiles have no field of lateness of its own, so their absence-entry
      // fields (the closest) are taken.
      {"retard", &TypeDroitsFonctionnels::SaisieAbsence, QV_PROF_(AutAbsence.AutoriserSaisie), QV_PERSO_(AutAbsence.AutoriserSaisie_Absence), IServiceRetard::IID,
       "Creer",
       [this](Cardinal AMarque) {
         return std::vector<TValeur>{V("ANumeroEleve", FEleve), V("APlace", Cardinal(20 * AMarque)),
                                     V("ADuree", Cardinal(5))};
       },
       [this] { return Nombre<TXiRetard>(); }},
      // "Absences et retards" / CreationMotif, "Permettre la modification de motifs
      // d'absences/retards" (ModifMotifAbsenceRetard); no teacher field (AutPunition.CreerMotif
      // is the punishments' reasons); staff AutAbsence.ModifierMotifs_Absence.
      {"motif d'absence", &TypeDroitsFonctionnels::ModifMotifAbsenceRetard, nullptr, QV_PERSO_(AutAbsence.ModifierMotifs_Absence), IServiceMotifAbsenceEleve::IID,
       "Creer", [Texte](Cardinal AMarque) { return std::vector<TValeur>{V("ALibelle", Texte("Motif ", AMarque))}; },
       [this] { return Nombre<TXiMotifAbsenceEleve>(); }},
      {"motif de retard", &TypeDroitsFonctionnels::ModifMotifAbsenceRetard, nullptr, QV_PERSO_(AutAbsence.ModifierMotifs_Absence), IServiceMotifRetard::IID, "Creer",
       [Texte](Cardinal AMarque) { return std::vector<TValeur>{V("ALibelle", Texte("Motif retard ", AMarque))}; },
       [this] { return Nombre<TXiMotifRetard>(); }},
      // "Absences et retards" / ModifAbsenceRepas, "Permettre la modification des absences repas"
      // (AccesSaisieAbsenceRepas); no teacher field (his SaisieAbsenceDemiPension is the
      // half-board's roll call, as the staff's AutoriserSaisieAbsencesDemiPension beside
      // AutoriserSaisie_AbsenceRepas shows); staff AutAbsence.AutoriserSaisie_AbsenceRepas.
      {"absence au repas", &TypeDroitsFonctionnels::AccesSaisieAbsenceRepas, nullptr, QV_PERSO_(AutAbsence.AutoriserSaisie_AbsenceRepas), IServiceAbsenceRepas::IID,
       "Creer",
       [this](Cardinal AMarque) {
         const TypeSetEtatAbsenceRepas Etats{EAR_Prevue};
         return std::vector<TValeur>{V("ANumeroEleve", FEleve),
                                     V("ADateRepas", TDateTime(EncodeDate(2026, 9, 1) + AMarque)),
                                     V("AGenreRepas", RepasMidi), V("ASetEtatRepas", Etats)};
       },
       [this] { return Nombre<TXiAbsenceRepas>(); }},
      // A report card's layout: "Bulletins" / ModifParametrageBulletin, "Paramétrage des
      // bulletins"; no teacher field (his AutProfPrincipal.ModifierMaquetteReleve is the
      // transcripts'); no staff field.
      {"maquette de bulletin", &TypeDroitsFonctionnels::ModifParametrageBulletin, nullptr, nullptr,
       IServiceBulletin::IID, "Creer",
       [Texte](Cardinal AMarque) { return std::vector<TValeur>{V("ANom", Texte("Bulletin ", AMarque))}; },
       [this] { return Nombre<TXiBulletin>(); }},
      // A transcript's layout: "Bulletins" / ModifParametrageBulletin, "Paramétrage des
      // bulletins", the one right of the catalogue naming the reports' layouts (no right names
      // the transcripts' own); teacher AutProfPrincipal.ModifierMaquetteReleve; no staff field.
      {"maquette de relevé", &TypeDroitsFonctionnels::ModifParametrageBulletin,
       QV_PROF_(AutProfPrincipal.ModifierMaquetteReleve), nullptr, IServiceMaquetteReleve::IID, "Creer",
       [Texte](Cardinal AMarque) { return std::vector<TValeur>{V("ALibelle", Texte("Maquette ", AMarque))}; },
       [this] { return Nombre<TXiMaquetteReleve>(); }},
      // "Courriers" / SaisieModeleEnTete, "Autoriser la saisie de modèle d'en tête"; no teacher
      // or staff field.
      {"en-tête", &TypeDroitsFonctionnels::SaisieModeleEnTete, nullptr, nullptr, IServiceEnteteCP::IID, "Creer",
       [Texte](Cardinal AMarque) { return std::vector<TValeur>{V("ALibelle", Texte("Entete ", AMarque))}; },
       [this] { return Nombre<TXiEntete>(); }},
      // "Courriers" / AutoriserEditionLettreType, "Édition de lettres et SMS types"
      // (AccesEditionLettreType), for the letters and the SMS alike; no teacher or staff field.
      {"lettre type", &TypeDroitsFonctionnels::AccesEditionLettreType, nullptr, nullptr, IServiceLettreType::IID, "Creer",
       [this, Texte](Cardinal AMarque) {
         FFlux.emplace_back();
         FFlux.back().Write("{\\rtf1 modele}", 14);
         return std::vector<TValeur>{V("ANomFichier", Texte("lettre", AMarque) + u".rtf"),
                                     V("AStreamFichier", &FFlux.back()), V("AOrigineCreation", OCLT_Utilisateur),
                                     V("ALibelle", Texte("Lettre ", AMarque)), V("ACategorie", CM_Divers),
                                     V("AGenreDestinataire", GIM_Responsable), V("AGenreCible", GIM_Eleve)};
       },
       [this] { return Nombre<TXiLettreType>(); }},
      {"SMS type", &TypeDroitsFonctionnels::AccesEditionLettreType, nullptr, nullptr, IServiceSMSType::IID, "Creer",
       [Texte](Cardinal AMarque) {
         return std::vector<TValeur>{V("AOrigineCreation", OCSMST_Utilisateur), V("AGenreDestinataire", GIM_Responsable),
                                     V("ACategorie", CM_Divers), V("ALibelle", Texte("SMS ", AMarque)),
                                     V("ATexte", String(u"Bonjour"))};
       },
       [this] { return Nombre<TXiSMSType>(); }},
      // "Internet" / SaisieMenus, "Saisie des menus"; the teacher's AccesMenu and the staff's
      // ConsulterMenus only read them.
      {"menu", &TypeDroitsFonctionnels::SaisieMenus, nullptr, nullptr, IServiceInternetRepas::IID, "Creer",
       [Texte](Cardinal AMarque) {
         return std::vector<TValeur>{V("ADate", TDateTime(EncodeDate(2026, 9, 1) + AMarque)),
                                     V("ANom", Texte("Repas ", AMarque)), V("APublie", Boolean(true))};
       },
       [this] { return Nombre<TXiInternetRepas>(); }},
      // "Élèves" / ModifFicheEleve, "Permettre la création et la modification" (of the students'
      // identity and guardians); no teacher or staff field (the staff's
      // AutInfos.ModifierFichePersonnel is his own record).
      {"fiche élève", &TypeDroitsFonctionnels::ModifFicheEleve, nullptr, nullptr, IServiceEleve::IID, "Creer",
       [Texte](Cardinal AMarque) {
         return std::vector<TValeur>{V("ANom", Texte("Eleve", AMarque)), V("APrenom", String(u"Marie")),
                                     V("ADateNaissance", TDateTime(EncodeDate(2015, 3, 12)))};
       },
       [this] { return Nombre<TXiEleve>(); }},
      // A student's photo, written by this product's own client programs (kind 8): "Élèves" /
      // ModifPhotoEleve, "Permettre la modification" of "Photo des élèves"; teacher
      // AutProfPrincipal.ModifPhotoEleve; no staff field. Each call a student of its own.
      {"photo d'élève", &TypeDroitsFonctionnels::ModifPhotoEleve, QV_PROF_(AutProfPrincipal.ModifPhotoEleve), nullptr,
       IServicePhotos::IID, "EcrirePhoto",
       [this, Texte](Cardinal AMarque) {
         const Cardinal Eleve = Preparer([&] {
           Cardinal N = 0;
           GetServiceEleve(&Liste())->Creer(Texte("Photo", AMarque), u"Luc", EncodeDate(2014, 9, 1), N);
           return N;
         });
         FFlux.emplace_back();
         FFlux.back().Write(FJpeg.data(), static_cast<Int64>(FJpeg.size()));
         return std::vector<TValeur>{V("AGenre", PHOTO_Eleve), V("ANumeroArticle", Eleve), V("AStream", &FFlux.back())};
       },
       [this] { return PhotosEleves(); }, 8},
      // "Compétences" / SaisieEvaluationCompetence, "Permettre la saisie d'évaluations"
      // (AccesCompetenceSaisieEvaluation); teacher AutCompetence.SaisirEvaluations; staff
      // AutCompetence.SaisirEvaluations.
      {"évaluation", &TypeDroitsFonctionnels::AccesCompetenceSaisieEvaluation, QV_PROF_(AutCompetence.SaisirEvaluations), QV_PERSO_(AutCompetence.SaisirEvaluations),
       IServiceEvaluation::IID, "CreerDeProfesseur",
       [this, Texte](Cardinal AMarque) {
         return std::vector<TValeur>{V("AGenreIndividu", tGI_Professeur), V("ANumeroIndividu", FProfesseurCourant),
                                     V("ALibelle", Texte("Evaluation ", AMarque))};
       },
       [this] { return Nombre<TXiEvaluation>(); }},
      // "Stages" / SaisieStage, "Permettre la saisie des stages" (AccesSaisieStage); teacher
      // AutStage.SaisieStage; no staff field.
      {"stage", &TypeDroitsFonctionnels::AccesSaisieStage, QV_PROF_(AutStage.SaisieStage), nullptr, IServiceStage::IID, "Creer",
       [this](Cardinal) {
         return std::vector<TValeur>{V("ANumeroSessionDeStage", FSessionDeStage), V("ANumeroEleve", FEleve),
                                     V("ANumeroEntreprise", FEntreprise), V("ANumeroSujetDeStage", FSujetDeStage)};
       },
       [this] { return Nombre<TXiStage>(); }},
      // "Orientations" / SaisieOrientation, "Permettre l'affectation des orientations"; teacher
      // AutProfPrincipal.SaisieOrientation; no staff field.
      {"orientation", &TypeDroitsFonctionnels::SaisieOrientation, QV_PROF_(AutProfPrincipal.SaisieOrientation), nullptr,
       IServiceOrientationEleve::IID, "Creer",
       [this](Cardinal AMarque) {
         return std::vector<TValeur>{V("ANumeroEleve", FEleve), V("AGenreOrientation", CO_DemandeFamilleT2),
                                     V("AOrdre", AMarque), V("AOrigineSaisie", OSO_Veltrac)};
       },
       [this] { return Nombre<TXiOrientationEleve>(); }},
      // A class's general appraisal on its report cards (no teaching service): "Bulletins" /
      // SaisieAppBull, "Permettre la saisie des appréciations générales"
      // (SaisieAppGeneraleBulletin); teacher AutProfPrincipal.SaisieAppGenerale; no staff field.
      {"appréciation générale", &TypeDroitsFonctionnels::SaisieAppGeneraleBulletin,
       QV_PROF_(AutProfPrincipal.SaisieAppGenerale), nullptr, IServiceAppreciation::IID, "Creer",
       [this, Texte](Cardinal AMarque) {
         return std::vector<TValeur>{V("ANumeroEleve", FEleve), V("ANumeroClasse", FClasse),
                                     V("ARangAppreciation", AMarque), V("AIntitule", Texte("Appreciation ", AMarque))};
       },
       [this] { return Nombre<TXiAppreciation>(); }},
      // "Notes et résultats" / SaisieDeNotes, "Permettre la saisie de notes"; teacher SaisieNotes;
      // no staff field.
      {"note", &TypeDroitsFonctionnels::SaisieDeNotes, QV_PROF_(SaisieNotes), nullptr, IServiceNoteDEleve::IID, "Creer",
       [this](Cardinal AMarque) {
         return std::vector<TValeur>{V("ANote", Word(1200)), V("ANumeroEleve", FEleve), V("ANumeroDevoir", Devoir(AMarque))};
       },
       [this] { return Nombre<TXiNoteDEleve>(); }},
      // "Punitions" / PermettreSaisiePunition, "Permettre la saisie" (SaisiePunition); teacher
      // AutPunition.SaisiePunitions; no staff field (his AutPunition only consults).
      {"punition", &TypeDroitsFonctionnels::SaisiePunition, QV_PROF_(AutPunition.SaisiePunitions), nullptr,
       IServicePunition::IID, "CreerSurModele",
       [this](Cardinal AMarque) {
         TypePunition A;
         Xi().Table<TXiPunition>()->InitialiserContenu(A);
         A.NumeroEleve = FEleve;
         const TCardinalDynArray Natures = Xi().Table<TXiNaturePunition>()->ListeNumeros();
         A.NumeroNaturePunition = Natures.empty() ? 0 : Natures.front();
         A.DateDemande = EncodeDate(2026, 9, 1) + AMarque;
         return std::vector<TValeur>{V("APunition", A)};
       },
       [this] { return Nombre<TXiPunition>(); }},
  };
}

// An answer's printable characters (its texts travel as UTF-16), for a failure's message.
std::string Lisible(const TBytes& AReponse) {
  std::string R;
  for (const Byte B : AReponse)
    if (B >= 32 && B < 127) R += static_cast<char>(B);
  return R;
}

// Logs the client in as a users-base user, a teacher (own login, teaching mode) or a staff
// member (own login, school life), as the variant says.
void Loguer(TClientEssaiServeur& AClient, const String& ALogin, TypeVariante AVariante) {
  if (AVariante == vGroupeSans || AVariante == vGroupeAvec) {
    TEnvironnementServeurEssai::Loguer(AClient, ALogin, u"Secret9");
    return;
  }
  if (AVariante != vProfesseurSans && AVariante != vProfesseurAvec) {
    essai::LoguerPersonnel(AClient, ALogin, u"Secret9");
    return;
  }
  essai::LoguerProfesseur(AClient, ALogin, u"Secret9");
}

// Each kind of change by each kind of identity, lacking its right then holding it alone: one
// identity of each kind, whose rights each kind of change sets again before its calls, so that
// the tables the identification walks stay small.
TEST_F(DroitsCatalogueReseau, ChaqueDroitRefuseSansLuiEtPermetAvecLuiSeul) {
  const std::vector<TypeEntree> Entrees = this->Entrees();
  std::array<String, vNombre> Logins;
  std::array<Cardinal, vNombre> Groupes{}, ProfilsProfesseurs{}, NumerosProfesseurs{}, ProfilsPersonnels{};
  for (int N = 0; N < vNombre; ++N) {
    Logins[N] = Utf8VersString("IDENTITE" + std::to_string(N));
    switch (static_cast<TypeVariante>(N)) {
      case vGroupeSans:
      case vGroupeAvec:
        Groupes[N] = Utilisateur(Logins[N]);
        break;
      case vProfesseurSans:
      case vProfesseurAvec:
        std::tie(NumerosProfesseurs[N], ProfilsProfesseurs[N]) = Professeur(Logins[N]);
        break;
      default:
        ProfilsPersonnels[N] = Personnel(Logins[N]);
        break;
    }
  }
  const TypeDroitsFonctionnels Modification = EnsembleEnDroitsFonctionnels(MasqueDroitsModification());
  // The access rights (seeing a feature) and none of the change rights (elements 1 to 108).
  const TypeDroitsFonctionnels Acces = EnsembleEnDroitsFonctionnels(TypeEnsembleDroitsFonctionnels::Intervalle(140, 176));
  // The rights of that identity for that kind of change; false when it has no call (a profile
  // without the field holds nothing of this change).
  const auto DonnerDroits = [&](TypeVariante AVariante, const TypeEntree& AEntree) {
    switch (AVariante) {
      case vGroupeSans:
      case vGroupeAvec: {
        TypeDroitsFonctionnels D = AVariante == vGroupeSans ? Modification : Acces;
        D.*AEntree.Groupe = AVariante == vGroupeAvec;
        DonnerDroitsGroupe(Groupes[AVariante], D);
        return true;
      }
      case vProfesseurSans:
      case vProfesseurAvec: {
        if (AVariante == vProfesseurAvec && !AEntree.Professeur) return false;
        TypeAutorisationModeEnseignant A = ProfilEnseignant(AVariante == vProfesseurSans);
        if (AEntree.Professeur) AEntree.Professeur(A) = AVariante == vProfesseurAvec;
        DonnerDroitsProfesseur(ProfilsProfesseurs[AVariante], A);
        return true;
      }
      default: {
        if (AVariante != vPersonnelSans && !AEntree.Personnel) return false;
        TypeRubriqueAutorisation R = RubriquePersonnel(AVariante != vPersonnelAvec);
        if (AEntree.Personnel) AEntree.Personnel(R) = AVariante != vPersonnelSans;
        R.SaisieAutorisee = AVariante != vPersonnelSansSaisie;
        DonnerDroitsPersonnel(ProfilsPersonnels[AVariante], R);
        return true;
      }
    }
  };
  // Every client logs in once and declares itself a school client program (2) and one of this
  // product's own (8), whose services the photos' are.
  TClientEssaiServeur Administrateur, Temoin;
  std::array<TClientEssaiServeur, vNombre> Clients;
  std::array<std::string, vNombre> ErreursConnexion;
  const std::array<TBytes, 2> Declarations = {
      TEnvironnementServeurEssai::RequeteProxies(Liste().IdentifiantReseau(), 2),
      TEnvironnementServeurEssai::RequeteProxies(Liste().IdentifiantReseau(), 8)};
  FEnv->AvecClient([&] {
    for (TClientEssaiServeur* C : {&Administrateur, &Temoin}) {
      C->Connecter(FEnv->FPort);
      TEnvironnementServeurEssai::Loguer(*C);
    }
    Administrateur.Requete(u"TOrdreInvocationService", Declarations[0], CGenreInterlocuteurProgrammes);
    for (int N = 0; N < vNombre; ++N) try {
        Clients[N].Connecter(FEnv->FPort);
        Loguer(Clients[N], Logins[N], static_cast<TypeVariante>(N));
        for (const TBytes& D : Declarations) Clients[N].Requete(u"TOrdreInvocationService", D, CGenreInterlocuteurProgrammes);
      } catch (const std::exception& X) {
        ErreursConnexion[N] = X.what();
      }
  });
  for (int N = 0; N < vNombre; ++N) EXPECT_EQ(ErreursConnexion[N], "") << CNomsVariantes[N];
  Cardinal Marque = 0;
  for (size_t E = 0; E < Entrees.size(); ++E) {
    const TypeEntree& Entree = Entrees[E];
    SCOPED_TRACE(Entree.Nom);
    struct TypeAppel {
      TypeVariante Variante;
      TBytes Requete, Reponse;
    };
    std::vector<TypeAppel> Appels;
    for (int N = 0; N < vNombre; ++N) {
      const auto Variante = static_cast<TypeVariante>(N);
      if (!ErreursConnexion[N].empty() || !DonnerDroits(Variante, Entree)) continue;
      FProfesseurCourant = NumerosProfesseurs[N] != 0 ? NumerosProfesseurs[N] : FProfesseurReferent;
      Appels.push_back(
          {Variante, essai::RequeteOperation(Liste(), Entree.Service, Entree.Operation, Entree.Valeurs(++Marque)), {}});
    }
    // The witness hears of every change: once it heard of the administrator's first staff
    // function (a change of one record), the first it hears of is his second, made after every
    // refused call.
    const std::string Avant = "AVANT" + std::to_string(E), Apres = "TEMOIN" + std::to_string(E);
    const auto Fonction = [&](const std::string& ANom) {
      return essai::RequeteOperation(Liste(), IServiceFonctionPersonnel::IID, "Creer", {V("ANom", Utf8VersString(ANom))});
    };
    const TBytes MarqueurAvant = Fonction(Avant), MarqueurApres = Fonction(Apres);
    const Integer CompteAvant = Entree.Compte();
    Integer CompteApresRefus = 0;
    TBytes MarqueurFait;
    TypeOrdreDecode Entendue;
    FEnv->AvecClient(
        [&] {
          const auto Appeler = [&](TypeAppel& A) {
            A.Reponse = Clients[A.Variante].Requete(u"TOrdreInvocationService", A.Requete, CGenreInterlocuteurProgrammes);
          };
          Administrateur.Requete(u"TOrdreInvocationService", MarqueurAvant, CGenreInterlocuteurProgrammes);
          for (int N = 0; N < 10000 && !essai::ReponseContient(Entendue.Donnees, Avant); ++N)
            Entendue = Temoin.Attendre(CM_ENVOYER_OrdreReseau);
          for (TypeAppel& A : Appels)
            if (EstRefusee(A.Variante)) Appeler(A);
          MarqueurFait = Administrateur.Requete(u"TOrdreInvocationService", MarqueurApres, CGenreInterlocuteurProgrammes);
          Entendue = Temoin.Attendre(CM_ENVOYER_OrdreReseau);
          FEnv->Pret();
          FEnv->AttendreVerification();
          for (TypeAppel& A : Appels)
            if (!EstRefusee(A.Variante)) Appeler(A);
        },
        [&] { CompteApresRefus = Entree.Compte(); });
    const Integer CompteApres = Entree.Compte();
    EXPECT_FALSE(essai::ReponseException(MarqueurFait));
    EXPECT_TRUE(essai::ReponseContient(Entendue.Donnees, Apres)) << "heard first: " << Lisible(Entendue.Donnees);
    Integer Permis = 0;
    for (const TypeAppel& A : Appels) {
      SCOPED_TRACE(CNomsVariantes[A.Variante]);
      const bool Refus = essai::ReponseException(A.Reponse);
      if (EstRefusee(A.Variante)) {
        EXPECT_TRUE(Refus && essai::ReponseContient(A.Reponse, CRefusDroits));
      } else {
        EXPECT_FALSE(Refus) << Lisible(A.Reponse);
        ++Permis;
      }
    }
    // The refused calls made nothing; each call allowed made its record.
    EXPECT_EQ(CompteApresRefus, CompteAvant) << "made by a refused call";
    EXPECT_EQ(CompteApres, CompteApresRefus + Permis);
  }
}

#undef QV_PROF_
#undef QV_PERSO_

}  // namespace droits_catalogue_essai
}  // namespace qv
