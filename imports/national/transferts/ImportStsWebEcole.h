// The school side of the STSWEB run: the services its transfer calls (imports/national/stsweb/
// ServicesStsWebVLT.h) over the current school base, and the run itself inside one transaction of
// that base, committed, with its operation recorded in the base's history, only when the run
// succeeded.
//
// This unit never includes the staging kernel.
#pragma once

#include <functional>
#include <memory>

#include "imports/national/stsweb/ImportStsWebVLT.h"

namespace qv {

class TBaseXiDor;
class IChoixCorrespondanceKrT;
class TStructuresStsWebEcole;

class TServicesStsWebEcole : public IServicesStsWebVLT {
 public:
  // AChoix: how the correspondence screens choose (not owned); nil: each is cancelled, the
  // unpaired resources written where the run says.
  explicit TServicesStsWebEcole(IChoixCorrespondanceKrT* AChoix);
  ~TServicesStsWebEcole() override;

  void DebuterRun(Boolean AModeMiseAJour) override;
  void TerminerRun() override;
  void TransfererEtablissement(const TEtablissementStsWeb& AEtablissement) override;
  void TransfererAcademie(const String& ALibelle) override;
  Boolean TransfererAnneeScolaire(Integer AAnnee) override;
  void AvantCivilites() override;
  void AvantMatieres() override;
  void AvantIndividus() override;
  void AvantDivisions() override;
  void AvantGroupes() override;
  TResultatStsWeb TransfererCivilite(const String& ALibelleCourt, const String& ALibelleLong) override;
  TResultatStsWeb TransfererMatiere(const String& ACodeGestion, const String& ALibelleCourt) override;
  Cardinal TransfererMEF(const String& AFormation, const String& ASpecialite, const String& ALibelleEdition,
                         const String& ACode) override;
  TResultatStsWeb TransfererIndividu(const TIndividuStsWeb& AIndividu) override;
  TResultatStsWeb TransfererDiscipline(const String& ACode, const String& ALibelle, Cardinal AProfesseur) override;
  TResultatStsWeb TransfererDivision(const String& ACode, Cardinal AProfPrincipal) override;
  TResultatStsWeb TransfererGroupe(const String& ACode) override;
  TBilanServiceStsWeb TransfererService(Cardinal AMatiere, Cardinal AStructure, Boolean AEstGroupe, Double AHeures,
                                        const std::vector<TEnseignantServiceStsWeb>& AEnseignants) override;
  Boolean CorrespondanceValidee(Integer AListe, const std::function<void(const String&)>& ASortie) override;

  // The run's structures (with their timetable-product tables in update mode); nil outside a run.
  TStructuresStsWebEcole* Structures() const { return FStructures.get(); }

 private:
  IChoixCorrespondanceKrT* FChoix;
  Boolean FModeMiseAJour = false;
  std::function<void(const String&)> FSortie;
  std::unique_ptr<TStructuresStsWebEcole> FStructures;
};

// The STSWEB run on AXi, which is the current school base, inside one transaction of AXi: when the
// run succeeded its operation is recorded (IBO_CreationSTS in build mode, IBO_ImportSTSMaj in
// update mode) and the transaction committed; any other run, an exception included (raised again
// after), is rolled back whole.
TBilanImportStsWeb ImporterStsWeb(TBaseXiDor& AXi, const TOptionsImportStsWeb& AOptions, IChoixCorrespondanceKrT* AChoix);

}  // namespace qv
