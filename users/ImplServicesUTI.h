// The users-base services (users/ServicesUTI.h) and the rules they apply.
//
// TOperationsBaseUtilisateurs holds the rules and the changes of the users base, each change
// told to the table's users-base notifier (which sends it to the clients) when the base is the
// store's own (mode 0); the services call it, and so do the built-in-article managers
// (users/GestionnaireArticlesInitiauxUTI.h), which run while the base is read, before its
// service list exists.
#pragma once

#include <functional>

#include "services/ServicesBase.h"
#include "users/ServicesUTI.h"

namespace qv {

class TBaseXiUtilisateurs;
class TXiUtilisateur;
class TXiGroupeUtilisateurs;
class TXiProfilServeur;
class TXiAffectationUtilisateur;
class TXiDozeZod;
struct TypeDozeZod;
class TNotifierChangement;

class TOperationsBaseUtilisateurs {
 public:
  explicit TOperationsBaseUtilisateurs(TBaseXiUtilisateurs* ABase) : FBase(ABase) {}

  TBaseXiUtilisateurs* Base() const { return FBase; }
  TXiUtilisateur& Utilisateurs() const;
  TXiGroupeUtilisateurs& Groupes() const;
  TXiProfilServeur& Profils() const;
  TXiAffectationUtilisateur& Affectations() const;
  TXiDozeZod& DozeZod() const;

  // The creations and deletions with their rules; each raises Exception with its message.
  Cardinal CreerUtilisateur(const String& ANom, const TypeLoginCrypte& ALogin, TypeGenreUtilisateur AGenre) const;
  Cardinal CreerGroupe(TypeGenreAutorisation AAutorisation, const String& ANom, const TBytes& ADroits) const;
  Cardinal CreerAffectation(Cardinal AProfil, Cardinal AUtilisateur, Cardinal AGroupe) const;
  Cardinal CreerProfil(const String& ANom, const String& APortTcp) const;
  Cardinal CreerDozeZod(const String& AEmail, const String& AMotDePasse) const;
  void SupprimerAffectation(Cardinal ANumero) const;
  // In a nested base transaction: the user's (the group's) assignments, then the article.
  void SupprimerUtilisateur(Cardinal ANumero) const;
  void SupprimerGroupe(Cardinal ANumero) const;
  // The profile's assignments, then the profile (no transaction of its own).
  void SupprimerProfil(Cardinal ANumero) const;

  // The article read (EExceptionArticleInexistant when it does not exist), changed by
  // AChangement, written back with the table's checks, then notified.
  void ModifierUtilisateur(Cardinal ANumero, const std::function<void(TypeUtilisateur&)>& AChangement) const;
  void ModifierGroupe(Cardinal ANumero, const std::function<void(TypeGroupeUtilisateurs&)>& AChangement) const;
  void ModifierProfil(Cardinal ANumero, const std::function<void(TypeProfilServeur&)>& AChangement) const;
  void ModifierAffectation(Cardinal ANumero,
                           const std::function<void(TypeAffectationUtilisateur&)>& AChangement) const;

 private:
  // Tells the table's notifier (the store's own base only), once the change's level commits.
  void Notifier(TNotifierChangement& ANotifieur, TypeGenreModif AGenre, Cardinal AIdent, void* ATable) const;
  TBaseXiUtilisateurs* FBase;
};

// The common base of the users-base services: the users base and its operations. Every
// operation of the users, groups, assignments, import and DozeZod services first checks that
// the caller is an administrator (a user changes his own password through ModifierMotDePasse,
// which has its own rule).
class TServiceBaseUtilisateurs : public TServicesBaseTransactionnel {
  QV_CLASSE(TServiceBaseUtilisateurs)
 public:
  TServiceBaseUtilisateurs(TListeProxiesServicesInvocables* AListeProxies, TBaseXiUtilisateurs* ABase);
  TBaseXiUtilisateurs* BaseUtilisateurs() const { return FOperations.Base(); }
  const TOperationsBaseUtilisateurs& Operations() const { return FOperations; }
  // The user connected for this request must be the supervisor or an administrator of the
  // current profile, else "Modification de la base des utilisateurs réservée aux
  // administrateurs"; nothing to check without a connected-user manager (in-process use).
  void VerifierAdministrateur() const;

 private:
  TOperationsBaseUtilisateurs FOperations;
};

class TServiceUtilisateur : public TServiceBaseUtilisateurs, public virtual IServiceUtilisateur {
  QV_CLASSE(TServiceUtilisateur)
  QV_INTERFACES(TServiceBaseUtilisateurs, IServiceUtilisateur)
 public:
  // Registers itself under IServiceUtilisateur.
  TServiceUtilisateur(TListeProxiesServicesInvocables* AListeProxies, TBaseXiUtilisateurs* ABase);
  void Creer(const String& aNom, const TypeLoginCrypte& aLogin, TypeGenreUtilisateur aGenre,
             Cardinal& aNumeroCree) override;
  void ModifierNom(Cardinal aNumeroUtilisateur, const String& aNom) override;
  void ModifierLogin(Cardinal aNumeroUtilisateur, const TypeLoginCrypte& aLogin) override;
  // Only the supervisor changes another user's password, or a password not marked modifiable.
  void ModifierMotDePasse(Cardinal aNumeroUtilisateur, const TypeMotDePasseCrypte& aMotDePasse) override;
  void ModifierAdminPotentiel(Cardinal aNumeroUtilisateur, Boolean aValeur) override;
  void ModifierMDPModifiable(Cardinal aNumeroUtilisateur, Boolean aValeur) override;
  void ModifierEmail(Cardinal aNumeroUtilisateur, const String& aEmail) override;
  void ModifierIdentifiantLDAP(Cardinal aNumeroUtilisateur, const String& aIdentifiant) override;
  void Supprimer(Cardinal aNumeroUtilisateur) override;
  void CreerDozeZodUtilisateur(Cardinal aNumeroUtilisateur, const String& aEmail, const String& aMotDePasse) override;
};

class TServiceGroupeUtilisateurs : public TServiceBaseUtilisateurs, public virtual IServiceGroupeUtilisateurs {
  QV_CLASSE(TServiceGroupeUtilisateurs)
  QV_INTERFACES(TServiceBaseUtilisateurs, IServiceGroupeUtilisateurs)
 public:
  TServiceGroupeUtilisateurs(TListeProxiesServicesInvocables* AListeProxies, TBaseXiUtilisateurs* ABase);
  void Creer(TypeGenreAutorisation aAutorisation, const String& aNom, const TBytes& aDroits,
             Cardinal& aNumeroCree) override;
  void ModifierNom(Cardinal aNumeroGroupe, const String& aNom) override;
  void ModifierDroits(Cardinal aNumeroGroupe, const TBytes& aDroits) override;
  void ModifierAutorisations(Cardinal aNumeroGroupe, TypeGenreAutorisation aAutorisations) override;
  void ModifierOptionsDeconnexionAutomatique(Cardinal aNumeroGroupe, Boolean aActive, Integer aDelai) override;
  void Supprimer(Cardinal aNumeroGroupeUtilisateurs) override;
};

class TServiceAffectationUtilisateur : public TServiceBaseUtilisateurs, public virtual IServiceAffectationUtilisateur {
  QV_CLASSE(TServiceAffectationUtilisateur)
  QV_INTERFACES(TServiceBaseUtilisateurs, IServiceAffectationUtilisateur)
 public:
  TServiceAffectationUtilisateur(TListeProxiesServicesInvocables* AListeProxies, TBaseXiUtilisateurs* ABase);
  void Creer(Cardinal aNumeroProfilServeur, Cardinal aNumeroUtilisateur, Cardinal aNumeroGroupe,
             Cardinal& aNumeroCree) override;
  void ModifierGroupe(Cardinal aNumeroAffectation, Cardinal aNumeroGroupe) override;
  void Supprimer(Cardinal aNumeroAffectation) override;
};

class TServiceProfilServeur : public TServiceBaseUtilisateurs, public virtual IServiceProfilServeur {
  QV_CLASSE(TServiceProfilServeur)
  QV_INTERFACES(TServiceBaseUtilisateurs, IServiceProfilServeur)
 public:
  TServiceProfilServeur(TListeProxiesServicesInvocables* AListeProxies, TBaseXiUtilisateurs* ABase);
  void Creer(const String& aNom, const String& aPortTcp, Cardinal& ANumeroCree) override;
  void ModifierNom(Cardinal aNumeroProfilServeur, const String& aNom) override;
  void ModifierPortTcp(Cardinal aNumeroProfilServeur, const String& aPortTcp) override;
  void SupprimerAssociationPosteHote(Cardinal aNumeroProfilServeur) override;
  void ModifierBaseAssociee(Cardinal aNumeroProfilServeur, Integer aIdentConnexion, const String& aNomBase,
                            Boolean aPourCopiePlanning) override;
  void ModifierPlanningCharge(Cardinal aNumeroProfilServeur, Integer aIdentConnexion, Boolean aCharge,
                              const String& aNomPosteHote) override;
  void ModifierPlanningEnService(Cardinal aNumeroProfilServeur, Integer aIdentConnexion, Boolean aEnService) override;
  void Supprimer(Cardinal aNumeroProfilServeur) override;
};

class TServiceImportBaseUtilisateurs : public TServiceBaseUtilisateurs, public virtual IServiceImportBaseUtilisateurs {
  QV_CLASSE(TServiceImportBaseUtilisateurs)
  QV_INTERFACES(TServiceBaseUtilisateurs, IServiceImportBaseUtilisateurs)
 public:
  TServiceImportBaseUtilisateurs(TListeProxiesServicesInvocables* AListeProxies, TBaseXiUtilisateurs* ABase);
  // The groups, users and assignments of the users base in the stream (read through the
  // published users-base store into a temporary pair) taken into this base. A created group or
  // user gets no DozeZod account; an updated one keeps this base's.
  TRef<IResultat> RecupererDonnees(TFluxSerialisable* AFluxBaseUtilisateurs, Boolean ACreer, Boolean AMettreAJour,
                                   Integer& ANbGroupesUtilisateursCrees, Integer& ANbGroupesUtilisateursModifies,
                                   Integer& ANbUtilisateursCrees, Integer& ANbUtilisateursModifies) override;
  // The same from a users base already in memory.
  void RecupererDepuisBase(const TBaseXiUtilisateurs& ASource, bool ACreer, bool AMettreAJour,
                           Integer& ANbGroupesUtilisateursCrees, Integer& ANbGroupesUtilisateursModifies,
                           Integer& ANbUtilisateursCrees, Integer& ANbUtilisateursModifies) const;
};

class TServiceDozeZod : public TServiceBaseUtilisateurs, public virtual IServiceDozeZod {
  QV_CLASSE(TServiceDozeZod)
  QV_INTERFACES(TServiceBaseUtilisateurs, IServiceDozeZod)
 public:
  TServiceDozeZod(TListeProxiesServicesInvocables* AListeProxies, TBaseXiUtilisateurs* ABase);
  // Each for the administrators only. The password kept ciphered as it is given.
  void Creer(const String& AEmail, const String& AMotDePasse, Cardinal& ANumeroCree) override;
  TRef<IResultat> ModifierSurSuccesCreation(Cardinal ANumeroDozeZod, const String& AGuid) override;
  TRef<IResultat> ModifierSurEchecCreation(Cardinal ANumeroDozeZod, const String& AErreur) override;
  TRef<IResultat> ModifierEmail(Cardinal ANumeroDozeZod, const String& AEmail) override;
  TRef<IResultat> ModifierMotDePasse(Cardinal ANumeroDozeZod, const String& AMotDePasse) override;

 private:
  // The account must exist and be changeable: AChangement changes its record, written back.
  void ModifierCompte(Cardinal ANumeroDozeZod, const std::function<void(TypeDozeZod&)>& AChangement);
};

}  // namespace qv
