/*
 * Ties the synchronisation to its two bases: kind 0 is kept in the users base, kinds 1 to 4 in the
 * school base, and each access picks the base from the kind. Reads go through LireFiche to the
 * person's record, whose account number then leads to a row of the accounts table; changes go
 * through the bases' services, in transactions. The four operations run the base class's versions
 * inside EnTantQueServeur, which takes the supervisor's identity for their duration.
 * PublierGestionSynchroDozeZod registers the object under the interface's IID, where
 * GetGestionSynchroDozeZod finds it until RetirerGestionSynchroDozeZod.
 */
#include "admin/console/GestionSynchroDozeZodVT.h"

#include <cmath>
#include <exception>
#include <limits>

#include "common/ServiceDozeZod.interface.h"
#include "common/TableCP_DozeZod.h"
#include "core/base/Chaines.h"
#include "core/base/DateHeure.h"
#include "core/config/DonneesApplication.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/systeme/I_GestionnaireRepertoire.h"
#include "core/config/I_PersistanceParametresApplicatif.h"
#include "core/systeme/QVPath.h"
#include "admin/transfers/GestionFluxNetBase.h"
#include "school/services/core/AideServicesVlt.h"
#include "school/services/communication/ServiceDozeZodUtilisateur.interface.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/parameters/OutilsTablesVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/core/Requetes_EleveVlt.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "services/ServiceDeListe.h"
#include "store/ListeNetBases.h"
#include "users/BaseXiUtilisateurs.h"
#include "users/GestionUtilisateurConnecte.h"
#include "users/I_GestionNetBaseUtilisateurs.h"
#include "users/ServicesUTI.h"
#include "users/TableUTI_Utilisateur.h"

namespace qv {

namespace {

constexpr StringView CCodeRepertoireEchangeDozeZod = u"DOZEZOD";
constexpr StringView CRepertoireEchangeDozeZod = u"DozeZod";

String TexteEnfantOuVide(const TNoeudXml& AElement, StringView ANom) {
  String T;
  return TexteEnfant(AElement, ANom, T) ? T : String();
}

// The bases of this run; raise when one is missing.
TBaseXiUtilisateurs& BaseXiUtilisateursServie() {
  // Services is tested here because EnregistrerCompte and ChangerCompte use it without a test of
  // their own.
  const TRef<IGestionNetBaseUtilisateurs> Gestion = GetGestionNetBaseUtilisateurs();
  TBaseXiUtilisateurs* Base = Gestion ? Gestion->GetBaseXi() : nullptr;
  if (!Base || !Base->Services()) throw Exception(Texte(SBaseUtilisateursAbsenteDozeZod));
  return *Base;
}

// The current base must be loaded and be a TBaseXiDor: for another type the dynamic_cast gives
// null, which ends in the same exception as a missing base.
TBaseXiDor& BaseScolaire() {
  TNetBase* Net = GetListeBases().GetNetBase(GetNumeroBaseCourante(), nullptr);
  TBaseXiDor* Base = Net && Net->EstChargee() ? dynamic_cast<TBaseXiDor*>(Net->GetBaseXi()) : nullptr;
  if (!Base || !Base->Services()) throw Exception(Texte(SAucuneBaseServie));
  return *Base;
}

// What the synchronisation reads of a person: its names and its account's number.
struct TFichePersonne {
  String Nom, Prenom;
  // 0 when the person has no account; otherwise a row of the table that Comptes gives for the same
  // kind.
  Cardinal Compte = 0;
};

// The record ANumero of T in the school base, its first name in the field APrenom; false when it
// does not exist.
template <class T>
bool FicheScolaire(Cardinal ANumero, String T::TEnregistrement::*APrenom, TFichePersonne& AFiche) {
  // APrenom is a pointer to member because the field's name differs: Prenoms for guardians, Prenom
  // for the others. On failure AFiche stays as the caller left it.
  const T* Table = BaseScolaire().Table<T>();
  typename T::TEnregistrement P;
  if (!Table || ANumero == 0 || !Table->LireSiExiste(ANumero, P)) return false;
  AFiche = {P.Nom, P.*APrenom, P.NumeroDozeZod};
  return true;
}

// The person's record (a users-base user has no first name); false when the person does not
// exist or the kind is above 4.
bool LireFiche(const GestionSynchroDozeZod::TypeUtilisateur& AUtilisateur, TFichePersonne& AFiche) {
  // Cleared first, so GetNomPrenom, which ignores the result, returns empty names for a person not
  // found.
  AFiche = {};
  switch (AUtilisateur.FGenre) {
    // U is the users base's record, not the pair of kind and number that AUtilisateur is.
    case 0: {
      ::qv::TypeUtilisateur U;
      if (AUtilisateur.FNumero == 0 || !BaseXiUtilisateursServie().TableUtilisateurs()->LireSiExiste(AUtilisateur.FNumero, U))
        return false;
      AFiche = {U.NomUtilisateur, String(), U.NumeroDozeZod};
      return true;
    }
    case 1: return FicheScolaire<TXiProfesseur>(AUtilisateur.FNumero, &TypeProfesseur::Prenom, AFiche);
    case 2: return FicheScolaire<TXiEleve>(AUtilisateur.FNumero, &TypeEleve::Prenom, AFiche);
    case 3: return FicheScolaire<TXiResponsable>(AUtilisateur.FNumero, &TypeResponsable::Prenoms, AFiche);
    case 4: return FicheScolaire<TXiPersonnel>(AUtilisateur.FNumero, &TypePersonnel::Prenom, AFiche);
    default: return false;
  }
}

}  // namespace

// Both flags are true: the creation export asks for new accounts and also updates the classes of
// students who already have one.
TGestionSynchroDozeZodVT::TGestionSynchroDozeZodVT(String ADossierEchange)
    : TGestionSynchroDozeZod(std::move(ADossierEchange), true, true) {}

TXiDozeZod* TGestionSynchroDozeZodVT::Comptes(Cardinal AGenre) const {
  // An account number means something only with its kind: number 12 of kind 0 and number 12 of
  // kind 2 are in different tables, while kinds 1 to 4 share one. GetEmail, GetGuid and GetEtat do
  // not meet the null of a higher kind, as NumeroCompte gives them 0 first.
  if (AGenre == 0) return BaseXiUtilisateursServie().TableDozeZod();
  return AGenre <= 4 ? BaseScolaire().Table<TXiDozeZod>() : nullptr;
}

Cardinal TGestionSynchroDozeZodVT::NumeroCompte(const TypeUtilisateur& AUtilisateur) const {
  TFichePersonne F;
  return LireFiche(AUtilisateur, F) ? F.Compte : 0;
}

void TGestionSynchroDozeZodVT::GetEmail(const TypeUtilisateur& AUtilisateur, String& AEmail) {
  const Cardinal Compte = NumeroCompte(AUtilisateur);
  AEmail = Compte != 0 ? Comptes(AUtilisateur.FGenre)->EmailDe(Compte) : String();
}

void TGestionSynchroDozeZodVT::GetGuid(const TypeUtilisateur& AUtilisateur, String& AGuid) {
  const Cardinal Compte = NumeroCompte(AUtilisateur);
  AGuid = Compte != 0 ? Comptes(AUtilisateur.FGenre)->GuidDe(Compte) : String();
}

TypeEtatDozeZod TGestionSynchroDozeZodVT::GetEtat(const TypeUtilisateur& AUtilisateur) {
  const Cardinal Compte = NumeroCompte(AUtilisateur);
  // The default equals the state of a real pending request, so a caller must look at the e-mail to
  // tell the two apart, as AnalyserRapportDozeZod and RemplirComptesActifs do.
  return Compte != 0 ? Comptes(AUtilisateur.FGenre)->EtatDe(Compte) : ELE_DemandeCreation;
}

std::vector<Cardinal> TGestionSynchroDozeZodVT::NumerosParNom(Cardinal AGenre) {
  TCardinalDynArray N;
  switch (AGenre) {
    case 0: {
      const TXiUtilisateur& T = *BaseXiUtilisateursServie().TableUtilisateurs();
      N = NumerosDansOrdreIndex(T, T.FIndexNom);
      break;
    }
    case 1: {
      const TXiProfesseur& T = *BaseScolaire().Table<TXiProfesseur>();
      for (Cardinal P : NumerosDansOrdreIndex(T, T.FIndexNomPrenom))
        if (T.EstProfesseurUtilisateur(P)) N.push_back(P);
      break;
    }
    case 2: {
      const TXiEleve& T = *BaseScolaire().Table<TXiEleve>();
      N = NumerosDansOrdreIndex(T, T.FIndexNomPrenomNaissance);
      break;
    }
    case 3: {
      const TXiResponsable& T = *BaseScolaire().Table<TXiResponsable>();
      N = NumerosDansOrdreIndex(T, T.FIndexNom);
      break;
    }
    case 4: {
      const TXiPersonnel& T = *BaseScolaire().Table<TXiPersonnel>();
      N = NumerosDansOrdreIndex(T, T.FIndexNomPrenom);
      break;
    }
    default: break;
  }
  return {N.begin(), N.end()};
}

void TGestionSynchroDozeZodVT::GetNomPrenom(const TypeUtilisateur& AUtilisateur, String& ANom, String& APrenom) {
  TFichePersonne F;
  LireFiche(AUtilisateur, F);
  ANom = F.Nom;
  APrenom = F.Prenom;
}

TDateTime TGestionSynchroDozeZodVT::Aujourdhui() { return Date(); }

void TGestionSynchroDozeZodVT::GetInfosDistribution(const TypeUtilisateur& AUtilisateur, String& AEmail, String& AGuid,
                                                    String& AClasses) {
  // Classes are given for students only. The empty text makes AddUtilisateurPourCreation leave out
  // the classes child for the other kinds.
  if (AUtilisateur.FGenre != 2) {
    AEmail.clear();
    AGuid.clear();
    AClasses.clear();
    return;
  }
  GetEmail(AUtilisateur, AEmail);
  GetGuid(AUtilisateur, AGuid);
  TBaseXiDor& Base = BaseScolaire();
  const TParametresAnnee* Annee = Base.Parametres<TParametresAnnee>();
  const TRequetesEleveVlt* Requetes = Base.Requetes<TRequetesEleveVlt>();
  // From here on AClasses is written only when a class is found, so the caller passes it empty, as
  // GenererExportDozeZod does.
  if (!Annee || !Requetes) return;
  const TDateTime Jour = JourDistributionDozeZod(Aujourdhui(), Annee->GetPremiereDate(), Annee->GetDerniereDate());
  TypeClasse Classe;
  const Cardinal NumeroClasse = Requetes->ClasseDEleveALaDate(AUtilisateur.FNumero, Jour);
  // Ident, not the record number, is also what RemplirClasses puts in the classes export, so the
  // two files name a class the same way.
  if (NumeroClasse != 0 && Base.Table<TXiClasse>()->LireSiExiste(NumeroClasse, Classe)) AClasses = IntToStr(Classe.Ident);
}

void TGestionSynchroDozeZodVT::EnregistrerCompte(const TypeUtilisateur& AUtilisateur, const String& AEmail,
                                                 const String& AMotDePasse) {
  const Cardinal N = AUtilisateur.FNumero;
  if (AUtilisateur.FGenre == 0) {
    TBaseXiUtilisateurs& Base = BaseXiUtilisateursServie();
    // Each account has its own transaction, so a failure on one person does not undo the accounts
    // registered before.
    DansTransaction(&Base, [&] {
      ServiceRecense<IServiceUtilisateur>(Base.Services())->CreerDozeZodUtilisateur(N, AEmail, AMotDePasse);
    });
    return;
  }
  // Must come before the switch, whose default stands for kind 4: without it, kind 5 would create
  // a staff account.
  if (AUtilisateur.FGenre > 4) return;
  TBaseXiDor& Base = BaseScolaire();
  DansTransaction(&Base, [&] {
    const TRef<IServiceDozeZodUtilisateur> S = ServiceRecense<IServiceDozeZodUtilisateur>(Base.Services());
    switch (AUtilisateur.FGenre) {
      case 1: S->CreerDozeZodProfesseur(N, AEmail, AMotDePasse); break;
      case 2: S->CreerDozeZodEleve(N, AEmail, AMotDePasse); break;
      case 3: S->CreerDozeZodResponsable(N, AEmail, AMotDePasse); break;
      default: S->CreerDozeZodPersonnel(N, AEmail, AMotDePasse); break;
    }
  });
}

void TGestionSynchroDozeZodVT::LireUtilisateurRetour(const TNoeudXml& AElement, TypeUtilisateur& AUtilisateur) {
  AUtilisateur = {};
  Int64 Genre = 0;
  // The range is tested while Genre is still signed: cast to Cardinal first, -1 would become a
  // large positive number. "7" parses but is out of range, so it ends as nobody and the analysis
  // counts it as ignored.
  if (!EssayerEntierDecimal(TexteEnfantOuVide(AElement, u"genre"), Genre, std::numeric_limits<Integer>::min(),
                            std::numeric_limits<Integer>::max()) ||
      Genre < 0 || Genre > 4)
    return;
  const String Nom = TexteEnfantOuVide(AElement, u"nom");
  const String Prenom = TexteEnfantOuVide(AElement, u"prenom");
  const String Email = TexteEnfantOuVide(AElement, u"email");
  const auto G = static_cast<Cardinal>(Genre);
  if (G == 0) {
    // A users-base user has no first name, so the name alone decides and the answer's e-mail is
    // not used.
    AUtilisateur = {0, BaseXiUtilisateursServie().TableUtilisateurs()->ChercherParNom(Nom)};
    return;
  }
  TBaseXiDor& Base = BaseScolaire();
  TCardinalDynArray Homonymes;
  switch (G) {
    case 1: Homonymes = Base.Table<TXiProfesseur>()->NumerosProfesseursDeNomPrenom(Nom, Prenom); break;
    case 2: Homonymes = Base.Table<TXiEleve>()->NumerosHomonymes(Nom, Prenom); break;
    case 3: Homonymes = Base.Table<TXiResponsable>()->GetListeNumerosParNomPrenoms(Nom, Prenom, false); break;
    default: Homonymes = Base.Table<TXiPersonnel>()->ListeDeNomPrenom(Nom, Prenom); break;
  }
  AUtilisateur = ParmiHomonymes(G, {Homonymes.begin(), Homonymes.end()}, Email);
}

void TGestionSynchroDozeZodVT::ChangerCompte(const TypeUtilisateur& AUtilisateur,
                                             const std::function<void(IServiceDozeZod&, Cardinal)>& AChangement) {
  if (AUtilisateur.FGenre > 4) return;
  // Compte is not tested: AnalyserRapportDozeZod lets through only people whose account has an
  // e-mail, so it is not 0 here.
  const Cardinal Compte = NumeroCompte(AUtilisateur);
  TBaseXi* Base = AUtilisateur.FGenre == 0 ? static_cast<TBaseXi*>(&BaseXiUtilisateursServie()) : &BaseScolaire();
  // One transaction per change: an answer with emailModifie, passwordModifie and GUID comes
  // through here three times.
  DansTransaction(Base, [&] { AChangement(*ServiceRecense<IServiceDozeZod>(Base->Services()), Compte); });
}

void TGestionSynchroDozeZodVT::ModifierEmail(const TypeUtilisateur& AUtilisateur, const String& AEmail) {
  ChangerCompte(AUtilisateur, [&](IServiceDozeZod& S, Cardinal N) { S.ModifierEmail(N, AEmail); });
}

void TGestionSynchroDozeZodVT::ModifierMotDePasse(const TypeUtilisateur& AUtilisateur, const String& AMotDePasse) {
  ChangerCompte(AUtilisateur, [&](IServiceDozeZod& S, Cardinal N) { S.ModifierMotDePasse(N, AMotDePasse); });
}

void TGestionSynchroDozeZodVT::ModifierSurSuccesCreation(const TypeUtilisateur& AUtilisateur, const String& AGuid) {
  ChangerCompte(AUtilisateur, [&](IServiceDozeZod& S, Cardinal N) { S.ModifierSurSuccesCreation(N, AGuid); });
}

void TGestionSynchroDozeZodVT::ModifierSurEchecCreation(const TypeUtilisateur& AUtilisateur, const String& AErreur) {
  ChangerCompte(AUtilisateur, [&](IServiceDozeZod& S, Cardinal N) { S.ModifierSurEchecCreation(N, AErreur); });
}

void TGestionSynchroDozeZodVT::RemplirClasses() {
  const TXiClasse& T = *BaseScolaire().Table<TXiClasse>();
  for (Cardinal N : NumerosDansOrdreIndex(T, T.FIndexNom)) {
    TypeClasse C;
    // The number NumeroClasseVide gives is kept out of the export. The others are appended to
    // FClasses, so GenererExportDistributionDozeZod empties it first.
    if (N == T.NumeroClasseVide() || !T.LireSiExiste(N, C)) continue;
    FClasses.push_back({C.Nom, C.Ident});
  }
}

void TGestionSynchroDozeZodVT::EnTantQueServeur(const std::function<void()>& AOperation) {
  // The connected user's identity, given back whatever happens.
  const TRef<IGestionUtilisateurConnecte> Connecte = GetGestionUtilisateurConnecte();
  TypeStatutConnection Statut{};
  Byte Genre = 0;
  Cardinal Etendu = 0, Ident = 0;
  if (Connecte) {
    // The identity must be read before SetSuperviseur replaces it, since these four values are
    // given back at the end.
    Connecte->GetIdentite(Statut, Genre, Etendu, Ident);
    Connecte->SetSuperviseur();
  }
  TNetBase* Servie = GetListeBases().GetNetBase(GetNumeroBaseCourante(), nullptr);
  // False when no base is loaded or the processing did not start; AOperation runs all the same,
  // and TerminerTraitementReseau is then skipped.
  const bool Traitement = Servie && Servie->EstChargee() && Servie->CommencerTraitementReseau();
  std::exception_ptr Echec;
  try {
    AOperation();
  } catch (...) {
    // The exception is held rather than let through, so that the processing is ended and the
    // identity restored before the caller sees it.
    Echec = std::current_exception();
  }
  // What was committed is sent and flushed, even after a failure.
  try {
    if (Traitement) Servie->TerminerTraitementReseau();
  } catch (...) {
    // The first failure wins: if AOperation raises A and ending the processing raises B, the
    // caller gets A.
    if (!Echec) Echec = std::current_exception();
  }
  if (Connecte) Connecte->SetIdentite(Statut, Genre, Etendu, Ident);
  if (Echec) std::rethrow_exception(Echec);
}

void TGestionSynchroDozeZodVT::GenererExportDozeZod(const String& APath) {
  // The qualified name runs the base class's version; a plain virtual call would come back to this
  // override without end. The three operations below do the same.
  EnTantQueServeur([&] { TGestionSynchroDozeZod::GenererExportDozeZod(APath); });
}
void TGestionSynchroDozeZodVT::AnalyserRapportDozeZod(const String& APath) {
  EnTantQueServeur([&] { TGestionSynchroDozeZod::AnalyserRapportDozeZod(APath); });
}
void TGestionSynchroDozeZodVT::GenererExportComptesDozeZodActifs(const String& APath) {
  EnTantQueServeur([&] { TGestionSynchroDozeZod::GenererExportComptesDozeZodActifs(APath); });
}
void TGestionSynchroDozeZodVT::GenererExportDistributionDozeZod(const String& APath) {
  EnTantQueServeur([&] { TGestionSynchroDozeZod::GenererExportDistributionDozeZod(APath); });
}

void PublierGestionSynchroDozeZod() {
  const auto Repertoires =
      Supports<IGestionnaireRepertoire>(TSingletonDictionnaireExtensions::GetExtension(IGestionnaireRepertoire::IID));
  // A folder set for the code DOZEZOD is preferred to the DozeZod folder under the application
  // data. The object receives it once, so a changed setting counts only from the next publication.
  const String Dossier = RepertoireDeCodeOuDefaut(
      Repertoires.get(), String(CCodeRepertoireEchangeDozeZod),
      IncludeTrailingPathDelimiter(RepertoireDonneesApplication()) + String(CRepertoireEchangeDozeZod));
  TSingletonDictionnaireExtensions::AjouterExtension(
      IGestionSynchroDozeZod::IID,
      TRef<IInterface>(static_cast<IGestionSynchroDozeZod*>(Creer<TGestionSynchroDozeZodVT>(Dossier).get())));
}

// Uses the same IID as the publication; from then on GetGestionSynchroDozeZod gives nil.
void RetirerGestionSynchroDozeZod() { TSingletonDictionnaireExtensions::SupprimerExtension(IGestionSynchroDozeZod::IID); }

}  // namespace qv
