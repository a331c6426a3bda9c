// The coefficients of the general average over their tables: the classes' coefficient sets by
// grading period (a set's deletion takes its students' attachments, then its coefficients), the
// set each student follows in a period, the subjects' general coefficients and the students' ECTS
// credits per teaching service's period setting.
#pragma once

#include "school/services/assessment/ServiceCoefficientGeneral.interface.h"
#include "school/services/assessment/ServiceECTSEleve.interface.h"
#include "school/services/assessment/ServiceJeuCoefficient.interface.h"
#include "school/services/assessment/ServiceRelationEleveJeuCoefficient.interface.h"
#include "school/services/core/ServicesBaseScolaire.h"

namespace qv {

class TXiCoefficientGeneral;
class TXiECTSEleve;
class TXiJeuCoefficient;
class TXiRelationEleveJeuCoefficient;

class TServiceJeuCoefficient : public TServiceTableScolaire<IServiceJeuCoefficient, TXiJeuCoefficient> {
  QV_CLASSE(TServiceJeuCoefficient)
 public:
  TServiceJeuCoefficient(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  // The class, then the period, each required.
  void Creer(Cardinal ANumeroClasse, const String& ALibelle, Cardinal ANumeroPeriodeNotation,
             Cardinal& ANumeroCree) override;
  void ModifierLibelle(Cardinal ANumeroJeuCoefficient, const String& ALibelle) override;
  // In one level: each student's attachment to the set (by student), then each of its
  // coefficients (by subject), through their services, then the set; nothing when one fails.
  void Supprimer(Cardinal ANumeroJeuCoefficient) override;
};

class TServiceRelationEleveJeuCoefficient
    : public TServiceTableScolaire<IServiceRelationEleveJeuCoefficient, TXiRelationEleveJeuCoefficient> {
  QV_CLASSE(TServiceRelationEleveJeuCoefficient)
 public:
  TServiceRelationEleveJeuCoefficient(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  // The student, the set and the period checked in this order, each required.
  void Creer(Cardinal ANumeroEleve, Cardinal ANumeroJeuCoefficient, Cardinal ANumeroPeriodeNotation,
             Cardinal& ANumeroCree) override;
  void Modifier(Cardinal ANumeroRelationEleveJeuCoefficient,
                const TypeRelationEleveJeuCoefficient& ARelationEleveJeuCoefficient) override;
  // The student's attachment for the period moves to the set (the same article), or goes with set
  // 0; without one it is created, which refuses set 0.
  void ModifierJeuCoefficientEleve(Cardinal ANumeroEleve, Cardinal ANumeroJeuCoefficient,
                                   Cardinal ANumeroPeriodeNotation) override;
  // The same for each student, a modification result over the students.
  TRef<IResultat> ModifierJeuCoefficientTableauEleves(const TCardinalDynArray& ATableauEleves,
                                                      Cardinal ANumeroJeuCoefficient, Cardinal ANumeroPeriodeNotation,
                                                      TypeOptionOperationTableau AOption) override;
  void Supprimer(Cardinal ANumeroRelationEleveJeuCoefficient) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauRelationsEleveJeuCoefficient,
                                   TypeOptionOperationTableau AOption) override;
};

class TServiceCoefficientGeneral : public TServiceTableScolaire<IServiceCoefficientGeneral, TXiCoefficientGeneral> {
  QV_CLASSE(TServiceCoefficientGeneral)
 public:
  // Periods up to this number (the built-in ones, and none) are stored as the first.
  static constexpr Cardinal cDernierePeriodeRamenee = 6;

  TServiceCoefficientGeneral(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  // The table checks the references (subject and period required).
  void Creer(Cardinal ANumeroMatiere, Cardinal ANumeroSimulation, Cardinal ANumeroJeuCoefficient, Cardinal ANumeroClasse,
             Word ACoefficient, Cardinal ANumeroPeriodeNotation, Cardinal& ANumeroCree) override;
  // Every field but the stored Ident, the period as given.
  void Modifier(Cardinal ANumeroCoefficientGeneral, const TypeCoefficientGeneral& ACoefficientGeneral) override;
  void ModifierValeurCoefficient(Cardinal ANumeroCoefficientGeneral, Word ACoefficient) override;
  void Supprimer(Cardinal ANumeroCoefficientGeneral) override;
};

class TServiceECTSEleve : public TServiceTableScolaire<IServiceECTSEleve, TXiECTSEleve> {
  QV_CLASSE(TServiceECTSEleve)
 public:
  TServiceECTSEleve(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  // The table checks the student and the period setting.
  void Creer(Cardinal ANumeroEleve, Cardinal ANumeroRelationPeriodeNotationService, Integer ANbECTS,
             Cardinal& ANumeroCree) override;
  // The credits only.
  void Modifier(Cardinal ANumeroECTSEleve, Integer ANbECTS) override;
  void Supprimer(Cardinal ANumeroECTSEleve) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauECTSEleve, TypeOptionOperationTableau AOption) override;
};

}  // namespace qv
