#include "users/ImplServicesUTI.h"

#include <arpa/inet.h>

#include "core/base/Chaines.h"
#include "core/base/DateHeure.h"
#include "core/config/JournalEvenements.h"
#include "services/NotificationsUtilisateurs.h"
#include "services/DefinitionProtocole.h"
#include "services/ConversionsServices.h"
#include "services/ServiceDeListe.h"
#include "users/BaseXiUtilisateurs.h"
#include "users/GestionUtilisateurConnecte.h"
#include "users/I_GestionNetBaseUtilisateurs.h"
#include "users/ImplGestionBaseUtilisateurs.h"
#include "users/NetBaseUtilisateurs.h"
#include "common/TableCP_DozeZod.h"
#include "users/TableUTI_AffectationUtilisateur.h"
#include "users/TableUTI_GroupeUtilisateurs.h"
#include "users/TableUTI_ProfilServeur.h"
#include "users/TableUTI_Utilisateur.h"
#include "users/ServiceAffectationUtilisateur.service.h"
#include "users/ServiceGroupeUtilisateurs.service.h"
#include "users/ServiceImportBaseUtilisateurs.service.h"
#include "users/ServiceProfilServeur.service.h"
#include "users/ServiceUtilisateur.service.h"
#include "users/SuiteValidationUTI.h"
#include "imports/otherbase/TranslateurCle.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceBaseUtilisateurs, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceDozeZod, TServiceBaseUtilisateurs)

namespace {

[[noreturn]] void LeverMessageUTI(const String& AMessage) { throw Exception(AMessage); }

// The IPv4 address of a profile's recorded host, in host order.
Cardinal AdresseHoteProfil(const TypeProfilServeur& AProfil) { return ntohl(AProfil.AdresseHote.Adresse); }
bool EstBoucleLocaleUTI(Cardinal AAdresse) { return (AAdresse >> 24) == 127; }
bool SansHote(const TypeProfilServeur& AProfil) {
  return AProfil.AdresseHote.Famille == 0 && AProfil.AdresseHote.Port == 0 && AProfil.AdresseHote.Adresse == 0;
}

// The socket address of a connection of the published server; false when it has none.
bool AdresseDeConnexion(Integer AIdentConnexion, TypeAdresseSocket& AAdresse) {
  const TRef<IServeur> Serveur = GetServeur();
  TypeClientIP Client;
  if (!Serveur || Serveur->ChercherClient(AIdentConnexion, Client) == 0) return false;
  AAdresse = Client.Adresse;
  return true;
}

// The connection at that address is the profile's host.
bool EstPosteHote(const TypeProfilServeur& AProfil, const TypeAdresseSocket& AAdresse) {
  const Cardinal Adresse = ntohl(AAdresse.sin_addr.s_addr);
  if (AAdresse.sin_port != AProfil.AdresseHote.Port) return false;
  if (!EstBoucleLocaleUTI(Adresse)) return Adresse == AdresseHoteProfil(AProfil);
  for (Cardinal Locale : ListerAdressesLocales())
    if (Locale == AdresseHoteProfil(AProfil)) return true;
  return false;
}

// The address a loading connection is known by: its own, or for a loopback connection the
// machine's first address that is not a loopback one.
Cardinal AdresseAcceptee(Cardinal AAdresse) {
  if (!EstBoucleLocaleUTI(AAdresse)) return AAdresse;
  for (Cardinal Locale : ListerAdressesLocales())
    if (!EstBoucleLocaleUTI(Locale)) return Locale;
  return AAdresse;
}

// Copies every field of the source record into the target but its Ident and DozeZod account.
template <class T>
void ReprendreChamps(T& ACible, const T& ASource) {
  const Cardinal Ident = ACible.Ident;
  const Cardinal DozeZod = ACible.NumeroDozeZod;
  ACible = ASource;
  ACible.Ident = Ident;
  ACible.NumeroDozeZod = DozeZod;
}

// One step of an import, whose failure is journalled and passed over.
template <class F>
void EtapeImportUTI(F&& AEtape) {
  try {
    AEtape();
  } catch (const std::exception&) {
    JournaliserExceptionIgnoree(u"TServiceImportBaseUtilisateurs::RecupererDonnees");
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TOperationsBaseUtilisateurs

TXiUtilisateur& TOperationsBaseUtilisateurs::Utilisateurs() const { return *FBase->TableUtilisateurs(); }
TXiGroupeUtilisateurs& TOperationsBaseUtilisateurs::Groupes() const { return *FBase->TableGroupesUtilisateurs(); }
TXiProfilServeur& TOperationsBaseUtilisateurs::Profils() const { return *FBase->TableProfilsServeur(); }
TXiAffectationUtilisateur& TOperationsBaseUtilisateurs::Affectations() const {
  return *FBase->TableAffectationsUtilisateurs();
}
TXiDozeZod& TOperationsBaseUtilisateurs::DozeZod() const { return *FBase->TableDozeZod(); }

void TOperationsBaseUtilisateurs::Notifier(TNotifierChangement& ANotifieur, TypeGenreModif AGenre, Cardinal AIdent,
                                           void* ATable) const {
  // The clients hold a copy of the store's base only: a temporary base's changes stay here.
  if (FBase->Mode() != 0) return;
  // A change of a call's level reaches the clients once the call succeeded, never for a dry run
  // (users/SuiteValidationUTI.h).
  NotifierApresValidation(FBase->GestionnaireTransactions(),
                          [&ANotifieur, Genre = static_cast<Integer>(AGenre), AIdent, ATable] {
                            ANotifieur.Notifier(Genre, AIdent, ATable);
                          });
}

Cardinal TOperationsBaseUtilisateurs::CreerUtilisateur(const String& ANom, const TypeLoginCrypte& ALogin,
                                                       TypeGenreUtilisateur AGenre) const {
  TXiUtilisateur& T = Utilisateurs();
  if (AGenre != GU_Standard) {
    TypeUtilisateur Cle{};
    Cle.GenreUtilisateur = AGenre;
    if (T.NumeroDeCle(T.FIndexGenre, Cle) != 0) LeverMessageUTI(Texte(SUtilisateurGenreUniqueExiste));
  }
  if (ANom.empty()) LeverMessageUTI(Texte(SUtilisateurSansNom));
  const String Login = ALogin.GetValeur();
  if (Login.empty()) LeverMessageUTI(Texte(SUtilisateurLoginVide));
  TypeUtilisateur U;
  T.InitialiserContenu(U);
  U.NomUtilisateur = ANom;
  U.LoginUtilisateur = ALogin;
  U.GenreUtilisateur = AGenre;
  U.MDPModifiable = Login == u"SPR";
  const Cardinal Numero = T.Creer(U);
  Notifier(NotifierChangementUtilisateurs(), GM_Creation, U.Ident, &T);
  return Numero;
}

Cardinal TOperationsBaseUtilisateurs::CreerGroupe(TypeGenreAutorisation AAutorisation, const String& ANom,
                                                  const TBytes& ADroits) const {
  TXiGroupeUtilisateurs& T = Groupes();
  if (AAutorisation == GA_Admin) {
    TypeGroupeUtilisateurs Cle{};
    Cle.Autorisations = GA_Admin;
    if (T.NumeroDeCle(T.FIndexAutorisations, Cle) != 0) LeverMessageUTI(Texte(SGroupeAdminExiste));
  }
  TypeGroupeUtilisateurs G;
  T.InitialiserContenu(G);
  G.Autorisations = AAutorisation;
  G.Nom = ANom;
  G.Droits = ADroits;
  const Cardinal Numero = T.Creer(G);
  Notifier(NotifierChangementGroupesUtilisateurs(), GM_Creation, G.Ident, &T);
  return Numero;
}

Cardinal TOperationsBaseUtilisateurs::CreerAffectation(Cardinal AProfil, Cardinal AUtilisateur, Cardinal AGroupe) const {
  if (AGroupe != 0 && AGroupe == Groupes().NumeroGroupeAdministration()) {
    TypeUtilisateur U;
    Utilisateurs().LireArticleExistant(AUtilisateur, U);
    if (!U.AdminPotentiel) LeverMessageUTI(Texte(SUtilisateurNonAdministrateur));
  }
  TXiAffectationUtilisateur& T = Affectations();
  TypeAffectationUtilisateur A;
  T.InitialiserContenu(A);
  A.NumeroProfilServeur = AProfil;
  A.NumeroUtilisateur = AUtilisateur;
  A.NumeroGroupeUtilisateurs = AGroupe;
  const Cardinal Numero = T.Creer(A);
  Notifier(NotifierChangementAffectationsUtilisateurs(), GM_Creation, A.Ident, &T);
  return Numero;
}

Cardinal TOperationsBaseUtilisateurs::CreerProfil(const String& ANom, const String& APortTcp) const {
  TXiProfilServeur& T = Profils();
  if (T.MonoProfil() && T.NombreArticles() > 0) LeverMessageUTI(Texte(SPlusieursProfilsMonoProfil));
  TypeProfilServeur P;
  T.InitialiserContenu(P);
  P.Nom = ANom;
  P.PortTcpEcoute = APortTcp;
  const Cardinal Numero = T.Creer(P);
  Notifier(NotifierChangementProfilsServeurs(), GM_Creation, P.Ident, &T);
  return Numero;
}

Cardinal TOperationsBaseUtilisateurs::CreerDozeZod(const String& AEmail, const String& AMotDePasse) const {
  TXiDozeZod& T = DozeZod();
  TypeDozeZod D;
  T.InitialiserContenu(D);
  D.Email = AEmail;
  D.MotDePasse.SetValeur(AMotDePasse);
  return T.Creer(D);
}

void TOperationsBaseUtilisateurs::SupprimerAffectation(Cardinal ANumero) const {
  TXiAffectationUtilisateur& T = Affectations();
  TServicesBase::VerifierArticleSupprimable(&T, ANumero);
  TypeAffectationUtilisateur A;
  T.LireArticleExistant(ANumero, A);
  T.Supprimer(ANumero);
  Notifier(NotifierChangementAffectationsUtilisateurs(), GM_Suppression, A.Ident, &T);
}

void TOperationsBaseUtilisateurs::SupprimerUtilisateur(Cardinal ANumero) const {
  TXiUtilisateur& T = Utilisateurs();
  TServicesBase::VerifierArticleSupprimable(&T, ANumero);
  DansTransaction(FBase, [&] {
    for (Cardinal A : Affectations().AffectationsDeUtilisateur(ANumero)) SupprimerAffectation(A);
    const Cardinal Ident = T.IdentDeNumeroExistant(ANumero);
    T.Supprimer(ANumero);
    Notifier(NotifierChangementUtilisateurs(), GM_Suppression, Ident, &T);
  });
}

void TOperationsBaseUtilisateurs::SupprimerGroupe(Cardinal ANumero) const {
  TXiGroupeUtilisateurs& T = Groupes();
  TServicesBase::VerifierArticleSupprimable(&T, ANumero);
  DansTransaction(FBase, [&] {
    for (Cardinal A : Affectations().AffectationsDeGroupe(ANumero)) SupprimerAffectation(A);
    const Cardinal Ident = T.IdentDeNumeroExistant(ANumero);
    T.Supprimer(ANumero);
    Notifier(NotifierChangementGroupesUtilisateurs(), GM_Suppression, Ident, &T);
  });
}

void TOperationsBaseUtilisateurs::SupprimerProfil(Cardinal ANumero) const {
  TXiProfilServeur& T = Profils();
  const Cardinal Ident = T.IdentDeNumeroExistant(ANumero);
  for (Cardinal A : Affectations().AffectationsDeProfil(ANumero)) SupprimerAffectation(A);
  T.Supprimer(ANumero);
  Notifier(NotifierChangementProfilsServeurs(), GM_Suppression, Ident, &T);
}

namespace {
template <class T, class TTable>
void ModifierArticleUTI(TTable& ATable, Cardinal ANumero, const std::function<void(T&)>& AChangement,
                        const std::function<void(Cardinal, void*)>& ANotifier) {
  T Enregistrement;
  ATable.LireArticleExistant(ANumero, Enregistrement);
  AChangement(Enregistrement);
  ATable.Modifier(ANumero, Enregistrement);
  ANotifier(Enregistrement.Ident, &ATable);
}
}  // namespace

void TOperationsBaseUtilisateurs::ModifierUtilisateur(Cardinal ANumero,
                                                      const std::function<void(TypeUtilisateur&)>& AChangement) const {
  ModifierArticleUTI<TypeUtilisateur>(Utilisateurs(), ANumero, AChangement, [this](Cardinal AIdent, void* ATable) {
    Notifier(NotifierChangementUtilisateurs(), GM_Modification, AIdent, ATable);
  });
}
void TOperationsBaseUtilisateurs::ModifierGroupe(Cardinal ANumero,
                                                 const std::function<void(TypeGroupeUtilisateurs&)>& AChangement) const {
  ModifierArticleUTI<TypeGroupeUtilisateurs>(Groupes(), ANumero, AChangement, [this](Cardinal AIdent, void* ATable) {
    Notifier(NotifierChangementGroupesUtilisateurs(), GM_Modification, AIdent, ATable);
  });
}
void TOperationsBaseUtilisateurs::ModifierProfil(Cardinal ANumero,
                                                 const std::function<void(TypeProfilServeur&)>& AChangement) const {
  ModifierArticleUTI<TypeProfilServeur>(Profils(), ANumero, AChangement, [this](Cardinal AIdent, void* ATable) {
    Notifier(NotifierChangementProfilsServeurs(), GM_Modification, AIdent, ATable);
  });
}
void TOperationsBaseUtilisateurs::ModifierAffectation(
    Cardinal ANumero, const std::function<void(TypeAffectationUtilisateur&)>& AChangement) const {
  ModifierArticleUTI<TypeAffectationUtilisateur>(Affectations(), ANumero, AChangement,
                                                 [this](Cardinal AIdent, void* ATable) {
                                                   Notifier(NotifierChangementAffectationsUtilisateurs(),
                                                            GM_Modification, AIdent, ATable);
                                                 });
}

// ---------------------------------------------------------------------------------------------
// The services

TServiceBaseUtilisateurs::TServiceBaseUtilisateurs(TListeProxiesServicesInvocables* AListeProxies,
                                                   TBaseXiUtilisateurs* ABase)
    : TServicesBaseTransactionnel(AListeProxies, ABase), FOperations(ABase) {}

void TServiceBaseUtilisateurs::VerifierAdministrateur() const {
  const TRef<IGestionUtilisateurConnecte> Connecte = GetGestionUtilisateurConnecte();
  if (!Connecte || Connecte->EstSuperUtilisateur()) return;
  const Cardinal Numero = Connecte->GenreUtilisateur() == CGenreIdentiteUtilisateurBase
                              ? Operations().Utilisateurs().NumeroDeIdent(Connecte->IdentUtilisateur())
                              : 0;
  if (Numero == 0 || !Operations().Affectations().EstAdministrateur(Numero, Operations().Profils().GetNumeroProfilCourant()))
    LeverMessageUTI(Texte(SReserveAdministrateurs));
}


void TServiceUtilisateur::Creer(const String& aNom, const TypeLoginCrypte& aLogin, TypeGenreUtilisateur aGenre,
                                Cardinal& aNumeroCree) {
  VerifierAdministrateur();
  aNumeroCree = Operations().CreerUtilisateur(aNom, aLogin, aGenre);
}
void TServiceUtilisateur::ModifierNom(Cardinal aNumeroUtilisateur, const String& aNom) {
  VerifierAdministrateur();
  if (aNom.empty()) LeverMessageUTI(Texte(SUtilisateurSansNom));
  Operations().ModifierUtilisateur(aNumeroUtilisateur, [&](TypeUtilisateur& U) { U.NomUtilisateur = aNom; });
}
void TServiceUtilisateur::ModifierLogin(Cardinal aNumeroUtilisateur, const TypeLoginCrypte& aLogin) {
  VerifierAdministrateur();
  if (aLogin.GetValeur().empty()) LeverMessageUTI(Texte(SUtilisateurLoginVide));
  Operations().ModifierUtilisateur(aNumeroUtilisateur, [&](TypeUtilisateur& U) { U.LoginUtilisateur = aLogin; });
}
// Only the supervisor changes another user's password, or a password not marked modifiable.
void TServiceUtilisateur::ModifierMotDePasse(Cardinal aNumeroUtilisateur, const TypeMotDePasseCrypte& aMotDePasse) {
  Operations().ModifierUtilisateur(aNumeroUtilisateur, [&](TypeUtilisateur& U) {
    const TRef<IGestionUtilisateurConnecte> Connecte = GetGestionUtilisateurConnecte();
    const bool Superviseur = Connecte && Connecte->EstSuperUtilisateur();
    // A teacher or a staff member logged in through the guest is not the guest.
    const bool LuiMeme = Connecte && Connecte->GenreUtilisateur() == CGenreIdentiteUtilisateurBase &&
                         Connecte->IdentUtilisateur() == U.Ident;
    if (!Superviseur && !(LuiMeme && U.MDPModifiable))
      LeverMessageUTI(Texte(SModificationMotDePasseRefusee));
    U.MotDePasse = aMotDePasse;
  });
}
void TServiceUtilisateur::ModifierAdminPotentiel(Cardinal aNumeroUtilisateur, Boolean aValeur) {
  VerifierAdministrateur();
  Operations().ModifierUtilisateur(aNumeroUtilisateur, [&](TypeUtilisateur& U) { U.AdminPotentiel = aValeur; });
}
void TServiceUtilisateur::ModifierMDPModifiable(Cardinal aNumeroUtilisateur, Boolean aValeur) {
  VerifierAdministrateur();
  Operations().ModifierUtilisateur(aNumeroUtilisateur, [&](TypeUtilisateur& U) { U.MDPModifiable = aValeur; });
}
void TServiceUtilisateur::ModifierEmail(Cardinal aNumeroUtilisateur, const String& aEmail) {
  VerifierAdministrateur();
  Operations().ModifierUtilisateur(aNumeroUtilisateur, [&](TypeUtilisateur& U) { U.Email = aEmail; });
}
void TServiceUtilisateur::ModifierIdentifiantLDAP(Cardinal aNumeroUtilisateur, const String& aIdentifiant) {
  VerifierAdministrateur();
  Operations().ModifierUtilisateur(aNumeroUtilisateur, [&](TypeUtilisateur& U) { U.IdentifiantLDAP = aIdentifiant; });
}
void TServiceUtilisateur::Supprimer(Cardinal aNumeroUtilisateur) {
  VerifierAdministrateur();
  Operations().SupprimerUtilisateur(aNumeroUtilisateur);
}
void TServiceUtilisateur::CreerDozeZodUtilisateur(Cardinal aNumeroUtilisateur, const String& aEmail,
                                                  const String& aMotDePasse) {
  VerifierAdministrateur();
  TypeUtilisateur U;
  Operations().Utilisateurs().LireArticleExistant(aNumeroUtilisateur, U);
  const TRef<IServiceDozeZod> Service = ServiceDeListe<IServiceDozeZod>(ListeProxies());
  if (!Service) throw EExceptionArticleInexistant(Operations().Base()->TableDozeZod(), 0);
  Cardinal Compte = 0;
  Service->Creer(aEmail, aMotDePasse, Compte);
  Operations().ModifierUtilisateur(aNumeroUtilisateur, [&](TypeUtilisateur& V) { V.NumeroDozeZod = Compte; });
}


void TServiceGroupeUtilisateurs::Creer(TypeGenreAutorisation aAutorisation, const String& aNom, const TBytes& aDroits,
                                       Cardinal& aNumeroCree) {
  VerifierAdministrateur();
  aNumeroCree = Operations().CreerGroupe(aAutorisation, aNom, aDroits);
}
void TServiceGroupeUtilisateurs::ModifierNom(Cardinal aNumeroGroupe, const String& aNom) {
  VerifierAdministrateur();
  VerifierArticleModifiable(&Operations().Groupes(), aNumeroGroupe);
  Operations().ModifierGroupe(aNumeroGroupe, [&](TypeGroupeUtilisateurs& G) { G.Nom = aNom; });
}
void TServiceGroupeUtilisateurs::ModifierDroits(Cardinal aNumeroGroupe, const TBytes& aDroits) {
  VerifierAdministrateur();
  Operations().ModifierGroupe(aNumeroGroupe, [&](TypeGroupeUtilisateurs& G) { G.Droits = aDroits; });
}
void TServiceGroupeUtilisateurs::ModifierAutorisations(Cardinal aNumeroGroupe, TypeGenreAutorisation aAutorisations) {
  VerifierAdministrateur();
  Operations().ModifierGroupe(aNumeroGroupe, [&](TypeGroupeUtilisateurs& G) { G.Autorisations = aAutorisations; });
}
void TServiceGroupeUtilisateurs::ModifierOptionsDeconnexionAutomatique(Cardinal aNumeroGroupe, Boolean aActive,
                                                                       Integer aDelai) {
  VerifierAdministrateur();
  Operations().ModifierGroupe(aNumeroGroupe, [&](TypeGroupeUtilisateurs& G) {
    G.DeconnexionAuto = aActive;
    G.DelaiDeconnexion = static_cast<Cardinal>(aDelai);
  });
}
void TServiceGroupeUtilisateurs::Supprimer(Cardinal aNumeroGroupeUtilisateurs) {
  VerifierAdministrateur();
  Operations().SupprimerGroupe(aNumeroGroupeUtilisateurs);
}


void TServiceAffectationUtilisateur::Creer(Cardinal aNumeroProfilServeur, Cardinal aNumeroUtilisateur,
                                           Cardinal aNumeroGroupe, Cardinal& aNumeroCree) {
  VerifierAdministrateur();
  aNumeroCree = Operations().CreerAffectation(aNumeroProfilServeur, aNumeroUtilisateur, aNumeroGroupe);
}
void TServiceAffectationUtilisateur::ModifierGroupe(Cardinal aNumeroAffectation, Cardinal aNumeroGroupe) {
  VerifierAdministrateur();
  Operations().ModifierAffectation(aNumeroAffectation, [&](TypeAffectationUtilisateur& A) {
    TypeGroupeUtilisateurs G;
    Operations().Groupes().LireArticleExistant(aNumeroGroupe, G);
    A.NumeroGroupeUtilisateurs = aNumeroGroupe;
  });
}
void TServiceAffectationUtilisateur::Supprimer(Cardinal aNumeroAffectation) {
  VerifierAdministrateur();
  Operations().SupprimerAffectation(aNumeroAffectation);
}


void TServiceProfilServeur::Creer(const String& aNom, const String& aPortTcp, Cardinal& ANumeroCree) {
  VerifierAdministrateur();
  ANumeroCree = Operations().CreerProfil(aNom, aPortTcp);
}
void TServiceProfilServeur::ModifierNom(Cardinal aNumeroProfilServeur, const String& aNom) {
  VerifierAdministrateur();
  Operations().ModifierProfil(aNumeroProfilServeur, [&](TypeProfilServeur& P) { P.Nom = aNom; });
}
void TServiceProfilServeur::ModifierPortTcp(Cardinal aNumeroProfilServeur, const String& aPortTcp) {
  VerifierAdministrateur();
  Operations().ModifierProfil(aNumeroProfilServeur, [&](TypeProfilServeur& P) { P.PortTcpEcoute = aPortTcp; });
}
void TServiceProfilServeur::SupprimerAssociationPosteHote(Cardinal aNumeroProfilServeur) {
  VerifierAdministrateur();
  Operations().ModifierProfil(aNumeroProfilServeur, [&](TypeProfilServeur& P) {
    if (P.Charge) LeverMessageUTI(Texte(SViderAssociationPlanningCharge));
    P.PosteHote.clear();
    P.AdresseHote = {};
  });
}

void TServiceProfilServeur::ModifierBaseAssociee(Cardinal aNumeroProfilServeur, Integer aIdentConnexion,
                                                 const String& aNomBase, Boolean aPourCopiePlanning) {
  VerifierAdministrateur();
  TypeProfilServeur P;
  Operations().Profils().LireArticleExistant(aNumeroProfilServeur, P);
  if (ComparerChainesSansCasse(aNomBase, P.BaseAssociee) == 0) return;
  if (!aPourCopiePlanning) {
    if (!P.Charge) LeverMessageUTI(Texte(SBaseAssocieeSansPlanningCharge));
    TypeAdresseSocket Adresse{};
    if (!AdresseDeConnexion(aIdentConnexion, Adresse) || !EstPosteHote(P, Adresse))
      LeverMessageUTI(Texte(SBaseAssocieeDepuisCePoste));
  }
  Operations().ModifierProfil(aNumeroProfilServeur, [&](TypeProfilServeur& Q) { Q.BaseAssociee = aNomBase; });
}

void TServiceProfilServeur::ModifierPlanningCharge(Cardinal aNumeroProfilServeur, Integer aIdentConnexion,
                                                   Boolean aCharge, const String& aNomPosteHote) {
  VerifierAdministrateur();
  TypeProfilServeur P;
  Operations().Profils().LireArticleExistant(aNumeroProfilServeur, P);
  if (aCharge == P.Charge) return;
  const bool SansConnexion = aIdentConnexion == CIdentConnexionAucune;
  TypeAdresseSocket Adresse{};
  if (!SansConnexion && !AdresseDeConnexion(aIdentConnexion, Adresse)) LeverMessageUTI(Texte(SEmetteurInconnu));
  if (P.Charge) {
    if (!SansConnexion && !EstPosteHote(P, Adresse)) LeverMessageUTI(Texte(SDechargerDepuisCePoste));
    P.EnService = false;
  } else {
    const Cardinal Compare = SansConnexion ? 0 : AdresseAcceptee(ntohl(Adresse.sin_addr.s_addr));
    if (!SansHote(P) && Compare != AdresseHoteProfil(P)) LeverMessageUTI(Texte(SChargerDepuisCePoste));
    P.AdresseHote.Famille = Adresse.sin_family;
    P.AdresseHote.Port = Adresse.sin_port;
    P.AdresseHote.Adresse = htonl(Compare);
    P.AdresseHote.Zeros = 0;
    if (!aNomPosteHote.empty()) P.PosteHote = aNomPosteHote;
    if (!SansConnexion)
      if (const TRef<IServeur> Serveur = GetServeur()) Serveur->SetIdentProfilServeurClient(aIdentConnexion, P.Ident);
  }
  P.Charge = aCharge;
  Operations().ModifierProfil(aNumeroProfilServeur, [&](TypeProfilServeur& Q) { Q = P; });
}

void TServiceProfilServeur::ModifierPlanningEnService(Cardinal aNumeroProfilServeur, Integer aIdentConnexion,
                                                      Boolean aEnService) {
  VerifierAdministrateur();
  TypeProfilServeur P;
  Operations().Profils().LireArticleExistant(aNumeroProfilServeur, P);
  if (aEnService == P.EnService) return;
  TypeAdresseSocket Adresse{};
  if (!AdresseDeConnexion(aIdentConnexion, Adresse)) LeverMessageUTI(Texte(SEmetteurInconnu));
  if (P.Charge && !EstPosteHote(P, Adresse)) LeverMessageUTI(Texte(SMiseEnServiceDepuisCePoste));
  Operations().ModifierProfil(aNumeroProfilServeur, [&](TypeProfilServeur& Q) {
    Q.EnService = aEnService;
    if (aEnService) Q.HeureActivation = Now();
  });
}

void TServiceProfilServeur::Supprimer(Cardinal aNumeroProfilServeur) {
  VerifierAdministrateur();
  Operations().SupprimerProfil(aNumeroProfilServeur);
}

// ---------------------------------------------------------------------------------------------
// The import

namespace {

// The groups, users and assignments of the users base ASource taken into the base of Ici: a
// created group or user gets no DozeZod account; an updated one keeps this base's.
void RecupererDepuisBase(const TOperationsBaseUtilisateurs& Ici, const TBaseXiUtilisateurs& ASource, bool ACreer,
                         bool AMettreAJour, Integer& ANbGroupesUtilisateursCrees, Integer& ANbGroupesUtilisateursModifies,
                         Integer& ANbUtilisateursCrees, Integer& ANbUtilisateursModifies) {
  const TXiGroupeUtilisateurs& SourceGroupes = *ASource.TableGroupesUtilisateurs();
  const TXiUtilisateur& SourceUtilisateurs = *ASource.TableUtilisateurs();
  const TXiAffectationUtilisateur& SourceAffectations = *ASource.TableAffectationsUtilisateurs();
  const TClasse* ClasseProfils = &TXiProfilServeur::Classe();
  const TClasse* ClasseGroupes = &TXiGroupeUtilisateurs::Classe();
  const TClasse* ClasseUtilisateurs = &TXiUtilisateur::Classe();
  TTranslateurCle Translateur;
  Translateur.AjouterCorrespondance(*ClasseProfils, ASource.TableProfilsServeur()->GetNumeroProfilCourant(),
                                Ici.Profils().GetNumeroProfilCourant());

  for (Cardinal N : SourceGroupes.ListeNumeros())
    EtapeImportUTI([&] {
      TypeGroupeUtilisateurs Source;
      SourceGroupes.LireArticleExistant(N, Source);
      Cardinal Numero = Ici.Groupes().ChercherParNom(Source.Nom);
      if (Numero == 0) {
        bool Creer = ACreer;
        for (Cardinal A : SourceAffectations.AffectationsDeGroupe(N)) {
          if (Creer) break;
          TypeAffectationUtilisateur Affectation;
          TypeUtilisateur Membre;
          SourceAffectations.LireArticleExistant(A, Affectation);
          SourceUtilisateurs.LireArticleExistant(Affectation.NumeroUtilisateur, Membre);
          Creer = Ici.Utilisateurs().ChercherParLogin(Membre.LoginUtilisateur) != 0;
        }
        if (!Creer) return;
        Numero = Ici.CreerGroupe(Source.Autorisations, Source.Nom, Source.Droits);
        ++ANbGroupesUtilisateursCrees;
        Translateur.AjouterCorrespondance(*ClasseGroupes, N, Numero);
        Ici.ModifierGroupe(Numero, [&](TypeGroupeUtilisateurs& G) {
          ReprendreChamps(G, Source);
          G.NumeroDozeZod = 0;
        });
      } else if (AMettreAJour) {
        Translateur.AjouterCorrespondance(*ClasseGroupes, N, Numero);
        TypeGroupeUtilisateurs Present;
        Ici.Groupes().LireArticleExistant(Numero, Present);
        if (Present.Autorisations == GA_Admin) return;
        Ici.ModifierGroupe(Numero, [&](TypeGroupeUtilisateurs& G) { ReprendreChamps(G, Source); });
        ++ANbGroupesUtilisateursModifies;
      }
    });

  for (Cardinal N : SourceUtilisateurs.ListeNumeros())
    EtapeImportUTI([&] {
      TypeUtilisateur Source;
      SourceUtilisateurs.LireArticleExistant(N, Source);
      Cardinal Numero = Ici.Utilisateurs().ChercherParLogin(Source.LoginUtilisateur);
      if (Numero != 0) {
        if (!AMettreAJour || Ici.Utilisateurs().EstSuperviseur(Numero)) return;
        Translateur.AjouterCorrespondance(*ClasseUtilisateurs, N, Numero);
        Ici.ModifierUtilisateur(Numero, [&](TypeUtilisateur& U) { ReprendreChamps(U, Source); });
        ++ANbUtilisateursModifies;
      } else if (ACreer) {
        Numero = Ici.CreerUtilisateur(Source.NomUtilisateur, Source.LoginUtilisateur, Source.GenreUtilisateur);
        ++ANbUtilisateursCrees;
        Translateur.AjouterCorrespondance(*ClasseUtilisateurs, N, Numero);
        Ici.ModifierUtilisateur(Numero, [&](TypeUtilisateur& U) {
          ReprendreChamps(U, Source);
          U.NumeroDozeZod = 0;
        });
      }
    });

  for (Cardinal N : SourceAffectations.ListeNumeros())
    EtapeImportUTI([&] {
      TypeAffectationUtilisateur Source;
      SourceAffectations.LireArticleExistant(N, Source);
      Cardinal Profil = Source.NumeroProfilServeur, Utilisateur = Source.NumeroUtilisateur,
               Groupe = Source.NumeroGroupeUtilisateurs;
      if (!Translateur.TraduireCle(*ClasseProfils, Profil) || !Translateur.TraduireCle(*ClasseUtilisateurs, Utilisateur) ||
          !Translateur.TraduireCle(*ClasseGroupes, Groupe))
        return;
      TypeAffectationUtilisateur Presente;
      const Cardinal Numero = Ici.Affectations().ChercherAffectation(Profil, Utilisateur, Presente);
      if (Numero != 0) {
        if (AMettreAJour && Presente.NumeroGroupeUtilisateurs != Groupe)
          Ici.ModifierAffectation(Numero, [&](TypeAffectationUtilisateur& A) {
            TypeGroupeUtilisateurs G;
            Ici.Groupes().LireArticleExistant(Groupe, G);
            A.NumeroGroupeUtilisateurs = Groupe;
          });
      } else if (ACreer) {
        Ici.CreerAffectation(Profil, Utilisateur, Groupe);
      }
    });
}

}  // namespace

// The users base in the stream, read through the published users-base store into a temporary
// pair, taken into this base, each step journalled and passed over when it fails.
TRef<IResultat> TServiceImportBaseUtilisateurs::RecupererDonnees(TFluxSerialisable* AFluxBaseUtilisateurs,
                                                                 Boolean ACreer, Boolean AMettreAJour,
                                                                 Integer& ANbGroupesUtilisateursCrees,
                                                                 Integer& ANbGroupesUtilisateursModifies,
                                                                 Integer& ANbUtilisateursCrees,
                                                                 Integer& ANbUtilisateursModifies) {
  VerifierAdministrateur();
  ANbGroupesUtilisateursCrees = ANbGroupesUtilisateursModifies = ANbUtilisateursCrees = ANbUtilisateursModifies = 0;
  const TRef<IGestionNetBaseUtilisateurs> Gestion = GetGestionNetBaseUtilisateurs();
  if (!AFluxBaseUtilisateurs || !Gestion) return {};
  AFluxBaseUtilisateurs->SetPosition(0);
  const std::unique_ptr<TBinaryFormatter> Formatter = TClasseFormatterBinaire::DeBinaryFormatterWithSize().CreerFormatter(
      AFluxBaseUtilisateurs, &TEncoding::UTF8(), false);
  LireDansBasesTemporaires(*Gestion, Formatter.get(), [&](TBaseXiUtilisateurs& ASource) {
    RecupererDepuisBase(Operations(), ASource, ACreer, AMettreAJour, ANbGroupesUtilisateursCrees,
                        ANbGroupesUtilisateursModifies, ANbUtilisateursCrees, ANbUtilisateursModifies);
  });
  return {};
}

TServiceDozeZod::TServiceDozeZod(TListeProxiesServicesInvocables* AListeProxies, TBaseXiUtilisateurs* ABase)
    : TServiceBaseUtilisateurs(AListeProxies, ABase) {
  Recenser<IServiceDozeZod>(CMasqueServicesBaseUtilisateurs);
  QV_DECLARER_CONVERSIONS_SERVICE(IServiceDozeZod, AListeProxies, ABase);
}

void TServiceDozeZod::Creer(const String& AEmail, const String& AMotDePasse, Cardinal& ANumeroCree) {
  VerifierAdministrateur();
  ANumeroCree = Operations().CreerDozeZod(AEmail, AMotDePasse);
}

void TServiceDozeZod::ModifierCompte(Cardinal ANumeroDozeZod, const std::function<void(TypeDozeZod&)>& AChangement) {
  VerifierAdministrateur();
  TXiDozeZod& T = Operations().DozeZod();
  VerifierArticleModifiable(&T, ANumeroDozeZod);
  TypeDozeZod D;
  T.LireArticleExistant(ANumeroDozeZod, D);
  AChangement(D);
  T.Modifier(ANumeroDozeZod, D);
}
TRef<IResultat> TServiceDozeZod::ModifierSurSuccesCreation(Cardinal ANumeroDozeZod, const String& AGuid) {
  ModifierCompte(ANumeroDozeZod, [&](TypeDozeZod& D) {
    D.Guid = AGuid;
    D.Etat = ELE_Normal;
  });
  return nullptr;
}
TRef<IResultat> TServiceDozeZod::ModifierSurEchecCreation(Cardinal ANumeroDozeZod, const String& AErreur) {
  ModifierCompte(ANumeroDozeZod, [&](TypeDozeZod& D) {
    D.Details = AErreur;
    D.Etat = ELE_EchecCreation;
  });
  return nullptr;
}
TRef<IResultat> TServiceDozeZod::ModifierEmail(Cardinal ANumeroDozeZod, const String& AEmail) {
  ModifierCompte(ANumeroDozeZod, [&](TypeDozeZod& D) { D.Email = AEmail; });
  return nullptr;
}
TRef<IResultat> TServiceDozeZod::ModifierMotDePasse(Cardinal ANumeroDozeZod, const String& AMotDePasse) {
  ModifierCompte(ANumeroDozeZod, [&](TypeDozeZod& D) { D.MotDePasse.SetValeur(AMotDePasse); });
  return nullptr;
}

// ---------------------------------------------------------------------------------------------

bool ModifierDroitsGroupe(Cardinal ANumeroGroupe, const TBytes& ADroits) {
  const TRef<IGestionNetBaseUtilisateurs> Gestion = GetGestionNetBaseUtilisateurs();
  TNetBaseUtilisateurs* NetBase = Gestion ? Gestion->GetNetBase() : nullptr;
  TXiGroupeUtilisateurs* Groupes = GetTableGroupesUtilisateurs();
  if (!NetBase || !Groupes) return false;
  TypeGroupeUtilisateurs Groupe;
  if (!Groupes->LireSiExiste(ANumeroGroupe, Groupe) || Groupe.Autorisations == GA_Admin ||
      Groupe.Droits.size() != ADroits.size() || Groupe.Droits == ADroits)
    return false;
  try {
    const TRef<IServiceGroupeUtilisateurs> Service = GetServiceGroupeUtilisateurs(NetBase->GetListeProxies());
    if (!Service) return false;
    Service->ModifierDroits(ANumeroGroupe, ADroits);
    return true;
  } catch (const Exception&) {
    JournaliserExceptionIgnoree(u"ModifierDroitsGroupe");
    return false;
  }
}

}  // namespace qv
