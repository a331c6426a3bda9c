// The report-card layouts over their table: what a printed report card shows and which print
// header it uses. Saving a layout keeps the school's ECTS switch in step with the layouts that
// print ECTS credits; a layout's deletion moves the classes' period links that name it to the
// built-in standard layout first.
#pragma once

#include "school/services/assessment/I_ServiceBulletin.h"
#include "school/services/core/ServiceParametresConfiguration.interface.h"
#include "school/services/core/ServicesBaseScolaire.h"

namespace qv {

class TXiBulletin;

class TServiceBulletin : public TServiceTableScolaire<IServiceBulletin, TXiBulletin> {
  QV_CLASSE(TServiceBulletin)
 public:
  TServiceBulletin(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  void CreerSurModele(const TypeBulletin& ABulletin, Cardinal& ANumeroCree) override;
  // The table's new layout under that name.
  void Creer(const String& ANom, Cardinal& ANumeroCree) override;
  // The class report card's absence options made consistent (no detail of unjustified absences
  // without absences, no "only unjustified" without that detail), then every field but the
  // stored Ident, a built-in layout included; then the ECTS switch follows: on when this layout
  // prints credits, off when no layout prints them any more.
  void Modifier(Cardinal ANumeroBulletin, const TypeBulletin& ABulletin) override;
  // A built-in layout is not renamed.
  void ModifierNom(Cardinal ANumeroBulletin, const String& ANom) override;
  // The header is checked by the table's reference on the write.
  void ModifierNumeroEntete(Cardinal ANumeroBulletin, Cardinal ANumeroEntete) override;
  // A built-in layout is not deleted. In one level: every class's period link naming the layout
  // moves to the standard layout (a link whose marks or appraisals are closed stays, and then
  // the deletion is refused and the links moved come back), then the layout goes.
  void Supprimer(Cardinal ANumeroBulletin) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauBulletins, TypeOptionOperationTableau AOption) override;
};

}  // namespace qv
