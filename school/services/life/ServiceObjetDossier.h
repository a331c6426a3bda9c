// The dossier subjects' service over the school base's subjects: a subject made as given, replaced
// (the protected "Envoi courrier" refused), recoloured, and deleted in one level with everything
// filed under it: its dossiers, punishments, sanctions and internship follow-ups, each through its
// own service and each journalled. The other built-in subjects are treated as any other.
#pragma once

#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/life/ServiceObjetDossier.interface.h"
#include "services/ServicesBase.h"

namespace qv {

class TXiObjetDossier;

class TServiceObjetDossier : public TServiceTableScolaire<IServiceObjetDossier, TXiObjetDossier> {
  QV_CLASSE(TServiceObjetDossier)
 public:
  // Registers itself in the list (mask 10) with its conversions.
  TServiceObjetDossier(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  void Creer(const TypeObjetDossier& AObjetDossier, Cardinal& ANumeroCree) override;
  // The subject must be changeable (the default-article result for "Envoi courrier").
  void Modifier(Cardinal ANumeroObjetDossier, const TypeObjetDossier& AObjetDossier) override;
  void ModifierCouleur(Cardinal ANumeroObjetDossier, TColor AColor) override;
  // The subject must be deletable (the default-article result for "Envoi courrier").
  void Supprimer(Cardinal ANumeroObjetDossier) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauObjetsDossier,
                                   TypeOptionOperationTableau AOption) override;
};

}  // namespace qv
