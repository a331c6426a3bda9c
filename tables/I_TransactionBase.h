// The base transaction interfaces: a base transaction is a stack of levels opened through the
// base's transaction manager; each level opens one level on every table of the in-memory base
// and carries extra participants that roll back state the tables do not hold.
#pragma once

#include <memory>
#include <vector>

#include "core/base/Interface.h"
#include "core/base/TableauPartage.h"
#include "core/base/Types.h"

namespace qv {

class TCommandeModification;

// Frees a command through its own Liberer (defined with the commands, in the store).
struct TLibererCommande {
  void operator()(TCommandeModification* ACommande) const;
};
// A committed command has one owner at a time: the transaction level that holds it, its parent
// level, the base's commit, then the notifier. Whoever drops the list frees what it still holds.
using TCommandeModificationPossedee = std::unique_ptr<TCommandeModification, TLibererCommande>;
using TListeCommandes = std::vector<TCommandeModificationPossedee>;

// An extra participant of one transaction level, owned by the level; found again by its name.
class TInfosTransactionSupplementaire {
 public:
  explicit TInfosTransactionSupplementaire(String ANom) : FNom(std::move(ANom)) {}
  TInfosTransactionSupplementaire(const TInfosTransactionSupplementaire&) = delete;
  TInfosTransactionSupplementaire& operator=(const TInfosTransactionSupplementaire&) = delete;
  virtual ~TInfosTransactionSupplementaire() = default;

  virtual void Rollback() = 0;
  // Nothing here.
  virtual void Commit() {}

  String FNom;
};

// Transaction modes.
inline constexpr Integer cModeTransactionNormal = 0;
inline constexpr Integer cModeTransactionSimulation = 1;

struct ITransactionBase : virtual IInterface {
  static constexpr TGUID IID = GUID("{74971933-46B2-426F-8A67-2ADF27A9B759}");
  // 0 for an outermost level, the parent's level + 1 otherwise.
  virtual Integer Niveau() = 0;
  // Rolls back and ends this level.
  virtual void Annuler() = 0;
  // Commits and ends this level.
  virtual void Valider() = 0;
  // A new level, current above this one.
  virtual TRef<ITransactionBase> DebuterSousTransaction(Integer AMode) = 0;
  // The level owns them from then on, in order.
  virtual void AjouterInfosSupplementaires(std::vector<std::unique_ptr<TInfosTransactionSupplementaire>> AInfos) = 0;
  // The first participant of that name (exact), or none.
  virtual TInfosTransactionSupplementaire* GetInfosSupplementaires(const String& ANom) = 0;
  virtual TRef<ITransactionBase> GetParent() = 0;
  virtual bool EstSimulation() = 0;
};

struct ITransactionNetBase : virtual ITransactionBase {
  static constexpr TGUID IID = GUID("{4EFC033F-B288-4A2A-9452-AB8150493605}");
  // The level takes the commands over (each a TCommandeModification not self-destroying), in
  // order, behind those it holds.
  virtual void AjouterCommandes(TListeCommandes ACommandes) = 0;
  // One command behind those the level holds (each change of an article gives one).
  virtual void AjouterCommande(TCommandeModificationPossedee ACommande) {
    TListeCommandes Liste;
    Liste.push_back(std::move(ACommande));
    AjouterCommandes(std::move(Liste));
  }
};

// The transaction manager of a base. A stored base adds the simulation bracket and the
// hand-over of committed commands (INetBaseTrans, store/NetBaseTrans.h).
struct IBaseTrans : virtual IInterface {
  static constexpr TGUID IID = GUID("{12C7EE41-6AF1-4B83-9EF8-69E560D0F7FF}");
  // AMode: cModeTransactionNormal or cModeTransactionSimulation.
  virtual TRef<ITransactionBase> DebuterTransaction(Integer AMode) = 0;
  // The level DebuterTransaction(AMode) opens, in the object of AFini when the manager can open
  // it again: one of its levels, ended, that only AFini holds (a loop opening one level for each
  // element then makes no level object each). AFini is left empty either way; when it is not
  // used it is released before the new level opens.
  virtual TRef<ITransactionBase> RouvrirTransaction(TRef<ITransactionBase>& AFini, Integer AMode) {
    AFini = nullptr;
    return DebuterTransaction(AMode);
  }
  // The current level (none outside transactions). A stored base answers its levels, which all
  // have the ITransactionNetBase side.
  virtual TRef<ITransactionBase> GetTransactionCourante() = 0;
  virtual void SetTransactionCourante(const TRef<ITransactionBase>& ATransaction) = 0;
  virtual bool EstEnSimulation() = 0;
};

}  // namespace qv
