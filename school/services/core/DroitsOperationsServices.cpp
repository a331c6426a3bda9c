#include "school/services/core/DroitsOperationsServices.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "ServicesDeclaresAutres.inc"
#include "ServicesDeclaresEcole.inc"

#include "core/objets/DictionnaireExtensions.h"
#include "school/stored/core/BasesXiVlt.h"
#include "store/ListeNetBases.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/people/TableDor_AutorisationPersonnel.h"
#include "school/tables/people/TableDor_AutorisationProfesseur.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "users/GestionUtilisateurConnecte.h"
#include "users/I_GestionBaseUtilisateurs.h"
#include "users/TableUTI_AffectationUtilisateur.h"
#include "users/TableUTI_GroupeUtilisateurs.h"
#include "users/TableUTI_ProfilServeur.h"
#include "users/VltDroitFonctionnel.h"

namespace qv {

QV_DEFINIR_CLASSE(TControleDroitsAppelsServeur, TObjetInterfacable)

namespace {


// Each right of a row: the group's, the teacher's field, the staff member's field.
#define QV_GROUPE(Droit) &TypeDroitsFonctionnels::Droit
#define QV_PROF(Champ) [](const TypeAutorisationModeEnseignant& A) -> bool { return A.Champ; }
#define QV_PERSO(Champ) [](const TypeRubriqueAutorisation& A) -> bool { return A.Champ; }

// The rights the declared services name and ask themselves before a change (a "#<Name>" row of
// their 'droit nomme' statements), found by the service's name and the right's; every other row
// is found by the call's position (below).
const std::vector<TypeDroitsOperation> CDroitsNommes = [] {
#define QV_LIGNE_DECLAREE_(Service, Operation, Garde, Groupe, Parent, Professeur, Personnel) \
  {Service, Operation, TypeGardeOperation::Garde, Groupe, Professeur, Personnel, Parent},
#define QV_DROITS_DECLARES_(Interface) QV_DROITS_##Interface(QV_LIGNE_DECLAREE_, QV_GROUPE, QV_PROF, QV_PERSO)
  std::vector<TypeDroitsOperation> Lignes = {QV_SERVICES_DECLARES_ECOLE(QV_DROITS_DECLARES_)
                                                 QV_SERVICES_DECLARES_UTILISATEURS(QV_DROITS_DECLARES_)
                                                     QV_SERVICES_DECLARES_AUTRES(QV_DROITS_DECLARES_)};
#undef QV_DROITS_DECLARES_
#undef QV_LIGNE_DECLAREE_
  std::erase_if(Lignes, [](const TypeDroitsOperation& L) { return !L.Operation || L.Operation[0] != '#'; });
  return Lignes;
}();

// The declared services' rights by operation position, keyed by their interfaces' GUIDs: for each
// declared service, its rows (QV_DROITS_<I>) and, for each operation in wire order, the row it
// takes (QV_DROITS_POSITIONS_<I>, which the generator resolves from the declaration: its own
// line, else the read-only rule, else the service's line). The operations the declaration does not
// list (a derived interface's parent's, a hand-written interface's) take theirs by name here, once,
// as the program is compiled.

// The row every operation that only reads takes.
constexpr TypeDroitsOperation CLigneLectureSeule = {"*", nullptr, TypeGardeOperation::Lecture};

constexpr bool MemeNom(const char* A, std::string_view B) { return A && std::string_view(A) == B; }

// The row at position AK of ALignes (-2: the read-only row, -1: none).
template <size_t N>
constexpr const TypeDroitsOperation* LigneEnPosition(const TypeDroitsOperation (&ALignes)[N], int AK) {
  return AK >= 0 ? &ALignes[AK] : AK == -2 ? &CLigneLectureSeule : nullptr;
}

// The row of the operation AOperation among ALignes: its own, else the read-only row for a name of
// ALectureSeule, else the service's; nil when none.
template <size_t N, size_t M>
constexpr const TypeDroitsOperation* LigneDeNom(const TypeDroitsOperation (&ALignes)[N],
                                                const std::string_view (&ALectureSeule)[M], std::string_view AOperation) {
  for (const TypeDroitsOperation& L : ALignes)
    if (L.Service && MemeNom(L.Operation, AOperation)) return &L;
  for (const std::string_view O : ALectureSeule)
    if (O == AOperation) return &CLigneLectureSeule;
  for (const TypeDroitsOperation& L : ALignes)
    if (L.Service && !L.Operation) return &L;
  return nullptr;
}

#define QV_LIGNE_POSITION_(Service, Operation, Garde, Groupe, Parent, Professeur, Personnel) \
  {Service, Operation, TypeGardeOperation::Garde, Groupe, Professeur, Personnel, Parent},
#define QV_POSITION_(K) LigneEnPosition(Lignes, K),
#define QV_OPERATION_DE_NOM_(TypeResultat, Nom, ...) LigneDeNom(Lignes, LectureSeule, #Nom),
#define QV_OPERATIONS_DE_NOM_(Interface) QV_METHODES_##Interface(QV_OPERATION_DE_NOM_)
// Lignes ends with an empty row (no service), so that a service without rows (its operations only
// read, by the rule) has an array; Positions ends with a nil, so that a service without operations
// has one.
#define QV_DROITS_SERVICE_(Interface)                                                                          \
  struct TDroits##Interface {                                                                                  \
    static constexpr TypeDroitsOperation Lignes[] = {                                                          \
        QV_DROITS_##Interface(QV_LIGNE_POSITION_, QV_GROUPE, QV_PROF, QV_PERSO){}};                            \
    static constexpr std::string_view LectureSeule[] = {QV_LECTURE_SEULE_##Interface};                         \
    static constexpr const TypeDroitsOperation* Positions[] = {                                                \
        QV_DROITS_POSITIONS_##Interface(QV_POSITION_, QV_OPERATIONS_DE_NOM_) nullptr};                         \
  };
QV_SERVICES_DECLARES_ECOLE(QV_DROITS_SERVICE_)
QV_SERVICES_DECLARES_UTILISATEURS(QV_DROITS_SERVICE_)
QV_SERVICES_DECLARES_AUTRES(QV_DROITS_SERVICE_)
#undef QV_DROITS_SERVICE_
#undef QV_OPERATIONS_DE_NOM_
#undef QV_OPERATION_DE_NOM_
#undef QV_POSITION_
#undef QV_LIGNE_POSITION_
#undef QV_GROUPE
#undef QV_PROF
#undef QV_PERSO

struct TypeDroitsService {
  TGUID Guid;
  const TypeDroitsOperation* const* Positions;
  Integer Nombre;
};

constexpr auto TrierParGuid(auto ATable) {
  std::sort(ATable.begin(), ATable.end(), [](const TypeDroitsService& A, const TypeDroitsService& B) { return A.Guid < B.Guid; });
  return ATable;
}

#define QV_ENTREE_(Interface, Guid) \
  TypeDroitsService{Guid, TDroits##Interface::Positions, static_cast<Integer>(std::size(TDroits##Interface::Positions)) - 1},
#define QV_ENTREE_SERVICE_(Interface) QV_ENTREE_(Interface, Interface::IID)
// The others' interfaces are not included here: their GUIDs come with their rights.
#define QV_ENTREE_AUTRE_(Interface) QV_ENTREE_(Interface, GUID(QV_GUID_DROITS_##Interface))
constexpr TypeDroitsService CDroitsServicesDeclares[] = {QV_SERVICES_DECLARES_ECOLE(QV_ENTREE_SERVICE_)
                                                             QV_SERVICES_DECLARES_UTILISATEURS(QV_ENTREE_SERVICE_)
                                                                 QV_SERVICES_DECLARES_AUTRES(QV_ENTREE_AUTRE_)};
constexpr auto CDroitsServices = TrierParGuid(std::to_array(CDroitsServicesDeclares));
#undef QV_ENTREE_AUTRE_
#undef QV_ENTREE_SERVICE_
#undef QV_ENTREE_
static_assert(std::adjacent_find(CDroitsServices.begin(), CDroitsServices.end(),
                                 [](const TypeDroitsService& A, const TypeDroitsService& B) { return A.Guid == B.Guid; }) ==
                  CDroitsServices.end(),
              "two declared services share a GUID");

// The declared service of that GUID; nil when none is.
const TypeDroitsService* DroitsServiceDeclare(const TGUID& AGuid) {
  const auto Trouve = std::lower_bound(CDroitsServices.begin(), CDroitsServices.end(), AGuid,
                                       [](const TypeDroitsService& A, const TGUID& G) { return A.Guid < G; });
  return Trouve != CDroitsServices.end() && Trouve->Guid == AGuid ? &*Trouve : nullptr;
}

// The right ADroit ("#<Name>") that the service AService names; nil when it names none.
const TypeDroitsOperation* DroitNomme(const std::string& AService, const std::string& ADroit) {
  for (const TypeDroitsOperation& L : CDroitsNommes)
    if (AService == L.Service && ADroit == L.Operation) return &L;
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

const TypeDroitsOperation* LigneDroitsAppel(const TGUID& AGuidService, Integer AIndiceMethode) {
  const TypeDroitsService* Service = DroitsServiceDeclare(AGuidService);
  if (!Service) return nullptr;
  const Integer Position = AIndiceMethode - cPremiereMethodeService;
  return Position >= 0 && Position < Service->Nombre ? Service->Positions[Position] : nullptr;
}

bool TControleDroitsAppelsServeur::VerifierAppel(const TGUID& AGuidService, Integer AIndiceMethode, const String&,
                                                 const String&) {
  const TRef<IGestionUtilisateurConnecte> Connecte = GetGestionUtilisateurConnecte();
  if (!Connecte) return true;
  const TypeDroitsOperation* Ligne = LigneDroitsAppel(AGuidService, AIndiceMethode);
  const bool Consultation = Connecte->Statut() == AutoriseConsult;
  if (!Ligne || Ligne->Garde == TypeGardeOperation::Lecture) return !Consultation;
  if (Consultation) LeverDroitsInsuffisants();
  VerifierGardeLigne(*Connecte, *Ligne);
  return true;
}

void TControleDroitsAppelsServeur::VerifierDroitNomme(const String& AService, const String& ADroit) {
  const TRef<IGestionUtilisateurConnecte> Connecte = GetGestionUtilisateurConnecte();
  if (!Connecte) return;
  const TypeDroitsOperation* Ligne = DroitNomme(StringVersUtf8(AService), StringVersUtf8(ADroit));
  if (!Ligne || Connecte->Statut() == AutoriseConsult) LeverDroitsInsuffisants();
  VerifierGardeLigne(*Connecte, *Ligne);
}

void PublierControleDroitsAppels() {
  TSingletonDictionnaireExtensions::AjouterExtension(IControleDroitsAppels::IID,
                                                     TRef<IInterface>(Creer<TControleDroitsAppelsServeur>(true).get()));
}

void RetirerControleDroitsAppels() { TSingletonDictionnaireExtensions::SupprimerExtension(IControleDroitsAppels::IID); }

}  // namespace qv
