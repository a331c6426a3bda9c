// The grid's sequences (a code, a first place and a length in places) and the named sets of
// sequences the grid shows on screen, in print or both: one service each over its table.
#pragma once

#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/teaching/ServiceSequence.interface.h"
#include "school/services/teaching/ServiceSequenceGrille.interface.h"

namespace qv {

class TXiSequence;
class TXiSequenceGrille;

class TServiceSequence : public TServiceTableDorvan<IServiceSequence, TXiSequence> {
  QV_CLASSE(TServiceSequence)
 public:
  // Registers itself in the list (mask 10) with its conversions.
  TServiceSequence(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor);

  void CreerSurModele(const TypeSequence& ASequence, Cardinal& ANumeroCree) override;
  // The table's new record with that code, first place and length.
  void Creer(const String& ACode, Cardinal APlaceDebut, Cardinal ADuree, Cardinal& ANumeroCree) override;
  // The record replaced by the given one, its Ident kept.
  void Modifier(Cardinal ANumeroSequence, const TypeSequence& ASequence) override;
  void Supprimer(Cardinal ANumeroSequence) override;
};

class TServiceSequenceGrille : public TServiceTableDorvan<IServiceSequenceGrille, TXiSequenceGrille> {
  QV_CLASSE(TServiceSequenceGrille)
 public:
  // Registers itself in the list (mask 10) with its conversions.
  TServiceSequenceGrille(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor);

  void CreerSurModele(const TypeSequenceGrille& ASequenceGrille, Cardinal& ANumeroCree) override;
  // The table's new record with that name, shown on screen and in print as asked.
  void Creer(const String& ANom, Boolean AAffEcran, Boolean AAffImpression, Cardinal& ANumeroCree) override;
  void Supprimer(Cardinal ANumeroSequenceGrille) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauSequenceGrille,
                                   TypeOptionOperationTableau AOption) override;
};

}  // namespace qv
