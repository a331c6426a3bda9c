#include "school/helpers/DroitsOperationsServices.h"

#include <string>

#include "ServicesDeclaresEcole.inc"

#include "core/objets/DictionnaireExtensions.h"
#include "school/stored/core/BasesXiVlt.h"
#include "store/ListeNetBases.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/TableDor_AutorisationPersonnel.h"
#include "school/tables/core/TableDor_AutorisationProfesseur.h"
#include "school/tables/core/TableDor_Personnel.h"
#include "school/tables/core/TableDor_Professeur.h"
#include "users/GestionUtilisateurConnecte.h"
#include "users/I_GestionBaseUtilisateurs.h"
#include "users/TableUTI_AffectationUtilisateur.h"
#include "users/TableUTI_GroupeUtilisateurs.h"
#include "users/TableUTI_ProfilServeur.h"
#include "users/VltDroitFonctionnel.h"

namespace qv {

QV_DEFINIR_CLASSE(TControleDroitsAppelsServeur, TObjetInterfacable)

namespace {


// A row of one service or operation, and its guard.
#define QV_LECTURE(Service, Operation) {Service, Operation, TypeGardeOperation::Lecture}
#define QV_MODIFICATION(Service) {Service, nullptr, TypeGardeOperation::Modification}
#define QV_ADMINISTRATION(Service, Operation) {Service, Operation, TypeGardeOperation::Administration}
// Droits: the group's right, the teacher's, the staff member's (nil: none of that kind).
#define QV_DROITS(Service, Operation, Groupe, Professeur, Personnel) {Service, Operation, TypeGardeOperation::Droits, Groupe, Professeur, Personnel}
#define QV_GROUPE(Droit) &TypeDroitsFonctionnels::Droit
#define QV_PROF(Champ) [](const TypeAutorisationModeEnseignant& A) -> bool { return A.Champ; }
#define QV_PERSO(Champ) [](const TypeRubriqueAutorisation& A) -> bool { return A.Champ; }

const std::vector<TypeDroitsOperation> CDroitsOperations = {
    // What only reads: every logged-in connection.
    QV_LECTURE("*", "RecupererProxies"),
    QV_LECTURE("*", "EstSupprimable"),
    QV_LECTURE("*", "EstNonUtilisee"),
    QV_LECTURE("*", "RemplirTableauSansPhoto"),

    // The users base, the server profiles and the import of users: the administrators. A user
    // changes his own password by the service's own rule.
    QV_ADMINISTRATION("IServiceUtilisateur", nullptr),
    {"IServiceUtilisateur", "ModifierMotDePasse", TypeGardeOperation::Modification},
    QV_ADMINISTRATION("IServiceGroupeUtilisateurs", nullptr),
    QV_ADMINISTRATION("IServiceAffectationUtilisateur", nullptr),
    QV_ADMINISTRATION("IServiceProfilServeur", nullptr),
    QV_ADMINISTRATION("IServiceImportBaseUtilisateurs", nullptr),
    QV_ADMINISTRATION("IServiceDozeZod", nullptr),
    // The hosting tool's files: the base's archives.
    QV_ADMINISTRATION("IServiceFichiersHebergementServeur", nullptr),
    // The server's messaging profiles, kept for the administrators.
    QV_ADMINISTRATION("IServiceProfilsMessagerie", nullptr),

    // The rights profiles of teachers and staff, and the profile a teacher or staff member is given.
    QV_DROITS("IServiceAutorisationProfesseur", nullptr, QV_GROUPE(ModifProfilProfesseur), nullptr, nullptr),
    QV_DROITS("IServicePersonnel", "ModifierAutorisation", QV_GROUPE(ModifProfilPersonnel), nullptr, nullptr),
    QV_DROITS("IServicePersonnel", "ModifierAutorisationTableau", QV_GROUPE(ModifProfilPersonnel), nullptr, nullptr),

    // The students' records ("Permettre la création et la modification" of the students' file),
    // their former years, their links to guardians, subjects and groups, their medical files and
    // infirmary visits. No right of a teacher's or a staff member's profile names them.
    QV_DROITS("IServiceEleveHistorique", nullptr, QV_GROUPE(ModifFicheEleve), nullptr, nullptr),
    QV_DROITS("IServiceRelationMatiereEleve", nullptr, QV_GROUPE(ModifFicheEleve), nullptr, nullptr),
    QV_DROITS("IServiceRelationMetaMatiereEleve", nullptr, QV_GROUPE(ModifFicheEleve), nullptr, nullptr),
    // The internship tutors' login records and passwords: the users' right to enter tutors.
#define QV_LOGIN_MAITRE_(Operation) QV_DROITS("IServiceMaitreDeStage", Operation, QV_GROUPE(AccesSaisieMaitreStage), nullptr, nullptr)
    QV_LOGIN_MAITRE_("ModifierSurModeleAvecCoordonneesEtAuthentifiant"), QV_LOGIN_MAITRE_("AffecterAuthentifiantInitialDeGenre"),
    QV_LOGIN_MAITRE_("ModifierLogin"), QV_LOGIN_MAITRE_("ModifierLoginSelonModeTableau"), QV_LOGIN_MAITRE_("ModifierLoginCAS"),
    QV_LOGIN_MAITRE_("ModifierLoginENT"), QV_LOGIN_MAITRE_("ModifierMotDePasse"),
    QV_LOGIN_MAITRE_("ModifierMotDePasseAleatoireTableau"), QV_LOGIN_MAITRE_("ModifierLoginENTTableau"),
#undef QV_LOGIN_MAITRE_

    // The teachers' records, their former years and their links; a teacher by his profile's
    // "ModifierFicheProf".
    QV_DROITS("IServiceProfesseurHistorique", nullptr, QV_GROUPE(ModifFicheProfesseur), QV_PROF(ModifierFicheProf), nullptr),
    QV_DROITS("IServiceRelationProfMetaMatiere", nullptr, QV_GROUPE(ModifFicheProfesseur), QV_PROF(ModifierFicheProf), nullptr),

    // The staff list and records; a staff member by his heading's "ModifierFichePersonnel".
    QV_DROITS("IServicePersonnel", nullptr, QV_GROUPE(ModifListePersonnel), nullptr, QV_PERSO(AutInfos.ModifierFichePersonnel)),
    QV_DROITS("IServiceFonctionPersonnel", nullptr, QV_GROUPE(ModifListePersonnel), nullptr, nullptr),
    QV_DROITS("IServiceRelationPersonnelRessource", nullptr, QV_GROUPE(ModifListePersonnel), nullptr, nullptr),

    // The homework book: its entries by "Permettre la saisie" of the homework book
    // (SaisieCahierDeTexte; the teacher's AutCahierDeTexte.SaisieCahierDeTexte); the documents
    // themselves by the teacher's right to attach them. No field of a staff member's profile
    // names the book. A teacher loads his documents' files whatever his rights (the service
    // checks they are his).
    QV_DROITS("IServiceCahierDeTexte", nullptr, QV_GROUPE(SaisieCahierDeTexte), QV_PROF(AutCahierDeTexte.SaisieCahierDeTexte), nullptr),
    QV_DROITS("IServiceDocumentJoint", nullptr, QV_GROUPE(SaisieCahierDeTexte), QV_PROF(AutCahierDeTexte.JoindreDocument), nullptr),

    // The simulations.
    QV_DROITS("IServiceSimulation", nullptr, QV_GROUPE(ModifSimulation), QV_PROF(AccesSimulation), nullptr),
    QV_DROITS("IServiceRelationClasseSimulation", nullptr, QV_GROUPE(ModifSimulation), QV_PROF(AccesSimulation), nullptr),
    // The grading periods and their classes' and levels' links (closings, report cards used,
    // publication dates): "Paramétrage des bulletins"; no teacher's or staff member's right.
    QV_DROITS("IServicePeriodeNotation", nullptr, QV_GROUPE(ModifParametrageBulletin), nullptr, nullptr),
    QV_DROITS("IServiceRelationPeriodeNotationClasse", nullptr, QV_GROUPE(ModifParametrageBulletin), nullptr, nullptr),
    // The year appraisals: "Permettre la saisie des appréciations annuelles"; the ready-made
    // appraisal texts, as the appraisals; a teacher by SaisieNotes, as his appraisals. The
    // report-card layouts: "Paramétrage des bulletins".
    QV_DROITS("IServiceBulletin", nullptr, QV_GROUPE(ModifParametrageBulletin), nullptr, nullptr),
    // The internship tutors' records (their login records and passwords by the right to enter
    // tutors alone, above): "Permettre la saisies de maîtres de stages", the teacher's
    // AutStage.SaisieMaitreDeStage.
    QV_DROITS("IServiceMaitreDeStage", nullptr, QV_GROUPE(AccesSaisieMaitreStage), QV_PROF(AutStage.SaisieMaitreDeStage), nullptr),

    // No right names these changes: every modification connection. The rights catalogue's
    // categories name the students', teachers' and staff's records, the teaching services, the
    // homework book, the assessment, the school life, the internships, the web, the letters and
    // the exports; none names what follows, nor does a field of a teacher's teaching-mode profile
    // or of a staff member's heading.
    //
    // The classes and the classes of past years: no category has a right for the classes.
    QV_MODIFICATION("IServiceClasse"), QV_MODIFICATION("IServiceClasseHistorique"),
    // The inspectors and their disciplines: the teachers' category names the teachers' records
    // (ModifFicheProfesseur), the staff's the establishment's staff (ModifListePersonnel).
    QV_MODIFICATION("IServiceInspecteurPedagogique"), QV_MODIFICATION("IServiceRelationInspecteurDiscipline"),
    // Next year's forecast: teacher needs, additional hours, alignments, forecast courses,
    // classes, class needs, forecast services with their links and structures. The services'
    // category names this year's teaching services ("Permettre la saisie des services",
    // SaisieService), no right the forecast.
    QV_MODIFICATION("IServiceProfesseurPrevisionnel"), QV_MODIFICATION("IServiceRelationProfesseurPrevisionnel"),
    QV_MODIFICATION("IServiceClassePrev"), QV_MODIFICATION("IServiceRelationClassePrevMEF"),
    QV_MODIFICATION("IServiceStructureClassePrev"), QV_MODIFICATION("IServiceRelationStructureServiceClassePrev"),
    QV_MODIFICATION("IServiceServicePrevisionnel"),
    QV_MODIFICATION("IServiceStructurePRV"), QV_MODIFICATION("IServiceRelationStructureMatiereMEF"),
    QV_MODIFICATION("IServiceRelationDisciplineStructurePRV"),
    // The teaching organisation and the timetable's resources: subjects, their families, sub- and
    // super-subjects, specialities, options and streams, the grid's sequences, rooms, room groups,
    // sites, travel times and zones, levels, formation codes and their subject links, groups and
    // their components, class parts and partitions, the classes' subjects, the establishments and
    // their lists, the national file's staged services, weightings, modalities and entry
    // precisions. No category has a right for them; the timetabling client's rights of a
    // teacher's profile are known by number only.
    QV_MODIFICATION("IServiceMatiere"),
    QV_MODIFICATION("IServiceGroupe"), QV_MODIFICATION("IServiceMetaMatiere"),
    QV_MODIFICATION("IServiceRelationClasseMatiere"),
    QV_MODIFICATION("IServiceEtablissementBase"),
    QV_MODIFICATION("IServiceGenreEtablissement"), QV_MODIFICATION("IServiceContrat"), QV_MODIFICATION("IServiceLV1"),
    QV_MODIFICATION("IServiceOption"), QV_MODIFICATION("IServiceFiliere"), QV_MODIFICATION("IServiceRelationSpecialiteOption"),
    QV_MODIFICATION("IServiceRelationOptionEtablissement"), QV_MODIFICATION("IServiceRelationSpecialiteEtablissement"),
    QV_MODIFICATION("IServiceServiceGEP"), QV_MODIFICATION("IServiceRelationMatiereMEF"),
    QV_MODIFICATION("IServiceRelationRelationsMatiereMEF"),
    QV_MODIFICATION("IServicePartieDeClasse"), QV_MODIFICATION("IServicePartition"),
    // The timetable's courses, likewise. The web front end's entries: each request's rights are its
    // web user's, which the web entry checks (a teacher's by his profile's web rights); no right of
    // the front end's own connection names them (no category of the users' rights,
    // CategoriesDroitsFonctionnels.cpp, names the web entries).
    QV_MODIFICATION("IServiceCoursVlt"),
    QV_MODIFICATION("IServiceRelationCoursRessource"),
    QV_MODIFICATION("IServiceBrennix"),

    // The declared services' rows, from their declarations' 'droit' statements.
#define QV_LIGNE_DECLAREE_(Service, Operation, Garde, Groupe, Parent, Professeur, Personnel) \
  {Service, Operation, TypeGardeOperation::Garde, Groupe, Professeur, Personnel, Parent},
#define QV_DROITS_DECLARES_(Interface) QV_DROITS_##Interface(QV_LIGNE_DECLAREE_, QV_GROUPE, QV_PROF, QV_PERSO)
    QV_SERVICES_DECLARES_ECOLE(QV_DROITS_DECLARES_)
#undef QV_DROITS_DECLARES_
#undef QV_LIGNE_DECLAREE_
};

#undef QV_LECTURE
#undef QV_MODIFICATION
#undef QV_ADMINISTRATION
#undef QV_DROITS
#undef QV_GROUPE
#undef QV_PROF
#undef QV_PERSO

// The row of that service and operation (none: the service's own row).
const TypeDroitsOperation* ChercherLigneDroits(const std::string& AService, const std::string* AOperation) {
  for (const TypeDroitsOperation& L : CDroitsOperations)
    if (AService == L.Service && (AOperation ? L.Operation && *AOperation == L.Operation : L.Operation == nullptr))
      return &L;
  return nullptr;
}

// The school base the process serves (the current one); none when it is not loaded as one.
TBaseXiDor* BaseScolaireServie() {
  TNetBase* Base = GetListeBases().GetNetBase(GetNumeroBaseCourante(), nullptr);
  return Base ? dynamic_cast<TBaseXiDor*>(Base->GetBaseXi()) : nullptr;
}

// The connected user administers the current server profile.
bool EstAdministrateurConnecte(IGestionUtilisateurConnecte& AConnecte) {
  if (AConnecte.EstSuperUtilisateur()) return true;
  TXiAffectationUtilisateur* Affectations = GetTableAffectationsUtilisateurs();
  TXiProfilServeur* Profils = GetTableProfilsServeur();
  const Cardinal Numero =
      AConnecte.GenreUtilisateur() == CGenreIdentiteUtilisateurBase ? AConnecte.NumeroUtilisateur() : 0;
  return Numero != 0 && Affectations && Profils && Affectations->EstAdministrateur(Numero, Profils->GetNumeroProfilCourant());
}

// The right of the row that the connected user's kind of identity reads, held.
bool PossedeDroitLigne(IGestionUtilisateurConnecte& AConnecte, const TypeDroitsOperation& ALigne) {
  switch (AConnecte.GenreUtilisateur()) {
    case CGenreIdentiteUtilisateurBase: {
      TXiAffectationUtilisateur* Affectations = GetTableAffectationsUtilisateurs();
      TXiProfilServeur* Profils = GetTableProfilsServeur();
      const Cardinal Numero = AConnecte.NumeroUtilisateur();
      if (!ALigne.DroitGroupe || !Affectations || !Profils || Numero == 0) return false;
      TypeGroupeUtilisateurs Groupe;
      if (Affectations->GroupeDeUtilisateur(Numero, Profils->GetNumeroProfilCourant(), Groupe) == 0) return false;
      const TypeEnsembleDroitsFonctionnels Droits =
          TypeEnsembleDroitsFonctionnels::DeOctets(Groupe.Droits) * MasqueDroitsDeGenreAutorisation(Groupe.Autorisations);
      const TypeDroitsFonctionnels D = EnsembleEnDroitsFonctionnels(Droits);
      return D.*ALigne.DroitGroupe && (!ALigne.DroitGroupeParent || D.*ALigne.DroitGroupeParent);
    }
    case CGenreIdentiteProfesseur: {
      TBaseXiDor* Base = BaseScolaireServie();
      TXiProfesseur* Professeurs = Base ? Base->Table<TXiProfesseur>() : nullptr;
      TXiAutorisationProfesseur* Profils = Base ? Base->Table<TXiAutorisationProfesseur>() : nullptr;
      if (!ALigne.DroitProfesseur || !Professeurs || !Profils) return false;
      TypeProfesseur Professeur;
      TypeAutorisationProfesseur Profil;
          return Professeurs->LireSiExiste(Professeurs->NumeroDeIdent(AConnecte.IdentEtendu()), Professeur) &&
             Profils->LireSiExiste(Professeur.NumeroAutorisation, Profil) && ALigne.DroitProfesseur(Profil.AutModeEnseignant);
    }
    case CGenreIdentitePersonnel: {
      TBaseXiDor* Base = BaseScolaireServie();
      TXiPersonnel* Personnels = Base ? Base->Table<TXiPersonnel>() : nullptr;
      TXiAutorisationPersonnel* Profils = Base ? Base->Table<TXiAutorisationPersonnel>() : nullptr;
      if (!ALigne.DroitPersonnel || !Personnels || !Profils) return false;
      TypePersonnel Personnel;
      TypeAutorisationPersonnel Profil;
      if (!Personnels->LireSiExiste(Personnels->NumeroDeIdent(AConnecte.IdentEtendu()), Personnel) ||
          !Profils->LireSiExiste(Personnel.NumeroAutorisation, Profil))
        return false;
      // The client program's heading: the server names a staff member only on a client program's
      // connection in the school-life mode; the web entries, which do not run under his identity,
      // check his web space's heading (MCP_Net) themselves.
      const TypeRubriqueAutorisation& Rubrique = Profil.Autorisations[MCP_Veltrac];
      return Rubrique.SaisieAutorisee && ALigne.DroitPersonnel(Rubrique);
    }
    default:
      return false;
  }
}

// Raises unless the connected user, on a connection that may modify, passes the guard of the
// row: the administrators' rows and the rights' rows; the others pass.
void VerifierGardeLigne(IGestionUtilisateurConnecte& AConnecte, const TypeDroitsOperation& ALigne) {
  switch (ALigne.Garde) {
    case TypeGardeOperation::Administration:
      if (!EstAdministrateurConnecte(AConnecte)) LeverDroitsInsuffisants();
      break;
    case TypeGardeOperation::Droits:
      if (!EstAdministrateurConnecte(AConnecte) && !PossedeDroitLigne(AConnecte, ALigne)) LeverDroitsInsuffisants();
      break;
    default:
      break;
  }
}

}  // namespace

const std::vector<TypeDroitsOperation>& DroitsOperations() { return CDroitsOperations; }

const TypeDroitsOperation* LigneDroitsOperation(const String& AService, const String& AOperation) {
  const std::string Service = StringVersUtf8(AService);
  const std::string Operation = StringVersUtf8(AOperation);
  if (const TypeDroitsOperation* L = ChercherLigneDroits(Service, &Operation)) return L;
  if (const TypeDroitsOperation* L = ChercherLigneDroits("*", &Operation)) return L;
  return ChercherLigneDroits(Service, nullptr);
}

bool TControleDroitsAppelsServeur::VerifierAppel(const TGUID& AGuidService, Integer AIndiceMethode, const String& AService,
                                                 const String& AOperation) {
  const TRef<IGestionUtilisateurConnecte> Connecte = GetGestionUtilisateurConnecte();
  if (!Connecte) return true;
  const auto Cle = std::make_pair(AGuidService, AIndiceMethode);
  auto Trouve = FLignes.find(Cle);
  if (Trouve == FLignes.end()) Trouve = FLignes.emplace(Cle, LigneDroitsOperation(AService, AOperation)).first;
  const TypeDroitsOperation* Ligne = Trouve->second;
  const bool Consultation = Connecte->Statut() == AutoriseConsult;
  if (!Ligne || Ligne->Garde == TypeGardeOperation::Lecture) return !Consultation;
  if (Consultation) LeverDroitsInsuffisants();
  VerifierGardeLigne(*Connecte, *Ligne);
  return true;
}

void TControleDroitsAppelsServeur::VerifierDroitNomme(const String& AService, const String& ADroit) {
  const TRef<IGestionUtilisateurConnecte> Connecte = GetGestionUtilisateurConnecte();
  if (!Connecte) return;
  // The service's own row of that name only: neither a "*" row nor the service's row.
  const std::string Droit = StringVersUtf8(ADroit);
  const TypeDroitsOperation* Ligne = ChercherLigneDroits(StringVersUtf8(AService), &Droit);
  if (!Ligne || Connecte->Statut() == AutoriseConsult) LeverDroitsInsuffisants();
  VerifierGardeLigne(*Connecte, *Ligne);
}

void PublierControleDroitsAppels() {
  TSingletonDictionnaireExtensions::AjouterExtension(IControleDroitsAppels::IID,
                                                     TRef<IInterface>(Creer<TControleDroitsAppelsServeur>(true).get()));
}

void RetirerControleDroitsAppels() { TSingletonDictionnaireExtensions::SupprimerExtension(IControleDroitsAppels::IID); }

}  // namespace qv
