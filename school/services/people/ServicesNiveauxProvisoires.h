// The stand-ins of I_ServicesNiveauxProvisoires.h, and those of the forecast alignments and their
// subject lines that act on their tables: each operation records its call
// (TServiceEnregistreur::Appels), then, on a table that is built, makes its change through the
// table's checked operations, element by element (a partial result counting no success).
#pragma once

#include "school/services/people/ServicesSuiviProvisoires.h"
#include "school/services/people/I_ServicesNiveauxProvisoires.h"

namespace qv {

QV_SERVICE_ENREGISTREUR_(IServiceRelationOrientationNiveau)

class TServiceRelationNiveauPeriodeNotationProvisoire : public TServiceEnregistreur,
                                                        public virtual IServiceRelationNiveauPeriodeNotation {
  QV_CLASSE(TServiceRelationNiveauPeriodeNotationProvisoire)
  QV_INTERFACES(TServiceEnregistreur, IServiceRelationNiveauPeriodeNotation)
 public:
  TServiceRelationNiveauPeriodeNotationProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  void Supprimer(Cardinal ANumeroArticle) override;
};

// The forecast alignments: made, given a subject or a colour, and deleted with their subject
// lines (the services on them detached, their teacher needs deleted) and their courses, on their
// tables.
class TServiceAlignementPrevisionnelProvisoire : public TIServiceAlignementPrevisionnelProvisoire {
  QV_CLASSE(TServiceAlignementPrevisionnelProvisoire)
 public:
  using TIServiceAlignementPrevisionnelProvisoire::TIServiceAlignementPrevisionnelProvisoire;
  void Creer(Cardinal ANumeroMatiere, Cardinal ACouleur, Cardinal& ANumeroCree) override;
  void ModifierMatiere(Cardinal ANumeroAlignementPrevisionnel, Cardinal ANumeroMatiere) override;
  void ModifierCouleur(Cardinal ANumeroAlignementPrevisionnel, Cardinal ACouleur) override;
  void Supprimer(Cardinal ANumeroAlignementPrevisionnel) override;
};

// The subject lines of the forecast alignments: made, replaced and deleted (the services on them
// detached, their teacher needs deleted) on their tables.
class TServiceAlignementMatierePrevisionnelProvisoire : public TIServiceAlignementMatierePrevisionnelProvisoire {
  QV_CLASSE(TServiceAlignementMatierePrevisionnelProvisoire)
 public:
  using TIServiceAlignementMatierePrevisionnelProvisoire::TIServiceAlignementMatierePrevisionnelProvisoire;
  void Creer(Cardinal ANumeroMatiere, Cardinal ANumeroAlignementPrev, Cardinal& ANumeroCree) override;
  void ModifierSurModele(Cardinal ANumeroAlignementMatierePrevisionnel,
                         const TypeAlignementMatierePrevisionnel& AAlignementMatierePrevisionnel) override;
  void Supprimer(Cardinal ANumeroAlignementMatierePrevisionnel) override;
};

}  // namespace qv
