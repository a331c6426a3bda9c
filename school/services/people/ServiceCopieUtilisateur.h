// The services of the copies of the users base's groups and users over the school base's two
// copy tables: a copy renamed, detached from its group, deleted with the rights precisions that
// name it, its precisions handed to another copy, and both tables brought in step with the
// users base (Synchroniser). Every copy is modifiable and deletable: the checks are existence.
#pragma once

#include "school/services/people/ServiceCopieGroupeUtilisateur.interface.h"
#include "school/services/people/ServiceCopieUtilisateur.interface.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "services/ServicesBase.h"

namespace qv {

class TXiCopieGroupeUtilisateur;
class TXiCopieUtilisateur;
class TXiPrecisionDroit;

class TServiceCopieGroupeUtilisateur : public TServicesBaseTransactionnel,
                                       public virtual IServiceCopieGroupeUtilisateur {
  QV_CLASSE(TServiceCopieGroupeUtilisateur)
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceCopieGroupeUtilisateur)
 public:
  // Registers itself in the list (mask 10) with its conversions.
  TServiceCopieGroupeUtilisateur(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  void ModifierNom(Cardinal ANumeroCopieGroupeUtilisateur, const String& ANom) override;
  // Its user copies go to no group copy, its rights precisions are deleted, then the copy.
  void Supprimer(Cardinal ANumeroCopieGroupeUtilisateur) override;
  // Every group of the published users base gets its copy (found by number, else by name, else
  // created), the others are detached; then the user copies when asked. Without a readable
  // users base it raises and changes nothing.
  void Synchroniser(Boolean AEtCopieUtilisateur) override;

 private:
  TXiCopieGroupeUtilisateur* FTable;
};

class TServiceCopieUtilisateur : public TServicesBaseTransactionnel, public virtual IServiceCopieUtilisateur {
  QV_CLASSE(TServiceCopieUtilisateur)
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceCopieUtilisateur)
 public:
  // Registers itself in the list (mask 10) with its conversions.
  TServiceCopieUtilisateur(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  void ModifierNom(Cardinal ANumeroCopieUtilisateur, const String& ANom) override;
  // The copy's rights precisions name ARemplacant instead; the copy itself stays as it is.
  void TransfererA(Cardinal ANumeroCopieUtilisateur, Cardinal ARemplacant) override;
  void AffecterCopieGroupeParDefautANumero(Cardinal ANumeroCopieUtilisateur) override;
  // Its rights precisions are deleted, then the copy.
  void Supprimer(Cardinal ANumeroCopieUtilisateur) override;
  // Every user of the published users base gets his copy (found by number, else by name, else
  // created) with the copy of his group in the server profile in use; the others are detached.
  // Group copies are not made here. Without a readable users base it raises, nothing changed.
  void Synchroniser() override;

 private:
  TXiCopieUtilisateur* FTable;
};

// IServiceCopieUtilisateur.Synchroniser of the list's service; nothing for a list without it
// (a base without services). Raises what the synchronisation raises.
void SynchroniserCopiesUtilisateurs(const TListeProxiesServicesInvocables* AListe);
// Installs the served base's after-load check: its users' copies synchronised when a users base
// is published (a failure journalled and ignored), then the base's post-load corrections.
void InstallerSynchronisationCopiesApresChargement();

}  // namespace qv
