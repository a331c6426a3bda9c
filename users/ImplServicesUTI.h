// The users-base services (users/ServicesUTI.h) and the rules they apply: the five declared
// services (users/Service<Name>.service) derive from TServiceBaseUtilisateurs, their operations'
// bodies in ImplServicesUTI.cpp; the DozeZod accounts' service is written here.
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
