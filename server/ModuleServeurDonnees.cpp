/*
 * Connects the server component to the bases of the process. The constructor installs callbacks
 * that answer from the current base, looked up again at each call, or pass the event on through
 * Publier. The component itself works on the base of rank 0, which AttacherBaseServie hands over
 * and takes back as the list of bases changes. List events also lead the module to subscribe to
 * each added base, whose own events refresh the remembered path and identifier. Logins with
 * personal credentials are resolved against the school tables, first by searching for a person,
 * and in separate checks by comparing an ident with a login.
 */
#include "server/ModuleServeurDonnees.h"

#include "core/config/JournalEvenements.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/objets/Version.h"
#include "core/systeme/QVPath.h"
#include "net/ChiffreurClientServeur.h"
#include "server/I_GestionBaseDemarrageServeur.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/people/Requetes_Authentifiant.h"
#include "school/tables/core/Requetes_AuthentifiantPersonnel.h"
#include "school/tables/core/RequetesVisu_Individu.h"
#include "school/tables/people/RequetesVisu_Professeur.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "users/BaseXiUtilisateurs.h"
#include "users/GestionUtilisateurConnecte.h"
#include "users/I_GestionBaseUtilisateurs.h"
#include "users/TableUTI_ProfilServeur.h"

namespace qv {

namespace {
// The current base of the process when it exists (a question creates none).
TNetBase* BaseCouranteExistante() { return GetListeBases().GetNetBase(GetNumeroBaseCourante(), nullptr); }
}  // namespace

// The dynamic_cast turns a current base of another kind into nullptr, so callers need one null
// test for both that case and the absence of a base.
TBaseXiDor* BaseScolaireCourante() {
  TNetBase* Base = BaseCouranteExistante();
  return Base ? dynamic_cast<TBaseXiDor*>(Base->GetBaseXi()) : nullptr;
}

// For example, a path ending in "Lycee.abc" gives "Lycee.vlt": the folder is dropped and the
// extension replaced.
String NomFichierHostServeur(const String& ACheminBase) {
  return ChangeFileExt(ExtractFileName(ACheminBase), u".vlt");
}

// The callbacks below capture this, and the component that holds them is owned by FServeur, so
// they must not be called once the module is being taken apart. All of them are in place before a
// base is handed to the component at the end.
TModuleVLTServeurDonnees::TModuleVLTServeurDonnees()
    : TObjetInterfacable(false), FServeur(CreerPossede<TQvServeurDonnees>()) {
  TQvServeurDonnees& S = *FServeur;
  S.SetPortUdpServeur(u"55000");
  S.SetPortTcpServeur(u"49300");
  S.SetGenreApplication(GP_Serveur);
  S.SetNomApplication(u"VELTRAC");

  S.SurRequeteActivationTcp = [this] { return ServeurActivationQuery(); };
  S.SurRequeteDesactivationTcp = [this] { return ServeurDesactivationQuery(); };
  S.SurActivationTcp = [this] { ServeurSurChangementActivationTcp(); };
  S.SurDesactivationTcp = [this] { ServeurSurChangementActivationTcp(); };
  // One handler serves the four kinds of users base change. The copies are brought in step before
  // subscribers are told, so that they find them up to date. The published pointer designates this
  // call's own parameter and is valid only until the handler returns.
  const auto ChangementBaseUtilisateurs = [this](Integer, Cardinal AIdent) {
    SynchroniserCopiesBaseCourante();
    Publier(ES_OnChangementsBasesUtilisateurs, &AIdent);
  };
  S.SurChangementUtilisateurs = ChangementBaseUtilisateurs;
  S.SurChangementGroupesUtilisateurs = ChangementBaseUtilisateurs;
  S.SurChangementProfilsServeurs = ChangementBaseUtilisateurs;
  S.SurChangementAffectationsUtilisateurs = ChangementBaseUtilisateurs;
  // The base's sharing is the opposite of the exclusive mode: ModeExclusif() true gives
  // PartagerBaseCourante(false). It is changed before the event is published.
  S.SurChangementModeExclusif = [this](auto&&...) {
    PartagerBaseCourante(!FServeur->ModeExclusif());
    Publier(ES_OnChangementModeExclusif);
  };
  // A change of the lock is published as the same event but leaves the base's sharing alone.
  S.SurChangementVerrouModeExclusif = [this](auto&&...) { Publier(ES_OnChangementModeExclusif); };
  S.SurTraitementOrdreReseauAutorise = [this](Integer AIdentConnexion, const String& ANomOrdre,
                                              Integer AAutorisations, Integer AInterlocuteur) {
    return ServeurSurTraitementOrdreReseauAutorise(AIdentConnexion, ANomOrdre, AAutorisations, AInterlocuteur);
  };
  S.SurChangementClientsPresents = [this] { Publier(ES_OnChangementClientsPresents); };
  S.SurChangementClientsConnectes = [this](Cardinal, TypeGenreChangementClientsConnectes AChangement,
                                           Integer AIdentConnexion) {
    // Only the removal of a client runs the end-of-connection function, and it does so before
    // subscribers hear of the change.
    if (AChangement == GCCC_Suppression && FFinConnexion) FFinConnexion(AIdentConnexion);
    Publier(ES_OnChangementClientsConnectes);
  };
  S.SurChangementClientsAContacter = [this] { Publier(ES_OnChangementClientsAContacter); };
  S.Tcp()->SurErreurSocket = [this](TCommunicationTcp*, Integer AIdentConnexion, TypeErreurSocket AErreur,
                                    Integer& ACodeErreur) { ServeurSurErreurSocketTcp(AIdentConnexion, AErreur, ACodeErreur); };
  S.RemplirHost = [this](Integer AIdentConnexion, TypeEnvoiHostServeur& AHost) { ServeurRemplirHost(AIdentConnexion, AHost); };
  S.SurVerifierAccesEtendu = [this](Cardinal AIdent, const TypeLoginCrypte& ALogin, TypeResultatReponseLogin& AResultat) {
    return ServeurSurVerifierAccesEtendu(AIdent, ALogin, AResultat);
  };
  S.SurVerifierAccesRestreint = [this](Cardinal AIdent, const TypeLoginCrypte& ALogin, TypeResultatReponseLogin& AResultat) {
    return ServeurSurVerifierAccesRestreint(AIdent, ALogin, AResultat);
  };
  S.SurIdentifierClientEtendu = [this](const Byte* ABloc, Cardinal ATaille, TypeModeDeLogin AMode,
                                       TypeIdentificationClient& AIdentification) {
    return ServeurSurIdentifierClientEtendu(ABloc, ATaille, AMode, AIdentification);
  };

  // The identity of each order's connection becomes the connected user's for the order.
  S.LireIdentiteConnectee = [] {
    TypeIdentiteConnectee I;
    if (const TRef<IGestionUtilisateurConnecte> G = GetGestionUtilisateurConnecte())
      G->GetIdentite(I.Statut, I.GenreUtilisateur, I.IdentEtendu, I.IdentUtilisateur);
    return I;
  };
  // This is the counterpart of LireIdentiteConnectee, with the same four fields, so an identity
  // read earlier can be put back. Without a manager the read returns the identity as its type
  // constructs it, and this call does nothing.
  S.DefinirIdentiteConnectee = [](const TypeIdentiteConnectee& I) {
    if (const TRef<IGestionUtilisateurConnecte> G = GetGestionUtilisateurConnecte())
      G->SetIdentite(I.Statut, I.GenreUtilisateur, I.IdentEtendu, I.IdentUtilisateur);
  };

  GetListeBases().Publisher().AbonnerATout(
      TypeCallbackNotification(this, &TModuleVLTServeurDonnees::SurEvenementListeBases));
  // A base of rank 0 may already exist, and no creation event will come for it. When there is
  // none, nullptr is passed and SurEvenementListeBases attaches the base once it is created.
  AttacherBaseServie(GetListeBases().GetNetBase(0, nullptr));
}

// The component lets go of the base first. The list subscription is removed before those of the
// bases, so that no newly added base can subscribe this object again during the loop. Each
// callback holds a pointer to this module, which would dangle if left behind.
TModuleVLTServeurDonnees::~TModuleVLTServeurDonnees() {
  FServeur->SetBaseDeDonnees(nullptr);
  GetListeBases().Publisher().Desabonner(
      {}, TypeCallbackNotification(this, &TModuleVLTServeurDonnees::SurEvenementListeBases));
  for (Integer N = 0; N < GetListeBases().Nombre(); ++N)
    if (TNetBase* Base = GetListeBases().GetNetBase(N, nullptr))  // creates none
      Base->GetGestionnaireEvenements().Event<TEvenementNetBase>().Remove(
          TEvenementNetBase(this, &TModuleVLTServeurDonnees::SurEvenementBase));
}

// The function runs only on a loaded base outside the exclusive mode. An Exception is journalled
// and stops here, because the caller still has to publish the users base change; an exception of
// an unrelated type would pass through.
void TModuleVLTServeurDonnees::SynchroniserCopiesBaseCourante() {
  TNetBase* Base = BaseCouranteExistante();
  if (!FSynchroniserCopies || !Base || !Base->EstChargee() || FServeur->ModeExclusif()) return;
  try {
    FSynchroniserCopies(*Base);
  } catch (const Exception&) {
    JournaliserExceptionIgnoree(u"Synchronisation des copies des utilisateurs");
  }
}

// AArgument is untyped and its real type depends on the event: a Cardinal for a users base change,
// a bool for ES_QueryDesactivation, a TypeMsgErreurSocketTCP for a socket error. A subscriber must
// cast accordingly. Without a publisher the event is dropped.
void TModuleVLTServeurDonnees::Publier(TypeEvenementServeur AEvenement, void* AArgument) {
  if (TPublisherServeur* P = FServeur->GetPublisherServeur()) P->NotifierEvenementServeur(AEvenement, AArgument);
}

bool TModuleVLTServeurDonnees::ServeurActivationQuery() {
  if (TNetBase* Base = BaseCouranteExistante(); Base && Base->EstChargee()) return true;
  Publier(ES_OnRefusActivation);
  return false;
}

// Accepter starts true, so the stop is accepted when nobody subscribes. Subscribers write to the
// same variable, so the last value written is the one returned.
bool TModuleVLTServeurDonnees::ServeurDesactivationQuery() {
  bool Accepter = true;
  Publier(ES_QueryDesactivation, &Accepter);
  return Accepter;
}

// Supports needs an IInterface pointer, which the casts reach by way of IInfosNetBase. Nothing
// happens without a current base, or when that base does not give IControleBase.
void TModuleVLTServeurDonnees::PartagerBaseCourante(bool APartagee) {
  if (TNetBase* Base = BaseCouranteExistante())
    if (const TRef<IControleBase> Controle = Supports<IControleBase>(static_cast<IInterface*>(static_cast<IInfosNetBase*>(Base))))
      Controle->SetEcritureDirecteEtDiffusionActives(APartagee);
}

// Serves both activation and deactivation, hence the state is read from the component. Sharing,
// scheduled task and profile are set before the publication, so subscribers see them in their new
// state.
void TModuleVLTServeurDonnees::ServeurSurChangementActivationTcp() {
  bool Actif = FServeur->EstActif();
  PartagerBaseCourante(Actif);
  if (FTachePlanifiee) FTachePlanifiee->SetActive(Actif);
  if (Actif) {
    // The server runs under the users base's current server profile.
    Cardinal Ident = 0;
    // The users base keeps the current profile as a number, while the component takes an ident.
    // Without a profiles table the ident given is 0. A deactivation leaves the last ident in
    // place.
    if (TXiProfilServeur* Profils = GetTableProfilsServeur()) Ident = Profils->IdentDeNumero(Profils->GetNumeroProfilCourant());
    FServeur->SetIdentProfilServeur(Ident);
  }
  Publier(ES_OnChangementActivationTcp, &Actif);
}

// An unknown connection is refused even outside the exclusive mode, and the lookup also fills
// Client.ModeExclusif for the last test. In exclusive mode, 9 (1 + 8) passes for the holder, as 9
// & 8 = 8, and fails for the others, as 9 & 4 = 0. With 5 (1 + 4) it is the reverse, 13 passes for
// both and 1 alone for nobody. A value without 1, such as 8, is not restricted.
bool TModuleVLTServeurDonnees::ServeurSurTraitementOrdreReseauAutorise(Integer AIdentConnexion, const String&,
                                                                        Integer AAutorisationsSpeciales, Integer) {
  TypeClientIP Client;
  if (FServeur->ChercherClient(AIdentConnexion, Client) == 0) return false;
  if ((AAutorisationsSpeciales & CAutorisationTesteeModeExclusif) == 0 || !FServeur->ModeExclusif()) return true;
  return (AAutorisationsSpeciales &
          (Client.ModeExclusif ? CAutoriseDetenteurModeExclusif : CAutoriseHorsDetenteurModeExclusif)) != 0;
}

void TModuleVLTServeurDonnees::ServeurSurErreurSocketTcp(Integer AIdentConnexion, TypeErreurSocket AErreur,
                                                         Integer& ACodeErreur) {
  TypeMsgErreurSocketTCP Message;
  Message.ErrorEvent = AErreur;
  TypeClientIP Client;
  // The address is copied while the client can still be looked up, before the connection is
  // closed. For a send error, connection 0 or an unknown client, nothing is closed here and the
  // message leaves without an address.
  if (AErreur != eeSend && AIdentConnexion != 0 && FServeur->ChercherClient(AIdentConnexion, Client)) {
    Message.Adresse = TexteAdresseSocket(Client.Adresse);
    FServeur->Tcp()->DeconnecterConnexion(AIdentConnexion, MDA_Aucun);
  }
  ACodeErreur = 0;
  Publier(ES_OnErreurSocketTCP, &Message);
}

// The current base takes precedence. The remembered path and identifier, left by the last base
// event or by the setters, serve only when there is none.
void TModuleVLTServeurDonnees::ServeurRemplirHost(Integer, TypeEnvoiHostServeur& AHost) {
  const TNetBase* Base = BaseCouranteExistante();
  AHost.NomFichier = NomFichierHostServeur(Base ? Base->GetNomFichier() : FCheminBase);
  AHost.VersionBase = TypeNetVersion::DepuisVersion(CreerVersion({21, 0, 0, 15}));
  AHost.IdentifiantBase = Base ? Base->GetIdentifiant() : FIdentifiantBase;
}

// Two independent lookups must name the same teacher: ident and login both giving number 12 go on
// to the rights, while 12 and 15 are refused. Accorde starts false, so a missing base, table or
// login query also refuses.
bool TModuleVLTServeurDonnees::ServeurSurVerifierAccesEtendu(Cardinal AIdentEtendu, const TypeLoginCrypte& ALoginEtendu,
                                                             TypeResultatReponseLogin& AResultCnx) {
  bool Accorde = false;
  TBaseXiDor* Base = BaseScolaireCourante();
  TXiProfesseur* Professeurs = Base ? Base->Table<TXiProfesseur>() : nullptr;
  auto* Logins = Base ? Base->Requetes<TRequetesAuthentifiantProfesseur>() : nullptr;
  if (Professeurs && Logins) {
    const Cardinal Numero = Professeurs->NumeroDeIdent(AIdentEtendu);
    // The test against 0 keeps an ident that matches nobody from being equal to a login lookup
    // that gives 0 as well.
    if (Numero != 0 && Numero == Logins->GetPersonneDeLoginEspace(ALoginEtendu)) {
      TypeAutorisationProfesseur Autorisation;
      Professeurs->LireAutorisation(Numero, Autorisation);
      // The rights are read only once the identity is established, and this one right decides the
      // access.
      Accorde = Autorisation.AutDastrel.AutProfPrincipal.ImpressionBulletin;
    }
  }
  AResultCnx = Accorde ? LoginOk : ConnexionRefusee;
  return Accorde;
}

// Works like the teacher's check, but the staff table itself resolves the login and no rights
// profile is read: the matching number is enough.
bool TModuleVLTServeurDonnees::ServeurSurVerifierAccesRestreint(Cardinal AIdentEtendu, const TypeLoginCrypte& ALoginEtendu,
                                                                TypeResultatReponseLogin& AResultCnx) {
  bool Accorde = false;
  TBaseXiDor* Base = BaseScolaireCourante();
  if (TXiPersonnel* Personnels = Base ? Base->Table<TXiPersonnel>() : nullptr) {
    const Cardinal Numero = Personnels->NumeroDeIdent(AIdentEtendu);
    Accorde = Numero != 0 && Numero == Personnels->NumeroDeLogin(ALoginEtendu);
  }
  AResultCnx = Accorde ? LoginOk : ConnexionRefusee;
  return Accorde;
}

namespace {

// The persons of APersonnes, in the table's order, whose own login (ALogins) joined to the
// guest's login already in AIdentification deciphers the block; stops at the second. Each match
// gives the kind AGenre; the first fills the identification: the mask, his login and password as
// the extended credentials, his ident and ANom (his number, his record). A person without a login
// or a password is never a candidate: without a password his login alone would open the
// connection. The number of matches.
template <class TTable, class TNom>
Cardinal ChercherPersonnesEtendues(TTable& APersonnes, const TRequetesAuthentifiant& ALogins, Byte AGenre,
                                   const TNom& ANom, const Byte* ABloc, Cardinal ATaille,
                                   TypeIdentificationClient& AIdentification) {
  Cardinal Nombre = 0;
  for (Cardinal Numero : APersonnes.ListeNumeros()) {
    const TypeLoginCrypte Login = ALogins.GetLogin(Numero);
    const TypeMotDePasseCrypte MotDePasse = ALogins.GetMotDePasse(Numero);
    if (Login.GetValeur().empty() || MotDePasse.GetValeur().empty()) continue;
    // The mask is deciphered into a local variable, so a failed attempt leaves nothing in
    // AIdentification.
    TypeMasqueCryptage Masque{};
    // The key pair joins the guest's login, set by the caller beforehand, to this person's login.
    // A failure only means that the block is not his, and the search goes on.
    if (!TChiffreurClientServeur(AIdentification.Login, Login).TryDechiffrer(ABloc, ATaille, Masque.data(), Masque.size()))
      continue;
    AIdentification.GenreUtilisateur = AGenre;
    // Stopping before the copies below keeps the first person's credentials, and a result of 2
    // means "at least two". If numbers 3, 7 and 9 all match, 3 fills the identification, 7 ends
    // the loop and 9 is never tried.
    if (++Nombre >= 2) break;
    typename TTable::TEnregistrement Personne{};
    APersonnes.LireArticle(Numero, Personne);
    AIdentification.Masque = Masque;
    AIdentification.LoginEtendu = Login;
    AIdentification.MotDePasseEtendu = MotDePasse;
    AIdentification.IdentEtendu = Personne.Ident;
    AIdentification.StrIdentiteClient = ANom(Numero, Personne);
  }
  return Nombre;
}

}  // namespace

// The login mode chooses the table, the login query and the way a name is written; the search
// itself is shared. A result of 0 covers no match, another mode, and a missing base, table or
// login query alike.
Cardinal TModuleVLTServeurDonnees::ServeurSurIdentifierClientEtendu(const Byte* ABloc, Cardinal ATaille,
                                                                    TypeModeDeLogin AMode,
                                                                    TypeIdentificationClient& AIdentification) {
  TBaseXiDor* Base = BaseScolaireCourante();
  if (!Base) return 0;
  switch (AMode) {
    case ML_ModeEnseignant: {
      TXiProfesseur* Professeurs = Base->Table<TXiProfesseur>();
      auto* Logins = Base->Requetes<TRequetesAuthentifiantProfesseur>();
      auto* Noms = Base->Requetes<TRequetesVisuProfesseur>();
      // Noms is left out of this test because it only supplies the displayed name: when it is
      // null, the function below takes the name from the record.
      if (!Professeurs || !Logins) return 0;
      return ChercherPersonnesEtendues(
          *Professeurs, *Logins, CGenreIdentiteProfesseur,
          [Noms](Cardinal ANumero, const TypeProfesseur& AProfesseur) {
            return Noms ? Noms->StrProfesseurNumero(ANumero, MNP_Nom_Prenom) : AProfesseur.Nom;
          },
          ABloc, ATaille, AIdentification);
    }
    case ML_VieScolaire: {
      TXiPersonnel* Personnels = Base->Table<TXiPersonnel>();
      auto* Logins = Base->Requetes<TRequetesAuthentifiantPersonnel>();
      auto* Noms = Base->Requetes<TRequetesVisuPersonnel>();
      if (!Personnels || !Logins) return 0;
      return ChercherPersonnesEtendues(
          *Personnels, *Logins, CGenreIdentitePersonnel,
          [Noms](Cardinal ANumero, const TypePersonnel& APersonnel) {
            // The staff's texts may not read the staff table: then his name from his record.
            String Nom = Noms ? Noms->GetNomPersonnel(ANumero, MNP_Nom_Prenom) : String();
            return Nom.empty() ? FormaterNomEtPrenom(String(), APersonnel.Nom, APersonnel.Prenom, MNP_Nom_Prenom) : Nom;
          },
          ABloc, ATaille, AIdentification);
    }
    default:
      return 0;
  }
}

// The first text of AEvenement identifies the event; an empty array or an unrecognised text is
// ignored. AArg must point to a TypeCoupleBaseXiNetBase, and a couple without a NetBase is ignored
// too.
void TModuleVLTServeurDonnees::SurEvenementListeBases(TPublisher*, const TStringDynArray& AEvenement, void* AArg) {
  TypeEvenementListeBase Evenement;
  if (AEvenement.empty() || !TPublisherListeBases::QuelEvenementListeBases(AEvenement[0], Evenement)) return;
  auto* Couple = static_cast<TypeCoupleBaseXiNetBase*>(AArg);
  if (!Couple || !Couple->NetBase) return;
  auto& Evenements = Couple->NetBase->GetGestionnaireEvenements().Event<TEvenementNetBase>();
  const TEvenementNetBase Abonne(this, &TModuleVLTServeurDonnees::SurEvenementBase);
  // Each added base is followed for its events, but only the one of rank 0 is handed to the
  // component.
  if (Evenement == ELB_AjoutCreation) {
    Evenements.Add(Abonne);
    if (GetListeBases().RangNetBase(Couple->NetBase.get()) == 0) AttacherBaseServie(Couple->NetBase.get());
  } else if (Evenement == ELB_Suppression) {
    // The same object and method as at the addition identify the subscription to remove. No other
    // base takes the place of a removed served base here; that waits for a creation at rank 0.
    Evenements.Remove(Abonne);
    // The server lets go of the base before it is freed.
    if (FBaseServie == Couple->NetBase.get()) AttacherBaseServie(nullptr);
  }
}

// FBaseServie is kept only to recognise the served base when it is removed from the list. With
// nullptr the component receives an empty reference, which detaches it.
void TModuleVLTServeurDonnees::AttacherBaseServie(TNetBase* ABase) {
  FBaseServie = ABase;
  FServeur->SetBaseDeDonnees(
      ABase ? Supports<IBaseDeDonnees>(static_cast<IInterface*>(static_cast<IInfosNetBase*>(ABase))) : TRef<IBaseDeDonnees>());
}

// The path and identifier are refreshed for every event, before the branches that use the path.
void TModuleVLTServeurDonnees::SurEvenementBase(TNetBase* ABase, TypeEvenementNetBase AEvenement) {
  if (!ABase) return;
  FCheminBase = ABase->GetNomFichier();
  FIdentifiantBase = ABase->GetIdentifiant();
  if (AEvenement == evt_NomBaseChange) {
    // A base saved under another name is the one to load at the next start.
    if (((ABase->GetEtats() >> EB_ChangementFichiers) & 1u) != 0 && !FCheminBase.empty())
      DonnerBaseDemarrage(FCheminBase);
    // Raised for every change of name, even one that leaves the start-up base alone. FCheminBase
    // is already up to date, so a listener that calls GetCheminBase gets the new path.
    if (FGestionnaireEvenements)
      FGestionnaireEvenements->Event<TInfosServeurDonneeChangeEvent>().Declencher(this, 0);
  } else if (AEvenement == evt_ChargementBaseChange) {
    // Unloading is published too, with false, but it does not touch the start-up base: the last
    // one loaded stays the one to open.
    bool Chargee = ABase->EstChargee();
    if (Chargee) DonnerBaseDemarrage(FCheminBase);
    Publier(ES_OnChargementBase, &Chargee);
  }
}

// No comparison with the stored path is needed, since the setter's contract is to ignore an
// unchanged value. Loading the same base again therefore saves nothing.
void TModuleVLTServeurDonnees::DonnerBaseDemarrage(const String& AChemin) {
  if (const TRef<IGestionBaseDemarrageServeur> BaseDemarrage = Supports<IGestionBaseDemarrageServeur>(
          TSingletonDictionnaireExtensions::GetExtension(IGestionBaseDemarrageServeur::IID)))
    BaseDemarrage->SetNomBase(AChemin);
}

}  // namespace qv
