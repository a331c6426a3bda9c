// The verifiers of the publics of the published news and events: each relation's news item (event)
// must exist, and its public in the table of its genre; a faulty relation is deleted when
// corrected. Events do not check their guardian, student and tutor publics.
//
//   TRef<IErreur> Rapport;
//   TVerificateurTable::CorrigerUnitaire<TVerificateurInternetRelationActualitePublic>(Base, Table, Rapport);
#pragma once

#include <functional>

#include "school/stored/people/VerificationsDor.h"

namespace qv {

class TVerificateurInternetRelationActualitePublic_Base : public TVerificateurTable {
 public:
  using TVerificateurTable::TVerificateurTable;
  // The inherited one, then AjouterVerificateurs.
  void Initialiser() override;
};

class TVerificateurInternetRelationActualitePublic : public TVerificateurInternetRelationActualitePublic_Base {
 public:
  using TVerificateurInternetRelationActualitePublic_Base::TVerificateurInternetRelationActualitePublic_Base;
  String NomClasse() const override { return u"TVerificateurInternetRelationActualitePublic"; }
  // Deleting correctors on "NumeroInternetActualite" and "NumeroPublic", and the two checks
  // ("NumeroInternetActualite incorrect", "NumeroPublic incorrect").
  void AjouterVerificateurs() override;
};

class TVerificateurInternetRelationEvenementPublic : public TVerificateurInternetRelationActualitePublic_Base {
 public:
  using TVerificateurInternetRelationActualitePublic_Base::TVerificateurInternetRelationActualitePublic_Base;
  String NomClasse() const override { return u"TVerificateurInternetRelationEvenementPublic"; }
  // The same on "NumeroInternetEvenement"; publics of classes, groups, teachers, inspectors and
  // staff only.
  void AjouterVerificateurs() override;
};

// The faulty relations of both tables of the base: true when one table has any (nothing changed).
bool RelationsPublicsInternetFautives(TBaseXi* ABase);
// Called before each deletion of a correction: the table's class name, the relation's ident and
// the fault.
using TAvantSuppressionRelation = std::function<void(const String& ATable, Cardinal AIdent, const String& AFaute)>;
// Both tables corrected by their two checks: their faulty relations deleted (AAvantSuppression
// told of each first), the reports under "RÉSUMÉ CORRECTIONS" in AErreur.
void CorrigerRelationsPublicsInternet(TBaseXi* ABase, TRef<IErreur>& AErreur,
                                      const TAvantSuppressionRelation& AAvantSuppression = {});

}  // namespace qv
