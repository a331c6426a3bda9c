// The students' exemptions' service over the school base's exemptions: one made for an existing
// student and subject (its dates as given), replaced whole, deleted with the dossier elements
// that cite it, alone or by array.
#pragma once

#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/life/I_ServiceDispense.h"
#include "services/ServicesBase.h"

namespace qv {

class TXiDispense;

class TServiceDispense : public TServiceTableScolaire<IServiceDispense, TXiDispense> {
  QV_CLASSE(TServiceDispense)
 public:
  // Registers itself in the list (mask 10) with its conversions.
  TServiceDispense(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  // The student, then the subject, must exist (0 refused) before anything is written.
  void Creer(Cardinal ANumeroEleve, Cardinal ANumeroMatiere, TDateTime ADateDebut, TDateTime ADateFin,
             const String& ACommentaire, Cardinal& ANumeroCree) override;
  // A missing exemption raises "Article inexistant", nothing written; the stored ident kept.
  void Modifier(Cardinal ANumeroDispense, const TypeDispense& ADispense) override;
  // In one level: the dossier elements citing it, then the exemption.
  void Supprimer(Cardinal ANumeroDispense) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauDispenses, TypeOptionOperationTableau AOption) override;
};

}  // namespace qv
