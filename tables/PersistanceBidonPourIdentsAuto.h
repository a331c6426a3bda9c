// The persistence of a table that is kept nowhere: it only hands out idents. A client/server
// table given it creates, modifies and deletes in memory exactly as the stored tables do (the
// ident written before the creation, the table's refusals raised), without producing anything.
#pragma once

#include "core/objets/ObjetInterfacable.h"
#include "tables/XiCS.h"

namespace qv {

class TPersistanceBidonPourIdentsAuto : public TObjetInterfacable, public virtual IPersistanceXi {
  QV_INTERFACES(TObjetInterfacable, IPersistanceXi)
 public:
  // Self-destroying; the table holds it through its persistence reference.
  explicit TPersistanceBidonPourIdentsAuto(TXiClientServeur_* ATable) : TObjetInterfacable(true), FTable(ATable) {}

  // The table's ident counter + 1 written into the record (when the table has an ident index),
  // then the creation in memory; on refusal the counter is taken back and
  // EExceptionCreationImpossible raised.
  Cardinal Creer(void* AEnregistrement) override;
  // In memory; a refusal raises EExceptionModificationImpossible.
  bool Modifier(Cardinal ANumero, void* AEnregistrement) override;
  // In memory; a refusal raises EExceptionArticleInexistant.
  bool Supprimer(Cardinal ANumero) override;
  // The table's class name followed by "_tmp".
  String NomDonnee() override;

 private:
  TXiClientServeur_* FTable;
};

}  // namespace qv
