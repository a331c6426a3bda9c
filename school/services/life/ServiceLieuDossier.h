// The dossier places' service over the school base's places: a place made as given or from its
// kind and name, changed, and deleted once the dossiers, punishment executions, postponements
// and internship follow-ups held there have lost it (each through its own service), in one level.
// The built-in places are treated as any other.
#pragma once

#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/life/ServiceLieuDossier.interface.h"
#include "services/ServicesBase.h"

namespace qv {

class TXiLieuDossier;

class TServiceLieuDossier : public TServiceTableScolaire<IServiceLieuDossier, TXiLieuDossier> {
  QV_CLASSE(TServiceLieuDossier)
 public:
  // Registers itself in the list (mask 10) with its conversions.
  TServiceLieuDossier(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  void CreerSurModele(const TypeLieuDossier& ALieuDossier, Cardinal& ANumeroCree) override;
  // A user's place; an empty name is accepted.
  void Creer(TypeGenreLieuDossier AGenreLieu, const String& ANom, Cardinal& ANumeroCree) override;
  void ModifierSurModele(Cardinal ANumeroLieuDossier, const TypeLieuDossier& ALieuDossier) override;
  void ModifierNom(Cardinal ANumeroLieuDossier, const String& ANom) override;
  void Supprimer(Cardinal ANumeroLieuDossier) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauLieuxDossier,
                                   TypeOptionOperationTableau AOption) override;
};

}  // namespace qv
