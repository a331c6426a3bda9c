// The instantiator of the base a teacher-edition stream is read into, beside the served one: a
// school base of the product and an auxiliary stored base (read-only, never among the recent
// bases) that answers INetBaseDastrel, reads the teacher edition's formats (its one-file layout
// and its older layout, through their checked formatters) and carries the product's service
// list, which its reading's conversions call through. Never published.
#pragma once

#include "school/served/NetBaseClientServeurVLT.h"
#include "store/InstanciateurBase.h"

namespace qv {

// The auxiliary base of a teacher edition: its teacher-edition companion answers INetBaseDastrel
// from its making until it is unloaded; the deleted articles its file holds move into the
// teacher-edition parameters once its files are read.
class TVltNetBaseAuxiliaireDastrel : public TVltNetBaseAuxiliaire {
  QV_CLASSE(TVltNetBaseAuxiliaireDastrel)
 public:
  using TVltNetBaseAuxiliaire::TVltNetBaseAuxiliaire;
  ~TVltNetBaseAuxiliaireDastrel() override;
  bool ObtenirInterface(const TGUID& AIID, void** AObjet) override;
  void ApresLectureFichiers(IProgression* AProgression, TRef<IErreur>& AErreur) override;
  void DechargerDonnees() override;

 private:
  TRef<INetBaseDastrel> FCompagnon;
};

class TInstanciateurClientServeurBaseDastrel : public TCustomInstanciateurBase {
 public:
  TInstanciateurClientServeurBaseDastrel() : TCustomInstanciateurBase(false) {}
  void Instancier(Integer ANumero, std::unique_ptr<TBaseXi>& ABaseXi, std::unique_ptr<TNetBase>& ANetBase) override;
  // The product's service list given again at each emptying of the tables.
  void SurVidage(TNetBase* ANetBase) override;
  void GetListeFormatters(TRef<IListeNetFormatterClass>& AListe) override;
  void GetInterlocuteur(TRef<IInterlocuteur>& AInterlocuteur) override { AInterlocuteur = nullptr; }
  bool NouvelIdentifiantSurCopie() override { return false; }
};

}  // namespace qv
